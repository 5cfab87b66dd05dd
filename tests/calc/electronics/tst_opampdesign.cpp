// The op-amp stage designer: resistors, gains, bandwidth, slew rate and noise of
// the four circuits against an independent circuit solution
// (opamp_expected.py), the requests no circuit can meet, and the report lines.

#include <QtTest>

#include "reportlines.h"

#include <cmath>
#include <sstream>

#include "calc/electronics/opampdesign.h"
#include "calc/electronics/opamptable.h"

namespace {

OpAmpModel testModel()
{
    OpAmpModel m;
    m.name = "Test-1";
    m.gbw = 1;
    m.slewRate = 0.5;
    m.offsetVoltage = 1;
    m.noiseDensity = 20;
    m.biasCurrent = 80000;
    m.cmrr = 90;
    m.outputCurrent = 25;
    return m;
}

// Symmetric spans around 0, as the page's defaults are.
OpAmpInput request(int config, double r1, double span1, double span2, double spanOut, double fMin, double fMax)
{
    OpAmpInput in;
    in.configuration = config;
    in.r1 = r1;
    in.vin1Min = -span1 / 2;
    in.vin1Max = span1 / 2;
    in.vin2Min = -span2 / 2;
    in.vin2Max = span2 / 2;
    in.outMin = -spanOut / 2;
    in.outMax = spanOut / 2;
    in.fMin = fMin;
    in.fMax = fMax;
    return in;
}

bool near(double got, double want)
{
    return std::fabs(got - want) <= 1e-9 + 1e-8 * std::fabs(want);
}

} // namespace

class OpAmpDesignTest : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void cmrrTolerance();
    void refused_data();
    void refused();
    void swappedFrequencies();
    void reportOneInput();
    void reportTwoInputs();
    void reportRefusal();
    void bandwidthMatchedAtTheLimit();
    void bandwidthDigits_data();
    void bandwidthDigits();
    void slewRateVerdict_data();
    void slewRateVerdict();
    void resistorFigures_data();
    void resistorFigures();
    void longNameTitle();
    void smallFiguresKeepDigits();
    void dataLinesAsTheTableWritesThem_data();
    void dataLinesAsTheTableWritesThem();
};

void OpAmpDesignTest::evaluate_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("span1");
    QTest::addColumn<double>("span2");
    QTest::addColumn<double>("spanOut");
    QTest::addColumn<double>("fMin");
    QTest::addColumn<double>("fMax");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("noiseDensity");
    QTest::addColumn<double>("gbw");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("r3");
    QTest::addColumn<double>("gain1");
    QTest::addColumn<double>("gain2");
    QTest::addColumn<double>("bandwidth");
    QTest::addColumn<double>("slewRate");
    QTest::addColumn<double>("amplifierNoise");
    QTest::addColumn<double>("thermalNoise");
    QTest::addColumn<double>("totalNoise");

    auto row = [](const char *name, int config, double r1, double s1, double s2, double so, double fMin,
                  double fMax, double t, double en, double gbw) -> QTestData & {
        return QTest::newRow(name) << config << r1 << s1 << s2 << so << fMin << fMax << t << en << gbw;
    };
    // Rows printed by opamp_expected.py.
    row("inverting x10", 0, 10000, 0.2, 0.2, 2, 10, 100, 25, 20, 1)
        << 100000. << -1. << -10. << 0. << 0.09090909091 << 0.6283185307 << 7.557768614 << 4.623344946 << 97.45725922;
    row("non-inverting x10", 1, 10000, 0.2, 0.2, 2, 10, 100, 25, 20, 1)
        << 90000. << -1. << 10. << 0. << 0.1 << 0.6283185307 << 7.557768614 << 4.600170139 << 88.47679455;
    row("follower", 1, 10000, 2, 2, 2, 10, 100, 25, 20, 1)
        << 0. << -1. << 1. << 0. << 1. << 0.6283185307 << 7.557768614 << 4.849005088e-13 << 7.557768614;
    row("inverting x0.5 one frequency", 0, 2000, 4, 4, 2, 50, 50, 85, 8, 3)
        << 1000. << -1. << -0.5 << 0. << 2. << 0.3141592654 << 2.241996487 << 1.01766169 << 3.693225286;
    row("summer x10 x2", 2, 10000, 0.2, 1, 2, 0.02, 20, 25, 5, 10)
        << 5000. << 1000. << -10. << -2. << 0.7692307692 << 0.1256637061 << 0.885784144 << 0.6304857355 << 14.13432921;
    row("difference x10 balanced", 3, 10000, 0.2, 0.2, 2, 10, 100, 25, 20, 1)
        << 1000. << 1000. << 10. << -10. << 0.09090909091 << 0.6283185307 << 7.557768614 << 2.067622717 << 86.19040866;
    row("difference x5 x10", 3, 10000, 0.4, 0.2, 2, 1, 10, 40, 3, 8)
        << 1000. << 12000. << 5. << -10. << 0.7272727273 << 0.06283185307 << 0.3584964428 << 1.253614822 << 14.34253982;
}

