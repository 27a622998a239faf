#!/usr/bin/env bash
# Checks the include rule of the source tree: a program folder includes
# only the library (lib/) and its own files; the library never includes a
# program folder; tools/ and bench/ include only the library and tools/, but
# that a tool may read a program's lines header (<folder>/<program>_lines.h,
# the names of its message lines, such as the menu items' lines).
# The folder of two programs (statements/) keeps their shared module in
# shared/ and each program in a folder of its own: a program's folder
# includes the library, the module and itself, never the other program's;
# the module includes the library and itself. Inside the library each
# floor includes only itself and the floors below it: console, then
# records, then ui, then app. The platform's change class
# (console/guarded_change.h, GuardedChange) is the library's own: a program
# folder makes a change of a company's files through app/company_change.h,
# and neither includes nor names it. Nor does the library's code name a
# program: what is a program's own lives in its folder.
#   tools/check_includes.sh [ROOT]     (default: the repository)
# Prints every include that breaks the rule as FILE:LINE: INCLUDE and ends
# with status 1 when there is one, 0 otherwise.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

programs=(menu journal accounts settings statements trialbalance vat closing rebuild reminders convert)
# The program folders that hold two programs and the module they share.
two_program_folders=(statements)

# Every quoted include of the folders under the rule, as FILE:LINE:TEXT,
# judged by the folder the include names: "accounts/browser.h" names
# accounts, "../closing/x.h" names the folder it leads to from the
# including file, "x.h" the including file's own folder. Inside lib/ the
# floor named is judged the same way: "ui/box.h" names ui, "../app/x.h"
# from lib/records names app, "x.h" the including file's own floor.
# The lines header of every program a program folder declares with
# suite_program: "<folder>/<program>_lines.h" ("journal/vosk_lines.h").
lines_headers=""
while IFS= read -r cmake_file; do
  for name in $(sed -n 's/^[[:space:]]*suite_program([[:space:]]*\([A-Za-z0-9_]*\).*/\1/p' "$cmake_file"); do
    lines_headers+="$(dirname "$cmake_file")/${name}_lines.h "
  done
done < <(find "${programs[@]}" -name CMakeLists.txt 2>/dev/null)

