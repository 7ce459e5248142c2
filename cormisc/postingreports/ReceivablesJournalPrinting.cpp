/*
 * Prints the journal by reading one invoice at a time into the session's ARINV buffer, copying its
 * figures to a shared field board and printing bands from that board. Trade invoices then walk
 * their detail lines, while progress billings look up their job. The customer, field and
 * commission steps take the invoice from the session buffer, so it must hold the current invoice
 * when they run. Grand totals build up in members that both sections use, so the trade section
 * zeroes them once its totals are printed. A failed read of an invoice, customer or job prints an
 * error band and the run goes on.
 */
#include "cormisc/postingreports/ReceivablesJournalPrinting.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Dates.h"
#include "runtime/FixedText.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// The highest row number in the trade band names. Rows beyond it reuse the sixth band, so this has
// to agree with the bands the layout builds.
constexpr int ARJLastParticularsRow = 6;
// With the three dots added, a shortened text is exactly 100 characters long, the same limit the
// service line gets from String<100>.
constexpr std::size_t ARJLongestLineText = 97;
// The one type above 1 whose amount counts as reconciled retention; the other types in the
// progress section count as billed.
constexpr std::uint8_t ARJRetentionBilling = 3;

Decimal arjTaxesOf(const data::ARINV::Record& invoice)
{
    return Decimal(invoice.Tax1) + Decimal(invoice.Tax2) + Decimal(invoice.Tax3) + Decimal(invoice.Tax4) +
           Decimal(invoice.Tax5);
}

// Month and day without leading zeros and the year's last two digits: "3/7/24".
std::string arjPaidOnDate(Date date)
{
    // An unset date is zero and gives an empty string, so only the caption "Paid on:" is left in
    // the band.
    if (date == 0)
        return {};
    // The remainder loses its leading zero, so 2005 gives 5 and the zero is put back below:
    // "3/7/05".
    const int year = yearOf(date) % 100;
    return std::to_string(monthOf(date)) + "/" + std::to_string(dayOf(date)) + "/" + (year < 10 ? "0" : "") +
           std::to_string(year);
}

// Only spaces count as blanks; a text of nothing but spaces becomes empty.
std::string arjWithoutLeadingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A percentage of `part` in `whole`, to the four places the journal keeps.
Decimal arjPercentOf(const Decimal& part, const Decimal& whole)
{
    // The caller must make sure that `whole` is not zero. Rounding comes once, at the end: 2500 of
    // 30000 is 250000 / 30000, kept as 8.3333.
    return (part * Decimal(100) / whole).roundedTo(4);
}

} // namespace

std::uint8_t receivablesPostType(const data::Globals& globals)
{
    const std::uint8_t type = globals.POSTTYPE;
    // Both bounds are exclusive: a type equal to ProgramStarted or Committed, or outside the two,
    // is returned unchanged.
    return type > PostType::ProgramStarted && type < PostType::Committed
               ? static_cast<std::uint8_t>(type - PostType::ProgramStarted)
               : type;
}

// Compares the type after the program mark is removed, so a receipt run started by a program
// counts as well.
bool receiptRunPrintsInvoices(const data::Globals& globals)
{
    const std::uint8_t type = receivablesPostType(globals);
    return type == PostType::ARReceipts || type == PostType::ARReceiptVoid;
}

std::string receivablesTaxInfo(const Decimal& taxTotal, const Decimal& taxableAmount, const std::string& taxCode)
{
    std::string info;
    if (!taxTotal.isZero()) {
        // Tax may be present although no line was taxable, so the division is guarded. Tax of 8.25
        // on a taxable 100.00 gives a rate of 8.25.
        const Decimal rate = taxableAmount.isZero() ? Decimal(0) : taxTotal / taxableAmount * Decimal(100);
        info = Picture::parse("n7.2~%~").format(rate);
    }
    // With the code TX that rate becomes "(TX 8.25%)"; the number's padding is removed before it
    // is joined to the code. A code without tax gives "(TX)".
    if (!clip(taxCode).empty())
        info = clip(taxCode) + " " + arjWithoutLeadingBlanks(info);
    if (clip(info).empty())
        return {};
    return "(" + clip(info) + ")";
}

