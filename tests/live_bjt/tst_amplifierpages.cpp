// The BJT and JFET pages on the real window: the live table that the SHOW
// button lays out for the visible page, the reports of Evaluate, the bias modes
// and indicators of the single stage, the equation pictures and the help pages.
// Expected figures are those of tests/calc/electronics/bjt_reference.txt (ngspice) for the
// pages' own start values.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include "helper.h"
#include "liveview.h"
#include "paths.h"
#include "quarvelfixture.h"
#include "typing.h"
#include "quarvelform.h"

using namespace QuarvelFixture;

namespace {

QString cell(int row, int column)
{
    const QTableWidgetItem *item = window().ui.logSheet->item(row, column);
    return item ? item->text() : QString();
}

QStringList captions(int rows)
{
    QStringList texts;
    for (int r = 0; r < rows; ++r)
        texts << cell(r, 0);
    return texts;
}

int linesStartingWith(const QString &start)
{
    int n = 0;
    for (const QString &line : logLines())
        n += line.startsWith(start);
    return n;
}

void evaluate()
{
    clearLog();
    window().ui.evaluatePB->click();
}

} // namespace

class AmplifierPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liveTables_data();
    void liveTables();
    void tableBelongsToItsPage();
    void leavingTheTabEndsTheLiveView();
    void eachTableOpensAtItsTop();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void singleStageReport();
    void seriesBiasShowsEveryInput();
    void pairAndCascodeBandwidths();
    void followerThatLevelsOff();
    void regionIndicators();
    void zeroResistanceNotedOnce();
    void typedCbeCounts_data();
    void typedCbeCounts();
    void typedCbeStaysAsTyped_data();
    void typedCbeStaysAsTyped();
    void jfetReport();
    void equationPictures_data();
    void equationPictures();
    void helpPages_data();
    void helpPages();
};

