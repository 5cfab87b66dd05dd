// Wire, coaxial cable and twisted pair. Expected figures: the AWG definition,
// the coaxial line from the physical constants (pcb_reference.py) and the published
// examples worked by hand.

#include <QtTest>

#include <cmath>

#include "calc/electronics/cable.h"
#include "calc/electronics/wire.h"

#include "reportlines.h"

namespace {

wire::Input wireInput(double size, int unit, double length, int lengthUnit, int temperature, unsigned bundle,
                      int materialIndex)
{
    const wire::Material *m = wire::material(materialIndex);
    wire::Input in;
    wire::setSize(in, size, unit);
    in.lengthFt = wire::lengthFeet(length, lengthUnit);
    in.temperature = temperature;
    in.bundle = bundle;
    in.resistivity = m->resistivity;
    in.tempCoefficient = m->tempCoefficient;
    wire::useMaterial(in, *m);
    return in;
}

} // namespace

class CableCalcTest : public QObject
{
    Q_OBJECT

private slots:
    void awgDiameters_data();
    void awgDiameters();
    void wireReport();
    void wireResistanceAndAmpacity_data();
    void wireResistanceAndAmpacity();
    void wireAmpacityByMaterial_data();
    void wireAmpacityByMaterial();
    void wireWeightUsesTheMaterial_data();
    void wireWeightUsesTheMaterial();
    void wireEchoAndSmallResults();
    void wireResistanceAtLowTemperature_data();
    void wireResistanceAtLowTemperature();
    void wireStateBounds_data();
    void wireStateBounds();
    void wireThinnest_data();
    void wireThinnest();
    void wireResistanceDigits_data();
    void wireResistanceDigits();
    void wireResistanceToTheLastDigit_data();
    void wireResistanceToTheLastDigit();
    void materialTable();
    void lengthUnits_data();
    void lengthUnits();
    void coax_data();
    void coax();
    void coaxReport();
    void coaxRefusals_data();
    void coaxRefusals();
    void coaxToTheLastDigit_data();
    void coaxToTheLastDigit();
    void velocityFactorAndPermittivity_data();
    void velocityFactorAndPermittivity();
    void dielectricPresets();
    void twistedPair();
    void twistedExactLine_data();
    void twistedExactLine();
    void twistedRefusals_data();
    void twistedRefusals();
    void twistedToTheLastDigit_data();
    void twistedToTheLastDigit();
};

namespace {

// The figure of a report line "caption = figure unit".
QString figureOf(const QString &line)
{
    return line.section(QLatin1Char('='), 1).trimmed().section(QLatin1Char(' '), 0, 0);
}

} // namespace

void CableCalcTest::awgDiameters_data()
{
    QTest::addColumn<double>("gauge");
    QTest::addColumn<double>("mm");
    // 0.127 mm x 92^((36 - n)/39), the gauge's definition (pcb_reference.py)
    QTest::newRow("0000") << -3.0 << 11.68400;
    QTest::newRow("0") << 0.0 << 8.25146;
    QTest::newRow("10") << 10.0 << 2.58819;
    QTest::newRow("20") << 20.0 << 0.81182;
    QTest::newRow("24") << 24.0 << 0.51056;
    QTest::newRow("36") << 36.0 << 0.12700;
}

void CableCalcTest::awgDiameters()
{
    QFETCH(double, gauge);
    QFETCH(double, mm);
    const double mil = wire::awgDiameterMil(gauge);
    QVERIFY2(std::fabs(mil * 0.0254 - mm) < 0.000005, qPrintable(QString::number(mil * 0.0254, 'f', 6)));
    // and back: the gauge of that diameter, entered in mm
    QVERIFY(std::fabs(wire::awgOfDiameterMil(wire::diameterMil(mm, 1).nearest()) - gauge) < 0.0001);
}

void CableCalcTest::wireReport()
{
    // the form's values: 20 AWG, 20 °C, 1 m, one wire, annealed copper (1.724 typed)
    wire::Input in = wireInput(20, 0, 1, 0, 20, 1, 2);
    in.resistivity = 1.724;
    QCOMPARE(qLines(wire::report(in, wire::solve(in))),
             (QStringList{"Wire characterization parameters:",
                          "1) Wire size   =    20.000 AWG",
                          "2) Temperature =        20 °C",
                          "3) Length      =       1.0 m",
                          "4) Wire bundle =         1",
                          "\tResistance           = 0.03331 Ω",
                          "\tSingle Wire Ampacity =    6.15 A",
                          "\tWire Bundle Ampacity =    6.15 A",
                          "\tConductor Diameter   =   0.812 mm",
                          "\tConductor Area       =   0.518 mm^2",
                          "\tConductor Weight     =   0.005 kg (Annealed copper, 8.89 g/cm^3)",
                          " "}));
}

