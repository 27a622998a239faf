# Builds a CMake build directory and shows how far the build has come,
# since a first build takes minutes: on a terminal one line that counts up
# ("Building: 212 of 534 steps (39%)"), in a log a line at every tenth.
# What the compiler said is shown after the build when it failed, and with
# --show-warnings also when it succeeded; the status is the build's.
#   build_with_progress [--show-warnings] BUILD_DIR
build_with_progress() {
  local show_warnings=0
  if [ "$1" = "--show-warnings" ]; then
    show_warnings=1
    shift
  fi
  local build="$1" messages
  messages="$(mktemp)"
  if NINJA_STATUS='[%f/%t] ' cmake --build "$build" 2>&1 | show_build_progress "$messages"; then
    ((show_warnings)) && cat "$messages"
    rm -f "$messages"
    return 0
  fi
  cat "$messages" >&2
  rm -f "$messages"
  return 1
}

# Reads the build tool's output: its status lines "[done/total] ..." become
# the progress; every other line goes to the file $1.
show_build_progress() {
  local messages="$1" line finished total tenth shown=-1 terminal=0
  [ -t 1 ] && terminal=1
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      finished=${BASH_REMATCH[1]}
      total=${BASH_REMATCH[2]}
      if ((terminal)); then
        printf '\rBuilding: %d of %d steps (%d%%)' "$finished" "$total" $((finished * 100 / total))
      else
        tenth=$((finished * 10 / total))
        if ((tenth != shown)); then
          shown=$tenth
          printf 'Building: %d of %d steps (%d%%)\n' "$finished" "$total" $((finished * 100 / total))
        fi
      fi
    elif [[ "$line" != "ninja: no work to do." ]]; then
      printf '%s\n' "$line" >>"$messages"
    fi
  done
  if ((terminal)) && [ -n "${finished:-}" ]; then printf '\n'; fi
  return 0
}
