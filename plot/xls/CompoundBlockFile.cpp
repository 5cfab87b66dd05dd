#include "CompoundBlockFile.h"
#include "PathText.h"

#include <algorithm>

CompoundBlockFile::~CompoundBlockFile()
{
    close();
}

bool CompoundBlockFile::openNamed(unsigned mode, bool truncate)
{
    const char *how = truncate ? ((mode & ReadMode) ? "w+b" : "wb")
                               : ((mode & WriteMode) ? "r+b" : "rb");
    stream_ = std::fopen(name_.c_str(), how);
    return stream_ != nullptr;
}

bool CompoundBlockFile::create(const std::u16string &path)
{
    close();
    const std::string name = path8FromUtf16(path);
    std::FILE *f = std::fopen(name.c_str(), "wb");
    if (!f)
        return false;
    if (std::fclose(f) != 0)
        return false;
    return open(path, ReadMode | WriteMode);
}

bool CompoundBlockFile::open(const std::u16string &path, unsigned mode)
{
    close();
    if (!(mode & (ReadMode | WriteMode)))
        return false;
    name_ = path8FromUtf16(path);
    if (!openNamed(mode, false)) {
        name_.clear();
        return false;
    }
    mode_ = mode;
    if (std::fseek(stream_, 0, SEEK_END) != 0) {
        close();
        return false;
    }
    const long end = std::ftell(stream_);
    fileSize_ = end > 0 ? uint64_t(end) : 0;
    blockCount_ = uint32_t((fileSize_ + blockSize_ - 1) / blockSize_);
    return true;
}

bool CompoundBlockFile::close()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    name_.clear();
    mode_ = NoMode;
    fileSize_ = 0;
    blockCount_ = 0;
    blockSize_ = BlockSize;
    return stream_ == nullptr;
}

bool CompoundBlockFile::read(uint32_t index, uint8_t *buffer)
{
    if (!stream_ || !(mode_ & ReadMode) || index >= blockCount_)
        return false;
    if (std::fseek(stream_, long(index) * blockSize_, SEEK_SET) != 0)
        return false;
    const size_t got = std::fread(buffer, 1, blockSize_, stream_);
    // The last block of a file that does not end on a block boundary.
    if (got < blockSize_)
        std::fill(buffer + got, buffer + blockSize_, 0);
    return !std::ferror(stream_) && got > 0;
}

bool CompoundBlockFile::write(uint32_t index, const uint8_t *buffer)
{
    if (!stream_ || !(mode_ & WriteMode))
        return false;
    bool ok = std::fseek(stream_, long(index) * blockSize_, SEEK_SET) == 0
              && std::fwrite(buffer, 1, blockSize_, stream_) == blockSize_;
    if (ok && index >= blockCount_) {
        blockCount_ = index + 1;
        fileSize_ = uint64_t(blockCount_) * blockSize_;
    }
    // Closing hands the block to the file system and reports a failed write
    // (a full disk, for one) that buffering would otherwise hide.
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    if (!openNamed(mode_, false)) {
        mode_ = NoMode;
        return false;
    }
    return ok;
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
    std::fclose(stream_);
    stream_ = nullptr;
    if (!openNamed(mode_, true)) {
        mode_ = NoMode;
        return false;
    }
    bool ok = std::fwrite(kept.data(), 1, kept.size(), stream_) == kept.size();
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    if (!openNamed(mode_, false)) {
        mode_ = NoMode;
        return false;
    }
    blockCount_ -= removed;
    fileSize_ = uint64_t(blockCount_) * blockSize_;
    return ok;
}
