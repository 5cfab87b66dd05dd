#!/usr/bin/env bash
# Fuzzes the datasheet library's index reader (sys/library.dat) under libFuzzer
# with AddressSanitizer and UndefinedBehaviorSanitizer:
#   app/library/fuzz/run.sh [seconds]     (default 120 s)
# The reader builds a Qt tree, so the target is compiled with app/library/libraryindex.cpp
# and the file reader it reads through (fileio/regularfile.cpp, with the
# system's words for an error number from fileio/filereplace.cpp) against the
# system's Qt Widgets (which are not instrumented) and runs on the
# offscreen platform. It first runs its hard inputs once (deep nesting, many
# documents, long lines, other line ends and encodings, odd icon paths), then
# mutates from its seeds for the given time. Needs clang and pkg-config.
# Build folder: $QUARVEL_FUZZ_BUILD (default: build-fuzz/app at the top of the
# repository). Findings are written there as crash-*/leak-*/timeout-*/oom-*.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/../../.." && pwd)"
seconds="${1:-120}"
build="${QUARVEL_FUZZ_BUILD:-$top/build-fuzz/app}"
work="$build/libraryindex"
mkdir -p "$work/corpus" "$build/hard"

python3 - "$build/hard" <<'PY'
import sys, os
out = sys.argv[1]
cases = {
    "deep-nesting": b"//A\n" + b"/s\n" * 20000 + b"t;f.pdf\n",
    "many-documents": b"//A\n/B\n" + b"t;f.pdf;k1,k2\n" * 20000,
    "long-line": b"//" + b"x" * 300000 + b";icon\n" + b"t" * 300000 + b";f.pdf\n",
    "cr-only": b"$root;/r/\r//A\r/B\rt;f.pdf\r" * 1000,
    "ups": b"$up\n" * 10000 + b"//A\n/B\n/C\n$up\n$up\n$up\nt;f.pdf\n",
    "bad-lines": b"just a title\n" * 50000,
    "nul-bytes": b"//A\0\n/\0\nt\0;f\0.pdf\n",
    "utf16": "//A\n/B\nt;f.pdf\n".encode("utf-16"),
    "icons": b"//A;/dev/zero\n/B;/proc/self/fd/0\n//C;/\n//D;:/nothing.png\n",
}
for name, data in cases.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
PY

# What system libraries keep for the life of the process is no finding.
export LSAN_OPTIONS="suppressions=$top/tools/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
read -r -a qt <<<"$(pkg-config --cflags --libs Qt5Widgets)"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer $sanitize -fPIC -I"$top/app/library" -I"$top" \
    "$here/libraryindex_fuzz.cpp" "$top/app/library/libraryindex.cpp" "$top/fileio/regularfile.cpp" \
    "$top/fileio/filereplace.cpp" "$top/calc/math/textencoding.cpp" "${qt[@]}" \
    -o "$work/libraryindex_fuzz"
cd "$work"
echo "== libraryindex: hard inputs"
./libraryindex_fuzz -timeout=60 -rss_limit_mb=4096 "$build/hard"/*
echo "== libraryindex: fuzzing for ${seconds}s"
./libraryindex_fuzz -max_total_time="$seconds" -timeout=10 -max_len=8192 \
    -print_final_stats=1 corpus "$here/seeds/libraryindex"
