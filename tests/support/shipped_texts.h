// The text files shipped in data/ (such as "LUMBRA.ENG"), as the
// end-to-end tests read them: a numbered line to compare a screen with, and
// a copy into a test's data directory.
#pragma once
#include <string>

#include "support/temp_dir.h"

namespace test_support {

// Line n (from 0) of the shipped text file; empty past its end.
std::string shipped_text_line(const std::string& file_name, int n);

// Copies the shipped text file into the directory under its own name.
void install_shipped_text(const TempDir& dir, const std::string& file_name);

}  // namespace test_support
