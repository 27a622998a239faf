#!/usr/bin/env bash
# The include check against small trees, one case a line: the file, the
# include it holds, and whether the check must pass or fail.
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
run_case() {
  local expect="$1" file="$2" include="$3" tree="$work/tree"
  rm -rf "$tree" && mkdir -p "$tree/$(dirname "$file")" "$tree/journal"
  # The program the tree's journal/ declares, as the build lists it.
  printf 'suite_program(vosk\n  PROFILE vosk_profile.cpp\n  MAIN main.cpp)\n' >"$tree/journal/CMakeLists.txt"
  if [ "$include" = "<shared-folder>" ]; then
    mkdir -p "$tree/accounts/shared"
    echo '// nothing' >"$tree/$file"
  elif [[ "$include" == "<names "*">" ]]; then
    local name="${include#<names }"
    printf '#include <vector>\n%s thing;\n' "${name%>}" >"$tree/$file"
  else
    printf '#include <vector>\n#include "%s"\n' "$include" >"$tree/$file"
  fi
  local output status
  output="$("$check" "$tree" 2>&1)"
  status=$?
  if { [ "$expect" = pass ] && [ $status -ne 0 ]; } || { [ "$expect" = fail ] && [ $status -eq 0 ]; }; then
    echo "FAILED: $file with \"$include\" should $expect; the check said (status $status):"
    echo "$output"
    failures=$((failures + 1))
  elif [ "$expect" = fail ] && ! grep -q "$file:2:" <<<"$output" && [ "$include" != "<shared-folder>" ]; then
    echo "FAILED: $file with \"$include\" failed without naming the file and line:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

run_case pass journal/entry_form.cpp   "journal/posting.h"
run_case pass journal/entry_form.cpp   "posting.h"
run_case pass journal/entry_form.cpp   "app/report.h"
run_case pass lib/app/report.cpp       "ui/box.h"
run_case pass lib/app/report.cpp       "report.h"
run_case pass tools/tool.cpp           "tools/company_generator/company_generator.h"
run_case pass tools/tool.cpp           "records/record_file.h"
run_case fail journal/entry_form.cpp   "closing/journal_record_line.h"
run_case fail statements/statement.cpp "accounts/shared/account_frame.h"
run_case fail vat/vat_journal.cpp      "../accounts/frame.h"
run_case fail lib/app/report.cpp       "journal/posting.h"
run_case fail lib/records/chain.cpp    "../../rebuild/rebuild.h"
run_case fail tools/tool.cpp           "menu/operations_password.h"
run_case fail bench/bench.cpp          "statements/statement.h"
# A tool may read a program's lines header (the names of its message
# lines), nothing else of the program; the library and bench/ not even that.
run_case pass tools/tool.cpp           "journal/vosk_lines.h"
run_case pass tools/tool.cpp           "../journal/vosk_lines.h"
run_case fail tools/tool.cpp           "journal/posting_lines.h"
run_case fail tools/tool.cpp           "journal/vosk_lines.cpp"
run_case fail tools/tool.cpp           "accounts/vosk_lines.h"
run_case fail bench/bench.cpp          "journal/vosk_lines.h"
run_case fail lib/app/report.cpp       "journal/vosk_lines.h"
run_case fail accounts/frame.cpp       "<shared-folder>"
# The platform's change class is the library's own: a program makes its
# changes through the company change of lib/app.
run_case pass closing/closing_run.cpp  "app/company_change.h"
run_case pass lib/app/company_change.h "console/guarded_change.h"
run_case pass lib/console/guarded_change.cpp "guarded_change.h"
run_case fail closing/closing_run.cpp  "console/guarded_change.h"
run_case fail rebuild/fespo_program.h  "console/guarded_change.h"
run_case fail convert/import_text.cpp  "<names console::GuardedChange>"
run_case pass lib/app/account_sorts.cpp "<names console::GuardedChange>"
# The library names no program in its code: a program's line namespace,
# its profile or a branch on it stays in the program's folder.
run_case fail lib/app/program_profile.cpp "<names namespace L = app::line::vosk;>"
run_case fail lib/app/account_frame.cpp    "<names case Program::vosk: return>"
run_case fail lib/app/startup.cpp          "<names /* a row */ const char* n = \"vosk\";>"
run_case pass lib/app/startup.cpp          "<names // as vosk does>"
run_case pass lib/app/startup.cpp          "<names /* as vosk does */>"
run_case pass lib/records/company_files.h  "<names auto stem = \"VOSKNA.\"; std::string vosk_like>"
run_case pass journal/vosk_profile.cpp     "<names namespace L = journal::line; const char* n = \"vosk\";>"
# The folder of two programs: each program includes the shared module and
# itself, never the other program; the module includes neither.
run_case pass statements/quorvent/balance_sheet.cpp "statements/shared/statement_form.h"
run_case pass statements/quorvent/balance_sheet.cpp "statements/quorvent/quorvent_lines.h"
run_case pass statements/conti/conti_rows.cpp       "conti_lines.h"
run_case pass statements/conti/conti_rows.cpp       "../shared/statement_rows.h"
run_case pass statements/shared/ledger_cards.cpp    "statements/shared/row_echo.h"
run_case fail statements/quorvent/quorvent_form.cpp "statements/conti/conti_rows.h"
run_case fail statements/conti/conti_form.cpp       "../quorvent/quorvent_rows.h"
run_case fail statements/shared/statement_form.cpp  "statements/quorvent/quorvent_lines.h"
run_case fail statements/shared/statement_form.cpp  "../conti/conti_lines.h"
run_case fail statements/statement_form.cpp         "statements/shared/statement_form.h"
run_case fail journal/entry_form.cpp                "statements/shared/statement_form.h"
# Inside the library: a floor includes itself and the floors below it
# (console, records, ui, app), never one above.
run_case pass lib/records/chain.cpp    "console/record_file.h"
run_case pass lib/ui/box.cpp           "records/record_file.h"
run_case pass lib/app/report.cpp       "console/screen.h"
run_case pass lib/records/chain.cpp    "../console/record_file.h"
run_case pass lib/ui/box.cpp           "box.h"
run_case fail lib/console/screen.cpp   "records/record_file.h"
run_case fail lib/console/screen.cpp   "app/report.h"
run_case fail lib/records/chain.cpp    "ui/box.h"
run_case fail lib/records/chain.cpp    "../app/report.h"
run_case fail lib/ui/box.h             "app/report.h"

[ $failures -eq 0 ] && echo "include check: all cases as expected"
exit $((failures != 0))
