#include "cormisc/postingreports/PayablesGLSummary.h"

#include "cormisc/postingreports/CashSalesGLSummary.h"
#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/JournalLineWalk.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/RisingKeyRows.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr report::Rect PayablesGLBody{250, 1500, 8000, 8600};
constexpr int PayablesGLLineHeight = 170;

// The eleven columns, left edge and width.
struct PayablesGLColumn {
    int left;
    int width;
};
constexpr PayablesGLColumn APGLAccount{0, 600};
constexpr PayablesGLColumn APGLPeriod{610, 290};
constexpr PayablesGLColumn APGLDate{910, 400};
constexpr PayablesGLColumn APGLJournal{1320, 660};
constexpr PayablesGLColumn APGLDescription{1990, 2070};
constexpr PayablesGLColumn APGLCheck{4070, 580};
constexpr PayablesGLColumn APGLSubsidiary{4660, 960};
constexpr PayablesGLColumn APGLQuantity{5630, 580};
constexpr PayablesGLColumn APGLDebit{6220, 620};
constexpr PayablesGLColumn APGLCredit{6850, 620};
constexpr PayablesGLColumn APGLRecord{7480, 520};

constexpr report::Rect apglCell(PayablesGLColumn column, int top)
{
    return {column.left, top, column.width, PayablesGLLineHeight};
}

bool checkSummary(PayablesGLSummaryKind kind)
{
    return kind == PayablesGLSummaryKind::Checks;
}

// The receivables and receipts summaries share their columns: a job column, no quantity.
bool receivablesSummary(PayablesGLSummaryKind kind)
{
    return kind == PayablesGLSummaryKind::Receivables || kind == PayablesGLSummaryKind::Receipts;
}

const char* glSummaryTitle(PayablesGLSummaryKind kind)
{
    switch (kind) {
    case PayablesGLSummaryKind::Checks:
        return PayablesCheckGLSummaryTitle;
    case PayablesGLSummaryKind::Receivables:
        return ReceivablesGLSummaryTitle;
    case PayablesGLSummaryKind::Receipts:
        return ReceiptsGLSummaryTitle;
    case PayablesGLSummaryKind::CashSales:
        return CashSalesGLSummaryTitle;
    case PayablesGLSummaryKind::Invoices:
        break;
    }
    return PayablesGLSummaryTitle;
}

const char* glSummaryProcedure(PayablesGLSummaryKind kind)
{
    switch (kind) {
    case PayablesGLSummaryKind::Checks:
        return "PrintAPCkGLPosting";
    case PayablesGLSummaryKind::Receivables:
        return "PrintARIGLPost";
    case PayablesGLSummaryKind::Receipts:
        return "PrintARRGLPost";
    case PayablesGLSummaryKind::CashSales:
        return "PrintCSGLPost";
    case PayablesGLSummaryKind::Invoices:
        break;
    }
    return "PrintAPGLPosting";
}

// The vendor part: " (" id ") " and the first 13 characters of the name; a vendor not on file
// shows its id without a name.
std::string vendorPart(data::Session& session, std::int32_t vendorId)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    std::string name;
    if (vendors.tryOpen() == 0) {
        vendors.clear();
        vendors.rec().VendorID = vendorId;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0)
            name = sub(vendors.rec().VendorName.str(), 1, 13);
        else
            vendors.clear();
    }
    return " (" + std::to_string(vendorId) + ") " + name;
}

// The check and receivables summaries write the cost type and group unclipped and no change
// order.
std::string checkSubsidiaryText(const data::GLTRANS::Record& line)
{
    if (line.SubsidiaryID != "J")
        return subsidiaryLineText(line);
    const std::string text = "J " + line.JobID.str() + " " + line.CostCode.str() + line.CostType.padded() +
                             line.GroupCode.padded();
    return String<20>(text).str();
}

// "(#" the invoice number ") -"; a receivables invoice not on file shows no number.
std::string receivablesInvoicePart(data::Session& session, std::int32_t invoiceId)
{
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    std::string number;
    if (invoices.tryOpen() == 0) {
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0)
            number = invoices.rec().InvoiceNo.str();
        else
            invoices.clear();
    }
    return "(#" + number + ") -";
}

