// The mechanics calculators against figures worked out another way
// (mechanics_expected.py: work and energy, moment-area deflection, second
// moments integrated over the section, published densities), their report
// lines, and the geometries they refuse.

#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "calc/mechanics/beam.h"
#include "calc/mechanics/metalweight.h"
#include "calc/mechanics/motion.h"
#include "mechanicsreports.h"

using namespace mechanics;

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(mechanics::BeamInput)
Q_DECLARE_METATYPE(mechanics::MetalWeightInput)

namespace {

bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

#define COMPARE_NEAR(actual, expected, relative)                                                  \
    QVERIFY2(near((actual), (expected), (relative)),                                              \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg((actual), 0, 'g', 12) \
                            .arg((expected), 0, 'g', 12)))

QStringList toList(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &l : lines)
        list << QString::fromStdString(l);
    return list;
}

BeamEntry metres(double v) { return {v, 0, "m"}; }
BeamEntry inches(double v) { return {v, 1, "inch"}; }
BeamEntry kilograms(double v) { return {v, 0, "Kg"}; }
BeamEntry pounds(double v) { return {v, 1, "pounds"}; }

const char *const beamMaterials[] = {"Steel", "Titanium", "Brass", "Aluminium", "Carbon Fiber",
                                     "Garolite (G-10/FR-4)", "Polycarbonate", "Nylon", "UHMW", "Wood"};

BeamInput beamInput(int section, int material, BeamEntry length, BeamEntry load)
{
    BeamInput in;
    in.section = section;
    in.material = material;
    in.materialName = beamMaterials[material];
    in.length = length;
    in.load = load;
    return in;
}

// Unit index of the metal-weight boxes: "in", "ft", "yd", "mm", "cm", "m".
enum { In, Ft, Yd, Mm, Cm, M };

MetalWeightInput metal(int material, int shape, int quantity, MetalEntry first, MetalEntry length,
                       MetalEntry second = {"Wall", 1.0, Mm, "mm"})
{
    static const char *const shapes[] = {"Round", "Square", "Rectangle / Sheet / Flat",
                                         "Hexagonal", "Octagonal", "Tubular / Pipe"};
    MetalWeightInput in;
    in.material = material;
    in.shape = shape;
    in.shapeName = shapes[shape];
    in.quantity = quantity;
    in.first = first;
    in.second = second;
    in.length = length;
    return in;
}

MetalEntry entry(const char *caption, double v, int unit)
{
    static const char *const names[] = {"in", "ft", "yd", "mm", "cm", "m"};
    return {caption, v, unit, names[unit]};
}

// The beams and stock that more than one table runs.

BeamInput aluminiumBar()
{
    BeamInput in = beamInput(BeamSolidRound, 3, inches(10.0), pounds(10.0));
    in.diameter = inches(0.5);
    return in;
}

BeamInput steelTube()
{
    BeamInput in = beamInput(BeamRoundTube, 0, metres(1.0), kilograms(10.0));
    in.diameter = metres(0.02);
    in.wall = metres(0.002);
    return in;
}

BeamInput steelCube()
{
    BeamInput in = beamInput(BeamSolidRectangle, 0, metres(1.0), kilograms(1.0));
    in.width = metres(1.0);
    in.height = metres(1.0);
    return in;
}

BeamInput nylonBox()
{
    BeamInput in = beamInput(BeamHollowRectangle, 7, inches(20.0), pounds(5.0));
    in.width = inches(2.0);
    in.height = inches(1.0);
    in.wall = inches(0.25);
    return in;
}

MetalWeightInput aluminiumRound()
{
    return metal(11, MetalRound, 1, entry("Diameter", 1, In), entry("Length", 1, Ft));
}

MetalWeightInput stainlessFlats()
{
    return metal(16, MetalRectangle, 2, entry("Width", 100, Mm), entry("Length", 1, M), entry("Thickness", 10, Mm));
}

