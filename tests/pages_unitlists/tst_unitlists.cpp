// The unit lists of the form and what reads them. A page multiplies a box by
// the factor its unit list's position picks from a table, or hands the
// position to a converter; past the end of its table a unit reads as another
// (units::factor gives 1.0, pcb's converters the first unit), without a word.
// So each list is paired here with the table that reads it, and the two must
// hold as many units (a list may use the first units of a table that longer
// lists share): a unit added to one and not the other fails, naming both.

#include <QComboBox>
#include <QtTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/conversion/airflow.h"
#include "calc/conversion/radiation.h"
#include "calc/conversion/weightmass.h"
#include "calc/electronics/antennas.h"
#include "calc/electronics/cable.h"
#include "calc/electronics/coils.h"
#include "calc/electronics/ohmslaw.h"
#include "calc/electronics/pcb.h"
#include "calc/electronics/rlc.h"
#include "calc/electronics/wire.h"
#include "calc/mechanics/beam.h"
#include "calc/mechanics/metalweight.h"
#include "calc/units.h"
#include "formtables.h"

namespace {

template <std::size_t N>
int unitsOf(const double (&)[N])
{
    return static_cast<int>(N);
}

// The units a converter tells apart: the positions from 0 whose reading of 1
// is a figure of its own, up to the first that reads as an earlier unit, as
// no unit (0) or as no number, which is where a converter's own units end.
int unitsRead(const std::function<double(int)> &read)
{
    std::vector<double> seen;
    for (int i = 0; i < 64; ++i) {
        const double v = read(i);
        if (!std::isfinite(v) || v == 0.0)
            break;
        for (double s : seen)
            if (s == v)
                return static_cast<int>(seen.size());
        seen.push_back(v);
    }
    return static_cast<int>(seen.size());
}

// The same for a converter that gives texts.
int textsRead(const std::function<std::string(int)> &read)
{
    std::vector<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string v = read(i);
        for (const std::string &s : seen)
            if (s == v)
                return static_cast<int>(seen.size());
        seen.push_back(v);
    }
    return static_cast<int>(seen.size());
}

struct Pairing
{
    QStringList lists;
    QString table;
    int units;
    // the lists name the first units of a table that longer lists share
    bool firstUnits = false;
};

