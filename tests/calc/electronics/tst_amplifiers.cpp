// The amplifier stages of the BJT and JFET pages against figures worked out
// elsewhere: ngspice simulations of the same circuits and hand analysis, kept in
// bjt_reference.txt by bjt_reference.py; and the states where a figure cannot
// exist (saturation, cut-off, resistances of 0), which must say so instead of
// printing an infinity or NaN.

#include <QFile>
#include <QMap>
#include <QString>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

#include "calc/electronics/bjt.h"
#include "calc/electronics/bjtnetwork.h"
#include "calc/electronics/jfet.h"

namespace {

struct ReferenceCase
{
    QString name;
    QString mode;
    QMap<QString, double> in, out;
    double relative = 2e-4, absolute = 1e-6;
};

QList<ReferenceCase> readReference()
{
    QList<ReferenceCase> cases;
    QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/bjt_reference.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QStringList f = stream.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.isEmpty() || f[0].startsWith(QLatin1Char('#')))
            continue;
        if (f[0] == QLatin1String("case")) {
            cases.append(ReferenceCase());
            cases.last().name = f.value(1);
        } else if (!cases.isEmpty() && f[0] == QLatin1String("mode")) {
            cases.last().mode = f.value(1);
        } else if (!cases.isEmpty() && f[0] == QLatin1String("tolerance")) {
            cases.last().relative = f.value(1).toDouble();
            cases.last().absolute = f.value(2).toDouble();
        } else if (!cases.isEmpty() && f.size() == 3) {
            const double v = f[2] == QLatin1String("nan") ? std::nan("") : f[2].toDouble();
            (f[0] == QLatin1String("in") ? cases.last().in : cases.last().out)[f[1]] = v;
        }
    }
    return cases;
}

// The solved figures of a case, by the names the reference file uses.
QMap<QString, double> solveCase(const ReferenceCase &c)
{
    const auto &p = c.in;
    QMap<QString, double> r;
    if (c.name.startsWith(QLatin1String("single"))) {
        Bjt1Input in;
        in.r1 = p["r1"]; in.r2 = p["r2"]; in.rb = p["rb"]; in.rc = p["rc"];
        in.re1 = p["re1"]; in.re2 = p["re2"]; in.rs = p["rs"]; in.rl = p["rl"];
        in.vin = p["vin"]; in.vp = p["vp"]; in.vbe = p["vbe"]; in.hfe = p["hfe"];
        in.ft = p["ft"]; in.ccb = p["ccb"]; in.cbe = p["cbe"]; in.cbeFromFt = p["cbeTyped"] == 0;
        const Bjt1Output o = bjt1Solve(in, c.mode == QLatin1String("divider"));
        r = {{"vc", o.vc}, {"ve", o.ve}, {"vb", o.vb}, {"ic", o.ic}, {"ib", o.ib}, {"cbe", o.cbe},
             {"ceGain", o.ceGain}, {"ceBandwidth", o.ceBandwidth}, {"ccGain", o.ccGain},
             {"ccBandwidth", o.ccBandwidth}};
    } else if (c.name.startsWith(QLatin1String("differential"))) {
        Bjt2Input in;
        in.r1 = p["r1"]; in.r2 = p["r2"]; in.rc = p["rc"]; in.re = p["re"]; in.rs = p["rs"]; in.rl = p["rl"];
        in.vp = p["vp"]; in.vbe = p["vbe"]; in.hfe = p["hfe"]; in.ft = p["ft"]; in.ccb = p["ccb"];
        in.cbe = p["cbe"]; in.cbeFromFt = p["cbeTyped"] == 0;
        const Bjt2Output o = bjt2Solve(in);
        r = {{"vc", o.vc}, {"ve", o.ve}, {"vb", o.vb}, {"ic", o.ic}, {"ie", o.ie}, {"ib", o.ib},
             {"cbe", o.cbe}, {"gain", o.gain}, {"fp1", o.fp1}, {"fp2", o.fp2}, {"rin", o.rin}};
    } else if (c.name.startsWith(QLatin1String("cascode"))) {
        Bjt3Input in;
        in.r1 = p["r1"]; in.r2 = p["r2"]; in.r3 = p["r3"]; in.rc = p["rc"]; in.re1 = p["re1"];
        in.re2 = p["re2"]; in.rs = p["rs"]; in.rl = p["rl"]; in.vp = p["vp"]; in.vbe = p["vbe"];
        in.hfe = p["hfe"]; in.ft = p["ft"]; in.ccb = p["ccb"]; in.cbe = p["cbe"]; in.cbeFromFt = p["cbeTyped"] == 0;
        const Bjt3Output o = bjt3Solve(in);
        r = {{"vb1", o.vb1}, {"ve1", o.ve1}, {"vc1", o.vc1}, {"vb2", o.vb2}, {"ve2", o.ve2},
             {"vc2", o.vc2}, {"ic", o.ic}, {"ib", o.ib}, {"cbe", o.cbe}, {"gain", o.gain},
             {"rin", o.rin}, {"millerCap", o.millerCap}, {"f1", o.f1}, {"f2", o.f2},
             {"bandwidth", o.bandwidth}};
    } else if (c.name.startsWith(QLatin1String("jfet"))) {
        Jfet1Input in;
        in.vdd = p["vdd"]; in.idss = p["idss"]; in.vp = p["vp"]; in.vgs = p["vgs"];
        in.rg = p["rg"]; in.rds = p["rds"];
        const Jfet1Output o = jfet1Solve(in);
        r = {{"vd", o.vd}, {"vs", o.vs}, {"id", o.id * 1e3}, {"rs", o.rs}, {"rd", o.rd},
             {"gain", o.gain}, {"zo", o.zo}};
    }
    return r;
}

