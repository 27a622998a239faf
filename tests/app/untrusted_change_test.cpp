// A change file is input like any file of the data directory: one that
// names files outside its company, or that is damaged, is refused at the
// start of a program on the company (its line names the change file, the
// program ends), and nothing is touched: not the company, not the files
// it names, not the change file. A file cut short is put back or removed
// as ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/company_change.h"
#include "console/change_file.h"
#include "console/guarded_change.h"
#include "console/record_file.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::TempDir;

// Every file under the test's directory, by its path below it (the lock
// file of the company holds means nothing).
std::map<std::string, Bytes> tree(const TempDir& root) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::recursive_directory_iterator(root.path()))
    if (entry.is_regular_file() && entry.path().filename() != "COMPANY.LCK")
      files[fs::relative(entry.path(), root.path()).string()] = test_support::read_file_bytes(entry.path().string());
  return files;
}

// The test's directory: the data directory "data" with companies 001 and
// 002, and beside it "outside" with a file of no company.
struct Layout {
  TempDir root;
  std::string data = root.path() + "/data";
  std::string outside = root.path() + "/outside";
  std::string in_data(const std::string& name) const { return data + "/" + name; }
  std::string change_file() const { return in_data("CHANGE.001"); }

  Layout() {
    fs::create_directories(data);
    fs::create_directories(outside);
    for (const char* number : {"001", "002"}) {
      test_support::CompanyFixture company;
      company.company_number = number;
      company.add_account(1000, "Cash");
      company.add_account(2000, "Bank");
      company.add_account(3000, "Sales");
      company.add_entry(0, 1000, 2000, 12, "One");
      company.write(data);
    }
    test_support::write_file(outside + "/ledger.txt", std::string(600, 'L'));
    const std::string texts = "VOSK.ENG";
    fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/" + texts, in_data(texts));
  }
};

// The bytes of the change file a change leaves when it stops after `work`:
// the change is then undone, so that every file stands as before; `after`
// then lays out what the stopped change would have left.
Bytes stopped_change(const std::string& path, const std::function<void(console::GuardedChange&)>& plan,
                     const std::function<void(console::GuardedChange&)>& work, int kind = 7) {
  console::GuardedChange change;
  plan(change);
  EXPECT_TRUE(change.begin(path, kind));
  work(change);
  const Bytes bytes = test_support::read_file_bytes(path);
  EXPECT_TRUE(change.undo());
  return bytes;
}

void write_over(console::RecordFile& file, long offset, long size) {
  const std::string over(static_cast<std::size_t>(size), '#');
  ASSERT_TRUE(file.write_at(offset, over.data(), over.size()));
}

// Where the five writes of a change of the chart go: apart, and all within
// the chart of four records as it stood.
constexpr long kStretches[] = {0, 200, 400, 600, 800};

// A genuine change of company 001's chart with five region parts, each
// sealed (and written over) before the next is kept.
Bytes five_part_change(const Layout& l) {
  console::RecordFile accounts;
  EXPECT_TRUE(accounts.open(l.in_data("MASDAT.001"), "rb+"));
  return stopped_change(
      l.change_file(), [&](console::GuardedChange& c) { c.guard(accounts); },
      [&](console::GuardedChange&) {
        for (int n = 0; n < 5; ++n) write_over(accounts, kStretches[n], 100);
      },
      static_cast<int>(app::ChangeKind::posting));
}

// Where each part of a change file begins.
std::vector<long> part_offsets(const Bytes& file) {
  std::vector<long> at;
  for (long p = 0; p + static_cast<long>(console::kChangePartHead) <= static_cast<long>(file.size());) {
    at.push_back(p);
    p += static_cast<long>(console::kChangePartHead + console::kChangePartTail +
                           console::get_u64(file.data() + p + 8));
  }
  return at;
}

test_support::ProgramResult start_vosk(const Layout& l) {
  test_support::ProgramRun run = test_support::company_program_run("vosk", l.data, "\"0\"");
  run.snapshot_on_bell = true;
  return test_support::run_program(run);
}

bool shown(const test_support::ProgramResult& result, const std::string& text) {
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    for (const auto& row : shot.rows)
      if (row.find(text) != std::string::npos) return true;
  return false;
}

std::string vosk_line(const std::string& text) {
  for (int n = 0; n < 300; ++n)
    if (test_support::shipped_text_line("VOSK.ENG", n) == text) return text;
  ADD_FAILURE() << "no line " << text;
  return text;
}

struct Crafted {
  const char* what;
  std::function<Bytes(Layout&)> make;  // the change file's bytes; may lay out more files
};

