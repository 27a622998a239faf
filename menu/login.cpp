/*
 * Runs the login screen. run_login frees the last company's hold, then draws the screen and runs
 * the fields until a login succeeds, starting over after the company list or a login_again
 * outcome. run_fields steps between drive, company, user name and password through the shared
 * edit_buffer, storing into path_prefix, company_number and user_name; Esc leaves, and Up or Left
 * goes back from the later fields. After a login, the menu texts are reloaded when the company's
 * language differs.
 */
#include "menu/login.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/company_hold_step.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/screen.h"
#include "menu/beep.h"
#include "menu/company_list.h"
#include "menu/company_login.h"
#include "menu/menu_items.h"
#include "menu/menu_texts.h"
#include "menu/taviro_lines.h"
#include "menu/taviro_state.h"
#include "records/text_slot.h"
#include "ui/banner.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace taviro {
namespace {

constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 30 characters
constexpr int kNameWidth = 30;
// The password takes the 31 characters the company record holds, as the
// settings program's password field does: every password set there can be
// typed here.
constexpr const char* kPasswordMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 characters
constexpr int kPasswordWidth = 31;
// Three refused passwords end the program: the fourth pass through the password field finds
// attempts at 4, beeps and leaves; a user name typed again resets the count.
constexpr int kMaxPasswordAttempts = 3;
// The data directory is drive C.
constexpr char kCurrentDrive = 'C';

// The field being edited; run_fields loops on it, and a case that breaks without changing it edits
// that field again.
enum class Field { drive, company, user_name, password };

// The user leaves the program from the login screen.
app::ProgramEnd leave() {
  console::set_attribute(15);
  return app::ProgramEnd::with_status(0);
}

int half_width() { return ui::screen_width / 2; }

void draw_login_screen() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  const int mid = half_width();
  ui::draw_box(ui::box_frame, 1, 4, w, h - 1, ui::colour(978), ui::message(line::window_title));
  char foot[96];
  std::snprintf(foot, sizeof foot, " %s %d", installation_title.data(), ui::company_record.record_version);
  console::set_attribute(ui::colour(978));
  print_centred(ui::screen_width / 2, h - 1, foot);

  ui::show_banner(1, ui::colour(1002));
  console::pause_seconds(1);
  ui::show_banner(0, 0);

  ui::draw_box(ui::box_frame, mid - 22, 6, mid + 22, 21, ui::colour(1002), kBuildLine);
  ui::draw_box(ui::box_shadow, mid - 18, 8, mid + 18, 10, ui::colour(991), ui::message(line::drive_and_company));
  ui::draw_box(ui::box_shadow, mid - 18, 12, mid + 18, 14, ui::colour(984), ui::message(line::user_name));
  ui::draw_box(ui::box_shadow, mid - 18, 16, mid + 18, 18, ui::colour(977), ui::message(line::password));
  // The defaults shown before any edit: "C" at column mid - 4, where the drive is edited, and
  // "000" at mid, where the company number is edited.
  ui::print_at(mid - 4, 9, ui::colour(991), "C   000");
}

// The prompt, the field's colour and an empty edit_buffer before an edit.
void prepare_field(int prompt_line, int colour_number) {
  ui::status_line(prompt_line);
  console::set_attribute(ui::colour(colour_number));
  ui::set_edit_buffer("");
}

// Clears at column mid - 16, where the user name and password are edited, so neither stays shown
// after its edit.
void blank_field(int y, int width) {
  console::go_to(half_width() - 16, y);
  ui::put_spaces(width);
}

bool goes_back(int key) { return key == ui::key::up || key == ui::key::left; }