bool anyNumberMissing(const std::vector<SheetValue> &values)
{
    for (const SheetValue &v : values)
        if (v.text.find("inf") != std::string::npos || v.text.find("nan") != std::string::npos)
            return true;
    return false;
}

bool hasNote(const std::vector<std::string> &notes, const char *part)
{
    for (const std::string &n : notes)
        if (n.rfind("Note: ", 0) == 0 && n.find(part) != std::string::npos)
            return true;
    return false;
}

// The single stage of the page's defaults, divider bias.
Bjt1Input pageSingle()
{
    Bjt1Input in;
    in.r1 = 120e3; in.r2 = 20e3; in.rb = 50; in.rc = 1000; in.re1 = 240; in.re2 = 10;
    in.rs = 50; in.rl = 500; in.vin = 1; in.vp = 12; in.vbe = 0.6; in.hfe = 100;
    in.ft = 650e6; in.ccb = 1e-12; in.cbe = 25e-12;
    return in;
}

Bjt2Input pageDifferential()
{
    Bjt2Input in;
    in.r1 = 18e3; in.r2 = 3.9e3; in.rc = 3e3; in.re = 3.4e3; in.rs = 50; in.rl = 470;
    in.vp = 25; in.vbe = 0.6; in.hfe = 100; in.ft = 400e6; in.ccb = 2e-12; in.cbe = 15e-12;
    return in;
}

Bjt3Input pageCascode()
{
    Bjt3Input in;
    in.r1 = 18e3; in.r2 = 4e3; in.r3 = 8e3; in.rc = 2000; in.re1 = 1000; in.re2 = 1000;
    in.rs = 50; in.rl = 50; in.vp = 24; in.vbe = 0.6; in.hfe = 100; in.ft = 600e6;
    in.ccb = 1e-12; in.cbe = 25e-12;
    return in;
}

// A page solved with some inputs changed: its notes, and its table values in values.
using ZeroCase = std::function<std::vector<std::string>(std::vector<SheetValue> &)>;

} // namespace

Q_DECLARE_METATYPE(ZeroCase)
Q_DECLARE_METATYPE(Bjt3Input)

namespace {

// A stage solved and reported: the Cbe its figures use, whether that is the
// default, and the report's Cbe line.
struct CbeSolved
{
    double cbe = 0;
    bool fromFt = false;
    QString line;
};
using CbeCase = std::function<CbeSolved()>;

QString cbeLineOf(const std::vector<ReportLine> &lines)
{
    for (const ReportLine &l : lines)
        if (l.text.find(") Cbe =") != std::string::npos)
            return QString::fromStdString(l.text);
    return QString();
}

template <typename Output> CbeSolved cbeSolved(const Output &out, const std::vector<ReportLine> &lines)
{
    return {out.cbe, out.cbeFromFt, cbeLineOf(lines)};
}

} // namespace

