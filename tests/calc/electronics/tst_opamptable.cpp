// The op-amp table reader: which lines become models, what each field reads as,
// and which lines are reported.

#include <QtTest>

#include <cmath>
#include <sstream>

#include "calc/electronics/opamptable.h"

namespace {

OpAmpTable read(const QByteArray &text)
{
    std::istringstream in(std::string(text.constData(), static_cast<std::size_t>(text.size())));
    return readOpAmpTable(in);
}

QStringList names(const OpAmpTable &t)
{
    QStringList out;
    for (const OpAmpModel &m : t.models)
        out << QString::fromStdString(m.name);
    return out;
}

QStringList notes(const OpAmpTable &t)
{
    QStringList out;
    for (const std::string &n : t.notes)
        out << QString::fromStdString(n);
    return out;
}

const QByteArray good = "A;first;10;36;3;13;3;18;65;86;40;-3;0;-1.5;1.5";

} // namespace

class OpAmpTableTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void fields();
    void numbers_data();
    void numbers();
    void cmrr_data();
    void cmrr();
    void nonsense_data();
    void nonsense();
    void longLine();
    void damagedFileListsFewLines();
};

// Which lines of a file become models (in file order) and which are reported.
void OpAmpTableTest::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("notes");

    const QByteArray b = "B;second;10;36;3;13;3;18;65;86;40;-3;0;-1.5;1.5";
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("comments and blank lines only")
        << QByteArray("// header\n\n   \n//A;x;1;2;3;4;5;6;7;8;9;10;11;12;13\n") << QStringList() << QStringList();
    QTest::newRow("two models, last line without line end") << good + "\n" + b << QStringList{"A", "B"}
                                                            << QStringList();
    QTest::newRow("CR LF line ends") << good + "\r\n" + b + "\r\n" << QStringList{"A", "B"} << QStringList();
    QTest::newRow("byte-order mark before the first line")
        << "\xEF\xBB\xBF" + good + "\n" << QStringList{"A"} << QStringList();
    QTest::newRow("skipped lines leave no gap")
        << good + "\nshort;line\n" + b + ";\n  // indented;comment\n" + b
        << QStringList{"A", "B"}
        << QStringList{"opamp.dat line 2 skipped: it has 2 fields where a model has 15.",
                       "opamp.dat line 3 skipped: it has 16 fields where a model has 15.",
                       "opamp.dat line 4 skipped: it has 2 fields where a model has 15."};
    QTest::newRow("a bad number keeps its line")
        << QByteArray("C;x;10;36;3;13;low;18;65;86;40;-3;;-1.5;1.5\n") << QStringList{"C"}
        << QStringList{"opamp.dat line 1: field 7 \"low\" is not a number; it reads as 0.",
                       "opamp.dat line 1: field 13 \"\" is not a number; it reads as 0."};
    QTest::newRow("a bad gain-bandwidth product reads as 0 and cannot describe a part")
        << QByteArray("C;x;10;36;fast;13;3;18;65;86;40;-3;0;-1.5;1.5\n") << QStringList()
        << QStringList{"opamp.dat line 1: field 5 \"fast\" is not a number; it reads as 0.",
                       "opamp.dat line 1 skipped: its gain-bandwidth product 0 MHz is not above 0."};
    QTest::newRow("CR line ends") << good + "\r" + b + "\r" << QStringList{"A", "B"} << QStringList();
    QTest::newRow("CR line ends, last line without one") << good + "\r" + b << QStringList{"A", "B"}
                                                         << QStringList();
    QTest::newRow("mixed line ends count lines alike")
        << "// CR\r// LF\n// CR LF\r\n\r" + good + "\r\nshort\r" + b + "\nshort\n"
        << QStringList{"A", "B"}
        << QStringList{"opamp.dat line 6 skipped: it has 1 fields where a model has 15.",
                       "opamp.dat line 8 skipped: it has 1 fields where a model has 15."};
    // A list and a tool tip lay a whole name or description out each time they
    // show it: one of fifty million characters held the page for half a minute.
    QTest::newRow("a name longer than a name may have")
        << good + "\n" + QByteArray("N").repeated(101) + ";x;10;36;3;13;3;18;65;86;40;-3;0;-1.5;1.5\n" + b
        << QStringList{"A", "B"}
        << QStringList{"opamp.dat line 2 skipped: its name (field 1) has 101 characters, more than the 100 a name "
                       "may have."};
    QTest::newRow("a description longer than a description may have")
        << good + "\nC;" + QByteArray("\xc2\xb5").repeated(1001) + ";10;36;3;13;3;18;65;86;40;-3;0;-1.5;1.5\n" + b
        << QStringList{"A", "B"}
        << QStringList{"opamp.dat line 2 skipped: its description (field 2) has 1,001 characters, more than the "
                       "1,000 a description may have."};
    QTest::newRow("UTF-8 names, blanks kept")
        << QByteArray(" µA741 ;Ω and √Hz;10;36;1;0.5;1;20;80000;90;25;-2;2;-2;2\n") << QStringList{" µA741 "}
        << QStringList();
}

