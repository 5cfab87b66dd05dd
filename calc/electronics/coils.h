#pragma once
// Air-core coils: the inductance of single-layer and multi-layer coils built
// from the mutual inductance of circular filaments, the skin-effect correction
// of a round wire, and the pull of a solenoid on its armature.
//
// Everything is in SI units (metres, hertz, henry) unless a name says otherwise.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/exactnumber.h"
#include "calc/units.h"

// Nagaoka's coefficient of a current sheet whose diameter / length ratio is x:
// exactly 1 for x = 0, falling towards 0 as the coil gets shorter.
double nagaokaCoefficient(double x);

// Mutual inductance (H) of two coaxial circular filaments of radii r1 and r2 at
// axial distance z, by the arithmetic-geometric mean. Needs z > 0 or r1 != r2.
double loopMutualInductance(double r1, double r2, double z);

// Inductance (H) of NL coaxial layers of NT turns each: layer k at radius
// r0 + k * pr, turns of a layer pa apart axially, wire diameter d. The sum runs
// over every pair of turns, one term for each distinct (layer pair, axial
// offset) with its count; NL and NT hold whole numbers. The terms are computed
// on every core and added in the order of the plain nested loop, so the result
// does not depend on the number of threads.
double multiLayerInductance(double d, double NL, double NT, double r0, double pa, double pr);
// The same with a given number of threads (0: one per core) and terms per
// chunk of work; threads = 1 is the plain loop.
double multiLayerInductance(double d, double NL, double NT, double r0, double pa, double pr, unsigned threads,
                            std::size_t chunkTerms);

// How many terms multiLayerInductance sums for NL layers of NT turns (self
// terms included); the multi-layer page refuses coils above coilPairLimit.
double multiLayerPairTerms(double NL, double NT);
constexpr double coilPairLimit = 1e8;

// Change (H/m) of a round wire's internal inductance, relative to direct
// current, at skin-depth ratio x = skin depth / conductor diameter: about 0 at
// low frequency, tending to -5e-8 at high frequency.
double skinEffectCorrection(double x);

// Pitch of a close-wound coil: the smallest pitch at which a wire of (insulated)
// diameter di fits beside the previous turn on a winding of diameter Dw. Not a
// number when the wire is wider than the winding's circumference / pi.
double minimumClosePitch(double di, double Dw);

// Skin depth in copper (1.72e-8 ohm m) at frequency f, divided by the conductor
// diameter dc.
double skinDepthRatio(double f, double dc);

// Bare conductor diameter (m) of American Wire Gauge n; the fraction of n is
// dropped, as a gauge is a whole number.
double coilAwgDiameter(double gauge);

// A conductor size in metres from a box whose unit list holds the lengths of
// units::mmInch and, after them, the gauge coilGaugeUnit (a number, see
// coilAwgDiameter). No list shows a position past those (units::unitPosition).
inline constexpr const char *coilGaugeUnit = "AWG";
double coilConductorDiameter(double value, int unitIndex);

// ---------------------------------------------------------------- single layer

enum class SingleCoilMode { Pitch = 0, Length = 1 };

