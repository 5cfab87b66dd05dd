// The Resistor sub-tab of the real window, driven through its widgets: Ohm's law
// live (known pairs, units, packages) and its report, and Evaluate on the
// resistor finder, voltage divider and attenuator pages.

#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

#include "bringtofront.h"
#include "quarvelfixture.h"
#include "typing.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

Ui_QuarvelClass &ui()
{
    return window().ui;
}

// Brings the page of the resistor tool box's item (by its widget) to the front
// as a user would.
void showResistorPage(QWidget *item)
{
    bringToFront(item);
}

// Presses Evaluate on an emptied, hidden log and returns what it wrote.
QStringList evaluate()
{
    QuarvelFixture::clearLog();
    ui().logStackedWidget->hide();
    ui().evaluatePB->click();
    return QuarvelFixture::logLines();
}

QDoubleSpinBox *ohmBox(char q)
{
    return q == 'V' ? ui().ohmVolt : q == 'I' ? ui().ohmAmp : q == 'R' ? ui().ohmOhm : ui().ohmPower;
}

QComboBox *ohmUnit(char q)
{
    return q == 'V' ? ui().ohmVoltCB : q == 'I' ? ui().ohmAmpCB : q == 'R' ? ui().ohmOhmCB : ui().ohmWattCB;
}

// "12.000 mA"
QString shown(char q)
{
    return QStringLiteral("%1 %2").arg(ohmBox(q)->value(), 0, 'f', 3).arg(ohmUnit(q)->currentText());
}

// Chooses what to compute and the known pair through the two lists.
void choose(int measure, int known)
{
    if (ui().ohmMeasCB->currentIndex() == measure) // refill the known list all the same
        ui().ohmMeasCB->setCurrentIndex((measure + 1) % 4);
    ui().ohmMeasCB->setCurrentIndex(measure);
    ui().ohmKnowCB->setCurrentIndex(known);
}

// Results start in the page's base units: V, A, Ω, W.
void baseUnits()
{
    ui().ohmVoltCB->setCurrentIndex(4);
    ui().ohmAmpCB->setCurrentIndex(5);
    ui().ohmOhmCB->setCurrentIndex(1);
    ui().ohmWattCB->setCurrentIndex(4);
}

// Types "V 10 V" (box, number, unit) into the page; the box passes through 0 so
// that it changes even when it held the number already.
void enter(const QString &input)
{
    const QStringList parts = input.split(' ');
    const char q = parts[0].at(0).toLatin1();
    ohmUnit(q)->setCurrentText(parts[2]);
    ohmBox(q)->setValue(0.0);
    ohmBox(q)->setValue(parts[1].toDouble());
}

QImage picture(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

class ResistorPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startState();
    void firstVoltage();
    void knownPairs_data();
    void knownPairs();
    void choiceKeepsNumbers();
    void unitOfKnownValue();
    void packages();
    void typedThermalResistance();
    void notComputable();
    void outOfRange();
    void ohmReport_data();
    void ohmReport();
    void toolBoxTurnsPages();
    void finder_data();
    void finder();
    void divider_data();
    void divider();
    void attenuator();
};

void ResistorPageTest::initTestCase()
{
    showResistorPage(ui().OHM);
}

// The thermal resistance starts as the chosen package's; it takes a typed
// number (typedThermalResistance).
void ResistorPageTest::startState()
{
    QCOMPARE(ui().ohmResPackageCB->currentText(), QStringLiteral("0805 : 1/10W"));
    QCOMPARE(ui().ohmRth->value(), 136.0);
    QVERIFY(!ui().ohmRth->isReadOnly());
    QVERIFY(ui().ohmVolt->isEnabled() && ui().ohmOhm->isEnabled());
    QVERIFY(!ui().ohmAmp->isEnabled() && !ui().ohmPower->isEnabled());
}

void ResistorPageTest::firstVoltage()
{
    ui().ohmVolt->setValue(12.0);
    QCOMPARE(shown('I'), QStringLiteral("12.000 A"));
    QCOMPARE(shown('P'), QStringLiteral("144.000 W"));
}

