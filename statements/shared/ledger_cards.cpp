// The ledger cards by chain walk.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "app/failed_call.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/account_chain.h"
#include "records/chain_scout.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "statements/shared/row_echo.h"
#include "statements/shared/run_support.h"
#include "statements/shared/statement_dialog.h"
#include "statements/shared/statement_print.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_runs.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace statements {
namespace {

constexpr int kRowsOnScreenPage = 16;
// The label field of the row after the period.
constexpr int kCardLabelWidth = 32;

// The walking rule of the cards: a walk ends after the account's last
// entry or at a link beyond it; a link of 0 before it is a broken chain.
records::ChainWalk card_chain_of(const records::AccountRecord& account, std::int32_t start) {
  records::ChainWalk walk = records::account_chain(account);
  walk.start = start;
  walk.rule = records::ChainEndRule{true, true, true};
  return walk;
}

// The journal as the cards of one run read it: the cards of all accounts
// walk every chain, so the records read are kept for the whole run, and a
// scout walks the chains of the accounts to come ahead of the cards.
class CardJournal {
 public:
  explicit CardJournal(bool every_chain) : cache_(records::journal_cache(state.files.journal)) {
    if (every_chain) {
      cache_.map_now();
      // A journal small enough to be read in blocks is at hand as it is.
      if (cache_.held_bytes(0))
        scout_.emplace(cache_, state.journal_count - 1, 1, app::account_index.account_slot_count, scouted_chain);
    }
    current = this;
  }
  ~CardJournal() { current = nullptr; }
  CardJournal(const CardJournal&) = delete;
  CardJournal& operator=(const CardJournal&) = delete;

  records::ChainWalkResult walk(int slot, std::int32_t start, const records::ChainVisitor& visit) {
    const records::ChainWalk chain = card_chain_of(state.account, start);
    if (!scout_) return records::walk_chain(cache_, state.journal_count - 1, chain, visit);
    scout_->begin_walk(slot, start);
    return records::walk_chain(cache_, state.journal_count - 1, chain,
                               [this, &visit](std::int32_t record, const records::JournalRecord& entry,
                                              records::ChainSide side) {
                                 scout_->reached(record);
                                 return visit(record, entry, side);
                               });
  }

  // The journal of the run under way, if any.
  static CardJournal* current;

 private:
  // The chain of the card of account slot k as the scout sees it ahead:
  // none for an account without entries or year totals, which has no card.
  static std::optional<records::ChainWalk> scouted_chain(int k) {
    records::AccountRecord account{};
    if (!records::read_record(state.files.accounts, account, k)) return std::nullopt;
    if (account.first_entry == 0 || (account.debit_total == 0 && account.credit_total == 0)) return std::nullopt;
    return card_chain_of(account, 0);
  }

  records::RecordCache cache_;
  std::optional<records::ChainScout> scout_;
};

CardJournal* CardJournal::current = nullptr;
// The account slot of the card being made.
int card_slot = 0;

records::ChainWalkResult walk_card_chain(std::int32_t start, const records::ChainVisitor& visit) {
  if (CardJournal::current) return CardJournal::current->walk(card_slot, start, visit);
  return records::walk_chain(state.files.journal, state.journal_count - 1, card_chain_of(state.account, start),
                             visit);
}

// How one run goes on: its answers, its output and its counters.
struct CardRun {
  explicit CardRun(const StatementForm& f) : form(f) {}
  const StatementForm& form;
  DialogAnswers answers;
  bool printing = false;
  int page_size = 16;
  // 1 once an opening row was shown in this run.
  int opening_flag = 0;
  // Screen rows since the last pause (the row count of currency mode).
  int rows_on_page = 0;
  // Esc at a screen pause ended the whole run.
  bool ended = false;
  // While printing, the entries' rows, put off (RowEcho).
  std::optional<RowEcho> echo;

