// The For Dummies pages of the real window: the page switch and Evaluate, the
// LED preset and report, the NE555 modes and the live LM317 page with its two
// parameter dialogs.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBox>
#include <QtTest>

#include "bringtofront.h"
#include "dialogs/parammodifier.h"
#include "windowfit.h"
#include "modal.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using QuarvelFixture::window;

class DummiesLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageSwitch();
    void ledReport();
    void ledPresetInShownUnit_data();
    void ledPresetInShownUnit();
    void ne555Modes();
    void lm317StartUp();
    void lm317InputLimitsOutput();
    void lm317HeatSink();
    void lm317JunctionDialog();
    void lm317HeatSinkDialog();
    void lm317DialogsTakeNoNegative_data();
    void lm317DialogsTakeNoNegative();
};

static QStringList report(void (Quarvel::*slot)())
{
    QuarvelFixture::clearLog();
    (window().*slot)();
    return QuarvelFixture::logLines();
}

// Runs the slot while the parameter dialog it opens gets values (row, value)
// and is applied, or is left with "Cancel".
static void runParamDialog(void (Quarvel::*slot)(), QList<QPair<int, double>> values, bool apply)
{
    Modal::whenShown<ParamModifier>([values, apply](ParamModifier *d) {
        for (const auto &v : values)
            d->findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(v.first))->setValue(v.second);
        QTest::mouseClick(d->findChild<QPushButton *>(apply ? QStringLiteral("applyPB") : QStringLiteral("cancelPB")),
                          Qt::LeftButton);
    });
    (window().*slot)();
}

static void setLm317(double vin, double vout, double current, double ambient, bool heatSink)
{
    Ui_QuarvelClass &ui = window().ui;
    ui.lm317Vin->setValue(vin);
    ui.lm317voltageOutput->setValue(vout);
    ui.lm317userCurrent->setValue(current);
    ui.lm317AmbientTemp->setValue(ambient);
    ui.lm317UseHeatSink->setChecked(heatSink);
    window().ElectronicsLM317UseHeatSink(heatSink);
}

void DummiesLiveTest::initTestCase()
{
    window();
}

void DummiesLiveTest::pageSwitch()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.lm317);
    QCOMPARE(PageScrollArea::pageOf(ui.dummiesStackedWidget->currentWidget())->objectName(), QStringLiteral("page_27"));
    QVERIFY(!ui.evaluatePB->isEnabled());
    ui.dummiesIndex->setCurrentWidget(ui.ne555);
    QCOMPARE(PageScrollArea::pageOf(ui.dummiesStackedWidget->currentWidget())->objectName(), QStringLiteral("page_20"));
    QVERIFY(ui.evaluatePB->isEnabled());
    ui.dummiesIndex->setCurrentWidget(ui.lm317);
    ui.dummiesIndex->setCurrentWidget(ui.ledCalculator);
    QVERIFY(ui.evaluatePB->isEnabled());
}

void DummiesLiveTest::ledReport()
{
    // the form's values: (5 - 1.8) / 10 mA
    QCOMPARE(report(&Quarvel::ElectronicsForDummiesLed), QStringList{QStringLiteral("R =   320.0 Ω, Rw = 0.032 W")});
    Ui_QuarvelClass &ui = window().ui;
    ui.ledDummyAmp->setValue(0);
    QCOMPARE(report(&Quarvel::ElectronicsForDummiesLed),
             QStringList{QStringLiteral("Note: the LED current is zero, so no resistor sets it")});
    ui.ledDummyAmp->setValue(10);
}

void DummiesLiveTest::ledPresetInShownUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unitAfter");
    QTest::addColumn<QString>("line");
    // (5 - 3.3) / 10 mA = 170 ohm, 0.017 W
    QTest::newRow("blue in mV") << 3 << 5 << 3300.0 << 3 << "R =   170.0 Ω, Rw = 0.017 W";
    QTest::newRow("blue in V") << 4 << 5 << 3.3 << 4 << "R =   170.0 Ω, Rw = 0.017 W";
    // 3.3e6 uV is beyond the box, 0.0033 KV below its three decimals: volts then
    QTest::newRow("blue in uV") << 2 << 5 << 3.3 << 4 << "R =   170.0 Ω, Rw = 0.017 W";
    QTest::newRow("blue in KV") << 5 << 5 << 3.3 << 4 << "R =   170.0 Ω, Rw = 0.017 W";
    // (5 - 2.6) / 10 mA = 240 ohm
    QTest::newRow("green in mV") << 3 << 4 << 2600.0 << 3 << "R =   240.0 Ω, Rw = 0.024 W";
}

