#!/usr/bin/env bash
# Times the judging of large crafted change files beside one read of each,
# as every program's start judges a change file it finds:
#   bench/change_judging.sh [MEGABYTES]   (default 50)
# The files: one-byte regions all sealed at the end (every part checked
# and kept); the same with its first region broken and no seal whole (the
# whole rest searched for a seal). Times are wall seconds of the release
# build, the file in the page cache (read once before).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
megabytes="${1:-50}"

source "$root/tools/ensure_packages.sh"
ensure_packages cmake ninja-build g++ libncurses-dev

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target judge_change >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for kind in regions broken; do
  "$build/bin/judge_change" craft "$kind" "$work/CHANGE.001" "$megabytes"
  cat "$work/CHANGE.001" >/dev/null
  printf '%-8s ' "$kind"
  "$build/bin/judge_change" time "$work/CHANGE.001"
done
