#!/usr/bin/env python3
"""Expected cells of the plot window's statistics table for the rows of
StatisticsTest::exactFigures_data: the exact statistics of the doubles each
row draws, worked in whole numbers (every double is a whole number of
the finest step among them, 2^-1074 at the least), each rounded once, halves away from
zero, to six significant digits and written in the "%g" layout. The roots
(sigma, norm, RMS) are rounded from the whole square root of the scaled
figure, which decides every digit exactly.

The rows' values come from generators that the test runs too: a 64-bit
linear congruential sequence whose bits make whole numbers, scaled by a
power of two (exact in both languages), a wiggle on a large offset rounded
as doubles round, and a few values written out.

Run: python3 statistics_reference.py   (a minute, most of it the 10^7 rows)
"""
import math
from fractions import Fraction

MASK = (1 << 64) - 1


def lcg(seed):
    """The sequence of StatisticsTest's Lcg: Knuth's MMIX constants."""
    state = seed
    while True:
        state = (state * 6364136223846793005 + 1442695040888963407) & MASK
        yield state


def top_bits(seed, bits):
    for s in lcg(seed):
        yield s >> (64 - bits)


# Each generator yields the doubles of one row, as the test makes them.
def uniform(n, seed, bits, offset, twos):
    """(offset + r) 2^twos, r the top `bits` bits."""
    g = top_bits(seed, bits)
    return [math.ldexp(offset + next(g), twos) for _ in range(n)]


def signed_uniform(n, seed, bits, twos):
    """(r - 2^(bits - 1)) 2^twos."""
    g = top_bits(seed, bits)
    half = 1 << (bits - 1)
    return [math.ldexp(next(g) - half, twos) for _ in range(n)]


def scattered(n, seed, low, high):
    """+-(2^52 + r) 2^k, r the low 52 bits of the top 52 and k from low to high."""
    out = []
    for s in lcg(seed):
        if len(out) == n:
            break
        r = s >> 12                                # 52 bits
        k = low + (s & 0x7ff) % (high - low + 1)
        v = math.ldexp((1 << 52) + r, k)
        out.append(-v if s & 0x800 else v)
    return out


def wiggle(n, seed):
    """123456.789 + (r 2^-20) 1e-6: a wiggle far below its offset, rounded as
    doubles round (a product, then a sum)."""
    g = top_bits(seed, 20)
    out = []
    for _ in range(n):
        t = math.ldexp(next(g), -20) * 1e-6
        out.append(123456.789 + t)
    return out


def sine_wiggle(n):
    """123456.789 + 0.000001 sin(x), x = 0 .. n - 1, as the calculator
    iterates it."""
    return [123456.789 + 0.000001 * math.sin(x) for x in range(n)]


