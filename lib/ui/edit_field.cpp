#include "ui/edit_field.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

constexpr int kMaxText = kEditBufferSize - 1;  // 79 characters
constexpr int kFreePlace = '/';

// One call of the editor: the text being edited and where it stands.
class FieldEditor {
 public:
  FieldEditor(EditStart start, int x, int y, const char* mask, bool secret)
      : start_(start), x_(x), y_(y), secret_(secret) {
    if (!mask) mask = "";
    width_ = static_cast<int>(strnlen(mask, kMaxText));
    kind_ = mask[0];
    numeric_ = kind_ == '#' || kind_ == '-';
    const char* dot = static_cast<const char*>(std::memchr(mask, '.', static_cast<std::size_t>(width_)));
    dot_column_ = dot ? static_cast<int>(dot - mask) : -1;
    whole_places_ = dot ? dot_column_ : width_;
    decimal_places_ = dot ? width_ - dot_column_ - 1 : -1;
  }

  int run() {
    start();
    for (;;) {
      console::go_to(x_ + offset_ + cursor_, y_);
      int k = console::read_key_byte();
      if (k == 0) k = read_ext_key();
      if (const int ending = handle(k)) return finish(ending);
    }
  }

 private:
  // The key's action; a non-zero result is the key that ends the edit.
  int handle(int k) {
    if (k == 0) {  // Ctrl+End: the help has run; what was typed is dropped
      start();
      return 0;
    }
    if (k == key::esc || k == key::tab || k == key::up || k == key::down || key::is_function_key(k))
      return k;
    if (k == key::enter) {
      if (start_ == EditStart::recall_on_enter && length_ == 0 && edit_buffer[0] != '\0') {
        start_ = EditStart::from_buffer;  // recall the old value and go on editing it
        start();
        return 0;
      }
      return k;
    }
    switch (k) {
      case key::left:
        if (cursor_ == 0) return k;
        --cursor_;
        return 0;
      case key::right:
        return right(k);
      case key::home:
        cursor_ = 0;
        return 0;
      case key::end:
        cursor_ = length_;
        return 0;
      case key::ins:
        insert_ = !insert_;
        console::go_to(78, 24);
        console::put_char(insert_ ? 'I' : 'O');
        return 0;
      case key::ctrl_x:
      case key::ctrl_del:
        clear();
        return 0;
      case key::backspace:
        backspace();
        return 0;
      case key::del:
        del();
        return 0;
      default:
        break;
    }
    if (numeric_) {
      numeric_key(k);
    } else {
      text_key(k);
    }
    return 0;
  }

  void start() {
    length_ = 0;
    cursor_ = 0;
    offset_ = 0;
    dot_typed_ = false;
    const int preset = static_cast<int>(strnlen(edit_buffer, kMaxText));
    console::go_to(x_, y_);
    if (start_ == EditStart::from_buffer) {
      take_edit_buffer();
      show_from(0);
      put_char_n(width_ - length_, kFreePlace);
      cursor_ = length_;
    } else {
      put_char_n(width_, kFreePlace);
    }
    if (preset > width_) show_preset_note(preset);
  }

  // The note that the preset is longer than the field, at (40, 24) while
  // the field is edited; what it covers is kept and put back when the edit
  // ends, so that the note never stays on a screen it does not belong to.
  void show_preset_note(int preset) {
    char note[64];
    const int length = std::snprintf(note, sizeof note, "Preset too long for field ! %d %d", preset, width_);
    if (!note_cover_) {
      note_cover_.emplace(kNoteX, kNoteY, std::min(kNoteX + length - 1, screen_width), kNoteY);
      note_cursor_x_ = console::cursor_x();
      note_cursor_y_ = console::cursor_y();
    }
    console::go_to(kNoteX, kNoteY);
    console::print("%s", note);
    console::go_to(note_cursor_x_, note_cursor_y_);
  }

