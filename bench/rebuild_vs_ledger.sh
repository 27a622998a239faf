#!/usr/bin/env bash
# Times Fespo's rebuild of totals and chains against `ledger balance` on the
# same transactions.
#   bench/rebuild_vs_ledger.sh [RUNS]      (default 5 runs of each)
# For 100,000 and 1,000,000 entries over 4,999 accounts it generates a
# company as posted by the journal program and the same transactions as a
# ledger-cli journal, then times the rebuild (fespo driven through the
# script backend with its keys from a file: item 1, then item 0) and
# `ledger -f FILE balance`, and prints the median times and their ratio.
# Two damaged companies of the same size show the rebuild when it must
# rewrite every link and total (as after an import) and when it must
# compact the journal (every 1000th entry without amounts). Each run starts
# from fresh copies of the files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
ledger_runs="${LEDGER_RUNS:-3}"

source "$root/tools/ensure_packages.sh"
ensure_packages cmake ninja-build g++ libncurses-dev ledger

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
ninja -C "$build" -j4 fespo make_company >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seconds of a command's wall time, to the millisecond.
seconds_of() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

median() { tr ' ' '\n' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Times fespo's rebuild RUNS times on fresh copies of the company in $1.
time_rebuild() {
  local source="$1" run dir times=""
  dir="$work/run"
  for ((run = 1; run <= runs; run++)); do
    rm -rf "$dir" && mkdir "$dir"
    cp "$source"/*.001 "$dir/"
    cp "$root/data/FESPO.ENG" "$dir/"
    printf '"1" "0"\n' >"$dir/keys"
    sync
    times+=" $(cd "$dir" && seconds_of env TAVIRO_KEYS=keys TAVIRO_SCREEN=/dev/null "$build/bin/fespo" C: 001 ENG)"
  done
  echo $times | median
}

time_ledger() {
  local file="$1" run times=""
  for ((run = 1; run <= ledger_runs; run++)); do
    times+=" $(seconds_of ledger -f "$file" balance)"
  done
  echo $times | median
}

printf '%-34s %10s %10s %8s\n' "company (4,999 accounts)" "rebuild s" "ledger s" "ratio"
for entries in 100000 1000000; do
  company="$work/company_$entries"
  mkdir -p "$company" "$company-unlinked" "$company-compaction"
  "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --ledger "$work/ledger_$entries.dat" "$company"
  "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --unlinked "$company-unlinked"
  "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --zero-every 1000 "$company-compaction"
  ledger_time=$(time_ledger "$work/ledger_$entries.dat")
  for variant in "" -unlinked -compaction; do
    rebuild_time=$(time_rebuild "$company$variant")
    label="$entries entries${variant:+ (${variant#-})}"
    printf '%-34s %10s %10s %8s\n' "$label" "$rebuild_time" "$ledger_time" \
      "$(awk -v a="$ledger_time" -v b="$rebuild_time" 'BEGIN { printf "%.0fx", a / b }')"
  done
  rm -rf "$company" "$company-unlinked" "$company-compaction" "$work/ledger_$entries.dat"
done
echo "medians of $runs rebuild runs and $ledger_runs ledger runs"
