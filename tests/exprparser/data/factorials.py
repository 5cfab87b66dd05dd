#!/usr/bin/env python3
"""Exact factorials 0! .. 170! as whole decimal numbers, one "n n!" line each,
for the parser's fact(): it must give the double nearest to each (the test
reads the digits with strtod, which rounds once, to nearest).

Run: python3 factorials.py > factorials.txt
"""
import math

for n in range(171):
    print(n, math.factorial(n))
