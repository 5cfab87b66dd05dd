#!/usr/bin/env bash
# Quarvel: one entry point for a newcomer.
#   ./build.sh run    install what building and running need, build, start the program
#   ./build.sh test   install that and what the tests need, build, run the whole test suite
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${QUARVEL_BUILD_DIR:-$here/build}"
# Parallel compile and test jobs: every core unless QUARVEL_JOBS says fewer.
jobs="${QUARVEL_JOBS:-$(nproc)}"
mode="${1:-run}"

# Installs the packages of the given lists (deps/*.txt) that are missing.
install_missing() {
    local wanted missing=()
    wanted=$(cat "$@" | grep -v '^\s*#' | grep -v '^\s*$')
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing missing Debian packages: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# $1: ON to build the tests too, OFF for the program alone.
configure_and_build() {
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$1"
    cmake --build "$build" -j "$jobs"
}

case "$mode" in
    run)
        install_missing "$here/deps/debian-packages.txt"
        configure_and_build OFF
        exec "$build/bin/quarvel"
        ;;
    test)
        install_missing "$here/deps/debian-packages.txt" "$here/deps/debian-packages-test.txt"
        configure_and_build ON
        cd "$build"
        ctest --output-on-failure -j "$jobs"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
