// Accounts created on the spot for a number typed into the entry form, and
// the panel's account edited with F11: the records, the index cells and
// the accounts header afterwards, and everything that must leave the file
// as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "journal/engine_harness.h"
#include "journal/posting_loop.h"
#include "journal/record_diff.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::date_keys;
using vosk_test::EngineHarness;
using vosk_test::record_differences;
using vosk_test::text_line;
using vosk_test::typed;

// Runs the posting loop in the test process on the keys the harness was
// given; the keys must leave it (Esc in the date field).
void run_posting_loop() { ASSERT_NO_THROW(journal::post_entries()) << "the key script ran out"; }

// Index slots are 1-based: with four accounts the count is 5 and cell 5 takes the next account.
// slot is not checked against the cells.
std::string name_key(int slot) { return app::account_index.cells[static_cast<std::size_t>(slot)].name_key; }

// The keys of the creation fields: name, currency and the four codes.
std::string creation_keys(const std::string& name, const std::string& currency = "", const std::string& category = "",
                          const std::string& second = "", const std::string& third = "",
                          const std::string& vat = "") {
  // The six fields are joined with spaces in the order the creation asks them; empty defaults
  // leave a field as typed("") gives it.
  return typed(name) + " " + typed(currency) + " " + typed(category) + " " + typed(second) + " " + typed(third) +
         " " + typed(vat);
}

// The rest of an entry after its accounts: no document, a description,
// the home currency, the amount.
std::string entry_tail(const std::string& text, const std::string& amount) {
  return "<Enter> " + typed(text) + " <Enter> " + typed(amount);
}

// The attribute numbers start at 960, so colour(1023) reads kDefaultColours[63].
int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }
// Bits 0x70 come from attribute and bits 0x8F from colour_attribute; for 0x1E and 0x4A that gives
// 0x10 | 0x0A = 0x1A.
int with_foreground(int attribute, int colour_attribute) { return (attribute & 0x70) | (colour_attribute & 0x8F); }

// kDate and kDateKeys name the same day, so expected dates match what the keys type.
const records::PackedDate kDate = pack_date(9, 3, 2024);
const std::string kDateKeys = date_keys(9, 3, 2024);