violations=$(
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
       --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.cc' \
       lib tools bench "${programs[@]}" 2>/dev/null |
  awk -v programs="${programs[*]}" -v two_program_folders="${two_program_folders[*]}" -v lines_headers="$lines_headers" '
    BEGIN {
      n = split(lines_headers, h, " "); for (i = 1; i <= n; i++) lines_header[h[i]] = 1
      n = split(programs, p, " "); for (i = 1; i <= n; i++) program[p[i]] = 1
      n = split(two_program_folders, p, " "); for (i = 1; i <= n; i++) two_programs[p[i]] = 1
      n = split("console records ui app", f, " "); for (i = 1; i <= n; i++) floor[f[i]] = i
    }
    # The path of "dir/include" with its "." and ".." steps taken.
    function resolved_path(dir, include,    parts, k, m, out, i, path) {
      m = split(dir "/" include, parts, "/")
      k = 0
      for (i = 1; i <= m; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k > 0) k--; continue }
        out[++k] = parts[i]
      }
      path = ""
      for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
      return path
    }
    function first_step(path) { sub(/\/.*$/, "", path); return path }
    # The folder a path belongs to under the rule: its first step, or in a
    # folder of two programs the part inside it ("statements/shared"; a
    # file directly in that folder belongs to the folder itself).
    function unit_of(path,    first, rest) {
      first = first_step(path)
      if (!(first in two_programs)) return first
      rest = path; sub(/^[^\/]*\//, "", rest)
      if (rest !~ /\//) return first
      return first "/" first_step(rest)
    }
    # The floor of lib/ that a path below lib/ lies on ("lib/ui/box.h": ui).
    function floor_of(path) { if (path !~ /^lib\//) return ""; sub(/^lib\//, "", path); return first_step(path) }
    {
      split($0, f, ":")
      file = f[1]; line = f[2]
      include = $0; sub(/^[^"]*"/, "", include); sub(/".*$/, "", include)
      own = file; sub(/\/.*$/, "", own)
      unit = unit_of(file)
      dir = file; sub(/\/[^\/]*$/, "", dir)
      relative = include ~ /(^|\/)\.\.?\//
      if (relative) named = unit_of(resolved_path(dir, include))
      else if (include ~ /\//) named = unit_of(include)
      else named = unit
      named_first = first_step(named)
      bad = ""
      if (own == "lib") {
        if ((named_first in program) || named == "tools" || named == "bench" || named == "tests")
          bad = "the library includes a program folder"
        # The floor the include reaches: the folder it names ("ui/box.h"),
        # the floor a relative path leads to, or the floor of the including file.
        own_floor = floor_of(file)
        if (relative) target = floor_of(resolved_path(dir, include))
        else if (include ~ /\//) target = first_step(include)
        else target = own_floor
        if (bad == "" && (own_floor in floor) && (target in floor) && floor[target] > floor[own_floor])
          bad = "lib/" own_floor " includes lib/" target ", a floor above it"
      } else if (own in program) {
        if (named_first != own && ((named_first in program) || named == "tools" || named == "tests"))
          bad = unit "/ includes " named "/"
        else if ((own in two_programs) && unit == own)
          bad = own "/ keeps its files in shared/ and a folder per program"
        else if ((own in two_programs) && named_first == own && named != unit && named != own "/shared")
          bad = unit "/ includes " named "/"
        else if (include ~ /(^|\/)console\/guarded_change\.h$/)
          bad = "the platform'"'"'s change class is the library'"'"'s own: use app/company_change.h"
      } else if ((named_first in program) || named == "tests") {
        # A tool may read the lines header of a program, nothing else of it.
        path = relative ? resolved_path(dir, include) : include
        if (!(own == "tools" && (path in lines_header)))
          bad = own "/ includes " named "/"
      }
      if (bad != "") { printf "%s:%s: #include \"%s\" (%s)\n", file, line, include, bad; count++ }
    }
    END { exit count > 0 }'
) || true
[ -n "$violations" ] && echo "$violations"
violations=$(printf '%s' "$violations" | grep -c . || true)

# Nor may a program folder name the platform's change class, whatever it
# includes.
named_class=$(
  grep -rnwE 'GuardedChange' --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.cc' \
       "${programs[@]}" 2>/dev/null |
  sed -E 's/^([^:]*:[0-9]+):.*$/\1: names GuardedChange (the platform'"'"'s change class is the library'"'"'s own: use app\/company_change.h)/'
) || true
if [ -n "$named_class" ]; then
  echo "$named_class"
  violations=$((violations + $(printf '%s\n' "$named_class" | grep -c .)))
fi

# Nor may the library name a program: a program's profile, message
# lines and variants live in its own folder, and the library takes them as
# data. Its code (comments left aside) holds no program's name (the
# executables the program folders declare with suite_program), as a word:
# no line namespace, no profile and no branch on one program.
program_names=$(
  find "${programs[@]}" -name CMakeLists.txt 2>/dev/null -exec \
    sed -n 's/^[[:space:]]*suite_program([[:space:]]*\([A-Za-z0-9_]*\).*/\1/p' {} + | sort -u | tr '\n' ' '
) || true
if [ -n "${program_names// /}" ] && [ -d lib ]; then
  named_program=$(
    find lib \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -type f -print0 |
    xargs -0 -r awk -v names="$program_names" '
      BEGIN { n = split(names, name, " ") }
      FNR == 1 { in_comment = 0 }
      {
        code = $0
        # Block comments, then line comments, are no code.
        out = ""
        while (code != "") {
          if (in_comment) {
            at = index(code, "*/")
            if (at == 0) { code = ""; break }
            code = substr(code, at + 2); in_comment = 0
          } else {
            at = index(code, "/*")
            if (at == 0) { out = out code; code = ""; break }
            out = out substr(code, 1, at - 1); code = substr(code, at + 2); in_comment = 1
          }
        }
        sub(/\/\/.*$/, "", out)
        for (i = 1; i <= n; i++)
          if (out ~ ("(^|[^A-Za-z0-9_])" name[i] "([^A-Za-z0-9_]|$)")) {
            printf "%s:%d: names the program %s (a program'"'"'s lines, profile and variants live in its folder)\n", FILENAME, FNR, name[i]
            break
          }
      }'
  ) || true
  if [ -n "$named_program" ]; then
    echo "$named_program"
    violations=$((violations + $(printf '%s\n' "$named_program" | grep -c .)))
  fi
fi

# No program folder may keep pieces for other programs in a folder of
# their own: what several programs use lives in the library. The folder of
# two programs keeps the module they share in shared/.
for p in "${programs[@]}"; do
  [[ " ${two_program_folders[*]} " == *" $p "* ]] && continue
  if [ -d "$p/shared" ]; then
    echo "$p/shared: a folder of shared pieces inside a program folder"
    violations=$((violations + 1))
  fi
done

if [ "$violations" -ne 0 ]; then
  echo "$violations include(s) break the rule: a program folder includes only lib/ and itself" \
       "(a program of statements/ also statements/shared, the module it shares with the other)," \
       "lib/ includes no program folder, tools/ no more of one than its lines header, and a floor of lib/ includes only itself and the floors" \
       "below it (console, records, ui, app); the platform's change class is the library's own;" \
       "the library names no program."
  exit 1
fi
exit 0
