// PCB calculators: trace width, vias, delay, crosstalk and trace impedance.
// Expected figures come from pcb_reference.py beside this file (IPC formulas by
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
    in.t = Figure::typed(t); in.w = Figure::typed(w); in.h = Figure::typed(h); in.h1 = Figure::typed(h1);
    in.er = er;
    in.thick = {t, "mm"};
    in.width = {w, "mm"};
    in.height = {h, "mm"};
    in.height1 = {h1, "mm"};
    return in;
}

// A line's figures as the doubles nearest them.
struct Line
{
    double z0, c0, tpd, eeff;
};

Line nearest(const ImpedanceResult &r)
{
    return {r.z0.nearest(), r.c0.nearest(), r.tpd.nearest(), r.eeff.nearest()};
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
    void permittivityBelowVacuum_data();
    void permittivityBelowVacuum();
    void microstripAgainstHammerstadJensen_data();
    void microstripAgainstHammerstadJensen();
    void striplineAgainstCohnAndWheeler_data();
    void striplineAgainstCohnAndWheeler();
    void symmetricStriplineDigits_data();
    void symmetricStriplineDigits();
    void embeddedMicrostrip_data();
    void embeddedMicrostrip();
    void embeddedMicrostripNeverFasterThanLight_data();
    void embeddedMicrostripNeverFasterThanLight();
    void asymmetricStripline();
    void striplineDelay_data();
    void striplineDelay();
    void impedanceInMil();
    void impedanceToTheLastDigit_data();
    void impedanceToTheLastDigit();
    void crosstalkToTheLastDigit_data();
    void crosstalkToTheLastDigit();
    void impedanceReport();
    void impedanceRefusals_data();
    void impedanceRefusals();
    void impedanceFitOnTypedDecimals_data();
    void impedanceFitOnTypedDecimals();
    void impedanceRange_data();
    void impedanceRange();
    void ohmPrefix_data();
    void ohmPrefix();
    void numberTexts_data();
    void numberTexts();
    void smallResultsKeepTheirDigits();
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
    // a length in inches and a thickness in mil are echoed in cm and mm with
    // every digit of the exact conversion: 1.378 x 0.0254 = 0.0350012 mm,
    // 3.937 x 2.54 = 9.99998 cm
    const TraceWidthInput in{traceThicknessMm(1.378, 1), traceLengthCm(3.937, 1), 0.5, 25, 10};
    const QStringList got = qLines(pcb::traceWidthReport(in, solveTraceWidth(in)));
    QCOMPARE(got, (QStringList{
                      "TRACE WIDTH for ->",
                      "- Thickness       : 0.0350012 mm",
                      "- Length          : 9.99998 cm",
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
    QTest::addColumn<int>("holeUnit");        // "mm" 0, "mil" 1
    QTest::addColumn<double>("plating");
    QTest::addColumn<int>("platingUnit");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("resistivity");
    QTest::addColumn<QStringList>("figures");  // resistance, drop, loss, ampacity, thermal resistance
    // pcb_reference.py, via: the typed decimals in 60-digit arithmetic
    QTest::newRow("form values, mm") << 0.5 << 0 << 0.035 << 0 << 1.6 << 0 << 0.5 << 1.96
                                     << QStringList{"0.0005330947", "0.0002665473", "0.0001332737", "3.48", "67.70"};
    QTest::newRow("12 mil hole, 1 mil plating, 62 mil") << 12.0 << 1 << 1.0 << 1 << 62.0 << 1 << 2.0 << 1.72
                                                        << QStringList{"0.0010280002", "0.0020560004",
                                                                       "0.0041120008", "1.95", "148.77"};
    // 18 digits of loss: its double printed ...536990 where the value is ...536948
    QTest::newRow("loss past a double's digits") << 1.222 << 0 << 0.123 << 1 << 5.449 << 0 << 2461.010 << 3242.014
                                                 << QStringList{"14.6913895511", "36155.6565991011",
                                                                "88979432.4469536948", "1.10", "1128.00"};
    // the boxes' far ends: 28 digits of loss, and an ampacity below 0.01 A
    // with its three significant digits (0.000384422)
    QTest::newRow("the boxes' far ends") << 0.1 << 1 << 0.001 << 1 << 10000.0 << 0 << 10000.0 << 10000.0
                                         << QStringList{"4884963468.7870914443", "48849634687870.9144431694",
                                                        "488496346878709144.4316944737", "0.000384",
                                                        "121596510665.05"};
}

void PcbCalcTest::via()
{
    QFETCH(double, hole);
    QFETCH(int, holeUnit);
    QFETCH(double, plating);
    QFETCH(int, platingUnit);
    QFETCH(double, length);
    QFETCH(int, lengthUnit);
    QFETCH(double, current);
    QFETCH(double, resistivity);
    QFETCH(QStringList, figures);
    const ViaInput in{viaLengthMil(hole, holeUnit), viaLengthMil(plating, platingUnit),
                      viaLengthMil(length, lengthUnit), current, resistivity};
    QCOMPARE(qLines(viaReport(solveVia(in))),
             (QStringList{"Via Calculator:", "\tResistance    : " + figures.at(0) + " Ω",
                          "\tVoltage drop  : " + figures.at(1) + " V", "\tPower loss    : " + figures.at(2) + " W",
                          "\tAmpacity      : " + figures.at(3) + " A",
                          "\tThermal Res.  : " + figures.at(4) + " °C/W", " "}));
}

void PcbCalcTest::traceDelay()
{
    const QStringList mm = qLines(traceDelayReport(solveTraceDelay(traceDelayLengthMm(100, 0), 4.3)));
    QCOMPARE(mm, (QStringList{"TRACE DELAY for a length of 100.0 mm or 3937.0 mil",
                              "\tStriplines delay: 691.7 ps, speed = 0.144573 m/ns, 48.2%",
                              "\tMicrostrip delay: 588.4 ps, speed = 0.169942 m/ns, 56.7%", " "}));
    // 3937 mil is 99.9998 mm: the same delays to the printed precision, and
    // the header echoes the mil as typed; the mm are a result, to one decimal
    const QStringList mil = qLines(traceDelayReport(solveTraceDelay(traceDelayLengthMm(3937, 1), 4.3), 1));
    QCOMPARE(mil.mid(1), mm.mid(1));
    QCOMPARE(mil.at(0), QStringLiteral("TRACE DELAY for a length of 100.0 mm or 3937.0 mil"));
    // a typed 0.25 mm keeps its second decimal (9.84252 mil, a result, to one)
    QCOMPARE(qLines(traceDelayReport(solveTraceDelay(0.25, 4.3))).at(0),
             QStringLiteral("TRACE DELAY for a length of 0.25 mm or 9.8 mil"));
}

void PcbCalcTest::crosstalk_data()
{
    QTest::addColumn<double>("rise");       // ns
    QTest::addColumn<double>("volt");       // V
    QTest::addColumn<double>("parallel");   // mm
    QTest::addColumn<double>("height");     // mm
    QTest::addColumn<double>("spacing");    // mm
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("coupled");
    // pcb_reference.py: the microstrip delay, light's times sqrt(0.475 er +
    // 0.67) (the formula's 1.017 ns per foot is a foot over c, 1.0167 ns; as
    // 1.017 it gave K = 0.056378 and -25.012 dB at the page's start), K = 2 x
    // delay x run / rise time; K reaches 1 at 887.13 mm for the page's start
    // values (where the delay per foot used per inch gave 74 mm)
    QTest::newRow("page start") << 10.0 << 5.0 << 50.0 << 1.6 << 0.1 << 4.6 << 0.0563615 << -25.0142 << 0.28071;
    QTest::newRow("spacing 0.125 mm") << 10.0 << 5.0 << 50.0 << 1.6 << 0.125 << 4.6 << 0.0563615 << -25.0332
                                      << 0.280098;
    QTest::newRow("just short of saturation") << 10.0 << 5.0 << 886.0 << 1.6 << 0.1 << 4.6 << 0.998725 << -0.0449
                                              << 4.97420;
    // Y = 1 + (0.1/1.6)^2: past 887.13 mm the whole edge couples, Vs/Y
    QTest::newRow("just past saturation") << 10.0 << 5.0 << 888.0 << 1.6 << 0.1 << 4.6 << 1.000980 << -0.0339
                                          << 4.98054;
    // Y = 1 + (1.6/1.6)^2 = 2
    QTest::newRow("long run saturates") << 10.0 << 5.0 << 1000.0 << 1.6 << 1.6 << 4.6 << 1.127230 << -6.0206 << 2.5;
    QTest::newRow("1 ns edge, 1 inch, 3.3 V") << 1.0 << 3.3 << 25.4 << 0.2 << 0.2 << 4.2 << 0.276625 << -17.1828
                                              << 0.45643;
}

void PcbCalcTest::crosstalk()
{
    QFETCH(double, rise);
    QFETCH(double, volt);
    QFETCH(double, parallel);
    QFETCH(double, height);
    QFETCH(double, spacing);
    QFETCH(double, er);
    QFETCH(double, k);
    QFETCH(double, db);
    QFETCH(double, coupled);
    CrosstalkInput in;
    in.riseTimeNs = rise;
    in.sourceVolt = volt;
    in.er = er;
    in.parallelInch = crosstalkLengthInch(parallel, 0);
    in.heightInch = crosstalkLengthInch(height, 0);
    in.spacingInch = crosstalkLengthInch(spacing, 0);
    const CrosstalkResult r = solveCrosstalk(in);
    QVERIFY(r.note.empty());
    QVERIFY2(std::fabs(r.k - k) < 1e-6, qPrintable(QString::number(r.k, 'f', 7)));
    const double gotDb = r.coefficientDb.nearest(), gotVolt = r.coupledVolt.nearest();
    QVERIFY2(std::fabs(gotDb - db) < 1e-4, qPrintable(QString::number(gotDb, 'f', 5)));
    QVERIFY2(std::fabs(gotVolt - coupled) < 1e-5, qPrintable(QString::number(gotVolt, 'f', 6)));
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
                                         "5) Trace Spacing            =  3.937 mil",
                                         "6) Dielectric constant      =    4.6"}));
    QCOMPARE(got.size(), 10);   // no closing blank line
    // 1968.5 mil and 3.937 mil are 50 mm and 0.1 mm: the page's start (pcb_reference.py)
    QCOMPARE(got.at(8), QStringLiteral("\tCross Talk Coefficient =  -25.014 dB"));
    QCOMPARE(got.at(9), QStringLiteral("\tCoupled Voltage        =    0.281 V"));

    // every digit the boxes take comes back: 0.125 mm, er 4.65
    in.spacing = {0.125, "mm"};
    in.er = 4.65;
    const QStringList typed = qLines(crosstalkReport(in, solveCrosstalk(in)));
    QCOMPARE(typed.at(6), QStringLiteral("5) Trace Spacing            =  0.125 mm"));
    QCOMPARE(typed.at(7), QStringLiteral("6) Dielectric constant      =   4.65"));

    // without a parallel run or a substrate there is nothing to couple: a note, no -inf dB
    in.parallelInch = ExactNumber();
    QVERIFY(!solveCrosstalk(in).note.empty());
    QVERIFY(clean(crosstalkReport(in, solveCrosstalk(in))));
    in.parallelInch = ExactNumber(2);
    in.heightInch = ExactNumber();
    QVERIFY(!solveCrosstalk(in).note.empty());
}

