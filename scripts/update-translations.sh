#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources: new texts
# arrive unfinished, texts no longer in the sources are dropped. Translate the
# new ones (Qt Linguist, or any editor; the terms in docs/glossary.md) before
# committing: the translation tests refuse unfinished ones.
#   scripts/update-translations.sh [FILE.ts...]   (default: translations/*.ts)
# Given a file that does not exist, writes every text of the sources into it.
set -euo pipefail
files=()
for file in "$@"; do files+=("$(realpath -m "$file")"); done
cd "$(dirname "$0")/.."
((${#files[@]})) || files=(translations/rollbook_si.ts translations/rollbook_ta.ts)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines src tools -ts "${files[@]}"
