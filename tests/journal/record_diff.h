// Field-by-field comparison of records, so that a test that expects a
// record byte for byte says which fields differ.
#pragma once
#include <string>

#include "records/account_record.h"
#include "records/journal_record.h"

namespace vosk_test {

// The names and values of the fields that differ, one per line; empty
// when the two records are equal byte for byte.
std::string record_differences(const records::JournalRecord& actual, const records::JournalRecord& expected);
std::string record_differences(const records::AccountRecord& actual, const records::AccountRecord& expected);
std::string record_differences(const records::AccountFileHeader& actual, const records::AccountFileHeader& expected);
std::string record_differences(const records::JournalFileHeader& actual, const records::JournalFileHeader& expected);

}  // namespace vosk_test
