// The last rows of a screen echo that is put off (console::defer_output):
// a ring that keeps as many as can still be seen; the older ones scroll
// away unwritten.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace ui {

template <typename Row>
class RowRing {
 public:
  explicit RowRing(std::size_t capacity) : rows_(std::max<std::size_t>(capacity, 1)) {}

  bool empty() const { return count_ == 0; }
  Row& newest() { return rows_[(first_ + count_ - 1) % rows_.size()]; }
  // Whether rows were dropped since the ring was last emptied.
  bool any_dropped() const { return dropped_; }

  // Adds a row; when the ring is full its oldest row is dropped, and
  // handed to on_drop first.
  template <typename OnDrop>
  void push(const Row& row, OnDrop on_drop) {
    if (count_ == rows_.size()) {
      on_drop(rows_[first_]);
      first_ = (first_ + 1) % rows_.size();
      --count_;
      dropped_ = true;
    }
    rows_[(first_ + count_) % rows_.size()] = row;
    ++count_;
  }
  void push(const Row& row) {
    push(row, [](const Row&) {});
  }

  std::size_t size() const { return count_; }
  // Row i of those kept, 0 the oldest.
  const Row& at(std::size_t i) const { return rows_[(first_ + i) % rows_.size()]; }
  // Drops the n oldest rows kept.
  void drop_oldest(std::size_t n) {
    n = std::min(n, count_);
    if (n == 0) return;
    first_ = (first_ + n) % rows_.size();
    count_ -= n;
    dropped_ = true;
  }

  // Hands every row kept to f, oldest first, and empties the ring.
  template <typename F>
  void take_all(F f) {
    for (std::size_t i = 0; i < count_; ++i) f(rows_[(first_ + i) % rows_.size()]);
    first_ = count_ = 0;
    dropped_ = false;
  }

 private:
  std::vector<Row> rows_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  bool dropped_ = false;
};

}  // namespace ui