Q_DECLARE_METATYPE(CbeCase)

class AmplifierTest : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
    void saturatedSingleStage();
    void cutOffSingleStage();
    void zeroResistances_data();
    void zeroResistances();
    void idealSourceDifferential();
    void jfetKeepsSaturation();
    void jfetRefusesImpossibleDevices_data();
    void jfetRefusesImpossibleDevices();
    void cornerOfRcLowPass();
    void numbersInTheTable();
    void cascodeAboveTransition_data();
    void cascodeAboveTransition();
    void followerLevelsOffAboveTransition();
    void defaultCbeAsTheBoxHoldsIt_data();
    void defaultCbeAsTheBoxHoldsIt();
    void noDefaultCbeOutsideTheActiveRegion_data();
    void noDefaultCbeOutsideTheActiveRegion();
};

void AmplifierTest::reference_data()
{
    QTest::addColumn<int>("index");
    const QList<ReferenceCase> cases = readReference();
    QVERIFY2(cases.size() >= 10, "bjt_reference.txt is missing or short");
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << i;
}

void AmplifierTest::reference()
{
    QFETCH(int, index);
    const ReferenceCase c = readReference().at(index);
    const QMap<QString, double> solved = solveCase(c);
    for (auto it = c.out.cbegin(); it != c.out.cend(); ++it) {
        QVERIFY2(solved.contains(it.key()), qPrintable(it.key()));
        const double got = solved[it.key()], want = it.value();
        // nan: the simulation has no such figure (a gain that never falls by 3 dB)
        if (std::isnan(want)) {
            QVERIFY2(std::isnan(got), qPrintable(QStringLiteral("%1: %2, expected none").arg(it.key()).arg(got)));
            continue;
        }
        QVERIFY2(std::fabs(got - want) <= c.absolute + c.relative * std::fabs(want),
                 qPrintable(QStringLiteral("%1: %2, expected %3").arg(it.key()).arg(got, 0, 'g', 10).arg(want, 0, 'g', 10)));
    }
}

// RC of 47 kΩ pulls the collector below the emitter: by hand, with VCE = 0 the
// node meets VP through RC, the divider's 4 V through 6.667 kΩ (less Vbe) and
// ground through RE: V = (12/47k + 3.4/6666.7)/(1/47k + 1/6666.7 + 1/1k) = 0.65215 V.
void AmplifierTest::saturatedSingleStage()
{
    Bjt1Input in = pageSingle();
    in.r1 = 20e3; in.r2 = 10e3; in.rc = 47e3; in.re1 = 500; in.re2 = 500;
    const Bjt1Output out = bjt1Solve(in, true);
    QCOMPARE(out.region, BjtRegion::Saturated);
    const double node = (12.0 / 47e3 + 3.4 / (20e3 / 3.0)) / (1.0 / 47e3 + 3.0 / 20e3 + 1.0 / 1e3);
    QVERIFY(std::fabs(out.vc - node) < 1e-9 && std::fabs(out.ve - node) < 1e-9);
    QCOMPARE(out.vb, node + 0.6);
    QVERIFY(std::fabs(out.ic - (12.0 - node) / 47e3 * 1e3) < 1e-9);
    // The base current is that of the saturated point, not the linear estimate.
    QVERIFY(std::fabs(out.ib - (3.4 - node) / (20e3 / 3.0) * 1e3) < 1e-9);
    QVERIFY(out.ic / out.ib < in.hfe);
    QVERIFY(hasNote(out.notes, "saturated"));
    for (double v : {out.gm, out.rpi, out.ceGain, out.ccGain, out.ceBandwidth, out.ccBandwidth, out.millerCap})
        QVERIFY(std::isnan(v));

    const std::vector<ReportLine> lines = bjt1Report(in, out, true);
    QCOMPARE(QString::fromStdString(lines.front().text).left(6), QStringLiteral("Note: "));
    int unavailable = 0;
    for (const ReportLine &l : lines) {
        const QString text = QString::fromStdString(l.text);
        if (text.startsWith(QLatin1String("\tGain")))
            QVERIFY2(text.endsWith(QLatin1String("       n/a")), qPrintable(text));
        unavailable += text.endsWith(QLatin1String("n/a"));
    }
    QCOMPARE(unavailable, 11); // gm, rpi and the nine figures of the two stages
}

