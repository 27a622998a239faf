// The exchange lines field by field: what the export writes for a record,
// how the import takes a line apart, which field texts it accepts, and
// that a record written and read back comes out as it went in.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "convert/exchange_fields.h"
#include "convert/exchange_records.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/record_fields.h"

namespace {

using convert::ExchangeKind;
using records::AccountRecord;
using records::JournalRecord;

// Counts separators plus one. A trailing newline stays inside the last field, so "M;1\n" has 2
// fields.
int count_fields(const std::string& line) {
  int fields = 1;
  for (char c : line) fields += c == ';';
  return fields;
}

// Gives each field a distinct, non-default value, including int16 extremes and raw bytes, so a
// round trip that drops or moves any field shows up.
AccountRecord full_account() {
  AccountRecord a = test_support::make_account(4100, "Bank Main");
  a.linked_account = 2200;
  a.last_debit_date = records::pack_date(5, 3, 2022);
  a.last_credit_date = records::pack_date(31, 12, 2021);
  a.spare_numbers[0] = 7;
  a.spare_numbers[1] = -8;
  a.first_entry = 11;
  a.last_entry = 99;
  a.debit_total = 1234.5;
  a.credit_total = -0.25;
  a.debit_total_cur = 3.0;
  a.credit_total_cur = 4.75;
  a.previous_year_balance = -100.1;
  a.previous_year_currency_balance = 1e9;
  a.currency_index = 2;
  a.movement_count = -3;
  a.second_code = 200;
  a.reserved_117 = 1;
  a.category_code = 44;
  a.default_vat_code = 9;
  a.third_code = -32768;
  a.reserved_122[6] = 32767;
  for (int m = 0; m < 12; ++m) {
    a.monthly_movement[m] = static_cast<float>(m) + 0.5f;
    a.monthly_reference[m] = static_cast<float>(m) * 2.25f - 1.0f;
  }
  // Eight raw bytes, including 0xF0, an embedded NUL and 0x7F. The export writes them as signed
  // bytes 65;66;-16;120;121;122;0;127.
  std::memcpy(a.spare_text, "AB\xF0xyz\0\x7F", 8);
  a.period_debit = 17.125;  // carried byte by byte, whatever its decimals
  a.period_credit = -3.5;
  return a;
}

// Gives each entry field a distinct value: int32 extremes, and marks above 127 that must come out
// as 131 and 128.
JournalRecord full_entry() {
  JournalRecord e = test_support::make_entry(records::pack_date(1, 3, 2022), 4100, 3200, 150.5, "Invoice 17");
  e.document_number = 123456;
  e.prev_debit = 1;
  e.prev_credit = 2;
  e.next_debit = 3;
  e.next_credit = 4;
  e.debit_side_amount = 150.5;
  e.credit_side_amount = 301.0;
  e.vat_amount = 33.11;
  e.vat_rate = 22.0;
  e.entry_currency = 1;
  e.debit_currency = -1;
  e.credit_currency = 11;
  e.entry_mark = 0x83;
  e.vat_code = 4;
  e.highlight_flag = 0x80;
  e.analysis_code = 99;
  e.reserved_114[0] = 255;
  e.reserved_114[1] = 1;
  // Written as -2147483647 - 1 so no literal goes beyond the range of int.
  e.reserved_116[0] = -2147483647 - 1;
  e.reserved_116[1] = 2147483647;
  e.reserved_124[0] = 65535;
  e.reserved_124[1] = 7;
  return e;
}

// Copies `start` into the buffer of Record's type and leaves the other two zeroed. It then
// normalises, splits and stores the line, and returns that buffer. The EXPECT asks
// set_exchange_fields for -1, meaning every field was taken.
template <typename Record>
Record read_back(ExchangeKind kind, const std::string& line, Record start = Record{}) {
  records::CompanyRecord company{};
  AccountRecord account{};
  JournalRecord entry{};
  // The buffers point at locals of this call, so the stored records are only reachable through the
  // return value.
  const convert::ExchangeBuffers buffers{&company, &account, &entry};
  if constexpr (std::is_same_v<Record, AccountRecord>) account = start;
  if constexpr (std::is_same_v<Record, JournalRecord>) entry = start;
  if constexpr (std::is_same_v<Record, records::CompanyRecord>) company = start;
  const std::string normalised = convert::normalise_exchange_line(line);
  EXPECT_EQ(convert::set_exchange_fields(kind, convert::split_exchange_fields(normalised), buffers), -1) << line;
  if constexpr (std::is_same_v<Record, AccountRecord>) return account;
  if constexpr (std::is_same_v<Record, JournalRecord>) return entry;
  if constexpr (std::is_same_v<Record, records::CompanyRecord>) return company;
}

TEST(ExchangeLines, AccountLineHasEveryFieldInItsForm) {
  const std::string line = convert::account_exchange_line(12, full_account());
  // An M line always has 79 fields, with dates as DDMMYYYY and decimals with two places, so 1e9 is
  // written 1000000000.00.
  EXPECT_EQ(count_fields(line), 79);
  EXPECT_EQ(line.back(), '\n');
  EXPECT_EQ(line.substr(0, line.find("Bank Main")),
            "M;12;4100;2200;05032022;31122021;7;-8;11;99;1234.50;-0.25;3.00;4.75;-100.10;1000000000.00;");
  // Adds 10, the length of "Bank Main;", to start just after the name field.
  const std::size_t name_end = line.find("Bank Main;") + 10;
  // The seven reserved values are six zeros and then 32767, the one set at index 6.
  EXPECT_EQ(line.substr(name_end, line.find(";0.50;") - name_end),
            "2;-3;200;1;44;9;-32768;0;0;0;0;0;0;32767");
  // monthly_movement is m + 0.5 and monthly_reference is m * 2.25 - 1, so the references run
  // -1.00, 1.25, 3.50 and on to 23.75.
  EXPECT_NE(line.find(";0.50;1.50;2.50;3.50;4.50;5.50;6.50;7.50;8.50;9.50;10.50;11.50;-1.00;1.25;3.50;"),
            std::string::npos);
  // Bytes 232 on: the spare text and the two period figures as signed bytes.
  EXPECT_NE(line.find(";23.75;65;66;-16;120;121;122;0;127;"), std::string::npos);
  // As an IEEE double, -3.5 is C00C000000000000 hex. Stored little-endian, its last byte is C0,
  // which is -64 as a signed byte.
  EXPECT_EQ(line.substr(line.size() - 5), ";-64\n") << "the last byte of period_credit -3.5";
}

TEST(ExchangeLines, JournalAndCompanyLines) {
  // The amount shows twice, once as the amount and once as debit_side_amount, both 150.50. The
  // marks 0x83 and 0x80 come out unsigned as 131 and 128.
  EXPECT_EQ(convert::journal_exchange_line(7, full_entry()),
            "G;7;01032022;4100;3200;123456;1;2;3;4;150.50;150.50;301.00;33.11;22.00;Invoice 17;1;-1;11;"
            "131;4;128;99;255;1;-2147483648;2147483647;65535;7\n");
  records::CompanyRecord company = test_support::default_company_record();
  test_support::put_slot_text(company.address_lines[4], "Line five");
  // The line is D;0, then the title and the five address lines. Line five is set so that the last
  // field is not empty.
  EXPECT_EQ(convert::company_exchange_line(company),
            "D;0;Bookkeeping;Accounts department;Test Company Ltd;1 Main Street;Springfield;Line five\n");
}

TEST(ExchangeLines, EmptyTextsAndDatesAndTextsThatWouldBreakTheLine) {
  JournalRecord e = test_support::make_entry(0, 1000, 0, 1.0, "");
  const std::string line = convert::journal_exchange_line(1, e);
  // A zero date is written as 00001800.
  EXPECT_EQ(line.substr(0, 13), "G;1;00001800;");
  EXPECT_NE(line.find(";0.00;0.00;;0;"), std::string::npos) << "an empty text is an empty field";

  // A ';' in the name becomes ',' and a newline becomes a blank, so the line keeps 79 fields and
  // one line end.
  AccountRecord a = test_support::make_account(1000, "Cash;Bank\nG;1");
  const std::string m = convert::account_exchange_line(1, a);
  EXPECT_EQ(count_fields(m), 79);
  EXPECT_NE(m.find(";Cash,Bank G,1;"), std::string::npos);
  EXPECT_EQ(m.find('\n'), m.size() - 1);
}

TEST(ExchangeLines, RecordsComeBackAsTheyWent) {
  const AccountRecord account = full_account();
  const AccountRecord account_back =
      read_back<AccountRecord>(ExchangeKind::account, convert::account_exchange_line(1, account));
  // Compares raw bytes, so every float and every spare byte must survive the text form unchanged.
  EXPECT_EQ(std::memcmp(&account, &account_back, sizeof account), 0);

  const JournalRecord entry = full_entry();
  const JournalRecord entry_back =
      read_back<JournalRecord>(ExchangeKind::journal, convert::journal_exchange_line(1, entry));
  EXPECT_EQ(std::memcmp(&entry, &entry_back, sizeof entry), 0);
}

TEST(ExchangeLines, CompanyLineStoresAddressLinesOneToFourOnly) {
  records::CompanyRecord company = test_support::default_company_record();
  const records::CompanyRecord back = read_back<records::CompanyRecord>(
      ExchangeKind::company, "D;0;Other title;A1;A2;;A4;A5\n", company);
  EXPECT_EQ(records::slot_string(back.title_line), "Bookkeeping");
  EXPECT_EQ(records::slot_string(back.address_lines[0]), "A1");
  EXPECT_EQ(records::slot_string(back.address_lines[1]), "A2");
  EXPECT_EQ(records::slot_string(back.address_lines[2]), " ") << "an empty field comes back as one blank";
  EXPECT_EQ(records::slot_string(back.address_lines[3]), "A4");
  EXPECT_EQ(records::slot_string(back.address_lines[4]), "");
}

TEST(ExchangeLines, ShortLinesKeepTheRestAndLongTextsAreCut) {
  AccountRecord before = full_account();
  const AccountRecord after =
      read_back<AccountRecord>(ExchangeKind::account, "M;1;5000;;;\xE9\xE9;7", before);
  EXPECT_EQ(after.account_number, 5000);
  EXPECT_EQ(after.linked_account, 0) << "an empty field is a blank, which reads as 0";
  EXPECT_EQ(after.last_debit_date, 0u);
  EXPECT_EQ(after.last_credit_date, 0u) << "accented letters are left out, leaving a blank";
  EXPECT_EQ(after.spare_numbers[0], 7);
  EXPECT_EQ(after.spare_numbers[1], -8) << "fields the line does not carry keep their value";
  EXPECT_EQ(records::slot_string(after.account_name), "Bank Main");
  EXPECT_EQ(after.debit_total, before.debit_total);

  records::CompanyRecord company{};
  AccountRecord account{};
  JournalRecord entry{};
  // The 37-character name is stored as its first 31 characters.
  const std::string long_name = convert::normalise_exchange_line(
      "M;1;1;1;00001800;00001800;0;0;0;0;0;0;0;0;0;0;A name that is longer than thirty-one");
  EXPECT_EQ(convert::set_exchange_fields(ExchangeKind::account, convert::split_exchange_fields(long_name),
                                         {&company, &account, &entry}),
            -1);
  EXPECT_EQ(records::slot_string(account.account_name), "A name that is longer than thir");
}

TEST(ExchangeLines, NormalisingAndSplitting) {
  struct Case {
    const char* input;
    const char* normalised;
    std::vector<std::string> fields;
  };
  // Normalising strips CR and LF, turns an empty field into one blank, and drops control bytes and
  // bytes above 127; a field left empty becomes a blank. A trailing ';' stays in the normalised
  // text but gives no empty last field when split.
  const std::vector<Case> cases = {
      {"G;1;2\r\n", "G;1;2", {"G", "1", "2"}},
      {"M;;;x", "M; ; ;x", {"M", " ", " ", "x"}},
      {"D;a\x01;\x02;b", "D;a; ;b", {"D", "a", " ", "b"}},
      {"D;\xC3\xA9;z", "D; ;z", {"D", " ", "z"}},
      {"G;1;2;", "G;1;2;", {"G", "1", "2"}},
      {"M;Caf\x82 ;1", "M;Caf ;1", {"M", "Caf ", "1"}},
  };
  for (const Case& c : cases) {
    const std::string normalised = convert::normalise_exchange_line(c.input);
    EXPECT_EQ(normalised, c.normalised) << c.input;
    const auto fields = convert::split_exchange_fields(normalised);
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields) << c.input;
  }
  // Only the first character decides the kind, and only an uppercase D, M or G counts.
  EXPECT_EQ(convert::exchange_kind("D;0"), ExchangeKind::company);
  EXPECT_EQ(convert::exchange_kind("Mx"), ExchangeKind::account);
  EXPECT_EQ(convert::exchange_kind("G"), ExchangeKind::journal);
  EXPECT_FALSE(convert::exchange_kind("g;1;"));
  EXPECT_FALSE(convert::exchange_kind(""));
  EXPECT_FALSE(convert::exchange_kind(" G;1"));
}

