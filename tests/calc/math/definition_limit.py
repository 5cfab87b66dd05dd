#!/usr/bin/env python3
"""Which definition a script run names when its definitions grow the expression
beyond the limit (the rows of CalculatorTextTest::definitionsThatMultiply).

The expansion writes each definition's value, in brackets, in place of its name,
from left to right, values expanded as they are written. The run stops at the
first character written beyond the limit and names the definition that wrote
it: the one whose value the character belongs to, or, for the opening bracket,
the one being put in. A closing bracket is counted with the next character."""
import re
import sys

LIMIT = 65536


def read(script):
    defs = {}
    expr = None
    for line in script.splitlines():
        line = " ".join(line.split())
        if line.startswith("def "):
            parts = line.split(" ")
            defs[parts[1]] = "".join(parts[2:])
        elif line.startswith("expr"):
            expr = line.split("=", 1)[1].strip()
    return defs, expr


def culprit(defs, expr):
    names = sorted(defs, key=len, reverse=True)
    pattern = re.compile("|".join(re.escape(n) for n in names))
    length = 0
    pending = 0   # closing brackets not yet counted

    def write(text, owner):
        nonlocal length, pending
        length += pending
        pending = 0
        if owner is not None and length + len(text) > LIMIT:
            raise StopIteration(owner)
        length += len(text)

    def expand(text, owner):
        nonlocal pending
        pos = 0
        for m in pattern.finditer(text):
            write(text[pos:m.start()], owner)
            write("(", m.group(0))
            expand(defs[m.group(0)], m.group(0))
            pending += 1
            pos = m.end()
        write(text[pos:], owner)

    try:
        expand(expr, None)
    except StopIteration as stop:
        return stop.value
    return None


if __name__ == "__main__":
    sys.setrecursionlimit(10000)
    for path in sys.argv[1:]:
        with open(path) as f:
            print(path, culprit(*read(f.read())))
