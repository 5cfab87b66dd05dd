// The unit lists of the form and the tables their pages read. A page takes a
// box's unit from the position its list shows, in a table of calc/ (a factor,
// an exact size, or a converter's own step for each unit); so each list is
// paired here with that very table, whatever the list is named, and the two
// must hold the same units by name and in the same order, and the list must
// not be editable, so that a pick is always one of the table's units. A table
// never reads a position it has no unit for as another unit (it throws): a
// unit added to a list and not to its table, or the other way round, fails
// here, naming both.
// Every other list of the form is named as a choice, so that a new list is
// either paired or said to hold no units. A choice whose position a page reads
// in a table of calc/ has as many items as the count that the compiler holds
// that table to, written once beside it.

#include <QComboBox>
#include <QToolBox>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/conversion/airflow.h"
#include "calc/conversion/radiation.h"
#include "calc/conversion/weightmass.h"
#include "calc/electronics/antennas.h"
#include "calc/electronics/attenuator.h"
#include "calc/electronics/cable.h"
#include "calc/electronics/coils.h"
#include "calc/electronics/fordummies.h"
#include "calc/electronics/heatsink.h"
#include "calc/electronics/ohmslaw.h"
#include "calc/electronics/opampdesign.h"
#include "calc/electronics/pcb.h"
#include "calc/electronics/rlc.h"
#include "calc/electronics/wire.h"
#include "calc/math/triangle.h"
#include "calc/mechanics/beam.h"
#include "calc/mechanics/metalweight.h"
#include "calc/units.h"
#include "formtables.h"

