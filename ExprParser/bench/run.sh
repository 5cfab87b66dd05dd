#!/usr/bin/env bash
# Builds the parser benchmark (optimised) and prints its table:
#   ExprParser/bench/run.sh [benchmark options, e.g. --benchmark_min_time=0.2]
# Needs libbenchmark-dev and libmuparser-dev. Build folder: $EXPRPARSER_BENCH_BUILD
# (default: build-bench beside the library's repository root); compile jobs:
# $QUARVEL_JOBS (default: every core).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
library="$(dirname "$here")"
build="${EXPRPARSER_BENCH_BUILD:-$(dirname "$library")/build-bench}"
cmake -S "$library" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${QUARVEL_JOBS:-$(nproc)}" --target exprparser_bench >/dev/null
exec "$build/bench/exprparser_bench" "$@"
