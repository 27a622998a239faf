#include "menu/startup.h"

#include <cstdio>
#include <string>

#include "app/program_profiles.h"
#include "app/startup.h"
#include "console/files.h"
#include "console/screen.h"
#include "menu/colours.h"
#include "menu/menu_texts.h"
#include "menu/run_log.h"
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

// Opens the template with the mode and reads it into company_record; a
// template that is missing or shorter than a record ends the program.
void open_template(console::RecordFile& file, const char* mode = "rb+") {
  const app::StartupProfile& s = app::startup_profile();
  if (!file.open(kTemplateName, mode) || records::read_record(file, ui::company_record, 0) != 0)
    app::fail_start(s.company_missing_text, s.company_missing_exit);
}

// The question asked while the template has no display mode: the yes
// letter chooses colour, any other key monochrome.
void ask_display_mode() {
  console::clear_window();
  console::RecordFile file;
  open_template(file);
  ui::draw_box(ui::box_frame, 20, 11, 60, 13, ui::colour(968), ui::message(line::display_question));
  console::go_to(40, 12);
  auto& record = ui::company_record;
  record.display_mode = is_yes_key(ui::read_key()) ? records::DisplayMode::colour : records::DisplayMode::monochrome;
  init_colours(file);
}

}  // namespace

void reload_template() {
  console::RecordFile file;
  open_template(file, "rb");
}

void start_menu_program() {
  app::begin_program(ui::Program::taviro);
  {
    console::RecordFile file;
    open_template(file);
    auto& record = ui::company_record;
    if (record.colours[0] == 0) init_colours(file);
    // The template must never stay at an old layout that new companies
    // would copy: without the operations password setting it cannot be
    // raised, and the program stops.
    if (run_template_steps(file) == StepResult::no_operations_password)
      app::fail_start("Operations password not set", 0);
  }
  const std::string title = records::slot_string(ui::company_record.title_line);
  std::snprintf(text_language.data(), text_language.size(), "%s",
                std::string(records::slot_text(ui::company_record.language_code)).c_str());
  load_menu_texts(records::slot_text(ui::company_record.language_code));

  if (ui::company_record.display_mode == records::DisplayMode::not_chosen) ask_display_mode();

  std::snprintf(installation_title.data(), installation_title.size(), "%s %s", ui::message(line::installation),
                title.c_str());
  std::snprintf(template_name_line.data(), template_name_line.size(), "%s",
                records::slot_string(ui::company_record.address_lines[1]).c_str());

  console::set_attribute(15);
  console::clear_window();
  ui::draw_header();
  check_run_log();
}

}  // namespace taviro
