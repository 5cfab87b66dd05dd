// The RLC sub-tab, the Noise sub-tab and the Antenna pages in the real window:
// values and unit boxes set by object name, the report run through the
// Evaluate dispatch and read back from the log.

#include <QComboBox>
#include <cmath>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>

#include "pages/multicoil_picture.h"
#include "bringtofront.h"
#include "quarvelfixture.h"
#include "reorder.h"
#include "timebudget.h"
#include "typing.h"
#include "quarvelform.h"

using QuarvelFixture::find;

namespace {

Quarvel &win()
{
    return QuarvelFixture::window();
}

void setValue(const char *name, double value, int unitIndex = -1)
{
    find<QDoubleSpinBox>(name)->setValue(value);
    if (unitIndex >= 0)
        find<QComboBox>((QByteArray(name) + "UnitCB").constData())->setCurrentIndex(unitIndex);
}

// Brings a page to the front by its widgets, never by position (w is a
// tool-box item, chosen as a click chooses it, or the page itself) and runs
// Evaluate.
QStringList evaluate(QWidget *w)
{
    bringToFront(w);
    QuarvelFixture::clearLog();
    win().exposedWidget(true);
    return QuarvelFixture::logLines();
}

} // namespace

class RlcLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void rlcStartsInDcConfiguration();
    void rlcParallelTankThroughItsWidgets();
    void rlcNanohenry();
    void rlcConfigurationSwitch_data();
    void rlcConfigurationSwitch();
    void rlcToolBoxMapsOntoTheStack();
    void singleLayerCoilWritesBack();
    void singleLayerCoilInInches();
    void singleLayerCoilSpacedTurns();
    void coilsDrawnOutGiveNoInductance();
    void multiLayerCoilRefusesTooManyTurns();
    void multiLayerOneTurnPerLayer_data();
    void multiLayerOneTurnPerLayer();
    void multiLayerReportAgreesWithItsBoxes();
    void multiLayerInsulationBelowTheWire();
    void multiLayerPicture();
    void multiLayerDrawingPlacesD_data();
    void multiLayerDrawingPlacesD();
    void multiLayerDrawingEndView_data();
    void multiLayerDrawingEndView();
    void multiLayerPictureFollowsThePage();
    void solenoidForceFollowsItsInputs();
    void noisePanelSwitches();
    void noiseReportsTheShownCalculator();
    void antennaPagesFollowTheToolBox();
};

void RlcLiveTest::rlcStartsInDcConfiguration()
{
    // Start-up state: the DC R-C circuit, 1000 ohm, 22 uF, 10 V.
    const QStringList lines = evaluate(win().ui.rlcCalculator);
    QCOMPARE(PageScrollArea::pageOf(win().ui.rlcStackedWidget->currentWidget()), win().ui.page_16);
    QCOMPARE(lines, (QStringList{"R-C Serial in DC *****************************", "1) Resistance  = 1000.000 Ω",
                                 "2) Capacitance =   22.000 μF", "3) Voltage     =   10.000 V", " ",
                                 "\tTime Constant =   22.000 ms @ 63.2%,  110.000 ms @ 99.3%",
                                 "\tMax. Energy   =    1.100 mJ", "\tMax. Current  =   10.000 mA",
                                 "\tMax. Charge   =  220.000 uC", " "}));
}

void RlcLiveTest::rlcParallelTankThroughItsWidgets()
{
    // 1 KOhm | 10 mH | 1 uF at 1 KHz: Q = R sqrt(C / L) = 10 (hand calculation).
    find<QComboBox>("rlcCalcConfigCB")->setCurrentIndex(8);
    setValue("rlcCalcRes", 1);
    find<QComboBox>("rlcCalcResCB")->setCurrentIndex(2);
    setValue("rlcCalcInd", 10);
    find<QComboBox>("rlcCalcIndCB")->setCurrentIndex(1);
    setValue("rlcCalcCap", 1);
    find<QComboBox>("rlcCalcCapCB")->setCurrentIndex(1);
    setValue("rlcCalcFreq", 1);
    find<QComboBox>("rlcCalcFreqCB")->setCurrentIndex(1);
    QCOMPARE(win().ElectronicsRlcGetRes(), 1000.0);
    QCOMPARE(win().ElectronicsRlcGetFrq(), 1000.0);
    const QStringList lines = evaluate(win().ui.rlcCalculator);
    QCOMPARE(lines.mid(0, 6), (QStringList{"R-L-C Parallel *********************************",
                                           "1) Resistance  =    1.000 KΩ", "2) Inductance  =   10.000 mH",
                                           "3) Capacitance =    1.000 μF", "4) Frequency   =    1.000 KHz", " "}));
    QVERIFY(lines.contains(QStringLiteral("\tTotal RLC impedance |Zrlc| =  103.262 Ω")));
    QVERIFY(lines.contains(QStringLiteral("\tQuality factor           Q =   10.000")));
}

void RlcLiveTest::rlcNanohenry()
{
    // The fourth inductance item is nH: 10 nH with 1 uF resonate at
    // 1 / (2 pi sqrt(1e-8 x 1e-6)) = 1591549.431 Hz.
    find<QComboBox>("rlcCalcConfigCB")->setCurrentIndex(3);
    setValue("rlcCalcInd", 10);
    find<QComboBox>("rlcCalcIndCB")->setCurrentIndex(3);
    setValue("rlcCalcCap", 1);
    find<QComboBox>("rlcCalcCapCB")->setCurrentIndex(1);
    QCOMPARE(win().ElectronicsRlcGetInd(), 10e-9);
    const QStringList lines = evaluate(win().ui.rlcCalculator);
    QCOMPARE(lines.at(1), QStringLiteral("1) Inductance  =   10.000 nH"));
    QVERIFY(lines.contains(QStringLiteral("\tResonant frequency    f0 = 1591549.431 Hz")));
}

