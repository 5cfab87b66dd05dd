// PCB calculators: trace width, vias, delay, crosstalk and trace impedance.
// Expected figures come from reference.py beside this file (IPC formulas by
// hand, Hammerstad-Jensen, Cohn and Wheeler) or from the published examples.

#include <QtTest>

#include <cmath>

#include "calc/electronics/pcb.h"
#include "calc/textformat.h"

#include "reportlines.h"

using namespace pcb;

namespace {

// No line of a report may carry an infinite, undefined or negative figure.
bool clean(const std::vector<std::string> &v)
{
    for (const std::string &s : v) {
        const QString line = QString::fromUtf8(s.c_str());
        if (line.contains(QLatin1String("inf")) || line.contains(QLatin1String("nan"))
            || line.contains(QRegularExpression(QStringLiteral("=\\s*-|:\\s*-"))))
            return false;
    }
    return true;
}

ImpedanceInput impedance(int type, double t, double w, double h, double h1, double er)
{
    static const char *const names[4] = {"Surface Microstrip", "Embedded Microstrip", "Symmetric Stripline",
                                         "Asymmetric Stripline"};
    ImpedanceInput in;
    in.type = type;
    in.typeName = names[type];
    in.t = t; in.w = w; in.h = h; in.h1 = h1; in.er = er;
    in.thick = {t, "mm"};
    in.width = {w, "mm"};
    in.height = {h, "mm"};
    in.height1 = {h1, "mm"};
    return in;
}

} // namespace

class PcbCalcTest : public QObject
{
    Q_OBJECT

private slots:
    void traceWidth_data();
    void traceWidth();
    void traceWidthReport();
    void traceWidthRefusals_data();
    void traceWidthRefusals();
    void via_data();
    void via();
    void traceDelay();
    void crosstalk_data();
    void crosstalk();
    void crosstalkReportEchoesUnits();
    void microstripAgainstHammerstadJensen_data();
    void microstripAgainstHammerstadJensen();
    void striplineAgainstCohnAndWheeler_data();
    void striplineAgainstCohnAndWheeler();
    void embeddedMicrostrip_data();
    void embeddedMicrostrip();
    void asymmetricStripline();
    void impedanceReport();
    void impedanceRefusals_data();
    void impedanceRefusals();
    void impedanceRange_data();
    void impedanceRange();
    void ohmPrefix_data();
    void ohmPrefix();
};

void PcbCalcTest::traceWidth_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("thicknessUnit");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("rise");
    QTest::addColumn<QVector<double>>("inner");     // width mm, R, drop, loss
    QTest::addColumn<QVector<double>>("external");
    QTest::newRow("form values") << 0.035 << 0 << 10.0 << 0 << 0.5 << 25.0 << 10.0
                                 << QVector<double>{0.3004, 0.1680, 0.0840, 0.0420}
                                 << QVector<double>{0.1155, 0.4370, 0.2185, 0.1093};
    // 1.378 mil is 0.035 mm: the same trace
    QTest::newRow("thickness in mil") << 1.378 << 1 << 10.0 << 0 << 0.5 << 25.0 << 10.0
                                      << QVector<double>{0.3004, 0.1680, 0.0840, 0.0420}
                                      << QVector<double>{0.1155, 0.4370, 0.2185, 0.1093};
    QTest::newRow("2 A, 2 oz, 5 inch, hot") << 0.07 << 0 << 5.0 << 1 << 2.0 << 40.0 << 20.0
                                            << QVector<double>{0.6674, 0.0525, 0.1050, 0.2101}
                                            << QVector<double>{0.2565, 0.1366, 0.2733, 0.5465};
}