// Series bias below Vbe: no current, so the base sits at Vin and the collector at VP.
void AmplifierTest::cutOffSingleStage()
{
    Bjt1Input in = pageSingle();
    in.rb = 10e3;
    in.vin = 0.5;
    const Bjt1Output out = bjt1Solve(in, false);
    QCOMPARE(out.region, BjtRegion::CutOff);
    QCOMPARE(out.vc, 12.0);
    QCOMPARE(out.ve, 0.0);
    QCOMPARE(out.vb, 0.5);
    QCOMPARE(out.ic, 0.0);
    QCOMPARE(out.ib, 0.0);
    QVERIFY(std::isnan(out.ceGain) && std::isnan(out.rpi));
    QVERIFY(hasNote(out.notes, "cut off"));
    QVERIFY(!anyNumberMissing(bjt1SheetValues(out)));
}

// Each row: a page's defaults with resistances set to 0, the note it must give,
// and that nothing in its table reads inf or nan.
void AmplifierTest::zeroResistances_data()
{
    QTest::addColumn<ZeroCase>("solve");
    QTest::addColumn<QString>("note");
    using Solve = ZeroCase;

    QTest::newRow("single: divider of two zeros") << Solve([](std::vector<SheetValue> &v) {
        Bjt1Input in = pageSingle(); in.r1 = in.r2 = 0;
        const Bjt1Output o = bjt1Solve(in, true); v = bjt1SheetValues(o); return o.notes;
    }) << "R1 and R2 are both 0";
    QTest::newRow("single: no base or emitter resistance") << Solve([](std::vector<SheetValue> &v) {
        Bjt1Input in = pageSingle(); in.rb = 0; in.re1 = in.re2 = 0;
        const Bjt1Output o = bjt1Solve(in, false); v = bjt1SheetValues(o); return o.notes;
    }) << "nothing limits the base current";
    QTest::newRow("single: load of 0") << Solve([](std::vector<SheetValue> &v) {
        Bjt1Input in = pageSingle(); in.rl = 0;
        const Bjt1Output o = bjt1Solve(in, true); v = bjt1SheetValues(o); return o.notes;
    }) << "common-emitter output has no signal";
    QTest::newRow("single: series RB and RS of 0") << Solve([](std::vector<SheetValue> &v) {
        Bjt1Input in = pageSingle(); in.rb = 0; in.rs = 0;
        const Bjt1Output o = bjt1Solve(in, false); v = bjt1SheetValues(o); return o.notes;
    }) << "bias network shorts the source";
    QTest::newRow("differential: collector of 0") << Solve([](std::vector<SheetValue> &v) {
        Bjt2Input in = pageDifferential(); in.rc = 0;
        const Bjt2Output o = bjt2Solve(in); v = bjt2SheetValues(o); return o.notes;
    }) << "no gain, no bandwidth and no output pole";
    QTest::newRow("differential: divider of two zeros") << Solve([](std::vector<SheetValue> &v) {
        Bjt2Input in = pageDifferential(); in.r1 = in.r2 = 0;
        const Bjt2Output o = bjt2Solve(in); v = bjt2SheetValues(o); return o.notes;
    }) << "R1 and R2 are both 0";
    QTest::newRow("cascode: chain of zeros") << Solve([](std::vector<SheetValue> &v) {
        Bjt3Input in = pageCascode(); in.r1 = in.r2 = in.r3 = 0;
        const Bjt3Output o = bjt3Solve(in); v = bjt3SheetValues(o); return o.notes;
    }) << "operating point is undetermined";
    QTest::newRow("cascode: load of 0") << Solve([](std::vector<SheetValue> &v) {
        Bjt3Input in = pageCascode(); in.rl = 0;
        const Bjt3Output o = bjt3Solve(in); v = bjt3SheetValues(o); return o.notes;
    }) << "no gain and no bandwidth";
    QTest::newRow("switch: collector of 0") << Solve([](std::vector<SheetValue> &v) {
        const Bjt4Output o = bjt4Solve(Bjt4Input{0, 5, 0.6, 100}); v = bjt4SheetValues(o); return o.notes;
    }) << "nothing limits the collector current";
    QTest::newRow("switch: supply below Vbe") << Solve([](std::vector<SheetValue> &v) {
        const Bjt4Output o = bjt4Solve(Bjt4Input{470, 0.5, 0.6, 100}); v = bjt4SheetValues(o); return o.notes;
    }) << "VP must exceed Vbe";
}

