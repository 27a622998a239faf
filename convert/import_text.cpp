#include "convert/import_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/program_profiles.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "convert/convert_program.h"
#include "convert/convert_screen.h"
#include "convert/convert_texts.h"
#include "convert/exchange_dialog.h"
#include "convert/exchange_lines.h"
#include "convert/import_echo.h"
#include "convert/import_scratch.h"
#include "convert/import_writers.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace convert {

namespace {

constexpr std::uint8_t kImportedState = static_cast<std::uint8_t>(records::ArchiveState::imported);
// The accounts header counts its records in 16 bits.
constexpr long kMaxAccounts = std::numeric_limits<std::int16_t>::max();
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

// Normalises the line into its copy and lists all its fields.
void take_apart_normalised(std::string_view text, ExchangeLine& out) {
  out.normalised_copy = normalise_exchange_line(text);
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
bool is_incomplete_export_line(std::string_view raw) {
  const int mark_line = app::startup_profile().incomplete_line;
  const std::string_view mark = mark_line >= 0 ? ui::message(mark_line) : "";
  return !mark.empty() && raw.starts_with(mark);
}

// Reads the next line; a line of no kind is skipped, but the line that
// says the file is incomplete refuses the file. A failure has been
// reported with its message.
Reading read_exchange_line(ExchangeLineReader& reader, ExchangeLine& out) {
  std::string_view raw;
  const auto status = reader.next(raw);
  if (status == ExchangeLineReader::Status::end) return Reading::end;
  if (status == ExchangeLineReader::Status::error) {
    show_convert_message(line::read_failed);
    return Reading::failed;
  }
  const auto kind = exchange_kind(raw);
  if (!kind && is_incomplete_export_line(raw)) {
    show_convert_message(line::bad_line, std::to_string(reader.line_number()) + ":0");
    return Reading::failed;
  }
  if (!kind) return Reading::skipped;
  if (status == ExchangeLineReader::Status::too_long) {
    show_convert_message(line::line_too_long, std::to_string(reader.line_number()));
    return Reading::failed;
  }
  take_apart(*kind, raw, out);
  return Reading::line;
}

// Stores the line's fields into the buffers; false (reported) when a field
// is not a value of its kind, or when the fields are all values but the
// line has fewer or more than its kind (the first field missing or the
// first one too many is named then).
bool store_line(ExchangeLine& line, long line_number, const ExchangeBuffers& buffers) {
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
  show_convert_message(line::bad_line, std::to_string(line_number) + ":" + std::to_string(bad_field));
  return false;
}

struct LineCounts {
  long accounts = 0;
  long entries = 0;
};

// The attribute of a line's head, by its kind, and the one set after a
// line is stored.
int kind_attribute(ExchangeKind kind) {
  switch (kind) {
    case ExchangeKind::company: return 0x3E;
    case ExchangeKind::account: return 0x02;
    case ExchangeKind::journal: return 0x0F;
  }
  return 0x02;
}
constexpr int kStoredAttribute = 0x02;

// The journal lines of the first reading in stretches, each ending where
// the second pass may stop with a message (a write that fails): at each
// line that begins a block of the staged entries (the block before it, or
// the accounts gathered before a run, are written then). A stretch's heads
// are shown at once before its lines are written, so that such a message
// comes with the heads as its last line left them.
class JournalStretches {
 public:
  explicit JournalStretches(StagedLines& lines) : lines_(lines) {}

  // A journal line's head, its entry staged; the stretch ends with it when
  // the entry begins a block. False when no memory can be had.
  bool add(std::span<const std::string_view> head, bool begins_block) {
    heads_.show(kind_attribute(ExchangeKind::journal), head);
    heads_.set_attribute(kStoredAttribute);
    ++count_;
    return !begins_block || end();
  }
  // Ends the stretch (before a line of another kind, and at the end).
  bool end() {
    if (count_ == 0) return true;
    const bool added = lines_.add_journal_lines(count_, heads_);
    heads_ = HeadRun{};
    count_ = 0;
    return added;
  }

 private:
  StagedLines& lines_;
  HeadRun heads_;
  std::size_t count_ = 0;
};

// The first reading: every line of a kind is taken apart and stored into
// scratch buffers, so a line that the import would refuse is found before
// anything is written. The lines and entries are staged as they come; the
// scratch entry starts as the program's does, so that each is byte for
// byte the record the second pass would make of its line (a text leaves
// the bytes after its end as the entry before had them).
bool check_exchange_file(std::FILE* file, LineCounts& counts, StagedLines& lines, StagedEntries& staged) {
  records::CompanyRecord company = ui::company_record;
  records::AccountRecord account{};
  records::JournalRecord entry = program().current_entry;
  const ExchangeBuffers scratch{&company, &account, &entry};
  ExchangeLineReader reader(file);
  ExchangeLine line;
  StagedLines::Line staged_line;
  JournalStretches stretches(lines);
  bool after_journal_line = false;
  for (;;) {
    const Reading r = read_exchange_line(reader, line);
    if (r == Reading::end) break;
    if (r == Reading::failed) return false;
    if (r == Reading::skipped) continue;
    // The line as the second pass shows and stores it, taken before the
    // line is stored (which may take it apart further).
    staged_line.kind = line.kind;
    staged_line.number = reader.line_number();
    staged_line.head_fields = std::min<std::size_t>(line.fields.size(), 2);
    for (std::size_t i = 0; i < staged_line.head_fields; ++i) staged_line.head[i] = line.fields[i];
    if (line.kind != ExchangeKind::journal) {
      staged_line.text = line.raw;
      if (!stretches.end() || !lines.add(staged_line)) {
        show_convert_message(line::write_failed);
        return false;
      }
    }
    if (!store_line(line, reader.line_number(), scratch)) return false;
    if (line.kind == ExchangeKind::account) ++counts.accounts;
    if (line.kind == ExchangeKind::journal) {
      if (!staged.add(entry, !after_journal_line) ||
          !stretches.add(std::span(staged_line.head.data(), staged_line.head_fields), staged.last_begins_block())) {
        show_convert_message(line::write_failed);
        return false;
      }
      ++counts.entries;
    }
    after_journal_line = line.kind == ExchangeKind::journal;
  }
  if (stretches.end()) return true;
  show_convert_message(line::write_failed);
  return false;
}

// Bytes 110 and 111 of the journal header as the 16-bit value 19.
void set_imported_state(records::JournalFileHeader& header) {
  header.archive_state = records::ArchiveState::imported;
  header.reserved_111 = 0;
  static_assert(kImportedState == 19);
}

// Marks the journal as imported before any record is written.
bool mark_import_started(ConvertProgram& p) {
  records::JournalFileHeader header{};
  if (!records::read_record(p.files.journal, header, 0)) return false;
  set_imported_state(header);
  return records::write_record(p.files.journal, header, 0).ok();
}

// The headers get the counts of what was written, the journal the state 19.
bool write_headers(ConvertProgram& p) {
  records::AccountFileHeader accounts{};
  if (!records::read_record(p.files.accounts, accounts, 0)) return false;
  accounts.account_count = static_cast<std::int16_t>(p.account_slot_count - 1);
  if (!records::write_record(p.files.accounts, accounts, 0)) return false;
  records::JournalFileHeader journal{};
  if (!records::read_record(p.files.journal, journal, 0)) return false;
  journal.last_index = p.journal_count - 1;
  set_imported_state(journal);
  return records::write_record(p.files.journal, journal, 0).ok();
}

// What the import changes, as it stood before: the company record, both
// headers and counts, every record the import writes over and the files'
// lengths. A run that stops puts them back, so that a failed import leaves
// the company as it was; only when that fails too does the company stay
// marked for the rebuild.
class ImportUndo {
 public:
  // False when what is to be kept cannot be read.
  bool begin(ConvertProgram& p) {
    account_slot_count_ = p.account_slot_count;
    journal_count_ = p.journal_count;
    company_ = ui::company_record;
    if (!p.files.accounts.size(accounts_size_) || !p.files.journal.size(journal_size_)) return false;
    journal_blocks_.set_old_size(journal_size_);
    return records::read_record(p.files.company, &company_on_file_, 0, records::kCompanyRecordSize) &&
           records::read_record(p.files.accounts, accounts_header_, 0) &&
           records::read_record(p.files.journal, journal_header_, 0);
  }

  // Keeps the account record about to be written over, when the file
  // holds it; false when it cannot be read. The journal's are kept block by
  // block as they are written (journal_kept).
  bool keep(ConvertProgram& p, ExchangeKind kind) {
    if (kind == ExchangeKind::account)
      return accounts_.keep(p.files.accounts, accounts_size_, records::kAccountRecordSize, p.account_slot_count);
    return true;
  }

  KeptBlocks& journal_kept() { return journal_blocks_; }

  // Everything back as it was; false when something could not be written.
  // The journal's header, which marks the import as begun, goes back last
  // and only when everything else did: otherwise the company stays marked
  // for the rebuild.
  bool put_back(ConvertProgram& p) {
    bool whole = records::write_record(p.files.company, &company_on_file_, 0, records::kCompanyRecordSize).ok();
    ui::company_record = company_;
    whole = accounts_.put_back(p.files.accounts) && whole;
    whole = journal_blocks_.put_back(p.files.journal) && whole;
    whole = cut_to(p.files.accounts, accounts_size_) && cut_to(p.files.journal, journal_size_) && whole;
    whole = records::write_record(p.files.accounts, accounts_header_, 0).ok() && whole;
    whole = whole && records::write_record(p.files.journal, journal_header_, 0).ok();
    p.account_slot_count = account_slot_count_;
    p.journal_count = journal_count_;
    return whole;
  }

 private:
  // A file whose size cannot be told is cut all the same: it can only have
  // grown since.
  static bool cut_to(console::RecordFile& file, long size) {
    long now = 0;
    return (file.size(now) && now <= size) || file.truncate(size).ok();
  }

  int account_slot_count_ = 1;
  int journal_count_ = 1;
  records::CompanyRecord company_{};
  records::CompanyRecord company_on_file_{};
  records::AccountFileHeader accounts_header_{};
  records::JournalFileHeader journal_header_{};
  long accounts_size_ = 0;
  long journal_size_ = 0;
  KeptRecords accounts_;
  KeptBlocks journal_blocks_;
};

// Shows the message of a write that failed; false for those.
bool written(WriteOutcome outcome) {
  switch (outcome) {
    case WriteOutcome::done: return true;
    case WriteOutcome::entry_missing: show_convert_message(line::read_failed); break;
    case WriteOutcome::record_unreadable: show_convert_message(line::record_read_failed); break;
    case WriteOutcome::write_failed: show_convert_message(line::write_failed); break;
  }
  return false;
}

// The second pass, over the lines the first reading staged: every line
// stored into the program's buffers (a journal line's entry stays where it
// was staged) and written, what it writes over kept first. False at the
// first failure, which it reports.
bool write_exchange_file(ConvertProgram& p, StagedLines& lines, ImportUndo& undo, const StagedEntries& staged) {
  const ExchangeBuffers buffers{&ui::company_record, &p.current_account, &p.current_entry};
  ImportWriters writers(p, staged, undo.journal_kept());
  ExchangeLine line;
  StagedLines::Line staged_line;
  ImportHeads heads;
  while (lines.next(staged_line)) {
    if (staged_line.kind == ExchangeKind::journal) {
      // A stretch of journal lines: their heads, then their entries.
      heads.show_run(*staged_line.journal_heads);
      if (!written(writers.write_journal_lines(staged_line.journal_lines))) return false;
      continue;
    }
    heads.show(kind_attribute(staged_line.kind), std::span(staged_line.head.data(), staged_line.head_fields));
    take_apart(staged_line.kind, staged_line.text, line);
    const bool stored = store_line(line, staged_line.number, buffers);
    heads.set_attribute(kStoredAttribute);
    if (!stored) return false;
    if (!undo.keep(p, staged_line.kind)) {
      show_convert_message(line::record_read_failed);
      return false;
    }
    if (!written(writers.write_line(staged_line.kind))) return false;
  }
  return written(writers.flush());
}

}  // namespace

void import_text() {
  ConvertProgram& p = program();
  convert_status_line(line::import_mode);
  const bool overwrite = read_answer_key() == 'N';
  // The file is read once from end to end, in the line reader's pieces.
  const ExchangeFile file = open_exchange_file("r");
  if (!file) return;

  LineCounts counts;
  StagedLines lines;
  StagedEntries staged;
  if (!check_exchange_file(file.get(), counts, lines, staged)) return;
  const long first_account = overwrite ? 1 : p.account_slot_count;
  const long first_entry = overwrite ? 1 : p.journal_count;
  if (first_account - 1 + counts.accounts > kMaxAccounts || first_entry - 1 + counts.entries > kMaxEntries) {
    show_convert_message(line::too_many_records);
    return;
  }
  ImportUndo undo;
  if (!undo.begin(p)) {
    show_convert_message(line::record_read_failed);
    return;
  }
  if (!mark_import_started(p)) {
    show_convert_message(line::write_failed);
    undo.put_back(p);
    return;
  }

  if (overwrite) {
    p.account_slot_count = 1;
    p.journal_count = 1;
  }
  console::set_attribute(0x02);
  clear_convert_work_areas();
  enter_list_window();
  const bool written = write_exchange_file(p, lines, undo, staged);
  console::reset_window();
  if (written && write_headers(p)) return;
  if (written) show_convert_message(line::write_failed);
  undo.put_back(p);
}

}  // namespace convert