void PcbCalcTest::traceWidth()
{
    QFETCH(double, thickness);
    QFETCH(int, thicknessUnit);
    QFETCH(double, length);
    QFETCH(int, lengthUnit);
    QFETCH(double, current);
    QFETCH(double, ambient);
    QFETCH(double, rise);
    QFETCH(QVector<double>, inner);
    QFETCH(QVector<double>, external);

    TraceWidthInput in{traceThicknessMm(thickness, thicknessUnit), traceLengthCm(length, lengthUnit), current, ambient,
                       rise};
    const TraceWidthResult r = solveTraceWidth(in);
    QVERIFY(r.note.empty());
    const TraceLayer *layers[2] = {&r.inner, &r.external};
    const QVector<double> *want[2] = {&inner, &external};
    for (int i = 0; i < 2; ++i) {
        const double got[4] = {layers[i]->widthMm, layers[i]->resistance, layers[i]->drop, layers[i]->loss};
        for (int j = 0; j < 4; ++j)
            QVERIFY2(std::fabs(got[j] - want[i]->at(j)) < 0.0006, qPrintable(QString::number(got[j])));
        QCOMPARE(qRound(layers[i]->widthMil * 1000), qRound(layers[i]->widthMm / 0.0254 * 1000));
    }
}

void PcbCalcTest::traceWidthReport()
{
    // a length in inches and a thickness in mil are echoed in cm and mm
    const TraceWidthInput in{traceThicknessMm(1.378, 1), traceLengthCm(3.937, 1), 0.5, 25, 10};
    const QStringList got = qLines(pcb::traceWidthReport(in, solveTraceWidth(in)));
    QCOMPARE(got, (QStringList{
                      "TRACE WIDTH for ->",
                      "- Thickness       : 0.035 mm",
                      "- Length          : 10.00 cm",
                      "- Current         :  0.50 A",
                      "- Amb. Temperat.  : 25.00 °C",
                      "- Temperature Rise: 10.00 °C",
                      "- Inner layer:",
                      "\tWidth         :  0.300 mm, 11.8 mil",
                      "\tResistance    :  0.168 Ω",
                      "\tVoltage drop  :  0.084 V",
                      "\tPower loss    :  0.042 W",
                      "- External layer:",
                      "\tWidth         :  0.115 mm, 4.5 mil",
                      "\tResistance    :  0.437 Ω",
                      "\tVoltage drop  :  0.219 V",
                      "\tPower loss    :  0.109 W",
                      " ",
                  }));
}

void PcbCalcTest::traceWidthRefusals_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("rise");
    QTest::newRow("no copper") << 0.0 << 0.5 << 10.0;
    QTest::newRow("no temperature rise") << 0.035 << 0.5 << 0.0;
    QTest::newRow("no current") << 0.035 << 0.0 << 10.0;
}

void PcbCalcTest::traceWidthRefusals()
{
    QFETCH(double, thickness);
    QFETCH(double, current);
    QFETCH(double, rise);
    const TraceWidthInput in{thickness, 10, current, 25, rise};
    const TraceWidthResult r = solveTraceWidth(in);
    QVERIFY(!r.note.empty());
    const std::vector<std::string> report = pcb::traceWidthReport(in, r);
    QVERIFY(clean(report));
    QCOMPARE(QString::fromStdString(report.at(6)), QString::fromStdString(r.note));
    QCOMPARE(report.back(), std::string(" "));
}

void PcbCalcTest::via_data()
{
    QTest::addColumn<double>("hole");
    QTest::addColumn<double>("plating");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("resistivity");
    QTest::addColumn<QStringList>("report");
    QTest::newRow("form values, mm") << 0.5 << 0.035 << 1.6 << 0 << 0.5 << 1.96
                                     << QStringList{"Via Calculator:", "\tResistance    : 0.0005330944 Ω",
                                                    "\tVoltage drop  : 0.0002665472 V",
                                                    "\tPower loss    : 0.0001332736 W", "\tAmpacity      : 3.48 A",
                                                    "\tThermal Res.  : 67.70 °C/W", " "};
    QTest::newRow("12 mil hole, 1 mil plating, 62 mil") << 12.0 << 1.0 << 62.0 << 1 << 2.0 << 1.72
                                                        << QStringList{"Via Calculator:",
                                                                       "\tResistance    : 0.0010280002 Ω",
                                                                       "\tVoltage drop  : 0.0020560004 V",
                                                                       "\tPower loss    : 0.0041120008 W",
                                                                       "\tAmpacity      : 1.95 A",
                                                                       "\tThermal Res.  : 148.77 °C/W", " "};
}