void CableCalcTest::wireResistanceAndAmpacity_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<unsigned>("bundle");
    QTest::addColumn<double>("gauge");
    QTest::addColumn<double>("ohmsPerMetre");
    QTest::addColumn<double>("single");
    QTest::addColumn<double>("perWireInBundle");
    // 1 mm annealed copper: R = ρ/A = 1.72e-8 / 0.785398e-6 = 21.900 mΩ/m at 20 °C, x 1.1965 at 70 °C;
    // the current makes the heat per metre of 100 % IACS copper (1.7241) at its
    // fitted figure (pcb_reference.py)
    QTest::newRow("1 mm, 70 °C, 20 wires") << 1.0 << 1 << 70 << 20u << 18.2019 << 0.026203 << 8.2884 << 4.1442;
    QTest::newRow("1 mm, 20 °C, 15 wires") << 1.0 << 1 << 20 << 15u << 18.2019 << 0.021900 << 8.2884 << 4.1442;
    QTest::newRow("1 mm, 20 °C, 8 wires") << 1.0 << 1 << 20 << 8u << 18.2019 << 0.021900 << 8.2884 << 6.2163;
    // 10 AWG: 5.2612 mm², 3.2692 mΩ/m at 20 °C, x 0.7642 at -40 °C
    QTest::newRow("10 AWG, -40 °C") << 10.0 << 0 << -40 << 1u << 10.0 << 0.0024984 << 32.1213 << 32.1213;
}

void CableCalcTest::wireResistanceAndAmpacity()
{
    QFETCH(double, size);
    QFETCH(int, unit);
    QFETCH(int, temperature);
    QFETCH(unsigned, bundle);
    QFETCH(double, gauge);
    QFETCH(double, ohmsPerMetre);
    QFETCH(double, single);
    QFETCH(double, perWireInBundle);
    const wire::Result r = wire::solve(wireInput(size, unit, 100, 1, temperature, bundle, 2));   // 100 cm
    QVERIFY(std::fabs(r.gauge - gauge) < 0.0001);
    const double ohms = r.resistance.nearest();
    QVERIFY2(std::fabs(ohms / ohmsPerMetre - 1) < 0.0005, qPrintable(QString::number(ohms, 'g', 8)));
    QVERIFY2(std::fabs(r.ampacity - single) < 0.0005, qPrintable(QString::number(r.ampacity)));
    QVERIFY2(std::fabs(r.bundleAmpacity - perWireInBundle) < 0.0005, qPrintable(QString::number(r.bundleAmpacity)));
}

void CableCalcTest::wireAmpacityByMaterial_data()
{
    QTest::addColumn<double>("resistivity");
    QTest::addColumn<double>("amperes");
    // 1 mm wire at 20 °C: the current that heats it per metre as much as copper
    // at the fitted 8.28 A (pcb_reference.py). Copper as the page starts stays put.
    QTest::newRow("copper as the form starts, 1.724") << 1.724 << 8.2787;
    QTest::newRow("copper, 1.68") << 1.68 << 8.3864;
    QTest::newRow("aluminium, 2.65") << 2.65 << 6.6774;
    QTest::newRow("nichrome, 110") << 110.0 << 1.0364;
    QTest::newRow("manganese, 144") << 144.0 << 0.9058;
}

void CableCalcTest::wireAmpacityByMaterial()
{
    QFETCH(double, resistivity);
    QFETCH(double, amperes);
    wire::Input in = wireInput(1, 1, 1, 0, 20, 1, 2);
    in.resistivity = resistivity;
    const wire::Result r = wire::solve(in);
    QVERIFY2(std::fabs(r.ampacity - amperes) < 0.0005, qPrintable(QString::number(r.ampacity)));
    QVERIFY2(std::fabs(r.bundleAmpacity - amperes) < 0.0005, qPrintable(QString::number(r.bundleAmpacity)));
}

void CableCalcTest::wireWeightUsesTheMaterial_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<double>("kg");
    // 10 m of 2 mm wire: 31.4159 cm³ times the density
    QTest::newRow("copper") << 1 << 0.281487;
    QTest::newRow("aluminium") << 4 << 0.084823;
    QTest::newRow("nichrome") << 27 << 0.263894;
}

void CableCalcTest::wireWeightUsesTheMaterial()
{
    QFETCH(int, material);
    QFETCH(double, kg);
    const wire::Input in = wireInput(2, 1, 10, 0, 20, 1, material);
    const wire::Result r = wire::solve(in);
    QVERIFY2(std::fabs(r.weightKg.nearest() - kg) < 1e-6, qPrintable(QString::number(r.weightKg.nearest(), 'f', 6)));
    const QString line = qLines(wire::report(in, r)).at(10);
    QVERIFY2(line.contains(QString::fromLatin1(in.materialName.c_str())), qPrintable(line));
    QVERIFY(!line.contains(QLatin1String("Copper Weight")));
}

