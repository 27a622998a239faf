#!/usr/bin/env bash
# ./run in a fresh copy of the repository: a first session creates a
# company, posts an entry, prints the journal and edits a menu item's
# title with F9; afterwards git sees no change, and everything the suite
# wrote lies in the default data directory, which git ignores.
#   run_keeps_checkout_clean.sh BIN_DIR SOURCE_DIR
# The release build of ./run is stood in for by the programs of BIN_DIR
# (a cmake that builds nothing), so the test builds nothing itself.
set -euo pipefail
bin="$1"
source_dir="$2"
command -v git >/dev/null || { echo "git is not installed"; exit 1; }
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The repository as it stands: every file git tracks or would add.
repo="$work/repo"
mkdir "$repo"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$repo"
cd "$repo"
git init -q
git add -A
git -c user.name=test -c user.email=test@example.com commit -qm "the suite as it stands"

mkdir -p build/release "$work/stand-in"
ln -s "$bin" build/release/bin
printf '#!/bin/sh\nexit 0\n' >"$work/stand-in/cmake"
chmod +x "$work/stand-in/cmake"

# First start: the display question; company 001 is created at the first
# login and opened at the second. In the menu, F9 renames item 1; item 1
# starts the journal program, which posts one entry between two accounts
# it creates on the spot and prints the journal; 0 leaves both programs.
cat >"$work/keys" <<'KEYS'
"Y"
<Enter> "001" <Enter> "anna" <Enter> "pw" <Enter> "Y"
<Enter> "001" <Enter> "anna" <Enter> "pw" <Enter>
<Down> <F9> <Ctrl-X> "Posting" <Enter> <Enter>
"1" <Enter>
"1"
"9" <Enter> "3" <Enter> "2024" <Enter>
"1000" <Enter> "Cash" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>
"3000" <Enter> "Sales" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>
<Enter> "Cash sale" <Enter> <Enter> "100" <Enter>
<Esc>
"5" "N" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>
"0"
"0" <Enter>
KEYS

status=0
PATH="$work/stand-in:$PATH" TAVIRO_OPERATIONS_PASSWORD=ops TAVIRO_KEYS="$work/keys" \
  TAVIRO_SCREEN="$work/screens" TAVIRO_TODAY=2024-03-09 TAVIRO_NOW=10:00:00 ./run </dev/null >"$work/out" 2>&1 ||
  status=$?
if [ "$status" != 0 ]; then
  echo "./run ended with $status"; cat "$work/out"; tail -n 30 "$work/screens" 2>/dev/null; exit 1
fi

data="$repo/installation"
for f in DITTA.001 MASDAT.001 VOSKNA.001 TASSE.001 CRON.TAB lpt1 TAVIRO.ENG; do
  [ -s "$data/$f" ] || { echo "the session wrote no $f into ./installation"; ls -la "$data"; exit 1; }
done
grep -q "Cash sale" "$data/lpt1" || { echo "the journal was not printed"; exit 1; }
[ "$(sed -n 14p "$data/TAVIRO.ENG")" = "Posting" ] || { echo "F9 did not rename item 1 in the data directory"; exit 1; }
[ ! -L "$data/TAVIRO.ENG" ] || { echo "TAVIRO.ENG is a link"; exit 1; }

changes=$(git status --porcelain)
if [ -n "$changes" ]; then
  echo "git status after the session:"; echo "$changes"; exit 1
fi
echo "the checkout stayed clean"
