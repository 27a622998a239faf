// The VAT table "TASSE." + company number (and its default "tasse.def"): a
// single 480-byte record of ten VAT codes. It is read once at start and
// written whole by the editors; the file is never kept open.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/file_replacement.h"
#include "records/record_file.h"

namespace records {

constexpr int kVatCodeCount = 10;

struct VatTable {
  double vat_rates[kVatCodeCount];        // 0: percent, code i at 8 x i
  char vat_names[kVatCodeCount][32];      // 80
  std::int32_t vat_account_a[kVatCodeCount];  // 400: debit account of the automatic VAT line
  std::int32_t vat_account_b[kVatCodeCount];  // 440: credit account of the automatic VAT line
};

static_assert(sizeof(VatTable) == kVatTableSize);
static_assert(offsetof(VatTable, vat_names) == 80);
static_assert(offsetof(VatTable, vat_account_a) == 400);
static_assert(offsetof(VatTable, vat_account_b) == 440);

template <>
inline constexpr int kRecordSizeOf<VatTable> = kVatTableSize;

// A VAT code names a row of the table when it is 0 to 9; any other code
// (such as a damaged byte of a journal entry) is no VAT: rate 0, no name,
// no accounts.
bool is_vat_code(int code);
double vat_rate_of(const VatTable& table, int code);
std::string_view vat_name_of(const VatTable& table, int code);
std::int32_t vat_account_a_of(const VatTable& table, int code);
std::int32_t vat_account_b_of(const VatTable& table, int code);

// The VAT of an amount at a rate in percent, the amount counted as net, as
// a bookkeeper works it out by hand: the amount in cents times the rate's
// digits (six decimals, as its field keeps them), exactly, rounded to the
// cent with half a cent away from zero (0.15 at 10 % gives 0.02, -0.15
// gives -0.02). The entry form books it and the VAT journal's fallback on
// the table's rate shows and sums it. An amount beyond what a record keeps
// to the cent gives amount / 100 x rate, which the form then refuses.
double vat_amount(double amount, double rate);

enum class VatTableState {
  read,        // the table was read whole
  missing,     // no table on file, or one shorter than the record
  unreadable,  // a table is there but could not be read (a failing disk)
};

struct [[nodiscard]] VatTableRead {
  VatTableState state = VatTableState::read;
  // The failed call (for missing: the open or the short read).
  console::IoResult failure;
  bool ok() const { return state == VatTableState::read; }
};

// Reads the table from path ("rb"). When it is missing the table is all
// zeros (the caller shows its message and goes on); when it is unreadable
// the table is again all zeros, and zeros must then never be written over
// the table on file.
VatTableRead read_vat_table(const std::string& path, VatTable& table);

// Writes the whole table: to a temporary file that is synced and then
// renamed over the old one, so a failed write leaves the old table whole
// (console::replace_file, which tells a new table in place whose directory
// could not be put on the disk apart).
console::ReplaceResult write_vat_table(const std::string& path, const VatTable& table);

}  // namespace records