// " " the first 10 characters of the name, " (" id ") -"; a customer not on file shows its id
// without a name.
std::string receivablesCustomerPart(data::Session& session, std::int32_t customerId)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    std::string name;
    if (customers.tryOpen() == 0) {
        customers.clear();
        customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customerId);
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
            name = sub(customers.rec().CustomerName.str(), 1, 10);
        else
            customers.clear();
    }
    return " " + name + " (" + std::to_string(customerId) + ") -";
}

std::string arTextWithoutLeadingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

void addPayablesGLCaptions(report::ReportBuilder& builder, PayablesGLSummaryKind kind)
{
    if (kind == PayablesGLSummaryKind::CashSales) {
        addCashSalesGLCaptions(builder);
        return;
    }
    const int captions = 820;
    const int upper = captions - PayablesGLLineHeight;
    builder.caption("Account", apglCell(APGLAccount, captions))
        .caption("Period", apglCell(APGLPeriod, captions))
        .caption("Date", apglCell(APGLDate, captions))
        .caption("Journal", apglCell(APGLJournal, captions))
        .caption("Description", apglCell(APGLDescription, captions))
        .caption("Check #", apglCell(APGLCheck, captions));
    if (receivablesSummary(kind)) {
        builder.caption("Job", apglCell(APGLSubsidiary, captions));
    } else if (checkSummary(kind)) {
        builder.caption("Cost Disbursement", apglCell(APGLSubsidiary, captions));
    } else {
        builder.caption("Cost", apglCell(APGLSubsidiary, upper)).caption("Disbursement",
                                                                         apglCell(APGLSubsidiary, captions));
    }
    if (!receivablesSummary(kind))
        builder.caption("Quantity", apglCell(APGLQuantity, captions)).right();
    builder.caption(kind == PayablesGLSummaryKind::Invoices ? "Debit " : "Debit", apglCell(APGLDebit, captions)).right()
        .caption("Credit", apglCell(APGLCredit, captions)).right()
        .caption(receivablesSummary(kind) ? "Record #" : "Record#", apglCell(APGLRecord, captions)).right();
    builder.line("GLCAPTIONRULE", {0, captions + PayablesGLLineHeight + 10, PayablesGLBody.width, 0});
}

void addPayablesGLBands(report::ReportBuilder& builder, PayablesGLSummaryKind kind)
{
    if (kind == PayablesGLSummaryKind::CashSales) {
        addCashSalesGLBands(builder);
        return;
    }
    const bool checks = checkSummary(kind);
    const char* amount = checks ? "n-13.2b" : "n-19.2b";
    const char* total = checks || kind == PayablesGLSummaryKind::Receivables ? "n-13.2" : "n-19.2";
    builder.detail("DETAIL", PayablesGLLineHeight)
        .string("GLT:AccountNumber", apglCell(APGLAccount, 0)).picture("s12")
        .string("GLT:FISCALPERIODLABEL", apglCell(APGLPeriod, 0)).picture("s5")
        .string("GLT:TransDate", apglCell(APGLDate, 0)).picture("d1")
        .string("JOURNALSTRING", apglCell(APGLJournal, 0)).picture("s15")
        .string("DESCRIPTIONSTRING", apglCell(APGLDescription, 0)).picture("s50")
        .string("GLT:CheckNo", apglCell(APGLCheck, 0)).picture("s15")
        .string("SUBSIDIARY", apglCell(APGLSubsidiary, 0)).picture("s20");
    if (!receivablesSummary(kind))
        builder.string("LOCALQUANTITY", apglCell(APGLQuantity, 0)).picture(checks ? "n10.2b" : "n-19.3B").right();
    builder.string("MOD:DEBITAMOUNT", apglCell(APGLDebit, 0)).picture(amount).right()
        .string("MOD:CREDITAMOUNT", apglCell(APGLCredit, 0)).picture(amount).right()
        .string("GLT:RecordID", apglCell(APGLRecord, 0)).picture("n_13").right();

    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {APGLDebit.left, 20, APGLCredit.left + APGLCredit.width - APGLDebit.left, 0})
        .string("MOD:DEBITTOTAL", apglCell(APGLDebit, 60)).picture(total).right().bold()
        .string("MOD:CREDITTOTAL", apglCell(APGLCredit, 60)).picture(total).right().bold();

    builder.detail("OUTOFBALANCE", 420)
        .caption("NOTE:", {0, 60, 500, PayablesGLLineHeight}).bold()
        .text("OUTOFBALANCEMESSAGE", {550, 60, 7000, 2 * PayablesGLLineHeight}).picture("s255");
}

