// The class-to-section map: two rows of ten sections, one per account
// class digit, and the choice of the active row, which the balance sheet
// and the year-end closing use.
#include <cstdint>

#include "console/console.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "settings/editor_support.h"
#include "settings/register_editors.h"
#include "settings/row_choice.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/globals.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 2, kTop = 19, kRight = 36, kBottom = 22;
constexpr int kFirstRow = 20;
constexpr int kClasses = 10;

// Classes stand three columns apart, from column 7 for class 0 to column 34 for class 9.
int class_column(int c) { return 7 + 3 * c; }

records::Section& section(int row, int c) { return ui::company_record.class_section_map.rows[row][c]; }

int section_value(int row, int c) { return static_cast<int>(section(row, c)); }

void show_section(int row, int c) {
  console::go_to(class_column(c), kFirstRow + row);
  // The section is printed as a single left-aligned digit in the class's column.
  console::print("%-1d", section_value(row, c));
}

}  // namespace

int edit_class_map(int title_line) {
  auto& record = ui::company_record;
  const int attr = ui::colour(973);
  ui::status_line(line::class_map_prompt);
  draw_item_box(title_line, kLeft, kTop, kRight, kBottom, attr);
  draw_row_labels(record.class_map_row, attr);
  console::set_attribute(attr);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < kClasses; ++c) show_section(r, c);

  const RowChoice choice = choose_row(record.class_map_row, attr);
  // Any other end of the row choice writes the record and leaves without editing a section.
  if (choice.end_code != 13) {
    write_company_record();
    return 0;
  }
  const SequenceEnd end = run_fields(kClasses, [&](int c) {
    numbered_prompt(line::class_number_prompt, c);
    int typed = 0;
    // The one-digit field starts from the section's present value in the chosen row.
    const FieldEnd field = edit_number(class_column(c), kFirstRow + choice.row, attr, "#",
                                       section_value(choice.row, c), typed);
    if (field != FieldEnd::accepted) return field;
    // A digit above records::kLastSection rings the bell and asks the same class again, with the
    // section left unchanged.
    if (typed > records::kLastSection) {
      console::ring_bell();
      return FieldEnd::again;
    }
    section(choice.row, c) = static_cast<records::Section>(typed);
    console::set_attribute(attr);
    show_section(choice.row, c);
    return field;
  });
  // The map is written only when all ten classes end accepted; backing out keeps the changes in
  // memory only.
  if (end == SequenceEnd::completed) write_company_record();
  return 0;
}

}  // namespace settings
