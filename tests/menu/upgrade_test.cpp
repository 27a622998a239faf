// Raising the template and old company records to the current version,
// and the conversion of an old company's accounts and journal files,
// which leaves the old files as they were whenever it cannot finish.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "menu/menu_test_support.h"
#include "records/packed_date.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using menu_test::login_keys;
using menu_test::prepare_installation;
using menu_test::run_taviro;
using test_support::Bytes;
using test_support::f64_at;
using test_support::i16_at;
using test_support::i32_at;
using test_support::read_file_bytes;
using test_support::TempDir;
using test_support::text_at;
using test_support::u32_at;
using test_support::write_file_bytes;

// Little-endian fields written into a byte image.
template <typename T>
void put(Bytes& bytes, std::size_t offset, T value) {
  // The caller keeps offset plus sizeof value within the image; the bytes written are the host's
  // own representation of T.
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A text and its NUL; the bytes after the NUL stay.
void put_text(Bytes& bytes, std::size_t offset, const std::string& text) {
  // text.size() + 1 bytes are copied, so the caller keeps the text with its NUL inside the field.
  std::memcpy(bytes.data() + offset, text.c_str(), text.size() + 1);
}

// An old record image at the given version: printer codes, profiles and
// class map filled with distinct bytes, and a text in every field that a
// step moves or empties.
Bytes old_record(const Bytes& base, int version, int code_layout) {
  Bytes r = base;
  // Bytes 544 to 863 get (i * 37 + 11) mod 256, so a byte moved to another offset no longer
  // matches what was there; byte 544 gets 171.
  for (std::size_t i = 544; i < 864; ++i) r[i] = static_cast<unsigned char>(i * 37 + 11);
  // Bytes 870 to 921 likewise get (i * 13 + 5) mod 256.
  for (std::size_t i = 870; i < 922; ++i) r[i] = static_cast<unsigned char>(i * 13 + 5);
  put_text(r, 0, "Title six");
  put_text(r, 224, "pw");
  put_text(r, 256, "Old note line");
  put_text(r, 288, "Old title");
  put_text(r, 320, "Old text");
  put_text(r, 352, "Old device");
  put_text(r, 922, "Print note");
  // Byte 945 holds the code layout and byte 869 the version.
  r[945] = static_cast<unsigned char>(code_layout);
  r[869] = static_cast<unsigned char>(version);
  return r;
}

// The steps, written out byte by byte from the layouts they convert.
void expect_codes_moved(Bytes& r) {
  const Bytes old = r;
  // Slot j of 16 bytes at 544 + 16j gives its first 8 bytes to 544 + 8j, reading from the
  // untouched copy; for j = 1, bytes 560 to 567 go to 552 to 559, and slot 0 stays where it is.
  for (std::size_t j = 1; j < 20; ++j)
    std::memcpy(r.data() + 544 + 8 * j, old.data() + 544 + 16 * j, 8);
  // The 160 compacted bytes are then copied to 704, so 704 to 863 repeat 544 to 703.
  std::memcpy(r.data() + 704, r.data() + 544, 160);
}
// Each step applies to every version below its number, in order: below 2 the title and texts move
// and the two devices become lpt1 and lpt2, below 3 the field at 288 gets the operations password,
// below 4 the byte at 256 is cleared. For versions 0 and 1 the field at 288 thus takes "Old text"
// and then the password.
void expect_steps_2_to_4(Bytes& r, int version) {
  if (version < 2) {
    put_text(r, 0, "Old title");
    put_text(r, 288, "Old text");
    put_text(r, 320, "lpt1");
    put_text(r, 352, "lpt2");
  }
  if (version < 3) put_text(r, 288, menu_test::kOperationsPassword);
  if (version < 4) r[256] = 0;
}

Bytes expected_template(const Bytes& old, int version) {
  Bytes r = old;
  // Only version 0 reads the layout byte: layout 0 has its codes moved, layout 1 keeps them, and
  // both end with layout 0.
  if (version == 0) {
    if (r[945] == 0) expect_codes_moved(r);
    r[945] = 0;
  }
  expect_steps_2_to_4(r, version);
  // Every template ends at 6; from 5 or 6 only this byte can differ.
  r[869] = 6;
  return r;
}

Bytes expected_company(const Bytes& old, int version) {
  Bytes r = old;
  // Versions 5 and 6 stay as they are, version byte included.
  if (version >= 5) return r;
  if (version == 0) {
    // A company at version 0 has its codes moved whatever its layout byte says.
    expect_codes_moved(r);
    // Every second byte is kept: 870 to 877 take 870, 872, up to 884, and 878 to 885 take 886 to
    // 900; for j = 1, byte 871 takes old byte 872.
    for (std::size_t j = 0; j < 8; ++j) {
      r[870 + j] = old[870 + 2 * j];
      r[878 + j] = old[886 + 2 * j];
    }
    // Bytes 902 to 911 take the even bytes 902 to 920, and the ten bytes after them are cleared.
    for (std::size_t j = 0; j < 10; ++j) r[902 + j] = old[902 + 2 * j];
    for (std::size_t j = 912; j < 922; ++j) r[j] = 0;
  }
  expect_steps_2_to_4(r, version);
  r[922] = 0;  // print note
  // A company ends at version 5, not at the template's 6.
  r[869] = 5;
  return r;
}

// Old accounts and journal files holding their headers only.
void write_empty_old_files(const TempDir& dir, const std::string& number) {
  // Each file holds one header record: 128 bytes for the old accounts, 96 for the old journal.
  write_file_bytes(dir.file("MASDAT." + number), Bytes(128, 0));
  write_file_bytes(dir.file("VOSKNA." + number), Bytes(96, 0));
}

// Every version from 0 to 6 is written into the template, and after a start that leaves at once
// the file must equal what expected_template predicts.
TEST(VersionSteps, TheTemplateIsRaisedToSixFromEveryVersion) {
  for (int version = 0; version <= 6; ++version) {
    for (int layout : {0, 1}) {
      // The layout byte only matters at version 0, so the other versions run with layout 0 alone.
      if (version > 0 && layout == 1) continue;
      TempDir dir;
      prepare_installation(dir.path());
      // The shipped template image is the base, so every field the helper does not set keeps its
      // shipped value.
      const Bytes old = old_record(read_file_bytes(dir.file("DITTA.DEF")), version, layout);
      write_file_bytes(dir.file("DITTA.DEF"), old);
      EXPECT_EQ(run_taviro(dir.path(), "<Esc>").exit_status, 0);
      EXPECT_EQ(read_file_bytes(dir.file("DITTA.DEF")), expected_template(old, version))
          << "version " << version << ", code layout " << layout;
    }
  }
}

TEST(VersionSteps, ACompanyIsRaisedToFiveAtItsLogin) {
  for (int version = 0; version <= 6; ++version) {
    TempDir dir;
    prepare_installation(dir.path());
    const Bytes old = old_record(read_file_bytes(dir.file("DITTA.DEF")), version, 1);
    write_file_bytes(dir.file("DITTA.001"), old);
    // Below 5 the company comes with old-size files for the login to convert; from 5 on, the files
    // already have the current header sizes, 256 and 128 bytes, and must keep them.
    if (version < 5) {
      write_empty_old_files(dir, "001");
    } else {
      write_file_bytes(dir.file("MASDAT.001"), Bytes(256, 0));
      write_file_bytes(dir.file("VOSKNA.001"), Bytes(128, 0));
    }
    // The login enters company 001, and "0" <Enter> leaves the menu.
    const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "\"0\" <Enter>");
    EXPECT_EQ(result.exit_status, 0) << "version " << version;
    EXPECT_EQ(read_file_bytes(dir.file("DITTA.001")), expected_company(old, version)) << "version " << version;
    // Either way a single header record of the current size remains.
    EXPECT_EQ(read_file_bytes(dir.file("MASDAT.001")).size(), 256u) << "version " << version;
    EXPECT_EQ(read_file_bytes(dir.file("VOSKNA.001")).size(), 128u) << "version " << version;
  }
}