void OpAmpDesignTest::evaluate()
{
    QFETCH(int, config);
    QFETCH(double, r1);
    QFETCH(double, span1);
    QFETCH(double, span2);
    QFETCH(double, spanOut);
    QFETCH(double, fMin);
    QFETCH(double, fMax);
    QFETCH(double, ambient);
    QFETCH(double, noiseDensity);
    QFETCH(double, gbw);

    OpAmpModel model = testModel();
    model.noiseDensity = noiseDensity;
    model.gbw = gbw;
    OpAmpInput in = request(config, r1, span1, span2, spanOut, fMin, fMax);
    in.ambient = ambient;
    const OpAmpOutput out = evaluateOpAmp(model, in);

    QVERIFY(out.designed);
    QVERIFY(out.notes.empty());
    const struct { const char *name; double got; } figures[] = {
        {"r2", out.r2}, {"r3", out.r3}, {"gain1", out.gain1}, {"gain2", out.gain2},
        {"bandwidth", out.bandwidth}, {"slewRate", out.requiredSlewRate},
        {"amplifierNoise", out.amplifierNoise}, {"thermalNoise", out.thermalNoise},
        {"totalNoise", out.totalNoise}};
    QCOMPARE(out.r1, r1);
    for (const auto &f : figures) {
        const double want = *static_cast<const double *>(QTest::qData(f.name, qMetaTypeId<double>()));
        QVERIFY2(near(f.got, want), qPrintable(QStringLiteral("%1: %2, expected %3")
                                                   .arg(QLatin1String(f.name))
                                                   .arg(f.got, 0, 'g', 12)
                                                   .arg(want, 0, 'g', 12)));
    }
}

// The resistor tolerance that keeps the op-amp's CMRR, (1 + G) / (4 x 10^(CMRR/20)),
// is given only for equal input spans. For G = 10 and 90 dB: 11 / (4 x 31622.7766)
// = 0.0086963 % worst, 11 / (3.3 x 31622.7766) = 0.0105409 % typical.
void OpAmpDesignTest::cmrrTolerance()
{
    const OpAmpOutput balanced = evaluateOpAmp(testModel(), request(3, 10000, 0.2, 0.2, 2, 10, 100));
    QVERIFY(near(balanced.worstTolerance, 0.008696263565));
    QVERIFY(near(balanced.typicalTolerance, 0.01054092553));
    const OpAmpOutput unequal = evaluateOpAmp(testModel(), request(3, 10000, 0.4, 0.2, 2, 10, 100));
    QCOMPARE(unequal.worstTolerance, -1.0);
    const OpAmpOutput inverting = evaluateOpAmp(testModel(), request(0, 10000, 0.2, 0.2, 2, 10, 100));
    QCOMPARE(inverting.worstTolerance, -1.0);
}

// Requests that no resistor network meets give a note and no figures.
void OpAmpDesignTest::refused_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("span1");
    QTest::addColumn<double>("span2");
    QTest::addColumn<double>("spanOut");
    QTest::addColumn<QString>("note");
    QTest::newRow("non-inverting below unity") << 1 << 10e3 << 2.0 << 2.0 << 1.0
        << "Note: a non-inverting amplifier cannot attenuate; the output range must be at least as wide as the input range.";
    QTest::newRow("empty input range") << 0 << 10e3 << 0.0 << 2.0 << 2.0
        << "Note: the input 1 range is empty (Vin min equals Vin max); the gain would be infinite.";
    QTest::newRow("empty input 2 range") << 2 << 10e3 << 1.0 << 0.0 << 2.0
        << "Note: the input 2 range is empty (Vin min equals Vin max); the gain would be infinite.";
    QTest::newRow("empty output range") << 2 << 10e3 << 1.0 << 1.0 << 0.0
        << "Note: the output range is empty (Vout min equals Vout max); no gain to design for.";
    QTest::newRow("R1 zero") << 0 << 0.0 << 1.0 << 1.0 << 2.0 << "Note: R1 must be above 0 Ω; no design.";
    QTest::newRow("difference, input 1 gain above 1 + input 2 gain") << 3 << 10e3 << 0.1 << 1.0 << 2.0
        << "Note: in this circuit the gain of input 1 can be at most 1 + the gain of input 2 (R3 would be negative).";
}

