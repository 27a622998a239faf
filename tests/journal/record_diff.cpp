/*
 * Builds the text that record_differences returns for journal records, account records and both
 * file headers. A local Diff object compares each named field by its bytes and appends one "name:
 * actual (expected …)" line for each field that differs. Arrays are split into indexed elements,
 * and text fields are compared over their whole buffers. Each overload feeds its record's fields
 * to Diff in a fixed order and returns the collected lines, empty when nothing differed; the
 * account header is compared by copying it into account records.
 */
#include "journal/record_diff.h"

#include <cstring>
#include <sstream>

namespace vosk_test {
namespace {

// Collects lines in out_ as fields are fed to it; result returns everything gathered so far.
class Diff {
 public:
  template <typename T>
  void field(const char* name, const T& actual, const T& expected) {
    // Comparing bytes rather than values matches the byte-for-byte expectation. 0.0 and -0.0 are
    // reported as different, and two NaNs with the same bits count as equal.
    if (std::memcmp(&actual, &expected, sizeof(T)) == 0) return;
    out_ << name << ": " << show(actual) << " (expected " << show(expected) << ")\n";
  }
  // Chosen over the scalar overload for fixed-size arrays. Each element is reported under its
  // index, e.g. "spare_numbers[2]", and an array of arrays recurses one dimension at a time.
  template <typename T, std::size_t N>
  void field(const char* name, const T (&actual)[N], const T (&expected)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::string indexed = std::string(name) + "[" + std::to_string(i) + "]";
      field(indexed.c_str(), actual[i], expected[i]);
    }
  }
  // All size bytes take part, so two texts equal up to their terminator but different after it
  // still give a line. The shown strings stop at the first zero byte, or at size when there is
  // none.
  void text(const char* name, const char* actual, const char* expected, std::size_t size) {
    if (std::memcmp(actual, expected, size) == 0) return;
    out_ << name << ": \"" << std::string(actual, strnlen(actual, size)) << "\" (expected \""
         << std::string(expected, strnlen(expected, size)) << "\", or the bytes after the text differ)\n";
  }
  std::string result() const { return out_.str(); }

 private:
  template <typename T>
  static std::string show(const T& v) {
    std::ostringstream s;
    if constexpr (std::is_floating_point_v<T>) {
      // Seventeen significant digits are enough to tell any two distinct doubles apart in the
      // printed text.
      s.precision(17);
      s << v;
    } else if constexpr (std::is_enum_v<T>) {
      // Printed as a number, which also covers scoped enums that have no stream operator.
      s << static_cast<long>(v);
    } else {
      // Widening makes one-byte fields print as numbers instead of characters.
      s << static_cast<long long>(v);
    }
    return s.str();
  }
  std::ostringstream out_;
};

}  // namespace

// a is the actual record and e the expected one; entry_text is compared as text over its full
// buffer.
std::string record_differences(const records::JournalRecord& a, const records::JournalRecord& e) {
  Diff d;
  d.field("entry_date", a.entry_date, e.entry_date);
  d.field("debit_account", a.debit_account, e.debit_account);
  d.field("credit_account", a.credit_account, e.credit_account);
  d.field("document_number", a.document_number, e.document_number);
  d.field("prev_debit", a.prev_debit, e.prev_debit);
  d.field("prev_credit", a.prev_credit, e.prev_credit);
  d.field("next_debit", a.next_debit, e.next_debit);
  d.field("next_credit", a.next_credit, e.next_credit);
  d.field("amount", a.amount, e.amount);
  d.field("debit_side_amount", a.debit_side_amount, e.debit_side_amount);
  d.field("credit_side_amount", a.credit_side_amount, e.credit_side_amount);
  d.field("vat_amount", a.vat_amount, e.vat_amount);
  d.field("vat_rate", a.vat_rate, e.vat_rate);
  d.text("entry_text", a.entry_text, e.entry_text, sizeof a.entry_text);
  d.field("entry_currency", a.entry_currency, e.entry_currency);
  d.field("debit_currency", a.debit_currency, e.debit_currency);
  d.field("credit_currency", a.credit_currency, e.credit_currency);
  d.field("entry_mark", a.entry_mark, e.entry_mark);
  d.field("vat_code", a.vat_code, e.vat_code);
  d.field("highlight_flag", a.highlight_flag, e.highlight_flag);
  d.field("analysis_code", a.analysis_code, e.analysis_code);
  d.field("reserved_114", a.reserved_114, e.reserved_114);
  d.field("reserved_116", a.reserved_116, e.reserved_116);
  d.field("reserved_124", a.reserved_124, e.reserved_124);
  return d.result();
}

