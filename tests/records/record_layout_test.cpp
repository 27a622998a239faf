// The record types are the file formats: a record written from known field
// values has those values at their byte offsets, and any image read and
// written back comes out byte for byte as it went in.
#include <gtest/gtest.h>

#include <cstring>

#include "records/records.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

// Writes one record as record 0 of a fresh file and returns the file.
template <typename Record>
Bytes written_bytes(const TempDir& dir, const Record& record) {
  // The file is opened with "wb+", so it starts empty and its size afterwards is exactly the one
  // record written at index 0, which is what each test's size assertion relies on.
  const std::string path = dir.file("record.bin");
  console::RecordFile file;
  EXPECT_TRUE(file.open(path, "wb+"));
  EXPECT_TRUE(write_record(file, record, 0));
  EXPECT_TRUE(file.close());
  return read_file_bytes(path);
}

TEST(RecordLayout, CompanyRecordFieldsLieAtTheirOffsets) {
  TempDir dir;
  // Value-initialized, so every field the test leaves alone is zero and the bytes checked below
  // can only have come from the assignments that follow.
  CompanyRecord r{};
  test_support::put_slot_text(r.title_line, "Title");
  test_support::put_slot_text(r.address_lines[0], "Line one");
  test_support::put_slot_text(r.address_lines[4], "Line five");
  test_support::put_slot_text(r.access_text, "Access");
  test_support::put_slot_text(r.login_password, "secret");
  test_support::put_slot_text(r.note_line, "Note");
  test_support::put_slot_text(r.operations_password, "ops");
  test_support::put_slot_text(r.printer_device_1, "lpt1");
  test_support::put_slot_text(r.printer_device_2, "lpt2");
  // Each pair is two bytes, so pairs[1][1] is the fourth byte of the block at 384 and is checked
  // as 384 + 3.
  r.open_item_classes.pairs[1][1] = 5;
  // Twelve code slots of 4 bytes fill 400 to 448, where the rates of 8 bytes begin. Slot 11
  // therefore puts "USD" at 400 + 44 and its rate at 448 + 88, and the rates end at 544.
  test_support::put_currency(r, 0, "CHF", 1.0);
  test_support::put_currency(r, 11, "USD", 1.25);
  // Codes are indexed by set and slot, with 20 slots of 8 bytes per set. Set 1, slot 19 lies at
  // 544 + 8 * 39 = 856, and the two sets end at 864, where language_code begins.
  test_support::put_printer_code(r, 0, 0, "\x1b" "E");
  test_support::put_printer_code(r, 1, 19, "ABCDEFG");
  test_support::put_slot_text(r.language_code, "ENG");
  r.active_profile = 1;
  r.record_version = 6;
  // Six values and two zero bytes make an 8-byte profile. Profile 1 therefore starts at 870 + 8,
  // and second_profiles follows at 886.
  r.printer_profiles[1] = PrinterProfile{3, 80, 72, 66, 1, 1, {0, 0}};
  r.second_profiles[1].code_set = 1;
  // Rows of ten bytes start at 902, so row 1, column 9 is byte 902 + 19 = 921. The two rows end at
  // 922, where print_note begins.
  r.class_section_map.rows[1][9] = Section::section_5;
  test_support::put_slot_text(r.print_note, "Print note");
  r.class_map_row = 1;
  r.letter_options = 0x1F;
  r.template_code_layout = 0x2A;
  r.vat_options = 0x15;
  test_support::put_vat_register_class(r, 1, 3, 7);
  r.entry_options = 1;
  r.display_mode = DisplayMode::monochrome;
  r.colours = kDefaultColours;

  const Bytes b = written_bytes(dir, r);
  // 1024 bytes is the whole company record, and every offset checked below must fall inside it.
  ASSERT_EQ(b.size(), 1024u);
  EXPECT_EQ(text_at(b, 0, 32), "Title");
  EXPECT_EQ(text_at(b, 32, 32), "Line one");
  EXPECT_EQ(text_at(b, 32 + 4 * 32, 32), "Line five");
  EXPECT_EQ(text_at(b, 192, 32), "Access");
  EXPECT_EQ(text_at(b, 224, 32), "secret");
  EXPECT_EQ(text_at(b, 256, 32), "Note");
  EXPECT_EQ(text_at(b, 288, 32), "ops");
  EXPECT_EQ(text_at(b, 320, 32), "lpt1");
  EXPECT_EQ(text_at(b, 352, 32), "lpt2");
  EXPECT_EQ(b[384 + 3], 5);
  EXPECT_EQ(text_at(b, 400, 4), "CHF");
  EXPECT_EQ(text_at(b, 400 + 4 * 11, 4), "USD");
  EXPECT_EQ(f64_at(b, 448), 1.0);
  EXPECT_EQ(f64_at(b, 448 + 8 * 11), 1.25);
  EXPECT_EQ(text_at(b, 544, 8), "\x1b" "E");
  EXPECT_EQ(text_at(b, 544 + 8 * (20 * 1 + 19), 8), "ABCDEFG");
  // "ABCDEFG" fills seven of the slot's eight bytes, so the last byte must still hold the NUL.
  EXPECT_EQ(b[544 + 8 * 39 + 7], 0);
  EXPECT_EQ(text_at(b, 864, 4), "ENG");
  EXPECT_EQ(b[868], 1);
  EXPECT_EQ(b[869], 6);
  // Field k of profile 1 is byte 870 + 8 + k. The same profile of second_profiles is 16 bytes
  // further on, at 886 + 8.
  EXPECT_EQ(b[870 + 8 + 0], 3);
  EXPECT_EQ(b[870 + 8 + 1], 80);
  EXPECT_EQ(b[870 + 8 + 2], 72);
  EXPECT_EQ(b[870 + 8 + 3], 66);
  EXPECT_EQ(b[870 + 8 + 4], 1);
  EXPECT_EQ(b[870 + 8 + 5], 1);
  EXPECT_EQ(b[886 + 8 + 5], 1);
  EXPECT_EQ(b[902 + 10 * 1 + 9], 5);
  // print_note's 20 bytes run from 922 to 942, the byte that holds class_map_row.
  EXPECT_EQ(text_at(b, 922, 20), "Print note");
  EXPECT_EQ(b[942], 1);
  EXPECT_EQ(b[944], 0x1F);
  EXPECT_EQ(b[945], 0x2A);
  EXPECT_EQ(b[946], 0x15);
  EXPECT_EQ(b[950], 0x07);  // register 1, fourth digit: low nibble of byte 950
  EXPECT_EQ(b[954], 1);
  EXPECT_EQ(b[955], 1);
  // These three bytes are checked against kDefaultColours as assigned above. 1023 is the record's
  // last byte.
  EXPECT_EQ(b[960], 0x02);
  EXPECT_EQ(b[971], 0x1F);
  EXPECT_EQ(b[1023], 0x0F);
}

