#pragma once
// The general-ledger summary of a payroll timesheet posting, as PrintPRGLPosting prints it alone
// and the combined timesheet report prints it as a group: every line of one journal in key order
// with its account, period, date, journal and line, description (the employee and the line's
// own text), check number, job or equipment, hours and amount; the debit and credit totals; and
// a note when they differ or when the posting had to balance itself with an adjustment to the
// Missing Accounts account.

#include "cordata/tables/GLTRANS.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRows;

inline constexpr const char* PayrollGLSummaryTitle = "General Ledger Summary of Payroll Posting";
inline constexpr const char* PayrollPayPeriodControl = "PAYPERIODSTRING";

// The band names the summary prints into: the report alone uses DETAIL, TOTALS and OUTOFBALANCE;
// the combined report GLDETAIL, GLTOTALS and GLOUTOFBALANCE.
struct PayrollGLBands {
    const char* detail = "DETAIL";
    const char* totals = "TOTALS";
    const char* outOfBalance = "OUTOFBALANCE";
};

// The width of the summary's columns, for a header rule or shading box drawn across them.
inline constexpr int PayrollGLWidth = 8000;

// The page of PrintPRGLPosting: header with the title, the pay period and the column captions,
// the bands, the footer.
report::Report payrollGLSummaryLayout();
// Its parts, for a combined report: the captions (into the band last started, the page header,
// from `top`) and the bands.
void addPayrollGLCaptions(report::ReportBuilder& builder, int top);
void addPayrollGLBands(report::ReportBuilder& builder, const PayrollGLBands& bands);

// "(57) Smith J:Regular wages": the employee's id, last name and first initial where the line
// carries an employee, then the line's own description, cut to 50 characters. An employee who is
// not on file shows the id with a blank name.
std::string payrollGLDescription(data::Session& session, const data::GLTRANS::Record& line);

// The job of a job line ("1001 100L010 CO-7"), the unit of an equipment line ("EX-220 R"), the
// stored subsidiary code of any other.
std::string payrollCostDisbursement(const data::GLTRANS::Record& line);

struct PayrollGLSummaryPrinted {
    bool jobLine = false; // a line of the journal carried a job
    int lines = 0;
};

// Prints every line of `journal`, then the totals and the note, if any. A journal without a line
// prints its zero totals, or nothing at all with `emptyPrintsNothing`. When a report before has
// read the journal's rows, the lines and the employees of its paychecks come from `rows` (the
// lines read there once, if no report has yet); any other employee is read.
PayrollGLSummaryPrinted printPayrollGLSummary(report::Report& page, data::Session& session, std::int64_t journal,
                                              const PayrollGLBands& bands = {}, bool emptyPrintsNothing = false,
                                              PayrollJournalRows* rows = nullptr);

} // namespace corlane::cormisc
