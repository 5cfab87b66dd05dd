#pragma once
// Data files of the Signal analysis page: one y value per line, or one x/y pair
// per line with a chosen field separator, with a decimal point or a decimal
// comma. The points come out ready to plot.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/math/textencoding.h"

struct SignalFileFormat
{
    enum Layout { NoLayout, Values, Pairs };
    enum Separator { Comma, Colon, Semicolon, Tab };
    Layout layout = Pairs;
    Separator separator = Comma;
    bool decimalComma = false;   // ',' is the decimal mark (not with the Comma separator)
};

// The most points the page plots: as many as the calculator keeps, as both
// fill the window's one pair of point arrays (16 bytes a point there, and as
// much again in the plot window's copy).
constexpr std::size_t maxSignalPoints = 10000000;

// The most bytes of a data file the page reads: 10,000,000 pairs written
// with every digit of a double ("-1.2345678901234567e-100,...", 52 bytes a
// line with CR LF) fit. A larger file is refused at its size, unread: read
// whole, a file of 2 GB held the window for 38 s and took 2.5 GB before it
// was refused at its first line.
constexpr std::uint64_t maxSignalFileBytes = std::uint64_t(512) << 20;

// The longest line the page reads: a number with all its digits takes some
// 25 bytes, and the further fields that a line may hold (which are not used)
// leave room for tens of thousands of columns. Without a bound, a file
// without line ends would be held whole.
constexpr std::size_t maxSignalLineBytes = std::size_t(1) << 20;

// The bounds of one reading; a test or a fuzzer may take smaller ones.
struct SignalBounds
{
    std::size_t points = maxSignalPoints;   // data lines, before repeated x are folded
    std::size_t lineBytes = maxSignalLineBytes;
};

struct SignalData
{
    // Values: x is the line's 0-based index. Pairs: sorted by ascending x, a
    // repeated x keeping the y of its last line. Both empty after an error.
    std::vector<double> x, y;
    int errorLine = 0;           // 1-based line that is not a number or lacks a field
    std::string errorWhy;        // why, where more can be said: "nan is not a finite number"
    bool tooManyPoints = false;  // more data lines than the bound: nothing kept
    std::size_t pointBound = 0;  // that bound, when it was passed
    int lines = 0;               // lines read (0: an empty file); blank ones at the end count one
    bool cancelled = false;      // the progress callback asked to stop
    // How the file was read: UTF-8 or, named by its byte-order mark, UTF-16
    // or UTF-32; a file without a mark that is not UTF-8 throughout reads as
    // UTF-8 (a byte that is not ASCII is no part of a number) and is named
    // here as detectTextEncoding names it, for the log.
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads a data file piece by piece, as it comes from the disk, holding no more
// of it than the line being read: its memory is the points it keeps. A line
// end may be LF or CR LF; a byte-order mark at the start is skipped (and a
// UTF-16 or UTF-32 file decoded). Every line is a point, so an empty line is a
// syntax error as well, except the blank lines that end the file (most
// editors leave one or more there).
class SignalDataReader
{
public:
    explicit SignalDataReader(const SignalFileFormat &format, const SignalBounds &bounds = SignalBounds());

    // Takes the next piece of the file. False once the reading has ended (a
    // refused line, the point bound passed, or no layout chosen): the rest of
    // the file need not be read.
    bool take(std::string_view piece);

    // The end of the file: the points, or why there are none.
    SignalData finish();

private:
    void takeText(std::string_view text);
    void takeLine(std::string_view line);
    bool readPoint(std::string_view clean, double &x, double &y);
    void refuse(int line, std::string why = std::string());
    void stopAtPointBound();
    void decideEncoding(bool atEnd);
    void takeDecoded(std::string_view piece, bool atEnd);

    SignalFileFormat format_;
    SignalBounds bounds_;
    bool pairs_ = false;
    char separator_ = ',';
    bool commaToPoint_ = false;
    bool ended_ = false;

    std::string head_;           // the first bytes, until the byte-order mark is known
    bool encodingKnown_ = false;
    bool decoding_ = false;      // UTF-16 or UTF-32: pieces are decoded first
    std::string mark_;           // the byte-order mark of such a file
    std::string undecoded_;      // the start of a character cut by a piece's end
    Utf8Look look_;              // of the lines read so far (not decoded)

    std::string pending_;        // the start of a line cut by a piece's end
    std::string scratch_;
    int lineNumber_ = 0;
    int lastDataLine_ = 0;
    int firstBlank_ = 0;         // the first blank line since the last point
    SignalData data_;
};

// Called now and then while a file is read with the number of bytes done;
// answering false stops the reading (nothing is kept).
using SignalProgress = std::function<bool(std::size_t done)>;

// Reads a whole data file held in memory, as SignalDataReader reads it.
SignalData readSignalData(std::string_view text, const SignalFileFormat &format,
                          const SignalProgress &progress = SignalProgress(),
                          const SignalBounds &bounds = SignalBounds());

// Why a file read without error gives nothing to plot, or "" when it has
// points: it is empty ("data.txt is empty: it holds no points to plot."), or
// holds blank lines only.
std::string emptySignalDataText(const std::string &fileName, const SignalData &data);

// What the page says of a file that gives nothing to plot, or "" when it has
// points: a refused line ("Syntax error at line 2", with why where more can be
// said: "Syntax error at line 2: nan is not a finite number"), more points
// than the page plots, or the file's emptiness (emptySignalDataText).
std::string signalDataRefusal(const std::string &fileName, const SignalData &data);

// The refusal of a data file of fileBytes bytes, more than maxSignalFileBytes.
std::string signalFileTooLargeMessage(const std::string &fileName, std::uint64_t fileBytes);
