#!/usr/bin/env bash
# Long work of the data exchange program seen while it runs in a real
# terminal (tmux): the import of an exchange file of 100,000 entries shows
# the record it has come to, and so does the widening of the account
# numbers that follows (every account number there has three digits), each
# while the status row still shows the work's own prompt, before the main
# prompt comes back.
#   long_work_seen.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin="$1"
source_dir="$2"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
socket="long-work-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT

line() { sed -n "$(($1 + 1))p" "$source_dir/data/CONVERT.ENG"; }

# A company and an exchange file of 200 accounts numbered 101 to 300 and
# 100,000 entries between them; every other field 0 (an empty date
# 00001800).
"$bin/make_company" --accounts 1 --entries 1 "$dir" >/dev/null
cp "$source_dir/data/CONVERT.ENG" "$dir/"
awk 'function zeros(n,  s) { s = ""; while (n-- > 0) s = s ";0"; return s }
     BEGIN {
       for (i = 1; i <= 200; i++) print "M;" i ";" (100 + i) ";0;00001800;00001800" zeros(73)
       for (j = 1; j <= 100000; j++)
         print "G;" j ";01032022;" (101 + j % 200) ";" (101 + (j * 7 + 1) % 200) ";" j zeros(23)
     }' >"$dir/exchange.txt"

# pane_state, wait_for, screen_shows, given_back
source "$source_dir/tests/support/tmux_pane.sh"

# Waits until the pane shows TEXT on row ROW while row 25 still shows
# PROMPT; fails when the main prompt comes back first.
seen_while() {  # seen_while ROW TEXT PROMPT
  local pane
  for _ in $(seq 1 2000); do
    pane=$(tmux -L "$socket" capture-pane -p -t case)
    if printf '%s\n' "$pane" | sed -n "${1}p" | grep -qF -- "$2" &&
       printf '%s\n' "$pane" | sed -n '25p' | grep -qF -- "$3"; then
      return 0
    fi
    if printf '%s\n' "$pane" | sed -n '25p' | grep -qF -- "$(line 13)"; then
      echo "the work ended before the screen showed '$2' on row $1:"; printf '%s\n' "$pane"; return 1
    fi
    sleep 0.02
  done
  echo "the screen never showed '$2' on row $1"; printf '%s\n' "$pane"; return 1
}

tmux -L "$socket" -f /dev/null new-session -d -s case -x 96 -y 25 \
  "cd '$dir' && env -u TAVIRO_KEYS TERM=tmux-256color '$bin/convert' C: 001 ENG; touch ended; sleep 600"
screen_shows "$(line 13)"
# Item 1, overwrite, the exchange file's name: the record on the first row
# of the list window while the file name's prompt is still there.
tmux -L "$socket" send-keys -t case 1
tmux -L "$socket" send-keys -t case N
tmux -L "$socket" send-keys -t case exchange.txt Enter
seen_while 7 "record : " "$(line 42)"
screen_shows "$(line 13)"
# The widening (menu item 7, the company's empty password): the record on
# the password's row while its prompt is still there.
tmux -L "$socket" send-keys -t case 7
screen_shows "$(line 50)"
tmux -L "$socket" send-keys -t case Enter
seen_while 23 "record : " "$(line 50)"
screen_shows "$(line 13)"
tmux -L "$socket" capture-pane -p -t case | sed -n '23p' | grep -qF "record : 100000" ||
  { echo "the widening's last record is not shown"; tmux -L "$socket" capture-pane -p -t case; exit 1; }
tmux -L "$socket" send-keys -t case 0
wait_for ended
echo "the import and the widening were seen while they ran"
