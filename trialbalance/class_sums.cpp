#include "trialbalance/class_sums.h"

#include "app/account_sorts.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "records/company_record.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"

namespace tresk {

void add_to_class_sums(const records::AccountRecord& account) {
  TreskState& t = program();
  const long n = account.account_number;
  // Only the class headers 0 to 9 name a class (a negative number names none).
  if (n >= 0 && n < 10) {
    t.class_names[static_cast<std::size_t>(n)] = records::slot_string(account.account_name);
    return;
  }
  if (n <= 999) return;
  const int c = number_text(n)[0] - '0';
  const auto k = static_cast<std::size_t>(c);
  t.class_debit[k] += account.debit_total;
  t.class_credit[k] += account.credit_total;
  t.class_previous[k] += account.previous_year_balance;
  // A section number beyond 5 in the class map belongs to no section.
  const int s = static_cast<int>(records::section_of_class(ui::company_record, c));
  if (s < 0 || s >= kSectionSlots) return;
  const auto si = static_cast<std::size_t>(s);
  t.section_debit[si] += account.debit_total;
  t.section_credit[si] += account.credit_total;
  t.section_previous[si] += account.previous_year_balance;
}

console::IoResult sum_classes_from_file() {
  TreskState& t = program();
  t.class_debit.fill(0);
  t.class_credit.fill(0);
  t.class_previous.fill(0);
  t.section_debit.fill(0);
  t.section_credit.fill(0);
  t.section_previous.fill(0);
  records::AccountRecord record{};
  records::RecordScan accounts(t.files.accounts, records::kAccountRecordSize, app::account_index.account_slot_count - 1);
  for (int j = 1; j < app::account_index.account_slot_count; ++j) {
    if (console::IoResult read = accounts.read(record, j); !read) return read;
    add_to_class_sums(record);
  }
  return {};
}

bool sort_accounts_when_unsorted() {
  TreskState& t = program();
  records::AccountFileHeader header{};
  // A header that cannot be read stops here with the read failure: a
  // failing disk is not given a sort of the whole chart to write.
  if (const console::IoResult read = records::read_record(t.files.accounts, header, 0); !read) {
    app::show_failed_call(app::FailureKind::read, read);
    return false;
  }
  if (header.state_word == records::AccountFileState::sorted_by_number_text) return true;
  return app::sort_accounts_by_number(t.files.accounts, app::account_index, records::order_as_text,
                                    records::AccountFileState::sorted_by_number_text,
                                    kNumberSort);
}

}  // namespace tresk
