#include "CompoundStorage.h"
#include "Biff8Bytes.h"
#include "PathText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace Biff8::Bytes;
using namespace CompoundSector;

namespace {

constexpr uint32_t SectorSize = 512;
constexpr uint32_t MiniSectorSize = 64;
constexpr uint32_t EntriesPerSector = 128;
constexpr uint32_t HeaderFatSlots = 109;
constexpr uint32_t MaxNameUnits = 31;

// Entries stand in the directory list in this order: shorter names first,
// names of equal length unit by unit; equal names count as ordered.
bool nameOrderedBefore(const std::u16string &a, const std::u16string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a <= b;
}

void splitEntryPath(const std::u16string &path, std::u16string &parent, std::u16string &name, bool &hasParent)
{
    const size_t p = path.rfind(u'\\');
    if (p != std::u16string::npos && p > 0) {
        parent = path.substr(0, p);
        name = path.substr(p + 1);
        hasParent = true;
    } else {
        parent.clear();
        name = (!path.empty() && path[0] == u'\\') ? path.substr(1) : path;
        hasParent = false;
    }
}

} // namespace

// ---- header and directory entries ----

CompoundHeader::CompoundHeader()
{
    fatSectorList[0] = 0;
    for (uint32_t i = 1; i < HeaderFatSlots; ++i)
        fatSectorList[i] = Free;
    sectorSize = uint32_t(std::pow(2.0, sectorShift));
    miniSectorSize = uint32_t(std::pow(2.0, miniSectorShift));
}

void CompoundHeader::serialise(uint8_t *s) const
{
    std::memset(s, 0, SectorSize);
    std::memcpy(s, signature, 8);
    std::memcpy(s + 0x08, classId, 16);
    put16(s + 0x18, minorVersion);
    put16(s + 0x1A, majorVersion);
    put16(s + 0x1C, byteOrder);
    put16(s + 0x1E, sectorShift);
    put32(s + 0x20, miniSectorShift);
    put32(s + 0x24, reserved);
    put32(s + 0x28, directorySectors);
    put32(s + 0x2C, fatSectors);
    put32(s + 0x30, firstDirectorySector);
    put32(s + 0x34, transactionSignature);
    put32(s + 0x38, miniStreamCutoff);
    put32(s + 0x3C, firstMiniFatSector);
    put32(s + 0x40, miniFatSectors);
    put32(s + 0x44, firstExtraFatSector);
    put32(s + 0x48, extraFatSectors);
    for (uint32_t i = 0; i < HeaderFatSlots; ++i)
        put32(s + 0x4C + 4 * i, fatSectorList[i]);
}

std::u16string CompoundDirEntry::nameText() const
{
    size_t n = 0;
    while (n < 32 && name[n])
        ++n;
    return std::u16string(name, n);
}

void CompoundDirEntry::serialise(uint8_t *e) const
{
    std::memset(e, 0, 128);
    putUtf16(e, name, 32);
    put16(e + 0x40, nameLength);
    put8(e + 0x42, type);
    put8(e + 0x43, colour);
    put32(e + 0x44, left);
    put32(e + 0x48, right);
    put32(e + 0x4C, child);
    std::memcpy(e + 0x50, classId, 16);
    put32(e + 0x60, stateBits);
    std::memcpy(e + 0x64, times, 16);
    put32(e + 0x74, start);
    put32(e + 0x78, size);
    put32(e + 0x7C, 0);
}

// ---- life cycle ----

CompoundStorage::CompoundStorage()
{
    std::memset(scratch_, 0, sizeof scratch_);
}

CompoundStorage::~CompoundStorage()
{
    close();
}

bool CompoundStorage::close()
{
    const bool written = !failed_;
    fat_.clear();
    freeHint_[0] = freeHint_[1] = 0;
    miniFat_.clear();
    tree_.reset();
    entries_.clear();
    savedStorages_.clear();
    current_ = nullptr;
    const bool closed = file_.close();
    return closed && written;
}

bool CompoundStorage::sync()
{
    if (!file_.isOpen())
        return false;
    if (!file_.sync())
        failed_ = true;
    return !failed_;
}

void CompoundStorage::outOfSectors()
{
    failed_ = true;
    if (error_ == 0 && file_.error() == 0)
        error_ = EFBIG;
}