  // The old value from edit_buffer as the text being edited. A number
  // keeps to its mask here too: decimals beyond the mask's are cut, and
  // one with more whole places than the mask is not taken (the text stays
  // empty, with a bell), so that Enter never takes more than the field
  // shows.
  void take_edit_buffer() {
    length_ = static_cast<int>(strnlen(edit_buffer, kMaxText));
    std::memcpy(text_, edit_buffer, static_cast<std::size_t>(length_));
    if (numeric_) {
      const int whole = whole_part(text_, length_);
      if (whole > whole_places_) {
        length_ = 0;
        console::ring_bell();
      } else if (whole < length_) {
        length_ = std::min(length_, whole + 1 + decimal_places_);
      }
    }
    text_[length_] = '\0';
  }

  // The places before a number text's first '.' (all of them without one).
  static int whole_part(const char* text, int length) {
    const void* dot = std::memchr(text, '.', static_cast<std::size_t>(length));
    return dot ? static_cast<int>(static_cast<const char*>(dot) - text) : length;
  }

  // A number text keeps to the mask: no more places before its '.' than
  // the mask has before its own, no more after it than the mask's
  // decimals (and no '.' at all where the mask has none).
  bool fits_mask(const char* text, int length) const {
    const int whole = whole_part(text, length);
    return whole <= whole_places_ && (whole == length || length - whole - 1 <= decimal_places_);
  }

  // The text with the characters from..to (exclusive) taken out keeps to
  // the mask (a '.' taken out joins the whole places and the decimals).
  bool fits_without(int from, int to) const {
    char candidate[kEditBufferSize];
    std::memcpy(candidate, text_, static_cast<std::size_t>(from));
    std::memcpy(candidate + from, text_ + to, static_cast<std::size_t>(length_ - to));
    return fits_mask(candidate, length_ - (to - from));
  }

  int right(int k) {
    if (length_ == 0 && cursor_ == 0) {  // accept the old value
      take_edit_buffer();
      return k;
    }
    if (cursor_ >= width_) return k;
    if (cursor_ < length_) {
      ++cursor_;
    } else {
      console::ring_bell();
    }
    return 0;
  }

  void clear() {
    length_ = 0;
    text_[0] = '\0';
    offset_ = 0;
    cursor_ = 0;
    console::go_to(x_, y_);
    put_char_n(width_, kFreePlace);
  }

  void backspace() {
    if (cursor_ == 0 || (numeric_ && !fits_without(cursor_ - 1, cursor_))) {
      console::ring_bell();
      return;
    }
    if (cursor_ < length_)
      std::memmove(text_ + cursor_ - 1, text_ + cursor_, static_cast<std::size_t>(length_ - cursor_));
    --cursor_;
    text_[--length_] = '\0';
    show_from(cursor_);
    console::put_char(kFreePlace);
  }

  void del() {
    if (cursor_ >= length_ || dot_typed_ || (numeric_ && !fits_without(cursor_, cursor_ + 1))) {
      console::ring_bell();
      return;
    }
    std::memmove(text_ + cursor_, text_ + cursor_ + 1, static_cast<std::size_t>(length_ - cursor_ - 1));
    text_[--length_] = '\0';
    show_from(cursor_);
    put_char_n(std::max(1, width_ - offset_ - length_), kFreePlace);
  }

