#pragma once
// The reading of a QuickBooks IIF file: its lines from a private work copy and the data lines of
// a section as list entries, records the company already has left out (IIFLines.h cuts the lines).

#include "cormisc/transfer/import/IIFEntries.h"
#include "cormisc/transfer/import/IIFLines.h"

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

// The data lines of `section`, read as `codes` direct, into `records` (customers, vendors,
// employees, items) or `accounts` (which it empties first and numbers at the end). Records the
// company has already (looked up in the session's tables) and repeated entries are left out.
void ReadIIFSection(data::Session& session, const std::vector<std::string>& lines, IIFSection section,
                    const std::string& codes, IIFRecords& records, IIFAccounts& accounts);

// The account number length of the company (the three segment lengths added up).
int iifAccountLength(data::Session& session);

} // namespace corlane::cormisc