void PcbCalcTest::via()
{
    QFETCH(double, hole);
    QFETCH(double, plating);
    QFETCH(double, length);
    QFETCH(int, unit);
    QFETCH(double, current);
    QFETCH(double, resistivity);
    QFETCH(QStringList, report);
    const ViaInput in{viaLengthMil(hole, unit), viaLengthMil(plating, unit), viaLengthMil(length, unit), current,
                      resistivity};
    QCOMPARE(qLines(viaReport(solveVia(in))), report);
}

void PcbCalcTest::traceDelay()
{
    const QStringList mm = qLines(traceDelayReport(solveTraceDelay(traceDelayLengthMm(100, 0), 4.3)));
    QCOMPARE(mm, (QStringList{"TRACE DELAY for a length of 100.0 mm or 3937.0 mil",
                              "\tStriplines delay: 691.7 ps, speed = 0.144573 m/ns, 48.2%",
                              "\tMicrostrip delay: 588.4 ps, speed = 0.169942 m/ns, 56.7%", " "}));
    // 3937 mil is 99.9998 mm: the same delays to the printed precision
    const QStringList mil = qLines(traceDelayReport(solveTraceDelay(traceDelayLengthMm(3937, 1), 4.3)));
    QCOMPARE(mil.mid(1), mm.mid(1));
}

void PcbCalcTest::crosstalk_data()
{
    QTest::addColumn<double>("parallel");   // mm
    QTest::addColumn<double>("height");     // mm
    QTest::addColumn<double>("spacing");    // mm
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("volt");
    // tr 10 ns, 5 V, Er 4.6 in every row
    QTest::newRow("short run") << 50.0 << 1.6 << 0.1 << 0.6765 << -3.428 << 3.370;
    // Y = 1 + (1.6/1.6)^2 = 2: a long run couples the whole edge, Vs/Y
    QTest::newRow("long run saturates") << 200.0 << 1.6 << 1.6 << 2.706 << -6.021 << 2.5;
}

void PcbCalcTest::crosstalk()
{
    QFETCH(double, parallel);
    QFETCH(double, height);
    QFETCH(double, spacing);
    QFETCH(double, k);
    QFETCH(double, db);
    QFETCH(double, volt);
    CrosstalkInput in;
    in.riseTimeNs = 10;
    in.sourceVolt = 5;
    in.er = 4.6;
    in.parallelInch = crosstalkLengthInch(parallel, 0);
    in.heightInch = crosstalkLengthInch(height, 0);
    in.spacingInch = crosstalkLengthInch(spacing, 0);
    const CrosstalkResult r = solveCrosstalk(in);
    QVERIFY(r.note.empty());
    QVERIFY(std::fabs(r.k - k) < 0.001);
    QVERIFY(std::fabs(r.coefficientDb - db) < 0.001);
    QVERIFY(std::fabs(r.coupledVolt - volt) < 0.001);
}