TEST(RecordLayout, AccountRecordFieldsLieAtTheirOffsets) {
  TempDir dir;
  AccountRecord r{};
  r.account_number = 4100;
  r.linked_account = 2200;
  // As the expected values at offsets 8 and 12 spell out, a packed date is (year - 1800) * 1024 +
  // month * 64 + day. For 5 March 2022 that is 222 * 1024 + 192 + 5 = 227525.
  r.last_debit_date = pack_date(5, 3, 2022);
  r.last_credit_date = pack_date(6, 3, 2022);
  // Element 1 at offset 20 puts spare_numbers at 16, between the second date at 12 and first_entry
  // at 24.
  r.spare_numbers[1] = 77;
  r.first_entry = 3;
  r.last_entry = 42;
  r.debit_total = 1000.5;
  r.credit_total = 250.25;
  r.debit_total_cur = 900.0;
  r.credit_total_cur = 200.0;
  r.previous_year_balance = -12.5;
  r.previous_year_currency_balance = -10.0;
  test_support::put_slot_text(r.account_name, "Sales abroad");
  r.currency_index = 11;
  // 31000 still fits the signed 16 bits that are read back at 114.
  r.movement_count = 31000;
  r.second_code = 12;
  r.category_code = 34;
  r.default_vat_code = 9;
  r.third_code = 56;
  // Each array holds twelve floats, so element 11 is 44 bytes after element 0, and
  // monthly_reference follows at 136 + 48 = 184.
  r.monthly_movement[0] = 1.5f;
  r.monthly_movement[11] = -2.5f;
  r.monthly_reference[0] = 3.5f;
  r.monthly_reference[11] = 4.5f;
  test_support::put_slot_text(r.spare_text, "SPARE");
  r.period_debit = 11.0;
  r.period_credit = 22.0;

  const Bytes b = written_bytes(dir, r);
  ASSERT_EQ(b.size(), 256u);
  EXPECT_EQ(i32_at(b, 0), 4100);
  EXPECT_EQ(i32_at(b, 4), 2200);
  EXPECT_EQ(u32_at(b, 8), (2022u - 1800u) * 1024u + 3u * 64u + 5u);
  EXPECT_EQ(u32_at(b, 12), (2022u - 1800u) * 1024u + 3u * 64u + 6u);
  EXPECT_EQ(i32_at(b, 20), 77);
  EXPECT_EQ(i32_at(b, 24), 3);
  EXPECT_EQ(i32_at(b, 28), 42);
  EXPECT_EQ(f64_at(b, 32), 1000.5);
  EXPECT_EQ(f64_at(b, 40), 250.25);
  EXPECT_EQ(f64_at(b, 48), 900.0);
  EXPECT_EQ(f64_at(b, 56), 200.0);
  EXPECT_EQ(f64_at(b, 64), -12.5);
  EXPECT_EQ(f64_at(b, 72), -10.0);
  EXPECT_EQ(text_at(b, 80, 32), "Sales abroad");
  EXPECT_EQ(i16_at(b, 112), 11);
  EXPECT_EQ(i16_at(b, 114), 31000);
  EXPECT_EQ(b[116], 12);
  EXPECT_EQ(b[118], 34);
  EXPECT_EQ(b[119], 9);
  EXPECT_EQ(i16_at(b, 120), 56);
  EXPECT_EQ(f32_at(b, 136), 1.5f);
  EXPECT_EQ(f32_at(b, 136 + 44), -2.5f);
  EXPECT_EQ(f32_at(b, 184), 3.5f);
  EXPECT_EQ(f32_at(b, 184 + 44), 4.5f);
  EXPECT_EQ(text_at(b, 232, 8), "SPARE");
  EXPECT_EQ(f64_at(b, 240), 11.0);
  EXPECT_EQ(f64_at(b, 248), 22.0);
}