TEST(ExchangeLines, APlainHeadIsTheFirstTwoFields) {
  // Heads taken at once, and heads left to the general way.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"G;17;01032022", true}, {"D;0;", true},    {"M; 5 ;x", true},   {"G;1;2\r", true},
      {"G;17", false},         {"G", false},      {"G;;1;2", false},   {";G;1;", false},
      {"G;1\x01;2", false},    {"G;\xE9;2", false}, {"G\t;1;2", false},
  };
  for (const auto& [line, taken] : cases) {
    std::vector<std::string_view> head = {"untouched"};
    ASSERT_EQ(convert::split_plain_head(line, head), taken) << line;
    if (!taken) {
      // A refused head leaves the vector as it was given.
      EXPECT_EQ(head, std::vector<std::string_view>{"untouched"}) << line;
      continue;
    }
    // The text up to and including the second ';' must pass the plain-line test, and the head must
    // equal the first two fields of the general split.
    EXPECT_TRUE(convert::is_plain_exchange_line(line.substr(0, line.find(';', line.find(';') + 1) + 1))) << line;
    const auto fields = convert::split_exchange_fields(line);
    EXPECT_EQ(head, std::vector<std::string_view>(fields.begin(), fields.begin() + 2)) << line;
  }
}

TEST(ExchangeFields, WhatEachFormAccepts) {
  using convert::FieldForm;
  struct Case {
    FieldForm form;
    const char* text;
    bool accepted;
    long long stored;  // the integer stored (for the number forms)
  };
  // Read from these cases: int16 takes -32768 to 65535 and uint16 takes -1, both storing the low
  // 16 bits. uint8 takes -128 to 255 and int8 takes -128 to 255, so 200 becomes -56. account takes
  // 1 to 9999999, and account_or_none also takes 0 and a blank.
  const std::vector<Case> cases = {
      {FieldForm::int32, "123", true, 123},          {FieldForm::int32, " -45 ", true, -45},
      {FieldForm::int32, "+7", true, 7},             {FieldForm::int32, " ", true, 0},
      {FieldForm::int32, "2147483647", true, 2147483647},
      {FieldForm::int32, "2147483648", false, 0},    {FieldForm::int32, "-2147483649", false, 0},
      {FieldForm::int32, "99999999999999999999999", false, 0},
      {FieldForm::int32, "12abc", false, 0},         {FieldForm::int32, "abc", false, 0},
      {FieldForm::int32, "1.5", false, 0},           {FieldForm::int32, "-", false, 0},
      {FieldForm::int16, "-32768", true, -32768},    {FieldForm::int16, "65535", true, -1},
      {FieldForm::int16, "65536", false, 0},         {FieldForm::int16, "-32769", false, 0},
      {FieldForm::uint16, "65535", true, 65535},     {FieldForm::uint16, "-1", true, 65535},
      {FieldForm::uint8, "255", true, 255},          {FieldForm::uint8, "-128", true, 128},
      {FieldForm::uint8, "256", false, 0},           {FieldForm::int8, "-129", false, 0},
      {FieldForm::int8, "200", true, -56},
      {FieldForm::account, "9999999", true, 9999999}, {FieldForm::account, "1", true, 1},
      {FieldForm::account, "10000000", false, 0},     {FieldForm::account, "0", false, 0},
      {FieldForm::account, "-1", false, 0},           {FieldForm::account, " ", false, 0},
      {FieldForm::account_or_none, "0", true, 0},     {FieldForm::account_or_none, " ", true, 0},
      {FieldForm::account_or_none, "9999999", true, 9999999},
      {FieldForm::account_or_none, "12345678", false, 0}, {FieldForm::account_or_none, "-1", false, 0},
  };
  for (const Case& c : cases) {
    unsigned char record[8];
    // Every byte starts as 0x5A, so any write by a refused field, or any write outside the field
    // at offset 2, shows up.
    std::memset(record, 0x5A, sizeof record);
    const convert::ExchangeField field{c.form, 2, true};
    EXPECT_EQ(convert::read_exchange_field(field, c.text, record), c.accepted) << c.text;
    long long stored = 0;
    switch (c.form) {
      case FieldForm::int32:
      case FieldForm::account:
      case FieldForm::account_or_none: { std::int32_t v; std::memcpy(&v, record + 2, 4); stored = v; break; }
      case FieldForm::int16: { std::int16_t v; std::memcpy(&v, record + 2, 2); stored = v; break; }
      case FieldForm::uint16: { std::uint16_t v; std::memcpy(&v, record + 2, 2); stored = v; break; }
      case FieldForm::int8: stored = static_cast<std::int8_t>(record[2]); break;
      // The default case is uint8, stored as one unsigned byte.
      default: stored = record[2]; break;
    }
    if (c.accepted) {
      EXPECT_EQ(stored, c.stored) << c.text;
    } else {
      EXPECT_EQ(record[2], 0x5A) << c.text << ": a refused field leaves the record as it was";
    }
    EXPECT_EQ(record[0], 0x5A) << "nothing before the field is touched";
  }
}