bool CompoundStorage::create(const std::u16string &path, bool exclusive)
{
    close();
    failed_ = false;
    error_ = 0;
    if (!file_.create(path, exclusive))
        return false;
    header_ = CompoundHeader();
    writeHeader();
    fat_.assign(EntriesPerSector, Free);
    fat_[0] = Fat;          // sector 0: the FAT
    fat_[1] = EndOfChain;   // sector 1: the directory
    flushTables();
    auto root = std::make_unique<CompoundDirEntry>();
    const std::u16string rootName = u"Root Entry";
    std::copy(rootName.begin(), rootName.end(), root->name);
    root->nameLength = uint16_t(2 * rootName.size() + 2);
    root->type = 5;
    entries_.push_back(std::move(root));
    flushDirectory();
    tree_ = std::make_unique<CompoundTreeNode>();
    tree_->entry = entries_[0].get();
    current_ = tree_.get();
    if (!file_.flush())
        failed_ = true;
    if (failed_) {
        close();
        // The file is ours alone when it was made new: it goes again.
        if (exclusive)
            std::remove(path8FromUtf16(path).c_str());
        return false;
    }
    return true;
}

// ---- blocks, tables and directory ----

void CompoundStorage::writeBlock(uint32_t block, const uint8_t *data)
{
    if (!file_.write(block, data))
        failed_ = true;
}

void CompoundStorage::writeBlocks(uint32_t first, const uint8_t *data, uint32_t count)
{
    if (!file_.write(first, data, count))
        failed_ = true;
}

void CompoundStorage::writeHeader()
{
    header_.serialise(scratch_);
    writeBlock(0, scratch_);
}

void CompoundStorage::flushTables()
{
    auto writeTableSector = [&](const std::vector<uint32_t> &table, uint32_t part, uint32_t sector) {
        for (uint32_t k = 0; k < EntriesPerSector; ++k)
            put32(scratch_ + 4 * k, table[part * EntriesPerSector + k]);
        writeBlock(sector + 1, scratch_);
    };
    for (uint32_t i = 0; i < header_.fatSectors && i < HeaderFatSlots; ++i)
        writeTableSector(fat_, i, header_.fatSectorList[i]);
    const std::vector<uint32_t> miniFatSectors = chainOf(header_.firstMiniFatSector, false);
    for (uint32_t j = 0; j < miniFatSectors.size() && (j + 1) * EntriesPerSector <= miniFat_.size(); ++j)
        writeTableSector(miniFat_, j, miniFatSectors[j]);
}

void CompoundStorage::flushDirectory()
{
    const size_t sectors = (entries_.size() + 3) / 4;
    std::vector<uint8_t> buffer(sectors * SectorSize, 0);
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->serialise(&buffer[128 * i]);
    header_.firstDirectorySector
        = storeRegularChain(buffer.data(), uint32_t(buffer.size()), header_.firstDirectorySector);
}

CompoundStatus CompoundStorage::finishStructuralChange(CompoundStatus status)
{
    // The directory first: a directory that grows takes a sector, which the
    // tables and the header written after it then describe.
    flushDirectory();
    flushTables();
    writeHeader();
    // Every change ends on disk, or is reported as failed.
    if (!file_.flush())
        failed_ = true;
    return failed_ && status == CompoundStatus::Ok ? CompoundStatus::WriteFailed : status;
}

// ---- sectors ----

uint32_t CompoundStorage::takeFreeSector(bool mini)
{
    std::vector<uint32_t> &table = mini ? miniFat_ : fat_;
    // No sector below the hint is free, so a long stream does not search
    // the whole table again for each of its sectors.
    size_t &hint = freeHint_[mini ? 1 : 0];
    for (;;) {
        const auto it = std::find(table.begin() + std::min(hint, table.size()), table.end(), Free);
        hint = size_t(it - table.begin());
        if (it != table.end()) {
            *it = EndOfChain;
            return uint32_t(it - table.begin());
        }
        if (!growTable(mini))
            return EndOfChain;
    }
}

bool CompoundStorage::growTable(bool mini)
{
    if (!mini) {
        // The header lists at most 109 FAT sectors; a larger file would need
        // extra-FAT sectors, which this writer does not make.
        if (header_.fatSectors >= HeaderFatSlots)
            return false;
        const uint32_t n = uint32_t(fat_.size());
        std::memset(scratch_, 0xFF, SectorSize);
        writeBlock(n + 1, scratch_);
        header_.fatSectorList[header_.fatSectors] = n;
        header_.fatSectors += 1;
        fat_.resize(n + EntriesPerSector, Free);
        fat_[n] = Fat;
        return true;
    }
    const uint32_t s = takeFreeSector(false);
    if (s == EndOfChain)
        return false;
    if (header_.miniFatSectors == 0)
        header_.firstMiniFatSector = s;
    else
        fat_[chainOf(header_.firstMiniFatSector, false).back()] = s;
    std::memset(scratch_, 0xFF, SectorSize);
    writeBlock(s + 1, scratch_);
    header_.miniFatSectors += 1;
    miniFat_.resize(miniFat_.size() + EntriesPerSector, Free);
    return true;
}

