/*
 * Prints the payables journal band by band in either of its two layouts, which share one path. The
 * run selects and orders the invoices, then walks them once, opening a vendor group when the
 * vendor id changes and closing it with its totals. For each invoice the controls are filled first
 * and the band printed after, so a value set too late misses its band. The table buffers are
 * shared working state: an invoice is held apart from its buffer because a later read reuses it.
 * Amounts gather in a vendor and a report accumulator, and the report's net due is complete only
 * once the last vendor's totals have printed.
 */
#include "cormisc/postingreports/PayablesJournalReport.h"

#include "cormisc/postingreports/PayablesJournalTexts.h"
#include "cormisc/postingreports/PayablesReportPdfInfo.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/FixedText.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <string_view>

namespace corlane::cormisc {

namespace {

constexpr int PayablesJournalPdfDigit = 1;
// Prepaid is zero for an open invoice; in the detailed layout a nonzero value other than this one
// is printed as a card payment.
constexpr std::uint8_t PrepaidByCheck = 1;
// A match with the COUNTRY global shows the PST column and splits the tax heading into GST and
// PST.
constexpr const char* CanadaCountry = "Canada";

// The kinds told apart in this journal are S for subcontract, T for trade and R for retention
// billing. Any other kind takes the remaining branch of each test, which often means a blank
// caption.
bool isType(const data::APINV::Record& invoice, const char* type)
{
    return invoice.Type == type;
}

// The values of a line that the job and backcharge lines leave empty.
void clearDetailColumns(report::Report& page, bool detailed)
{
    // Amount, tax and total are not cleared here, so a caller must set those three itself before
    // it prints APDETAIL, or the line shows what the line before it left in them.
    page.control("APD:QUANTITY").setValue(Decimal(0));
    page.control("APD:PSTAmount").setValue(Decimal(0));
    // The compact layout has no such columns, so its controls must not be asked for here.
    if (detailed) {
        page.control("APD:FREIGHTAMOUNT").setValue(Decimal(0));
        page.control("APD:USETAX").setValue(Decimal(0));
        page.control("APD:CoPayeeName").setText("");
    }
}

// The description of the card's account, for an invoice paid by card; blank when the account
// is not on file.
std::string cardAccountDescription(data::Session& session, const data::APINV::Record& invoice)
{
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    accounts.clear();
    accounts.rec().AccountNumber = invoice.CheckingAccount;
    // The fetch is tried only when the open succeeded, and either failure gives an empty
    // description, so the status then reads "Paid by Card ()".
    if (accounts.tryOpen() != 0 || accounts.tryFetch(data::GLMASTER::KeyAccount) != 0)
        return {};
    return accounts.rec().Description.str();
}

// Together with setLineInvoiceId this gives the line reader, built in printDistribution, its way
// to the key field of a record without knowing the record's layout.
std::int64_t lineInvoiceId(const data::APDETAIL::Record& line)
{
    return line.InvoiceID;
}

void setLineInvoiceId(data::APDETAIL::Record& line, std::int64_t invoiceId)
{
    // The key is narrowed to 32 bits, so an id must lie between 0 and 4294967295 to keep its
    // value.
    line.InvoiceID = static_cast<std::uint32_t>(invoiceId);
}

// The fields of a line that the journal prints, a retention line's among them.
constexpr std::array<int, 14> PrintedLineFields = {
    data::APDETAIL::F::DetailID,  data::APDETAIL::F::InvoiceID,     data::APDETAIL::F::AccountDisplay,
    data::APDETAIL::F::Description, data::APDETAIL::F::Quantity,    data::APDETAIL::F::Amount,
    data::APDETAIL::F::TaxAmount, data::APDETAIL::F::PSTAmount,     data::APDETAIL::F::TotalAmount,
    data::APDETAIL::F::FreightAmount, data::APDETAIL::F::UseTax,    data::APDETAIL::F::CoPayeeName,
    data::APDETAIL::F::RecInvID,  data::APDETAIL::F::AmtRec};

// The block gets its width before the text is wrapped into it, because where the lines break
// depends on that width. The height is kept as it stands, and the text is first held to 100
// characters.
void setDetailText(report::Report& page, const std::string& text, int width)
{
    report::ReportControl& block = page.control("DETAILSTRING");
    block.resize(width, block.rect().height);
    setWrappedText(page, "APDETAIL", "DETAILSTRING", String<100>(text).str());
}

} // namespace

// The slots index PayablesInvoiceControlNames, so both lists must keep the same order, entry for
// entry: slot 0 is API_InvoiceNo and name 0 is "API:InvoiceNo". The static_assert in control()
// compares the number of entries only; two names exchanged would still compile and send values to
// the wrong controls. Count must stay last, since it gives the size of the cache.
enum class PayablesJournalReport::InvoiceSlot : std::size_t {
    API_InvoiceNo,
    API_ApprovedAmount,
    API_INVOICEDATE,
    API_DISCOUNT,
    API_PurchaseOrderID,
    API_FPPosted,
    API_Retention,
    API_JobID,
    API_DISCOUNTEXPIRES,
    API_Description,
    API_NOTAPPROVED,
    PQBATCHDESCRIPTION,
    API_DISUPTEDREASON,
    API_InvoiceID,
    API_FPPOSTEDLABEL,
    API_TAX,
    API_FREIGHT,
    LOC_PAYABLEACCOUNTPROMPT,
    LOC_PAYABLEACCOUNT,
    API_DueDate,
    TYPEFLAG,
    CHECKNUMBER,
    DATEPROMPT,
    LOC_DUEPAIDDATE,
    STATFLAG,
    OPENRETMESSAGE,
    DUEDAYS,
    DISCOUNTDAYS,
    DISCEXP,
    JOBHEADING,
    QUANTITYPROMPT,
    GROSSPROMPT,
    NETPROMPT,
    SHIPPINGPROMPT,
    USETAXPROMPT,
    TAXRECONCILEPROMPT,
    INVOICETOTALAMOUNT,
    APD_QUANTITY,
    APD_Amount,
    APD_TaxAmount,
    APD_PSTAmount,
    APD_TotalAmount,
    APD_FREIGHTAMOUNT,
    APD_USETAX,
    APD_CoPayeeName,
    Count
};

namespace {

// The names of the invoice's controls, by slot.
constexpr std::array PayablesInvoiceControlNames = {
    std::string_view("API:InvoiceNo"),
    std::string_view("API:ApprovedAmount"),
    std::string_view("API:INVOICEDATE"),
    std::string_view("API:DISCOUNT"),
    std::string_view("API:PurchaseOrderID"),
    std::string_view("API:FPPosted"),
    std::string_view("API:Retention"),
    std::string_view("API:JobID"),
    std::string_view("API:DISCOUNTEXPIRES"),
    std::string_view("API:Description"),
    std::string_view("API:NOTAPPROVED"),
    std::string_view("PQBATCHDESCRIPTION"),
    std::string_view("API:DISUPTEDREASON"),
    std::string_view("API:InvoiceID"),
    std::string_view("API:FPPOSTEDLABEL"),
    std::string_view("API:TAX"),
    std::string_view("API:FREIGHT"),
    std::string_view("LOC:PAYABLEACCOUNTPROMPT"),
    std::string_view("LOC:PAYABLEACCOUNT"),
    std::string_view("API:DueDate"),
    std::string_view("TYPEFLAG"),
    std::string_view("CHECKNUMBER"),
    std::string_view("DATEPROMPT"),
    std::string_view("LOC:DUEPAIDDATE"),
    std::string_view("STATFLAG"),
    std::string_view("OPENRETMESSAGE"),
    std::string_view("DUEDAYS"),
    std::string_view("DISCOUNTDAYS"),
    std::string_view("DISCEXP"),
    std::string_view("JOBHEADING"),
    std::string_view("QUANTITYPROMPT"),
    std::string_view("GROSSPROMPT"),
    std::string_view("NETPROMPT"),
    std::string_view("SHIPPINGPROMPT"),
    std::string_view("USETAXPROMPT"),
    std::string_view("TAXRECONCILEPROMPT"),
    std::string_view("INVOICETOTALAMOUNT"),
    std::string_view("APD:QUANTITY"),
    std::string_view("APD:Amount"),
    std::string_view("APD:TaxAmount"),
    std::string_view("APD:PSTAmount"),
    std::string_view("APD:TotalAmount"),
    std::string_view("APD:FREIGHTAMOUNT"),
    std::string_view("APD:USETAX"),
    std::string_view("APD:CoPayeeName"),
};

} // namespace

std::string PayablesJournalReport::procedureName() const
{
    return detailed() ? "PrintAPPost" : "PrintAPPostSaved";
}

data::TableManager& PayablesJournalReport::driver(data::Session& session)
{
    return session.access<data::APLIMITS>().manager();
}

report::Report PayablesJournalReport::layout()
{
    return payablesJournalLayout(kind_);
}

std::optional<int> PayablesJournalReport::pdfDigit(const data::Globals& globals) const
{
    (void)globals;
    return PayablesJournalPdfDigit;
}

void PayablesJournalReport::windowOpened(PostingReportFrame& frame)
{
    // The journal number is taken as the window opens and kept for the run, so this must come
    // before produceContent unless the run is a reprint, which brings its own number.
    currentJournal_ = lastWrittenJournalNo(frame.session());
    frame.globals().DECIMALVARIABLE = Decimal(0);
}

// A vendor group is a run of neighbouring entries with the same vendor id, so the ordering decides
// the grouping. Vendors in the order 7, 7, 9, 7 would print three groups, with vendor 7 headed and
// totalled twice.
void PayablesJournalReport::produceContent(PostingReportFrame& frame)
{
    data::Globals& g = frame.globals();
    controlsOf_ = nullptr; // each run finds the controls of its own report
    // Set before showCanadaColumns, which reads it at once, and before the invoices, whose tax
    // heading depends on it.
    canada_ = g.COUNTRY == CanadaCountry;
    showCanadaColumns(frame);
    // The order is the company's, as the posting left it in the SYSTEMS buffer.
    const std::string order = frame.session().access<data::SYSTEMS>().rec().APJournalOrder.str();
    // A reprint takes its journal number from GLOBALREPORTLIMIT; a fresh posting uses the number
    // noted when the window opened. The flag also goes to the selection.
    const bool reprint = g.POSTTYPE == 0;
    const std::int64_t journal = reprint ? g.GLOBALREPORTLIMIT : currentJournal_;
    std::vector<PayablesJournalEntry> entries = selectPayablesJournal(frame.session(), journal, reprint);
    // Stored before the early return, so that an empty selection is recorded as zero entries. Such
    // a run prints no band from here, not even the report totals.
    listed_ = entries.size();
    if (entries.empty())
        return;
    orderPayablesJournal(entries, order);
    std::uint32_t groupVendor = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const PayablesJournalEntry& entry = entries[index];
        // The test for the first entry is needed because groupVendor starts at 0: an entry with
        // vendor id 0 in first place would otherwise get no heading, and its group would not start
        // from fresh totals.
        if (index == 0 || entry.vendorId != groupVendor) {
            groupVendor = entry.vendorId;
            printVendorHeading(frame, entry.vendorId);
        }
        printInvoice(frame, entry, index + 1 == entries.size());
        // The end of the list is tested first, which keeps the look at the following entry inside
        // the vector.
        if (index + 1 == entries.size() || entries[index + 1].vendorId != groupVendor)
            printVendorTotals(frame);
        // The rule closes each invoice; after the last invoice of a vendor it comes below the
        // vendor's totals.
        frame.page().print("LINE");
    }
    // Done after the loop because it needs the line id noted by the last invoice's distribution.
    standOnLastLine(frame);
    printReportTotals(frame);
}

