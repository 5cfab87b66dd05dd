// A compound file (structured storage, major version 3, 512-byte sectors)
// written sector by sector: header, FAT, mini FAT and mini stream, directory.
#pragma once

#include "CompoundBlockFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class CompoundStatus : int {
    Ok = 1,
    BadPath = -1,
    NoSuchStorage = -2,
    NoSuchStream = -4,
    NameOverflow = -5,
    NameTaken = -6,
    // A sector could not be written, or the file would outgrow the 109 FAT
    // sectors the header can list.
    WriteFailed = -7,
};

namespace CompoundSector {
constexpr uint32_t Free = 0xFFFFFFFF;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t Fat = 0xFFFFFFFD;
constexpr uint32_t NoEntry = 0xFFFFFFFF;
} // namespace CompoundSector

struct CompoundHeader
{
    uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    uint8_t classId[16] = {};
    uint16_t minorVersion = 0x003B;
    uint16_t majorVersion = 3;
    uint16_t byteOrder = 0xFFFE;
    uint16_t sectorShift = 9;
    uint32_t miniSectorShift = 6;   // four bytes: the reserved bytes after it stay zero
    uint32_t reserved = 0;
    uint32_t directorySectors = 0;
    uint32_t fatSectors = 1;
    uint32_t firstDirectorySector = 1;
    uint32_t transactionSignature = 0;
    uint32_t miniStreamCutoff = 4096;
    uint32_t firstMiniFatSector = CompoundSector::EndOfChain;
    uint32_t miniFatSectors = 0;
    uint32_t firstExtraFatSector = CompoundSector::EndOfChain;
    uint32_t extraFatSectors = 0;
    uint32_t fatSectorList[109];
    uint32_t sectorSize;
    uint32_t miniSectorSize;

    CompoundHeader();
    void serialise(uint8_t *sector512) const;
};

struct CompoundDirEntry
{
    char16_t name[32] = {};
    uint16_t nameLength = 0;        // bytes, terminator included
    uint8_t type = 1;               // 1 storage, 2 stream, 5 root
    uint8_t colour = 1;             // black
    uint32_t left = CompoundSector::NoEntry;
    uint32_t right = CompoundSector::NoEntry;
    uint32_t child = CompoundSector::NoEntry;
    uint8_t classId[16] = {};
    uint32_t stateBits = 0;
    uint8_t times[16] = {};
    uint32_t start = CompoundSector::EndOfChain;
    uint32_t size = 0;

    std::u16string nameText() const;
    void serialise(uint8_t *entry128) const;
};

struct CompoundTreeNode
{
    CompoundTreeNode *parent = nullptr;
    CompoundDirEntry *entry = nullptr;
    uint32_t index = 0;
    std::vector<std::unique_ptr<CompoundTreeNode>> children;   // increasing index
};

class CompoundStorage
{
public:
    CompoundStorage();
    ~CompoundStorage();
    CompoundStorage(const CompoundStorage &) = delete;
    CompoundStorage &operator=(const CompoundStorage &) = delete;

    // Creates the file with its header, FAT, directory and root entry; false
    // when the file cannot be created or written. An exclusive create leaves
    // an existing file alone and fails; when it made the file but could not
    // write it, it removes the file again.
    bool create(const std::u16string &path, bool exclusive = false);
    // Closes the file; false when any part of it failed to reach the disk
    // (a write, the last flush or the close itself).
    bool close();
    bool isOpen() const { return file_.isOpen(); }
    // Flushes the file and waits until it is on the disk itself; false when
    // any part of it failed to get there.
    bool sync();
    // The system's error number (errno) of the first failure since the file
    // was created, kept after close(); 0 when there was none, or none is known.
    int error() const { return error_ != 0 ? error_ : file_.error(); }

    CompoundStatus addStream(const std::u16string &path);
    CompoundStatus addStream(const char *path8);
    CompoundStatus addStorage(const std::u16string &path);
    CompoundStatus writeStream(const std::u16string &path, const uint8_t *bytes, uint32_t size);
    CompoundStatus setCurrentStorage(const std::u16string &path);
    CompoundTreeNode *lookupPath(const std::u16string &path);

    const CompoundHeader &header() const { return header_; }
    const std::vector<uint32_t> &fat() const { return fat_; }
    const std::vector<uint32_t> &miniFat() const { return miniFat_; }
    const std::vector<std::unique_ptr<CompoundDirEntry>> &entries() const { return entries_; }
    CompoundTreeNode *currentStorage() const { return current_; }

private:
    CompoundStatus addEntry(const std::u16string &path, uint8_t type);
    CompoundStatus finishStructuralChange(CompoundStatus status);
    CompoundTreeNode *childByName(CompoundTreeNode *storage, const std::u16string &name) const;
    void shiftEntryIndices(uint32_t from);
    void relinkSiblings(CompoundTreeNode *parent);

    uint32_t takeFreeSector(bool mini);
    bool growTable(bool mini);
    std::vector<uint32_t> chainOf(uint32_t start, bool mini) const;
    uint32_t storeChain(const uint8_t *bytes, uint32_t size, uint32_t start, bool mini);
    uint32_t storeRegularChain(const uint8_t *bytes, uint32_t size, uint32_t start);
    uint32_t storeMiniChain(const uint8_t *bytes, uint32_t size, uint32_t start);
    void releaseSectors(const std::vector<uint32_t> &sectors, bool mini);
    std::vector<uint8_t> loadChain(uint32_t start);
    void writeBlock(uint32_t block, const uint8_t *data);
    void writeBlocks(uint32_t first, const uint8_t *data, uint32_t count);
    void writeHeader();
    void flushTables();
    void flushDirectory();
    void outOfSectors();

    uint8_t scratch_[512];
    CompoundBlockFile file_;
    CompoundHeader header_;
    std::vector<uint32_t> fat_;
    std::vector<uint32_t> miniFat_;
    // Lowest sector of the FAT [0] and of the mini FAT [1] that may be free.
    size_t freeHint_[2] = {0, 0};
    std::unique_ptr<CompoundTreeNode> tree_;
    CompoundTreeNode *current_ = nullptr;
    std::vector<std::unique_ptr<CompoundDirEntry>> entries_;
    std::vector<CompoundTreeNode *> savedStorages_;
    // Set when a block write failed or the file hit its size limit: the file
    // on disk is then incomplete, and every later change reports it.
    bool failed_ = false;
    // A failure of the storage's own (the file outgrows what the header can
    // describe), told as the system would tell it.
    int error_ = 0;
};
