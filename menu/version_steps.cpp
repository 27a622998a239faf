#include "menu/version_steps.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "app/default_operations_password.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace taviro {
namespace {

constexpr int kOldCodeSlotSize = 16;

// The text of one slot stored in another, cut to what the slot holds; the
// bytes after the NUL keep what they were.
template <std::size_t N, std::size_t M>
void copy_slot_text(char (&to)[N], const char (&from)[M]) {
  const std::string text(records::slot_text(from).substr(0, N - 1));
  static_cast<void>(records::set_slot_text(to, text));  // cut to fit above
}

// The old layout held one set of twenty 16-byte code slots; the first 8
// bytes of each become the 8-byte slot, and set 1 starts as a copy of set 0.
void move_printer_codes(records::CompanyRecord& record) {
  auto* codes = reinterpret_cast<unsigned char*>(record.printer_codes);
  for (int j = 1; j < records::kPrinterCodeSlots; ++j)
    std::memmove(codes + records::kPrinterCodeSize * j, codes + kOldCodeSlotSize * j, records::kPrinterCodeSize);
  record.printer_codes[1] = record.printer_codes[0];
}

// A byte of the record as it was before the step.
unsigned char old_byte(const records::CompanyRecord& old, std::size_t offset) {
  return reinterpret_cast<const unsigned char*>(&old)[offset];
}

console::IoResult write(console::RecordFile& file, const records::CompanyRecord& record) {
  return records::write_record(file, record, 0);
}

}  // namespace

void template_step_to_1(records::CompanyRecord& record) {
  if (record.template_code_layout == 0) move_printer_codes(record);
  record.template_code_layout = 0;
  record.record_version = 1;
}

void company_step_to_1(records::CompanyRecord& record) {
  const records::CompanyRecord old = record;
  move_printer_codes(record);
  record.record_version = 1;
  // Two profiles of eight 16-bit words at 870 and 886 become two 8-byte
  // profiles at 870 and 878: the low byte of each word. The words at 886 to
  // 901 stay where they were.
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  for (std::size_t j = 0; j < 8; ++j) {
    bytes[870 + j] = old_byte(old, 870 + 2 * j);
    bytes[878 + j] = old_byte(old, 886 + 2 * j);
  }
  // One row of ten 16-bit words becomes row 0 of bytes; row 1 is emptied.
  for (std::size_t j = 0; j < 10; ++j) bytes[902 + j] = old_byte(old, 902 + 2 * j);
  std::memset(bytes + 912, 0, 10);
}

void step_to_2(records::CompanyRecord& record) {
  record.record_version = 2;
  copy_slot_text(record.title_line, record.operations_password);    // the text at 288
  copy_slot_text(record.operations_password, record.printer_device_1);  // 320 to 288
  // Short fixed names: they always fit.
  static_cast<void>(records::set_slot_text(record.printer_device_1, "lpt1"));
  static_cast<void>(records::set_slot_text(record.printer_device_2, "lpt2"));
}

void step_to_3(records::CompanyRecord& record, std::string_view operations_password) {
  record.record_version = 3;
  // Cut to the slot, so it always fits.
  static_cast<void>(
      records::set_slot_text(record.operations_password, operations_password.substr(0, app::kOperationsPasswordMax)));
}

void step_to_4(records::CompanyRecord& record) {
  record.record_version = 4;
  static_cast<void>(records::set_slot_text(record.note_line, ""));  // an empty text always fits
}

namespace {

enum class RecordKind { template_record, company_record };

// Every step that the record's version calls for, up to 6 for the template
// and up to 4 for a company. Nothing is written when the operations
// password is due and not set up.
StepResult run_steps(console::RecordFile& file, RecordKind kind) {
  using Outcome = StepResult::Outcome;
  auto& record = ui::company_record;
  std::optional<std::string> password;
  if (record.record_version < 3) {
    app::OperationsPasswordSetting setting = app::default_operations_password();
    if (!setting.password) return {Outcome::no_operations_password, std::move(setting.read)};
    password = std::move(setting.password);
  }
  if (record.record_version == 0) {
    if (kind == RecordKind::template_record) {
      template_step_to_1(record);
    } else {
      company_step_to_1(record);
    }
    if (console::IoResult written = write(file, record); !written) return {Outcome::not_written, std::move(written)};
  }
  if (record.record_version < 2) {
    step_to_2(record);
    if (console::IoResult written = write(file, record); !written) return {Outcome::not_written, std::move(written)};
  }
  if (record.record_version < 3) {
    step_to_3(record, *password);
    password->assign(password->size(), '\0');
    if (console::IoResult written = write(file, record); !written) return {Outcome::not_written, std::move(written)};
  }
  if (record.record_version < 4) {
    step_to_4(record);
    if (console::IoResult written = write(file, record); !written) return {Outcome::not_written, std::move(written)};
  }
  if (kind == RecordKind::company_record) return {};
  for (const records::CompanyVersion v : {records::CompanyVersion{5}, records::kTemplateVersion}) {
    if (record.record_version < v) {
      record.record_version = v;
      if (console::IoResult written = write(file, record); !written) return {Outcome::not_written, std::move(written)};
    }
  }
  return {};
}

}  // namespace

StepResult run_template_steps(console::RecordFile& file) { return run_steps(file, RecordKind::template_record); }

StepResult run_company_steps_to_4(console::RecordFile& file) { return run_steps(file, RecordKind::company_record); }

}  // namespace taviro
