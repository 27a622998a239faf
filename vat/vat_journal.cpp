#include "vat/vat_journal.h"

#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "app/account_frame.h"
#include "app/failed_call.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "records/record_blocks.h"
#include "records/vat_table.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/work_area.h"
#include "vat/lumbra_lines.h"
#include "vat/lumbra_program.h"
#include "vat/vat_echo.h"
#include "vat/vat_report.h"
#include "vat/vat_screen.h"
#include "vat/vat_selection.h"

namespace lumbra {

namespace {

struct VatRun {
  bool printer = false;
  bool detailed = false;
  int period = kWholeYear;
  bool include_code_0 = false;
};

bool is_yes(int key) {
  const int upper = key > 0 && key < 256 ? std::toupper(key) : key;
  const auto letter = static_cast<unsigned char>(ui::message(line::yes_letter)[0]);
  return letter != 0 && upper == letter;
}

// The notice that a register is switched off; the screen is cleared after
// the next answer, and the run goes on.
void show_registers_off() {
  const bool register_0 = records::vat_register_enabled(ui::company_record, 0);
  const bool register_1 = records::vat_register_enabled(ui::company_record, 1);
  if (register_0 && register_1) return;
  ui::draw_box(ui::box_shadow, 20, 10, 60, 14, ui::colour(1007), ui::message(line::warning_title));
  if (!register_0) {
    console::go_to(25, 12);
    console::print("%s", ui::message(line::register_a_off));
  }
  if (!register_1) {
    console::go_to(25, 13);
    console::print("%s", ui::message(line::register_b_off));
  }
}

// The period 0 to 6; nothing when the user leaves with Esc, Up or Left.
[[nodiscard]] std::optional<int> ask_period() {
  for (;;) {
    ui::status_line(line::period_prompt);
    ui::set_edit_buffer("");
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, 35, 22, "#");
    if (key == ui::key::esc || key == ui::key::up || key == ui::key::left) return std::nullopt;
    const long period = records::parse_long(ui::edit_buffer);
    if (period >= kWholeYear && period <= kLastPeriod) return static_cast<int>(period);
  }
}

// The questions of a run; false when the user left.
[[nodiscard]] bool ask_questions(VatRun& run) {
  show_registers_off();
  ui::status_line(line::detailed_layout_question);
  console::go_to(1, 22);
  run.detailed = is_yes(ui::read_key());
  console::set_attribute(ui::colour(1010));
  ui::clear_work_area();
  app::clear_list_band();
  const std::optional<int> period = ask_period();
  if (!period) return false;
  run.period = *period;
  // The period typed on the band goes with the question: the band's sums
  // rows start empty.
  app::clear_list_band();
  ui::status_line(line::also_vat_code_0_question);
  run.include_code_0 = is_yes(ui::read_key());
  ui::status_line(-1);
  return true;
}

void set_list_window(bool printer) {
  console::set_window(1, 5, ui::screen_width, ui::screen_height - (printer ? 5 : 4));
}

int list_window_rows(bool printer) { return ui::screen_height - (printer ? 5 : 4) - 5 + 1; }

// The pause of a screen run; false when the user ends the run with Esc.
[[nodiscard]] bool pause_goes_on() {
  ui::status_line(line::press_a_key);
  return ui::read_key() != ui::key::esc;
}

// A group of the run and the entries that belong to it, in file order.
struct GroupEntries {
  VatGroup group;
  std::vector<int> entries;
};

// The groups of the run: a group per register and VAT code made, in the
// order they are listed.
std::vector<GroupEntries> groups_of_run(const VatRun& run) {
  const LumbraProgram& p = program();
  std::vector<GroupEntries> groups;
  for (int r = 0; r < kVatRegisters; ++r) {
    for (int c = 0; c < records::kVatCodeCount; ++c) {
      if (!group_is_made(p.vat_codes_used, c, run.include_code_0)) continue;
      GroupEntries g;
      g.group.vat_register = r;
      g.group.vat_code = c;
      g.group.side = side_switched(ui::company_record, r);
      g.group.rate = records::vat_rate_of(p.files.vat_table, c);
      groups.push_back(g);
    }
  }
  return groups;
}

// One pass over the journal sorts its entries into the groups; the records
// read stay in the cache for the listing. An entry can only be in the
// group of its own code in each register, so those two groups alone are
// asked whether they take it. The failure of a record that cannot be read:
// the groups are then not whole.
console::IoResult sort_entries_into_groups(const VatRun& run, records::RecordCache& journal,
                                           std::vector<GroupEntries>& groups) {
  LumbraProgram& p = program();
  // The group of each register and code, if it is made.
  std::array<std::array<GroupEntries*, records::kVatCodeCount>, kVatRegisters> group_of{};
  for (GroupEntries& g : groups)
    group_of[static_cast<std::size_t>(g.group.vat_register)][static_cast<std::size_t>(g.group.vat_code)] = &g;
  for (int n = 1; n <= p.last_index; ++n) {
    if (console::IoResult read = journal.read(p.entry, n); !read) return read;
    if (p.entry.vat_code >= records::kVatCodeCount) continue;
    for (const auto& by_code : group_of) {
      GroupEntries* g = by_code[p.entry.vat_code];
      if (g && entry_in_group(ui::company_record, g->group.vat_register, g->group.vat_code, run.period, p.entry))
        g->entries.push_back(n);
    }
  }
  return {};
}

// The VAT codes of the journal, noted again when they could not all be
// noted at start; false, with the message, when an entry still cannot be
// read.
[[nodiscard]] bool vat_codes_noted() {
  if (program().vat_codes_noted) return true;
  const console::IoResult noted = note_vat_codes_used();
  if (!noted) app::show_failed_call(app::FailureKind::read, noted);
  return noted.ok();
}

// Lists one group; false when the user ended the run or an entry could
// not be read (the run stopped with the message).
[[nodiscard]] bool list_group(const VatRun& run, VatReport& report, records::RecordCache& journal, GroupEntries& g,
                std::optional<VatEcho>& echo) {
  LumbraProgram& p = program();
  VatGroup& group = g.group;
  const int per_page = run.detailed ? 5 : 16;
  console::go_to(ui::screen_width / 2, 22);
  console::print("%d %12.6lf%%", group.vat_code, group.rate);
  ui::clear_work_area();
  // A printed run echoes its entries in a window one row shorter.
  set_list_window(run.printer);
  if (run.printer) begin_group_pages(report, group);
  // The group's entries lie apart in the file: each is fetched some
  // entries ahead, while those before it are listed.
  constexpr std::size_t kFetchAhead = 8;
  for (std::size_t i = 0; i < g.entries.size(); ++i) {
    const int n = g.entries[i];
    if (i + kFetchAhead < g.entries.size()) journal.prefetch(g.entries[i + kFetchAhead]);
    if (const console::IoResult read = journal.read(p.entry, n); !read) {
      app::show_failed_call(app::FailureKind::report_read, read);
      return false;
    }
    group.taxable += p.entry.amount;
    apply_table_rate(p.entry, group.rate);
    group.vat += p.entry.vat_amount;
    ++group.count;
    if (echo) {
      echo->add(p.entry, n);
    } else {
      show_vat_journal_line(n);
    }
    if (run.detailed) show_vat_journal_detail_lines();
    if (!run.printer && group.count % per_page == 0) {
      show_group_sums(group, 78 + group.vat_register, 32);
      if (!pause_goes_on()) return false;
      ui::clear_work_area();
      set_list_window(false);
    }
    if (run.printer) print_vat_entry(report, group, p.entry, n);
  }
  show_group_sums(group, 76 + group.vat_register, 31);
  if (run.printer) {
    end_group_pages(report, group);
  } else if (group.count > 0 && !pause_goes_on()) {
    return false;
  }
  return true;
}

void list_groups(const VatRun& run, VatReport& report) {
  std::vector<GroupEntries> groups = groups_of_run(run);
  if (groups.empty()) return;
  records::RecordCache journal(program().files.journal, records::kJournalRecordSize, records::kScanBlockRecords);
  if (const console::IoResult sorted = sort_entries_into_groups(run, journal, groups); !sorted) {
    app::show_failed_call(app::FailureKind::report_read, sorted);
    return;
  }
  // A printed run's echo is put off; the detailed layout's is written as
  // it comes.
  std::optional<VatEcho> echo;
  if (run.printer && !run.detailed) echo.emplace(list_window_rows(true));
  for (GroupEntries& g : groups)
    if (!list_group(run, report, journal, g, echo)) return;
}

}  // namespace

void build_vat_journal(app::ReportTo to) {
  VatRun run;
  run.printer = to == app::ReportTo::printer;
  if (ask_questions(run) && vat_codes_noted()) {
    VatReport report;
    report.detailed = run.detailed;
    report.period = run.period;
    if (!run.printer || open_vat_report(report)) {
      list_groups(run, report);
      if (run.printer) close_vat_report(report);
    }
  }
  console::reset_window();
}

}  // namespace lumbra
