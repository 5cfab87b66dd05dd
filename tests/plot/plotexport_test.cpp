// The curve exports (DIF, plain text, comma text, WAV, .xls) and the Save
// button's pictures, read back byte for byte or with readers that are not ours.

#include <QDoubleSpinBox>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <qwt_plot.h>

#include "filesizelimit.h"
#include "plot/dataplot.h"
#include "plottestsupport.h"

using PlotTest::answerFileDialog;
using PlotTest::captureMessageBox;
using PlotTest::readFile;
using PlotTest::runPython;
using PlotTest::runTool;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The window with its curves, as the Math tab hands them over.
struct Plot
{
    DataPlot window{QStringLiteral("Plot"), QString(), QString(), QString()};

    int add(const QString &name, const QVector<double> &x, const QVector<double> &y)
    {
        return window.addCurve(name, x.size(), x.constData(), y.constData(), 0, 0);
    }
    void setCalibration(double value)
    {
        window.findChild<QDoubleSpinBox *>(QStringLiteral("horCalibrationSB"))->setValue(value);
    }
};

const QByteArray difHeader = "TABLE\n0,1\n\"EXCEL\"\nVECTORS\n";
const QByteArray difTuples = "\"\"\nTUPLES\n0,1\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n1,0\n";

// Python's own wave module reads the file: channels, sample width in bytes,
// rate, then every sample as a signed integer.
QList<qint64> readWave(const QString &path)
{
    const QString script = QStringLiteral(
        "import sys, wave\n"
        "w = wave.open(sys.argv[1], 'rb')\n"
        "data = w.readframes(w.getnframes())\n"
        "width = w.getsampwidth()\n"
        "values = [int.from_bytes(data[i:i + width], 'little', signed=True) for i in range(0, len(data), width)]\n"
        "print(w.getnchannels(), width, w.getframerate(), *values)\n");
    const QByteArray out = runPython(script, {path});
    QList<qint64> numbers;
    for (const QByteArray &word : out.simplified().split(' '))
        if (!word.isEmpty())
            numbers << word.toLongLong();
    return numbers;
}

QString soxInfo(const QString &option, const QString &path)
{
    return QString::fromLatin1(runTool(QStringLiteral("soxi"), {option, path})).trimmed();
}

} // namespace

class PlotExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void difAndPlain_data();
    void difAndPlain();
    void difTitleStaysValid();
    void exactNumbers();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void emptyCurveExports();
    void unknownEndingTellsUser();
    void unwritableFileTellsUser();
    void protectedFileAndLink_data();
    void protectedFileAndLink();
    void commaText();
    void commaTextCurvesOfDifferentLengths();
    void wavReadBack();
    void wavSampleRateTooLow();
    void workbookReadBack();
    void workbookTooLongTellsUser();
    void workbookLongestName();
    void nonFiniteValuesInExports();
    void commaTextGapsOfSeveralCurves();
    void savePicture_data();
    void savePicture();
    void saveSvg();
    void saveDataByEnding();
    void saveWithoutPictureEndingTellsUser();

private:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

void PlotExportTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

void PlotExportTest::difAndPlain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yData");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray difY = difHeader + "0,2\n" + difTuples
                            + "\"f(y)\"\n-1,0\nBOT\n0,0.5\nV\n-1,0\nBOT\n0,2\nV\n-1,0\nEOD\n";
    const QByteArray difX = difHeader + "0,2\n" + difTuples
                            + "\"f(y)\"\n-1,0\nBOT\n0,0\nV\n-1,0\nBOT\n0,1\nV\n-1,0\nEOD\n";
    QTest::newRow("dif y") << "y.dif" << true << difY;
    QTest::newRow("dif x") << "x.dif" << false << difX;
    QTest::newRow("DIF upper case") << "upper.DIF" << true << difY;
    QTest::newRow("txt y") << "y.txt" << true << QByteArray("0.5\n2\nEOD\n");
    QTest::newRow("Txt x") << "x.Txt" << false << QByteArray("0\n1\nEOD\n");
}

