#!/usr/bin/env bash
# Builds the program (scripts/build.sh, with the set-up it does) and runs every speed measure,
# each figure beside its limit on this machine. docs/PERFORMANCE.md keeps the last run's table.
#   bench/run.sh [google-benchmark arguments for bench_sheet_open]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
echo "== $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "== sheets at full capacity (limits: 30 ms median, ratio to the array fill 5)"
build/bin/bench_sheet_open "$@"
echo "== lookups and settings"
build/bin/bench_lookup_speed
echo "== fetching items (limit: the plain socket's frames per second)"
build/bin/bench_fetch_speed