void OpAmpTableTest::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, notes);
    const OpAmpTable t = read(text);
    QCOMPARE(::names(t), names);
    QCOMPARE(::notes(t), notes);
}

// Every field of one line lands in its own member.
void OpAmpTableTest::fields()
{
    const OpAmpTable t = read("N;d e s c;1.8;5.5;0.35;0.16;0.002;55;70;130;5;0.1;-0.1;-0.03;0.03");
    QCOMPARE(t.models.size(), std::size_t(1));
    const OpAmpModel &m = t.models.front();
    QCOMPARE(QString::fromStdString(m.description), QStringLiteral("d e s c"));
    const double got[13] = {m.minSupply, m.maxSupply, m.gbw, m.slewRate, m.offsetVoltage,
                            m.noiseDensity, m.biasCurrent, m.cmrr, m.outputCurrent, m.inputHeadroomNeg,
                            m.inputHeadroomPos, m.outputSwingNeg, m.outputSwingPos};
    const double want[13] = {1.8, 5.5, 0.35, 0.16, 0.002, 55, 70, 130, 5, 0.1, -0.1, -0.03, 0.03};
    for (int k = 0; k < 13; ++k)
        QCOMPARE(got[k], want[k]);
}

// How a number field reads (the last field of the line, where line ends and
// trailing blanks also land).
void OpAmpTableTest::numbers_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("reported");
    QTest::newRow("plain") << QByteArray("1.5") << 1.5 << false;
    QTest::newRow("exponent") << QByteArray("2.5e-3") << 2.5e-3 << false;
    QTest::newRow("plus sign") << QByteArray("+4") << 4.0 << false;
    QTest::newRow("negative") << QByteArray("-0.25") << -0.25 << false;
    QTest::newRow("blanks and CR around") << QByteArray("  7 \t\r") << 7.0 << false;
    QTest::newRow("decimal comma") << QByteArray("1,5") << 0.0 << true;
    QTest::newRow("two numbers") << QByteArray("1 5") << 0.0 << true;
    QTest::newRow("trailing text") << QByteArray("3V") << 0.0 << true;
    QTest::newRow("double sign") << QByteArray("+-3") << 0.0 << true;
    QTest::newRow("not finite") << QByteArray("inf") << 0.0 << true;
    QTest::newRow("overflow") << QByteArray("1e999") << 0.0 << true;
}

void OpAmpTableTest::numbers()
{
    QFETCH(QByteArray, field);
    QFETCH(double, value);
    QFETCH(bool, reported);
    const OpAmpTable t = read("X;x;10;36;3;13;3;18;65;86;40;-3;0;-1.5;" + field + "\n");
    QCOMPARE(t.models.size(), std::size_t(1));
    QCOMPARE(t.models.front().outputSwingPos, value);
    QCOMPARE(t.notes.size(), std::size_t(reported ? 1 : 0));
}

// CMRR above 150 is a ratio: 20 log10 of it (worked by hand).
void OpAmpTableTest::cmrr_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("db");
    QTest::newRow("dB") << QByteArray("90") << 90.0;
    QTest::newRow("150 stays dB") << QByteArray("150") << 150.0;
    QTest::newRow("ratio 151") << QByteArray("151") << 43.57953895;
    QTest::newRow("ratio 1e5") << QByteArray("1e5") << 100.0;
    QTest::newRow("ratio 316228") << QByteArray("316228") << 110.0000064;
}

void OpAmpTableTest::cmrr()
{
    QFETCH(QByteArray, field);
    QFETCH(double, db);
    const OpAmpTable t = read("X;x;10;36;3;13;3;18;65;" + field + ";40;-3;0;-1.5;1.5");
    QCOMPARE(t.models.size(), std::size_t(1));
    QVERIFY2(std::fabs(t.models.front().cmrr - db) < 1e-4, qPrintable(QString::number(t.models.front().cmrr)));
}