void PcbCalcTest::permittivityBelowVacuum_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("type");          // the impedance page's geometry
    QTest::addColumn<double>("er");
    QTest::addColumn<bool>("refused");
    // Every page that takes a permittivity refuses one below vacuum's 1 (the
    // stripline at 0.5 gave 174.1 ohm, the trace delay 141.4 % of the speed
    // of light); 1 itself is air and computes.
    for (double er : {0.1, 0.5, 0.999}) {
        const QByteArray e = QByteArray::number(er);
        QTest::newRow("delay " + e) << "delay" << 0 << er << true;
        QTest::newRow("crosstalk " + e) << "crosstalk" << 0 << er << true;
        QTest::newRow("surface microstrip " + e) << "impedance" << int(SurfaceMicrostrip) << er << true;
        QTest::newRow("embedded microstrip " + e) << "impedance" << int(EmbeddedMicrostrip) << er << true;
        QTest::newRow("symmetric stripline " + e) << "impedance" << int(SymmetricStripline) << er << true;
        QTest::newRow("asymmetric stripline " + e) << "impedance" << int(AsymmetricStripline) << er << true;
    }
    QTest::newRow("delay, air") << "delay" << 0 << 1.0 << false;
    QTest::newRow("crosstalk, air") << "crosstalk" << 0 << 1.0 << false;
    QTest::newRow("surface microstrip, air") << "impedance" << int(SurfaceMicrostrip) << 1.0 << false;
    QTest::newRow("embedded microstrip, air") << "impedance" << int(EmbeddedMicrostrip) << 1.0 << false;
    QTest::newRow("symmetric stripline, air") << "impedance" << int(SymmetricStripline) << 1.0 << false;
    QTest::newRow("asymmetric stripline, air") << "impedance" << int(AsymmetricStripline) << 1.0 << false;
}

// A refused permittivity leaves the note and no figure: every result line of
// the three reports is indented with a tab.
void PcbCalcTest::permittivityBelowVacuum()
{
    QFETCH(QString, page);
    QFETCH(int, type);
    QFETCH(double, er);
    QFETCH(bool, refused);
    std::vector<std::string> report;
    if (page == QLatin1String("delay")) {
        report = traceDelayReport(solveTraceDelay(100, er));
    } else if (page == QLatin1String("crosstalk")) {
        CrosstalkInput in;
        in.riseTimeNs = 10;
        in.sourceVolt = 5;
        in.er = er;
        in.parallelInch = crosstalkLengthInch(50, 0);
        in.heightInch = crosstalkLengthInch(1.6, 0);
        in.spacingInch = crosstalkLengthInch(0.1, 0);
        report = crosstalkReport(in, solveCrosstalk(in));
    } else {
        // the page's start geometry, which every type computes with a real dielectric
        const ImpedanceInput in = impedance(type, 0.035, 1.0, 1.6, 1.0, er);
        report = pcb::impedanceReport(in, solveImpedance(in));
    }
    const QStringList lines = qLines(report);
    const QString note = QStringLiteral("Note: no dielectric has a relative permittivity below 1 (vacuum's)");
    QCOMPARE(lines.contains(note), refused);
    bool figures = false;
    for (const QString &line : lines)
        figures = figures || line.startsWith(QLatin1Char('\t'));
    QCOMPARE(figures, !refused);
    if (refused)
        QVERIFY(clean(report));
}

