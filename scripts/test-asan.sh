#!/usr/bin/env bash
# Builds the tests of waits and the link with AddressSanitizer (build-asan/) and runs them.
# A window freed while code still runs on it is reported as heap-use-after-free.
# Arguments go to the test programs (a gtest filter, for instance).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ ! -f build-asan/build.ninja ]; then
  cmake --preset asan
fi
cmake --build --preset asan --parallel "$(nproc)"
# Qt and fontconfig keep caches to the end of the process: leaks are not what these tests look for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen Q40_TIME_SCALE=0.01
status=0
for t in test_waits test_link; do
  echo "== $t"
  build-asan/bin/$t "$@" || status=1
done
exit $status