// The printer keeps references to the page and the session, so both must outlive it. The results
// of opening the tables are dropped, so a table that does not open does not stop the journal here.
ReceivablesJournalPrinter::ReceivablesJournalPrinter(report::Report& page, data::Session& session,
                                                     ReceivablesJournalKind kind)
    : page_(page), session_(session), kind_(kind)
{
    for (data::TableManager* table :
         {&session.access<data::ARINV>().manager(), &session.access<data::ARCUST>().manager(),
          &session.access<data::ARDETAIL>().manager(), &session.access<data::ARINVC>().manager(),
          &session.access<data::CSAUTH>().manager(), &session.access<data::INSERIAL>().manager(),
          &session.access<data::JCHEADER>().manager(), &session.access<data::PREMP>().manager()})
        (void)table->tryOpen();
}

// The whole message, wrapped, between the band's two rules: the runtime's text alone can fill
// the fifty characters of a line and would leave out what failed.
void ReceivablesJournalPrinter::printFailure(const std::string& what)
{
    setWrappedText(page_, "DETAILERROR", "ERRORMESSAGE", what);
    report::ReportBand& band = page_.band("DETAILERROR");
    report::Rect area = band.rect();
    // The rule is placed from the height the band has after the text was wrapped, so the wrapping
    // has to come first. At a height of 300 the rule sits at 320 and the band grows to 340, which
    // leaves 20 below the rule.
    page_.control("ERRORRULEBELOW").moveTo(0, area.height + 20);
    area.height += 40;
    band.setRect(area);
    page_.print("DETAILERROR");
}

void ReceivablesJournalPrinter::printFailures(const std::vector<std::string>& failures)
{
    for (const std::string& failure : failures)
        printFailure(failure);
}

// A failed fetch prints its error band; the invoice is then left out.
bool ReceivablesJournalPrinter::fetchInvoice(std::uint32_t invoiceId, const char* failure)
{
    // On success the invoice stays in the session's ARINV buffer, where the methods that follow
    // pick it up.
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    if (invoiceReads_.read(invoices, invoiceId) == 0)
        return true;
    // The error text is read before the buffer is cleared, and `failure` is the suffix that tells
    // which read went wrong.
    printFailure(clip(session_.errorText()) + failure);
    invoices.clear();
    return false;
}

// The customer line: its id and name; a customer not on file shows the invoice's customer id
// without a name.
void ReceivablesJournalPrinter::fetchCustomer(const char* failure)
{
    // Needs the current invoice in the ARINV buffer. Unlike a failed invoice read, a missing
    // customer does not leave the invoice out: the error band prints and the journal continues
    // with the id alone.
    const data::ARINV::Record& invoice = session_.rec<data::ARINV>();
    data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = invoice.CustomerID;
    std::string name;
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0) {
        name = customers.rec().CustomerName.str();
    } else {
        printFailure(clip(session_.errorText()) + failure);
        customers.clear();
    }
    // Id and name share fifty characters, so a long name is cut at the end. Customer 1042 without
    // a record shows as "1042 - ".
    board_.setText("LOC:CUSTOMERNAME", String<50>(std::to_string(invoice.CustomerID) + " - " + name).str());
}

