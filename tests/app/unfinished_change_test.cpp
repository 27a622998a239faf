// The start-up step that every program shares: a change of the company's
// files that did not finish (its change file left by a program that was
// stopped) is put back before anything reads the company's files, and one
// line says so; a change the rebuild makes good is said to need it; one
// that cannot be put back ends the program naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/company_change.h"
#include "console/guarded_change.h"
#include "console/record_file.h"
#include "records/journal_record.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

const std::vector<std::string> kPrograms = {"vosk",   "voridi", "dazezid", "quorvent", "conti", "tresk",
                                            "lumbra", "darvik", "fespo",   "plomet",   "convert"};

std::string text_file_of(const std::string& program) {
  if (program == "conti") return "ZIZEZ.ENG";
  std::string name;
  for (char c : program) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name + ".ENG";
}

// The program's line about a change and the name of its kind.
std::string said(const std::string& program, int outcome, app::ChangeKind kind) {
  const std::string file = text_file_of(program);
  int first = -1;
  for (int n = 0; n < 260 && first < 0; ++n)
    if (test_support::shipped_text_line(file, n) == "Not finished, put back:") first = n;
  return test_support::shipped_text_line(file, first + outcome) + " " +
         test_support::shipped_text_line(file, first + 3 + static_cast<int>(kind));
}

// Company 001 with a few accounts and entries, every program's texts and
// the reminder program's (empty) address and info files.
void write_company(const TempDir& dir, records::ArchiveState state = records::ArchiveState::normal) {
  test_support::CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(2000, "Bank");
  company.add_entry(0, 1000, 2000, 12, "One");
  company.journal_header.archive_state = state;
  company.write(dir.path());
  for (const auto& program : kPrograms) test_support::install_shipped_text(dir, text_file_of(program));
  test_support::write_file_bytes(dir.file("INDIR.DAT"), test_support::Bytes(536, 0));
  test_support::write_file_bytes(dir.file("INFO.DAT"), test_support::Bytes(32, 0));
}

// What a program stopped half-way through a change leaves: the accounts
// file written over where the change guarded it, and the change file.
void leave_stopped_change(const TempDir& dir, app::ChangeKind kind) {
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(dir.file("MASDAT.001"), "rb+"));
  console::GuardedChange change;
  change.guard(accounts);
  ASSERT_TRUE(change.begin(dir.file("CHANGE.001"), static_cast<int>(kind)));
  const std::string over(300, 'x');
  ASSERT_TRUE(accounts.write_at(256, over.data(), over.size()));
  const auto written = test_support::read_file_bytes(dir.file("MASDAT.001"));
  fs::copy_file(dir.file("CHANGE.001"), dir.file("kept.001"));
  ASSERT_TRUE(change.undo());
  test_support::write_file_bytes(dir.file("MASDAT.001"), written);
  fs::rename(dir.file("kept.001"), dir.file("CHANGE.001"));
}

test_support::ProgramResult start(const std::string& program, const TempDir& dir,
                                  const std::map<std::string, std::string>& environment = {}) {
  test_support::ProgramRun run = test_support::company_program_run(program, dir.path(), "\"0\"");
  run.snapshot_on_bell = true;
  for (const auto& [name, value] : environment) run.environment[name] = value;
  return test_support::run_program(run);
}

// Whether a bell of the run showed the text on the message row.
bool shown(const test_support::ProgramResult& result, const std::string& text) {
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    if (shot.text(25, 41, 40 + static_cast<int>(text.size())) == text) return true;
  return false;
}