namespace {

// What reading 1 at a position gives, as text: a figure of its own for each
// unit of the table.
using Reader = std::function<std::string(int)>;

std::string text(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

template <typename Table>
QStringList namesOf(const Table &table)
{
    QStringList names;
    for (const auto &unit : table)
        names << QString::fromUtf8(units::unitName(unit));
    return names;
}

struct Pairing
{
    QStringList lists;
    QString table;
    QStringList units;
    Reader read;
    // the lists name the first units of a table that longer lists share
    bool firstUnits = false;
};

template <std::size_t N>
Reader factorsOf(const units::Unit (&table)[N])
{
    return [&table](int i) { return text(units::factor(table, i)); };
}

// Every unit list of the form with the table its page reads, and how the page
// reads it.
std::vector<Pairing> pairings()
{
    std::vector<Pairing> all;
    const auto pair = [&all](const QStringList &lists, const char *table, const QStringList &names,
                             const Reader &read, bool firstUnits = false) {
        all.push_back({lists, QString::fromLatin1(table), names, read, firstUnits});
    };
    pair({"vDivInputUnitCB", "vDivOutputUnitCB", "ledDummyVoltCB", "ledDummyForwardVoltCB"}, "units::picoVolt",
         namesOf(units::picoVolt), factorsOf(units::picoVolt));
    pair({"bjt1VbeUnitCB", "bjt1VpUnitCB", "bjt1VinUnitCB", "bjt2VpUnitCB", "bjt2VbeUnitCB", "bjt3VpUnitCB",
          "bjt3VbeUnitCB", "bjt4VpUnitCB", "bjt4VbeUnitCB", "jfet1VddUnitCB", "jfet1VpUnitCB", "jfet1VgsUnitCB",
          "rlcCalcVoltCB"},
         "units::milliVolt", namesOf(units::milliVolt), factorsOf(units::milliVolt));
    pair({"jfet1IdssUnitCB", "ledDummyAmpCB"}, "units::femtoAmp", namesOf(units::femtoAmp),
         factorsOf(units::femtoAmp));
    pair({"bjt1Re1UnitCB", "bjt1Re2UnitCB", "bjt1RlUnitCB", "bjt1R1UnitCB", "bjt1R2UnitCB", "bjt1RcUnitCB",
          "bjt1RsUnitCB", "bjt1RBUnitCB", "bjt2RsUnitCB", "bjt2R1UnitCB", "bjt2R2UnitCB", "bjt2RlUnitCB",
          "bjt2ReUnitCB", "bjt2RcUnitCB", "bjt3RcUnitCB", "bjt3RlUnitCB", "bjt3RsUnitCB", "bjt3R1UnitCB",
          "bjt3R2UnitCB", "bjt3R3UnitCB", "bjt3Re1UnitCB", "bjt3Re2UnitCB", "bjt4RcUnitCB", "jfet1RGUnitCB",
          "jfet1RdUnitCB", "opampR1UnitCB", "resAdjDesideredValueUnitCB", "R1_555CB", "R2_555CB", "rlcCalcResCB"},
         "units::milliOhm", namesOf(units::milliOhm), factorsOf(units::milliOhm));
    pair({"C1_555CB"}, "units::picoFarad", namesOf(units::picoFarad), factorsOf(units::picoFarad));
    // "pF", "nF", "uF": the voltage multiplier's capacitors stop at microfarads
    pair({"vMultCapUnitCB"}, "units::picoFarad", namesOf(units::picoFarad), factorsOf(units::picoFarad), true);
    pair({"indCalDiamUnitCB", "indCalLengthUnitCB", "indCalDiUnitCB", "mlCoilDiaUnitCB", "mlCoilAxialValueUnitCB",
          "mlCoilRadialValueUnitCB", "mlCoilSizeDiUnitCB"},
         "units::mmInch", namesOf(units::mmInch), factorsOf(units::mmInch));
    pair({"indCalDwUnitCB", "mlCoilSizeDUnitCB"}, "coilConductorDiameter (units::mmInch, coilGaugeUnit)",
         namesOf(units::mmInch) << QString::fromLatin1(coilGaugeUnit),
         [](int i) { return text(coilConductorDiameter(1, i)); });
    pair({"mlCoilFreqUnitCB", "rlcCalcFreqCB"}, "units::hertz", namesOf(units::hertz), factorsOf(units::hertz));
    pair({"indCalFreqTestUnitCB"}, "singleCoilHertz", namesOf(singleCoilHertz), factorsOf(singleCoilHertz));
    pair({"rlcCalcIndCB"}, "rlcIndFactors", namesOf(rlcIndFactors), factorsOf(rlcIndFactors));
    pair({"rlcCalcCapCB"}, "rlcCapFactors", namesOf(rlcCapFactors), factorsOf(rlcCapFactors));
    const auto ohm = [&pair](const char *list, const char *table, OhmQuantity q) {
        pair({list}, table, namesOf(ohmUnitNames(q)),
             [q](int i) { return text(units::unitAt(ohmUnitFactors(q), i)); });
    };
    ohm("ohmAmpCB", "ohmUnitFactors(OhmCurrent)", OhmCurrent);
    ohm("ohmWattCB", "ohmUnitFactors(OhmPower)", OhmPower);
    ohm("ohmOhmCB", "ohmUnitFactors(OhmResistance)", OhmResistance);
    ohm("ohmVoltCB", "ohmUnitFactors(OhmVoltage)", OhmVoltage);
    // PCB
    const QStringList millimetres = namesOf(pcb::millimetreUnits);
    pair({"traceThicknessUnitCB"}, "pcb::millimetreUnits (traceThicknessMm)", millimetres,
         [](int i) { return text(pcb::traceThicknessMm(1, i)); });
    pair({"traceLengthUnitCB"}, "pcb::centimetreUnits (traceLengthCm)", namesOf(pcb::centimetreUnits),
         [](int i) { return text(pcb::traceLengthCm(1, i)); });
    pair({"viasFinishedHoleDiamUnitCB", "viasPlatingThicknessUnitCB", "viasLengthUnitCB"},
         "pcb::millimetreUnits (viaLengthMil)", millimetres,
         [](int i) { return text(pcb::viaLengthMil(1, i).nearest()); });
    pair({"traceDelayUnitCB"}, "pcb::millimetreUnits (traceDelayLengthMm)", millimetres,
         [](int i) { return text(pcb::traceDelayLengthMm(1, i)); });
    pair({"ztraceThickUnitCB", "ztraceWidthUnitCB", "ztraceHeightUnitCB", "ztraceHeight1UnitCB"},
         "pcb::millimetreUnits (impedanceLengthMm)", millimetres,
         [](int i) { return text(pcb::impedanceLengthMm(1, i).nearest()); });
    pair({"ctLenParallelUnitCB", "ctSubHeightUnitCB", "ctTraceSpacingUnitCB"}, "pcb::inchUnits (crosstalkLengthInch)",
         namesOf(pcb::inchUnits()), [](int i) { return text(pcb::crosstalkLengthInch(1, i).nearest()); });
    // Wire
    pair({"wireParameterUnitCB"}, "wire::sizeUnits (diameterMil)", namesOf(wire::sizeUnits),
         [](int i) { return text(wire::diameterMil(1, i).nearest()); });
    pair({"wireParameterLengthCB"}, "wire::lengthUnits (lengthFeet)", namesOf(wire::lengthUnits()),
         [](int i) { return text(wire::lengthFeet(1, i).nearest()); });
    pair({"innerDiamCableUnitCB", "innerDiamCoaxUnitCB", "innerDiamTwistUnitCB", "wireSepTwistUnitLB"},
         "cable::lengthUnits (lengthMm)", namesOf(cable::lengthUnits()),
         [](int i) { return text(cable::lengthMm(1, i).nearest()); });
    // Antenna
    pair({"msSubHeightUnitCB"}, "patchHeightUnits (patchHeightMm)", namesOf(patchHeightUnits),
         [](int i) { return text(patchHeightMm(1, i)); });
    // Conversion
    using namespace conversion;
    pair({"airFlowUnitCB"}, "conversion::airFlowUnits", namesOf(airFlowUnits()), [](int i) {
        AirFlowInput in;
        in.value = 1;
        in.unit = i;
        in.height = in.width = 1;
        return airFlowTexts(solveAirFlow(in))[1];
    });
    pair({"airRectUnitCB", "airCircleUnitCB"}, "conversion::ductUnits", namesOf(ductUnits()), [](int i) {
        AirFlowInput in;
        in.value = 1;
        in.unit = firstVolumeFlowUnit;
        in.height = in.width = 1;
        in.rectUnit = i;
        const std::string rectangle = airFlowTexts(solveAirFlow(in))[1];
        in.rectangular = false;
        in.radius = 1;
        in.circleUnit = i;
        return rectangle + " " + airFlowTexts(solveAirFlow(in))[1];
    });
    pair({"cnvFreqUnitCB"}, "conversion::frequencyUnits", namesOf(frequencyUnits()),
         [](int i) { return frequencyTexts(1, i, 0, 0)[0]; });
    pair({"cnvWaveUnitCB"}, "conversion::wavelengthUnits", namesOf(wavelengthUnits()),
         [](int i) { return frequencyTexts(1, 0, i, 0)[0]; });
    pair({"cnvEnergyUnitCB"}, "conversion::photonEnergyUnits", namesOf(photonEnergyUnits()),
         [](int i) { return frequencyTexts(1, 0, 0, i)[1]; });
    // both lists of the page: a unit in, and a unit out
    pair({"wmInUnitCB", "wmOutUnitCB"}, "conversion::massUnits", namesOf(massUnits()), [](int i) {
        TypedWeightMass in;
        in.value = "1";
        in.inputUnit = i;
        in.outputUnit = massUnitCount - 1;
        const std::string from = convertWeightMass(in, 30).text;
        in.inputUnit = massUnitCount - 1;
        in.outputUnit = i;
        return from + " " + convertWeightMass(in, 30).text;
    });
    pair({"wmHeightUnitCB"}, "conversion::gravityHeightUnits", namesOf(gravityHeightUnits),
         factorsOf(gravityHeightUnits));
    // Mechanics
    pair({"mechBeamLenUnitCB", "mechBeamWidthUnitCB", "mechBeamHeightUnitCB", "mechBeamThickUnitCB",
          "mechBeamDiaUnitCB"},
         "mechanics::beamLengthUnits (beamInches)", namesOf(mechanics::beamLengthUnits),
         [](int i) { return text(mechanics::beamInches(1, i)); });
    pair({"mechBeamForceUnitCB"}, "mechanics::beamLoadUnits (beamPounds)", namesOf(mechanics::beamLoadUnits),
         [](int i) { return text(mechanics::beamPounds(1, i)); });
    pair({"mechMwParUnit1", "mechMwParUnit2", "mechMwParUnit3"}, "mechanics::metalLengthUnits (metalInches)",
         namesOf(mechanics::metalLengthUnits), [](int i) { return text(mechanics::metalInches(1, i)); });
    return all;
}

// The form's other lists: choices that hold no units, each read by its own
// rule (a preset, a mode, a formula), or no list a page reads.
const QStringList choiceLists = {
    "wmInCB", "wmOutCB", "tecArchive", "ledDummyCB", "ne555ModeCB", "opampSelectCB", "ztraceTypeCB",
    "upwrDiodeListCB", "ohmMeasCB", "ohmKnowCB", "ohmResPackageCB", "resAdjSeriesCB", "vDivResSeriesCB",
    // read by its text, a whole number
    "vDivScaleCB",
    "attenTypeCB", "indCalModeCB", "mlCoilFormCB", "mlCoilAxialModeCB", "mlCoilRadialModeCB", "rlcCalcConfigCB",
    "wireParameterResistivityPresetCB", "dielectricTypeCB", "twistDielectricTypeCB", "calculatorCB",
    "trigFunctionCB", "mechBeamType", "mechBeamMat", "mechMwMaterialCB", "mechMetalWeightCB", "hsCouplingTypeCB",
    // NE555's C2 is drawn, disabled, with its units; no formula reads it
    "C2_555CB",
};

// The choices (and the side list of pages) whose position a page reads in a
// table of calc/, each with the count its table is held to while compiling.
struct Counted
{
    const char *list;
    const char *count;
    int items;
};
const std::vector<Counted> countedChoices = {
    {"ledDummyCB", "led::presetCount", led::presetCount},
    {"hsCouplingTypeCB", "heatsink::mountingCount", heatsink::mountingCount},
    {"rlcCalcConfigCB", "rlcConfigCount", rlcConfigCount},
    {"trigFunctionCB", "triangleEquationCount", triangleEquationCount},
    {"mechBeamType", "mechanics::beamSectionCount", mechanics::beamSectionCount},
    {"mechBeamMat", "mechanics::beamMaterialCount", mechanics::beamMaterialCount},
    {"mechMwMaterialCB", "mechanics::metalMaterialCount", mechanics::metalMaterialCount},
    {"mechMetalWeightCB", "mechanics::metalShapeCount", mechanics::metalShapeCount},
    {"ohmMeasCB", "ohmQuantityCount", ohmQuantityCount},
    {"ohmResPackageCB", "ohmPackageCount", ohmPackageCount},
    {"ztraceTypeCB", "pcb::traceTypeCount", pcb::traceTypeCount},
    {"attenTypeCB", "padTypeCount", padTypeCount},
    {"opAmpIndex", "opAmpConfigurationCount", opAmpConfigurationCount},
};

} // namespace

class UnitListsTest : public QObject
{
    Q_OBJECT

private slots:
    void listMatchesItsTable_data();
    void listMatchesItsTable();
    void tableReadsItsUnitsOnly_data();
    void tableReadsItsUnitsOnly();
    void everyListIsPaired();
    void choiceHoldsItsCount_data();
    void choiceHoldsItsCount();
};

void UnitListsTest::listMatchesItsTable_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<bool>("firstUnits");
    for (const Pairing &p : pairings())
        for (const QString &list : p.lists)
            QTest::newRow(qPrintable(list)) << list << p.table << p.units << p.firstUnits;
}