// Fills the board from the ARINV buffer for both sections, so the invoice must have been fetched.
// It prints nothing itself; the values appear with the bands printed afterwards.
void ReceivablesJournalPrinter::setInvoiceFields()
{
    const data::ARINV::Record& invoice = session_.rec<data::ARINV>();
    board_.setText("ARI:InvoiceNo", invoice.InvoiceNo.str());
    board_.setText("ARI:JobID", invoice.JobID.str());
    // The label goes blank together with the job, so an invoice without a job does not print a
    // lone "Job:".
    board_.setText("JOBSTRING", invoice.JobID.empty() ? "" : "Job:");
    board_.setValue("ARI:InvoiceDate", Decimal(invoice.InvoiceDate));
    board_.setValue("ARI:DueDate", Decimal(invoice.DueDate));
    board_.setText("ARI:WORKORDER", invoice.WORKORDER.str());
    board_.setText("ARI:PURCHASEORDERID", invoice.PURCHASEORDERID.str());
    board_.setText("ARI:VOIDREASON", invoice.VOIDREASON.str());
    board_.setText("ARI:TERMS", invoice.TERMS.str());
    board_.setValue("ARI:DISCOUNTRATE", Decimal::fromDouble(invoice.DISCOUNTRATE, 2));
    board_.setValue("ARI:DISCOUNT", Decimal(invoice.DISCOUNT));
    board_.setValue("ARI:DISCOUNTEXPIRES", Decimal(invoice.DISCOUNTEXPIRES));
    board_.setValue("ARI:FREIGHT", Decimal(invoice.FREIGHT));
    board_.setValue("ARI:MISCCHARGE", Decimal(invoice.MISCCHARGE));
    board_.setValue("ARI:PROFIT", Decimal(invoice.Profit));
    board_.setValue("ARI:Retention", Decimal(invoice.Retention));
    board_.setValue("ARI:RETENTIONRATE", Decimal::fromDouble(invoice.RETENTIONRATE, 4));
    board_.setValue("ARI:Amount", Decimal(invoice.Amount));
    board_.setText("ARI:TAXCODE", invoice.TAXCODE.str());
}

// ---- Trade section --------------------------------------------------------------------------

void ReceivablesJournalPrinter::printTradeSection(const std::vector<ReceivablesJournalEntry>& entries)
{
    // Captions, title and header groups are switched before the first band of the section is
    // printed.
    page_.control("INVNOLABELNORM").setText("Invoice #");
    page_.control("INVNOLABELPROG").setText("");
    const bool voiding = receivablesPostType(session_.globals()) == PostType::ARInvoiceVoid;
    page_.control(ReportTitleControl).setText(voiding ? VoidedTradeJournalTitle : TradeJournalTitle);
    page_.setVisible(TradeHeaderGroup, true);
    page_.setVisible(ProgressHeaderGroup, false);
    for (const ReceivablesJournalEntry& entry : entries) {
        // The list holds the entries of both sections; types 0 and 1 belong here and the rest wait
        // for printProgressSection.
        if (entry.invoiceType > 1)
            continue;
        // An invoice that cannot be read is missing from the totals too, since printTradeInvoice
        // is what adds to them.
        if (!fetchInvoice(entry.invoiceId, " - ARInv Error05"))
            continue;
        printTradeInvoice();
    }
    board_.print(page_, "SPACE");
    board_.setValue("GRANDSUB", grandSub_);
    board_.setValue("GRANDTAX", grandTax_);
    board_.setValue("GRANDFREIGHT", grandFreight_);
    board_.setValue("GRANDOTHER", grandOther_);
    board_.setValue("GRANDPROFIT", grandProfit_);
    board_.setValue("GRANDRETAINED", grandRetained_);
    board_.setValue("GRANDTOTAL", grandTotal_);
    board_.print(page_, "TRADEGRANDTOTAL");
    // The progress section adds to some of the same members, such as grandRetained_, so trade
    // amounts left here would end up in its totals.
    grandSub_ = grandTax_ = grandFreight_ = grandOther_ = grandProfit_ = Decimal(0);
    grandRetained_ = grandTotal_ = grandReconciled_ = grandBilled_ = Decimal(0);
    // Tells printProgressSection that a trade section stands before it and that a page break may
    // be needed.
    tradePrinted_ = true;
}

