#!/usr/bin/env bash
# Times every report and bulk operation of the suite against its floor and
# against the comparable ledger-cli and hledger commands.
#   bench/reports.sh [RUNS]          (default 3 runs of each, the median shown)
#   bench/reports.sh --against REV [PAIRS]
#                                    paired against another revision (default 5 pairs)
#   SIZES="100000 1000000"           the journal sizes (entries over 4,999 accounts)
#   CPU=N                            the processor of the paired runs (default the last)
#   PEER_RUNS=1                      runs of each ledger/hledger command (0: none)
#   PEER_SIZES="1000000"             the sizes at which the peers run (default: the largest)
# For each size it generates a company with VAT codes, foreign currencies,
# one-sided entries and a busy account (1000, in 5% of the entries) and the
# same transactions as a ledger journal (the journal sorts get the same
# company with its entries dated at random, so that they have an order to
# make), then runs each operation's key
# script (tests/reports/scripts, the same the golden-file tests run) through
# the script backend. Times are CPU seconds (user + system) of the whole
# process, floors included. The floor of a report is one read of the journal plus one copy of
# the file it writes; of the rebuild, the journal sorts, the import and the
# widening, one copy of the journal; of the account sorts, one copy of the
# chart. Operations that change the company run on fresh copies. The
# overwrite import is also shown in wall seconds beside one synced copy of
# the journal, with the largest size of its change file and the bytes it
# writes against the new files; the posting of one entry in wall seconds,
# with the syncs it makes. The
# changes of the company (the import, the widening, the sorts) keep what
# they write over and sync it, as they must to be all or nothing: their
# times include that. The last rows give their peak memory (largest
# resident size) in MiB against the size of the journal.
#
# Paired against another revision (--against REV: a commit, branch or tag of
# this repository), REV's release programs are built apart (its tree
# exported into a temporary directory, built there and removed at the end),
# and each operation runs on the same books as REV's program and as this
# tree's, one after the other, PAIRS times, both pinned to one processor
# (taskset), each with its own revision's text files. For each operation it
# prints the median CPU seconds of both and their ratio (this tree over
# REV): the median of the ratios of the pairs and their range (smallest to
# largest), so that a change of a loop over the journal is measured against
# the revision it will land on, under the same load.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
against=""
if [[ "${1:-}" == --against ]]; then
  against="${2:?bench/reports.sh --against REV [PAIRS]}"
  shift 2
  set -- "${1:-5}"
fi
runs="${1:-3}"
sizes="${SIZES:-100000 1000000}"
peer_runs="${PEER_RUNS:-1}"
peer_sizes="${PEER_SIZES:-${sizes##* }}"

source "$root/tools/ensure_packages.sh"
ensure_packages cmake ninja-build g++ libncurses-dev
if [[ -n "$against" ]]; then peer_runs=0; fi
if ((peer_runs > 0)); then ensure_packages ledger hledger; fi
ensure_packages time  # /usr/bin/time: the peak memory of the changes
ensure_packages strace  # the overwrite import's writes, the posting's syncs

programs="vosk voridi lumbra tresk conti quorvent convert fespo"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
# shellcheck disable=SC2086
ninja -C "$build" -j4 $programs make_company >/dev/null

scripts="$root/tests/reports/scripts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [[ -n "$against" ]]; then
  other_commit="$(git -C "$root" rev-parse --verify "$against^{commit}")"
  other="$work/against"
  mkdir -p "$other"
  git -C "$root" archive "$other_commit" | tar -x -C "$other"
  echo "building $against ($other_commit) in $other" >&2
  cmake -S "$other" -B "$other/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
  # shellcheck disable=SC2086
  ninja -C "$other/build" -j4 $programs >/dev/null
fi

# CPU seconds (user + system) of a command and its children. A command
# that ends with another status than 0 (a program that refused the books or
# stopped, a processor taskset may not use) is said on standard error and
# noted, so that its time is never taken for the operation's unseen.
cpu_seconds() {
  local TIMEFORMAT='%3U %3S' t status=0
  t=$({ time "$@" >/dev/null 2>&1; } 2>&1) || status=$?
  if ((status != 0)); then
    echo "bench: ended with status $status: $*" >&2
    echo "$*" >>"$work/failed_runs"
  fi
  awk '{ printf "%.3f", $(NF-1) + $NF }' <<<"$t"
}