report::PdfDocumentInfo PayablesJournalReport::pdfDocumentInfo(PostingReportFrame& frame)
{
    return payablesReportPdfInfo(frame.globals(), "A/P Posting Reports");
}

void PayablesJournalReport::showCanadaColumns(PostingReportFrame& frame)
{
    report::Report& page = frame.page();
    // Visibility is set in both cases, so the column does not depend on how the layout left it.
    // The tax column below moves only when the PST column is shown, and keeps its height on the
    // page.
    page.control("APD:PSTAmount").setVisible(canada_);
    if (!canada_)
        return;
    report::ReportControl& tax = page.control("APD:TaxAmount");
    tax.moveTo(PayablesJournalCanadaTaxLeft, tax.rect().y);
}

void PayablesJournalReport::printVendorHeading(PostingReportFrame& frame, std::uint32_t vendorId)
{
    data::Table<data::APVENDOR>& vendors = frame.session().access<data::APVENDOR>();
    data::APVENDOR::Record& vendor = vendors.rec();
    // The reference taken above stays bound to the buffer, so after the fetch the same name reads
    // the vendor's row. The buffer is cleared before the key is set so that nothing of the
    // previous vendor remains.
    vendors.clear();
    vendor.VendorID = static_cast<std::int32_t>(vendorId);
    if (vendors.tryOpen() != 0 || vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0) {
        // A vendor not on file heads its group with its id alone.
        vendors.clear();
        vendor.VendorID = static_cast<std::int32_t>(vendorId);
    }
    report::Report& page = frame.page();
    if (detailed()) {
        // Vendor 42 gives "(42) ", the name, four spaces and the phone number, held to 100
        // characters in all.
        page.control("LOC:VENDORINFO")
            .setText(String<100>("(" + std::to_string(vendorId) + ") " + vendor.VendorName.str() + "    " +
                                 vendor.Phone.str())
                         .str());
    } else {
        page.control("APV:VendorName").setText(vendor.VendorName.str());
        page.control("APV:VendorID").setValue(Decimal(static_cast<std::int64_t>(vendorId)));
        page.control("APV:PHONE").setText(vendor.Phone.str());
    }
    page.control("ADDRESSSTRING").setText(vendorAddressText(vendor));
    page.print("VENDORHEADING");
    // The group's sums start from zero here, so the heading must be printed before the first
    // invoice of its group adds to them.
    vendor_ = Totals{};
}

