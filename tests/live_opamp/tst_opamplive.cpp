// The OP.AMP page of the real window: the model list read at start-up, the
// limits that follow the model and the supply, the configuration pictures, the
// data dialog, Evaluate, and a page with fewer models than start-up expects.

#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>

#include "app/dialogs/parammodifier.h"
#include "bringtofront.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

Ui_QuarvelClass &ui()
{
    return window().ui;
}

struct Bounds
{
    double supplyMin, supplyMax, supply, vinMin, vinMax, outMin, outMax, fMax;
};

Bounds bounds()
{
    Ui_QuarvelClass &u = ui();
    return {u.opampSupply->minimum(), u.opampSupply->maximum(), u.opampSupply->value(),
            u.opampVin1Min->minimum(), u.opampVin1Max->maximum(), u.opampOutMin->minimum(),
            u.opampOutMax->maximum(), u.opampFtMax->maximum()};
}

// Both inputs share the same bounds, and both frequency boxes.
void checkBounds(const Bounds &want)
{
    Ui_QuarvelClass &u = ui();
    QCOMPARE(u.opampSupply->minimum(), want.supplyMin);
    QCOMPARE(u.opampSupply->maximum(), want.supplyMax);
    QCOMPARE(u.opampSupply->value(), want.supply);
    QCOMPARE(u.opampVin1Min->minimum(), want.vinMin);
    QCOMPARE(u.opampVin2Min->minimum(), want.vinMin);
    QCOMPARE(u.opampVin1Max->maximum(), want.vinMax);
    QCOMPARE(u.opampVin2Max->maximum(), want.vinMax);
    QCOMPARE(u.opampOutMin->minimum(), want.outMin);
    QCOMPARE(u.opampOutMax->maximum(), want.outMax);
    QCOMPARE(u.opampFtMin->maximum(), want.fMax);
    QCOMPARE(u.opampFtMax->maximum(), want.fMax);
}

int modelIndex(const char *name)
{
    return ui().opampSelectCB->findText(QLatin1String(name));
}

// Sets the page's request and presses Evaluate with the OP.AMP page in front.
// The configuration is the tool box's item, by its widget.
QStringList evaluate(QWidget *configuration, double r1, int r1Unit, double vin1, double vin2, double out)
{
    Ui_QuarvelClass &u = ui();
    bringToFront(configuration);
    u.opampSupply->setValue(15);
    u.opampR1->setValue(r1);
    u.opampR1UnitCB->setCurrentIndex(r1Unit);
    u.opampVin1Min->setValue(-vin1);
    u.opampVin1Max->setValue(vin1);
    u.opampVin2Min->setValue(-vin2);
    u.opampVin2Max->setValue(vin2);
    u.opampOutMin->setValue(-out);
    u.opampOutMax->setValue(out);
    u.opampFtMin->setValue(10);
    u.opampFtMax->setValue(100);
    u.opampAmbientTemp->setValue(25);
    QuarvelFixture::clearLog();
    u.evaluatePB->click();
    return QuarvelFixture::logLines();
}

} // namespace

class OpAmpLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startup();
    void modelAndSupply();
    void configurations();
    void showData();
    void evaluateInverting();
    void evaluateDifference();
    void lowBandwidthInKilohertz();
    void slewRateLimitsTheShippedModels_data();
    void slewRateLimitsTheShippedModels();
    void dataLinesAsTheTableWritesThem_data();
    void dataLinesAsTheTableWritesThem();
    void utf8NameInReport();
    void fewerModels();
};

void OpAmpLiveTest::initTestCase()
{
    window();
}

// The shipped table fills the list in file order; start-up selects the
// sixteenth model and sets the page's limits from it.
void OpAmpLiveTest::startup()
{
    QComboBox *select = ui().opampSelectCB;
    QCOMPARE(window().opAmpList.size(), 20);
    QCOMPARE(select->count(), 20);
    for (int i = 0; i < select->count(); ++i)
        QCOMPARE(select->itemText(i), window().opAmpList.at(i).name);
    QCOMPARE(select->itemText(0), QStringLiteral("uA741"));
    QCOMPARE(select->currentIndex(), 15);
    QCOMPARE(select->currentText(), QStringLiteral("TL072"));
    QCOMPARE(select->toolTip(), QStringLiteral("Low-noise JFET-input dual, general purpose"));
    // TL072: 10 V to 36 V, GBW 3 MHz, input 3 V inside the negative rail and
    // up to the positive one, output 1.5 V inside both.
    checkBounds({5, 18, 18, -15, 18, -16.5, 16.5, 3000});
    QVERIFY(ui().opampInput2GB->isHidden());
    QVERIFY(ui().opampWidget->isEnabled());
    QVERIFY(!QuarvelFixture::logLines().join(QLatin1Char('\n')).contains(QLatin1String("opamp.dat")));
}