TEST(ExchangeFields, DecimalsAndFigures) {
  static const std::string too_large(400, '9');
  struct Case {
    convert::FieldForm form;
    const char* text;
    bool accepted;
    double value;
  };
  // real64 takes plain decimals only, with no comma, exponent, nan, inf, second point or 400-digit
  // value. real32 takes FLT_MAX written out but refuses 1e39.
  const std::vector<Case> cases = {
      {convert::FieldForm::real64, "150.50", true, 150.5},  {convert::FieldForm::real64, "-0.25", true, -0.25},
      {convert::FieldForm::real64, " 12 ", true, 12.0},     {convert::FieldForm::real64, ".5", true, 0.5},
      {convert::FieldForm::real64, " ", true, 0.0},         {convert::FieldForm::real64, "12,50", false, 0},
      {convert::FieldForm::real64, "1e5", false, 0},        {convert::FieldForm::real64, "nan", false, 0},
      {convert::FieldForm::real64, "inf", false, 0},        {convert::FieldForm::real64, "1.2.3", false, 0},
      {convert::FieldForm::real64, too_large.c_str(), false, 0},
      {convert::FieldForm::real32, "2.25", true, 2.25},
      {convert::FieldForm::real32, "340282346638528859811704183484516925440.00", true, 3.4028234663852886e38},
      {convert::FieldForm::real32, "1000000000000000000000000000000000000000.00", false, 0},
      // An amount is booked in whole cents within what a record keeps.
      {convert::FieldForm::amount, "150.50", true, 150.5},  {convert::FieldForm::amount, " -0.25 ", true, -0.25},
      {convert::FieldForm::amount, "7", true, 7.0},         {convert::FieldForm::amount, ".5", true, 0.5},
      {convert::FieldForm::amount, " ", true, 0.0},
      {convert::FieldForm::amount, "70368744177663.99", true, 70'368'744'177'663.99},
      {convert::FieldForm::amount, "-70368744177663.99", true, -70'368'744'177'663.99},
      {convert::FieldForm::amount, "12.345", false, 0},     {convert::FieldForm::amount, "0.004", false, 0},
      {convert::FieldForm::amount, "12.340", false, 0},
      {convert::FieldForm::amount, "0.1111111111111111111111", false, 0},
      {convert::FieldForm::amount, "70368744177664.00", false, 0},
      {convert::FieldForm::amount, "-70368744177664", false, 0},
      {convert::FieldForm::amount, "99999999999999.99", false, 0},
      {convert::FieldForm::amount, "1111111111111111111111111111111111111111", false, 0},
      {convert::FieldForm::amount, "1e5", false, 0},        {convert::FieldForm::amount, "nan", false, 0},
  };
  for (const Case& c : cases) {
    unsigned char record[16] = {};
    const convert::ExchangeField field{c.form, 0, true};
    EXPECT_EQ(convert::read_exchange_field(field, c.text, record), c.accepted) << c.text;
    if (!c.accepted) continue;
    if (c.form != convert::FieldForm::real32) {
      double v;
      std::memcpy(&v, record, sizeof v);
      EXPECT_EQ(v, c.value) << c.text;
    } else {
      float v;
      std::memcpy(&v, record, sizeof v);
      // The expected value is narrowed to float first, so the test compares the float the field
      // stores.
      EXPECT_EQ(v, static_cast<float>(c.value)) << c.text;
    }
  }
}