void OpAmpDesignTest::refused()
{
    QFETCH(int, config);
    QFETCH(double, r1);
    QFETCH(double, span1);
    QFETCH(double, span2);
    QFETCH(double, spanOut);
    QFETCH(QString, note);
    const OpAmpInput in = request(config, r1, span1, span2, spanOut, 10, 100);
    const OpAmpOutput out = evaluateOpAmp(testModel(), in);
    QVERIFY(!out.designed);
    QCOMPARE(qLines(out.notes), QStringList{note});
    const QStringList lines = qLines(opAmpReport(testModel(), in, out));
    QVERIFY(lines.contains(note));
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"))), qPrintable(line));
        QVERIFY2(!line.startsWith(QLatin1Char('\t')), qPrintable(line));   // no result lines
    }
}

// F min above F max is read as the range between them, with a note.
void OpAmpDesignTest::swappedFrequencies()
{
    const OpAmpOutput swapped = evaluateOpAmp(testModel(), request(0, 10000, 0.2, 0.2, 2, 100, 10));
    const OpAmpOutput ordered = evaluateOpAmp(testModel(), request(0, 10000, 0.2, 0.2, 2, 10, 100));
    QVERIFY(swapped.designed);
    QCOMPARE(qLines(swapped.notes), QStringList{"Note: F min is above F max; the two are exchanged."});
    QCOMPARE(swapped.totalNoise, ordered.totalNoise);
    QCOMPARE(swapped.requiredSlewRate, ordered.requiredSlewRate);
}

void OpAmpDesignTest::reportOneInput()
{
    OpAmpInput in = request(0, 10000, 0.2, 0.2, 2, 10, 100);
    in.supply = 15;
    in.printData = true;
    const OpAmpModel model = testModel();
    const QStringList want = {
        "Inverting Amplifier calculator with Test-1",
        "Constraints:",
        "Power supply    : 15.000 ±V",
        "Input  signal   : -0.100   V :  0.100 V",
        "Output signal   : -1.000   V :  1.000 V",
        "Frequency Range : 10.000 KHz : 100.000 KHz",
        "OpAmp data      :",
        "- GBW                =   1.0 MHz",
        "- Slew rate          =   0.5 V/uS",
        "- Vos                =   1.0 mV",
        "- Vn at 1 kHz        =  20.0 nV/rtHz",
        "- Input bias current = 80000.0 pA",
        "- CMRR               =  90.0 dB",
        "- Output current     =  25.0 mA",
        "\tR1              =  10.00 KΩ",
        "\tR2              =  100.0 KΩ",
        "\tGain            =  -10.0",
        "\tBandwidth       =   90.9 KHz - Requested bandwidth NOT matched.",
        // 0.5 V/us follows +-1 V up to 0.5 / (2 pi 1 V) = 79.6 kHz
        "\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews 0.5 V/us, full output up to 79.6 KHz",
        "\tAmplifier Noise =    7.6 uVrms",
        "\tThermal Noise   =    4.6 uVrms",
        "\tTotal   Noise   =   97.5 uVrms",
        " "};
    QCOMPARE(qLines(opAmpReport(model, in, evaluateOpAmp(model, in))), want);
}