// Every unit list of the form with its table; the combo boxes named
// "...UnitCB" must all be here.
std::vector<Pairing> pairings()
{
    std::vector<Pairing> all;
    const auto pair = [&all](const QStringList &lists, const char *table, int units, bool firstUnits = false) {
        all.push_back({lists, QString::fromLatin1(table), units, firstUnits});
    };
    using conversion::frequencyTexts;
    pair({"vDivInputUnitCB", "vDivOutputUnitCB", "ledDummyVoltCB", "ledDummyForwardVoltCB"}, "units::picoVolt",
         unitsOf(units::picoVolt));
    pair({"bjt1VbeUnitCB", "bjt1VpUnitCB", "bjt1VinUnitCB", "bjt2VpUnitCB", "bjt2VbeUnitCB", "bjt3VpUnitCB",
          "bjt3VbeUnitCB", "bjt4VpUnitCB", "bjt4VbeUnitCB", "jfet1VddUnitCB", "jfet1VpUnitCB", "jfet1VgsUnitCB",
          "rlcCalcVoltCB"},
         "units::milliVolt", unitsOf(units::milliVolt));
    pair({"jfet1IdssUnitCB", "ledDummyAmpCB"}, "units::femtoAmp", unitsOf(units::femtoAmp));
    pair({"bjt1Re1UnitCB", "bjt1Re2UnitCB", "bjt1RlUnitCB", "bjt1R1UnitCB", "bjt1R2UnitCB", "bjt1RcUnitCB",
          "bjt1RsUnitCB", "bjt1RBUnitCB", "bjt2RsUnitCB", "bjt2R1UnitCB", "bjt2R2UnitCB", "bjt2RlUnitCB",
          "bjt2ReUnitCB", "bjt2RcUnitCB", "bjt3RcUnitCB", "bjt3RlUnitCB", "bjt3RsUnitCB", "bjt3R1UnitCB",
          "bjt3R2UnitCB", "bjt3R3UnitCB", "bjt3Re1UnitCB", "bjt3Re2UnitCB", "bjt4RcUnitCB", "jfet1RGUnitCB",
          "jfet1RdUnitCB", "opampR1UnitCB", "resAdjDesideredValueUnitCB", "R1_555CB", "R2_555CB", "rlcCalcResCB"},
         "units::milliOhm", unitsOf(units::milliOhm));
    pair({"C1_555CB"}, "units::picoFarad", unitsOf(units::picoFarad));
    // "pF", "nF", "uF": the voltage multiplier's capacitors stop at microfarads
    pair({"vMultCapUnitCB"}, "units::picoFarad", unitsOf(units::picoFarad), true);
    pair({"indCalDiamUnitCB", "indCalLengthUnitCB", "indCalDiUnitCB", "mlCoilDiaUnitCB", "mlCoilAxialValueUnitCB",
          "mlCoilRadialValueUnitCB", "mlCoilSizeDiUnitCB"},
         "units::mmInch", unitsOf(units::mmInch));
    // the gauge follows the table's lengths, at the position after them
    pair({"indCalDwUnitCB", "mlCoilSizeDUnitCB"}, "units::mmInch and AWG", unitsOf(units::mmInch) + 1);
    pair({"mlCoilFreqUnitCB", "rlcCalcFreqCB"}, "units::hertz", unitsOf(units::hertz));
    pair({"indCalFreqTestUnitCB"}, "singleCoilHertz", unitsOf(singleCoilHertz));
    pair({"rlcCalcIndCB"}, "rlcIndFactors", unitsOf(rlcIndFactors));
    pair({"rlcCalcCapCB"}, "rlcCapFactors", unitsOf(rlcCapFactors));
    pair({"ohmAmpCB"}, "ohmUnitFactors(OhmCurrent)", static_cast<int>(ohmUnitFactors(OhmCurrent).size()));
    pair({"ohmWattCB"}, "ohmUnitFactors(OhmPower)", static_cast<int>(ohmUnitFactors(OhmPower).size()));
    pair({"ohmOhmCB"}, "ohmUnitFactors(OhmResistance)", static_cast<int>(ohmUnitFactors(OhmResistance).size()));
    pair({"ohmVoltCB"}, "ohmUnitFactors(OhmVoltage)", static_cast<int>(ohmUnitFactors(OhmVoltage).size()));
    // PCB
    pair({"traceThicknessUnitCB"}, "pcb::traceThicknessMm",
         unitsRead([](int i) { return pcb::traceThicknessMm(1, i); }));
    pair({"traceLengthUnitCB"}, "pcb::traceLengthCm", unitsRead([](int i) { return pcb::traceLengthCm(1, i); }));
    pair({"viasFinishedHoleDiamUnitCB", "viasPlatingThicknessUnitCB", "viasLengthUnitCB"}, "pcb::viaLengthMil",
         unitsRead([](int i) { return pcb::viaLengthMil(1, i).nearest(); }));
    pair({"traceDelayUnitCB"}, "pcb::traceDelayLengthMm",
         unitsRead([](int i) { return pcb::traceDelayLengthMm(1, i); }));
    pair({"ztraceThickUnitCB", "ztraceWidthUnitCB", "ztraceHeightUnitCB", "ztraceHeight1UnitCB"},
         "pcb::impedanceLengthMm", unitsRead([](int i) { return pcb::impedanceLengthMm(1, i).nearest(); }));
    pair({"ctLenParallelUnitCB", "ctSubHeightUnitCB", "ctTraceSpacingUnitCB"}, "pcb::crosstalkLengthInch",
         unitsRead([](int i) { return pcb::crosstalkLengthInch(1, i).nearest(); }));
    // Wire
    pair({"wireParameterUnitCB"}, "wire::diameterMil", unitsRead([](int i) { return wire::diameterMil(1, i).nearest(); }));
    pair({"wireParameterLengthCB"}, "wire::lengthFeet", unitsRead([](int i) { return wire::lengthFeet(1, i).nearest(); }));
    pair({"innerDiamCableUnitCB", "innerDiamCoaxUnitCB", "innerDiamTwistUnitCB", "wireSepTwistUnitLB"},
         "cable::lengthMm", unitsRead([](int i) { return cable::lengthMm(1, i).nearest(); }));
    // Antenna
    pair({"msSubHeightUnitCB"}, "patchHeightMm", unitsRead([](int i) { return patchHeightMm(1, i); }));
    // Conversion
    pair({"airFlowUnitCB"}, "conversion::airFlowUnitCount", conversion::airFlowUnitCount);
    pair({"airRectUnitCB", "airCircleUnitCB"}, "conversion::ductUnitCount", conversion::ductUnitCount);
    pair({"cnvFreqUnitCB"}, "conversion::frequencyTexts (frequency)",
         textsRead([](int i) { return frequencyTexts(1, i, 0, 0)[0]; }));
    pair({"cnvWaveUnitCB"}, "conversion::frequencyTexts (wavelength)",
         textsRead([](int i) { return frequencyTexts(1, 0, i, 0)[0]; }));
    pair({"cnvEnergyUnitCB"}, "conversion::frequencyTexts (energy)",
         textsRead([](int i) { return frequencyTexts(1, 0, 0, i)[1]; }));
    pair({"wmInUnitCB", "wmOutUnitCB"}, "conversion::kilogramsPerMassUnit",
         unitsOf(conversion::kilogramsPerMassUnit));
    // the height of the local gravity: "m", and any other position "ft"
    pair({"wmHeightUnitCB"}, "conversion::metresPerFoot (m, ft)", 2);
    // Mechanics
    pair({"mechBeamLenUnitCB", "mechBeamWidthUnitCB", "mechBeamHeightUnitCB", "mechBeamThickUnitCB",
          "mechBeamDiaUnitCB"},
         "mechanics::beamInches", unitsRead([](int i) { return mechanics::beamInches(1, i); }));
    pair({"mechBeamForceUnitCB"}, "mechanics::beamPounds",
         unitsRead([](int i) { return mechanics::beamPounds(1, i); }));
    pair({"mechMwParUnit1", "mechMwParUnit2", "mechMwParUnit3"}, "mechanics::metalInches",
         unitsRead([](int i) { return mechanics::metalInches(1, i); }));
    return all;
}

} // namespace

