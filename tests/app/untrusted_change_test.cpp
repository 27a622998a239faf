// A change file is input like any file of the data directory: one that
// names files outside its company, or that is damaged, is refused at the
// start of a program on the company (its line names the change file, the
// program ends), and nothing is touched: not the company, not the files
// it names, not the change file. A file cut short is put back or removed
// as ever.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/company_change.h"
#include "console/change_file.h"
#include "console/change_recovery.h"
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
// sealed (and written over) before the next is kept: the plan, then each
// region and its seal, twice over.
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

// The first `stretches` writes of that change made over the chart at
// `path`, as a stop after them leaves it.
void write_over_chart(const std::string& path, int stretches) {
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(path, "rb+"));
  for (int n = 0; n < stretches; ++n) write_over(accounts, kStretches[n], 100);
  ASSERT_TRUE(accounts.close());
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

// A plan as a change writes it, with the seal after it.
Bytes sealed_plan(const console::ChangePlan& plan) {
  const std::uint64_t nonce = 0x5EED5EED5EEDull;
  Bytes bytes = console::plan_part(plan, {nonce, 0});
  const Bytes seal = console::seal_part(1, {nonce, bytes.size()});
  bytes.insert(bytes.end(), seal.begin(), seal.end());
  return bytes;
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
         bytes[static_cast<std::size_t>(part_offsets(bytes).at(4)) + console::kChangePartHead + 40] ^= 0x01;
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
         console::put_u64(bytes.data() + part_offsets(bytes).at(7) + 8, std::uint64_t{1} << 60);
         return bytes;
       }},
      {"a change file of the earlier layout",
       [](Layout&) {
         Bytes bytes(200, 0);
         console::put_u32(bytes.data(), console::kEarlierPartMarks[1]);
         return bytes;
       }},
      {"a file that is no change file", [](Layout&) { return Bytes{'h', 'e', 'l', 'l', 'o'}; }},
      {"the company's files named in another case, strangers of those names beside them",
       [](Layout& l) {
         test_support::write_file(l.in_data("voskna.001"), "a stranger's notes");
         test_support::write_file(l.in_data("masdat.001"), "another stranger's");
         console::ChangePlan plan;
         plan.kind = static_cast<int>(app::ChangeKind::posting);
         plan.files = {{"voskna.001", -1}, {"masdat.001", 0}};
         return sealed_plan(plan);
       }},
      {"a working name that is a link to a file outside, written in place",
       [](Layout& l) {
         fs::create_symlink(l.outside + "/ledger.txt", l.in_data("MASDAT.001.new"));
         console::ChangePlan plan;
         plan.kind = static_cast<int>(app::ChangeKind::import);
         plan.files = {{"MASDAT.001.new", 0}};
         return sealed_plan(plan);
       }},
      {"a working name that is a link to a file outside, made by the change",
       [](Layout& l) {
         fs::create_symlink(l.outside + "/ledger.txt", l.in_data("VOSKNA.001.new"));
         console::ChangePlan plan;
         plan.kind = static_cast<int>(app::ChangeKind::import);
         plan.files = {{"VOSKNA.001.new", -1}};
         return sealed_plan(plan);
       }},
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
    // The plan, then each region with the seal (twice over) after it.
    ASSERT_EQ(part_offsets(whole).size(), 16u);
    const long last = part_offsets(whole).at(13);
    ASSERT_EQ(whole[static_cast<std::size_t>(last) + 4], static_cast<unsigned char>(console::ChangePart::region));
    // Four records written over, each after its part was on the disk; the
    // fifth part torn as a power cut may leave it, its write never made.
    write_over_chart(l.in_data("MASDAT.001"), 4);
    test_support::write_file_bytes(l.change_file(), Bytes(whole.begin(), whole.begin() + last + 50));
    const auto result = start_vosk(l);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(shown(result, vosk_line("Not finished, put back:") + " " + vosk_line("posting")));
    EXPECT_FALSE(fs::exists(l.change_file()));
    EXPECT_EQ(test_support::read_file_bytes(l.in_data("MASDAT.001")), company);
  }
}

// Nothing stands in for work that no seal covers: a half-written posting
// with a whole outcome appended (its nonce, its place) but no seal over
// it is put back from its sealed parts all the same.
TEST(UntrustedChange, AnOutcomeNoSealCoversStandsInForNoWork) {
  Layout l;
  const auto company = test_support::read_file_bytes(l.in_data("MASDAT.001"));
  Bytes bytes = five_part_change(l);
  write_over_chart(l.in_data("MASDAT.001"), 5);
  const std::uint64_t nonce = console::get_u64(bytes.data() + 16);
  const Bytes outcome = console::small_part(console::ChangePart::outcome, {1}, {nonce, bytes.size()});
  bytes.insert(bytes.end(), outcome.begin(), outcome.end());
  test_support::write_file_bytes(l.change_file(), bytes);
  const auto result = start_vosk(l);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(shown(result, vosk_line("Not finished, put back:") + " " + vosk_line("posting")));
  EXPECT_FALSE(fs::exists(l.change_file()));
  EXPECT_EQ(test_support::read_file_bytes(l.in_data("MASDAT.001")), company);
}

