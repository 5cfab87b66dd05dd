// The RLC sub-tab as the form builds it: single- and multi-layer coils, the RLC
// calculator and the solenoid force, whose stacked order differs from the index.

#include <QGroupBox>
#include <QStackedWidget>

#include "formcheck.h"
#include "windowfit.h"

using namespace FormCheck;

class RlcPagesTest : public QObject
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
    void states();
    void alignment();
    void texts();
    void pictures();
};

void RlcPagesTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "rlcIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "rlcStackedWidget");
    const QString faults = sideListFaults(index, stack,
                                          {{"createInductance", "SINGLE LAYER COIL", "page_15"},
                                           {"multiLayerCoil", "MULTI LAYER COIL", "page_23"},
                                           {"solenoidForce", "SOLENOID FORCE", "page_24"},
                                           {"rlcCalculator", "RLC CALCULATOR", "page_16"}},
                                          "createInductance");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void RlcPagesTest::doubleSpins_data()
{
    doubleSpinColumns();
    dbl("indCalDiam", 0.01, 100000, 2, 1, 20);
    dbl("indCalLength", 0.01, 100000, 2, 1, 8);
    dbl("indCalFreqTest", 0, 1000000, 3, 1, 0);
    dbl("indCalDw", 0.01, 1000000, 2, 1, 0.3);
    dbl("indCalDi", 0.01, 1000000, 2, 1, 0.4);
    dbl("mlCoilDia", 1, 1000000, 2, 1, 100);
    dbl("mlCoilAxialValue", 1, 1000000, 2, 1, 1);
    dbl("mlCoilRadialValue", 1, 1000000, 2, 1, 1);
    dbl("mlCoilFreq", 0, 1000000, 2, 1, 0);
    dbl("mlCoilSizeD", 0.01, 1000000, 2, 1, 0.5);
    dbl("mlCoilSizeDi", 0.01, 1000000, 2, 1, 0.6);
    dbl("rlcCalcRes", 0.001, 1000000000, 3, 1, 1000);
    dbl("rlcCalcInd", 0.001, 1000000000, 3, 1, 10);
    dbl("rlcCalcCap", 0.001, 1000000000, 3, 1, 22);
    dbl("rlcCalcFreq", 0.001, 1000000000, 3, 1, 1000);
    dbl("rlcCalcVolt", 0.001, 1000000000, 3, 1, 10);
    dbl("solenoidArea", 0.001, 1000000000, 3, 0.1, 0.785);
    dbl("solenoidCurrent", 0.001, 1000000000, 3, 0.1, 1);
    dbl("solenoidGap", 0.001, 1000000000, 3, 0.1, 0.5);
}

void RlcPagesTest::doubleSpins()
{
    CHECK_DOUBLE_SPIN();
}

void RlcPagesTest::intSpins_data()
{
    intSpinColumns();
    integer("indCalTurn", 1, 100000, 1, 10);
    integer("mlCoilNt", 1, 1000000, 1, 100);
    integer("mlCoilNl", 1, 1000000, 1, 5);
    integer("mlCoilPoly", 3, 1000000, 1, 3);
    integer("solenoidTurns", 1, 10000000, 5, 100);
}

void RlcPagesTest::intSpins()
{
    CHECK_INT_SPIN();
}

void RlcPagesTest::combos_data()
{
    comboColumns();
    cmb("indCalDiamUnitCB", mmInch(), 0);
    cmb("indCalModeCB", {"Pitch - p", "Coil Length - l"}, 1);
    cmb("indCalLengthUnitCB", mmInch(), 0);
    cmb("indCalFreqTestUnitCB", {"Hz", "KHz", "MHz", "GHz"}, 2);
    cmb("indCalDwUnitCB", mmInchAwg(), 0);
    cmb("indCalDiUnitCB", mmInch(), 0);
    cmb("mlCoilFormCB", {"Coil Form", "Inside Winding Center to Center", "Outside Winding Center to Center", "Outside Winding Overall"}, 0);
    cmb("mlCoilDiaUnitCB", mmInch(), 0);
    cmb("mlCoilAxialModeCB", {"Pitch", "Coil Length Center to Center", "Coil Length Overall"}, 0);
    cmb("mlCoilAxialValueUnitCB", mmInch(), 0);
    cmb("mlCoilRadialModeCB", {"Pitch", "Winding Depth Center to Center", "Winding Depth Overall"}, 0);
    cmb("mlCoilRadialValueUnitCB", mmInch(), 0);
    cmb("mlCoilFreqUnitCB", hertz(), 0);
    cmb("mlCoilSizeDUnitCB", mmInchAwg(), 0);
    cmb("mlCoilSizeDiUnitCB", mmInch(), 0);
    cmb("rlcCalcConfigCB", {"R - C Series", "R - C Series", "R - L Series", "L - C Series", "R - L - C Series",
                            "R | C Parallel", "R | L Parallel", "L | C Parallel", "R | L | C Parallel"}, 0);
    cmb("rlcCalcResCB", milliOhm(), 1);
    cmb("rlcCalcIndCB", {"H", "mH", QStringLiteral("\u03bcH"), "nH"}, 0);
    cmb("rlcCalcCapCB", {"F", QStringLiteral("\u03bcF"), "nF", "pF"}, 1);
    cmb("rlcCalcFreqCB", hertz(), 0);
    cmb("rlcCalcVoltCB", milliVolt(), 1);
}