void AmplifierTest::zeroResistances()
{
    QFETCH(ZeroCase, solve);
    QFETCH(QString, note);
    std::vector<SheetValue> values;
    const std::vector<std::string> notes = solve(values);
    QVERIFY2(hasNote(notes, note.toUtf8().constData()), qPrintable(note));
    QVERIFY(!anyNumberMissing(values));
    bool unavailable = false;
    for (const SheetValue &v : values)
        unavailable |= v.text == "       n/a";
    QVERIFY(unavailable);
}

// Whatever the bias, the designed drain stays above the edge of saturation
// (VDS ≥ Vgs - Vp), halfway from it to VDD, or the page says it cannot.
// A source of 0 Ω drives the first base directly: the pair still has a
// bandwidth, set by the transistors and the output (the circuit with 1 µΩ is
// in bjt_reference.txt), and no note.
void AmplifierTest::idealSourceDifferential()
{
    Bjt2Input in = pageDifferential();
    in.rs = 0;
    const Bjt2Output out = bjt2Solve(in);
    QVERIFY(out.notes.empty());
    const QList<ReferenceCase> cases = readReference();
    for (const ReferenceCase &c : cases)
        if (c.name == QLatin1String("differential-ideal-source")) {
            const double want = c.out["fp1"];
            QVERIFY2(std::fabs(out.fp1 - want) <= c.relative * want, qPrintable(QString::number(out.fp1)));
            return;
        }
    QFAIL("no differential-ideal-source case in bjt_reference.txt");
}

void AmplifierTest::jfetKeepsSaturation()
{
    int designed = 0, refused = 0;
    for (double vdd : {3.0, 9.0, 20.0})
        for (double vp : {-1.0, -4.0, -8.0})
            for (double share : {0.0, 0.25, 0.5, 0.9}) {
                const Jfet1Input in{vdd, 0.01, vp, vp * share, 1e6, 50e3};
                const Jfet1Output out = jfet1Solve(in);
                const double edge = out.vs + (in.vgs - vp);
                if (vdd > edge) {
                    ++designed;
                    QVERIFY(out.notes.empty());
                    QVERIFY(std::fabs(out.vd - 0.5 * (vdd + edge)) < 1e-9);
                    QVERIFY(out.vd - out.vs >= out.vg - vp);
                    QVERIFY(std::fabs(out.vg - in.vgs) < 1e-9);
                    QVERIFY(out.rd > 0);
                } else {
                    ++refused;
                    QVERIFY(hasNote(out.notes, "VDD is too low"));
                    QVERIFY(std::isnan(out.rd) && std::isnan(out.gain));
                }
            }
    QVERIFY(designed > 0 && refused > 0);
}

void AmplifierTest::jfetRefusesImpossibleDevices_data()
{
    QTest::addColumn<double>("vp");
    QTest::addColumn<double>("vgs");
    QTest::addColumn<QString>("note");
    // The page's old start values: a positive pinch-off voltage is not an
    // N-channel device.
    QTest::newRow("Vp +0.1 V, Vgs -3 V") << 0.1 << -3.0 << "negative pinch-off voltage";
    QTest::newRow("Vgs below Vp") << -2.0 << -3.0 << "cut off";
    QTest::newRow("Vgs above 0 V") << -4.0 << 0.5 << "forward-biases the gate";
}

