/*
 * A boxed dialog asks for the closing's target drive, new company number, closing date and result
 * account, then hands these choices to run_closing. ClosingDialog is a small state machine. Each
 * ask or show method returns the next Step: Esc leaves, and up or left moves back a field, so
 * run's loop ends only on leave or run. Between the date and the account, the balance-sheet sums
 * are read to label the result field and to offer a list of result accounts. The target company's
 * hold is a member, so it stays with the dialog through the closing run.
 */
#include "closing/closing_dialog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/company_hold_step.h"
#include "app/startup.h"
#include "app/unfinished_change.h"
#include "closing/closing_run.h"
#include "closing/darvik_lines.h"
#include "closing/darvik_program.h"
#include "closing/result_account_list.h"
#include "console/company_hold.h"
#include "console/drive_paths.h"
#include "console/file_lookup.h"
#include "console/io_result.h"
#include "console/screen.h"
#include "records/company_files.h"
#include "records/packed_date.h"
#include "ui/box.h"
#include "ui/date_field.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/key_bar.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace darvik {

namespace {

// The drive letter of the current directory (drive C: in this suite).
constexpr char kCurrentDrive = 'C';

constexpr int kFieldX = 50;

// Each field is a step, and result and list come between date and account. Leave and run end the
// loop in run.
enum class [[nodiscard]] Step { leave, drive, number, date, result, list, account, run };

// Up and left both mean back a field. The drive field has nothing before it, so there they leave
// the dialog.
bool is_back(int key) { return key == ui::key::up || key == ui::key::left; }

int field_attribute() { return ui::colour(1004); }

// Returns the number of characters in the decimal text of the number, as snprintf reports it: 4100
// gives 4, 999 gives 3.
int digits_of(long number) {
  char text[24];
  return std::snprintf(text, sizeof text, "%ld", number);
}

class ClosingDialog {
 public:
  app::ProgramEnd run() {
    draw_dialog();
    Step step = Step::drive;
    while (step != Step::leave && step != Step::run) step = next(step);
    // run_closing is called inside run, so the dialog and its hold on the target still exist while
    // the closing runs.
    if (step == Step::run) return run_closing(choice_);
    return {};
  }

 private:
  Step next(Step step) {
    switch (step) {
      case Step::drive: return ask_drive();
      case Step::number: return ask_number();
      case Step::date: return ask_date();
      case Step::result: return show_result();
      case Step::list: return show_list();
      case Step::account: return ask_account();
      default: return Step::leave;
    }
  }

  void draw_dialog() {
    const int box = ui::colour(978);
    ui::draw_box(ui::box_shadow, 10, 6, 70, 12, box, ui::message(line::close_the_year));
    const int labels[] = {line::target_drive, line::new_company_number, line::closing_date, line::result_account};
    // The drive, number and date fields share rows 7 to 9 with their labels. The result account is
    // edited on row 11, where show_result also writes the profit or loss label.
    for (int i = 0; i < 4; ++i) ui::print_at(12, 7 + i, field_attribute(), "%-31s", ui::message(labels[i]));
  }

  Step ask_drive() {
    ui::status_line(line::target_drive);
    ui::set_edit_buffer("C");
    ui::print_at(kFieldX + 1, 7, field_attribute(), ":");
    console::set_attribute(field_attribute());
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, kFieldX, 7, "<");
    if (key == ui::key::esc || is_back(key)) return Step::leave;
    const unsigned char typed = static_cast<unsigned char>(ui::edit_buffer[0]);
    // An empty field means the current drive, and a letter is upper-cased. Anything outside A to Z
    // asks again.
    const int letter = typed == 0 ? kCurrentDrive : std::toupper(typed);
    if (letter < 'A' || letter > 'Z') return Step::drive;
    choice_.drive = static_cast<char>(letter);
    ui::print_at(kFieldX, 7, field_attribute(), "%c:", choice_.drive);
    return Step::number;
  }