void ReceivablesJournalPrinter::printTradeInvoice()
{
    // A copy, not a reference, so the figures used below stay the same whatever later happens to
    // the session's buffer.
    const data::ARINV::Record invoice = session_.rec<data::ARINV>();
    fetchCustomer(" - ARCust Error06");
    setInvoiceFields();
    // The counter names the next row of particulars and starts again with each invoice, as does
    // the subtotal; the grand totals carry on.
    lineCounter_ = 1;
    subtotal_ = Decimal(0);
    const Decimal taxTotal = arjTaxesOf(invoice);
    // Retention is held back from the amount due: 1000.00 with 100.00 retained adds 900.00 to the
    // grand total and 100.00 to the retained total.
    const Decimal netAmount = Decimal(invoice.Amount) - Decimal(invoice.Retention);
    grandTax_ += taxTotal;
    grandFreight_ += Decimal(invoice.FREIGHT);
    grandOther_ += Decimal(invoice.MISCCHARGE);
    grandTotal_ += netAmount;
    grandRetained_ += Decimal(invoice.Retention);
    grandProfit_ += Decimal(invoice.Profit);
    board_.setValue("TAXTOTAL", taxTotal);
    board_.setValue("NETAMOUNT", netAmount);

    if (invoice.PaidWithInvoice == 1) {
        board_.setText("OPENORPAID", "Prepaid");
        board_.setText("CHECKDATE", "Paid on:  " + arjPaidOnDate(invoice.PaymentDate));
        data::Table<data::CSAUTH>& cards = session_.access<data::CSAUTH>();
        cards.clear();
        cards.rec().InvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
        // The key only positions the table, so the row that tryNext brings may belong to another
        // invoice. The id is compared before the payment is taken for a card payment; otherwise
        // the check number is shown.
        const bool card = cards.set(data::CSAUTH::KeyInvoiceID) == 0 && cards.tryNext() == 0
                          && cards.rec().InvoiceID == static_cast<std::int32_t>(invoice.InvoiceID);
        if (card) {
            const std::string number = clip(cards.rec().CardNumber.str());
            // A number of four characters or fewer is used whole, because the subtraction would
            // wrap around on an unsigned size.
            const std::string lastFour = number.size() > 4 ? number.substr(number.size() - 4) : number;
            board_.setText("CHECKNUMBER", "Card: *" + lastFour + "  Auth: " + cards.rec().AuthCode.str());
        } else {
            board_.setText("CHECKNUMBER", "Check #:  " + clip(invoice.CheckNo.str()));
        }
    } else {
        board_.setText("OPENORPAID", "Open");
        // One board serves every invoice, so both texts are blanked here to keep a prepaid
        // invoice's payment details off an open one.
        board_.setText("CHECKDATE", "");
        board_.setText("CHECKNUMBER", "");
    }

    Decimal taxableAmount{0};
    // The walk has to come first: it builds subtotal_ for the next band, sums the taxable amount
    // for the tax rate and moves lineCounter_ on.
    printTradeLines(taxableAmount);
    board_.setValue("SUBTOTAL", subtotal_);
    // Each band moves the counter on, so the closing bands continue the particulars where the
    // lines stopped. One item line gives TRADELINE1, TRADESUB2, TRADETAX3, TRADESHIP4 and
    // TRADEOTHER5, and row 6 comes with the total. An invoice without lines leaves the counter at
    // 1 and prints none of these.
    if (lineCounter_ >= 2) {
        printTradeBand("TRADESUB", lineCounter_);
        ++lineCounter_;
    }
    board_.setText("LOC:TAXINFO", receivablesTaxInfo(taxTotal, taxableAmount, invoice.TAXCODE.str()));
    if (lineCounter_ >= 3) {
        printTradeBand("TRADETAX", lineCounter_);
        ++lineCounter_;
    }
    if (lineCounter_ >= 4) {
        printTradeBand("TRADESHIP", lineCounter_);
        ++lineCounter_;
    }
    if (lineCounter_ >= 5) {
        printTradeBand("TRADEOTHER", lineCounter_);
        ++lineCounter_;
    }
    // The profit and retention bands print only for amounts other than zero and do not move the
    // counter.
    if (kind_ == ReceivablesJournalKind::Combined && !Decimal(invoice.Profit).isZero())
        board_.print(page_, "TRADEPROFIT");
    if (!Decimal(invoice.Retention).isZero())
        board_.print(page_, "TRADERETENTION6");
    // Still 1 means that the invoice had no lines, and then no total is printed; its commissions
    // and the closing space follow all the same.
    if (lineCounter_ > 1)
        board_.print(page_, "TRADETOTAL6");
    printCommissions();
    board_.print(page_, "SPACE");
}