TEST(RecordLayout, AccountFileHeaderFieldsLieAtTheirOffsets) {
  TempDir dir;
  AccountFileHeader h{};
  h.first_entry = 7;
  h.last_entry = 19;
  // The four totals are written where an account record keeps debit_total through
  // credit_total_cur. The memcpy check below relies on that overlap.
  h.suspense_totals = SuspenseTotals{10.0, 20.0, 30.0, 40.0};
  h.account_count = 4999;
  h.state_word = AccountFileState::sorted_by_number_text;
  h.monthly_movement[2] = 8.25f;

  const Bytes b = written_bytes(dir, h);
  ASSERT_EQ(b.size(), 256u);
  EXPECT_EQ(i32_at(b, 24), 7);
  EXPECT_EQ(i32_at(b, 28), 19);
  EXPECT_EQ(f64_at(b, 32), 10.0);
  EXPECT_EQ(f64_at(b, 40), 20.0);
  EXPECT_EQ(f64_at(b, 48), 30.0);
  EXPECT_EQ(f64_at(b, 56), 40.0);
  EXPECT_EQ(i16_at(b, 114), 4999);
  EXPECT_EQ(i16_at(b, 130), 8);
  EXPECT_EQ(f32_at(b, 136 + 8), 8.25f);

  // The header is an account record of the suspense account: the same
  // bytes read as one give the same totals and the count as movement_count.
  AccountRecord as_account{};
  // AccountRecord is also 256 bytes, so the header image fills it exactly.
  std::memcpy(&as_account, b.data(), sizeof as_account);
  EXPECT_EQ(as_account.debit_total, 10.0);
  EXPECT_EQ(as_account.credit_total_cur, 40.0);
  EXPECT_EQ(as_account.movement_count, 4999);
  // The state word stored at 130 shows up in the account view inside reserved_122, which is how
  // the two record types share one first record.
  EXPECT_EQ(as_account.reserved_122[4], 8);
}