void PcbCalcTest::crosstalkReportEchoesUnits()
{
    CrosstalkInput in;
    in.riseTimeNs = 10;
    in.sourceVolt = 5;
    in.er = 4.6;
    in.parallel = {1968.5, "mil"};
    in.height = {1.6, "mm"};
    in.spacing = {3.937, "mil"};
    in.parallelInch = crosstalkLengthInch(1968.5, 1);
    in.heightInch = crosstalkLengthInch(1.6, 0);
    in.spacingInch = crosstalkLengthInch(3.937, 1);
    const QStringList got = qLines(crosstalkReport(in, solveCrosstalk(in)));
    QCOMPARE(got.mid(0, 8), (QStringList{"Trace crosstalk calculator", "Parameters:",
                                         "1) Source Rise Time         =   10.0 ns",
                                         "2) Source Voltage           =    5.0 V",
                                         "3) Length of Parallel Routes= 1968.5 mil",
                                         "4) Substrate Height         =    1.6 mm",
                                         "5) Trace Spacing            =    3.9 mil",
                                         "6) Dielectric constant      =    4.6"}));
    QCOMPARE(got.size(), 10);   // no closing blank line
    QCOMPARE(got.at(8), QStringLiteral("\tCross Talk Coefficient =   -3.428 dB"));

    // without a parallel run or a substrate there is nothing to couple: a note, no -inf dB
    in.parallelInch = 0;
    QVERIFY(!solveCrosstalk(in).note.empty());
    QVERIFY(clean(crosstalkReport(in, solveCrosstalk(in))));
    in.parallelInch = 2;
    in.heightInch = 0;
    QVERIFY(!solveCrosstalk(in).note.empty());
}

void PcbCalcTest::microstripAgainstHammerstadJensen_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("eeff");
    // Hammerstad-Jensen with its thickness correction (reference.py)
    QTest::newRow("1 mm on 1.6 mm FR4") << 1.0 << 1.6 << 0.035 << 4.6 << 84.2960 << 3.2104;
    QTest::newRow("3 mm on 1.6 mm FR4") << 3.0 << 1.6 << 0.035 << 4.6 << 49.1768 << 3.4657;
    QTest::newRow("0.3 mm on 0.2 mm") << 0.3 << 0.2 << 0.018 << 4.2 << 56.8570 << 3.1470;
    QTest::newRow("2 mm on 1 mm ceramic") << 2.0 << 1.0 << 0.035 << 10.2 << 32.5828 << 7.3203;
    // no copper thickness: the width correction vanishes instead of turning undefined
    QTest::newRow("zero thickness") << 0.5 << 1.0 << 0.0 << 3.0 << 112.1078 << 2.2110;
}

void PcbCalcTest::microstripAgainstHammerstadJensen()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, t);
    QFETCH(double, er);
    QFETCH(double, z0);
    QFETCH(double, eeff);
    const ImpedanceResult r = solveImpedance(impedance(SurfaceMicrostrip, t, w, h, 1, er));
    QVERIFY(r.note.empty());
    // the closed form claims 5 % in 0.1 < W/H < 2; its permittivity is Hammerstad's
    QVERIFY2(std::fabs(r.z0 / z0 - 1) < 0.05, qPrintable(QString::number(r.z0)));
    QVERIFY2(std::fabs(r.eeff / eeff - 1) < 0.01, qPrintable(QString::number(r.eeff)));
    QVERIFY(r.eeff > 1 && r.eeff < er);
    QVERIFY(std::fabs(r.c0 * r.z0 - r.tpd) < 1e-9);
}

void PcbCalcTest::striplineAgainstCohnAndWheeler_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("z0");
    // Cohn's exact map for a thin strip, Wheeler's formula for a thick one (reference.py)
    QTest::newRow("thin, W/b 0.375") << 0.3 << 0.4 << 0.0 << 3.6 << 61.4444;
    QTest::newRow("18 um, W/b 0.29") << 0.15 << 0.25 << 0.018 << 4.3 << 57.6056;
    QTest::newRow("form values") << 1.0 << 1.6 << 0.035 << 4.6 << 57.4440;
}

