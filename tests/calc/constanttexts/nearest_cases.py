#!/usr/bin/env python3
"""Writes nearest_cases.cpp: figures made of decimals, each with the floating
number nearest it (to nearest, ties to even) and that number's two
neighbours, in double and in each long double format a compiler may have
(53, 64 and 113 bits). The rounding is worked here on exact fractions, apart
from the check under test; Python's float() of a fraction, itself correctly
rounded, confirms the double column.

    python3 nearest_cases.py > nearest_cases.cpp
"""

import random
from fractions import Fraction

# significand bits, least exponent of a subnormal's unit, largest exponent
FORMATS = {53: (-1074, 1024), 64: (-16445, 16384), 113: (-16494, 16384)}


def decimal(text):
    return Fraction(text)


def nearest(x, bits):
    """(m, q) with m 2^q the number of `bits` nearest x >= 0, ties to even."""
    least, top = FORMATS[bits]
    if x == 0:
        return 0, least
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    q = max(e - bits + 1, least)
    scaled = x / Fraction(2) ** q
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 2**bits:
        m, q = m // 2, q + 1
    assert m * Fraction(2) ** q < Fraction(2) ** top, "past the format"
    return m, q


def neighbours(m, q, bits):
    least, _ = FORMATS[bits]
    up = (m + 1, q)
    if m == 0:
        down = None
    elif m == 2 ** (bits - 1) and q > least:
        down = (2**bits - 1, q - 1)
    else:
        down = (m - 1, q)
    return down, up


def literal(mq, negative, suffix, bits, kind):
    m, q = mq
    sign = "-" if negative else ""
    if m * Fraction(2) ** q >= Fraction(2) ** FORMATS[bits][1]:
        return f"{sign}std::numeric_limits<{kind}>::infinity()"
    return f"{sign}0x{m:x}p{q}{suffix}"


def cases():
    # the constants of calc/physics.h and calc/units.h
    texts = ["299792458", "6.62607015e-34", "1.380649e-23", "1.602176634e-19", "273.15", "9.80665",
             "101325", "0.0254", "0.3048", "1609.344", "0.45359237", "4.4482216152605", "4e-7", "0.000127",
             "3.14159265358979323846264338327950288419716939937510582097494459230781641"]
    # ties, exactly halfway: to the even one
    texts += ["9007199254740993", "9007199254740995", "1.00000000000000011102230246251565404236316680908203125",
              # 1 - 2^-54, halfway below a power of two
              "0.99999999999999994448884876874217297881841659545898437500",
              "1.00000000000000011102230246251565404236316680908203126",
              "0.99999999999999994448884876874217297881841659545898437499"]
    # the ends of the double's range: subnormals, the least normal, the largest
    texts += [str(Fraction(1, 2**1075)), "4.9406564584124654e-324", "2.4703282292062328e-324",
              "2.2250738585072011e-308", "2.2250738585072014e-308", "1.7976931348623157e308",
              "-0.0254", "0", "-1e-5"]
    # exact forms of the two halfway points around the least subnormal
    half = Fraction(1, 2**1075)
    texts[texts.index(str(half))] = exact_text(half)
    rng = random.Random(90)
    for _ in range(40):
        digits = rng.choice([1, 3, 9, 17, 18, 25, 40])
        mantissa = str(rng.randrange(10 ** (digits - 1), 10**digits))
        texts.append(f"{mantissa[0]}.{mantissa[1:]}e{rng.randrange(-300, 300)}")
    for text in texts:
        yield f'decimal("{text}")', decimal(text)
    pi = "3.14159265358979323846264338327950288419716939937510582097494459230781641"
    yield f'product(decimal("4e-7"), decimal("{pi}"))', Fraction("4e-7") * Fraction(pi)
    yield 'quotient(decimal("1000"), timesTen(decimal("0.0254"), 3))', Fraction(1000) / (Fraction("0.0254") * 1000)
    yield 'quotient(decimal("1.380649e-23"), decimal("1.602176634e-19"))', Fraction("1.380649e-23") / Fraction(
        "1.602176634e-19")


def exact_text(x):
    """A power-of-two fraction as its finite decimal."""
    digits = 0
    while (x * 10**digits).denominator != 1:
        digits += 1
    whole = x * 10**digits
    return f"{whole.numerator}e-{digits}"


def main():
    print("// Written by nearest_cases.py: figures made of decimals with the double (and")
    print("// the long double) nearest each, and the two neighbours of that, which are not.")
    print("// Compiled, not run: every line is a static_assert of calc/constantcheck.h.")
    print()
    print('#include "calc/constantcheck.h"')
    print()
    print("using namespace constantcheck;")
    print()
    print("template <typename T>")
    print("constexpr bool roundsTo(const Exact &x, T nearest, T below, T above)")
    print("{")
    print("    return isNearest(x, nearest) && !isNearest(x, below) && !isNearest(x, above);")
    print("}")
    print("template <typename T>")
    print("constexpr bool roundsToZero(const Exact &x, T above)")
    print("{")
    print("    return isNearest(x, T(0)) && !isNearest(x, above);")
    print("}")
    all_cases = list(cases())
    for bits, guard, suffix, kind in [(53, None, "", "double"), (53, 53, "L", "long double"),
                                       (64, 64, "L", "long double"), (113, 113, "L", "long double")]:
        print()
        if guard:
            print(f"#if __LDBL_MANT_DIG__ == {guard}")
        for code, x in all_cases:
            negative = x < 0
            m, q = nearest(abs(x), bits)
            if bits == 53 and not guard:
                assert float(x) == (-1 if negative else 1) * float(m * Fraction(2) ** q), code
            down, up = neighbours(m, q, bits)
            if down is None:
                print(f"static_assert(roundsToZero<{kind}>({code}, {literal(up, negative, suffix, bits, kind)}));")
            else:
                print(f"static_assert(roundsTo<{kind}>({code}, {literal((m, q), negative, suffix, bits, kind)}, "
                      f"{literal(down, negative, suffix, bits, kind)}, {literal(up, negative, suffix, bits, kind)}));")
        if guard:
            print("#endif")
    print()
    print("int main()")
    print("{")
    print("}")


if __name__ == "__main__":
    main()