void DummiesLiveTest::ledPresetInShownUnit()
{
    Ui_QuarvelClass &ui = window().ui;
    QFETCH(int, unit);
    QFETCH(int, colour);
    ui.ledDummyCB->setCurrentIndex(0);
    ui.ledDummyForwardVoltCB->setCurrentIndex(unit);
    ui.ledDummyCB->setCurrentIndex(colour);
    QTEST(ui.ledDummyForwardVolt->value(), "value");
    QTEST(ui.ledDummyForwardVoltCB->currentIndex(), "unitAfter");
    QTEST(report(&Quarvel::ElectronicsForDummiesLed).first(), "line");
    ui.ledDummyForwardVoltCB->setCurrentIndex(4);
}

void DummiesLiveTest::ne555Modes()
{
    Ui_QuarvelClass &ui = window().ui;
    QCOMPARE(report(&Quarvel::ElectronicsForDummiesNE555eval),
             (QStringList{QStringLiteral("555 Pulse width =   0.011000 s,  11.000 ms"), QStringLiteral(" ")}));
    ui.ne555ModeCB->setCurrentIndex(1);
    QVERIFY(ui.R2_555->isEnabled());
    QVERIFY(ui.R2_555CB->isEnabled());
    QVERIFY(!ui.C2_555->isEnabled());
    QVERIFY(ui.pixmap555_1->pixmap(Qt::ReturnByValue).toImage()
            == QPixmap(QStringLiteral(":/Quarvel/images/ne555_2.png")).toImage());
    const QStringList lines = report(&Quarvel::ElectronicsForDummiesNE555eval);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("High level period t1  =  76.230 ms"));
    QCOMPARE(lines[3], QStringLiteral("Square wave frequency =   6.871 Hz"));
    QCOMPARE(lines[4], QStringLiteral("Duty cycle            =  52.381 % "));
    // units: R2 of 10 in MΩ gives t2 = 0.693 * 10 M * 10 uF = 69.3 s
    ui.R2_555CB->setCurrentIndex(3);
    QCOMPARE(report(&Quarvel::ElectronicsForDummiesNE555eval)[1],
             QStringLiteral("Low  level period t2  = 69300.000 ms"));
    ui.R2_555CB->setCurrentIndex(2);
    ui.ne555ModeCB->setCurrentIndex(0);
    QVERIFY(!ui.R2_555->isEnabled());
    QVERIFY(ui.pixmap555_1->pixmap(Qt::ReturnByValue).toImage()
            == QPixmap(QStringLiteral(":/Quarvel/images/ne555_1.png")).toImage());
}

// The page agrees with its inputs from the start, output bounded by Vin - 3.
void DummiesLiveTest::lm317StartUp()
{
    Ui_QuarvelClass &ui = window().ui;
    QCOMPARE(ui.lm317R2value->text(), QStringLiteral("720"));
    QCOMPARE(ui.lm317Power->text(), QStringLiteral("0.400 W"));
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("53.0 °C"));
    QVERIFY(ui.lm317AlertLB->isHidden());
    QCOMPARE(ui.lm317voltageOutput->maximum(), 6.0);
}

void DummiesLiveTest::lm317InputLimitsOutput()
{
    Ui_QuarvelClass &ui = window().ui;
    setLm317(9.0, 5.0, 0.1, 25.0, false);
    ui.lm317Vin->setValue(7.0);
    QCOMPARE(ui.lm317voltageOutput->maximum(), 4.0);
    QCOMPARE(ui.lm317voltageOutput->value(), 4.0);
    // (4 / 1.25 - 1) * 240 = 528; 3 V * 0.1 A; 25 + 70 * 0.3
    QCOMPARE(ui.lm317R2value->text(), QStringLiteral("528"));
    QCOMPARE(ui.lm317Power->text(), QStringLiteral("0.300 W"));
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("46.0 °C"));
    ui.lm317voltageOutput->setValue(1.25);
    QCOMPARE(ui.lm317R2value->text(), QStringLiteral("0"));
    ui.lm317Vin->setValue(9.0);
    QCOMPARE(ui.lm317voltageOutput->maximum(), 6.0);
}

void DummiesLiveTest::lm317HeatSink()
{
    Ui_QuarvelClass &ui = window().ui;
    setLm317(9.0, 5.0, 0.1, 25.0, true);
    // 25 + (26 + 5) * 0.4
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("37.4 °C"));
    QVERIFY(ui.lm317HeatSintTypeTB->isEnabled());
    setLm317(9.0, 5.0, 0.1, 25.0, false);
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("53.0 °C"));
}

