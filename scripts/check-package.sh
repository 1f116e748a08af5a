#!/usr/bin/env bash
# Checks a built package: lintian (pedantic: no error, warning or pedantic
# remark), the desktop entry and the AppStream metadata, then an unpacked copy
# in a throw-away folder: its rollbook-setup creates a database in a throw-away
# home's data folder (owner-only) and its rollbook tells the package's version
# and starts, offscreen, until the login screen is reached.
#   scripts/check-package.sh build/rollbook_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "${1:?the .deb to check}")

echo "-- lintian"
lintian --pedantic --fail-on error,warning,pedantic --tag-display-limit 0 "$deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/unpacked
dpkg -x "$deb" "$root"

echo "-- desktop entry and AppStream metadata"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "-- the unpacked program"
if [[ -f /etc/rollbook/rollbook.conf ]]; then
    echo "/etc/rollbook/rollbook.conf names this machine's data folder: the unpacked program would use it." >&2
    exit 1
fi
home=$work/home
mkdir -p "$home/runtime"
chmod 0700 "$home/runtime"
data=$home/.local/share/Rollbook
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
        timeout 300 "$@"
}
run "$root/usr/bin/rollbook-setup" --folder "$data" >/dev/null
test -f "$data/database/Duradev.db"
for folder in "$data" "$data/database"; do
    [[ $(stat -c %a "$folder") == 700 ]] || {
        echo "$folder is not the owner's alone: $(stat -c %a "$folder")" >&2
        exit 1
    }
done
version=$(dpkg-deb -f "$deb" Version)
[[ $(run "$root/usr/bin/rollbook" --version) == "Rollbook $version" ]] || {
    echo "rollbook --version does not say $version." >&2
    exit 1
}
out=$(run "$root/usr/bin/rollbook" --check-start 2>&1) || {
    echo "$out"
    echo "The unpacked program did not reach its login screen." >&2
    exit 1
}
echo "$out" | grep '^rollbook: '
grep -qx "rollbook: data folder $data (the user's data folder)" <<<"$out"
grep -qx "rollbook: shipped files in $root/usr/share/rollbook" <<<"$out"
grep -qx "rollbook: login screen reached" <<<"$out"
echo "Package checked: $deb"
