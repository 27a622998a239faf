#!/usr/bin/env bash
# The terminal is given back as it was found. In tmux a shell script fills
# part of the screen (one line in colour), starts the menu program and,
# once it has ended, writes nothing more; the pane must then show what it
# showed before the start: the same text and colours, the cursor where it
# was and visible, keypad modes and alternate screen off. The ways out:
# the normal end (Esc at the login), a start in an 80 x 24 window that
# grows to 96 x 25 while the program asks for it, and the signals SIGTERM,
# SIGHUP and SIGINT.
#   terminal_restored.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin="$1"
source_dir="$2"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
# Each case runs on a tmux server of its own: a server whose last session is
# killed exits a moment later, and a new session asked of it meanwhile fails
# with "server exited unexpectedly".
cases=0
socket="terminal-restored-$$-0"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT

TAVIRO_OPERATIONS_PASSWORD=ops "$source_dir/tools/prepare_installation.sh" "$bin" "$source_dir/data" "$dir/data" \
  </dev/null >/dev/null
# The display question answered once, so every case starts at the login.
printf '"Y" <Esc>\n' >"$dir/keys"
(cd "$dir/data" && TAVIRO_KEYS="$dir/keys" TAVIRO_SCREEN=/dev/null ./taviro)

cat >"$dir/shell.sh" <<'EOF'
printf 'the shell was here\n'
printf '\033[1;32mgreen\033[0m and plain\n'
printf 'prompt> ./taviro\n'
# The shell's own report of a program ended by a signal is not the program's.
exec 2>/dev/null
touch ready
while [ ! -e go ]; do sleep 0.05; done
(cd data && sh -c 'echo $$ >../pid; exec ./taviro') || true
touch ended
sleep 600
EOF

# pane_state, wait_for, screen_shows, given_back
source "$source_dir/tests/support/tmux_pane.sh"

failures=0
run_case() {  # run_case NAME WIDTH HEIGHT ENDING
  local name="$1" width="$2" height="$3" ending="$4"
  rm -f "$dir/ready" "$dir/go" "$dir/ended" "$dir/pid"
  tmux -L "$socket" kill-server 2>/dev/null || true
  cases=$((cases + 1))
  socket="terminal-restored-$$-$cases"
  tmux -L "$socket" -f /dev/null new-session -d -s case -x "$width" -y "$height" \
    "cd '$dir' && env -u TAVIRO_KEYS TERM=tmux-256color bash shell.sh"
  wait_for ready
  screen_shows "prompt> ./taviro"
  sleep 0.2
  local before
  before=$(pane_state)
  touch "$dir/go"
  if [ "$width" -lt 96 ]; then
    screen_shows "at least 96 columns and 25 rows"
    tmux -L "$socket" resize-window -t case -x 96 -y 25
  fi
  screen_shows "Drive letter"
  case "$ending" in
    Esc) tmux -L "$socket" send-keys -t case Escape ;;
    *) wait_for pid; kill -s "$ending" "$(cat "$dir/pid")" ;;
  esac
  wait_for ended
  # The pane is given a few seconds to show what the program left.
  if ! given_back "$before"; then
    echo "$name: the terminal was not given back as it was"
    failures=$((failures + 1))
  fi
}

run_case "normal end" 96 25 Esc
run_case "start at 80 x 24" 80 24 Esc
for signal in TERM HUP INT; do run_case "SIG$signal" 96 25 "$signal"; done
[ "$failures" = 0 ] || exit 1
echo "the terminal came back as it was in every case"
