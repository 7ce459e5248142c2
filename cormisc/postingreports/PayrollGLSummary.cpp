/*
 * Lays out and prints the ledger lines of one payroll journal, followed by debit and credit
 * totals. The layout functions create named controls, which the printing function later looks up
 * by the same names, so a control renamed on one side must be renamed on the other. Lines come
 * either from rows the caller already holds or from the session, and both sources run through the
 * same per-line step. That step fills the controls, prints the detail band and gathers the running
 * totals and flags which the closing totals step then uses.
 */
#include "cormisc/postingreports/PayrollGLSummary.h"

#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineWalk.h"
#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayrollJournalLine.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Session.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <optional>

namespace corlane::cormisc {

namespace {

// The body starts at 1500, where the page header (500 plus a height of 1000) ends, and runs to
// 10100, which leaves 150 before the footer at 10250. Changing one of these figures means checking
// the others.
constexpr report::Rect PayrollGLBody{250, 1500, PayrollGLWidth, 8600};
constexpr int PayrollGLLineHeight = 170;

// A column's horizontal place. Captions and values take theirs from the same constants, so a moved
// column keeps its heading above it. Each column starts 10 after the end of the one before:
// Account ends at 600 and Period starts at 610. Widening one therefore means shifting all those to
// its right.
struct PayrollGLColumn {
    int left;
    int width;
};
constexpr PayrollGLColumn PRGLAccount{0, 600};
constexpr PayrollGLColumn PRGLPeriod{610, 290};
constexpr PayrollGLColumn PRGLDate{910, 400};
constexpr PayrollGLColumn PRGLJournal{1320, 640};
constexpr PayrollGLColumn PRGLDescription{1970, 1900};
constexpr PayrollGLColumn PRGLCheck{3880, 670};
constexpr PayrollGLColumn PRGLDisbursement{4560, 1060};
constexpr PayrollGLColumn PRGLHours{5630, 560};
constexpr PayrollGLColumn PRGLDebit{6200, 640};
constexpr PayrollGLColumn PRGLCredit{6850, 640};
constexpr PayrollGLColumn PRGLRecord{7500, 500};

constexpr report::Rect prglCell(PayrollGLColumn column, int top)
{
    return {column.left, top, column.width, PayrollGLLineHeight};
}

} // namespace

// Opens no band of its own: the captions land in whichever band the caller opened last, with `top`
// measured inside it. The rule lies 10 below the captions, so a top of 830 puts it at 1010.
void addPayrollGLCaptions(report::ReportBuilder& builder, int top)
{
    builder.caption("Account", prglCell(PRGLAccount, top))
        .caption("Period", prglCell(PRGLPeriod, top))
        .caption("Date", prglCell(PRGLDate, top))
        .caption("Journal", prglCell(PRGLJournal, top))
        .caption("Description", prglCell(PRGLDescription, top))
        .caption("Check #", prglCell(PRGLCheck, top))
        .caption("Cost Disbursement", prglCell(PRGLDisbursement, top))
        .caption("Hours", prglCell(PRGLHours, top)).right()
        .caption("Debit ", prglCell(PRGLDebit, top)).right()
        .caption("Credit", prglCell(PRGLCredit, top)).right()
        .caption("Record #", prglCell(PRGLRecord, top)).right();
    builder.line("PRGLCAPTIONRULE", {0, top + PayrollGLLineHeight + 10, PayrollGLWidth, 0});
}

// Only the band names come from the caller; the control names are fixed, and printing finds the
// controls by them.
void addPayrollGLBands(report::ReportBuilder& builder, const PayrollGLBands& bands)
{
    builder.detail(bands.detail, PayrollGLLineHeight)
        .string("GLT:AccountNumber", prglCell(PRGLAccount, 0)).picture("s12")
        .string("GLT:FISCALPERIODLABEL", prglCell(PRGLPeriod, 0)).picture("s5")
        .string("GLT:TransDate", prglCell(PRGLDate, 0)).picture("d1")
        .string("JOURNALSTRING", prglCell(PRGLJournal, 0)).picture("s15")
        .string("DESCRIPTIONSTRING", prglCell(PRGLDescription, 0)).picture("s50")
        .string("GLT:CheckNo", prglCell(PRGLCheck, 0)).picture("s12")
        .string("COSTDISBURSEMENT", prglCell(PRGLDisbursement, 0)).picture("s24")
        .string("SUBSIDIARYQUANTITY", prglCell(PRGLHours, 0)).picture("n-10.2B").right()
        .string("MOD:DEBITAMOUNT", prglCell(PRGLDebit, 0)).picture("n-19.2B").right()
        .string("MOD:CREDITAMOUNT", prglCell(PRGLCredit, 0)).picture("n-19.2b").right()
        .string("GLT:RecordID", prglCell(PRGLRecord, 0)).picture("n_13").right();

    // The rule spans just the two amount columns, from 6200 to 7490, a width of 1290.
    builder.detail(bands.totals, 300)
        .line("PRGLTOTALRULE", {PRGLDebit.left, 20, PRGLCredit.left + PRGLCredit.width - PRGLDebit.left, 0})
        .string("MOD:DEBITTOTAL", prglCell(PRGLDebit, 60)).picture("n-19.2").right().bold()
        .string("MOD:CREDITTOTAL", prglCell(PRGLCredit, 60)).picture("n-19.2").right().bold();

    // The message has room for two text lines: 60 plus 2 * 170 ends at 400, inside the band's 420.
    builder.detail(bands.outOfBalance, 420)
        .caption("NOTE:", {0, 60, 500, PayrollGLLineHeight}).bold()
        .text("OUTOFBALANCEMESSAGE", {550, 60, 7000, 2 * PayrollGLLineHeight}).picture("s250");
}

report::Report payrollGLSummaryLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRGLPosting").font({"Arial Narrow", 8}).body(PayrollGLBody);
    builder.pageHeader({PayrollGLBody.x, 500, PayrollGLBody.width, 1000});
    addTitleBlock(builder, {PayrollGLSummaryTitle, PayrollGLBody.width});
    builder.string(PayrollPayPeriodControl, {0, 655, PayrollGLBody.width, PayrollGLLineHeight}).picture("s200").center();
    addPayrollGLCaptions(builder, 830);
    // The empty braces take the default band names, so a page built here has to be printed with
    // those same names.
    addPayrollGLBands(builder, {});
    addPageFooter(builder, {PayrollGLBody.x, 10250, PayrollGLBody.width, 400});
    return builder.build();
}

