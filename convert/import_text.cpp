#include "convert/import_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/company_change.h"
#include "app/program_profile.h"
#include "console/console.h"
#include "console/screen.h"
#include "convert/convert_program.h"
#include "convert/convert_screen.h"
#include "convert/convert_lines.h"
#include "convert/exchange_dialog.h"
#include "convert/exchange_records.h"
#include "convert/import_echo.h"
#include "convert/import_writers.h"
#include "convert/overwrite_files.h"
#include "records/account_index.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace convert {

namespace {

constexpr long kMaxEntries = std::numeric_limits<std::int32_t>::max() - 1;

// One line of the file, taken apart. A line whose fields 0 and 1 are plain
// (as in every line the export writes) is first stored as it stands, which
// succeeds when the whole line is plain: it is its own normalised copy.
// Until then only its fields 0 and 1 are listed.
struct ExchangeLine {
  ExchangeKind kind;
  std::string_view raw;  // the line as read
  // The length of a plain head taken at once (fields 0 and 1 and their
  // ';'); 0 when the line was taken apart the general way.
  std::size_t plain_head = 0;
  std::string_view normalised;
  std::string normalised_copy;
  std::vector<std::string_view> fields;
};

enum class Reading { line, skipped, end, failed };

// The message of a line or of the exchange file that stopped the import:
// shown once the company is back as it was.
struct StopMessage {
  int line = -1;
  std::string detail;
};

// Normalises the line into its copy and lists all its fields.
void take_apart_normalised(std::string_view text, ExchangeLine& out) {
  normalise_exchange_line(text, out.normalised_copy);
  out.normalised = out.normalised_copy;
  split_exchange_fields(out.normalised, out.fields);
}

// A line of a kind, as read: listed in out.
void take_apart(ExchangeKind kind, std::string_view raw, ExchangeLine& out) {
  out.kind = kind;
  out.raw = raw;
  // Every line the export writes has a plain head of two fields. A line
  // without one (a field 0 or 1 empty, a byte left out in them, or fewer
  // than two ';') is never plain as a whole.
  if (split_plain_head(raw, out.fields)) {
    out.normalised = raw;
    out.plain_head = static_cast<std::size_t>(out.fields[1].data() - raw.data()) + out.fields[1].size() + 1;
    return;
  }
  out.plain_head = 0;
  take_apart_normalised(raw, out);
}

// Whether a line is the one with which an export that could not read the
// company's files ended its exchange file: such a file holds part of the
// company only, and importing it would go without a word.
[[nodiscard]] bool is_incomplete_export_line(std::string_view raw) {
  const int mark_line = app::profile_lines().incomplete;
  const std::string_view mark = mark_line >= 0 ? ui::message(mark_line) : "";
  return !mark.empty() && raw.starts_with(mark);
}

// Reads the next line; a line of no kind is skipped, but the line that
// says the file is incomplete refuses the file. A failure leaves its
// message in `stop`.
[[nodiscard]] Reading read_exchange_line(ExchangeLineReader& reader, ExchangeLine& out, StopMessage& stop) {
  std::string_view raw;
  const auto status = reader.next(raw);
  if (status == ExchangeLineReader::Status::end) return Reading::end;
  if (status == ExchangeLineReader::Status::error) {
    stop = {line::exchange_not_read, {}};
    return Reading::failed;
  }
  const auto kind = exchange_kind(raw);
  if (!kind && is_incomplete_export_line(raw)) {
    stop = {line::bad_line, std::to_string(reader.line_number()) + ":0"};
    return Reading::failed;
  }
  if (!kind) return Reading::skipped;
  if (status == ExchangeLineReader::Status::too_long) {
    stop = {line::line_too_long, std::to_string(reader.line_number())};
    return Reading::failed;
  }
  take_apart(*kind, raw, out);
  return Reading::line;
}

// Stores the line's fields into the buffers; false (its message in `stop`)
// when a field is not a value of its kind, or when the fields are all
// values but the line has fewer or more than its kind (the first field
// missing or the first one too many is named then).
[[nodiscard]] bool store_line(ExchangeLine& line, long line_number, const ExchangeBuffers& buffers,
                              StopMessage& stop) {
  if (line.plain_head > 0) {
    if (store_plain_exchange_data(line.kind, line.normalised.substr(line.plain_head), buffers)) return true;
    // Taken apart the general way after all.
    if (is_plain_exchange_line(line.normalised)) {
      split_exchange_fields(line.normalised, line.fields);
    } else {
      take_apart_normalised(line.normalised, line);
    }
  }
  int bad_field = set_exchange_fields(line.kind, line.fields, buffers);
  if (bad_field < 0 && exchange_line_complete(line.kind, line.normalised, bad_field)) return true;
  stop = {line::bad_line, std::to_string(line_number) + ":" + std::to_string(bad_field)};
  return false;
}

// The attribute set after a line is stored.
constexpr int kStoredAttribute = 0x02;

// The headers get the counts of what was written, the journal the state 19.
console::IoResult write_headers(ConvertProgram& p) {
  records::AccountFileHeader accounts{};
  if (console::IoResult read = records::read_record(p.files.accounts, accounts, 0); !read) return read;
  accounts.account_count = static_cast<std::int16_t>(p.account_slot_count - 1);
  if (console::IoResult written = records::write_record(p.files.accounts, accounts, 0); !written) return written;
  records::JournalFileHeader journal{};
  if (console::IoResult read = records::read_record(p.files.journal, journal, 0); !read) return read;
  journal.last_index = p.journal_count - 1;
  set_imported_state(journal);
  return records::write_record(p.files.journal, journal, 0);
}

// Whether the chart and the journal can take one more record of the kind:
// the chart no more accounts than the programs index (records::
// kMaxIndexedAccounts), the journal no more entries than its header counts.
[[nodiscard]] bool counts_take_one_more(const ConvertProgram& p, ExchangeKind kind) {
  if (kind == ExchangeKind::account) return p.account_slot_count <= records::kMaxIndexedAccounts;
  if (kind == ExchangeKind::journal) return p.journal_count <= kMaxEntries;
  return true;
}

// The stop of an import whose chart would hold more accounts than the
// programs index: the number it would hold, counted to the end of the
// file from the account line that passed the limit (`line`, not written).
[[nodiscard]] StopMessage chart_beyond_index(const ConvertProgram& p, ExchangeLineReader& reader) {
  long accounts = p.account_slot_count;
  std::string_view raw;
  for (;;) {
    const auto status = reader.next(raw);
    if (status == ExchangeLineReader::Status::end) break;
    if (status == ExchangeLineReader::Status::error) return {line::exchange_not_read, {}};
    if (exchange_kind(raw) == ExchangeKind::account) ++accounts;
  }
  return {app::profile_lines().chart_too_large, std::to_string(accounts)};
}

// How the reading ended: the whole file written, or stopped by a line or by
// the exchange file (its message in `stop`), or by a call on the company's
// files that failed.
struct Writing {
  bool whole = false;
  StopMessage stop;
  console::IoResult failed_call;
};

// Every line stored into the program's buffers and its record written.
Writing write_exchange_file(ConvertProgram& p, ExchangeLineReader& reader, ImportWriters& writers) {
  const ExchangeBuffers buffers{&ui::company_record, &p.current_account, &p.current_entry};
  ImportHeads heads;
  ExchangeLine line;
  Writing writing;
  for (;;) {
    const Reading r = read_exchange_line(reader, line, writing.stop);
    if (r == Reading::end) break;
    if (r == Reading::failed) return writing;
    if (r == Reading::skipped) continue;
    heads.show(head_attribute(line.kind), std::span(line.fields.data(), std::min<std::size_t>(line.fields.size(), 2)));
    const bool stored = store_line(line, reader.line_number(), buffers, writing.stop);
    heads.set_attribute(kStoredAttribute);
    if (!stored) return writing;
    if (!counts_take_one_more(p, line.kind)) {
      writing.stop = line.kind == ExchangeKind::account ? chart_beyond_index(p, reader)
                                                        : StopMessage{line::too_many_records, {}};
      return writing;
    }
    if (console::IoResult record = writers.write_line(line.kind); !record) {
      writing.failed_call = record;
      return writing;
    }
    if (console::progress_due()) console::show();
  }
  writing.failed_call = writers.flush();
  writing.whole = writing.failed_call.ok();
  return writing;
}

// What the import changes in the program's memory, as it stood before.
struct ProgramBefore {
  int account_slot_count;
  int journal_count;
  records::CompanyRecord company;
};

// Everything the import wrote put back (the program's counts and company
// record too), then the stop said: the line or call that stopped it, and,
// when the company could not be put back whole (its change file stays for
// the next start), the file not put back.
void stop_import(ConvertProgram& p, app::CompanyChange& change, OverwriteFiles& overwrite,
                 const ProgramBefore& before, const Writing& writing, bool memory_short) {
  overwrite.put_back(p);
  const console::IoResult back = change.undo();
  p.account_slot_count = before.account_slot_count;
  p.journal_count = before.journal_count;
  ui::company_record = before.company;
  console::reset_window();
  if (memory_short) show_convert_message(line::memory_short);
  if (writing.stop.line >= 0) show_convert_message(writing.stop.line, writing.stop.detail);
  if (!writing.failed_call) show_convert_failure(writing.failed_call);
  if (!back) show_not_put_back(back);
}

// Bytes kept ahead of the appending import's writes in the accounts and
// the journal: the records it writes over are kept in a few large
// stretches, each put on the disk once.
constexpr long kKeptAhead = 4L << 20;

// The import of the open exchange file, all or nothing: the company
// record, the accounts and the journal are guarded by one change of the
// company's files (app/company_change.h), and every way out but the whole
// import puts them back. The appending import writes the accounts and the
// journal in place; the overwriting one writes them anew under working
// names and renames them in (convert/overwrite_files.h).
void import_file(ConvertProgram& p, std::FILE* file, bool overwrite) {
  // What the writing needs is had before the first write.
  ExchangeLineReader reader(file);
  if (!reader.has_memory()) return show_convert_message(line::memory_short);
  std::optional<ImportWriters> writers(std::in_place, p);
  if (!writers->has_memory()) return show_convert_message(line::memory_short);
  const ProgramBefore before{p.account_slot_count, p.journal_count, ui::company_record};
  app::CompanyChange change(app::ChangeKind::import);
  OverwriteFiles files;
  change.guard(p.files.company);
  if (!overwrite) {
    change.guard(p.files.accounts, kKeptAhead);
    change.guard(p.files.journal, kKeptAhead);
  } else if (!files.plan(p, change)) {
    return show_convert_failure(console::IoResult::failure(console::IoCall::open, p.files.journal.path(), ENOENT));
  }
  if (console::IoResult begun = change.begin(); !begun) return show_convert_failure(begun);
  Writing writing;
  if (overwrite) writing.failed_call = files.open(p);
  if (writing.failed_call) writing.failed_call = mark_imported(p);
  if (!writing.failed_call) return stop_import(p, change, files, before, writing, false);

  if (overwrite) {
    p.account_slot_count = 1;
    p.journal_count = 1;
  }
  console::set_attribute(0x02);
  clear_convert_work_areas();
  enter_list_window();
  bool memory_short = false;
  try {
    writing = write_exchange_file(p, reader, *writers);
  } catch (const std::bad_alloc&) {
    memory_short = true;
  }
  writers.reset();
  console::reset_window();
  if (writing.whole) {
    writing.failed_call = write_headers(p);
    bool decided = false;
    if (writing.failed_call && overwrite) writing.failed_call = files.put_in_place(p, change, decided);
    if (decided) {
      // The new files stand: an old one that stays, or a file that cannot
      // be opened again, is said. A change file that cannot go stays
      // decided, and the next start finishes it (nothing is left but itself).
      if (!writing.failed_call) show_convert_failure(writing.failed_call);
      if (!change.commit()) show_convert_failure(change.failure());
      return;
    }
    if (writing.failed_call && change.commit()) return;
    if (writing.failed_call) writing.failed_call = change.failure();
    writing.whole = false;
  }
  stop_import(p, change, files, before, writing, memory_short);
}

}  // namespace

void import_text() {
  ConvertProgram& p = program();
  convert_status_line(line::import_mode);
  const bool overwrite = read_answer_key() == 'N';
  // Memory short before the first write stops the import with nothing
  // changed; once writing, the import puts the company back itself.
  try {
    const ExchangeFile file = open_exchange_file("r");
    if (file) import_file(p, file.get(), overwrite);
  } catch (const std::bad_alloc&) {
    console::reset_window();
    show_convert_message(line::memory_short);
  }
}

}  // namespace convert