void PlotExportTest::difAndPlain()
{
    QFETCH(QString, name);
    QFETCH(bool, yData);
    QFETCH(QByteArray, expected);
    Plot plot;
    plot.add(QStringLiteral("f(y)"), {0, 1}, {0.5, 2});
    QVERIFY(plot.window.exportData(path(name), 0, yData));
    QCOMPARE(readFile(path(name)), expected);
}

void PlotExportTest::difTitleStaysValid()
{
    // Quotes are doubled and line breaks dropped, so the title stays one
    // string value.
    Plot plot;
    plot.add(QStringLiteral("say \"hi\"\r\nnow"), {0}, {1.23456789e-5});
    QVERIFY(plot.window.exportData(path("title.dif"), 0, true));
    QCOMPARE(readFile(path("title.dif")),
             difHeader + "0,1\n" + difTuples + "\"say \"\"hi\"\"now\"\n-1,0\nBOT\n0,1.23456789e-05\nV\n-1,0\nEOD\n");
}

void PlotExportTest::exactNumbers()
{
    // Every exported number reads back as the very same double: Python's own
    // float() reads the texts, and the bits are compared.
    const QVector<double> values{1e-9, 1.0 / 3, 1e300, -0.0, 0.1 + 0.2, 123456789.12345679, 5e-324,
                                 -1.7976931348623157e308, 0.5, 2};
    QVector<double> reversed(values.rbegin(), values.rend());
    Plot plot;
    plot.add(QStringLiteral("exact"), values, reversed);
    QVERIFY(plot.window.exportData(path("exact.dif"), 0, true));
    QVERIFY(plot.window.exportData(path("exact.txt"), 0, false));
    QVERIFY(plot.window.exportCsv(path("exact-comma.txt")));

    const QString script = QStringLiteral(
        "import sys, struct\n"
        "kind, lines = sys.argv[1], open(sys.argv[2]).read().split('\\n')\n"
        "if kind == 'dif':\n"
        "    texts = [t[2:] for p, t in zip(lines, lines[1:]) if p == 'BOT' and t.startswith('0,')]\n"
        "elif kind == 'txt':\n"
        "    texts = lines[:lines.index('EOD')]\n"
        "else:\n"
        "    texts = [t for line in lines if line for t in line.split(',')]\n"
        "print(' '.join(struct.pack('<d', float(t)).hex() for t in texts))\n");
    auto bits = [](const QVector<double> &list) {
        QStringList words;
        for (double v : list)
            words << QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(&v), 8).toHex());
        return words.join(QLatin1Char(' ')).toLatin1() + '\n';
    };
    QVector<double> rows;
    for (int i = 0; i < values.size(); ++i)
        rows << values[i] << reversed[i];
    QCOMPARE(runPython(script, {QStringLiteral("dif"), path("exact.dif")}), bits(reversed));
    QCOMPARE(runPython(script, {QStringLiteral("txt"), path("exact.txt")}), bits(values));
    QCOMPARE(runPython(script, {QStringLiteral("csv"), path("exact-comma.txt")}), bits(rows));
    // The plain list as it reads: the shortest texts, the exponent as %g writes it.
    QCOMPARE(readFile(path("exact.txt")),
             QByteArray("1e-09\n0.3333333333333333\n1e+300\n-0\n0.30000000000000004\n123456789.12345679\n"
                        "5e-324\n-1.7976931348623157e+308\n0.5\n2\nEOD\n"));
}

void PlotExportTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<qint64>("room");   // bytes the disk takes before it is full
    QTest::newRow("dif") << "data.dif" << 20000 << qint64(4096);
    QTest::newRow("plain values") << "data.txt" << 20000 << qint64(4096);
    QTest::newRow("comma text") << "comma.txt" << 20000 << qint64(4096);
    QTest::newRow("workbook") << "data.xls" << 20000 << qint64(4096);
    QTest::newRow("wav") << "sound.wav" << 20000 << qint64(4096);
    QTest::newRow("png picture") << "plot.png" << 20000 << qint64(4096);
    QTest::newRow("svg picture") << "plot.svg" << 20000 << qint64(4096);
    // An export of a few hundred bytes with room for only 64: the bytes wait in
    // a buffer until the file is put in place, and a failure there once went
    // unnoticed, so the old file was replaced by its cut copy and the export
    // reported as done.
    QTest::newRow("small dif") << "small.dif" << 20 << qint64(64);
    QTest::newRow("small plain values") << "small.txt" << 20 << qint64(64);
    QTest::newRow("small comma text") << "comma.txt" << 20 << qint64(64);
    QTest::newRow("small wav") << "small.wav" << 20 << qint64(64);
}

// A write that fails half-way (the disk is full after a few bytes) leaves the
// file that was there before as it was, leaves nothing else behind, and is
// reported; the same write with room replaces the file.
void PlotExportTest::failedWriteKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(qint64, room);
    const QString folder = path(QStringLiteral("full-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QLatin1Char('/') + name;
    const QByteArray old = "the file that was there before\n";
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    Plot plot;
    QVector<double> x(points), y(points);
    for (int i = 0; i < x.size(); ++i) {
        x[i] = i * 1e-3;
        y[i] = 0.9 * std::sin(i * 0.37);
    }
    plot.add(QStringLiteral("curve"), x, y);
    plot.setCalibration(8000);
    plot.window.resize(900, 500);
    plot.window.show();

    // Pictures go through the Save button, which tells the user in a box.
    // The disk fills only once the name is chosen: the file dialog itself
    // keeps its own files.
    const bool picture = name.startsWith(QLatin1String("plot."));
    QString title;
    auto write = [&](QString *why, bool diskFull) {
        std::optional<FileSizeLimit> full;
        if (diskFull && !picture)
            full.emplace(room);
        if (name == QLatin1String("comma.txt"))
            return plot.window.exportCsv(target, why);
        if (name.endsWith(QLatin1String(".wav")))
            return plot.window.exportWavFile(target, 0, why);
        if (picture) {
            // The dialog asks before it replaces a file: yes.
            answerFileDialog(target, [&]() {
                PlotTest::onNextModal([&](QWidget *question) {
                    static_cast<QMessageBox *>(question)->button(QMessageBox::Yes)->click();
                    if (diskFull) {
                        captureMessageBox(&title, why);   // the failure
                        full.emplace(room);
                    }
                }, &QMessageBox::staticMetaObject);
            });
            plot.window.save();
            return why->isEmpty();
        }
        return plot.window.exportData(target, 0, true, why);
    };

    QString why;
    const bool written = write(&why, true);
    QVERIFY(!written);
    QVERIFY2(why.contains(target), qPrintable(why));
    // The system's reason (a file over the size limit, as a full disk gives
    // "No space left on device"), never Qt's "Unknown error" of a failed flush.
    if (!picture)
        QCOMPARE(why, QStringLiteral("Cannot write %1:\n%2").arg(target, QString::fromLocal8Bit(std::strerror(EFBIG))));
    else
        QVERIFY2(why.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(why));
    if (picture)
        QCOMPARE(title, QStringLiteral("SAVE ERROR"));
    QCOMPARE(readFile(target), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    why.clear();
    QVERIFY2(write(&why, false), qPrintable(why));
    QVERIFY(readFile(target).size() > room);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void PlotExportTest::emptyCurveExports()
{
    Plot plot;
    plot.window.addCurve(QStringLiteral("none"), 0, nullptr, nullptr, 0, 0);
    plot.setCalibration(8000);
    QVERIFY(plot.window.exportData(path("empty.dif"), 0, true));
    QCOMPARE(readFile(path("empty.dif")), difHeader + "0,0\n" + difTuples + "\"none\"\n-1,0\nEOD\n");
    QVERIFY(plot.window.exportData(path("empty.txt"), 0, true));
    QCOMPARE(readFile(path("empty.txt")), QByteArray("EOD\n"));
    QVERIFY(plot.window.exportCsv(path("empty.csv.txt")));
    QCOMPARE(readFile(path("empty.csv.txt")), QByteArray());
    QVERIFY(plot.window.exportWavFile(path("empty.wav"), 0));
    QCOMPARE(soxInfo(QStringLiteral("-s"), path("empty.wav")), QStringLiteral("0"));
}

void PlotExportTest::unknownEndingTellsUser()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1}, {2, 3});
    QVERIFY(!plot.window.exportData(path("data.csv"), 0, true));
    QVERIFY(!QFile::exists(path("data.csv")));

    // Through the curve menu's "Left Data": the user is told.
    QString title, text;
    answerFileDialog(path("data.dat"), [&]() { captureMessageBox(&title, &text); });
    plot.window.exportYdata();
    QCOMPARE(title, QStringLiteral("EXPORT ERROR"));
    QVERIFY2(text.contains(QLatin1String("data.dat")), qPrintable(text));
    QVERIFY(!QFile::exists(path("data.dat")));

    // A cancelled dialog writes nothing and says nothing.
    answerFileDialog(QString());
    plot.window.exportXdata();
}

