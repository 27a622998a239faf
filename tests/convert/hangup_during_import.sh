#!/usr/bin/env bash
# The terminal closed during an import of 100,000 entries. In tmux a shell
# starts the data exchange program on a company of 100,000 entries and
# imports the company's own exchange file over it; once the import's change
# has begun, the program gets SIGHUP (as when the terminal window is
# closed). Hang-up waits while a change of the company's files runs: the
# program ends once the import is whole, and the company is then as after
# the whole import (or, should the signal come after it, still so; never
# as neither), and the terminal is given back as it was found.
#   hangup_during_import.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin="$1"
source_dir="$2"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
socket="hangup-import-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT

company_sum() {  # the company's four files as one checksum
  (cd "$1" && cat DITTA.001 MASDAT.001 VOSKNA.001 TASSE.001 | md5sum | cut -d' ' -f1)
}
scripted() {  # scripted DIR KEYS: the program run in DIR with the key script
  printf '%s\n' "$2" >"$dir/keys"
  (cd "$1" && TAVIRO_KEYS="$dir/keys" TAVIRO_SCREEN=/dev/null "$bin/convert" C: 001 ENG) || true
}

# The company, its exchange file, and the company as the whole import
# leaves it.
mkdir "$dir/run"
"$bin/make_company" --accounts 200 --entries 100000 --seed 5 "$dir/run" >/dev/null
cp "$source_dir/data/CONVERT.ENG" "$dir/run/"
scripted "$dir/run" '"2" "exchange.txt" <Enter> "Y" "Y" "Y" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> "0"'
[ -s "$dir/run/exchange.txt" ] || { echo "no exchange file"; exit 1; }
cp -r "$dir/run" "$dir/whole"
scripted "$dir/whole" '"1" "N" "exchange.txt" <Enter> "0"'
before=$(company_sum "$dir/run")
after_whole=$(company_sum "$dir/whole")
[ "$before" != "$after_whole" ] || { echo "the import changes nothing"; exit 1; }

cat >"$dir/shell.sh" <<SHELL
printf 'the shell was here\n'
printf 'prompt> ./convert\n'
exec 2>/dev/null
touch ready
while [ ! -e go ]; do sleep 0.05; done
(cd run && sh -c 'echo \$\$ >../pid; exec "$bin/convert" C: 001 ENG') || true
touch ended
sleep 600
SHELL

# pane_state, wait_for, screen_shows, given_back
source "$source_dir/tests/support/tmux_pane.sh"

tmux -L "$socket" -f /dev/null new-session -d -s case -x 96 -y 25 \
  "cd '$dir' && env -u TAVIRO_KEYS TERM=tmux-256color bash shell.sh"
wait_for ready
screen_shows "prompt> ./convert"
sleep 0.2
shell_before=$(pane_state)
touch "$dir/go"
wait_for pid
screen_shows "$(sed -n '14p' "$source_dir/data/CONVERT.ENG")"
# Item 1, overwrite, the exchange file's name.
tmux -L "$socket" send-keys -t case 1
tmux -L "$socket" send-keys -t case N
tmux -L "$socket" send-keys -t case exchange.txt Enter
# The signal once the import's change has begun.
for _ in $(seq 1 3000); do
  [ -e "$dir/run/CHANGE.001" ] && break
  [ -e "$dir/ended" ] && break
  sleep 0.01
done
[ -e "$dir/run/CHANGE.001" ] || { echo "the import's change was never seen"; exit 1; }
kill -s HUP "$(cat "$dir/pid")"
wait_for ended
status=0
case "$(company_sum "$dir/run")" in
  "$after_whole") ;;
  "$before") echo "the import was undone: the hang-up did not wait for it"; status=1 ;;
  *) echo "the company is neither as before nor as after the whole import"; status=1 ;;
esac
[ ! -e "$dir/run/CHANGE.001" ] || { echo "the change file is left"; status=1; }
if ! given_back "$shell_before"; then
  echo "the terminal was not given back as it was"
  status=1
fi
[ "$status" = 0 ] && echo "the import ended whole and the terminal came back as it was"
exit "$status"