// Without a usable operations password setting nothing old is raised: a
// setting file that cannot be read is said with its name and the reason,
// one that holds no valid password with the line alone.
TEST(VersionSteps, WithoutTheOperationsPasswordSettingNothingOldIsRaised) {
  const struct {
    const char* name;
    const char* setting;  // the file's content; nullptr: no file
    const char* message;
  } cases[] = {
      {"no setting file", nullptr, "Operations password not set operpass.def: file missing\n"},
      {"an empty setting file", "", "Operations password not set\n"},
      {"a password with a control character", "pass\tword\n", "Operations password not set\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    prepare_installation(dir.path());
    // The installation's setting file is removed, and a case writes its own only when it has
    // content to give.
    std::filesystem::remove(dir.file("operpass.def"));
    if (c.setting) test_support::write_file(dir.file("operpass.def"), c.setting);
    // A template at version 6 needs no setting; an old company does.
    const Bytes company = old_record(read_file_bytes(dir.file("DITTA.DEF")), 2, 1);
    write_file_bytes(dir.file("DITTA.001"), company);
    write_empty_old_files(dir, "001");
    auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "\"0\" <Enter>");
    // The login ends with status 255, and the record is left byte for byte.
    EXPECT_EQ(result.exit_status, 255);
    EXPECT_EQ(menu_test::messages_shown(result), c.message);
    EXPECT_EQ(read_file_bytes(dir.file("DITTA.001")), company);

    // The template is checked second: until now it was at 6 and needed no setting, while a
    // template at version 1 stops the start itself.
    const Bytes old_template = old_record(read_file_bytes(dir.file("DITTA.DEF")), 1, 1);
    write_file_bytes(dir.file("DITTA.DEF"), old_template);
    result = run_taviro(dir.path(), "<Esc>");
    EXPECT_EQ(result.exit_status, 255);
    EXPECT_EQ(menu_test::messages_shown(result), c.message);
    EXPECT_EQ(read_file_bytes(dir.file("DITTA.DEF")), old_template);
  }
}

