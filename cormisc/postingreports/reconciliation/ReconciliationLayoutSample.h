#pragma once
// What the setup form of a reconciliation layout shows beside a record's field list: each
// field's columns in a fixed-length record, the column rulers, and a sample line built from
// sample values in the file kind's form.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRecord.h"

#include "runtime/Dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// "1-10", "11-15" ...: the first and last column of each field, counted from 1; a field of
// length 0 ends one column before it starts.
std::vector<std::string> reconciliationFieldPositions(const ReconciliationFieldList& fields);

struct ReconciliationRulers {
    std::string ones; // the last digit of each column
    std::string tens; // "-", or the tens at every tenth column
};

// The rulers of a record of `length` columns, each at most 100 characters.
ReconciliationRulers reconciliationRulers(std::uint32_t length);

// The sample line of a record: check 41789 to "Payee Number 1, Inc." for 5962.15, totals of
// 76554.82 over 22 checks, `today` in the date format, the bank data of `bank`. A spreadsheet's
// cells are shown separated by "|".
std::string reconciliationSampleLine(const ReconciliationFieldList& fields, ReconciliationFileType fileType,
                                     const std::string& dateFormat, Date today, const ReconciliationBank& bank);

} // namespace corlane::cormisc
