#pragma once
// The payroll check register as the two payroll check reports print it (PrintPRCkRegisterPost
// and the register group of PrintPRCheckPostingReports): one entry of three lines for every
// check that a posting's journal paid (PRTR:PaidJournalNo), then the totals.
//
// Rows of the same check number and employee are one entry with their figures added. Ordinary
// checks come first, then direct deposits (" (DDep)" after the number), each group by check
// number compared as text. An entry shows its hours, gross, non-taxable and federal taxable pay,
// the withholdings (Medicare with the railroad tier 2), up to twelve deduction columns and the
// net pay, which includes what the check's direct-deposit deductions sent to the bank.
//
// The deduction columns are those the run uses: first the employee's workers' compensation,
// unemployment, liability and disability withholdings of the check's detail lines ("WCDed",
// "Unemp", "Liab", "SDI"), then the standard deductions by their whole number under their
// abbreviation; a deduction kept out of the posting reports (PRD:EmployerOnly) gets no column.
// With more than twelve columns the twelfth is headed "MORE" and holds the sum of the rest. A
// deduction of a check with negative net pay counts with the opposite sign. An employee or a
// deduction definition that is not on file prints blank.
//
// The account reconciliation file takes the run's paper checks: the register starts the run on
// the account of the journal's first paper check that names one and offers it each paper check
// as it prints, for the amount the check was written for (its net pay). Direct deposits never go
// into the file.
//
// Page header parts: the shading box, the captions, the deduction headings DEDNAME1
// to DEDNAME12 and FICAPROMPT ("Soc Sec", "RR Tax"). Bands: DETAIL, SPACE, TOTAL.

#include "cormisc/postingreports/PayrollCheckRunRows.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
struct Globals;
class Session;
} // namespace corlane::data

namespace corlane::cormisc {

class ReconciliationRun;

inline constexpr const char* PayrollCheckRegisterTitle = "Payroll Check Register";
inline constexpr const char* PayrollCheckFicaControl = "FICAPROMPT";
inline constexpr int PayrollCheckRegisterWidth = 7700;
inline constexpr int PayrollCheckDeductionColumns = 12;
// The height of what addPayrollCheckCaptions draws from its top.
inline constexpr int PayrollCheckCaptionsHeight = 800;

// The shading box behind the three heading lines of captions drawn from `top`, into the band
// last started (a page header); declared before the captions, so that they print over it.
void addPayrollCheckShading(report::ReportBuilder& builder, int top);
// The group captions, the three heading lines and their rules, into the band last started (a
// page header), from `top`.
void addPayrollCheckCaptions(report::ReportBuilder& builder, int top);
// DETAIL, SPACE and TOTAL.
void addPayrollCheckBands(report::ReportBuilder& builder);

// The shading colour behind the captions "Earnings", "Taxes" and "Standard Deductions", as on
// the heading box (none when REPORTSHADINGCOLOR is -1).
void colourPayrollCheckCaptions(report::Report& page, const data::Globals& globals);

// The note of a previewed register without pages: the rows of GLTRANS counted, under "Nothing to
// Print...".
Message payrollCheckRegisterEmptyNote(data::Session& session);

// The run's totals as the totals band prints them.
struct PayrollCheckTotals {
    Decimal regularHours, overtimeHours, premiumHours;
    Decimal gross, nonTaxable, federalTaxable;
    Decimal federal, socialSecurity, medicare, state, local1;
    Decimal net;
    std::vector<Decimal> deductions = std::vector<Decimal>(PayrollCheckDeductionColumns);
};

struct PayrollCheckRegisterPrinted {
    PayrollCheckTotals totals;
    int entries = 0;
    std::vector<std::string> headings; // DEDNAME1 to DEDNAME12
    PayrollLineEmployees employees;    // the names of the entries' employees, as read for them
};

// The checking account that the reconciliation file of the journal's run covers: that of the
// first paper check (by paid journal and transaction id) that names one; blank when none does.
std::string payrollPaperCheckAccount(data::Session& session, std::int64_t journal);

// Gathers the checks that `journal` paid, sets the page header's deduction headings and social
// security caption, prints every entry and the totals. `files`, when given, is started on the
// paper checks' account, offered each paper check, and has its files staged after the totals.
// `handed`, when given, holds what the check run of the journal has read already.
PayrollCheckRegisterPrinted printPayrollCheckRegister(report::Report& page, data::Session& session,
                                                      std::int64_t journal, ReconciliationRun* files,
                                                      const PayrollCheckRunRows* handed = nullptr);

} // namespace corlane::cormisc