// An old company 001 at version 4 with three accounts and three entries
// (and the scratch record after the last entry), built byte by byte.
struct OldCompany {
  // The images as written, kept to compare with after a run.
  Bytes record, accounts, journal;
};

OldCompany write_old_company(const TempDir& dir) {
  OldCompany c;
  c.record = old_record(read_file_bytes(dir.file("DITTA.DEF")), 4, 1);

  // Four records of 128 bytes: the header and three accounts.
  c.accounts = Bytes(4 * 128, 0);
  Bytes& a = c.accounts;
  put<double>(a, 32, 1.5);  // the suspense totals
  put<double>(a, 40, 2.5);
  put<double>(a, 48, 3.5);
  put<double>(a, 56, 4.5);
  put_text(a, 72, "Header text");
  // The count matches the three account records; a larger count is one of the damage cases.
  put<std::int16_t>(a, 106, 3);  // account count
  put<std::int16_t>(a, 122, 7);  // state word
  struct Account {
    const char* number;
    std::int16_t currency;
  };
  // The numbers are text, " -42x" with a leading space and a trailing letter, and the conversion
  // is expected to read 1020, -42 and 12345678; currency 12 is expected to become 0, while 3 and
  // 11 stay.
  const Account accounts[] = {{"1020", 12}, {" -42x", 3}, {"12345678", 11}};
  for (std::size_t i = 1; i <= 3; ++i) {
    const std::size_t o = 128 * i;
    std::memcpy(a.data() + o, accounts[i - 1].number, std::strlen(accounts[i - 1].number));
    put<std::uint32_t>(a, o + 8, records::pack_date(5, static_cast<int>(i), 2021));
    put<std::uint32_t>(a, o + 12, records::pack_date(6, static_cast<int>(i), 2021));
    put<std::int32_t>(a, o + 16, 0);
    put<std::int32_t>(a, o + 24, static_cast<std::int32_t>(i));
    put<std::int32_t>(a, o + 28, static_cast<std::int32_t>(i + 1));
    for (std::size_t k = 0; k < 5; ++k) put<double>(a, o + 32 + 8 * k, 100.25 * i + k);
    put_text(a, o + 72, "Account " + std::to_string(i));
    put<std::int16_t>(a, o + 104, accounts[i - 1].currency);
    put<std::int16_t>(a, o + 106, static_cast<std::int16_t>(10 + i));
    for (std::size_t k = 0; k < 4; ++k) a[o + 108 + k] = static_cast<unsigned char>(20 + k);
    for (std::size_t k = 0; k < 8; ++k) put<std::int16_t>(a, o + 112 + 2 * k, static_cast<std::int16_t>(30 + k));
  }

  // Five records of 96 bytes: header, three entries and the scratch record, which lies past the
  // last index 3.
  c.journal = Bytes(5 * 96, 0);
  Bytes& j = c.journal;
  put<std::int32_t>(j, 4, 3);  // last index
  put<double>(j, 32, 12.5);    // open imbalance
  put_text(j, 56, "Journal head");
  j[94] = 2;  // archive state
  // Entries 1 and 2 carry codes 10 and 14, above 9; entry 3 has 9; the scratch record gets 0.
  const unsigned char vat_codes[] = {10, 14, 9, 0};
  for (std::size_t i = 1; i <= 4; ++i) {
    const std::size_t o = 96 * i;
    put<std::uint32_t>(j, o, records::pack_date(static_cast<int>(i), 4, 2021));
    put<std::int32_t>(j, o + 4, 1020);
    put<std::int32_t>(j, o + 8, -42);
    put<std::int32_t>(j, o + 12, static_cast<std::int32_t>(500 + i));
    for (std::size_t k = 0; k < 4; ++k) put<std::int32_t>(j, o + 16 + 4 * k, static_cast<std::int32_t>(i + k));
    for (std::size_t k = 0; k < 3; ++k) put<double>(j, o + 32 + 8 * k, 10.5 * i + k);
    put_text(j, o + 56, "Entry " + std::to_string(i));
    for (std::size_t k = 0; k < 3; ++k) put<std::int16_t>(j, o + 88 + 2 * k, static_cast<std::int16_t>(k + 1));
    // The high bit is set together with the entry's index, and the conversion is expected to carry
    // this byte over unchanged.
    j[o + 94] = static_cast<unsigned char>(0x80 | i);
    j[o + 95] = vat_codes[i - 1];
  }
  write_file_bytes(dir.file("DITTA.001"), c.record);
  write_file_bytes(dir.file("MASDAT.001"), c.accounts);
  write_file_bytes(dir.file("VOSKNA.001"), c.journal);
  return c;
}