// A folder that is not there (removed since the dialog chose it) is named,
// by every export alike. Before, the system's words blamed the file: "No such
// file or directory".
void PlotExportTest::unwritableFileTellsUser()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1}, {0.1, 0.2});
    plot.setCalibration(100);
    const QString missing = path("no/such/folder/");
    const QString said = QStringLiteral("Cannot write %1:\nits folder ") + path("no/such/folder")
                         + QStringLiteral(" does not exist");
    QString why;
    QVERIFY(!plot.window.exportData(missing + "a.dif", 0, true, &why));
    QCOMPARE(why, said.arg(missing + "a.dif"));
    why.clear();
    QVERIFY(!plot.window.exportData(missing + "a.txt", 0, true, &why));
    QCOMPARE(why, said.arg(missing + "a.txt"));
    why.clear();
    QVERIFY(!plot.window.exportCsv(missing + "b.txt", &why));
    QCOMPARE(why, said.arg(missing + "b.txt"));
    why.clear();
    QVERIFY(!plot.window.exportWavFile(missing + "a.wav", 0, &why));
    QCOMPARE(why, said.arg(missing + "a.wav"));
    why.clear();
    QVERIFY(!plot.window.exportData(missing + "a.xls", 0, true, &why));
    QCOMPARE(why, said.arg(missing + "a.xls"));
}

// Every export follows one rule set: a write-protected file is refused with
// the reason and left as it was (even for a user with the rights to ignore
// the protection), and a symbolic link is written through, staying a link
// while its target takes the new content.
void PlotExportTest::protectedFileAndLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");   // what the new file begins with
    QTest::newRow("dif") << "p.dif" << QByteArray("TABLE\n");
    QTest::newRow("plain values") << "p.txt" << QByteArray("0.5\n");
    QTest::newRow("comma text") << "comma.txt" << QByteArray("0,0.5\n");
    QTest::newRow("workbook") << "p.xls" << QByteArray::fromHex("d0cf11e0a1b11ae1");
    QTest::newRow("wav") << "p.wav" << QByteArray("RIFF");
}