std::vector<uint32_t> CompoundStorage::chainOf(uint32_t start, bool mini) const
{
    const std::vector<uint32_t> &table = mini ? miniFat_ : fat_;
    std::vector<uint32_t> chain;
    uint32_t s = start;
    while (s < table.size() && chain.size() < table.size()) {
        chain.push_back(s);
        s = table[s];
    }
    return chain;
}

void CompoundStorage::releaseSectors(const std::vector<uint32_t> &sectors, bool mini)
{
    // Released sectors become free and are taken again by later chains;
    // every stored sector number stays valid, and the file never shrinks.
    std::vector<uint32_t> &table = mini ? miniFat_ : fat_;
    size_t &hint = freeHint_[mini ? 1 : 0];
    for (uint32_t s : sectors) {
        if (s < table.size()) {
            table[s] = Free;
            hint = std::min(hint, size_t(s));
        }
    }
}

std::vector<uint8_t> CompoundStorage::loadChain(uint32_t start)
{
    std::vector<uint8_t> bytes;
    uint8_t block[SectorSize];
    for (uint32_t s : chainOf(start, false)) {
        if (!file_.read(s + 1, block)) {
            failed_ = true;
            std::memset(block, 0, SectorSize);
        }
        bytes.insert(bytes.end(), block, block + SectorSize);
    }
    return bytes;
}

uint32_t CompoundStorage::storeChain(const uint8_t *bytes, uint32_t size, uint32_t start, bool mini)
{
    return mini ? storeMiniChain(bytes, size, start) : storeRegularChain(bytes, size, start);
}

uint32_t CompoundStorage::storeRegularChain(const uint8_t *bytes, uint32_t size, uint32_t start)
{
    if (size == 0 && start == EndOfChain)
        return EndOfChain;
    std::vector<uint32_t> chain = chainOf(start, false);
    const uint32_t needed = (size + SectorSize - 1) / SectorSize;
    if (chain.size() > needed) {
        const std::vector<uint32_t> surplus(chain.begin() + needed, chain.end());
        if (needed == 0)
            start = EndOfChain;
        else
            fat_[chain[needed - 1]] = EndOfChain;
        chain.resize(needed);
        releaseSectors(surplus, false);
    }
    // The whole chain first, then its bytes: each run of consecutive sectors
    // goes to the file in one write.
    while (chain.size() < needed) {
        const uint32_t s = takeFreeSector(false);
        if (s == EndOfChain) {
            outOfSectors();
            return start;
        }
        if (chain.empty())
            start = s;
        else
            fat_[chain.back()] = s;
        chain.push_back(s);
    }
    const uint32_t whole = size / SectorSize;
    for (uint32_t j = 0; j < whole;) {
        uint32_t k = j + 1;
        while (k < whole && chain[k] == chain[k - 1] + 1)
            ++k;
        writeBlocks(chain[j] + 1, bytes + size_t(j) * SectorSize, k - j);
        j = k;
    }
    if (whole < needed) {
        // The last sector: the rest of the bytes, then zeros.
        uint8_t last[SectorSize];
        const uint32_t rest = size - whole * SectorSize;
        std::memcpy(last, bytes + size_t(whole) * SectorSize, rest);
        std::memset(last + rest, 0, SectorSize - rest);
        writeBlock(chain[whole] + 1, last);
    }
    return start;
}

