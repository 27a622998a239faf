#include "reminders/plomet_program.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "app/company_hold_step.h"
#include "app/failed_call.h"
#include "app/main_loop.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/drive_paths.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "reminders/barcode_print.h"
#include "reminders/plomet_profile.h"
#include "reminders/reminder_frame.h"
#include "reminders/reminder_run.h"
#include "reminders/text_block_file.h"
#include "reminders/text_blocks.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "reminders/plomet_lines.h"

namespace plomet {

PlometProgram& program() {
  static PlometProgram state;
  return state;
}

console::IoResult read_address(int i) { return read_address_record(program().address_file, i, program().address); }

console::IoResult read_info(int k) { return read_info_record(program().info_file, k, program().info); }

console::IoResult read_block(int b) { return read_text_block(program().text_block_file, b, program().block); }

console::IoResult write_block(int b) { return write_text_block(program().text_block_file, b, program().block); }

namespace {

std::string company_file_name(const char* stem) { return std::string(stem) + ui::company_number.data(); }

// The imported lines on the disk before the import file goes: the block
// file, and for a file made now its name in the directory too.
console::IoResult keep_imported_lines(console::RecordFile& blocks, const std::string& path, bool created) {
  if (console::IoResult synced = blocks.sync(); !synced) return synced;
  return created ? console::sync_directory_of(path) : console::IoResult{};
}

// The import file's lines go into block 1 of the text-block file, which is
// created when it does not exist yet. The import file is removed once its
// lines are stored and on the disk, and kept for the next start when they
// could not be (or the import file could not be read whole).
app::ProgramEnd open_text_blocks(PlometProgram& p) {
  const auto import_path = console::data_file_path(ui::path_prefix.data(), "PLOMET.", ui::company_number.data());
  const auto blocks_path = console::data_file_path(ui::path_prefix.data(), "PLOMET.DEF");
  if (!blocks_path) return app::fail_start(ui::message(plomet::line::text_block_file_not_created), app::kRefusedAtStart);
  std::optional<ImportedLines> imported;
  if (import_path) {
    if (console::IoResult read = read_import_file(*import_path, imported); !read) app::show_failed_call(app::FailureKind::read, read);
  }
  const TextBlockFileOpen opened =
      open_text_block_file(p.text_block_file, *blocks_path, imported.value_or(ImportedLines{}));
  if (opened.state == TextBlockFileOpen::State::failed) return app::fail_start_on(plomet::line::text_block_file_not_created, opened.failure, app::kRefusedAtStart);
  if (!imported) return {};
  const bool created = opened.state == TextBlockFileOpen::State::created;
  if (!created && !store_imported_lines(p.text_block_file, *imported)) return {};
  if (console::IoResult kept = keep_imported_lines(p.text_block_file, *blocks_path, created); !kept) {
    app::show_failed_call(plomet::line::block_not_written, kept);
    return {};
  }
  // An import file that cannot be removed is read again at the next start,
  // which stores the same lines once more.
  static_cast<void>(console::remove_file(*import_path));
  return {};
}

app::ProgramEnd open_address_files(PlometProgram& p) {
  if (console::IoResult opened = open_first_of(p.address_file, {"INDIR.DAT", company_file_name("INDIR.")}); !opened)
    return app::fail_start_on(plomet::line::address_file_missing, opened, app::kRefusedAtStart);
  try {
    // Without every key a customer would seem to have no address, and the
    // letter to the customer would be left out.
    if (console::IoResult read = read_address_keys(p.address_file, p.address_keys); !read) {
      app::show_failed_call(app::FailureKind::read, read);
      return app::ProgramEnd::refused();
    }
  } catch (const std::bad_alloc&) {
    return app::ProgramEnd::refused();
  }
  if (console::IoResult opened = open_first_of(p.info_file, {"INFO.DAT", company_file_name("INFO.")}); !opened)
    return app::fail_start_on(plomet::line::info_file_missing, opened, app::kRefusedAtStart);
  return {};
}

void show_counts(const PlometProgram& p) {
  // The three counts end at column 79, inside the frame, however many
  // digits they have (a journal of a million entries has seven).
  char counts[48];
  const int length = std::snprintf(counts, sizeof counts, "%5d %5d %5d", p.address_count() - 1,
                                   app::account_index.account_slot_count - 1, p.journal_count - 1);
  ui::print_at(std::min(63, kScreenColumns - length), 22, ui::colour(994), "%s", counts);
  console::go_to(71, 24);
  console::print("PVR(%d)", ui::company_record.letter_options);
}

void close_files() {
  PlometProgram& p = program();
  // Every write was checked when it was made, and the program ends here:
  // a close that fails has nothing left to tell.
  static_cast<void>(p.files.accounts.close());
  static_cast<void>(p.files.journal.close());
  static_cast<void>(p.address_file.close());
  static_cast<void>(p.info_file.close());
  static_cast<void>(p.text_block_file.close());
  p.address_keys.assign(1, 0);
}

app::MainLoop reminder_main_loop() {
  app::MainLoop loop;
  loop.items[1] = [] { run_reminders(app::ReportTo::screen); };
  loop.items[2] = [] { run_reminders(app::ReportTo::printer); };
  loop.items[6] = print_barcode_test;
  loop.items[7] = edit_text_block;
  loop.items[8] = list_text_blocks;
  loop.close_files = close_files;
  return loop;
}

app::ProgramEnd reminder_startup(int argc, char** argv) {
  PlometProgram& p = program();
  app::begin_program(program_profiles::plomet());
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end;
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end;
  if (app::ProgramEnd end = app::open_company_record(p.files); end.ends()) return end;
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end;
  if (app::ProgramEnd end = open_text_blocks(p); end.ends()) return end;

  app::prepare_index();
  console::reset_window();
  console::set_attribute(ui::colour(1010));
  console::clear_window();
  full_window();
  draw_reminder_header();
  draw_reminder_frame();

  if (app::ProgramEnd end = app::open_accounts_file(p.files); end.ends()) return end;
  if (app::ProgramEnd end = app::open_journal_file(p.files); end.ends()) return end;
  p.journal_count = std::clamp<std::int32_t>(p.files.journal_header.last_index, 0, INT32_MAX - 1) + 1;
  if (app::ProgramEnd end = open_address_files(p); end.ends()) return end;
  show_counts(p);
  return {};
}

}  // namespace

int reminder_main(int argc, char** argv) {
  if (const app::ProgramEnd end = reminder_startup(argc, argv); end.ends()) return end.status();
  return app::run_main_loop(reminder_main_loop());
}

}  // namespace plomet