void AmplifierPagesTest::initTestCase()
{
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void AmplifierPagesTest::liveTables_data()
{
    QTest::addColumn<QString>("page");   // the page's widget
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    const QString ohm = QString::fromUtf8("Ω");
    QTest::newRow("SINGLE") << "bjt1"
        << QStringList{"Vc (V)", "Ve (V)", "Vb (V)", "Ic (mA)", "Ib (mA)", "gm (S)", "Rpi (" + ohm + ")",
                       "COLLECTOR OUTPUT", "A", "Rin (" + ohm + ")", "Cmce (pF)", "BWce (MHz)", "Ro (" + ohm + ")",
                       "EMITTER OUTPUT", "A", "Rin (" + ohm + ")", "BWcc (MHz)", "Ro (" + ohm + ")"}
        << 0 << "   9.37152";
    QTest::newRow("DIFFERENTIAL") << "bjtDiff"
        << QStringList{"Vc (V)", "Ve (V)", "Vb (V)", "Ie (mA)", "Ic (mA)", "Ib (mA)", "gm (S)",
                       "Rpi (" + ohm + ")", "re (" + ohm + ")", "Rin (" + ohm + ")", "A", "Fp1 (MHz)", "Fp2 (MHz)"}
        << 0 << "  23.32521";
    QTest::newRow("CASCODE") << "cascode"
        << QStringList{"Vc1 (V)", "Ve1 (V)", "Vb1 (V)", "Vc2 (V)", "Ve2 (V)", "Vb2 (V)", "Ic (mA)", "Ib (mA)",
                       "gm (S)", "Rpi (" + ohm + ")", "Rin (" + ohm + ")", "A", "f1 (MHz)", "f2 (MHz)", "BW (MHz)"}
        << 3 << "  18.59825";
    QTest::newRow("SWITCH") << "bjtSwitch" << QStringList{"Rb (" + ohm + ")"} << 0 << "41360.00000";
    QTest::newRow("N-BIAS") << "jfetAmplifier"
        << QStringList{"VD (V)", "VS (V)", "VGS (V)", "ID (mA)", "RD (" + ohm + ")", "RS (" + ohm + ")", "A",
                       "Zi (" + ohm + ")", "Zo (" + ohm + ")"}
        << 0 << "   6.50000";
}

// SHOW lays out the visible page's rows and fills them; pressed again, the log
// text comes back. Rows of a longer layout shown before are gone.
void AmplifierPagesTest::liveTables()
{
    QFETCH(QString, page);
    QFETCH(QStringList, titles);
    QFETCH(int, row);
    QFETCH(QString, value);
    Quarvel &w = window();
    showAmplifierPage("bjt1");
    setLiveView(true); // the longest layout first
    setLiveView(false);
    showAmplifierPage(page);
    setLiveView(true);
    QCOMPARE(w.ui.logStackedWidget->currentIndex(), 1); // the live table
    QVERIFY(w.ui.logStackedWidget->isVisible());
    QCOMPARE(captions(titles.size()), titles);
    QCOMPARE(cell(row, 1), value);
    QCOMPARE(cell(titles.size(), 0), QString());
    QCOMPARE(cell(titles.size(), 1), QString());
    setLiveView(false);
    QCOMPARE(w.ui.logStackedWidget->currentIndex(), 0); // the log text
}

// While the DIFFERENTIAL rows show, a change on the SINGLE page leaves them
// alone; a change on the DIFFERENTIAL page refreshes them.
void AmplifierPagesTest::tableBelongsToItsPage()
{
    Quarvel &w = window();
    setLiveView(false);
    showAmplifierPage("bjtDiff");
    setLiveView(true);
    const QString before = cell(0, 1);
    w.ui.bjt1Rc->setValue(2000);
    QCOMPARE(cell(0, 1), before);
    QCOMPARE(cell(13, 0), QString());
    w.ui.bjt1Rc->setValue(1000);
    w.ui.bjt2Hfe->setValue(200); // an integer box refreshes like the others
    QVERIFY(cell(5, 1) != QStringLiteral("   0.00558"));
    w.ui.bjt2Hfe->setValue(100);
    w.ui.bjt2RcUnitCB->setCurrentIndex(1); // 3 Ω: the collector sits near VP
    QCOMPARE(cell(0, 1).left(6), QStringLiteral("  24.9"));
    w.ui.bjt2RcUnitCB->setCurrentIndex(2);
    QCOMPARE(cell(0, 1), before);
    setLiveView(false);
}

void AmplifierPagesTest::leavingTheTabEndsTheLiveView()
{
    Quarvel &w = window();
    setLiveView(false);
    showAmplifierPage("jfetAmplifier");
    setLiveView(true);
    QCOMPARE(w.ui.logStackedWidget->currentIndex(), 1);
    bringToFront(w.ui.Epcb_3);
    QVERIFY(!w.ui.realTimeViewTB->isChecked());
    QCOMPARE(w.ui.logStackedWidget->currentIndex(), 0);
}

// The table is shared: the single stage's rows scrolled down and across, the
// JFET's shorter table opens at its top and left, its first row in view.
void AmplifierPagesTest::eachTableOpensAtItsTop()
{
    Quarvel &w = window();
    QTableWidget *sheet = w.ui.logSheet;
    showAmplifierPage("bjt1");
    setLiveView(false);
    setLiveView(true);
    QCoreApplication::processEvents();
    QVERIFY(sheet->verticalScrollBar()->maximum() > 0);
    sheet->verticalScrollBar()->setValue(sheet->verticalScrollBar()->maximum());
    sheet->horizontalScrollBar()->setValue(sheet->horizontalScrollBar()->maximum());
    QVERIFY(sheet->verticalScrollBar()->value() > 0);
    setLiveView(false);
    showAmplifierPage("jfetAmplifier");
    setLiveView(true);
    QCoreApplication::processEvents();
    QCOMPARE(sheet->verticalScrollBar()->value(), 0);
    QCOMPARE(sheet->horizontalScrollBar()->value(), 0);
    QCOMPARE(cell(0, 0), QStringLiteral("VD (V)"));
    QVERIFY(sheet->viewport()->rect().contains(sheet->visualItemRect(sheet->item(0, 1))));
    setLiveView(false);
}

void AmplifierPagesTest::tabLeavesTheTable_data()
{
    QTest::addColumn<QString>("last");   // the page's last input, its unit box the last stop before the table
    QTest::newRow("SINGLE") << "bjt1Re2";
    QTest::newRow("N-BIAS") << "jfet1RG";
}

// The live table is a result to read, not a form to fill: Tab and Shift+Tab
// leave it as they leave any other input (they moved from cell to cell and
// wrapped round, so the focus never left), while the arrow keys still walk
// its cells.
void AmplifierPagesTest::tabLeavesTheTable()
{
    QFETCH(QString, last);
    Quarvel &w = window();
    QTableWidget *sheet = w.ui.logSheet;
    const auto inTable = [sheet] {
        QWidget *f = QApplication::focusWidget();
        return f && (f == sheet || sheet->isAncestorOf(f));
    };
    auto *input = find<QAbstractSpinBox>(qPrintable(last));
    QVERIFY(input);
    setLiveView(false);
    bringToFront(input);
    setLiveView(true);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // Tab from the page's last input and its unit box reaches the table ...
    QTest::mouseClick(input, Qt::LeftButton);
    QTRY_VERIFY(input->hasFocus());
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    QVERIFY2(inTable(), qPrintable(QApplication::focusWidget()->objectName()));
    // ... and the next one leaves it, the first Shift+Tab goes back
    pressKey(Qt::Key_Tab);
    QVERIFY2(!inTable(), "Tab kept the focus in the table");
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(inTable());
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(!inTable(), "Shift+Tab kept the focus in the table");

    // a click on a value, then the arrows walk the cells
    const QRect value = sheet->visualRect(sheet->model()->index(1, 1));
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, value.center());
    QTRY_VERIFY(inTable());
    QCOMPARE(sheet->currentIndex(), sheet->model()->index(1, 1));
    pressKey(Qt::Key_Down);
    QCOMPARE(sheet->currentIndex(), sheet->model()->index(2, 1));
    pressKey(Qt::Key_Left);
    QCOMPARE(sheet->currentIndex(), sheet->model()->index(2, 0));
    pressKey(Qt::Key_Up);
    QCOMPARE(sheet->currentIndex(), sheet->model()->index(1, 0));
    QVERIFY(inTable());
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(!inTable(), "Shift+Tab kept the focus in the table");
    setLiveView(false);
}

