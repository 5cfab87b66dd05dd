#!/usr/bin/env python3
"""Long hex() and bin() arguments, one "<hex|bin> <digits> <double>" line each,
for the parser: each must give the double nearest to its whole number, ties to
even (python's int -> float conversion is correctly rounded), written as
float.hex() writes it, or "inf" where the nearest double would be 2^1024 or
more (float() refuses those). Seeded, so the file is the same on every run.

Beside plain random numbers of 54 to 240 (hex) or 110 (bin) significant bits, numbers whose bits
after the 53rd are exactly one half (ties: the even neighbour), a half plus one
set bit far behind (up), a half less one (down), and the numbers around the
largest double and 2^1024.

Run: python3 long_literals.py > long_literals.txt
"""
import random

random.seed(79301)


def nearest(n):
    try:
        return float(n).hex()
    except OverflowError:
        return "inf"


def written(kind, n, zeros=0):
    digits = format(n, "X" if kind == "hex" else "b")
    # the parser reads upper and lower case hex digits alike
    if kind == "hex" and random.random() < 0.3:
        digits = digits.lower()
    return "0" * zeros + digits


def shaped(bits):
    """A number of `bits` significant bits whose tail after the 53rd bit is a
    tie, a tie with one more set bit, or a tie less one."""
    head = random.getrandbits(52) | (1 << 52)
    tail = bits - 53
    half = 1 << (tail - 1)
    choice = random.randrange(3)
    if choice == 0:
        rest = half
    elif choice == 1:
        rest = half + (1 << random.randrange(0, tail - 1))
    else:
        rest = half - 1
    return (head << tail) | rest


numbers = []
for kind, per_digit in (("hex", 4), ("bin", 1)):
    top = 240 if kind == "hex" else 110
    for _ in range(700):
        bits = random.randint(54, top)
        numbers.append((kind, random.getrandbits(bits) | (1 << (bits - 1))))
    for _ in range(500):
        numbers.append((kind, shaped(random.randint(55, top))))
    # around the largest double (2^53 - 1) 2^971 and 2^1024
    largest = ((1 << 53) - 1) << 971
    half_ulp = 1 << 970
    for n in (largest, largest + half_ulp - 1, largest + half_ulp, largest + half_ulp + 1,
              1 << 1024, (1 << 1024) - 1, (1 << 1100) + 12345):
        numbers.append((kind, n))

for kind, n in numbers:
    zeros = random.choice((0, 0, 0, 0, 0, 1, 2, 20))
    print(kind, written(kind, n, zeros), nearest(n))
