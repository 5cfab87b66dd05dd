// The Wire sub-tab as the form builds it: wire parameters, coaxial cable and
// twisted pair, each a report page with preset lists for its material.

#include "pagecheck.h"

using namespace PageCheck;

class WirePagesTest : public QObject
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
    void pictures_data();
    void pictures();
    void gridCells();
    void alignment();
    void texts();
};

void WirePagesTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "wireIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "wireStackedWidget");
    const QString faults = sideListFaults(index, stack,
                                          {{"page_9", "WIRE CALCULATOR", "page_11"},
                                           {"page_10", "COAXIAL CABLE", "page_12"},
                                           {"twistedPair", "TWISTED PAIR", "page_17"}},
                                          "page_9");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 150);
    QCOMPARE(stack->frameShape(), QFrame::WinPanel);
    QCOMPARE(stack->frameShadow(), QFrame::Sunken);
    const auto toolTip = [index](const char *item) { return index->itemToolTip(index->indexOf(find<QWidget>(item))); };
    QVERIFY(toolTip("page_10").contains(QLatin1String("This coaxial cable calculator determines")));
    QVERIFY(toolTip("twistedPair").contains(QLatin1String("A twisted-pair cable is simply two wires")));
    QVERIFY(toolTip("page_9").isEmpty());

    // the page's own layout: tight spacing, 9 pixels above and below
    FIND_OR_FAIL(QWidget, page, "Ewire_4");
    QVERIFY(page->layout());
    QCOMPARE(page->layout()->spacing(), 3);
    int left, top, right, bottom;
    page->layout()->getContentsMargins(&left, &top, &right, &bottom);
    QCOMPARE(top, 9);
    QCOMPARE(bottom, 9);
}

void WirePagesTest::doubleSpins_data()
{
    doubleSpinColumns();
    dbl("wireParameterSize", 0.001, 100000, 3, 1, 20);
    dbl("wireParameterLength", 0.1, 10000000, 1, 1, 1);
    dbl("wireParameterResistivity", 0.001, 100000, 3, 1, 1.724);
    // six decimals keep the small bound and the copper coefficient intact
    dbl("wireParameterResistivityTemp", 0.000001, 100000, 6, 1, 0.00393);
    dbl("innerDiamCable", 0.001, 100000, 3, 1, 1);
    dbl("innerDiamCoax", 0.001, 100000, 3, 1, 5);
    // two decimals: the dielectric presets (2.15, 65.94 %) are used as they stand
    dbl("coaxDielectric", 0, 100000, 2, 1, 1);
    dbl("coaxCableSpeed", 1, 100, 2, 1, 100);
    dbl("innerDiamTwist", 0.001, 100000, 3, 1, 1);
    dbl("wireSepTwist", 0.001, 100000, 3, 1, 5);
    dbl("twistDielectric", 0, 100000, 2, 1, 1);
}

void WirePagesTest::doubleSpins()
{
    CHECK_DOUBLE_SPIN();
}

void WirePagesTest::intSpins_data()
{
    intSpinColumns();
    integer("wireParameterTemp", -273, 10000, 1, 20);
    integer("wireParameterBundle", 1, 10000, 1, 1);
}

void WirePagesTest::intSpins()
{
    CHECK_INT_SPIN();
}

void WirePagesTest::combos_data()
{
    comboColumns();
    cmb("wireParameterUnitCB", {"AWG", "mm"}, 0);
    cmb("wireParameterLengthCB", {"m", "cm", "ft", "inches"}, 0);
    cmb("wireParameterResistivityPresetCB",
        {"Silver", "Copper", "Annealed copper", "Gold", "Aluminium", "Calcium", "Tungsten", "Zinc", "Cobalt",
         "Nickel", "Ruthenium", "Lithium", "Iron", "Platinum", "Tin", "Gallium", "Niobium", "Carbon steel", "Lead",
         "Galinstan", "Titanium", "Grain oriented electrical steel", "Manganin", "Constantan", "Stainless steel",
         "Mercury", "Manganese", "Nichrome"},
        2);
    cmb("innerDiamCableUnitCB", mmCmInch(), 0);
    cmb("innerDiamCoaxUnitCB", mmCmInch(), 0);
    cmb("dielectricTypeCB", dielectrics(), 0);
    cmb("innerDiamTwistUnitCB", mmCmInch(), 0);
    cmb("wireSepTwistUnitLB", mmCmInch(), 0);
    cmb("twistDielectricTypeCB", dielectrics(), 0);
}