void OpAmpDesignTest::reportTwoInputs()
{
    OpAmpInput in = request(3, 10000, 0.2, 0.2, 2, 10, 100);
    in.supply = 12.5;
    const OpAmpModel model = testModel();
    const QStringList want = {
        "Difference Amplifier calculator with Test-1",
        "Constraints:",
        "Power supply    : 12.500 ±V",
        "Input  signal 1 : -0.100   V :  0.100 V",
        "Input  signal 2 : -0.100   V :  0.100 V",
        "Output signal   : -1.000   V :  1.000 V",
        "Frequency Range : 10.000 KHz : 100.000 KHz",
        "\tR1              =  10.00 KΩ",
        "\tR2              =  1.000 KΩ",
        "\tR3              =  1.000 KΩ",
        "\tGain Vin 1      =   10.0",
        "\tGain Vin 2      =  -10.0",
        "\tBandwidth       =   90.9 KHz - Requested bandwidth NOT matched.",
        "\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews 0.5 V/us, full output up to 79.6 KHz",
        "\tAmplifier Noise =    7.6 uVrms",
        "\tThermal Noise   =    2.1 uVrms",
        "\tTotal   Noise   =   86.2 uVrms",
        "\tWorst   Resistor 0.00870 % For a CMRR of   90.0 dB",
        "\tTypical Resistor 0.0105 % For a CMRR of   90.0 dB",
        " "};
    QCOMPARE(qLines(opAmpReport(model, in, evaluateOpAmp(model, in))), want);

    // The summer names its resistors below 1 KΩ in ohms.
    in = request(2, 500, 0.2, 1, 2, 10, 100);
    const QStringList summer = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    QCOMPARE(summer.at(0), QStringLiteral("Inverting Summer calculator with Test-1"));
    QCOMPARE(summer.mid(7, 5), (QStringList{"\tR1              =  500.0 Ω", "\tR2              =  250.0 Ω",
                                            "\tR3              =  50.00 Ω", "\tGain Vin 1      =  -10.0",
                                            "\tGain Vin 2      =   -2.0"}));
}

void OpAmpDesignTest::reportRefusal()
{
    const OpAmpInput in = request(1, 10000, 2, 2, 1, 10, 100);
    const OpAmpModel model = testModel();
    const QStringList lines = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("Non Inverting Amplifier calculator with Test-1"));
    QVERIFY(lines.at(6).startsWith(QLatin1String("Note: ")));
    QCOMPARE(lines.at(7), QStringLiteral(" "));
}

// A closed-loop bandwidth exactly at F max is enough: GBW 1 MHz, gain 10 (noise
// gain 10) gives 100 KHz against F max 100 KHz. The model slews fast enough
// (+-1 V at 100 kHz needs 0.628 V/us), so the verdict is the bandwidth's.
void OpAmpDesignTest::bandwidthMatchedAtTheLimit()
{
    const OpAmpInput in = request(1, 10000, 0.2, 0.2, 2, 10, 100);
    OpAmpModel model = testModel();
    model.slewRate = 1;
    const QStringList lines = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    QVERIFY(lines.contains(QStringLiteral("\tBandwidth       =    100 KHz - Requested bandwidth matched.")));
}

// The closed-loop bandwidth prints with three significant digits in Hz, KHz or
// MHz, and with more when three would hide the verdict. Inverting gain 10
// (noise gain 11): bandwidth = GBW / 11, by hand. The model slews fast enough
// for every request here, so the verdict is the bandwidth's.
void OpAmpDesignTest::bandwidthDigits_data()
{
    QTest::addColumn<double>("gbw");  // MHz
    QTest::addColumn<double>("fMax"); // kHz
    QTest::addColumn<QString>("line");
    const QString no = QStringLiteral(" - Requested bandwidth NOT matched.");
    const QString yes = QStringLiteral(" - Requested bandwidth matched.");
    // uA741 (1 MHz): 1 / 11 = 90.909 kHz, short of 100 kHz (printed "0.1 MHz" before)
    QTest::newRow("uA741, 0.09 MHz") << 1.0 << 100.0 << "\tBandwidth       =   90.9 KHz" + no;
    QTest::newRow("uA741, 90 kHz asked") << 1.0 << 90.0 << "\tBandwidth       =   90.9 KHz" + yes;
    // 0.56 / 11 = 50.909 kHz, 0.54 / 11 = 49.091 kHz
    QTest::newRow("just above 0.05 MHz") << 0.56 << 100.0 << "\tBandwidth       =   50.9 KHz" + no;
    QTest::newRow("just below 0.05 MHz") << 0.54 << 100.0 << "\tBandwidth       =   49.1 KHz" + no;
    // OPA2333, 0.35 MHz: 0.35 / 11 = 31.818 kHz
    QTest::newRow("OPA2333 at gain 10") << 0.35 << 100.0 << "\tBandwidth       =   31.8 KHz" + no;
    QTest::newRow("OPA2333, 20 kHz asked") << 0.35 << 20.0 << "\tBandwidth       =   31.8 KHz" + yes;
    // 11 / 11 = 1 MHz; 100 / 11 = 9.0909 MHz; 3000 / 11 = 272.73 MHz; 0.011 / 11 = 1 kHz
    QTest::newRow("1 MHz") << 11.0 << 100.0 << "\tBandwidth       =   1.00 MHz" + yes;
    QTest::newRow("9.09 MHz") << 100.0 << 100.0 << "\tBandwidth       =   9.09 MHz" + yes;
    QTest::newRow("273 MHz") << 3000.0 << 100.0 << "\tBandwidth       =    273 MHz" + yes;
    QTest::newRow("1 kHz") << 0.011 << 100.0 << "\tBandwidth       =   1.00 KHz" + no;
    // 500 Hz / 11 = 45.45 Hz; 0.1 Hz / 11 = 0.00909 Hz
    QTest::newRow("below 0.05 kHz") << 0.0005 << 100.0 << "\tBandwidth       =   45.5 Hz" + no;
    QTest::newRow("below 0.05 Hz") << 1e-7 << 100.0 << "\tBandwidth       = 0.00909 Hz" + no;
    // 1.09956 / 11 = 99.96 kHz: "100 KHz" would read as meeting 100 kHz
    QTest::newRow("just short of the request") << 1.09956 << 100.0 << "\tBandwidth       =  99.96 KHz" + no;
}