void RlcLiveTest::rlcConfigurationSwitch_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("picture");
    QTest::newRow("DC R-C") << 0 << "RCV" << "rlc_s1";
    QTest::newRow("AC R-C") << 1 << "RCf" << "rlc_s1a";
    QTest::newRow("L-C series") << 3 << "LCf" << "rlc_s3";
    QTest::newRow("R-L-C parallel") << 8 << "RLCf" << "rlc_p4";
}

void RlcLiveTest::rlcConfigurationSwitch()
{
    QFETCH(int, config);
    QFETCH(QString, shown);
    QFETCH(QString, picture);
    win().ui.rlcCalcConfigCB->setCurrentIndex(config == 0 ? 1 : 0); // make sure the index changes
    win().ui.rlcCalcConfigCB->setCurrentIndex(config);
    const QPair<QChar, const char *> boxes[] = {{'R', "rlcCalcResGB"}, {'L', "rlcCalcIndGB"}, {'C', "rlcCalcCapGB"},
                                                {'f', "rlcCalcFreqGB"}, {'V', "rlcCalcVoltGB"}};
    for (const auto &box : boxes)
        QCOMPARE(!find<QGroupBox>(box.second)->isHidden(), shown.contains(box.first));
    const QImage expected = QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(picture)).toImage();
    QCOMPARE(win().ui.rlcConfigTypeLB->pixmap(Qt::ReturnByValue).toImage(), expected);
}

void RlcLiveTest::rlcToolBoxMapsOntoTheStack()
{
    // Each item of the list shows the page that holds its boxes, and Evaluate
    // prints that page's report, wherever the list puts the item: the stack
    // holds the RLC calculator before the solenoid, the list after it. With
    // the list reordered, a table of positions showed the solenoid for the
    // multi-layer coil.
    Ui_QuarvelClass &ui = win().ui;
    QToolBox *list = ui.rlcIndex;
    const QList<QWidget *> items{ui.createInductance, ui.multiLayerCoil, ui.solenoidForce, ui.rlcCalculator};
    const QList<QWidget *> boxes{ui.indCalTurn, ui.mlCoilNt, ui.solenoidTurns, ui.rlcCalcConfigCB};
    // the report's title (the calculator's names its circuit, "... *****"); the solenoid has none
    const QStringList titles{"Round Coil Inductance Calculator", "Multi-Layer Coil - Inductance Calculator", "",
                             "*****"};
    const auto eachItemShowsItsPage = [&]() {
        for (int i = 0; i < items.size(); ++i) {
            const QStringList lines = evaluate(items.at(i));
            QVERIFY2(ui.rlcStackedWidget->currentWidget()->isAncestorOf(boxes.at(i)),
                     qPrintable(items.at(i)->objectName()));
            if (titles.at(i).isEmpty())
                QVERIFY(!ui.evaluatePB->isEnabled());
            else
                QVERIFY2(!lines.filter(titles.at(i)).isEmpty(), qPrintable(lines.join('|')));
        }
    };
    eachItemShowsItsPage();
    reorder(list, {ui.solenoidForce, ui.rlcCalculator, ui.multiLayerCoil, ui.createInductance});
    eachItemShowsItsPage();
    reorder(list, items);
    list->setCurrentIndex(0);
}

void RlcLiveTest::singleLayerCoilWritesBack()
{
    // An insulated diameter below the conductor is raised to it, and a pitch
    // below the close-wound minimum is written back in the box's own mode.
    find<QSpinBox>("indCalTurn")->setValue(10);
    setValue("indCalDiam", 10, 0);
    setValue("indCalDw", 0.5, 0);
    setValue("indCalDi", 0.3, 0);
    setValue("indCalFreqTest", 0);
    find<QComboBox>("indCalModeCB")->setCurrentIndex(0);
    setValue("indCalLength", 0.3, 0);
    const QStringList lines = evaluate(win().ui.createInductance);
    QCOMPARE(find<QDoubleSpinBox>("indCalDi")->value(), 0.5);
    QCOMPARE(find<QDoubleSpinBox>("indCalLength")->value(), 0.5); // 0.50003 mm at two decimals
    QCOMPARE(lines.at(0), QStringLiteral("Note: Adjusted Pitch for Close Wound Coil"));
    QCOMPARE(lines.at(1), QStringLiteral("Round Coil Inductance Calculator"));

    // In coil-length mode the length box receives the coil length.
    find<QComboBox>("indCalModeCB")->setCurrentIndex(1);
    setValue("indCalDi", 0.6, 0);
    setValue("indCalLength", 3, 0);
    evaluate(win().ui.createInductance);
    QCOMPARE(find<QDoubleSpinBox>("indCalLength")->value(), 6.0);
}

