// Attenuator pads: values worked by hand for a few pads, and for many pads the
// circuit itself, solved here by nodal analysis: terminated in Z, each pad must
// present Z at its input and pass 10^(-A/20) of the input voltage.

#include <QtTest>

#include <cmath>

#include "calc/electronics/attenuator.h"

Q_DECLARE_METATYPE(PadType)

namespace {

double parallel(double a, double b) { return a * b / (a + b); }

struct Response
{
    double inputImpedance;
    double gain; // Vout / Vin with the load Z
};

Response solve(PadType type, const PadResistors &pad, double z)
{
    const double r1 = pad.r1, r2 = pad.r2;
    switch (type) {
    case PadType::Tee: {
        const double rest = parallel(r2, r1 + z);
        const double zin = r1 + rest;
        return {zin, rest / zin * z / (r1 + z)};
    }
    case PadType::Pi: {
        const double tail = parallel(r1, z);
        return {parallel(r1, r2 + tail), tail / (r2 + tail)};
    }
    case PadType::BridgedTee: break;
    }
    // Input node at 1 V, arms Z to the middle node M and on to the output B,
    // bridge r1 from input to B, shunt r2 from M, load Z at B:
    //   M: (m - 1)/Z + (m - b)/Z + m/r2 = 0
    //   B: (b - m)/Z + (b - 1)/r1 + b/Z = 0
    const double a11 = 2.0 / z + 1.0 / r2, a12 = -1.0 / z, c1 = 1.0 / z;
    const double a21 = -1.0 / z, a22 = 2.0 / z + 1.0 / r1, c2 = 1.0 / r1;
    const double det = a11 * a22 - a12 * a21;
    const double m = (c1 * a22 - a12 * c2) / det;
    const double b = (a11 * c2 - a21 * c1) / det;
    const double current = (1.0 - m) / z + (1.0 - b) / r1;
    return {1.0 / current, b};
}

} // namespace

class AttenuatorTest : public QObject
{
    Q_OBJECT

private slots:
    void handWorked_data();
    void handWorked();
    void matchedAndAttenuating_data();
    void matchedAndAttenuating();
    void title();
    void report_data();
    void report();
};

void AttenuatorTest::handWorked_data()
{
    QTest::addColumn<PadType>("type");
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    // K = 10^(A/20): 10 dB K = 3.16228, 20 dB K = 10
    QTest::newRow("Tee 10 dB 50") << PadType::Tee << 10.0 << 50.0 << 25.975 << 35.136; // 50*2.16228/4.16228, 100*3.16228/9
    QTest::newRow("Pi 10 dB 50") << PadType::Pi << 10.0 << 50.0 << 96.248 << 71.151;   // 50*4.16228/2.16228, 25*9/3.16228
    QTest::newRow("bridged 10 dB 50") << PadType::BridgedTee << 10.0 << 50.0 << 108.114 << 23.124;
    QTest::newRow("Pi 20 dB 600") << PadType::Pi << 20.0 << 600.0 << 733.333 << 2970.0; // 600*11/9, 300*99/10
    QTest::newRow("bridged 20 dB 600") << PadType::BridgedTee << 20.0 << 600.0 << 5400.0 << 66.667;
    QTest::newRow("Tee 1000 dB") << PadType::Tee << 1000.0 << 50.0 << 50.0 << 0.0;
}

void AttenuatorTest::handWorked()
{
    QFETCH(PadType, type);
    QFETCH(double, db);
    QFETCH(double, z);
    QFETCH(double, r1);
    QFETCH(double, r2);
    const PadResistors pad = attenuatorPad(type, db, z);
    QVERIFY2(std::fabs(pad.r1 - r1) < 5e-4, qPrintable(QString::number(pad.r1, 'f', 6)));
    QVERIFY2(std::fabs(pad.r2 - r2) < 5e-4, qPrintable(QString::number(pad.r2, 'f', 6)));
}

