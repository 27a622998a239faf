#include "records/record_blocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace records {

namespace {

// Files of a few blocks are read as blocks; larger ones are mapped.
constexpr long kMappedFrom = 1L << 20;

int failed(void* buffer, int size) {
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  return -1;
}

// The record at offset of bytes of which bytes_read came from the file, as
// read_record gives it.
int copy_record(const unsigned char* bytes, long bytes_read, long offset, int size, void* buffer) {
  auto* out = static_cast<unsigned char*>(buffer);
  const long available = std::clamp<long>(bytes_read - offset, 0, size);
  std::memcpy(out, bytes + offset, static_cast<std::size_t>(available));
  if (available == size) return 0;
  std::memset(out + available, 0, static_cast<std::size_t>(size - available));
  return -1;
}

}  // namespace

bool RecordBlock::load(console::RecordFile& file, int first, int count) {
  loaded_ = false;
  if (first < 0 || count <= 0) return false;
  const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(size_);
  bytes_.resize(bytes);
  const long got = file.read_at(static_cast<long>(first) * size_, bytes_.data(), bytes);
  if (got < 0) return false;
  loaded_ = true;
  first_ = first;
  count_ = count;
  bytes_read_ = got;
  return true;
}

int RecordBlock::copy(int index, void* buffer) const {
  return copy_record(bytes_.data(), bytes_read_, static_cast<long>(index - first_) * size_, size_, buffer);
}

RecordScan::RecordScan(console::RecordFile& file, int record_size, int last, ScanDirection direction,
                       int block_records)
    : file_(file),
      size_(record_size),
      last_(last),
      direction_(direction),
      block_records_(std::max(block_records, 1)),
      block_(record_size) {}

int RecordScan::read(void* buffer, int index) {
  if (index < 0) return failed(buffer, size_);
  if (!block_.holds(index)) {
    int first = index;
    int count = block_records_;
    if (direction_ == ScanDirection::backward) {
      first = std::max(index - block_records_ + 1, 0);
      count = index - first + 1;
    } else if (last_ > 0) {
      count = index <= last_ ? std::min(count, last_ - index + 1) : 1;
    }
    if (!block_.load(file_, first, count)) return failed(buffer, size_);
  }
  return block_.copy(index, buffer);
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
    const long file_size = file_.size();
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

int RecordCache::read(void* buffer, int index) {
  if (index < 0) return failed(buffer, size_);
  if (!mapping_tried_) {
    mapping_tried_ = true;
    if (file_.size() >= kMappedFrom) mapping_ = file_.map_for_reading();
  }
  if (!whole_.empty() || !mapping_.empty()) {
    const unsigned char* bytes = whole_.empty() ? mapping_.data() : whole_.data();
    const long held = static_cast<long>(whole_.empty() ? mapping_.size() : whole_.size());
    const long offset = static_cast<long>(index) * size_;
    // A record that lies past what is held (the file grew) is read alone.
    if (offset + size_ > held) return read_record(file_, buffer, index, size_);
    std::memcpy(buffer, bytes + offset, static_cast<std::size_t>(size_));
    return 0;
  }
  const std::size_t b = static_cast<std::size_t>(index / block_records_);
  if (b >= blocks_.size()) {
    // A record past the end of the file is read alone: the cache grows
    // only as far as the file reaches.
    const long file_size = file_.size();
    if (file_size < 0 || static_cast<long>(b) * block_records_ * size_ >= file_size)
      return read_record(file_, buffer, index, size_);
    blocks_.resize(b + 1);
  }
  Block& block = blocks_[b];
  if (!block.bytes) {
    unsigned char* room = room_for_block();
    if (!room) return read_record(file_, buffer, index, size_);
    const long got = file_.read_at(static_cast<long>(b) * static_cast<long>(block_bytes_), room, block_bytes_);
    if (got < 0) {
      chunk_used_ -= block_bytes_;
      return failed(buffer, size_);
    }
    block.bytes = room;
    block.bytes_read = got;
  }
  const long offset = static_cast<long>(index - static_cast<int>(b) * block_records_) * size_;
  return copy_record(block.bytes, block.bytes_read, offset, size_, buffer);
}

void RecordCache::hold_whole_file() {
  const long size = file_.size();
  if (mapping_tried_ || size < kMappedFrom) return;
  console::LargeBuffer whole(static_cast<std::size_t>(size));
  if (!whole.empty() && file_.read_at(0, whole.data(), whole.size()) == size) {
    whole_ = std::move(whole);
    mapping_tried_ = true;
  }
}

void RecordCache::prefetch(int index) const {
  if (index < 0) return;
  const unsigned char* bytes = nullptr;
  long available = 0;
  if (!whole_.empty()) {
    bytes = whole_.data();
    available = static_cast<long>(whole_.size());
  } else if (!mapping_.empty()) {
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

int RecordCache::write(const void* buffer, int index) {
  const int result = write_record(file_, buffer, index, size_);
  if (result != 0 || index < 0) {
    // What the file holds after a failed write is not known.
    forget();
    return result;
  }
  const long offset = static_cast<long>(index) * size_;
  if (!whole_.empty() && offset + size_ <= static_cast<long>(whole_.size()))
    std::memcpy(whole_.data() + offset, buffer, static_cast<std::size_t>(size_));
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
  // Without the copy the file is read as it now stands (mapped).
  if (!whole_.empty()) {
    whole_ = console::LargeBuffer();
    mapping_tried_ = false;
  }
}

RecordAppender::RecordAppender(console::RecordFile& file, int record_size, int block_records)
    : file_(file),
      size_(record_size),
      capacity_(static_cast<std::size_t>(std::max(block_records, 1)) * static_cast<std::size_t>(record_size)) {
  bytes_.reserve(capacity_);
}

bool RecordAppender::append(const void* buffer, int index) {
  if (failed_ || index < 0) return false;
  const auto gathered = static_cast<int>(bytes_.size() / static_cast<std::size_t>(size_));
  if ((!bytes_.empty() && index != first_ + gathered) || bytes_.size() + static_cast<std::size_t>(size_) > capacity_) {
    if (!flush()) return false;
  }
  if (bytes_.empty()) first_ = index;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  bytes_.insert(bytes_.end(), bytes, bytes + size_);
  return true;
}

bool RecordAppender::flush() {
  if (failed_) return false;
  if (bytes_.empty()) return true;
  const long done = file_.write_at(static_cast<long>(first_) * size_, bytes_.data(), bytes_.size());
  const int whole = done > 0 ? static_cast<int>(done / size_) : 0;
  written_ = first_ + whole;
  failed_ = done != static_cast<long>(bytes_.size());
  bytes_.clear();
  return !failed_;
}

}  // namespace records