report::Report payablesGLSummaryLayout(PayablesGLSummaryKind kind)
{
    const bool checks = checkSummary(kind);
    report::ReportBuilder builder;
    builder.jobName(glSummaryProcedure(kind)).font({"Arial Narrow", 8}).body(PayablesGLBody);
    builder.pageHeader({PayablesGLBody.x, 500, PayablesGLBody.width, 1000});
    addTitleBlock(builder, {glSummaryTitle(kind), PayablesGLBody.width});
    addPayablesGLCaptions(builder, kind);
    addPayablesGLBands(builder, kind);
    FooterParts footer;
    if (checks) {
        footer.user = false;
        footer.confirmationCaption = "Control Number";
    }
    addPageFooter(builder, {PayablesGLBody.x, 10250, PayablesGLBody.width, 400}, footer);
    return builder.build();
}

namespace {

// Whether a receipts line is a refund check's: its description begins "Ck#" and holds its first
// "(" after the third character.
bool refundCheckLine(const std::string& description)
{
    const std::size_t parenthesis = description.find('(');
    return description.rfind("Ck#", 0) == 0 && parenthesis != std::string::npos && parenthesis >= 3;
}

// The description of a receivables line (a receipts line with `receipts`) from its invoice and
// customer parts, however they are found.
template <typename InvoicePart, typename CustomerPart>
std::string receivablesGLDescriptionFrom(const data::GLTRANS::Record& line, bool receipts, InvoicePart&& invoicePartOf,
                                         CustomerPart&& customerPartOf)
{
    const std::string description = line.Description.str();
    std::string text;
    const bool profitLine =
        !receipts && arTextWithoutLeadingBlanks(description).rfind("A/R Posting: Profit", 0) == 0;
    if ((line.CustomerID != 0 || line.ARInvoiceID != 0) && !profitLine) {
        if (line.ARInvoiceID != 0)
            text = clip(text) + invoicePartOf(line.ARInvoiceID);
        if (line.CustomerID != 0)
            text = clip(text) + customerPartOf(line.CustomerID);
    }
    text = arTextWithoutLeadingBlanks(clip(text) + clip(description));
    if (line.SubsidiaryID == "N" && line.CustomerID == 0)
        text = description;
    if (receipts && refundCheckLine(description))
        text = description;
    return String<50>(text).str();
}

} // namespace

std::string receivablesGLDescription(data::Session& session, const data::GLTRANS::Record& line)
{
    return receivablesGLDescriptionFrom(
        line, false, [&](std::int32_t invoiceId) { return receivablesInvoicePart(session, invoiceId); },
        [&](std::int32_t customerId) { return receivablesCustomerPart(session, customerId); });
}

std::string receiptsGLDescription(data::Session& session, const data::GLTRANS::Record& line)
{
    return receivablesGLDescriptionFrom(
        line, true, [&](std::int32_t invoiceId) { return receivablesInvoicePart(session, invoiceId); },
        [&](std::int32_t customerId) { return receivablesCustomerPart(session, customerId); });
}

namespace {

// The vendor and invoice parts (the receivables invoice and customer parts in a receivables
// summary) of the lines of one summary. A journal's lines come in runs of one vendor or customer
// and one invoice: a part is read again only when the line names another than the line before.
// Nothing in between reads or writes either table, so each table's buffer is left as the read
// for that id left it. A check run's journal names its vendors again and again, a run of lines
// for each check: the vendor part of a vendor met before is taken from those kept, and the
// vendor asked last is read again at the end (finish()) when the buffer holds another, so the
// buffer is left as reading each vendor in turn would leave it. The invoices (payables and
// receivables alike) are read by the number the part shows, and finish() reads the invoice asked
// last again whole, which leaves the APINV or ARINV buffer as reading each invoice whole in turn
// would.
class PayablesGLDescriptions {
public:
    PayablesGLDescriptions(data::Session& session, PayablesGLSummaryKind kind) : session_(session), kind_(kind) {}