TEST(AccountCreation, AnUnknownNumberIsCreatedAndTheEntryPostsToIt) {
  CompanyFixture before = vosk_test::basic_company();
  // The debit account's panel is drawn just before the new account is
  // made; nothing of it may reach the new record.
  records::AccountRecord& cash = *before.account(1000);
  // Each field is set to a value the new account must not get; a copy from the panel would show in
  // record_differences.
  cash.linked_account = 1100;
  test_support::put_slot_text(cash.spare_text, "XYZ");
  cash.period_debit = 5;
  cash.period_credit = 6;
  cash.previous_year_balance = 70;
  // Debit 1000 is known and credit 4100 is not; the creation takes name "Ab", an empty currency,
  // codes 12, 34 and 56 and an empty VAT code, then the entry goes on.
  const std::string keys = kDateKeys + " \"1000\" <Enter> \"4100\" <Enter> " +
                           creation_keys("Ab", "", "12", "34", "56") + " " + entry_tail("Fee", "25") + " <Esc>";
  EngineHarness engine(before, keys);
  run_posting_loop();
  const CompanyFixture after = engine.load();

  ASSERT_EQ(after.accounts.size(), 5u);
  records::AccountRecord expected = test_support::make_account(4100, "Ab");
  expected.category_code = 12;
  expected.second_code = 34;
  expected.third_code = 56;
  // What the posting of entry 1 (credit 25.00 on 9 March) adds.
  expected.last_credit_date = kDate;
  expected.first_entry = expected.last_entry = 1;
  expected.credit_total = expected.credit_total_cur = 25;
  // Index 2 is March, the entry's month; the credit of 25 counts negative.
  expected.monthly_movement[2] = -25;
  expected.movement_count = 1;
  EXPECT_EQ(record_differences(after.accounts[4], expected), "");

  // Four accounts plus the new one in slot 5 make a count of 6.
  EXPECT_EQ(app::account_index.account_slot_count, 6);
  EXPECT_EQ(app::account_index.cells[5].account_number, 4100);
  // The name key is "Ab" padded to four characters.
  EXPECT_EQ(name_key(5), "Ab  ");
  records::AccountFileHeader header = before.account_header;
  // Only the count and the state word may differ from the header before.
  header.account_count = 5;
  header.state_word = records::AccountFileState::accounts_added_or_removed;
  EXPECT_EQ(record_differences(after.account_header, header), "");

  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].debit_account, 1000);
  EXPECT_EQ(after.entries[0].credit_account, 4100);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(AccountCreation, TheFieldsAreAskedOnTheRowsOfTheSide) {
  struct Case {
    const char* name;
    std::string accounts;  // the keys of both account fields, up to the creation
    // The debit side asks from row 18, the credit side from row 21; the codes follow on the next
    // row.
    int row;               // the new account's first row
  };
  const Case cases[] = {
      {"debit side", "\"4100\" <Enter>", 18},
      {"credit side", "\"1000\" <Enter> \"4100\" <Enter>", 21},
  };
  for (const auto& c : cases) {
    // The script ends while the VAT code is being typed.
    EngineHarness engine(vosk_test::basic_company(), kDateKeys + " " + c.accounts +
                                                         " \"Rent\" <Enter> \"1\" <Enter> \"12\" <Enter>"
                                                         " \"34\" <Enter> \"56\" <Enter> \"7\"");
    EXPECT_THROW(journal::post_entries(), vosk_test::ScriptUsedUp) << c.name;
    // The 60 columns are 8 blanks, the name padded to 46 and the 6 currency columns.
    EXPECT_EQ(EngineHarness::row_text(c.row, 1, 60), "        " + vosk_test::padded("Rent", 46) + "USD   ")
        << c.name;
    // The "7" typed into the VAT code is already on screen although the field was never closed.
    EXPECT_EQ(EngineHarness::row_text(c.row + 1, 1, 20), "        12 34 56 7  ") << c.name;
    EXPECT_EQ(EngineHarness::attribute(9, c.row), colour(1023)) << c.name;
    EXPECT_EQ(EngineHarness::attribute(55, c.row), colour(1022)) << c.name;
    EXPECT_EQ(EngineHarness::attribute(12, c.row + 1), with_foreground(colour(1010), colour(1013))) << c.name;
    EXPECT_EQ(EngineHarness::row_text(25, 1, 39), vosk_test::padded(text_line(61), 39)) << c.name;
    EXPECT_EQ(engine.load().accounts.size(), 4u) << c.name << ": nothing written before the last field";
  }
}

TEST(AccountCreation, TheNewAccountIsAnnouncedWithABellUntilItsNameIsTyped) {
  EngineHarness engine(vosk_test::basic_company(), kDateKeys + " \"4100\" <Enter> \"Ab\"");
  EXPECT_THROW(journal::post_entries(), vosk_test::ScriptUsedUp);
  // Columns 48 to 86 are 39 columns, the width the message is padded to.
  EXPECT_EQ(EngineHarness::row_text(25, 48, 86), vosk_test::padded(text_line(31), 39));
  EXPECT_EQ(EngineHarness::attribute(48, 25), colour(983));
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), vosk_test::padded(text_line(50), 39));
  // The creation rows of the debit side are cleared: 18 to 21 between
  // columns 2 and 95.
  EXPECT_EQ(EngineHarness::row_text(21, 2, 95), std::string(94, ' '));
}