TEST(ExchangeFields, Dates) {
  struct Case {
    const char* text;
    std::optional<records::PackedDate> date;
  };
  // Dates are DDMMYYYY, and the leading zero of the day may be left out. 00001800 and a blank mean
  // the empty date 0, and 1 January 1800 is the earliest real date. Invalid days, months and leap
  // days, years before 1800, wrong lengths, non-digits and signs are refused.
  const std::vector<Case> cases = {
      {"01032022", records::pack_date(1, 3, 2022)},  {"1032022", records::pack_date(1, 3, 2022)},
      {"31122021", records::pack_date(31, 12, 2021)}, {"29022024", records::pack_date(29, 2, 2024)},
      {"00001800", 0u},                               {" ", 0u},
      {"01011800", records::pack_date(1, 1, 1800)},
      {"29022023", std::nullopt},                     {"31042022", std::nullopt},
      {"32012022", std::nullopt},                     {"01132022", std::nullopt},
      {"00002022", std::nullopt},                     {"01011799", std::nullopt},
      {"032022", std::nullopt},                       {"123456789", std::nullopt},
      {"0103202x", std::nullopt},                     {"-1032022", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(convert::parse_exchange_date(c.text), c.date) << c.text;
}

TEST(ExchangeFields, FieldsOutsideTheTableAreIgnored) {
  records::CompanyRecord company{};
  AccountRecord account{};
  JournalRecord entry{};
  const convert::ExchangeBuffers buffers{&company, &account, &entry};
  // Field 29 of a G line and field 79 of an M line lie past the table. The company title and the M
  // line number are fields the table does not store. Each is ignored and reported as taken.
  EXPECT_TRUE(convert::set_exchange_field(ExchangeKind::journal, 29, "not a number", buffers));
  EXPECT_TRUE(convert::set_exchange_field(ExchangeKind::account, 79, "x", buffers));
  EXPECT_TRUE(convert::set_exchange_field(ExchangeKind::company, 2, "New title", buffers));
  EXPECT_TRUE(convert::set_exchange_field(ExchangeKind::account, 1, "not a number", buffers));
  // Field 28 is the last G field, so "x" is refused there.
  EXPECT_FALSE(convert::set_exchange_field(ExchangeKind::journal, 28, "x", buffers));
  const JournalRecord zero{};
  const AccountRecord zero_account{};
  // Ignored and refused fields write nothing, so the buffers stay zeroed.
  EXPECT_EQ(std::memcmp(&entry, &zero, sizeof entry), 0);
  EXPECT_EQ(std::memcmp(&account, &zero_account, sizeof account), 0);
  EXPECT_EQ(records::slot_string(company.title_line), "");
  EXPECT_EQ(convert::exchange_field_count(ExchangeKind::company), 8);
  EXPECT_EQ(convert::exchange_field_count(ExchangeKind::account), 79);
  EXPECT_EQ(convert::exchange_field_count(ExchangeKind::journal), 29);
}

// The three buffers of a line, as bytes to compare.
struct Buffers {
  // Starts from the full records, so fields a line does not carry keep distinct values that both
  // ways of storing must leave alone.
  records::CompanyRecord company{};
  AccountRecord account = full_account();
  JournalRecord entry = full_entry();
  convert::ExchangeBuffers pointers() { return {&company, &account, &entry}; }
  // Joins the raw bytes of all three records, so any write to any buffer changes the string.
  std::string bytes() const {
    return std::string(reinterpret_cast<const char*>(&company), sizeof company) +
           std::string(reinterpret_cast<const char*>(&account), sizeof account) +
           std::string(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
};

// The general way: normalised, split, stored field by field, the fields
// counted; -1 when the line was taken, else the field named.
int store_the_general_way(ExchangeKind kind, const std::string& line, Buffers& buffers) {
  const std::string normalised = convert::normalise_exchange_line(line);
  int bad = convert::set_exchange_fields(kind, convert::split_exchange_fields(normalised), buffers.pointers());
  // A line whose fields all stored counts as taken only when exchange_line_complete also agrees
  // for the normalised line.
  if (bad < 0 && convert::exchange_line_complete(kind, normalised, bad)) return -1;
  return bad;
}

TEST(ExchangeLines, LinesStoredAsTheyStandEndAsTheGeneralWayLeavesThem) {
  // Lines as the export writes them, then damaged the ways a hand-edited
  // file is: other bytes, numbers in other forms, fields emptied, added
  // and removed.
  const std::vector<std::pair<ExchangeKind, std::string>> exported = {
      {ExchangeKind::journal, convert::journal_exchange_line(17, full_entry())},
      {ExchangeKind::account, convert::account_exchange_line(3, full_account())},
      {ExchangeKind::company, "D;0;Title;Line one;Line two;Line three;Line four;Line five\n"},
  };
  // Pieces put signs, blanks, overflowing numbers, bad and odd dates, control and high bytes, and
  // extra separators into a field.
  const char* const pieces[] = {"+5", " 5", "5 ", "5.", ".5", "-0", "-", "", "1e5", "0.0000000000000001",
                                "12345678901234567", "1234567890123456789", "9999999999999999999",
                                "18446744073709551616", "99999999999", "-2147483649", "65536", "-129", "x",
                                "31022022", "00001800", "1032022", "29022024", "\x01", "\xE9", ";", ";;",
                                // Numbers that end at and just past the eight bytes read at a time.
                                "12345678", "123456789", "1234567.89", "-12345678.90", "0.05", ".50", "7.",
                                // Amounts a record cannot book, and the largest it can.
                                "12.345", "0.004", "99999999999999.99", "70368744177663.99", "-70368744177664"};
  // A fixed seed makes every run damage the lines the same way.
  std::mt19937 random(4711);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  int taken = 0;
  for (int run = 0; run < 8000; ++run) {
    const auto& [kind, source] = exported[pick(exported.size())];
    // The line end is removed so the last field can be damaged like any other.
    std::string line = source.substr(0, source.size() - 1);  // without the line end
    const int damages = static_cast<int>(pick(3));
    for (int d = 0; d < damages; ++d) {
      // Holds the offset where each field starts. Field 0 starts at 0 and each later field starts
      // after a ';'.
      std::vector<std::size_t> starts = {0};
      for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ';') starts.push_back(i + 1);
      const std::size_t start = starts[pick(starts.size())];
      // A field runs to its ';' or, for the last field, to the end of the line.
      const std::size_t end = std::min(line.find(';', start), line.size());
      switch (pick(3)) {
        case 0: line.replace(start, end - start, pieces[pick(std::size(pieces))]); break;
        case 1: if (!line.empty()) line[pick(line.size())] = static_cast<char>(pick(256)); break;
        // Erasing the field and its ';' removes the field and shifts the later fields down; for
        // the last field the count just runs past the end.
        case 2: line.erase(start, end - start + 1); break;
      }
    }
    Buffers general;
    const int expected = store_the_general_way(kind, line, general);
    // As the import stores a line: a plain head taken at once, the rest
    // stored as it stands.
    Buffers quick;
    bool stored = false;
    if (std::vector<std::string_view> head; convert::split_plain_head(line, head)) {
      // The head views point into `line`, so the end of the second field plus one gives the length
      // of the head with its ';'.
      const std::size_t head_size = static_cast<std::size_t>(head[1].data() - line.data()) + head[1].size() + 1;
      stored = convert::store_plain_exchange_data(kind, std::string_view(line).substr(head_size), quick.pointers());
    }
    if (stored) {
      ++taken;
      // When the quick path takes a line, the general way must take it too and leave the same
      // bytes.
      EXPECT_EQ(expected, -1) << line;
      EXPECT_EQ(quick.bytes(), general.bytes()) << line;
    } else {
      // What was stored before it gave up is what the general way stores
      // again: it ends the same.
      EXPECT_EQ(store_the_general_way(kind, line, quick), expected) << line;
      EXPECT_EQ(quick.bytes(), general.bytes()) << line;
    }
    // Stops at the first failure so one bad case does not repeat through all 8000 runs.
    if (HasFailure()) return;
  }
  // Over 800 of the 8000 runs, ten per cent, must go the quick way, so that path is really
  // exercised.
  EXPECT_GT(taken, 800) << "lines as the export writes them are taken as they stand";
}

TEST(ExchangeFields, WholeNumbersReadAsTheLibraryReadsThem) {
  // Runs of up to 20 digits, read eight at a time: every length and sign
  // against what from_chars makes of the text and what the field holds.
  std::mt19937_64 random(20240202);
  std::uniform_int_distribution<int> length(1, 20);
  std::uniform_int_distribution<int> digit(0, 9);
  const convert::ExchangeField field{convert::FieldForm::int32, 0, true};
  for (int run = 0; run < 200000; ++run) {
    // Odd runs get a minus sign, so both signs are checked at each length.
    std::string text = run % 2 ? "-" : "";
    const int digits = length(random);
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + digit(random));
    long long expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // A 20-digit run can overflow long long. from_chars then reports an error, and the field must
    // refuse the text as well.
    const bool fits = error == std::errc{} && expected >= INT32_MIN && expected <= INT32_MAX;
    // The field sits at offset 0, so it writes straight into `stored`. The pattern shows whether a
    // refused text changed it.
    std::int32_t stored = 0x5A5A5A5A;
    ASSERT_EQ(convert::read_exchange_field(field, text, &stored), fits) << text;
    if (fits) {
      ASSERT_EQ(stored, expected) << text;
    }
  }
}

TEST(ExchangeFields, DecimalsRoundAsTheLibraryRoundsThem) {
  std::mt19937_64 random(20240201);
  std::uniform_int_distribution<int> length(1, 17);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int run = 0; run < 200000; ++run) {
    std::string text;
    const int digits = length(random);
    // The point goes before any digit, so 0 gives a leading ".". When point equals digits no point
    // is added and the text is a whole number.
    const int point = std::uniform_int_distribution<int>(0, digits)(random);
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    double expected = 0;
    // from_chars in fixed format is the reference for rounding up to 17 significant digits.
    std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
    const auto got = convert::parse_exchange_decimal(text);
    ASSERT_TRUE(got) << text;
    ASSERT_EQ(*got, expected) << text;
    // A leading minus must give exactly the negated value, so rounding does not depend on the
    // sign.
    ASSERT_EQ(*convert::parse_exchange_decimal("-" + text), -expected) << text;
  }
}

}  // namespace
