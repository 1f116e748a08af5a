#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Extra arguments go to CMake (for example -DROLLBOOK_SANITIZE=ON); BUILD_DIR picks the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
build_dir=${BUILD_DIR:-build}
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
cmake -S . -B "$build_dir" -DROLLBOOK_WERROR="$werror" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)"