// 257 gives 257 mod 256 = 1; 268 gives 12, above 11, so the currency is asked again and 3 taken;
// 12 is asked again and 11 taken; Enter alone leaves 0.
TEST(AccountCreation, TheCurrencyIsTakenModulo256AndAbove11AskedAgain) {
  struct Case {
    std::string keys;
    int currency;
  };
  const Case cases[] = {
      {"\"257\" <Enter>", 1},
      {"\"268\" <Enter> \"3\" <Enter>", 3},
      {"\"12\" <Enter> \"11\" <Enter>", 11},
      {"<Enter>", 0},
  };
  for (const auto& c : cases) {
    EngineHarness engine(vosk_test::basic_company(),
                         kDateKeys + " \"4100\" <Enter> \"Ab\" <Enter> " + c.keys +
                             " <Enter> <Enter> <Enter> <Enter> <Esc> <Esc>");
    run_posting_loop();
    const CompanyFixture after = engine.load();
    ASSERT_EQ(after.accounts.size(), 5u) << c.keys;
    EXPECT_EQ(after.accounts[4].currency_index, c.currency) << c.keys;
  }
}

TEST(AccountCreation, AnAbandonedOrRefusedCreationWritesNothingAndAsksTheFieldAgain) {
  struct Case {
    const char* name;
    std::string keys;  // after the unknown number 4100 in the debit field
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"Esc in the name", "<Esc>", {}},
      {"an empty name", "<Enter>", {}},
      {"Up in the name", "<Up>", {}},
      {"Left in the name", "<Left>", {}},
      {"Esc in the currency", "\"Ab\" <Enter> <Esc>", {}},
      {"Up from the currency, then Up in the name", "\"Ab\" <Enter> <Up> <Up>", {}},
      {"Esc in the VAT code", "\"Ab\" <Enter> <Enter> \"1\" <Enter> \"2\" <Enter> \"3\" <Enter> <Esc>", {}},
  };
  for (const auto& c : cases) {
    const CompanyFixture before = vosk_test::basic_company();
    // Whatever the abandon, the debit field is asked again and takes 1000, so a posted entry
    // proves the form went on.
    EngineHarness engine(before, kDateKeys + " \"4100\" <Enter> " + c.keys + " \"1000\" <Enter> \"3200\" <Enter> " +
                                     entry_tail("Rent", "10") + " <Esc>");
    run_posting_loop();
    EXPECT_EQ(engine.messages(), c.messages) << c.name;
    const CompanyFixture after = engine.load();
    EXPECT_EQ(after.accounts.size(), 4u) << c.name;
    EXPECT_EQ(after.account_header.account_count, 4) << c.name;
    // new_file stays: nothing touched the accounts header.
    EXPECT_EQ(after.account_header.state_word, records::AccountFileState::new_file) << c.name;
    EXPECT_EQ(app::account_index.account_slot_count, 5) << c.name;
    ASSERT_EQ(after.journal_header.last_index, 1) << c.name;
    EXPECT_EQ(after.entries[0].debit_account, 1000) << c.name << ": the debit field was asked again";
    EXPECT_EQ(test_support::invariant_report(after), "") << c.name;
  }
}

TEST(AccountCreation, BackFromTheCurrencyTheNameOffersWhatWasTyped) {
  EngineHarness engine(vosk_test::basic_company(),
                       kDateKeys + " \"4100\" <Enter> \"Ab\" <Enter> <Up> <Enter> \"c\" <Enter> " +
                           "<Enter> <Enter> <Enter> <Enter> <Enter> <Esc> <Esc>");
  run_posting_loop();
  const CompanyFixture after = engine.load();
  ASSERT_EQ(after.accounts.size(), 5u);
  // "Abc" shows that the name offered back kept "Ab" and took the typed "c" after it.
  EXPECT_EQ(records::slot_string(after.accounts[4].account_name), "Abc");
}

TEST(AccountCreation, ANumberOfFewerThanFourDigitsIsRefusedBeforeCreation) {
  EngineHarness engine(vosk_test::basic_company(),
                       kDateKeys + " \"410\" <Enter> \"1000\" <Enter> \"3200\" <Enter> " + entry_tail("Rent", "10") +
                           " <Esc>");
  run_posting_loop();
  // The three-digit 410 is refused with one message, and the debit field then takes 1000.
  EXPECT_EQ(engine.messages(), std::vector<std::string>{text_line(16)});
  const CompanyFixture after = engine.load();
  EXPECT_EQ(after.accounts.size(), 4u) << "no group header is created";
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::new_file);
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].debit_account, 1000);
}