def statistics(ys):
    # Every double is a whole number of 2^-scale, the finest step among them.
    scale = max(v.as_integer_ratio()[1].bit_length() - 1 for v in ys)
    whole = [(num << scale) // den for num, den in (v.as_integer_ratio() for v in ys)]
    n = len(ys)
    s = sum(whole)
    q = sum(w * w for w in whole)
    mean = Fraction(s, n << scale)
    energy = Fraction(q, 1 << (2 * scale))
    power = energy / n
    variance = Fraction(n * q - s * s, (n * n) << (2 * scale))
    return [g6(Fraction(min(ys))), g6(Fraction(max(ys))), g6(mean), g6_root(variance),
            g6(energy), g6(power), g6_root(energy), g6_root(power)]


def first_digit_power(x):
    """p with 10^p <= x < 10^(p + 1), x > 0."""
    p = math.floor(math.log10(x.numerator) - math.log10(x.denominator))
    while Fraction(10) ** (p + 1) <= x:
        p += 1
    while Fraction(10) ** p > x:
        p -= 1
    return p


def layout(negative, digits, p):
    """Six digits d0..d5 of the figure d0.d1..d5 x 10^p, as "%g" writes them."""
    text = str(digits)
    if p < -4 or p >= 6:
        mantissa = text[0] + ("." + text[1:]).rstrip("0").rstrip(".")
        out = f"{mantissa}e{'-' if p < 0 else '+'}{abs(p):02d}"
    else:
        point = p + 1                   # digits before the point
        if point <= 0:
            whole, fraction = "0", "0" * -point + text
        else:
            whole, fraction = text[:point], text[point:]
        fraction = fraction.rstrip("0")
        out = whole + ("." + fraction if fraction else "")
    return ("-" if negative else "") + out


def g6(x):
    """x rounded once to six significant digits, halves away from zero."""
    if x == 0:
        return "0"
    negative = x < 0
    x = abs(x)
    p = first_digit_power(x) - 5
    scaled = x / Fraction(10) ** p      # in [10^5, 10^6)
    digits = math.floor(scaled + Fraction(1, 2))
    if digits == 10 ** 6:
        digits, p = 10 ** 5, p + 1
    return layout(negative, digits, p + 5)


def g6_root(x):
    """The square root of x (>= 0) rounded the same way: floor(2 sqrt(t)) is
    the whole root of floor(4 t), and rounding half up takes (that + 1) / 2."""
    if x == 0:
        return "0"
    # 10^p <= sqrt(x) < 10^(p + 1) once 10^2p <= x < 10^(2p + 2)
    p = first_digit_power(x) // 2 - 5
    while True:
        t = x / Fraction(10) ** (2 * p)             # sqrt(t) should lie in [10^5, 10^6)
        twice = math.isqrt((4 * t.numerator) // t.denominator)
        digits = (twice + 1) // 2
        if digits < 10 ** 5:
            p -= 1
        elif digits > 10 ** 6 or (digits == 10 ** 6 and twice >= 2 * 10 ** 6):
            p += 1
        else:
            break
    if digits == 10 ** 6:
        digits, p = 10 ** 5, p + 1
    return layout(False, digits, p + 5)


ROWS = [
    ("10 points in 0..1", lambda: uniform(10, 1, 20, 0, -20)),
    ("1000 points around 0", lambda: signed_uniform(1000, 2, 20, -20)),
    ("10^5 points, offset 1.2e11 spreads", lambda: uniform(100000, 3, 17, 1 << 52, -40)),
    ("10^6 points, offset 1.2e11 spreads", lambda: uniform(1000000, 4, 17, 1 << 52, -40)),
    ("10^7 points, offset 1.2e11 spreads", lambda: uniform(10000000, 5, 17, 1 << 52, -40)),
    ("10^7 points around 0", lambda: signed_uniform(10000000, 6, 30, -10)),
    ("10^6 points, a wiggle of 1e-6 on 123456.789", lambda: wiggle(1000000, 7)),
    ("10^6 points, 123456.789 + 1e-6 sin(x)", lambda: sine_wiggle(1000000)),
    ("10^6 points of 100000.1", lambda: [100000.1] * 1000000),
    ("10^7 points of 0.1", lambda: [0.1] * 10000000),
    ("1000 points near the largest doubles", lambda: scattered(1000, 8, 971, 971)),
    ("1000 subnormal points", lambda: signed_uniform(1000, 9, 20, -1074)),
    ("10^5 points of every magnitude", lambda: scattered(100000, 10, -1074, 971)),
    ("1.5e308 twice", lambda: [1.5e308, 1.5e308]),
    ("1e308, 1e308, -1e308, 5e307", lambda: [1e308, 1e308, -1e308, 5e307]),
    ("the largest double and its negative", lambda: [1.7976931348623157e308, -1.7976931348623157e308]),
]

if __name__ == "__main__":
    for name, make in ROWS:
        cells = statistics(make())
        print(f'    // {name}')
        print('    {' + ", ".join(f'"{c}"' for c in cells) + '},')