void expect_zero(const Bytes& b, std::size_t from, std::size_t to, const std::string& what) {
  // Bytes from to to - 1 must be zero; each nonzero one is reported with its offset.
  for (std::size_t i = from; i < to; ++i) EXPECT_EQ(b[i], 0) << what << " byte " << i;
}

TEST(FileConversion, AnOldCompanysAccountsAndJournalBecomeCurrentRecords) {
  TempDir dir;
  prepare_installation(dir.path());
  const OldCompany old = write_old_company(dir);
  // Two entries carry a VAT code above 9: each is shown and a key awaited.
  const auto result =
      run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "<Screen> \"x\" <Screen> \"x\" \"0\" <Enter>");
  EXPECT_EQ(result.exit_status, 0);
  // Each <Screen> in the keys snapshots a VAT message before the "x" that answers it, so the last
  // two snapshots show the messages in the order of their entries.
  const auto shots = test_support::parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots[shots.size() - 2].text(23, 2, 32), "Error : VAT code(10/10), rec(1)");
  EXPECT_EQ(shots.back().text(23, 2, 32), "Error : VAT code(14/14), rec(2)");

  // The record itself is raised like any company at version 4.
  EXPECT_EQ(read_file_bytes(dir.file("DITTA.001")), expected_company(old.record, 4));

  const Bytes a = read_file_bytes(dir.file("MASDAT.001"));
  // Each accounts record doubles from 128 to 256 bytes; in the header the totals at 32 to 63 stay,
  // the text moves from 72 to 80, the count from 106 to 114, and the state word from 122 to 130.
  ASSERT_EQ(a.size(), 4u * 256);
  EXPECT_EQ(f64_at(a, 32), 1.5);
  EXPECT_EQ(f64_at(a, 56), 4.5);
  EXPECT_EQ(text_at(a, 80, 32), "Header text");
  EXPECT_EQ(i16_at(a, 114), 3);
  EXPECT_EQ(i16_at(a, 130), 7);
  const std::int32_t numbers[] = {1020, -42, 12345678};
  const std::int16_t currencies[] = {0, 3, 11};
  for (std::size_t i = 1; i <= 3; ++i) {
    const std::size_t o = 256 * i;
    const std::string what = "account " + std::to_string(i);
    // The number text becomes a 32-bit number at the record's start, followed by a zero word; the
    // name moves from 72 to 80, the fields at 104 to 127 move 8 bytes on, and a new zero double
    // sits at 72.
    EXPECT_EQ(i32_at(a, o), numbers[i - 1]) << what;
    EXPECT_EQ(i32_at(a, o + 4), 0) << what;
    EXPECT_EQ(u32_at(a, o + 8), records::pack_date(5, static_cast<int>(i), 2021)) << what;
    EXPECT_EQ(u32_at(a, o + 12), records::pack_date(6, static_cast<int>(i), 2021)) << what;
    EXPECT_EQ(i32_at(a, o + 24), static_cast<std::int32_t>(i)) << what;
    EXPECT_EQ(i32_at(a, o + 28), static_cast<std::int32_t>(i + 1)) << what;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(f64_at(a, o + 32 + 8 * k), 100.25 * i + k) << what;
    EXPECT_EQ(f64_at(a, o + 72), 0.0) << what;
    EXPECT_EQ(text_at(a, o + 80, 32), "Account " + std::to_string(i)) << what;
    // Currency 12 is expected as 0.
    EXPECT_EQ(i16_at(a, o + 112), currencies[i - 1]) << what;
    EXPECT_EQ(i16_at(a, o + 114), static_cast<std::int16_t>(10 + i)) << what;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(a[o + 116 + k], 20 + k) << what;
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(i16_at(a, o + 120 + 2 * k), 30 + static_cast<int>(k)) << what;
    // Bytes 136 to 255 of each account are new and zero.
    expect_zero(a, o + 136, o + 256, what);
  }

  const Bytes j = read_file_bytes(dir.file("VOSKNA.001"));
  // Each journal record grows from 96 to 128 bytes, and the scratch record past the last index is
  // dropped.
  ASSERT_EQ(j.size(), 4u * 128) << "records 0 to the last index";
  EXPECT_EQ(i32_at(j, 4), 3);
  EXPECT_EQ(f64_at(j, 32), 12.5);
  // The header text moves from 56 to 72 and the archive state from 94 to 110.
  EXPECT_EQ(text_at(j, 72, 32), "Journal head");
  EXPECT_EQ(j[110], 2);
  const unsigned char vat_codes[] = {0, 0, 9};
  for (std::size_t i = 1; i <= 3; ++i) {
    const std::size_t o = 128 * i;
    const std::string what = "entry " + std::to_string(i);
    EXPECT_EQ(u32_at(j, o), records::pack_date(static_cast<int>(i), 4, 2021)) << what;
    EXPECT_EQ(i32_at(j, o + 4), 1020) << what;
    EXPECT_EQ(i32_at(j, o + 8), -42) << what;
    EXPECT_EQ(i32_at(j, o + 12), static_cast<std::int32_t>(500 + i)) << what;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(i32_at(j, o + 16 + 4 * k), static_cast<std::int32_t>(i + k)) << what;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(f64_at(j, o + 32 + 8 * k), 10.5 * i + k) << what;
    // The 16 bytes at 56 are new and zero, and the old bytes 56 to 95 move 16 bytes on.
    expect_zero(j, o + 56, o + 72, what + " VAT amount and rate");
    EXPECT_EQ(text_at(j, o + 72, 32), "Entry " + std::to_string(i)) << what;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(i16_at(j, o + 104 + 2 * k), static_cast<int>(k + 1)) << what;
    EXPECT_EQ(j[o + 110], 0x80 | i) << what;
    // VAT codes above 9 become 0, so entries 1 and 2 hold 0 and entry 3 keeps 9.
    EXPECT_EQ(j[o + 111], vat_codes[i - 1]) << what;
    expect_zero(j, o + 112, o + 128, what);
  }
  // After a finished conversion the temporary and backup files are gone and TASSE.001 exists.
  for (const char* name : {"MASTMP.001", "GIOTMP.001", "MASOLD.001", "GIOOLD.001"})
    EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
  EXPECT_TRUE(std::filesystem::exists(dir.file("TASSE.001")));
}