MetalWeightInput copperPipe()
{
    return metal(39, MetalTube, 1, entry("Outer Diameter", 22, Mm), entry("Length", 3, M), entry("Wall", 1.5, Mm));
}

} // namespace

class MechanicsTest : public QObject
{
    Q_OBJECT

private slots:
    void falling_data();
    void falling();
    void impact_data();
    void impact();
    void motionReports_data();
    void motionReports();
    void decelerationIsInG();
    void vibration_data();
    void vibration();
    void vibrationAtResonance();
    void beam_data();
    void beam();
    void beamReport_data();
    void beamReport();
    void beamWallThickness_data();
    void beamWallThickness();
    void metalUnits_data();
    void metalUnits();
    void metalWeight_data();
    void metalWeight();
    void metalReport_data();
    void metalReport();
    void metalTubeWall();
};

// ---- falling and impact

void MechanicsTest::falling_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("stop");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("force");

    QTest::newRow("page start") << 1.0 << 1.0 << 0.1 << 4.42869055 << 0.0451600756 << 98.0665;
    QTest::newRow("800 kg from 2 m") << 800.0 << 2.0 << 0.05 << 6.26311424 << 0.0159664978 << 313812.8;
    QTest::newRow("person on concrete") << 75.0 << 0.5 << 0.002 << 3.13155712 << 0.00127731983 << 183874.688;
}

void MechanicsTest::falling()
{
    QFETCH(double, mass);
    QFETCH(double, height);
    QFETCH(double, stop);
    QFETCH(double, speed);
    QFETCH(double, time);
    QFETCH(double, force);
    const FallingResult r = solveFalling({mass, height, stop});
    COMPARE_NEAR(r.speed.nearest(), speed, 1e-8);
    COMPARE_NEAR(r.time.nearest(), time, 1e-8);
    // the mass is the entered kilograms: F s = m g h
    COMPARE_NEAR(r.force.nearest(), force, 1e-8);
    COMPARE_NEAR(r.deceleration.nearest(), standardGravity * height / stop, 1e-12);
}

void MechanicsTest::impact_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("inG");

    QTest::newRow("page start") << 1.0 << 1.0 << 0.1 << 10.0 << 1.01971621;
    QTest::newRow("750 kg at 5 m/s") << 750.0 << 5.0 << 0.2 << 18750.0 << 2.54929053;
    QTest::newRow("car at 50 km/h") << 1200.0 << 13.9 << 0.08 << 208500.0 << 17.7175692;
}

void MechanicsTest::impact()
{
    QFETCH(double, mass);
    QFETCH(double, speed);
    QFETCH(double, time);
    QFETCH(double, force);
    QFETCH(double, inG);
    const ImpactResult r = solveImpact({mass, speed, time});
    COMPARE_NEAR(r.force.nearest(), force, 1e-12);
    COMPARE_NEAR(r.deceleration.nearest() / standardGravity, inG, 1e-8);
}