void RlcLiveTest::singleLayerCoilInInches()
{
    // The same coil in inches reports the same figures as in mm (sizes that
    // both units' boxes hold exactly: the wire sets the turns' diameter).
    find<QSpinBox>("indCalTurn")->setValue(10);
    find<QComboBox>("indCalModeCB")->setCurrentIndex(0);
    setValue("indCalDiam", 25.4, 0);
    setValue("indCalLength", 2.54, 0);
    setValue("indCalDw", 1.27, 0);
    setValue("indCalDi", 1.27, 0);
    const QStringList mm = evaluate(win().ui.createInductance);
    setValue("indCalDiam", 1, 1);
    setValue("indCalLength", 0.1, 1);
    setValue("indCalDw", 0.05, 1);
    find<QComboBox>("indCalDiUnitCB")->setCurrentIndex(1);
    setValue("indCalDi", 0.05);
    const QStringList inch = evaluate(win().ui.createInductance);
    QCOMPARE(inch.mid(0, inch.size() - 1), mm.mid(0, mm.size() - 1));
    QVERIFY(mm.at(10).startsWith(QLatin1String("\tBase Inductance")));
    find<QComboBox>("indCalDiamUnitCB")->setCurrentIndex(0);
    find<QComboBox>("indCalLengthUnitCB")->setCurrentIndex(0);
    find<QComboBox>("indCalDwUnitCB")->setCurrentIndex(0);
    find<QComboBox>("indCalDiUnitCB")->setCurrentIndex(0);
}

void RlcLiveTest::singleLayerCoilSpacedTurns()
{
    // 10 turns of 1 mm wire on 20 mm, 40 mm apart: the sum over the turns as
    // loops, 0.4520 uH with each loop's self term at the wire's geometric mean
    // distance, 0.4518 with the textbook loop formula (coil_spacing_reference.py);
    // the corrected current sheet printed 0.4845.
    find<QSpinBox>("indCalTurn")->setValue(10);
    find<QComboBox>("indCalModeCB")->setCurrentIndex(0);
    setValue("indCalDiam", 20, 0);
    setValue("indCalLength", 40, 0);
    setValue("indCalDw", 1, 0);
    setValue("indCalDi", 1, 0);
    setValue("indCalFreqTest", 0);
    const QStringList lines = evaluate(win().ui.createInductance);
    QVERIFY2(lines.at(0).startsWith(QLatin1String("Note: turns spaced wider than 0.25")), qPrintable(lines.at(0)));
    QCOMPARE(lines.filter(QStringLiteral("Corrected Inductance")),
             QStringList{QStringLiteral("\tCorrected Inductance            :    0.4520 uH")});
    QVERIFY(lines.filter(QStringLiteral("Ks :")).isEmpty());
}

// Two turns drawn out along a metre are a nearly straight wire (some 1.7 uH,
// stretched_coil_reference.py), not the -0.0238 and -0.0280 uH the pages
// printed: both give a note in place of the inductance.
void RlcLiveTest::coilsDrawnOutGiveNoInductance()
{
    find<QSpinBox>("indCalTurn")->setValue(2);
    find<QComboBox>("indCalModeCB")->setCurrentIndex(1); // Coil Length
    setValue("indCalDiam", 5, 0);
    setValue("indCalLength", 1000, 0);
    setValue("indCalDw", 0.3, 0);
    setValue("indCalDi", 0.4, 0);
    setValue("indCalFreqTest", 100, 2); // MHz
    QStringList lines = evaluate(win().ui.createInductance);
    QVERIFY2(lines.contains(QStringLiteral("Note: the wire (1.0006 m) is more than 2 times as long as its turns "
                                           "(0.0339 m): the sum over the turns as loops leaves out its run along "
                                           "the axis, and no inductance is given")),
             qPrintable(lines.join('|')));
    QVERIFY(lines.filter(QStringLiteral("Corrected Inductance")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("Base Inductance")).isEmpty());
    QVERIFY(lines.contains(QStringLiteral("\tCoil Length                     : 1000.0000 mm")));

    find<QSpinBox>("mlCoilNt")->setValue(2);
    find<QSpinBox>("mlCoilNl")->setValue(1);
    find<QComboBox>("mlCoilAxialModeCB")->setCurrentIndex(0); // Pitch
    setValue("mlCoilDia", 5, 0);
    setValue("mlCoilAxialValue", 500, 0);
    setValue("mlCoilFreq", 100, 2); // MHz
    lines = evaluate(win().ui.multiLayerCoil);
    QVERIFY2(lines.first().startsWith(QLatin1String("Note: the wire (1.0006 m) is more than 2 times as long as "
                                                    "its turns (0.0352 m)")),
             qPrintable(lines.join('|')));
    QVERIFY(lines.filter(QStringLiteral("Corrected Inductance")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("Base Inductance")).isEmpty());
    QVERIFY(lines.contains(QStringLiteral("\tAxial Pitch                    =      500.0 mm")));

    find<QSpinBox>("mlCoilNt")->setValue(100);
    find<QSpinBox>("mlCoilNl")->setValue(5);
    setValue("mlCoilDia", 100, 0);
    setValue("mlCoilAxialValue", 1, 0);
    setValue("mlCoilFreq", 0, 0);
}

