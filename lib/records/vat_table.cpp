#include "records/vat_table.h"

#include "console/file_lookup.h"
#include "console/file_replacement.h"
#include "console/record_file.h"
#include "records/booked_amount.h"
#include "records/text_slot.h"

namespace records {

bool is_vat_code(int code) { return code >= 0 && code < kVatCodeCount; }

double vat_rate_of(const VatTable& table, int code) { return is_vat_code(code) ? table.vat_rates[code] : 0.0; }

std::string_view vat_name_of(const VatTable& table, int code) {
  return is_vat_code(code) ? slot_text(table.vat_names[code]) : std::string_view{};
}

std::int32_t vat_account_a_of(const VatTable& table, int code) {
  return is_vat_code(code) ? table.vat_account_a[code] : 0;
}

std::int32_t vat_account_b_of(const VatTable& table, int code) {
  return is_vat_code(code) ? table.vat_account_b[code] : 0;
}

double vat_amount(double amount, double rate) { return whole_cents(amount / 100 * rate); }

VatTableRead read_vat_table(const std::string& path, VatTable& table) {
  console::RecordFile file;
  console::IoResult result = file.open(path, "rb");
  if (result) result = read_record(file, table, 0);
  if (result) result = file.close();
  if (result) return {};
  table = VatTable{};
  // A table on file that could not be read, as against none (or a
  // directory or a short file in its place).
  const bool there = console::is_regular_file(console::resolve_path(path)) &&
                     (!file.is_open() || holds_record(file, 0, kVatTableSize));
  return {there ? VatTableState::unreadable : VatTableState::missing, std::move(result)};
}

console::ReplaceResult write_vat_table(const std::string& path, const VatTable& table) {
  return console::replace_file(path, &table, sizeof table);
}

}  // namespace records