    void finish()
    {
        if (vendorAsked_ && vendorId_ != vendorRead_)
            (void)vendorPart(session_, vendorId_);
        if (invoiceInPart_)
            readInvoiceWhole<data::APINV>(data::APINV::KeyInvoiceID);
        if (receivableInPart_)
            readInvoiceWhole<data::ARINV>(data::ARINV::KeyInvoiceID);
        invoiceInPart_ = false;
        receivableInPart_ = false;
    }

    std::string of(const data::GLTRANS::Record& line)
    {
        if (receivablesSummary(kind_))
            return receivablesGLDescriptionFrom(
                line, kind_ == PayablesGLSummaryKind::Receipts, [this](std::int32_t invoiceId) { return receivablesInvoicePartOf(invoiceId); },
                [this](std::int32_t customerId) { return receivablesCustomerPartOf(customerId); });
        // Built in the room of the last line's text, each part after the text clipped so far.
        std::string& text = text_;
        text.clear();
        if (line.VendorID != 0) {
            text += ' ';
            text += vendorPartOf(line.VendorID);
        }
        if (line.APInvoiceID != 0) {
            dropTrailingBlanks(text);
            text += invoicePartOf(line.APInvoiceID);
        }
        dropTrailingBlanks(text);
        text += ' ';
        text += std::string_view(line.Description);
        shown_ = text;
        return shown_.str();
    }

private:
    static void dropTrailingBlanks(std::string& text)
    {
        const std::size_t last = text.find_last_not_of(' ');
        text.resize(last == std::string::npos ? 0 : last + 1);
    }

    const std::string& vendorPartOf(std::int32_t vendorId)
    {
        if (vendorId != vendorId_ || vendorPart_.empty()) {
            const auto kept = vendorParts_.find(vendorId);
            if (kept != vendorParts_.end()) {
                vendorPart_ = kept->second;
            } else {
                vendorPart_ = vendorPart(session_, vendorId);
                vendorRead_ = vendorId;
                if (vendorParts_.size() >= MostVendorParts)
                    vendorParts_.clear();
                vendorParts_.emplace(vendorId, vendorPart_);
            }
            vendorId_ = vendorId;
            vendorAsked_ = true;
        }
        return vendorPart_;
    }

    // The vendor parts kept at most, however many vendors a journal names.
    static constexpr std::size_t MostVendorParts = 4096;

    const std::string& invoicePartOf(std::int32_t invoiceId)
    {
        if (invoiceId != invoiceId_ || invoicePart_.empty()) {
            invoicePart_ = readInvoicePart(invoiceId);
            invoiceId_ = invoiceId;
        }
        return invoicePart_;
    }

    // " (Inv#" the invoice number ")"; blank for an invoice not on file, which leaves the
    // buffer cleared. The check summary shows "0" for an invoice on file whose number is blank.
    // A journal's invoices come in id order, so one walk reads them.
    std::string readInvoicePart(std::int32_t invoiceId)
    {
        data::Table<data::APINV>& invoices = session_.access<data::APINV>();
        std::string number;
        if (invoices.tryOpen() == 0) {
            const std::optional<std::string> found = invoiceNumberOf<data::APINV>(invoices_, invoiceId, invoiceInPart_);
            if (found) {
                number = *found;
                if (number.empty() && checkSummary(kind_))
                    number.push_back('0'); // the number is blank here
            }
        }
        return " (Inv#" + number + ")";
    }

    // The invoice asked last whole into its table's buffer (cleared when it is not on file).
    template <class T>
    void readInvoiceWhole(int key)
    {
        data::Table<T>& invoices = session_.access<T>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId_);
        if (invoices.tryFetch(key) != 0)
            invoices.clear();
    }

    template <class T>
    static std::int64_t invoiceIdOf(const typename T::Record& invoice)
    {
        return invoice.InvoiceID;
    }
    template <class T>
    static void setInvoiceId(typename T::Record& invoice, std::int64_t id)
    {
        invoice.InvoiceID = static_cast<std::uint32_t>(id);
    }
    template <class T>
    using IdRows = RisingKeyRows<T, std::int64_t (*)(const typename T::Record&),
                                 void (*)(typename T::Record&, std::int64_t)>;
    using InvoiceRows = IdRows<data::APINV>;
    using ReceivableRows = IdRows<data::ARINV>;

