#!/usr/bin/env bash
# The library's failure results cannot be dropped: each case is a call of a
# library function whose result tells a failure or a refusal, compiled with
# the build's own warning options (which hold -Werror=unused-result). A
# call that drops the result must not compile; the same call with its
# result used must.
#
# Arguments: the compiler, the repository root, then the build's compile
# options.
set -uo pipefail
compiler="$1"
root="$2"
shift 2
options=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
# compile SOURCE: the compiler's output, and its status.
compile() {
  printf '%s\n' "$1" >"$work/probe.cpp"
  "$compiler" -std=c++20 -fsyntax-only "${options[@]}" -I "$root/lib" "$work/probe.cpp" 2>&1
}

# One case a line: the header, the variables the call needs, and a call of
# the function. Each dropped result is compiled apart; the calls with their
# results used are gathered and compiled together at the end.
used_headers=""
used_calls=""
run_case() {
  local header="$1" setup="$2" call="$3" output
  if output="$(compile "#include \"$header\"
void probe() { $setup $call; }")"; then
    echo "FAILED: dropping the result of $call compiles"
    failures=$((failures + 1))
  elif ! grep -q 'unused-result' <<<"$output"; then
    echo "FAILED: dropping the result of $call fails for another reason:"
    echo "$output"
    failures=$((failures + 1))
  fi
  used_headers+="#include \"$header\""$'\n'
  used_calls+="  { $setup if ($call) {} }"$'\n'
}

run_case console/file_calls.h     ''                                  'console::open_call("f", 0)'
run_case console/drive_paths.h    ''                                  'console::data_file_path("C:", "DITTA.", "001")'
run_case console/process.h        ''                                  'console::run_program("vosk", {})'
run_case console/screen.h         'console::Cell c[1];'               'console::save_rect(1, 1, 1, 1, c)'
run_case console/file_streams.h   'char b[8];'                        'console::read_text_line(b, 8, nullptr)'
run_case console/text_format.h    'char b[8];'                        'console::format_fixed(b, 8, 1.5, 6, 2)'
run_case console/cp850.h          'char32_t ch;'                      'console::decode_utf8("a", ch)'
run_case console/key_script.h     ''                                  'console::key_bytes_for_name("Enter")'
run_case console/io_faults.h      ''                                  'console::parse_io_faults("open:1")'
run_case console/record_file.h    'console::RecordFile f;'            'f.open("f", "rb")'
run_case records/text_slot.h      'char s[4];'                        'records::set_slot_text(s, "abc")'
run_case records/company_record.h 'records::CompanyRecord r{};'       'records::set_currency(r, 1, "USD", 1.1)'
run_case records/company_record.h 'records::CompanyRecord r{};'       'records::set_printer_code(r, 0, 0, "A")'
run_case records/company_record.h 'records::CompanyRecord r{};'       'records::set_vat_register_class(r, 0, 0, 4)'
run_case records/record_file.h    'console::RecordFile f; char b[4];' 'records::read_record(f, b, 0, 4)'
run_case ui/progress_bar.h        ''                                  'ui::progress_bar(0, 10, 10, 70, 16, 7, "", "", 1, 9, 0)'
run_case app/safety_copy.h        ''                                  'app::safety_copy_path()'
run_case app/printout.h           'app::Printout p;'                  'p.open()'
run_case app/printout.h           'app::Printout p;'                  'p.close()'

if ! output="$(compile "${used_headers}void probe() {
${used_calls}}")"; then
  echo "FAILED: the calls do not compile with their results used:"
  echo "$output"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "dropped results: every case refused by the build"
exit $((failures != 0))
