#!/usr/bin/env bash
# The terminal backend in a real terminal: tmux at 96 x 25 runs the probe
# program, keys are sent as a user types them, the screen is read back.
set -euo pipefail
probe="$1"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
socket="suite-smoke-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
ln -s "$probe" "$dir/script_probe"
cd "$dir"

screen_shows() {  # screen_shows TEXT: waits until the pane shows TEXT (long: a full test run loads the machine)
  for _ in $(seq 1 300); do
    tmux -L "$socket" capture-pane -p -t smoke | grep -qF "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed: $1"; tmux -L "$socket" capture-pane -p -t smoke; return 1
}

tmux -L "$socket" -f /dev/null new-session -d -s smoke -x 96 -y 25 \
  "env -u TAVIRO_KEYS TERM=tmux-256color PROBE_LOG=$dir/log ./script_probe; sleep 30"
screen_shows "parent ready"
tmux -L "$socket" send-keys -t smoke a
screen_shows "parent got 97"
tmux -L "$socket" send-keys -t smoke F3
screen_shows "parent got 15616"
tmux -L "$socket" send-keys -t smoke C-End
screen_shows "parent got 29952"
tmux -L "$socket" send-keys -t smoke BSpace
screen_shows "parent got 8"
tmux -L "$socket" send-keys -t smoke q
for _ in $(seq 1 300); do grep -q "parent key 113" "$dir/log" && break; sleep 0.1; done
grep -q "parent key 113" "$dir/log"
echo "terminal smoke test passed"
