#include "calc/electronics/antennas.h"

#include <cmath>

#include "calc/physics.h"
#include "calc/textformat.h"
#include "calc/units.h"

namespace {
constexpr double pi = physics::pi.value;
constexpr double lightSpeed = physics::speedOfLight.value; // m/s

// The wavelength in millimetres at fMHz megahertz.
double wavelengthMm(double fMHz)
{
    return lightSpeed / (fMHz * 1e6) * 1000.0;
}
} // namespace

// ------------------------------------------------------------------- patch

double patchHeightMm(double value, int unitIndex)
{
    // a mil is a thousandth of an inch
    return units::unitPosition(patchHeightUnits, unitIndex) == 1 ? value * units::millimetresPerInch / 1000.0 : value;
}

PatchResult solvePatch(double h, double er, double f)
{
    PatchResult r;
    // below 1 the patch would come out longer than half a wavelength in vacuum
    r.note = permittivityNote(er);
    if (!r.note.empty()) {
        r.refused = true;
        return r;
    }
    r.W = lightSpeed / (2.0 * f * 1000.0 * std::sqrt((er + 1.0) / 2.0));
    if (!(h > 0.0)) {
        r.refused = true;
        r.note = "Note: A patch needs a substrate: its height must be above 0";
        return r;
    }
    r.eeff = (er + 1.0) / 2.0 + (er - 1.0) / 2.0 * 1.0 / std::sqrt(1.0 + 12.0 * h / r.W);
    const double u = r.W / h;
    // Resonant length less twice the fringing extension
    // dL = 0.412 h (eeff + 0.3)(W/h + 0.264) / ((eeff - 0.258)(W/h + 0.8)).
    r.L = lightSpeed / (2.0 * f * 1000.0 * std::sqrt(r.eeff))
          - 0.824 * h * (r.eeff + 0.3) * (u + 0.264) / ((r.eeff - 0.258) * (u + 0.8));
    if (!(r.L > 0.0) || !std::isfinite(r.L)) {
        r.refused = true;
        r.note = "Note: No patch resonates on this substrate: the fringing fields outgrow the patch";
    }
    return r;
}

std::vector<std::string> patchReport(double h, double er, double f, const PatchResult &r)
{
    std::vector<std::string> lines;
    lines.push_back("Microstrip Patch Antenna Calculator");
    lines.push_back("Parameters:");
    // a height typed in mil keeps the digits of its exact conversion (63 mil: 1.6002 mm)
    lines.push_back(formatText("1) Substrate Height    = %s mm", echoNumber(h, 1, 5).c_str()));
    lines.push_back(formatText("2) Dielectric constant = %s", echoNumber(er, 1, 5).c_str()));
    lines.push_back(formatText("3) Frequency           = %s MHz", echoNumber(f, 1, 5).c_str()));
    if (r.refused) {
        lines.push_back(r.note);
        return lines;
    }
    lines.push_back(formatText("\tW = %s mm", resultNumber(r.W, 3, 7).c_str()));
    lines.push_back(formatText("\tL = %s mm", resultNumber(r.L, 3, 7).c_str()));
    return lines;
}

// ------------------------------------------------------------------- helix

