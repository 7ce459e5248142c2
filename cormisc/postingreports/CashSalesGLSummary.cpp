/*
 * Lays out and prints the general ledger lines of one cash sales journal. One set of column
 * positions serves the captions, the detail band and the totals, so they line up;
 * addCashSalesGLBands() names the controls that printCashSalesGLSummary() fills, and the names in
 * both have to agree. Printing walks the journal's lines once, building each description with its
 * customer, and ends with the totals and, when they differ, the out-of-balance note. The bands
 * must be in the report before it is printed.
 */
#include "cormisc/postingreports/CashSalesGLSummary.h"

#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/JournalLineWalk.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr int CashSalesGLLineHeight = 170;

struct CashSalesGLColumn {
    int left;
    int width;
};
// Each column starts a little after the one before it ends: the account ends at 600 and the period
// begins at 610. Widening one means moving those to its right.
constexpr CashSalesGLColumn CSGLAccount{0, 600};
constexpr CashSalesGLColumn CSGLPeriod{610, 290};
constexpr CashSalesGLColumn CSGLDate{910, 400};
constexpr CashSalesGLColumn CSGLJournal{1320, 660};
constexpr CashSalesGLColumn CSGLDescription{1990, 2900};
constexpr CashSalesGLColumn CSGLQuantity{4900, 700};
constexpr CashSalesGLColumn CSGLUnit{5660, 450};
constexpr CashSalesGLColumn CSGLDebit{6120, 620};
constexpr CashSalesGLColumn CSGLCredit{6750, 620};
constexpr CashSalesGLColumn CSGLRecord{7380, 600};

// Gives a column's cell at the given top within its band: csglCell(CSGLPeriod, 820) is {610, 820,
// 290, 170}.
constexpr report::Rect csglCell(CashSalesGLColumn column, int top)
{
    return {column.left, top, column.width, CashSalesGLLineHeight};
}

std::string csTextWithoutLeadingBlanks(const std::string& text)
{
    // A text of blanks only gives an empty string; without the check substr() would throw on npos.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The customer part of the lines of one summary, read again only when a line names another
// customer than the line before.
class CashSalesGLCustomers {
public:
    explicit CashSalesGLCustomers(data::Session& session) : session_(session) {}

    // Returns a reference to the kept text, which the next call for another customer overwrites;
    // the caller has to use or copy it first.
    const std::string& partOf(std::int32_t customerId)
    {
        // The empty check forces the first read; afterwards part_ is never empty, since it holds
        // at least the number in parentheses.
        if (customerId != customerId_ || part_.empty()) {
            part_ = customerPart(customerId);
            customerId_ = customerId;
        }
        return part_;
    }

private:
    std::string customerPart(std::int32_t customerId)
    {
        data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
        std::string name;
        if (customers.tryOpen() == 0) {
            customers.clear();
            customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customerId);
            if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
                name = sub(customers.rec().CustomerName.str(), 1, 10);
            else
                customers.clear();
        }
        // Customer 42 named "Smithfield Hardware" gives " Smithfield (42) -"; if the record cannot
        // be read the number still shows, with no name.
        return " " + name + " (" + std::to_string(customerId) + ") -";
    }

    data::Session& session_;
    std::int32_t customerId_ = 0;
    std::string part_;
};

std::string cashSalesDescriptionWith(const data::GLTRANS::Record& line, CashSalesGLCustomers& customers)
{
    std::string text;
    // Zero means no customer, and the description stands alone.
    if (line.CustomerID != 0)
        text = clip(text) + customers.partOf(line.CustomerID);
    // " Smithfield (42) -" and "Counter sale" join to "Smithfield (42) - Counter sale"; a line
    // without a customer would otherwise start with the joining blank.
    text = csTextWithoutLeadingBlanks(clip(text) + " " + line.Description.str());
    return String<100>(text).str();
}

} // namespace

void addCashSalesGLCaptions(report::ReportBuilder& builder)
{
    const int captions = 820;
    builder.caption("Account", csglCell(CSGLAccount, captions))
        .caption("Period", csglCell(CSGLPeriod, captions))
        .caption("Date", csglCell(CSGLDate, captions))
        .caption("Journal", csglCell(CSGLJournal, captions))
        .caption("Description", csglCell(CSGLDescription, captions))
        .caption("Quantity", csglCell(CSGLQuantity, captions)).right()
        .caption("Unit", csglCell(CSGLUnit, captions))
        .caption("Debit ", csglCell(CSGLDebit, captions)).right()
        .caption("Credit", csglCell(CSGLCredit, captions)).right()
        .caption("Record #", csglCell(CSGLRecord, captions)).right();
    // The rule lies 10 below the captions, at 820 + 170 + 10 = 1000, and runs to the right edge of
    // the last column, 7380 + 600 = 7980.
    builder.line("GLCAPTIONRULE", {0, captions + CashSalesGLLineHeight + 10, CSGLRecord.left + CSGLRecord.width, 0});
}

