#!/usr/bin/env bash
# Start-up to the first painted window: the program beside a bare QWidget
# program started the same way on the same X display (Xvfb when no display is
# set). Prints the median of N runs of each and their ratio.
#   tools/startup_bench.sh [runs]      (after ./build.sh test; uses build/bin/startbench)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${QUARVEL_BUILD_DIR:-$here/build}/bin/startbench"
runs="${1:-15}"
[ -x "$bin" ] || { echo "build first: $bin is missing" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

median_ms() {
    local mode=$1 times=() t0 t1
    "$bin" "$mode" >/dev/null 2>&1   # warm the file cache
    for _ in $(seq "$runs"); do
        t0=$(date +%s%N)
        t1=$("$bin" "$mode" 2>/dev/null)   # prints the time of its first paint
        times+=($(( (t1 - t0) / 1000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

bare=$(median_ms bare)
full=$(median_ms full)
echo "bare QWidget: ${bare} ms   Quarvel: ${full} ms   ratio: $(awk -v f="$full" -v b="$bare" 'BEGIN {printf "%.2f", f/b}')   (median of $runs runs, display $DISPLAY)"
