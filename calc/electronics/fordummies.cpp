#include "calc/electronics/fordummies.h"

#include <iterator>

#include "calc/textformat.h"

namespace led {

namespace {
// Typical forward voltages at 10..20 mA.
constexpr double presets[] = {1.8, 2.0, 1.9, 2.0, 2.6, 3.3, 3.2};
static_assert(std::size(presets) == presetCount, "one forward voltage for each colour of the list");
} // namespace

double presetVolts(int colour)
{
    return (colour >= 0 && colour < presetCount) ? presets[colour] : -1.0;
}

double presetInUnit(int colour, double unitFactor)
{
    const double volts = presetVolts(colour);
    if (volts < 0 || unitFactor <= 0)
        return -1.0;
    return volts / unitFactor;
}

Result solve(double supply, double forward, double current)
{
    Result r;
    if (current <= 0) {
        r.note = "Note: the LED current is zero, so no resistor sets it";
        return r;
    }
    if (supply < forward) {
        r.note = "Note: the supply voltage is below the LED's forward voltage; the LED stays dark";
        return r;
    }
    r.r = (supply - forward) / current;
    r.power = r.r * current * current;
    r.valid = true;
    return r;
}

std::vector<std::string> report(const Result &r)
{
    if (!r.valid)
        return {r.note};
    return {formatResult("R = %7.1lf \u03a9, Rw = %.3lf W", r.r, r.power)};
}

} // namespace led

namespace ne555 {

double pulseWidth(double r1, double c1)
{
    return r1 * 1.1 * c1;
}

Astable astable(double r1, double r2, double c1)
{
    Astable a;
    a.low = r2 * 0.693 * c1;
    a.high = (r2 + r1) * 0.693 * c1;
    a.period = a.low + a.high;
    return a;
}

std::vector<std::string> report(int mode, double r1, double r2, double c1)
{
    std::vector<std::string> lines;
    if (mode == 0) {
        const double w = pulseWidth(r1, c1);
        lines.push_back(formatResult("555 Pulse width = %10.6lf s, %7.3lf ms", w, w * 1000));
    } else {
        const Astable a = astable(r1, r2, c1);
        if (a.period > 0) {
            lines.push_back(formatResult("High level period t1  = %7.3lf ms", a.high * 1000));
            lines.push_back(formatResult("Low  level period t2  = %7.3lf ms", a.low * 1000));
            lines.push_back(formatResult("Square wave period T  = %7.3lf ms", a.period * 1000));
            lines.push_back(formatResult("Square wave frequency = %7.3lf Hz", 1 / a.period));
            lines.push_back(formatResult("Duty cycle            = %7.3lf %% ", a.high * 100 / a.period));
        } else {
            lines.emplace_back("Note: with C1 or both resistors at zero the timer does not oscillate");
        }
    }
    lines.emplace_back(" ");
    return lines;
}

} // namespace ne555

namespace lm317 {

double maxOutput(double vin)
{
    return vin - dropout;
}

Result solve(const Input &in)
{
    Result r;
    r.r2 = (in.vout / reference - 1.0) * r1;
    r.power = (in.vin - in.vout) * in.current;
    const double rth = in.heatSink ? in.heatSinkRes + in.thetaJC : in.thetaJA;
    r.junction = in.ambient + rth * r.power;
    r.alert = r.junction >= alertTemp;
    return r;
}

std::string r2Text(double ohms)
{
    return formatResult("%.0lf", ohms);
}

std::string powerText(double watts)
{
    return formatResult("%.3lf W", watts);
}

std::string junctionText(double celsius)
{
    return formatResult("%.1lf \u00b0C", celsius);
}

} // namespace lm317
