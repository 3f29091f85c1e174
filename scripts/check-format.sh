#!/usr/bin/env bash
# Fails when clang-format would change a tracked C++ file, naming the files.
#   scripts/check-format.sh          # every tracked .cpp and .h
#   scripts/check-format.sh --fix    # formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-22
command -v "$format" >/dev/null || { echo "check-format: $format is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 40 "$format" "${mode[@]}" 2> >(grep -o '^[^:]*\.\(cpp\|h\)' | sort -u >&2)
