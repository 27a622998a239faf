/*
 * Builds the write paths the failing-disk and stop tests run: each names a program, the keys typed
 * into it, the files it may change and a prepare step that lays out the starting company in a
 * directory and returns the environment the run gets. Most paths start from company_path and then
 * replace its prepare, or wrap it so the standard setup runs first and more files follow, and add
 * to its files or clear repairable. Fixtures that need a program run to exist, the exchange files
 * and the first text-block file, are produced once by running those programs and are kept in
 * function-local statics.
 */
#include "io_failures/write_paths.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "io_failures/standard_company.h"
#include "menu/menu_test_support.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {

namespace fs = std::filesystem;
using test_support::Bytes;

// The journal program.

WritePath vosk_path(const std::string& name, const std::string& keys) { return company_path(name, "vosk", keys); }

// Day 3, month 2 and year 2024 follow the leading "3" and "2"; each field is closed with Enter,
// and the trailing space lets the caller append the next keys directly. The account numbers go
// inside quotes, so they must not contain a quote.
std::string entry_form_from(const std::string& debit, const std::string& credit) {
  return "\"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> \"" + debit + "\" <Enter> \"" + credit + "\" <Enter> ";
}

// Debit 1300 and credit 3200 are typed through entry_form_from; every path here ends with Esc and
// "0" so the program leaves on its own.
WritePath posting_path() {
  // The invoice with VAT code 1 (its pop-up closed with Enter), then the
  // VAT line the next form offers, taken as offered.
  return vosk_path("vosk posting with the VAT line",
                   "\"1\" " + entry_form_from("1300", "3200") +
                       "\"21\" <Enter> \"1\" <Enter> \"Invoice 21\" <Enter> <Enter> \"240\" <Enter> <Enter> "
                       "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> "
                       "<Esc> \"0\"");
}

WritePath last_entry_deletion_path() {
  // "Y" answers the deletion's confirmation; without it the path would not write.
  return vosk_path("vosk deleting the last entry", "\"1\" <Up> \"Y\" <Esc> \"0\"");
}

WritePath correction_path() {
  return vosk_path("vosk correction",
                   "\"3\" \"Secret\" <Enter> \"4\" <Enter> <Enter> \"Y\" <Enter> \"4000\" <Enter> \"2000\" "
                   "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> \"85\" <Enter> <Esc> \"0\"");
}

WritePath insertion_path() {
  return vosk_path("vosk insert", "\"3\" \"Secret\" <Enter> \"3\" <Enter> <Ins> <Esc> \"0\"");
}

WritePath account_creation_path() {
  return vosk_path("vosk account creation",
                   "\"1\" " + entry_form_from("1000", "4500") +
                       "\"Bank fees\" <Enter> <Enter> \"12\" <Enter> \"34\" <Enter> \"56\" <Enter> <Enter> "
                       "<Enter> <Enter> \"Fees\" <Enter> <Enter> \"25\" <Enter> <Esc> \"0\"");
}

// The chart-of-accounts program.

WritePath voridi_path(const std::string& name, const std::string& keys, std::function<bool(const RunView&)> done) {
  // company_path sets the program, keys and files; only the done check is added here, so an empty
  // function passed as {} leaves reported_done empty.
  WritePath path = company_path(name, "voridi", keys);
  path.reported_done = std::move(done);
  return path;
}

std::string chart_utility(const std::string& hotkey, const std::string& keys) {
  // With empty keys, as the zeroing passes, the script is the hotkey, the password and its Enter,
  // then "0".
  return "\"U\" \"" + hotkey + "\" \"Secret\" <Enter> " + keys + " \"0\"";
}

