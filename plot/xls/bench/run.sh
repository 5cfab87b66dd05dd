#!/usr/bin/env bash
# Times writing 65535 rows x 2 numbers with our .xls writer and with
# python3-xlwt (Debian package), in one run, and prints both.
#   plot/xls/bench/run.sh [RUNS]
# Compile jobs: $QUARVEL_JOBS (default: every core).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${1:-5}"
out="$(mktemp -d)"
if [ -n "${XLSBENCH_BUILD_DIR:-}" ]; then
    build="$XLSBENCH_BUILD_DIR"
    trap 'rm -rf "$out"' EXIT
else
    build="$(mktemp -d)"
    trap 'rm -rf "$out" "$build"' EXIT
fi

cmake -S "$here/.." -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target xlsbench -j "${QUARVEL_JOBS:-$(nproc)}" >/dev/null

"$build/xlsbench" "$out/xlswriter.xls" "$runs"
/usr/bin/python3 "$here/xlwt_bench.py" "$out/xlwt.xls" "$runs"
echo "file sizes: xlswriter $(stat -c %s "$out/xlswriter.xls") bytes, xlwt $(stat -c %s "$out/xlwt.xls") bytes"