void AmplifierTest::jfetRefusesImpossibleDevices()
{
    QFETCH(double, vp);
    QFETCH(double, vgs);
    QFETCH(QString, note);
    const Jfet1Output out = jfet1Solve(Jfet1Input{9, 0.01, vp, vgs, 1e6, 50e3});
    QVERIFY(hasNote(out.notes, note.toUtf8().constData()));
    QVERIFY(!anyNumberMissing(jfet1SheetValues(out)));
    QCOMPARE(QString::fromStdString(jfet1SheetValues(out)[0].text), QStringLiteral("       n/a"));
}

// 1 kΩ into 1 µF: the corner is 1/(2π·1 ms) = 159.15494 Hz.
void AmplifierTest::cornerOfRcLowPass()
{
    SmallSignalNetwork net(1);
    net.source(0, 1000.0);
    net.capacitor(0, SmallSignalNetwork::ground, 1e-6);
    const double f = upperCornerFrequency([&](double hz) { return std::abs(net.voltage(0, hz)); });
    QVERIFY(std::fabs(f - 159.15494309) < 1e-6);
}

void AmplifierTest::numbersInTheTable()
{
    QCOMPARE(QString::fromStdString(sheetNumber(1.5)), QStringLiteral("   1.50000"));
    QCOMPARE(QString::fromStdString(sheetNumber(-0.0)), QStringLiteral("   0.00000"));
    QCOMPARE(QString::fromStdString(sheetNumber(1234567.891234)), QStringLiteral("1234567.89123"));
    QCOMPARE(QString::fromStdString(sheetNumber(std::numeric_limits<double>::infinity())),
             QStringLiteral("       n/a"));
    const ReportLine ohm = reportOhm("\tRpi                = %10.5lf %s", std::nan(""));
    QVERIFY(!ohm.ohm);
    QCOMPARE(QString::fromStdString(ohm.text), QStringLiteral("\tRpi                =        n/a"));
}

// A pole or bandwidth above fT is named in a note; the figures are those of
// bjt_reference.txt (ngspice and hand analysis), fT the page's input.
void AmplifierTest::cascodeAboveTransition_data()
{
    QTest::addColumn<Bjt3Input>("in");
    QTest::addColumn<QString>("note");
    const Bjt3Input defaults = pageCascode();
    // f1 2573.3, f2 3262.7 and 6955.76 MHz against fT 600 MHz
    QTest::newRow("page defaults") << defaults
                                   << "Note: above fT (600 MHz), where the transistor model no longer holds: "
                                      "f1 = 2573 MHz (4.3 x fT), f2 = 3263 MHz (5.4 x fT), the frequency "
                                      "response = 6955 MHz (11.6 x fT); these figures are the model's, not the "
                                      "circuit's";
    // cascode-re2-1k: f1 709.0 MHz against fT 300 MHz; f2 22.1, bandwidth 43.7
    Bjt3Input re2 = defaults;
    re2.r1 = 33e3; re2.r2 = 22e3; re2.r3 = 15e3; re2.rc = 2200; re2.re1 = 0; re2.re2 = 1000;
    re2.rl = 10e3; re2.vp = 12; re2.vbe = 0.7; re2.ft = 300e6; re2.ccb = 4e-12; re2.cbe = 10e-12;
    QTest::newRow("input pole only") << re2
                                     << "Note: above fT (300 MHz), where the transistor model no longer holds: "
                                        "f1 = 709 MHz (2.4 x fT); these figures are the model's, not the "
                                        "circuit's";
    // cascode-re2-zero: f1 88.8, f2 22.1, bandwidth 20.7 MHz: below 300 MHz
    Bjt3Input below = re2;
    below.re1 = 1000; below.re2 = 0;
    QTest::newRow("all below fT") << below << "";
}