void OpAmpDesignTest::bandwidthDigits()
{
    QFETCH(double, gbw);
    QFETCH(double, fMax);
    QFETCH(QString, line);
    OpAmpModel model = testModel();
    model.gbw = gbw;
    model.slewRate = 100;
    const OpAmpInput in = request(0, 10000, 0.2, 0.2, 2, 10, fMax);
    const QStringList lines = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    QVERIFY2(lines.contains(line), qPrintable(lines.filter(QStringLiteral("Bandwidth")).join('|')));
}

// "Matched" only where the output follows a full-span sine at F max: the
// small-signal bandwidth reaches F max and the slew rate 2 pi F max Vpeak is
// within the model's. The full-power bandwidth SR / (2 pi Vpeak), by hand
// (opamp_expected.py; its clipped follower departs from the linear response
// above that frequency and gives +-1.25 V for the uA741's +-10 V at 100 kHz).
void OpAmpDesignTest::slewRateVerdict_data()
{
    QTest::addColumn<double>("slewRate");  // V/us
    QTest::addColumn<double>("gbw");       // MHz
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("spanIn");
    QTest::addColumn<double>("spanOut");
    QTest::addColumn<double>("fMax");      // kHz
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QString>("slew");
    const QString limited = QStringLiteral(" - Requested bandwidth NOT matched (slew rate).");
    // uA741 follower, +-10 V to 100 kHz: 6.28 V/us needed, 0.5 / (20 pi) MHz = 7.96 kHz
    QTest::newRow("uA741, +-10 V, 100 kHz") << 0.5 << 1.0 << 1 << 20.0 << 20.0 << 100.0
                                            << "\tBandwidth       =   1.00 MHz" + limited
                                            << "\tSlew rate       =    6.3 V/us - NOT matched: the op-amp slews 0.5 "
                                               "V/us, full output up to 7.96 KHz";
    // +-1 V, inverting gain 1 (noise gain 2): 0.628 V/us needed; 0.5 / 2 pi MHz
    // = 79.6 kHz (uA741, LM324), 0.6 / 2 pi = 95.5 kHz (MCP6002)
    QTest::newRow("uA741, +-1 V, 100 kHz") << 0.5 << 1.0 << 0 << 2.0 << 2.0 << 100.0
                                           << "\tBandwidth       =    500 KHz" + limited
                                           << "\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews 0.5 "
                                              "V/us, full output up to 79.6 KHz";
    QTest::newRow("LM324, +-1 V, 100 kHz") << 0.5 << 1.2 << 0 << 2.0 << 2.0 << 100.0
                                           << "\tBandwidth       =    600 KHz" + limited
                                           << "\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews 0.5 "
                                              "V/us, full output up to 79.6 KHz";
    QTest::newRow("MCP6002, +-1 V, 100 kHz") << 0.6 << 1.0 << 0 << 2.0 << 2.0 << 100.0
                                             << "\tBandwidth       =    500 KHz" + limited
                                             << "\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews 0.6 "
                                                "V/us, full output up to 95.5 KHz";
    // either side of 79.6 kHz: 0.4964 and 0.5027 V/us needed
    QTest::newRow("0.5 V/us, +-1 V, 79 kHz") << 0.5 << 1.0 << 0 << 2.0 << 2.0 << 79.0
                                             << "\tBandwidth       =    500 KHz - Requested bandwidth matched."
                                             << "\tSlew rate       =  0.496 V/us";
    QTest::newRow("0.5 V/us, +-1 V, 80 kHz") << 0.5 << 1.0 << 0 << 2.0 << 2.0 << 80.0
                                             << "\tBandwidth       =    500 KHz" + limited
                                             << "\tSlew rate       =  0.503 V/us - NOT matched: the op-amp slews 0.5 "
                                                "V/us, full output up to 79.6 KHz";
    // 0.5000194 V/us needed at 79.58 kHz: digits enough to read above the
    // op-amp's 0.5 (it read "0.500 V/us - NOT matched: the op-amp slews 0.5");
    // full output up to 79.577 kHz, below the 79.58 asked
    QTest::newRow("0.5 V/us, +-1 V, 79.58 kHz") << 0.5 << 1.0 << 0 << 2.0 << 2.0 << 79.58
                                                << "\tBandwidth       =    500 KHz" + limited
                                                << "\tSlew rate       = 0.50002 V/us - NOT matched: the op-amp slews "
                                                   "0.5 V/us, full output up to 79.577 KHz";
    // TL082 (13 V/us) follows +-10 V at 100 kHz: full output up to 207 kHz
    QTest::newRow("TL082, +-10 V, 100 kHz") << 13.0 << 3.0 << 1 << 20.0 << 20.0 << 100.0
                                            << "\tBandwidth       =   3.00 MHz - Requested bandwidth matched."
                                            << "\tSlew rate       =    6.3 V/us";
    // LM358 at gain 10: short of both, 63.6 kHz small-signal, 47.7 kHz at full size
    QTest::newRow("LM358, gain 10, 100 kHz") << 0.3 << 0.7 << 0 << 0.2 << 2.0 << 100.0
                                             << "\tBandwidth       =   63.6 KHz - Requested bandwidth NOT matched."
                                             << "\tSlew rate       =  0.628 V/us - NOT matched: the op-amp slews 0.3 "
                                                "V/us, full output up to 47.7 KHz";
}

