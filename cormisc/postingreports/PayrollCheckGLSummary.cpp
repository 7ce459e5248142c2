/*
 * Lays out and prints the ledger lines of one journal as a table with debit and credit totals. The
 * two layout functions take captions and bands from one set of column rectangles, so headings,
 * figures and the totals rule stay aligned. The printing function walks the journal, fills the
 * detail controls by name and prints the band line by line while two running totals grow. The
 * bands must be declared on the page under the same names before printing starts. The totals
 * follow the last line, and the note follows them when they differ.
 */
#include "cormisc/postingreports/PayrollCheckGLSummary.h"

#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/JournalLineWalk.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"

#include "cordata/Session.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr int PRCkGLLineHeight = 170;
constexpr std::size_t PRCkShortCheckNumber = 5; // fewer characters are filled with zeros to five

struct PRCkGLColumn {
    int left;
    int width;
};
// Neighbouring columns are 10 units apart: the account ends at 650 and the period starts at 660.
// The last column ends at 6830 + 670 = 7500, which is PayrollCheckGLWidth, so a changed width has
// to move the columns after it and keep that end.
constexpr PRCkGLColumn PRCkGLAccount{0, 650};
constexpr PRCkGLColumn PRCkGLPeriod{660, 300};
constexpr PRCkGLColumn PRCkGLDate{970, 450};
constexpr PRCkGLColumn PRCkGLJournal{1430, 800};
constexpr PRCkGLColumn PRCkGLDescription{2240, 2300};
constexpr PRCkGLColumn PRCkGLCheck{4550, 850};
constexpr PRCkGLColumn PRCkGLDebit{5410, 700};
constexpr PRCkGLColumn PRCkGLCredit{6120, 700};
constexpr PRCkGLColumn PRCkGLRecord{6830, 670};

constexpr report::Rect prckglCell(PRCkGLColumn column, int top)
{
    return {column.left, top, column.width, PRCkGLLineHeight};
}

// The employee's part of a description: "Moreno A (42)"; blank names when the employee is not on
// file, so the text then begins with the id.
std::string payrollCheckEmployeeText(data::Session& session, std::int64_t employeeId, const PayrollLineEmployees* known)
{
    // Without known the iterator is a mere placeholder; the test below asks for known first, so it
    // is not compared.
    const auto readAlready = known != nullptr ? known->find(employeeId) : PayrollLineEmployees::const_iterator();
    const PayrollLineEmployee employee = known != nullptr && readAlready != known->end()
                                             ? readAlready->second
                                             : payrollLineEmployee(session, employeeId);
    return employee.lastName + " " + employee.initial + " (" + std::to_string(employeeId) + ")";
}

} // namespace

void addPayrollCheckGLCaptions(report::ReportBuilder& builder, int top)
{
    builder.caption("Account", prckglCell(PRCkGLAccount, top))
        .caption("Period", prckglCell(PRCkGLPeriod, top))
        .caption("Date", prckglCell(PRCkGLDate, top))
        .caption("Journal", prckglCell(PRCkGLJournal, top))
        .caption("Description", prckglCell(PRCkGLDescription, top))
        .caption("Check#", prckglCell(PRCkGLCheck, top))
        .caption("Debit ", prckglCell(PRCkGLDebit, top)).right()
        .caption("Credit", prckglCell(PRCkGLCredit, top)).right()
        .caption("Record #", prckglCell(PRCkGLRecord, top)).right();
    // The rule lies 10 units under the caption line: captions from 895 put it at 895 + 170 + 10 =
    // 1075.
    builder.line("PRCKGLCAPTIONRULE", {0, top + PayrollCheckGLCaptionHeight + 10, PayrollCheckGLWidth, 0});
}

