// The maintenance program's write paths with failing file calls: the
// rebuild, the journal sorts (each followed by the rebuild), renumbering,
// account replacement and settled marks.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"

namespace io_failures {
namespace {

WritePath fespo_path(const std::string& name, const std::string& keys) { return company_path(name, "fespo", keys); }

// A path on the company as its fixture stands: no totals, no chains, the
// entries in reverse order when asked.
WritePath on_unbuilt_company(WritePath path, bool reversed) {
  path.prepare = [reversed](const std::string& directory) {
    write_unbuilt_company(directory, reversed);
    install_text(directory, "FESPO.ENG");
    return std::map<std::string, std::string>{};
  };
  return path;
}

TEST(RebuildFailingDisk, Rebuild) {
  check_write_path(on_unbuilt_company(fespo_path("fespo rebuild", "\"1\" \"0\""), false));
}

TEST(RebuildFailingDisk, DateSort) {
  check_write_path(on_unbuilt_company(fespo_path("fespo date sort", "\"2\" <Enter> \"0\""), true));
}

TEST(RebuildFailingDisk, StableDateSort) {
  check_write_path(on_unbuilt_company(fespo_path("fespo stable date sort", "\"3\" \"0\""), true));
}

TEST(RebuildFailingDisk, DocumentSort) {
  check_write_path(fespo_path("fespo document sort", "\"6\" \"y\" \"0\""));
}

TEST(RebuildFailingDisk, SettledMarks) {
  check_write_path(fespo_path("fespo settled marks", "\"4\" \"0\""));
}

TEST(RebuildFailingDisk, AccountReplacement) {
  check_write_path(fespo_path("fespo account replacement", "\"5\" \"Secret\" <Enter> \"4000\" <Enter> \"4100\" <Enter> \"0\""));
}

TEST(RebuildFailingDisk, Renumbering) {
  check_write_path(fespo_path("fespo renumbering", "\"7\" \"Secret\" <Enter> \"0\""));
}

}  // namespace
}  // namespace io_failures