# Says, after the figures, how many runs ended with an error.
say_failed_runs() {
  if [[ -s "$work/failed_runs" ]]; then
    echo "WARNING: $(wc -l <"$work/failed_runs") run(s) ended with an error (see above): their times are not the operations'"
  fi
}

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The median CPU seconds of RUNS runs of a command.
median_cpu_seconds() {
  local times="" run
  for ((run = 1; run <= runs; run++)); do times+=" $(cpu_seconds "$@")"; done
  echo "$times" | median
}

# The operations: name, program, key scripts, the file it writes ("-" for
# none, "journal" when its floor is a copy of the journal), whether it
# changes the company, the comparable peer command ("-" for none).
operations=(
  "rebuild (Fespo 1)|fespo|rebuild|journal|yes|balance"
  "trial balance printed (Tresk 4)|tresk|trial_balance|lpt1|yes|balance"
  "journal list printed (Vosk 5)|vosk|journal_list|lpt1|no|register"
  "VAT journal printed (Lumbra 2)|lumbra|vat_journal|lpt1|no|register"
  "statement by scan, busy account (conti 2)|conti|statement_busy|lpt1|no|register Accounts:1000"
  "ledger card by chain, busy account (conti 4)|conti|card_busy|lpt1|no|register Accounts:1000"
  "ledger cards of all accounts (conti 4)|conti|cards_all|lpt1|no|register"
  "statement by scan, busy account (Quorvent 2)|quorvent|quorvent_statement_busy|lpt1|no|register Accounts:1000"
  "ledger card by chain, busy account (Quorvent 2)|quorvent|quorvent_card_busy|lpt1|no|register Accounts:1000"
  "ledger cards of all accounts (Quorvent 2)|quorvent|quorvent_cards_all|lpt1|no|register"
  "balance with a period (Quorvent 3)|quorvent|balance_period|lpt1|yes|balance -b 2023/03/01 -e 2023/10/01"
  "export (Convert 2)|convert|export|exchange.txt|no|print"
  "import, overwrite (Convert 1)|convert|import|journal|yes|-"
  "widening of account numbers (Convert 7)|convert|widening|journal|yes|-"
  "account sort by number (Voridi 7)|voridi|account_sort_number|chart|yes|-"
  "account sort by name (Voridi 7)|voridi|account_sort_name|chart|yes|-"
  "journal sort by date (Fespo 2)|fespo|sort_by_date|journal|yes|print"
  "journal stable sort (Fespo 3)|fespo|sort_stable|journal|yes|-"
  "journal number sort (Fespo 6)|fespo|sort_by_number|journal|yes|-"
  "start-up (Vosk)|vosk|startup|-|no|-"
  "posting one entry (Vosk 1)|vosk|posting|-|yes|-"
  "browser (Vosk 2)|vosk|browser|-|no|-"
)

