#!/usr/bin/env bash
# Every fuzz target of the repository, one after the other, each for the given
# time under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer:
#   tools/fuzz.sh [seconds]     (default 120)
# The expression parser (ExprParser/fuzz/run.sh), then the readers of outside
# files (calc/fuzz/run.sh: opamp.dat, peltier.dat and rectifier.dat, signal
# data files, point files, math scripts; app/library/fuzz/run.sh: the library
# index). Stops at the first finding.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-120}"
"$top/ExprParser/fuzz/run.sh" "$seconds"
"$top/calc/fuzz/run.sh" "$seconds"
"$top/app/library/fuzz/run.sh" "$seconds"