void PcbCalcTest::striplineAgainstCohnAndWheeler()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, t);
    QFETCH(double, er);
    QFETCH(double, z0);
    const ImpedanceResult sym = solveImpedance(impedance(SymmetricStripline, t, w, h, 1, er));
    QVERIFY(sym.note.empty());
    QVERIFY2(std::fabs(sym.z0 / z0 - 1) < 0.05, qPrintable(QString::number(sym.z0)));
    QVERIFY(std::fabs(sym.c0 * sym.z0 - sym.tpd) < 1e-9);
    // the asymmetric form with the trace centred is the same line
    const ImpedanceResult centred = solveImpedance(impedance(AsymmetricStripline, t, w, 2 * h + t, h, er));
    QVERIFY(centred.note.empty());
    QVERIFY2(std::fabs(centred.z0 / sym.z0 - 1) < 0.001, qPrintable(QString::number(centred.z0)));
}

void PcbCalcTest::embeddedMicrostrip_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("h1");
    QTest::newRow("form values") << 1.6 << 1.0;
    QTest::newRow("thin cover") << 1.05 << 1.0;
    QTest::newRow("deep") << 3.0 << 0.5;
}

void PcbCalcTest::embeddedMicrostrip()
{
    QFETCH(double, h);
    QFETCH(double, h1);
    const double er = 4.6;
    const ImpedanceResult r = solveImpedance(impedance(EmbeddedMicrostrip, 0.035, 1, h, h1, er));
    QVERIFY(r.note.empty());
    // the cover can only raise the permittivity the line sees up to the material's own
    QVERIFY(r.eeff > 1 && r.eeff <= er);
    QVERIFY(std::fabs(r.eeff - er * (1 - std::exp(-1.55 * h / h1))) < 1e-12);
    // a TEM line: delay, capacitance and impedance agree, and the delay is that of Eeff
    QVERIFY(std::fabs(r.c0 * r.z0 - r.tpd) < 1e-9);
    QVERIFY(std::fabs(r.tpd - 84.75 * std::sqrt(r.eeff)) < 1e-9);
    // burying a trace lowers its impedance below that of the same trace on the surface
    const ImpedanceResult surface = solveImpedance(impedance(SurfaceMicrostrip, 0.035, 1, h1, 1, er));
    QVERIFY2(r.z0 < surface.z0, qPrintable(QString("%1 %2").arg(r.z0).arg(surface.z0)));
}

void PcbCalcTest::asymmetricStripline()
{
    // form values: 0.565 mm above the trace, 1 mm below (reference.py)
    const ImpedanceResult r = solveImpedance(impedance(AsymmetricStripline, 0.035, 1, 1.6, 1.0, 4.6));
    QVERIFY(r.note.empty());
    QVERIFY(std::fabs(r.z0 - 31.2275) < 0.0001);
    QVERIFY(std::fabs(r.c0 - 5.8267) < 0.0001);   // C0 = Tpd / Z0
    QVERIFY(std::fabs(r.tpd - 181.9529) < 0.0001);
    // turned over, the board carries the same line
    const ImpedanceResult flipped = solveImpedance(impedance(AsymmetricStripline, 0.035, 1, 1.6, 0.565, 4.6));
    QVERIFY(std::fabs(flipped.z0 - r.z0) < 1e-9);
}

