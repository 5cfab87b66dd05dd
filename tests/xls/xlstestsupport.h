#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class XlsSheet;

namespace XlsTest {

// Runs a checker script of this folder with the Python CMake found and an argument
// list; returns its exit code (-1 when it did not run) and its output.
int runChecker(const QString &script, const QStringList &arguments, QString *output);

// The 16 hex digits of a double, as the checker writes them.
QString hexBits(double value);

QByteArray hex(const uint8_t *bytes, size_t size);
inline QByteArray hex(const std::vector<uint8_t> &bytes) { return hex(bytes.data(), bytes.size()); }

// Bytes 7 * i + 3 (mod 256), the pattern the compound-file checker expects.
std::vector<uint8_t> pattern(size_t size);

// What the plot export writes: A1 given an empty text, x in column 0 and y
// in column 1 from row 1 on.
double exportX(int i);
double exportY(int i);
void fillLikeExport(XlsSheet *sheet, int samples);
// Expectation lines for check_workbook.py for such a sheet.
QString exportExpectations(int sheetIndex, int samples);

bool writeText(const QString &path, const QString &text);

} // namespace XlsTest