void PlotExportTest::protectedFileAndLink()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1}, {0.5, -0.25});
    plot.setCalibration(100);
    auto write = [&](const QString &target, QString *why) {
        if (name == QLatin1String("comma.txt"))
            return plot.window.exportCsv(target, why);
        if (name.endsWith(QLatin1String(".wav")))
            return plot.window.exportWavFile(target, 0, why);
        return plot.window.exportData(target, 0, true, why);
    };
    const QString folder = path(QStringLiteral("rules-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QByteArray old = "kept as it was\n";

    // Write-protected (0444).
    const QString locked = folder + QStringLiteral("/locked-") + name;
    {
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(locked, readOnly));
    QString why;
    QVERIFY(!write(locked, &why));
    QCOMPARE(why, QStringLiteral("Cannot write %1:\nExisting file %1 is not writable").arg(locked));
    QCOMPARE(readFile(locked), old);
    QCOMPARE(QFileInfo(locked).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             readOnly);

    // A link to a file in another folder: written through.
    const QString target = folder + QStringLiteral("/target-") + name;
    const QString link = folder + QStringLiteral("/link-") + name;
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QVERIFY(QFile::link(target, link));
    why.clear();
    QVERIFY2(write(link, &why), qPrintable(why));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QVERIFY(readFile(target).startsWith(start));

    // A loop of links leads to no file: refused, the link left as it is.
    const QString loop = folder + QStringLiteral("/loop-") + name;
    QVERIFY(QFile::link(loop, loop));
    why.clear();
    QVERIFY(!write(loop, &why));
    QCOMPARE(why, QStringLiteral("Cannot write %1:\n%2").arg(loop, QString::fromLocal8Bit(std::strerror(ELOOP))));
    QVERIFY(QFileInfo(loop).isSymLink());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

void PlotExportTest::commaText()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 0.5, 1e6, 1.23456789e-5}, {1, -2.5, 1e-7, 123456.789});
    QVERIFY(plot.window.exportCsv(path("one.txt")));
    QCOMPARE(readFile(path("one.txt")),
             QByteArray("0,1\n0.5,-2.5\n1e+06,1e-07\n1.23456789e-05,123456.789\n"));
}

void PlotExportTest::commaTextCurvesOfDifferentLengths()
{
    // Each curve writes its own samples; one that has ended leaves its field
    // empty, and the x comes from the first curve that reaches the row.
    Plot plot;
    plot.add(QStringLiteral("short"), {0, 1}, {1, 2});
    plot.add(QStringLiteral("long"), {0, 1, 2}, {5, 6, 7});
    plot.add(QStringLiteral("none"), {}, {});
    QVERIFY(plot.window.exportCsv(path("ragged.txt")));
    QCOMPARE(readFile(path("ragged.txt")),
             QByteArray("0,1,5,\n1,2,6,\n2,,7,\n"));

    Plot equal;
    equal.add(QStringLiteral("a"), {0, 1}, {1, 2});
    equal.add(QStringLiteral("b"), {0, 1}, {3, 4});
    QVERIFY(equal.window.exportCsv(path("equal.txt")));
    QCOMPARE(readFile(path("equal.txt")), QByteArray("0,1,3\n1,2,4\n"));
}

void PlotExportTest::wavReadBack()
{
    Plot plot;
    const QVector<double> y{0, 0.5, -0.5, 0.25, 1.0, 2.0, -3.0, NaN};
    plot.add(QStringLiteral("sound"), QVector<double>(y.size()), y);
    plot.setCalibration(44100.7);
    QString why;
    QVERIFY2(plot.window.exportWavFile(path("sound.wav"), 0, &why), qPrintable(why));

    const QList<qint64> wave = readWave(path("sound.wav"));
    QCOMPARE(wave.size(), 3 + y.size());
    QCOMPARE(wave[0], 1);      // channels
    QCOMPARE(wave[1], 3);      // bytes per sample: 24 bits
    QCOMPARE(wave[2], 44100);  // the calibration, truncated
    const qint64 full = 1 << 23;
    const qint64 expected[] = {0, full / 2, -full / 2, full / 4, full - 1, full - 1, -full, 0};
    for (int i = 0; i < y.size(); ++i)
        QVERIFY2(qAbs(wave[3 + i] - expected[i]) <= 1,
                 qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(i).arg(wave[3 + i]).arg(expected[i])));

    QCOMPARE(soxInfo(QStringLiteral("-c"), path("sound.wav")), QStringLiteral("1"));
    QCOMPARE(soxInfo(QStringLiteral("-b"), path("sound.wav")), QStringLiteral("24"));
    QCOMPARE(soxInfo(QStringLiteral("-r"), path("sound.wav")), QStringLiteral("44100"));
    QCOMPARE(soxInfo(QStringLiteral("-s"), path("sound.wav")), QString::number(y.size()));
}

