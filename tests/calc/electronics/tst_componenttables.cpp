// The readers of peltier.dat and rectifier.dat: which lines become records,
// which are skipped and reported, how names and numbers are read, and that the
// tables shipped with the program load whole.

#include <QtTest>

#include <fstream>
#include <random>
#include <sstream>

#include "calc/electronics/componenttable.h"

using namespace componenttable;

class ComponentTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void rectifierLines();
    void peltierLines();
    void zeroDivisorModules();
    void refusedRecords_data();
    void refusedRecords();
    void damagedCopies_data();
    void damagedCopies();
    void names_data();
    void names();
    void numbers_data();
    void numbers();
    void emptyAndCommentOnly_data();
    void emptyAndCommentOnly();
    void skippedText();
    void shippedTables_data();
    void shippedTables();
};

static Table rectifiers(const char *text)
{
    std::istringstream in(text);
    return readRectifier(in);
}

static Table peltiers(const char *text)
{
    std::istringstream in(text);
    return readPeltier(in);
}

void ComponentTablesTest::rectifierLines()
{
    const Table t = rectifiers("// name, V, A, Vf, Ifsm, Rth\n"
                               "   // an indented comment\n"
                               "KBU8K, 800, 8, 1.0, 300, 2.2\n"
                               "\n"
                               "W04M, 400, 1.5, 1.0, 50, 36,\n"      // trailing comma: 7 fields
                               "A//B, 100, 1, 0.9, 30, 50\r\n"       // "//" after the first character
                               "short, 1, 2, 3, 4\n"                 // 5 fields
                               "GBU8J, 600, 8, 1.0, 200, 22");       // no line end
    QCOMPARE(t.records.size(), size_t(3));
    QCOMPARE(QString::fromStdString(t.records[0].name), QStringLiteral("KBU8K"));
    QCOMPARE(QString::fromStdString(t.records[1].name), QStringLiteral("A//B"));
    QCOMPARE(QString::fromStdString(t.records[2].name), QStringLiteral("GBU8J"));
    const double kbu[5] = {800, 8, 1.0, 300, 2.2};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(t.records[0].values[k], kbu[k]);
    QCOMPARE(t.records[1].values[4], 50.0); // the CR of a CR LF line end is not part of the number

    QCOMPARE(t.skipped.size(), size_t(2));
    QCOMPARE(t.skipped[0].line, 5);
    QCOMPARE(QString::fromStdString(t.skipped[0].reason), QStringLiteral("7 fields where 6 are expected"));
    QCOMPARE(t.skipped[1].line, 7);
    QCOMPARE(QString::fromStdString(t.skipped[1].reason), QStringLiteral("5 fields where 6 are expected"));
}

void ComponentTablesTest::peltierLines()
{
    const Table t = peltiers("TEC1-12706, 1.98, 6.1, 15.4, 53, 66, 40, 40, 3.8\n"
                             "eight, 1, 2, 3, 4, 5, 6, 7\n"
                             "ten, 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
                             "TEC1-12710, 1.08, 10.5, 15.4, 85, 66, 40, 40, 3.3\n");
    QCOMPARE(t.records.size(), size_t(2));
    QCOMPARE(QString::fromStdString(t.records[1].name), QStringLiteral("TEC1-12710"));
    const double m[5] = {1.08, 10.5, 15.4, 85, 66};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(t.records[1].values[k], m[k]);
    QCOMPARE(t.skipped.size(), size_t(2));
    QCOMPARE(t.skipped[0].line, 2);
    QCOMPARE(t.skipped[1].line, 3);
    QCOMPARE(QString::fromStdString(t.skipped[1].reason), QStringLiteral("10 fields where 9 are expected"));
}

// The page divides by the maximum current and by the maximum temperature
// difference; a module with either at zero (or unreadable) is not offered.
void ComponentTablesTest::zeroDivisorModules()
{
    const Table t = peltiers("no current, 2, 0, 15, 50, 66, 40, 40, 4\n"
                             "no delta, 2, 6, 15, 50, , 40, 40, 4\n"
                             "text delta, 2, 6, 15, 50, n/a, 40, 40, 4\n"
                             "good, 2, 6, 15, 50, 66, 40, 40, 4\n");
    QCOMPARE(t.records.size(), size_t(1));
    QCOMPARE(QString::fromStdString(t.records[0].name), QStringLiteral("good"));
    QCOMPARE(t.skipped.size(), size_t(3));
    QCOMPARE(QString::fromStdString(t.skipped[0].reason), QStringLiteral("the maximum current is zero"));
    QCOMPARE(QString::fromStdString(t.skipped[1].reason), QStringLiteral("field 6 \"\" is not a number"));
    QCOMPARE(QString::fromStdString(t.skipped[2].reason), QStringLiteral("field 6 \"n/a\" is not a number"));
    QCOMPARE(t.skipped[2].line, 3);
}