uint32_t CompoundStorage::storeMiniChain(const uint8_t *bytes, uint32_t size, uint32_t start)
{
    if (size == 0 && start == EndOfChain)
        return EndOfChain;
    CompoundDirEntry &root = *entries_[0];
    if (size != 0 && root.start == EndOfChain) {
        const uint32_t s = takeFreeSector(false);
        if (s == EndOfChain) {
            outOfSectors();
            return start;
        }
        std::memset(scratch_, 0, SectorSize);
        writeBlock(s + 1, scratch_);
        root.start = s;
        root.size = SectorSize;
    }
    std::vector<uint32_t> chain = chainOf(start, true);
    const uint32_t needed = (size + MiniSectorSize - 1) / MiniSectorSize;
    if (chain.size() > needed) {
        const std::vector<uint32_t> surplus(chain.begin() + needed, chain.end());
        if (needed == 0)
            start = EndOfChain;
        else
            miniFat_[chain[needed - 1]] = EndOfChain;
        chain.resize(needed);
        releaseSectors(surplus, true);
    }
    std::vector<uint8_t> container = loadChain(root.start);
    container.resize(std::min<size_t>(container.size(), root.size));
    while (chain.size() < needed) {
        const uint32_t i = takeFreeSector(true);
        if (i == EndOfChain) {
            outOfSectors();
            return start;
        }
        if (chain.empty())
            start = i;
        else
            miniFat_[chain.back()] = i;
        chain.push_back(i);
    }
    for (uint32_t j = 0; j < needed; ++j) {
        const size_t at = size_t(chain[j]) * MiniSectorSize;
        if (container.size() < at + MiniSectorSize)
            container.resize(at + MiniSectorSize, 0);
        const uint32_t n = std::min(MiniSectorSize, size - j * MiniSectorSize);
        std::memcpy(&container[at], bytes + j * MiniSectorSize, n);
        std::memset(&container[at + n], 0, MiniSectorSize - n);
    }
    // The container ends with the last mini sector in use.
    uint32_t used = uint32_t(miniFat_.size());
    while (used > 0 && miniFat_[used - 1] == Free)
        --used;
    container.resize(size_t(used) * MiniSectorSize, 0);
    root.start = storeRegularChain(container.data(), uint32_t(container.size()), root.start);
    root.size = uint32_t(container.size());
    // A mini FAT sector whose entries are all free goes back to the FAT, so a
    // file without mini sectors has no mini FAT either.
    while (miniFat_.size() >= EntriesPerSector
           && std::all_of(miniFat_.end() - EntriesPerSector, miniFat_.end(), [](uint32_t e) { return e == Free; })) {
        const std::vector<uint32_t> sectors = chainOf(header_.firstMiniFatSector, false);
        if (sectors.empty())
            break;
        if (sectors.size() >= 2)
            fat_[sectors[sectors.size() - 2]] = EndOfChain;
        else
            header_.firstMiniFatSector = EndOfChain;
        releaseSectors({sectors.back()}, false);
        header_.miniFatSectors -= 1;
        miniFat_.resize(miniFat_.size() - EntriesPerSector);
    }
    return start;
}

// ---- paths and entries ----

CompoundTreeNode *CompoundStorage::childByName(CompoundTreeNode *storage, const std::u16string &name) const
{
    if (!storage || storage->entry->child == NoEntry)
        return nullptr;
    for (const auto &child : storage->children)
        if (child->entry->nameText() == name)
            return child.get();
    return nullptr;
}

CompoundStatus CompoundStorage::setCurrentStorage(const std::u16string &path)
{
    if (!tree_)
        return CompoundStatus::NoSuchStorage;
    if (path == u".")
        return CompoundStatus::Ok;
    if (path == u"..") {
        if (current_->parent)
            current_ = current_->parent;
        return CompoundStatus::Ok;
    }
    CompoundTreeNode *node = current_;
    size_t at = 0;
    if (!path.empty() && path[0] == u'\\') {
        node = tree_.get();
        at = 1;
    }
    while (at < path.size()) {
        size_t end = path.find(u'\\', at);
        if (end == std::u16string::npos)
            end = path.size();
        if (end > at) {
            CompoundTreeNode *child = childByName(node, path.substr(at, end - at));
            if (!child || child->entry->type == 2)
                return CompoundStatus::NoSuchStorage;   // current storage unchanged
            node = child;
        }
        at = end + 1;
    }
    current_ = node;
    return CompoundStatus::Ok;
}

CompoundTreeNode *CompoundStorage::lookupPath(const std::u16string &path)
{
    if (!tree_)
        return nullptr;
    savedStorages_.push_back(current_);
    if (!path.empty() && path[0] == u'\\')
        current_ = tree_.get();
    std::u16string parent, name;
    bool hasParent;
    splitEntryPath(path, parent, name, hasParent);
    CompoundTreeNode *found = nullptr;
    if (!name.empty() && (!hasParent || setCurrentStorage(parent) == CompoundStatus::Ok))
        found = childByName(current_, name);
    current_ = savedStorages_.back();
    savedStorages_.pop_back();
    return found;
}

CompoundStatus CompoundStorage::addStream(const std::u16string &path)
{
    if (!tree_)
        return CompoundStatus::WriteFailed;
    savedStorages_.push_back(current_);
    const CompoundStatus status = addEntry(path, 2);
    current_ = savedStorages_.back();
    savedStorages_.pop_back();
    return finishStructuralChange(status);
}