namespace {

// The names of the employee of the journal line printed last: a journal's lines of one check
// follow one another, so that each employee is read once rather than once per line.
struct PayrollGLLineEmployee {
    std::int32_t employeeId = 0; // 0: none read yet
    PayrollLineEmployee names;
};

// The names of an employee: from the journal's rows when a paycheck there pays the employee,
// otherwise read.
PayrollLineEmployee payrollGLEmployeeNames(data::Session& session, std::int32_t employeeId,
                                           const PayrollJournalRows* rows)
{
    // The rows may be absent, or may hold no such employee; both cases fall through to the read by
    // session.
    if (rows != nullptr)
        if (const data::PREMP::Record* employee = rows->employee(static_cast<std::uint32_t>(employeeId)))
            return payrollLineEmployeeOf(*employee);
    return payrollLineEmployee(session, employeeId);
}

// Puts the employee's number and name before the description and cuts the whole to 50 characters,
// so a 20-character prefix leaves 30 for the description. Employee 0 means no prefix. `employee`
// is updated in place and must be carried from line to line to save reads.
std::string payrollGLLineDescription(data::Session& session, std::int32_t employeeId, const FixedText& description,
                                     PayrollGLLineEmployee& employee, const PayrollJournalRows* rows = nullptr)
{
    std::string text;
    if (employeeId != 0) {
        // Only a change of employee causes a lookup. Lines for 42, 42, 0, 42 need one, because a 0
        // line leaves the kept names alone; 42, 17, 42 need three.
        if (employee.employeeId != employeeId)
            employee = {employeeId, payrollGLEmployeeNames(session, employeeId, rows)};
        text = "(" + std::to_string(employeeId) + ") " + employee.names.lastName + " " + employee.names.initial + ": ";
    }
    return String<50>(clip(text) + clip(description.str())).str();
}

} // namespace

// Starts with nothing kept and no rows, so every call for a line with an employee reads that
// employee again. Printing a whole journal uses the variant above instead.
std::string payrollGLDescription(data::Session& session, const data::GLTRANS::Record& line)
{
    PayrollGLLineEmployee employee;
    return payrollGLLineDescription(session, line.EmployeeID, line.Description, employee);
}

