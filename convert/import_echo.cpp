#include "convert/import_echo.h"

#include <algorithm>

#include "console/screen.h"

namespace convert {

namespace {

// Where the two fields stand on the window's first row, and how much of
// each is shown.
constexpr int kTypeColumn = 1;
constexpr int kRecordColumn = 20;
constexpr std::string_view kTypeLabel = "type : ";
constexpr std::string_view kRecordLabel = "record : ";
constexpr std::size_t kTypeMost = 10;
constexpr std::size_t kRecordMost = 12;

// A label and at most `most` characters of a field, at the cursor. The
// fields hold no byte below 0x20 (the line's copy leaves them out), so the
// text goes to the screen as it stands.
void put_labelled(std::string_view label, std::string_view field, std::size_t most) {
  char text[32];
  field = field.substr(0, most);
  label.copy(text, label.size());
  field.copy(text + label.size(), field.size());
  console::put_text(std::string_view(text, label.size() + field.size()));
}

}  // namespace

ImportHeads::ImportHeads() {
  // Both places on a row of their own, so that no field runs on into the
  // next row.
  const console::ConsoleInfo info = console::console_info();
  const int width = info.window_right - info.window_left + 1;
  const int height = info.window_bottom - info.window_top + 1;
  put_off_ = width > kRecordColumn + static_cast<int>(kRecordLabel.size() + kRecordMost) && height > 1;
}

ImportHeads::~ImportHeads() { console::write_deferred_output(); }

void ImportHeads::show(int attribute, std::span<const std::string_view> fields) {
  if (!put_off_ || fields.empty()) {
    console::write_deferred_output();
    console::set_attribute(attribute);
    if (!fields.empty()) {
      console::go_to(kTypeColumn, 1);
      put_labelled(kTypeLabel, fields[0], kTypeMost);
    }
    if (fields.size() > 1) {
      console::go_to(kRecordColumn, 1);
      put_labelled(kRecordLabel, fields[1], kRecordMost);
    }
    return;
  }
  if (!waiting_) {
    console::defer_output(&ImportHeads::write, this);
    waiting_ = true;
  }
  add(type_, attribute, fields[0], kTypeMost);
  record_last_ = fields.size() > 1;
  if (record_last_) add(record_, attribute, fields[1], kRecordMost);
  attribute_ = attribute;
}

void ImportHeads::set_attribute(int attribute) {
  if (waiting_) {
    attribute_ = attribute;
  } else {
    console::set_attribute(attribute);
  }
}

void ImportHeads::add(Place& place, int attribute, std::string_view field, std::size_t most) {
  field = field.substr(0, most);
  // A field no longer than this one is written over by it wholly.
  while (!place.empty() && place.back().length <= field.size()) place.pop_back();
  Field& f = place.emplace_back();
  f.attribute = attribute;
  f.length = field.copy(f.text, sizeof f.text);
}

void ImportHeads::replay(Place& place, int column, std::string_view label) {
  for (const Field& f : place) {
    console::set_attribute(f.attribute);
    console::go_to(column, 1);
    put_labelled(label, std::string_view(f.text, f.length), sizeof f.text);
  }
  place.clear();
}

void ImportHeads::write(void* self) { static_cast<ImportHeads*>(self)->write_heads(); }

void ImportHeads::write_heads() {
  waiting_ = false;
  // The last head's last field last, where its writing left the cursor.
  if (record_last_) {
    replay(type_, kTypeColumn, kTypeLabel);
    replay(record_, kRecordColumn, kRecordLabel);
  } else {
    replay(record_, kRecordColumn, kRecordLabel);
    replay(type_, kTypeColumn, kTypeLabel);
  }
  console::set_attribute(attribute_);
}

}  // namespace convert