void ResistorPageTest::knownPairs_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("known");
    QTest::addColumn<QString>("first");  // "V 10 V": box, value, unit
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result1"); // "I 0.500 A"
    QTest::addColumn<QString>("result2");
    QTest::newRow("R from P and I") << 2 << 2 << "P 1 W" << "I 2 A" << "R 0.250 Ω" << "V 0.500 V";
    QTest::newRow("R from V and P") << 2 << 1 << "V 10 V" << "P 5 W" << "I 0.500 A" << "R 20.000 Ω";
    QTest::newRow("I from P and R") << 0 << 2 << "P 2 W" << "R 50 Ω" << "V 10.000 V" << "I 0.200 A";
    // results keep their precision: not 0.000 A and 0.000 W
    QTest::newRow("1 V over 10 K") << 0 << 0 << "V 1 V" << "R 10 KΩ" << "I 100.000 uA" << "P 100.000 uW";
    QTest::newRow("V from R and I") << 3 << 0 << "R 4.7 KΩ" << "I 2 mA" << "V 9.400 V" << "P 18.800 mW";
}

void ResistorPageTest::knownPairs()
{
    QFETCH(int, measure);
    QFETCH(int, known);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result1);
    QFETCH(QString, result2);
    baseUnits();
    choose(measure, known);
    for (const QString &input : {first, second}) {
        QVERIFY(ohmBox(input.at(0).toLatin1())->isEnabled());
        enter(input);
    }
    for (const QString &result : {result1, result2}) {
        const char q = result.at(0).toLatin1();
        QVERIFY(!ohmBox(q)->isEnabled());
        QCOMPARE(shown(q), result.mid(2));
    }
}

void ResistorPageTest::choiceKeepsNumbers()
{
    choose(0, 0);
    ui().ohmVolt->setValue(6.0);
    const QStringList before{shown('V'), shown('I'), shown('R'), shown('P')};
    ui().ohmMeasCB->setCurrentIndex(2);
    QCOMPARE(ui().ohmKnowCB->count(), 3);
    QCOMPARE(ui().ohmKnowCB->itemText(1), QStringLiteral("V and P"));
    QVERIFY(ui().ohmVolt->isEnabled() && ui().ohmAmp->isEnabled());
    QVERIFY(!ui().ohmOhm->isEnabled() && !ui().ohmPower->isEnabled());
    ui().ohmKnowCB->setCurrentIndex(2);
    QVERIFY(ui().ohmPower->isEnabled() && ui().ohmAmp->isEnabled());
    QVERIFY(!ui().ohmOhm->isEnabled() && !ui().ohmVolt->isEnabled());
    QCOMPARE((QStringList{shown('V'), shown('I'), shown('R'), shown('P')}), before);
}

// A known box keeps its number and changes its meaning with its unit.
void ResistorPageTest::unitOfKnownValue()
{
    baseUnits();
    choose(0, 0);
    ui().ohmOhm->setValue(1.0);
    ui().ohmVolt->setValue(5.0);
    QCOMPARE(shown('I'), QStringLiteral("5.000 A"));
    ui().ohmVoltCB->setCurrentText(QStringLiteral("KV"));
    QCOMPARE(shown('V'), QStringLiteral("5.000 KV"));
    QCOMPARE(shown('I'), QStringLiteral("5000.000 A"));
    QCOMPARE(shown('P'), QStringLiteral("25.000 MW")); // 25e6 W is past the box in W
}

void ResistorPageTest::packages()
{
    ui().ohmResPackageCB->setCurrentIndex(4);
    QCOMPARE(ui().ohmRth->value(), 95.0);
    QCOMPARE(ui().ohmResPowLB->text(), QStringLiteral("0.5W"));
    ui().ohmResPackageCB->setCurrentIndex(0);
    QCOMPARE(ui().ohmRth->value(), 200.0);
    QCOMPARE(ui().ohmResPowLB->text(), QStringLiteral("0.0625W"));
}