// The band of that kind for the counter's row; the sixth serves every later line.
void ReceivablesJournalPrinter::printTradeBand(const char* kind, int row)
{
    // Row 9 of TRADELINE gives "TRADELINE6". There is no lower limit here, so the caller must not
    // ask for a row the kind lacks, such as TRADESUB1; the counter tests in printTradeInvoice see
    // to that.
    board_.print(page_, std::string(kind) + std::to_string(std::min(row, ARJLastParticularsRow)));
}

// Adds the taxable lines to the caller's `taxableAmount`, which must start at zero for each
// invoice.
void ReceivablesJournalPrinter::printTradeLines(Decimal& taxableAmount)
{
    const std::uint32_t invoiceId = session_.rec<data::ARINV>().InvoiceID;
    lineWalk_.forEach(session_.access<data::ARDETAIL>(), invoiceId, [&](const data::ARDETAIL::Record& line) {
        printTradeLine(line, taxableAmount);
    });
}

void ReceivablesJournalPrinter::printTradeLine(const data::ARDETAIL::Record& line, Decimal& taxableAmount)
{
    // Amounts are added before the kind of line is looked at, so a text line with an amount counts
    // in the subtotal as well.
    subtotal_ += Decimal(line.Amount);
    grandSub_ += Decimal(line.Amount);
    if (line.TAXABLE != 0)
        taxableAmount += Decimal(line.Amount);
    std::string description = sub(line.Description.str(), 1, 50);
    // The serial number is joined to the description and the two are cut to fifty characters
    // together: "Pump" with serial A100 becomes "Pump  SN: A100". If the serial is not on file,
    // the plain description stays and no error band is printed.
    if (line.SerialID != 0) {
        data::Table<data::INSERIAL>& serials = session_.access<data::INSERIAL>();
        serials.clear();
        serials.rec().SerialID = line.SerialID;
        if (serials.tryFetch(data::INSERIAL::KeySerialID) == 0)
            description = String<50>(clip(line.Description.str()) + "  SN: " + serials.rec().SerialNo.str()).str();
    }
    board_.setText("LOCALDESCRIPTION", description);
    // A text line takes one row and ends here, without item, quantity or price. A text of 120
    // characters prints its first 97 and three dots.
    if (line.TextFlag == 1) {
        const std::string text = clip(line.Text.str());
        board_.setText("TEXTSTRING", text.size() <= ARJLongestLineText ? text : text.substr(0, ARJLongestLineText) + "...");
        printTradeBand("TRADETEXT", lineCounter_);
        ++lineCounter_;
        return;
    }
    std::string where;
    // One of the three values is enough for the service line; those not set leave their captions
    // without a value. The 33 blanks indent it beneath the item.
    if (line.ServiceDate != 0 || !line.TicketNo.empty() || !line.JobLocation.empty()) {
        const std::string date = line.ServiceDate == 0
                                     ? std::string()
                                     : arjWithoutLeadingBlanks(
                                           clip(Picture::parse("d01").format(Decimal(line.ServiceDate))));
        where = std::string(33, ' ') + "Date: " + date + "   Ticket: " + line.TicketNo.str() +
                "   Job Location: " + line.JobLocation.str();
    }
    board_.setText("ARD:ITEMID", line.ItemID.str());
    // The flag is reduced to 0 or 1, whatever nonzero value the line holds.
    board_.setValue("ARD:TAXABLE", Decimal(line.TAXABLE != 0 ? 1 : 0));
    board_.setValue("ARD:QUANTITY", Decimal(line.Quantity));
    board_.setValue("ARD:UNITPRICE", Decimal(line.UnitPrice));
    board_.setValue("ARD:AMOUNT", Decimal(line.Amount));
    board_.setText("ARD:IncomeAccount", line.IncomeAccount.str());
    printTradeBand("TRADELINE", lineCounter_);
    ++lineCounter_;
    // The service line prints after its item and uses a row of its own. As an invoice's only item
    // it gives TRADELINE1 and TRADETEXT2, and the subtotal then prints as TRADESUB3.
    if (!where.empty()) {
        board_.setText("TEXTSTRING", String<100>(where).str());
        printTradeBand("TRADETEXT", lineCounter_);
        ++lineCounter_;
    }
}

