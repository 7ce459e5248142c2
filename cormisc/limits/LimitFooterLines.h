#pragma once
// What the two limit footers (BUILDLIMITFOOTER, BUILDAPLIMITFOOTER) share: the RPTLIMITQ
// protocol, the texts of ranges, amounts and fiscal periods, and the lines that a general-ledger
// limits row gives for its jobs, equipment, checks and check numbers.
//
// The protocol: the report empties RPTLIMITQ, adds one entry naming its limits table
// ("GLLimits", "APLimits"), keeps the limits row in that table's buffer and calls the builder;
// the builder takes the name, empties the queue and adds one entry per footer line. A line
// longer than an entry's 150 characters is cut when it is stored.

#include "cordata/GlobalQueues.h"
#include "runtime/Decimal.h"
#include "runtime/Queue.h"

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::data {
struct GLLIMITS;
}

namespace corlane::cormisc {

using LimitFooterQueue = Queue<data::LimitFooterEntry>;

// A report name and the line that gives its place in the menus.
struct FooterMenuPath {
    std::string_view report;
    std::string_view line;
};

// The limits table that entry 1 names (its first 32 characters, trailing blanks removed); the
// queue is emptied. A queue handed over empty names none: blank.
std::string takeFooterLimitsTable(LimitFooterQueue& queue);

// Appends one footer line.
void addFooterLine(LimitFooterQueue& queue, std::string_view line);

// "A" + joiner + "B", each value without its trailing blanks.
std::string footerRange(std::string_view from, std::string_view joiner, std::string_view to);

// An amount as EDITCURRENCY writes it in the company's currency, without trailing blanks.
std::string footerAmount(data::Session& session, const Decimal& amount);

// How a failure to make GLFISCAL ready is met: a message with the runtime's error text, or none.
enum class PeriodLookupFailure { Shown, Silent };

// "Fiscal Period (3)MAR27" for one period, "Fiscal Periods from (2)FEB27 to (4)APR27" for two,
// with the labels of GLFISCAL; a period that GLFISCAL does not hold shows no label.
std::string fiscalPeriodLine(data::Session& session, const Decimal& from, const Decimal& to,
                             PeriodLookupFailure failure);

// The lines of a general-ledger limits row (the GLLIMITS buffer of `session`) for excluded job
// transactions, jobs, cost codes and cost types, excluded equipment transactions, equipment and
// categories, checks and deposits, cleared, marked and outstanding items and check numbers, in
// that order, each range joined by `joiner`.
void addGeneralLedgerSelectionLines(data::Session& session, LimitFooterQueue& queue, std::string_view joiner);

} // namespace corlane::cormisc
