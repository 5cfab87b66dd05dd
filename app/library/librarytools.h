#pragma once
// The library's external PDF tools: an information tool ("pdfinfo", which prints
// "Key: value" lines, among them "Pages:") and a converter ("pdftotext", which
// takes -f/-l page options, the input and an output path). Each run is a program
// with an argument list, never a shell command, so a document path with blanks,
// quotes, "&", ";" or "$" reaches the tool as one unchanged argument.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The programs to run; a name is empty when that tool was found nowhere.
struct PdfTools
{
    QString pdfinfo;
    QString pdftotext;
};

// A document path as the argument of a tool or viewer: one that starts with
// "-" would be read as an option, so it gets "./" in front.
QString libraryPathArgument(const QString &path);

// A tool is taken from binDir (the program's sys/bin) when it lies there, else
// from the PATH.
QString findLibraryTool(const QString &name, const QString &binDir);
PdfTools findPdfTools(const QString &binDir);

// How long a tool may run before it is stopped.
constexpr int LibraryToolTimeoutMs = 30000;

// Asked every ToolWaitStepMs while a tool runs, so that the caller can keep
// its window answering; answering false stops the tool at once.
using ToolWait = std::function<bool()>;
constexpr int ToolWaitStepMs = 50;

struct ToolRun
{
    bool ok = false;      // started, finished in time, exit code 0
    bool timedOut = false; // ran out of time and was killed
    bool stopped = false; // the caller's wait asked to stop, and it was killed
    QByteArray output;    // everything it wrote on its standard output
    QString error;        // why it failed, for the log; empty when ok
};

// Runs program with arguments and waits for it; a run that outlasts timeoutMs
// is killed and reported as failed. With a wait, the tool is waited for in
// steps, wait asked between them. A failed tool's reason is the first line of
// its error output that is not a warning.
ToolRun runLibraryTool(const QString &program, const QStringList &arguments,
                       int timeoutMs = LibraryToolTimeoutMs, const ToolWait &wait = ToolWait());

// The information tool's output: its lines, simplified, and the page count from
// the last "Pages:" line (0 without one, or when it is not a number).
struct PdfInfo
{
    bool ok = false;
    bool timedOut = false; // the tool ran out of time
    bool stopped = false;  // the caller's wait stopped the tool
    int pages = 0;
    QStringList lines;
    QString error;        // why no information came, for the log
};
PdfInfo parsePdfInfo(const QString &output);

// Runs the information tool on document. A document that is not a regular
// file that opens (a FIFO, a folder, a missing file) is refused before any
// tool runs: error "cannot be read (<the system's reason>)".
PdfInfo pdfInfo(const QString &document, const PdfTools &tools,
                int timeoutMs = LibraryToolTimeoutMs, const ToolWait &wait = ToolWait());

// The converter's arguments for pages 1 to pages (0: the converter's own last page).
QStringList pdfToTextArguments(const QString &document, int pages, const QString &output);

struct PdfText
{
    QString text;         // the document's text; empty when none was found
    QString error;        // why no text came, for the log; empty when the converter ran
    QString leftOut;      // what the bound left unsearched, for the log; empty when read whole
    // The information tool's time-out, for the log: it cost its time, and
    // without a page count the converter read every page.
    QString infoTimeout;
    bool stopped = false; // the caller's wait stopped a tool: no text, no error
};

// The most bytes a search reads of a document's text (a text file, or the
// converter's text of a PDF); the rest of it is not searched. A datasheet's
// or a note's text takes some kB, a manual of a thousand pages about 3 MB.
// Read whole, a text file of a gigabyte took the program down (its UTF-16
// copy alone is 2 GB) and one of 2 GB held the window until it was refused.
// This much takes about a third of a second of the processor and 50 MB
// while it is searched.
constexpr qint64 librarySearchMaxBytes = 16 << 20;

// The document's text: the page count from the information tool, then the
// converter into a fresh temporary folder, so that no earlier run's text can
// ever be read as this one's. A document that is not a regular file is
// refused before any tool runs, as by pdfInfo. Of the converter's text the
// first librarySearchMaxBytes bytes are read.
PdfText pdfToText(const QString &document, const PdfTools &tools,
                  int timeoutMs = LibraryToolTimeoutMs, const ToolWait &wait = ToolWait());

// What a search in the documents reads of one, by its file's ending in any
// letter case: a PDF's text through the converter, a .txt file as it stands
// (UTF-8); of either, the first librarySearchMaxBytes bytes. Other documents
// (pictures) have no text to search: empty, and no error.
PdfText libraryDocumentText(const QString &document, const PdfTools &tools,
                            int timeoutMs = LibraryToolTimeoutMs, const ToolWait &wait = ToolWait());
