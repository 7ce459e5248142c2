#pragma once
// The general-ledger summary of a payroll check run, as PrintPRCkGLPosting prints it alone and
// the combined payroll check report prints it as its general-ledger group after the register:
// every line of one journal in key order with its account, period, date, journal and line,
// description (the employee's last name, first initial and id, then the line's own text), check
// number (a short one filled to five digits with zeros), amount and record number; the debit and
// credit totals; and the out-of-balance note when they differ. No hours, no job column, and no
// note for a Missing Accounts adjustment.
//
// A combined report declares the captions in a heading group of its page header and the bands
// under its own names, then prints:
//
//   builder.beginGroup("GLHeadingGroup");
//   addPayrollCheckGLCaptions(builder, 895);
//   builder.endGroup();
//   addPayrollCheckGLBands(builder, PayrollCheckGLGroupBands);
//   ...
//   printPayrollCheckGLSummary(page, session, journal, PayrollCheckGLGroupBands);

#include "cordata/tables/GLTRANS.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The title of PrintPRCkGLPosting, and the title the combined payroll check report switches to
// for its general-ledger group.
inline constexpr const char* PayrollCheckGLSummaryTitle = "General Ledger Summary of Check Register Posting";
inline constexpr const char* PayrollCheckGLGroupTitle = "General Ledger Summary of PR Check Register Posting";

// The two lines of the note under totals that differ.
inline constexpr const char* PayrollCheckUnbalancedNoteLine1 = "This posting is out of balance.  If you believe you have";
inline constexpr const char* PayrollCheckUnbalancedNoteLine2 =
    "received this message in error, please click the 'Undo' button.";

// The bands the summary prints into.
struct PayrollCheckGLBands {
    const char* detail = "DETAIL";
    const char* totals = "TOTALS";
    const char* outOfBalance = "OUTOFBALANCE";
};
// Those of the combined payroll check report.
inline constexpr PayrollCheckGLBands PayrollCheckGLGroupBands{"GLDETAIL", "GLTOTALS", "GLOUTOFBALANCE"};

// The width of the summary's columns, for a rule or a shading box drawn across them.
inline constexpr int PayrollCheckGLWidth = 7500;
// The height of the caption line that addPayrollCheckGLCaptions draws from its top.
inline constexpr int PayrollCheckGLCaptionHeight = 170;

// The captions "Account" ... "Record #" with a full-width rule below, into the band last started
// (a page header), from `top`.
void addPayrollCheckGLCaptions(report::ReportBuilder& builder, int top);
// The detail, totals and out-of-balance bands.
void addPayrollCheckGLBands(report::ReportBuilder& builder, const PayrollCheckGLBands& bands);

// "Moreno A (42) Net Pay": the employee's clipped last name, the first letter of the clipped first
// name and the id in brackets where the line carries an employee, a blank and the line's own
// description; leading blanks go and the text is cut to 50 characters. An employee who is not on
// file shows the id alone: "(42) Net Pay".
// `known`, when given, holds employees read already in the run (the register's): they are not
// read again; any other employee is.
std::string payrollCheckGLDescription(data::Session& session, const data::GLTRANS::Record& line,
                                      const PayrollLineEmployees* known = nullptr);

// The check number as printed: one of one to four characters filled to five with zeros in front
// ("7" becomes "00007"); a blank one or one of five characters or more unchanged.
std::string payrollCheckNumberText(const std::string& checkNo);

struct PayrollCheckGLPrinted {
    int lines = 0;
    Decimal debitTotal{0};
    Decimal creditTotal{0};
};

// Prints every line of `journal` into `bands.detail`, then the totals and, when they differ, the
// note. A journal without a line prints its zero totals. `known` as for payrollCheckGLDescription.
PayrollCheckGLPrinted printPayrollCheckGLSummary(report::Report& page, data::Session& session, std::int64_t journal,
                                                 const PayrollCheckGLBands& bands = {},
                                                 const PayrollLineEmployees* known = nullptr);

} // namespace corlane::cormisc