// The invoice as the selection read it; read again when its mark was not written, and for the
// last invoice, which leaves the table on that invoice's row as the report ends.
void PayablesJournalReport::printInvoice(PostingReportFrame& frame, const PayablesJournalEntry& entry, bool last)
{
    data::Table<data::APINV>& invoices = frame.session().access<data::APINV>();
    std::optional<data::APINV::Record> read;
    if (entry.invoice && !last) {
        invoices.rec() = *entry.invoice;
    } else {
        invoices.clear();
        invoices.rec().InvoiceID = entry.invoiceId;
        // A row that cannot be read leaves a cleared record, so the invoice prints from blank
        // fields and not from those of the invoice before it.
        if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
            invoices.clear();
        read = invoices.rec();
    }
    // The invoice is printed from the selection's row, or from a copy of the row read: reading
    // the invoice a retention line bills reuses the buffer.
    const data::APINV::Record& invoice = read ? *read : *entry.invoice;
    // These calls fill the controls of the header and the captions above the lines, and all of
    // them must come before INVOICEHEADER is printed.
    setInvoiceFields(frame, invoice, entry);
    setStatus(frame, invoice);
    addInvoiceTotals(invoice);
    setDayCounts(frame, invoice);
    setColumnHeadings(frame, invoice);
    report::Report& page = frame.page();
    page.print("INVOICEHEADER");
    if (detailed()) {
        printExtraLines(frame, invoice);
        page.print("APDETAILHEADER");
    }
    // The job line of a subcontract comes before the distribution, and a backcharge follows after
    // it, so the deduction stands below the lines it reduces.
    if (isType(invoice, "S"))
        printJobLine(frame, invoice);
    printDistribution(frame, invoice);
    if (invoice.BackCharged != Decimal(0))
        printBackcharge(frame, invoice);
    // The total is the invoice's approved amount itself, not a sum of the lines printed above it.
    control(frame, InvoiceSlot::INVOICETOTALAMOUNT).setValue(invoice.ApprovedAmount);
    page.print("INVOICETOTAL");
}