void AmplifierTest::cascodeAboveTransition()
{
    QFETCH(Bjt3Input, in);
    QFETCH(QString, note);
    const Bjt3Output out = bjt3Solve(in);
    QStringList notes;
    for (const std::string &n : out.frequencyNotes)
        notes << QString::fromStdString(n);
    QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{note});
    // the report prints it right after the frequency figures it qualifies
    const std::vector<ReportLine> lines = bjt3Report(in, out);
    QCOMPARE(QString::fromStdString(lines[lines.size() - 2 - notes.size()].text).left(21),
             QStringLiteral("\tFrequency response ="));
    if (!note.isEmpty())
        QCOMPARE(QString::fromStdString(lines[lines.size() - 2].text), note);
}

// An emitter follower whose Cbe ties its output to its input: above fT its gain
// levels off at 0.75 of the mid-band instead of falling by 3 dB, in the model
// and in the simulated circuit alike (single-divider-cc-levels-off in
// bjt_reference.txt, swept to 10 THz). The note says where the search ended
// and that the model does not hold there, not that the gain falls beyond it.
void AmplifierTest::followerLevelsOffAboveTransition()
{
    Bjt1Input in;
    in.r1 = 41209.3; in.r2 = 6575.5; in.rc = 1454.8; in.re1 = 850.2; in.re2 = 362.1;
    in.rs = 117.1; in.rl = 73996.4; in.vp = 17.578; in.vbe = 0.71; in.hfe = 150;
    in.ft = 2000e6; in.ccb = 1e-12; in.cbe = 150e-12; in.cbeFromFt = false;
    const Bjt1Output out = bjt1Solve(in, true);
    QVERIFY(std::isnan(out.ccBandwidth));
    QVERIFY(std::isfinite(out.ceBandwidth));
    QCOMPARE(out.notes.size(), size_t(1));
    QCOMPARE(QString::fromStdString(out.notes[0]),
             QStringLiteral("Note: in this model the common-collector output gain does not fall by 3 dB up to "
                            "10 THz, 5000 times fT (2000 MHz): the model no longer holds that far above fT, and "
                            "no frequency response is given"));
}

void AmplifierTest::defaultCbeAsTheBoxHoldsIt_data()
{
    QTest::addColumn<double>("ccb");      // pF
    QTest::addColumn<bool>("fromFt");
    QTest::addColumn<double>("cbe");      // pF, the one the figures use
    QTest::addColumn<QString>("note");    // the note on a default below 1 pF, "" for none
    // The pair at the page's inputs: Ic 0.558264 mA (bjt_reference.txt), so
    // gm/(2π·fT) = 0.558264 mA / 25 mV / (2π·400 MHz) = 8.88505 pF. The page's
    // box holds whole pF from 1 pF and shows the default: the figures use
    // that number (they used 6.885 pF beside a box of 7). Where that is below
    // 1 pF the box's least stands in, and a note gives the figure rounded
    // away (it said nothing for a default of 0 to the nearest pF).
    const QString taken = QString::fromUtf8(": Cbe is taken as 1 pF, the least the page holds");
    const QString atThis = QString::fromUtf8("Note: at this collector current gm/(2π·fT) - Ccb is ");
    QTest::newRow("6.885 pF, the box's 7") << 2.0 << true << 7.0 << QString();
    QTest::newRow("6.485 pF, the box's 6") << 2.4 << true << 6.0 << QString();
    QTest::newRow("0.385 pF, the box's least") << 8.5 << true << 1.0
                                               << atThis + "0.385 pF, 0 to the nearest pF" + taken;
    // 0.49955 pF: printed with three decimals it would read 0.500, which rounds up
    QTest::newRow("0.4996 pF, a hair below the half") << 8.3855 << true << 1.0
                                                      << atThis + "0.4996 pF, 0 to the nearest pF" + taken;
    QTest::newRow("no room, the box's least")
        << 10.0 << true << 1.0 << atThis + "-1.11 pF (fT and Ccb leave no room for Cbe)" + taken;
    QTest::newRow("typed") << 10.0 << false << 15.0 << QString();
}

