#include "reminders/plomet_program.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "app/main_loop.h"
#include "console/files.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "reminders/barcode_test.h"
#include "reminders/reminder_frame.h"
#include "reminders/reminder_run.h"
#include "reminders/text_block_file.h"
#include "reminders/text_blocks.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace plomet {

PlometProgram& program() {
  static PlometProgram state;
  return state;
}

void read_address(int i) { read_address_record(program().address_file, i, program().address); }

void read_info(int k) { read_info_record(program().info_file, k, program().info); }

int read_block(int b) { return read_text_block(program().text_block_file, b, program().block); }

int write_block(int b) { return write_text_block(program().text_block_file, b, program().block); }

namespace {

std::string company_file_name(const char* stem) { return std::string(stem) + ui::company_number.data(); }

// The import file's lines go into block 1 of the text-block file, which is
// created when it does not exist yet. The import file is removed once its
// lines are stored, and kept for the next start when they could not be.
void open_text_blocks(PlometProgram& p) {
  const auto import_path = console::data_file_path(ui::path_prefix.data(), "PLOMET.", ui::company_number.data());
  const auto blocks_path = console::data_file_path(ui::path_prefix.data(), "PLOMET.DEF");
  if (!blocks_path) app::fail_start(ui::message(55), 0);
  const std::optional<ImportedLines> imported =
      import_path ? read_import_file(*import_path) : std::optional<ImportedLines>{};
  const TextBlockFileOpen opened = open_text_block_file(p.text_block_file, *blocks_path, imported.value_or(ImportedLines{}));
  if (opened == TextBlockFileOpen::failed) app::fail_start(ui::message(55), 0);
  if (!imported) return;
  if (opened == TextBlockFileOpen::created || store_imported_lines(p.text_block_file, *imported))
    console::remove_file(*import_path);
}

void open_address_files(PlometProgram& p) {
  if (!open_first_of(p.address_file, {"INDIR.DAT", company_file_name("INDIR.")}))
    app::fail_start(ui::message(59), 0);
  try {
    p.address_keys = read_address_keys(p.address_file);
  } catch (const std::bad_alloc&) {
    app::end_program(0);
  }
  if (!open_first_of(p.info_file, {"INFO.DAT", company_file_name("INFO.")})) app::fail_start(ui::message(60), 0);
}

void show_counts(const PlometProgram& p) {
  ui::print_at(63, 22, ui::colour(994), "%5d %5d %5d", p.address_count() - 1,
               app::account_index.account_slot_count - 1, p.journal_count - 1);
  console::go_to(71, 24);
  console::print("PVR(%d)", ui::company_record.letter_options);
}

void close_files() {
  PlometProgram& p = program();
  p.files.accounts.close();
  p.files.journal.close();
  p.address_file.close();
  p.info_file.close();
  p.text_block_file.close();
  p.address_keys.assign(1, 0);
}

app::MainLoop reminder_main_loop() {
  app::MainLoop loop;
  loop.items[1] = run_reminders;
  loop.items[2] = run_reminders;
  loop.items[6] = print_barcode_test;
  loop.items[7] = edit_text_block;
  loop.items[8] = list_text_blocks;
  loop.close_files = close_files;
  return loop;
}

}  // namespace

void reminder_main(int argc, char** argv) {
  PlometProgram& p = program();
  app::begin_program(ui::Program::plomet);
  app::take_arguments(argc, argv);
  app::open_company_record(p.files);
  app::load_program_texts();
  open_text_blocks(p);

  app::prepare_index();
  console::reset_window();
  console::set_attribute(ui::colour(1010));
  console::clear_window();
  full_window();
  draw_reminder_header();
  draw_reminder_frame();

  app::open_accounts_file(p.files);
  app::open_journal_file(p.files);
  p.journal_count = std::clamp<std::int32_t>(p.files.journal_header.last_index, 0, INT32_MAX - 1) + 1;
  open_address_files(p);
  show_counts(p);
  app::run_main_loop(reminder_main_loop());
}

}  // namespace plomet
