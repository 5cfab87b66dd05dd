#include "CompoundBlockFile.h"
#include "PathText.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace {

// Enough for a few hundred blocks per system call.
constexpr size_t StreamBufferSize = 1 << 17;

} // namespace

CompoundBlockFile::~CompoundBlockFile()
{
    close();
}

void CompoundBlockFile::noteError(int code)
{
    if (error_ == 0)
        error_ = code;
}

bool CompoundBlockFile::create(const std::u16string &path, bool exclusive)
{
    close();
    error_ = 0;
    name_ = path8FromUtf16(path);
    stream_ = std::fopen(name_.c_str(), exclusive ? "w+bx" : "w+b");
    if (!stream_) {
        noteError(errno);
        name_.clear();
        return false;
    }
    std::setvbuf(stream_, nullptr, _IOFBF, StreamBufferSize);
    mode_ = ReadMode | WriteMode;
    return true;
}

bool CompoundBlockFile::open(const std::u16string &path, unsigned mode)
{
    close();
    error_ = 0;
    if (!(mode & (ReadMode | WriteMode)))
        return false;
    name_ = path8FromUtf16(path);
    stream_ = std::fopen(name_.c_str(), (mode & WriteMode) ? "r+b" : "rb");
    if (!stream_) {
        noteError(errno);
        name_.clear();
        return false;
    }
    std::setvbuf(stream_, nullptr, _IOFBF, StreamBufferSize);
    mode_ = mode;
    if (std::fseek(stream_, 0, SEEK_END) != 0) {
        close();
        return false;
    }
    const long end = std::ftell(stream_);
    fileSize_ = end > 0 ? uint64_t(end) : 0;
    blockCount_ = uint32_t((fileSize_ + blockSize_ - 1) / blockSize_);
    position_ = fileSize_;
    return true;
}

bool CompoundBlockFile::close()
{
    bool ok = !failed_;
    if (stream_) {
        if (std::fclose(stream_) != 0) {
            noteError(errno);
            ok = false;
        }
        stream_ = nullptr;
    }
    name_.clear();
    mode_ = NoMode;
    fileSize_ = 0;
    blockCount_ = 0;
    blockSize_ = BlockSize;
    position_ = 0;
    last_ = NoAccess;
    failed_ = false;
    return ok;
}

bool CompoundBlockFile::seekTo(uint64_t offset, LastAccess next)
{
    // The C library asks for a seek between a write and a read, whichever
    // comes first. After NoAccess the stream always seeks: it may stand
    // anywhere after a failed or short transfer.
    if (offset == position_ && last_ == next)
        return true;
    if (std::fseek(stream_, long(offset), SEEK_SET) != 0) {
        noteError(errno);
        last_ = NoAccess;
        return false;
    }
    position_ = offset;
    last_ = next;
    return true;
}

bool CompoundBlockFile::read(uint32_t index, uint8_t *buffer)
{
    if (!stream_ || !(mode_ & ReadMode) || index >= blockCount_)
        return false;
    if (!seekTo(uint64_t(index) * blockSize_, Reading))
        return false;
    const size_t got = std::fread(buffer, 1, blockSize_, stream_);
    position_ += got;
    // The last block of a file that does not end on a block boundary.
    if (got < blockSize_) {
        std::fill(buffer + got, buffer + blockSize_, 0);
        last_ = NoAccess;   // short of a block (the end of the file, or an error)
        const bool error = std::ferror(stream_);
        std::clearerr(stream_);
        return got > 0 && !error;
    }
    return true;
}

bool CompoundBlockFile::write(uint32_t index, const uint8_t *buffer, uint32_t count)
{
    if (!stream_ || !(mode_ & WriteMode))
        return false;
    if (count == 0)
        return true;
    const size_t bytes = size_t(blockSize_) * count;
    errno = 0;
    const bool ok = seekTo(uint64_t(index) * blockSize_, Writing)
                    && std::fwrite(buffer, 1, bytes, stream_) == bytes;
    if (!ok) {
        // A short write without a reason: the disk took no more.
        noteError(errno != 0 ? errno : ENOSPC);
        failed_ = true;
        last_ = NoAccess;
        return false;
    }
    position_ += bytes;
    if (index + count > blockCount_) {
        blockCount_ = index + count;
        fileSize_ = uint64_t(blockCount_) * blockSize_;
    }
    return true;
}

bool CompoundBlockFile::flush()
{
    if (!stream_)
        return false;
    errno = 0;
    if (std::fflush(stream_) != 0 || std::ferror(stream_)) {
        noteError(errno != 0 ? errno : EIO);
        failed_ = true;
    }
    return !failed_;
}

bool CompoundBlockFile::sync()
{
    if (!flush())
        return false;
    if (::fsync(fileno(stream_)) != 0) {
        noteError(errno);
        failed_ = true;
    }
    return !failed_;
}

bool CompoundBlockFile::insert(uint32_t index, const uint8_t *buffer)
{
    if (!stream_ || !(mode_ & WriteMode))
        return false;
    if (index >= blockCount_)
        return write(index, buffer);
    const uint32_t last = blockCount_;
    return write(last, buffer) && move(last, index);
}

bool CompoundBlockFile::move(uint32_t from, uint32_t to)
{
    if (from >= blockCount_ || to >= blockCount_)
        return false;
    while (from != to) {
        const uint32_t next = from < to ? from + 1 : from - 1;
        if (!swap(from, next))
            return false;
        from = next;
    }
    return true;
}

bool CompoundBlockFile::swap(uint32_t a, uint32_t b)
{
    if (a >= blockCount_ || b >= blockCount_)
        return false;
    if (a == b)
        return true;
    uint8_t first[BlockSize], second[BlockSize];
    return read(a, first) && read(b, second) && write(a, second) && write(b, first);
}

bool CompoundBlockFile::erase(const std::vector<uint32_t> &indexes)
{
    if (!stream_ || !(mode_ & WriteMode) || !(mode_ & ReadMode))
        return false;
    std::vector<uint8_t> kept;
    uint32_t removed = 0;
    uint8_t block[BlockSize];
    for (uint32_t i = 0; i < blockCount_; ++i) {
        if (std::find(indexes.begin(), indexes.end(), i) != indexes.end()) {
            ++removed;
            continue;
        }
        if (!read(i, block))
            return false;
        kept.insert(kept.end(), block, block + BlockSize);
    }
    // The same file, emptied and written again from its kept blocks.
    std::FILE *again = std::freopen(name_.c_str(), "w+b", stream_);
    if (!again) {
        noteError(errno);
        stream_ = nullptr;
        name_.clear();
        mode_ = NoMode;
        failed_ = true;
        return false;
    }
    stream_ = again;
    std::setvbuf(stream_, nullptr, _IOFBF, StreamBufferSize);
    position_ = 0;
    last_ = NoAccess;
    const bool ok = std::fwrite(kept.data(), 1, kept.size(), stream_) == kept.size() && flush();
    position_ = kept.size();
    last_ = Writing;
    blockCount_ -= removed;
    fileSize_ = uint64_t(blockCount_) * blockSize_;
    if (!ok)
        failed_ = true;
    return ok;
}