  int first_row(int record, bool currency_mode) {
    return echo ? echo->first_row(record, currency_mode) : show_first_row(form.card_rows, record, currency_mode);
  }
  int second_row(bool currency_mode) {
    return echo ? echo->second_row(currency_mode) : show_second_row(form.card_rows, currency_mode);
  }
};

// The sums of the entries before and after the period back to 0.
void clear_outside_sums() {
  state.before_debit = state.before_credit = state.before_debit_cur = state.before_credit_cur = 0;
  state.after_debit = state.after_credit = 0;
}

// Adds an amount to the debit or the credit sum by the side on which the
// card's account stands.
void add_to_side(records::ChainSide side, double amount, double& debit, double& credit) {
  if (side == records::ChainSide::debit) debit += amount;
  if (side == records::ChainSide::credit) credit += amount;
}

bool card_is_skipped(const CardRun& run) {
  const records::AccountRecord& a = state.account;
  if (run.answers.category != 0 && run.answers.category != a.category_code) return true;
  if (!run.answers.prefix.empty()) {
    char number[16];
    std::snprintf(number, sizeof number, "%-ld", static_cast<long>(a.account_number));
    if (std::string(number).compare(0, run.answers.prefix.size(), run.answers.prefix) != 0) return true;
  }
  return a.debit_total == 0 && a.credit_total == 0;
}

bool entry_is_listed(const CardRun& run) {
  const records::JournalRecord& e = state.entry;
  if (state.report_journal_code != 0 && state.report_journal_code != e.analysis_code) return false;
  if (run.answers.vat_code != 0 && run.answers.vat_code != e.vat_code) return false;
  if (state.report_from_date != 0 && e.entry_date < state.report_from_date) return false;
  return state.report_to_date == 0 || e.entry_date <= state.report_to_date;
}

using app::currency_text;

// A sum row's label in `width` columns that ends with the code of the
// currency its amounts are in: the currency view shows home amounts and
// the account's currency amounts side by side.
std::string label_with_code(const char* label, const app::CurrencyText& code, int width) {
  char text[80];
  std::snprintf(text, sizeof text, "%-*.*s %3s", width - 4, width - 4, label, code.c_str());
  return text;
}

// The opening row: the sums brought forward, added to the running sums. In
// the currency view the home sums are labelled with the home currency, and
// for an account kept in another currency a second row brings its
// currency sums forward, from which its running balance goes on.
void show_opening_row(CardRun& run) {
  const StatementForm& f = run.form;
  console::set_attribute(ui::colour(994));
  const char* label = ui::message(f.opening_label);
  if (run.answers.currency_mode) {
    const int width = f.opening_label_width;
    show_sum_row(f.opening_row, label_with_code(label, currency_text(0), width).c_str(), state.before_debit,
                 state.before_credit, state.before_count);
    end_screen_row();
    ++run.rows_on_page;
    if (state.account.currency_index != 0) {
      show_sum_row(f.opening_row, label_with_code("", currency_text(state.account.currency_index), width).c_str(),
                   state.before_debit_cur, state.before_credit_cur, std::nullopt);
      ++run.rows_on_page;
    }
  } else {
    show_sum_row(f.opening_row, label, state.before_debit, state.before_credit, state.before_count);
    end_screen_row();
    ++run.rows_on_page;
  }
  run.opening_flag = 1;
  state.statement_debit += state.before_debit;
  state.statement_credit += state.before_credit;
  state.statement_debit_cur += state.before_debit_cur;
  state.statement_credit_cur += state.before_credit_cur;
  console::set_attribute(ui::colour(1010));
}

// The printed opening line: in the currency view the account's currency
// sums, else the home sums, each labelled with its currency.
void print_opening_line(const CardRun& run) {
  const StatementForm& f = run.form;
  state.print.write_margin();
  app::report_code(records::code_title_on);
  app::report_code(records::code_emphasis_on);
  if (run.answers.currency_mode) {
    print_sum_row(f.printed_opening, ui::message(f.opening_label), currency_text(state.account.currency_index),
                  state.before_debit_cur, state.before_credit_cur, state.before_count);
  } else {
    print_sum_row(f.printed_opening, ui::message(f.opening_label), currency_text(0), state.before_debit,
                  state.before_credit, state.before_count);
  }
  app::report_code(records::code_title_off);
  app::report_code(records::code_emphasis_off);
  ++state.print.line_counter;
}

void start_printed_card(const CardRun& run) {
  const StatementForm& f = run.form;
  console::reset_window();
  state.report_stopped = 0;
  f.show_prompt(f.printing_prompt);
  set_list_window();
  start_print_job();
  ++state.print.page_number;
  f.print_page_header(state.print.page_number, false);
  if (state.report_from_date != 0) print_opening_line(run);
}

// The screen page pause of the cards; false when Esc ended the run.
[[nodiscard]] bool card_page_pause(CardRun& run, int rows) {
  run.rows_on_page += rows;
  bool full = false;
  if (run.form.card_pause_counts_rows && run.answers.currency_mode) {
    // The page ends where an entry of two rows could no longer follow on
    // the rows the list window keeps.
    full = run.rows_on_page + 2 > kRowsOnScreenPage;
  } else {
    full = fills_page(state.statement_lines + run.opening_flag, run.page_size);
  }
  if (!full) return true;
  run.rows_on_page = 0;
  return screen_page_pause(true);
}

// One listed entry: its rows, its printed line; false to stop the walk.
[[nodiscard]] bool list_card_entry(CardRun& run, int record) {
  const StatementForm& f = run.form;
  const bool currency_mode = run.answers.currency_mode;
  int rows = run.first_row(record, currency_mode);
  ++state.statement_lines;
  if (run.printing) {
    if (has_second_row(f.card_rows, currency_mode)) {
      print_statement_currency_line(record);
    } else {
      print_statement_line(record);
    }
    ++state.print.line_counter;
    if (console::key_available_in_loop() && ui::read_key() == ui::key::esc) {
      state.report_stopped = 1;
      return false;
    }
    if (page_is_full()) break_statement_page(f.card_carry, f.carry_label, f.card_line_end, currency_mode, false);
  }
  rows += run.second_row(currency_mode);
  if (!run.printing && !card_page_pause(run, rows)) {
    run.ended = true;
    return false;
  }
  return true;
}

// A broken chain: the message, archive state 4 in the journal header and
// in the program's copy. The header is written back only when it was read
// whole, so that a failed read never overwrites it.
void report_broken_chain(const CardRun& run) {
  console::reset_window();
  ui::show_message(ui::message(run.form.broken_chain_line));
  records::JournalFileHeader header{};
  if (records::read_record(state.files.journal, header, 0)) {
    header.archive_state = records::ArchiveState::broken_chain;
    // The mark only tells the other programs what the message has told
    // the user, who runs the rebuild that clears it: a mark that cannot
    // be written adds nothing to do.
    static_cast<void>(records::write_record(state.files.journal, header, 0));
  }
  state.archive_state = static_cast<int>(records::ArchiveState::broken_chain);
  if (run.printing) static_cast<void>(state.print.close());
}

// The card's totals (in the currency view the sums in the account's
// currency) and the sums after the period, home amounts, which the
// currency view labels with the home currency.
void show_card_totals(const CardRun& run) {
  const StatementForm& f = run.form;
  const bool currency_mode = run.answers.currency_mode;
  console::reset_window();
  show_sum_row(f.card_screen_total, ui::message(f.card_total_label), shown_debit(currency_mode),
               shown_credit(currency_mode), state.statement_lines);
  if (state.after_debit != 0 || state.after_credit != 0) {
    console::set_attribute(ui::colour(994));
    const char* label = ui::message(f.after_label);
    show_sum_row(f.after_row,
                 currency_mode ? label_with_code(label, currency_text(0), kCardLabelWidth).c_str() : label,
                 state.after_debit, state.after_credit, state.after_count);
    console::set_attribute(ui::colour(1010));
  }
}

void print_card_end(const CardRun& run) {
  const StatementForm& f = run.form;
  const bool currency_mode = run.answers.currency_mode;
  fill_page(f.card_line_end);
  print_rule_between_margins();
  const char* label = ui::message(state.report_stopped == 1 ? f.card_stopped_label : f.card_printed_total_label);
  if (currency_mode) {
    print_sum_row(f.card_total_currency, label, currency_text(state.account.currency_index),
                  state.statement_debit_cur, state.statement_credit_cur, state.statement_lines);
  } else {
    print_sum_row(f.card_total_home, label, currency_text(0), state.statement_debit, state.statement_credit,
                  state.statement_lines);
  }
  state.print.end_job(f.card_line_end);
}

// The wait after a card on screen; false when Esc ended the run.
[[nodiscard]] bool wait_after_card(const CardRun& run) {
  if (run.form.card_wait_by_balance && state.report_journal_code != 0 &&
      std::fabs(state.statement_debit - state.statement_credit) <= 0.009)
    return true;
  const StatementForm& f = run.form;
  f.show_prompt(f.pause_prompt);
  const int key = ui::read_key();
  f.show_prompt(-1);
  return key != ui::key::esc;
}

enum class [[nodiscard]] CardEnd { next, stop };

CardEnd run_card(CardRun& run, int slot) {
  const StatementForm& f = run.form;
  card_slot = slot;
  clear_statement_sums();
  console::set_attribute(ui::colour(1010));
  f.clear_list_window();
  if (const console::IoResult read = records::read_record(state.files.accounts, state.account, slot); !read) {
    app::show_failed_call(app::FailureKind::report_read, read);
    return CardEnd::stop;
  }
  if (card_is_skipped(run)) return CardEnd::next;

  state.statement_account = state.account.account_number;
  show_account_row(f.card_head);
  set_list_window();
  run.rows_on_page = 0;

  const bool dated = state.report_from_date != 0 || state.report_to_date != 0;
  if (dated) {
    const records::ChainWalkResult outside = sum_chain_outside_period(state.report_from_date, state.report_to_date);
    if (outside.fault == records::ChainBreak::read_failed) {
      app::show_failed_call(app::FailureKind::report_read, outside.read_failure);
      return CardEnd::stop;
    }
    if (!outside.broken() && state.report_from_date != 0) show_opening_row(run);
  }
  const std::int32_t start = dated && state.first_in_period != 0 ? state.first_in_period : 0;
  if (run.printing) start_printed_card(run);

  if (state.account.first_entry != 0) {
    const records::ChainWalkResult walk =
        walk_card_chain(start, [&run](std::int32_t record, const records::JournalRecord& entry, records::ChainSide) {
          state.entry = entry;
          if (!entry_is_listed(run)) return true;
          return list_card_entry(run, record);
        });
    if (run.ended) return CardEnd::stop;
    // An entry that cannot be read is a failing disk, not a broken chain:
    // the journal is not marked for a rebuild.
    if (walk.fault == records::ChainBreak::read_failed) {
      app::show_failed_call(app::FailureKind::report_read, walk.read_failure);
      return CardEnd::stop;
    }
    if (walk.broken()) {
      report_broken_chain(run);
      return CardEnd::stop;
    }
  }

  show_card_totals(run);
  if (run.printing) {
    print_card_end(run);
    if (state.report_stopped == 1) {
      static_cast<void>(state.print.close());
      return CardEnd::stop;
    }
    return CardEnd::next;
  }
  return wait_after_card(run) ? CardEnd::next : CardEnd::stop;
}

}  // namespace