void AmplifierPagesTest::singleStageReport()
{
    showAmplifierPage("bjt1");
    evaluate();
    const QStringList lines = logLines();
    const QString ohm = QString::fromUtf8("Ω");
    QCOMPARE(lines.first(), QStringLiteral("BJT calculator - Biased with voltage divider"));
    QVERIFY(lines.contains(" 1) R1  =   120.0 K" + ohm));
    QVERIFY(lines.contains(" 6) RS  =    50.0 " + ohm));
    QVERIFY(lines.contains(QString::fromUtf8("13) Cbe =  25.000 pF (gm/(2π·fT) - Ccb to the nearest pF)")));
    QVERIFY(lines.contains(QStringLiteral("\tCollector Voltage  =    9.37152 V")));
    QVERIFY(lines.contains(QStringLiteral("\tCollector Current  =    2.62848 mA")));
    QVERIFY(lines.contains(QStringLiteral("\tGain               =  -16.52749")));
    QVERIFY(lines.filter(QStringLiteral("\tFrequency response =   89.03")).size() == 1);
    QVERIFY(lines.contains(QStringLiteral("\tGain               =    0.49585")));
    QCOMPARE(lines.last(), QStringLiteral(" "));
    QCOMPARE(lines.size(), 34);

    // a resistance of 0 reads 0 Ω, not 0.0 pΩ
    const double re1 = window().ui.bjt1Re1->value();
    window().ui.bjt1Re1->setValue(0);
    evaluate();
    QVERIFY2(logLines().contains(" 4) RE1 =     0.0 " + ohm), qPrintable(logLines().filter(QStringLiteral("RE1")).join('|')));
    window().ui.bjt1Re1->setValue(re1);
}

// The pair's fP1 and the cascode's bandwidth are the -3 dB frequencies of the
// drawn circuits at the pages' start inputs; ngspice gives 34.67069 MHz and
// 6955.762 MHz (tests/calc/electronics/bjt_reference.txt, the "page-defaults" cases).
void AmplifierPagesTest::pairAndCascodeBandwidths()
{
    setLiveView(false);
    showAmplifierPage("bjtDiff");
    setLiveView(true);
    QCOMPARE(cell(11, 1).left(7), QStringLiteral("  34.67"));
    evaluate();
    QCOMPARE(logLines().filter(QStringLiteral("\tfP1                =   34.67")).size(), 1);
    setLiveView(false);
    showAmplifierPage("cascode");
    setLiveView(true);
    QCOMPARE(cell(14, 1).left(5), QStringLiteral("6955."));
    evaluate();
    QCOMPARE(logLines().filter(QStringLiteral("\tFrequency response = 6955.")).size(), 1);
    setLiveView(false);
}

