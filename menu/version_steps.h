// Raising the record_version of the template and of a company record step
// by step. Each step changes company_record in place and is written before
// the next one runs, so an interrupted upgrade leaves a record whose
// version tells which steps are done.
#pragma once
#include "console/record_file.h"
#include "records/company_record.h"

namespace taviro {

// The steps on a record in memory, each raising the version it names.
// Version 0 to 1 of the template: printer codes moved into 8-byte slots
// only while template_code_layout is 0; the byte is then set to 0.
void template_step_to_1(records::CompanyRecord& record);
// Version 0 to 1 of a company: printer codes moved whatever byte 945
// holds, the printer profiles and the class map packed from 16-bit words.
void company_step_to_1(records::CompanyRecord& record);
// Version 2: the title line from the text at 288, that text from 320, the
// default printer devices.
void step_to_2(records::CompanyRecord& record);
// Version 3: the operations password from the installation setting.
void step_to_3(records::CompanyRecord& record, std::string_view operations_password);
// Version 4: the note line emptied.
void step_to_4(records::CompanyRecord& record);

struct [[nodiscard]] StepResult {
  enum class Outcome {
    done,
    no_operations_password,  // a step to 3 was due and the setting is missing
    not_written,
  };
  Outcome outcome = Outcome::done;
  // The failed call: the setting's file that could not be read, or the
  // record's write; a result that did not fail for a setting that holds no
  // valid password.
  console::IoResult failure;
};

// The template steps up to version 6 on ui::company_record, each written
// through `file`.
StepResult run_template_steps(console::RecordFile& file);

// The company steps up to version 4 on ui::company_record, each written
// through `file`. The step to 5 goes with the conversion of the data files.
StepResult run_company_steps_to_4(console::RecordFile& file);

}  // namespace taviro
