#pragma once
// The cost code overview of one cost line: its unit figures and labels, the projected cost, the
// journal lines posted to it (described by the line's cost type: the employee, the vendor and
// invoice, the equipment unit) with their totals, the subcontractor's address text, and the
// question of its detail listing.

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCCOST.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CostCodeFigures {
    Decimal projectedCost;     // cost / percent complete x 100, else the current budget
    Decimal budgetCostPerUnit; // current budget / current unit budget; 0 without a unit budget
    Decimal costPerUnitToDate; // cost to date / units to date; 0 without units to date
    Decimal difference;        // the budget's cost per unit less the cost per unit to date
    std::string unitName;           // "Units" when the line names none
    std::string unitsToDatePrompt;  // "Units to Date"
    std::string costPerUnitPrompt;  // "Per Unit Cost to Date"
    std::string budgetPerUnitPrompt; // "Bgt. Cost per Unit"
};

// `libraryProjection`: the job cost library's projected cost when it answered.
CostCodeFigures costCodeFigures(const data::JCCOST::Record& line, std::optional<Decimal> libraryProjection);

// "Job 2701, Cost Code 01-100L - Site work", cut to 60 characters.
std::string costCodeTitleText(const data::JCCOST::Record& line);

struct CostCodeTransactionRow {
    std::int32_t recordId = 0;
    Date date = 0;
    std::string periodLabel;
    std::string description; // by the line's cost type, 50 characters at most
    Decimal quantity;        // negated for a credit
    std::string unit;        // the cost line's unit name
    Decimal amount;          // negated for a credit
};

struct CostCodeTransactionTotals {
    Decimal units;  // debit quantities less credit quantities
    Decimal amount; // debit amounts less credit amounts
    std::size_t count = 0;
};

// The journal lines whose subsidiary code is the line's JCC:RecordID, in key order. The user is
// the session's USERFILE buffer (ReadCurrentUser). A line whose side is neither "D" nor "C" is
// listed but counted in neither total. Answers 0 or the error of the read that failed, leaving
// `rows` and `totals` as they were.
int loadCostCodeTransactions(data::Session& session, const data::JCCOST::Record& line,
                             std::vector<CostCodeTransactionRow>& rows, CostCodeTransactionTotals& totals);

// The "Subcontractor Info." message: name, address lines, city, phone, fax and contact.
std::string subcontractorInfoText(const data::APVENDOR::Record& vendor);

// The detail listing's question for the line (its row is the one-job overview's listing of the
// highlighted line).
std::string costCodeDetailQuestion(const data::JCCOST::Record& line);

} // namespace corlane::cormisc