HelixResult solveHelix(double N, double Sl, double f)
{
    HelixResult r;
    r.lambda = wavelengthMm(f);
    r.Clambda = 1.066 + 0.003 * (N - 5.0);
    r.D = r.Clambda * r.lambda / pi;
    r.d = 0.02 * r.lambda;
    r.S = Sl * r.lambda;
    r.a = 0.482 * r.d;
    r.R = 0.62 * r.lambda;
    r.L = N * r.S;
    r.conductor = std::sqrt((N * r.S) * (N * r.S) + (N * pi * r.D) * (N * pi * r.D));
    // The gain fit in terms of the pitch angle: tan(12.5 deg) over
    // tan(alpha) = S / C.
    const double g = 8.3 * std::pow(r.Clambda, std::sqrt(N + 2.0) - 1.0) * std::pow(N * Sl, 0.8)
                     * std::pow(std::tan(12.5 * pi / 180.0) / (Sl / r.Clambda), std::sqrt(N) / 2.0);
    r.gain = 10.0 * std::log10(g);
    // The bandwidth estimate needs a gain above 3 dBi; below it the spacing is so
    // far from an axial-mode helix that the fit means nothing.
    r.gainValid = r.gain > 3.0 && std::isfinite(r.gain);
    if (r.gainValid) {
        r.r1 = 1.07 * std::pow(0.91 * r.gain / (r.gain - 1.0), 1.33 / std::sqrt(N));
        r.r3 = 1.07 * std::pow(0.91 * r.gain / (r.gain - 3.0), 1.33 / std::sqrt(N));
    }
    r.beamWidth = 52.0 / (r.Clambda * std::sqrt(N * Sl));
    // Kraus's axial-mode range, where these design rules hold: a circumference
    // of 3/4 to 4/3 wavelengths and a pitch angle of 12 to 14 degrees.
    r.pitchAngle = std::atan(Sl / r.Clambda) * 180.0 / pi;
    r.inRange = r.Clambda >= 0.75 && r.Clambda <= 4.0 / 3.0 && r.pitchAngle >= 12.0 && r.pitchAngle <= 14.0;
    return r;
}

std::vector<std::string> helixReport(double N, double Sl, double f, const HelixResult &r)
{
    std::vector<std::string> lines;
    if (!r.inRange)
        lines.push_back(formatText("Note: Circumference %.3lf wavelengths and pitch angle %.1lf° lie outside the "
                                   "axial-mode range (0.75 .. 1.33 wavelengths, 12 .. 14°) of these formulas",
                                   r.Clambda, r.pitchAngle));
    lines.push_back("Helix antenna design");
    lines.push_back("Parameters:");
    lines.push_back(formatText("1) Frequency       = %s MHz", echoNumber(f, 1, 5).c_str()));
    // the turns box takes tenths of a turn
    lines.push_back(formatText("2) Number of turns = %s", echoNumber(N, 0, 5).c_str()));
    lines.push_back(formatText("3) Turn spacing    = %s wavelengths", echoNumber(Sl, 1, 5).c_str()));
    auto length = [&](const char *caption, double mm) {
        lines.push_back(formatText("\t%s = %s mm", caption, resultNumber(mm, 1, 6).c_str()));
    };
    length("Wavelength                         ", r.lambda);
    length("Ideal diameter (internal)         D", r.D);
    if (r.gainValid)
        lines.push_back(formatText("\tGain                                = %6.1lf dBi", r.gain));
    length("Conductor diameter                d", r.d);
    length("Winding step (between centers)    S", r.S);
    length("Separation of the adapter section a", r.a);
    length("Total conductor length             ", r.conductor);
    length("Minimum reflector diameter        R", r.R);
    length("Total antenna length              L", r.L);
    lines.push_back("Performance:");
    if (!r.gainValid) {
        lines.push_back("Note: This turn spacing lies outside the range of the helix formulas "
                        "(gain below 3 dBi): no gain, bandwidth or beam width");
        return lines;
    }
    lines.push_back(formatText("\tBandwidth  (@ -1dB)       Fmax/Fmin = %6.2lf", r.r1));
    lines.push_back(formatText("\tBandwidth  (@ -1dB)            Fmax = %6.2lf MHz", f * std::sqrt(r.r1)));
    lines.push_back(formatText("\tBandwidth  (@ -1dB)            Fmin = %6.2lf MHz", f / std::sqrt(r.r1)));
    lines.push_back(formatText("\tBandwidth  (@ -3dB)       Fmax/Fmin = %6.2lf", r.r3));
    lines.push_back(formatText("\tBandwidth  (@ -3dB)            Fmax = %6.2lf MHz", f * std::sqrt(r.r3)));
    lines.push_back(formatText("\tBandwidth  (@ -3dB)            Fmin = %6.2lf MHz", f / std::sqrt(r.r3)));
    lines.push_back(formatText("\tBeam width (@ -3dB)                 = %s degree", resultNumber(r.beamWidth, 2, 6).c_str()));
    return lines;
}

// -------------------------------------------------------------------- Yagi

