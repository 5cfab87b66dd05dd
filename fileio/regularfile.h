#pragma once
// Reading the files the program takes from outside (its tables, the library
// index, the user's point and data files): whole into memory, their head, or
// in pieces that the caller takes one by one. Only regular files are read: a
// FIFO in a table's place would block the start for ever, a device could be
// endless, and a folder has no text. The bytes are read with plain reads into
// the program's own buffer, never mapped, so a file cut short by someone else
// while it is read gives an error instead of a crash.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct FileBytes
{
    bool ok = false;
    bool cancelled = false;   // the progress callback asked to stop
    std::string bytes;        // the whole file when ok
    QString error;            // why not, when neither ok nor cancelled: "is a folder", ...
    // Nothing at all goes by that name: no file, and no link either. A link
    // that leads nowhere or round in a loop is there as a name, and its
    // reason ("Too many levels of symbolic links") is worth telling.
    bool absent = false;
    // The file's whole size, once it was opened as a regular file; more than
    // bytes holds when only its head was read.
    std::int64_t fileSize = 0;
    // Larger than the caller takes: nothing of it was read (fileSize says how large).
    bool tooLarge = false;
};

// Called between chunks with the bytes read so far and the file's size;
// answering false stops the reading.
using FileReadProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Reads the regular file at path whole. The file must keep its size and time
// of change while it is read: one that shrinks, grows or is rewritten under
// the reader gives an error ("changed while it was read").
FileBytes readRegularFile(const QString &path, const FileReadProgress &progress = FileReadProgress());

// Reads at most limit bytes from the start of the regular file at path, and
// no more of it: a file larger than the caller will ever use is not read whole
// only to be cut. fileSize tells how much was left out.
FileBytes readRegularFileHead(const QString &path, std::int64_t limit);

// Called with each piece of a file read in pieces, in order, with the bytes
// read so far and the file's size; answering false stops the reading.
using FilePieces = std::function<bool(std::string_view piece, std::int64_t done, std::int64_t total)>;

// Reads the regular file at path in pieces of a few MiB, handing each to take
// and keeping none: a caller that keeps less than the file never holds it
// whole. A file of more than maxBytes is not read at all (tooLarge). As with
// readRegularFile, one that changes while it is read gives an error, found
// at its end: the pieces taken until then were the file's as it was.
FileBytes readRegularFileInPieces(const QString &path, std::int64_t maxBytes, const FilePieces &take);

// Whether readRegularFile could read path, found without reading it: the
// file is opened as it would be for reading and closed again. Empty when it
// is a regular file that opens, else the reason, in the reader's own words.
QString regularFileProblem(const QString &path);

// The message for a file that could not be read: "<path> cannot be read: <why>".
QString fileReadError(const QString &path, const FileBytes &read);