void PcbCalcTest::impedanceReport()
{
    const QStringList surface = qLines(pcb::impedanceReport(impedance(SurfaceMicrostrip, 0.035, 1, 1.6, 1, 4.6),
                                                           solveImpedance(impedance(SurfaceMicrostrip, 0.035, 1, 1.6,
                                                                                    1, 4.6))));
    QCOMPARE(surface, (QStringList{"Surface Microstrip calculator",
                                   "Parameters:",
                                   "1) Trace thickness     =   0.035 mm",
                                   "2) Trace width         =   1.000 mm",
                                   "3) Dielectric height   =   1.600 mm",
                                   "4) Dielectric constant =   4.600",
                                   "\tCharacteristic impedance    Z =    85.0624 Ω",
                                   "\tCapacitance per unit length C =     1.6799 pF/inch",
                                   "\tCapacitance per unit length C =     0.6614 pF/cm",
                                   "\tPropagation delay        Tpd  =   142.8997 ps/inch",
                                   "\tPropagation delay        Tpd  =    56.2597 ps/cm",
                                   "\tEffective dielectric     Eeff =     3.2106",
                                   " "}));

    ImpedanceInput in = impedance(EmbeddedMicrostrip, 0.035, 1, 1.6, 1, 4.6);
    in.height1 = {39.37, "mil"};
    const QStringList embedded = qLines(pcb::impedanceReport(in, solveImpedance(in)));
    QCOMPARE(embedded.at(5), QStringLiteral("4) Height of trace     =  39.370 mil"));
    QCOMPARE(embedded.at(6), QStringLiteral("5) Dielectric constant =   4.600"));
    QCOMPARE(embedded.at(7), QStringLiteral("\tCharacteristic impedance    Z =    56.4591 Ω"));
    QCOMPARE(embedded.at(12), QStringLiteral("\tEffective dielectric     Eeff =     4.2148"));

    const QStringList stripline = qLines(pcb::impedanceReport(impedance(SymmetricStripline, 0.035, 1, 1.6, 1, 4.6),
                                                             solveImpedance(impedance(SymmetricStripline, 0.035, 1,
                                                                                      1.6, 1, 4.6))));
    QCOMPARE(stripline.size(), 12);   // no Eeff line
    QCOMPARE(stripline.at(6), QStringLiteral("\tCharacteristic impedance    Z =    55.8494 Ω"));
    QCOMPARE(stripline.at(7), QStringLiteral("\tCapacitance per unit length C =     3.2546 pF/inch"));
}

void PcbCalcTest::impedanceRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("h1");
    QTest::newRow("surface, strip far wider than high") << int(SurfaceMicrostrip) << 20.0 << 1.6 << 1.0;
    QTest::newRow("embedded, trace above the dielectric") << int(EmbeddedMicrostrip) << 1.0 << 1.0 << 1.6;
    QTest::newRow("symmetric, strip far wider than the gap") << int(SymmetricStripline) << 20.0 << 1.6 << 1.0;
    QTest::newRow("asymmetric, trace outside the planes") << int(AsymmetricStripline) << 1.0 << 1.0 << 1.6;
    QTest::newRow("asymmetric, strip far wider than the gap") << int(AsymmetricStripline) << 30.0 << 1.6 << 1.0;
}

void PcbCalcTest::impedanceRefusals()
{
    QFETCH(int, type);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, h1);
    const ImpedanceInput in = impedance(type, 0.035, w, h, h1, 4.6);
    const ImpedanceResult r = solveImpedance(in);
    QVERIFY(!r.note.empty());
    const std::vector<std::string> report = pcb::impedanceReport(in, r);
    QVERIFY(clean(report));
    QVERIFY(!QString::fromStdString(report.at(report.size() - 2)).contains(QLatin1String("impedance    Z")));
}