void PcbCalcTest::microstripAgainstHammerstadJensen_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("eeff");
    QTest::addColumn<double>("tpd");   // ps/inch
    QTest::addColumn<double>("c0");    // pF/inch
    // Hammerstad-Jensen with its thickness correction, the delay sqrt(eeff)/c
    // and C0 = Tpd / Z0 (pcb_reference.py, hj_line)
    QTest::newRow("1 mm on 1.6 mm FR4") << 1.0 << 1.6 << 0.035 << 4.6 << 84.295976 << 3.153830 << 150.463842
                                        << 1.784947;
    QTest::newRow("3 mm on 1.6 mm FR4") << 3.0 << 1.6 << 0.035 << 4.6 << 49.176762 << 3.434933 << 157.026201
                                        << 3.193098;
    // thin dielectric, thick copper: IPC-2141 as published gives 53.52 ohm here,
    // Wheeler's widening inside it (the thickness twice) gave 50.47
    QTest::newRow("0.3 mm on 0.2 mm, 35 um") << 0.3 << 0.2 << 0.035 << 4.3 << 55.077231 << 3.066395 << 148.363495
                                             << 2.693736;
    QTest::newRow("0.3 mm on 0.2 mm, 18 um") << 0.3 << 0.2 << 0.018 << 4.2 << 56.856980 << 3.053016 << 148.039478
                                             << 2.603717;
    QTest::newRow("2 mm on 1 mm ceramic") << 2.0 << 1.0 << 0.035 << 10.2 << 32.582815 << 7.203639 << 227.399225
                                          << 6.979115;
    // no copper thickness: the width correction vanishes instead of turning undefined
    QTest::newRow("zero thickness") << 0.5 << 1.0 << 0.0 << 3.0 << 112.107844 << 2.211048 << 125.983041
                                    << 1.123767;
    // a strip far wider than high (the narrow-strip fit refused it)
    QTest::newRow("20 mm on 1.6 mm") << 20.0 << 1.6 << 0.035 << 4.6 << 11.899207 << 4.094219 << 171.434626
                                     << 14.407231;
}

void PcbCalcTest::microstripAgainstHammerstadJensen()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, t);
    QFETCH(double, er);
    QFETCH(double, z0);
    QFETCH(double, eeff);
    QFETCH(double, tpd);
    QFETCH(double, c0);
    const ImpedanceResult r = solveImpedance(impedance(SurfaceMicrostrip, t, w, h, 1, er));
    QVERIFY(r.note.empty());
    QVERIFY2(std::fabs(nearest(r).z0 / z0 - 1) < 1e-6, qPrintable(QString::number(nearest(r).z0, 'f', 6)));
    QVERIFY2(std::fabs(nearest(r).eeff / eeff - 1) < 1e-6, qPrintable(QString::number(nearest(r).eeff, 'f', 6)));
    QVERIFY2(std::fabs(nearest(r).tpd / tpd - 1) < 1e-6, qPrintable(QString::number(nearest(r).tpd, 'f', 6)));
    QVERIFY2(std::fabs(nearest(r).c0 / c0 - 1) < 1e-6, qPrintable(QString::number(nearest(r).c0, 'f', 6)));
    QVERIFY(nearest(r).eeff > 1 && nearest(r).eeff < er);
    // one line: its delay is that of its Eeff, its capacitance delay over Z
    // (25.4 mm at 0.299792458 mm/ps: 84.7253 ps per inch in vacuum)
    QVERIFY(std::fabs(nearest(r).tpd - std::sqrt(nearest(r).eeff) * 25.4 / 0.299792458) < 1e-9);
    QVERIFY(std::fabs(nearest(r).c0 * nearest(r).z0 - nearest(r).tpd) < 1e-9);
}

void PcbCalcTest::striplineAgainstCohnAndWheeler_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("z0");
    // Cohn's exact map for a thin strip, Wheeler's formula for a thick one (pcb_reference.py)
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
    QVERIFY2(std::fabs(nearest(sym).z0 / z0 - 1) < 0.05, qPrintable(QString::number(nearest(sym).z0)));
    QVERIFY(std::fabs(nearest(sym).c0 * nearest(sym).z0 - nearest(sym).tpd) < 1e-9);
    // the asymmetric form with the trace centred is the same line
    const ImpedanceResult centred = solveImpedance(impedance(AsymmetricStripline, t, w, 2 * h + t, h, er));
    QVERIFY(centred.note.empty());
    QVERIFY2(std::fabs(nearest(centred).z0 / nearest(sym).z0 - 1) < 0.001, qPrintable(QString::number(nearest(centred).z0)));
}

// Cohn's strip narrowed to 0.67 pi (0.8W + T) with pi itself: the report's
// Z and C against IPC-2141's formula worked at 40 digits (pcb_reference.py,
// symmetric_last_digits). With 0.67 pi written 2.1048653 the last digit of Z
// or C came out one off (the figures after each row) in 161 of 588 common
// geometries; 0.032/0.797/1.988 mm at 1.80 printed 108.7360 ohm for 108.73592.
void PcbCalcTest::symmetricStriplineDigits_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("er");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("c");   // pF/inch
    QTest::newRow("T 0.018 W 0.1 H 0.3 er 3.0") << 0.018 << 0.1 << 0.3 << 3.0 << "86.0331" << "1.7057";   // 86.0332, 1.7057
    QTest::newRow("T 0.018 W 0.2 H 0.3 er 3.0") << 0.018 << 0.2 << 0.3 << 3.0 << "65.3588" << "2.2453";   // 65.3589, 2.2453
    QTest::newRow("T 0.018 W 0.3 H 0.8 er 3.0") << 0.018 << 0.3 << 0.8 << 3.0 << "85.8414" << "1.7095";   // 85.8415, 1.7095
    QTest::newRow("T 0.018 W 0.5 H 0.5 er 3.0") << 0.018 << 0.5 << 0.5 << 3.0 << "53.0754" << "2.7649";   // 53.0755, 2.7649
    QTest::newRow("T 0.018 W 0.8 H 0.2 er 3.0") << 0.018 << 0.8 << 0.2 << 3.0 << "6.5235" << "22.4952";   // 6.5236, 22.4951
    QTest::newRow("T 0.018 W 1 H 0.5 er 3.0") << 0.018 << 1.0 << 0.5 << 3.0 << "29.8181" << "4.9215";   // 29.8181, 4.9214
    QTest::newRow("T 0.035 W 0.15 H 0.2 er 4.2") << 0.035 << 0.15 << 0.2 << 4.2 << "49.0086" << "3.5430";   // 49.0086, 3.5429
    QTest::newRow("T 0.035 W 0.25 H 1.0 er 10.2") << 0.035 << 0.25 << 1.0 << 10.2 << "52.6161" << "5.1427";   // 52.6162, 5.1427
    QTest::newRow("T 0.035 W 0.5 H 0.2 er 10.2") << 0.035 << 0.5 << 0.2 << 10.2 << "12.0619" << "22.4336";   // 12.0619, 22.4335
    QTest::newRow("T 0.035 W 0.6 H 1.0 er 4.2") << 0.035 << 0.6 << 1.0 << 4.2 << "59.0261" << "2.9417";   // 59.0262, 2.9417
    QTest::newRow("T 0.035 W 0.8 H 1.0 er 10.2") << 0.035 << 0.8 << 1.0 << 10.2 << "32.7937" << "8.2513";   // 32.7938, 8.2513
    QTest::newRow("T 0.07 W 0.15 H 0.2 er 4.6") << 0.07 << 0.15 << 0.2 << 4.6 << "43.2985" << "4.1968";   // 43.2986, 4.1968
    QTest::newRow("T 0.07 W 0.2 H 0.5 er 3.0") << 0.07 << 0.2 << 0.5 << 3.0 << "75.4958" << "1.9438";   // 75.4959, 1.9438
    QTest::newRow("T 0.07 W 0.3 H 0.8 er 4.6") << 0.07 << 0.3 << 0.8 << 4.6 << "65.0715" << "2.7925";   // 65.0716, 2.7925
    QTest::newRow("T 0.07 W 0.8 H 0.2 er 4.6") << 0.07 << 0.8 << 0.2 << 4.6 << "6.4206" << "28.3021";   // 6.4206, 28.3020
    QTest::newRow("T 0.07 W 1 H 0.8 er 3.0") << 0.07 << 1.0 << 0.8 << 3.0 << "44.8299" << "3.2735";   // 44.8299, 3.2734
    QTest::newRow("T 0.032 W 0.797 H 1.988 er 1.8") << 0.032 << 0.797 << 1.988 << 1.8 << "108.7359" << "1.0454";   // 108.7360, 1.0454
    QTest::newRow("T 0.035 W 1 H 1.6 er 4.6") << 0.035 << 1.0 << 1.6 << 4.6 << "55.8494" << "3.2537";   // 55.8494, 3.2537
}

