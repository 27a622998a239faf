#include "records/record_blocks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace records {

namespace {

// Files of a few blocks are read as blocks; larger ones are mapped.
constexpr long kMappedFrom = 1L << 20;

console::IoResult failed(console::IoResult failure, void* buffer, int size) {
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  return failure;
}

console::IoResult bad_index(const console::RecordFile& file, void* buffer, int size) {
  return failed(console::IoResult::failure(console::IoCall::read, file.path(), EINVAL), buffer, size);
}

// The record at offset of bytes of which bytes_read came from the file, as
// read_record gives it.
console::IoResult copy_record(const console::RecordFile& file, const unsigned char* bytes, long bytes_read,
                              long offset, int size, void* buffer) {
  auto* out = static_cast<unsigned char*>(buffer);
  const long available = std::clamp<long>(bytes_read - offset, 0, size);
  std::memcpy(out, bytes + offset, static_cast<std::size_t>(available));
  if (available == size) return {};
  std::memset(out + available, 0, static_cast<std::size_t>(size - available));
  // The record lies past the end of the file.
  return console::IoResult::past_end_of(file.path());
}

}  // namespace

console::IoResult RecordBlock::load(console::RecordFile& file, int first, int count) {
  loaded_ = false;
  if (first < 0 || count <= 0) return console::IoResult::failure(console::IoCall::read, file.path(), EINVAL);
  const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(size_);
  bytes_.resize(bytes);
  long got = 0;
  if (console::IoResult read = file.read_at(static_cast<long>(first) * size_, bytes_.data(), bytes, got); !read)
    return read;
  loaded_ = true;
  first_ = first;
  count_ = count;
  bytes_read_ = got;
  return {};
}

console::IoResult RecordBlock::copy(const console::RecordFile& file, int index, void* buffer) const {
  return copy_record(file, bytes_.data(), bytes_read_, static_cast<long>(index - first_) * size_, size_, buffer);
}

RecordScan::RecordScan(console::RecordFile& file, int record_size, int last, ScanDirection direction,
                       int block_records)
    : file_(file),
      size_(record_size),
      last_(last),
      direction_(direction),
      block_records_(std::max(block_records, 1)),
      block_(record_size) {}

console::IoResult RecordScan::read(void* buffer, int index) {
  if (index < 0) return bad_index(file_, buffer, size_);
  if (!block_.holds(index)) {
    int first = index;
    int count = block_records_;
    if (direction_ == ScanDirection::backward) {
      first = std::max(index - block_records_ + 1, 0);
      count = index - first + 1;
    } else if (last_ > 0) {
      count = index <= last_ ? std::min(count, last_ - index + 1) : 1;
    }
    if (console::IoResult loaded = block_.load(file_, first, count); !loaded)
      return failed(std::move(loaded), buffer, size_);
  }
  return block_.copy(file_, index, buffer);
}

RecordCache::RecordCache(console::RecordFile& file, int record_size, int block_records)
    : file_(file),
      size_(record_size),
      block_records_(std::max(block_records, 1)),
      block_bytes_(static_cast<std::size_t>(block_records_) * static_cast<std::size_t>(record_size)) {}

unsigned char* RecordCache::room_for_block() {
  if (chunks_.empty() || chunk_used_ + block_bytes_ > chunks_.back().size()) {
    // Chunks of some megabytes, no larger than the file needs.
    constexpr std::size_t kChunkBytes = std::size_t{8} << 20;
    // A size that cannot be told asks for the least: the reads that follow
    // report what is wrong with the file.
    long file_size = 0;
    static_cast<void>(file_.size(file_size));
    std::size_t wanted = std::clamp<std::size_t>(file_size > 0 ? static_cast<std::size_t>(file_size) : 0,
                                                 block_bytes_, std::max(kChunkBytes, block_bytes_));
    wanted = (wanted + block_bytes_ - 1) / block_bytes_ * block_bytes_;
    console::LargeBuffer chunk(wanted);
    if (chunk.empty()) return nullptr;
    chunks_.push_back(std::move(chunk));
    chunk_used_ = 0;
  }
  unsigned char* room = chunks_.back().data() + chunk_used_;
  chunk_used_ += block_bytes_;
  return room;
}

void RecordCache::map_now() {
  if (mapping_tried_) return;
  mapping_tried_ = true;
  // Without a size the file is read record by record, which reports
  // whatever is wrong with it.
  if (long bytes = 0; file_.size(bytes) && bytes >= kMappedFrom) mapping_ = file_.map_for_reading();
}