// An emitter follower whose gain levels off above fT (at 0.75 of its mid-band)
// instead of falling by 3 dB, in the model and in the simulated circuit alike
// (tests/calc/electronics/bjt_reference.txt, "single-divider-cc-levels-off",
// swept to 10 THz): the note says the search ended at 10 THz, far above where
// the model holds, not that the gain falls somewhere beyond it.
void AmplifierPagesTest::followerThatLevelsOff()
{
    Quarvel &w = window();
    showAmplifierPage("bjt1");
    setLiveView(false);
    QDoubleSpinBox *const boxes[] = {w.ui.bjt1R1, w.ui.bjt1R2, w.ui.bjt1Rc, w.ui.bjt1Re1, w.ui.bjt1Re2,
                                     w.ui.bjt1Rs, w.ui.bjt1Rl, w.ui.bjt1Vp, w.ui.bjt1Vbe};
    QComboBox *const units[] = {w.ui.bjt1R1UnitCB, w.ui.bjt1R2UnitCB, w.ui.bjt1RcUnitCB, w.ui.bjt1Re1UnitCB,
                                w.ui.bjt1Re2UnitCB, w.ui.bjt1RsUnitCB, w.ui.bjt1RlUnitCB, w.ui.bjt1VpUnitCB,
                                w.ui.bjt1VbeUnitCB};
    const double typed[] = {41209.3, 6575.5, 1454.8, 850.2, 362.1, 117.1, 73996.4, 17.578, 0.71};
    double before[9];
    int beforeUnit[9];
    const int hfe = w.ui.bjt1Hfe->value(), ft = w.ui.bjt1Ft->value(), cbe = w.ui.bjt1Cbe->value();
    for (int i = 0; i < 9; ++i) {
        before[i] = boxes[i]->value();
        beforeUnit[i] = units[i]->currentIndex();
        units[i]->setCurrentIndex(1);   // Ω, V
        boxes[i]->setValue(typed[i]);
    }
    w.ui.bjt1Hfe->setValue(150);
    w.ui.bjt1Ft->setValue(2000);
    const int followed = w.ui.bjt1Cbe->value();   // the default at these inputs
    typeInto(w.ui.bjt1Cbe, QStringLiteral("150"));
    QTest::keyClick(w.ui.bjt1Cbe, Qt::Key_Enter);

    evaluate();
    const QStringList lines = logLines();
    QCOMPARE(lines.first(), QStringLiteral("Note: in this model the common-collector output gain does not fall by 3 dB "
                                           "up to 10 THz, 5000 times fT (2000 MHz): the model no longer holds that "
                                           "far above fT, and no frequency response is given"));
    const int follower = lines.indexOf(QStringLiteral("Common Collector output:"));
    QVERIFY(follower > 0);
    QCOMPARE(lines.at(follower + 3), QStringLiteral("\tFrequency response =        n/a"));
    // the common emitter still falls: 39.7535 MHz in ngspice
    QVERIFY2(lines.filter(QStringLiteral("\tFrequency response =   39.75")).size() == 1, qPrintable(lines.join('|')));

    // the default typed back hands the box to it again, and it follows the
    // page's own inputs back
    typeInto(w.ui.bjt1Cbe, QString::number(followed));
    QTest::keyClick(w.ui.bjt1Cbe, Qt::Key_Enter);
    for (int i = 0; i < 9; ++i) {
        units[i]->setCurrentIndex(beforeUnit[i]);
        boxes[i]->setValue(before[i]);
    }
    w.ui.bjt1Hfe->setValue(hfe);
    w.ui.bjt1Ft->setValue(ft);
    QCOMPARE(w.ui.bjt1Cbe->value(), cbe);
}