void RlcPagesTest::combos()
{
    CHECK_COMBO();
}

void RlcPagesTest::states()
{
    FIND_OR_FAIL(QGroupBox, poly, "mlCoilPolyGB");
    QVERIFY(poly->isCheckable());
    QVERIFY(!poly->isChecked());
    QVERIFY(!find<QWidget>("mlCoilPoly")->isEnabled());
    QVERIFY(!find<QWidget>("mlCoilPolyLB")->isEnabled());
    for (const char *gb : {"rlcCalcResGB", "rlcCalcIndGB", "rlcCalcCapGB", "rlcCalcFreqGB", "rlcCalcVoltGB"})
        QVERIFY2(find<QGroupBox>(gb)->isFlat(), gb);

    // The DC item and the eight AC items carry different icons.
    FIND_OR_FAIL(QComboBox, config, "rlcCalcConfigCB");
    const QImage dc = config->itemIcon(0).pixmap(16, 16).toImage();
    const QImage ac = config->itemIcon(1).pixmap(16, 16).toImage();
    QVERIFY(!dc.isNull());
    QVERIFY(!ac.isNull());
    QVERIFY(ac != dc);
    for (int i = 2; i < 9; ++i)
        QCOMPARE(config->itemIcon(i).pixmap(16, 16).toImage(), ac);
}

void RlcPagesTest::alignment()
{
    checkSpinAlignment("Erlc_1");
}

void RlcPagesTest::texts()
{
    // These captions end with a tab character.
    QCOMPARE(find<QLabel>("indCalDwLB")->text(), QStringLiteral("Conductor Size dc:\t"));
    QCOMPARE(find<QLabel>("mlCoilNlLB")->text(), QStringLiteral("Number of Layers - NL:\t"));
    QCOMPARE(find<QLabel>("mlCoilSideDLB")->text(), QStringLiteral("Conductor Size - d:\t"));
    QCOMPARE(find<QLabel>("mlCoilAxialLB")->text(), QStringLiteral("Axial: "));
    // Result placeholders until the first change of an input.
    for (const char *out : {"solenoidOutput_1", "solenoidOutput_2", "solenoidOutput_3"}) {
        QCOMPARE(find<QLabel>(out)->text(), QStringLiteral("0.0"));
        QCOMPARE(find<QLabel>(out)->font().family(), QStringLiteral("Courier New"));
    }
    QCOMPARE(find<QLabel>("solenoidOutput3_lbf")->toolTip(), QStringLiteral("Pound-force [lbf]"));
    QCOMPARE(find<QGroupBox>("mlCoilPolyGB")->title(), QStringLiteral("Polygonal coil shape"));
    QVERIFY(find<QLabel>("indCalcTitleLB")->text().contains(QLatin1String("Inductance Calculator")));
    QVERIFY(find<QLabel>("solenoidResultsLB")->text().contains(QLatin1String("#ff5500")));
}

void RlcPagesTest::pictures()
{
    for (const char *label : {"inductanceIconLB", "multiLayerCoilPixmap", "rlcConfigTypeLB", "solenoidForcePixmap"})
        QVERIFY2(hasPicture(find<QLabel>(label)), label);
    // The calculators switch to these pictures.
    for (const char *name : {"polyCoil_1", "rlc_s1a", "rlc_s2", "rlc_s3", "rlc_s4",
                             "rlc_p1", "rlc_p2", "rlc_p3", "rlc_p4"})
        QVERIFY2(!QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(name))).isNull(), name);
}

QTEST_MAIN(RlcPagesTest)
#include "tst_rlcpages.moc"