  // A digit (or '-') is stored at the cursor, overwriting; '.' aligns.
  // Either is refused when the text would no longer keep to the mask.
  void numeric_key(int k) {
    char candidate[kEditBufferSize];
    std::memcpy(candidate, text_, static_cast<std::size_t>(length_));
    if (k == '.') {
      dot_typed_ = true;  // Del is refused from now on
      candidate[cursor_] = '.';
      if (dot_column_ < 0 || cursor_ + 1 > kMaxText || !fits_mask(candidate, cursor_ + 1)) {
        console::ring_bell();
        return;
      }
      align_on_dot();
      return;
    }
    const bool accepted = (k >= '0' && k <= '9') || (k == '-' && kind_ == '-');
    candidate[cursor_] = static_cast<char>(k);
    if (!accepted || length_ >= width_ - offset_ || length_ >= kMaxText ||
        !fits_mask(candidate, std::max(length_, cursor_ + 1))) {
      console::ring_bell();
      return;
    }
    text_[cursor_] = static_cast<char>(k);
    echo(cursor_);
    if (++cursor_ > length_) length_ = cursor_;
    text_[length_] = '\0';
  }

  // '.': the text up to the cursor and a '.', shown so that the '.' stands
  // in the mask's '.' column (left of x when more than that many
  // characters stood before it).
  void align_on_dot() {
    const int p = cursor_;
    if (dot_column_ - p > 0) {
      console::go_to(x_, y_);
      put_spaces(dot_column_ - p);
    }
    text_[p] = '.';
    length_ = p + 1;
    text_[length_] = '\0';
    offset_ = dot_column_ - p;
    show_from(0);
    cursor_ = length_;
  }

  void text_key(int k) {
    if (k < 32 || k > 255 || k == key::del || length_ >= width_ || length_ >= kMaxText) {
      console::ring_bell();
      return;
    }
    if (cursor_ < length_ && insert_) {
      std::memmove(text_ + cursor_ + 1, text_ + cursor_, static_cast<std::size_t>(length_ - cursor_));
      ++length_;
      text_[cursor_] = static_cast<char>(k);
      show_from(cursor_);
    } else {
      text_[cursor_] = static_cast<char>(k);
      echo(cursor_);
      if (cursor_ == length_) ++length_;
    }
    text_[length_] = '\0';
    ++cursor_;
  }

  int shown(int i) const { return secret_ ? '*' : static_cast<unsigned char>(text_[i]); }

  void echo(int i) {
    console::go_to(x_ + offset_ + i, y_);
    console::put_char(shown(i));
  }

  // The text from position i to its end, at its place.
  void show_from(int i) {
    console::go_to(x_ + offset_ + i, y_);
    for (; i < length_; ++i) console::put_char(shown(i));
  }

  int finish(int k) {
    if (note_cover_) note_cover_->restore();
    std::memcpy(edit_buffer, text_, static_cast<std::size_t>(length_));
    edit_buffer[length_] = '\0';
    console::go_to(x_, y_);
    if (secret_) {
      put_spaces(std::max(width_, length_));
    } else if (kind_ == '#') {
      put_spaces(width_ - length_);
      console::put_text(std::string_view(text_, static_cast<std::size_t>(length_)));
    } else {
      console::put_text(std::string_view(text_, static_cast<std::size_t>(length_)));
      put_spaces(width_ - length_);
    }
    return k;
  }

  static constexpr int kNoteX = 40;
  static constexpr int kNoteY = 24;

  EditStart start_;
  int x_, y_;
  bool secret_;
  // What the preset note covers, kept from its first showing.
  std::optional<SavedArea> note_cover_;
  int note_cursor_x_ = 1, note_cursor_y_ = 1;
  int width_ = 0;
  char kind_ = '\0';
  bool numeric_ = false;
  int dot_column_ = -1;
  // A number's places before and after the '.' (-1: the mask has no '.').
  int whole_places_ = 0;
  int decimal_places_ = -1;

  char text_[kEditBufferSize] = {};
  int length_ = 0;
  int cursor_ = 0;
  int offset_ = 0;
  bool insert_ = true;
  bool dot_typed_ = false;
};

}  // namespace

int edit_field(EditStart start, int x, int y, const char* mask) {
  return FieldEditor(start, x, y, mask, false).run();
}

int edit_secret_field(EditStart start, int x, int y, const char* mask) {
  return FieldEditor(start, x, y, mask, true).run();
}

}  // namespace ui