console::IoResult RecordCache::read(void* buffer, int index) {
  if (index < 0) return bad_index(file_, buffer, size_);
  map_now();
  if (!mapping_.empty()) {
    const unsigned char* bytes = mapping_.data();
    const long held = static_cast<long>(mapping_.size());
    const long offset = static_cast<long>(index) * size_;
    // A record that lies past what is held (the file grew) is read alone.
    if (offset + size_ > held) return read_record(file_, buffer, index, size_);
    std::memcpy(buffer, bytes + offset, static_cast<std::size_t>(size_));
    return {};
  }
  const std::size_t b = static_cast<std::size_t>(index / block_records_);
  if (b >= blocks_.size()) {
    // A record past the end of the file is read alone: the cache grows
    // only as far as the file reaches.
    long file_size = 0;
    if (!file_.size(file_size) || static_cast<long>(b) * block_records_ * size_ >= file_size)
      return read_record(file_, buffer, index, size_);
    blocks_.resize(b + 1);
  }
  Block& block = blocks_[b];
  if (!block.bytes) {
    unsigned char* room = room_for_block();
    if (!room) return read_record(file_, buffer, index, size_);
    long got = 0;
    if (console::IoResult read = file_.read_at(static_cast<long>(b) * static_cast<long>(block_bytes_), room,
                                               block_bytes_, got);
        !read) {
      chunk_used_ -= block_bytes_;
      return failed(std::move(read), buffer, size_);
    }
    block.bytes = room;
    block.bytes_read = got;
  }
  const long offset = static_cast<long>(index - static_cast<int>(b) * block_records_) * size_;
  return copy_record(file_, block.bytes, block.bytes_read, offset, size_, buffer);
}

const unsigned char* RecordCache::held_bytes(int index) const {
  if (index < 0 || mapping_.empty()) return nullptr;
  const long offset = static_cast<long>(index) * size_;
  if (offset + size_ > static_cast<long>(mapping_.size())) return nullptr;
  return mapping_.data() + offset;
}

void RecordCache::prefetch(int index) const {
  if (index < 0) return;
  const unsigned char* bytes = nullptr;
  long available = 0;
  if (!mapping_.empty()) {
    bytes = mapping_.data();
    available = static_cast<long>(mapping_.size());
  } else {
    const std::size_t b = static_cast<std::size_t>(index / block_records_);
    if (b >= blocks_.size() || !blocks_[b].bytes) return;
    bytes = blocks_[b].bytes;
    available = blocks_[b].bytes_read;
    index -= static_cast<int>(b) * block_records_;
  }
  const long offset = static_cast<long>(index) * size_;
  constexpr long kCacheLine = 64;
  for (long at = offset; at < offset + size_ && at < available; at += kCacheLine) __builtin_prefetch(bytes + at);
}

console::IoResult RecordCache::write(const void* buffer, int index) {
  console::IoResult result = write_record(file_, buffer, index, size_);
  if (!result || index < 0) {
    // What the file holds after a failed write is not known.
    forget();
    return result;
  }
  const std::size_t b = static_cast<std::size_t>(index / block_records_);
  if (b < blocks_.size() && blocks_[b].bytes) {
    Block& block = blocks_[b];
    const long in_block = static_cast<long>(index - static_cast<int>(b) * block_records_) * size_;
    // A record written past the end of what was read leaves zeros between.
    if (in_block > block.bytes_read)
      std::memset(block.bytes + block.bytes_read, 0, static_cast<std::size_t>(in_block - block.bytes_read));
    std::memcpy(block.bytes + in_block, buffer, static_cast<std::size_t>(size_));
    block.bytes_read = std::max(block.bytes_read, in_block + size_);
  }
  return result;
}

void RecordCache::forget() {
  blocks_.clear();
  chunk_used_ = chunks_.empty() ? 0 : chunks_.back().size();
}

RecordAppender::RecordAppender(console::RecordFile& file, int record_size, int block_records)
    : file_(file),
      size_(record_size),
      bytes_(static_cast<std::size_t>(std::max(block_records, 1)) * static_cast<std::size_t>(record_size)) {}

console::IoResult RecordAppender::append(const void* buffer, int index) {
  if (!failure_) return failure_;
  if (index < 0) return console::IoResult::failure(console::IoCall::write, file_.path(), EINVAL);
  if (!has_memory()) return console::IoResult::failure(console::IoCall::write, file_.path(), ENOMEM);
  const auto record_bytes = static_cast<std::size_t>(size_);
  const auto gathered = static_cast<int>(used_ / record_bytes);
  if ((used_ > 0 && index != first_ + gathered) || used_ + record_bytes > bytes_.size()) {
    if (console::IoResult flushed = flush(); !flushed) return flushed;
  }
  if (used_ == 0) first_ = index;
  std::memcpy(bytes_.data() + used_, buffer, record_bytes);
  used_ += record_bytes;
  return {};
}

console::IoResult RecordAppender::flush() {
  if (!failure_ || used_ == 0) return failure_;
  // Written whole or not at all as far as the count goes: a write that
  // stopped part-way leaves the records before it, which the count cannot
  // tell, so the count stays at the first gathered record.
  const long offset = static_cast<long>(first_) * size_;
  failure_ = file_.write_at(offset, bytes_.data(), used_);
  written_ = failure_ ? first_ + static_cast<int>(used_ / static_cast<std::size_t>(size_)) : first_;
  used_ = 0;
  return failure_;
}

}  // namespace records
