#pragma once
// Antenna designs: the rectangular microstrip patch, the axial-mode helix and
// the Yagi-Uda array. Lengths in millimetres, frequencies in MHz.

#include <string>
#include <vector>

// ------------------------------------------------------------------- patch

// The substrate-height unit box: "mm" (0) as entered, "mil" (1) converted; the
// box shows no position past them (units::unitPosition).
inline constexpr const char *patchHeightUnits[] = {"mm", "mil"};
double patchHeightMm(double value, int unitIndex);

struct PatchResult
{
    bool refused = false;
    std::string note;      // why there is no design
    double W = 0, eeff = 0, L = 0; // mm, -, mm
};

// Width for efficient radiation, the effective permittivity under the patch and
// the resonant length less the fringing extension at both ends.
PatchResult solvePatch(double hMm, double er, double fMHz);
std::vector<std::string> patchReport(double hMm, double er, double fMHz, const PatchResult &r);

// ------------------------------------------------------------------- helix

struct HelixResult
{
    double lambda = 0, Clambda = 0, D = 0, d = 0, S = 0, a = 0, R = 0, L = 0, conductor = 0;
    double gain = 0;          // dBi
    bool gainValid = false;   // the gain fit holds (above 3 dBi)
    double r1 = 0, r3 = 0;    // Fmax / Fmin at -1 dB and -3 dB
    double beamWidth = 0;     // degrees, half power
    double pitchAngle = 0;    // degrees
    bool inRange = true;      // an axial-mode helix where the formulas were fitted
};

HelixResult solveHelix(double turns, double spacingLambda, double fMHz);
std::vector<std::string> helixReport(double turns, double spacingLambda, double fMHz, const HelixResult &r);

// -------------------------------------------------------------------- Yagi

struct YagiResult
{
    double lambda = 0, dRatio = 0, DRatio = 0, boom = 0, boomDiameter = 0, elementDiameter = 0;
    double gain = 0;
    double reflector = 0, dipole = 0, dipolePosition = 0, director = 0;
    bool reflectorRaised = false; // the fit gave a reflector shorter than the dipole
    std::vector<double> directorPositions;
};

// elements counts the reflector and the dipole too.
YagiResult solveYagi(double fMHz, double elements);
std::vector<std::string> yagiReport(double fMHz, double elements, const YagiResult &r);