void CableCalcTest::wireResistanceAtLowTemperature_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("ohms");   // 0: the note in place of the resistance
    // AWG 20, 1 m: rho L / A from the AWG definition times 1 + alpha (T - 20)
    // (pcb_reference.py, wire_temperature). Below a fifth of R20 the linear law
    // is far off for metals: it crossed zero and printed -0.00270 ohm for
    // nickel at -150 degC and -0.00505 for copper at -273 degC.
    QTest::newRow("copper, 20 °C") << 2 << 20 << 0.033229;
    QTest::newRow("copper, 200 °C") << 2 << 200 << 0.056735;
    QTest::newRow("copper, -100 °C") << 2 << -100 << 0.017558;
    QTest::newRow("copper, -183 °C, factor 0.202") << 2 << -183 << 0.006719;
    QTest::newRow("copper, -184 °C, factor 0.198") << 2 << -184 << 0.0;
    QTest::newRow("copper, -250 °C") << 2 << -250 << 0.0;
    QTest::newRow("copper, -273 °C") << 2 << -273 << 0.0;
    QTest::newRow("nickel, -113 °C, factor 0.202") << 9 << -113 << 0.027278;
    QTest::newRow("nickel, -114 °C, factor 0.196") << 9 << -114 << 0.0;
    QTest::newRow("nickel, -150 °C") << 9 << -150 << 0.0;
    QTest::newRow("cobalt, -94 °C, factor 0.202") << 8 << -94 << 0.024351;
    QTest::newRow("cobalt, -95 °C, factor 0.195") << 8 << -95 << 0.0;
    QTest::newRow("cobalt, -123 °C") << 8 << -123 << 0.0;
}

void CableCalcTest::wireResistanceAtLowTemperature()
{
    QFETCH(int, material);
    QFETCH(int, temperature);
    QFETCH(double, ohms);
    const wire::Input in = wireInput(20, 0, 1, 0, temperature, 1, material);
    const wire::Result r = wire::solve(in);
    const QStringList lines = qLines(wire::report(in, r));
    QCOMPARE(lines.size(), 12);
    if (ohms > 0) {
        QVERIFY(r.resistanceNote.empty());
        const double got = r.resistance.nearest();
        QVERIFY2(std::fabs(got / ohms - 1) < 1e-4, qPrintable(QString::number(got, 'g', 8)));
        QVERIFY(lines.at(5).startsWith(QLatin1String("\tResistance           = ")));
    } else {
        QVERIFY(!r.resistanceNote.empty());
        QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no resistance at %1 °C").arg(temperature)),
                 qPrintable(lines.at(5)));
        QVERIFY(lines.at(5).contains(QStringLiteral("below 0.2 × R20")));
        QVERIFY(lines.filter(QLatin1String("Resistance")).isEmpty());
    }
    // what does not depend on the temperature stays
    QVERIFY(lines.at(6).startsWith(QLatin1String("\tSingle Wire Ampacity")));
    QVERIFY(lines.at(8).startsWith(QLatin1String("\tConductor Diameter   =   0.812 mm")));
}

void CableCalcTest::wireStateBounds_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("ohms");   // 0: the note in place of the resistance
    QTest::addColumn<QString>("note");  // what the note says of the metal
    // AWG 20, 1 m, on both sides of the melting point (boiling and freezing
    // for the two liquids), pcb_reference.py wire_states: annealed copper printed
    // 1.33652 ohm, 40 x R20, at 10000 degC.
    QTest::newRow("copper, 1084 °C") << 2 << 1084 << 0.172177 << QString();
    QTest::newRow("copper, 1085 °C") << 2 << 1085 << 0.0 << "Annealed copper melts at 1084.62 °C";
    QTest::newRow("copper, 10000 °C") << 2 << 10000 << 0.0 << "Annealed copper melts at 1084.62 °C";
    QTest::newRow("tungsten, 3421 °C") << 6 << 3421 << 1.763945 << QString();
    QTest::newRow("tungsten, 3422 °C") << 6 << 3422 << 0.0 << "Tungsten melts at 3422 °C";
    QTest::newRow("gallium, 29 °C") << 15 << 29 << 0.270472 << QString();
    QTest::newRow("gallium, 30 °C") << 15 << 30 << 0.0 << "Gallium melts at 29.76 °C";
    QTest::newRow("lithium, 180 °C") << 11 << 180 << 0.351393 << QString();
    QTest::newRow("lithium, 181 °C") << 11 << 181 << 0.0 << "Lithium melts at 180.5 °C";
    QTest::newRow("mercury, -38 °C") << 25 << -38 << 1.794454 << QString();
    QTest::newRow("mercury, -39 °C") << 25 << -39 << 0.0 << "Mercury freezes at -38.83 °C";
    QTest::newRow("mercury, 356 °C") << 25 << 356 << 2.465813 << QString();
    QTest::newRow("mercury, 357 °C") << 25 << 357 << 0.0 << "Mercury boils at 356.73 °C";
    QTest::newRow("galinstan, -18 °C") << 19 << -18 << 0.558304 << QString();
    QTest::newRow("galinstan, -19 °C") << 19 << -19 << 0.0 << "Galinstan freezes at -19 °C";
    QTest::newRow("galinstan, 1299 °C") << 19 << 1299 << 0.559040 << QString();
    QTest::newRow("galinstan, 1300 °C") << 19 << 1300 << 0.0 << "Galinstan boils at 1300 °C";
}

void CableCalcTest::wireStateBounds()
{
    QFETCH(int, material);
    QFETCH(int, temperature);
    QFETCH(double, ohms);
    QFETCH(QString, note);
    wire::Input in = wireInput(20, 0, 1, 0, temperature, 1, material);
    // as the page reads it: the coefficient box cannot go below 0.000001
    in.tempCoefficient = std::max(in.tempCoefficient, 0.000001);
    const wire::Result r = wire::solve(in);
    const QStringList lines = qLines(wire::report(in, r));
    QCOMPARE(lines.size(), 12);
    if (ohms > 0) {
        QVERIFY(r.resistanceNote.empty());
        const double got = r.resistance.nearest();
        QVERIFY2(std::fabs(got / ohms - 1) < 1e-5, qPrintable(QString::number(got, 'g', 8)));
    } else {
        QCOMPARE(r.resistance.nearest(), 0.0);
        QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no resistance at %1 °C: %2").arg(temperature).arg(note)),
                 qPrintable(lines.at(5)));
        QVERIFY(lines.filter(QLatin1String("Resistance")).isEmpty());
    }
}