records::ChainWalkResult sum_chain_outside_period(records::PackedDate from_date, records::PackedDate to_date) {
  state.first_in_period = 0;
  state.before_count = 0;
  state.after_count = 0;
  clear_outside_sums();
  if (state.account.first_entry == 0) return {};
  const records::ChainWalkResult walk =
      walk_card_chain(0, [&](std::int32_t record, const records::JournalRecord& entry, records::ChainSide side) {
        if (from_date != 0 && entry.entry_date >= from_date && state.first_in_period == 0)
          state.first_in_period = record;
        if (from_date != 0 && entry.entry_date < from_date) {
          add_to_side(side, entry.amount, state.before_debit, state.before_credit);
          const double side_amount =
              side == records::ChainSide::debit ? entry.debit_side_amount : entry.credit_side_amount;
          add_to_side(side, side_amount, state.before_debit_cur, state.before_credit_cur);
          ++state.before_count;
        }
        if (to_date != 0 && entry.entry_date > to_date) {
          add_to_side(side, entry.amount, state.after_debit, state.after_credit);
          ++state.after_count;
        }
        return true;
      });
  return walk;
}

void account_ledger_cards(StatementMode mode) {
  CardRun run(statement_form());
  run.printing = mode == StatementMode::cards_printed;
  state.print.page_number = 0;
  state.report_from_date = 0;
  state.report_to_date = 0;
  state.report_journal_code = 0;
  // The stop of an earlier printed run says nothing about this one.
  state.report_stopped = 0;
  run.form.clear_for_cards();
  clear_statement_sums();
  clear_outside_sums();
  state.before_count = state.after_count = 0;

  if (!run_dialog(run.form.cards_dialog, 0, run.answers)) return;
  run.page_size = run.answers.currency_mode ? 8 : 16;
  run.form.show_prompt(-1);
  if (run.printing && !state.print.open()) return;
  if (run.printing) run.echo.emplace(run.form.card_rows, list_window_rows());

  const CardJournal journal(run.answers.prefix.empty() && run.answers.category == 0);
  for (int slot = 1; slot < app::account_index.account_slot_count; ++slot)
    if (run_card(run, slot) == CardEnd::stop) return;
  if (run.printing) static_cast<void>(state.print.close());
}

}  // namespace statements