void addCashSalesGLBands(report::ReportBuilder& builder)
{
    builder.detail("DETAIL", CashSalesGLLineHeight)
        .string("GLT:AccountNumber", csglCell(CSGLAccount, 0)).picture("s12")
        .string("GLT:FISCALPERIODLABEL", csglCell(CSGLPeriod, 0)).picture("s5")
        .string("GLT:TransDate", csglCell(CSGLDate, 0)).picture("d1")
        .string("JOURNALSTRING", csglCell(CSGLJournal, 0)).picture("s15")
        .text("DESCRIPTIONSTRING", csglCell(CSGLDescription, 0)).picture("s100")
        .string("GLT:SUBSIDIARYQUANTITY", csglCell(CSGLQuantity, 0)).picture("n-21.2b").right()
        .string("GLT:SUBSIDIARYUNIT", csglCell(CSGLUnit, 0)).picture("s10")
        .string("MOD:DEBITAMOUNT", csglCell(CSGLDebit, 0)).picture("n-19.2b").right()
        .string("MOD:CREDITAMOUNT", csglCell(CSGLCredit, 0)).picture("n-19.2b").right()
        .string("GLT:RecordID", csglCell(CSGLRecord, 0)).picture("n_13").right();

    // The rule covers both amount columns: from 6120 for 6750 + 620 - 6120 = 1250.
    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {CSGLDebit.left, 20, CSGLCredit.left + CSGLCredit.width - CSGLDebit.left, 0})
        .string("MOD:DEBITTOTAL", csglCell(CSGLDebit, 60)).picture("n-19.2").right().bold()
        .string("MOD:CREDITTOTAL", csglCell(CSGLCredit, 60)).picture("n-19.2").right().bold();

    builder.detail("OUTOFBALANCE", 60 + 3 * CashSalesGLLineHeight)
        .caption("NOTE:", {0, 60, 500, CashSalesGLLineHeight}).bold()
        .caption(CashSalesUnbalancedNoteLine1, {550, 60, 5000, CashSalesGLLineHeight})
        .caption(CashSalesUnbalancedNoteLine2, {550, 60 + CashSalesGLLineHeight, 5000, CashSalesGLLineHeight});
}

std::string cashSalesGLDescription(data::Session& session, const data::GLTRANS::Record& line)
{
    // Starts with nothing kept, so each call with a customer reads it afresh; the summary shares
    // one reader over its lines instead.
    CashSalesGLCustomers customers(session);
    return cashSalesDescriptionWith(line, customers);
}

PayablesGLSummaryPrinted printCashSalesGLSummary(report::Report& page, data::Session& session, std::int64_t journal)
{
    PayablesGLSummaryPrinted printed;
    FixedDecimal<15, 2> debitTotal;
    FixedDecimal<15, 2> creditTotal;
    CashSalesGLCustomers customers(session);
    forEachJournalLine(session, journal, [&](const data::GLTRANS::Record& line) {
        if (!line.JobID.empty())
            printed.jobLine = true;
        // journalLineColumns() is handed the running totals; nothing else here changes them before
        // they are printed.
        const JournalLineColumns columns = journalLineColumns(line, debitTotal, creditTotal);
        page.control("MOD:DEBITAMOUNT").setValue(columns.debit);
        page.control("MOD:CREDITAMOUNT").setValue(columns.credit);
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JOURNALSTRING").setText(journalLineText(line));
        page.control("GLT:SUBSIDIARYQUANTITY").setValue(Decimal(line.SubsidiaryQuantity));
        page.control("GLT:SUBSIDIARYUNIT").setText(line.SubsidiaryUnit.str());
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        setWrappedText(page, "DETAIL", "DESCRIPTIONSTRING", cashSalesDescriptionWith(line, customers));
        page.print("DETAIL");
        ++printed.lines;
    });
    page.control("MOD:DEBITTOTAL").setValue(debitTotal);
    page.control("MOD:CREDITTOTAL").setValue(creditTotal);
    page.print("TOTALS");
    // A journal without lines still prints its totals, both zero, and gets no note.
    if (Decimal(debitTotal) != Decimal(creditTotal))
        page.print("OUTOFBALANCE");
    return printed;
}

} // namespace corlane::cormisc