class UnitListsTest : public QObject
{
    Q_OBJECT

private slots:
    void listMatchesItsTable_data();
    void listMatchesItsTable();
    void everyUnitListHasATable();
};

void UnitListsTest::listMatchesItsTable_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("firstUnits");
    for (const Pairing &p : pairings())
        for (const QString &list : p.lists)
            QTest::newRow(qPrintable(list)) << list << p.table << p.units << p.firstUnits;
}

void UnitListsTest::listMatchesItsTable()
{
    QFETCH(QString, list);
    QFETCH(QString, table);
    QFETCH(int, units);
    QFETCH(bool, firstUnits);
    const QComboBox *box = FormTables::find<QComboBox>(list);
    QVERIFY2(box, qPrintable(QStringLiteral("no unit list %1 in the form (paired with %2)").arg(list, table)));
    const bool matches = firstUnits ? box->count() <= units : box->count() == units;
    QVERIFY2(matches, qPrintable(QStringLiteral("the unit list %1 has %2 units (%3), its table %4 has %5")
                                     .arg(list)
                                     .arg(box->count())
                                     .arg(FormTables::comboItems(box).join(", "), table)
                                     .arg(units)));
}

void UnitListsTest::everyUnitListHasATable()
{
    QStringList paired;
    for (const Pairing &p : pairings())
        paired += p.lists;
    int lists = 0;
    for (const QComboBox *box : FormTables::form().host.findChildren<QComboBox *>()) {
        if (!box->objectName().endsWith(QLatin1String("UnitCB")))
            continue;
        ++lists;
        QVERIFY2(paired.contains(box->objectName()),
                 qPrintable(QStringLiteral("the unit list %1 is paired with no factor table").arg(box->objectName())));
    }
    QVERIFY(lists > 80);
}

QTEST_MAIN(UnitListsTest)
#include "tst_unitlists.moc"