void PlotExportTest::wavSampleRateTooLow()
{
    Plot plot;
    plot.add(QStringLiteral("sound"), {0, 1}, {0.1, 0.2});
    plot.setCalibration(0.5);
    QString title, text;
    answerFileDialog(path("slow.wav"), [&]() { captureMessageBox(&title, &text); });
    plot.window.exportWav();
    QCOMPARE(title, QStringLiteral("EXPORT ERROR"));
    QVERIFY2(text.contains(QLatin1String("0.5")), qPrintable(text));
    QVERIFY(!QFile::exists(path("slow.wav")));
}

void PlotExportTest::workbookReadBack()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 0.5, 1e6}, {1, -2.5, 1.23456789e-5});
    QVERIFY(plot.window.exportData(path("curve.XLS"), 0, true));
    const QString script = QStringLiteral(
        "import sys, xlrd\n"
        "book = xlrd.open_workbook(sys.argv[1])\n"
        "print(book.nsheets, book.sheet_names()[0])\n"
        "sheet = book.sheet_by_index(0)\n"
        "print(sheet.nrows, sheet.ncols, sheet.cell_type(0, 0) in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK))\n"
        "for r in range(1, sheet.nrows):\n"
        "    print(repr(sheet.cell_value(r, 0)), repr(sheet.cell_value(r, 1)))\n");
    const QByteArray out = runPython(script, {path("curve.XLS")});
    QCOMPARE(out, QByteArray("1 SHEET 1\n4 2 True\n0.0 1.0\n0.5 -2.5\n1000000.0 1.23456789e-05\n"));

    // Through the curve menu's "Excel" entry.
    answerFileDialog(path("menu.xls"));
    plot.window.exportExcel();
    QVERIFY(readFile(path("menu.xls")).startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
}