void AttenuatorTest::matchedAndAttenuating_data()
{
    QTest::addColumn<PadType>("type");
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("z");
    for (PadType type : {PadType::Tee, PadType::Pi, PadType::BridgedTee})
        for (double db : {1.0, 3.0, 6.0, 20.0, 40.0, 100.0})
            for (double z : {1.0, 75.0, 600.0, 100000.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 dB %3").arg(padTypeName(type)).arg(db).arg(z)))
                    << type << db << z;
}

void AttenuatorTest::matchedAndAttenuating()
{
    QFETCH(PadType, type);
    QFETCH(double, db);
    QFETCH(double, z);
    const Response r = solve(type, attenuatorPad(type, db, z), z);
    QVERIFY2(std::fabs(r.inputImpedance / z - 1.0) < 1e-9, qPrintable(QString::number(r.inputImpedance)));
    QVERIFY2(std::fabs(-20.0 * std::log10(r.gain) - db) < 1e-6, qPrintable(QString::number(r.gain)));
}

void AttenuatorTest::title()
{
    QCOMPARE(QString::fromStdString(attenuatorTitle(PadType::BridgedTee, 10, 50)),
             QStringLiteral("Attenuator (Bridge Tee) of 10 dB with impedance 50 Ω:"));
    QCOMPARE(QString::fromStdString(attenuatorTitle(PadType::Pi, 1000, 100000)),
             QStringLiteral("Attenuator (Pi) of 1000 dB with impedance 100000 Ω:"));
}

// The report names R1 and R2 with a prefix while one reaches, and in powers of
// ten beyond TΩ or below what pΩ shows (1000 dB printed a 40-digit TΩ figure and
// 0.000 pΩ). K = 10^50 at 1000 dB, by hand: Pi R2 = 25 (K^2 - 1) / K = 2.5e51,
// Tee R2 = 100 K / (K^2 - 1) = 1e-48, bridged R1 = 50 (K - 1) = 5e51 and
// R2 = 50 / (K - 1) = 5e-49; at 340 dB Pi R2 = 25 x 10^17 = 2.5e18 ohm (a
// seven-digit TΩ figure), at 330 dB 25 x 10^16.5 = 7.906e17 ohm = 790569.415 TΩ.
void AttenuatorTest::report_data()
{
    QTest::addColumn<PadType>("type");
    QTest::addColumn<int>("db");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Tee 10 dB") << PadType::Tee << 10
                               << QStringList{"Attenuator (Tee) of 10 dB with impedance 50 Ω:", "\tR1 =  25.975 Ω",
                                              "\tR2 =  35.136 Ω", " "};
    QTest::newRow("Pi 1000 dB") << PadType::Pi << 1000
                                << QStringList{"Attenuator (Pi) of 1000 dB with impedance 50 Ω:",
                                               "\tR1 =  50.000 Ω", "\tR2 = 2.500e+51 Ω", " "};
    QTest::newRow("Tee 1000 dB") << PadType::Tee << 1000
                                 << QStringList{"Attenuator (Tee) of 1000 dB with impedance 50 Ω:",
                                                "\tR1 =  50.000 Ω", "\tR2 = 1.000e-48 Ω", " "};
    QTest::newRow("bridged 1000 dB") << PadType::BridgedTee << 1000
                                     << QStringList{"Attenuator (Bridge Tee) of 1000 dB with impedance 50 Ω:",
                                                    "\tR1 = 5.000e+51 Ω", "\tR2 = 5.000e-49 Ω", " "};
    QTest::newRow("Pi 340 dB") << PadType::Pi << 340
                               << QStringList{"Attenuator (Pi) of 340 dB with impedance 50 Ω:",
                                              "\tR1 =  50.000 Ω", "\tR2 = 2.500e+18 Ω", " "};
    QTest::newRow("Pi 330 dB, still in TΩ") << PadType::Pi << 330
                                            << QStringList{"Attenuator (Pi) of 330 dB with impedance 50 Ω:",
                                                           "\tR1 =  50.000 Ω", "\tR2 = 790569.415 TΩ", " "};
}

void AttenuatorTest::report()
{
    QFETCH(PadType, type);
    QFETCH(int, db);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const std::string &line : attenuatorReport(type, db, 50))
        got << QString::fromStdString(line);
    QCOMPARE(got, lines);
}

QTEST_APPLESS_MAIN(AttenuatorTest)
#include "tst_attenuator.moc"