void CableCalcTest::wireThinnest_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("ohms");   // 1 m of annealed copper at 20 °C; 0: refused
    // 1 um is AWG 77.7807; thinner, the bulk resistivity reads 3 % low and
    // less true below (Dingle); pcb_reference.py wire_thinnest. AWG 100000 printed
    // "inf AWG", "Resistance = inf" and a diameter of 0.000 mm.
    QTest::newRow("AWG 77") << 77.0 << 0 << 18273.5;
    QTest::newRow("AWG 77.78") << 77.78 << 0 << 21896.4;
    QTest::newRow("0.001 mm, the box's least") << 0.001 << 1 << 21899.72;
    QTest::newRow("AWG 77.781") << 77.781 << 0 << 0.0;
    QTest::newRow("AWG 78") << 78.0 << 0 << 0.0;
    QTest::newRow("AWG 6460") << 6460.0 << 0 << 0.0;
    QTest::newRow("AWG 100000, the box's most") << 100000.0 << 0 << 0.0;
}

void CableCalcTest::wireThinnest()
{
    QFETCH(double, size);
    QFETCH(int, unit);
    QFETCH(double, ohms);
    const wire::Input in = wireInput(size, unit, 1, 0, 20, 1, 2);
    const wire::Result r = wire::solve(in);
    const QStringList lines = qLines(wire::report(in, r));
    if (ohms > 0) {
        QVERIFY(r.sizeNote.empty());
        const double got = r.resistance.nearest();
        QVERIFY2(std::fabs(got / ohms - 1) < 1e-5, qPrintable(QString::number(got, 'g', 8)));
        QCOMPARE(lines.size(), 12);
        return;
    }
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(1), QStringLiteral("1) Wire size   = %1 AWG").arg(size, 9, 'f', 3));
    QCOMPARE(lines.at(5), QStringLiteral("Note: no figures for AWG %1: below 1 µm (AWG 77.78) the surfaces scatter "
                                         "the electrons (free path 40 nm in copper) and the bulk resistivity fails")
                              .arg(size));
    QCOMPARE(lines.at(6), QStringLiteral(" "));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QLatin1String("inf")) && !line.contains(QLatin1String("nan")), qPrintable(line));
}

void CableCalcTest::materialTable()
{
    QCOMPARE(int(wire::materials().size()), 28);
    QCOMPARE(QString::fromLatin1(wire::material(0)->name), QStringLiteral("Silver"));
    QCOMPARE(QString::fromLatin1(wire::material(22)->name), QStringLiteral("Manganin"));
    QCOMPARE(wire::material(22)->resistivity, 48.2);
    QCOMPARE(wire::material(22)->tempCoefficient, 0.000002);
    // Nichrome (Ni 80 / Cr 20): 100 to 110 µΩ·cm and about 0.0004/K in the
    // textbook tables at 20 °C; manganese 144 µΩ·cm (CRC Handbook of Chemistry
    // and Physics), no coefficient given
    QCOMPARE(QString::fromLatin1(wire::material(27)->name), QStringLiteral("Nichrome"));
    QCOMPARE(wire::material(27)->resistivity, 110.0);
    QCOMPARE(wire::material(27)->tempCoefficient, 0.0004);
    QCOMPARE(QString::fromLatin1(wire::material(26)->name), QStringLiteral("Manganese"));
    QCOMPARE(wire::material(26)->resistivity, 144.0);
    QCOMPARE(wire::material(26)->tempCoefficient, 0.0);
    QVERIFY(!wire::material(28));
    QVERIFY(!wire::material(-1));
    for (const wire::Material &m : wire::materials())
        QVERIFY2(m.density > 500 && m.density < 22000, m.name);
}

void CableCalcTest::wireEchoAndSmallResults()
{
    // 4 cm is echoed as 0.04 m, not 0.0 m beside a non-zero resistance
    wire::Input in = wireInput(20, 0, 4, 1, 20, 1, 2);
    QStringList lines = qLines(wire::report(in, wire::solve(in)));
    QCOMPARE(lines.at(3), QStringLiteral("3) Length      =      0.04 m"));
    // 1.5 inches: 0.0381 m
    in = wireInput(20, 0, 1.5, 3, 20, 1, 2);
    QCOMPARE(qLines(wire::report(in, wire::solve(in))).at(3), QStringLiteral("3) Length      =    0.0381 m"));
    // a 0.01 mm copper wire, 1 cm long (hand, annealed copper 1.72e-8 ohm m):
    // area pi/4 x 0.01^2 = 7.85398e-5 mm^2, weight 1e-2 m x 7.85398e-11 m^2 x
    // 8890 kg/m^3 = 6.98e-9 kg; none of them prints as zero
    in = wireInput(0.01, 1, 1, 1, 20, 1, 2);
    lines = qLines(wire::report(in, wire::solve(in)));
    QCOMPARE(lines.at(3), QStringLiteral("3) Length      =      0.01 m"));
    QCOMPARE(lines.at(8), QStringLiteral("\tConductor Diameter   =   0.010 mm"));
    QCOMPARE(lines.at(9), QStringLiteral("\tConductor Area       = 0.0000785 mm^2"));
    QCOMPARE(lines.at(10), QStringLiteral("\tConductor Weight     = 0.00000000698 kg (Annealed copper, 8.89 g/cm^3)"));
    // the gauge's current fit falls below a hundredth of an ampere
    QVERIFY2(!lines.at(6).contains(QLatin1String(" 0.00 A")), qPrintable(lines.at(6)));
}

