// A result that is not zero never reads as 0: where the fixed decimals of a
// report line or a label would print it as zero, it prints with three
// significant digits. One table over the calculator pages (expected lines from
// small_results.py, each worked out from the physics), and the line formatter
// itself; beside it the figures in "%g" layout rounded once from their exact
// values (by hand).

#include <QtTest>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "calc/conversion/airflow.h"
#include "calc/conversion/radiation.h"
#include "calc/conversion/unitconverters.h"
#include "calc/electronics/coils.h"
#include "calc/electronics/divider.h"
#include "calc/electronics/eseries.h"
#include "calc/electronics/fordummies.h"
#include "calc/electronics/powersupply.h"
#include "calc/electronics/rlc.h"
#include "calc/electronics/stepmotor.h"
#include "calc/exactnumber.h"
#include "calc/mechanics/beam.h"
#include "calc/mechanics/metalweight.h"
#include "calc/mechanics/motion.h"
#include "calc/textformat.h"
#include "reportlines.h"

class SmallResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void formatter_data();
    void formatter();
    void significantFigures_data();
    void significantFigures();
};

namespace {

template <std::size_t N>
QStringList qLines(const std::array<std::string, N> &texts)
{
    return ::qLines(std::vector<std::string>(texts.begin(), texts.end()));
}

} // namespace

void SmallResultsTest::pages_data()
{
    QTest::addColumn<QStringList>("lines");     // what the page prints
    QTest::addColumn<QStringList>("expected");  // lines that must be among them

    using namespace mechanics;
    {
        VibrationInput in{10.0, 1e5, 10.0, 1.0};
        QTest::newRow("vibration amplitude 1.0e-4 m") << qLines(vibrationReport(in, solveVibration(in)))
            << QStringList{"\tAmplitude       : 0.000100 m"};
    }
    {
        FallingInput in{1.0, 1e6, 0.001};
        QTest::newRow("falling 1e6 m onto 1 mm") << qLines(fallingReport(in, solveFalling(in)))
            << QStringList{"\tDeceleration time: 4.52e-07 s"};
    }
    {
        ImpactInput in{0.001, 0.001, 1e6};
        QTest::newRow("impact of 1 g at 1 mm/s") << qLines(impactReport(in, solveImpact(in)))
            << QStringList{"\tImpact force     : 1.00e-12 N, 1.02e-13 Kg", "\tDeceleration as g: 1.02e-10 g"};
    }
    {
        // The page's start case: a steel cube 1 m on a side, 1 m long, 1 kg.
        BeamInput in;
        in.section = BeamSolidRectangle;
        in.materialName = "Steel";
        in.length = in.width = in.height = {1.0, 0, "m"};
        in.load = {1.0, 0, "Kg"};
        QTest::newRow("beam at the page's start") << qLines(beamReport(in, solveBeam(in)))
            << QStringList{"\tDeflection     : 1.90e-07 mm", "\tDeflection     : 7.47e-09 inch"};
    }
    {
        MetalWeightInput in;
        in.material = 11;   // Aluminum 6061
        in.shape = MetalRound;
        in.shapeName = "Round";
        in.first = {"Diameter", 0.01, 3, "mm"};
        in.length = {"Length", 1.0, 3, "mm"};
        QTest::newRow("metal wire 0.01 mm x 1 mm") << qLines(metalWeightReport(in, solveMetalWeight(in)))
            << QStringList{"\tWeight: 4.71e-10 lb", "\tWeight: 2.13e-10 Kg", "\tWeight: 2.13e-07 g"};
    }
    {
        RlcInput in;
        in.config = static_cast<int>(RlcConfig::RlcSeries);
        in.R = Figure::typed(1e6);
        in.L = Figure::typed(1e-6);
        in.C = Figure::typed(1.0);
        in.f = Figure::typed(50.0);
        QTest::newRow("series RLC, Q of 1e-9") << qLines(rlcReport(in))
            << QStringList{"\tQuality factor           Q = 1.00e-09"};
    }
    QTest::newRow("NE555 pulse of 1.1 ps") << qLines(ne555::report(0, 1.0, 1.0, 1e-12))
        << QStringList{"555 Pulse width =   1.10e-12 s, 1.10e-09 ms"};
    QTest::newRow("LED at 1 uA") << qLines(led::report(led::solve(3.0, 2.0, 1e-6)))
        << QStringList{"R = 1000000.0 \u03a9, Rw = 1.00e-06 W"};
    {
        lm317::Input in;
        in.vin = 10.0;
        in.vout = 5.0;
        in.current = 1e-5;
        in.thetaJA = 50.0;
        QTest::newRow("LM317 power label at 10 uA")
            << QStringList{qText(lm317::powerText(lm317::solve(in).power))} << QStringList{"5.00e-05 W"};
    }
    {
        const StepMotorOutput out = stepmotor::solve(1.0, 1.0, 1000.0, 10000);
        QTest::newRow("step motor at 5e-5 rev/s")
            << qLines(stepmotor::report(1.0, 1.0, 1000.0, 10000, out)) + QStringList{qText(stepmotor::labelText(out.speed))}
            << QStringList{"\tSpeed    : 5.00e-05 rev/s", "5.00e-05"};
    }
    {
        psu::MultiplierInput in;
        in.stages = 2;
        in.vin = 100;
        in.hz = 50;
        in.load = 1e-6;
        in.capValue = 1.0;
        in.capFactor = 1.0;
        QTest::newRow("voltage multiplier at 1 uA")
            << QStringList{qText(psu::multiplierText(psu::solveMultiplier(in)))}
            << QStringList{"Eout = 565.7 V : Edrop = 1.40e-07 V : Eripple = 6.00e-08 V"};
    }
    {
        // A finder row 2e-6 off the wanted value: its error is not +0.000 %.
        ResistorFinderResult found;
        ResistorCombination row;
        row.r1 = row.combined = 1000.0;
        row.error = 1000.0 / 1000.002 - 1.0;
        found.rows = {row};
        const QStringList lines = qLines(resistorFinderReport(1000.002, ESeries::E96, found));
        QTest::newRow("resistor finder, error of 2e-6") << QStringList{lines.value(1).section(' ', -1)}
            << QStringList{"(-0.000200%)"};
    }
    {
        DividerResult pairs;
        pairs.pairs = {{1.0, 1.0}};
        QTest::newRow("divider 2e-9 off") << qLines(dividerReport(10.0, 5.00000001, 1000, pairs))
            << QStringList{"Real voltage output: 5.000V, Error: -2.00e-07%\n"};
    }
    QTest::newRow("solenoid pull labels") << qLines(solenoidForceTexts(solenoidForce(1, 0.001, 1.0, 10.0)))
        << QStringList{"6.28e-15", "6.41e-16", "1.41e-15"};
    {
        conversion::AirFlowInput in;
        in.value = 1e-6;
        in.unit = 5;   // L/s
        in.rectangular = true;
        in.height = in.width = 1.0;
        in.rectUnit = 0;   // in
        QTest::newRow("air flow of 1e-6 L/s") << qLines(conversion::airFlowTexts(conversion::solveAirFlow(in)))
            << QStringList{"0.000305", "1.55e-06", "3.47e-06", "2.12e-06", "3.60e-06", "1.00e-06"};
    }
}