void RlcLiveTest::multiLayerCoilRefusesTooManyTurns()
{
    // 1000 turns on each of 1000 layers would be half a billion filament pairs:
    // one note, at once, and the window stays responsive.
    find<QSpinBox>("mlCoilNt")->setValue(1000);
    find<QSpinBox>("mlCoilNl")->setValue(1000);
    const qint64 before = processorMs();
    const QStringList lines = evaluate(win().ui.multiLayerCoil);
    // (processor time: the sum took minutes; the note, a few milliseconds)
    QVERIFY2(processorMs() - before < timeBudgetMs(1000),
             qPrintable(QStringLiteral("%1 ms of processor time").arg(processorMs() - before)));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(QLatin1String("Note: Too many turns to sum")));

    // The page's defaults (100 turns, 5 layers on a 100 mm form) compute.
    find<QSpinBox>("mlCoilNt")->setValue(100);
    find<QSpinBox>("mlCoilNl")->setValue(5);
    const QStringList coil = evaluate(win().ui.multiLayerCoil);
    QCOMPARE(coil.first(), QStringLiteral("Multi-Layer Coil - Inductance Calculator"));
    QCOMPARE(coil.at(2), QStringLiteral("1) Number of Turns per Layer  = 100"));
}

void RlcLiveTest::multiLayerOneTurnPerLayer_data()
{
    QTest::addColumn<int>("axialMode");
    QTest::addColumn<double>("axial");   // mm
    QTest::newRow("pitch 1 mm") << 0 << 1.0;
    QTest::newRow("pitch 80 mm") << 0 << 80.0;
    QTest::newRow("pitch 100 mm") << 0 << 100.0;
    QTest::newRow("length c-c 5 mm") << 1 << 5.0;
}

// Three layers of one turn are three coplanar loops (radii 5.5, 7.5 and 9.5 mm)
// with no axial run: whatever the axis is given as, 0.1551 uH and 0.141 m of
// wire (coil_reference.py). A pitch of 80 mm gave 0.279 m of wire and 100 mm
// no inductance at all, for a coil of 1.0 mm length.
void RlcLiveTest::multiLayerOneTurnPerLayer()
{
    QFETCH(int, axialMode);
    QFETCH(double, axial);
    const int nt = find<QSpinBox>("mlCoilNt")->value(), nl = find<QSpinBox>("mlCoilNl")->value();
    const char *const boxes[] = {"mlCoilDia", "mlCoilSizeD", "mlCoilSizeDi", "mlCoilRadialValue", "mlCoilAxialValue"};
    double before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = find<QDoubleSpinBox>(boxes[i])->value();
    find<QSpinBox>("mlCoilNt")->setValue(1);
    find<QSpinBox>("mlCoilNl")->setValue(3);
    find<QComboBox>("mlCoilAxialModeCB")->setCurrentIndex(axialMode);
    setValue("mlCoilDia", 10, 0);
    setValue("mlCoilSizeD", 1, 0);
    setValue("mlCoilSizeDi", 1, 0);
    setValue("mlCoilRadialValue", 2, 0);
    setValue("mlCoilAxialValue", axial, 0);
    setValue("mlCoilFreq", 0, 0);

    const QStringList lines = evaluate(win().ui.multiLayerCoil);
    QCOMPARE(lines.first(), QStringLiteral("Note: One turn per layer: the coil length is the wire's own width"));
    for (const char *line : {"\tAxial Pitch                    =        1.0 mm",
                             "\tCoil Length                    =        1.0 mm",
                             "\tTotal Wire Length              =      0.141 m",
                             "\tTotal Wire Length              =       5.57 inch",
                             "\tBase Inductance   LS           =     0.1551 uH",
                             "\tCorrected Inductance           =     0.1551 uH"})
        QVERIFY2(lines.contains(QLatin1String(line)), qPrintable(lines.join('|')));

    find<QComboBox>("mlCoilAxialModeCB")->setCurrentIndex(0);
    for (int i = 0; i < 5; ++i)
        find<QDoubleSpinBox>(boxes[i])->setValue(before[i]);
    find<QSpinBox>("mlCoilNt")->setValue(nt);
    find<QSpinBox>("mlCoilNl")->setValue(nl);
}

