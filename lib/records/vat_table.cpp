#include "records/vat_table.h"

#include <cmath>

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

namespace {

// The rates whose millionths vat_amount works with: far beyond what a rate
// field takes (###.######), yet small enough that the VAT in cents of any
// amount a record keeps stays within 64 bits.
constexpr double kLargestExactRate = 100'000.0;

// value / divisor rounded half away from zero, worked out on the
// magnitude in an unsigned type of the value's width.
template <typename Unsigned, typename Whole>
std::int64_t divided_half_away(Whole value, std::int64_t divisor) {
  const bool negative = value < 0;
  const auto magnitude = negative ? Unsigned{0} - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
  const auto d = static_cast<Unsigned>(divisor);
  const auto quotient = static_cast<std::int64_t>((magnitude + d / 2) / d);
  return negative ? -quotient : quotient;
}

}  // namespace

double vat_amount(double amount, double rate) {
  if (!is_bookable_amount(amount) || !(std::fabs(rate) < kLargestExactRate)) return whole_cents(amount / 100 * rate);
  // The amount in cents and the rate in millionths of a percent, as its
  // field keeps it (six decimals): VAT in cents = cents x millionths / 10^8,
  // exact in whole numbers, so that half a cent is exactly half a cent.
  const std::int64_t cents = amount_in_cents(amount);
  const double scaled = rate * 1e6;
  const auto millionths = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  constexpr std::int64_t kMillionthsPerCent = 100'000'000;  // cents x millionths of a percent
  std::int64_t product = 0;
  const std::int64_t vat_cents =
      __builtin_mul_overflow(cents, millionths, &product)
          ? divided_half_away<unsigned __int128>(static_cast<__int128>(cents) * millionths, kMillionthsPerCent)
          : divided_half_away<std::uint64_t>(product, kMillionthsPerCent);
  return vat_cents == 0 ? 0.0 : static_cast<double>(vat_cents) / 100.0;
}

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