void OpAmpLiveTest::modelAndSupply()
{
    Ui_QuarvelClass &u = ui();
    // OPA2333: 1.8 V to 5.5 V, rail-to-rail (input 0.1 V beyond the rails,
    // output 0.03 V inside), GBW 0.35 MHz. The supply box keeps inside the
    // rating at its one decimal: at most 2.7 V.
    u.opampSelectCB->setCurrentIndex(modelIndex("OPA2333"));
    QVERIFY(u.opampSelectCB->toolTip().contains(QStringLiteral("17 µA, 1.8 V to 5.5 V")));
    checkBounds({0.9, 2.7, 2.7, -2.8, 2.8, -2.67, 2.67, 350});

    // A lower supply pulls the input and output bounds in and moves a value
    // that no longer fits; the frequency bounds stay.
    u.opampOutMax->setValue(1);
    u.opampSupply->setValue(0.9);
    checkBounds({0.9, 2.7, 0.9, -1.0, 1.0, -0.87, 0.87, 350});
    QCOMPARE(u.opampOutMax->value(), 0.87);

    // Back to a ±18 V part, then a ±12 V supply.
    u.opampSelectCB->setCurrentIndex(modelIndex("TL072"));
    checkBounds({5, 18, 18, -15, 18, -16.5, 16.5, 3000});
    u.opampSupply->setValue(12);
    checkBounds({5, 18, 12, -9, 12, -10.5, 10.5, 3000});

    // OP27's UTF-8 description reaches the tool tip intact.
    u.opampSelectCB->setCurrentIndex(modelIndex("OP27"));
    QCOMPARE(u.opampSelectCB->toolTip(),
             QStringLiteral("Low-noise precision bipolar single: 3 nV/√Hz, 10 µV offset"));
    u.opampSelectCB->setCurrentIndex(modelIndex("TL072"));
}

// Each configuration shows its schematic; the two-input ones show input 2.
void OpAmpLiveTest::configurations()
{
    Ui_QuarvelClass &u = ui();
    struct Configuration
    {
        QWidget *item;
        const char *picture;
        bool twoInputs;
    };
    for (const Configuration &c : {Configuration{u.invertingSummer, "opAmpInvSum", true},
                                   Configuration{u.notInverting, "opAmpNotInv", false},
                                   Configuration{u.difference, "opAmpDiff", true},
                                   Configuration{u.inverting, "opAmpInv", false}}) {
        u.opAmpIndex->setCurrentWidget(c.item);
        const QImage want = QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(c.picture))).toImage();
        QVERIFY(!want.isNull());
        QCOMPARE(u.opampPixmap->pixmap(Qt::ReturnByValue).toImage(), want);
        QCOMPARE(u.opampInput2GB->isHidden(), !c.twoInputs);
    }
}