void UnitListsTest::listMatchesItsTable()
{
    QFETCH(QString, list);
    QFETCH(QString, table);
    QFETCH(QStringList, units);
    QFETCH(bool, firstUnits);
    const QComboBox *box = FormTables::find<QComboBox>(list);
    QVERIFY2(box, qPrintable(QStringLiteral("no unit list %1 in the form (paired with %2)").arg(list, table)));
    const QStringList items = FormTables::comboItems(box);
    const bool matches = firstUnits ? items == units.mid(0, items.size()) && !items.isEmpty() : items == units;
    QVERIFY2(matches, qPrintable(QStringLiteral("the unit list %1 holds %2, the table its page reads, %3, holds %4")
                                     .arg(list, items.join(", "), table, units.join(", "))));
    QVERIFY2(!box->isEditable(), qPrintable(QStringLiteral("the unit list %1 is editable: a unit typed in it would "
                                                            "be a position %2 has no unit for")
                                                 .arg(list, table)));
}

void UnitListsTest::tableReadsItsUnitsOnly_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pairing");
    const std::vector<Pairing> all = pairings();
    for (std::size_t k = 0; k < all.size(); ++k)
        QTest::newRow(qPrintable(all[k].table + " / " + all[k].lists.first()))
            << all[k].table << static_cast<int>(all[k].units.size()) << static_cast<int>(k);
}