// The old record, accounts and journal must equal their images byte for byte, and none of the
// temporary, backup or TASSE files may exist.
void expect_untouched(const TempDir& dir, const OldCompany& old, const std::string& why) {
  EXPECT_EQ(read_file_bytes(dir.file("DITTA.001")), old.record) << why;
  EXPECT_EQ(read_file_bytes(dir.file("MASDAT.001")), old.accounts) << why;
  EXPECT_EQ(read_file_bytes(dir.file("VOSKNA.001")), old.journal) << why;
  for (const char* name : {"MASTMP.001", "GIOTMP.001", "MASOLD.001", "GIOOLD.001", "TASSE.001"}) {
    // A directory named GIOTMP.001 is one a case created itself, so it is passed over.
    if (std::string(name) == "GIOTMP.001" && std::filesystem::is_directory(dir.file(name))) continue;
    EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << why << ": " << name;
  }
}

TEST(FileConversion, AConversionThatCannotFinishLeavesTheOldFiles) {
  struct Case {
    std::string why;
    // A lambda without captures converts to this function pointer; it may change the images, so
    // expect_untouched compares with the damaged files.
    void (*damage)(const TempDir& dir, OldCompany& old);
    std::string keys_after_login;
    std::string message;
  };
  // The cases stop at different points: <Esc> answers the first VAT message, two "x" pass both
  // messages so the failure comes afterwards, and the last two cases fail before any message.
  const std::vector<Case> cases = {
      {"Esc after the VAT code message", [](const TempDir&, OldCompany&) {}, "<Esc>", "Conversion abandoned"},
      {"the new journal cannot be made",
       [](const TempDir& dir, OldCompany&) { std::filesystem::create_directory(dir.file("GIOTMP.001")); },
       "\"x\" \"x\"",
       "Cannot write converted files"},
      {"the journal counts more records than it holds",
       [](const TempDir& dir, OldCompany& old) {
         // A last index of 5 needs records 0 to 5, six records, but the file holds five.
         put<std::int32_t>(old.journal, 4, 5);
         write_file_bytes(dir.file("VOSKNA.001"), old.journal);
       },
       "\"x\" \"x\"", "Old journal file is damaged"},
      {"the accounts count more records than they hold",
       [](const TempDir& dir, OldCompany& old) {
         // A count of 4 needs five records with the header, but the file holds four.
         put<std::int16_t>(old.accounts, 106, 4);
         write_file_bytes(dir.file("MASDAT.001"), old.accounts);
       },
       "", "Old accounts file is damaged"},
      {"the journal is shorter than its header",
       [](const TempDir& dir, OldCompany& old) {
         // 50 bytes is less than the 96-byte header.
         old.journal.resize(50);
         write_file_bytes(dir.file("VOSKNA.001"), old.journal);
       },
       "", "Old journal file is damaged"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    prepare_installation(dir.path());
    OldCompany old = write_old_company(dir);
    c.damage(dir, old);
    const auto result =
        run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + c.keys_after_login + " \"0\" <Enter>");
    // Every case ends with status 255 and a single message.
    EXPECT_EQ(result.exit_status, 255) << c.why;
    EXPECT_EQ(menu_test::messages_shown(result), c.message + "\n") << c.why;
    expect_untouched(dir, old, c.why);
  }
}

TEST(FileConversion, AReadOnlyDataDirectoryLeavesTheOldFiles) {
  TempDir dir;
  prepare_installation(dir.path());
  const OldCompany old = write_old_company(dir);
  const auto run =
      menu_test::run_taviro_read_only(dir.path(), login_keys("", "001", "anna", "pw") + "\"x\" \"x\" \"0\" <Enter>");
  // When run_taviro_read_only gives back no result, the test is skipped.
  if (!run) GTEST_SKIP() << "setpriv is needed to drop the superuser's right";
  const auto& result = *run;
  // On failure the program's error output is shown.
  EXPECT_EQ(result.exit_status, 255) << result.stderr_text;
  EXPECT_EQ(menu_test::messages_shown(result), "Cannot write converted files\n");
  expect_untouched(dir, old, "read-only directory");
}

}  // namespace
