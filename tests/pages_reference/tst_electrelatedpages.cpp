// The Elect-Related tab as the form builds it: heat sink and thermoelectric
// cooler pages placed over their drawings, the step motor page and the three
// antenna pages, with every input's range, precision and start value, the
// insulation list whose positions the heat-sink evaluation indexes, the start
// texts of the result labels and the pictures.

#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

#include "formhost.h"
#include "windowfit.h"

using FormHost::find;
using FormHost::text;

class ElectRelatedPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void doubleInputs_data();
    void doubleInputs();
    void integerInputs_data();
    void integerInputs();
    void placement_data();
    void placement();
    void insulationMethods();
    void fanGroupStartsOff();
    void startTexts_data();
    void startTexts();
    void resultColours_data();
    void resultColours();
    void parameterCaptionsReadOnThePage();
    void toolTips();
    void emptySuffixes();
    void antennaSwitcher();
    void pictures_data();
    void pictures();
    void heatSinkVariants();
};

void ElectRelatedPagesTest::initTestCase()
{
    FormHost::form();
}

void ElectRelatedPagesTest::doubleInputs_data()
{
    FormHost::doubleColumns();
    using FormHost::dbl;
    // heat sink parameters: nothing below 0.001 but the ambient temperature
    dbl("hsMaxJuncTemp", 0.001, 1000, 3, 0.1, 150.0);
    dbl("hsRpd", 0.001, 1000, 3, 0.1, 1.52);
    dbl("hsHeatSinkTermRes", 0.001, 1000, 3, 0.1, 2.5);
    dbl("hsAmbientTemp", 0, 1000, 1, 0.1, 25.0);
    // thermoelectric cooler
    dbl("tecQmax", 0, 1000, 2, 1, 50.0);
    dbl("tecResistance", 0, 1000, 2, 0.1, 1.5);
    dbl("tecCurrent", 0, 1000, 2, 0.1, 6.0);
    dbl("tecMaxCurrent", 0, 1000, 2, 1, 8.0);
    dbl("tecLoad", 0, 1000, 3, 0.1, 0.001);
    dbl("tecConduct", 0, 1000, 6, 0.000001, 0.000001);
    dbl("tecThermal", 0, 1000, 6, 0.1, 0.7);
    dbl("tecHeatSinkRes", 0, 1000, 2, 0.1, 1.5);
    dbl("tecAmbientTemp", -100, 100, 1, 1, 25.0);
    // step motor
    dbl("stepMotSupply", 5, 99.99, 2, 1, 12.0);
    dbl("stepMotCurr", 0.01, 99.99, 2, 1, 4.0);
    dbl("stepMotInd", 0.01, 100000, 2, 1, 2.2);
    // antennas; the dielectric constant keeps the default top, 99.99 shown with one decimal
    dbl("msSubHeight", 0, 10000, 1, 0.1, 1.6);
    dbl("msDielectric", 0.1, 100.0, 1, 0.1, 4.6);
    dbl("msFrequency", 1, 1000000000, 1, 1, 433.0);
    dbl("helixTurns", 3, 100, 1, 1, 10.0);
    dbl("helixSpacing", 0.01, 1000, 2, 1, 0.1);
    dbl("helixFrequency", 1, 100000, 1, 1, 433.0);
    dbl("yagiFreq", 1, 100000, 1, 1, 433.0);
    dbl("yagiDirectors", 3, 23, 0, 1, 3.0);
}

void ElectRelatedPagesTest::doubleInputs()
{
    CHECK_DOUBLE_SPIN();
}

void ElectRelatedPagesTest::integerInputs_data()
{
    FormHost::intColumns();
    using FormHost::integer;
    integer("hsDevPower", 1, 1000, 1, 10);
    // no start value: the fan flow starts at its minimum, the first of its 33 factors
    integer("hsFanPower", 30, 350, 10, 30);
    integer("stepMotStep", 64, 51200, 32, 400);
}

void ElectRelatedPagesTest::integerInputs()
{
    CHECK_INT_SPIN();
}

void ElectRelatedPagesTest::placement_data()
{
    FormHost::geometryColumns();
    using FormHost::geo;
    geo("heatSinkPixmap", "heatsink", 0, 0, 860, 620);
    geo("hsT2LB", "heatsink", 500, 258, 41, 41);
    geo("hsT2", "heatsink", 540, 263, 111, 31);
    geo("heatSinkFanGB", "heatsink", 20, 10, 161, 61);
    geo("hsT1LB", "heatsink", 500, 432, 41, 41);
    geo("hsT1", "heatsink", 540, 437, 111, 31);
    geo("layoutWidget_31", "heatsink", 388, 332, 385, 55);
    geo("heatSinkTypeLB", "heatsink", 10, 340, 221, 31);
    geo("heatSinkTypePreview", "heatsink", 10, 380, 261, 201);
    geo("hsParametersGB", "heatsink", 440, 10, 420, 191); // ends beside the picture, not past it
    geo("heatSinkLengthLB", "heatsink", 450, 394, 261, 31);
    geo("tecContainer", "tab_8", 0, 0, 571, 731);
    geo("layoutWidget_32", "tecContainer", 70, 0, 469, 385);
    geo("tecPixmap", "tecContainer", 150, 390, 291, 301);
    geo("layoutWidget30", "tecContainer", 230, 450, 141, 36);
    geo("layoutWidget31", "tecContainer", 230, 550, 141, 36);
    geo("layoutWidget_27", "tecContainer", 430, 510, 84, 25);
    geo("tecModel", "tecContainer", 0, 400, 281, 31);
}