void PcbCalcTest::symmetricStriplineDigits()
{
    QFETCH(double, t);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, er);
    QFETCH(QString, z);
    QFETCH(QString, c);
    const ImpedanceInput in = impedance(SymmetricStripline, t, w, h, 1, er);
    const QStringList lines = qLines(pcb::impedanceReport(in, solveImpedance(in)));
    QVERIFY2(lines.contains(QStringLiteral("\tCharacteristic impedance    Z = %1 \u03a9").arg(z, 10)),
             qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(lines.contains(QStringLiteral("\tCapacitance per unit length C = %1 pF/inch").arg(c, 10)),
             qPrintable(lines.join(QLatin1Char('|'))));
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
    QVERIFY(nearest(r).eeff > 1 && nearest(r).eeff <= er);
    QVERIFY(std::fabs(nearest(r).eeff - er * (1 - std::exp(-1.55 * h / h1))) < 1e-12);
    // a TEM line: delay, capacitance and impedance agree, and the delay is
    // that of Eeff at the speed of light (84.7253 ps per inch in vacuum)
    QVERIFY(std::fabs(nearest(r).c0 * nearest(r).z0 - nearest(r).tpd) < 1e-9);
    QVERIFY(std::fabs(nearest(r).tpd - 25.4 / 0.299792458 * std::sqrt(nearest(r).eeff)) < 1e-9);
    // IPC-2141 as published: the thickness once, in 0.8W + T (pcb_reference.py)
    QVERIFY(std::fabs(nearest(r).z0 - 60 / std::sqrt(nearest(r).eeff) * std::log(5.98 * h1 / (0.8 + 0.035))) < 1e-9);
    // burying a trace lowers its impedance below that of the same trace on the surface
    const ImpedanceResult surface = solveImpedance(impedance(SurfaceMicrostrip, 0.035, 1, h1, 1, er));
    QVERIFY2(nearest(r).z0 < nearest(surface).z0, qPrintable(QString("%1 %2").arg(nearest(r).z0).arg(nearest(surface).z0)));
}

void PcbCalcTest::embeddedMicrostripNeverFasterThanLight_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("h1");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("tpd");   // ps/inch
    QTest::addColumn<double>("eeff");
    QTest::addColumn<bool>("bounded");
    // A cover only slows a line: Eeff is at least the bare trace's on H1
    // (Hammerstad-Jensen), which is 1 in air. The cover fit fell below it,
    // to 0.9163 (81.10 ps/inch, faster than light) in air and 0.9703 at er
    // 1.2 (pcb_reference.py, embedded_bounded).
    QTest::newRow("air, fit 0.9163") << 0.035 << 1.0 << 1.6 << 1.0 << 1.0 << 118.124647 << 84.725280 << 1.0 << true;
    // In air the bare trace's Eeff is 1 exactly and the fit, 1 - e^(-1.55 H/H1),
    // lies below it under any cover: some 1e-135 below at H = 200 H1, where
    // the figures were worked for seconds to 4096 bits and then the two
    // compared on their rounding (the note came for W 1 and 3, not 0.5), and
    // e^(-1.55e7) below at the boxes' far ends (pcb_reference.py,
    // embedded_in_vacuum).
    QTest::newRow("air, 200 H1 cover, W 0.5") << 0.035 << 0.5 << 200.0 << 1.0 << 1.0 << 157.249789 << 84.725280 << 1.0
                                              << true;
    QTest::newRow("air, 200 H1 cover, W 1") << 0.035 << 1.0 << 200.0 << 1.0 << 1.0 << 118.124647 << 84.725280 << 1.0
                                            << true;
    QTest::newRow("air, 200 H1 cover, W 3") << 0.035 << 3.0 << 200.0 << 1.0 << 1.0 << 53.908429 << 84.725280 << 1.0
                                            << true;
    QTest::newRow("air, 200 H1 cover, T 0") << 0.0 << 1.0 << 200.0 << 1.0 << 1.0 << 120.693847 << 84.725280 << 1.0
                                            << true;
    QTest::newRow("air, 10000 mm over 0.001 mm") << 0.001 << 0.001 << 10000.0 << 0.001 << 1.0 << 72.038034
                                                 << 84.725280 << 1.0 << true;
    QTest::newRow("er 1.2, thin cover, fit 0.9703") << 0.1 << 1.0 << 1.6 << 1.5 << 1.2 << 130.233417 << 89.748521
                                                    << 1.122092 << true;
    QTest::newRow("er 2, 0.05 mm cover, fit 1.6072") << 0.035 << 1.0 << 1.05 << 1.0 << 2.0 << 92.458793
                                                     << 108.244371 << 1.632242 << true;
    // above the bare trace the fit stands
    QTest::newRow("er 2, 0.2 mm cover, fit 1.6887") << 0.035 << 1.0 << 1.2 << 1.0 << 2.0 << 90.901300 << 110.099018
                                                    << 1.688655 << false;
    QTest::newRow("form values") << 0.035 << 1.0 << 1.6 << 1.0 << 4.6 << 57.537768 << 173.940426 << 4.214781
                                 << false;
}

void PcbCalcTest::embeddedMicrostripNeverFasterThanLight()
{
    QFETCH(double, t);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, h1);
    QFETCH(double, er);
    QFETCH(double, z0);
    QFETCH(double, tpd);
    QFETCH(double, eeff);
    QFETCH(bool, bounded);
    const ImpedanceInput in = impedance(EmbeddedMicrostrip, t, w, h, h1, er);
    const ImpedanceResult r = solveImpedance(in);
    QVERIFY(r.note.empty());
    QVERIFY2(std::fabs(nearest(r).eeff / eeff - 1) < 1e-6, qPrintable(QString::number(nearest(r).eeff, 'f', 6)));
    QVERIFY2(std::fabs(nearest(r).tpd / tpd - 1) < 1e-6, qPrintable(QString::number(nearest(r).tpd, 'f', 6)));
    QVERIFY2(std::fabs(nearest(r).z0 / z0 - 1) < 1e-6, qPrintable(QString::number(nearest(r).z0, 'f', 6)));
    QVERIFY(std::fabs(nearest(r).c0 * nearest(r).z0 - nearest(r).tpd) < 1e-9);
    // between vacuum and the dielectric alone
    QVERIFY(nearest(r).eeff >= 1 && nearest(r).eeff <= er);
    QVERIFY(nearest(r).tpd >= 25.4 / 0.299792458 - 1e-9);
    QCOMPARE(!r.boundNote.empty(), bounded);
    const QStringList lines = qLines(pcb::impedanceReport(in, r));
    const QString fit = QString::number(er * (1 - std::exp(-1.55 * h / h1)), 'f', 4);
    const QString floor = QString::number(eeff, 'f', 4);
    // two that print alike are not said to lie one below the other
    const QString note = (fit == floor ? QStringLiteral("Note: the cover fit gives an Eeff below the %2 of the same "
                                                        "trace uncovered, by less than its last decimal")
                                       : QStringLiteral("Note: the cover fit gives Eeff = %1, below the %2 of the "
                                                        "same trace uncovered"))
                                 .arg(fit, floor)
                         + QStringLiteral("; a cover can only slow the wave, so Eeff is taken as %1").arg(floor);
    QCOMPARE(lines.contains(note), bounded);
    QVERIFY(lines.contains(QStringLiteral("\tEffective dielectric     Eeff = %1").arg(eeff, 10, 'f', 4)));
}

