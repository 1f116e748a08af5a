#!/usr/bin/env bash
# Installs what is missing, builds, creates the database on the first run and starts Rollbook.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The program and its setup tool only (the media module and the program
# folder's files come with the program); the tests build with scripts/test.sh.
cmake --build build -j"$(nproc)" --target rollbook rollbook-setup

if [[ ! -f build/database/Duradev.db ]]; then
    echo "First run: creating the database."
    build/rollbook-setup --folder build
    echo
    read -r -p "Note the password and key above, then press Enter to start Rollbook. " _ || true
fi
exec build/rollbook
