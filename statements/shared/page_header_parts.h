// The lines that the printed page headers of both programs are built of
// after the company block: the account line and a row of column titles.
#pragma once
#include <span>

namespace statements {

// The left margin of the active printer profile.
void print_margin();

// The left margin and, between code slots 0 and 1, the number and name of
// the account in the account-record buffer, or for account 0 "0" and the
// no-account text. Without a line end.
void print_account_line(int no_account_line);

// A column title: the message line and its format.
struct Title {
  int line;
  const char* format;
};
void print_titles(std::span<const Title> titles);

}  // namespace statements