// Each published range of the closed forms, tried on both sides; the ratios
// in the notes are worked by hand from the row's figures (mm).
void PcbCalcTest::impedanceRange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("h1");
    QTest::addColumn<double>("er");
    QTest::addColumn<QString>("outside"); // what the note names; empty: no note
    const int ms = SurfaceMicrostrip, em = EmbeddedMicrostrip, sy = SymmetricStripline, as = AsymmetricStripline;
    // surface microstrip: 0.1 <= W/H <= 2.0, 1 <= er <= 15, T < H, T < W/2
    QTest::newRow("surface, page start") << ms << 0.035 << 1.0 << 1.6 << 1.0 << 4.6 << "";
    QTest::newRow("surface, W/H 0.11") << ms << 0.035 << 0.11 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("surface, W/H 0.09") << ms << 0.035 << 0.09 << 1.0 << 1.0 << 4.6 << "W/H = 0.090 (0.1 to 2.0)";
    QTest::newRow("surface, W/H 1.9") << ms << 0.035 << 1.9 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("surface, W/H 2.1") << ms << 0.035 << 2.1 << 1.0 << 1.0 << 4.6 << "W/H = 2.100 (0.1 to 2.0)";
    QTest::newRow("surface, er 14.5") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 14.5 << "";
    QTest::newRow("surface, er 15.5") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 15.5 << "εr = 15.500 (1 to 15)";
    QTest::newRow("surface, er 1.1") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 1.1 << "";
    QTest::newRow("surface, er 0.9") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 0.9 << "εr = 0.900 (1 to 15)";
    // 0.09 / 0.2 = 0.45; 0.12 / 0.2 = 0.6
    QTest::newRow("surface, T/W 0.45") << ms << 0.09 << 0.2 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("surface, T/W 0.6") << ms << 0.12 << 0.2 << 1.0 << 1.0 << 4.6 << "T/W = 0.600 (below 0.5)";
    // within W/H <= 2, T < W/2 keeps T below H: past H, T/W is past 0.5 too (1.05 / 2)
    QTest::newRow("surface, T/H 1.05") << ms << 1.05 << 2.0 << 1.0 << 1.0 << 4.6
                                       << "T/H = 1.050 (below 1), T/W = 0.525 (below 0.5)";
    // embedded microstrip: 0.1 <= W/H1 <= 3.0, 1 <= er <= 15, T < H1, T < W/2
    QTest::newRow("embedded, page start") << em << 0.035 << 1.0 << 1.6 << 1.0 << 4.6 << "";
    QTest::newRow("embedded, W/H1 2.9") << em << 0.035 << 2.9 << 1.6 << 1.0 << 4.6 << "";
    QTest::newRow("embedded, W/H1 3.1") << em << 0.035 << 3.1 << 1.6 << 1.0 << 4.6 << "W/H1 = 3.100 (0.1 to 3.0)";
    QTest::newRow("embedded, W/H1 0.11") << em << 0.035 << 0.11 << 1.6 << 1.0 << 4.6 << "";
    QTest::newRow("embedded, W/H1 0.09") << em << 0.035 << 0.09 << 1.6 << 1.0 << 4.6 << "W/H1 = 0.090 (0.1 to 3.0)";
    QTest::newRow("embedded, er 16") << em << 0.035 << 1.0 << 1.6 << 1.0 << 16.0 << "εr = 16.000 (1 to 15)";
    QTest::newRow("embedded, T/H1 0.9") << em << 0.9 << 3.0 << 3.0 << 1.0 << 4.6 << "";
    QTest::newRow("embedded, T/H1 1.2") << em << 1.2 << 3.0 << 3.0 << 1.0 << 4.6 << "T/H1 = 1.200 (below 1)";
    QTest::newRow("embedded, T/W 0.6") << em << 0.12 << 0.2 << 1.6 << 1.0 << 4.6 << "T/W = 0.600 (below 0.5)";
    // symmetric stripline, H each side: W/2H < 0.35, T/(2H + T) < 0.25
    QTest::newRow("symmetric, page start") << sy << 0.035 << 1.0 << 1.6 << 1.0 << 4.6 << "";  // 1/3.2 = 0.3125
    QTest::newRow("symmetric, W/2H 0.34") << sy << 0.035 << 0.68 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("symmetric, W/2H 0.36") << sy << 0.035 << 0.72 << 1.0 << 1.0 << 4.6 << "W/2H = 0.360 (below 0.35)";
    // 0.6 / 2.6 = 0.2308; 0.7 / 2.7 = 0.2593
    QTest::newRow("symmetric, T 0.6 of 2.6") << sy << 0.6 << 0.5 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("symmetric, T 0.7 of 2.7") << sy << 0.7 << 0.5 << 1.0 << 1.0 << 4.6
                                             << "T/(2H + T) = 0.259 (below 0.25)";
    // symmetric stripline has no range of er: it scales Z exactly
    QTest::newRow("symmetric, er 40") << sy << 0.035 << 1.0 << 1.6 << 1.0 << 40.0 << "";
    // asymmetric stripline, H' the gap to the nearer plane (H1 below the trace,
    // H - H1 - T above it): W/2H' < 0.35, T/(2H' + T) < 0.25
    // page start: above 1.6 - 1 - 0.035 = 0.565, W/2H' = 1/1.13 = 0.885
    QTest::newRow("asymmetric, page start") << as << 0.035 << 1.0 << 1.6 << 1.0 << 4.6
        << "W/2(H - H1 - T) = 0.885 (below 0.35)";
    // H' = min(1.6 - 0.5 - 0.035, 0.5) = 0.5
    QTest::newRow("asymmetric, W/2H' 0.34") << as << 0.035 << 0.34 << 1.6 << 0.5 << 4.6 << "";
    QTest::newRow("asymmetric, W/2H' 0.36") << as << 0.035 << 0.36 << 1.6 << 0.5 << 4.6
        << "W/2H1 = 0.360 (below 0.35)";
    // the nearer plane may be the upper one: H' = 1.6 - 1.0 - 0.035 = 0.565, 0.38 / 1.13 = 0.336
    QTest::newRow("asymmetric, near the upper plane") << as << 0.035 << 0.38 << 1.6 << 1.0 << 4.6 << "";
    QTest::newRow("asymmetric, too wide for the upper gap") << as << 0.035 << 0.42 << 1.6 << 1.0 << 4.6
        << "W/2(H - H1 - T) = 0.372 (below 0.35)"; // 0.42 / 1.13
    // H' = 0.5: 0.3 / 1.3 = 0.2308, 0.35 / 1.35 = 0.2593
    QTest::newRow("asymmetric, T 0.3 of 1.3") << as << 0.3 << 0.3 << 1.6 << 0.5 << 4.6 << "";
    QTest::newRow("asymmetric, T 0.35 of 1.35") << as << 0.35 << 0.3 << 1.6 << 0.5 << 4.6
        << "T/(2H1 + T) = 0.259 (below 0.25)";
}