void ElectRelatedPagesTest::placement()
{
    CHECK_GEOMETRY();
}

void ElectRelatedPagesTest::insulationMethods()
{
    FIND_OR_FAIL(QComboBox, box, "hsCouplingTypeCB");
    QStringList expected{"Don't apply"};
    // four methods per package, packages in this order; the evaluation picks the
    // contact resistance by this position
    for (const char *package : {"TO-3", "TO-264", "TO-218", "TO-220", "TO-126"})
        for (const char *method : {"Direct contact (Dry)", "Direct contact plus conductive paste",
                                   "Contact with MICA plus conductive paste", "Sil-Pad"})
            expected << QStringLiteral("%1 %2").arg(QLatin1String(package), QLatin1String(method));
    QCOMPARE(FormHost::comboItems(box), expected);
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(box->currentText(), QStringLiteral("TO-3 Contact with MICA plus conductive paste"));

    FIND_OR_FAIL(QComboBox, units, "msSubHeightUnitCB");
    QCOMPARE(FormHost::comboItems(units), (QStringList{"mm", "mil"}));
    QCOMPARE(units->currentIndex(), 0);

    // filled from peltier.dat by the main window, empty on the bare form
    FIND_OR_FAIL(QComboBox, archive, "tecArchive");
    QCOMPARE(archive->count(), 0);
}

void ElectRelatedPagesTest::fanGroupStartsOff()
{
    FIND_OR_FAIL(QGroupBox, fan, "heatSinkFanGB");
    FIND_OR_FAIL(QSpinBox, flow, "hsFanPower");
    FIND_OR_FAIL(QLabel, unit, "fanPowerUnitLB");
    QVERIFY(fan->isCheckable());
    QVERIFY(!fan->isChecked());
    QVERIFY(!flow->isEnabled());
    QVERIFY(!unit->isEnabled());
    fan->setChecked(true);
    QVERIFY(flow->isEnabled());
    QVERIFY(unit->isEnabled());
    fan->setChecked(false);
    QVERIFY(!flow->isEnabled());
}

void ElectRelatedPagesTest::startTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("hsT2") << "hsT2" << text("70.2 °C");
    QTest::newRow("hsT1") << "hsT1" << text("55.0 °C");
    QTest::newRow("heatSinkTypeLB") << "heatSinkTypeLB" << "Heat sink type  : N.D.";
    QTest::newRow("heatSinkLengthLB") << "heatSinkLengthLB" << "Heat sink length:N.D.";
    QTest::newRow("hsRpdUnitLB") << "hsRpdUnitLB" << text("°C/W");
    QTest::newRow("tecResUnitLB") << "tecResUnitLB" << text("Ω");
    QTest::newRow("tecOutput") << "tecOutput" << "10.0";
    QTest::newRow("tecOutputUnitLB") << "tecOutputUnitLB" << text(" °C");
    QTest::newRow("tecHeatSinkOutput") << "tecHeatSinkOutput" << "40.0";
    QTest::newRow("tecHeatSinkOutputUnitLB") << "tecHeatSinkOutputUnitLB" << text(" °C");
    QTest::newRow("tecDeltaT") << "tecDeltaT" << "30.0";
    QTest::newRow("tecDeltaTUnitLB") << "tecDeltaTUnitLB" << text(" Δ°C");
    QTest::newRow("tecModel") << "tecModel" << "N.D.";
    QTest::newRow("stepMotStepLB") << "stepMotStepLB" << "Steps/Revolutuion:";
    for (const char *result : {"stepMotOutSpeed", "stepMotOutSpeedRpm", "stepMotOutTime", "stepMotOutPower", "stepMotOutTorque"})
        QTest::newRow(result) << result << "0.000";
    QTest::newRow("stepMotOutTorqueUnitLB") << "stepMotOutTorqueUnitLB" << "Nm";
}

void ElectRelatedPagesTest::startTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    FIND_OR_FAIL(QLabel, label, name);
    QCOMPARE(label->text(), text);
}