// Every record is checked before it is offered: a name, numbers in every
// field after it, figures that can describe the part. A bad one is skipped
// with its line number and the reason; the lines around it still load.
void ComponentTablesTest::refusedRecords_data()
{
    QTest::addColumn<bool>("peltier");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty name") << false << QByteArray(" , 1000, 1, 1.1, 30, 50")
                                << "the name (field 1) is empty";
    QTest::newRow("NUL in the name") << false << QByteArray("1\0N4007, 1000, 1, 1.1, 30, 50", 29)
                                     << "the name (field 1) holds control characters";
    QTest::newRow("a name longer than a name may have")
        << true << QByteArray("T" + QByteArray("\xc2\xb5").repeated(100) + ", 2, 6, 15, 50, 66, 40, 40, 4")
        << "the name (field 1) has 101 characters, more than the 100 a name may have";
    QTest::newRow("Latin-1 name") << false << QByteArray("Gleichrichter \xb5" "B, 1000, 1, 1.1, 30, 50")
                                  << "the name (field 1) is not UTF-8 text";
    QTest::newRow("letters for the voltage") << false << QByteArray("D1, 1kV, 1, 1.1, 30, 50")
                                             << "field 2 \"1kV\" is not a number";
    QTest::newRow("empty surge field") << false << QByteArray("D1, 1000, 1, 1.1, , 50")
                                       << "field 5 \"\" is not a number";
    QTest::newRow("zero current rating") << false << QByteArray("D1, 1000, 0, 1.1, 30, 50")
                                         << "its current rating 0 A is not above 0";
    QTest::newRow("negative forward drop") << false << QByteArray("D1, 1000, 1, -1.1, 30, 50")
                                           << "its forward drop -1.1 V is not above 0";
    QTest::newRow("drop above the rating") << false << QByteArray("D1, 1, 1, 1.1, 30, 50")
                                           << "its forward drop 1.1 V is not below its voltage rating 1 V";
    QTest::newRow("negative surge") << false << QByteArray("D1, 1000, 1, 1.1, -30, 50")
                                    << "its surge current -30 A is negative";
    QTest::newRow("zero thermal resistance") << false << QByteArray("D1, 1000, 1, 1.1, 30, 0")
                                             << "its thermal resistance 0 degC/W is not above 0";
    QTest::newRow("text in an unread dimension") << true << QByteArray("T1, 2, 6, 15, 50, 66, 40, forty, 4")
                                                 << "field 8 \"forty\" is not a number";
    QTest::newRow("negative resistance") << true << QByteArray("T1, -2, 6, 15, 50, 66, 40, 40, 4")
                                         << "its resistance -2 ohm is not above 0";
    QTest::newRow("Qmax beyond the page's box") << true << QByteArray("T1, 2, 6, 15, 5000, 66, 40, 40, 4")
                                                << "its Qmax 5000 W is above the 1000 the T.E.C. page can hold";
    // the boxes show 2 decimals (the conductance 6): these would read 0 there
    QTest::newRow("resistance the page's box shows as 0") << true << QByteArray("T1, 0.004, 6, 15, 50, 66, 40, 40, 4")
                                                         << "its resistance 0.004 ohm is below the 0.005 the T.E.C. page can show";
    // a hair past a bound: with %g's six digits the two read alike ("1000 W is
    // above the 1000"), so each gets the digits that part them
    QTest::newRow("Qmax a hair above the page's box") << true << QByteArray("T1, 2, 6, 15, 1000.0001, 66, 40, 40, 4")
                                                      << "its Qmax 1000.0001 W is above the 1000 the T.E.C. page can hold";
    QTest::newRow("resistance a hair below the page's least")
        << true << QByteArray("T1, 0.00499999999, 6, 15, 50, 66, 40, 40, 4")
        << "its resistance 0.00499999999 ohm is below the 0.005 the T.E.C. page can show";
    // 100 W / 0.05 degC = 2000 W/degC; 0.01 W / 100000 degC = 1e-7 W/degC
    QTest::newRow("conductance beyond the page's box")
        << true << QByteArray("T1, 2, 6, 15, 100, 0.05, 40, 40, 4")
        << "its thermal conductance Qmax / dTmax 2000 W/degC is above the 1000 the T.E.C. page can hold";
    QTest::newRow("conductance the page's box shows as 0")
        << true << QByteArray("T1, 2, 6, 15, 0.01, 100000, 40, 40, 4")
        << "its thermal conductance Qmax / dTmax 1e-07 W/degC is below the 5e-07 the T.E.C. page can show";
}

