#include "vat/lumbra_program.h"

#include <algorithm>
#include <cstdint>

#include "app/account_frame.h"
#include "app/amounts.h"
#include "app/row_fields.h"
#include "app/main_loop.h"
#include "app/failed_call.h"
#include "records/record_blocks.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"
#include "vat/lumbra_profile.h"
#include "vat/vat_journal.h"

namespace lumbra {

LumbraProgram& program() {
  static LumbraProgram state;
  return state;
}

console::IoResult note_vat_codes_used() {
  LumbraProgram& p = program();
  p.vat_codes_used = {};
  p.vat_codes_noted = false;
  records::RecordScan scan = records::journal_scan(p.files.journal, p.last_index);
  for (int n = 1; n <= p.last_index; ++n) {
    if (console::IoResult read = scan.read(p.entry, n); !read) return read;
    note_vat_code(p.vat_codes_used, p.entry.vat_code);
  }
  p.vat_codes_noted = true;
  return {};
}

namespace {

void draw_frame() {
  app::draw_bottom_lines();
  ui::draw_column_titles();
}

void close_files() {
  LumbraProgram& p = program();
  // The files were only read, and the program ends whatever the close says.
  static_cast<void>(p.files.accounts.close());
  static_cast<void>(p.files.journal.close());
}

app::MainLoop vat_main_loop() {
  app::MainLoop loop;
  loop.items[1] = [] { build_vat_journal(app::ReportTo::screen); };
  loop.items[2] = [] { build_vat_journal(app::ReportTo::printer); };
  loop.close_files = close_files;
  loop.archive_state = &program().archive_state;
  return loop;
}

}  // namespace

int vat_journal_main(int argc, char** argv) {
  LumbraProgram& p = program();
  if (const app::ProgramEnd end = app::run_standard_startup(program_profiles::lumbra(), argc, argv, p.files, draw_frame);
      end.ends())
    return end.status();
  const records::JournalFileHeader& header = p.files.journal_header;
  p.last_index = std::clamp<std::int32_t>(header.last_index, 0, INT32_MAX - 1);
  p.next_entry_number = p.last_index + 1;
  p.archive_state = static_cast<int>(header.archive_state);
  // "%5d" ending at the last column; a count of more digits takes the
  // columns before it rather than wrap onto the next row.
  const int count_width = std::max(5, app::decimal_length(p.last_index));
  ui::print_at(ui::screen_width - count_width + 1, ui::screen_height - 4, ui::colour(994), "%5d", p.last_index);
  // Codes that could not be noted whole are noted again when a VAT journal
  // is asked for.
  if (const console::IoResult noted = note_vat_codes_used(); !noted) app::show_failed_call(app::FailureKind::read, noted);
  return app::run_main_loop(vat_main_loop());
}

}  // namespace lumbra
