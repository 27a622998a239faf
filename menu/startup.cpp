#include "menu/startup.h"

#include <cstdio>
#include <string>

#include "app/failed_call.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "menu/colours.h"
#include "menu/menu_texts.h"
#include "menu/taviro_lines.h"
#include "menu/run_log.h"
#include "menu/taviro_profile.h"
#include "menu/taviro_state.h"
#include "menu/version_steps.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace taviro {
namespace {

// The text for a template that is there but cannot be used, before the
// menu texts are loaded: the file's name and the reason follow.
constexpr char kTemplateFailedText[] = "Error file %s: ";

// The end of the program for a template that cannot be used: one that is
// not there is lost; one that is there is named with the reason.
app::ProgramEnd template_failed(const console::IoResult& failure) {
  const app::StartupProfile& s = app::startup_profile();
  if (app::failure_reason(failure) == app::FailureReason::file_missing)
    return app::fail_start(s.company_missing_text, app::kRefusedAtStart);
  return app::fail_start(app::failed_call_text_before_texts(kTemplateFailedText, failure).c_str(),
                         app::kRefusedAtStart);
}

// Opens the template with the mode and reads it into company_record; a
// template that cannot be opened or is shorter than a record ends the
// program.
app::ProgramEnd open_template(console::RecordFile& file, const char* mode = "rb+") {
  if (const console::IoResult opened = file.open(kTemplateName, mode); !opened) return template_failed(opened);
  records::CompanyRecord record{};
  if (const console::IoResult read = records::read_record(file, record, 0); !read) return template_failed(read);
  ui::company_record = record;
  return {};
}

// The question asked while the template has no display mode: the yes
// letter chooses colour, any other key monochrome.
app::ProgramEnd ask_display_mode() {
  console::clear_window();
  console::RecordFile file;
  if (app::ProgramEnd end = open_template(file); end.ends()) return end;
  ui::draw_box(ui::box_frame, 20, 11, 60, 13, ui::colour(968), ui::message(line::display_question));
  console::go_to(40, 12);
  auto& record = ui::company_record;
  record.display_mode = is_yes_key(ui::read_key()) ? records::DisplayMode::colour : records::DisplayMode::monochrome;
  // The choice holds for this run; a template that did not take it asks
  // again at the next start.
  static_cast<void>(init_colours(file));
  return {};
}

}  // namespace

app::ProgramEnd reload_template() {
  console::RecordFile file;
  return open_template(file, "rb");
}

app::ProgramEnd start_menu_program() {
  app::begin_program(program_profiles::taviro());
  {
    console::RecordFile file;
    if (app::ProgramEnd end = open_template(file); end.ends()) return end;
    auto& record = ui::company_record;
    // The palette holds for this run; a template that did not take it
    // gets it again at the next start (and with the steps below).
    if (record.colours[0] == 0) static_cast<void>(init_colours(file));
    // The texts come before the steps (no step moves the language code),
    // so that a missing setting is said with its file and the reason.
    std::snprintf(text_language.data(), text_language.size(), "%s",
                  std::string(records::slot_text(ui::company_record.language_code)).c_str());
    if (app::ProgramEnd end = load_menu_texts(records::slot_text(ui::company_record.language_code)); end.ends())
      return end;
    // The template must never stay at an old layout that new companies
    // would copy: without the operations password setting it cannot be
    // raised, and when a step cannot be written it is not raised; the
    // program stops.
    const StepResult raised = run_template_steps(file);
    switch (raised.outcome) {
      case StepResult::Outcome::done:
        break;
      case StepResult::Outcome::no_operations_password:
        return app::fail_start_on(line::no_operations_password, raised.failure, app::kRefusedAtStart);
      case StepResult::Outcome::not_written:
        return template_failed(raised.failure);
    }
  }
  const std::string title = records::slot_string(ui::company_record.title_line);

  if (ui::company_record.display_mode == records::DisplayMode::not_chosen) {
    if (app::ProgramEnd end = ask_display_mode(); end.ends()) return end;
  }

  std::snprintf(installation_title.data(), installation_title.size(), "%s %s", ui::message(line::installation),
                title.c_str());
  std::snprintf(template_name_line.data(), template_name_line.size(), "%s",
                records::slot_string(ui::company_record.address_lines[1]).c_str());

  console::set_attribute(15);
  console::clear_window();
  ui::draw_header();
  check_run_log();
  return {};
}

}  // namespace taviro