// The page reads each of the table's units as a figure of its own (a unit
// that fell into another's conversion reads as that one), and no position
// past them: that throws, never read as some unit.
void UnitListsTest::tableReadsItsUnitsOnly()
{
    QFETCH(QString, table);
    QFETCH(int, units);
    QFETCH(int, pairing);
    const Reader read = pairings()[static_cast<std::size_t>(pairing)].read;
    std::vector<std::string> seen;
    for (int i = 0; i < units; ++i) {
        std::string v;
        try {
            v = read(i);
        } catch (const std::out_of_range &e) {
            QFAIL(qPrintable(QStringLiteral("%1 refuses its own unit %2 of %3: %4").arg(table).arg(i).arg(units).arg(e.what())));
        }
        for (std::size_t j = 0; j < seen.size(); ++j)
            QVERIFY2(seen[j] != v, qPrintable(QStringLiteral("%1 reads its units %2 and %3 alike (%4)")
                                                  .arg(table)
                                                  .arg(j)
                                                  .arg(i)
                                                  .arg(QString::fromStdString(v))));
        seen.push_back(v);
    }
    for (int past : {-1, units}) {
        bool refused = false;
        try {
            read(past);
        } catch (const std::out_of_range &) {
            refused = true;
        }
        QVERIFY2(refused, qPrintable(QStringLiteral("%1 reads position %2, where it has no unit").arg(table).arg(past)));
    }
}

