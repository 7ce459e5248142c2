#pragma once
// The reading of a QuickBooks IIF file: its lines from a private work copy, each line cut into
// fields at tabs (a quoted field keeps its tabs and loses its quotes), the column codes that a
// section's header line gives, the data lines of a section as list entries (records the company
// already has left out), the numbering of the accounts read.

#include "cormisc/transfer/import/IIFEntries.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr std::size_t IIFLineWidth = 5000;

struct IIFFile {
    std::vector<std::string> lines;
    std::string failure; // the file was refused: nothing of it is read
    bool windows1252 = false;
};

// The lines of `file`, read through the work copy "QBImport.txt" in a private folder. A line of
// more than 5000 characters, or one whose quote is never closed, refuses the whole file with its
// line number: a line is never cut or guessed at.
IIFFile readIIFFile(const std::filesystem::path& file);

// The fields of one line: split at tabs outside double quotes; the quotes are dropped.
// `unclosed` is set when a quote is opened and never closed.
std::vector<std::string> splitIIFLine(std::string_view line, bool* unclosed = nullptr);

// The header of a section ("!CUST") and the record type of its data lines ("CUST").
std::string_view iifSectionHeader(IIFSection section);
std::string_view iifRecordType(IIFSection section);

// The column layout of `section`: four characters a column ("AN00"), "UN00" for the record-type
// column and every column the import does not read. Blank when the file has no such header.
std::string ReadIIFColumnCodes(const std::vector<std::string>& lines, IIFSection section);

// The data lines of `section`, read as `codes` direct, into `records` (customers, vendors,
// employees, items) or `accounts` (which it empties first and numbers at the end). Records the
// company has already (looked up in the session's tables) and repeated entries are left out.
void ReadIIFSection(data::Session& session, const std::vector<std::string>& lines, IIFSection section,
                    const std::string& codes, IIFRecords& records, IIFAccounts& accounts);

// Completes the numbers and sort ids of `accounts` for an account number of `length` characters.
void NumberIIFAccounts(IIFAccounts& accounts, int length);

// The account number length of the company (the three segment lengths added up).
int iifAccountLength(data::Session& session);

} // namespace corlane::cormisc
