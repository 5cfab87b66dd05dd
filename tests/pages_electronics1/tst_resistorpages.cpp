// The Resistor sub-tab as the form builds it: Ohm's law over its picture, the
// resistor calculator, the voltage divider, the attenuator and the code charts.

#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <cmath>

#include "formcheck.h"
#include "windowfit.h"

using namespace FormCheck;

class ResistorPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void doubleSpins_data();
    void doubleSpins();
    void intSpins_data();
    void intSpins();
    void combos_data();
    void combos();
    void ohmGeometry_data();
    void ohmGeometry();
    void ohmStates();
    void alignment();
    void texts();
    void seriesTable();
    void pictures();
};

void ResistorPagesTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "resistorIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "resistorStackedWidget");
    const QString faults = sideListFaults(index, stack,
                                          {{"OHM", "OHM LAW", "ohm"},
                                           {"RESADJ", "RESISTOR CALCULATOR", "page_2"},
                                           {"voltageDivider", "VOLTAGE DIVIDER", "page_3"},
                                           {"Attenuator", "ATTENUATOR", "page_5"},
                                           {"page", "RESISTOR CODES", "page_4"}},
                                          "OHM");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->itemToolTip(index->indexOf(find<QWidget>("page"))), QStringLiteral("How to recognize resistances"));
    QCOMPARE(index->minimumWidth(), 180); // "RESISTOR CALCULATOR" reads whole
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(stack->frameShape(), QFrame::WinPanel);
    QCOMPARE(stack->frameShadow(), QFrame::Sunken);

    FIND_OR_FAIL(QTabWidget, docs, "resDocTab");
    QCOMPARE(docs->count(), 4);
    QCOMPARE(docs->currentIndex(), 0);
    const QStringList titles{"Color Codes", "Marking Code", "Marking Code", "Series"};
    const QStringList tabs{"tab", "tab_4", "tab_5", "tab_6"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(PageScrollArea::pageOf(docs->widget(i))->objectName(), tabs.at(i));
        QCOMPARE(docs->tabText(i), titles.at(i));
    }
}

void ResistorPagesTest::doubleSpins_data()
{
    doubleSpinColumns();
    dbl("ohmRth", 0, 1000000, 2, 1, 136); // the 0805 package chosen at start
    dbl("ohmVolt", 0, 1000000, 3, 1, 1);
    dbl("ohmPower", 0, 1000000, 3, 1, 1);
    dbl("ohmAmp", 0, 1000000, 3, 1, 1);
    dbl("ohmOhm", 0, 1000000, 3, 1, 1);
    dbl("resAdjDesideredValue", 0, 1000000, 3, 1, 7666);
    dbl("vDivInput", 0, 1000000, 3, 1, 5);
    dbl("vDivOutput", 0, 1000000, 3, 1, 3.3);
}

void ResistorPagesTest::doubleSpins()
{
    CHECK_DOUBLE_SPIN();
}

void ResistorPagesTest::intSpins_data()
{
    intSpinColumns();
    integer("attenValue", 1, 1000, 1, 1);      // no value of its own: its minimum
    integer("attenImpedence", 1, 100000, 1, 50);
}

void ResistorPagesTest::intSpins()
{
    CHECK_INT_SPIN();
}

void ResistorPagesTest::combos_data()
{
    comboColumns();
    cmb("ohmMeasCB", {"I = Current", "W = Power", "R = Resistance", "V = Volatge"}, 0);
    cmb("ohmKnowCB", {"V and R", "P and V", "P and R"}, 0);
    cmb("ohmResPackageCB", {"0603 : 1/16W", "0805 : 1/10W", "1206 : 1/8W", "2010 : 1/4W", "2512 : 1/2W"}, 1);
    cmb("ohmVoltCB", picoVolt(), 4);
    cmb("ohmWattCB", {"pW", "nW", "uW", "mW", "W", "KW", "MW"}, 4);
    cmb("ohmAmpCB", femtoAmp(), 5);
    cmb("ohmOhmCB", milliOhm(), 1);
    cmb("resAdjSeriesCB", {"E12 (10%)", "E24 (5%)", "E96 (1%)"}, 0);
    cmb("resAdjDesideredValueUnitCB", milliOhm(), 1);
    cmb("vDivInputUnitCB", picoVolt(), 4);
    cmb("vDivOutputUnitCB", picoVolt(), 4);
    cmb("vDivResSeriesCB", {"E24 (5%)", "E96 (1%)"}, 0);
    cmb("vDivScaleCB", {"1", "10", "100", "1000", "10000", "100000", "1000000"}, 3);
    cmb("attenTypeCB", {"Tee", "Pi", "Bridge Tee"}, 0);
}

void ResistorPagesTest::combos()
{
    CHECK_COMBO();
}

void ResistorPagesTest::ohmGeometry_data()
{
    geometryColumns();
    geo("ohmLawLB", "ohm", 9, 9, 568, 581);
    geo("ohmResPowLB", "ohm", 470, 360, 91, 31);
    geo("layoutWidget", "ohm", 0, 0, 331, 91);
    geo("layoutWidget1", "ohm", 380, 10, 269, 27);
    geo("layoutWidget2", "ohm", 5, 180); // E grows to the left too, its unit stays clear of the battery
    geo("layoutWidget3", "ohm", 170, 450);
    geo("layoutWidget4", "ohm", 200, 120);
    geo("layoutWidget5", "ohm", 358, 160);
}

