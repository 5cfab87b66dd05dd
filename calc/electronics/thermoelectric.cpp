#include "calc/electronics/thermoelectric.h"

#include "calc/physics.h"
#include "calc/textformat.h"

#include <algorithm>
#include <cmath>

namespace tec {

namespace {

constexpr double zeroCelsius = physics::zeroCelsius.value; // K
// A temperature difference below this is the rounding of two equal
// temperatures (their doubles near 300 K lie 6e-14 apart), not a figure: far
// below what any thermometer reads, far above that rounding.
constexpr double negligible = 1e-9; // degC

double withoutNoise(double celsius)
{
    return std::fabs(celsius) < negligible ? 0.0 : celsius;
}

} // namespace

Result solve(const Input &in)
{
    Result r;
    if (in.imax == 0.0) {
        r.notes.push_back("Note: the module's maximum current is zero, so its data give no figures");
        return r;
    }
    if (in.k + in.g == 0.0) {
        r.notes.push_back("Note: neither the module nor the load conducts heat (both conductances are zero)");
        return r;
    }
    // The module's own corner, Imax without load on an ideal heat sink at the
    // ambient, has its cold side Qmax / K below the ambient. When that is at or
    // below absolute zero the figures belong to no module (K too small for
    // Qmax), and nothing computed from them can be.
    if (in.qmax >= in.k * (in.ambient + zeroCelsius)) {
        r.notes.push_back(formatText("Note: with K = %s W/\u00b0C the module's figures would cool its cold side "
                                     "to absolute zero or below (Qmax / K is at least the ambient's absolute "
                                     "temperature): K is too small for Qmax, so no temperatures are shown",
                                     echoNumber(in.k, 2).c_str()));
        return r;
    }
    // Qmax is what the module pumps at Imax without a temperature difference,
    // and Imax, the current of the largest difference, is at most the current
    // that pumps most, S / R here: so Qmax >= Imax^2 R / 2. Data below that
    // say a smaller current pumps more than the module's maximum: they cannot
    // come from one module, and the module constant they give is no module's.
    const double halfJouleAtImax = in.imax * in.imax * in.r * 0.5;
    if (in.qmax < halfJouleAtImax) {
        // (printed to the digits that part them: 5.00 W typed is below 5.005 W)
        const auto [qmax, halfJoule] = partedTexts(in.qmax, halfJouleAtImax, 2);
        r.notes.push_back(formatText("Note: Qmax (%s W) is below Imax\u00b2\u00b7R / 2 (%s W): a current below Imax "
                                     "would pump more than the module's maximum heat transfer, so these figures "
                                     "cannot belong to one module and no temperatures are shown",
                                     qmax.c_str(), halfJoule.c_str()));
        return r;
    }
    // A current beyond the data sheet's maximum: the module's figures were
    // measured up to Imax and say nothing past it.
    if (in.i > in.imax)
        r.notes.push_back(formatText("Note: the drive current (%.2lf A) is above the module's maximum current "
                                     "Imax (%.2lf A): the module is driven outside its ratings",
                                     in.i, in.imax));
    const double joule = in.i * in.i * in.r;
    r.s = (in.imax * in.imax * in.r * 0.5 + in.qmax) / in.imax;
    // The cold side's balance gives Tc = a + b Th.
    const double b = in.k / (in.k + in.g);
    const double a = (in.qload + in.g * in.ambient - r.s * in.i + joule * 0.5) / (in.k + in.g);
    // The hot side's, for a Seebeck coefficient alpha: Th = num / den.
    double hot = in.ambient;
    bool settled = false;
    for (int step = 0; step < 200 && !settled; ++step) {
        const double kelvin = hot + zeroCelsius;
        if (!(kelvin > 0))
            break;
        const double alpha = r.s / kelvin;
        const double den = 1.0 + in.rs * (in.g * b - alpha * in.i * (1.0 - b));
        if (!(den > 0))
            break;
        const double num =
            in.ambient + in.rs * (in.qload + in.g * in.ambient - in.g * a + joule - alpha * in.i * a);
        const double next = num / den;
        settled = std::fabs(next - hot) <= 1e-12 * std::max(1.0, std::fabs(next));
        hot = next;
    }
    if (!settled || !std::isfinite(hot)) {
        r.notes.push_back("Note: no steady state: the heat sink cannot carry away the heat the module gives it");
        return r;
    }
    const double cold = a + b * hot;
    // The balance holds only for temperatures that can be: a side at or below
    // absolute zero means the module was asked to pump more than exists.
    if (!(cold > -zeroCelsius) || !(hot > -zeroCelsius)) {
        r.notes.push_back(std::string("Note: the heat balance puts the ") + (cold > -zeroCelsius ? "hot" : "cold")
                          + " side at or below absolute zero: the module cannot take that much heat away, so "
                            "no temperatures are shown");
        return r;
    }
    r.hot = hot;
    r.cold = cold;
    r.delta = withoutNoise(r.hot - r.cold);
    if (r.delta < 0)
        r.notes.push_back("Note: the temperature jump is negative: the cold side ends warmer than the hot side, "
                          "so the module heats its load instead of cooling it");
    r.seebeck = r.s / (r.hot + zeroCelsius);
    r.qc = in.qload + in.g * (in.ambient - r.cold);
    r.power = joule + r.seebeck * in.i * r.delta;
    r.qh = r.qc + r.power;
    // No refrigerator beats Carnot: lifting Qc from Tc to Th takes at least
    // Qc (Th - Tc) / Tc of work (kelvin). The model's Peltier heat S I stays
    // that of the hot side, so where the data stretch it (a small R and K,
    // driven far above Imax) its balance can ask for less; such temperatures
    // cannot be.
    const double coldKelvin = r.cold + zeroCelsius;
    if (r.qc > 0 && r.delta > 0 && r.qc * r.delta > coldKelvin * r.power) {
        const auto [cop, carnot] = partedTexts(r.qc / r.power, coldKelvin / r.delta, 3, 'g');
        r.notes.push_back(formatText("Note: these figures would lift %.3g W from %.1lf \u00b0C to %.1lf \u00b0C with "
                                     "%.3g W, a COP of %s above Carnot's %s: they break the second law of "
                                     "thermodynamics, so no temperatures are shown",
                                     r.qc, r.cold, r.hot, r.power, cop.c_str(), carnot.c_str()));
        return r;
    }
    r.valid = true;
    return r;
}

double conductance(double qmax, double deltaTmax)
{
    return deltaTmax == 0.0 ? 0.0 : qmax / deltaTmax;
}

std::string labelText(double celsius)
{
    // A small figure keeps its digits (a jump of -0.00143 degC is not -0.0);
    // rounding noise reads 0.0, never -0.0.
    return formatResult("%.1lf", withoutNoise(celsius));
}

std::vector<std::string> report(const Input &in, const std::string &model, const std::string &coldText,
                                const std::string &hotText, const std::string &deltaText,
                                const std::vector<std::string> &notes)
{
    std::vector<std::string> lines;
    lines.emplace_back("TEC calculator");
    lines.emplace_back("Parameters:");
    lines.push_back(" 1) Peltier model: " + model);
    lines.push_back(formatText(" 2) Maximum heat transfer Qmax              = %6.2lf W", in.qmax));
    lines.push_back(formatText(" 3) TEC resistance                          = %6.2lf \u03a9", in.r));
    lines.push_back(formatText(" 4) TEC drive current                       = %6.2lf A", in.i));
    lines.push_back(formatText(" 5) TEC max current                         = %6.2lf A", in.imax));
    lines.push_back(formatText(" 6) Heat produced by thermal load           = %6.3lf W", in.qload));
    lines.push_back(formatText(" 7) Conductivity of thermal load to ambient = %9.6lf W/\u00b0C", in.g));
    lines.push_back(formatText(" 8) TEC thermal conductivity                = %9.6lf W/\u00b0C", in.k));
    lines.push_back(formatText(" 9) Heat sink thermal resistance            = %6.2lf \u00b0C/W", in.rs));
    lines.push_back(formatText("10) Ambient Temperature                     = %6.2lf \u00b0C", in.ambient));
    lines.insert(lines.end(), notes.begin(), notes.end());
    lines.push_back(formatText("\tCold part temperature = %6s \u00b0C", coldText.c_str()));
    lines.push_back(formatText("\tHeat sink temperature = %6s \u00b0C", hotText.c_str()));
    lines.push_back(formatText("\tTemperature jump      = %6s \u00b0C", deltaText.c_str()));
    lines.emplace_back(" ");
    return lines;
}

} // namespace tec