// The package fills the thermal resistance, a number typed over it counts in
// the temperature rise (the report took the package table's whatever the box
// held), and choosing a package puts its figure back. 0.5 W: 55 °C at 110 °C/W,
// 25 °C at 50, 47.5 °C at 95.
void ResistorPageTest::typedThermalResistance()
{
    showResistorPage(ui().OHM);
    baseUnits();
    choose(1, 0); // W from V and I
    ui().ohmResPackageCB->setCurrentIndex(2);
    ui().ohmWattCB->setCurrentText(QStringLiteral("mW"));
    enter("V 5 V");
    enter("I 100 mA");
    QCOMPARE(evaluate(), QStringList{"W =    500.000 mW : dT    55.0 °C"});
    QDoubleSpinBox *rth = ui().ohmRth;
    typeInto(rth, QStringLiteral("50"));
    QTest::keyClick(rth, Qt::Key_Enter);
    QCOMPARE(rth->value(), 50.0);
    QCOMPARE(evaluate(), QStringList{"W =    500.000 mW : dT    25.0 °C"});
    ui().ohmResPackageCB->setCurrentIndex(3);
    QCOMPARE(rth->value(), 95.0);
    QCOMPARE(evaluate(), QStringList{"W =    500.000 mW : dT    47.5 °C"});
    ui().ohmResPackageCB->setCurrentIndex(1);
}

// A result that cannot be computed shows so, not as the box's maximum (which
// read "1000000.000 uA", a real 1 A); when that box later becomes a known value
// nothing is computed from it until the user gives it a value.
void ResistorPageTest::notComputable()
{
    const QString none = QStringLiteral("not computable");
    showResistorPage(ui().OHM);
    baseUnits();
    choose(0, 0); // I from V and R
    enter("V 5 V");
    enter("R 1 Ω");
    enter("R 0 Ω"); // 5 V / 0 Ω
    QCOMPARE(ui().ohmAmp->text(), none);
    QCOMPARE(ui().ohmPower->text(), none);
    ui().ohmAmpCB->setCurrentText(QStringLiteral("uA"));
    QCOMPARE(ui().ohmAmp->text(), none);
    QCOMPARE(evaluate(), QStringList{"Note: I cannot be computed: R is 0"});

    choose(2, 0); // R from V and I: the current box is now known, without a value
    QVERIFY(ui().ohmAmp->isEnabled());
    QCOMPARE(ui().ohmAmp->text(), none);
    enter("V 6 V");
    QCOMPARE(ui().ohmOhm->text(), none); // not 6 V / 10^6 uA
    QCOMPARE(ui().ohmPower->text(), none);
    QCOMPARE(evaluate(), QStringList{"Note: R cannot be computed: I has no value"});

    // typed into, the box has its value again: 6 V / 2 uA = 3 MΩ, 6 V x 2 uA = 12 uW
    ui().ohmAmp->setFocus();
    QTest::keyClicks(ui().ohmAmp, QStringLiteral("2"));
    QCOMPARE(shown('I'), QStringLiteral("2.000 uA"));
    QCOMPARE(shown('R'), QStringLiteral("3.000 MΩ"));
    QCOMPARE(shown('P'), QStringLiteral("12.000 uW"));
    QCOMPARE(evaluate(), QStringList{"R =      3.000 MΩ"});

    // a result that can be computed again takes the text away: 1 V / 0.5 Ω = 2 A
    choose(0, 0);
    baseUnits();
    enter("V 1 V");
    enter("R 0 Ω");
    QCOMPARE(ui().ohmAmp->text(), none);
    enter("R 0.5 Ω");
    QCOMPARE(ui().ohmAmp->text(), QStringLiteral("2.000"));
    QCOMPARE(ui().ohmPower->text(), QStringLiteral("2.000"));
}

// A result past the box even in the largest unit shows so, not clamped:
// 10^6 MΩ x 10^6 A = 10^18 V = 10^15 KV; P = I²R = 10^24 W = 10^18 MW.
void ResistorPageTest::outOfRange()
{
    showResistorPage(ui().OHM);
    baseUnits();
    choose(3, 0); // V from R and I
    enter("R 1000000 MΩ");
    enter("I 1000000 A");
    QCOMPARE(ui().ohmVolt->text(), QStringLiteral("out of range"));
    QCOMPARE(ui().ohmPower->text(), QStringLiteral("out of range"));
    enter("I 1 mA"); // 10^12 Ω x 10^-3 A = 10^9 V = 10^6 KV, just fits
    QCOMPARE(shown('V'), QStringLiteral("1000000.000 KV"));
}

