#include "CompoundBlockFile.h"
#include "PathText.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | (exclusive ? O_EXCL : 0), 0666);
    if (fd_ < 0) {
        noteError(errno);
        name_.clear();
        return false;
    }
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
    fd_ = ::open(name_.c_str(), ((mode & WriteMode) ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd_ < 0) {
        noteError(errno);
        name_.clear();
        return false;
    }
    mode_ = mode;
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) {
        noteError(errno);
        close();
        return false;
    }
    fileSize_ = uint64_t(end);
    blockCount_ = uint32_t((fileSize_ + blockSize_ - 1) / blockSize_);
    return true;
}

bool CompoundBlockFile::close()
{
    bool ok = !failed_;
    if (fd_ >= 0) {
        if (::close(fd_) != 0) {
            noteError(errno);
            ok = false;
        }
        fd_ = -1;
    }
    name_.clear();
    mode_ = NoMode;
    fileSize_ = 0;
    blockCount_ = 0;
    blockSize_ = BlockSize;
    failed_ = false;
    return ok;
}

bool CompoundBlockFile::read(uint32_t index, uint8_t *buffer)
{
    if (fd_ < 0 || !(mode_ & ReadMode) || index >= blockCount_)
        return false;
    const uint64_t offset = uint64_t(index) * blockSize_;
    size_t got = 0;
    bool error = false;
    while (got < blockSize_) {
        const ssize_t n = ::pread(fd_, buffer + got, blockSize_ - got, off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0;
            break;
        }
        got += size_t(n);
    }
    // The last block of a file that does not end on a block boundary.
    if (got < blockSize_) {
        std::fill(buffer + got, buffer + blockSize_, 0);
        return got > 0 && !error;
    }
    return true;
}

bool CompoundBlockFile::writeAt(uint64_t offset, const uint8_t *bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, bytes + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without a reason: the disk took no more.
            noteError(n < 0 ? errno : ENOSPC);
            failed_ = true;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool CompoundBlockFile::write(uint32_t index, const uint8_t *buffer, uint32_t count)
{
    if (fd_ < 0 || !(mode_ & WriteMode))
        return false;
    if (count == 0)
        return true;
    if (!writeAt(uint64_t(index) * blockSize_, buffer, size_t(blockSize_) * count))
        return false;
    if (index + count > blockCount_) {
        blockCount_ = index + count;
        fileSize_ = uint64_t(blockCount_) * blockSize_;
    }
    return true;
}

bool CompoundBlockFile::flush()
{
    if (fd_ < 0)
        return false;
    return !failed_;
}

bool CompoundBlockFile::sync()
{
    if (!flush())
        return false;
    if (::fsync(fd_) != 0) {
        noteError(errno);
        failed_ = true;
    }
    return !failed_;
}

bool CompoundBlockFile::insert(uint32_t index, const uint8_t *buffer)
{
    if (fd_ < 0 || !(mode_ & WriteMode))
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
    if (fd_ < 0 || !(mode_ & WriteMode) || !(mode_ & ReadMode))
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
    if (::ftruncate(fd_, 0) != 0) {
        noteError(errno);
        failed_ = true;
        return false;
    }
    const bool ok = writeAt(0, kept.data(), kept.size());
    blockCount_ -= removed;
    fileSize_ = uint64_t(blockCount_) * blockSize_;
    return ok;
}