// Series bias: RB and Vin replace R1 and R2; RS stays, moved beside the
// source of the series drawing, and the report prints it with RB and Vin.
void AmplifierPagesTest::seriesBiasShowsEveryInput()
{
    Quarvel &w = window();
    showAmplifierPage("bjt1");
    const QPoint dividerPlace = w.ui.layoutWidget11->pos();
    w.ui.bjt1Mode2CB->click();
    QVERIFY(w.ui.bjt1R1->isHidden() && w.ui.bjt1R2UnitCB->isHidden());
    QVERIFY(!w.ui.bjt1RB->isHidden() && !w.ui.bjt1Vin->isHidden() && !w.ui.bjt1Rs->isHidden()
            && !w.ui.bjt1RsUnitCB->isHidden());
    QVERIFY(w.ui.layoutWidget11->pos() != dividerPlace);
    QCOMPARE(w.ui.bjt1Pixmap->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/Quarvel/images/bjt_1a.png")).toImage());
    w.ElectronicsBjt1Model1(false); // a click that unchecks changes nothing
    QVERIFY(w.ui.bjt1R1->isHidden());

    evaluate();
    const QStringList lines = logLines();
    const QString ohm = QString::fromUtf8("Ω");
    QCOMPARE(lines.first(), QStringLiteral("BJT calculator - Biased with series resistor"));
    QCOMPARE(lines.at(2), " 1) RB  =    50.0 " + ohm);
    QCOMPARE(lines.at(3), QStringLiteral(" 2) Vin =   1.000 V"));
    QVERIFY(lines.contains(" 6) RS  =    50.0 " + ohm));

    w.ui.bjt1Mode1CB->click();
    QVERIFY(!w.ui.bjt1R1->isHidden() && w.ui.bjt1RB->isHidden() && w.ui.bjt1Vin->isHidden());
    QCOMPARE(w.ui.layoutWidget11->pos(), dividerPlace);
}

// A saturated or cut-off stage says so, on the page and in the report, and
// prints no small-signal figure.
void AmplifierPagesTest::regionIndicators()
{
    Quarvel &w = window();
    showAmplifierPage("bjt1");
    w.ui.bjt1Rc->setValue(47);
    w.ui.bjt1RcUnitCB->setCurrentIndex(2); // 47 KΩ
    QVERIFY(w.ui.bjt1Saturated->isChecked());
    QVERIFY(!w.ui.bjt1Cutoff->isChecked());
    evaluate();
    QStringList lines = logLines();
    QVERIFY(lines.first().startsWith(QLatin1String("Note: the transistor is saturated")));
    QCOMPARE(lines.filter(QStringLiteral("\tGain               =        n/a")).size(), 2);
    w.ui.bjt1RcUnitCB->setCurrentIndex(1);
    w.ui.bjt1Rc->setValue(1000);
    QVERIFY(!w.ui.bjt1Saturated->isChecked());

    w.ui.bjt1Mode2CB->click();
    w.ui.bjt1Vin->setValue(0.5);
    QVERIFY(w.ui.bjt1Cutoff->isChecked());
    evaluate();
    lines = logLines();
    QVERIFY(lines.first().startsWith(QLatin1String("Note: the transistor is cut off")));
    QVERIFY(lines.contains(QStringLiteral("\tCollector Voltage  =   12.00000 V")));
    QVERIFY(lines.contains(QStringLiteral("\tBase      Voltage  =    0.50000 V")));
    w.ui.bjt1Vin->setValue(1.0);
    w.ui.bjt1Mode1CB->click();
    QVERIFY(!w.ui.bjt1Cutoff->isChecked());
}

// A resistance of 0 that the switch's formula divides by: "n/a" in the table
// and one note in the log, not one per keystroke.
void AmplifierPagesTest::zeroResistanceNotedOnce()
{
    Quarvel &w = window();
    setLiveView(false);
    showAmplifierPage("bjtSwitch");
    setLiveView(true);
    clearLog();
    w.ui.bjt4Rc->setValue(0);
    QCOMPARE(cell(0, 1), QStringLiteral("       n/a"));
    w.ui.bjt4Hfe->setValue(120);
    QCOMPARE(linesStartingWith(QStringLiteral("Note: RC is 0")), 1);
    QCOMPARE(w.ui.logStackedWidget->currentIndex(), 1); // the live table
    w.ui.bjt4Hfe->setValue(100);
    w.ui.bjt4Rc->setValue(470);
    QCOMPARE(cell(0, 1), QStringLiteral("41360.00000"));
    evaluate();
    QVERIFY(logLines().contains(QString::fromUtf8("\tRb  =   41.36000 KΩ")));
    setLiveView(false);
}

void AmplifierPagesTest::typedCbeCounts_data()
{
    QTest::addColumn<QString>("stage");     // its boxes' names begin so
    QTest::addColumn<QString>("cbeLine");   // the report's Cbe line, up to its number
    QTest::addColumn<QString>("byDefault"); // the default Cbe, pF (bjt_reference.txt, "page-defaults")
    QTest::addColumn<int>("shown");         // the box's whole pF of it
    QTest::addColumn<int>("shownAt300");    // ... with fT 300 MHz: Ic/25 mV/(2π·300 MHz) - Ccb
    QTest::addColumn<QString>("figure");    // a figure that Cbe moves, with 100 pF typed
    // Ic 2.62848 mA: 55.78 - 1 pF; bandwidth 89.03 MHz with the default, 41.93 with 100 pF
    QTest::newRow("SINGLE") << "bjt1" << "13) Cbe = " << " 25.000" << 25 << 55 << "\tFrequency response =   41.93";
    // Ic 0.558264 mA: 11.85 - 2 pF; fP1 34.67 MHz with the default, 23.54 with 100 pF
    QTest::newRow("DIFFERENTIAL") << "bjt2" << "12) Cbe = " << "  7.000" << 7 << 10 << "\tfP1                =   23.53";
    // Ic 2.72788 mA: 57.89 - 1 pF; bandwidth 6955 MHz with the default, 2332.66 with 100 pF
    // (the page's network gives 2332.60, within the reference's 2e-4)
    QTest::newRow("CASCODE") << "bjt3" << "14) Cbe = " << " 28.000" << 28 << 57 << "\tFrequency response = 2332.6";
}

// The Cbe box holds the page's default gm/(2π·fT) - Ccb, which follows fT, and a
// number typed over it counts (it was replaced by the default whatever was
// typed: Cbe 25 to 10^9 pF changed no figure) until the page's number is
// typed back. Figures from tests/calc/electronics/bjt_reference.txt ("cbe-typed": ngspice).
void AmplifierPagesTest::typedCbeCounts()
{
    QFETCH(QString, stage);
    QFETCH(QString, cbeLine);
    QFETCH(QString, byDefault);
    QFETCH(int, shown);
    QFETCH(int, shownAt300);
    QFETCH(QString, figure);
    auto *box = find<QSpinBox>(qPrintable(stage + "Cbe"));
    auto *ft = find<QSpinBox>(qPrintable(stage + "Ft"));
    QVERIFY(box && ft);
    const int startFt = ft->value();
    const auto type = [](QSpinBox *b, const QString &text) {
        typeInto(b, text);
        QTest::keyClick(b, Qt::Key_Enter);
        QCOMPARE(b->text(), text);
    };
    const QString defaultLine = cbeLine + byDefault + QString::fromUtf8(" pF (gm/(2π·fT) - Ccb to the nearest pF)");
    bringToFront(box);
    setLiveView(false);

    // the default, put in the box at start and kept in step with fT
    QCOMPARE(box->value(), shown);
    ft->setValue(300);
    QCOMPARE(box->value(), shownAt300);
    ft->setValue(startFt);
    QCOMPARE(box->value(), shown);
    evaluate();
    QVERIFY2(logLines().contains(defaultLine), qPrintable(logLines().filter(cbeLine).join('|')));

    // a typed Cbe counts, in the figures and the echo, and stays put
    type(box, QStringLiteral("100"));
    evaluate();
    QVERIFY2(logLines().contains(cbeLine + QStringLiteral("100.000 pF")), qPrintable(logLines().filter(cbeLine).join('|')));
    QVERIFY2(logLines().filter(figure).size() == 1, qPrintable(logLines().join(QLatin1Char('|'))));
    ft->setValue(300);
    QCOMPARE(box->value(), 100);
    ft->setValue(startFt);
    QCOMPARE(box->value(), 100);
    type(box, QStringLiteral("1000000000"));
    evaluate();
    QVERIFY(logLines().contains(cbeLine + QStringLiteral("1000000000.000 pF")));

    // the page's own number typed back hands the box to the default again
    type(box, QString::number(shown));
    evaluate();
    QVERIFY2(logLines().contains(defaultLine), qPrintable(logLines().filter(cbeLine).join('|')));
    ft->setValue(300);
    QCOMPARE(box->value(), shownAt300);
    ft->setValue(startFt);
    QCOMPARE(box->value(), shown);
}

void AmplifierPagesTest::typedCbeStaysAsTyped_data()
{
    QTest::addColumn<QString>("stage");     // its boxes' names begin so
    QTest::addColumn<QString>("cbeLine");   // the report's Cbe line, up to its number
    QTest::addColumn<int>("shown");         // the page's own Cbe at its start fT (as in typedCbeCounts)
    QTest::addColumn<QString>("typed");     // begins with that number
    QTest::newRow("SINGLE") << "bjt1" << "13) Cbe = " << 25 << "250";
    QTest::newRow("DIFFERENTIAL") << "bjt2" << "12) Cbe = " << 7 << "70";
    QTest::newRow("CASCODE") << "bjt3" << "14) Cbe = " << 28 << "280";
}

// While the user types in Cbe the box is the user's, from the first key: a
// number on the way that happens to be the page's last default ("25" of
// "250") does not hand the box back to the default (it became 55, the default
// at 300 MHz, and the next key made 550). Whether the box follows the default
// again is decided when the entry ends.
void AmplifierPagesTest::typedCbeStaysAsTyped()
{
    QFETCH(QString, stage);
    QFETCH(QString, cbeLine);
    QFETCH(int, shown);
    QFETCH(QString, typed);
    Quarvel &w = window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *cbe = find<QSpinBox>(qPrintable(stage + "Cbe"));
    auto *ft = find<QSpinBox>(qPrintable(stage + "Ft"));
    QVERIFY(cbe && ft);
    bringToFront(cbe);
    setLiveView(false);
    const QString startFt = ft->text();
    QCOMPARE(cbe->value(), shown);

    typeInto(cbe, "100");
    pressKey(Qt::Key_Return);
    typeInto(ft, "300");
    pressKey(Qt::Key_Return);
    QCOMPARE(cbe->value(), 100);

    cbe->setFocus(Qt::MouseFocusReason);
    cbe->selectAll();
    for (int n = 1; n <= typed.size(); ++n) {
        QTest::keyClick(cbe, typed.at(n - 1).toLatin1());
        QCOMPARE(cbe->text(), typed.left(n));
    }
    pressKey(Qt::Key_Return);
    QCOMPARE(cbe->text(), typed);
    evaluate();
    const QString line = cbeLine + QStringLiteral("%1 pF").arg(typed.toDouble(), 7, 'f', 3);
    QVERIFY2(logLines().contains(line), qPrintable(logLines().filter(cbeLine).join('|')));

    // the typed number stays as fT moves
    typeInto(ft, startFt);
    pressKey(Qt::Key_Tab);
    QCOMPARE(cbe->text(), typed);

    // the page's number typed back and the entry ended: the default again
    typeInto(cbe, QString::number(shown));
    pressKey(Qt::Key_Tab);
    typeInto(ft, "300");
    pressKey(Qt::Key_Tab);
    QVERIFY(cbe->value() != shown);
    typeInto(ft, startFt);
    pressKey(Qt::Key_Tab);
    QCOMPARE(cbe->value(), shown);
}

void AmplifierPagesTest::jfetReport()
{
    showAmplifierPage("jfetAmplifier");
    evaluate();
    const QStringList lines = logLines();
    const QString ohm = QString::fromUtf8("Ω");
    QCOMPARE(lines.first(), QStringLiteral("FET calculator - Amplifier"));
    QVERIFY(lines.contains(QStringLiteral("2) Zero-Gate Voltage Drain Current Idss =   0.010 A")));
    QVERIFY(lines.contains(QStringLiteral("3) Pinch-off voltage                 Vp =  -4.000 V")));
    QVERIFY(lines.contains(QStringLiteral("\tVoltage drain     Vd =    6.50000 V")));
    QVERIFY(lines.contains(QStringLiteral("\tCurrent drain     Id =    0.62500 mA")));
    QVERIFY(lines.contains(QStringLiteral("\tGain               A =   -4.62963")));
    QVERIFY(lines.contains("\tDrain resistance  Rd =    4.00000 K" + ohm));
    QCOMPARE(lines.last(), QStringLiteral(" "));

    // a gate resistor of 0: Ri and Zi read 0 Ω, not 0.000 pΩ and 0.00000 pΩ
    Quarvel &w = window();
    const double rg = w.ui.jfet1RG->value();
    w.ui.jfet1RG->setValue(0);
    evaluate();
    QVERIFY(logLines().contains("6) Input Resistance                  Ri =   0.000 " + ohm));
    QVERIFY(logLines().contains("\tInput impedance   Zi =    0.00000 " + ohm));
    w.ui.jfet1RG->setValue(rg);
}

void AmplifierPagesTest::equationPictures_data()
{
    QTest::addColumn<QString>("toolBox");
    QTest::addColumn<QString>("item");   // the list's item, by its widget
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file");
    QTest::newRow("BJT DC Feedback Pair") << "bjtEquationToolBoxDC" << "equBjtDc10" << "equationPixmapDc"
                                          << "electronics/bjt/bjtDocDc10.png";
    QTest::newRow("BJT DC first") << "bjtEquationToolBoxDC" << "equBjtDc1" << "equationPixmapDc"
                                  << "electronics/bjt/bjtDocDc1.png";
    QTest::newRow("BJT AC Common-Base 2") << "bjtEquationToolBoxAC" << "equBjtAc9" << "equationPixmapAc"
                                          << "electronics/bjt/bjtDocAc9.png";
    QTest::newRow("FET DC Common-Gate") << "fetEquationToolBoxDC" << "equFetDc5" << "equationFetPixmapDc"
                                        << "electronics/fet/fetDocDc5.png";
    QTest::newRow("FET AC JFET Common-Gate") << "fetEquationToolBoxAC" << "equFetAc12" << "equationFetPixmapAc"
                                             << "electronics/fet/fetDocAc13.png";
    QTest::newRow("FET AC first") << "fetEquationToolBoxAC" << "equFetAc1" << "equationFetPixmapAc"
                                  << "electronics/fet/fetDocAc2.png";
}

void AmplifierPagesTest::equationPictures()
{
    QFETCH(QString, toolBox);
    QFETCH(QString, item);
    QFETCH(QString, label);
    QFETCH(QString, file);
    auto *box = find<QToolBox>(qPrintable(toolBox));
    auto *picture = find<QLabel>(qPrintable(label));
    QWidget *listItem = box ? box->findChild<QWidget *>(item) : nullptr;
    QVERIFY(box && picture && listItem);
    // another item first, so that the list changes
    box->setCurrentIndex(box->indexOf(listItem) == 0 ? 1 : 0);
    box->setCurrentWidget(listItem);
    const QImage expected(Paths::sysFile(file));
    QVERIFY2(!expected.isNull(), qPrintable(file));
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage().convertToFormat(expected.format()), expected);
}

