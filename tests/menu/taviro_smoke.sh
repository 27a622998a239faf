#!/usr/bin/env bash
# The menu program in a real terminal: tmux at 96 x 25 runs taviro in a
# freshly prepared data directory; the keys of a first start, of a login
# that creates company 001 and of the login to it are sent as a user
# types them, and the screen is read back. The password must never be on
# the screen.
#   taviro_smoke.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin="$1"
source_dir="$2"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
socket="taviro-smoke-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
password="Sm0ke-Pw"

TAVIRO_OPERATIONS_PASSWORD=smoke-ops "$source_dir/tools/prepare_installation.sh" \
  "$bin" "$source_dir/data" "$dir/data" </dev/null >/dev/null

screen() { tmux -L "$socket" capture-pane -p -t smoke; }

check_no_password() {
  if screen | grep -qF "$password"; then
    echo "the password is on the screen"; screen; exit 1
  fi
}

screen_shows() {  # screen_shows TEXT: waits until the pane shows TEXT
  for _ in $(seq 1 300); do
    check_no_password
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed: $1"; screen; exit 1
}

prompt_is() {  # prompt_is TEXT: waits until the bottom row starts with TEXT
  for _ in $(seq 1 300); do
    check_no_password
    screen | tail -n 1 | grep -q "^$1" && return 0
    sleep 0.1
  done
  echo "the prompt never became: $1"; screen; exit 1
}

send() { tmux -L "$socket" send-keys -t smoke "$@"; }

tmux -L "$socket" -f /dev/null new-session -d -s smoke -x 96 -y 25 \
  "cd '$dir/data' && env -u TAVIRO_KEYS TERM=tmux-256color ./taviro; echo taviro ended with \$?; sleep 60"

# First start: the display question.
screen_shows "Colour screen (Y/N)?"
send y
# The login screen with its boxes and the placeholder.
prompt_is "Drive letter"
screen_shows " User name "
screen_shows " Password "
screen_shows "/   000"  # the placeholder under the drive field
log_in() {  # drive C, company 001, user anna and the password
  send Enter
  prompt_is "Company number"
  send 001 Enter
  prompt_is "User name"
  send anna Enter
  prompt_is "Password"
  send "$password"
  screen_shows "********"
  check_no_password
  send Enter
}

log_in
# Company 001 does not exist: it is created.
screen_shows "Company not found. Create it?"
send Y
screen_shows "Creating --> C:VOSKNA.001"
prompt_is "Drive letter"
check_no_password

# The created files: the template with the password, empty headers.
cmp -s <(head -c 224 "$dir/data/DITTA.001") <(head -c 224 "$dir/data/DITTA.DEF") || { echo "DITTA.001 differs"; exit 1; }
cmp -s <(tail -c 768 "$dir/data/DITTA.001") <(tail -c 768 "$dir/data/DITTA.DEF") || { echo "DITTA.001 differs"; exit 1; }
[ "$(dd if="$dir/data/DITTA.001" bs=1 skip=224 count=8 2>/dev/null)" = "$password" ] || { echo "password not stored"; exit 1; }
cmp -s "$dir/data/MASDAT.001" <(head -c 256 /dev/zero) || { echo "MASDAT.001 is not an empty header"; exit 1; }
cmp -s "$dir/data/VOSKNA.001" <(head -c 128 /dev/zero) || { echo "VOSKNA.001 is not an empty header"; exit 1; }

# The same login now opens the company and shows the program menu; 0
# leaves it and gives the terminal back.
log_in
screen_shows "1  - Journal entry"
screen_shows "32 - Text editor"
send 0 Enter
screen_shows "taviro ended with 0"
grep -q '^B;.*;C:;001;ENG;0;anna$' "$dir/data/CRON.TAB" || { echo "no B line in the run log"; exit 1; }
grep -q '^Q;.*;C:;001;ENG;0;anna$' "$dir/data/CRON.TAB" || { echo "no Q line in the run log"; exit 1; }
if grep -qF "$password" "$dir/data/CRON.TAB"; then echo "the password is in the run log"; exit 1; fi
echo "taviro smoke test passed"
