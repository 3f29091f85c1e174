#!/usr/bin/env bash
# Builds tests with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs them.
# A window freed while code still runs on it is reported as heap-use-after-free.
#   scripts/test-asan.sh [gtest arguments]          # the tests of waits and of the link, off-line and on-line
#   scripts/test-asan.sh --programs "test_a test_b" [gtest arguments]
#   scripts/test-asan.sh --all                      # every test program, through ctest
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
programs="test_waits test_link test_link_online"
all=0
if [ "${1:-}" = "--all" ]; then
  all=1
  shift
elif [ "${1:-}" = "--programs" ]; then
  programs="$2"
  shift 2
fi
if [ ! -f build-asan/build.ninja ]; then
  cmake --preset asan
fi
# Qt and fontconfig keep caches to the end of the process: leaks are not what these tests look for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# scripts/ubsan.supp names what the library headers do, not our code.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen Q40_TIME_SCALE=0.01
if [ $all = 1 ]; then
  cmake --build build-asan --parallel "$(nproc)"
  cd build-asan && exec ctest --parallel "$(nproc)" --timeout 900 --output-on-failure "$@"
fi
# shellcheck disable=SC2086
cmake --build build-asan --parallel "$(nproc)" --target $programs
status=0
for t in $programs; do
  echo "== $t"
  build-asan/bin/$t "$@" || status=1
done
exit $status