// The fields, from the drive to the password, until a login succeeds or
// the screen is to be drawn again (`logged_in` tells which), or the
// program ends (the end is returned).
app::ProgramEnd run_fields(bool& logged_in) {
  logged_in = false;
  const int mid = half_width();
  Field field = Field::drive;
  int attempts = 0;
  for (;;) {
    switch (field) {
      case Field::drive: {
        prepare_field(line::drive_and_company, 991);
        if (ui::edit_field(ui::EditStart::empty, mid - 4, 9, "<") == ui::key::esc) return leave();
        // An empty entry takes drive C. Only the check uppercases the letter: path_prefix keeps it
        // as typed, "d" giving "d:", and a non-letter leaves the drive field to be edited again.
        const char typed = ui::edit_buffer[0] != '\0' ? ui::edit_buffer[0] : kCurrentDrive;
        const int letter = std::toupper(static_cast<unsigned char>(typed));
        if (letter < 'A' || letter > 'Z') break;
        ui::path_prefix = {typed, ':', '\0'};
        ui::print_at(mid - 4, 9, ui::colour(991), "%s", ui::path_prefix.data());
        field = Field::company;
        break;
      }
      case Field::company: {
        prepare_field(line::company_number, 991);
        const int key = ui::edit_field(ui::EditStart::empty, mid, 9, "###");
        if (key == ui::key::esc) return leave();
        if (goes_back(key)) {
          field = Field::drive;
          break;
        }
        // Down or F1 shows the company list; logged_in stays false, so run_login draws the login
        // screen again.
        if (key == ui::key::down || key == ui::key::f(1)) {
          if (app::ProgramEnd end = show_company_list(); end.ends()) return end;
          console::set_attribute(ui::colour(1010));
          return {};
        }
        // An empty entry means company "000"; a longer text is cut to company_number's size.
        std::snprintf(ui::company_number.data(), ui::company_number.size(), "%s",
                      ui::edit_buffer[0] != '\0' ? ui::edit_buffer : "000");
        ui::print_at(mid, 9, ui::colour(991), "%s", ui::company_number.data());
        field = Field::user_name;
        break;
      }
      case Field::user_name: {
        prepare_field(line::user_name, 984);
        const int key = ui::edit_field(ui::EditStart::recall_on_enter, mid - 16, 13, kNameMask);
        // Blanked before the key is looked at, so every way out of the field clears it.
        blank_field(13, kNameWidth);
        if (key == ui::key::esc) return leave();
        if (goes_back(key)) {
          field = Field::company;
          break;
        }
        // An empty name is not taken; the field is edited again.
        if (ui::edit_buffer[0] == '\0') break;
        std::snprintf(user_name.data(), user_name.size(), "%s", ui::edit_buffer);
        attempts = 0;
        field = Field::password;
        break;
      }
      case Field::password: {
        ++attempts;
        if (attempts > 1) ui::show_message("Access not authorised !");
        if (attempts > kMaxPasswordAttempts) {
          beep(4);
          return leave();
        }
        prepare_field(line::password, 977);
        const int key = ui::edit_secret_field(ui::EditStart::recall_on_enter, mid - 16, 17, kPasswordMask);
        blank_field(17, kPasswordWidth);
        // The typed password leaves the shared buffer at once.
        char typed[kPasswordWidth + 1] = {};
        // At most kPasswordWidth characters are copied out, and the shared buffer is wiped before
        // any return, Esc and going back included.
        std::snprintf(typed, sizeof typed, "%s", ui::edit_buffer);
        std::memset(ui::edit_buffer, 0, ui::kEditBufferSize);
        if (key == ui::key::esc) return leave();
        if (goes_back(key)) {
          field = Field::user_name;
          break;
        }
        app::ProgramEnd end;
        const PasswordOutcome outcome = handle_password(typed, end);
        // The local copy is wiped as soon as the outcome is known.
        std::memset(typed, 0, sizeof typed);
        if (outcome == PasswordOutcome::program_ends) return end;
        logged_in = outcome == PasswordOutcome::accepted;
        // refused breaks with field still at password, so the next pass counts another attempt;
        // login_again returns for a redraw.
        if (outcome == PasswordOutcome::accepted || outcome == PasswordOutcome::login_again) return {};
        break;
      }
    }
  }
}

}  // namespace

app::ProgramEnd run_login() {
  // The company of the last login is free while no company is logged in.
  app::program_company_hold().release();
  // Each pass redraws the whole screen before the fields run again.
  for (bool logged_in = false; !logged_in;) {
    draw_login_screen();
    if (app::ProgramEnd end = run_fields(logged_in); end.ends()) return end;
  }
  ui::set_edit_buffer("");
  // The menu speaks the company's language.
  const std::string language(records::slot_text(ui::company_record.language_code));
  // Menu texts are loaded only on a change of language; when that succeeds or is not needed,
  // text_language takes the company's language.
  if (language != text_language.data()) {
    if (app::ProgramEnd end = load_menu_texts(language); end.ends()) return end;
  }
  std::snprintf(text_language.data(), text_language.size(), "%s", language.c_str());
  return {};
}

}  // namespace taviro
