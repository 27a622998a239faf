# Shell functions for the tests that drive a program in a real terminal
# (tmux), sourced by them. They use the caller's $socket (the tmux server),
# $dir (the test's directory) and the tmux session "case".

# The pane's text with colours (empty rows at the end left out), the cursor
# and the modes.
pane_state() {
  local text
  text=$(tmux -L "$socket" capture-pane -p -e -t case | sed -e 's/[[:space:]]*$//')
  printf '%s\n' "$text"
  tmux -L "$socket" display -p -t case \
    'cursor #{cursor_x},#{cursor_y} shown #{cursor_flag} keypad #{keypad_flag},#{keypad_cursor_flag} alternate #{alternate_on}'
}

# The waits are long: under a full parallel test run the terminal may take
# seconds to answer.
wait_for() {  # wait_for FILE: waits until the file is there (below $dir)
  for _ in $(seq 1 300); do [ -e "$dir/$1" ] && return 0; sleep 0.1; done
  echo "timed out waiting for $1"; exit 1
}

screen_shows() {  # screen_shows TEXT: waits until the pane shows TEXT
  for _ in $(seq 1 300); do
    tmux -L "$socket" capture-pane -p -t case | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed: $1"; tmux -L "$socket" capture-pane -p -t case; exit 1
}

# Waits a few seconds for the pane to show what it showed before ($1, a
# pane_state); 0 when it does, else the difference is printed.
given_back() {
  local after
  for _ in $(seq 1 50); do
    sleep 0.1
    after=$(pane_state)
    [ "$1" = "$after" ] && return 0
  done
  diff <(echo "$1") <(echo "$after") | cat -A | cut -c1-120 || true
  return 1
}