  Step ask_number() {
    ui::status_line(line::new_company_number);
    ui::set_edit_buffer("");
    console::set_attribute(field_attribute());
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, kFieldX, 8, "###");
    if (key == ui::key::esc) return Step::leave;
    if (is_back(key)) return Step::drive;
    // Fewer than three characters ask for the number again.
    if (std::strlen(ui::edit_buffer) < 3) return Step::number;
    choice_.number = ui::edit_buffer;
    // The company the program runs on cannot be its own target. It is matched by number and by
    // resolved directory.
    if (is_current_company(choice_.drive, choice_.number)) {
      ui::show_message(ui::message(line::this_company_itself));
      return Step::number;
    }
    const std::string drive = std::string(1, choice_.drive) + ":";
    // The target is held from here to the end of the closing: a company
    // that another program works on is not written over, and no program
    // starts on the new one while it is made.
    if (!app::take_company_hold(drive, choice_.number, target_hold_)) return Step::number;
    // A change of the target that did not finish is put back (or finished)
    // before the closing looks at its files.
    if (!app::put_back_other_company_change(drive, choice_.number)) return Step::number;
    // If no company file path can be made for the target, or its file is absent, the target counts
    // as new and the dialog goes straight to the date.
    const auto target = records::company_file_path(drive, choice_.number);
    if (!target || !console::file_exists(console::resolve_path(*target))) return Step::date;
    return confirm_existing_company();
  }

  // The target company exists: a warning box, one key.
  Step confirm_existing_company() {
    int key;
    {
      // The area is restored inside this block, before the next step draws.
      ui::SavedArea under(15, 10, 67, 18);
      const int attr = ui::colour(974);
      ui::draw_box(ui::box_shadow, 15, 10, 65, 17, attr, ui::message(line::company_exists));
      for (int i = 0; i < 4; ++i) {
        const char* text = ui::message(line::company_exists_text_first + i);
        ui::print_at(40 - static_cast<int>(std::strlen(text)) / 2, 12 + i, attr, "%s", text);
      }
      key = ui::read_key();
      under.restore();
    }
    if (key == ui::key::esc) return Step::leave;
    const char letter = ui::message(line::yes_letter)[0];
    // Only a key in the character range is compared, ignoring case, with the first letter of the
    // yes line. Any other key except Esc asks for the number again.
    if (key > 0 && key < 256 && letter != '\0' && std::toupper(key) == std::toupper(static_cast<unsigned char>(letter)))
      return Step::date;
    return Step::number;
  }

  Step ask_date() {
    ui::status_line(line::closing_date);
    // The date is cleared each time, so a date still 0 after the field means nothing was entered,
    // and the date is asked again.
    choice_.closing_date = 0;
    console::set_attribute(field_attribute());
    const int key = ui::date_field(ui::DateMode::edit, &choice_.closing_date, kFieldX, 9);
    if (key == ui::key::esc) return Step::leave;
    if (is_back(key)) return Step::number;
    if (choice_.closing_date == 0) return Step::date;
    console::set_attribute(field_attribute());
    ui::date_field(ui::DateMode::show, &choice_.closing_date, kFieldX, 9);
    return Step::result;
  }

  Step show_result() {
    DarvikProgram& p = program();
    // The sums are reread from the accounts file whenever this step is reached, which includes
    // going back to the date and forward again.
    if (const console::IoResult read = balance_sheet_sums(p.files.accounts, app::account_index, ui::company_record,
                                                          choice_.sums);
        !read) {
      show_accounts_read_failure(read);
      return Step::leave;
    }
    // The profit label is shown when SD >= SC, so equal sums show it too.
    const int label = choice_.sums.debit >= choice_.sums.credit ? line::profit_account : line::loss_account;
    ui::print_at(12, 11, field_attribute(), "%-31s", ui::message(label));
    return Step::list;
  }

  Step show_list() {
    const char* items[10];
    for (int i = 0; i < 10; ++i) items[i] = ui::message(line::key_bar_first + i);
    ui::draw_key_bar(items, 10, ui::colour(1007), ui::colour(1002));
    int chosen;
    {
      ui::SavedArea under(1, 14, 80, 23);
      ui::draw_box(ui::box_shadow, 3, 14, 77, 22, ui::colour(994), ui::message(line::result_account_list_title));
      chosen = pick_result_account(choice_.sums);
      under.restore();
    }
    ui::draw_key_bar(nullptr, 0, 0, 0);
    if (chosen < 0) return Step::leave;  // the list could not be read: told
    // A picked cell puts its account number in the field as the starting value; 0 leaves the field
    // empty.
    if (chosen > 0) {
      ui::format_edit_buffer("%ld", static_cast<long>(app::account_index.cells[static_cast<std::size_t>(chosen)].account_number));
    } else {
      ui::set_edit_buffer("");
    }
    return Step::account;
  }

  Step ask_account() {
    ui::status_line(line::result_account);
    for (;;) {
      console::set_attribute(field_attribute());
      // Editing starts from the buffer that show_list filled.
      const int key = ui::edit_field(ui::EditStart::from_buffer, kFieldX, 11, "#######");
      if (key == ui::key::esc) return Step::leave;
      if (is_back(key)) return Step::date;
      const long number = records::parse_long(ui::edit_buffer);
      // Only posting accounts of more than three digits can take the result. For example, 999 is
      // refused with a message, while 4100 goes on to the index check.
      if (digits_of(number) <= 3) {
        ui::show_message(ui::message(line::not_possible_here));
        continue;
      }
      // A number not in the index asks again, with no message.
      if (records::find_account_slot(app::account_index, static_cast<std::int32_t>(number)) < 0) continue;
      choice_.result_account = static_cast<std::int32_t>(number);
      return Step::run;
    }
  }

  ClosingChoice choice_;
  console::CompanyHold target_hold_;
};

// Directories are compared by what they resolve to. A failed comparison counts as different.
bool same_directory(const std::string& a, const std::string& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  return !error && same;
}

}  // namespace

bool is_current_company(char drive, const std::string& number) {
  // A different number is never the same company, so directories are resolved only when the
  // numbers match.
  if (number != ui::company_number.data()) return false;
  const auto current = console::drive_directory(ui::path_prefix.data());
  const auto target = console::drive_directory(std::string(1, drive) + ":");
  return current && target && same_directory(*current, *target);
}

bool index_covers_accounts_file() {
  // The index covers the file when its filled cells, 1 to account_slot_count - 1, match the
  // header's count.
  return program().files.account_header.account_count == app::account_index.account_slot_count - 1;
}

app::ProgramEnd run_year_end_closing() {
  // The result sums and the result-account check both go through the index, so a file whose count
  // differs from the index is refused before the dialog opens.
  if (!index_covers_accounts_file()) {
    ui::status_line(-1);
    ui::show_message(ui::message(line::account_count_differs));
    return {};
  }
  return ClosingDialog().run();
}

}  // namespace darvik