    // The number of the invoice as the walk of `rows` reads it by its number alone, into the
    // buffer; nothing for an invoice not on file, which leaves the buffer cleared. `inPart`:
    // whether the buffer holds the invoice so read.
    template <class T>
    std::optional<std::string> invoiceNumberOf(std::optional<IdRows<T>>& rows, std::int32_t invoiceId, bool& inPart)
    {
        data::Table<T>& invoices = session_.access<T>();
        static constexpr std::array<int, 2> PartFields = {T::F::InvoiceID, T::F::InvoiceNo};
        if (!rows)
            rows.emplace(invoices, T::KeyInvoiceID, true, &invoiceIdOf<T>, &setInvoiceId<T>, PartFields);
        const std::vector<typename T::Record>& found = rows->rowsOf(invoiceId);
        inPart = !found.empty();
        if (found.empty()) {
            invoices.clear();
            return std::nullopt;
        }
        invoices.rec() = found.front();
        return invoices.rec().InvoiceNo.str();
    }

    const std::string& receivablesInvoicePartOf(std::int32_t invoiceId)
    {
        if (invoiceId != invoiceId_ || invoicePart_.empty()) {
            invoicePart_ = readReceivablesInvoicePart(invoiceId);
            invoiceId_ = invoiceId;
        }
        return invoicePart_;
    }

    // As receivablesInvoicePart(): "(#" the invoice number ") -", no number for an invoice not on
    // file, which leaves the buffer cleared. A journal's invoices come in id order, so one walk
    // reads them; an id below 1 is read on its own.
    std::string readReceivablesInvoicePart(std::int32_t invoiceId)
    {
        data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
        if (invoiceId < 1 || invoices.tryOpen() != 0) {
            // A read of its own moves the table: the walk starts again after it.
            receivables_.reset();
            receivableInPart_ = false;
            return receivablesInvoicePart(session_, invoiceId);
        }
        return "(#" + invoiceNumberOf<data::ARINV>(receivables_, invoiceId, receivableInPart_).value_or("") + ") -";
    }

    const std::string& receivablesCustomerPartOf(std::int32_t customerId)
    {
        if (customerId != vendorId_ || vendorPart_.empty()) {
            vendorPart_ = receivablesCustomerPart(session_, customerId);
            vendorId_ = customerId;
        }
        return vendorPart_;
    }

    data::Session& session_;
    const PayablesGLSummaryKind kind_;
    // In a receivables summary these hold the customer's id and part.
    std::int32_t vendorId_ = 0;
    std::string vendorPart_;
    // The vendor parts read, and the vendor whose read the buffer holds.
    std::unordered_map<std::int32_t, std::string> vendorParts_;
    std::int32_t vendorRead_ = 0;
    bool vendorAsked_ = false;
    std::int32_t invoiceId_ = 0;
    std::string invoicePart_;
    std::optional<InvoiceRows> invoices_;
    bool invoiceInPart_ = false; // the buffer holds the invoice asked last as its part read it
    std::optional<ReceivableRows> receivables_;
    bool receivableInPart_ = false; // the same for the receivables invoice
    // A payables line's text as it is built, and as it shows (cut to its width).
    std::string text_;
    String<50> shown_;
};

// The controls of a DETAIL line, found once for the journal's lines instead of by name for
// each line. The receivables summaries have no quantity column.
struct GLSummaryLineControls {
    GLSummaryLineControls(report::Report& page, PayablesGLSummaryKind kind)
        : debit(page.control("MOD:DEBITAMOUNT")), credit(page.control("MOD:CREDITAMOUNT")),
          quantity(receivablesSummary(kind) ? nullptr : &page.control("LOCALQUANTITY")),
          account(page.control("GLT:AccountNumber")), period(page.control("GLT:FISCALPERIODLABEL")),
          date(page.control("GLT:TransDate")), journal(page.control("JOURNALSTRING")),
          description(page.control("DESCRIPTIONSTRING")), check(page.control("GLT:CheckNo")),
          subsidiary(page.control("SUBSIDIARY")), record(page.control("GLT:RecordID"))
    {
    }

    report::ReportControl& debit;
    report::ReportControl& credit;
    report::ReportControl* quantity;
    report::ReportControl& account;
    report::ReportControl& period;
    report::ReportControl& date;
    report::ReportControl& journal;
    report::ReportControl& description;
    report::ReportControl& check;
    report::ReportControl& subsidiary;
    report::ReportControl& record;
};