TEST(UnfinishedChange, EveryProgramPutsItBackBeforeReadingTheCompanyAndSaysSo) {
  for (const auto& program : kPrograms) {
    TempDir dir;
    write_company(dir);
    const auto before = test_support::read_file_bytes(dir.file("MASDAT.001"));
    leave_stopped_change(dir, app::ChangeKind::account_sort);
    const auto result = start(program, dir);
    EXPECT_EQ(result.exit_status, 0) << program << "\n" << result.stderr_text;
    EXPECT_TRUE(shown(result, said(program, 0, app::ChangeKind::account_sort))) << program;
    EXPECT_EQ(test_support::read_file_bytes(dir.file("MASDAT.001")), before) << program;
    EXPECT_FALSE(fs::exists(dir.file("CHANGE.001"))) << program;
    // Said once: the next start finds nothing.
    EXPECT_FALSE(shown(start(program, dir), said(program, 0, app::ChangeKind::account_sort))) << program;
  }
}

// The rebuild, and the sorts and replacement it follows, are made good by
// the rebuild: while the journal is marked, the start says it is needed.
TEST(UnfinishedChange, AChangeTheRebuildMakesGoodIsSaidToNeedItWhileTheJournalIsMarked) {
  struct Case {
    app::ChangeKind kind;
    records::ArchiveState state;
    int outcome;  // 0 put back, 2 rebuild needed
  };
  for (const Case& c : {Case{app::ChangeKind::rebuild, records::ArchiveState::rebuild_unfinished, 2},
                        Case{app::ChangeKind::journal_sort, records::ArchiveState::rebuild_unfinished, 2},
                        Case{app::ChangeKind::account_replacement, records::ArchiveState::normal, 0}}) {
    TempDir dir;
    write_company(dir, c.state);
    console::GuardedChange change;
    change.creates(dir.file("VOSKNA.001.new"));
    ASSERT_TRUE(change.begin(dir.file("CHANGE.001"), static_cast<int>(c.kind)));
    test_support::write_file(dir.file("VOSKNA.001.new"), "half a journal");
    fs::copy_file(dir.file("CHANGE.001"), dir.file("kept.001"));
    ASSERT_TRUE(change.undo());
    fs::rename(dir.file("kept.001"), dir.file("CHANGE.001"));
    test_support::write_file(dir.file("VOSKNA.001.new"), "half a journal");
    const auto result = start("vosk", dir);
    EXPECT_TRUE(shown(result, said("vosk", c.outcome, c.kind))) << static_cast<int>(c.kind);
    EXPECT_FALSE(fs::exists(dir.file("VOSKNA.001.new"))) << "the working file goes";
    EXPECT_FALSE(fs::exists(dir.file("CHANGE.001")));
  }
}

// A change whose put-back fails (its write, here) is not worked on: the
// program names the file and ends, and the change file stays for the next
// start, which puts it back.
TEST(UnfinishedChange, OneThatCannotBePutBackEndsTheProgramNamingTheFile) {
  TempDir dir;
  write_company(dir);
  const auto before = test_support::read_file_bytes(dir.file("MASDAT.001"));
  leave_stopped_change(dir, app::ChangeKind::import);
  const auto failed = start("tresk", dir, {{"TAVIRO_FAIL_IO", "write:1"}});
  EXPECT_EQ(failed.exit_status, 255);
  EXPECT_TRUE(shown(failed, test_support::shipped_text_line("TRESK.ENG", 97) + " MASDAT.001"));
  EXPECT_TRUE(fs::exists(dir.file("CHANGE.001")));
  const auto next = start("tresk", dir);
  EXPECT_EQ(next.exit_status, 0);
  EXPECT_TRUE(shown(next, said("tresk", 0, app::ChangeKind::import)));
  EXPECT_EQ(test_support::read_file_bytes(dir.file("MASDAT.001")), before);
}

// A change file whose plan never reached the disk whole belongs to a change
// that wrote nothing: it goes, and nothing is said.
TEST(UnfinishedChange, AChangeFileCutInItsPlanGoesWithoutAWord) {
  TempDir dir;
  write_company(dir);
  const auto before = test_support::read_file_bytes(dir.file("MASDAT.001"));
  test_support::write_file(dir.file("CHANGE.001"), std::string("\x54\x56\x43\x33\x01", 5));
  const auto result = start("voridi", dir);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_FALSE(shown(result, "Not "));
  EXPECT_FALSE(fs::exists(dir.file("CHANGE.001")));
  EXPECT_EQ(test_support::read_file_bytes(dir.file("MASDAT.001")), before);
}

