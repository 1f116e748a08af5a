#!/usr/bin/env bash
# Installs the Debian packages Rollbook needs that are not yet on this machine.
#   scripts/install-deps.sh          to build and run the program
#   scripts/install-deps.sh --test   also what the test suite and CI use
set -euo pipefail

packages=(g++ cmake pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev
          libsqlcipher-dev sqlcipher libsodium-dev libssl-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
          fonts-dejavu-core)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(clang-format poppler-utils libbenchmark-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