void ComponentTablesTest::refusedRecords()
{
    QFETCH(bool, peltier);
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    const QByteArray good = peltier ? "T0, 2, 6, 15, 50, 66, 40, 40, 4" : "D0, 1000, 1, 1.1, 30, 50";
    const std::string text = (good + "\n" + line + "\n" + good).toStdString();
    std::istringstream in(text);
    const Table t = peltier ? readPeltier(in) : readRectifier(in);
    QCOMPARE(t.records.size(), size_t(2));
    QCOMPARE(t.skipped.size(), size_t(1));
    QCOMPARE(t.skipped[0].line, 2);
    QCOMPARE(QString::fromStdString(t.skipped[0].reason), reason);
}

// Copies of the shipped tables as other programs leave them: CR-only line ends
// read as the original does; UTF-16 (with NULs between the letters when read
// as bytes) and random bytes give no record at all, and the skipped lines
// beyond the first few are only counted.
void ComponentTablesTest::damagedCopies_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("peltier.dat") << QStringLiteral("peltier.dat");
    QTest::newRow("rectifier.dat") << QStringLiteral("rectifier.dat");
}

void ComponentTablesTest::damagedCopies()
{
    QFETCH(QString, file);
    const bool peltier = file == QLatin1String("peltier.dat");
    QFile shipped(QStringLiteral(QUARVEL_CALC_TEST_DATA "/../../../sys/electronics/") + file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray lf = shipped.readAll();
    const auto readBytes = [peltier](const QByteArray &bytes) {
        std::istringstream in(bytes.toStdString());
        return peltier ? readPeltier(in) : readRectifier(in);
    };
    const Table original = readBytes(lf);
    QVERIFY(original.records.size() >= 10);

    QByteArray cr = lf;
    cr.replace('\n', '\r');
    const Table crOnly = readBytes(cr);
    QCOMPARE(crOnly.records.size(), original.records.size());
    QVERIFY(crOnly.skipped.empty());
    for (size_t i = 0; i < original.records.size(); ++i) {
        QCOMPARE(crOnly.records[i].name, original.records[i].name);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(crOnly.records[i].values[k], original.records[i].values[k]);
    }

    const QString text = QString::fromUtf8(lf);
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const Table wide = readBytes(utf16);
    QVERIFY(wide.records.empty());
    QCOMPARE(wide.skipped.size(), listedSkips);
    QVERIFY(wide.moreSkipped > 0);

    // One megabyte of random bytes (a fixed sequence, so every run reads the same).
    std::mt19937 random(37);
    QByteArray noise(1 << 20, '\0');
    for (char &c : noise)
        c = static_cast<char>(random() & 0xFF);
    const Table junk = readBytes(noise);
    QVERIFY(junk.records.empty());
    QCOMPARE(junk.skipped.size(), listedSkips);
    const std::vector<std::string> log = skippedLines(file.toStdString(), junk);
    QCOMPARE(log.size(), listedSkips + 1);
    QCOMPARE(QString::fromStdString(log.back()),
             QStringLiteral("%1: %2 more lines skipped, not listed one by one").arg(file).arg(junk.moreSkipped));
}

void ComponentTablesTest::names_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("blank before the comma stays") << QByteArray("KBPC3510 , 1000, 35, 1.1, 400, 1.4")
                                                  << QStringLiteral("KBPC3510 ");
    QTest::newRow("tab inside becomes one blank") << QByteArray("\t1N4007\t\tx 4, 1000, 1, 1.1, 30, 50")
                                                  << QStringLiteral("1N4007 x 4");
    QTest::newRow("UTF-8 name") << QByteArray("Gleichrichter \xc2\xb5" "B, 1000, 1, 1.1, 30, 50")
                                << QStringLiteral("Gleichrichter \u00b5B");
    // characters, not bytes: 100 of "µ" are 200 bytes
    QTest::newRow("the longest name a name may have") << QByteArray("\xc2\xb5").repeated(100) + ", 1000, 1, 1.1, 30, 50"
                                                      << QString(100, QChar(0xb5));
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF" "DF06M, 600, 1, 1.1, 50, 40")
                                             << QStringLiteral("DF06M");
}

