#pragma once
// The parts of IIF reading that need no company: a line cut into fields at tabs (a quoted field
// keeps its tabs and loses its quotes), the column codes a section's header line gives, a data
// line's fields stored as its columns direct, and the numbering of the accounts read.

#include "cormisc/transfer/import/IIFEntries.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The fields of one line: split at tabs outside double quotes; the quotes are dropped.
// `unclosed` is set when a quote is opened and never closed.
std::vector<std::string> splitIIFLine(std::string_view line, bool* unclosed = nullptr);

// The header of a section ("!CUST") and the record type of its data lines ("CUST").
std::string_view iifSectionHeader(IIFSection section);
std::string_view iifRecordType(IIFSection section);

// The column layout of `section`: four characters a column ("AN00"), "UN00" for the record-type
// column and every column the import does not read. Blank when the file has no such header.
std::string ReadIIFColumnCodes(const std::vector<std::string>& lines, IIFSection section);

// True for a data line of `section`: its record type, after leading blanks, and a tab.
bool isIIFDataLine(std::string_view line, IIFSection section);

// The entry a data line's fields give under `codes`, texts cut to the list's widths; an account
// gets its side and type by its QuickBooks type.
IIFRecord readIIFRecordFields(const std::vector<std::string>& fields, const std::string& codes);
IIFAccount readIIFAccountFields(const std::vector<std::string>& fields, const std::string& codes);

// Completes the numbers and sort ids of `accounts` for an account number of `length` characters.
void NumberIIFAccounts(IIFAccounts& accounts, int length);

} // namespace corlane::cormisc