void SmallResultsTest::pages()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, lines.join('\n'))));
}

void SmallResultsTest::formatter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero stays zero") << qText(formatResult("%7.3lf m", 0.0)) << "  0.000 m";
    QTest::newRow("minus zero stays as printf prints it") << qText(formatResult("%.1f", -0.0)) << "-0.0";
    QTest::newRow("a figure with a digit is kept") << qText(formatResult("%7.3lf", 0.0006)) << "  0.001";
    QTest::newRow("below the decimals") << qText(formatResult("%7.3lf", 0.0004)) << "0.000400";
    QTest::newRow("negative, below the decimals") << qText(formatResult("%.2f V", -0.001)) << "-0.00100 V";
    QTest::newRow("width kept") << qText(formatResult("[%12.1lf]", 0.01)) << "[      0.0100]";
    QTest::newRow("left-aligned") << qText(formatResult("[%-9.0f]", 0.25)) << "[0.250    ]";
    QTest::newRow("star width and precision") << qText(formatResult("%*.*f", 8, 2, 0.001)) << " 0.00100";
    QTest::newRow("other conversions as printf") << qText(formatResult("%d) %s = %u %c %5.1e %g %%", 3, "R", 7u, 'x', 1e-9, 2e-9))
        << "3) R = 7 x 1.0e-09 2e-09 %";
    QTest::newRow("long conversions") << qText(formatResult("%ld %lld %zu", 1L, 2LL, std::size_t(3))) << "1 2 3";
    QTest::newRow("infinity as printf") << qText(formatResult("%.3f", std::numeric_limits<double>::infinity())) << "inf";
    QTest::newRow("label text") << qText(nonZeroText(3e-9, 8)) << "3.00e-09";
    QTest::newRow("label text, a figure with a digit") << qText(nonZeroText(0.01972920, 8)) << "0.01972920";
    // No digit a double does not hold: past its shortest decimal, zeros (by
    // hand: 1e23's double reads back from "1e23"; printf writes its binary
    // expansion, 99999999999999991611392).
    QTest::newRow("past a double's digits") << qText(formatResult("%.0f", 1e23)) << "100000000000000000000000";
    QTest::newRow("past a double's digits, sign") << qText(formatResult("%+.2f", 1e23))
                                                  << "+100000000000000000000000.00";
    QTest::newRow("past a double's digits, left") << qText(formatResult("[%-28.1f]", -1e23))
                                                  << "[-100000000000000000000000.0 ]";
    QTest::newRow("past a double's digits, zeros") << qText(formatResult("%030.1f", 1e23))
                                                   << "0000100000000000000000000000.0";
    QTest::newRow("past a double's digits, point") << qText(formatResult("%#.0f", 1e23)) << "100000000000000000000000.";
    QTest::newRow("past a double's digits, label") << qText(nonZeroText(6.283185307179587e40, 8))
                                                   << "62831853071795870000000000000000000000000.00000000";
    QTest::newRow("past a double's digits, result") << qText(resultNumber(1e23, 3, 30))
                                                    << "  100000000000000000000000.000";
    QTest::newRow("within a double's digits") << qText(formatResult("%.3f", 123456789012.345)) << "123456789012.345";
    // Two figures a note puts one below the other, printed alike with the
    // digits that part them (by hand: 10.01 / 2 is 5.005; 2.5004 and 2.5001
    // part at their fifth significant digit; 1 and the next double at 16 decimals).
    const auto parted = [](const std::pair<std::string, std::string> &texts) {
        return qText(texts.first + " | " + texts.second);
    };
    QTest::newRow("parted: apart at the decimals asked") << parted(partedTexts(8.2, 390000, 2)) << "8.20 | 390000.00";
    QTest::newRow("parted: alike at two decimals") << parted(partedTexts(5.0, 10.01 / 2, 2)) << "5.000 | 5.005";
    QTest::newRow("parted: significant digits") << parted(partedTexts(2.5004, 2.5001, 3, 'g')) << "2.5004 | 2.5001";
    QTest::newRow("parted: a double apart") << parted(partedTexts(1.0, std::nextafter(1.0, 2.0), 2))
                                            << "1.0000000000000000 | 1.0000000000000002";
    QTest::newRow("parted: equal") << parted(partedTexts(3, 3, 2)) << "3.00 | 3.00";
}

