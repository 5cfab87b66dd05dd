#!/usr/bin/env bash
# Fuzzes the readers of outside files under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer:
#   calc/fuzz/run.sh [seconds] [target...]     (default 120 s, every target)
# Targets: opamptable (opamp.dat), componenttable (peltier.dat, rectifier.dat),
# signaldata (Signal analysis data files), pointfile (Polynomials point files),
# mathscript (math scripts, .ms). Each first runs its hard inputs once (very
# long lines, many lines, deep definitions, other encodings), then mutates from
# its seeds for the given time. Needs clang and cmake.
# Build folder: $QUARVEL_FUZZ_BUILD (default: build-fuzz/calc at the top of the
# repository). Findings are written there as crash-*/leak-*/timeout-*/oom-*.
# Compile jobs: $QUARVEL_JOBS (default: every core).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
calc="$(dirname "$here")"
top="$(dirname "$calc")"
seconds="${1:-120}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(opamptable componenttable signaldata pointfile mathscript)
build="${QUARVEL_FUZZ_BUILD:-$top/build-fuzz/calc}"
mkdir -p "$build"

# The calculator library, instrumented for the fuzzer; cmake rebuilds only what
# changed since the last run.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S "$calc" -B "$build/lib" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-g -O1 -fsanitize=fuzzer-no-link $sanitize" >/dev/null
cmake --build "$build/lib" -j "${QUARVEL_JOBS:-$(nproc)}" >/dev/null

# Hard inputs of every target.
python3 - "$build/hard" <<'PY'
import sys, os
out = sys.argv[1]
long_field = b"1" * 200000
cases = {
    "opamptable": {
        "long-line": b"A;" + b"x" * 300000 + b";" + b";".join([b"1"] * 13),
        "many-fields": b";" * 200000,
        "many-lines": b"A;d;1;2;3;4;5;6;7;8;9;10;11;12;13\n" * 20000,
        "huge-numbers": b"A;d;" + b";".join([b"9" * 400] * 13),
        "cr-only": b"A;d;1;2;3;4;5;6;7;8;9;10;11;12;13\r" * 1000,
        "nul-bytes": b"A\0;d;1;2;3;4;5;6;7;8;9;10;11;12;13\n\0\0\n",
        "utf16": "A;d;1;2;3;4;5;6;7;8;9;10;11;12;13\n".encode("utf-16"),
    },
    "componenttable": {
        "long-line": b"\x00" + b"x" * 300000 + b",1,2,3,4,5",
        "many-commas": b"\x00" + b"," * 200000,
        "many-lines": b"\x00" + b"P,1,2,3,4,5,6,7,8\n" * 20000,
        "huge-numbers": b"\x03" + b",".join([b"9" * 400] * 9) + b"\n",
        "blanks": b"\x00" + b" \t" * 100000,
        "bom-only": b"\x00\xEF\xBB\xBF",
        "cr-only": b"\x00" + b"R,1000,1,1.1,30,50\r" * 20000,
        "utf16": b"\x00" + "D,1000,1,1.1,30,50\n".encode("utf-16") * 1000,
        "random": b"\x00" + bytes((i * 2654435761 >> 13) & 0xFF for i in range(1 << 20)),
    },
    "signaldata": {
        # After the format byte, the size of the pieces the file is also read in.
        "values-long": b"\x00\x07" + b"1\n" * 200000,
        "pairs-long": b"\x01\x3f" + b"".join(b"%d,%d\n" % (i % 977, i) for i in range(100000)),
        "pairs-reversed": b"\x01\x00" + b"".join(b"%d,1\n" % (100000 - i) for i in range(100000)),
        "long-field": b"\x00\x07" + long_field,
        "huge-number": b"\x00\x07" + b"9" * 400 + b"\n",
        "not-finite": b"\x00\x02" + b"1\nnan\n-inf\n1e400\n1e-400\n",
        "nul-bytes": b"\x00\x07" + b"\0" * 200000,
        "blank-tail": b"\x00\x07" + b"1\n2\n" + b"\n" * 100000,
        "cancel": b"\x81\x07" + b"1\n" * 200000,
        "utf16": b"\x00\x02" + "1\n2\n".encode("utf-16"),
        "utf16-surrogates": b"\x01\x02" + "1,2,\U0001F600\n3,4\n".encode("utf-16"),
        "latin1": b"\x01\x02" + b"1,2,caf\xe9\n3,4\n",
    },
    "pointfile": {
        "many-points": b"\x00" + b"".join(b"%d,%d\n" % (i, i * i) for i in range(3000)),
        "overflow": b"\x01" + b"0,1e308\n1,-1e308\n",
        "far-apart": b"\x00" + b"-1e308,0\n1e308,1\n",
        "tiny-steps": b"\x00" + b"".join(b"%.17g,%d\n" % (1 + i * 2.0 ** -52, i) for i in range(60)),
        "long-field": b"\x00" + long_field + b"," + long_field,
        "blank-tail": b"\x00" + b"1,2\n3,4\n" + b"\n" * 100000,
        "latin1": b"\x00" + b"1,2\n3\xe9,4\n",
    },
    "mathscript": {
        "def-chain-9": b"".join(b"def %s (%s)\n" % (bytes([ord('b') + k]), b"+".join([bytes([ord('a') + k])] * 8)) for k in range(9)) + b"expr = j\n",
        "def-chain-30": b"".join(b"def %s (%s)\n" % (bytes([ord('B') + k]), b"+".join([bytes([ord('A') + k])] * 2)) for k in range(30)) + b"expr = a\n".replace(b"a", bytes([ord('A') + 30])),
        "many-defs": b"".join(b"def n%d %d\n" % (i, i) for i in range(20000)) + b"expr = " + b"+".join(b"n%d" % i for i in range(2000)) + b"\n",
        "long-expr": b"expr = " + b"x+" * 100000 + b"x\n",
        "suffixes": b"expr = " + b"1k*" * 50000 + b"1\n",
        "block-comment-open": b"/*\n" + b"iterate 5\n" * 10000,
        "slashes": b"/" * 100000,
        "quotes": b"title " + b"\"" * 100000,
        "huge-iterate": b"iterate 99999999999999999999999999\n",
        "nul-bytes": b"expr = x\0\0\niterate 3\n",
        "latin1": b"// \xe9\xb5\xb0\nexpr = x\n",
        "utf16": "// é\nexpr = x\n".encode("utf-16"),
    },
}
for target, files in cases.items():
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
PY

for target in "${targets[@]}"; do
    src="$here/${target}_fuzz.cpp"
    [ -f "$src" ] || { echo "no fuzz target $target" >&2; exit 2; }
    work="$build/$target"
    mkdir -p "$work/corpus"
    clang++ -std=c++17 -g -O1 -fsanitize=fuzzer $sanitize -I"$top" \
        "$src" "$build/lib/libquarvelcalc.a" -o "$work/${target}_fuzz"
    cd "$work"
    echo "== $target: hard inputs"
    ./"${target}_fuzz" -timeout=60 -rss_limit_mb=4096 "$build/hard/$target"/*
    echo "== $target: fuzzing for ${seconds}s"
    ./"${target}_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
        -print_final_stats=1 corpus "$here/seeds/$target"
done