void PayablesJournalReport::setInvoiceFields(PostingReportFrame& frame, const data::APINV::Record& invoice,
                                             const PayablesJournalEntry& entry)
{
    control(frame, InvoiceSlot::API_InvoiceNo).setText(invoice.InvoiceNo.str());
    control(frame, InvoiceSlot::API_ApprovedAmount).setValue(invoice.ApprovedAmount);
    control(frame, InvoiceSlot::API_INVOICEDATE).setValue(Decimal(invoice.INVOICEDATE));
    control(frame, InvoiceSlot::API_DISCOUNT).setValue(invoice.DISCOUNT);
    control(frame, InvoiceSlot::API_PurchaseOrderID).setText(invoice.PurchaseOrderID.str());
    control(frame, InvoiceSlot::API_FPPosted).setValue(Decimal(static_cast<std::int64_t>(invoice.FPPosted)));
    control(frame, InvoiceSlot::API_Retention).setValue(invoice.Retention);
    control(frame, InvoiceSlot::API_JobID).setText(invoice.JobID.str());
    control(frame, InvoiceSlot::API_DISCOUNTEXPIRES).setValue(Decimal(invoice.DISCOUNTEXPIRES));
    control(frame, InvoiceSlot::API_Description).setText(invoice.Description.str());
    control(frame, InvoiceSlot::API_NOTAPPROVED).setValue(invoice.NotApproved);
    control(frame, InvoiceSlot::PQBATCHDESCRIPTION).setText(entry.batchDescription);
    control(frame, InvoiceSlot::API_DISUPTEDREASON).setText(invoice.DisuptedReason.str());
    // Each branch touches only controls its own layout has. A control is looked up by name on
    // first use, so a slot moved to the wrong branch would ask the page for a control that is not
    // there.
    if (detailed()) {
        // The same control name takes text in the detailed layout and a number in the compact one.
        control(frame, InvoiceSlot::API_InvoiceID).setText(std::to_string(invoice.InvoiceID));
        control(frame, InvoiceSlot::API_FPPOSTEDLABEL).setText(invoice.FPPostedLabel.str());
        control(frame, InvoiceSlot::API_TAX).setValue(invoice.Tax);
        control(frame, InvoiceSlot::API_FREIGHT).setValue(invoice.Freight);
        // The payable account of a subcontract or a trade invoice; blank for any other kind.
        std::string prompt;
        std::string account;
        if (isType(invoice, "S")) {
            prompt = "SP Account:";
            account = invoice.SPAccount.str();
        } else if (isType(invoice, "T")) {
            prompt = "AP Account:";
            account = invoice.APAccount.str();
        }
        control(frame, InvoiceSlot::LOC_PAYABLEACCOUNTPROMPT).setText(prompt);
        control(frame, InvoiceSlot::LOC_PAYABLEACCOUNT).setText(account);
    } else {
        control(frame, InvoiceSlot::API_InvoiceID).setValue(Decimal(static_cast<std::int64_t>(invoice.InvoiceID)));
        control(frame, InvoiceSlot::API_DueDate).setValue(Decimal(invoice.DueDate));
        // Kinds other than S and T, retention billings among them, leave the type blank.
        std::string type;
        if (isType(invoice, "S"))
            type = "Subcontractor";
        else if (isType(invoice, "T"))
            type = "Trade";
        control(frame, InvoiceSlot::TYPEFLAG).setText(type);
    }
}

