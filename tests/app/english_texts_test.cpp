// Every word a user can meet is English: each word of the shipped text
// files and of the string literals in the programs' sources is looked up
// in the system's English word lists (Debian's wamerican and wbritish).
// Words that are no dictionary words but belong to the suite itself (its
// program and file names, key names, a few column abbreviations) are
// accepted by name below; anything else fails with its file and line.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SUITE_SOURCE_DIR;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The English word lists; empty when none is installed.
const std::set<std::string>& english_words() {
  static std::set<std::string> words;
  if (!words.empty()) return words;
  for (const char* list : {"/usr/share/dict/american-english", "/usr/share/dict/british-english"}) {
    std::ifstream in(list);
    std::string w;
    while (std::getline(in, w)) words.insert(lower(w));
  }
  return words;
}

// The suite's own words, in lower case.
const std::set<std::string>& suite_words() {
  static const std::set<std::string> words = {
      // programs, and the names the suite starts them by
      "taviro", "vosk", "voridi", "dazezid", "quorvent", "conti", "zizez", "tresk", "lumbra", "darvik", "fespo",
      "plomet", "zozov", "ezo", "ovr",
      // data files, text files and their extensions
      "ditta", "def", "masdat", "voskna", "tasse", "mastmp", "giotmp", "masold", "gioold", "indir", "cron", "fkey",
      "fendax", "hlp", "operpass", "txt", "eng", "ita", "fra", "ger", "dura", "nnn", "nnnn", "ttt", "lpt",
      // outside commands of the installation
      "readme", "lharc", "richedit", "exe",
      // key names and placeholders
      "esc", "ctrl", "bksp", "pgup", "pgdn", "shf", "altf", "dir", "yyyy", "durannn",
      // abbreviations in columns and prompts
      "acct", "bal", "curr", "exch", "perc", "reg", "stmt", "rec", "pvr", "eur", "init", "err",
      // the foreign currencies of the generated companies
      "usd", "chf",
      // words the word lists lack, and the town of the letters' banner
      "barcode", "endian", "unlinked", "accountown",
      // file modes, and a format that makes a format ("%%%d.2lf")
      "wb", "lf",
  };
  return words;
}

// The string literals of a C++ source, with their line numbers; comment
// lines and includes are left out.
std::vector<std::pair<int, std::string>> literals(const fs::path& file) {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::vector<std::pair<int, std::string>> found;
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line.compare(first, 2, "//") == 0 || line.compare(first, 1, "#") == 0)
      continue;
    const std::string code = line.substr(0, line.find("//"));
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
      found.emplace_back(n, (*it)[1].str());
  }
  return found;
}

// The words of a text: printf conversions and escapes taken out first.
std::vector<std::string> words_of(const std::string& text) {
  static const std::regex conversion(R"(%[-+ #0]*[0-9*]*(\.[0-9*]+)?(hh|h|ll|l|z)?[a-zA-Z%])");
  static const std::regex escape(R"(\\(x[0-9A-Fa-f]+|[0-7]{1,3}|.))");
  static const std::regex word("[A-Za-z]{2,}");
  std::string plain = std::regex_replace(text, conversion, " ");
  plain = std::regex_replace(plain, escape, " ");
  // A hot-label marker takes no place: "Year p&rinted".
  plain = std::regex_replace(plain, std::regex("&(?=[A-Za-z])"), "");
  std::vector<std::string> words;
  for (std::sregex_iterator it(plain.begin(), plain.end(), word), end; it != end; ++it) words.push_back(it->str());
  return words;
}

class EnglishTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (english_words().empty()) GTEST_FAIL() << "no English word list: install wamerican and wbritish (./test does)";
  }

  // Records every word of the text that is neither English nor the suite's.
  void check(const std::string& where, const std::string& text) {
    for (const std::string& w : words_of(text)) {
      const std::string l = lower(w);
      if (!english_words().count(l) && !suite_words().count(l)) unknown_[w].push_back(where);
    }
  }

  void expect_none() const {
    std::ostringstream report;
    for (const auto& [w, places] : unknown_) report << "  " << w << " at " << places.front() << "\n";
    EXPECT_TRUE(unknown_.empty()) << "words that are not English:\n" << report.str();
  }

  std::map<std::string, std::vector<std::string>> unknown_;
};

TEST_F(EnglishTexts, EveryLineOfTheShippedTextFiles) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kSource / "data")) {
    const fs::path& p = entry.path();
    if (p.extension() != ".ENG" && p.filename() != "fendax.hlp") continue;
    ++files;
    std::ifstream in(p);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) check(p.filename().string() + " line " + std::to_string(n), line);
  }
  EXPECT_GT(files, 0);
  expect_none();
}

// The platform layer (lib/console) is left out: its literals are terminal
// capability names, environment variables and key-script tokens.
TEST_F(EnglishTexts, EveryStringLiteralOfTheProgramsAndTheLibrary) {
  for (const char* folder : {"lib/app", "lib/records", "lib/ui", "menu", "journal", "accounts", "settings", "statements", "trialbalance", "vat",
                             "closing", "rebuild", "reminders", "convert", "tools"}) {
    if (!fs::exists(kSource / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const fs::path& p = entry.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      for (const auto& [n, text] : literals(p))
        check(fs::relative(p, kSource).string() + ":" + std::to_string(n), text);
    }
  }
  expect_none();
}

// The check itself finds what it is for: a foreign word in a literal, but
// not the suite's names, printf conversions or escapes.
TEST_F(EnglishTexts, TellsForeignWordsFromTheSuitesOwn) {
  const struct {
    const char* text;
    bool english;
  } cases[] = {
      {"Access not authorised !", true},
      {"File DITTA.nnn !", true},
      {"%-10.10s rec.\\n\\r", true},
      {"Year p&rinted", true},
      {"Accesso non Autorizzato !", false},
      {"altezza", false},
      {"tipo : %s", false},
  };
  for (const auto& c : cases) {
    unknown_.clear();
    check("case", c.text);
    EXPECT_EQ(unknown_.empty(), c.english) << c.text;
  }
}

}  // namespace
