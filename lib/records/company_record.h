// The company record: the single 1024-byte record of "DITTA." + company
// number and of the template "DITTA.DEF". The struct is the file layout
// byte for byte (little-endian, natural alignment; every offset is checked
// below). Texts are NUL-terminated in fixed slots; reserved bytes are
// carried unchanged because the record is always read whole, changed in
// place and written whole.
//
// Bytes that are read from a file are checked before they index anything:
// the accessors below treat an active profile, code set or class-map row
// above 1 as 0, a currency index outside 0 to 11 as an empty code with
// rate 0, and a slot or class digit out of range as empty.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/record_file.h"

namespace records {

constexpr int kCurrencyCount = 12;
constexpr int kPrinterCodeSlots = 20;
constexpr int kPrinterCodeSize = 8;

// A printer's page geometry and choices (8 bytes).
struct PrinterProfile {
  std::uint8_t left_margin;    // 0: blanks before every printed line
  std::uint8_t line_width;     // 1: below 115 the condensed code is sent
  std::uint8_t page_length;    // 2: lines per page
  std::uint8_t printed_lines;  // 3: printed lines per page
  std::uint8_t flags;          // 4: bit 0 set = print to printer_device_2
  std::uint8_t code_set;       // 5: code set 0 or 1
  std::uint8_t unused[2];      // 6, 7: not read
};
static_assert(sizeof(PrinterProfile) == 8);

// Twenty 8-byte printer control strings (up to 7 bytes and a NUL each).
struct PrinterCodeSet {
  char slots[kPrinterCodeSlots][kPrinterCodeSize];
};
static_assert(sizeof(PrinterCodeSet) == 160);

// The roles of the code slots.
enum PrinterCodeSlot : int {
  code_account_line_on = 0,
  code_account_line_off = 1,
  code_condensed = 2,
  code_end_of_job = 3,
  code_title_on = 4,
  code_title_off = 5,
  code_emphasis_on = 6,
  code_emphasis_off = 7,
  code_rule_character = 8,
  code_start_of_job = 9,
  code_start_of_page = 10,
  code_end_of_page = 11,
  code_letter_first = 12,  // 12 to 15: parts of the reminder letter
};

// Four (debit-side class digit, credit-side class digit) pairs; a pair of 0
// names no class.
struct OpenItemClasses {
  std::uint8_t pairs[4][2];
};
static_assert(sizeof(OpenItemClasses) == 8);

// The section of an account class in the balance report.
enum class Section : std::uint8_t {
  not_reported = 0,
  balance_sheet = 1,
  profit_and_loss = 2,
  section_3 = 3,
  section_4 = 4,
  section_5 = 5,
};
constexpr int kLastSection = 5;

// Two rows of ten sections, entry d of a row for account class d.
struct ClassSectionMap {
  Section rows[2][10];
};
static_assert(sizeof(ClassSectionMap) == 20);

enum class DisplayMode : std::uint8_t { not_chosen = 0, monochrome = 1, colour = 2 };

// The 64 text attributes (background x 16 + foreground, bit 7 blink) of
// colours 960 to 1023.
using ColourTable = std::array<std::uint8_t, 64>;
constexpr int kFirstColour = 960;
constexpr int kLastColour = 1023;

// The default palette of display mode 2.
inline constexpr ColourTable kDefaultColours = {
    0x02, 0x30, 0x60, 0x3F, 0x72, 0x7A, 0x7F, 0x4E, 0x4F, 0x0E, 0x71, 0x1F, 0x70, 0x2F, 0x74, 0x0F,
    0x02, 0x4F, 0x1F, 0x4E, 0x2E, 0x43, 0x35, 0x40, 0x3F, 0x72, 0x62, 0x61, 0x63, 0x6E, 0x6F, 0x5F,
    0x02, 0x04, 0x1F, 0x0E, 0x61, 0x0F, 0x0F, 0x41, 0x51, 0x31, 0x71, 0x5E, 0x3E, 0x34, 0x50, 0x74,
    0x02, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
};

// Every colour of display mode 1.
constexpr std::uint8_t kMonochromeAttribute = 0x0F;
inline constexpr ColourTable kMonochromeColours = [] {
  ColourTable table{};
  table.fill(kMonochromeAttribute);
  return table;
}();

// record_version: 0 to 6. The upgrades raise the template to 6 and an
// existing company to 5; a company made from the template starts at 6.
using CompanyVersion = std::uint8_t;
constexpr CompanyVersion kTemplateVersion = 6;
constexpr CompanyVersion kUpgradedCompanyVersion = 5;

// Bits of letter_options.
enum LetterOption : std::uint8_t {
  letter_letterhead = 0x01,
  letter_ruled_lines = 0x02,
  letter_slip_payee = 0x04,     // payee record and coding line on the payment slip
  letter_slip_company = 0x08,   // company lines on the slip
  letter_slip_at_end = 0x10,    // payment slip at the end of the letter
};
using LetterOptions = std::uint8_t;

// Bits of entry_options.
enum EntryOption : std::uint8_t {
  entry_analysis_code = 0x01,  // analysis-code field, filter and column
};
using EntryOptions = std::uint8_t;

// vat_options: bit 1 switches VAT register 0 on and bit 3 register 1; bit 0
// makes register 0 test the credit account instead of the debit account,
// bit 2 makes register 1 test the debit account instead of the credit
// account; bit 4 switches the automatic VAT line of journal entry on.
using VatOptions = std::uint8_t;
constexpr VatOptions kVatAutomaticLine = 0x10;

struct CompanyRecord {
  char title_line[32];                  // 0
  char address_lines[5][32];            // 32: lines 1 to 5
  char access_text[32];                 // 192
  char login_password[32];              // 224
  char note_line[32];                   // 256
  char operations_password[32];         // 288
  char printer_device_1[32];            // 320
  char printer_device_2[32];            // 352
  OpenItemClasses open_item_classes;    // 384
  std::uint8_t reserved_392[8];         // 392
  char currency_codes[kCurrencyCount][4];  // 400: the CurrencyTable codes, entry 0 is home
  double currency_rates[kCurrencyCount];   // 448: units of currency i per home unit
  PrinterCodeSet printer_codes[2];      // 544: set 0 at 544, set 1 at 704
  char language_code[4];                // 864
  std::uint8_t active_profile;          // 868: row of printer_profiles used
  CompanyVersion record_version;        // 869
  PrinterProfile printer_profiles[2];   // 870
  PrinterProfile second_profiles[2];    // 886: edited, read by no program
  ClassSectionMap class_section_map;    // 902
  char print_note[20];                  // 922
  std::uint8_t class_map_row;           // 942: active row of class_section_map
  std::uint8_t reserved_943;            // 943
  LetterOptions letter_options;         // 944
  std::uint8_t template_code_layout;    // 945
  VatOptions vat_options;               // 946
  std::uint8_t vat_register_classes[4]; // 947: eight class digits in nibbles
  std::uint8_t reserved_951[3];         // 951
  EntryOptions entry_options;           // 954
  DisplayMode display_mode;             // 955
  std::uint8_t reserved_956[4];         // 956
  ColourTable colours;                  // 960: colour k is colours[k - 960]
};

static_assert(sizeof(CompanyRecord) == kCompanyRecordSize);
static_assert(offsetof(CompanyRecord, title_line) == 0);
static_assert(offsetof(CompanyRecord, address_lines) == 32);
static_assert(offsetof(CompanyRecord, access_text) == 192);
static_assert(offsetof(CompanyRecord, login_password) == 224);
static_assert(offsetof(CompanyRecord, note_line) == 256);
static_assert(offsetof(CompanyRecord, operations_password) == 288);
static_assert(offsetof(CompanyRecord, printer_device_1) == 320);
static_assert(offsetof(CompanyRecord, printer_device_2) == 352);
static_assert(offsetof(CompanyRecord, open_item_classes) == 384);
static_assert(offsetof(CompanyRecord, reserved_392) == 392);
static_assert(offsetof(CompanyRecord, currency_codes) == 400);
static_assert(offsetof(CompanyRecord, currency_rates) == 448);
static_assert(offsetof(CompanyRecord, printer_codes) == 544);
static_assert(offsetof(CompanyRecord, language_code) == 864);
static_assert(offsetof(CompanyRecord, active_profile) == 868);
static_assert(offsetof(CompanyRecord, record_version) == 869);
static_assert(offsetof(CompanyRecord, printer_profiles) == 870);
static_assert(offsetof(CompanyRecord, second_profiles) == 886);
static_assert(offsetof(CompanyRecord, class_section_map) == 902);
static_assert(offsetof(CompanyRecord, print_note) == 922);
static_assert(offsetof(CompanyRecord, class_map_row) == 942);
static_assert(offsetof(CompanyRecord, reserved_943) == 943);
static_assert(offsetof(CompanyRecord, letter_options) == 944);
static_assert(offsetof(CompanyRecord, template_code_layout) == 945);
static_assert(offsetof(CompanyRecord, vat_options) == 946);
static_assert(offsetof(CompanyRecord, vat_register_classes) == 947);
static_assert(offsetof(CompanyRecord, reserved_951) == 951);
static_assert(offsetof(CompanyRecord, entry_options) == 954);
static_assert(offsetof(CompanyRecord, display_mode) == 955);
static_assert(offsetof(CompanyRecord, reserved_956) == 956);
static_assert(offsetof(CompanyRecord, colours) == 960);

template <>
inline constexpr int kRecordSizeOf<CompanyRecord> = kCompanyRecordSize;

// Colour k (960 to 1023) of the record's colour table: the attribute in
// byte k. A number outside the table gives 0x07.
inline int colour_attribute(const CompanyRecord& record, int k) {
  if (k < kFirstColour || k > kLastColour) return 0x07;
  return record.colours[static_cast<std::size_t>(k - kFirstColour)];
}

// Printers.

// The row of printer_profiles in use (active_profile, above 1 reads as 0).
int active_profile_row(const CompanyRecord& record);
const PrinterProfile& active_printer_profile(const CompanyRecord& record);
// The code set of a profile (its byte 5, above 1 reads as 0).
int profile_code_set(const PrinterProfile& profile);
// 20 x the active profile's code set.
int printer_code_base(const CompanyRecord& record);
// The device the active profile prints to: printer_device_2 when bit 0 of
// its flags is set, else printer_device_1.
std::string_view active_printer_device(const CompanyRecord& record);
// Control string `slot` (0 to 19) of the active code set; empty for any
// other slot.
std::string_view printer_code(const CompanyRecord& record, int slot);
// Control string `slot` of code set `set` (0 or 1); empty when either is
// out of range.
std::string_view printer_code_in_set(const CompanyRecord& record, int set, int slot);
// Stores a control string of up to 7 bytes; false (nothing stored) for a
// longer one or a set or slot out of range.
[[nodiscard]] bool set_printer_code(CompanyRecord& record, int set, int slot, std::string_view code);

// Currencies.

// Code of currency `index`; empty for an index outside 0 to 11.
std::string_view currency_code(const CompanyRecord& record, int index);
// Rate of currency `index`; 0 for an index outside 0 to 11.
double currency_rate(const CompanyRecord& record, int index);
// Sets code (up to 3 letters) and rate of currency `index`; false when the
// index is outside 0 to 11 or the code too long (nothing stored).
[[nodiscard]] bool set_currency(CompanyRecord& record, int index, std::string_view code, double rate);

// Account classes.

// The active row of class_section_map (class_map_row, above 1 reads as 0).
int active_class_map_row(const CompanyRecord& record);
// Section of account class `class_digit` in the active row; not reported
// for a digit outside 0 to 9.
Section section_of_class(const CompanyRecord& record, long class_digit);
// True when class_digit equals a non-zero class digit of open_item_classes
// on `side` (0: the debit-side digits, bytes 0, 2, 4, 6; 1: the credit-side
// digits, bytes 1, 3, 5, 7).
bool is_open_item_class(const CompanyRecord& record, int side, long class_digit);

// VAT registers (register 0 or 1).

bool vat_register_enabled(const CompanyRecord& record, int vat_register);
// True when the register tests an entry's credit account, false when it
// tests the debit account.
bool vat_register_tests_credit(const CompanyRecord& record, int vat_register);
// Class digit k (0 to 3) of a register: register 0 the high and low nibbles
// of byte 947 and then of 949, register 1 those of 948 and 950. 0 for a
// register or k out of range.
int vat_register_class(const CompanyRecord& record, int vat_register, int k);
// Replaces one nibble; the other nibble of the byte stays. False (nothing
// changed) when register, k or digit (0 to 15) is out of range.
[[nodiscard]] bool set_vat_register_class(CompanyRecord& record, int vat_register, int k, int digit);
// The entry form asks for a VAT code when any register class byte is set.
bool vat_codes_in_use(const CompanyRecord& record);
bool vat_automatic_line(const CompanyRecord& record);

inline bool letter_option(const CompanyRecord& record, LetterOption option) {
  return (record.letter_options & option) != 0;
}
inline bool analysis_code_enabled(const CompanyRecord& record) {
  return (record.entry_options & entry_analysis_code) != 0;
}

}  // namespace records