// Builds the status from Prepaid. In the detailed layout, Prepaid 1 with check 1052 on account
// 1010 reads "Paid Ck# 1052 (Acct 1010)" with the paid date beside it; Prepaid 0 reads "OPEN" with
// the due date. Every path sets the date controls of its layout again, since they still hold the
// previous invoice's values.
void PayablesJournalReport::setStatus(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    std::string status;
    std::string openRetention;
    if (invoice.Prepaid != 0) {
        // One prepaid invoice is enough to set this, and open invoices after it do not clear it.
        paidAtEntry_ = true;
        // The invoice is paid but part of it was retained, so that part is marked as still open.
        // An unpaid invoice gets no such mark, as its status already says so.
        if (invoice.Retention != Decimal(0))
            openRetention = "Open";
        if (!detailed()) {
            status = "PAID CK# " + invoice.CheckNo.str();
            // The compact layout puts the paid date into the control named for the check number;
            // the number itself is part of the status.
            control(frame, InvoiceSlot::CHECKNUMBER).setText(clip("on " + Picture::parse("d1").format(Decimal(invoice.PaidDate))));
        } else if (invoice.Prepaid == PrepaidByCheck) {
            status = "Paid Ck# " + invoice.CheckNo.str() + " (Acct " + invoice.CheckingAccount.str() + ")";
        } else {
            status = "Paid by Card (" + cardAccountDescription(frame.session(), invoice) + ")";
        }
        if (detailed()) {
            control(frame, InvoiceSlot::DATEPROMPT).setText("Paid Date:");
            control(frame, InvoiceSlot::LOC_DUEPAIDDATE).setValue(Decimal(invoice.PaidDate));
        }
    } else {
        status = "OPEN";
        if (detailed()) {
            control(frame, InvoiceSlot::DATEPROMPT).setText("Due Date:");
            control(frame, InvoiceSlot::LOC_DUEPAIDDATE).setValue(Decimal(invoice.DueDate));
        } else {
            // Without this an open invoice would show the paid date of the prepaid invoice before
            // it.
            control(frame, InvoiceSlot::CHECKNUMBER).setText("");
        }
    }
    // The compact status holds 20 characters; "PAID CK# " takes nine of them and leaves eleven for
    // the check number.
    control(frame, InvoiceSlot::STATFLAG).setText(detailed() ? String<60>(status).str() : String<20>(status).str());
    control(frame, InvoiceSlot::OPENRETMESSAGE).setText(openRetention);
}

void PayablesJournalReport::addInvoiceTotals(const data::APINV::Record& invoice)
{
    Decimal discount(0);
    // An open invoice counts the discount offered, a paid one the discount taken, and any other
    // pay status none. An invoice marked open but prepaid counts its discount in the compact
    // layout only, so the two layouts can total differently for the same journal.
    if (invoice.PayStatusFlag == "O" && (invoice.Prepaid == 0 || !detailed()))
        discount = invoice.DISCOUNT;
    else if (invoice.PayStatusFlag == "P")
        discount = invoice.DiscountTaken;
    // Both accumulators get the same amounts here. Their net due is left alone until
    // printVendorTotals works it out for the whole group.
    for (Totals* totals : {&vendor_, &report_}) {
        totals->discount += discount;
        totals->gross += Decimal(invoice.ApprovedAmount);
        totals->retainage += Decimal(invoice.Retention);
        totals->paid += Decimal(invoice.Payments);
    }
}

// A date of zero means no date and leaves its count blank, where counting from it would give a
// meaningless number of days.
void PayablesJournalReport::setDayCounts(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    const Date today = frame.session().context().today();
    std::string dueDays;
    std::string discountDays;
    std::string expired;
    if (invoice.DueDate != 0)
        dueDays = dayCountText(invoice.DueDate, today);
    if (invoice.DISCOUNTEXPIRES != 0) {
        discountDays = dayCountText(invoice.DISCOUNTEXPIRES, today);
        // The comparison is strict: a discount of 50 that expired yesterday is marked, while one
        // expiring today is not. A zero discount has nothing to lose and is never marked.
        if (invoice.DISCOUNTEXPIRES < today && invoice.DISCOUNT != Decimal(0))
            expired = "X";
    }
    control(frame, InvoiceSlot::DUEDAYS).setText(dueDays);
    control(frame, InvoiceSlot::DISCOUNTDAYS).setText(discountDays);
    control(frame, InvoiceSlot::DISCEXP).setText(expired);
}