std::string record_differences(const records::AccountRecord& a, const records::AccountRecord& e) {
  Diff d;
  d.field("account_number", a.account_number, e.account_number);
  d.field("linked_account", a.linked_account, e.linked_account);
  d.field("last_debit_date", a.last_debit_date, e.last_debit_date);
  d.field("last_credit_date", a.last_credit_date, e.last_credit_date);
  d.field("spare_numbers", a.spare_numbers, e.spare_numbers);
  d.field("first_entry", a.first_entry, e.first_entry);
  d.field("last_entry", a.last_entry, e.last_entry);
  d.field("debit_total", a.debit_total, e.debit_total);
  d.field("credit_total", a.credit_total, e.credit_total);
  d.field("debit_total_cur", a.debit_total_cur, e.debit_total_cur);
  d.field("credit_total_cur", a.credit_total_cur, e.credit_total_cur);
  d.field("previous_year_balance", a.previous_year_balance, e.previous_year_balance);
  d.field("previous_year_currency_balance", a.previous_year_currency_balance, e.previous_year_currency_balance);
  d.text("account_name", a.account_name, e.account_name, sizeof a.account_name);
  d.field("currency_index", a.currency_index, e.currency_index);
  d.field("movement_count", a.movement_count, e.movement_count);
  d.field("second_code", a.second_code, e.second_code);
  d.field("reserved_117", a.reserved_117, e.reserved_117);
  d.field("category_code", a.category_code, e.category_code);
  d.field("default_vat_code", a.default_vat_code, e.default_vat_code);
  d.field("third_code", a.third_code, e.third_code);
  d.field("reserved_122", a.reserved_122, e.reserved_122);
  d.field("monthly_movement", a.monthly_movement, e.monthly_movement);
  d.field("monthly_reference", a.monthly_reference, e.monthly_reference);
  d.text("spare_text", a.spare_text, e.spare_text, sizeof a.spare_text);
  d.field("period_debit", a.period_debit, e.period_debit);
  d.field("period_credit", a.period_credit, e.period_credit);
  return d.result();
}

std::string record_differences(const records::AccountFileHeader& a, const records::AccountFileHeader& e) {
  // The header must occupy exactly an account record's bytes, so the copies below neither read
  // past it nor leave record bytes unset.
  static_assert(sizeof a == sizeof(records::AccountRecord));
  records::AccountRecord ra{}, re{};
  std::memcpy(&ra, &a, sizeof ra);
  std::memcpy(&re, &e, sizeof re);
  // A header difference is therefore named after the account-record field that shares its bytes.
  return record_differences(ra, re);
}

// The reserved fields take part too, so any stray byte in the journal header shows up under its
// offset name.
std::string record_differences(const records::JournalFileHeader& a, const records::JournalFileHeader& e) {
  Diff d;
  d.field("opening_date", a.opening_date, e.opening_date);
  d.field("last_index", a.last_index, e.last_index);
  d.field("reserved_8", a.reserved_8, e.reserved_8);
  d.field("open_imbalance", a.open_imbalance, e.open_imbalance);
  d.field("reserved_40", a.reserved_40, e.reserved_40);
  d.field("reserved_72", a.reserved_72, e.reserved_72);
  d.field("reserved_104", a.reserved_104, e.reserved_104);
  d.field("archive_state", a.archive_state, e.archive_state);
  d.field("reserved_111", a.reserved_111, e.reserved_111);
  d.field("reserved_112", a.reserved_112, e.reserved_112);
  return d.result();
}

}  // namespace vosk_test