void CableCalcTest::wireResistanceDigits_data()
{
    QTest::addColumn<double>("resistivity");
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("ohms");
    // 0.001 mm at 20 °C, every printed decimal of rho L / (pi/4 d^2)
    // (pcb_reference.py, wire_resistance_digits)
    QTest::newRow("the page's copper") << 1.724 << 1.0 << "21950.64975";
    QTest::newRow("nichrome") << 110.0 << 1.0 << "1400563.49921";
    QTest::newRow("10 m") << 1.72 << 10.0 << "218997.20169";
}

void CableCalcTest::wireResistanceDigits()
{
    QFETCH(double, resistivity);
    QFETCH(double, metres);
    QFETCH(QString, ohms);
    wire::Input in = wireInput(0.001, 1, metres, 0, 20, 1, 2);
    in.resistivity = resistivity;
    QCOMPARE(qLines(wire::report(in, wire::solve(in))).at(5), QStringLiteral("\tResistance           = %1 Ω").arg(ohms));
}

void CableCalcTest::wireResistanceToTheLastDigit_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("awg");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("resistivity");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<QString>("ohms");
    // rho L / (pi/4 d^2) (1 + alpha (T - 20)) from the decimals typed, at 60
    // digits (last_digit_reference.py): in doubles the first three read
    // ...007.43479, ...060.62859 and ...401.42107, the gauges ...991.14933,
    // ...515.62861 and ...135845.61670; the largest figure the boxes allow
    // printed 17 digits and zeros. At -180 °C a coefficient of 0.004 leaves
    // exactly 0.2 x R20, the law's floor, which gave a note in doubles.
    QTest::newRow("0.010 mm, 9999999.9 m, 600 °C") << 0.010 << false << 9999999.9 << 0 << 600 << 1.724 << 0.00393 << "7198496007.43478";
    QTest::newRow("0.010 mm, 9999999.9 m, 800 °C") << 0.010 << false << 9999999.9 << 0 << 800 << 1.724 << 0.00393 << "8923817060.62858";
    QTest::newRow("0.010 mm, 9999999.9 m, 333 °C") << 0.010 << false << 9999999.9 << 0 << 333 << 1.724 << 0.00393 << "4895192401.42106";
    QTest::newRow("AWG 61.694, 509840.4 ft") << 61.694 << true << 509840.4 << 2 << 167 << 196.26 << 0.005641 << "17038002991.14931";
    QTest::newRow("AWG 57.311, 4855252.1 inches") << 57.311 << true << 4855252.1 << 3 << 838 << 27.268 << 0.002366 << "1091026515.62860";
    QTest::newRow("AWG 73.846, 1337041.9 ft") << 73.846 << true << 1337041.9 << 2 << 994 << 185.014 << 0.004578 << "2104446135845.61543";
    QTest::newRow("0.001 mm, 10000000 m, 100000 at 1084 °C") << 0.001 << false << 10000000.0 << 0 << 1084 << 100000.0 << 100000.0 << "1354726888330608545416365.45534";
    QTest::newRow("at the floor, 0.004/K at -180 °C") << 0.5 << false << 1.0 << 0 << -180 << 1.72 << 0.004 << "0.01752";
}

void CableCalcTest::wireResistanceToTheLastDigit()
{
    QFETCH(double, size);
    QFETCH(bool, awg);
    QFETCH(double, length);
    QFETCH(int, lengthUnit);
    QFETCH(int, temperature);
    QFETCH(double, resistivity);
    QFETCH(double, coefficient);
    QFETCH(QString, ohms);
    wire::Input in = wireInput(size, awg ? 0 : 1, length, lengthUnit, temperature, 1, 2);
    in.resistivity = resistivity;
    in.tempCoefficient = coefficient;
    QCOMPARE(figureOf(qLines(wire::report(in, wire::solve(in))).at(5)), ohms);
}

void CableCalcTest::lengthUnits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::newRow("m") << 1.0 << 0;
    QTest::newRow("cm") << 100.0 << 1;
    QTest::newRow("ft") << 3.280839895 << 2;
    QTest::newRow("inches") << 39.37007874 << 3;
}

void CableCalcTest::lengthUnits()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QVERIFY(std::fabs(wire::lengthFeet(value, unit).nearest() * 0.3048 - 1.0) < 1e-9);
}