// The captions are set again for each invoice, because a retention billing blanks several of them
// and the next invoice needs them back.
void PayablesJournalReport::setColumnHeadings(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    const bool retention = isType(invoice, "R");
    control(frame, InvoiceSlot::JOBHEADING).setText(retention ? "Job/Cost Code" : "Job/Account");
    control(frame, InvoiceSlot::QUANTITYPROMPT).setText(retention ? "" : "Quantity");
    control(frame, InvoiceSlot::GROSSPROMPT).setText(retention ? "" : "Gross");
    control(frame, InvoiceSlot::NETPROMPT).setText(retention ? "" : "Net");
    if (detailed()) {
        control(frame, InvoiceSlot::SHIPPINGPROMPT).setText(retention ? "" : "Shipping");
        control(frame, InvoiceSlot::USETAXPROMPT).setText("Use Tax ");
    }
    // GST and PST share one caption, and the spaces between them place each word over its column.
    std::string tax = canada_ ? "GST      PST" : "Tax";
    control(frame, InvoiceSlot::TAXRECONCILEPROMPT).setText(retention ? "Retention Reconciled" : tax);
}

void PayablesJournalReport::printExtraLines(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    report::Report& page = frame.page();
    // The remit-to and hold lines use the same band and controls, so each is filled and printed
    // before the next is begun; an invoice can print none, one or both.
    if (invoice.RemitTo != 0) {
        data::Table<data::ARSHIPTO>& shipTo = frame.session().access<data::ARSHIPTO>();
        shipTo.clear();
        shipTo.rec().RecordID = static_cast<std::uint32_t>(invoice.RemitTo);
        // When the address is not on file the line is still printed, with text made from a cleared
        // record.
        if (shipTo.tryOpen() != 0 || shipTo.tryFetch(data::ARSHIPTO::KeyRecordID) != 0)
            shipTo.clear();
        page.control("LOC:EXTRAPROMPT").setText("Remit to:");
        page.control("LOC:EXTRAINFO").setText(remitToText(shipTo.rec()));
        page.print("EXTRAINFO");
    }
    if (invoice.HoldPayment != 0) {
        page.control("LOC:EXTRAPROMPT").setText("Hold Status:");
        page.control("LOC:EXTRAINFO")
            .setText(invoice.HoldReason.empty() ? std::string("Invoice on Hold, no reason given")
                                                : "Invoice on Hold, " + invoice.HoldReason.str());
        page.print("EXTRAINFO");
    }
}

// Prints the one line that describes a subcontract. A job, cost code or change order that cannot
// be found only leaves its name out of the text; the line and its amounts are printed all the
// same.
void PayablesJournalReport::printJobLine(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    data::Session& session = frame.session();
    std::string jobName;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = invoice.JobID;
    if (jobs.tryOpen() == 0 && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0)
        jobName = jobs.rec().JobName.str();
    // The invoice's cost code runs the code and its cost type together ("06-100S"); the cost
    // line is found by the code's own digits and, when the type is there, by the type too.
    const int digits = session.rec<data::SYSTEMS>().COSTCODEDIGITS;
    const std::string fullCode = clip(invoice.CostCode.str());
    // With six digits, "06-100S" splits into code "06-100" and type "S". With zero digits no split
    // is possible, so the whole text serves as the code and the type stays empty.
    const std::string code = digits > 0 ? clip(sub(fullCode, 1, digits)) : fullCode;
    const std::string costType = digits > 0 ? sub(fullCode, digits + 1, 1) : std::string();
    std::string codeName;
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    costs.clear();
    costs.rec().JobID = invoice.JobID;
    costs.rec().CostCode = code;
    // The prefix limits the search to the job and code, and the loop tests both again so that it
    // ends at the first row beyond them. The first row of the wanted type gives the name; with no
    // type, the first row of the code does.
    if (costs.tryOpen() == 0 && costs.setPrefix(data::JCCOST::KeyJobCodeType, 2) == 0)
        while (costs.tryNext() == 0 && costs.rec().JobID == invoice.JobID && costs.rec().CostCode == code)
            if (clip(costType).empty() || costs.rec().CostType == costType) {
                codeName = costs.rec().Description.str();
                break;
            }
    std::string text = String<100>("Job " + invoice.JobID.str() + " - " + jobName + ", Code " +
                                   invoice.CostCode.str() + " - " + codeName)
                           .str();
    if (invoice.CODID != 0) {
        data::Table<data::JCCOD>& changeOrders = session.access<data::JCCOD>();
        changeOrders.clear();
        changeOrders.rec().CODID = invoice.CODID;
        std::string changeOrder;
        if (changeOrders.tryOpen() == 0 && changeOrders.tryFetch(data::JCCOD::KeyCODID) == 0)
            changeOrder = changeOrders.rec().CHANGEORDERID.str();
        // The trailing blanks are removed first, so the change order follows the text after a
        // single space.
        text = clip(text) + " " + changeOrder;
    }
    report::Report& page = frame.page();
    setDetailText(page, text, PayablesDetailTextWidth);
    clearDetailColumns(page, detailed());
    // The backcharge is added back to show the amount before it. With 900 approved and 100
    // backcharged the line shows 1000 and a total of 900, and the backcharge line then shows -100.
    page.control("APD:Amount").setValue(Decimal(invoice.ApprovedAmount) + invoice.BackCharged);
    page.control("APD:TaxAmount").setValue(Decimal(0));
    page.control("APD:TotalAmount").setValue(invoice.ApprovedAmount);
    page.print("APDETAIL");
}

