#pragma once
// Data files of the Signal analysis page: one y value per line, or one x/y pair
// per line with a chosen field separator, with a decimal point or a decimal
// comma. The points come out ready to plot.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SignalFileFormat
{
    enum Layout { NoLayout, Values, Pairs };
    enum Separator { Comma, Colon, Semicolon, Tab };
    Layout layout = Pairs;
    Separator separator = Comma;
    bool decimalComma = false;   // ',' is the decimal mark (not with the Comma separator)
};

struct SignalData
{
    // Values: x is the line's 0-based index. Pairs: sorted by ascending x, a
    // repeated x keeping the y of its last line. Both empty after an error.
    std::vector<double> x, y;
    int errorLine = 0;           // 1-based line that is not a number or lacks a field
    int lines = 0;               // lines read (0: an empty file); blank ones at the end count one
    bool cancelled = false;      // the progress callback asked to stop
};

// Called now and then while a file is read with the number of bytes done;
// answering false stops the reading (nothing is kept).
using SignalProgress = std::function<bool(std::size_t done)>;

// Reads a whole data file. A line end may be LF or CR LF; a UTF-8 byte-order
// mark at the start is skipped. Every line is a point, so an empty line is a
// syntax error as well, except the blank lines that end the file (most
// editors leave one or more there).
SignalData readSignalData(std::string_view text, const SignalFileFormat &format,
                          const SignalProgress &progress = SignalProgress());

// Why a file read without error gives nothing to plot, or "" when it has
// points: it is empty ("data.txt is empty: it holds no points to plot."), or
// holds blank lines only.
std::string emptySignalDataText(const std::string &fileName, const SignalData &data);