void PcbCalcTest::asymmetricStripline()
{
    // form values: 0.565 mm above the trace, 1 mm below (pcb_reference.py)
    const ImpedanceResult r = solveImpedance(impedance(AsymmetricStripline, 0.035, 1, 1.6, 1.0, 4.6));
    QVERIFY(r.note.empty());
    QVERIFY(std::fabs(nearest(r).z0 - 31.2275) < 0.0001);
    QVERIFY(std::fabs(nearest(r).c0 - 5.8191) < 0.0001);   // C0 = Tpd / Z0
    QVERIFY(std::fabs(nearest(r).tpd - 181.7155) < 0.0001);
    // turned over, the board carries the same line
    const ImpedanceResult flipped = solveImpedance(impedance(AsymmetricStripline, 0.035, 1, 1.6, 0.565, 4.6));
    QVERIFY(std::fabs(nearest(flipped).z0 - nearest(r).z0) < 1e-9);
}

void PcbCalcTest::striplineDelay_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("tpd");   // ps/inch
    // A stripline lies wholly in its dielectric: sqrt(er) x 0.0254 m / c
    // (pcb_reference.py, stripline_delay). 84.75 and 33.4 x 2.54 ps/inch made
    // them slower than light in air, 84.836 ps/inch for the asymmetric one.
    for (int type : {int(SymmetricStripline), int(AsymmetricStripline)}) {
        const QByteArray name = type == SymmetricStripline ? "symmetric" : "asymmetric";
        QTest::newRow(name + ", air") << type << 1.0 << 84.725280;
        QTest::newRow(name + ", er 4.6") << type << 4.6 << 181.715482;
        QTest::newRow(name + ", er 10") << type << 10.0 << 267.924861;
    }
}

void PcbCalcTest::striplineDelay()
{
    QFETCH(int, type);
    QFETCH(double, er);
    QFETCH(double, tpd);
    const ImpedanceResult r = solveImpedance(impedance(type, 0.035, 0.2, 1.6, 0.7, er));
    QVERIFY(r.note.empty());
    QVERIFY2(std::fabs(nearest(r).tpd - tpd) < 1e-6, qPrintable(QString::number(nearest(r).tpd, 'f', 6)));
    QVERIFY(std::fabs(nearest(r).c0 * nearest(r).z0 - nearest(r).tpd) < 1e-9);
}

// A mil is 0.0254 mm, as the other PCB pages take it (1/39.37 mm was 2 ppm
// long): H typed as 63 mil beside mm is 1.6002 mm (pcb_reference.py,
// ipc_symmetric; 1/39.37 gave 55.8530 ohm).
void PcbCalcTest::impedanceInMil()
{
    QVERIFY(impedanceLengthMm(63, 1).exact() == ExactNumber::decimal("1.6002"));
    QVERIFY(impedanceLengthMm(1.6, 0).exact() == ExactNumber::decimal("1.6"));
    ImpedanceInput in = impedance(SymmetricStripline, 0.035, 1, 1, 1, 4.6);
    in.h = impedanceLengthMm(63, 1);
    in.height = {63, "mil"};
    const QStringList lines = qLines(pcb::impedanceReport(in, solveImpedance(in)));
    QCOMPARE(lines.at(4), QStringLiteral("3) Dielectric height   =  63.000 mil"));
    QCOMPARE(lines.at(6), QStringLiteral("\tCharacteristic impedance    Z =    55.8529 Ω"));
    QCOMPARE(lines.at(7), QStringLiteral("\tCapacitance per unit length C =     3.2535 pF/inch"));
    QCOMPARE(lines.at(9), QStringLiteral("\tPropagation delay        Tpd  =   181.7155 ps/inch"));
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
                                   // Hammerstad-Jensen (pcb_reference.py, hj_line)
                                   "\tCharacteristic impedance    Z =    84.2960 Ω",
                                   "\tCapacitance per unit length C =     1.7849 pF/inch",
                                   "\tCapacitance per unit length C =     0.7027 pF/cm",
                                   "\tPropagation delay        Tpd  =   150.4638 ps/inch",
                                   "\tPropagation delay        Tpd  =    59.2377 ps/cm",
                                   "\tEffective dielectric     Eeff =     3.1538",
                                   " "}));

    ImpedanceInput in = impedance(EmbeddedMicrostrip, 0.035, 1, 1.6, 1, 4.6);
    in.height1 = {39.37, "mil"};
    const QStringList embedded = qLines(pcb::impedanceReport(in, solveImpedance(in)));
    QCOMPARE(embedded.at(5), QStringLiteral("4) Height of trace     =  39.370 mil"));
    QCOMPARE(embedded.at(6), QStringLiteral("5) Dielectric constant =   4.600"));
    // IPC-2141 as published (pcb_reference.py, ipc_embedded)
    QCOMPARE(embedded.at(7), QStringLiteral("\tCharacteristic impedance    Z =    57.5378 Ω"));
    QCOMPARE(embedded.at(8), QStringLiteral("\tCapacitance per unit length C =     3.0231 pF/inch"));
    QCOMPARE(embedded.at(10), QStringLiteral("\tPropagation delay        Tpd  =   173.9404 ps/inch"));
    QCOMPARE(embedded.at(12), QStringLiteral("\tEffective dielectric     Eeff =     4.2148"));

    const QStringList stripline = qLines(pcb::impedanceReport(impedance(SymmetricStripline, 0.035, 1, 1.6, 1, 4.6),
                                                             solveImpedance(impedance(SymmetricStripline, 0.035, 1,
                                                                                      1.6, 1, 4.6))));
    QCOMPARE(stripline.size(), 12);   // no Eeff line
    QCOMPARE(stripline.at(6), QStringLiteral("\tCharacteristic impedance    Z =    55.8494 Ω"));
    // the delay of light in er 4.6 (pcb_reference.py, ipc_symmetric): 181.7155 ps/inch, / 2.54 per cm
    QCOMPARE(stripline.at(7), QStringLiteral("\tCapacitance per unit length C =     3.2537 pF/inch"));
    QCOMPARE(stripline.at(9), QStringLiteral("\tPropagation delay        Tpd  =   181.7155 ps/inch"));
    QCOMPARE(stripline.at(10), QStringLiteral("\tPropagation delay        Tpd  =    71.5415 ps/cm"));
}

void PcbCalcTest::impedanceRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("h1");
    QTest::addColumn<double>("er");
    QTest::newRow("surface, permittivity below vacuum's") << int(SurfaceMicrostrip) << 1.0 << 1.6 << 1.0 << 0.9;
    QTest::newRow("embedded, trace above the dielectric") << int(EmbeddedMicrostrip) << 1.0 << 1.0 << 1.6 << 4.6;
    QTest::newRow("symmetric, strip far wider than the gap") << int(SymmetricStripline) << 20.0 << 1.6 << 1.0 << 4.6;
    QTest::newRow("asymmetric, trace outside the planes") << int(AsymmetricStripline) << 1.0 << 1.0 << 1.6 << 4.6;
    QTest::newRow("asymmetric, strip far wider than the gap") << int(AsymmetricStripline) << 30.0 << 1.6 << 1.0
                                                              << 4.6;
}