TEST(AccountCreation, AFullIndexRefusesTheNewAccount) {
  CompanyFixture before;
  // The index is filled to its limit with numbers from 10000 on, so 9999 has nowhere to go.
  for (int i = 0; i < records::kMaxIndexedAccounts; ++i) before.add_account(10000 + i, "Account");
  EngineHarness engine(before, kDateKeys + " \"9999\" <Enter> <Esc> <Esc>");
  const test_support::Bytes accounts_before = test_support::read_file_bytes(engine.path() + "/MASDAT.001");
  run_posting_loop();
  EXPECT_EQ(engine.messages(), std::vector<std::string>{text_line(69)});
  // The accounts file is compared byte for byte, so no write of any kind happened.
  EXPECT_EQ(test_support::read_file_bytes(engine.path() + "/MASDAT.001"), accounts_before);
  EXPECT_EQ(app::account_index.account_slot_count, 5000);
}

// Another program appended an account after the index was built (the
// header counts 5, the index 4): the new account goes after it.
TEST(AccountCreation, AnAccountAddedByAnotherProgramIsNeitherOverwrittenNorUncounted) {
  const CompanyFixture before = vosk_test::basic_company();
  EngineHarness engine(before, kDateKeys + " \"1000\" <Enter> \"4100\" <Enter> " + creation_keys("Ab") + " " +
                                   entry_tail("Fee", "25") + " <Esc>");
  records::AccountRecord other = test_support::make_account(4200, "Other");
  // Written after the harness built its index, as record 5, right after the four accounts, with
  // the header raised to 5.
  ASSERT_TRUE(records::write_record(journal::vosk.files.accounts, other, 5));
  records::AccountFileHeader header = before.account_header;
  header.account_count = 5;
  ASSERT_TRUE(records::write_record(journal::vosk.files.accounts, header, 0));
  run_posting_loop();

  const CompanyFixture after = engine.load();
  // The header counts the other account and the new one, 4 + 2 = 6; the new record goes after the
  // other one.
  EXPECT_EQ(after.account_header.account_count, 6);
  ASSERT_EQ(after.accounts.size(), 6u);
  EXPECT_EQ(record_differences(after.accounts[4], other), "");
  EXPECT_EQ(after.accounts[5].account_number, 4100);
  EXPECT_EQ(app::account_index.account_slot_count, 7);
  EXPECT_EQ(app::account_index.cells[5].account_number, 4200);
  EXPECT_EQ(app::account_index.cells[6].account_number, 4100);
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.accounts[5].credit_total, 25) << "the entry is posted to the new record";
  EXPECT_EQ(test_support::invariant_report(after), "");
}

// A header that counts more accounts than the file holds: appending where
// the header says would leave a hole, appending after the last record
// would lower the count. Nothing is written.
TEST(AccountCreation, AFileShorterThanItsHeaderTakesNoNewAccount) {
  CompanyFixture before = vosk_test::basic_company();
  // The header claims 6 accounts while the file holds 4.
  before.account_count = 6;
  EngineHarness engine(before, kDateKeys + " \"4100\" <Enter> <Esc> <Esc>");
  const test_support::Bytes accounts_before = test_support::read_file_bytes(engine.path() + "/MASDAT.001");
  run_posting_loop();
  EXPECT_EQ(engine.messages(), std::vector<std::string>{text_line(210)});
  EXPECT_EQ(test_support::read_file_bytes(engine.path() + "/MASDAT.001"), accounts_before);
}