void MechanicsTest::motionReports_data()
{
    QTest::addColumn<std::vector<std::string>>("lines");
    QTest::addColumn<QStringList>("expected");

    const FallingInput fall{1.0, 1.0, 0.1};
    QTest::newRow("falling") << fallingReport(fall, solveFalling(fall))
        << QStringList{"Mass falling", "Parameters:",
                       "1) Body mass        =   1.000 Kg",
                       "2) Ground clearance =   1.000 m",
                       "3) Stopping space   =   0.100 m",
                       "\tSpeed            : 4.43 m/s, 15.9433 Km/h",
                       "\tDeceleration time: 0.045 s",
                       "\tImpact force     : 98.1 N, 10.000 Kg",
                       "\tDeceleration as g: 10.0 g"};
    // m h / s exactly, 18 digits (mechanics_expected.py); the double nearest
    // it would read ...375.440
    const FallingInput deep{443300.705, 981513.724, 0.001};
    QTest::newRow("falling, a Kg figure of 18 digits") << fallingReport(deep, solveFalling(deep))
        << QStringList{"Mass falling", "Parameters:",
                       "1) Body mass        = 443300.705 Kg",
                       "2) Ground clearance = 981513.724 m",
                       "3) Stopping space   =   0.001 m",
                       "\tSpeed            : 4387.56 m/s, 15795.2326 Km/h",
                       "\tDeceleration time: 4.56e-07 s",
                       "\tImpact force     : 4266929566077158.0 N, 435105725816375.420 Kg",
                       "\tDeceleration as g: 981513724.0 g"};
    const ImpactInput hit{750.0, 5.0, 0.2};
    QTest::newRow("impact") << impactReport(hit, solveImpact(hit)) << MechanicsReports::impact750kg;
    const VibrationInput spring{1.0, 10.0, 10.0, 1.5};
    QTest::newRow("vibration") << vibrationReport(spring, solveVibration(spring))
        << QStringList{"Vibration", "Parameters:",
                       "1) Body mass         =   1.000 Kg",
                       "2) Elastic constant  =  10.000 N/m",
                       "3) Applied force     =  10.000 N",
                       "4) Applied frequency =   1.500 Hz",
                       "\tSystem frequency:   0.503 Hz",
                       "\tAmplitude       :   0.127 m"};
}

void MechanicsTest::motionReports()
{
    QFETCH(std::vector<std::string>, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(toList(lines), expected);
}

// The deceleration line names the unit its number is in: a stop from
// 9.80665 m/s in one second is 1 g (not 1 m/s^2, nor 9.8 g).
void MechanicsTest::decelerationIsInG()
{
    const ImpactInput hit{2.0, standardGravity, 1.0};
    QCOMPARE(QString::fromStdString(impactReport(hit, solveImpact(hit)).back()),
             QStringLiteral("\tDeceleration as g:     1.0 g"));
    // falling h over s: the deceleration is h / s times g
    const FallingInput fall{2.0, 3.0, 0.5};
    QCOMPARE(QString::fromStdString(fallingReport(fall, solveFalling(fall)).back()),
             QStringLiteral("\tDeceleration as g: 6.0 g"));
}

// ---- vibration

void MechanicsTest::vibration_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("stiffness");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("natural");
    QTest::addColumn<double>("amplitude");

    QTest::newRow("above resonance") << 1.0 << 10.0 << 10.0 << 1.5 << 0.503292121 << 0.126860988;
    QTest::newRow("below resonance") << 2.0 << 5000.0 << 50.0 << 2.0 << 7.95774715 << 0.0106742436;
    QTest::newRow("above, light mass") << 0.5 << 200.0 << 3.0 << 5.0 << 3.18309886 << 0.010222154;
}

void MechanicsTest::vibration()
{
    QFETCH(double, mass);
    QFETCH(double, stiffness);
    QFETCH(double, force);
    QFETCH(double, frequency);
    QFETCH(double, natural);
    QFETCH(double, amplitude);
    const VibrationResult r = solveVibration({mass, stiffness, force, frequency});
    QVERIFY(!r.resonant);
    COMPARE_NEAR(r.naturalFrequency, natural, 1e-8);
    COMPARE_NEAR(r.amplitude, amplitude, 1e-8);
}

// Driven exactly at the natural frequency the undamped amplitude has no finite
// value: the report says so instead of printing "inf".
void MechanicsTest::vibrationAtResonance()
{
    const double mass = 2.0;
    const double frequency = 3.0;
    const double omega = frequency * 2.0 * pi;
    const VibrationInput in{mass, omega * mass * omega, 1.0, frequency};
    const VibrationResult r = solveVibration(in);
    QVERIFY(r.resonant);
    COMPARE_NEAR(r.naturalFrequency, frequency, 1e-12);
    const QStringList lines = toList(vibrationReport(in, r));
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines.last().startsWith("Note: "));
    QVERIFY(!lines.join('\n').contains("inf"));
}

