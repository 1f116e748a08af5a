#!/usr/bin/env bash
# Measures the register layer on PostgreSQL beside bare libpq: starts a
# throwaway cluster (the tests' fixture, tests/pg/pg-fixture.sh), runs
# bench_register_server on it with its repetitions interleaved at random, and
# prints each pair's medians and their ratio. The cluster is stopped and
# removed at the end, also when something fails.
#   bench/server/run.sh BUILD_DIR [REPETITIONS] [BENCHMARK FLAGS...]
# e.g. bench/server/run.sh build 5 --benchmark_filter=Save
set -euo pipefail
build=${1:?build folder}
repetitions=${2:-5}
shift $(($# < 2 ? $# : 2))
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/../../tests/pg/pg-fixture.sh

work=$(mktemp -d)
cleanup() {
    bash "$fixture" stop "$work/cluster" || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

bash "$fixture" start "$work/cluster" >&2
export ROLLBOOK_TEST_PG=$work/cluster

"$build/bench/bench_register_server" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/results.json" --benchmark_out_format=json "$@"

# Each BM_Register<name>/<args> beside BM_Bare<name>/<args>: medians of the
# repetitions (the one run when there is one), and the register's over the bare one's.
# Arguments: the teachers in the register; for Search also 0 when every
# teacher is found, 1 when one in a hundred is, and 1 when a write comes first;
# for Save also 0 when one teacher is saved again and again, 1 when each save
# is of the next teacher. Then each saved edit shown again beside the write
# alone.
echo
{
    printf 'benchmark\tregister\tbare\tratio\n'
    jq -r --argjson repetitions "$repetitions" '
      [.benchmarks[] | select(if $repetitions > 1 then .aggregate_name == "median" else .run_type == "iteration" end)
       | {name: .run_name, ms: .real_time, unit: .time_unit}] as $medians
      | ($medians | map({key: .name, value: .ms}) | from_entries) as $by
      | $medians[] | select(.name | startswith("BM_Register"))
         | (.name | sub("^BM_Register"; "BM_Bare")) as $bare
         | select($by[$bare] != null)
         | (.ms / $by[$bare]) as $ratio
         | [(.name | sub("^BM_Register"; "") | sub("/iterations:[0-9]+$"; "")),
            "\(.ms * 1000 | round / 1000) \(.unit)", "\($by[$bare] * 1000 | round / 1000) \(.unit)",
            "\(if $ratio < 0.1 then $ratio * 1000 | round / 1000 else $ratio * 100 | round / 100 end)x"]
      | @tsv' "$work/results.json" | LC_ALL=C sort -t $'\t' -k1,1
} | column -t -s $'\t'

# A saved edit shown again (BM_SaveEdit/<size>/1) beside the write alone (/0).
echo
{
    printf 'benchmark\tsaved and shown\twrite alone\tratio\n'
    jq -r --argjson repetitions "$repetitions" '
      [.benchmarks[] | select(if $repetitions > 1 then .aggregate_name == "median" else .run_type == "iteration" end)
       | {name: (.run_name | sub("/iterations:[0-9]+$"; "")), ms: .real_time, unit: .time_unit}] as $medians
      | ($medians | map({key: .name, value: .ms}) | from_entries) as $by
      | $medians[] | select(.name | test("^BM_SaveEdit/[0-9]+/1$"))
         | (.name | sub("/1$"; "/0")) as $alone
         | select($by[$alone] != null)
         | [(.name | sub("^BM_"; "") | sub("/1$"; "")),
            "\(.ms * 1000 | round / 1000) \(.unit)", "\($by[$alone] * 1000 | round / 1000) \(.unit)",
            "\(.ms / $by[$alone] * 100 | round / 100)x"]
      | @tsv' "$work/results.json"
} | column -t -s $'\t'