void ReceivablesJournalPrinter::printCommissions()
{
    // The id comes from the session buffer, not from an argument, so the caller must have the
    // right invoice there.
    const std::int32_t invoiceId = static_cast<std::int32_t>(session_.rec<data::ARINV>().InvoiceID);
    data::Table<data::ARINVC>& commissions = session_.access<data::ARINVC>();
    // A reference to the table's own buffer: it carries the key for the positioning below and then
    // shows each row that tryNext reads.
    data::ARINVC::Record& commission = commissions.rec();
    commissions.clear();
    commission.INVOICEID = invoiceId;
    if (commissions.set(data::ARINVC::KeyInvoiceID) != 0)
        return;
    bool headed = false;
    // Rows are read in invoice order, so the first one with another id ends the group.
    while (commissions.tryNext() == 0 && commission.INVOICEID == invoiceId) {
        // Commissions whose InvoicePosted is not 1 are passed over before the heading is
        // considered, so an invoice with none to show prints no heading.
        if (commission.InvoicePosted != 1)
            continue;
        if (!headed)
            board_.print(page_, "COMMISSIONHEAD");
        headed = true;
        data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(commission.EmployeeID);
        std::string name;
        // An employee not on file still gets a line, with the id and a blank name.
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            name = employees.rec().FullName.str();
        board_.setValue("ARIC:EmployeeID", Decimal(commission.EmployeeID));
        board_.setText("PRE:FULLNAME", name);
        board_.setValue("ARIC:COMMISSIONABLE", Decimal(commission.COMMISSIONABLE));
        board_.setValue("ARIC:COMMISSIONPERCENT", Decimal(commission.COMMISSIONPERCENT));
        board_.setValue("ARIC:COMMISSIONAMOUNT", Decimal(commission.COMMISSIONAMOUNT));
        board_.print(page_, "COMMISSIONDETAIL");
    }
}

// ---- Progress section -----------------------------------------------------------------------

void ReceivablesJournalPrinter::printProgressSection(const std::vector<ReceivablesJournalEntry>& entries,
                                                     bool breakBefore)
{
    grandTax_ = Decimal(0);
    page_.control("INVNOLABELNORM").setText("");
    page_.control("INVNOLABELPROG").setText("Invoice #");
    const bool voiding = receivablesPostType(session_.globals()) == PostType::ARInvoiceVoid;
    page_.control(ReportTitleControl).setText(voiding ? VoidedProgressJournalTitle : ProgressJournalTitle);
    page_.setVisible(TradeHeaderGroup, false);
    page_.setVisible(ProgressHeaderGroup, true);
    // The break is printed only after a trade section and only if the caller has not already
    // parted the two. The title and captions are switched before it.
    if (tradePrinted_ && breakBefore)
        board_.print(page_, "PAGEBREAK");
    Decimal contractTotal{0};
    for (const ReceivablesJournalEntry& entry : entries) {
        // The counterpart of the trade section's test, so each entry is handled by exactly one of
        // the two sections.
        if (entry.invoiceType <= 1)
            continue;
        if (!fetchInvoice(entry.invoiceId, " - ARInv Error11"))
            continue;
        printProgressBilling(contractTotal);
    }
    Decimal currentPercent{0};
    Decimal retainedPercent{0};
    // Both divisors are tested together, so if either is zero both percentages stay 0. With
    // contracts of 200000, billings of 50000 and 5000 retained, the totals show 25 and 10.
    if (!contractTotal.isZero() && !grandBilled_.isZero()) {
        currentPercent = arjPercentOf(grandBilled_, contractTotal);
        retainedPercent = arjPercentOf(grandRetained_, grandBilled_);
    }
    board_.setValue("PECENTCURRENT", currentPercent);
    board_.setValue("PERCENTRETAINED", retainedPercent);
    board_.setValue("GRANDBILLED", grandBilled_);
    board_.setValue("GRANDRETAINED", grandRetained_);
    board_.setValue("GRANDRECONCILED", grandReconciled_);
    board_.setValue("GRANDTAX", grandTax_);
    board_.print(page_, "PROGRESSGRANDTOTAL");
}

