#include "convert/import_echo.h"

#include <algorithm>
#include <cstring>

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

void HeadPlace::add(int attribute, std::string_view field, std::size_t most) {
  field = field.substr(0, std::min(most, sizeof(Field::text)));
  // The fields no longer than this one are written over by it wholly: it
  // takes the place of the first of them.
  std::size_t at = fields_.size();
  while (at > 0 && fields_[at - 1].length <= field.size()) --at;
  if (at == fields_.size()) {
    fields_.emplace_back();
  } else {
    fields_.resize(at + 1);
  }
  Field& f = fields_[at];
  f.attribute = attribute;
  f.length = field.size();
  std::memcpy(f.text, field.data(), field.size());
}

void HeadPlace::replay(int column, std::string_view label) {
  for (const Field& f : fields_) {
    console::set_attribute(f.attribute);
    console::go_to(column, 1);
    put_labelled(label, std::string_view(f.text, f.length), sizeof f.text);
  }
  fields_.clear();
}

void HeadRun::show(int attribute, std::span<const std::string_view> fields) {
  type_.add(attribute, fields[0], kTypeMost);
  record_last_ = fields.size() > 1;
  if (record_last_) record_.add(attribute, fields[1], kRecordMost);
  attribute_ = attribute;
  shown_ = true;
}

ImportHeads::ImportHeads() {
  // Both places on a row of their own, so that no field runs on into the
  // next row.
  const console::ConsoleInfo info = console::console_info();
  const int width = info.window_right - info.window_left + 1;
  const int height = info.window_bottom - info.window_top + 1;
  put_off_ = width > kRecordColumn + static_cast<int>(kRecordLabel.size() + kRecordMost) && height > 1;
}

ImportHeads::~ImportHeads() { console::write_deferred_output(); }

void show_head_now(int attribute, std::span<const std::string_view> fields) {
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
}

int head_attribute(ExchangeKind kind) {
  switch (kind) {
    case ExchangeKind::company: return 0x3E;
    case ExchangeKind::account: return 0x02;
    case ExchangeKind::journal: return 0x0F;
  }
  return 0x02;
}

void ImportHeads::show(int attribute, std::span<const std::string_view> fields) {
  if (!put_off_ || fields.empty()) {
    show_head_now(attribute, fields);
    return;
  }
  put_off();
  heads_.show(attribute, fields);
}

void ImportHeads::set_attribute(int attribute) {
  if (waiting_) {
    heads_.set_attribute(attribute);
  } else {
    console::set_attribute(attribute);
  }
}

void ImportHeads::put_off() {
  if (waiting_) return;
  console::defer_output(&ImportHeads::write, this);
  waiting_ = true;
}

void ImportHeads::write(void* self) { static_cast<ImportHeads*>(self)->write_heads(); }

void ImportHeads::write_heads() {
  waiting_ = false;
  // The last head's last field last, where its writing left the cursor.
  if (heads_.record_last_) {
    heads_.type_.replay(kTypeColumn, kTypeLabel);
    heads_.record_.replay(kRecordColumn, kRecordLabel);
  } else {
    heads_.record_.replay(kRecordColumn, kRecordLabel);
    heads_.type_.replay(kTypeColumn, kTypeLabel);
  }
  console::set_attribute(heads_.attribute_);
  heads_.shown_ = false;
}

}  // namespace convert