void PayablesJournalReport::printDistribution(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    data::Table<data::APDETAIL>& details = frame.session().access<data::APDETAIL>();
    // This refers to the table's buffer, so assigning a row to it below also puts the row where
    // printRetentionLine looks for it.
    data::APDETAIL::Record& line = details.rec();
    if (details.tryOpen() != 0)
        return;
    // The reader is built once and kept for later invoices. It loads the fields in
    // PrintedLineFields, so a further field to be printed from a line must be added there too.
    if (!invoiceLines_)
        invoiceLines_.emplace(details, data::APDETAIL::KeyInvoiceID, false, &lineInvoiceId, &setLineInvoiceId,
                              PrintedLineFields);
    const std::vector<data::APDETAIL::Record>& rows = invoiceLines_->rowsOf(invoice.InvoiceID);
    // Cleared for each invoice, so that after the run it can only name a line of the last invoice
    // whose lines were read.
    lastLine_.reset();
    if (rows.empty()) {
        // An invoice without lines leaves the buffer empty but for its id. With no last line
        // noted, standOnLastLine then leaves the buffer like this.
        details.clear();
        line.InvoiceID = invoice.InvoiceID;
        return;
    }
    // Noted from the rows read and not from those printed, so it is set even when the detailed
    // layout skips all of a subcontract's lines.
    lastLine_ = rows.back().DetailID;
    report::Report& page = frame.page();
    report::ReportControl& quantity = control(frame, InvoiceSlot::APD_QUANTITY);
    report::ReportControl& amount = control(frame, InvoiceSlot::APD_Amount);
    report::ReportControl& tax = control(frame, InvoiceSlot::APD_TaxAmount);
    report::ReportControl& pst = control(frame, InvoiceSlot::APD_PSTAmount);
    report::ReportControl& total = control(frame, InvoiceSlot::APD_TotalAmount);
    for (const data::APDETAIL::Record& row : rows) {
        // Each line in the buffer as it prints: a retention line reads it there.
        line = row;
        std::string text = line.AccountDisplay.str();
        if (!line.Description.empty())
            text = clip(text) + " - " + line.Description.str();
        // A line with a quantity keeps its text to 1330 so the number has room; a quantity of zero
        // lets the text run on to 1880.
        const int width = line.Quantity != Decimal(0) ? PayablesDetailTextWidth : PayablesDetailTextWideWidth;
        if (isType(invoice, "R")) {
            printRetentionLine(frame, invoice);
            continue;
        }
        // A subcontract invoice shows its job line only, in the detailed layout.
        if (!isType(invoice, "T") && detailed())
            continue;
        // Trade lines come here in both layouts. In the compact layout the lines of every other
        // kind but retention do too, so a subcontract prints them below its job line.
        setDetailText(page, text, width);
        quantity.setValue(line.Quantity);
        amount.setValue(line.Amount);
        tax.setValue(line.TaxAmount);
        pst.setValue(line.PSTAmount);
        total.setValue(line.TotalAmount);
        if (detailed()) {
            // The freight, use tax and co-payee columns are the detailed layout's.
            control(frame, InvoiceSlot::APD_FREIGHTAMOUNT).setValue(line.FreightAmount);
            control(frame, InvoiceSlot::APD_USETAX).setValue(line.UseTax);
            // Only the first ten characters of the name are printed.
            control(frame, InvoiceSlot::APD_CoPayeeName).setText(sub(line.CoPayeeName.str(), 1, 10));
        }
        page.print("APDETAIL");
    }
}

// The line printed last read again whole: the lines were read with the fields the journal
// prints, and the buffer is left as reading each line whole in turn would leave it.
void PayablesJournalReport::standOnLastLine(PostingReportFrame& frame)
{
    if (!lastLine_)
        return;
    data::Table<data::APDETAIL>& details = frame.session().access<data::APDETAIL>();
    details.clear();
    details.rec().DetailID = *lastLine_;
    // If the line is no longer on file the buffer is left cleared, not holding the partly loaded
    // row from the loop.
    if (details.tryFetch(data::APDETAIL::KeyDetailID) != 0)
        details.clear();
    // The note is used up, so a second call does nothing until another distribution has been read.
    lastLine_.reset();
}

