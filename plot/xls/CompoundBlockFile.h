// A file seen as a row of 512-byte blocks: block b of a compound file holds
// sector b - 1, block 0 the header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CompoundBlockFile
{
public:
    enum Mode : unsigned { NoMode = 0, ReadMode = 1, WriteMode = 2 };
    static constexpr uint32_t BlockSize = 512;

    CompoundBlockFile() = default;
    ~CompoundBlockFile();
    CompoundBlockFile(const CompoundBlockFile &) = delete;
    CompoundBlockFile &operator=(const CompoundBlockFile &) = delete;

    // Creates (or truncates) the file and opens it for reading and writing.
    bool create(const std::u16string &path);
    bool open(const std::u16string &path, unsigned mode);
    // True when no file remains open.
    bool close();
    bool isOpen() const { return stream_ != nullptr; }

    bool read(uint32_t index, uint8_t *buffer);
    // Writes one block and hands it to the file system before returning;
    // true when the block was written and the file is open again.
    bool write(uint32_t index, const uint8_t *buffer);
    // Puts a block at index; later blocks move up by one.
    bool insert(uint32_t index, const uint8_t *buffer);
    // Moves block from to position to, one neighbour exchange at a time.
    bool move(uint32_t from, uint32_t to);
    bool swap(uint32_t a, uint32_t b);
    // Removes the listed blocks; later blocks move down.
    bool erase(const std::vector<uint32_t> &indexes);

    uint32_t blockCount() const { return blockCount_; }
    uint64_t fileSize() const { return fileSize_; }
    unsigned mode() const { return mode_; }

private:
    bool openNamed(unsigned mode, bool truncate);

    std::string name_;
    unsigned mode_ = NoMode;
    std::FILE *stream_ = nullptr;
    uint32_t blockSize_ = BlockSize;
    uint32_t blockCount_ = 0;
    uint64_t fileSize_ = 0;
};
