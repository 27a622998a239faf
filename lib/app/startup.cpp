/*
 * Carries out the start-up steps that a program's main calls, each returning a ProgramEnd that
 * stops the start once ends() is true; run_standard_startup calls them in order and stops at the
 * first such end. The steps share state through the ui globals: take_arguments fills the drive
 * prefix, company number and language, and open_company_record fills ui::company_record, from
 * which load_program_texts may take the language. A change left unfinished is put back before the
 * company record is read, but it is only told once the texts are loaded, because its line comes
 * from the message table. account_index is filled by open_accounts_file after prepare_index resets
 * it.
 */
#include "app/startup.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/company_hold_step.h"
#include "app/failed_call.h"
#include "app/message_texts.h"
#include "app/named_message.h"
#include "app/program_profile.h"
#include "app/unfinished_change.h"
#include "console/console.h"
#include "console/drive_paths.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "records/company_files.h"
#include "records/header_counts.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/banner.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui/help.h"
#include "ui/message_table.h"
#include "ui/menu_bar.h"
#include "ui/messages.h"

namespace app {

// The running program's index: prepare_index resets its slot count, and build_account_index fills
// it in open_accounts_file.
records::AccountIndex account_index;

namespace {

// Storage that begin_program hands to ui::edit_buffer; being at namespace scope, it lasts for the
// whole run.
char program_edit_buffer[ui::kEditBufferSize];

// Gives true for an empty text, so callers check the length first. The cast keeps bytes above 127
// from reaching the ctype test as negative values.
bool all_of(const char* text, int (*test)(int)) {
  for (const char* p = text; *p; ++p)
    if (!test(static_cast<unsigned char>(*p))) return false;
  return true;
}

// snprintf cuts a longer text to size - 1 characters and always writes the terminator.
void copy_argument(char* slot, std::size_t size, const char* text) { std::snprintf(slot, size, "%s", text); }

// A negative line means the profile has no such line, and an empty text is shown instead.
const char* message_or_empty(int line) { return line >= 0 ? ui::message(line) : ""; }

// Loads the program's text file in the language; false when it cannot be
// opened or read.
[[nodiscard]] bool load_texts(const std::string& language) {
  // The file name is the stem followed by the language, as in "VOSK.ENG". Where the profile asks
  // for it, the name is placed under the drive prefix. A drive with no path counts as a failed
  // load.
  const StartupProfile& s = startup_profile();
  std::string name = std::string(s.text_stem) + language;
  if (s.text_stem_after_prefix) {
    const auto path = console::data_file_path(ui::path_prefix.data(), name);
    if (!path) return false;
    name = *path;
  }
  return load_message_table(name, s.text_buffer_size, ui::message_table()).ok();
}


// The end of a start whose company record could not be opened or read.
// A missing record is said with the program's fixed text; one that is
// there and fails is said with the program's line, the file and the
// reason. The texts for that line come in the language of argument 3 (the
// record holds the company's language, and it could not be read), and so
// does what the put-back of an unfinished change did, which is said all
// the same (a closing stopped before the new company stood leaves none).
ProgramEnd fail_company_record(std::string_view file, const console::IoResult& failure) {
  const ProfileLines& lines = profile_lines();
  // The program's own line is used only for a file that is there and fails, and only where the
  // profile has that line (>= 0); otherwise the fixed text below is shown.
  const bool unreadable = failure_reason(failure) != FailureReason::file_missing && lines.company_unreadable >= 0;
  if (unreadable || unfinished_change_to_tell()) {
    // The texts are loaded only when there is something to say with them, and in the language of
    // argument 3.
    if (load_texts(ui::language_argument.data())) {
      // The unfinished change is told first. If it ends the program (not put back, or refused),
      // that end replaces the company-record line.
      if (ProgramEnd end = tell_unfinished_change(); end.ends()) return end;
      if (unreadable) return fail_start_on(lines.company_unreadable, failure, kRefusedAtStart);
    } else if (unfinished_change_to_tell()) {
      return fail_text_missing(ui::language_argument.data());
    }
  }
  return fail_start(fixed_text_naming(startup_profile().company_missing_text, file).c_str(), kRefusedAtStart);
}

// A file of the start that has no path (its drive is missing): a missing
// file of that name.
console::IoResult missing_file(std::string_view stem) {
  // ENOENT makes the result read as a file that is not there. The name is the stem followed by the
  // company number, so with number "001" it is the stem plus "001".
  return console::IoResult::failure(console::IoCall::open, std::string(stem) + ui::company_number.data(), ENOENT);
}

}  // namespace

// Only the first "%s" is replaced, and a text without one comes back unchanged. For example, "file
// %s !" with "DITTA.001" gives "file DITTA.001 !". No format function is used, so a % inside the
// name stays as it is.
std::string fixed_text_naming(const char* text, std::string_view name) {
  std::string named = text;
  if (const std::size_t at = named.find("%s"); at != std::string::npos) named.replace(at, 2, name);
  return named;
}

ProgramEnd fail_text_missing(std::string_view language) {
  const StartupProfile& s = startup_profile();
  // Built like the name in load_texts, but without the drive prefix, because the message names the
  // file as stem plus language.
  const std::string name = std::string(s.text_stem) + std::string(language);
  return fail_start(fixed_text_naming(s.text_missing_text, name).c_str(), kRefusedAtStart);
}

ProgramEnd fail_start(const char* text, int exit_code) {
  ui::show_message(text);
  return ProgramEnd::with_status(exit_code);
}

ProgramEnd fail_start_on(int line, const console::IoResult& failure, int exit_code) {
  show_failed_call(line, failure);
  return ProgramEnd::with_status(exit_code);
}

// The profile must be chosen first, because screen_profile and startup_profile read it. Help is
// shown only where the profile registers it.
void begin_program(const ProgramProfile& profile) {
  use_program_profile(profile);
  console::init(ui::screen_profile().name);
  ui::edit_buffer = program_edit_buffer;
  ui::edit_buffer[0] = '\0';
  ui::screen_width = 96;
  ui::screen_height = 25;
  if (startup_profile().registers_help) ui::show_help("readme fendax.hlp");
}

bool arguments_are_valid(int argc, char** argv) {
  // Counts the program's name plus three arguments; any arguments beyond these are ignored.
  if (argc < 4) return false;
  const char* drive = argv[1];
  const char* company = argv[2];
  const char* language = argv[3];
  // For example, "" and "C:" pass, while "C", "1:" and "C:\" fail. Company "12" passes and "1234"
  // fails.
  const bool drive_ok = drive[0] == '\0' ||
                        (std::strlen(drive) == 2 && std::isalpha(static_cast<unsigned char>(drive[0])) && drive[1] == ':');
  const std::size_t company_length = std::strlen(company);
  const bool company_ok = company_length >= 1 && company_length <= 3 && all_of(company, ::isdigit);
  const std::size_t language_length = std::strlen(language);
  const bool language_ok = language_length >= 1 && language_length <= 3 && all_of(language, ::isalnum);
  return drive_ok && company_ok && language_ok;
}

ProgramEnd take_arguments(int argc, char** argv) {
  // On failure nothing is copied and nothing is drawn, so the globals keep their earlier contents.
  if (!arguments_are_valid(argc, argv)) return ProgramEnd::with_status(startup_profile().no_argument_exit);
  copy_argument(ui::path_prefix.data(), ui::path_prefix.size(), argv[1]);
  copy_argument(ui::company_number.data(), ui::company_number.size(), argv[2]);
  copy_argument(ui::language_argument.data(), ui::language_argument.size(), argv[3]);
  return {};
}

ProgramEnd open_company_record(ProgramFiles& files) {
  const StartupProfile& s = startup_profile();
  // Before anything reads the company's files (and with the company held):
  // a change of them that did not finish is put back (told once the texts
  // are loaded).
  put_back_unfinished_change(program_data_prefix(), ui::company_number.data());
  const std::string name = std::string(records::kCompanyFileStem) + ui::company_number.data();
  const auto path = records::company_file_path(program_data_prefix(), ui::company_number.data());
  // A company drive with no path is treated as a missing file, which leads to the fixed text.
  if (!path) return fail_company_record(name, missing_file(records::kCompanyFileStem));
  console::RecordFile file;
  console::IoResult read = file.open(*path, "rb+");
  // The read runs only when the open succeeded, so read holds the first failure. Record 0 is read
  // whole, kCompanyRecordSize bytes.
  if (read) read = records::read_record(file, &ui::company_record, 0, records::kCompanyRecordSize);
  if (!read) return fail_company_record(name, read);
  // A kept file moves into files.company. Otherwise it is closed here, and a failing close is
  // reported like a failing read.
  if (s.keeps_company_file_open) {
    files.company = std::move(file);
  } else if (console::IoResult closed = file.close(); !closed) {
    return fail_company_record(name, closed);
  }
  if (s.computes_printer_code_base) ui::printer_code_base = records::printer_code_base(ui::company_record);
  return {};
}

// Where the language comes from the company record, this step needs open_company_record to have
// read it first.
ProgramEnd load_program_texts() {
  return load_program_texts_in(startup_profile().text_language_from_argument
                                   ? std::string(ui::language_argument.data())
                                   : std::string(records::slot_text(ui::company_record.language_code)));
}

ProgramEnd load_program_texts_in(const std::string& language) {
  // The unfinished change is told only after the texts load, so a missing text file ends the
  // program before that line.
  if (!load_texts(language)) return fail_text_missing(language);
  return tell_unfinished_change();
}

ProgramEnd read_program_vat_table(ProgramFiles& files) {
  const int missing_line = profile_lines().vat_table_missing;
  // A negative line means the program does not use the VAT table, and the step is skipped.
  if (missing_line < 0) return {};
  const auto path = records::vat_table_path(ui::path_prefix.data(), ui::company_number.data());
  records::VatTableRead read;
  if (path) read = records::read_vat_table(*path, files.vat_table);
  else read.state = records::VatTableState::missing;
  if (read.ok()) return {};
  // After any failure the table is reset to its value-initialised state, so a missing table leaves
  // zero rates.
  files.vat_table = records::VatTable{};
  // A table that is there but cannot be read ends the program: working
  // with zero rates would post wrong VAT and could write the zeros back.
  if (read.state == records::VatTableState::unreadable) return fail_start_on(missing_line, read.failure, -1);
  // A missing table shows its line, and the start goes on with the reset table.
  show_failed_call(missing_line, read.failure);
  return {};
}

void prepare_index() {
  account_index.account_slot_count = 1;
  ui::place_menu_cursor(1);
}

void draw_main_screen(const std::function<void()>& draw_frame) {
  // Steps run in this order: the window is cleared in the colour, then the header, then the
  // program's frame, and the banner last, over the frame.
  console::reset_window();
  console::set_attribute(ui::colour(1010));
  console::clear_window();
  ui::draw_header();
  if (draw_frame) draw_frame();
  const StartupProfile& s = startup_profile();
  if (s.banner_paint >= 0) ui::show_banner(1, ui::colour_or_attribute(s.banner_paint));
}

ProgramEnd end_if_damaged(const records::AccountFileHeader& header, const console::RecordFile& accounts) {
  if (!records::account_count_is_sound(header, accounts))
    return fail_start(message_or_empty(profile_lines().accounts_damaged), -1);
  return {};
}

ProgramEnd end_if_beyond_index(const records::AccountFileHeader& header) {
  // A count equal to the limit still fits. With the limit at 4999, a count of 5000 shows the line.
  if (header.account_count <= records::kMaxIndexedAccounts) return {};
  const std::string text = message_naming(profile_lines().chart_too_large, std::to_string(header.account_count));
  ui::show_message(text.c_str());
  if (startup_profile().uses_account_index) return ProgramEnd::refused();
  return {};
}

ProgramEnd end_if_damaged(const records::JournalFileHeader& header, const console::RecordFile& journal) {
  if (!records::last_index_is_sound(header, journal))
    return fail_start(message_or_empty(profile_lines().journal_damaged), -1);
  return {};
}

ProgramEnd open_accounts_file(ProgramFiles& files, const records::IndexRecordHook& on_record) {
  const ProfileLines& lines = profile_lines();
  // A negative line means the program works without an accounts file; files.accounts stays closed
  // and the index stays empty.
  if (lines.accounts_missing < 0) return {};
  const auto path = records::accounts_file_path(program_data_prefix(), ui::company_number.data());
  if (!path) return fail_start_on(lines.accounts_missing, missing_file(records::kAccountsFileStem), kRefusedAtStart);
  if (const console::IoResult opened = files.accounts.open(*path, "rb+"); !opened)
    return fail_start_on(lines.accounts_missing, opened, kRefusedAtStart);
  // A header or record that the file holds and that cannot be read is a
  // failing file: the program ends with the read failure rather than work
  // on part of the chart.
  if (const console::IoResult read = records::read_record(files.accounts, files.account_header, 0); !read) {
    // The read failure is said with its line only when the file holds a whole record 0 of
    // kAccountRecordSize bytes.
    if (records::holds_record(files.accounts, 0, records::kAccountRecordSize))
      return fail_start_on(lines.read_failed, read, -1);
    return ProgramEnd::with_status(-1);
  }
  // The count is checked before build_account_index uses it as the number of records to read.
  if (ProgramEnd end = end_if_damaged(files.account_header, files.accounts); end.ends()) return end;
  if (ProgramEnd end = end_if_beyond_index(files.account_header); end.ends()) return end;
  if (const console::IoResult indexed = records::build_account_index(
          account_index, files.accounts, files.account_header.account_count, startup_profile().index_name_keys,
          on_record);
      !indexed)
    return fail_start_on(lines.read_failed, indexed, -1);
  return {};
}

ProgramEnd open_journal_file(ProgramFiles& files) {
  const ProfileLines& lines = profile_lines();
  if (lines.journal_missing < 0) return {};
  const auto path = records::journal_file_path(program_data_prefix(), ui::company_number.data());
  // Unlike the accounts file, every journal failure ends the program with status -1.
  if (!path) return fail_start_on(lines.journal_missing, missing_file(records::kJournalFileStem), -1);
  if (const console::IoResult opened = files.journal.open(*path, "rb+"); !opened)
    return fail_start_on(lines.journal_missing, opened, -1);
  if (const console::IoResult read = records::read_record(files.journal, files.journal_header, 0); !read)
    return fail_start_on(lines.journal_header, read, -1);
  // Like end_if_damaged for accounts, this checks the header's last index against what the journal
  // file holds.
  return end_if_damaged(files.journal_header, files.journal);
}

ProgramEnd run_standard_startup(const ProgramProfile& profile, int argc, char** argv, ProgramFiles& files,
                                const std::function<void()>& draw_frame) {
  begin_program(profile);
  if (ProgramEnd end = take_arguments(argc, argv); end.ends()) return end;
  // The company is held before open_company_record, so the put-back of an unfinished change acts
  // while it is held.
  if (ProgramEnd end = hold_program_company(); end.ends()) return end;
  if (ProgramEnd end = open_company_record(files); end.ends()) return end;
  if (ProgramEnd end = load_program_texts(); end.ends()) return end;
  if (ProgramEnd end = read_program_vat_table(files); end.ends()) return end;
  prepare_index();
  draw_main_screen(draw_frame);
  if (ProgramEnd end = open_accounts_file(files); end.ends()) return end;
  return open_journal_file(files);
}

}  // namespace app