TEST(AccountEditing, F11RenamesThePanelsAccountAndDatesItsSide) {
  struct Case {
    const char* name;
    std::string accounts;  // keys up to F11 in an account field
    std::int32_t account;
    int slot;
    bool debit;
  };
  const Case cases[] = {
      {"debit side", "\"1000\" <F11>", 1000, 1, true},
      {"credit side", "\"1100\" <Enter> \"3200\" <F11>", 3200, 4, false},
  };
  for (const auto& c : cases) {
    CompanyFixture before = vosk_test::basic_company();
    // Both dates start in January, so changing either side shows.
    before.account(c.account)->last_debit_date = pack_date(1, 1, 2024);
    before.account(c.account)->last_credit_date = pack_date(2, 1, 2024);
    EngineHarness engine(before, kDateKeys + " " + c.accounts + " \"Till\" <Enter>" +
                                     " <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>" +
                                     " <Enter> <Enter> <Esc> <Esc>");
    // Copied before the run to compare every other cell afterwards.
    const records::AccountIndex index_before = app::account_index;
    run_posting_loop();

    const CompanyFixture after = engine.load();
    records::AccountRecord expected = *before.account(c.account);
    test_support::put_slot_text(expected.account_name, "Till");
    (c.debit ? expected.last_debit_date : expected.last_credit_date) = kDate;
    EXPECT_EQ(record_differences(after.accounts[static_cast<std::size_t>(c.slot - 1)], expected), "") << c.name;
    for (int slot = 1; slot < 5; ++slot) {
      const auto s = static_cast<std::size_t>(slot);
      if (slot == c.slot) {
        EXPECT_EQ(name_key(slot), "Till") << c.name;
      } else {
        // The untouched cells are compared byte for byte, not field by field.
        EXPECT_EQ(std::memcmp(&app::account_index.cells[s], &index_before.cells[s], sizeof index_before.cells[s]), 0)
            << c.name << ": cell " << slot;
      }
    }
    records::AccountFileHeader header = before.account_header;
    header.account_count = 4;
    // The count stays 4: the edit rewrites a record and adds none.
    header.state_word = records::AccountFileState::account_edited_in_entry;
    EXPECT_EQ(record_differences(after.account_header, header), "") << c.name;
    EXPECT_EQ(after.accounts.size(), 4u) << c.name;
  }
}

TEST(AccountEditing, EmptyTextsKeepTheCodesButNotTheVatCode) {
  CompanyFixture before = vosk_test::basic_company();
  records::AccountRecord& cash = *before.account(1000);
  cash.currency_index = 1;
  cash.category_code = 12;
  cash.second_code = 34;
  cash.third_code = 56;
  cash.default_vat_code = 7;
  // Tab ends a field with an empty text.
  EngineHarness engine(before, kDateKeys + " \"1000\" <F11> <Tab> <Tab> <Tab> \"99\" <Enter> <Tab> <Tab> <Esc> <Esc>");
  run_posting_loop();
  const CompanyFixture after = engine.load();
  records::AccountRecord expected = cash;
  expected.second_code = 99;
  // The VAT code left empty becomes 0, while the codes left empty keep 12 and 56.
  expected.default_vat_code = 0;
  expected.last_debit_date = kDate;
  EXPECT_EQ(record_differences(after.accounts[0], expected), "");
}

TEST(AccountEditing, AbandonedOrOnAnEmptySideNothingIsWritten) {
  const std::string cases[] = {
      "\"1000\" <F11> <Esc>",
      "\"1000\" <F11> \"Till\" <Enter> <Enter> <Enter> <Esc>",
      "\"1000\" <F11> <Up>",
      "\"0\" <F11> <F11>",
  };
  for (const auto& keys : cases) {
    EngineHarness engine(vosk_test::basic_company(), kDateKeys + " " + keys + " <Esc> <Esc>");
    const test_support::Bytes accounts_before = test_support::read_file_bytes(engine.path() + "/MASDAT.001");
    const records::AccountIndex index_before = app::account_index;
    run_posting_loop();
    EXPECT_EQ(test_support::read_file_bytes(engine.path() + "/MASDAT.001"), accounts_before) << keys;
    // The whole index, slot count included, is compared byte for byte.
    EXPECT_EQ(std::memcmp(&app::account_index, &index_before, sizeof index_before), 0) << keys;
  }
}

}  // namespace