void SmallResultsTest::formatter()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void SmallResultsTest::significantFigures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto exact = [](const char *decimal) { return Figure(ExactNumber::decimal(decimal)); };
    // six significant digits, halves away from zero (printf takes the even one)
    QTest::newRow("a true half goes up") << qText(significantText(exact("1140.625"), 6)) << "1140.63";
    QTest::newRow("and down, negative") << qText(significantText(exact("-1140.625"), 6)) << "-1140.63";
    QTest::newRow("a hair below half") << qText(significantText(exact("1140.6249999999"), 6)) << "1140.62";
    QTest::newRow("zeros dropped") << qText(significantText(exact("2.5"), 6)) << "2.5";
    QTest::newRow("whole number") << qText(significantText(exact("1000"), 6)) << "1000";
    QTest::newRow("up into the next power of ten") << qText(significantText(exact("999999.5"), 6)) << "1e+06";
    QTest::newRow("from 10^6 in powers of ten") << qText(significantText(exact("1140625"), 6)) << "1.14063e+06";
    QTest::newRow("down to 1e-4 in place") << qText(significantText(exact("0.000123456789"), 6)) << "0.000123457";
    QTest::newRow("below 1e-4 in powers of ten") << qText(significantText(exact("0.00001234565"), 6))
                                                 << "1.23457e-05";
    QTest::newRow("huge") << qText(significantText(exact("1e22"), 6)) << "1e+22";
    QTest::newRow("zero") << qText(significantText(exact("0"), 6)) << "0";
    // at most some decimals, where that is coarser
    QTest::newRow("two decimals, a half") << qText(significantText(exact("52.375"), 6, 2)) << "52.38";
    QTest::newRow("six digits, not two decimals first") << qText(significantText(exact("10049.251"), 6, 2))
                                                        << "10049.3";
    QTest::newRow("rounds to 0 at two decimals") << qText(significantText(exact("0.004"), 6, 2)) << "0";
    // zeros kept, as "%#.3g"
    QTest::newRow("zeros kept") << qText(significantText(exact("0.0000025"), 3, anyDecimals, true)) << "2.50e-06";
    QTest::newRow("zeros kept in place") << qText(significantText(exact("0.0033"), 3, anyDecimals, true))
                                         << "0.00330";
    QTest::newRow("zeros kept, whole") << qText(significantText(exact("100"), 3, anyDecimals, true)) << "100.";
    // a figure held in the wide type: its binary value, rounded once
    QTest::newRow("binary half") << qText(significantText(Figure(0.125L), 2)) << "0.13";
    QTest::newRow("infinity as printf") << qText(significantText(Figure(HUGE_VALL), 6)) << "inf";
}

void SmallResultsTest::significantFigures()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QTEST_APPLESS_MAIN(SmallResultsTest)
#include "tst_smallresults.moc"