void PlotExportTest::workbookTooLongTellsUser()
{
    Plot plot;
    QVector<double> x(65536), y(65536, 1.0);
    plot.add(QStringLiteral("long"), x, y);
    QString title, text;
    answerFileDialog(path("long.xls"), [&]() { captureMessageBox(&title, &text); });
    plot.window.exportExcel();
    QCOMPARE(title, QStringLiteral("EXPORT ERROR"));
    QVERIFY2(text.contains(QLatin1String("65536")), qPrintable(text));
    QVERIFY(!QFile::exists(path("long.xls")));

    // One sample less fills the sheet to its last row.
    Plot fits;
    fits.add(QStringLiteral("fits"), QVector<double>(65535), QVector<double>(65535, 2.0));
    QVERIFY(fits.window.exportData(path("full.xls"), 0, true));
    const QByteArray out = runPython(QStringLiteral("import sys, xlrd\ns = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                                    "print(s.nrows, s.cell_value(65535, 1))\n"),
                                     {path("full.xls")});
    QCOMPARE(out, QByteArray("65536 2.0\n"));
}

// A file name may have 255 bytes; the workbook goes first to a temporary
// name beside it, which must fit too.
void PlotExportTest::workbookLongestName()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1}, {2, 3});
    const QString longest = QString(251, QLatin1Char('w')) + QStringLiteral(".xls");
    QString why;
    QVERIFY2(plot.window.exportData(path(longest), 0, true, &why), qPrintable(why));
    QCOMPARE(runPython(QStringLiteral("import sys, xlrd\ns = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                      "print(s.nrows, s.cell_value(2, 1))\n"),
                       {path(longest)}),
             QByteArray("3 3.0\n"));
    // One byte more is too long for the name itself.
    const QString tooLong = QString(252, QLatin1Char('v')) + QStringLiteral(".xls");
    QVERIFY(!plot.window.exportData(path(tooLong), 0, true, &why));
    QVERIFY2(why.contains(QLatin1String("File name too long")), qPrintable(why));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("v*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A NaN or an infinity in either coordinate is a gap in the curve. Each
// export writes it so that the file stays valid in its format and every row
// keeps its place: DIF's "not available", a word in the plain list, empty
// comma fields, empty cells, silence.
void PlotExportTest::nonFiniteValuesInExports()
{
    const double Inf = std::numeric_limits<double>::infinity();
    Plot plot;
    plot.add(QStringLiteral("gaps"), {0, 1, NaN, 3, 4, 5}, {0.5, Inf, 0.25, -Inf, -NaN, 2});
    const QByteArray title = difHeader + "0,6\n" + difTuples + "\"gaps\"\n-1,0\n";
    const QByteArray notAvailable = "BOT\n0,0\nNA\n-1,0\n";
    const QByteArray gaps = notAvailable + notAvailable + notAvailable + notAvailable;
    QVERIFY(plot.window.exportData(path("gaps-y.dif"), 0, true));
    QCOMPARE(readFile(path("gaps-y.dif")),
             title + "BOT\n0,0.5\nV\n-1,0\n" + gaps + "BOT\n0,2\nV\n-1,0\nEOD\n");
    QVERIFY(plot.window.exportData(path("gaps-x.dif"), 0, false));
    QCOMPARE(readFile(path("gaps-x.dif")), title + "BOT\n0,0\nV\n-1,0\n" + gaps + "BOT\n0,5\nV\n-1,0\nEOD\n");
    QVERIFY(plot.window.exportData(path("gaps.txt"), 0, true));
    QCOMPARE(readFile(path("gaps.txt")), QByteArray("0.5\ninf\nnan\n-inf\nnan\n2\nEOD\n"));
    QVERIFY(plot.window.exportData(path("gaps-x.txt"), 0, false));
    QCOMPARE(readFile(path("gaps-x.txt")), QByteArray("0\nnan\nnan\nnan\nnan\n5\nEOD\n"));
    QVERIFY(plot.window.exportCsv(path("gaps-comma.txt")));
    QCOMPARE(readFile(path("gaps-comma.txt")), QByteArray("0,0.5\n,\n,\n,\n,\n5,2\n"));

    QVERIFY(plot.window.exportData(path("gaps.xls"), 0, true));
    const QString script = QStringLiteral(
        "import sys, xlrd\n"
        "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "for r in range(1, s.nrows):\n"
        "    print(' '.join('-' if s.cell_type(r, c) in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK)\n"
        "                   else repr(s.cell_value(r, c)) for c in range(s.ncols)))\n");
    QCOMPARE(runPython(script, {path("gaps.xls")}), QByteArray("0.0 0.5\n- -\n- -\n- -\n- -\n5.0 2.0\n"));

    // The calibration gives every point a finite x: the third is drawn now,
    // and sounds.
    plot.setCalibration(8000);
    QString why;
    QVERIFY2(plot.window.exportWavFile(path("gaps.wav"), 0, &why), qPrintable(why));
    const qint64 full = 1 << 23;
    const QList<qint64> wave = readWave(path("gaps.wav"));
    QCOMPARE(wave.mid(3), (QList<qint64>{full / 2, 0, full / 4, 0, 0, full - 1}));
}

// Curves side by side in the comma text: the first field is the x of the
// first curve that draws a point in the row, and each curve's gap is an
// empty field.
void PlotExportTest::commaTextGapsOfSeveralCurves()
{
    const double Inf = std::numeric_limits<double>::infinity();
    Plot plot;
    plot.add(QStringLiteral("a"), {0, Inf, 2, NaN}, {1, 2, NaN, 4});
    plot.add(QStringLiteral("b"), {0, 1, 2, 3}, {5, 6, 7, Inf});
    QVERIFY(plot.window.exportCsv(path("two-gaps.txt")));
    QCOMPARE(readFile(path("two-gaps.txt")), QByteArray("0,1,5\n1,,6\n2,,7\n,,\n"));
}

void PlotExportTest::savePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "plot.png" << QByteArray("png");
    QTest::newRow("PNG upper case") << "plot2.PNG" << QByteArray("png");
    QTest::newRow("jpg") << "plot.jpg" << QByteArray("jpeg");
    QTest::newRow("bmp") << "plot.bmp" << QByteArray("bmp");
}

void PlotExportTest::savePicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1, 2}, {0, 1, 0});
    plot.window.show();
    answerFileDialog(path(name));
    plot.window.findChild<QToolButton *>(QStringLiteral("plotSaveTB"))->click();
    QImageReader reader(path(name));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), plot.window.findChild<QwtPlot *>()->size());
}

