// How the import writes the records of its lines: the company record at
// once, the accounts and the journal's entries gathered from the program's
// buffers and written in large transfers (the change that guards the
// files keeps what each writes over). What one kind gathered is written
// when a line of another kind comes, so that the records reach the files
// in the order of the lines. The memory of the transfers is had before
// anything is written (has_memory()).
#pragma once

#include "console/io_result.h"
#include "convert/convert_program.h"
#include "convert/exchange_fields.h"
#include "records/record_blocks.h"

namespace convert {

class ImportWriters {
 public:
  explicit ImportWriters(ConvertProgram& p);

  // False when the memory of the transfers could not be had.
  [[nodiscard]] bool has_memory() const { return accounts_.has_memory() && journal_.has_memory(); }
  // Writes the record of a line of the kind at the next count: the
  // program's company record, account or entry.
  [[nodiscard]] console::IoResult write_line(ExchangeKind kind);
  // Writes everything gathered.
  [[nodiscard]] console::IoResult flush();

 private:
  ConvertProgram& p_;
  records::RecordAppender accounts_;
  records::RecordAppender journal_;
};

}  // namespace convert