// ---- beam

void MechanicsTest::beam_data()
{
    QTest::addColumn<BeamInput>("in");
    QTest::addColumn<double>("inertia");      // in^4
    QTest::addColumn<double>("deflection");   // in
    QTest::addColumn<double>("stress");       // psi

    QTest::newRow("aluminium round bar") << aluminiumBar() << 0.00306796158 << 0.103475976 << 8148.73309;
    QTest::newRow("steel tube") << steelTube() << 0.0111404149 << 1.34180448 << 30673.6503;
    QTest::newRow("page start, steel cube") << steelCube() << 200209.134 << 7.46632195e-09 << 0.00853400598;

    BeamInput plank = beamInput(BeamSolidRectangle, 9, metres(2.0), kilograms(25.0));
    plank.width = metres(0.04);
    plank.height = metres(0.12);
    QTest::newRow("wooden joist on edge") << plank << 13.8384554 << 0.381246014 << 740.799131;

    BeamInput box = beamInput(BeamHollowRectangle, 3, metres(1.5), kilograms(40.0));
    box.width = metres(0.05);
    box.height = metres(0.1);
    box.wall = metres(0.003);
    QTest::newRow("aluminium box section") << box << 2.69367455 << 0.214048013 << 3805.77367;

    QTest::newRow("nylon box, flat") << nylonBox() << 0.151041667 << 0.294252874 << 331.034483;
}

void MechanicsTest::beam()
{
    QFETCH(BeamInput, in);
    QFETCH(double, inertia);
    QFETCH(double, deflection);
    QFETCH(double, stress);
    const BeamResult r = solveBeam(in);
    QVERIFY(r.solved);
    COMPARE_NEAR(r.inertia, inertia, 1e-8);
    COMPARE_NEAR(r.deflection, deflection, 1e-7);
    COMPARE_NEAR(r.stress, stress, 1e-8);
}

void MechanicsTest::beamReport_data()
{
    QTest::addColumn<BeamInput>("in");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("solid round, inches and pounds") << aluminiumBar() << MechanicsReports::aluminiumBarBeam;
    QTest::newRow("round tube, metric") << steelTube() << MechanicsReports::steelTubeBeam;
    BeamInput bar = beamInput(BeamSolidRectangle, 0, metres(1.0), kilograms(1.0));
    bar.width = bar.height = metres(0.01);
    QTest::newRow("solid rectangle, the inch and g as defined") << bar << MechanicsReports::steelBarBeam;
    QTest::newRow("solid rectangle, page start") << steelCube()
        << QStringList{"Deflection for Solid Rectangular Beams: cantilever with a point load at its free end",
                       "Parameters:",
                       "1) Material= Steel",
                       "2) Length  =   1.000 m",
                       "3) Width   =   1.000 m",
                       "4) Height  =   1.000 m",
                       "5) Force   =   1.000 Kg",
                       // below the lines' decimals: three significant digits
                       // (tests/calc/small_results.py), not 0.0
                       "\tDeflection     : 1.90e-07 mm",
                       "\tDeflection     : 7.47e-09 inch",
                       "\tBending stress :    0.059 KPa",
                       "\tBending stress :    0.001 atm",
                       "\tBending stress :    0.009 PSI"};

    QTest::newRow("hollow rectangle") << nylonBox()
        << QStringList{"Deflection for Hollow Rectangular Beams: cantilever with a point load at its free end",
                       "Parameters:",
                       "1) Material       = Nylon",
                       "2) Length         =  20.000 inch",
                       "3) Width          =   2.000 inch",
                       "4) Height         =   1.000 inch",
                       "5) Wall Thickness =   0.250 inch",
                       "6) Force          =   5.000 pounds",
                       "\tDeflection     :      7.5 mm",
                       "\tDeflection     :    0.294 inch",
                       "\tBending stress : 2282.402 KPa",
                       "\tBending stress :   22.526 atm",
                       "\tBending stress :  331.034 PSI"};
}