void ResistorPageTest::ohmReport_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("known");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("resultUnit");
    QTest::addColumn<int>("package");
    QTest::addColumn<QString>("line");
    // 5 V x 100 mA = 0.5 W, 110 °C/W on a 1206: 55 °C
    QTest::newRow("power") << 1 << 0 << "V 5 V" << "I 100 mA" << "mW" << 2 << "W =    500.000 mW : dT    55.0 °C";
    QTest::newRow("current") << 0 << 0 << "V 12 V" << "R 1 KΩ" << "mA" << 1 << "I =     12.000 mA : 7.48981e+16 e-/s";
    QTest::newRow("resistance") << 2 << 0 << "V 10 V" << "I 10 mA" << "KΩ" << 1 << "R =      1.000 KΩ";
    QTest::newRow("voltage") << 3 << 2 << "P 2 W" << "R 50 Ω" << "V" << 1 << "V =     10.000 V";
    // asked in A: the report shows the current where it reads
    QTest::newRow("current in A") << 0 << 0 << "V 1 V" << "R 10 KΩ" << "A" << 1 << "I =    100.000 uA : 6.24151e+14 e-/s";
}

void ResistorPageTest::ohmReport()
{
    QFETCH(int, measure);
    QFETCH(int, known);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, resultUnit);
    QFETCH(int, package);
    QFETCH(QString, line);
    showResistorPage(ui().OHM);
    baseUnits();
    choose(measure, known);
    ui().ohmResPackageCB->setCurrentIndex(package);
    const char result = "IPRV"[measure];
    ohmUnit(result)->setCurrentText(resultUnit);
    enter(first);
    enter(second);
    const QStringList lines = evaluate();
    QVERIFY(!ui().logStackedWidget->isHidden());
    QCOMPARE(lines, QStringList{line});
}

void ResistorPageTest::toolBoxTurnsPages()
{
    // each item with its page, by their widgets
    const std::pair<QWidget *, QWidget *> pages[] = {{ui().page, ui().page_4},
                                                     {ui().RESADJ, ui().page_2},
                                                     {ui().Attenuator, ui().page_5},
                                                     {ui().voltageDivider, ui().page_3},
                                                     {ui().OHM, ui().ohm}};
    for (const auto &[item, page] : pages) {
        ui().resistorIndex->setCurrentWidget(item);
        QCOMPARE(PageScrollArea::pageOf(ui().resistorStackedWidget->currentWidget()), page);
    }
}

void ResistorPageTest::finder_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("start");
    QTest::newRow("3.602 MΩ on E12")
        << 0 << 3.602 << 3
        << QStringList{"Results for requested resistance [ 3602000 Ω ] using E12 (10%) series:",
                       "R1  1800000 Ω  + Rs  1800000 Ω = 3600000.000 Ω (-0.056%)"};
    QTest::newRow("5.6 Ω on E24 exactly") << 1 << 5.6 << 1
                                          << QStringList{"Results for requested resistance [ 5.6 Ω ] using E24 (5%) series:",
                                                         "R1      5.6 Ω  + Rs        0 Ω =       5.600 Ω (+0.000%)", " "};
    QTest::newRow("nothing wanted") << 2 << 0.0 << 1 << QStringList{"Desired resistance must be greater than 0 Ω"};
    // Two E24 resistors reach 1 || 1 = 0.5 ohm to 9.1M + 9.1M = 18.2 Mohm; past
    // the ends the best pair was 1 || 1 at +4900 % and 9.1M + 9.1M at -81.8 %.
    const QString e24 = QStringLiteral("its values of 1 Ω to 9.1 MΩ make 500 mΩ to 18.2 MΩ with two in parallel or in series");
    QTest::newRow("10 mΩ on E24") << 1 << 10.0 << 0
                                  << QStringList{QStringLiteral("Note: the E24 (5%) series does not reach 10 mΩ: ") + e24};
    QTest::newRow("100 MΩ on E24") << 1 << 100.0 << 3
                                   << QStringList{QStringLiteral("Note: the E24 (5%) series does not reach 100 MΩ: ") + e24};
    QTest::newRow("500 mΩ on E24") << 1 << 500.0 << 0
                                   << QStringList{"Results for requested resistance [ 0.5 Ω ] using E24 (5%) series:",
                                                  "R1        1 Ω || Rp        1 Ω =       0.500 Ω (+0.000%)"};
}

