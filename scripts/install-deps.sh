#!/usr/bin/env bash
# Installs the Debian packages Rollbook needs that are not yet on this machine.
#   scripts/install-deps.sh              to build and run the program
#   scripts/install-deps.sh --test       also what the test suite and CI use
#   scripts/install-deps.sh --report     lists the packages of --test and whether each is installed,
#                                        and checks that every program the tests start comes from them
#   scripts/install-deps.sh --font-dirs  prints the folders that hold the fonts of the font packages
#   scripts/install-deps.sh --package-depends
#                                        prints what the installed program needs besides the libraries
#                                        it links, as the Depends of its Debian package
set -euo pipefail

# Fonts are part of the program: report layouts are measured in Arial's widths
# (Liberation Sans), the screens use Liberation Sans and Serif and P052 (Palatino's
# widths), and teachers' names are often written in Sinhala or Tamil.
font_packages=(fonts-liberation2 fonts-urw-base35 fonts-noto-core fonts-lohit-taml fonts-dejavu-core)
# The media module's back end does not pull the GStreamer plugins it plays with;
# libpq5, the PostgreSQL client library, is loaded by name when a server is
# first used, not linked (libpq-dev brings it for the build).
runtime_packages=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav libpq5
                  "${font_packages[@]}")
# Qt's translation tools (lupdate, lrelease) compile the Sinhala and Tamil texts.
packages=(g++ cmake pkg-config qt6-base-dev qt6-multimedia-dev qt6-l10n-tools qt6-tools-dev libgl-dev
          libsqlcipher-dev sqlcipher libsodium-dev libssl-dev libpq-dev
          "${runtime_packages[@]}")
# Printing is tested on a cups-pdf queue of a private CUPS scheduler (cups-pdf
# hands its PostScript to ghostscript); the package is built by CPack, whose
# dependency list comes from dpkg-shlibdeps (dpkg-dev, file), and checked with
# lintian and the desktop-entry and AppStream validators. The PostgreSQL tests
# run on a throwaway cluster of the postgresql server; the history's times
# are shown in named time zones (tzdata).
test_packages=(clang-format poppler-utils libbenchmark-dev
               cups printer-driver-cups-pdf ghostscript
               dpkg-dev file lintian desktop-file-utils appstream
               postgresql tzdata)
# Programs the tests start, each with the package that must provide it.
test_programs=(pdftotext:poppler-utils pdftoppm:poppler-utils pdffonts:poppler-utils pdfinfo:poppler-utils
               clang-format:clang-format
               cupsd:cups-daemon lpadmin:cups-client lpstat:cups-client lp:cups-client gs:ghostscript
               dpkg-shlibdeps:dpkg-dev lintian:lintian desktop-file-validate:desktop-file-utils
               appstreamcli:appstream)
# The test cluster's server programs are not on PATH: tests/pg/pg-fixture.sh
# takes them from the newest /usr/lib/postgresql/<version>/bin, which the
# package postgresql-<version> (pulled by postgresql) provides.
test_server_programs=(initdb pg_ctl postgres)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

case "${1:-}" in
--test) packages+=("${test_packages[@]}") ;;
--package-depends)
    (IFS=,; echo "${runtime_packages[*]}") | sed 's/,/, /g'
    exit 0
    ;;
--font-dirs)
    for package in "${font_packages[@]}"; do
        dpkg-query -L "$package" 2>/dev/null | grep -iE '\.(ttf|otf|ttc)$' | xargs -r -n1 dirname
    done | sort -u
    exit 0
    ;;
--report)
    status=0
    for package in "${packages[@]}" "${test_packages[@]}"; do
        if installed "$package"; then
            printf '  %-28s installed\n' "$package"
        else
            printf '  %-28s MISSING\n' "$package"
            status=1
        fi
    done
    for entry in "${test_programs[@]}"; do
        program=${entry%%:*} package=${entry#*:}
        path=$(PATH="$PATH:/usr/sbin:/sbin" command -v "$program" || true)
        owner=$([[ -n "$path" ]] && dpkg-query -S "$path" 2>/dev/null | cut -d: -f1 || true)
        if [[ ", $owner, " == *", $package, "* ]]; then
            printf '  %-28s from %s\n' "$program" "$package"
        else
            printf '  %-28s NOT FROM %s (%s)\n' "$program" "$package" "${path:-not found}"
            status=1
        fi
    done
    bindir=$(bash "$(dirname "$0")/../tests/pg/pg-fixture.sh" bindir || true)
    package=postgresql-$(basename "$(dirname "${bindir:-/none/none}")")
    for program in "${test_server_programs[@]}"; do
        path=${bindir:+$bindir/$program}
        owner=$([[ -x "$path" ]] && dpkg-query -S "$path" 2>/dev/null | cut -d: -f1 || true)
        if [[ -n "$bindir" && ", $owner, " == *", $package, "* ]]; then
            printf '  %-28s from %s\n' "$program" "$package"
        else
            printf '  %-28s NOT FROM postgresql-<version> (%s)\n' "$program" "${path:-not found}"
            status=1
        fi
    done
    exit $status
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
