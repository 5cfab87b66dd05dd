// The readers of peltier.dat and rectifier.dat: which lines become records,
// which are skipped and reported, how names and numbers are read, and that the
// tables shipped with the program load whole.

#include <QtTest>

#include <fstream>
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
    QCOMPARE(QString::fromStdString(t.skipped[1].reason),
             QStringLiteral("the maximum temperature difference is zero"));
    QCOMPARE(t.skipped[2].line, 3);
}

void ComponentTablesTest::names_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("blank before the comma stays") << QByteArray("KBPC3510 , 1000, 35, 1.1, 400, 1.4")
                                                  << QStringLiteral("KBPC3510 ");
    QTest::newRow("tab inside becomes one blank") << QByteArray("\t1N4007\t\tx 4, 1000, 1, 1.1, 30, 50")
                                                  << QStringLiteral("1N4007 x 4");
    QTest::newRow("UTF-8 name") << QByteArray("Gleichrichter \xc2\xb5" "B, 1, 1, 1, 1, 1")
                                << QStringLiteral("Gleichrichter \u00b5B");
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