// The data button shows the selected model's figures, read-only, and changes
// nothing on the page however the dialog ends.
void OpAmpLiveTest::showData()
{
    Ui_QuarvelClass &u = ui();
    u.opampSelectCB->setCurrentIndex(modelIndex("TL072"));
    const Bounds before = bounds();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ParamModifier *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("TL072"));
        const struct { int row; const char *label; const char *unit; double value; const char *text; } rows[] = {
            {0, "Min. supply voltage:", "±V", 5, "5"},
            {1, "Max. supply voltage:", "±V", 18, "18"},
            {2, "GBW:", "MHz", 3, "3.0"},
            {5, "Input bias current:", "pA", 65, "65.0"},
            {6, "Vn at 1 kHz:", "nV/rtHz", 18, "18.0"},
            {7, "CMRR:", "dB", 86, "86.0"},
            {9, "Input C.M.H. (to negative):", "V", -3, "-3.0"},
            {12, "Output swing (to positive):", "V", 1.5, "1.5"},
        };
        for (const auto &r : rows) {
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("paramLabel_%1").arg(r.row))->text(),
                     QString::fromUtf8(r.label));
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("unitParam_%1").arg(r.row))->text(),
                     QString::fromUtf8(r.unit));
            QCOMPARE(dialog->paramValue(r.row), r.value);
            QCOMPARE(dialog->findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(r.row))->text(),
                     QLatin1String(r.text));
        }
        for (int i = 0; i < 16; ++i) {
            auto *box = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(i));
            QCOMPARE(box->isVisible(), i < 13);
            QCOMPARE(box->isEnabled(), i >= 13);
        }
        dialog->findChild<QPushButton *>(QStringLiteral("applyPB"))->click();
    });
    QObject guard;     // a dialog left open by a failed check is closed
    QTimer::singleShot(5000, &guard, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    u.opampShowSettingsTB->click();
    QVERIFY(seen);
    const Bounds after = bounds();
    QCOMPARE(after.supply, before.supply);
    QCOMPARE(after.outMax, before.outMax);

    // A model whose rails are not whole volts shows them to the hundredth.
    u.opampSelectCB->setCurrentIndex(modelIndex("OPA2333"));
    QString maxSupply;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<ParamModifier *>(QApplication::activeModalWidget())) {
            maxSupply = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("param_1"))->text();
            dialog->reject();
        }
    });
    window().ElectronicsOpAmpShowData();
    QCOMPARE(maxSupply, QStringLiteral("2.75"));
    u.opampSelectCB->setCurrentIndex(modelIndex("TL072"));
}

// Evaluate on the page prints the design of the configuration in front, from
// the page's boxes and the selected model (TL072: GBW 3 MHz, 18 nV/rtHz).
// Bandwidth 3 / 11 MHz = 273 kHz. Noise bandwidth of the 10 to 100 kHz band,
// shared by both noises: (pi/2) 100^2 / 110 kHz = 142.80 kHz. Op-amp 18 x
// sqrt(142.80 kHz) = 6.802 uV; resistors 10K||100K at 298.15 K = 4.623 uV; at
// the output sqrt(4.623^2 + 6.802^2) x 11 = 90.47 uV.
void OpAmpLiveTest::evaluateInverting()
{
    ui().opampSelectCB->setCurrentIndex(modelIndex("TL072"));
    ui().opampPrintDataCB->setChecked(false);
    const QStringList lines = evaluate(ui().inverting, 10, 2, 0.1, 0.1, 1);
    const QStringList want = {
        "Inverting Amplifier calculator with TL072",
        "Constraints:",
        "Power supply    : 15.000 ±V",
        "Input  signal   : -0.100   V :  0.100 V",
        "Output signal   : -1.000   V :  1.000 V",
        "Frequency Range : 10.000 KHz : 100.000 KHz",
        "\tR1              =  10.00 KΩ",
        "\tR2              =  100.0 KΩ",
        "\tGain            =  -10.0",
        "\tBandwidth       =    273 KHz - Requested bandwidth matched.",
        "\tSlew rate       =  0.628 V/us",
        "\tAmplifier Noise =    6.8 uVrms",
        "\tThermal Noise   =    4.6 uVrms",
        "\tTotal   Noise   =   90.5 uVrms",
        " "};
    QCOMPARE(lines, want);
}

// The difference circuit reads both inputs, R1 in ohms and prints the model
// data: G1 = 2/0.4 = 5, G2 = 2/0.2 = 10, R2 = 470/10 = 47, R3 = 470 x (11/5 - 1) = 564.
void OpAmpLiveTest::evaluateDifference()
{
    ui().opampSelectCB->setCurrentIndex(modelIndex("TL072"));
    ui().opampPrintDataCB->setChecked(true);
    const QStringList lines = evaluate(ui().difference, 470, 1, 0.2, 0.1, 1);
    ui().opampPrintDataCB->setChecked(false);
    QCOMPARE(lines.first(), QStringLiteral("Difference Amplifier calculator with TL072"));
    QCOMPARE(lines.mid(3, 2), (QStringList{"Input  signal 1 : -0.200   V :  0.200 V",
                                           "Input  signal 2 : -0.100   V :  0.100 V"}));
    QCOMPARE(lines.mid(7, 8), (QStringList{"OpAmp data      :", "- GBW                =   3.0 MHz",
                                           "- Slew rate          =  13.0 V/uS", "- Vos                =   3.0 mV",
                                           "- Vn at 1 kHz        =  18.0 nV/rtHz",
                                           "- Input bias current =  65.0 pA", "- CMRR               =  86.0 dB",
                                           "- Output current     =  40.0 mA"}));
    QCOMPARE(lines.mid(15, 5), (QStringList{"\tR1              =  470.0 Ω", "\tR2              =  47.00 Ω",
                                            "\tR3              =  564.0 Ω", "\tGain Vin 1      =    5.0",
                                            "\tGain Vin 2      =  -10.0"}));
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("Resistor")));   // unequal spans
    QCOMPARE(lines.last(), QStringLiteral(" "));
}

