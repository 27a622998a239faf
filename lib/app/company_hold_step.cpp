/*
 * Holds the running company for the whole program and says why a hold was refused.
 * hold_program_company takes the hold on the data drive's prefix and the company number and hands
 * it on when held. A missing directory passes on without a hold. On a refusal it first loads the
 * program's texts in the language argument, so the refusal line exists before show_hold_refused
 * shows it. take_company_hold does the same for a second company, into a hold the caller owns.
 */
#include "app/company_hold_step.h"

#include "app/failed_call.h"
#include "app/named_message.h"
#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "app/startup.h"
#include "ui/globals.h"

namespace app {

console::CompanyHold& program_company_hold() {
  static console::CompanyHold hold;
  return hold;
}

void show_hold_refused(const console::HoldResult& result, std::string_view number) {
  const ProfileLines& lines = profile_lines();
  if (result.state == console::HoldState::held_elsewhere) show_message_naming(lines.shared_line(company_held), number);
  if (result.state == console::HoldState::failed) show_failed_call(lines.shared_line(company_hold_failed), result.failure);
}

ProgramEnd hold_program_company() {
  console::CompanyHold& hold = program_company_hold();
  const console::HoldResult result = console::hold_company(program_data_prefix(), ui::company_number.data(), hold);
  if (result.state == console::HoldState::held) {
    hold.hand_on();
    return {};
  }
  // A missing drive or directory holds no company: the company record's
  // step says it is missing.
  if (result.state == console::HoldState::no_directory) return {};
  // A failed text load ends the program with its own end, ahead of the refusal line.
  if (ProgramEnd end = load_program_texts_in(ui::language_argument.data()); end.ends()) return end;
  show_hold_refused(result, ui::company_number.data());
  return ProgramEnd::refused();
}

bool take_company_hold(std::string_view prefix, std::string_view number, console::CompanyHold& hold) {
  const console::HoldResult result = console::hold_company(prefix, number, hold);
  show_hold_refused(result, number);
  return result.state != console::HoldState::held_elsewhere && result.state != console::HoldState::failed;
}

}  // namespace app
