#!/usr/bin/env bash
# An install carries what the project ships and nothing a run of the build
# tree left behind: a kept math script, a stray file in the data folder.
# Usage: install_tree.sh <cmake> <build dir> <bin dir of the build>
set -euo pipefail
cmake=$1 build=$2 bin=$3
dest=$(mktemp -d)
probe_script="$bin/sys/script/install-probe-$$.ms"
probe_file="$bin/sys/install-probe-$$.txt"
cleanup() { rm -rf "$dest" "$probe_script" "$probe_file"; }
trap cleanup EXIT

mkdir -p "$bin/sys/script"
echo 'a = 2 * 21' >"$probe_script"
echo 'left by a run' >"$probe_file"

DESTDIR="$dest" "$cmake" --install "$build" --prefix /usr/local >/dev/null
top="$dest/usr/local/lib/quarvel"
fail=0
complain() { echo "FAIL: $*"; fail=1; }

[ -x "$top/quarvel" ] || complain "no program in $top"
[ -L "$dest/usr/local/bin/quarvel" ] || complain "no link bin/quarvel"
[ -f "$top/COPYING" ] || complain "no COPYING beside the program"
grep -q 'GNU General Public License' "$top/COPYING" 2>/dev/null || complain "COPYING names no licence"
# The licence's own text, whole (its body, not only its name).
grep -q 'TERMS AND CONDITIONS' "$top/GPL-3" 2>/dev/null || complain "no GPL-3 text beside the program"
grep -q 'END OF TERMS AND CONDITIONS' "$top/GPL-3" 2>/dev/null || complain "GPL-3 beside the program is cut short"
[ -d "$top/sys/script" ] || complain "no script folder"

# Nothing under sys/script: the folder ships empty.
left=$(find "$top/sys/script" -mindepth 1 2>/dev/null | head -n 5)
[ -z "$left" ] || complain "the install carries a run's scripts: $left"
# No file the sources do not ship: every installed data file is a copy of a
# file under sys/ in the sources, or a picture rendered from an SVG there.
src=$(cd "$(dirname "$0")/../../sys" && pwd)
while IFS= read -r -d '' f; do
    rel=${f#"$top/sys/"}
    if [ ! -f "$src/$rel" ] && [ ! -f "$src/${rel%.png}.svg" ]; then
        complain "the install carries $rel, which the project does not ship"
    fi
done < <(find "$top/sys" -type f -print0)
# The shipped data is there: the component tables, the library index.
for f in library.dat electronics/opamp.dat electronics/peltier.dat electronics/rectifier.dat; do
    [ -f "$top/sys/$f" ] || complain "missing sys/$f"
done

[ $fail -eq 0 ] && echo "install tree holds only what the project ships"
exit $fail