void ResistorPagesTest::ohmGeometry()
{
    CHECK_GEOMETRY();
}

void ResistorPagesTest::ohmStates()
{
    // Calculating the current from voltage and resistance: I and P are results.
    QVERIFY(!find<QWidget>("ohmPower")->isEnabled());
    QVERIFY(!find<QWidget>("ohmAmp")->isEnabled());
    QVERIFY(find<QWidget>("ohmVolt")->isEnabled());
    QVERIFY(find<QWidget>("ohmOhm")->isEnabled());
    // The inputs lie above the picture.
    const QObjectList kids = find<QWidget>("ohm")->children();
    QVERIFY(kids.indexOf(find<QWidget>("ohmLawLB")) < kids.indexOf(find<QWidget>("layoutWidget2")));
    FIND_OR_FAIL(QLabel, power, "ohmResPowLB");
    QCOMPARE(power->text(), QStringLiteral("0.1W"));
    QCOMPARE(power->alignment(), Qt::AlignCenter);
    QCOMPARE(power->font().pointSize(), 12);
    QCOMPARE(power->frameShape(), QFrame::WinPanel);
    QCOMPARE(power->frameShadow(), QFrame::Raised);
}

void ResistorPagesTest::alignment()
{
    checkSpinAlignment("resistor");
}

void ResistorPagesTest::texts()
{
    QCOMPARE(find<QLabel>("ohmRthUnitLB")->text(), QStringLiteral("\u00b0C/W"));
    QCOMPARE(find<QWidget>("ohmRth")->toolTip(), QStringLiteral("Thermal resistence (\u00b0C/W)"));
    QCOMPARE(find<QLabel>("attenImedenceLB")->text(), QStringLiteral("Impedence (\u03a9):"));
    FIND_OR_FAIL(QLabel, title, "resAdjTitleLB");
    QVERIFY(title->text().startsWith(QLatin1String("<html>")));
    QVERIFY(title->text().contains(QLatin1String("Combine standard resistors in parallel or ")));
    QCOMPARE(title->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(title->font().pointSize(), 16);
    QCOMPARE(title->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(title->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    QCOMPARE(find<QLabel>("vDivScaleLB")->font().pointSize(), 10);
}

// The listing of the standard series: six blocks, values of E48 and up by the
// rule 100·10^(k/n) rounded, eight to a line under a 12-character header.
void ResistorPagesTest::seriesTable()
{
    QStringList blocks;
    blocks << "E6   (20%): 10    15    22    33    47    68"
           << "E12  (10%): 10 12 15 18 22 27 33 39 47 56 68 82"
           << "E24  ( 5%): 10 11 12 13 15 16 18 20 22 24 27 30\n"
              "            33 36 39 43 47 51 56 62 68 75 82 91";
    const struct { int n; const char *header; } wide[] = {
        {48, "E48  ( 2%): "}, {96, "E96  ( 1%): "}, {192, "E192 (0,5%):"}};
    for (const auto &s : wide) {
        QStringList lines;
        for (int first = 0; first < s.n; first += 8) {
            QStringList values;
            for (int k = first; k < first + 8; ++k)
                values << QString::number(std::lround(100.0 * std::pow(10.0, double(k) / s.n)));
            QString line = (first == 0 ? QString::fromLatin1(s.header) : QString(12, QLatin1Char(' ')))
                + values.join(QLatin1Char(' '));
            const int lineNo = first / 8 + 1;
            if (s.n == 192 && lineNo >= 2 && lineNo <= 23)
                line += QLatin1Char(' ');
            lines << line;
        }
        blocks << lines.join(QLatin1Char('\n'));
    }
    const QString expected = blocks.join(QStringLiteral("\n\n"));
    QCOMPARE(expected.size(), 2063);

    FIND_OR_FAIL(QPlainTextEdit, series, "resSeries");
    QCOMPARE(series->toPlainText(), expected);
    QVERIFY(series->toPlainText().contains(QLatin1String(" 909 919 931 ")));   // 919, not 920
    QVERIFY(series->isReadOnly());
    QCOMPARE(series->font().family(), QStringLiteral("Courier New"));
}

void ResistorPagesTest::pictures()
{
    QVERIFY(hasPicture(find<QLabel>("ohmLawLB")));
    QCOMPARE(find<QLabel>("ohmLawLB")->pixmap(Qt::ReturnByValue).size(), QSize(568, 581));
    QVERIFY(!find<QLabel>("ohmLawLB")->hasScaledContents());
    for (const char *label : {"resAdjIcon", "voltDivIconLB", "attenuatorIconLB"})
        QVERIFY2(hasPicture(find<QLabel>(label)), label);
    // The attenuator calculator switches between these.
    QVERIFY(!QPixmap(":/Quarvel/images/attPi.png").isNull());
    QVERIFY(!QPixmap(":/Quarvel/images/attBridgeTee.png").isNull());
    // The code charts are files beside the program that the start-up loads.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/sys/electronics/resistor/");
    for (const char *chart : {"resistenceColorCode_1.png", "markingCode.png", "markingCode_1.png"})
        QVERIFY2(!QPixmap(dir + QLatin1String(chart)).isNull(), chart);
    for (const char *empty : {"resCC1", "resCC3", "resCC4"})
        QVERIFY(!hasPicture(find<QLabel>(empty)));
}

QTEST_MAIN(ResistorPagesTest)
#include "tst_resistorpages.moc"
