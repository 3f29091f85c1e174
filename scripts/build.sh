#!/usr/bin/env bash
# Configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Let ccache share objects between clones of the repository (CI builds a fresh clone).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# Q40_ODR_CHECK=ON adds the link that finds One Definition Rule violations (src/CMakeLists.txt).
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${Q40_BUILD_TYPE:-Debug}" -DQ40_ODR_CHECK="${Q40_ODR_CHECK:-OFF}"
elif [ -n "${Q40_ODR_CHECK:-}" ]; then
  cmake -S . -B build -DQ40_ODR_CHECK="$Q40_ODR_CHECK" >/dev/null
fi
cmake --build build --parallel "$(nproc)"
