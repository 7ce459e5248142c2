#pragma once
// The "Global Date Change for Overview Figures" of the support tools: every date of the tables
// the overviews read by period (ledger, payables, receivables, payroll, orders, equipment log,
// customers, change orders, jobs, employees, timesheets, contacts, posting log) moves by a whole
// number of months; the fiscal periods take descriptions, labels and quarters from their moved
// dates, and the rows that carry a period take its new label. All tables move in one
// transaction, or none does. The stored overview figures are left as they are.

#include "cordata/tables/GLFISCAL.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "runtime/Dates.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

class UtilityTransaction;

// The date moved by `months` (negative: back). A day of 28 or later becomes the last day of the
// month it lands in (29 February in a leap year); an earlier day stays.
Date ShiftDate(Date date, int months);

// Description, label and quarter of the period from its dates: "Startup"/"START" for a one-day
// first period, "End 2024"/"END24" (quarter 4) for another one-day or a closing period, otherwise
// the month of its end ("Nov 2025", "NOV25", quarter 4).
void RelabelFiscalPeriod(data::GLFISCAL::Record& period);

// One table the shift walks: its dates, and the period labels it carries (label field, period
// field).
struct DateShiftTable {
    const data::TableDef* table;
    const char* message; // as failures name it (" Saving GLTrans")
    std::vector<const char*> dates;
    std::vector<std::pair<const char*, const char*>> labels;
};

// The tables in the order of the walk, the fiscal periods first.
const std::vector<DateShiftTable>& dateShiftTables();

class OverviewDateShift {
public:
    OverviewDateShift(data::Session& session, int months) : session_(session), months_(months) {}

    std::vector<const data::TableDef*> tables() const;
    // Moves every date inside the caller's transaction; false after a failed write (told), when
    // the caller must not commit.
    bool shiftIn(UtilityTransaction& transaction);
    UtilityProgress& progress() { return progress_; }

private:
    bool shiftTable(UtilityTransaction& transaction, const DateShiftTable& shifted);

    data::Session& session_;
    int months_;
    std::vector<std::string> labels_; // by period number, after the periods were relabelled
    UtilityProgress progress_;
};

} // namespace corlane::cormisc