void CableCalcTest::coax_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("outer");
    QTest::addColumn<int>("outerUnit");
    QTest::addColumn<double>("er");
    QTest::addColumn<QVector<double>>("expected");   // C' pF/m, L' nH/m, Z0, fc GHz
    // from ε0, µ0 and c (pcb_reference.py)
    QTest::newRow("PE 1/3.5 mm") << 1.0 << 3.5 << 0 << 2.3 << QVector<double>{102.13804, 250.55259, 49.52856, 27.96562};
    QTest::newRow("air 1/5 mm") << 1.0 << 5.0 << 0 << 1.0 << QVector<double>{34.56642, 321.88758, 96.49947, 31.80897};
    QTest::newRow("PTFE 0.5 mm in 0.3 cm") << 0.5 << 0.3 << 1 << 2.1 << QVector<double>{65.20309, 358.35189, 74.13457, 37.62904};
}

void CableCalcTest::coax()
{
    QFETCH(double, d);
    QFETCH(double, outer);
    QFETCH(int, outerUnit);
    QFETCH(double, er);
    QFETCH(QVector<double>, expected);
    const cable::CoaxResult r = cable::solveCoax({ExactNumber::typed(d), cable::lengthMm(outer, outerUnit), er});
    QVERIFY(r.note.empty());
    const double got[4] = {r.capacitance.nearest(), r.inductance.nearest(), r.impedance.nearest(), r.cutoff.nearest()};
    // every one of the five decimals the report prints
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QString::number(got[i], 'f', 5), QString::number(expected.at(i), 'f', 5));
    // Z0 = sqrt(L'/C'), the line's own definition
    QVERIFY(std::fabs(got[2] / std::sqrt(got[1] * 1e-9 / (got[0] * 1e-12)) - 1) < 1e-3);
}

void CableCalcTest::coaxReport()
{
    const cable::Dielectric *pe = cable::dielectric(2);
    const cable::CoaxInput in{ExactNumber(1), ExactNumber::decimal("3.5"), pe->permittivity};
    QCOMPARE(qLines(cable::coaxReport(in, cable::solveCoax(in))),
             (QStringList{"Coaxial cable characterization parameters:",
                          "1) Inner conductor     = 1.000 mm",
                          "2) Diameter shield     = 3.500 mm",
                          "3) Dielectric Constant = 2.300",
                          // from the constants (pcb_reference.py, coax)
                          "\tDistributed Capacitance of the Coax Cable (C') = 102.13804 pF/m",
                          "\tDistributed Inductance  of the Coax Cable (L') = 250.55259 nH/m",
                          "\tCoax Impedance .......................... (Z0) =  49.52856 Ω",
                          "\tCutoff Frequency of the Coax Cable        (fc) =  27.96562 GHz",
                          // sqrt(2.3) / c (pcb_reference.py): the line of the other figures
                          "\tDelay for a length of 1 m                      =   5.05875 ns",
                          " "}));

    // a shield given in inches keeps every digit in mm: 0.001 inch is 0.0254 mm
    const cable::CoaxInput thin{ExactNumber::decimal("0.01"), cable::lengthMm(0.001, 2), 1};
    QCOMPARE(qLines(cable::coaxReport(thin, cable::solveCoax(thin))).at(2),
             QStringLiteral("2) Diameter shield     = 0.0254 mm"));
}

void CableCalcTest::coaxRefusals_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("er");
    QTest::newRow("shield narrower than the conductor") << 5.0 << 1.0 << 1.0;
    QTest::newRow("equal diameters") << 2.0 << 2.0 << 1.0;
    QTest::newRow("no permittivity") << 1.0 << 5.0 << 0.0;
    // no velocity factor belongs to it: the wave would outrun light
    QTest::newRow("permittivity below vacuum's") << 1.0 << 5.0 << 0.5;
}

void CableCalcTest::coaxRefusals()
{
    QFETCH(double, d);
    QFETCH(double, outer);
    QFETCH(double, er);
    const cable::CoaxInput in{ExactNumber::typed(d), ExactNumber::typed(outer), er};
    const cable::CoaxResult r = cable::solveCoax(in);
    QVERIFY(!r.note.empty());
    const QStringList report = qLines(cable::coaxReport(in, r));
    QCOMPARE(report.size(), 6);   // title, three parameters, the note, the blank
    QCOMPARE(report.at(4), QString::fromStdString(r.note));
}

void CableCalcTest::coaxToTheLastDigit_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<int>("dUnit");
    QTest::addColumn<double>("outer");
    QTest::addColumn<int>("outerUnit");
    QTest::addColumn<double>("er");
    QTest::addColumn<QStringList>("figures");   // C' pF/m, L' nH/m, Z0, fc GHz, delay ns
    // from the decimals typed, mu0 = 4 pi 1e-7 H/m and c at 60 digits
    // (last_digit_reference.py). The logarithm of the ratio rounded to a
    // double gave C' 5563250218.36586 and 278162518485554.30000 for the
    // first two.
    QTest::newRow("99.999 m in 100 m of air") << 99999.999 << 0 << 100000.0 << 0 << 1.0
        << QStringList{"5563250252.45184", "0.00000200", "0.000000600", "0.00095", "3.33564"};
    QTest::newRow("50 m in 50.000001 m, er 100000") << 50000.0 << 0 << 50000.001 << 0 << 100000.0
        << QStringList{"278162516795029.73891", "0.00000400", "0.00000000379", "0.00001", "1054.82229"};
    QTest::newRow("1 mm in 1.001 mm, er 4.6") << 1.0 << 0 << 1.001 << 0 << 4.6
        << QStringList{"256037.44633", "0.19990", "0.02794", "44.47079", "7.15415"};
    QTest::newRow("3937.008 inch in 10000.001 cm") << 3937.008 << 2 << 10000.001 << 1 << 2.3
        << QStringList{"1881687718.98794", "0.00001", "0.00000269", "0.00063", "5.05875"};
    QTest::newRow("0.001 mm in 100000 inch, er 100000") << 0.001 << 0 << 100000.0 << 2 << 100000.0
        << QStringList{"256898.63011", "4331.08598", "4.10599", "0.000000238", "1054.82229"};
}