// A retention billing line: the job and cost code, and the invoice whose retention it bills
// while that invoice has retention left to post; nothing otherwise.
void PayablesJournalReport::printRetentionLine(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    const data::APDETAIL::Record line = frame.session().access<data::APDETAIL>().rec();
    data::Table<data::APINV>& sources = frame.session().access<data::APINV>();
    // From here the APINV buffer holds the invoice being billed and no longer the one being
    // printed. The invoice passed in must therefore never refer to that buffer.
    sources.clear();
    sources.rec().InvoiceID = static_cast<std::uint32_t>(line.RecInvID);
    if (sources.tryFetch(data::APINV::KeyInvoiceID) != 0)
        sources.clear();
    const data::APINV::Record& source = sources.rec();
    // This also covers an invoice that was not found: its cleared record has zero retention, so no
    // line is printed.
    if (source.RetentionToBePosted == Decimal(0))
        return;
    report::Report& page = frame.page();
    page.control("APD:AccountDisplay").setText(clip(invoice.JobID.str()) + "  " + invoice.CostCode.str());
    // Invoice 1001 with id 57 gives "Ret for Inv #: 1001   Rec #57", held to 45 characters.
    page.control("RETENTIONDESCRIPTION")
        .setText(String<45>("Ret for Inv #: " + source.InvoiceNo.str() + "   Rec #" + std::to_string(source.InvoiceID))
                     .str());
    page.control("RETTOTALAMOUNT").setValue(line.AmtRec);
    page.print("APRETDETAIL");
}

// Prints the deduction as an APDETAIL line of its own. The account holds job and cost code run
// together: with JOBIDLEN 10, characters 1 to 10 are the job and 11 to 24 the code.
void PayablesJournalReport::printBackcharge(PostingReportFrame& frame, const data::APINV::Record& invoice)
{
    const int jobLength = frame.globals().JOBIDLEN;
    const std::string account = invoice.BackChargeAccount.str();
    const std::string job = sub(left(account, static_cast<int>(account.size())), 1, jobLength);
    const std::string code = sub(account, jobLength + 1, 14);
    report::Report& page = frame.page();
    setDetailText(page, clip(job) + " " + code, PayablesDetailTextWidth);
    clearDetailColumns(page, detailed());
    // The amount is printed negative and the total as zero; on a subcontract the total of the job
    // line is already net of the backcharge.
    page.control("APD:Amount").setValue(-Decimal(invoice.BackCharged));
    page.control("APD:TaxAmount").setValue(Decimal(0));
    page.control("APD:TotalAmount").setValue(Decimal(0));
    page.control("SUBOVERSTRING").setText("Backcharge");
    page.print("APDETAIL");
    // The other lines of this band do not set the label, so it is blanked at once, or the lines of
    // the next invoice would be marked as backcharges too.
    page.control("SUBOVERSTRING").setText("");
}

void PayablesJournalReport::printVendorTotals(PostingReportFrame& frame)
{
    // Gross 1000, paid 200, retainage 100 and discount 20 leave a net due of 680. The result is
    // added to the report's net due here, so this must run exactly once for each group, after its
    // last invoice.
    vendor_.netDue = vendor_.gross - vendor_.paid - vendor_.retainage - vendor_.discount;
    report_.netDue += vendor_.netDue;
    report::Report& page = frame.page();
    page.control("GROSSDUE").setValue(vendor_.gross);
    page.control("TOTALDISCOUNT").setValue(vendor_.discount);
    page.control("TOTALRETAINAGE").setValue(vendor_.retainage);
    page.control("TOTALPAID").setValue(vendor_.paid);
    page.control("NETDUE").setValue(vendor_.netDue);
    page.print("VENDORTOTALS");
}

void PayablesJournalReport::printReportTotals(PostingReportFrame& frame)
{
    report::Report& page = frame.page();
    // Nothing is worked out at this point: the sums were gathered invoice by invoice, and the net
    // due is the sum of the vendors' net amounts.
    page.control("GROSSDUETOTAL").setValue(report_.gross);
    page.control("TOTALDISCOUNTTOTAL").setValue(report_.discount);
    page.control("TOTALRETAINAGETOTAL").setValue(report_.retainage);
    page.control("TOTALPAIDTOTAL").setValue(report_.paid);
    page.control("NETDUETOTAL").setValue(report_.netDue);
    page.print("REPORTTOTALS");
}

// Finds a control by name once for each page and afterwards by its slot. The cache belongs to the
// page whose address it holds and is emptied when another page comes. produceContent also resets
// that address, since a new report could lie where the old one was.
report::ReportControl& PayablesJournalReport::control(PostingReportFrame& frame, InvoiceSlot slot)
{
    report::Report& page = frame.page();
    if (controlsOf_ != &page) {
        controlsOf_ = &page;
        controls_.assign(static_cast<std::size_t>(InvoiceSlot::Count), nullptr);
    }
    static_assert(PayablesInvoiceControlNames.size() == static_cast<std::size_t>(InvoiceSlot::Count));
    const auto at = static_cast<std::size_t>(slot);
    // The lookup waits for the first use, so the slots that only the other layout has are never
    // asked for and simply stay null.
    if (controls_[at] == nullptr)
        controls_[at] = &page.control(PayablesInvoiceControlNames[at]);
    return *controls_[at];
}

} // namespace corlane::cormisc