namespace {

// The count of exchanges that ends a sort, on row 23 from column 40.
bool sort_finished(const RunView& run) {
  // Every shot is scanned; one non-blank character in the 96 columns from row 23, column 40 is
  // enough. A run with no shots counts as not finished.
  for (const auto& shot : run.shots)
    if (shot.text(23, 40, 96).find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

}  // namespace

WritePath chart_append_path() {
  return voridi_path("voridi append",
                     "\"1\" \"4300\" <Enter> \"5\" <Enter> \"Postage\" <Enter> \"7\" <Enter> \"8\" <Enter> "
                     "\"1\" <Enter> \"4000\" <Enter> \"0\" <Enter> <Esc> \"0\"",
                     {});
}

WritePath chart_delete_path() { return voridi_path("voridi delete", "\"3\" \"4100\" <Enter> <Del> <Esc> \"0\"", {}); }

WritePath chart_zeroing_path() { return voridi_path("voridi zeroing", chart_utility("z", ""), {}); }

WritePath chart_sort_path(const std::string& name, const std::string& hotkey) {
  // The only chart paths with a done check are the sorts; append, delete and zeroing pass {}.
  return voridi_path(name, "\"7\" \"" + hotkey + "\" <Screen> \"0\"", sort_finished);
}

// The data exchange program.

namespace {

// The exchange file the program's export writes of a company.
std::string export_of(const test_support::CompanyFixture& source) {
  // The fixture and CONVERT.ENG go into a temporary directory, which is removed on return, so the
  // text is copied out before then.
  test_support::TempDir dir;
  source.write(dir.path());
  install_text(dir.path(), "CONVERT.ENG");
  // After the file name, three "Y" answers and nine Enters pass the export's questions; "0" then
  // leaves the program.
  std::string keys = "\"2\" \"exchange.txt\" <Enter> \"Y\" \"Y\" \"Y\" ";
  for (int i = 0; i < 9; ++i) keys += "<Enter> ";
  const auto run = test_support::run_program(test_support::company_program_run("convert", dir.path(), keys + "\"0\""));
  std::string text = test_support::read_file(dir.file("exchange.txt"));
  // An empty exchange file is treated like a failed run, so no path is ever prepared with an empty
  // import.
  if (run.exit_status != 0 || text.empty()) throw std::runtime_error("the exchange file cannot be made");
  return text;
}

// An exchange file of a small company of its own (rent and insurance paid
// in cash); made once.
const std::string& exchange_text() {
  // A function-local static is built once, and C++ makes that first construction thread-safe; if
  // export_of throws, the static stays unbuilt and the next call tries again.
  static const std::string text = [] {
    test_support::CompanyFixture source;
    source.add_account(1000, "Cash");
    source.add_account(6000, "Rent");
    source.add_account(6100, "Insurance");
    // Entries dated 1 and 2 February 2024 for 700 and 90, with document numbers 31 and 32 set
    // through the reference add_entry returns.
    source.add_entry(records::pack_date(1, 2, 2024), 6000, 1000, 700, "Rent February").document_number = 31;
    source.add_entry(records::pack_date(2, 2, 2024), 6100, 1000, 90, "Insurance").document_number = 32;
    return export_of(source);
  }();
  return text;
}

// An exchange file of more entries than one of the import's journal
// writes takes (512), with an account line among its journal lines, so
// that the entries are written in blocks of two runs; made once.
const std::string& long_exchange_text() {
  static const std::string text = [] {
    test_support::CompanyFixture source;
    source.add_account(1000, "Cash");
    source.add_account(6000, "Rent");
    // The day runs 1 + i % 28, so it cycles from 2 up to 28 and back to 1 (i = 27 gives 28, i = 28
    // gives 1); each amount is i itself, 1 to 1200.
    for (int i = 1; i <= 1200; ++i)
      source.add_entry(records::pack_date(1 + i % 28, 2, 2024), 6000, 1000, i, "Rent " + std::to_string(i));
    const std::string exported = export_of(source);
    // The account line again after the 700th journal line.
    const std::size_t account = exported.find("\nM;2;") + 1;
    // The length reaches one past the line's newline, so the copy carries its own line end.
    const std::string account_line = exported.substr(account, exported.find('\n', account) + 1 - account);
    // at first lands on the start of the line beginning "G;700;", then on the start of the line
    // after it, so the account line is inserted between the 700th and 701st journal lines.
    std::size_t at = exported.find("\nG;700;") + 1;
    at = exported.find('\n', at) + 1;
    return exported.substr(0, at) + account_line + exported.substr(at);
  }();
  return text;
}

}  // namespace

WritePath import_path(const std::string& name, const std::string& mode) {
  // mode is typed between "1" and the file name; "N" overwrites and "Y" appends.
  WritePath path = company_path(name, "convert", "\"1\" \"" + mode + "\" \"exchange.txt\" <Enter> \"0\"");
  // The standard prepare is copied out before path.prepare is replaced; a lambda that called
  // path.prepare itself would call the new lambda, not the standard one.
  const auto standard = path.prepare;
  path.prepare = [standard](const std::string& directory) {
    auto environment = standard(directory);
    // The exchange text is made on the first call and shared by every import path after it.
    test_support::write_file(directory + "/exchange.txt", exchange_text());
    return environment;
  };
  return path;
}

WritePath many_entries_import_path() {
  WritePath path = company_path("convert import of many entries, overwrite", "convert",
                                "\"1\" \"N\" \"exchange.txt\" <Enter> \"0\"");
  // The whole prepare is replaced: a company of 1300 January entries (amounts 2 × i, days cycling
  // as in the long exchange file) stands against the 1200 entries imported over it.
  path.prepare = [](const std::string& directory) {
    test_support::CompanyFixture company = standard_fixture();
    for (int i = 1; i <= 1300; ++i)
      company.add_entry(records::pack_date(1 + i % 28, 1, 2024), 1000, 3200, 2 * i, "Sale " + std::to_string(i));
    // The chains are linked before writing, so the company the import starts from is whole.
    company.link_chains();
    company.write(directory);
    install_text(directory, "CONVERT.ENG");
    test_support::write_file(directory + "/exchange.txt", long_exchange_text());
    return std::map<std::string, std::string>{};
  };
  // Put back whole or finished: never a company for the rebuild to mend.
  path.repairable.reset();
  return path;
}

WritePath widening_path() {
  // The short numbers 1, 2, 3, 4 and 11 become 10, 20, 30, 40 and 110.
  WritePath path = company_path("convert widening", "convert", "\"7\" \"Secret\" <Enter> \"0\"");
  path.prepare = [](const std::string& directory) {
    test_support::CompanyFixture company = standard_fixture();
    // Account 10 of the standard fixture is renumbered 11, which makes 11 one of the short numbers
    // the widening turns into 110.
    company.account(10)->account_number = 11;
    company.write(directory);
    install_text(directory, "CONVERT.ENG");
    return std::map<std::string, std::string>{};
  };
  return path;
}

// The maintenance program.

namespace {

WritePath fespo_path(const std::string& name, const std::string& keys) { return company_path(name, "fespo", keys); }

// A path on the company as its fixture stands: no totals, no chains, the
// entries in reverse order when asked.
WritePath on_unbuilt_company(WritePath path, bool reversed) {
  // reversed is captured by value; the standard prepare is dropped and the unbuilt company written
  // in its place.
  path.prepare = [reversed](const std::string& directory) {
    write_unbuilt_company(directory, reversed);
    install_text(directory, "FESPO.ENG");
    return std::map<std::string, std::string>{};
  };
  return path;
}

}  // namespace

WritePath rebuild_path() { return on_unbuilt_company(fespo_path("fespo rebuild", "\"1\" \"0\""), false); }

WritePath date_sort_path() { return on_unbuilt_company(fespo_path("fespo date sort", "\"2\" <Enter> \"0\""), true); }

WritePath stable_date_sort_path() {
  return on_unbuilt_company(fespo_path("fespo stable date sort", "\"3\" \"0\""), true);
}

// Paths not passed through on_unbuilt_company keep company_path's own prepare, and so its standard
// company.
WritePath document_sort_path() { return fespo_path("fespo document sort", "\"6\" \"y\" \"0\""); }

WritePath account_replacement_path() {
  return fespo_path("fespo account replacement", "\"5\" \"Secret\" <Enter> \"4000\" <Enter> \"4100\" <Enter> \"0\"");
}

WritePath renumbering_path() { return fespo_path("fespo renumbering", "\"7\" \"Secret\" <Enter> \"0\""); }

WritePath settled_marks_path() { return fespo_path("fespo settled marks", "\"4\" \"0\""); }

// The trial balance.

WritePath trial_balance_sort_path() {
  return company_path("tresk account sort", "tresk", "\"3\" \"n\" \"y\" <Enter> <Esc> <Esc> \"0\"");
}

WritePath previous_year_path() {
  // The other company, 002, holds the same chart with last year's totals;
  // its files are only read.
  WritePath path = company_path("tresk previous-year balances", "tresk", "\"y\" \"002\" <Enter> \"0\"");
  // Copied for the same reason as in import_path: the new lambda calls the standard setup, not
  // itself.
  const auto standard = path.prepare;
  path.prepare = [standard](const std::string& directory) {
    auto environment = standard(directory);
    write_standard_company(directory, "002");
    return environment;
  };
  // MASDAT.002 is added to the files the path watches, next to the standard company's files.
  path.files.push_back("MASDAT.002");
  return path;
}

// The closing.

WritePath closing_path(const std::string& name, const std::string& drive, bool replacing) {
  // The extra "Y" follows the company number only when a company 005 already exists at the target.
  const std::string confirm = replacing ? "\"Y\" " : "";
  WritePath path = company_path(name, "darvik",
                                "\"1\" \"" + drive + "\" <Enter> \"005\" <Enter> " + confirm +
                                    "\"31\" <Enter> \"12\" <Enter> \"2024\" <Enter> <Ctrl-X> \"2000\" <Enter> \"0\"");
  // Any drive other than "C" maps to drive_d, so target is a prefix relative to the data
  // directory.
  const std::string target = drive == "C" ? "" : "drive_d/";
  const auto standard = path.prepare;
  path.prepare = [standard, target, replacing](const std::string& directory) {
    auto environment = standard(directory);
    // The directory is made for every closing, and TAVIRO_DRIVE_D points at it, even when the
    // target is drive C.
    std::filesystem::create_directory(directory + "/drive_d");
    environment["TAVIRO_DRIVE_D"] = directory + "/drive_d";
    // For drive C the target prefix is empty and company 005 lands in the data directory itself.
    if (replacing) write_standard_company(directory + "/" + target, "005");
    return environment;
  };
  // The four files of company 005 are watched under the same prefix the company was written with.
  for (const char* stem : {"DITTA.005", "MASDAT.005", "VOSKNA.005", "TASSE.005"}) path.files.push_back(target + stem);
  // Both companies as a whole, the VAT table with the other three: before,
  // or closed.
  path.repairable.reset();
  path.leaves_no_other_file = true;
  return path;
}

// The menu program.

void copy_installation(const std::string& directory) {
  // The prepared installation is built once, under std::call_once, and kept for the rest of the
  // process; each call then copies it recursively, overwriting any file already in the directory.
  static test_support::TempDir* prepared = nullptr;
  static std::once_flag made;
  std::call_once(made, [] {
    prepared = new test_support::TempDir;
    menu_test::prepare_installation(prepared->path());
  });
  fs::copy(prepared->path(), directory, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

namespace {

// Built field by field instead of through company_path, so no prepare is set here; each caller
// supplies one.
WritePath taviro_path(const std::string& name, const std::string& keys) {
  WritePath path;
  path.name = name;
  path.program = "taviro";
  path.arguments = {};
  path.keys = keys;
  path.files = kCompanyFiles;
  path.leaves_no_other_file = true;
  // The VAT table is made at a login; one that cannot be made ends the
  // program with its message, and the next login makes it.
  path.may_stay_as_before = {"TASSE.001"};
  return path;
}

// The value's bytes are copied in host byte order; offset plus the value's size must lie within
// bytes.
template <typename T>
void put(Bytes& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The terminating zero is copied too, text.size() + 1 bytes, so the field ends where the text
// does.
void put_text(Bytes& bytes, std::size_t offset, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.c_str(), text.size() + 1);
}

}  // namespace

// DITTA.DEF must already be in the directory, which is why upgrade_path calls copy_installation
// first; the company record is that file with bytes set at the offsets as they stand.
void write_old_company(const std::string& directory) {
  Bytes record = test_support::read_file_bytes(directory + "/DITTA.DEF");
  put_text(record, 224, "pw");
  record[869] = 4;
  record[945] = 1;
  test_support::write_file_bytes(directory + "/DITTA.001", record);

  // Three 128-byte records: record 0 holds the count at offset 106, records 1 and 2 the accounts,
  // at offsets 128 and 256.
  Bytes accounts(3 * 128, 0);
  put<std::int16_t>(accounts, 106, 2);  // account count
  const char* numbers[] = {"1020", "2040"};
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::size_t o = 128 * i;
    std::memcpy(accounts.data() + o, numbers[i - 1], std::strlen(numbers[i - 1]));
    put<std::int32_t>(accounts, o + 24, 1);
    put<std::int32_t>(accounts, o + 28, 2);
    // The double's offset moves with the account: 128 + 32 = 160 for the first, 256 + 40 = 296 for
    // the second.
    put<double>(accounts, o + 32 + 8 * (i - 1), 31.5);
    put_text(accounts, o + 72, "Account " + std::to_string(i));
  }
  test_support::write_file_bytes(directory + "/MASDAT.001", accounts);

  // Three 96-byte records: record 0 holds the last index 2, records 1 and 2 the entries, each
  // between accounts 1020 and 2040.
  Bytes journal(3 * 96, 0);
  put<std::int32_t>(journal, 4, 2);  // last index
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::size_t o = 96 * i;
    // Entry i is dated i April 2021 and numbered 500 + i, so 501 and 502.
    put<std::uint32_t>(journal, o, records::pack_date(static_cast<int>(i), 4, 2021));
    put<std::int32_t>(journal, o + 4, 1020);
    put<std::int32_t>(journal, o + 8, 2040);
    put<std::int32_t>(journal, o + 12, static_cast<std::int32_t>(500 + i));
    // Three doubles at offsets 32, 40 and 48 of each entry, all 10.5 for the first entry and 21
    // for the second.
    for (std::size_t k = 0; k < 3; ++k) put<double>(journal, o + 32 + 8 * k, 10.5 * static_cast<double>(i));
    put_text(journal, o + 56, "Entry " + std::to_string(i));
  }
  test_support::write_file_bytes(directory + "/VOSKNA.001", journal);
}

WritePath company_creation_path() {
  const std::string login = menu_test::login_keys("", "001", "anna", "pw");
  // The first login is answered "Y", then the same login is typed a second time before "0" and
  // Enter.
  WritePath path = taviro_path("taviro company creation", login + "\"Y\" " + login + "\"0\" <Enter>");
  path.prepare = [](const std::string& directory) {
    copy_installation(directory);
    return std::map<std::string, std::string>{};
  };
  return path;
}

namespace {

// The standard company with the installation's empty address and info
// files: a header of 536 and a record of 32 zero bytes.
std::map<std::string, std::string> reminder_company(const std::string& directory) {
  // Used directly as a prepare; both data files are zero-filled, and no environment is returned.
  write_standard_company(directory);
  install_text(directory, "PLOMET.ENG");
  test_support::write_file_bytes(directory + "/INDIR.DAT", test_support::Bytes(536, 0));
  test_support::write_file_bytes(directory + "/INFO.DAT", test_support::Bytes(32, 0));
  return {};
}

// The text-block file as the first start makes it; made once.
const test_support::Bytes& first_block_file() {
  // If the run throws, std::call_once leaves the flag unset and a later call runs it again.
  static test_support::Bytes bytes;
  static std::once_flag made;
  std::call_once(made, [] {
    test_support::TempDir dir;
    reminder_company(dir.path());
    // Only "0" is typed: the file is the one the start itself writes.
    const auto run = test_support::run_program(test_support::company_program_run("plomet", dir.path(), "\"0\""));
    if (run.exit_status != 0) throw std::runtime_error("the text-block file cannot be made");
    bytes = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  });
  return bytes;
}

WritePath plomet_path(const std::string& name, const std::string& keys) {
  WritePath path;
  path.name = name;
  path.program = "plomet";
  path.keys = keys;
  // Only PLOMET.DEF is watched, and no other file may be left behind.
  path.files = {"PLOMET.DEF"};
  path.leaves_no_other_file = true;
  return path;
}

}  // namespace

WritePath text_block_file_path() {
  WritePath path = plomet_path("plomet text-block file", "\"0\"");
  path.prepare = reminder_company;
  return path;
}

WritePath text_block_editor_path() {
  WritePath path = plomet_path("plomet text-block editor", "\"7\" \"5\" <Enter> <Ctrl-X> \"Dear customer,\" <Enter> "
                                                          "<Ctrl-X> \"please pay.\" <Enter> <Ctrl-X> \"Thank you\" "
                                                          "<Enter> \"0\"");
  path.prepare = [](const std::string& directory) {
    auto environment = reminder_company(directory);
    // The editor path starts from the file the first start wrote, so it edits that file rather
    // than making one.
    test_support::write_file_bytes(directory + "/PLOMET.DEF", first_block_file());
    return environment;
  };
  return path;
}

WritePath upgrade_path() {
  WritePath path = taviro_path("taviro upgrade", menu_test::login_keys("", "001", "anna", "pw") + "\"0\" <Enter>");
  path.prepare = [](const std::string& directory) {
    // The order matters: write_old_company reads DITTA.DEF from the installation just copied.
    copy_installation(directory);
    write_old_company(directory);
    return std::map<std::string, std::string>{};
  };
  return path;
}

}  // namespace io_failures
