// The company record: the single 1024-byte record of "DITTA." + company
// number and of the template "DITTA.DEF". The struct is the file layout
// byte for byte (little-endian, natural alignment; every offset is checked
// below). Texts are NUL-terminated in fixed slots; reserved bytes are
// carried unchanged because the record is always read whole, changed in
// place and written whole.
#pragma once
#include <cstddef>
#include <cstdint>

namespace records {

constexpr int kCompanyRecordSize = 1024;

struct CompanyRecord {
  char title_line[32];              // 0
  char address_lines[5][32];        // 32: lines 1 to 5
  char access_text[32];             // 192
  char login_password[32];          // 224
  char note_line[32];               // 256
  char operations_password[32];     // 288
  char printer_device_1[32];        // 320
  char printer_device_2[32];        // 352
  std::uint8_t open_item_classes[8];  // 384: four (debit class, credit class) pairs
  std::uint8_t reserved_392[8];     // 392
  char currency_codes[12][4];       // 400
  double currency_rates[12];        // 448
  std::uint8_t printer_codes[2][160];  // 544: two code sets of twenty 8-byte slots
  char language_code[4];            // 864
  std::uint8_t active_profile;      // 868
  std::uint8_t record_version;      // 869
  std::uint8_t printer_profiles[2][8];  // 870
  std::uint8_t second_profiles[2][8];   // 886
  std::uint8_t class_section_map[2][10];  // 902
  char print_note[20];              // 922
  std::uint8_t class_map_row;       // 942
  std::uint8_t reserved_943;        // 943
  std::uint8_t letter_options;      // 944
  std::uint8_t template_code_layout;  // 945
  std::uint8_t vat_options;         // 946
  std::uint8_t vat_register_classes[4];  // 947
  std::uint8_t reserved_951[3];     // 951
  std::uint8_t entry_options;       // 954
  std::uint8_t display_mode;        // 955
  std::uint8_t reserved_956[4];     // 956
  std::uint8_t colours[64];         // 960: colour k is colours[k - 960]
};

static_assert(sizeof(CompanyRecord) == kCompanyRecordSize);
static_assert(offsetof(CompanyRecord, address_lines) == 32);
static_assert(offsetof(CompanyRecord, access_text) == 192);
static_assert(offsetof(CompanyRecord, login_password) == 224);
static_assert(offsetof(CompanyRecord, note_line) == 256);
static_assert(offsetof(CompanyRecord, operations_password) == 288);
static_assert(offsetof(CompanyRecord, printer_device_1) == 320);
static_assert(offsetof(CompanyRecord, printer_device_2) == 352);
static_assert(offsetof(CompanyRecord, open_item_classes) == 384);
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
static_assert(offsetof(CompanyRecord, letter_options) == 944);
static_assert(offsetof(CompanyRecord, template_code_layout) == 945);
static_assert(offsetof(CompanyRecord, vat_options) == 946);
static_assert(offsetof(CompanyRecord, vat_register_classes) == 947);
static_assert(offsetof(CompanyRecord, entry_options) == 954);
static_assert(offsetof(CompanyRecord, display_mode) == 955);
static_assert(offsetof(CompanyRecord, colours) == 960);

// Colour k (960 to 1023) of the record's colour table: the attribute in
// byte k. A number outside the table gives 0x07.
inline int colour_attribute(const CompanyRecord& record, int k) {
  if (k < 960 || k > 1023) return 0x07;
  return record.colours[k - 960];
}

}  // namespace records