using LineField = data::GLTRANS::F;
// Every field of a ledger line that a DETAIL line of the summary shows or reads: the columns,
// the journal and subsidiary texts and the descriptions of every kind.
constexpr auto PayablesSummaryLineFields = joinedFields(
    JournalLineColumnFields, JournalLineTextFields, SubsidiaryLineTextFields,
    {LineField::RecordID, LineField::AccountNumber, LineField::FiscalPeriodLabel, LineField::TransDate,
     LineField::Description, LineField::CheckNo, LineField::VendorID, LineField::CustomerID, LineField::APInvoiceID,
     LineField::ARInvoiceID});

} // namespace

std::string payablesGLDescription(data::Session& session, const data::GLTRANS::Record& line,
                                  PayablesGLSummaryKind kind)
{
    return PayablesGLDescriptions(session, kind).of(line);
}

PayablesGLSummaryPrinted printPayablesGLSummary(report::Report& page, data::Session& session, std::int64_t journal,
                                                PayablesGLSummaryKind kind)
{
    if (kind == PayablesGLSummaryKind::CashSales)
        return printCashSalesGLSummary(page, session, journal);
    PayablesGLSummaryPrinted printed;
    FixedDecimal<15, 2> debitTotal;
    FixedDecimal<15, 2> creditTotal;
    bool adjustmentSeen = false;
    PayablesGLDescriptions descriptions(session, kind);
    std::optional<GLSummaryLineControls> controls;
    forEachJournalLine(session, journal, [&](const data::GLTRANS::Record& line) {
        if (!controls)
            controls.emplace(page, kind);
        if (!line.JobID.empty())
            printed.jobLine = true;
        const JournalLineColumns columns = journalLineColumns(line, debitTotal, creditTotal);
        controls->debit.setValue(columns.debit);
        controls->credit.setValue(columns.credit);
        // The check summary shows the quantity as stored; the other signs it like the amount,
        // to three places.
        FixedDecimal<15, 3> quantity = Decimal(line.SubsidiaryQuantity);
        if (line.CreditDebit != "D")
            quantity = -Decimal(line.SubsidiaryQuantity);
        if (controls->quantity != nullptr)
            controls->quantity->setValue(checkSummary(kind) ? Decimal(line.SubsidiaryQuantity) : Decimal(quantity));
        controls->account.setText(line.AccountNumber.str());
        controls->period.setText(line.FiscalPeriodLabel.str());
        controls->date.setValue(Decimal(line.TransDate));
        controls->journal.setText(journalLineText(line));
        controls->description.setText(descriptions.of(line));
        controls->check.setText(line.CheckNo.str());
        controls->subsidiary.setText(kind == PayablesGLSummaryKind::Invoices ? subsidiaryLineText(line)
                                                                           : checkSubsidiaryText(line));
        controls->record.setValue(Decimal(line.RecordID));
        if (line.Description == OutOfBalanceAdjustmentText)
            adjustmentSeen = true;
        page.print("DETAIL");
        ++printed.lines;
    }, PayablesSummaryLineFields);
    descriptions.finish();
    printJournalTotals(page, {"TOTALS", "OUTOFBALANCE"}, debitTotal, creditTotal, adjustmentSeen);
    return printed;
}

void printJournalTotals(report::Report& page, const JournalTotalsBands& bands, const FixedDecimal<15, 2>& debitTotal,
                        const FixedDecimal<15, 2>& creditTotal, bool adjustmentSeen)
{
    page.control("MOD:DEBITTOTAL").setValue(debitTotal);
    page.control("MOD:CREDITTOTAL").setValue(creditTotal);
    page.print(bands.totals);
    const char* note = nullptr;
    if (Decimal(debitTotal) != Decimal(creditTotal))
        note = UnbalancedPostingNote;
    else if (adjustmentSeen)
        note = AdjustedPostingNote;
    if (note != nullptr) {
        setWrappedText(page, bands.outOfBalance, "OUTOFBALANCEMESSAGE", note);
        page.print(bands.outOfBalance);
    }
}

std::int64_t companyLastJournalNo(data::Session& session)
{
    if (ReadSystemsRecord(session) != 0)
        return 0;
    return static_cast<std::int64_t>(session.access<data::SYSTEMS>().rec().LastJournalNo);
}

} // namespace corlane::cormisc
