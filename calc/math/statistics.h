#pragma once
// The figures of the plot window's statistics page, of a curve's y values:
// minimum, maximum, mean, sigma (the population standard deviation, divided
// by N), energy (the sum of the squares), power (their mean), norm (the root
// of the energy) and RMS (the root of the power).
//
// The sums are exact. Every value is added into a whole number of 2^-1074
// (the smallest step of the doubles) and every square into one of 2^-2148,
// so no sum loses a digit, however many values there are, however far they
// sit from zero against their spread, and however near the ends of the
// double range they lie. The figures are those of the exact values of the
// doubles, each rounded once, halves away from zero, to the six significant
// digits a cell shows. A sum taken a value at a time in doubles drifted with
// the number of values: 10^6 values of 100000.1 had a mean 1e-6 too high and
// a sigma of 1.2e-6 around it.

#include <cstdint>
#include <memory>
#include <string>

struct SampleStatistics
{
    std::uint64_t count = 0;   // the values the figures are made of
    // The figures as doubles, each the one nearest the exact figure: an
    // infinity where it lies beyond the largest double (the energy of values
    // near 1e308), 0 where it lies below half the smallest.
    double minimum = 0, maximum = 0, mean = 0, variance = 0;
    double energy = 0, power = 0, norm = 0, rms = 0;
    // The cells in six significant digits in the "%g" layout, also where the
    // figure lies beyond the double range either way ("4.5e+616",
    // "2.12132e+308", "2.075e-319"). Without values, a figure that needs
    // some reads "-", and the energy and norm read "0".
    std::string minimumText, maximumText, meanText, sigmaText;
    std::string energyText, powerText, normText, rmsText;
};

// Takes the values one by one, in one pass; its memory does not grow with
// their number (some 64 KB).
class SampleSums
{
public:
    SampleSums();
    ~SampleSums();
    SampleSums(const SampleSums &) = delete;
    SampleSums &operator=(const SampleSums &) = delete;

    // A value that is not finite is no figure, and is left out.
    void add(double v);
    std::uint64_t count() const { return n; }

    SampleStatistics statistics() const;

private:
    struct Bins;
    void foldSquares();

    std::unique_ptr<Bins> bins;
    std::uint64_t n = 0;
    std::uint64_t squaresSinceFold = 0;
    double least = 0, most = 0;
};
