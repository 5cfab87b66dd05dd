"""Wien's displacement constant for the reference scripts, worked from the SI's
exact h, c and k (a module of its own, so that the scripts share it)."""

from decimal import Decimal, localcontext
from fractions import Fraction as F


def wien_constant():
    """h c / (k x) in m K as a fraction, x the root of (x - 5) e^x + 5 = 0,
    found as x = 5 (1 - e^-x) in 70-digit decimals (each step gains some 1.5
    digits); CODATA's 2.897771955e-3 is it to ten digits."""
    h = F(662607015, 10**42)         # J s
    c = 299792458                    # m/s
    k = F(1380649, 10**29)           # J/K
    with localcontext() as ctx:
        ctx.prec = 70
        x = Decimal(5)
        for _ in range(120):
            x = 5 * (1 - (-x).exp())
        return h * c / (k * F(x))