// Typed as a user types them: two one-turn layers of 3 mm wire, the inner
// 1 mm across centre to centre, 3 mm apart, are two loops of radius 0.5 and
// 3.5 mm, one wire (3.0 mm) long, of 2 pi x 4 mm = 0.025 m of wire
// (coil_reference.py); the report gave an axial pitch of 10.1 mm and 0.032 m.
// Then wire of 0.05 to 0.25 mm, which read 0.1 or 0.2 mm: the report shows the
// box's two decimals.
void RlcLiveTest::multiLayerReportAgreesWithItsBoxes()
{
    const int nt = find<QSpinBox>("mlCoilNt")->value(), nl = find<QSpinBox>("mlCoilNl")->value();
    const char *const boxes[] = {"mlCoilDia", "mlCoilSizeD", "mlCoilSizeDi", "mlCoilRadialValue", "mlCoilAxialValue"};
    double before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = find<QDoubleSpinBox>(boxes[i])->value();
    const int form = find<QComboBox>("mlCoilFormCB")->currentIndex();
    bringToFront(win().ui.multiLayerCoil);
    find<QComboBox>("mlCoilFormCB")->setCurrentIndex(1);   // Inside Winding Center to Center
    find<QComboBox>("mlCoilAxialModeCB")->setCurrentIndex(0);
    find<QComboBox>("mlCoilRadialModeCB")->setCurrentIndex(0);
    setValue("mlCoilFreq", 0, 0);
    for (const char *unit : {"mlCoilDiaUnitCB", "mlCoilSizeDUnitCB", "mlCoilSizeDiUnitCB", "mlCoilRadialValueUnitCB",
                             "mlCoilAxialValueUnitCB"})
        find<QComboBox>(unit)->setCurrentIndex(0);   // mm
    const auto type = [](const char *box, const char *keys) {
        QAbstractSpinBox *spin = find<QAbstractSpinBox>(box);
        typeInto(spin, QString::fromLatin1(keys));
        QTest::keyClick(spin, Qt::Key_Enter);
    };
    type("mlCoilNt", "1");
    type("mlCoilNl", "2");
    type("mlCoilDia", "1");
    type("mlCoilSizeD", "3");
    type("mlCoilSizeDi", "3");
    type("mlCoilRadialValue", "3");
    QStringList lines = evaluate(win().ui.multiLayerCoil);
    const int pitch = lines.indexOf(QStringLiteral("\tAxial Pitch                    =        3.0 mm"));
    QVERIFY2(pitch > 0, qPrintable(lines.join('|')));
    QCOMPARE(lines.at(pitch + 4), QStringLiteral("\tCoil Length                    =        3.0 mm"));
    QCOMPARE(lines.at(pitch + 8), QStringLiteral("\tTotal Wire Length              =      0.025 m"));

    type("mlCoilSizeDi", "0.3");
    for (const char *wire : {"0.05", "0.06", "0.14", "0.15", "0.25"}) {
        type("mlCoilSizeD", wire);
        QCOMPARE(find<QDoubleSpinBox>("mlCoilSizeD")->text(), QLatin1String(wire));
        lines = evaluate(win().ui.multiLayerCoil);
        const QString shown = QStringLiteral("\tConductor Diameter             = %1 mm").arg(QLatin1String(wire), 10);
        QVERIFY2(lines.contains(shown), qPrintable(lines.join('|')));
    }

    find<QComboBox>("mlCoilFormCB")->setCurrentIndex(form);
    for (int i = 0; i < 5; ++i)
        find<QDoubleSpinBox>(boxes[i])->setValue(before[i]);
    find<QSpinBox>("mlCoilNt")->setValue(nt);
    find<QSpinBox>("mlCoilNl")->setValue(nl);
}

void RlcLiveTest::multiLayerInsulationBelowTheWire()
{
    // 100 turns x 5 layers on 100 mm at a 1 mm pitch, 2.00 mm wire typed as
    // 0.60 mm insulated: as on the single-layer page the insulated diameter is
    // the wire's, and the box shows it; the pitch is the close-wound 2.000039
    // mm and the coil 200.0 mm long (coil_reference.py), where it read 1.0 mm
    // and 99.6 mm.
    const char *const boxes[] = {"mlCoilDia", "mlCoilSizeD", "mlCoilSizeDi", "mlCoilRadialValue", "mlCoilAxialValue"};
    double before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = find<QDoubleSpinBox>(boxes[i])->value();
    const int nt = find<QSpinBox>("mlCoilNt")->value(), nl = find<QSpinBox>("mlCoilNl")->value();
    find<QSpinBox>("mlCoilNt")->setValue(100);
    find<QSpinBox>("mlCoilNl")->setValue(5);
    find<QComboBox>("mlCoilFormCB")->setCurrentIndex(0);
    find<QComboBox>("mlCoilAxialModeCB")->setCurrentIndex(0);
    find<QComboBox>("mlCoilRadialModeCB")->setCurrentIndex(0);
    setValue("mlCoilDia", 100, 0);
    setValue("mlCoilSizeD", 2, 0);
    setValue("mlCoilSizeDi", 0.6, 0);
    setValue("mlCoilAxialValue", 1, 0);
    setValue("mlCoilRadialValue", 1, 0);
    const QStringList lines = evaluate(win().ui.multiLayerCoil);
    QCOMPARE(find<QDoubleSpinBox>("mlCoilSizeDi")->value(), 2.0);
    for (const char *line : {"Note: Increased Axial Pitch to minimum for Close Wound Coil",
                             "\tAxial Pitch                    =        2.0 mm",
                             "\tCoil Length                    =      200.0 mm",
                             "\tCoil Outside Diameter          =      120.0 mm"})
        QVERIFY2(lines.contains(QString::fromLatin1(line)), qPrintable(lines.join('|')));
    for (int i = 0; i < 5; ++i)
        find<QDoubleSpinBox>(boxes[i])->setValue(before[i]);
    find<QSpinBox>("mlCoilNt")->setValue(nt);
    find<QSpinBox>("mlCoilNl")->setValue(nl);
}