// OPA2333 (GBW 0.35 MHz) at inverting gain 10, noise gain 11: 0.35 / 11 MHz =
// 31.8 kHz, which "%6.1lf MHz" showed as 0.0 MHz.
void OpAmpLiveTest::lowBandwidthInKilohertz()
{
    ui().opampSelectCB->setCurrentIndex(modelIndex("OPA2333"));
    ui().opampPrintDataCB->setChecked(false);
    const QStringList lines = evaluate(ui().inverting, 10, 2, 0.1, 0.1, 1);
    QVERIFY(lines.contains(QStringLiteral("\tBandwidth       =   31.8 KHz - Requested bandwidth NOT matched.")));
    ui().opampSelectCB->setCurrentIndex(modelIndex("TL072"));
}

// The shipped table's slew rates reach the verdict: +-1 V at 100 kHz needs
// 0.628 V/us; at inverting gain 1 (noise gain 2) every model here has the
// small-signal bandwidth, and these three lacked only the slew rate, yet the
// page said "matched". Full output up to SR / 2 pi MHz (by hand).
void OpAmpLiveTest::slewRateLimitsTheShippedModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("slew");
    QTest::newRow("uA741") << "uA741" << "0.5 V/us, full output up to 79.6 KHz";
    QTest::newRow("LM324") << "LM324" << "0.5 V/us, full output up to 79.6 KHz";
    QTest::newRow("MCP6002") << "MCP6002" << "0.6 V/us, full output up to 95.5 KHz";
}

void OpAmpLiveTest::slewRateLimitsTheShippedModels()
{
    QFETCH(QString, model);
    QFETCH(QString, slew);
    ui().opampSelectCB->setCurrentIndex(ui().opampSelectCB->findText(model));
    ui().opampPrintDataCB->setChecked(false);
    const QStringList lines = evaluate(ui().inverting, 10, 2, 1, 1, 1);   // the supply box holds MCP6002's +-3 V
    QVERIFY2(lines.filter(QStringLiteral("Bandwidth")).value(0).endsWith(
                 QStringLiteral(" - Requested bandwidth NOT matched (slew rate).")),
             qPrintable(lines.join('|')));
    QCOMPARE(lines.filter(QStringLiteral("Slew rate")),
             QStringList{QStringLiteral("\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews ") + slew});
    ui().opampSelectCB->setCurrentIndex(modelIndex("TL072"));
}

// "Print OpAmp data" with the shipped models whose figures have more than
// one decimal: each line shows its figure as sys/electronics/opamp.dat
// writes it (fields 5 to 11), by hand from the file, where one decimal
// showed OP27's 0.01 mV offset as 0.0 mV and OPA2333's 0.35 MHz as 0.3 MHz.
void OpAmpLiveTest::dataLinesAsTheTableWritesThem_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("figures");   // GBW, slew rate, Vos, Vn, bias current, CMRR, output current
    QTest::newRow("OP07") << "OP07" << QStringList{"  0.6", "  0.3", " 0.06", " 10.0", "1800.0", "120.0", " 30.0"};
    QTest::newRow("OP27") << "OP27" << QStringList{"  8.0", "  2.8", " 0.01", "  3.0", "10000.0", "126.0", " 25.0"};
    QTest::newRow("OPA2333") << "OPA2333" << QStringList{" 0.35", " 0.16", "0.002", " 55.0", " 70.0", "130.0", "  5.0"};
    QTest::newRow("OPA340") << "OPA340" << QStringList{"  5.5", "  6.0", " 0.15", " 25.0", "  0.2", " 80.0", " 50.0"};
    QTest::newRow("LMC6482") << "LMC6482" << QStringList{"  1.5", "  1.3", " 0.11", " 37.0", " 0.02", " 82.0", " 20.0"};
    QTest::newRow("OPA350") << "OPA350" << QStringList{" 38.0", " 22.0", " 0.15", " 16.0", "  0.5", " 76.0", " 40.0"};
}

