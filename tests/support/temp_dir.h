// A fresh temporary directory for one test, removed with everything in it
// at the end of the test.
#pragma once
#include <string>
#include <string_view>

namespace test_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(std::string_view name) const;

 private:
  std::string path_;
};

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);

// Sets the file's last write to a local date and time; throws when it
// cannot.
void set_write_time(const std::string& path, int year, int month, int day, int hour, int minute, int second);

}  // namespace test_support
