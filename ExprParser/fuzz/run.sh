#!/usr/bin/env bash
# Fuzzes the parser for a bounded time under AddressSanitizer and
# UndefinedBehaviorSanitizer:  ExprParser/fuzz/run.sh [seconds]   (default 60)
# First runs the hard inputs once (deep nesting, blank and empty text, NUL
# bytes, huge numbers), then mutates from the seeds. Needs clang.
# Build folder: $EXPRPARSER_FUZZ_BUILD (default: build-fuzz beside the library's
# repository root). Findings are written there as crash-*/leak-*/timeout-*.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
library="$(dirname "$here")"
seconds="${1:-60}"
build="${EXPRPARSER_FUZZ_BUILD:-$(dirname "$library")/build-fuzz}"
mkdir -p "$build/corpus" "$build/hard"

clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$library/include" -I"$library/src" \
    "$here/exprparser_fuzz.cpp" "$library"/src/*.cpp -ldl -o "$build/exprparser_fuzz"

# Hard inputs; the first byte picks the mode (0: expression, 2: macro).
python3 - "$build/hard" <<'PY'
import sys, os
out = sys.argv[1]
cases = {
    "deep-brackets": b"\x00" + b"(" * 100000 + b"x" + b")" * 100000,
    "deep-open": b"\x00" + b"(" * 100000,
    "deep-calls": b"\x00" + b"sin(" * 50000 + b"x" + b")" * 50000,
    "deep-unary": b"\x00" + b"-" * 100000 + b"x",
    "long-sum": b"\x00" + b"+".join([b"x"] * 50000),
    "blank": b"\x00" + b" " * 1000,
    "empty": b"\x00",
    "nul-bytes": b"\x00" + b"x+\x00+1",
    "huge-number": b"\x00" + b"9" * 5000 + b".5*x",
    "tiny-number": b"\x00." + b"0" * 5000 + b"1",
    "auto-vars": b"\x10" + b"+".join(b"v%d" % i for i in range(20000)),
    "macro-deep": b"\x02f(a)\n" + b"(" * 50000 + b"a" + b")" * 50000 + b"\nf(f(x))",
    "xml-deep": b"\x03" + b"<a>" * 50000 + b"</a>" * 50000,
    "info-deep": b"\x03<exprLibrary type=\"plugin\"><locale name=\"en\">" + b"<function>" * 50000 + b"</function>" * 50000 + b"</locale></exprLibrary>",
}
for name, data in cases.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
PY
cd "$build"
echo "== hard inputs"
./exprparser_fuzz -timeout=60 -rss_limit_mb=4096 hard/*
echo "== fuzzing for ${seconds}s"
./exprparser_fuzz -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
    corpus "$here/seeds"
