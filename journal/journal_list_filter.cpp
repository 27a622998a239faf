#include "journal/journal_list_filter.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "console/screen.h"
#include "journal/frame.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/date_field.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace journal {

JournalListMemory journal_list_memory;

namespace {

namespace key = ui::key;

constexpr int kPromptCount = 14;

// The prompts typed into a masked field: message line, column, row
// (counted up from the bottom: H - rows_up) and mask.
struct FieldPrompt {
  int line;
  int x;
  int rows_up;
  const char* mask;
};

constexpr FieldPrompt kFieldPrompts[] = {
    {line::debit_account, 10, 5, "#######"},                        // 4 debit account
    {line::credit_account, 10, 4, "#######"},                       // 5 credit account
    {line::document_number, 18, 5, "#######"},                      // 6 document number
    {line::analysis_code, 18, 4, "##"},                             // 7 analysis code
    {line::vat_code, 21, 4, "#"},                                   // 8 VAT code
    {line::description, 26, 5, "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<"},  // 9 text, 31 places
    {line::currency, 26, 4, "###"},                                 // 10 entry currency
    {line::amount, 58, 5, "############.##"},                       // 11 amount
    {line::first_entry, 75, 5, "#######"},                          // 12 first entry
    {line::last_entry, 75, 4, "#######"},                           // 13 last entry
    {line::open_item_side_prompt, 23, 4, "#"},                      // 14 open-item side
};
constexpr int kFirstFieldPrompt = 4;

bool goes_back(int k) { return k == key::up || k == key::left; }

int last_index() { return vosk.next_entry_number - 1; }

// Prompt 1: one key; a character (upper-cased) becomes the layout letter.
int ask_layout() {
  show_status_text(line::detailed_layout_question);
  console::go_to(1, 2);
  const int k = ui::read_key();
  if (k == key::esc || goes_back(k)) return k;
  if (k < 256) journal_list_memory.layout_letter = std::toupper(static_cast<unsigned char>(k));
  return k;
}

// Prompts 2 and 3: a date edited in place, kept for the next run.
int ask_date(int line, int rows_up, records::PackedDate& date) {
  show_status_text(line);
  return ui::date_field(ui::DateMode::edit, &date, 1, ui::screen_height - rows_up);
}

// Takes the text of field prompt `number` into the filter. False when the
// value sends the user back (an open-item side above 2).
[[nodiscard]] bool take_field(int number, JournalFilter& f) {
  const char* text = ui::edit_buffer;
  const bool given = text[0] != '\0';
  const long value = records::parse_long(text);
  switch (number) {
    case 4:
      f.debit_given = given;
      f.debit_account = value;
      break;
    case 5:
      f.credit_given = given;
      f.credit_account = value;
      break;
    case 6: f.document_number = value; break;
    case 7: f.analysis_code = value; break;
    case 8: f.vat_code = value; break;
    case 9: f.text = text; break;
    case 10: f.currency = value; break;
    case 11:
      f.amount_given = given;
      f.amount = given ? std::strtod(text, nullptr) : 0;
      break;
    case 12: f.first_entry = !given || value < 1 ? 1 : static_cast<int>(value); break;
    case 13: f.last_entry = !given || value > last_index() ? last_index() : static_cast<int>(value); break;
    default:
      if (value > 2) return false;
      f.side = static_cast<int>(value);
      break;
  }
  return true;
}

// Prompts 4 to 14: the field edited from an empty text with flags 0.
// Returns the ending key; an open-item side above 2 returns Up, which
// takes the user back to the last entry number.
int ask_field(int number, JournalFilter& f) {
  const FieldPrompt& p = kFieldPrompts[number - kFirstFieldPrompt];
  if (number == kPromptCount) show_status_text(-1);
  show_status_text(p.line);
  ui::set_edit_buffer("");
  const int k = ui::edit_field(ui::EditStart::recall_on_enter, p.x, ui::screen_height - p.rows_up, p.mask);
  if (k == key::esc || goes_back(k)) return k;
  return take_field(number, f) ? k : key::up;
}

int ask_prompt(int number, JournalFilter& f) {
  switch (number) {
    case 1: return ask_layout();
    case 2: return ask_date(line::from_date, 5, journal_list_memory.from_date);
    case 3: return ask_date(line::to_date, 4, journal_list_memory.to_date);
    default: return ask_field(number, f);
  }
}

// The class digit of an account must equal a digit of open_item_classes.
bool in_open_item_class(long account, int byte) {
  const auto& pairs = ui::company_record.open_item_classes.pairs;
  return records::account_class_digit(account) == pairs[byte / 2][byte % 2];
}

}  // namespace

bool ask_journal_filter(JournalFilter& f) {
  int prompt = 1;
  while (prompt <= kPromptCount) {
    const int k = ask_prompt(prompt, f);
    if (k == key::esc) return false;
    if (goes_back(k)) {
      if (prompt == 1) return false;
      --prompt;
      continue;
    }
    ++prompt;
  }
  f.detailed = journal_list_memory.layout_letter == static_cast<unsigned char>(ui::message(line::yes)[0]);
  f.from_date = journal_list_memory.from_date;
  f.to_date = journal_list_memory.to_date;
  return true;
}

bool passes_date(const JournalFilter& f, const records::JournalRecord& e) {
  if (f.from_date == 0) return true;
  if (f.to_date == 0) return e.entry_date == f.from_date;
  return f.from_date <= e.entry_date && e.entry_date <= f.to_date;
}

bool passes_accounts(const JournalFilter& f, const records::JournalRecord& e) {
  if (f.debit_given && e.debit_account != f.debit_account) return false;
  if (f.credit_given && e.credit_account != f.credit_account) return false;
  return true;
}

bool passes_other_filters(const JournalFilter& f, const records::JournalRecord& e) {
  if (f.document_number != 0 && e.document_number != f.document_number) return false;
  if (f.analysis_code != 0 && e.analysis_code != f.analysis_code) return false;
  if (f.vat_code != 0 && e.vat_code != f.vat_code) return false;
  if (f.currency != 0 && e.entry_currency != f.currency) return false;
  if (!f.text.empty() && records::slot_string(e.entry_text).find(f.text) == std::string::npos) return false;
  if (f.amount_given && !records::same_amount(e.amount, f.amount)) return false;
  if (f.side == 1) return !records::is_settled(e) && in_open_item_class(e.debit_account, 3);
  if (f.side == 2) return !records::is_settled(e) && in_open_item_class(e.credit_account, 2);
  return true;
}

void add_account_sums(const JournalFilter& f, const records::JournalRecord& e, JournalListSums& sums) {
  if (f.debit_given) {
    sums.debit_sum += e.amount;
    if (e.debit_currency != 0) sums.debit_currency_sum += e.debit_side_amount;
  } else {
    sums.credit_sum += e.amount;
    if (e.credit_currency != 0) sums.credit_currency_sum += e.credit_side_amount;
  }
}

void add_listed_entry(const records::JournalRecord& e, JournalListSums& sums) {
  ++sums.count;
  sums.total_amount += e.amount;
  sums.total_vat += e.vat_amount;
}

}  // namespace journal
