#!/usr/bin/env bash
# Lays out an installation of the suite in a data directory:
#   prepare_installation.sh [--programs-only] BIN_DIR SOURCE_DIR TARGET_DIR
# The programs are linked under the names the suite starts them by; text
# files, the help file and the stand-ins for outside commands are copied;
# the template company record and the default VAT table are generated
# from their readable sources. The user's company files are never touched.
# A directory prepared before keeps what was made or changed there: the
# menu items' titles and commands changed with F9, the function-key texts,
# the template (with the colour answer of the first start; it only takes
# the new operations password) and a default VAT table of its own; what is
# kept is said. The programs, the help file, the stand-ins and every other
# line of the text files are the suite's and are laid anew.
set -euo pipefail
programs_only=0
if [ "${1:-}" = "--programs-only" ]; then programs_only=1; shift; fi
mkdir -p "$1"
bin="$(cd "$1" && pwd)"
src="$(cd "$2" && pwd)"
target="$3"
# The programs of the build: a line each, the executable and the names the
# suite starts it by (written by the build beside the executables).
programs="$bin/programs.txt"
if [ ! -f "$programs" ]; then
  echo "$programs is missing: $bin holds no build of the suite." >&2
  exit 1
fi
# The sources stay as they are in git: nothing the suite writes goes there.
if [ -d "$target" ] && [ "$(cd "$target" && pwd)" = "$src" ]; then
  echo "$src holds the installation sources; choose another data directory (./run uses ./installation)." >&2
  exit 1
fi

# The operations password of the installation (a setting, see README.md):
# from TAVIRO_OPERATIONS_PASSWORD, else asked for once on the terminal;
# without one nothing is prepared.
if [ "$programs_only" = 0 ] && [ -x "$bin/make_installation" ]; then
  if [ -z "${TAVIRO_OPERATIONS_PASSWORD:-}" ] && [ -t 0 ]; then
    read -r -s -p "Operations password of this installation: " TAVIRO_OPERATIONS_PASSWORD
    echo
  fi
  if [ -z "${TAVIRO_OPERATIONS_PASSWORD:-}" ]; then
    echo "No operations password: set TAVIRO_OPERATIONS_PASSWORD (see README.md). Nothing was prepared." >&2
    exit 1
  fi
fi
mkdir -p "$target"
target="$(cd "$target" && pwd)"

# Program executables, linked under the names listed in programs.txt.
link_program() {  # link_program EXECUTABLE NAME...
  local exe="$bin/$1"; shift
  [ -x "$exe" ] || return 0
  local name
  for name in "$@"; do ln -sfn "$exe" "$target/$name"; done
}
while read -r executable names; do
  [ -n "$executable" ] || continue
  # shellcheck disable=SC2086
  link_program "$executable" $names
done <"$programs"
[ "$programs_only" = 1 ] && exit 0

# Text files of every program, the help file, and the stand-ins for the
# outside commands the suite runs: the help viewer, the diskette formatter
# and archiver of the backup, and the text editor.
# They are copies, never links: the menu program rewrites its text file,
# and that must change the data directory's copy, not the source.
outside_commands="readme format lharc edit"
for f in "$src"/*.ENG "$src/fendax.hlp"; do
  [ -e "$f" ] || continue
  name="$(basename "$f")"
  # The menu text file of an installation holds the items the user edits
  # with F9: those are kept, the other lines laid anew.
  case "$name" in
    TAVIRO.*)
      if [ -f "$target/$name" ] && [ ! -L "$target/$name" ]; then
        "$bin/lay_menu_texts" "$f" "$target/$name"
        continue
      fi ;;
  esac
  cp -f --remove-destination "$f" "$target/"
done
for f in $outside_commands; do
  if [ -e "$src/$f" ]; then cp -f --remove-destination "$src/$f" "$target/$f"; fi
done
for f in $outside_commands; do
  if [ -e "$target/$f" ]; then chmod +x "$target/$f"; fi
done

# The function-key texts of the journal entry: the default ones when the
# directory has none; a file the user has edited stays as it is.
if [ -e "$target/fkey.def" ]; then
  if ! cmp -s "$src/fkey.def" "$target/fkey.def"; then
    echo "Kept fkey.def: the function-key texts as they are here."
  fi
elif [ -e "$src/fkey.def" ]; then
  cp "$src/fkey.def" "$target/fkey.def"
fi

# The payment reminders' address and info files are supplied with an
# installation: made from the text source addresses.txt when the directory
# has one (see README.md), otherwise empty ones (an address header counting
# no address, an empty info record) unless the directory has its own.
if [ -e "$target/addresses.txt" ] && [ -x "$bin/make_addresses" ]; then
  "$bin/make_addresses" "$target/addresses.txt" "$target" >/dev/null
fi
[ -e "$target/INDIR.DAT" ] || head -c 536 /dev/zero > "$target/INDIR.DAT"
[ -e "$target/INFO.DAT" ] || head -c 32 /dev/zero > "$target/INFO.DAT"

# Generated binary installation files (template record, default VAT
# table) and the operations password setting.
if [ -x "$bin/make_installation" ]; then
  TAVIRO_OPERATIONS_PASSWORD="$TAVIRO_OPERATIONS_PASSWORD" "$bin/make_installation" "$src/sources" "$target"
fi
exit 0
