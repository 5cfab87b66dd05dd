// How long Evaluate takes on the pages whose figures are worked as enclosures
// (the coaxial cable, the twisted pair, the wire, the four trace impedances,
// the crosstalk), from the click to the last report line in the log pane (the
// real window, offscreen), over the inputs where those figures ask for the most
// bits: each box at the least and the most it takes, two lengths a thousandth
// of a millimetre apart (ratios a hair above 1), traces at the edge where a
// formula gives out, a trace in air (er 1) under the thickest cover, a
// coupling factor a hair below 1.
//
//   QT_QPA_PLATFORM=offscreen build/bin/exactpages_bench [rounds]
//
// Prints, for each page, how many inputs were evaluated, the mean and the
// slowest time of one Evaluate, and the inputs of the slowest; then how long
// each page's figures take worked to the most bits any is worked to, the
// bound on the work of a figure that lies on a half-way point of its last digit.

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bringtofront.h"
#include "calc/electronics/cable.h"
#include "calc/electronics/pcb.h"
#include "calc/electronics/wire.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

namespace {

// One input: a box with its value, or a list with its item.
struct Setting
{
    QWidget *widget;
    double value;
};

using Case = std::vector<Setting>;

void apply(const Case &c)
{
    for (const Setting &s : c) {
        if (auto *box = qobject_cast<QDoubleSpinBox *>(s.widget))
            box->setValue(s.value);
        else if (auto *whole = qobject_cast<QSpinBox *>(s.widget))
            whole->setValue(static_cast<int>(s.value));
        else if (auto *list = qobject_cast<QComboBox *>(s.widget))
            list->setCurrentIndex(static_cast<int>(s.value));
    }
}

std::string describe(const Case &c)
{
    std::string text;
    for (const Setting &s : c) {
        char item[160];
        std::snprintf(item, sizeof item, "%s%s %.17g", text.empty() ? "" : ", ",
                      s.widget->objectName().toLatin1().constData(), s.value);
        text += item;
    }
    return text;
}

struct Page
{
    const char *name;
    QWidget *item;   // the side list's item that brings the page to the front
    std::vector<Case> cases;
};

// Every combination of the values given for each input.
std::vector<Case> grid(const std::vector<std::vector<Setting>> &inputs)
{
    std::vector<Case> cases{Case{}};
    for (const std::vector<Setting> &choices : inputs) {
        std::vector<Case> next;
        for (const Case &c : cases) {
            for (const Setting &s : choices) {
                Case more = c;
                more.push_back(s);
                next.push_back(more);
            }
        }
        cases = next;
    }
    return cases;
}

std::vector<Setting> values(QWidget *w, std::initializer_list<double> list)
{
    std::vector<Setting> out;
    for (double v : list)
        out.push_back({w, v});
    return out;
}

std::vector<Page> pages(Ui_QuarvelClass &ui)
{
    std::vector<Page> all;

    // Coaxial cable: d and D in mm (0), cm (1) or inch (2), D a hair above d.
    Page coax{"coaxial cable", ui.page_10, {}};
    for (const auto &pair : std::vector<std::vector<double>>{{0.001, 0.002},
                                                            {0.001, 100000},
                                                            {99999.999, 100000},
                                                            {50000, 50000.001},
                                                            {1, 1.001},
                                                            {3937.008, 10000.001}}) {
        for (double er : {1.0, 2.3, 100000.0}) {
            const int unit = pair[0] == 3937.008 ? 2 : 0, outerUnit = pair[0] == 3937.008 ? 1 : 0;
            coax.cases.push_back({{ui.innerDiamCableUnitCB, double(unit)},
                                  {ui.innerDiamCoaxUnitCB, double(outerUnit)},
                                  {ui.innerDiamCable, pair[0]},
                                  {ui.innerDiamCoax, pair[1]},
                                  {ui.coaxDielectric, er}});
        }
    }
    all.push_back(coax);

    // Twisted pair: wires of diameter D, centres S apart.
    Page twisted{"twisted pair", ui.twistedPair, {}};
    for (const auto &pair : std::vector<std::vector<double>>{{0.001, 0.002},
                                                            {0.001, 100000},
                                                            {99999.999, 100000},
                                                            {1, 1.001},
                                                            {3937.007, 10000}}) {
        for (double er : {1.0, 2.3, 100000.0}) {
            const bool mixed = pair[0] == 3937.007;
            twisted.cases.push_back({{ui.innerDiamTwistUnitCB, mixed ? 2.0 : 0.0},
                                     {ui.wireSepTwistUnitLB, mixed ? 1.0 : 0.0},
                                     {ui.innerDiamTwist, pair[0]},
                                     {ui.wireSepTwist, pair[1]},
                                     {ui.twistDielectric, er}});
        }
    }
    all.push_back(twisted);

    // Wire: a gauge (0) or a diameter in mm (1), the length in m, cm, ft or
    // inches, the temperature, resistivity and coefficient at both ends.
    Page wire{"wire", ui.page_9,
              grid({{{ui.wireParameterUnitCB, 0}, {ui.wireParameterUnitCB, 1}},
                    values(ui.wireParameterSize, {0.001, 36, 61.694, 0.01, 100000}),
                    {{ui.wireParameterLengthCB, 0}, {ui.wireParameterLengthCB, 3}},
                    values(ui.wireParameterLength, {0.1, 9999999.9}),
                    values(ui.wireParameterTemp, {-273, 20, 10000}),
                    values(ui.wireParameterResistivity, {0.001, 100000}),
                    values(ui.wireParameterResistivityTemp, {0.000001, 100000})})};
    all.push_back(wire);

    // The four trace geometries in mm, each length at its ends, er 1 (in air)
    // and at the box's most, and the traces at the edges of their formulas.
    Page impedance{"trace impedance", ui.traceImpedance,
                   grid({values(ui.ztraceTypeCB, {0, 1, 2, 3}),
                         {{ui.ztraceThickUnitCB, 0}},
                         values(ui.ztraceThick, {0, 0.035, 99.999}),
                         values(ui.ztraceWidth, {0.001, 1, 10000}),
                         values(ui.ztraceHeight, {0.001, 200, 10000}),
                         values(ui.ztraceHeight1, {0.001, 1, 10000}),
                         values(ui.ztraceDielectric, {1, 1.01, 99.99})})};
    for (const auto &edge : std::vector<std::vector<double>>{
             // type, T, W, W unit, H, H unit, H1, H1 unit, er: a hair inside the edge
             {2, 0.035, 7.640, 0, 1.6, 0, 1, 0, 4.6},
             {2, 1.055, 186.419, 0, 38.989, 0, 27.582, 1, 53.54},
             {3, 0.724, 2577.235, 1, 6140.943, 1, 141.646, 0, 1},
             {1, 1.406, 3189.535, 1, 472.592, 1, 10.844, 0, 48.54},
             {1, 0.035, 7.431, 0, 1.05, 0, 1, 0, 4.6},
             {0, 0, 146.839, 0, 0.002, 1, 0.277, 0, 99.7},
             // 8H within 3.1e-14 of 0.67 pi 0.8W (a convergent of 0.067 pi)
             {2, 0, 5622.203, 0, 1183.399, 0, 1, 0, 4.6},
             // in air under covers of 200 and 10^7 times the trace's height
             {1, 0.035, 0.5, 0, 200, 0, 1, 0, 1},
             {1, 0, 0.001, 0, 10000, 0, 0.001, 0, 1}}) {
        impedance.cases.push_back({{ui.ztraceTypeCB, edge[0]},
                                   {ui.ztraceThickUnitCB, 0},
                                   {ui.ztraceThick, edge[1]},
                                   {ui.ztraceWidthUnitCB, edge[3]},
                                   {ui.ztraceWidth, edge[2]},
                                   {ui.ztraceHeightUnitCB, edge[5]},
                                   {ui.ztraceHeight, edge[4]},
                                   {ui.ztraceHeight1UnitCB, edge[7]},
                                   {ui.ztraceHeight1, edge[6]},
                                   {ui.ztraceDielectric, edge[8]}});
    }
    for (Case &c : impedance.cases) {
        if (c.size() == 7) {   // the grid's: every length in mm
            c.insert(c.begin() + 1, {{ui.ztraceWidthUnitCB, 0}, {ui.ztraceHeightUnitCB, 0}, {ui.ztraceHeight1UnitCB, 0}});
        }
    }
    all.push_back(impedance);

    // Crosstalk: rise time, voltage, run, height and spacing in mm, er; and a
    // run whose coupling factor lies 3.3e-12 below 1.
    Page crosstalk{"crosstalk", ui.traceCrossTalk,
                   grid({{{ui.ctLenParallelUnitCB, 0}},
                         {{ui.ctSubHeightUnitCB, 0}},
                         {{ui.ctTraceSpacingUnitCB, 0}, {ui.ctTraceSpacingUnitCB, 1}},
                         values(ui.ctRiseTime, {0, 0.1, 1000000000}),
                         values(ui.ctSourceVoltage, {0.1, 100000}),
                         values(ui.ctLenParallel, {0.1, 1000000}),
                         values(ui.ctSubHeight, {0.1, 10000}),
                         values(ui.ctTraceSpacing, {0.001, 10000}),
                         values(ui.ctDielectric, {1, 99.99})})};
    crosstalk.cases.push_back({{ui.ctLenParallelUnitCB, 0},
                               {ui.ctSubHeightUnitCB, 0},
                               {ui.ctTraceSpacingUnitCB, 0},
                               {ui.ctRiseTime, 3586},
                               {ui.ctSourceVoltage, 5},
                               {ui.ctLenParallel, 318125.1},
                               {ui.ctSubHeight, 10000},
                               {ui.ctTraceSpacing, 0.001},
                               {ui.ctDielectric, 4.6}});
    all.push_back(crosstalk);
    return all;
}

// The work of a figure that never prints alike at both ends: every figure of
// a page's report worked at each number of bits up to mostBits.
template <typename... Figures>
double toMostBits(const Figures &...figures)
{
    QElapsedTimer timer;
    timer.start();
    for (int bits = 64; bits <= mostBits; bits *= 2)
        (figures.at(bits), ...);
    return timer.nsecsElapsed() / 1e6;
}

void boundedWork()
{
    std::printf("figures worked to %d bits, as one at a half-way point of its last digit would be:\n", mostBits);
    cable::CoaxInput coax{ExactNumber(1), ExactNumber::decimal("1.001"), 4.6};
    const cable::CoaxResult c = cable::solveCoax(coax);
    std::printf("    coaxial cable %.3f ms\n", toMostBits(c.capacitance, c.inductance, c.impedance, c.cutoff, c.delay));
    cable::TwistedInput pair;
    pair.diameter = ExactNumber(1);
    pair.spacing = ExactNumber::decimal("1.001");
    pair.permittivity = 2.3;
    const cable::TwistedResult t = cable::solveTwisted(pair);
    std::printf("    twisted pair %.3f ms\n", toMostBits(t.impedance, t.delay, t.inductance, t.capacitance));
    wire::Input in;
    wire::setSize(in, 61.694, 0);
    in.lengthFt = wire::lengthFeet(1, 0);
    in.temperature = 20;
    in.resistivity = 1.724;
    in.tempCoefficient = 0.00393;
    wire::useMaterial(in, *wire::material(2));
    const wire::Result w = wire::solve(in);
    std::printf("    wire %.3f ms\n", toMostBits(w.resistance, w.diameterMm, w.areaMm2, w.weightKg));
    static const char *const names[4] = {"surface microstrip", "embedded microstrip", "symmetric stripline",
                                         "asymmetric stripline"};
    for (int type = 0; type < 4; ++type) {
        pcb::ImpedanceInput z;
        z.type = type;
        z.t = pcb::impedanceLengthMm(0.035, 0);
        z.w = pcb::impedanceLengthMm(1, 0);
        z.h = pcb::impedanceLengthMm(type == 1 ? 1.05 : 1.6, 0);
        z.h1 = pcb::impedanceLengthMm(1, 0);
        z.er = type == 1 ? 2 : 4.6;   // the embedded trace bound by the bare one's Eeff
        const pcb::ImpedanceResult r = pcb::solveImpedance(z);
        std::printf("    %s %.3f ms\n", names[type], toMostBits(r.z0, r.c0, r.tpd, r.eeff));
    }
    pcb::CrosstalkInput x;
    x.riseTimeNs = 10;
    x.sourceVolt = 5;
    x.er = 4.6;
    x.parallelInch = pcb::crosstalkLengthInch(50, 0);
    x.heightInch = pcb::crosstalkLengthInch(1.6, 0);
    x.spacingInch = pcb::crosstalkLengthInch(0.1, 0);
    const pcb::CrosstalkResult k = pcb::solveCrosstalk(x);
    std::printf("    crosstalk %.3f ms\n", toMostBits(k.coefficientDb, k.coupledVolt));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    Quarvel &window = QuarvelFixture::window();
    Ui_QuarvelClass &ui = window.ui;
    for (const Page &page : pages(ui)) {
        bringToFront(page.item);
        double total = 0.0, slowest = 0.0;
        std::string slowestCase;
        int clicks = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const Case &c : page.cases) {
                apply(c);
                QuarvelFixture::clearLog();
                QElapsedTimer timer;
                timer.start();
                ui.evaluatePB->click();
                const double ms = timer.nsecsElapsed() / 1e6;
                total += ms;
                ++clicks;
                if (ms > slowest) {
                    slowest = ms;
                    slowestCase = describe(c);
                }
            }
        }
        std::printf("%s, Evaluate to last log line: %d clicks, mean %.3f ms, slowest %.3f ms\n    (%s)\n", page.name,
                    clicks, total / clicks, slowest, slowestCase.c_str());
        std::fflush(stdout);
    }
    boundedWork();
    return 0;
}