// The units of the page's frequency box, to hertz, by its unit list's position.
inline constexpr units::Unit singleCoilHertz[] = {{"Hz", 1.0}, {"KHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};

struct SingleCoilInput
{
    double D = 0;          // former diameter; the turns' centres lie on D + di
    unsigned N = 1;        // turns
    SingleCoilMode mode = SingleCoilMode::Length;
    double lengthValue = 0; // the pitch or the coil length, by mode
    double f = 0;          // operating frequency, 0 = no skin-effect correction
    double dc = 0;         // bare conductor diameter
    double di = 0;         // wire diameter with insulation
};

// Rosa's round-wire corrections of the current sheet (Ks for a turn's own
// wire, Km for its neighbours) take the turns as close beside the winding's
// diameter. Up to a pitch of a quarter of the turns' diameter they meet the
// sum over the turns as coaxial loops within 1.2 % (two turns of wire as thick
// as the pitch, the worst); beyond it they part fast: 10 turns of 1 mm wire on
// 21 mm read +1.1 % at a pitch of 10 mm, +2.6 % at 20 mm and +21.7 % at 100
// mm, the figure rising again with the spacing while the loops' sum falls
// towards that of 10 single loops, and two turns of thick wire 1.5 diameters
// apart come out negative. There the page sums the loops instead.
constexpr double roundWireCorrectionPitchLimit = 0.25;

// The sums over the turns as loops count the wire that runs round the axis,
// not the run along it, which grows with the pitch: a coil stretched until its
// wire is more than this many times as long as its turns (pitch above
// sqrt(3) pi times the turns' diameter) is a nearly straight wire, and most of
// its inductance lies in what the sum leaves out (2 turns on 5.4 mm drawn out
// to 1 m sum to 0.022 uH, where the wire alone has some 1.7 uH). The page
// gives no inductance there, a note in its place.
constexpr double stretchedCoilLimit = 2.0;

struct SingleCoilResult
{
    std::vector<std::string> notes; // "Note: ..." lines, logged before the report
    double di = 0;             // insulated diameter actually used (never below dc)
    bool pitchAdjusted = false; // the pitch was raised to the close-wound minimum
    // The pitch is above roundWireCorrectionPitchLimit of the turns' diameter:
    // Ls + Lrw is the sum over the turns as loops (Lrw that sum less the
    // current sheet), and Ks and Km are not used.
    bool loopSum = false;
    // The wire is more than stretchedCoilLimit times as long as its turns:
    // the report gives a note in place of the inductance.
    bool stretched = false;
    double p = 0, l = 0, psi = 0;
    double K = 0, Ls = 0, Ks = 0, Km = 0, Lrw = 0;
    double lw = 0, x = 1, Li = 0, L = 0;
    double fieldGauss = 0;     // field at the coil's centre for 1 A
};

SingleCoilResult solveSingleCoil(const SingleCoilInput &in);
// The report: the notes first, then the title and the result lines.
std::vector<std::string> singleCoilReport(const SingleCoilInput &in, const SingleCoilResult &r);

// ----------------------------------------------------------------- multi layer

enum class CoilDiameterRef { Form = 0, InsideCC = 1, OutsideCC = 2, OutsideOverall = 3 };
enum class CoilAxialMode { Pitch = 0, LengthCC = 1, LengthOverall = 2 };
enum class CoilRadialMode { Pitch = 0, DepthCC = 1, DepthOverall = 2 };

struct MultiCoilInput
{
    unsigned NT = 1, NL = 1;
    CoilDiameterRef diameterRef = CoilDiameterRef::Form;
    double D = 0;
    CoilAxialMode axialMode = CoilAxialMode::Pitch;
    double axialValue = 0;
    CoilRadialMode radialMode = CoilRadialMode::Pitch;
    double radialValue = 0;
    double f = 0;
    double d = 0;   // bare conductor
    double di = 0;  // with insulation
    unsigned sides = 0; // 0: round; 3 or more: regular polygon
};

struct MultiCoilResult
{
    bool refused = false;
    bool stretched = false; // as in SingleCoilResult: no inductance in the report
    std::vector<std::string> notes;
    double di = 0;          // insulated diameter actually used (never below d)
    double Pa = 0, Lcc = 0, Pr = 0, Din = 0, Dout = 0;
    double r0 = 0, pr = 0;
    double lw = 0, x = 1, Ls = 0, Li = 0, L = 0;
};

MultiCoilResult solveMultiCoil(const MultiCoilInput &in);
std::vector<std::string> multiCoilReport(const MultiCoilInput &in, const MultiCoilResult &r);

// -------------------------------------------------------------------- solenoid

// Pull (N) of a solenoid of N turns carrying I amperes on its armature across
// an air gap: mu0 (N I)^2 A / (2 g^2). Area and gap only enter as A / g^2, so
// any one length unit will do (cm^2 and cm on the page). Worked from the
// decimals typed, exactly but for pi (ExactNumber::pi): the labels print
// figures of up to 49 digits (6.2831853071795864769…e40 N at the boxes'
// ends), where a double holds 17.
Figure solenoidForce(double turns, double current, double area, double gap);
// The pull as the page's three labels show it: N, kgf and lbf, each rounded
// once to 8 decimals, or three significant digits where 8 decimals would read 0.
std::array<std::string, 3> solenoidForceTexts(const Figure &newtons);
