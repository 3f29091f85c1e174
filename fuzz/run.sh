#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 60) each, in the sanitizer build (build-asan/,
# clang, AddressSanitizer and UndefinedBehaviorSanitizer; docs/TESTING.md).
#   fuzz/run.sh [SECONDS] [TARGET ...]
# A crash, a hang (an input running longer than 10 s) or a leak stops that target; its input is
# kept in build-asan/fuzz/found/. Keep it as a regression case in tests/fuzz_cases/inputs/<target>/
# once the fault is mended. The corpus grows run by run in build-asan/fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(frames config_open settings statements spreadsheet)
fi

scripts/setup.sh
# clang and its libFuzzer runtime, beside what the normal build needs.
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ ! -f build-asan/build.ninja ]; then
  cmake --preset asan
fi
cmake --build build-asan --parallel "$(nproc)" --target fuzz_seeds "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp"
# Qt keeps its caches to the end of the process; libFuzzer's own check of each input for memory
# it did not give back stays on.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
work=build-asan/fuzz
mkdir -p "$work/found"
status=0
for t in "${targets[@]}"; do
  corpus="$work/corpus/$t"
  mkdir -p "$corpus"
  build-asan/bin/fuzz_seeds "$work/seeds" >/dev/null
  cp -n "$work/seeds/$t"/* "$corpus"/ 2>/dev/null || true
  if [ -d "tests/fuzz_cases/inputs/$t" ]; then
    cp -n "tests/fuzz_cases/inputs/$t"/* "$corpus"/ 2>/dev/null || true
  fi
  # A configuration file holds every table of its version (its schema alone is some 600 KB).
  max_len=65536
  [ "$t" = config_open ] && max_len=1048576
  echo "== fuzz_$t, ${seconds} s"
  if ! build-asan/bin/fuzz_"$t" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$work/found/$t-" >"$work/$t.log" 2>&1; then
    status=1
    echo "   FOUND a fault: see $work/$t.log and $work/found/"
  fi
  grep -E "^stat::number_of_executed_units|^Done|^#[0-9]+.*DONE" "$work/$t.log" | tail -2 || true
done
exit $status