// Chooses the text by the kind of subsidiary and limits it to 24 characters. For "J", cost code,
// type and group are run together: job 1001, code 50, type L, group A and change order 2 give
// "1001 50LA 2". For "E" it is equipment and cost category, otherwise the plain subsidiary code.
std::string payrollCostDisbursement(const data::GLTRANS::Record& line)
{
    if (line.SubsidiaryID == "J")
        return clip(String<24>(clip(line.JobID.str()) + " " + clip(line.CostCode.str()) + clip(line.CostType.str()) +
                               clip(line.GroupCode.str()) + " " + clip(line.ChangeOrder.str()))
                        .str());
    if (line.SubsidiaryID == "E")
        return String<24>(clip(line.EquipmentID.str()) + " " + line.CostCategory.str()).str();
    return String<24>(line.SubsidiaryCode.str()).str();
}

namespace {

// The controls of a ledger line, found by name at the journal's first line and kept for the
// others.
struct PayrollGLLineControls {
    explicit PayrollGLLineControls(report::Report& page)
        : debit(page.control("MOD:DEBITAMOUNT")), credit(page.control("MOD:CREDITAMOUNT")),
          quantity(page.control("SUBSIDIARYQUANTITY")), account(page.control("GLT:AccountNumber")),
          period(page.control("GLT:FISCALPERIODLABEL")), date(page.control("GLT:TransDate")),
          journal(page.control("JOURNALSTRING")), description(page.control("DESCRIPTIONSTRING")),
          check(page.control("GLT:CheckNo")), disbursement(page.control("COSTDISBURSEMENT")),
          record(page.control("GLT:RecordID"))
    {
    }

    // References into the page, not copies: the page must outlive this object, and setting a value
    // here changes what the next print of the band shows.
    report::ReportControl& debit;
    report::ReportControl& credit;
    report::ReportControl& quantity;
    report::ReportControl& account;
    report::ReportControl& period;
    report::ReportControl& date;
    report::ReportControl& journal;
    report::ReportControl& description;
    report::ReportControl& check;
    report::ReportControl& disbursement;
    report::ReportControl& record;
};

} // namespace

// Totals, flags and kept names start afresh on each call. When `rows` is given, `journal` is not
// consulted, so the caller must pass the rows of the journal it means. The result tells how many
// lines were printed and whether any was a job line.
PayrollGLSummaryPrinted printPayrollGLSummary(report::Report& page, data::Session& session, std::int64_t journal,
                                              const PayrollGLBands& bands, bool emptyPrintsNothing,
                                              PayrollJournalRows* rows)
{
    PayrollGLSummaryPrinted printed;
    FixedDecimal<15, 2> debitTotal;
    FixedDecimal<15, 2> creditTotal;
    bool adjustmentSeen = false;
    PayrollGLLineEmployee employee;
    std::optional<PayrollGLLineControls> controls;
    const auto printLine = [&](const PayrollJournalLine& line) {
        // Looked up at the first line only, so an empty journal never searches for the detail
        // controls.
        if (!controls)
            controls.emplace(page);
        // The only step in the loop that is handed the totals, so it has to run exactly once per
        // line.
        const JournalLineColumns columns = journalLineColumns(line, debitTotal, creditTotal);
        controls->debit.setValue(columns.debit);
        controls->credit.setValue(columns.credit);
        controls->quantity.setValue(Decimal(columns.quantity));
        controls->account.setText(line.AccountNumber.str());
        controls->period.setText(line.FiscalPeriodLabel.str());
        controls->date.setValue(Decimal(line.TransDate));
        controls->journal.setText(line.journalText);
        controls->description.setText(payrollGLLineDescription(session, line.EmployeeID, line.Description, employee, rows));
        controls->check.setText(sub(line.CheckNo.str(), 1, 12));
        controls->disbursement.setText(line.costDisbursement);
        controls->record.setValue(Decimal(line.RecordID));
        if (line.jobLine)
            printed.jobLine = true;
        // One matching line is enough; the flag stays set and goes to the totals step.
        if (line.Description == OutOfBalanceAdjustmentText)
            adjustmentSeen = true;
        page.print(bands.detail);
        // The next line would overwrite this text anyway; clearing it keeps the last line's
        // description from staying on the control after the loop.
        controls->description.setText("");
        ++printed.lines;
    };
    if (rows != nullptr)
        for (const PayrollJournalLine& line : rows->journalLines())
            printLine(line);
    else
        forEachJournalLine(session, journal,
                           [&](const data::GLTRANS::Record& line) { printLine(payrollJournalLineOf(line)); });
    // Without `emptyPrintsNothing`, an empty journal still goes on to the totals, with both at
    // zero.
    if (printed.lines == 0 && emptyPrintsNothing)
        return printed;
    printJournalTotals(page, {bands.totals, bands.outOfBalance}, debitTotal, creditTotal, adjustmentSeen);
    return printed;
}

} // namespace corlane::cormisc
