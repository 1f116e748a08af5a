#!/usr/bin/env bash
# Times start-up to the login screen drawn (Splashtime 0) against two
# yardsticks, a bare Qt window and a bare Qt window showing the widgets the
# login shows, each until its window is drawn, taking the three in turn; prints
# each median and, below each yardstick's, the median of the pairwise ratios
# of the login to it.
#   bench/startup/run.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$build/pictures" "$build/database" "$folder/" 2>/dev/null || true
rm -f "$folder/database/Duradev.db"
"$build/rollbook-setup" --folder "$folder" --admin-password bench --database-password bench-key >/dev/null
sqlcipher "$folder/database/Duradev.db" "PRAGMA key = 'bench-key'; UPDATE Custom SET Splashtime = 0, schName = 'Bench School';" >/dev/null

now() { date +%s%N; }
login=() bare=() widgets=() bare_ratios=() widget_ratios=()
for ((i = 0; i <= runs; i++)); do
    t0=$(now); "$build/bench/startup/bench_startup_login" "$folder" >/dev/null 2>&1; t1=$(now)
    "$build/bench/startup/bench_startup_bare" >/dev/null 2>&1; t2=$(now)
    "$build/bench/startup/bench_startup_widgets" >/dev/null 2>&1; t3=$(now)
    ((i == 0)) && continue # warm-up
    a=$(((t1 - t0) / 1000)) b=$(((t2 - t1) / 1000)) c=$(((t3 - t2) / 1000))
    login+=("$a") bare+=("$b") widgets+=("$c")
    bare_ratios+=("$(echo "scale=3; $a / $b" | bc)") widget_ratios+=("$(echo "scale=3; $a / $c" | bc)")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
echo "start-up to login: median $(median "${login[@]}") us"
echo "bare Qt window:    median $(median "${bare[@]}") us"
echo "ratio (pairwise):  median $(median "${bare_ratios[@]}")"
echo "login widgets:     median $(median "${widgets[@]}") us"
echo "ratio (pairwise):  median $(median "${widget_ratios[@]}")"