// A record whose figures parse but cannot describe a part is skipped with a
// note naming its line; each limit is tried on both sides. The line is `good`
// (10 V to 36 V, 3 MHz, input 3 V inside the negative rail and up to the
// positive one, output 1.5 V inside both) with the listed fields replaced.
void OpAmpTableTest::nonsense_data()
{
    QTest::addColumn<QStringList>("changes"); // "field=value", fields counted from 1
    QTest::addColumn<QString>("why");          // empty: the model is kept
    const auto row = [](const char *name, const QStringList &changes, const char *why) {
        QTest::newRow(name) << changes << QString::fromUtf8(why);
    };
    row("GBW negative", {"5=-0.3"}, "its gain-bandwidth product -0.3 MHz is not above 0");
    row("GBW 0", {"5=0"}, "its gain-bandwidth product 0 MHz is not above 0");
    row("GBW 1 kHz", {"5=0.001"}, "");
    row("minimum supply above the maximum", {"3=40"}, "its minimum supply 40 V is above the maximum 36 V");
    row("minimum supply at the maximum", {"3=36"}, "");
    // (%g's six digits would print both as 36)
    row("minimum supply a hair above the maximum", {"3=36.00001"},
        "its minimum supply 36.00001 V is above the maximum 36 V");
    row("minimum supply negative", {"3=-1"}, "its minimum supply -1 V is negative");
    row("minimum supply 0", {"3=0"}, "");
    row("maximum supply 0", {"3=0", "4=0"}, "its maximum supply 0 V is not above 0");
    row("slew rate negative", {"6=-13"}, "its slew rate -13 V/us is negative");
    row("slew rate 0", {"6=0"}, "");
    row("noise density negative", {"8=-18"}, "its noise density -18 nV/rtHz is negative");
    row("noise density 0", {"8=0"}, "");
    row("CMRR negative", {"10=-86"}, "its CMRR -86 dB is negative");
    row("CMRR 0 dB", {"10=0"}, "");
    row("output current negative", {"11=-40"}, "its output current -40 mA is negative");
    row("output current 0", {"11=0"}, "");
    // the input range at 36 V runs from -(18 + neg) to 18 - pos: empty when
    // pos - neg reaches 36
    row("input limits cross", {"12=-20", "13=16"},
        "its input limits (-20 V, 16 V) leave no input range at the maximum supply 36 V");
    row("input limits just apart", {"12=-20", "13=15.9"}, "");
    row("output limits cross", {"14=-18", "15=18"},
        "its output swing limits (-18 V, 18 V) leave no output range at the maximum supply 36 V");
    row("output limits just apart", {"14=-18", "15=17.9"}, "");
    row("offset and bias current of either sign", {"7=-3", "9=-65"}, "");
    row("two faults", {"5=-1", "8=-1"},
        "its gain-bandwidth product -1 MHz is not above 0; its noise density -1 nV/rtHz is negative");
}

void OpAmpTableTest::nonsense()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, why);
    QList<QByteArray> fields = good.split(';');
    for (const QString &change : changes) {
        const QStringList c = change.split('=');
        fields[c[0].toInt() - 1] = c[1].toUtf8();
    }
    const OpAmpTable t = read(good + "\n" + fields.join(';') + "\n" + good);
    if (why.isEmpty()) {
        QCOMPARE(t.models.size(), std::size_t(3));
        QVERIFY(t.notes.empty());
    } else {
        QCOMPARE(t.models.size(), std::size_t(2));
        QCOMPARE(notes(t), QStringList{"opamp.dat line 2 skipped: " + why + "."});
    }
}

// A line far longer than any buffer is read whole, with the longest name and
// description a model may have (characters, not bytes: 100 of "Ω" are 200
// bytes); a long bad field is quoted cut, on a character boundary.
void OpAmpTableTest::longLine()
{
    const QByteArray name = QByteArray("Ω").repeated(int(longestTableName));
    const QByteArray junk = QByteArray("√").repeated(70000);
    const OpAmpTable t = read(good + "\n" + name + ";" + QByteArray("d").repeated(int(longestTableDescription))
                              + ";10;36;3;13;3;18;65;86;40;-3;0;-1.5;" + junk + "\n" + good);
    QCOMPARE(t.models.size(), std::size_t(3));
    QCOMPARE(t.models[1].name.size(), std::size_t(name.size()));
    QCOMPARE(QByteArray::fromStdString(t.models[1].name), name);
    QCOMPARE(t.models[1].description.size(), longestTableDescription);
    QCOMPARE(t.notes.size(), std::size_t(1));
    const QString note = QString::fromStdString(t.notes.front());
    QVERIFY(note.startsWith(QStringLiteral("opamp.dat line 2: field 15 \"√")));
    QVERIFY(note.contains(QStringLiteral("√...\" is not a number")));
    QVERIFY(!note.contains(QChar::ReplacementCharacter));
}

// A damaged file of many bad lines lists the first few of them and counts the
// rest, so the log gets a dozen lines, not one per line of the file.
void OpAmpTableTest::damagedFileListsFewLines()
{
    QByteArray text = good + "\n";
    for (int i = 0; i < 5000; ++i)
        text += "junk;line\n";                                          // skipped: 2 fields
    text += "Z;zeroed;10;36;3;x;3;18;65;86;40;-3;0;-1.5;1.5\n";        // accepted, a field read as 0
    text += good;
    const OpAmpTable t = read(text);
    QCOMPARE(names(t), QStringList({"A", "Z", "A"}));
    const QStringList n = notes(t);
    QCOMPARE(n.size(), opAmpNotedLines + 2);
    QCOMPARE(n.first(), QStringLiteral("opamp.dat line 2 skipped: it has 2 fields where a model has 15."));
    QCOMPARE(n.at(opAmpNotedLines - 1),
             QStringLiteral("opamp.dat line %1 skipped: it has 2 fields where a model has 15.").arg(opAmpNotedLines + 1));
    QCOMPARE(n.at(opAmpNotedLines),
             QStringLiteral("opamp.dat: %1 more lines skipped, not listed one by one.").arg(5000 - opAmpNotedLines));
    QCOMPARE(n.last(), QStringLiteral("opamp.dat: 1 more line reads a field that is not a number as 0, "
                                      "not listed one by one."));
}

QTEST_APPLESS_MAIN(OpAmpTableTest)
#include "tst_opamptable.moc"