void AmplifierTest::defaultCbeAsTheBoxHoldsIt()
{
    QFETCH(double, ccb);
    QFETCH(bool, fromFt);
    QFETCH(double, cbe);
    QFETCH(QString, note);
    Bjt2Input in = pageDifferential();
    in.ccb = ccb * 1e-12;
    in.cbeFromFt = fromFt;
    const Bjt2Output out = bjt2Solve(in);
    QVERIFY(std::fabs(out.ic - 0.558264) < 1e-6);
    QCOMPARE(out.cbeFromFt, fromFt);
    QCOMPARE(out.cbe, cbe);
    QCOMPARE(out.cbeAtLeast, !note.isEmpty());
    QStringList notes;
    for (const std::string &n : out.notes)
        if (QString::fromStdString(n).contains(QLatin1String("Cbe")))
            notes << QString::fromStdString(n);
    QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{note});
    // the report says where the figure came from: the box's least is no default to the nearest pF
    const QString source = !fromFt ? QString()
                           : note.isEmpty() ? QString::fromUtf8(" (gm/(2π·fT) - Ccb to the nearest pF)")
                                            : QString::fromUtf8(" (the least the page holds: gm/(2π·fT) - Ccb is less "
                                                                "to the nearest pF)");
    QCOMPARE(cbeLineOf(bjt2Report(in, out)), QStringLiteral("12) Cbe = %1 pF").arg(cbe, 7, 'f', 3) + source);
}

// Outside the active region there is no gm, so the default gm/(2π·fT) - Ccb
// has no value: the report says so, and no figure uses a Cbe. (It printed the
// number the page's box held, which a figure worked before had left there.)
// A typed Cbe is echoed as typed.
void AmplifierTest::noDefaultCbeOutsideTheActiveRegion_data()
{
    QTest::addColumn<CbeCase>("solve");
    QTest::addColumn<QString>("line");   // the report's Cbe line
    const QString none = QString::fromUtf8("    n/a (gm/(2π·fT) - Ccb: no operating point in the active region)");
    const auto single = [](double r1, bool fromFt) {
        return CbeCase([r1, fromFt] {
            Bjt1Input in = pageSingle();
            in.r1 = r1;
            in.cbeFromFt = fromFt;
            const Bjt1Output out = bjt1Solve(in, true);
            return cbeSolved(out, bjt1Report(in, out, true));
        });
    };
    // R1 of 1 TΩ: the base at 12 V·20k/(1T + 20k) = 0.24 µV, below Vbe
    QTest::newRow("single, cut off") << single(1e12, true) << "13) Cbe = " + none;
    QTest::newRow("single, cut off, typed") << single(1e12, false) << "13) Cbe =  25.000 pF";
    // the reference's saturated stage (bjt_reference.txt, "single-saturated")
    QTest::newRow("single, saturated") << CbeCase([] {
        Bjt1Input in = pageSingle();
        in.r1 = 20e3; in.r2 = 10e3; in.rc = 10e3; in.re1 = 500; in.re2 = 500; in.rl = 1e3;
        in.ft = 300e6; in.ccb = 2e-12;
        const Bjt1Output out = bjt1Solve(in, true);
        return cbeSolved(out, bjt1Report(in, out, true));
    }) << "13) Cbe = " + none;
    QTest::newRow("single, no divider") << single(0, true) << "13) Cbe = " + none;
    QTest::newRow("pair, cut off") << CbeCase([] {
        Bjt2Input in = pageDifferential();
        in.r1 = 1e12;
        const Bjt2Output out = bjt2Solve(in);
        return cbeSolved(out, bjt2Report(in, out));
    }) << "12) Cbe = " + none;
    QTest::newRow("cascode, cut off") << CbeCase([] {
        Bjt3Input in = pageCascode();
        in.r1 = 1e12;
        const Bjt3Output out = bjt3Solve(in);
        return cbeSolved(out, bjt3Report(in, out));
    }) << "14) Cbe = " + none;
}

void AmplifierTest::noDefaultCbeOutsideTheActiveRegion()
{
    QFETCH(CbeCase, solve);
    QFETCH(QString, line);
    const CbeSolved solved = solve();
    const bool typed = !line.contains(QLatin1String("n/a"));
    QCOMPARE(solved.fromFt, !typed);
    QCOMPARE(std::isnan(solved.cbe), !typed);
    QCOMPARE(solved.line, line);
}

QTEST_APPLESS_MAIN(AmplifierTest)
#include "tst_amplifiers.moc"