void CableCalcTest::coaxToTheLastDigit()
{
    QFETCH(double, d);
    QFETCH(int, dUnit);
    QFETCH(double, outer);
    QFETCH(int, outerUnit);
    QFETCH(double, er);
    QFETCH(QStringList, figures);
    const cable::CoaxInput in{cable::lengthMm(d, dUnit), cable::lengthMm(outer, outerUnit), er};
    const QStringList lines = qLines(cable::coaxReport(in, cable::solveCoax(in)));
    QCOMPARE(lines.size(), 10);
    QStringList got;
    for (int i = 4; i < 9; ++i)
        got << figureOf(lines.at(i));
    QCOMPARE(got, figures);
}

void CableCalcTest::velocityFactorAndPermittivity_data()
{
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("vf");
    // VF = 100/sqrt(er) % (pcb_reference.py)
    QTest::newRow("air") << 1.0 << 100.0;
    QTest::newRow("solid PE") << 2.3 << 65.938047;
    QTest::newRow("silicone rubber") << 4.0 << 50.0;
    QTest::newRow("slowest the box takes") << 10000.0 << 1.0;
}

void CableCalcTest::velocityFactorAndPermittivity()
{
    QFETCH(double, er);
    QFETCH(double, vf);
    QVERIFY2(std::fabs(cable::velocityFactorOf(er) - vf) < 1e-6, qPrintable(QString::number(cable::velocityFactorOf(er))));
    QVERIFY(std::fabs(cable::permittivityOf(vf) / er - 1) < 1e-7);
    // the delay of 1 m is the velocity factor's: 1 / (0.299792458 m/ns x VF)
    const cable::CoaxResult r = cable::solveCoax({ExactNumber(1), ExactNumber::decimal("3.5"), er});
    QVERIFY(std::fabs(r.delay.nearest() - 1 / (0.299792458 * vf / 100)) < 1e-5);
}

void CableCalcTest::dielectricPresets()
{
    QCOMPARE(int(cable::dielectrics().size()), 9);
    // every preset's velocity factor is that of its permittivity, 100/sqrt(er), PTFE included
    for (const cable::Dielectric &d : cable::dielectrics())
        QVERIFY2(std::fabs(d.velocityFactor - 100 / std::sqrt(d.permittivity)) < 0.5, d.name);
    QCOMPARE(cable::dielectric(3)->permittivity, 2.1);
    QVERIFY(!cable::dielectric(9));
}

void CableCalcTest::twistedPair()
{
    cable::TwistedInput in;
    in.diameter = cable::lengthMm(0.1, 1);   // 1 mm typed in cm
    in.spacing = cable::lengthMm(5, 0);
    in.permittivity = 1;
    in.diameterEntry = {0.1, "cm"};
    in.spacingEntry = {5, "mm"};
    // the exact two-wire line (pcb_reference.py, two_wire): Z 274.9015 ohm,
    // 0.084725 ns, 23.2911 nH and 0.308202 pF per inch
    QCOMPARE(qLines(cable::twistedReport(in, cable::solveTwisted(in))),
             (QStringList{"Twisted-Wire parameters:",
                          "1) Wire size           =  0.100 cm",
                          "2) Wire spacing        =  5.000 mm",
                          "3) Dielectric Constant =  1.000",
                          "\tImpedance   = 274.901 Ω",
                          "\tDelay       =   0.033 ns/cm",
                          "\tInductance  =   9.170 nH/cm",
                          "\tCapacitance =   0.121 pF/cm",
                          "\tDelay       =   0.085 ns/in",
                          "\tInductance  =  23.291 nH/in",
                          "\tCapacitance =   0.308 pF/in"}));
}

void CableCalcTest::twistedExactLine_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("impedance");     // ohm
    QTest::addColumn<double>("inductance");    // nH/inch
    QTest::addColumn<double>("capacitance");   // pF/inch
    // pcb_reference.py, two_wire: Z = eta0/(pi sqrt(er)) acosh(S/D), L = mu0/pi acosh,
    // C = pi eps0 er / acosh. The far-apart form ln(2S/D) read 105.1 and 111.6 ohm.
    QTest::newRow("close wires in air") << 1.0 << 1.2 << 1.0 << 74.631833902 << 6.323203038 << 1.135243176;
    QTest::newRow("insulated pair") << 0.51 << 0.95 << 2.0 << 104.620358847 << 12.535573766 << 1.145280341;
    QTest::newRow("far apart") << 1.0 << 5.0 << 1.0 << 274.901490006 << 23.291105763 << 0.308202332;
}