void ReceivablesJournalPrinter::printProgressBilling(Decimal& contractTotal)
{
    // The copy keeps the invoice through the customer and job reads and is put back into the
    // buffer before the commissions are printed.
    const data::ARINV::Record invoice = session_.rec<data::ARINV>();
    if (invoice.PaidWithInvoice == 1) {
        board_.setText("OPENORPAID", "Prepaid");
        board_.setText("CHECKDATE", "Paid on: " + arjPaidOnDate(invoice.PaymentDate));
        board_.setText("CHECKNUMBER", "Check#: " + clip(invoice.CheckNo.str()));
    } else {
        board_.setText("OPENORPAID", "Open");
        board_.setText("CHECKDATE", "");
        board_.setText("CHECKNUMBER", "");
    }
    fetchCustomer(" - ARCust Error12");
    setInvoiceFields();

    // A job not on file shows no contract figures.
    data::Table<data::JCHEADER>& jobs = session_.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = invoice.JobID;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0) {
        // The billing is still printed after this error band; clearing the job buffer keeps
        // figures of another job out of the line.
        printFailure(clip(session_.errorText()) + " - JCHeader Error13");
        jobs.clear();
    }
    const data::JCHEADER::Record& job = jobs.rec();
    Decimal currentBilled{0};
    Decimal reconciled{0};
    // An invoice's amount goes to one side only: retention billings fill the reconciled column and
    // leave the current billing at 0, and the other types do the reverse.
    if (invoice.Type == ARJRetentionBilling) {
        reconciled = Decimal(invoice.Amount);
        grandReconciled_ += Decimal(invoice.Amount);
    } else {
        currentBilled = Decimal(invoice.Amount);
        grandBilled_ += Decimal(invoice.Amount);
        grandTax_ += Decimal(invoice.Tax1);
    }
    const Decimal contract(job.CurrentContract);
    contractTotal += contract;
    grandRetained_ += Decimal(invoice.Retention);
    Decimal currentPercent{0}, toDatePercent{0}, retainedPercent{0};
    // Without a contract amount the three percentages stay 0 instead of dividing by zero. On a
    // contract of 80000, a billing of 20000 gives 25, a job billed to 60000 gives 75 and 6000
    // retained gives 7.5.
    if (!contract.isZero()) {
        currentPercent = arjPercentOf(currentBilled, contract);
        toDatePercent = arjPercentOf(Decimal(job.Billed), contract);
        retainedPercent = arjPercentOf(Decimal(job.Retained), contract);
    }
    board_.setValue("AMOUNTRECONCILED", reconciled);
    board_.setValue("TAXTOTAL", arjTaxesOf(invoice));
    board_.setValue("PECENTCURRENT", currentPercent);
    board_.setValue("PERCENTTODATE", toDatePercent);
    board_.setValue("PERCENTRETAINED", retainedPercent);
    board_.setText("JCH:JobName", job.JobName.str());
    board_.setValue("JCH:CURRENTCONTRACT", contract);
    board_.setValue("JCH:BILLED", Decimal(job.Billed));
    board_.setValue("JCH:RETAINED", Decimal(job.Retained));
    board_.setValue("JCH:RETENTIONRECONCILED", Decimal(job.RetentionReconciled));
    board_.print(page_, "PROGRESSLINE");
    // The commissions read the invoice's own id.
    session_.rec<data::ARINV>() = invoice;
    printCommissions();
    board_.print(page_, "SPACE");
}

} // namespace corlane::cormisc
