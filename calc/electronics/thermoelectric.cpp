#include "calc/electronics/thermoelectric.h"

#include "calc/textformat.h"

namespace tec {

Result solve(const Input &in)
{
    Result r;
    if (in.imax == 0.0) {
        r.note = "Note: the module's maximum current is zero, so its data give no figures";
        return r;
    }
    if (in.k + in.g == 0.0) {
        r.note = "Note: neither the module nor the load conducts heat (both conductances are zero)";
        return r;
    }
    const double joule = in.i * in.i * in.r;
    r.s = (in.imax * in.imax * in.r * 0.5 + in.qmax) / in.imax;
    r.delta = (r.s * in.i - joule * 0.5 - in.qload) / (in.k + in.g);
    r.qc = in.qload + in.g * r.delta;
    r.power = joule;
    r.qh = r.qc + r.power;
    r.hot = in.ambient + in.rs * r.qh;
    r.cold = r.hot - r.delta;
    r.valid = true;
    return r;
}

double conductance(double qmax, double deltaTmax)
{
    return deltaTmax == 0.0 ? 0.0 : qmax / deltaTmax;
}

std::string labelText(double celsius)
{
    return formatText("%.1lf", celsius);
}

std::vector<std::string> report(const Input &in, const std::string &model, const std::string &coldText,
                                const std::string &hotText, const std::string &deltaText,
                                const std::string &note)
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
    lines.push_back(formatText(" 8) TEC thermal conductivity                = %6.2lf W/\u00b0C", in.k));
    lines.push_back(formatText(" 9) Heat sink thermal resistance            = %6.2lf \u00b0C/W", in.rs));
    lines.push_back(formatText("10) Ambient Temperature                     = %6.2lf \u00b0C", in.ambient));
    if (!note.empty())
        lines.push_back(note);
    lines.push_back(formatText("\tCold part temperature = %6s \u00b0C", coldText.c_str()));
    lines.push_back(formatText("\tHeat sink temperature = %6s \u00b0C", hotText.c_str()));
    lines.push_back(formatText("\tTemperature jump      = %6s \u00b0C", deltaText.c_str()));
    lines.emplace_back(" ");
    return lines;
}

} // namespace tec
