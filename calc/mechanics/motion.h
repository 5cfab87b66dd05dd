#pragma once
// A falling body stopped over a distance, a moving body stopped within a time,
// and a mass on a spring driven by a sinusoidal force. All quantities in SI
// units; the entered body "weight" is the body's mass in kilograms.

#include <string>
#include <vector>

#include "calc/exactnumber.h"
#include "calc/physics.h"

namespace mechanics {

constexpr double standardGravity = physics::standardGravity.value;
constexpr double metresPerSecondToKmh = 3.6;
constexpr double pi = physics::pi.value;

// The falling body and the impact are worked from the decimals typed, exactly
// where their formulas are products and quotients of them (the force m g h / s,
// the deceleration), else to the widest floating type's precision (a speed
// sqrt(2 g h)), and every figure of their reports is rounded once.

// A body of mass m falls from height h and is brought to rest, with uniform
// deceleration, over the stopping distance s.
struct FallingInput
{
    double mass = 1.0;     // kg
    double height = 1.0;   // m
    double stop = 0.1;     // m
};

struct FallingResult
{
    Figure speed;          // m/s at impact, sqrt(2 g h)
    Figure time;           // s to stop, 2 s / v
    Figure force;          // N, m a (mean decelerating force) = m g h / s
    Figure deceleration;   // m/s^2, v / t = g h / s
};

FallingResult solveFalling(const FallingInput &in);
std::vector<std::string> fallingReport(const FallingInput &in, const FallingResult &out);

// A body of mass m moving at speed v is stopped, with uniform deceleration,
// within time t.
struct ImpactInput
{
    double mass = 1.0;    // kg
    double speed = 1.0;   // m/s
    double time = 0.1;    // s
};

struct ImpactResult
{
    Figure force;          // N, m v / t
    Figure deceleration;   // m/s^2, v / t
};

ImpactResult solveImpact(const ImpactInput &in);
std::vector<std::string> impactReport(const ImpactInput &in, const ImpactResult &out);

// Undamped mass m on a spring of stiffness k, driven by F sin(2 pi f t): the
// natural frequency sqrt(k/m) / 2 pi and the steady-state amplitude
// F / |k - m w^2|.
struct VibrationInput
{
    double mass = 1.0;        // kg
    double stiffness = 10.0;  // N/m
    double force = 10.0;      // N, peak
    double frequency = 1.5;   // Hz
};

struct VibrationResult
{
    double naturalFrequency = 0;   // Hz
    double amplitude = 0;          // m, peak displacement
    bool resonant = false;         // the drive sits on the natural frequency: no finite amplitude
};

VibrationResult solveVibration(const VibrationInput &in);
std::vector<std::string> vibrationReport(const VibrationInput &in, const VibrationResult &out);

} // namespace mechanics
