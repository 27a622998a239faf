#include "convert/import_writers.h"

#include <algorithm>

#include "records/company_record.h"
#include "records/record_file.h"
#include "ui/globals.h"

namespace convert {

const records::JournalRecord* JournalBlocks::next_entry() const {
  std::size_t block = block_;
  std::size_t taken = taken_;
  if (taken > 0 && taken == staged_.block(block).size()) {
    ++block;
    taken = 0;
  }
  if (block >= staged_.blocks() || taken >= staged_.block(block).size()) return nullptr;
  return &staged_.block(block)[taken];
}

void JournalBlocks::line_failed() {
  if (const records::JournalRecord* entry = next_entry()) p_.current_entry = *entry;
}

WriteOutcome JournalBlocks::add_lines(std::size_t count) {
  while (count > 0) {
    const records::JournalRecord* entry = next_entry();
    if (!entry) return WriteOutcome::entry_missing;
    if (taken_ > 0 && taken_ == staged_.block(block_).size()) {
      const WriteOutcome written = write_block();
      if (written != WriteOutcome::done) {
        p_.current_entry = *entry;
        return written;
      }
    }
    // The lines that join this block.
    const std::size_t lines = std::min(count, staged_.block(block_).size() - taken_);
    taken_ += lines;
    p_.journal_count += static_cast<int>(lines);
    count -= lines;
  }
  return WriteOutcome::done;
}

WriteOutcome JournalBlocks::flush() { return taken_ > 0 ? write_block() : WriteOutcome::done; }

WriteOutcome JournalBlocks::write_block() {
  const std::span<records::JournalRecord> block = staged_.block(block_).first(taken_);
  p_.current_entry = block.back();
  const int first = p_.journal_count - static_cast<int>(taken_);
  const long offset = static_cast<long>(first) * records::kJournalRecordSize;
  // The records the block writes over are kept where the block before it
  // was staged: written, its entries are needed no more.
  std::span<std::byte> room;
  if (block_ > 0) room = std::as_writable_bytes(staged_.block(block_ - 1));
  if (!kept_.keep(p_.files.journal, offset, block.size_bytes(), room)) return WriteOutcome::record_unreadable;
  if (!p_.files.journal.write_at(offset, block.data(), block.size_bytes())) {
    // The count goes back to the records written whole, which the header
    // then counts.
    p_.journal_count = first;
    return WriteOutcome::write_failed;
  }
  ++block_;
  taken_ = 0;
  return WriteOutcome::done;
}

ImportWriters::ImportWriters(ConvertProgram& p, const StagedEntries& staged, KeptBlocks& kept)
    : p_(p), accounts_(p.files.accounts, records::kAccountRecordSize), journal_(p, staged, kept) {}

WriteOutcome ImportWriters::flush_accounts() {
  if (accounts_.flush()) return WriteOutcome::done;
  // After a failed write the count goes back to the records written whole.
  p_.account_slot_count = accounts_.written();
  return WriteOutcome::write_failed;
}

WriteOutcome ImportWriters::flush() {
  const WriteOutcome accounts = flush_accounts();
  return accounts == WriteOutcome::done ? journal_.flush() : accounts;
}

WriteOutcome ImportWriters::write_line(ExchangeKind kind) {
  switch (kind) {
    case ExchangeKind::company: {
      const WriteOutcome gathered = flush();
      if (gathered != WriteOutcome::done) return gathered;
      return records::write_record(p_.files.company, ui::company_record, 0) ? WriteOutcome::done
                                                                            : WriteOutcome::write_failed;
    }
    case ExchangeKind::account: {
      const WriteOutcome journal = journal_.flush();
      if (journal != WriteOutcome::done) return journal;
      if (!accounts_.append(p_.current_account, p_.account_slot_count)) return WriteOutcome::write_failed;
      ++p_.account_slot_count;
      return WriteOutcome::done;
    }
    case ExchangeKind::journal: return write_journal_lines(1);
  }
  return WriteOutcome::write_failed;
}

WriteOutcome ImportWriters::write_journal_lines(std::size_t count) {
  if (count == 0) return WriteOutcome::done;
  const WriteOutcome accounts = flush_accounts();
  if (accounts == WriteOutcome::done) return journal_.add_lines(count);
  journal_.line_failed();
  return accounts;
}

}  // namespace convert