void MechanicsTest::beamReport()
{
    QFETCH(BeamInput, in);
    QFETCH(QStringList, expected);
    QCOMPARE(toList(mechanics::beamReport(in, solveBeam(in))), expected);
}

// A wall of exactly half a side closes the hole and leaves the solid bar (its
// figures from mechanics_expected.py); a thicker wall describes no section.
void MechanicsTest::beamWallThickness_data()
{
    QTest::addColumn<BeamInput>("in");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("inertia");      // in^4, for a solved section
    QTest::addColumn<double>("deflection");   // in
    QTest::addColumn<double>("stress");       // psi

    auto box = [](double width, double height, double wall) {
        BeamInput in = beamInput(BeamHollowRectangle, 0, metres(1.0), kilograms(1.0));
        in.width = metres(width);
        in.height = metres(height);
        in.wall = metres(wall);
        return in;
    };
    auto tube = [](double diameter, double wall) {
        BeamInput in = beamInput(BeamRoundTube, 0, metres(1.0), kilograms(1.0));
        in.diameter = metres(diameter);
        in.wall = metres(wall);
        return in;
    };
    QTest::newRow("box: wall half the height, solid") << box(0.1, 0.05, 0.025) << false
                                                      << 2.50261418 << 0.000597305756 << 34.1360239;
    QTest::newRow("box: wall half the width, solid") << box(0.04, 0.1, 0.02) << false
                                                     << 8.00836537 << 0.000186658049 << 21.335015;
    QTest::newRow("box: wall beyond the width") << box(0.04, 0.05, 0.025) << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("box: wall beyond both") << box(0.04, 0.05, 0.5) << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("tube: wall half the diameter, solid") << tube(0.02, 0.01) << false
                                                         << 0.0188692664 << 0.0792201363 << 1810.97232;
    QTest::newRow("tube: wall beyond the diameter") << tube(0.02, 0.05) << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("tube: wall just beyond half") << tube(0.02, 0.0101) << true << 0.0 << 0.0 << 0.0;
}

void MechanicsTest::beamWallThickness()
{
    QFETCH(BeamInput, in);
    QFETCH(bool, refused);
    QFETCH(double, inertia);
    QFETCH(double, deflection);
    QFETCH(double, stress);
    const BeamResult r = solveBeam(in);
    const QStringList lines = toList(mechanics::beamReport(in, r));
    QCOMPARE(!r.solved, refused);
    if (refused) {
        // the parameters as entered, then why there is no result
        QCOMPARE(lines.size(), 2 + (in.section == BeamHollowRectangle ? 6 : 5) + 1);
        QVERIFY(lines.last().startsWith("Note: the wall is thicker than half the"));
        QVERIFY(!lines.join('\n').contains("Deflection     :"));
    } else {
        COMPARE_NEAR(r.inertia, inertia, 1e-8);
        COMPARE_NEAR(r.deflection, deflection, 1e-7);
        COMPARE_NEAR(r.stress, stress, 1e-8);
        QVERIFY(lines.last().startsWith("\tBending stress : "));
    }
}

// ---- metal weight

void MechanicsTest::metalUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("inches");

    QTest::newRow("in") << int(In) << 3.0 << 3.0;
    QTest::newRow("ft") << int(Ft) << 2.0 << 24.0;
    QTest::newRow("yd") << int(Yd) << 1.0 << 36.0;
    QTest::newRow("mm") << int(Mm) << 25.4 << 1.0;
    QTest::newRow("cm") << int(Cm) << 30.48 << 12.0;
    QTest::newRow("m") << int(M) << 0.9144 << 36.0;
}

void MechanicsTest::metalUnits()
{
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(double, inches);
    COMPARE_NEAR(metalInches(value, unit), inches, 1e-12);
    COMPARE_NEAR(metalFeet(value, unit), inches / 12.0, 1e-12);
}