CompoundStatus CompoundStorage::addStream(const char *path8)
{
    return addStream(utf16FromPath8(path8 ? path8 : ""));
}

CompoundStatus CompoundStorage::addStorage(const std::u16string &path)
{
    if (!tree_)
        return CompoundStatus::WriteFailed;
    savedStorages_.push_back(current_);
    const CompoundStatus status = addEntry(path, 1);
    current_ = savedStorages_.back();
    savedStorages_.pop_back();
    return finishStructuralChange(status);
}

CompoundStatus CompoundStorage::addEntry(const std::u16string &path, uint8_t type)
{
    if (!path.empty() && path[0] == u'\\')
        current_ = tree_.get();
    std::u16string parent, name;
    bool hasParent;
    splitEntryPath(path, parent, name, hasParent);
    if (name.empty())
        return CompoundStatus::BadPath;
    if (hasParent && setCurrentStorage(parent) != CompoundStatus::Ok) {
        const CompoundStatus made = addStorage(parent);
        if (made != CompoundStatus::Ok)
            return made;
        if (setCurrentStorage(parent) != CompoundStatus::Ok)
            return CompoundStatus::NoSuchStorage;
    }
    if (name.size() > MaxNameUnits)
        return CompoundStatus::NameOverflow;
    auto entry = std::make_unique<CompoundDirEntry>();
    std::copy(name.begin(), name.end(), entry->name);
    entry->nameLength = uint16_t(2 * name.size() + 2);
    entry->type = type;
    if (childByName(current_, name))
        return CompoundStatus::NameTaken;

    uint32_t i = 1;
    while (i < entries_.size() && !nameOrderedBefore(name, entries_[i]->nameText()))
        ++i;
    if (i < entries_.size())
        shiftEntryIndices(i);
    CompoundDirEntry *raw = entry.get();
    entries_.insert(entries_.begin() + i, std::move(entry));

    auto node = std::make_unique<CompoundTreeNode>();
    node->parent = current_;
    node->entry = raw;
    node->index = i;
    auto &children = current_->children;
    auto where = std::find_if(children.begin(), children.end(),
                              [i](const std::unique_ptr<CompoundTreeNode> &c) { return c->index > i; });
    children.insert(where, std::move(node));
    relinkSiblings(current_);
    return CompoundStatus::Ok;
}

void CompoundStorage::shiftEntryIndices(uint32_t from)
{
    std::function<void(CompoundTreeNode *)> raise = [&](CompoundTreeNode *node) {
        if (node->index >= from)
            node->index += 1;
        for (auto &child : node->children)
            raise(child.get());
    };
    if (tree_)
        raise(tree_.get());
    for (auto &e : entries_)
        for (uint32_t *link : {&e->left, &e->right, &e->child})
            if (*link != NoEntry && *link >= from)
                *link += 1;
}

// The children of a storage form a tree of all-black nodes: the middle child
// is the root, the ones before it a chain of left links, the ones after it a
// chain of right links.
void CompoundStorage::relinkSiblings(CompoundTreeNode *parent)
{
    auto &children = parent->children;
    const size_t n = children.size();
    if (n == 0) {
        parent->entry->child = NoEntry;
        return;
    }
    const size_t m = n / 2;
    parent->entry->child = children[m]->index;
    for (size_t k = 0; k < n; ++k) {
        CompoundDirEntry *e = children[k]->entry;
        e->left = (k >= 1 && k <= m) ? children[k - 1]->index : NoEntry;
        e->right = (k >= m && k + 1 < n) ? children[k + 1]->index : NoEntry;
        e->colour = 1;
    }
}

CompoundStatus CompoundStorage::writeStream(const std::u16string &path, const uint8_t *bytes, uint32_t size)
{
    CompoundTreeNode *node = lookupPath(path);
    if (!node || node->entry->type != 2)
        return CompoundStatus::NoSuchStream;
    CompoundDirEntry &entry = *node->entry;
    const bool oldMini = entry.size < header_.miniStreamCutoff;
    const bool newMini = size < header_.miniStreamCutoff;
    uint32_t start = entry.start;
    if (oldMini != newMini)
        start = storeChain(nullptr, 0, start, oldMini);
    start = storeChain(bytes, size, start, newMini);
    entry.start = start;
    entry.size = size;
    return finishStructuralChange(CompoundStatus::Ok);
}
