// Everything of the record library: file formats, record transfer, packed
// dates, the account index and the chain walks.
#pragma once
#include "records/account_chain.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/company_files.h"
#include "records/company_record.h"
#include "records/header_counts.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "records/vat_table.h"