void PcbCalcTest::impedanceRefusals()
{
    QFETCH(int, type);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, h1);
    QFETCH(double, er);
    const ImpedanceInput in = impedance(type, 0.035, w, h, h1, er);
    const ImpedanceResult r = solveImpedance(in);
    QVERIFY(!r.note.empty());
    const std::vector<std::string> report = pcb::impedanceReport(in, r);
    QVERIFY(clean(report));
    QVERIFY(!QString::fromStdString(report.at(report.size() - 2)).contains(QLatin1String("impedance    Z")));
}

// Whether a trace fits its dielectric, and whether a closed form's logarithm
// is above 0, is decided on the decimals typed: 1.565 + 0.035 mm is 1.6 mm,
// where the doubles leave 1.6 - 1.565 - 0.035 at 1.4e-16 (and 1.06 + 0.07 at
// 1.13 + 2e-16). At an exact limit, each row's note worked by hand: the
// doubles gave the "too wide" note or a stand-out refusal in the first rows,
// and an impedance of some 1e-14 Ω in place of the note in the last two.
void PcbCalcTest::impedanceFitOnTypedDecimals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");      // mm, or mil where heightInMil
    QTest::addColumn<bool>("heightInMil");
    QTest::addColumn<double>("h1");
    QTest::addColumn<QString>("note");  // empty: the figures
    const QString planes = "Note: the trace does not fit between the planes (H1 + T must stay below H)";
    const QString standsOut = "Note: the trace stands out of the dielectric (H1 + T above H); use the Surface "
                              "Microstrip for it";
    const QString tooWide = "Note: the trace is too wide for its dielectric height; the formula gives no impedance "
                            "for this geometry";
    const int em = EmbeddedMicrostrip, as = AsymmetricStripline;
    QTest::newRow("asymmetric, H1 + T = H") << as << 0.035 << 1.0 << 1.6 << false << 1.565 << planes;
    QTest::newRow("asymmetric, H1 + T past H") << as << 0.035 << 1.0 << 1.6 << false << 1.566 << planes;
    QTest::newRow("asymmetric, H1 + T below H") << as << 0.035 << 1.0 << 1.6 << false << 1.564 << tooWide;
    // 50 mil is 1.27 mm = 1.2 + 0.07
    QTest::newRow("asymmetric, H 50 mil = H1 + T") << as << 0.07 << 1.0 << 50.0 << true << 1.2 << planes;
    QTest::newRow("embedded, trace flush with its cover") << em << 0.07 << 1.0 << 1.13 << false << 1.06 << "";
    QTest::newRow("embedded, trace past its cover") << em << 0.07 << 1.0 << 1.13 << false << 1.061 << standsOut;
    // 5.98 x 0.1 = 0.8 x 0.735 + 0.01: ln 1
    QTest::newRow("embedded, 5.98 H1 = 0.8 W + T") << em << 0.01 << 0.735 << 1.6 << false << 0.1 << tooWide;
    // 1.9 (2 x 0.1 + 0.08) = 0.8 x 0.565 + 0.08, the lower plane the nearer
    QTest::newRow("asymmetric, 1.9 (2 H1 + T) = 0.8 W + T") << as << 0.08 << 0.565 << 1.6 << false << 0.1 << tooWide;
}

void PcbCalcTest::impedanceFitOnTypedDecimals()
{
    QFETCH(int, type);
    QFETCH(double, t);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(bool, heightInMil);
    QFETCH(double, h1);
    QFETCH(QString, note);
    ImpedanceInput in = impedance(type, t, w, h, h1, 4.6);
    if (heightInMil) {
        in.h = impedanceLengthMm(h, 1);
        in.height = {h, "mil"};
    }
    const ImpedanceResult r = solveImpedance(in);
    QCOMPARE(QString::fromStdString(r.note), note);
    const QStringList lines = qLines(pcb::impedanceReport(in, r));
    QCOMPARE(lines.filter(QStringLiteral("impedance    Z =")).size(), note.isEmpty() ? 1 : 0);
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
    // surface microstrip (Hammerstad-Jensen): 0.01 <= W/H <= 100, 1 <= er <= 128,
    // T < H, T < W/2; below er 1 it is refused (impedanceRefusals)
    QTest::newRow("surface, page start") << ms << 0.035 << 1.0 << 1.6 << 1.0 << 4.6 << "";
    QTest::newRow("surface, W/H 0.011") << ms << 0.0 << 0.011 << 1.0 << 1.0 << 4.6 << "";
    // the ratio with three significant digits: 0.001 mm on 10 mm read 0.000,
    // 0.001 mm on 1.6 mm 0.001
    QTest::newRow("surface, W/H 0.009") << ms << 0.0 << 0.009 << 1.0 << 1.0 << 4.6 << "W/H = 0.00900 (0.01 to 100)";
    QTest::newRow("surface, W/H 0.0001") << ms << 0.0 << 0.001 << 10.0 << 1.0 << 4.6 << "W/H = 0.000100 (0.01 to 100)";
    QTest::newRow("surface, W/H 0.000625") << ms << 0.0 << 0.001 << 1.6 << 1.0 << 4.6
                                           << "W/H = 0.000625 (0.01 to 100)";
    // just past a bound: the digits that show it (100.000 would read inside)
    QTest::newRow("surface, W/H 100.0004") << ms << 0.035 << 100.0004 << 1.0 << 1.0 << 4.6
                                           << "W/H = 100.0004 (0.01 to 100)";
    QTest::newRow("surface, W/H 2.1") << ms << 0.035 << 2.1 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("surface, W/H 99") << ms << 0.035 << 99.0 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("surface, W/H 101") << ms << 0.035 << 101.0 << 1.0 << 1.0 << 4.6 << "W/H = 101.000 (0.01 to 100)";
    QTest::newRow("surface, er 15.5") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 15.5 << "";
    QTest::newRow("surface, er 127") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 127.0 << "";
    QTest::newRow("surface, er 130") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 130.0 << "εr = 130.000 (1 to 128)";
    QTest::newRow("surface, er 1") << ms << 0.035 << 1.0 << 1.0 << 1.0 << 1.0 << "";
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
    QTest::newRow("embedded, W/H1 0.09") << em << 0.035 << 0.09 << 1.6 << 1.0 << 4.6 << "W/H1 = 0.0900 (0.1 to 3.0)";
    QTest::newRow("embedded, er 16") << em << 0.035 << 1.0 << 1.6 << 1.0 << 16.0 << "εr = 16.000 (1 to 15)";
    QTest::newRow("embedded, T/H1 0.9") << em << 0.9 << 3.0 << 3.0 << 1.0 << 4.6 << "";
    QTest::newRow("embedded, T/H1 1.2") << em << 1.2 << 3.0 << 3.0 << 1.0 << 4.6 << "T/H1 = 1.200 (below 1)";
    QTest::newRow("embedded, T/W 0.6") << em << 0.12 << 0.2 << 1.6 << 1.0 << 4.6 << "T/W = 0.600 (below 0.5)";
    // symmetric stripline, H each side: W/2H < 0.35, T/(2H + T) < 0.25
    QTest::newRow("symmetric, page start") << sy << 0.035 << 1.0 << 1.6 << 1.0 << 4.6 << "";  // 1/3.2 = 0.3125
    QTest::newRow("symmetric, W/2H 0.34") << sy << 0.035 << 0.68 << 1.0 << 1.0 << 4.6 << "";
    QTest::newRow("symmetric, W/2H 0.36") << sy << 0.035 << 0.72 << 1.0 << 1.0 << 4.6 << "W/2H = 0.360 (below 0.35)";
    // The ends of a range are inside it, decided on the decimals typed: in
    // doubles 0.49 / 1.4 is 0.35000000000000003, 0.516 / 0.172 is
    // 3.0000000000000004 and 0.01 / 0.1 0.09999999999999999, each named in a note.
    QTest::newRow("symmetric, W/2H 0.35") << sy << 0.035 << 0.49 << 0.7 << 1.0 << 4.6 << "";
    QTest::newRow("embedded, W/H1 3.0") << em << 0.035 << 0.516 << 1.6 << 0.172 << 4.6 << "";
    QTest::newRow("embedded, W/H1 0.1") << em << 0.004 << 0.01 << 1.6 << 0.1 << 4.6 << "";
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
    QTest::newRow("zero") << 0.0 << "  0.000 Ω";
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

void PcbCalcTest::numberTexts_data()
{
    QTest::addColumn<bool>("echo");      // an input echoed, else a result
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    // inputs keep every digit given, and at least the line's decimals
    QTest::newRow("echo 0.25 at one decimal") << true << 0.25 << 1 << 5 << " 0.25";
    QTest::newRow("echo 0.125 at one decimal") << true << 0.125 << 1 << 6 << " 0.125";
    QTest::newRow("echo 4 cm in metres") << true << 4.0 / 30.48 * 0.3048 << 1 << 9 << "     0.04";
    QTest::newRow("echo 1.5 keeps one decimal") << true << 1.5 << 1 << 6 << "   1.5";
    QTest::newRow("echo 10 turns") << true << 10.0 << 0 << 5 << "   10";
    QTest::newRow("echo 10.5 turns") << true << 10.5 << 0 << 5 << " 10.5";
    QTest::newRow("echo 63 mil in mm") << true << 63.0 / 39.370078740157 << 1 << 5 << "1.6002";
    QTest::newRow("echo zero") << true << 0.0 << 1 << 5 << "  0.0";
    QTest::newRow("echo a third stops at twelve digits") << true << 1.0 / 3.0 << 1 << 0 << "0.333333333333";
    // results: the line's decimals unless they would print a zero
    QTest::newRow("result as the line prints it") << false << 0.2808 << 3 << 8 << "   0.281";
    QTest::newRow("result rounding to a digit stays") << false << 0.0014 << 3 << 0 << "0.001";
    QTest::newRow("result below the decimals") << false << 0.0004 << 3 << 7 << "0.000400";
    QTest::newRow("negative result below the decimals") << false << -0.00004567 << 2 << 0 << "-0.0000457";
    QTest::newRow("zero stays zero") << false << 0.0 << 3 << 7 << "  0.000";
    QTest::newRow("far below: exponent") << false << 1.234e-15 << 3 << 0 << "1.23e-15";
}

void PcbCalcTest::numberTexts()
{
    QFETCH(bool, echo);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(echo ? echoNumber(value, decimals, width) : resultNumber(value, decimals, width)),
             text);
}