// The line that tells of a put-back is never lost: the start that puts the
// change back is stopped at each call that changes the disk (or opens a
// file) in turn, and the line is shown by it or by the next start.
TEST(UnfinishedChange, ItsLineIsShownEvenWhenTheStartThatPutsItBackIsStopped) {
  std::map<std::string, int> calls;
  {
    TempDir dir;
    write_company(dir);
    leave_stopped_change(dir, app::ChangeKind::account_sort);
    const auto traced = start("vosk", dir, {{"TAVIRO_TRACE_IO", "1"}});
    std::istringstream events(traced.events);
    for (std::string line; std::getline(events, line);)
      for (const char* kind : {"open", "write", "sync", "remove"})
        if (line.find(std::string(" io ") + kind + " ") != std::string::npos) ++calls[kind];
  }
  ASSERT_GE(calls["remove"], 1);
  const std::string line = said("vosk", 0, app::ChangeKind::account_sort);
  int stopped = 0;
  for (const auto& [kind, count] : calls) {
    for (int n = 1; n <= std::min(count, 8); ++n) {
      const std::string stop = kind + ":" + std::to_string(n);
      TempDir dir;
      write_company(dir);
      const auto before = test_support::read_file_bytes(dir.file("MASDAT.001"));
      leave_stopped_change(dir, app::ChangeKind::account_sort);
      const auto first = start("vosk", dir, {{"TAVIRO_STOP_IO", stop}});
      if (first.exit_status != 128 + 9) continue;
      ++stopped;
      const auto next = start("vosk", dir);
      EXPECT_EQ(next.exit_status, 0) << stop;
      EXPECT_TRUE(shown(first, line) || shown(next, line)) << stop << ": the put-back was never said";
      EXPECT_EQ(test_support::read_file_bytes(dir.file("MASDAT.001")), before) << stop;
      EXPECT_FALSE(fs::exists(dir.file("CHANGE.001"))) << stop;
    }
  }
  EXPECT_GE(stopped, 4);
}

// A closing into a new company stopped before the new company stood: a
// program started on the new company directly removes what the closing
// made and says so before it says the company is missing.
TEST(UnfinishedChange, AClosingPutBackOnACompanyThatIsNotThereIsSaid) {
  TempDir dir;
  write_company(dir);
  const std::vector<std::string> made = {"NEWDITTA.106", "NEWMASDAT.106", "NEWVOSKNA.106", "NEWTASSE.106"};
  {
    console::GuardedChange change;
    for (const std::string& name : made) {
      const std::string final_name = name.substr(3);
      change.creates(dir.file(name));
      change.replaces(dir.file(final_name), dir.file(name), dir.file("OLD" + final_name));
    }
    ASSERT_TRUE(change.begin(dir.file("CHANGE.106"), static_cast<int>(app::ChangeKind::closing)));
    fs::copy_file(dir.file("CHANGE.106"), dir.file("kept.106"));
    ASSERT_TRUE(change.undo());
  }
  fs::rename(dir.file("kept.106"), dir.file("CHANGE.106"));
  test_support::write_file(dir.file("NEWDITTA.106"), std::string(1024, 'd'));
  test_support::write_file(dir.file("NEWMASDAT.106"), std::string(100, 'm'));
  test_support::ProgramRun run = test_support::company_program_run("vosk", dir.path(), "\"0\"");
  run.arguments = {"C:", "106", "ENG"};
  run.snapshot_on_bell = true;
  const auto result = test_support::run_program(run);
  EXPECT_TRUE(shown(result, said("vosk", 0, app::ChangeKind::closing)));
  EXPECT_TRUE(shown(result, "file DITTA.106 !")) << "then the company is missing";
  for (const std::string& name : made) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
  EXPECT_FALSE(fs::exists(dir.file("CHANGE.106")));
}

}  // namespace
