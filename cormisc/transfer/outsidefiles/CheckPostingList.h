#pragma once
// The check postings a reconciliation file can be written for: the AP and payroll check
// postings, and the AP invoice postings with handwritten checks, of the last 365 days of the
// posting log, one row per posting (per checking account for an invoice posting).

#include "runtime/Dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CheckPostingRow {
    bool tagged = false;
    std::int32_t postLogId = 0; // the POSTLOG row
    Date date = 0;
    Time time = 0;
    std::uint32_t journalId = 0;
    std::int32_t checks = 0;
    std::string checkRange;  // "1001 to 1003", "1001", "None"
    std::string account;     // the checking account
    std::string description; // the account's description, at most 50 characters
};

// Which checks the user may see: his rights to AP and to payroll check information.
struct CheckPostingKinds {
    bool payables = true;
    bool payroll = true;
};

// The rows, newest first. A range compares check numbers as numbers when both are numbers.
std::vector<CheckPostingRow> fillCheckPostingList(data::Session& session, const CheckPostingKinds& kinds);

// The lower of two check numbers: by value when both are numbers, else as text.
bool checkNumberBefore(const std::string& left, const std::string& right);

// "N Records", "1 Record".
std::string checkPostingCountText(std::size_t rows);

} // namespace corlane::cormisc
