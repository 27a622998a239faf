// The screen echo of the import's writing: fields 0 and 1 of every line
// written ("type : G", "record : 17") at the top of the list window, each
// line's over the one before, far faster than anyone can read them. They
// are put off, and when the screen is next used the cells are written as
// the lines left them: for each of the two places, the last line's field
// and, over the cells past its end, what the longer fields of the lines
// before it left there (a shorter field does not blank the rest of a
// longer one).
#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "convert/exchange_fields.h"

namespace convert {

// The fields written at one place that can still be seen: each longer than
// every later one, the newest last. A field no longer than a later one is
// written over by it wholly, so it is dropped when that one comes.
class HeadPlace {
 public:
  // One field as written: its attribute and what of it is shown.
  struct Field {
    int attribute;
    std::size_t length;
    char text[12];
  };

  // A field written at the place, at most `most` characters of it shown.
  void add(int attribute, std::string_view field, std::size_t most);
  // Writes the fields in turn at the window's first row, each behind its
  // label, and forgets them.
  void replay(int column, std::string_view label);

 private:
  std::vector<Field> fields_;
};

// The heads of a stretch of lines, gathered apart from the screen: what of
// them can still be seen once all are written.
class HeadRun {
 public:
  // As ImportHeads::show and set_attribute; a line has field 0 at least.
  void show(int attribute, std::span<const std::string_view> fields);
  void set_attribute(int attribute) { attribute_ = attribute; }
  bool empty() const { return !shown_; }

 private:
  friend class ImportHeads;
  HeadPlace type_, record_;
  bool record_last_ = true;  // the last head's last field is its record field
  int attribute_ = 0;        // the attribute as the last head left it
  bool shown_ = false;
};

// A head written at once at the first row of the current window: field 0
// behind "type : ", field 1 behind "record : ", in the attribute.
void show_head_now(int attribute, std::span<const std::string_view> fields);

// The attribute of a head by the kind of its line: company lines 0x3E,
// accounts 0x02, journal entries 0x0F.
int head_attribute(ExchangeKind kind);

class ImportHeads {
 public:
  // The list window is set; it is not changed while the heads are shown.
  ImportHeads();
  ~ImportHeads();
  ImportHeads(const ImportHeads&) = delete;
  ImportHeads& operator=(const ImportHeads&) = delete;

  // A line's head in `attribute`: fields 0 and 1 at the top of the window.
  void show(int attribute, std::span<const std::string_view> fields);
  // The attribute set after the line was stored.
  void set_attribute(int attribute);

 private:
  static void write(void* self);
  void put_off();
  void write_heads();

  bool put_off_ = false;  // false where the window is too narrow for both places
  bool waiting_ = false;  // heads are put off
  HeadRun heads_;         // the heads put off
};

}  // namespace convert