void DummiesLiveTest::lm317JunctionDialog()
{
    Ui_QuarvelClass &ui = window().ui;
    setLm317(10.0, 5.0, 0.5, 25.0, false);
    // left with "Cancel": nothing changes; 25 + 70 * 2.5
    runParamDialog(&Quarvel::ElectronicsLM317SetJuncTemp, {{0, 50.0}, {1, 9.0}}, false);
    QCOMPARE(window().lm317ThermalResJA, 70.0);
    QCOMPARE(window().lm317ThermalResJC, 5.0);
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("200.0 °C"));
    QVERIFY(!ui.lm317AlertLB->isHidden()); // 200 degC
    // applied: the page follows at once; 25 + 50 * 2.5 = 150 shows the alert
    runParamDialog(&Quarvel::ElectronicsLM317SetJuncTemp, {{0, 50.0}, {1, 4.0}}, true);
    QCOMPARE(window().lm317ThermalResJA, 50.0);
    QCOMPARE(window().lm317ThermalResJC, 4.0);
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("150.0 °C"));
    QVERIFY(!ui.lm317AlertLB->isHidden());
    ui.lm317userCurrent->setValue(0.4); // 25 + 50 * 2 = 125
    QVERIFY(ui.lm317AlertLB->isHidden());
    runParamDialog(&Quarvel::ElectronicsLM317SetJuncTemp, {{0, 70.0}, {1, 5.0}}, true);
}

void DummiesLiveTest::lm317HeatSinkDialog()
{
    Ui_QuarvelClass &ui = window().ui;
    setLm317(9.0, 5.0, 0.1, 25.0, true);
    runParamDialog(&Quarvel::ElectronicsLM317SetHeatSinkType, {{0, 10.0}}, false);
    QCOMPARE(window().lm317HeatSinkRes, 26.0);
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("37.4 °C"));
    // 25 + (10 + 5) * 0.4 = 31
    runParamDialog(&Quarvel::ElectronicsLM317SetHeatSinkType, {{0, 10.0}}, true);
    QCOMPARE(window().lm317HeatSinkRes, 10.0);
    QCOMPARE(ui.lm317temp->text(), QStringLiteral("31.0 °C"));
    runParamDialog(&Quarvel::ElectronicsLM317SetHeatSinkType, {{0, 26.0}}, true);
    setLm317(9.0, 5.0, 0.1, 25.0, false);
}

// A thermal resistance below zero (a junction colder than the air around it)
// cannot be entered: not typed, not set, and "Apply" hands back no negative.
void DummiesLiveTest::lm317DialogsTakeNoNegative_data()
{
    QTest::addColumn<bool>("junction"); // the junction dialog, else the heat-sink one
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("temperature"); // 9 V in, 5 V out, 0.1 A: 0.4 W
    QTest::newRow("junction") << true << 2 << "25.0 °C";    // 25 + 0 * 0.4
    QTest::newRow("heat sink") << false << 1 << "27.0 °C";  // 25 + (0 + 5) * 0.4
}

void DummiesLiveTest::lm317DialogsTakeNoNegative()
{
    QFETCH(bool, junction);
    QFETCH(int, rows);
    QFETCH(QString, temperature);
    Quarvel &w = window();
    setLm317(9.0, 5.0, 0.1, 25.0, !junction);
    QList<double> minimums, typed;
    Modal::whenShown<ParamModifier>([&](ParamModifier *d) {
        for (int row = 0; row < rows; ++row) {
            auto *box = d->findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(row));
            minimums << box->minimum();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("-20"));
            typed << box->value();
            box->setValue(-1e6);
        }
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("applyPB")), Qt::LeftButton);
    });
    if (junction)
        w.ElectronicsLM317SetJuncTemp();
    else
        w.ElectronicsLM317SetHeatSinkType();

    QCOMPARE(minimums.size(), rows);
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(minimums[row], 0.0);
        QVERIFY2(typed[row] >= 0, qPrintable(QString::number(typed[row])));
    }
    if (junction) {
        QCOMPARE(w.lm317ThermalResJA, 0.0);
        QCOMPARE(w.lm317ThermalResJC, 0.0);
    } else {
        QCOMPARE(w.lm317HeatSinkRes, 0.0);
    }
    QCOMPARE(w.ui.lm317temp->text(), temperature);

    w.lm317ThermalResJA = 70.0;
    w.lm317ThermalResJC = 5.0;
    w.lm317HeatSinkRes = 26.0;
    setLm317(9.0, 5.0, 0.1, 25.0, false);
}

QTEST_MAIN(DummiesLiveTest)
#include "tst_dummieslive.moc"
