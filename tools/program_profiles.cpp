#include "program_rows.h"

namespace program_rows {

const app::ProgramRow* row_named(std::string_view name) {
  for (const app::ProgramRow* row : every_row())
    if (name == row->screen.name) return row;
  return nullptr;
}

}  // namespace program_rows
