#!/usr/bin/env bash
# The whole test suite under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, in a build folder of its own:
#   tools/sanitize.sh [ctest options...]     (for example -R tst_logpane)
# Builds the program and its tests into build-asan/ at the top of the
# repository ($QUARVEL_ASAN_BUILD), with ccache when there is one and
# $QUARVEL_JOBS jobs (default: every core), then runs ctest there with as many. Every
# finding fails its test: undefined behaviour stops the program at once, a leak
# ends it with an error. Memory that Qt, its platform plug-ins and fontconfig
# keep for the life of the process is not the program's: tools/lsan-system.supp
# lists it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARVEL_ASAN_BUILD:-$top/build-asan}"
jobs="${QUARVEL_JOBS:-$(nproc)}"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${launcher[@]}" \
    -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The build runs its own tools (the picture renderer); what they leave at
# their end is not looked at.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j "$jobs"

# Full stacks for leaks: the system's Qt has no frame pointers, and the
# suppressions name the Qt function or library that made the allocation.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$top/tools/lsan-system.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Every allocation walks its stack, so a key costs many times what it costs
# in the plain build: a sweep of the main window (every box, with real keys)
# takes minutes, past QtTest's 5 minutes for one test function.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-1800000}"
cd "$build"
ctest -j "$jobs" --output-on-failure "$@"
