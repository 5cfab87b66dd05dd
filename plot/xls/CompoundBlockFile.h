// A file seen as a row of 512-byte blocks: block b of a compound file holds
// sector b - 1, block 0 the header.
#pragma once

#include <cstdint>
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
    // An exclusive create fails when the file exists already.
    bool create(const std::u16string &path, bool exclusive = false);
    bool open(const std::u16string &path, unsigned mode);
    // Closes the file; false when a block written since the last flush, or
    // the close itself, failed, so the file on disk is not what was written.
    // With no file open there is nothing to lose: true.
    bool close();
    bool isOpen() const { return fd_ >= 0; }

    bool read(uint32_t index, uint8_t *buffer);
    // Writes one block. The file stays open for the whole session; each write
    // goes to the file system at once, at its place in the file.
    bool write(uint32_t index, const uint8_t *buffer) { return write(index, buffer, 1); }
    // Writes count blocks from index on, in one piece.
    bool write(uint32_t index, const uint8_t *buffer, uint32_t count);
    // True when every block written since the file was opened reached the
    // file system (a full disk, for one, fails a write).
    bool flush();
    // flush(), then waits until the file system has the blocks on the disk
    // itself, so that a file put in another's place after this is whole even
    // if the machine stops right then.
    bool sync();
    // The system's error number (errno) of the first failure since the file
    // was created or opened, or of the failed create or open; 0 when none.
    // Kept after close(), so that a caller can still say why.
    int error() const { return error_; }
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
    bool writeAt(uint64_t offset, const uint8_t *bytes, size_t size);

    std::string name_;
    unsigned mode_ = NoMode;
    // Positioned reads and writes on the descriptor: no stream position to
    // keep, no buffer to empty at every seek between the file's regions.
    int fd_ = -1;
    uint32_t blockSize_ = BlockSize;
    uint32_t blockCount_ = 0;
    uint64_t fileSize_ = 0;
    // A write failed since the file was opened.
    bool failed_ = false;
    int error_ = 0;
    void noteError(int code);
};
