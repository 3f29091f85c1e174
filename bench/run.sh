#!/usr/bin/env bash
# Builds the measures optimised, as the program ships (the `bench` preset: build-bench/, with debug
# information and without the tests), and runs every one, each figure beside its limit on this
# machine. docs/PERFORMANCE.md keeps the last run's table.
#   bench/run.sh [google-benchmark arguments for bench_sheet_open]
set -uo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
scripts/setup.sh || exit 1
if [ ! -f build-bench/build.ninja ]; then
  cmake --preset bench >/dev/null || exit 1
fi
cmake --build build-bench --parallel "$(nproc)" >/dev/null || exit 1
export QT_QPA_PLATFORM=offscreen
# A measure that fails says so and the others still run.
measure() { "$@" || echo "(${1##*/} failed, exit $?)"; }
echo "== $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "== sheets at full capacity (limits: 30 ms median, ratio to the array fill 5)"
measure build-bench/bin/bench_sheet_open "$@"
echo "== lookups and settings"
measure build-bench/bin/bench_lookup_speed
echo "== fetching items (limit: the plain socket's frames per second)"
measure build-bench/bin/bench_fetch_speed
echo "== saving the largest sheet of each group (limit: 10 times SQLite's prepared insert)"
measure build-bench/bin/bench_sheet_save
echo "== whole configuration transfer (limit: 80 % of a loopback echo's frames per second)"
measure build-bench/bin/bench_transfer_speed
echo "== printing every sheet to a text file (beside writing the same lines)"
measure build-bench/bin/bench_print_file_speed
echo "== converting the oldest file (beside SQLite copying it once per step)"
measure build-bench/bin/bench_conversion_speed
echo "== importing the largest workbook (beside SQLite updating the same records)"
measure build-bench/bin/bench_import_speed
echo "== reading a 114 MB workbook: the sheet list and the largest range (beside freexl alone; memory limit 3 times the file)"
measure build-bench/bin/bench_workbook_read_speed
echo "== start-up to the main window (beside a bare Qt window)"
measure build-bench/bin/bench_startup_speed