TEST(RecordLayout, JournalRecordFieldsLieAtTheirOffsets) {
  TempDir dir;
  JournalRecord r{};
  // 29 February 2024 packs to 224 * 1024 + 2 * 64 + 29 = 229533, the value checked at offset 0.
  r.entry_date = pack_date(29, 2, 2024);
  r.debit_account = 1100;
  r.credit_account = 3200;
  r.document_number = 123456;
  r.prev_debit = 1;
  r.prev_credit = 2;
  r.next_debit = 3;
  r.next_credit = 4;
  r.amount = 100.0;
  r.debit_side_amount = 110.0;
  r.credit_side_amount = 120.0;
  r.vat_amount = 7.7;
  r.vat_rate = 7.7;
  test_support::put_slot_text(r.entry_text, "Invoice 17");
  r.entry_currency = 2;
  r.debit_currency = 3;
  r.credit_currency = 4;
  // The stored byte comes out as 0x85, so entry_settled is bit 0x80. It sits beside the value 5 in
  // the low bits, which colour_mark returns.
  r.entry_mark = entry_settled | 5;
  r.vat_code = 1;
  r.highlight_flag = 0x80;
  r.analysis_code = 99;

  const Bytes b = written_bytes(dir, r);
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(u32_at(b, 0), 229533u);
  EXPECT_EQ(i32_at(b, 4), 1100);
  EXPECT_EQ(i32_at(b, 8), 3200);
  EXPECT_EQ(i32_at(b, 12), 123456);
  EXPECT_EQ(i32_at(b, 16), 1);
  EXPECT_EQ(i32_at(b, 20), 2);
  EXPECT_EQ(i32_at(b, 24), 3);
  EXPECT_EQ(i32_at(b, 28), 4);
  EXPECT_EQ(f64_at(b, 32), 100.0);
  EXPECT_EQ(f64_at(b, 40), 110.0);
  EXPECT_EQ(f64_at(b, 48), 120.0);
  EXPECT_EQ(f64_at(b, 56), 7.7);
  EXPECT_EQ(f64_at(b, 64), 7.7);
  EXPECT_EQ(text_at(b, 72, 32), "Invoice 17");
  EXPECT_EQ(i16_at(b, 104), 2);
  EXPECT_EQ(i16_at(b, 106), 3);
  EXPECT_EQ(i16_at(b, 108), 4);
  EXPECT_EQ(b[110], 0x85);
  EXPECT_EQ(b[111], 1);
  EXPECT_EQ(b[112], 0x80);
  EXPECT_EQ(b[113], 99);
  EXPECT_TRUE(is_settled(r));
  EXPECT_EQ(colour_mark(r), 5);
}

TEST(RecordLayout, JournalFileHeaderFieldsLieAtTheirOffsets) {
  TempDir dir;
  JournalFileHeader h{};
  h.opening_date = pack_date(31, 12, 2023);
  h.last_index = 1234;
  h.open_imbalance = -55.5;
  // The archive state is written at byte 110, the same offset as a journal record's entry_mark.
  // Only its stored value is checked here.
  h.archive_state = ArchiveState::imported;

  const Bytes b = written_bytes(dir, h);
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(u32_at(b, 0), pack_date(31, 12, 2023));
  EXPECT_EQ(i32_at(b, 4), 1234);
  EXPECT_EQ(f64_at(b, 32), -55.5);
  EXPECT_EQ(b[110], 19);
  EXPECT_EQ(b[111], 0);
}