void OpAmpDesignTest::slewRateVerdict()
{
    QFETCH(double, slewRate);
    QFETCH(double, gbw);
    QFETCH(int, config);
    QFETCH(double, spanIn);
    QFETCH(double, spanOut);
    QFETCH(double, fMax);
    QFETCH(QString, bandwidth);
    QFETCH(QString, slew);
    OpAmpModel model = testModel();
    model.slewRate = slewRate;
    model.gbw = gbw;
    const OpAmpInput in = request(config, 10000, spanIn, spanIn, spanOut, 0.001, fMax);
    const OpAmpOutput out = evaluateOpAmp(model, in);
    QVERIFY(near(out.fullPowerBandwidth, slewRate / (M_PI * spanOut)));
    const QStringList lines = qLines(opAmpReport(model, in, out));
    QVERIFY2(lines.contains(bandwidth), qPrintable(lines.filter(QStringLiteral("Bandwidth")).join('|')));
    QVERIFY2(lines.contains(slew), qPrintable(lines.filter(QStringLiteral("Slew")).join('|')));
}

// Each resistor to four significant digits in its prefixed unit, R1 with the
// digits it was typed with, 0 as 0 Ω: a circuit built from the figures keeps
// the gains within 0.1 % (opamp_expected.py, by the nodal solution). One
// decimal printed the summer's 1.175 and 2.35 KΩ as 1.2 and 2.4 KΩ (gains
// -3.92 and -1.96 for -4 and -2) and a follower's R2 as "0.0 pΩ".
void OpAmpDesignTest::resistorFigures_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("span1");
    QTest::addColumn<double>("span2");
    QTest::addColumn<double>("spanOut");
    QTest::addColumn<QStringList>("lines");   // R1, R2 and R3 when there is one
    QTest::newRow("summer -4, -2 on 4.7 KΩ") << 2 << 4700.0 << 0.5 << 1.0 << 2.0
                                            << QStringList{"\tR1              =  4.700 KΩ",
                                                           "\tR2              =  2.350 KΩ",
                                                           "\tR3              =  1.175 KΩ"};
    QTest::newRow("inverting -3.003") << 0 << 10e3 << 0.666 << 0.666 << 2.0
                                      << QStringList{"\tR1              =  10.00 KΩ",
                                                     "\tR2              =  30.03 KΩ"};
    QTest::newRow("follower") << 1 << 10e3 << 2.0 << 2.0 << 2.0
                              << QStringList{"\tR1              =  10.00 KΩ", "\tR2              =      0 Ω"};
    QTest::newRow("non-inverting 3.3 on 4.7 KΩ") << 1 << 4700.0 << 2.0 << 2.0 << 6.6
                                                << QStringList{"\tR1              =  4.700 KΩ",
                                                               "\tR2              =  10.81 KΩ"};
    QTest::newRow("inverting -0.3 on 1 KΩ") << 0 << 1000.0 << 2.0 << 2.0 << 0.6
                                            << QStringList{"\tR1              =  1.000 KΩ",
                                                           "\tR2              =  300.0 Ω"};
    // 999.96 ohm to four digits is 1000.0: one of the next prefix
    QTest::newRow("999.96 Ω typed") << 0 << 999.96 << 2.0 << 2.0 << 2.0
                                    << QStringList{"\tR1              = 999.96 Ω",
                                                   "\tR2              =  1.000 KΩ"};
    QTest::newRow("difference, input 1 gain 1 + input 2's") << 3 << 10e3 << 1.0 << 2.0 << 2.0
                                                           << QStringList{"\tR1              =  10.00 KΩ",
                                                                          "\tR2              =  10.00 KΩ",
                                                                          "\tR3              =      0 Ω"};
    QTest::newRow("inverting -1000 on 1 MΩ") << 0 << 1e6 << 0.002 << 0.002 << 2.0
                                             << QStringList{"\tR1              =  1.000 MΩ",
                                                            "\tR2              =  1.000 GΩ"};
    QTest::newRow("inverting -0.01 on 1 mΩ") << 0 << 0.001 << 200.0 << 200.0 << 2.0
                                             << QStringList{"\tR1              =  1.000 mΩ",
                                                            "\tR2              =  10.00 uΩ"};
}