void AmplifierPagesTest::helpPages_data()
{
    QTest::addColumn<QString>("page");   // the page's widget
    QTest::addColumn<QString>("file");
    QTest::newRow("SINGLE") << "bjt1" << "bjt1.htm";
    QTest::newRow("DIFFERENTIAL") << "bjtDiff" << "bjt2.htm";
    QTest::newRow("CASCODE") << "cascode" << "bjt3.htm";
    QTest::newRow("SWITCH") << "bjtSwitch" << "bjt4.htm";
    QTest::newRow("N-BIAS") << "jfetAmplifier" << "jfet1.htm";
}

// The help button opens the page's own help in the help dialog.
void AmplifierPagesTest::helpPages()
{
    QFETCH(QString, page);
    QFETCH(QString, file);
    showAmplifierPage(page);
    QString source, title;
    int length = 0;
    QTimer::singleShot(0, [&]() {
        auto *helper = qobject_cast<Helper *>(QApplication::activeModalWidget());
        if (!helper)
            return;
        source = helper->ui.helper->source().toLocalFile();
        title = helper->ui.helper->documentTitle();
        length = helper->ui.helper->toPlainText().size();
        helper->reject();
    });
    window().ui.relatedHelpTB->click();
    QCOMPARE(source, Paths::sysFile(QStringLiteral("electronics/help/") + file));
    QVERIFY(!title.isEmpty());
    QVERIFY(length > 1500);
}

QTEST_MAIN(AmplifierPagesTest)
#include "tst_amplifierpages.moc"