void ComponentTablesTest::names()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    const Table t = rectifiers(line.constData());
    QCOMPARE(t.records.size(), size_t(1));
    QCOMPARE(QString::fromUtf8(t.records[0].name.c_str()), name);
}

void ComponentTablesTest::numbers_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << QByteArray("1.25") << 1.25;
    QTest::newRow("blanks around") << QByteArray("  42  ") << 42.0;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("signed exponent") << QByteArray("2.5E-1") << 0.25;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    QTest::newRow("negative") << QByteArray("-3.5") << -3.5;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("number then text") << QByteArray("12V") << 0.0;
    QTest::newRow("digit grouping is no number") << QByteArray("1 000") << 0.0;
    QTest::newRow("infinity is no data") << QByteArray("inf") << 0.0;
    QTest::newRow("nan is no data") << QByteArray("nan") << 0.0;
}

void ComponentTablesTest::numbers()
{
    QFETCH(QByteArray, field);
    QFETCH(double, value);
    QCOMPARE(fieldNumber(field.toStdString()), value);
}

void ComponentTablesTest::emptyAndCommentOnly_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("comments and blank lines") << QByteArray("// header\n\n   \n\t// indented\n");
}

void ComponentTablesTest::emptyAndCommentOnly()
{
    QFETCH(QByteArray, text);
    const Table r = rectifiers(text.constData());
    QVERIFY(r.records.empty());
    QVERIFY(r.skipped.empty());
    const Table p = peltiers(text.constData());
    QVERIFY(p.records.empty());
    QVERIFY(p.skipped.empty());
}

void ComponentTablesTest::skippedText()
{
    QCOMPARE(QString::fromStdString(componenttable::skippedText("peltier.dat", {7, "8 fields where 9 are expected"})),
             QStringLiteral("peltier.dat, line 7: 8 fields where 9 are expected; line skipped"));
}

void ComponentTablesTest::shippedTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("peltier.dat") << QStringLiteral("peltier.dat") << 12;
    QTest::newRow("rectifier.dat") << QStringLiteral("rectifier.dat") << 10;
}

// The tables beside the program load without a skipped line, with sensible data
// in the fields the pages read.
void ComponentTablesTest::shippedTables()
{
    QFETCH(QString, file);
    QFETCH(int, atLeast);
    const QString path = QStringLiteral(QUARVEL_CALC_TEST_DATA "/../../../sys/electronics/") + file;
    std::ifstream in(path.toStdString());
    QVERIFY2(in, qPrintable(path));
    const bool peltier = file == QLatin1String("peltier.dat");
    const Table t = peltier ? readPeltier(in) : readRectifier(in);
    for (const Skipped &s : t.skipped)
        qWarning("%s", componenttable::skippedText(file.toStdString(), s).c_str());
    QVERIFY(t.skipped.empty());
    QVERIFY(static_cast<int>(t.records.size()) >= atLeast);
    for (const Record &r : t.records) {
        for (double v : r.values)
            QVERIFY2(v > 0, r.name.c_str());
        if (peltier) {
            // fits the page's boxes (0..1000, two decimals) and a Bi2Te3 module's ΔTmax
            QVERIFY2(r.values[0] >= 0.1 && r.values[0] < 100, r.name.c_str());
            QVERIFY2(r.values[4] > 50 && r.values[4] < 80, r.name.c_str());
            // Qmax cannot exceed what the module takes electrically at Imax, Vmax
            QVERIFY2(r.values[3] < r.values[1] * r.values[2], r.name.c_str());
        } else {
            QVERIFY2(r.values[2] > 0.5 && r.values[2] < 1.5, r.name.c_str()); // silicon forward drop
            QVERIFY2(r.values[3] > r.values[1], r.name.c_str());              // surge above continuous
            // junction to ambient in free air: a junction-to-case figure (0.5 to
            // 2.5 °C/W for the bridges made for a heat sink) would keep a 25 A
            // bridge without a heat sink near the ambient temperature
            QVERIFY2(r.values[4] >= 5, r.name.c_str());
        }
    }
}

QTEST_APPLESS_MAIN(ComponentTablesTest)
#include "tst_componenttables.moc"