void ElectRelatedPagesTest::resultColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("hsT2") << "hsT2" << QColor(255, 170, 0);
    QTest::newRow("hsT1") << "hsT1" << QColor(255, 170, 0);
    QTest::newRow("heatSinkTypeLB") << "heatSinkTypeLB" << QColor(48, 148, 70);
    QTest::newRow("heatSinkLengthLB") << "heatSinkLengthLB" << QColor(255, 255, 255);
    QTest::newRow("hsCouplingTypeLB") << "hsCouplingTypeLB" << QColor(255, 255, 255);
    QTest::newRow("tecOutput") << "tecOutput" << QColor(255, 255, 255);
    QTest::newRow("tecHeatSinkOutput") << "tecHeatSinkOutput" << QColor(85, 255, 0);
}

// Light texts stand on the dark parts of the drawings; grey once disabled.
void ElectRelatedPagesTest::resultColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    FIND_OR_FAIL(QLabel, label, name);
    const QPalette p = label->palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::WindowText), colour);
    QCOMPARE(p.color(QPalette::Inactive, QPalette::WindowText), colour);
    QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
}

// The parameter box stands on the plain page, away from the drawing: its
// captions keep the page's own text colour.
void ElectRelatedPagesTest::parameterCaptionsReadOnThePage()
{
    for (const char *name : {"hsDevPowLB", "hsMaxJuncTempLB", "hsRtjLB", "hsHeatSinkTermResLB", "hsAmbientTempLB"})
        QVERIFY2(!find<QLabel>(QLatin1String(name))->testAttribute(Qt::WA_SetPalette), name);
}

void ElectRelatedPagesTest::toolTips()
{
    // set empty on purpose: these two inputs show no tip at all
    QVERIFY(find<QDoubleSpinBox>("helixTurns")->toolTip().isEmpty());
    QVERIFY(find<QDoubleSpinBox>("yagiDirectors")->toolTip().isEmpty());
    QCOMPARE(find<QDoubleSpinBox>("helixFrequency")->toolTip(), QStringLiteral("Operating frequency as MHz"));
    // the no-break space keeps "generally" and "between" on one line
    QVERIFY(find<QDoubleSpinBox>("msDielectric")->toolTip().contains(text("generally\u00a0")));
    QVERIFY(find<QGroupBox>("heatSinkFanGB")->toolTip().contains(QStringLiteral("&quot;river&quot;")));
    QCOMPARE(find<QDoubleSpinBox>("tecThermal")->toolTip(), text("TEC thermal conductivity = Qmax / ΔTmax"));
    QVERIFY(find<QPushButton>("hsPackagePB")->toolTip().contains(QStringLiteral("For an accurate design always consult the data sheet.")));
}

void ElectRelatedPagesTest::emptySuffixes()
{
    for (const char *name : {"hsMaxJuncTemp", "hsRpd", "hsHeatSinkTermRes", "hsAmbientTemp", "tecAmbientTemp"})
        QVERIFY2(find<QDoubleSpinBox>(QLatin1String(name))->suffix().isEmpty(), name);
}

void ElectRelatedPagesTest::antennaSwitcher()
{
    FIND_OR_FAIL(QToolBox, index, "antennaIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "antennaStackedWidget");
    const QString faults = FormTables::sideListFaults(index, stack,
                                                      {{"MPA", "Microstrip Patch", "page_39"},
                                                       {"Helix", "Helix", "page_40"},
                                                       {"Yagi", "Yagi", "page_38"}},
                                                      "MPA");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 150);
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    FIND_OR_FAIL(QTabWidget, related, "electronicsRelatedWidget");
    QCOMPARE(related->currentIndex(), 0);
}

void ElectRelatedPagesTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("heatSinkPixmap") << "heatSinkPixmap" << QSize(860, 620);
    QTest::newRow("hsT2LB") << "hsT2LB" << QSize(64, 64);
    QTest::newRow("hsT1LB") << "hsT1LB" << QSize(64, 64);
    QTest::newRow("tecPixmap") << "tecPixmap" << QSize(295, 308);
    QTest::newRow("antennaPixmap") << "antennaPixmap" << QSize(420, 280);
    QTest::newRow("helixPixmap") << "helixPixmap" << QSize(267, 274);
    QTest::newRow("yagiPixmap") << "yagiPixmap" << QSize(468, 311);
}

void ElectRelatedPagesTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    FIND_OR_FAIL(QLabel, label, name);
    QCOMPARE(FormHost::pictureSize(label), size);
    QVERIFY(label->text().isEmpty());
}

void ElectRelatedPagesTest::heatSinkVariants()
{
    // the evaluation swaps the drawing for these; all keep the label layout's size
    for (const char *name : {"hsnf", "hsnfHot", "hswf", "hswfHot"})
        QCOMPARE(QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(name))).size(), QSize(860, 620));
    // the chosen heat sink's picture comes later, from the selection dialog
    QVERIFY(FormHost::pictureSize(find<QLabel>("heatSinkTypePreview")).isEmpty());
    QVERIFY(!find<QPushButton>("hsPackagePB")->icon().isNull());
    QVERIFY(!find<QPushButton>("hsHeatSinkSetPB")->icon().isNull());
}

QTEST_MAIN(ElectRelatedPagesTest)
#include "tst_electrelatedpages.moc"
