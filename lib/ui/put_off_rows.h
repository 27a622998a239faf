// The rows of a screen echo that is put off. A run that writes a row for
// every entry of a large journal writes them through the list window far
// faster than anyone can read them, and only the window's last rows can be
// seen when the screen is next shown. So the rows are put off
// (console::defer_output) into a ring that keeps the last of them, and
// when the screen is next used the owner writes those that were kept,
// which leaves the screen as writing every row would have. The rows still
// put off are written when the echo ends.
#pragma once
#include <cstddef>
#include <functional>
#include <utility>

#include "console/screen.h"
#include "ui/row_ring.h"

namespace ui {

template <typename Row>
class PutOffRows {
 public:
  // What writes the rows kept (and empties the ring: RowRing::take_all).
  using Writer = std::function<void(RowRing<Row>& kept)>;

  // capacity: the rows that can still be seen on the screen.
  PutOffRows(std::size_t capacity, Writer writer) : rows_(capacity), writer_(std::move(writer)) {}
  ~PutOffRows() { console::write_deferred_output(); }
  PutOffRows(const PutOffRows&) = delete;
  PutOffRows& operator=(const PutOffRows&) = delete;

  // Puts a row off; when the ring is full its oldest row goes to on_drop
  // and is never written.
  template <typename OnDrop>
  void put_off(const Row& row, OnDrop on_drop) {
    if (rows_.empty()) console::defer_output(&PutOffRows::write, this);
    rows_.push(row, on_drop);
  }
  void put_off(const Row& row) {
    put_off(row, [](const Row&) {});
  }

  // Writes the rows put off so far: before a row that is written at once.
  static void write_now() { console::write_deferred_output(); }

  // The rows put off and not yet written.
  RowRing<Row>& rows() { return rows_; }

 private:
  static void write(void* self) {
    auto* echo = static_cast<PutOffRows*>(self);
    echo->writer_(echo->rows_);
  }

  RowRing<Row> rows_;
  Writer writer_;
};

}  // namespace ui
