#include "calc/electronics/jfet.h"

#include <cmath>
#include <limits>

namespace {

const double notAvailable = std::numeric_limits<double>::quiet_NaN();

} // namespace

Jfet1Output jfet1Solve(const Jfet1Input &in)
{
    Jfet1Output out;
    out.vd = out.vs = out.vg = out.gain = out.zo = out.rs = out.rd = out.id = out.gm = notAvailable;
    out.zi = in.rg;
    if (!(in.idss > 0.0)) {
        out.notes.push_back("Note: Idss must be above 0");
        return out;
    }
    if (!(in.vp < 0.0)) {
        out.notes.push_back("Note: an N-channel JFET has a negative pinch-off voltage Vp");
        return out;
    }
    if (in.vgs > 0.0) {
        out.notes.push_back("Note: a Vgs above 0 V forward-biases the gate junction");
        return out;
    }
    if (in.vgs <= in.vp) {
        out.notes.push_back("Note: at a Vgs at or below Vp the JFET is cut off");
        return out;
    }
    const double pinch = -in.vp; // |Vp|
    // Drain current at the wanted bias and the source resistor that sets it:
    // the self-bias line through that point crosses the square law there, so
    // the circuit settles at the wanted Vgs (RS = 0 for Vgs = 0, Id = Idss).
    out.id = in.idss * std::pow(1.0 - in.vgs / in.vp, 2.0);
    out.rs = std::fabs(in.vgs) / out.id;
    out.vg = in.vgs;
    out.vs = out.rs * out.id;
    out.gm = 2.0 * in.idss / pinch * (1.0 - out.vg / in.vp);

    // Saturation needs VDS above Vgs - Vp, so the drain must stay above
    // Vs + (Vgs - Vp); RD puts it midway between that edge and VDD, which leaves
    // the largest symmetric swing.
    const double edge = out.vs + (out.vg - in.vp);
    if (!(in.vdd > edge)) {
        out.notes.push_back(formatText("Note: VDD is too low to keep the JFET in saturation at this bias: "
                                        "the drain needs more than %.3lf V",
                                        edge));
        return out;
    }
    out.vd = 0.5 * (in.vdd + edge);
    out.rd = (in.vdd - out.vd) / out.id;
    out.zo = parallel(out.rd, in.rds);
    out.gain = -out.gm * out.zo;
    return out;
}

std::vector<ReportLine> jfet1Report(const Jfet1Input &in, const Jfet1Typed &typed, const Jfet1Output &out)
{
    std::vector<ReportLine> lines;
    for (const std::string &note : out.notes)
        lines.push_back(reportText(note));
    lines.push_back(reportText("FET calculator - Amplifier"));
    lines.push_back(reportText("Parameters:"));
    lines.push_back(reportText(formatText("1) Power supply                     VDD = %7.3lf %s", typed.vdd,
                                           typed.vddUnit.c_str())));
    lines.push_back(reportText(formatText("2) Zero-Gate Voltage Drain Current Idss = %7.3lf %s", typed.idss,
                                           typed.idssUnit.c_str())));
    lines.push_back(reportText(formatText("3) Pinch-off voltage                 Vp = %7.3lf %s", typed.vp,
                                           typed.vpUnit.c_str())));
    lines.push_back(reportText(formatText("4) Gate-to-source bias voltage      Vgs = %7.3lf %s", typed.vgs,
                                           typed.vgsUnit.c_str())));
    lines.push_back(reportOhm("5) Drain-Source Output Resistance   rds = %7.3lf %s", in.rds));
    lines.push_back(reportOhm("6) Input Resistance                  Ri = %7.3lf %s", in.rg));
    lines.push_back(reportValue("\tVoltage drain     Vd = ", " V", out.vd));
    lines.push_back(reportValue("\tVoltage source    Vs = ", " V", out.vs));
    lines.push_back(reportValue("\tVoltage gate-src Vgs = ", " V", out.vg));
    lines.push_back(reportValue("\tCurrent drain     Id = ", " mA", out.id * 1000.0));
    lines.push_back(reportValue("\tGain               A = ", "", out.gain));
    lines.push_back(reportOhm("\tInput impedance   Zi = %10.5lf %s", out.zi));
    lines.push_back(reportOhm("\tOutput impedance  Zo = %10.5lf %s", out.zo));
    lines.push_back(reportOhm("\tDrain resistance  Rd = %10.5lf %s", out.rd));
    lines.push_back(reportOhm("\tSource resistance Rs = %10.5lf %s", out.rs));
    lines.push_back(reportText(" "));
    return lines;
}

std::vector<SheetCaption> jfet1SheetCaptions()
{
    using C = SheetColour;
    return {
        {0, "VD (V)", C::Red, "Drain Voltage"},
        {1, "VS (V)", C::Red, "Source Voltage"},
        {2, "VGS (V)", C::Red, "Gate-Source Voltage"},
        {3, "ID (mA)", C::Red, "Drain current"},
        {4, "RD (Ω)", C::DarkGreen, "Drain Resistance"},
        {5, "RS (Ω)", C::DarkGreen, "Source Resistance"},
        {6, "A", C::DarkMagenta, "Amplifier Voltage Gain"},
        {7, "Zi (Ω)", C::DarkGreen, "Input Resistance"},
        {8, "Zo (Ω)", C::DarkGreen, "Output Resistance"},
    };
}

std::vector<SheetValue> jfet1SheetValues(const Jfet1Output &out)
{
    using C = SheetColour;
    return {
        {0, sheetNumber(out.vd), C::Red, "Drain Voltage (V)"},
        {1, sheetNumber(out.vs), C::Red, "Source Voltage (V)"},
        {2, sheetNumber(out.vg), C::Red, "Gate-Source Voltage (V)"},
        {3, sheetNumber(out.id * 1000.0), C::Red, "Drain current"},
        {4, sheetNumber(out.rd), C::DarkGreen, "Drain Resistance"},
        {5, sheetNumber(out.rs), C::DarkGreen, "Source Resistance"},
        {6, sheetNumber(out.gain), C::DarkMagenta, "Amplifier Voltage Gain"},
        {7, sheetNumber(out.zi), C::DarkGreen, "Input Resistance"},
        {8, sheetNumber(out.zo), C::DarkGreen, "Output Resistance"},
    };
}