// The weight from the section's geometry and the metal's published density
// (mechanics_expected.py); the program's densities are those of its stock
// tables, so the two agree to within a per cent or so.
void MechanicsTest::metalWeight_data()
{
    QTest::addColumn<MetalWeightInput>("in");
    QTest::addColumn<double>("kilograms");

    QTest::newRow("aluminium 6061 round") << aluminiumRound() << 0.416999987;
    QTest::newRow("stainless flat, 2 pieces") << stainlessFlats() << 16.0;
    QTest::newRow("copper pipe") << copperPipe() << 2.59671482;
    QTest::newRow("gold square, 3 pieces") << metal(45, MetalSquare, 3, entry("Width", 10, Mm), entry("Length", 10, Cm))
                                           << 0.5796;
    QTest::newRow("titanium hexagon") << metal(33, MetalHexagonal, 1, entry("Diameter", 1, In), entry("Length", 2, Ft))
                                      << 1.53610027;
    QTest::newRow("lead octagon") << metal(42, MetalOctagonal, 1, entry("Diameter", 50, Mm), entry("Length", 0.5, M))
                                  << 11.7429545;
    QTest::newRow("brass round, 10 pieces") << metal(37, MetalRound, 10, entry("Diameter", 2, Cm), entry("Length", 1, Yd))
                                            << 24.4177147;
}

void MechanicsTest::metalWeight()
{
    QFETCH(MetalWeightInput, in);
    QFETCH(double, kilograms);
    const MetalWeightResult r = solveMetalWeight(in);
    QVERIFY(r.solved);
    COMPARE_NEAR(r.pounds * 0.45359237, kilograms, 0.015);   // the pound as defined
}

void MechanicsTest::metalReport_data()
{
    QTest::addColumn<MetalWeightInput>("in");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("round bar") << aluminiumRound() << MechanicsReports::aluminiumRoundStock;
    QTest::newRow("flat, two pieces") << stainlessFlats() << MechanicsReports::stainlessFlatStock;
    QTest::newRow("pipe: the long caption is printed whole") << copperPipe() << MechanicsReports::copperPipeStock;
    QTest::newRow("a thousand square bars: pounds as defined")
        << metal(0, MetalSquare, 1000, entry("Width", 10, In), entry("Length", 1000, Ft))
        << MechanicsReports::aluminiumSquareStock;
}

void MechanicsTest::metalReport()
{
    QFETCH(MetalWeightInput, in);
    QFETCH(QStringList, expected);
    QCOMPARE(toList(metalWeightReport(in, solveMetalWeight(in))), expected);
}

// A wall of half the outer diameter is the solid bar; a thicker one describes
// no tube and would give a smaller, then negative, weight.
void MechanicsTest::metalTubeWall()
{
    const MetalWeightResult bar =
        solveMetalWeight(metal(39, MetalRound, 1, entry("Diameter", 20, Mm), entry("Length", 1, M)));
    const MetalWeightResult full = solveMetalWeight(
        metal(39, MetalTube, 1, entry("Outer Diameter", 20, Mm), entry("Length", 1, M), entry("Wall", 10, Mm)));
    QVERIFY(full.solved);
    COMPARE_NEAR(full.pounds, bar.pounds, 0.002);

    for (double wall : {10.5, 20.0, 30.0}) {
        const MetalWeightInput in = metal(39, MetalTube, 1, entry("Outer Diameter", 20, Mm), entry("Length", 1, M),
                                          entry("Wall", wall, Mm));
        const MetalWeightResult r = solveMetalWeight(in);
        QVERIFY(!r.solved);
        const QStringList lines = toList(metalWeightReport(in, r));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.last(), QStringLiteral("Note: the wall is thicker than half the outer diameter; no result."));
    }
}

QTEST_APPLESS_MAIN(MechanicsTest)
#include "tst_mechanics.moc"