void PlotExportTest::saveSvg()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1, 2}, {0, 1, 0});
    for (const QString name : {QStringLiteral("plot.svg"), QStringLiteral("plot2.Svg")}) {
        answerFileDialog(path(name));
        plot.window.save();
        const QByteArray svg = readFile(path(name));
        // A page of 1024 x 768 pixels of 1/96 inch (25.4 mm), and a view box
        // that puts the drawing's 1024 x 768 units on it.
        QVERIFY2(svg.contains("width=\"270.933mm\" height=\"203.2mm\""), svg.left(400).constData());
        QVERIFY2(svg.contains("viewBox=\"0 0 1024 768\""), svg.left(400).constData());
        QVERIFY(svg.contains("fill=\"#c0c0c0\""));  // the light-gray canvas

        // Drawn by an SVG renderer on a page of the file's size, the plot
        // fills it: the plot's background reaches every edge and corner.
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage page(renderer.defaultSize(), QImage::Format_ARGB32);
        page.fill(Qt::transparent);
        {
            QPainter painter(&page);
            renderer.render(&painter);
        }
        const int w = page.width(), h = page.height();
        for (const QPoint corner : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
            QVERIFY2(qAlpha(page.pixel(corner)) == 255,
                     qPrintable(QStringLiteral("(%1, %2) of %3 x %4 is blank").arg(corner.x()).arg(corner.y()).arg(w).arg(h)));
    }
}

void PlotExportTest::saveDataByEnding()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1}, {0.25, -0.25});
    plot.setCalibration(8000);
    for (const QString name : {QStringLiteral("raw.txt"), QStringLiteral("RAW2.TXT")}) {
        answerFileDialog(path(name));
        plot.window.save();
        // The calibration of 8000 spread the two samples to x = 0 and 4000.
        QCOMPARE(readFile(path(name)), QByteArray("0,0.25\n4000,-0.25\n"));
    }
    answerFileDialog(path("sound.WAV"));
    plot.window.save();
    QCOMPARE(soxInfo(QStringLiteral("-r"), path("sound.WAV")), QStringLiteral("8000"));
    const QList<qint64> wave = readWave(path("sound.WAV"));
    QCOMPARE(wave.size(), 5);
    QVERIFY(qAbs(wave[3] - (1 << 21)) <= 1);

    // Cancelled: nothing is written.
    const int before = QDir(dir.path()).entryList(QDir::Files).size();
    answerFileDialog(QString());
    plot.window.save();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), before);
}

void PlotExportTest::saveWithoutPictureEndingTellsUser()
{
    Plot plot;
    plot.add(QStringLiteral("c"), {0, 1}, {0, 1});
    for (const QString name : {QStringLiteral("noending"), QStringLiteral("plot.xyz")}) {
        QString title, text;
        answerFileDialog(path(name), [&]() { captureMessageBox(&title, &text); });
        plot.window.save();
        QCOMPARE(title, QStringLiteral("SAVE ERROR"));
        QVERIFY2(text.contains(name), qPrintable(text));
        QVERIFY(!QFile::exists(path(name)));
    }
}

QTEST_MAIN(PlotExportTest)
#include "plotexport_test.moc"