void ResistorPageTest::finder()
{
    QFETCH(int, series);
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(QStringList, start);
    showResistorPage(ui().RESADJ);
    ui().resAdjSeriesCB->setCurrentIndex(series);
    ui().resAdjDesideredValueUnitCB->setCurrentIndex(unit);
    ui().resAdjDesideredValue->setValue(value);
    const QStringList lines = evaluate();
    QCOMPARE(lines.mid(0, start.size()), start);
    if (start.size() == 1)
        QCOMPARE(lines.size(), 1);
}

void ResistorPageTest::divider_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<int>("inUnit");
    QTest::addColumn<double>("vout");
    QTest::addColumn<int>("outUnit");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("5 V to 3.3 V") << 5.0 << 4 << 3.3 << 4 << 0 << 3
                                  << QStringList{"Voltage divider results for Vin = 5.000V and Vout = 3.300V",
                                                 "\t[1] R1 = 4700 Ω, R2 = 9100 Ω",
                                                 "Real voltage output: 3.297V, Error: -0.087835%", "", " "};
    // 3300 mV read through its unit: the same pair on E96, scale 100
    QTest::newRow("units and E96") << 5.0 << 4 << 3300.0 << 3 << 1 << 2
                                   << QStringList{"Voltage divider results for Vin = 5.000V and Vout = 3.300V",
                                                  "\t[1] R1 = 137 Ω, R2 = 267 Ω",
                                                  "Real voltage output: 3.304V, Error: 0.135014%", "", " "};
    QTest::newRow("output above input") << 1.0 << 4 << 2.0 << 4 << 0 << 3
                                        << QStringList{"The output voltage must be below the input voltage"};
    QTest::newRow("both zero") << 0.0 << 4 << 0.0 << 4 << 1 << 3
                               << QStringList{"Input and output voltages are both 0 V: nothing to divide"};
}

void ResistorPageTest::divider()
{
    QFETCH(double, vin);
    QFETCH(int, inUnit);
    QFETCH(double, vout);
    QFETCH(int, outUnit);
    QFETCH(int, series);
    QFETCH(int, scale);
    QFETCH(QStringList, lines);
    showResistorPage(ui().voltageDivider);
    ui().vDivInputUnitCB->setCurrentIndex(inUnit);
    ui().vDivInput->setValue(vin);
    ui().vDivOutputUnitCB->setCurrentIndex(outUnit);
    ui().vDivOutput->setValue(vout);
    ui().vDivResSeriesCB->setCurrentIndex(series);
    ui().vDivScaleCB->setCurrentIndex(scale);
    QCOMPARE(evaluate(), lines);
}

void ResistorPageTest::attenuator()
{
    showResistorPage(ui().Attenuator);
    ui().attenTypeCB->setCurrentIndex(1);
    QCOMPARE(picture(ui().attenuatorIconLB), QPixmap(":/Quarvel/images/attPi.png").toImage());
    ui().attenValue->setValue(20);
    ui().attenImpedence->setValue(600);
    // 600 x 11 / 9 and 300 x 99 / 10
    QCOMPARE(evaluate(), (QStringList{"Attenuator (Pi) of 20 dB with impedance 600 Ω:", "\tR1 = 733.333 Ω",
                                      "\tR2 =   2.970 KΩ", " "}));
    ui().attenTypeCB->setCurrentIndex(2);
    QCOMPARE(picture(ui().attenuatorIconLB), QPixmap(":/Quarvel/images/attBridgeTee.png").toImage());
    ui().attenTypeCB->setCurrentIndex(0);
    QCOMPARE(picture(ui().attenuatorIconLB), QPixmap(":/Quarvel/images/attTee.png").toImage());
}

QTEST_MAIN(ResistorPageTest)
#include "tst_resistorpage.moc"