// A change put back by a start that was stopped before its line keeps its
// outcome, sealed, for the next start, which only tells it: the files it
// named are no longer asked after, so that a drive mapped elsewhere since
// refuses nothing. The same file with no outcome noted is refused.
TEST(UntrustedChange, AChangeWhoseOutcomeIsNotedIsToldWhateverItsFilesAreNow) {
  for (const bool noted : {true, false}) {
    Layout l;
    const std::string ledger = l.outside + "/ledger.txt";
    console::RecordFile file;
    ASSERT_TRUE(file.open(ledger, "rb+"));
    const Bytes bytes = stopped_change(
        l.change_file(), [&](console::GuardedChange& c) { c.guard(file); },
        [&](console::GuardedChange&) { write_over(file, 0, 300); }, static_cast<int>(app::ChangeKind::posting));
    ASSERT_TRUE(file.close());
    test_support::write_file_bytes(l.change_file(), bytes);
    if (noted) {
      // Put back where the ledger was the company's then.
      const auto back = console::recover_change(l.change_file(), console::ChangeScope({ledger}),
                                                console::RecoveryDirection::as_planned, console::AfterRecovery::note);
      ASSERT_EQ(back.outcome, console::ChangeRecovery::Outcome::undone);
      ASSERT_TRUE(fs::exists(l.change_file()));
    }
    const auto result = start_vosk(l);
    if (noted) {
      EXPECT_EQ(result.exit_status, 0);
      EXPECT_TRUE(shown(result, vosk_line("Not finished, put back:") + " " + vosk_line("posting")));
      EXPECT_FALSE(fs::exists(l.change_file()));
    } else {
      EXPECT_EQ(result.exit_status, 255);
      EXPECT_TRUE(shown(result, vosk_line("Cannot be trusted, kept:") + " CHANGE.001"));
      EXPECT_TRUE(fs::exists(l.change_file()));
    }
  }
}

// Names are taken as the disk spells them: a company whose files came in
// lower case is put back from its own change file (whose plan spells them
// so), while the same names for strangers beside the company's files are
// refused above.
TEST(UntrustedChange, ACompanyWhoseFilesAreSpeltInLowerCaseIsPutBack) {
  Layout l;
  fs::rename(l.in_data("MASDAT.001"), l.in_data("masdat.001"));
  const auto company = test_support::read_file_bytes(l.in_data("masdat.001"));
  const Bytes whole = five_part_change(l);
  write_over_chart(l.in_data("masdat.001"), 5);
  test_support::write_file_bytes(l.change_file(), whole);
  const auto result = start_vosk(l);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(shown(result, vosk_line("Not finished, put back:") + " " + vosk_line("posting")));
  EXPECT_FALSE(fs::exists(l.change_file()));
  EXPECT_EQ(test_support::read_file_bytes(l.in_data("masdat.001")), company);
}

// A link at the change file's name is no change file of the suite's:
// refused, and nothing is read, cut or written through it, whether it
// leads to a file (here a genuine change file of the company) or nowhere.
TEST(UntrustedChange, AChangeFileThatIsALinkIsRefusedAndNothingIsDoneThroughIt) {
  for (const bool dangling : {false, true}) {
    Layout l;
    const std::string outside = l.outside + "/change.bin";
    if (!dangling) test_support::write_file_bytes(outside, five_part_change(l));
    fs::create_symlink(outside, l.change_file());
    const auto before = tree(l.root);
    const auto result = start_vosk(l);
    EXPECT_EQ(result.exit_status, 255) << dangling;
    EXPECT_TRUE(shown(result, vosk_line("Cannot be trusted, kept:") + " CHANGE.001")) << dangling;
    EXPECT_TRUE(tree(l.root) == before) << dangling << ": a file was touched";
    EXPECT_TRUE(fs::is_symlink(l.change_file())) << dangling;
    EXPECT_EQ(fs::exists(outside), !dangling);
  }
}

// However it is crafted, a change file is read about once: here a plan,
// a break, and then 12 MiB of part heads of the plan's nonce with large
// bodies full of things that look like seals, none of them whole.
TEST(UntrustedChange, ACraftedFileKeepsTheStartBusyNoLongerThanOneReadOfIt) {
  Layout l;
  console::ChangePlan plan;
  plan.kind = static_cast<int>(app::ChangeKind::posting);
  plan.files = {{"MASDAT.001", 1024}};
  const std::uint64_t nonce = 0x5EED5EED5EEDull;
  Bytes bytes = console::plan_part(plan, {nonce, 0});
  bytes.insert(bytes.end(), 36, 0xFF);
  const std::size_t body = (std::size_t{1} << 20) - 64;
  while (bytes.size() < (std::size_t{12} << 20)) {
    unsigned char head[console::kChangePartHead];
    console::put_part_head(head, console::ChangePart::region, body, {nonce, bytes.size()});
    bytes.insert(bytes.end(), head, head + sizeof head);
    const std::size_t body_at = bytes.size();
    bytes.resize(body_at + body + console::kChangePartTail, 0);
    // A seal's head every 52 bytes of the body, its checksum wrong.
    for (std::size_t at = body_at; at + console::kSealPart <= body_at + body; at += console::kSealPart)
      console::put_part_head(bytes.data() + at, console::ChangePart::seal, console::kSealBody, {nonce, at});
  }
  test_support::write_file_bytes(l.change_file(), bytes);
  const auto started = std::chrono::steady_clock::now();
  const auto result = start_vosk(l);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(seconds, 2.0);
  // Nothing it holds was relied on: its plan is put back (nothing to do).
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_FALSE(fs::exists(l.change_file()));
}

}  // namespace