// A non-zero result never prints as zero on the PCB pages.
void PcbCalcTest::smallResultsKeepTheirDigits()
{
    // a 0.05 mm run: K = 2 x sqrt(0.475 x 4.6 + 0.67) x 0.05e-3 m / c / 10 ns
    // and 5 K / Y = 0.000281 V, which three decimals would print as 0.000
    CrosstalkInput ct;
    ct.riseTimeNs = 10;
    ct.sourceVolt = 5;
    ct.er = 4.6;
    ct.parallel = {0.05, "mm"};
    ct.height = {1.6, "mm"};
    ct.spacing = {0.1, "mm"};
    ct.parallelInch = crosstalkLengthInch(0.05, 0);
    ct.heightInch = crosstalkLengthInch(1.6, 0);
    ct.spacingInch = crosstalkLengthInch(0.1, 0);
    const double k = 2 * std::sqrt(0.475 * 4.6 + 0.67) * 0.05e-3 / 0.299792458 / 10;
    QCOMPARE(QString::number(5 * k / (1 + 1 / 256.0), 'f', 6), QStringLiteral("0.000281"));
    const QStringList ctLines = qLines(crosstalkReport(ct, solveCrosstalk(ct)));
    QCOMPARE(ctLines.at(4), QStringLiteral("3) Length of Parallel Routes=   0.05 mm"));
    QCOMPARE(ctLines.at(9), QStringLiteral("\tCoupled Voltage        = 0.000281 V"));

    // a saturated run 0.001 mm apart over 1.6 mm: 20 log10(1 + (0.001/1.6)^2)
    // = 20 x 3.90625e-7 / ln 10 = 3.39e-6 dB below the source, not -0.000
    ct.parallel = {1000, "mm"};
    ct.spacing = {0.001, "mm"};
    ct.parallelInch = crosstalkLengthInch(1000, 0);
    ct.spacingInch = crosstalkLengthInch(0.001, 0);
    QCOMPARE(qLines(crosstalkReport(ct, solveCrosstalk(ct))).at(8),
             QStringLiteral("\tCross Talk Coefficient = -0.00000339 dB"));

    // 0.01 mm of trace in air (er 1): 0.01e-3 m / 0.299792458 m/ns = 0.0334 ps
    // by stripline and by microstrip (sqrt(0.64 + 0.36) = 1)
    const QStringList delay = qLines(traceDelayReport(solveTraceDelay(0.01, 1.0)));
    QCOMPARE(delay.at(0), QStringLiteral("TRACE DELAY for a length of 0.01 mm or 0.4 mil"));
    QVERIFY2(delay.at(1).startsWith(QStringLiteral("\tStriplines delay: 0.0334 ps")), qPrintable(delay.at(1)));
    QVERIFY2(delay.at(2).startsWith(QStringLiteral("\tMicrostrip delay: 0.0334 ps")), qPrintable(delay.at(2)));
}