void WirePagesTest::combos()
{
    CHECK_COMBO();
}

void WirePagesTest::pictures_data()
{
    pictureColumns();
    pic("wireCalculatorIconLB", "wire.png", 256, 185);
    pic("label_6", "calc-coaxial-cable-scheme.png", 227, 149);
    pic("label_7", "Equivalent-Circuit-of-Transmission-Line.png", 300, 200);
    pic("twistCablePixmap", "twist.png", 300, 266);
}

void WirePagesTest::pictures()
{
    CHECK_PICTURE();
}

void WirePagesTest::gridCells()
{
    FIND_OR_FAIL(QGridLayout, wire, "gridLayout_8");
    FIND_OR_FAIL(QComboBox, preset, "wireParameterResistivityPresetCB");
    QCOMPARE(gridCell(wire, preset), (QList<int>{6, 0, 1, 2}));
    QCOMPARE(preset->maxVisibleItems(), 20);

    FIND_OR_FAIL(QGridLayout, coax, "gridLayout_9");
    QCOMPARE(gridCell(coax, find<QWidget>("innerDiamCoaxLB")), (QList<int>{1, 0, 1, 2}));
    QCOMPARE(gridCell(coax, find<QWidget>("innerDiamCoax")), (QList<int>{1, 2, 1, 1}));
    QCOMPARE(gridCell(coax, find<QWidget>("innerDiamCoaxUnitCB")), (QList<int>{1, 3, 1, 1}));
    QCOMPARE(gridCell(coax, find<QWidget>("dielectricTypeLB")), (QList<int>{4, 0, 1, 1}));
    QCOMPARE(gridCell(coax, find<QWidget>("dielectricTypeCB")), (QList<int>{4, 1, 1, 3}));

    FIND_OR_FAIL(QGridLayout, twist, "gridLayout_20");
    QCOMPARE(gridCell(twist, find<QWidget>("wireSepTwistUnitLB")), (QList<int>{1, 3, 1, 1}));
    QCOMPARE(gridCell(twist, find<QWidget>("twistDielectricTypeCB")), (QList<int>{3, 1, 1, 3}));
}

void WirePagesTest::alignment()
{
    for (const char *page : {"page_11", "page_12", "page_17"})
        checkSpinAlignment(QString::fromLatin1(page));
    for (const char *caption : {"wireParameterSizeLB", "wireParameterTempLB", "wireParameterLengthLB",
                                "wireParameterResistivityLB", "wireParameterResistivityTempLB", "innerDiamCableLB",
                                "coaxCableSpeedLB", "dielectricTypeLB", "wireSepTwistLB", "twistDielectricTypeLB"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(caption));
        QCOMPARE(label->alignment(), rightAligned);
    }
    // the one caption of the form left at the default alignment
    FIND_OR_FAIL(QLabel, bundle, "wireParameterBundleLB");
    QCOMPARE(bundle->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    FIND_OR_FAIL(QLabel, caption, "coaxCableEquivalentCircuitLB");
    QCOMPARE(caption->alignment(), Qt::Alignment(Qt::AlignCenter));
}

void WirePagesTest::texts()
{
    FIND_OR_FAIL(QLabel, resistivityUnit, "wireParameterResistivityUnitLB");
    QCOMPARE(resistivityUnit->text(), QStringLiteral("\u03a9\u00b7m\u00b71E-8"));
    FIND_OR_FAIL(QLabel, tempUnit, "wireParameterUnitLB");
    QCOMPARE(tempUnit->text(), QStringLiteral("\u00b0C"));
    FIND_OR_FAIL(QLabel, coefficientUnit, "wireParameterResistivityTempUnitLB");
    QCOMPARE(coefficientUnit->text(), QStringLiteral("1/K"));
    FIND_OR_FAIL(QLabel, separation, "wireSepTwistLB");
    QCOMPARE(separation->text(), QStringLiteral("Seperation Between Wires (S):"));
    FIND_OR_FAIL(QComboBox, preset, "wireParameterResistivityPresetCB");
    QCOMPARE(preset->toolTip(), QStringLiteral("Conductor material"));
    FIND_OR_FAIL(QDoubleSpinBox, coefficient, "wireParameterResistivityTemp");
    QVERIFY(coefficient->toolTip().contains(QStringLiteral("Temperature coefficient of various materials at 20 \u00b0C")));
}

QTEST_MAIN(WirePagesTest)
#include "tst_wirepages.moc"