YagiResult solveYagi(double f, double N)
{
    YagiResult r;
    const double lambda = wavelengthMm(f);
    r.lambda = lambda;
    const double B = (N - 1.0) * 0.2; // boom length in wavelengths
    const double ratio = 5.0 / lambda; // a 5 mm tube over the wavelength

    if (ratio <= 0.002) {
        r.DRatio = 0.002;
        r.boomDiameter = 0.002 * lambda;
    } else if (ratio >= 0.04) {
        r.DRatio = 0.04;
        r.boomDiameter = 0.04 * lambda;
    } else {
        r.DRatio = ratio;
        r.boomDiameter = 5.0;
    }
    if (ratio <= 0.001) {
        r.dRatio = 0.001;
        r.elementDiameter = 0.001 * lambda;
    } else if (ratio >= 0.04) {
        r.dRatio = 0.04;
        r.elementDiameter = 0.04 * lambda;
    } else {
        r.dRatio = ratio;
        r.elementDiameter = 5.0;
    }

    // Lengths and positions are fractions of the wavelength, kept as computed:
    // whole millimetres would merge the elements of a millimetre-wave design
    // (at 24 GHz the 6.025 mm dipole and the 2.5 mm spacing).
    r.boom = B * lambda;
    // The mean of three published fits of gain against boom length.
    r.gain = std::round((10.0 * std::log10(5.4075 * B + 4.25) + (3.39 * std::log(B) + 9.15)
                         + (7.773 * std::log10(B) + 9.28))
                        / 3.0 * 10.0)
             / 10.0;

    const double x = r.dRatio;
    r.dipole = 0.482 * lambda;
    r.dipolePosition = 0.2 * lambda;
    r.reflector = (0.4593 - 0.005 * std::log(x)) * lambda;
    // Thick elements shorten the fitted reflector faster than the fixed dipole;
    // a reflector shorter than the driven element would direct instead of reflect.
    if (r.reflector < r.dipole) {
        r.reflector = r.dipole;
        r.reflectorRaised = true;
    }
    const double Ld = (2008.3 * x * x * x - 44674.0 * x * x * x * x + 23.178 * x * x - 3.1463 * x + 0.4675) * lambda
                      + (0.5 * r.DRatio + 0.002) * lambda;
    r.director = Ld;
    for (int j = 1; N > j + 1; ++j)
        r.directorPositions.push_back((j + 1) * 0.2 * lambda);
    return r;
}

std::vector<std::string> yagiReport(double f, double N, const YagiResult &r)
{
    std::vector<std::string> lines;
    if (r.reflectorRaised)
        lines.push_back("Note: Reflector lengthened to the dipole's length (the fit for elements this thick "
                        "gives a shorter one)");
    lines.push_back("Yagi antenna design");
    lines.push_back("Parameters:");
    lines.push_back(formatText("1) Frequency = %5.1lf MHz", f));
    lines.push_back(formatText("2) Elements  = %5.0lf", N));
    lines.push_back(formatText("\tWavelength             = %8.3lf mm", r.lambda));
    lines.push_back(formatText("\td/lambda               = %8.3lf (min.: 0.001 , max.: 0.04)", r.dRatio));
    lines.push_back(formatText("\tD/lambda               = %8.3lf (min.: 0.001 , max.: 0.04)", r.DRatio));
    lines.push_back(formatText("\tBoomlength             = %8.3lf mm", r.boom));
    lines.push_back(formatText("\tDiameter of Boom       = %8.3lf mm", r.boomDiameter));
    lines.push_back(formatText("\tDiam. parasitic elem.  = %8.3lf mm", r.elementDiameter));
    lines.push_back(formatText("\tGain                   = %8.3lf dB", r.gain));
    lines.push_back(formatText("\tReflector Length       = %8.3lf mm", r.reflector));
    lines.push_back(formatText("\tReflector Position     = %8.3lf mm", 0.0));
    lines.push_back(formatText("\tDipole Length          = %8.3lf mm", r.dipole));
    lines.push_back(formatText("\tDipole Position        = %8.3lf mm", r.dipolePosition));
    for (size_t j = 0; j < r.directorPositions.size(); ++j) {
        lines.push_back(formatText("\tDirector [%2d] Length   = %8.3lf mm", int(j + 1), r.director));
        lines.push_back(formatText("\tDirector [%2d] Position = %8.3lf mm", int(j + 1), r.directorPositions[j]));
    }
    return lines;
}