void OpAmpDesignTest::resistorFigures()
{
    QFETCH(int, config);
    QFETCH(double, r1);
    QFETCH(double, span1);
    QFETCH(double, span2);
    QFETCH(double, spanOut);
    QFETCH(QStringList, lines);
    const OpAmpModel model = testModel();
    const OpAmpInput in = request(config, r1, span1, span2, spanOut, 10, 100);
    const QStringList report = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    const int at = report.indexOf(lines.first());
    QVERIFY2(at >= 0, qPrintable(report.filter(QStringLiteral("\tR")).join('|')));
    QCOMPARE(report.mid(at, lines.size()), lines);
}

// A model name longer than a log line is cut on a character boundary.
void OpAmpDesignTest::longNameTitle()
{
    OpAmpModel model = testModel();
    model.name = QByteArray("Ω").repeated(5000).toStdString();   // 10000 bytes
    const OpAmpInput in = request(0, 10000, 0.2, 0.2, 2, 10, 100);
    const std::vector<std::string> lines = opAmpReport(model, in, evaluateOpAmp(model, in));
    const std::string &title = lines.front();
    QVERIFY(title.size() <= opAmpReportLineLimit);
    QVERIFY(title.size() > opAmpReportLineLimit - 2);
    const QString text = QString::fromStdString(title);
    QVERIFY(text.startsWith(QStringLiteral("Inverting Amplifier calculator with ΩΩ")));
    QVERIFY(text.endsWith(QStringLiteral("Ω")));
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
}

// Figures far below 1 print with three significant digits, never as 0.0.
// Inverting x10 with R1 = 1 ohm at 1 Hz (0 to 1 Hz, noise bandwidth pi/2 Hz),
// 1 nV/rtHz, 25 C, by hand: op-amp 1 x sqrt(1.5708) / 1000 = 0.00125331 uV;
// resistors sqrt(4 k 298.15 K (1 || 10 ohm) 1.5708 Hz) = 0.000153339 uV; total
// hypot x 11 = 0.0138893 uV; slew rate 2 pi x 1 Hz x 1 V = 6.28319e-6 V/us.
void OpAmpDesignTest::smallFiguresKeepDigits()
{
    OpAmpModel model = testModel();
    model.noiseDensity = 1;
    model.cmrr = 160;
    OpAmpInput in = request(0, 1, 0.2, 0.2, 2, 0.001, 0.001);
    QStringList lines = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    QCOMPARE(lines.mid(10, 4), (QStringList{"\tSlew rate       = 0.00000628 V/us",
                                           "\tAmplifier Noise = 0.00125 uVrms",
                                           "\tThermal Noise   = 0.000153 uVrms",
                                           "\tTotal   Noise   = 0.0139 uVrms"}));
    // (1 + 10) / (4 x 10^8) = 2.75e-6 %, (1 + 10) / (3.3 x 10^8) = 3.33e-6 %
    in = request(3, 10000, 0.2, 0.2, 2, 10, 100);
    lines = qLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
    QVERIFY(lines.contains(QStringLiteral("\tWorst   Resistor 0.00000275 % For a CMRR of  160.0 dB")));
    QVERIFY(lines.contains(QStringLiteral("\tTypical Resistor 0.00000333 % For a CMRR of  160.0 dB")));
}