void OpAmpLiveTest::dataLinesAsTheTableWritesThem()
{
    QFETCH(QString, model);
    QFETCH(QStringList, figures);
    ui().opampSelectCB->setCurrentIndex(ui().opampSelectCB->findText(model));
    QCOMPARE(ui().opampSelectCB->currentText(), model);
    ui().opampPrintDataCB->setChecked(true);
    const QStringList lines = evaluate(ui().inverting, 10, 2, 0.1, 0.1, 1);
    ui().opampPrintDataCB->setChecked(false);
    ui().opampSelectCB->setCurrentIndex(modelIndex("TL072"));
    const QStringList want = {
        "OpAmp data      :",
        "- GBW                = " + figures[0] + " MHz",
        "- Slew rate          = " + figures[1] + " V/uS",
        "- Vos                = " + figures[2] + " mV",
        "- Vn at 1 kHz        = " + figures[3] + " nV/rtHz",
        "- Input bias current = " + figures[4] + " pA",
        "- CMRR               = " + figures[5] + " dB",
        "- Output current     = " + figures[6] + " mA"};
    QCOMPARE(lines.mid(lines.indexOf(want.first()), 8), want);
}

// A model name outside Latin-1 is printed as it is.
void OpAmpLiveTest::utf8NameInReport()
{
    Quarvel &w = window();
    OpAmpData extra = w.opAmpList.at(modelIndex("TL072"));
    extra.name = QStringLiteral("µA741 Ω√");
    w.opAmpList.append(extra);
    ui().opampSelectCB->addItem(extra.name);
    ui().opampSelectCB->setCurrentIndex(ui().opampSelectCB->count() - 1);
    const QStringList lines = evaluate(ui().inverting, 10, 2, 0.1, 0.1, 1);
    QCOMPARE(lines.first(), QStringLiteral("Inverting Amplifier calculator with µA741 Ω√"));
    QVERIFY(w.ElectronicsLoadOpAmpData());
    QCOMPARE(ui().opampSelectCB->count(), 20);
}

// With fewer models than start-up's sixteenth, or none, every slot stays
// within the table.
void OpAmpLiveTest::fewerModels()
{
    Quarvel &w = window();
    Ui_QuarvelClass &u = ui();
    const QList<OpAmpData> shipped = w.opAmpList;

    u.opampSelectCB->clear();          // runs the model slot with index -1
    w.opAmpList.clear();
    const Bounds none = bounds();
    w.ElectronicsOpAmpType(15);
    w.ElectronicsOpAmpType(0);
    w.ElectronicsOpAmpSupply(10);
    u.opampSupply->setValue(7);
    QWidget *opened = nullptr;
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget();
        if (opened)
            opened->close();
    });
    w.ElectronicsOpAmpShowData();
    QVERIFY(!opened);
    QCOMPARE(bounds().outMax, none.outMax);
    QuarvelFixture::clearLog();
    w.ElectronicsOpAmpReport();
    QCOMPARE(QuarvelFixture::logLines(),
             QStringList{"No op-amp model is selected: there is nothing to design with."});

    // Three models: the first is selected as it is added; index 15 is ignored.
    for (int i = 0; i < 3; ++i) {
        w.opAmpList.append(shipped.at(i));
        u.opampSelectCB->addItem(shipped.at(i).name);
    }
    QCOMPARE(u.opampSelectCB->currentIndex(), 0);
    checkBounds({5, 18, 18, -16, 16, -16, 16, 1000});       // uA741
    w.ElectronicsOpAmpType(15);
    checkBounds({5, 18, 18, -16, 16, -16, 16, 1000});
    u.opampSelectCB->setCurrentIndex(2);                     // LM324 from 3 V to 32 V
    checkBounds({1.5, 16, 16, -16, 14.5, -15.995, 14.5, 1200});

    QVERIFY(w.ElectronicsLoadOpAmpData());
    QCOMPARE(w.opAmpList.size(), 20);
    QCOMPARE(u.opampSelectCB->count(), 20);
}

QTEST_MAIN(OpAmpLiveTest)
#include "tst_opamplive.moc"