# A data directory for the company in $1: its files, the text files (of
# the tree in $3, this one by default) and the function-key texts.
lay_out() {
  local from="$1" dir="$2" tree="${3:-$root}"
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$from"/*.001 "$dir/"
  cp "$tree"/data/*.ENG "$dir/"
  for stem in F f CTRL-F Alt-F; do for k in 1 2 3 4 5 6 7 8 9 10; do echo "$stem$k"; done; done >"$dir/fkey.def"
}

# Runs one operation in directory $1: program $2, scripts $3 (separated by
# '+'), the programs of the build in $4 (this tree's by default), with the
# words in `pinned` before it; prints its CPU seconds.
pinned=()
run_operation() {
  local dir="$1" program="$2" names="$3" bin="${4:-$build}/bin" keys="" name
  for name in ${names//+/ }; do keys+="$(cat "$scripts/$name.keys") "; done
  printf '%s "0"\n' "$keys" >"$dir/keys"
  (cd "$dir" && cpu_seconds env TAVIRO_KEYS=keys TAVIRO_SCREEN=/dev/null TAVIRO_TODAY=2024-02-01 \
    "${pinned[@]}" "$bin/$program" C: 001 ENG)
}

# The peak memory (MiB, the largest resident size) of one run of an
# operation in directory $1: program $2, scripts $3.
peak_mib() {
  local dir="$1" program="$2" names="$3" keys="" name kib
  for name in ${names//+/ }; do keys+="$(cat "$scripts/$name.keys") "; done
  printf '%s "0"\n' "$keys" >"$dir/keys"
  kib=$(cd "$dir" && env TAVIRO_KEYS=keys TAVIRO_SCREEN=/dev/null TAVIRO_TODAY=2024-02-01 \
    /usr/bin/time -f %M "$build/bin/$program" C: 001 ENG 2>&1 >/dev/null | tail -1)
  awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }'
}

declare -A peer_times
# Median CPU seconds of a peer command on the ledger file into peer_result;
# each command runs once per size (called without a subshell, so that the
# times are kept).
peer_time() {
  local tool="$1" command="$2" file="$3" key="$1 $2 $3" times="" run
  if [[ -z "${peer_times[$key]:-}" ]]; then
    for ((run = 1; run <= peer_runs; run++)); do
      # shellcheck disable=SC2086
      times+=" $(cpu_seconds "$tool" -f "$file" $command)"
    done
    peer_times[$key]=$(echo "$times" | median)
  fi
  peer_result="${peer_times[$key]}"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }

# Wall seconds of a command.
wall_seconds() {
  local TIMEFORMAT='%3R' t
  t=$({ time "$@" >/dev/null 2>&1; } 2>&1) || true
  tail -1 <<<"$t"
}

# The overwrite import in directory $1, its command put after the words
# $2... (a tracer, say).
import_in() {
  local dir="$1"
  shift
  printf '%s "0"\n' "$(cat "$scripts/import.keys")" >"$dir/keys"
  (cd "$dir" && env TAVIRO_KEYS=keys TAVIRO_SCREEN=/dev/null TAVIRO_TODAY=2024-02-01 \
    "$@" "$build/bin/convert" C: 001 ENG >/dev/null 2>&1) || true
}

declare -A import_wall dd_wall change_kib writes_mib new_mib
# The overwrite import's own figures at $2 entries, each run on a fresh
# copy of the company in $1 (the exchange file from $3): its wall time
# beside one synced copy of the journal (dd conv=fsync), and, traced, the
# largest size its change file reached and the bytes it wrote to the data
# directory, against the new journal and chart.
import_figures() {
  local from="$1" entries="$2" exchange="$3" dir="$work/run" times="" copies="" run
  for ((run = 1; run <= runs; run++)); do
    lay_out "$from" "$dir"
    cp "$exchange" "$dir/"
    sync
    times+=" $(wall_seconds import_in "$dir")"
    copies+=" $(wall_seconds dd if="$from/VOSKNA.001" of="$work/journal.copy" bs=1M conv=fsync status=none)"
    rm -f "$work/journal.copy"
  done
  import_wall["$entries"]=$(echo "$times" | median)
  dd_wall["$entries"]=$(echo "$copies" | median)
  lay_out "$from" "$dir"
  cp "$exchange" "$dir/"
  import_in "$dir" strace -f -y -s 0 -e trace=write,pwrite64 -o "$work/import.trace"
  read -r change_bytes written < <(perl -ne '
    BEGIN { ($dir) = @ARGV; @ARGV = (); $peak = 0; $all = 0 }
    if (/\bpwrite64\(\d+<([^>]+)>, .*, (\d+), (\d+)\)\s+=\s+(\d+)$/) { ($p, $o, $n) = ($1, $3, $4) }
    elsif (/\bwrite\(\d+<([^>]+)>, .*, (\d+)\)\s+=\s+(\d+)$/) { ($p, $o, $n) = ($1, 0, $3) }
    else { next }
    next unless index($p, "$dir/") == 0;
    $all += $n;
    $peak = $o + $n if $p =~ m{/CHANGE\.001$} && $o + $n > $peak;
    END { print "$peak $all\n" }' "$dir" <"$work/import.trace")
  change_kib["$entries"]=$(awk -v b="$change_bytes" 'BEGIN { printf "%.1f", b / 1024 }')
  writes_mib["$entries"]=$(awk -v b="$written" 'BEGIN { printf "%.1f", b / 1048576 }')
  new_mib["$entries"]=$(awk -v b="$(($(stat -c %s "$dir/VOSKNA.001") + $(stat -c %s "$dir/MASDAT.001")))" \
    'BEGIN { printf "%.1f", b / 1048576 }')
  rm -f "$work/import.trace"
}

declare -A posting_wall posting_syncs
# Posting one entry at $2 entries, on a fresh copy of the company in $1
# each run: its wall time (the syncs that make it all or nothing are most
# of it), and, traced, the syncs it makes (files and directories).
posting_figures() {
  local from="$1" entries="$2" dir="$work/run" times="" run
  printf '%s "0"\n' "$(cat "$scripts/posting.keys")" >"$work/posting.keys"
  for ((run = 1; run <= runs; run++)); do
    lay_out "$from" "$dir"
    cp "$work/posting.keys" "$dir/keys"
    sync
    times+=" $(cd "$dir" && wall_seconds env TAVIRO_KEYS=keys TAVIRO_SCREEN=/dev/null TAVIRO_TODAY=2024-02-01 \
      "$build/bin/vosk" C: 001 ENG)"
  done
  posting_wall["$entries"]=$(echo "$times" | median)
  lay_out "$from" "$dir"
  cp "$work/posting.keys" "$dir/keys"
  (cd "$dir" && env TAVIRO_KEYS=keys TAVIRO_SCREEN=/dev/null TAVIRO_TODAY=2024-02-01 \
    strace -f -e trace=fsync,fdatasync -o "$work/posting.trace" "$build/bin/vosk" C: 001 ENG >/dev/null 2>&1) || true
  posting_syncs["$entries"]=$(grep -cE '\b(fsync|fdatasync)\(' "$work/posting.trace" || true)
  rm -f "$work/posting.trace"
}

# The operations whose peak memory the table shows.
peak_operations="import widening sort_by_date sort_stable sort_by_number account_sort_number account_sort_name"

# The paired runs against REV: for each size and operation, PAIRS runs of
# REV's program and of this tree's, one after the other on fresh copies of
# the same books, pinned to one processor.
if [[ -n "$against" ]]; then
  pinned=(taskset -c "${CPU:-$(($(nproc) - 1))}")
  declare -A pair_other pair_this pair_ratio pair_low pair_high
  for entries in $sizes; do
    company="$work/company_$entries"
    unsorted="$work/unsorted_$entries"
    mkdir -p "$company" "$unsorted"
    "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --one-sided 2 --vat-codes \
      --currencies 10 --busy 5 "$company" >/dev/null
    "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --one-sided 2 --vat-codes \
      --currencies 10 --busy 5 --random-dates "$unsorted" >/dev/null
    for line in "${operations[@]}"; do
      IFS='|' read -r label program names _ changes _ <<<"$line"
      from="$company"
      [[ "$names" == sort_* ]] && from="$unsorted"
      if [[ "$names" == import ]]; then
        # The exchange file to import is the company's own export, by this
        # tree's program, for both.
        lay_out "$company" "$work/export"
        run_operation "$work/export" convert export >/dev/null
      fi
      times_other="" times_this="" ratios=""
      for ((run = 1; run <= runs; run++)); do
        for side in other this; do
          tree="$root" bin="$build" dir="$work/shared_this_$entries"
          [[ "$side" == other ]] && tree="$other" bin="$other/build" dir="$work/shared_other_$entries"
          if [[ "$changes" == yes || ! -d "$dir" ]]; then
            [[ "$changes" == yes ]] && dir="$work/run"
            lay_out "$from" "$dir" "$tree"
            [[ "$names" == import ]] && cp "$work/export/exchange.txt" "$dir/"
            sync
          fi
          rm -f "$dir/lpt1"
          t=$(run_operation "$dir" "$program" "$names" "$bin")
          if [[ "$side" == other ]]; then times_other+=" $t"; else times_this+=" $t"; fi
        done
        ratios+=" $(awk -v a="${times_this##* }" -v b="${times_other##* }" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "-" }')"
      done
      key="$label $entries"
      pair_other["$key"]=$(echo "$times_other" | median)
      pair_this["$key"]=$(echo "$times_this" | median)
      pair_ratio["$key"]=$(echo "$ratios" | median)
      pair_low["$key"]=$(tr ' ' '\n' <<<"$ratios" | grep -v '^$' | sort -g | head -1)
      pair_high["$key"]=$(tr ' ' '\n' <<<"$ratios" | grep -v '^$' | sort -g | tail -1)
    done
    rm -rf "$company" "$unsorted" "$work"/shared_* "$work/run" "$work/export"
  done
  printf 'CPU seconds, this tree (%s) against %s (%s), %s pairs on processor %s\n' \
    "$(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD -- . 2>/dev/null || echo "+changes")" \
    "$against" "${other_commit:0:7}" "$runs" "${pinned[2]}"
  printf '%-48s %9s %9s %9s %8s %8s %8s\n' "operation" "entries" "$against" "this" "ratio" "low" "high"
  for entries in $sizes; do
    for line in "${operations[@]}"; do
      IFS='|' read -r label _ <<<"$line"
      key="$label $entries"
      printf '%-48s %9s %9s %9s %8s %8s %8s\n' "$label" "$entries" "${pair_other[$key]}" "${pair_this[$key]}" \
        "${pair_ratio[$key]}" "${pair_low[$key]}" "${pair_high[$key]}"
    done
  done
  echo "ratio: median of the pairs' this/$against CPU seconds; low, high: the smallest and largest of them"
  say_failed_runs
  exit 0
fi

declare -A result floor peak journal_mib
for entries in $sizes; do
  company="$work/company_$entries"
  mkdir -p "$company"
  "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --one-sided 2 --vat-codes \
    --currencies 10 --busy 5 --ledger "$work/ledger_$entries.dat" "$company"
  unsorted="$work/unsorted_$entries"
  mkdir -p "$unsorted"
  "$build/bin/make_company" --accounts 4999 --entries "$entries" --seed 17 --one-sided 2 --vat-codes \
    --currencies 10 --busy 5 --random-dates "$unsorted"
  shared="$work/shared_$entries"
  lay_out "$company" "$shared"
  sync
  journal_read=$(median_cpu_seconds cat "$company/VOSKNA.001")
  journal_copy=$(median_cpu_seconds cp "$company/VOSKNA.001" "$work/journal.copy")
  chart_copy=$(median_cpu_seconds cp "$company/MASDAT.001" "$work/chart.copy")
  rm -f "$work/journal.copy" "$work/chart.copy"
  journal_mib["$entries"]=$(awk -v b="$(stat -c %s "$company/VOSKNA.001")" 'BEGIN { printf "%.1f", b / 1048576 }')
  for line in "${operations[@]}"; do
    IFS='|' read -r label program names writes changes peer <<<"$line"
    if [[ "$names" == import ]]; then
      # The exchange file to import is the company's own export.
      run_operation "$shared" convert export >/dev/null
      names=import
    fi
    times=""
    for ((run = 1; run <= runs; run++)); do
      dir="$shared"
      if [[ "$changes" == yes ]]; then
        dir="$work/run"
        from="$company"
        [[ "$names" == sort_* ]] && from="$unsorted"
        lay_out "$from" "$dir"
        [[ -f "$shared/exchange.txt" ]] && cp "$shared/exchange.txt" "$dir/"
        # The copies are on disk before the clock runs: writing them back
        # is no part of the operation.
        sync
      fi
      rm -f "$dir/lpt1"
      times+=" $(run_operation "$dir" "$program" "$names")"
    done
    result["$label $entries"]=$(echo "$times" | median)
    if [[ " $peak_operations " == *" $names "* ]]; then
      # The memory of a change must not grow with the journal: its peak
      # against one copy of the journal, on a fresh copy of the company.
      from="$company"
      [[ "$names" == sort_* ]] && from="$unsorted"
      lay_out "$from" "$dir"
      [[ -f "$shared/exchange.txt" ]] && cp "$shared/exchange.txt" "$dir/"
      peak["$label $entries"]=$(peak_mib "$dir" "$program" "$names")
    fi
    [[ "$names" == import ]] && import_figures "$company" "$entries" "$shared/exchange.txt"
    [[ "$names" == posting ]] && posting_figures "$company" "$entries"
    case "$writes" in
      -) floor["$label $entries"]="-" ;;
      journal) floor["$label $entries"]=$journal_copy ;;
      chart) floor["$label $entries"]=$chart_copy ;;
      *)
        output_copy=$(median_cpu_seconds cp "$dir/$writes" "$work/output.copy")
        rm -f "$work/output.copy"
        floor["$label $entries"]=$(awk -v a="$journal_read" -v b="$output_copy" 'BEGIN { printf "%.3f", a + b }')
        ;;
    esac
    if ((peer_runs > 0)) && [[ "$peer" != - && " $peer_sizes " == *" $entries "* ]]; then
      peer_time ledger "$peer" "$work/ledger_$entries.dat"
      result["$label $entries ledger"]=$peer_result
      peer_time hledger "$peer" "$work/ledger_$entries.dat"
      result["$label $entries hledger"]=$peer_result
    fi
  done
  rm -rf "$company" "$unsorted" "$shared" "$work/run"
done

set -- $sizes
first="$1"
last="${!#}"
set -- $peer_sizes
peer_size="${!#}"
printf '%-48s' "operation (CPU s, 4,999 accounts)"
for entries in $sizes; do printf ' %9s %8s %7s' "$entries" "floor" "x floor"; done
printf ' %7s %9s %9s\n' "growth" "ledger" "hledger"
for line in "${operations[@]}"; do
  IFS='|' read -r label _ _ _ _ peer <<<"$line"
  printf '%-48s' "$label"
  for entries in $sizes; do
    t="${result["$label $entries"]}"
    f="${floor["$label $entries"]}"
    if [[ "$f" == - ]]; then x="-"; else x="$(ratio "$t" "$f")"; fi
    printf ' %9s %8s %7s' "$t" "$f" "$x"
  done
  growth=$(ratio "${result["$label $last"]}" "${result["$label $first"]}")
  peer_ledger="${result["$label $peer_size ledger"]:--}"
  peer_hledger="${result["$label $peer_size hledger"]:--}"
  printf ' %7s %9s %9s\n' "$growth" "$peer_ledger" "$peer_hledger"
done
printf '%-48s' "peak memory (MiB) against the journal's"
for entries in $sizes; do printf ' %9s %8s %7s' "peak" "journal" "x"; done
printf '\n'
for line in "${operations[@]}"; do
  IFS='|' read -r label _ names _ _ _ <<<"$line"
  [[ " $peak_operations " == *" $names "* ]] || continue
  printf '%-48s' "$label"
  for entries in $sizes; do
    printf ' %9s %8s %7s' "${peak["$label $entries"]:--}" "${journal_mib[$entries]:--}" \
      "$(ratio "${peak["$label $entries"]:-0}" "${journal_mib[$entries]:-0}")"
  done
  printf '\n'
done
printf '\n%-48s' "overwrite import (Convert 1), wall s"
printf ' %9s %9s %7s %11s %11s %9s %6s\n' "import" "dd fsync" "x" "change KiB" "writes MiB" "new MiB" "x"
for entries in $sizes; do
  printf '%-48s' "  $entries entries"
  printf ' %9s %9s %7s %11s %11s %9s %6s\n' "${import_wall[$entries]}" "${dd_wall[$entries]}" \
    "$(ratio "${import_wall[$entries]}" "${dd_wall[$entries]}")" "${change_kib[$entries]}" \
    "${writes_mib[$entries]}" "${new_mib[$entries]}" "$(ratio "${writes_mib[$entries]}" "${new_mib[$entries]}")"
done
printf '%-48s %9s %9s\n' "posting one entry (Vosk 1), wall s" "wall" "syncs"
for entries in $sizes; do
  printf '%-48s %9s %9s\n' "  $entries entries" "${posting_wall[$entries]}" "${posting_syncs[$entries]}"
done
echo "the import's writes (traced) to the data directory against its new journal and chart; its change file at"
echo "its largest; dd: one synced copy of the journal (bs=1M conv=fsync)"
echo "medians of $runs runs; peers ($peer_runs run(s)) on the same transactions at $peer_size entries;"
echo "growth: time at $last over time at $first entries (linear growth is $(ratio "$last" "$first"))"
say_failed_runs
