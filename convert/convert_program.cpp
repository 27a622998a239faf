/*
 * Runs the data exchange program. convert_main calls convert_startup, which takes the profile,
 * arguments, company, texts, screen, accounts and journal in that order and stops at the first
 * step that ends the program. It then hands the menu loop to app::run_main_loop. All state lives
 * in the one ConvertProgram that program() returns, shared by the start-up, the menu items and the
 * closing of files. Record counts are kept as count + 1, and the journal's archive state is read
 * at start.
 */
#include "convert/convert_program.h"

#include <algorithm>
#include <limits>

#include "app/company_hold_step.h"
#include "app/main_loop.h"
#include "convert/convert_profile.h"
#include "convert/convert_screen.h"
#include "convert/convert_lines.h"
#include "convert/export_text.h"
#include "convert/import_text.h"
#include "convert/widen_accounts.h"
#include "records/record_file.h"

namespace convert {

ConvertProgram& program() {
  static ConvertProgram state;
  return state;
}

// Example: a count of 41 gives 42 and -3 gives 1. A count of INT_MAX or more gives INT_MAX, since
// adding 1 there would overflow.
int slot_count_of(long count) {
  if (count < 0) return 1;
  return count >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count) + 1;
}

console::IoResult last_whole_record(const console::RecordFile& file, int record_size, long& last) {
  last = 0;
  long size = 0;
  if (console::IoResult sized = file.size(size); !sized) return sized;
  // size / record_size counts the whole records, header included at index 0, so the last index is
  // one less. For example, 1050 bytes of 100-byte records give 10, last index 9. A file shorter
  // than one record gives 0.
  if (record_size > 0) last = std::max(size / record_size - 1, 0L);
  return {};
}

void set_imported_state(records::JournalFileHeader& header) {
  header.archive_state = records::ArchiveState::imported;
  // Byte 111 is cleared so that the two bytes read together hold 19 alone.
  header.reserved_111 = 0;
  static_assert(static_cast<int>(records::ArchiveState::imported) == 19);
}

console::IoResult mark_imported(ConvertProgram& p) {
  records::JournalFileHeader header{};
  // A failed read returns before anything is written, so the header on disk is left as it was.
  if (console::IoResult read = records::read_record(p.files.journal, header, 0); !read) return read;
  set_imported_state(header);
  return records::write_record(p.files.journal, header, 0);
}

namespace {

app::ProgramEnd convert_startup(int argc, char** argv) {
  ConvertProgram& p = program();
  app::begin_program(program_profiles::convert());
  // Each step's ProgramEnd is checked in turn, and the first that ends the program returns at
  // once, so the files after it are never opened.
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end;
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end;
  if (app::ProgramEnd end = app::open_company_record(p.files); end.ends()) return end;
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end;
  app::prepare_index();
  draw_convert_screen();
  if (app::ProgramEnd end = app::open_accounts_file(p.files); end.ends()) return end;
  p.account_slot_count = slot_count_of(p.files.account_header.account_count);
  if (app::ProgramEnd end = app::open_journal_file(p.files); end.ends()) return end;
  const records::JournalFileHeader& journal = p.files.journal_header;
  p.journal_count = slot_count_of(journal.last_index);
  // Byte 111 goes above byte 110. For example, state 19 with byte 111 at 0 gives 19, and byte 111
  // at 1 with state 0 gives 256.
  p.archive_state = static_cast<int>(journal.archive_state) | (static_cast<int>(journal.reserved_111) << 8);
  // The header's last index is shown, not the count + 1 kept above.
  show_entry_count(journal.last_index);
  return {};
}

app::MainLoop convert_main_loop() {
  app::MainLoop loop;
  loop.items[1] = import_text;
  loop.items[2] = export_text;
  // The widening has said what came of it.
  loop.items[7] = [] { static_cast<void>(widen_account_numbers()); };
  // The loop holds a pointer, so it reads the value kept in the program's state.
  loop.archive_state = &program().archive_state;
  loop.show_prompt = [] { convert_status_line(line::main_prompt); };
  loop.close_files = [] {
    ConvertProgram& p = program();
    // Every write was checked when it was made, and the program ends
    // here: a close that fails has nothing left to tell.
    static_cast<void>(p.files.accounts.close());
    static_cast<void>(p.files.journal.close());
    static_cast<void>(p.files.company.close());
  };
  return loop;
}

}  // namespace

int convert_main(int argc, char** argv) {
  if (const app::ProgramEnd end = convert_startup(argc, argv); end.ends()) return end.status();
  return app::run_main_loop(convert_main_loop());
}

}  // namespace convert
