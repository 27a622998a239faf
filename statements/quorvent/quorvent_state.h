// The balance-sheet program's own state beside the statement module's:
// the names of the account classes, the year sums per class and per report
// section built at start, and the entries last chosen in its submenus.
#pragma once
#include <array>

namespace statements {

constexpr int kClassCount = 10;
constexpr int kSectionCount = 6;

using ClassSums = std::array<double, kClassCount>;
using SectionSums = std::array<double, kSectionCount>;

// Debit and credit sums per class digit and per section.
struct BalanceSums {
  ClassSums class_debit{};
  ClassSums class_credit{};
  SectionSums section_debit{};
  SectionSums section_credit{};
};

struct QuorventState {
  // The name of each class 0 to 9 (class 0: message line 102).
  std::array<std::array<char, 32>, kClassCount> class_names{};
  // The accounts' year totals, built once at start.
  BalanceSums year{};
  // The previous-year balances per class and per section.
  ClassSums class_previous{};
  SectionSums section_previous{};
  // The entries last chosen (0-based) in the submenus.
  int info_choice = 0;
  int statements_choice = 0;
  int balance_choice = 0;
};

extern QuorventState quorvent;

// The name of class c (an empty text for a digit outside 0 to 9).
const char* class_name(int c);

}  // namespace statements