TEST(UntrustedChange, AChangeFileNamingFilesOutsideItsCompanyOrDamagedIsRefusedAndNothingIsTouched) {
  const std::vector<Crafted> cases = {
      {"a file outside the data directory that the change made",
       [](Layout& l) {
         const std::string ledger = l.outside + "/made.txt";
         const Bytes bytes =
             stopped_change(l.change_file(), [&](console::GuardedChange& c) { c.creates(ledger); }, [](auto&) {});
         test_support::write_file(ledger, "the firm's notes");
         return bytes;
       }},
      {"a path with .. written over in place",
       [](Layout& l) {
         console::RecordFile ledger;
         EXPECT_TRUE(ledger.open(l.data + "/../outside/ledger.txt", "rb+"));
         const Bytes bytes = stopped_change(
             l.change_file(), [&](console::GuardedChange& c) { c.guard(ledger); },
             [&](console::GuardedChange&) { write_over(ledger, 0, 300); });
         test_support::write_file(l.outside + "/ledger.txt", std::string(900, 'N'));
         return bytes;
       }},
      {"company 002's chart and journal",
       [](Layout& l) {
         console::RecordFile accounts, journal;
         EXPECT_TRUE(accounts.open(l.in_data("MASDAT.002"), "rb+"));
         EXPECT_TRUE(journal.open(l.in_data("VOSKNA.002"), "rb+"));
         return stopped_change(
             l.change_file(),
             [&](console::GuardedChange& c) {
               c.guard(accounts);
               c.guard(journal);
             },
             [&](console::GuardedChange&) {
               write_over(accounts, 256, 256);
               write_over(journal, 128, 300);
             });
       }},
      {"company 002's own change file, copied",
       [](Layout& l) {
         console::RecordFile journal;
         EXPECT_TRUE(journal.open(l.in_data("VOSKNA.002"), "rb+"));
         const Bytes bytes = stopped_change(
             l.in_data("CHANGE.002"), [&](console::GuardedChange& c) { c.guard(journal); },
             [&](console::GuardedChange&) { write_over(journal, 128, 128); },
             static_cast<int>(app::ChangeKind::posting));
         return bytes;
       }},
      {"a decided replacement between two outside files",
       [](Layout& l) {
         const std::string target = l.outside + "/ledger.txt", working = l.outside + "/other.txt",
                           aside = l.outside + "/aside.txt";
         const Bytes bytes = stopped_change(
             l.change_file(), [&](console::GuardedChange& c) { c.replaces(target, working, aside); },
             [](console::GuardedChange& c) { EXPECT_TRUE(c.decide()); });
         test_support::write_file(working, "another file");
         return bytes;
       }},
      {"a damaged region part 2 of 5, whole parts after it",
       [](Layout& l) {
         Bytes bytes = five_part_change(l);
         bytes[static_cast<std::size_t>(part_offsets(bytes).at(2)) + console::kChangePartHead + 40] ^= 0x01;
         return bytes;
       }},
      {"a damaged plan, whole parts after it",
       [](Layout& l) {
         Bytes bytes = five_part_change(l);
         bytes[console::kChangePartHead + 20] ^= 0x10;
         return bytes;
       }},
      {"a huge length in part 3 of 5",
       [](Layout& l) {
         Bytes bytes = five_part_change(l);
         console::put_u64(bytes.data() + part_offsets(bytes).at(3) + 8, std::uint64_t{1} << 60);
         return bytes;
       }},
      {"a change file of the earlier layout",
       [](Layout&) {
         Bytes bytes(200, 0);
         console::put_u32(bytes.data(), console::kEarlierPartMark);
         return bytes;
       }},
      {"a file that is no change file", [](Layout&) { return Bytes{'h', 'e', 'l', 'l', 'o'}; }},
  };
  for (const Crafted& c : cases) {
    Layout l;
    const Bytes crafted = c.make(l);
    fs::remove(l.in_data("CHANGE.002"));
    test_support::write_file_bytes(l.change_file(), crafted);
    const auto before = tree(l.root);
    const auto result = start_vosk(l);
    EXPECT_EQ(result.exit_status, 255) << c.what;
    EXPECT_TRUE(shown(result, vosk_line("Cannot be trusted, kept:") + " CHANGE.001")) << c.what;
    EXPECT_TRUE(tree(l.root) == before) << c.what << ": a file was touched";
  }
}

// A file cut short was never relied on: an empty one goes without a word;
// one whose last part is torn is put back from the parts before it.
TEST(UntrustedChange, AFileCutShortIsStillPutBackOrRemoved) {
  {
    Layout l;
    const auto company = test_support::read_file_bytes(l.in_data("MASDAT.001"));
    test_support::write_file(l.change_file(), "");
    const auto result = start_vosk(l);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_FALSE(shown(result, "Cannot be trusted"));
    EXPECT_FALSE(fs::exists(l.change_file()));
    EXPECT_EQ(test_support::read_file_bytes(l.in_data("MASDAT.001")), company);
  }
  {
    Layout l;
    const auto company = test_support::read_file_bytes(l.in_data("MASDAT.001"));
    const Bytes whole = five_part_change(l);
    ASSERT_EQ(part_offsets(whole).size(), 6u);
    const long last = part_offsets(whole).back();
    // Four records written over, each after its part was on the disk; the
    // fifth part torn as a power cut may leave it, its write never made.
    console::RecordFile accounts;
    ASSERT_TRUE(accounts.open(l.in_data("MASDAT.001"), "rb+"));
    for (int n = 0; n < 4; ++n) write_over(accounts, kStretches[n], 100);
    ASSERT_TRUE(accounts.close());
    test_support::write_file_bytes(l.change_file(), Bytes(whole.begin(), whole.begin() + last + 50));
    const auto result = start_vosk(l);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(shown(result, vosk_line("Not finished, put back:") + " " + vosk_line("posting")));
    EXPECT_FALSE(fs::exists(l.change_file()));
    EXPECT_EQ(test_support::read_file_bytes(l.in_data("MASDAT.001")), company);
  }
}

}  // namespace