void RlcLiveTest::multiLayerPicture()
{
    // At start the form shows its own copy of the drawing for its first
    // choices ("Coil Form", round), so that start-up renders no drawing; the
    // copy went through the build's palette, which moves a few edge pixels by
    // a shade.
    QCOMPARE(win().ui.mlCoilFormCB->currentIndex(), 0);
    QVERIFY(!win().ui.mlCoilPolyGB->isChecked());
    const QImage start = QImage(":/Quarvel/images/multiCoil.png").convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = multiCoilPicture(CoilDiameterRef::Form, 0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(start.size(), drawn.size());
    int off = 0, worst = 0;
    for (int y = 0; y < start.height(); ++y)
        for (int x = 0; x < start.width(); ++x) {
            const QRgb a = start.pixel(x, y), b = drawn.pixel(x, y);
            const int d = qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            worst = qMax(worst, d);
            off += d > 8;
        }
    // (a line moved by one pixel would put hundreds of pixels off by far more)
    QVERIFY2(worst <= 32 && off < 200, qPrintable(QStringLiteral("%1 pixels off, at most by %2").arg(off).arg(worst)));

    QGroupBox *poly = win().ui.mlCoilPolyGB;
    poly->setChecked(true);
    win().ElectronicsMultiLayerType(true);
    QVERIFY(win().ui.multiLayerCoilPixmap->toolTip().contains(QLatin1String("polyCoil_1.png")));
    poly->setChecked(false);
    win().ElectronicsMultiLayerType(false);
    QVERIFY(win().ui.multiLayerCoilPixmap->toolTip().isEmpty());
}

void RlcLiveTest::multiLayerDrawingPlacesD_data()
{
    QTest::addColumn<int>("ref");
    QTest::addColumn<QString>("measures");
    QTest::newRow("Coil Form") << 0 << "form";
    QTest::newRow("Inside Winding Center to Center") << 1 << "innermost centres";
    QTest::newRow("Outside Winding Center to Center") << 2 << "outermost centres";
    QTest::newRow("Outside Winding Overall") << 3 << "outermost insulation";
}

// D/2 runs from the axis to the level that "Diameter of" names, read off the
// drawn turns: the form they rest on, the centres of the innermost or of the
// outermost layer, or the outermost layer's outer edge. The rendered picture
// has the dimension's arrow tip there.
void RlcLiveTest::multiLayerDrawingPlacesD()
{
    QFETCH(int, ref);
    QFETCH(QString, measures);
    const MultiCoilDrawing d = multiCoilDrawing(static_cast<CoilDiameterRef>(ref), 0);
    QCOMPARE(d.turns.size(), 32);
    double innermost = d.turns.first().y(), outermost = innermost;
    for (const QPointF &c : d.turns) {
        innermost = qMax(innermost, c.y()); // nearest the axis, which lies below
        outermost = qMin(outermost, c.y());
    }
    QVERIFY(d.axisY > d.formTop);
    QCOMPARE(d.formTop, innermost + d.wireRadius); // the winding rests on the form
    double level = 0;
    if (measures == QLatin1String("form"))
        level = d.formTop;
    else if (measures == QLatin1String("innermost centres"))
        level = innermost;
    else if (measures == QLatin1String("outermost centres"))
        level = outermost;
    else
        level = outermost - d.wireRadius;
    QCOMPARE(d.dimensionTop, level);
    // the extension line reaches what is measured: the form's end, or a turn
    QCOMPARE(d.extensionEnd, ref == 0 ? d.formLeft : d.turns.first().x());

    const QImage picture = multiCoilPicture(static_cast<CoilDiameterRef>(ref), 0).toImage();
    const auto blue = [&picture](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.blue() > c.red() + 60;
    };
    const int x = qRound(d.dimensionX), top = qRound(d.dimensionTop);
    QVERIFY(blue(x, top + 3));  // inside the arrow head
    QVERIFY(!blue(x, top - 3)); // nothing of the dimension above its tip
    QVERIFY(blue(x, qRound(d.axisY) - 20));
}

void RlcLiveTest::multiLayerDrawingEndView_data()
{
    QTest::addColumn<unsigned>("sides");
    QTest::addColumn<int>("corners");
    QTest::newRow("round") << 0u << 0;
    QTest::newRow("triangle") << 3u << 3;
    QTest::newRow("square") << 4u << 4;
    QTest::newRow("pentagon") << 5u << 5;
    QTest::newRow("hexagon") << 6u << 6;
    QTest::newRow("octagon") << 8u << 8;
    QTest::newRow("360 sides") << 360u << 360;
    // beyond, a polygon differs from its circle by less than 45 px x (1 - cos(pi/361)) = 0.0017 px
    QTest::newRow("361 sides, drawn round") << 361u << 0;
    QTest::newRow("a million sides, drawn round") << 1000000u << 0;
}

// The end view is the chosen regular polygon: its corners on the circle of the
// diameter D, every side 2 R sin(pi/n) long, the first corner straight above
// the centre.
void RlcLiveTest::multiLayerDrawingEndView()
{
    QFETCH(unsigned, sides);
    QFETCH(int, corners);
    const MultiCoilDrawing d = multiCoilDrawing(CoilDiameterRef::Form, sides);
    QCOMPARE(d.endCorners.size(), corners);
    if (corners == 0)
        return;
    const double R = d.endRadius;
    const double side = 2 * R * std::sin(M_PI / corners);
    QVERIFY(qAbs(d.endCorners.first().x() - d.endCentre.x()) < 1e-9);
    QVERIFY(qAbs(d.endCorners.first().y() - (d.endCentre.y() - R)) < 1e-9);
    for (int k = 0; k < corners; ++k) {
        const QPointF a = d.endCorners[k], b = d.endCorners[(k + 1) % corners];
        QVERIFY(qAbs(std::hypot(a.x() - d.endCentre.x(), a.y() - d.endCentre.y()) - R) < 1e-9);
        QVERIFY(qAbs(std::hypot(b.x() - a.x(), b.y() - a.y()) - side) < 1e-9);
    }
}

// On the page, the picture follows "Diameter of", the polygon box and its
// number of sides as they change; the report reads the same boxes.
void RlcLiveTest::multiLayerPictureFollowsThePage()
{
    Ui_QuarvelClass &ui = win().ui;
    auto shown = [&ui]() { return ui.multiLayerCoilPixmap->pixmap(Qt::ReturnByValue).toImage(); };
    auto drawn = [](int ref, unsigned sides) {
        return multiCoilPicture(static_cast<CoilDiameterRef>(ref), sides).toImage();
    };
    ui.mlCoilPolyGB->setChecked(false);
    win().ElectronicsMultiLayerType(false);
    QList<QImage> byMode;
    for (int ref = 3; ref >= 0; --ref) {
        ui.mlCoilFormCB->setCurrentIndex(ref);
        QCOMPARE(shown(), drawn(ref, 0));
        byMode.prepend(shown());
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            QVERIFY2(byMode[a] != byMode[b], qPrintable(QStringLiteral("modes %1 and %2").arg(a).arg(b)));

    ui.mlCoilFormCB->setCurrentIndex(2);
    ui.mlCoilPoly->setValue(5);
    QCOMPARE(shown(), drawn(2, 0)); // the polygon box is off: still round
    QTest::keyClick(ui.mlCoilPolyGB, Qt::Key_Space); // on, as the user checks it
    QVERIFY(ui.mlCoilPolyGB->isChecked());
    QCOMPARE(shown(), drawn(2, 5));
    ui.mlCoilPoly->setValue(8);
    QCOMPARE(shown(), drawn(2, 8));
    QVERIFY(drawn(2, 8) != drawn(2, 5));
    QTest::keyClick(ui.mlCoilPolyGB, Qt::Key_Space); // off again
    QCOMPARE(shown(), drawn(2, 0));
    ui.mlCoilPoly->setValue(3);
    ui.mlCoilFormCB->setCurrentIndex(0);
    QCOMPARE(shown(), drawn(0, 0));
}

void RlcLiveTest::solenoidForceFollowsItsInputs()
{
    // 100 turns, 1 A, 0.785 cm^2, 0.5 cm: 4 pi 1e-7 x 1e4 x 0.785 / 0.5 N; the
    // turns box changing to 105 and back runs the computation.
    QSpinBox *turns = find<QSpinBox>("solenoidTurns");
    turns->setValue(105);
    turns->setValue(100);
    QCOMPARE(win().ui.solenoidOutput_1->text(), QStringLiteral("0.01972920"));
    QCOMPARE(win().ui.solenoidOutput_2->text(), QStringLiteral("0.00201182"));
    QCOMPARE(win().ui.solenoidOutput_3->text(), QStringLiteral("0.00443530"));
    setValue("solenoidGap", 1.0);
    QCOMPARE(win().ui.solenoidOutput_1->text(), QStringLiteral("0.00493230"));
    setValue("solenoidGap", 0.5);

    // At the boxes' ends every digit shown is the pull's own
    // (coil_reference.py); it showed 62831853071795873266723459300421107974144.00000000.
    turns->setValue(10000000);
    setValue("solenoidArea", 1000000000);
    setValue("solenoidCurrent", 1000000000);
    setValue("solenoidGap", 0.001);
    QCOMPARE(win().ui.solenoidOutput_1->text(),
             QStringLiteral("62831853071795864769252867665590057683943.38798750"));
    QCOMPARE(win().ui.solenoidOutput_3->text(),
             QStringLiteral("14125162482066725882468085073860943756553.95760648"));
    turns->setValue(100);
    setValue("solenoidArea", 0.785);
    setValue("solenoidCurrent", 1);
    setValue("solenoidGap", 0.5);
}

void RlcLiveTest::noisePanelSwitches()
{
    Quarvel &w = win();
    QToolBox *index = w.ui.noiseIndex;
    // Start-up: the thermal calculator, rows 0 to 2.
    QCOMPARE(w.paramCount, 3u);
    QCOMPARE(w.ui.paramTitle->text(), QStringLiteral("Thermal Noise Calculator"));
    QVERIFY(!w.ui.param_2->isHidden());
    QVERIFY(w.ui.param_3->isHidden() && w.ui.paramLabel_15->isHidden() && w.ui.unitParam_14->isHidden());
    QVERIFY(w.paramSpins[13] == w.ui.param_13 && w.paramLabels[14] == w.ui.paramLabel_14);

    w.ui.param_2->setValue(5000);
    index->setCurrentWidget(w.ui.quantization);
    QCOMPARE(w.paramCount, 2u);
    QVERIFY(w.ui.param_2->isHidden() && w.ui.paramLabel_2->isHidden() && w.ui.unitParam_2->isHidden());
    QCOMPARE(w.ui.paramLabel_1->text(), QStringLiteral("ADC bit:"));
    // A row the panel does not have is refused and left alone.
    QVERIFY(!w.paramPanelRow(2, "x", "y", 1, 0, 0, 10, 1, QString()));
    QCOMPARE(w.ui.paramLabel_2->text(), QStringLiteral("Bandwidth:"));

    index->setCurrentWidget(w.ui.darkCurrent);
    QCOMPARE(w.ui.param_1->decimals(), 0);
    QCOMPARE(w.ui.param_2->value(), 10.0);
    QCOMPARE(w.ui.param_2->toolTip(), QStringLiteral("Dark current measured at 300K (pA/cm2)"));

    index->setCurrentWidget(w.ui.thermalNoise);
    QVERIFY(!w.ui.param_2->isHidden());
    QCOMPARE(w.ui.param_2->value(), 1.0); // defaults again

    // Rounded and clamped by the row's new settings.
    QVERIFY(w.paramPanelRow(0, "t", "u", 150, 1, 0, 100, 1, QString()));
    QCOMPARE(w.ui.param_0->value(), 100.0);
    QVERIFY(w.paramPanelRow(0, "t", "u", 12.34, 1, 0, 100, 1, QString()));
    QCOMPARE(w.ui.param_0->value(), 12.3);
    w.ElectronicsNoiseThermal();
}

void RlcLiveTest::noiseReportsTheShownCalculator()
{
    Quarvel &w = win();
    w.ui.noiseIndex->setCurrentWidget(w.ui.thermalNoise);
    w.ui.param_0->setValue(20);
    w.ui.param_1->setValue(1000);
    w.ui.param_2->setValue(10000);
    QStringList lines = evaluate(w.ui.noiseWidget);
    QCOMPARE(lines.mid(5), (QStringList{"\tNoise       :  0.402362 uVrms", "\tNoise level : -127.907668 dBv"}));
    QCOMPARE(w.exposedPage, w.ui.noiseWidget);

    w.ui.noiseIndex->setCurrentWidget(w.ui.quantization);
    lines = evaluate(w.ui.noiseWidget);
    QCOMPARE(lines.first(), QStringLiteral("ADC Quantization Error Calculator"));
    QVERIFY(lines.contains(QStringLiteral("\tSNR (FS sine)     :        98.09 dB")));

    // Dark current up to the panel's top temperature: past silicon's melting
    // point a note stands in place of the figures (2200 °C printed a band gap
    // of -0.0434607 eV)
    w.ui.noiseIndex->setCurrentWidget(w.ui.darkCurrent);
    for (const double t : {1413.9, 2200.0, w.ui.param_0->maximum()}) {
        w.ui.param_0->setValue(t);
        lines = evaluate(w.ui.noiseWidget);
        QCOMPARE(lines.first(), QStringLiteral("Dark Noise Calculator"));
        QCOMPARE(lines.size(), t < 1414 ? 9 : 7);
        QCOMPARE(lines.at(5).startsWith(QLatin1String("Note: no figures at ")), t >= 1414);
        QVERIFY2(!lines.join('|').contains(QLatin1String("band gap :        -")), qPrintable(lines.join('|')));
    }
    w.ui.noiseIndex->setCurrentWidget(w.ui.thermalNoise);

    // The list reordered: each item keeps its calculator, on the panel and in
    // the report.
    reorder(w.ui.noiseIndex, {w.ui.quantization, w.ui.thermalNoise, w.ui.darkCurrent});
    w.ui.noiseIndex->setCurrentWidget(w.ui.thermalNoise);
    QCOMPARE(w.ui.paramTitle->text(), QStringLiteral("Thermal Noise Calculator"));
    w.ui.noiseIndex->setCurrentWidget(w.ui.quantization);
    QCOMPARE(w.ui.paramTitle->text(), QStringLiteral("ADC Quantization Error Calculator"));
    QCOMPARE(evaluate(w.ui.noiseWidget).first(), QStringLiteral("ADC Quantization Error Calculator"));
    reorder(w.ui.noiseIndex, {w.ui.thermalNoise, w.ui.darkCurrent, w.ui.quantization});
    w.ui.noiseIndex->setCurrentWidget(w.ui.thermalNoise);
}

void RlcLiveTest::antennaPagesFollowTheToolBox()
{
    Quarvel &w = win();
    bringToFront(w.ui.Antenna);
    // each item with its page, by their widgets
    for (const auto &[item, page] : {std::pair<QWidget *, QWidget *>{w.ui.Yagi, w.ui.page_38},
                                     {w.ui.Helix, w.ui.page_40}, {w.ui.MPA, w.ui.page_39}}) {
        w.ui.antennaIndex->setCurrentWidget(item);
        QCOMPARE(PageScrollArea::pageOf(w.ui.antennaStackedWidget->currentWidget()), page);
    }
    // an index without an item leaves the page in front
    w.ElectronicsAntennaSwitch(7);
    QCOMPARE(PageScrollArea::pageOf(w.ui.antennaStackedWidget->currentWidget()), w.ui.page_39);

    // Yagi through the dispatch: 433 MHz, 3 elements, one director.
    w.ui.antennaIndex->setCurrentWidget(w.ui.Yagi);
    setValue("yagiFreq", 433);
    setValue("yagiDirectors", 3);
    QuarvelFixture::clearLog();
    w.exposedWidget(true);
    const QStringList lines = QuarvelFixture::logLines();
    QCOMPARE(lines.first(), QStringLiteral("Yagi antenna design"));
    // 0.4 x 692.361 mm, the wavelength c / f (antenna_reference.py)
    QCOMPARE(lines.last(), QStringLiteral("\tDirector [ 1] Position =  276.945 mm"));
    QCOMPARE(w.ui.yagiDirectorsLB->text(), QStringLiteral("Elements:"));

    // Patch in mil: 63 mil is reported as the 1.6002 mm it is computed with.
    w.ui.antennaIndex->setCurrentWidget(w.ui.MPA);
    setValue("msSubHeight", 63, 1);
    setValue("msDielectric", 4.4);
    setValue("msFrequency", 2400);
    QuarvelFixture::clearLog();
    w.exposedWidget(true);
    QCOMPARE(QuarvelFixture::logLines().mid(2), (QStringList{"1) Substrate Height    = 1.6002 mm",
                                                             "2) Dielectric constant =   4.4",
                                                             "3) Frequency           = 2400.0 MHz",
                                                             "\tW =  38.010 mm", "\tL =  29.422 mm"}));
}

QTEST_MAIN(RlcLiveTest)
#include "tst_rlclive.moc"