void OpAmpDesignTest::dataLinesAsTheTableWritesThem_data()
{
    // The seven figures of a model line (GBW; slew rate; Vos; Vn; bias
    // current; CMRR; output current) as the file writes them, and the data
    // lines' figures worked by hand: the decimals written, one at least,
    // right-aligned in five characters.
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("whole numbers get one decimal") << "8;2;3;20;80000;90;25"
        << QStringList{"  8.0", "  2.0", "  3.0", " 20.0", "80000.0", " 90.0", " 25.0"};
    QTest::newRow("every decimal written, never 0.0") << "0.35;0.16;0.002;55;0.02;130;5"
        << QStringList{" 0.35", " 0.16", "0.002", " 55.0", " 0.02", "130.0", "  5.0"};
    QTest::newRow("zeros written are decimals given") << "0.160;1.50;0.0100;3.0;10.000;126.0;25"
        << QStringList{"0.160", " 1.50", "0.0100", "  3.0", "10.000", "126.0", " 25.0"};
    // 1.5e-3 is 0.0015; 15e-3 is 0.015; 1.25e1 is 12.5; 2e3 is 2000
    QTest::newRow("exponents move the point") << "1.25e1;2e3;1.5e-3;15e-3;-0.5e1;120;+4"
        << QStringList{" 12.5", "2000.0", "0.0015", "0.015", " -5.0", "120.0", "  4.0"};
    // The decimal itself, not its double 0.1234567890123456773699...
    QTest::newRow("more digits than a double holds") << "1;1;0.12345678901234567890123;10;-0.005;100;20"
        << QStringList{"  1.0", "  1.0", "0.12345678901234567890123", " 10.0", "-0.005", "100.0", " 20.0"};
    // A CMRR above 150 is a ratio: 20 log10(80000) = 98.06 dB, a figure the
    // file does not write, with one decimal as before.
    QTest::newRow("CMRR from a ratio") << "1;1;1;10;1;80000;20"
        << QStringList{"  1.0", "  1.0", "  1.0", " 10.0", "  1.0", " 98.1", " 20.0"};
    // Decimals that an exponent makes are taken to a thousand at most: a
    // line of 0e-99999 has no hundred thousand zeros.
    QTest::newRow("decimals of an exponent, bounded") << "1;1;0e-99999;10;1;100;20"
        << QStringList{"  1.0", "  1.0", "0." + QString(1000, QLatin1Char('0')), " 10.0", "  1.0", "100.0", " 20.0"};
    // A field that is no number reads as 0 (and is noted).
    QTest::newRow("a field that is no number") << "1;1;low;10;1;100;20"
        << QStringList{"  1.0", "  1.0", "  0.0", " 10.0", "  1.0", "100.0", " 20.0"};
}

void OpAmpDesignTest::dataLinesAsTheTableWritesThem()
{
    QFETCH(QString, fields);
    QFETCH(QStringList, figures);
    std::istringstream file("X-1;a part;10;36;" + fields.toStdString() + ";-2;2;-2;2\n");
    const OpAmpTable table = readOpAmpTable(file);
    QCOMPARE(table.models.size(), std::size_t(1));
    OpAmpInput in = request(0, 10000, 0.2, 0.2, 2, 10, 100);
    in.printData = true;
    const QStringList lines = qLines(opAmpReport(table.models[0], in, evaluateOpAmp(table.models[0], in)));
    const int at = lines.indexOf(QStringLiteral("OpAmp data      :"));
    QVERIFY(at > 0);
    const char *const labels[] = {"- GBW                = %1 MHz", "- Slew rate          = %1 V/uS",
                                  "- Vos                = %1 mV", "- Vn at 1 kHz        = %1 nV/rtHz",
                                  "- Input bias current = %1 pA", "- CMRR               = %1 dB",
                                  "- Output current     = %1 mA"};
    QStringList want;
    for (int i = 0; i < 7; ++i)
        want << QString::fromLatin1(labels[i]).arg(figures[i]);
    QCOMPARE(lines.mid(at + 1, 7), want);
}

QTEST_APPLESS_MAIN(OpAmpDesignTest)
#include "tst_opampdesign.moc"