void CableCalcTest::twistedExactLine()
{
    QFETCH(double, diameter);
    QFETCH(double, spacing);
    QFETCH(double, er);
    QFETCH(double, impedance);
    QFETCH(double, inductance);
    QFETCH(double, capacitance);
    cable::TwistedInput in;
    in.diameter = ExactNumber::typed(diameter);
    in.spacing = ExactNumber::typed(spacing);
    in.permittivity = er;
    const cable::TwistedResult r = cable::solveTwisted(in);
    QVERIFY(r.note.empty());
    const double z = r.impedance.nearest(), l = r.inductance.nearest(), c = r.capacitance.nearest();
    QVERIFY2(std::fabs(z / impedance - 1) < 1e-7, qPrintable(QString::number(z, 'f', 6)));
    QVERIFY2(std::fabs(l / inductance - 1) < 1e-7, qPrintable(QString::number(l, 'f', 6)));
    QVERIFY2(std::fabs(c / capacitance - 1) < 1e-7, qPrintable(QString::number(c, 'f', 6)));
    // one line: Z = sqrt(L/C) and the delay sqrt(LC) = sqrt(er)/c
    QVERIFY(std::fabs(z / std::sqrt(l * 1e-9 / (c * 1e-12)) - 1) < 1e-9);
    QVERIFY(std::fabs(r.delay.nearest() - std::sqrt(er) * 0.0254 / 0.299792458) < 1e-9);
}

void CableCalcTest::twistedRefusals_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("er");
    QTest::addColumn<bool>("refused");
    QTest::newRow("wires overlap") << 1.0 << 0.6 << 1.0 << true;
    QTest::newRow("spacing half the diameter") << 1.0 << 0.5 << 1.0 << true;
    // touching wires short the line: the exact line gives 0 ohm and an endless capacitance
    QTest::newRow("wires touch") << 1.0 << 1.0 << 1.0 << true;
    QTest::newRow("wires a hair apart") << 1.0 << 1.001 << 1.0 << false;
    QTest::newRow("no permittivity") << 1.0 << 5.0 << 0.0 << true;
    // the wave would outrun light
    QTest::newRow("permittivity below vacuum's") << 1.0 << 5.0 << 0.5 << true;
}

void CableCalcTest::twistedRefusals()
{
    QFETCH(double, diameter);
    QFETCH(double, spacing);
    QFETCH(double, er);
    QFETCH(bool, refused);
    cable::TwistedInput in;
    in.diameter = ExactNumber::typed(diameter);
    in.spacing = ExactNumber::typed(spacing);
    in.permittivity = er;
    const cable::TwistedResult r = cable::solveTwisted(in);
    QCOMPARE(!r.note.empty(), refused);
    if (refused) {
        QCOMPARE(qLines(cable::twistedReport(in, r)).size(), 5);
    } else {
        const double c = r.capacitance.nearest();
        QVERIFY(r.impedance.nearest() > 0 && c > 0 && r.inductance.nearest() > 0 && std::isfinite(c));
    }
}

void CableCalcTest::twistedToTheLastDigit_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<int>("diameterUnit");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("spacingUnit");
    QTest::addColumn<double>("er");
    QTest::addColumn<QStringList>("figures");   // Z, then delay, L and C per cm and per inch
    // acosh(S/D) of the decimals typed, at 60 digits (last_digit_reference.py):
    // the ratio rounded to a double moved the digits of wires a hair apart
    QTest::newRow("99.999 m wires 100 m apart") << 99999.999 << 0 << 100000.0 << 0 << 1.0
        << QStringList{"0.017", "0.033", "0.001", "1966.906", "0.085", "0.001", "4995.941"};
    QTest::newRow("1 mm wires 1.001 mm apart, er 2.3") << 1.0 << 0 << 1.001 << 0 << 2.3
        << QStringList{"3.536", "0.051", "0.179", "14.307", "0.128", "0.454", "36.340"};
    QTest::newRow("3937.007 inch wires 10000 cm apart, er 100000") << 3937.007 << 2 << 10000.0 << 1 << 100000.0
        << QStringList{"0.000253", "10.548", "0.003", "41745251.089", "26.792", "0.007", "106032937.766"};
}

void CableCalcTest::twistedToTheLastDigit()
{
    QFETCH(double, diameter);
    QFETCH(int, diameterUnit);
    QFETCH(double, spacing);
    QFETCH(int, spacingUnit);
    QFETCH(double, er);
    QFETCH(QStringList, figures);
    cable::TwistedInput in;
    in.diameter = cable::lengthMm(diameter, diameterUnit);
    in.spacing = cable::lengthMm(spacing, spacingUnit);
    in.permittivity = er;
    const QStringList lines = qLines(cable::twistedReport(in, cable::solveTwisted(in)));
    QCOMPARE(lines.size(), 11);
    QStringList got;
    for (int i = 4; i < 11; ++i)
        got << figureOf(lines.at(i));
    QCOMPARE(got, figures);
}

QTEST_APPLESS_MAIN(CableCalcTest)
#include "tst_cablecalc.moc"