TEST(RecordLayout, VatTableFieldsLieAtTheirOffsets) {
  TempDir dir;
  VatTable t{};
  // There are ten codes, 0 to 9: rates of 8 bytes from 0, names of 32 bytes from 80, accounts a of
  // 4 bytes from 400 and accounts b from 440, filling 480 bytes.
  t.vat_rates[1] = 7.7;
  t.vat_rates[9] = 2.5;
  test_support::put_slot_text(t.vat_names[1], "Normal rate");
  test_support::put_slot_text(t.vat_names[9], "Reduced rate");
  t.vat_account_a[1] = 1170;
  t.vat_account_b[1] = 2200;
  t.vat_account_a[9] = 1171;
  t.vat_account_b[9] = 2201;

  const Bytes b = written_bytes(dir, t);
  ASSERT_EQ(b.size(), 480u);
  EXPECT_EQ(f64_at(b, 8), 7.7);
  EXPECT_EQ(f64_at(b, 72), 2.5);
  EXPECT_EQ(text_at(b, 80 + 32, 32), "Normal rate");
  EXPECT_EQ(text_at(b, 80 + 32 * 9, 32), "Reduced rate");
  EXPECT_EQ(i32_at(b, 404), 1170);
  EXPECT_EQ(i32_at(b, 444), 2200);
  EXPECT_EQ(i32_at(b, 436), 1171);
  EXPECT_EQ(i32_at(b, 476), 2201);
}

// Reads an arbitrary image through a record type and writes it back.
template <typename Record>
void expect_round_trip(unsigned seed) {
  TempDir dir;
  // Random bytes reach every position, including reserved fields and text tails after a NUL. Each
  // such byte must survive the read, the copy and the write unchanged.
  const Bytes image = random_bytes(sizeof(Record), seed);
  write_file_bytes(dir.file("in.bin"), image);

  console::RecordFile in;
  ASSERT_TRUE(in.open(dir.file("in.bin"), "rb"));
  Record record;
  ASSERT_TRUE(read_record(in, record, 0));
  const Record copy = record;  // carried through a copy, as programs do

  console::RecordFile out;
  ASSERT_TRUE(out.open(dir.file("out.bin"), "wb+"));
  ASSERT_TRUE(write_record(out, copy, 0));
  EXPECT_TRUE(out.close());
  EXPECT_EQ(read_file_bytes(dir.file("out.bin")), image);
}

TEST(RecordLayout, ArbitraryImagesComeBackByteForByte) {
  // Each seed gives every record type a different image. SCOPED_TRACE names the seed in any
  // failure message.
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    expect_round_trip<CompanyRecord>(seed);
    expect_round_trip<AccountRecord>(seed);
    expect_round_trip<AccountFileHeader>(seed);
    expect_round_trip<JournalRecord>(seed);
    expect_round_trip<JournalFileHeader>(seed);
    expect_round_trip<VatTable>(seed);
  }
}

// Changing one field in place changes only that field's bytes: reserved
// bytes and the tails of text slots after the NUL are carried.
TEST(RecordLayout, ChangingAFieldCarriesEveryOtherByte) {
  TempDir dir;
  // Random bytes leave non-zero content in the slot tail after "New note" and in every reserved
  // byte, so a write that cleared any of them would show up below.
  const Bytes image = random_bytes(1024, 99);
  CompanyRecord r;
  std::memcpy(&r, image.data(), sizeof r);
  ASSERT_TRUE(set_slot_text(r.note_line, "New note"));
  r.display_mode = DisplayMode::colour;

  const Bytes b = written_bytes(dir, r);
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i >= 256 && i < 256 + 9) continue;  // "New note" and its NUL
    // Byte 955 is display_mode. Set to colour, it stores 2, where monochrome stored 1 in the first
    // test.
    if (i == 955) continue;
    ASSERT_EQ(b[i], image[i]) << "byte " << i;
  }
  EXPECT_EQ(text_at(b, 256, 32), "New note");
  EXPECT_EQ(b[955], 2);
}

}  // namespace