void UnitListsTest::everyListIsPaired()
{
    QStringList paired;
    for (const Pairing &p : pairings())
        paired += p.lists;
    const QList<QComboBox *> boxes = FormTables::form().host.findChildren<QComboBox *>();
    QStringList inForm;
    for (const QComboBox *box : boxes) {
        const QString name = box->objectName();
        inForm << name;
        QVERIFY2(paired.contains(name) || choiceLists.contains(name),
                 qPrintable(QStringLiteral("the list %1 (%2) is neither paired with the unit table its page reads "
                                           "nor named a choice")
                                .arg(name, FormTables::comboItems(box).join(", "))));
        QVERIFY2(!(paired.contains(name) && choiceLists.contains(name)),
                 qPrintable(QStringLiteral("the list %1 is both a unit list and a choice").arg(name)));
    }
    for (const QString &name : paired + choiceLists)
        QVERIFY2(inForm.contains(name), qPrintable(QStringLiteral("no list %1 in the form").arg(name)));
    QVERIFY(paired.size() > 100);
}

void UnitListsTest::choiceHoldsItsCount_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("items");
    for (const Counted &c : countedChoices)
        QTest::newRow(c.list) << QString::fromLatin1(c.list) << QString::fromLatin1(c.count) << c.items;
}

void UnitListsTest::choiceHoldsItsCount()
{
    QFETCH(QString, list);
    QFETCH(QString, count);
    QFETCH(int, items);
    int shown = -1;
    if (const QComboBox *box = FormTables::find<QComboBox>(list))
        shown = box->count();
    else if (const QToolBox *pages = FormTables::find<QToolBox>(list))
        shown = pages->count();
    QVERIFY2(shown >= 0, qPrintable(QStringLiteral("no list %1 in the form").arg(list)));
    QVERIFY2(shown == items, qPrintable(QStringLiteral("the list %1 holds %2 items, %3 says %4")
                                            .arg(list).arg(shown).arg(count).arg(items)));
}

QTEST_MAIN(UnitListsTest)
#include "tst_unitlists.moc"
