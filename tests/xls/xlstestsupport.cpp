#include "xlstestsupport.h"

#include "plot/xls/XlsDocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <cmath>
#include <cstring>

namespace XlsTest {

int runChecker(const QString &script, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(XLS_PYTHON),
                  QStringList{QDir(QStringLiteral(XLS_CHECKER_DIR)).filePath(script)} + arguments);
    if (!process.waitForFinished(300000)) {
        if (output)
            *output = QStringLiteral("checker did not finish: ") + process.errorString();
        process.kill();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString hexBits(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    QString out;
    for (int i = 0; i < 8; ++i)
        out += QString::asprintf("%02x", unsigned((bits >> (8 * i)) & 0xFF));
    return out;
}

QByteArray hex(const uint8_t *bytes, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), int(size)).toHex();
}

std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> out(size);
    for (size_t i = 0; i < size; ++i)
        out[i] = uint8_t(7 * i + 3);
    return out;
}

// Integers and hundredths (which RK holds exactly) mixed with values that
// need all 64 bits, so rows get MULRK, RK and NUMBER records.
double exportX(int i)
{
    return i;
}

double exportY(int i)
{
    switch (i % 4) {
    case 0: return i * 0.25;
    case 1: return 12345.67 + i;
    case 2: return std::sin(i) * 1e-3;
    default: return -0.07 * i;
    }
}

void fillLikeExport(XlsSheet *sheet, int samples)
{
    sheet->cell(0, 0)->setString("");
    for (int i = 0; i < samples; ++i) {
        sheet->cell(uint32_t(i + 1), 0)->setDouble(exportX(i));
        sheet->cell(uint32_t(i + 1), 1)->setDouble(exportY(i));
    }
}

QString exportExpectations(int sheetIndex, int samples)
{
    QString text;
    QTextStream out(&text);
    // An empty A1 alone leaves the sheet without a used cell.
    if (samples == 0)
        out << "sheet\t" << sheetIndex << "\t0\t0\n";
    else
        out << "sheet\t" << sheetIndex << '\t' << samples + 1 << "\t2\n";
    if (samples > 0)
        out << "e\t0\t0\ne\t0\t1\n";
    for (int i = 0; i < samples; ++i) {
        out << "n\t" << i + 1 << "\t0\t" << hexBits(exportX(i)) << '\n';
        out << "n\t" << i + 1 << "\t1\t" << hexBits(exportY(i)) << '\n';
    }
    return text;
}

bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text.toUtf8());
    return f.error() == QFile::NoError;
}

} // namespace XlsTest
