#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, builds the program in
# the build folder (BUILD_DIR, build/ by default, keeping its options) and
# makes build/rollbook_<version>_<arch>.deb with CPack. Install it with
#   sudo apt install ./build/rollbook_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
rm -f "$build_dir"/rollbook_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$build_dir"/rollbook_*.deb