void PcbCalcTest::impedanceRange()
{
    QFETCH(int, type);
    QFETCH(double, t);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, h1);
    QFETCH(double, er);
    QFETCH(QString, outside);
    const ImpedanceInput in = impedance(type, t, w, h, h1, er);
    const ImpedanceResult r = solveImpedance(in);
    QVERIFY(r.note.empty());
    const QStringList lines = qLines(pcb::impedanceReport(in, r));
    const QStringList notes = lines.filter(QStringLiteral("Note: "));
    if (outside.isEmpty()) {
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join('|')));
        return;
    }
    // the note stands before the figures, which are still printed
    QCOMPARE(notes, QStringList{"Note: outside the formula's range, its figures may be far off: " + outside});
    const int at = lines.indexOf(notes.first());
    QVERIFY(lines.at(at + 1).startsWith(QLatin1String("\tCharacteristic impedance    Z =")));
}

void PcbCalcTest::ohmPrefix_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "  0.000 pΩ";
    QTest::newRow("half an ohm") << 0.5 << "500.000 mΩ";
    QTest::newRow("470") << 470.0 << "470.000 Ω";
    QTest::newRow("rounds up to a kilo-ohm") << 999.9996 << "  1.000 KΩ";
    QTest::newRow("2.2 M") << 2.2e6 << "  2.200 MΩ";
}

void PcbCalcTest::ohmPrefix()
{
    QFETCH(double, ohms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatOhm("%7.3lf %s", ohms)), text);
}

QTEST_APPLESS_MAIN(PcbCalcTest)
#include "tst_pcbcalc.moc"