void PcbCalcTest::impedanceToTheLastDigit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("tUnit");
    QTest::addColumn<double>("w");
    QTest::addColumn<int>("wUnit");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("hUnit");
    QTest::addColumn<double>("h1");
    QTest::addColumn<int>("h1Unit");
    QTest::addColumn<double>("er");
    QTest::addColumn<QStringList>("lines");   // the report from the bound note or Z on
    // Traces whose logarithm's ratio lies close to 1, from the decimals typed
    // at 60 digits (last_digit_reference.py). The ratios rounded to doubles
    // printed C = 18232078.2139, 64636906.0538 and 64812389.8277 pF/inch
    // for the third, the fourth and the last.
    QTest::newRow("symmetric, W 0.0008 mm inside the edge") << 2 << 0.035 << 0 << 7.640 << 0 << 1.6 << 0 << 1.0 << 0 << 4.6
        << QStringList{"\tCharacteristic impedance    Z =     2.9881 mΩ",
                       "\tCapacitance per unit length C = 60813.4963 pF/inch",
                       "\tCapacitance per unit length C = 23942.3214 pF/cm",
                       "\tPropagation delay        Tpd  =   181.7155 ps/inch",
                       "\tPropagation delay        Tpd  =    71.5415 ps/cm"};
    QTest::newRow("symmetric in mil, a hair inside") << 2 << 1.055 << 0 << 186.419 << 0 << 38.989 << 0 << 27.582 << 1 << 53.54
        << QStringList{"\tCharacteristic impedance    Z =    41.3095 uΩ",
                       "\tCapacitance per unit length C = 15007276.0866 pF/inch",
                       "\tCapacitance per unit length C = 5908376.4120 pF/cm",
                       "\tPropagation delay        Tpd  =   619.9436 ps/inch",
                       "\tPropagation delay        Tpd  =   244.0723 ps/cm"};
    // 8H = 0.536 pi W to 3.1e-14: with 0.67 pi cut to 2.1048653, Z read 23.6296 uΩ
    QTest::newRow("symmetric, 3.1e-14 inside the edge") << 2 << 0.0 << 0 << 5622.203 << 0 << 1183.399 << 0 << 1.0 << 0 << 4.6
        << QStringList{"\tCharacteristic impedance    Z =     0.8687 pΩ",
                       "\tCapacitance per unit length C = 209184681790465.5883 pF/inch",
                       "\tCapacitance per unit length C = 82356173933254.1686 pF/cm",
                       "\tPropagation delay        Tpd  =   181.7155 ps/inch",
                       "\tPropagation delay        Tpd  =    71.5415 ps/cm"};
    QTest::newRow("asymmetric near the edge") << 3 << 0.724 << 0 << 2577.235 << 1 << 6140.943 << 1 << 141.646 << 0 << 1.0
        << QStringList{"\tCharacteristic impedance    Z =     4.6470 uΩ",
                       "\tCapacitance per unit length C = 18232078.2299 pF/inch",
                       "\tCapacitance per unit length C = 7177983.5551 pF/cm",
                       "\tPropagation delay        Tpd  =    84.7253 ps/inch",
                       "\tPropagation delay        Tpd  =    33.3564 ps/cm"};
    QTest::newRow("embedded near the edge") << 1 << 1.406 << 1 << 3189.535 << 1 << 472.592 << 1 << 10.844 << 0 << 48.54
        << QStringList{"\tCharacteristic impedance    Z =     8.2706 uΩ",
                       "\tCapacitance per unit length C = 64636906.0526 pF/inch",
                       "\tCapacitance per unit length C = 25447600.8081 pF/cm",
                       "\tPropagation delay        Tpd  =   534.5849 ps/inch",
                       "\tPropagation delay        Tpd  =   210.4665 ps/cm",
                       "\tEffective dielectric     Eeff =    39.8114"};
    QTest::newRow("embedded, bound, near the edge") << 1 << 0.035 << 0 << 7.431 << 0 << 1.05 << 0 << 1.0 << 0 << 4.6
        << QStringList{"Note: the cover fit gives Eeff = 3.6965, below the 3.9148 of the same trace uncovered; a cover can only slow the wave, so Eeff is taken as 3.9148",
                       "\tCharacteristic impedance    Z =     1.0142 mΩ",
                       "\tCapacitance per unit length C = 165283.6297 pF/inch",
                       "\tCapacitance per unit length C = 65072.2951 pF/cm",
                       "\tPropagation delay        Tpd  =   167.6352 ps/inch",
                       "\tPropagation delay        Tpd  =    65.9981 ps/cm",
                       "\tEffective dielectric     Eeff =     3.9148"};
    QTest::newRow("surface, a strip 3 million times its height") << 0 << 0.0 << 1 << 146.839 << 0 << 0.002 << 1 << 0.277 << 0 << 99.7
        << QStringList{"\tCharacteristic impedance    Z =    13.0527 uΩ",
                       "\tCapacitance per unit length C = 64812389.8268 pF/inch",
                       "\tCapacitance per unit length C = 25516688.9082 pF/cm",
                       "\tPropagation delay        Tpd  =   845.9798 ps/inch",
                       "\tPropagation delay        Tpd  =   333.0629 ps/cm",
                       "\tEffective dielectric     Eeff =    99.6997"};
}

void PcbCalcTest::impedanceToTheLastDigit()
{
    QFETCH(int, type);
    QFETCH(double, t);
    QFETCH(int, tUnit);
    QFETCH(double, w);
    QFETCH(int, wUnit);
    QFETCH(double, h);
    QFETCH(int, hUnit);
    QFETCH(double, h1);
    QFETCH(int, h1Unit);
    QFETCH(double, er);
    QFETCH(QStringList, lines);
    ImpedanceInput in = impedance(type, t, w, h, h1, er);
    in.t = impedanceLengthMm(t, tUnit);
    in.w = impedanceLengthMm(w, wUnit);
    in.h = impedanceLengthMm(h, hUnit);
    in.h1 = impedanceLengthMm(h1, h1Unit);
    const ImpedanceResult r = solveImpedance(in);
    QVERIFY(r.note.empty());
    // (the note on the formula's range, which most of these geometries pass, aside)
    QStringList report;
    for (const QString &line : qLines(pcb::impedanceReport(in, r)))
        if (!line.startsWith(QLatin1String("Note: outside the formula's range")))
            report << line;
    const int first = report.indexOf(lines.first());
    QVERIFY2(first > 0, qPrintable(report.join(QLatin1Char('\n'))));
    QCOMPARE(report.mid(first, lines.size()), lines);
}

void PcbCalcTest::crosstalkToTheLastDigit_data()
{
    QTest::addColumn<double>("rise");
    QTest::addColumn<double>("volt");
    QTest::addColumn<double>("parallel");
    QTest::addColumn<int>("parallelUnit");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("heightUnit");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("spacingUnit");
    QTest::addColumn<double>("er");
    QTest::addColumn<QStringList>("figures");   // dB, V
    // Y = 1 + (S/H)^2 a hair above 1, from the decimals typed at 60 digits
    // (last_digit_reference.py): 1 + (S/H)^2 in doubles printed 0.000 and
    // -1.93e-15 dB for the first two
    QTest::newRow("saturated, 0.001 mil apart over 9654.1 mm") << 107.0 << 5.0 << 3358.4 << 0 << 9654.1 << 0 << 0.001 << 1 << 46.69
        << QStringList{"-6.01e-17", "5.000"};
    QTest::newRow("0.004 mil apart over 8892.6 mm") << 0.4 << 5.0 << 94972.4 << 0 << 8892.6 << 0 << 0.004 << 1 << 28.56
        << QStringList{"-1.13e-15", "5.000"};
    QTest::newRow("K a hair below 1") << 3586.0 << 5.0 << 318125.1 << 0 << 10000.0 << 0 << 0.001 << 0 << 4.6
        << QStringList{"-0.0000000000288", "5.000"};
}

void PcbCalcTest::crosstalkToTheLastDigit()
{
    QFETCH(double, rise);
    QFETCH(double, volt);
    QFETCH(double, parallel);
    QFETCH(int, parallelUnit);
    QFETCH(double, height);
    QFETCH(int, heightUnit);
    QFETCH(double, spacing);
    QFETCH(int, spacingUnit);
    QFETCH(double, er);
    QFETCH(QStringList, figures);
    CrosstalkInput in;
    in.riseTimeNs = rise;
    in.sourceVolt = volt;
    in.er = er;
    in.parallelInch = crosstalkLengthInch(parallel, parallelUnit);
    in.heightInch = crosstalkLengthInch(height, heightUnit);
    in.spacingInch = crosstalkLengthInch(spacing, spacingUnit);
    const QStringList lines = qLines(crosstalkReport(in, solveCrosstalk(in)));
    QCOMPARE(lines.size(), 10);
    QCOMPARE((QStringList{lines.at(8).section(QLatin1Char('='), 1).trimmed().section(QLatin1Char(' '), 0, 0),
                          lines.at(9).section(QLatin1Char('='), 1).trimmed().section(QLatin1Char(' '), 0, 0)}),
             figures);
}

QTEST_APPLESS_MAIN(PcbCalcTest)
#include "tst_pcbcalc.moc"
