#pragma once
// The opening checks that the payables, receivables and payroll groups of the data integrity
// test share: a table that is empty while the journal points into it, a newest record that cannot
// be read, and the newest record against the newest journal line that points to such a record.
// The groups differ only in the names their messages give and in their message numbers, which run
// on from the group's first number: the first three for the empty table, the fourth for the
// unreadable newest record, the fifth to seventh for the journal comparison.

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

struct NewestRecordNames {
    std::string_view file;         // "APInv"
    std::string_view idField;      // "API:InvoiceID"
    std::string_view journalField; // "API:PostedJournalNo"
    std::string_view link;         // "GLT:APInvoiceID"
    int firstNumber;               // 1: the group's messages begin at DIT01
};

// "Error: DIT05 - ": the start of the finding numbered `offset` after the group's first number.
std::string findingStart(const NewestRecordNames& names, int offset);

} // namespace corlane::cormisc