void addPayrollCheckGLBands(report::ReportBuilder& builder, const PayrollCheckGLBands& bands)
{
    builder.detail(bands.detail, PRCkGLLineHeight)
        .string("GLT:AccountNumber", prckglCell(PRCkGLAccount, 0)).picture("s12")
        .string("GLT:FISCALPERIODLABEL", prckglCell(PRCkGLPeriod, 0)).picture("s5")
        .string("GLT:TransDate", prckglCell(PRCkGLDate, 0)).picture("d1")
        .string("JOURNALSTRING", prckglCell(PRCkGLJournal, 0)).picture("s15")
        .string("DESCRIPTIONSTRING", prckglCell(PRCkGLDescription, 0)).picture("s50")
        .string("CHECKNO", prckglCell(PRCkGLCheck, 0)).picture("s15")
        .string("MOD:DEBITAMOUNT", prckglCell(PRCkGLDebit, 0)).picture("n-19.2b").right()
        .string("MOD:CREDITAMOUNT", prckglCell(PRCkGLCredit, 0)).picture("n-19.2b").right()
        // Thirteen places, as the other ledger summaries: seven would print a long-lived
        // company's record numbers as "#######".
        .string("GLT:RecordID", prckglCell(PRCkGLRecord, 0)).picture("n_13").right();

    // The rule runs from the left edge of the debit column to the right edge of the credit column:
    // 6120 + 700 - 5410 = 1410 wide.
    builder.detail(bands.totals, 300)
        .line("PRCKGLTOTALRULE",
              {PRCkGLDebit.left, 20, PRCkGLCredit.left + PRCkGLCredit.width - PRCkGLDebit.left, 0})
        .string("MOD:DEBITTOTAL", prckglCell(PRCkGLDebit, 60)).picture("n-19.2").right().bold()
        .string("MOD:CREDITTOTAL", prckglCell(PRCkGLCredit, 60)).picture("n-19.2").right().bold();

    builder.detail(bands.outOfBalance, 60 + 3 * PRCkGLLineHeight)
        .caption("NOTE:", {0, 60, 500, PRCkGLLineHeight}).bold()
        .caption(PayrollCheckUnbalancedNoteLine1, {550, 60, 5000, PRCkGLLineHeight})
        .caption(PayrollCheckUnbalancedNoteLine2, {550, 60 + PRCkGLLineHeight, 5000, PRCkGLLineHeight});
}

std::string payrollCheckGLDescription(data::Session& session, const data::GLTRANS::Record& line,
                                      const PayrollLineEmployees* known)
{
    std::string text;
    // Id 0 means that the line carries no employee; the text stays empty and no employee is read.
    if (line.EmployeeID != 0)
        text = payrollCheckEmployeeText(session, line.EmployeeID, known);
    // Cut to the column's 50 characters first, then rid of the blank a line without employee
    // begins with.
    text = String<50>(clip(text) + " " + clip(line.Description.str())).str();
    // A line without an employee spends one of the 50 characters on the joining blank, so at most
    // 49 of its own description remain. A text of blanks alone gives an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

std::string payrollCheckNumberText(const std::string& checkNo)
{
    // The length is taken without trailing blanks, and the characters are not checked for being
    // digits: "AB" becomes "000AB".
    const std::string clipped = clip(checkNo);
    if (clipped.empty() || clipped.size() >= PRCkShortCheckNumber)
        return checkNo;
    return std::string(PRCkShortCheckNumber - clipped.size(), '0') + clipped;
}

namespace {

using LineField = data::GLTRANS::F;
// Every field of a ledger line that a line of the summary shows or reads: the columns, the
// journal text, the employee and the description.
constexpr auto PayrollCheckSummaryLineFields = joinedFields(
    JournalLineColumnFields, JournalLineTextFields,
    {LineField::RecordID, LineField::AccountNumber, LineField::FiscalPeriodLabel, LineField::TransDate,
     LineField::Description, LineField::CheckNo, LineField::EmployeeID});

} // namespace

PayrollCheckGLPrinted printPayrollCheckGLSummary(report::Report& page, data::Session& session, std::int64_t journal,
                                                 const PayrollCheckGLBands& bands, const PayrollLineEmployees* known)
{
    PayrollCheckGLPrinted printed;
    // journalLineColumns gets both totals with the line; no other statement here changes them
    // before the totals band is filled.
    FixedDecimal<15, 2> debitTotal;
    FixedDecimal<15, 2> creditTotal;
    // The walk is given the list of fields to read. A column added to the body has to have its
    // field in PayrollCheckSummaryLineFields too.
    forEachJournalLine(session, journal, [&](const data::GLTRANS::Record& line) {
        const JournalLineColumns columns = journalLineColumns(line, debitTotal, creditTotal);
        page.control("MOD:DEBITAMOUNT").setValue(columns.debit);
        page.control("MOD:CREDITAMOUNT").setValue(columns.credit);
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JOURNALSTRING").setText(journalLineText(line));
        page.control("DESCRIPTIONSTRING").setText(payrollCheckGLDescription(session, line, known));
        page.control("CHECKNO").setText(payrollCheckNumberText(line.CheckNo.str()));
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        // The band shows what its controls hold at this moment, so all nine are set again for each
        // line before it.
        page.print(bands.detail);
        ++printed.lines;
    }, PayrollCheckSummaryLineFields);
    printed.debitTotal = debitTotal;
    printed.creditTotal = creditTotal;
    page.control("MOD:DEBITTOTAL").setValue(debitTotal);
    page.control("MOD:CREDITTOTAL").setValue(creditTotal);
    page.print(bands.totals);
    // Exact decimals are compared, so one cent is enough: 100.00 against 99.99 prints the note. A
    // journal without lines compares 0 with 0 and prints none.
    if (printed.debitTotal != printed.creditTotal)
        page.print(bands.outOfBalance);
    return printed;
}

} // namespace corlane::cormisc
