#include "cormisc/postingreports/PayablesCheckRegister.h"
#include "cormisc/postingreports/PayablesCheckVendors.h"
#include "cormisc/postingreports/RisingKeyRows.h"

#include "cormisc/postingreports/reconciliation/ReconciliationChecks.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/FixedText.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr int CkLine = 170;

struct CkColumn {
    int left;
    int width;
};
constexpr CkColumn CkCheckNo{0, 560};
constexpr CkColumn CkDate{570, 410};
constexpr CkColumn CkVendor{990, 1890};
constexpr CkColumn CkInvoiceDate{2890, 420};
constexpr CkColumn CkInvoiceNo{3320, 700};
constexpr CkColumn CkInvoiceNoWide{2890, 1130}; // without the invoice date column
constexpr CkColumn CkTrade{4030, 640};
constexpr CkColumn CkDiscount{4680, 560};
constexpr CkColumn CkGross{5250, 640};
constexpr CkColumn CkRetention{5900, 560};
constexpr CkColumn CkNet{6470, 640};
constexpr CkColumn CkCheckAmount{7120, 880};

constexpr report::Rect ckCell(CkColumn column, int top)
{
    return {column.left, top, column.width, CkLine};
}

constexpr int ckSpan(CkColumn from, CkColumn to)
{
    return to.left + to.width - from.left;
}

bool hasInvoiceDate(PayablesCheckRegisterKind kind)
{
    return kind != PayablesCheckRegisterKind::InvoiceGroup;
}

// The payment columns of one band; CHECKDETAIL's controls begin "CK:", VENDORDETAIL's "VD:".
void addPaymentColumns(report::ReportBuilder& builder, PayablesCheckRegisterKind kind, const std::string& prefix)
{
    if (hasInvoiceDate(kind)) {
        builder.string(prefix + "INVOICEDATE", ckCell(CkInvoiceDate, 0)).picture("d01")
            .string(prefix + "INVOICENO", ckCell(CkInvoiceNo, 0)).picture("s30");
    } else {
        builder.string(prefix + "INVOICENO", ckCell(CkInvoiceNoWide, 0)).picture("s30");
    }
    builder.string(prefix + "TRADEAMOUNT", ckCell(CkTrade, 0)).picture("n-19.2b").right()
        .string(prefix + "DISCOUNTAMOUNT", ckCell(CkDiscount, 0)).picture("n-19.2b").right()
        .string(prefix + "GROSSAMOUNT", ckCell(CkGross, 0)).picture("n-19.2b").right()
        .string(prefix + "RETENTIONAMOUNT", ckCell(CkRetention, 0)).picture("n-19.2b").right()
        .string(prefix + "NETAMOUNT", ckCell(CkNet, 0)).picture("n-19.2b").right();
}

// ---- Reading ----

// Reads the row of `key` into the buffer; a row that is not there leaves the buffer blank, so
// that nothing of another row prints in its place.
template <typename T>
bool fetchOrBlank(data::Session& session, int key, void (*setKey)(typename T::Record&, std::int64_t),
                  std::int64_t value)
{
    data::Table<T>& table = session.access<T>();
    if (table.tryOpen() != 0) {
        return false;
    }
    table.clear();
    setKey(table.rec(), value);
    if (table.tryFetch(key) == 0)
        return true;
    table.clear();
    return false;
}

void setInvoiceKey(data::APINV::Record& row, std::int64_t id)
{
    row.InvoiceID = static_cast<std::uint32_t>(id);
}

std::int64_t invoiceIdOf(const data::APINV::Record& row)
{
    return row.InvoiceID;
}

// The invoice of each payment read into the APINV buffer as fetchOrBlank() reads it (a blank
// buffer for an invoice not on file). A check run pays the invoices of its checks in id order,
// so one walk reads them where a read each would start again and again; the walk reads the
// fields the register prints and offers to the reconciliation, and finish() reads the invoice
// asked last again whole, which leaves the buffer as reading each invoice would.
class PaidInvoices {
public:
    explicit PaidInvoices(data::Session& session) : session_(session) {}

    void read(std::uint32_t invoiceId)
    {
        data::Table<data::APINV>& table = session_.access<data::APINV>();
        if (table.tryOpen() != 0)
            return;
        if (!rows_)
            rows_.emplace(table, data::APINV::KeyInvoiceID, true, &invoiceIdOf, &setInvoiceKey, PrintedFields);
        const std::vector<data::APINV::Record>& rows = rows_->rowsOf(invoiceId);
        if (rows.empty())
            table.clear();
        else
            table.rec() = rows.front();
        lastAsked_ = invoiceId;
    }

    void finish()
    {
        if (lastAsked_)
            (void)fetchOrBlank<data::APINV>(session_, data::APINV::KeyInvoiceID, setInvoiceKey, *lastAsked_);
    }

private:
    static constexpr std::array<int, 6> PrintedFields = {
        data::APINV::F::InvoiceID, data::APINV::F::VendorID, data::APINV::F::INVOICEDATE,
        data::APINV::F::InvoiceNo, data::APINV::F::Type,     data::APINV::F::RemitTo};

    using InvoiceRows = RisingKeyRows<data::APINV, std::int64_t (*)(const data::APINV::Record&),
                                      void (*)(data::APINV::Record&, std::int64_t)>;

    data::Session& session_;
    std::optional<InvoiceRows> rows_;
    std::optional<std::uint32_t> lastAsked_;
};

void setLineKey(data::GLTRANS::Record& row, std::int64_t id)
{
    row.RecordID = static_cast<std::int32_t>(id);
}

// "(" vendor id ") " and the vendor's name, with " AND " and the co-payee's name when there is
// one; cut at 50 characters.
std::string checkDescription(PayablesCheckVendors& vendors, const data::APINV::Record& invoice, std::int32_t coPayee)
{
    const auto vendorId = static_cast<std::int32_t>(invoice.VendorID);
    std::string text = "(";
    text.append(std::to_string(invoice.VendorID)).append(") ").append(vendors.name(vendorId));
    if (coPayee != 0) {
        text += " AND " + vendors.name(coPayee);
        (void)vendors.name(vendorId); // the invoice's vendor back in the buffer
    }
    return String<50>(text).str();
}

// The fields of a payment that the register reads: the walk by check number reads no other.
constexpr std::array<int, 11> PaymentFields = {
    data::APINVPMT::F::RecordID,      data::APINVPMT::F::InvoiceID,    data::APINVPMT::F::POSTED,
    data::APINVPMT::F::AMOUNTPAID,    data::APINVPMT::F::DISCOUNTTAKEN, data::APINVPMT::F::RETENTIONPAID,
    data::APINVPMT::F::HandCheck,     data::APINVPMT::F::CheckNo,       data::APINVPMT::F::CheckingAccount,
    data::APINVPMT::F::CoPayee,       data::APINVPMT::F::GLTID};

// The payments of a check line: those read by its check number that point to the line.
// `anyCase` compares the numbers without regard to case; `postedOnly` takes posted payments only.
// `lastRead` gets the record id of the last payment the walk left in the buffer.
std::vector<data::APINVPMT::Record> linePayments(data::Session& session, const data::GLTRANS::Record& line,
                                                 bool anyCase, bool postedOnly, std::optional<std::uint32_t>& lastRead)
{
    std::vector<data::APINVPMT::Record> payments;
    data::Table<data::APINVPMT>& table = session.access<data::APINVPMT>();
    if (table.tryOpen() != 0)
        return payments;
    const std::string wanted = anyCase ? upper(clip(line.CheckNo.str())) : clip(line.CheckNo.str());
    table.clear();
    table.rec().CheckNo = wanted;
    // Without letters in the number only rows of that very number can match: their own walk
    // reads them and no row beyond. With letters a row of another case may follow them.
    const bool sameCaseOnly = !anyCase || std::none_of(wanted.begin(), wanted.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    const int positioned = sameCaseOnly ? table.setPrefix(data::APINVPMT::KeyCheckNumber, 1)
                                        : table.set(data::APINVPMT::KeyCheckNumber);
    if (positioned != 0)
        return payments;
    (void)table.narrowWalk(PaymentFields); // else the walk reads whole rows
    // A check's own number is read whole: its few payments come in one statement.
    if (sameCaseOnly)
        (void)table.readWholePages();
    while (table.tryNext() == 0) {
        const data::APINVPMT::Record& payment = table.rec();
        lastRead = payment.RecordID;
        const std::string number = anyCase ? upper(clip(payment.CheckNo.str())) : clip(payment.CheckNo.str());
        if (number != wanted)
            break;
        if (payment.GLTID != line.RecordID)
            continue;
        if (postedOnly && payment.POSTED != 1)
            continue;
        payments.push_back(payment);
    }
    return payments;
}

// ---- Printing ----

struct PaymentAmounts {
    Decimal trade, discount, gross, retention, net;
};

PaymentAmounts paymentAmounts(const data::APINV::Record& invoice, const data::APINVPMT::Record& payment,
                              PayablesCheckTotals& totals)
{
    PaymentAmounts amounts;
    const Decimal paid = payment.AMOUNTPAID;
    const Decimal retention = payment.RETENTIONPAID;
    const std::string type = invoice.Type.str();
    if (type == "S" || type == "R") {
        amounts.retention = retention;
        amounts.gross = paid;
        totals.retention = Decimal(totals.retention) + retention;
        totals.gross = Decimal(totals.gross) + paid;
    } else {
        amounts.discount = payment.DISCOUNTTAKEN;
        amounts.trade = paid + amounts.discount;
        totals.trade = Decimal(totals.trade) + amounts.trade;
        totals.discount = Decimal(totals.discount) + amounts.discount;
    }
    amounts.net = paid + retention;
    return amounts;
}

// The payment columns of one band (CHECKDETAIL's "CK:", VENDORDETAIL's "VD:"), found by name at
// the band's first payment and kept for the others.
class PaymentColumns {
public:
    PaymentColumns(report::Report& page, PayablesCheckRegisterKind kind, std::string prefix)
        : page_(page), kind_(kind), prefix_(std::move(prefix))
    {
    }

    void set(const data::APINV::Record& invoice, const PaymentAmounts& amounts)
    {
        if (!found_)
            find();
        if (invoiceDate_ != nullptr)
            invoiceDate_->setValue(Decimal(invoice.INVOICEDATE));
        invoiceNo_->setText(invoice.InvoiceNo.str());
        trade_->setValue(amounts.trade);
        discount_->setValue(amounts.discount);
        gross_->setValue(amounts.gross);
        retention_->setValue(amounts.retention);
        net_->setValue(amounts.net);
    }

private:
    void find()
    {
        invoiceDate_ = hasInvoiceDate(kind_) ? &page_.control(prefix_ + "INVOICEDATE") : nullptr;
        invoiceNo_ = &page_.control(prefix_ + "INVOICENO");
        trade_ = &page_.control(prefix_ + "TRADEAMOUNT");
        discount_ = &page_.control(prefix_ + "DISCOUNTAMOUNT");
        gross_ = &page_.control(prefix_ + "GROSSAMOUNT");
        retention_ = &page_.control(prefix_ + "RETENTIONAMOUNT");
        net_ = &page_.control(prefix_ + "NETAMOUNT");
        found_ = true;
    }

    report::Report& page_;
    const PayablesCheckRegisterKind kind_;
    const std::string prefix_;
    bool found_ = false;
    report::ReportControl* invoiceDate_ = nullptr;
    report::ReportControl* invoiceNo_ = nullptr;
    report::ReportControl* trade_ = nullptr;
    report::ReportControl* discount_ = nullptr;
    report::ReportControl* gross_ = nullptr;
    report::ReportControl* retention_ = nullptr;
    report::ReportControl* net_ = nullptr;
};

// What the printing of one register keeps from check to check.
struct RegisterPrinting {
    RegisterPrinting(report::Report& page, data::Session& reading, PayablesCheckRegisterKind kind)
        : session(reading), invoices(reading), vendors(reading), checkColumns(page, kind, "CK:"),
          vendorColumns(page, kind, "VD:")
    {
    }

    // The buffers of the payments, the invoices and the vendors as reading each row whole in
    // turn would leave them.
    void finish()
    {
        if (lastPayment) {
            data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
            payments.clear();
            payments.rec().RecordID = *lastPayment;
            (void)payments.tryFetch(data::APINVPMT::KeyRecordID);
        }
        invoices.finish();
        vendors.finish();
    }

    data::Session& session;
    std::optional<std::uint32_t> lastPayment; // the payment the walks left in the buffer last
    PaidInvoices invoices;
    PayablesCheckVendors vendors;
    PaymentColumns checkColumns;
    PaymentColumns vendorColumns;
};

struct CheckPrinting {
    PayablesCheckRegisterKind kind = PayablesCheckRegisterKind::Register;
    bool anyCase = false;
    bool postedOnly = false;
    bool coPayee = true;
    ReconciliationRun* files = nullptr;
};

// Prints one check line with its payments; answers whether a band was printed.
bool printCheck(report::Report& page, data::Session& session, const PayablesCheckEntry& entry,
                const CheckPrinting& how, RegisterPrinting& printing, PayablesCheckTotals& totals)
{
    // The line as the walk that chose the check read it: printing writes no journal line.
    const data::GLTRANS::Record& line = entry.line;
    session.access<data::GLTRANS>().rec() = line;
    const FixedDecimal<15, 2> amount = payablesCheckAmount(line);
    totals.check = Decimal(totals.check) + Decimal(amount);
    bool first = true;
    for (const data::APINVPMT::Record& payment :
         linePayments(session, line, how.anyCase, how.postedOnly, printing.lastPayment)) {
        printing.invoices.read(payment.InvoiceID);
        const data::APINV::Record& invoice = session.access<data::APINV>().rec();
        const PaymentAmounts amounts = paymentAmounts(invoice, payment, totals);
        if (first) {
            // Only the check's first line shows its vendor.
            const std::string description =
                checkDescription(printing.vendors, invoice, how.coPayee ? payment.CoPayee : 0);
            page.control("CK:CHECKNO").setText(line.CheckNo.str());
            page.control("CK:TRANSDATE").setValue(Decimal(line.TransDate));
            page.control("CK:DESCRIPTION").setText(description);
            page.control("CK:AMOUNT").setValue(amount);
            printing.checkColumns.set(invoice, amounts);
            page.print("CHECKDETAIL");
            if (how.files != nullptr) {
                // A remit-to id below 1 names no row.
                const std::uint32_t remitTo = invoice.RemitTo > 0 ? static_cast<std::uint32_t>(invoice.RemitTo) : 0;
                std::string payee = printing.vendors.payee(static_cast<std::int32_t>(invoice.VendorID), remitTo);
                how.files->addPayablesCheck(line.AccountNumber.str(), payment.HandCheck,
                                            payablesReconciliationCheck(session, line, payment, std::move(payee)));
            }
        } else {
            printing.vendorColumns.set(invoice, amounts);
            page.print("VENDORDETAIL");
        }
        first = false;
    }
    return !first;
}

// The journal left on the last check's line, read again, as the report found it when it read
// each check's line by its id.
void standOnLastCheck(data::Session& session, const std::vector<PayablesCheckEntry>& checks)
{
    if (!checks.empty())
        (void)fetchOrBlank<data::GLTRANS>(session, data::GLTRANS::KeyRecordID, setLineKey, checks.back().recordId);
}

void printTotals(report::Report& page, const PayablesCheckTotals& totals)
{
    page.control("CK:TOTALTRADE").setValue(totals.trade);
    page.control("CK:TOTALDISCOUNT").setValue(totals.discount);
    page.control("CK:TOTALGROSS").setValue(totals.gross);
    page.control("CK:TOTALRETENTIONWITHHELD").setValue(totals.retention);
    page.control("CK:TOTALCHECK").setValue(totals.check);
    page.print("CHECKTOTALS");
}

// The check number as a whole number, for the limits; "" and non-numbers are not numbers.
bool checkNumberValue(const std::string& text, Decimal& value)
{
    if (!isNumeric(text))
        return false;
    const std::optional<Decimal> parsed = Decimal::parse(clip(text));
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

// A limit's own check number, as a number; a blank or unreadable one counts as 0.
Decimal limitCheckNumber(const std::string& text)
{
    Decimal value;
    return checkNumberValue(text, value) ? value : Decimal(0);
}

bool lineWithinLimits(const data::GLTRANS::Record& line, const data::GLLIMITS::Record& limits, const Decimal& number)
{
    const Decimal period = line.FiscalPeriod;
    if (limits.PeriodMode != 0 && (period < Decimal(limits.PeriodFrom) || period > Decimal(limits.PeriodTo)))
        return false;
    if (limits.DateMode != 0 && (line.TransDate < limits.DateFrom || line.TransDate > limits.DateTo))
        return false;
    if (limits.AccountMode != 0 && comparePadded(line.AccountNumber.str(), limits.AccountFrom.str()) != 0)
        return false;
    if (limits.CheckMode != 0
        && (number < limitCheckNumber(limits.CheckFrom.str()) || number > limitCheckNumber(limits.CheckTo.str())))
        return false;
    return true;
}

} // namespace

void addPayablesCheckCaptions(report::ReportBuilder& builder, PayablesCheckRegisterKind kind, int top)
{
    const int captions = top + CkLine;
    builder.caption("Checks to Vendors", {CkTrade.left, top, ckSpan(CkTrade, CkDiscount), CkLine}).center()
        .caption("Checks to Subcontractors", {CkGross.left, top, ckSpan(CkGross, CkRetention), CkLine}).center()
        .caption("Check#", ckCell(CkCheckNo, captions))
        .caption("Date", ckCell(CkDate, captions))
        .caption("Vendor", ckCell(CkVendor, captions));
    if (hasInvoiceDate(kind))
        builder.caption("Inv Date", ckCell(CkInvoiceDate, captions)).caption("Inv No", ckCell(CkInvoiceNo, captions));
    else
        builder.caption("Invoice#", ckCell(CkInvoiceNoWide, captions));
    builder.caption("Invoice Amount", ckCell(CkTrade, captions)).right()
        .caption("Disc. Taken", ckCell(CkDiscount, captions)).right()
        .caption("Gross", ckCell(CkGross, captions)).right()
        .caption("Retention", ckCell(CkRetention, captions)).right()
        .caption("Net", ckCell(CkNet, captions)).right()
        .caption("Check Amount", ckCell(CkCheckAmount, captions)).right();
    const int rule = captions + CkLine + 10;
    builder.line("CKRULECHECK", {0, rule, CkTrade.left - 20, 0})
        .line("CKRULEVENDOR", {CkTrade.left, rule, ckSpan(CkTrade, CkDiscount), 0})
        .line("CKRULESUB", {CkGross.left, rule, ckSpan(CkGross, CkRetention), 0})
        .line("CKRULENET", {CkNet.left, rule, ckSpan(CkNet, CkCheckAmount), 0});
}

void addPayablesCheckBands(report::ReportBuilder& builder, PayablesCheckRegisterKind kind)
{
    builder.detail("CHECKDETAIL", CkLine)
        .string("CK:CHECKNO", ckCell(CkCheckNo, 0)).picture("s15")
        .string("CK:TRANSDATE", ckCell(CkDate, 0)).picture(kind == PayablesCheckRegisterKind::Register ? "d01" : "d1")
        .string("CK:DESCRIPTION", ckCell(CkVendor, 0)).picture("s50");
    addPaymentColumns(builder, kind, "CK:");
    builder.string("CK:AMOUNT", ckCell(CkCheckAmount, 0)).picture("n-19.2").right();

    builder.detail("VENDORDETAIL", CkLine);
    addPaymentColumns(builder, kind, "VD:");

    builder.detail("SPACE", CkLine);

    builder.detail("CHECKTOTALS", 300)
        .line("CKTOTALRULEVENDOR", {CkTrade.left, 20, ckSpan(CkTrade, CkDiscount), 0})
        .line("CKTOTALRULESUB", {CkGross.left, 20, ckSpan(CkGross, CkRetention), 0})
        .line("CKTOTALRULENET", {CkNet.left, 20, ckSpan(CkNet, CkCheckAmount), 0})
        .string("CK:TOTALTRADE", ckCell(CkTrade, 60)).picture("n-19.2").right().bold()
        .string("CK:TOTALDISCOUNT", ckCell(CkDiscount, 60)).picture("n-19.2").right().bold()
        .string("CK:TOTALGROSS", ckCell(CkGross, 60)).picture("n-19.2").right().bold()
        .string("CK:TOTALRETENTIONWITHHELD", ckCell(CkRetention, 60)).picture("n-19.2").right().bold()
        .string("CK:TOTALCHECK", ckCell(CkCheckAmount, 60)).picture("n-19.2").right().bold();
}

std::vector<PayablesCheckEntry> postedChecks(data::Session& session, std::int64_t journal)
{
    std::vector<PayablesCheckEntry> checks;
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.tryOpen() != 0)
        return checks;
    lines.clear();
    lines.rec().JournalNo = Decimal(journal);
    bool reading = lines.set(data::GLTRANS::KeyJournalNo) == 0;
    // The fields of a check's line that the register prints and offers to the reconciliation.
    static constexpr std::array<int, 7> CheckLineFields = {
        data::GLTRANS::F::RecordID,      data::GLTRANS::F::JournalNo,   data::GLTRANS::F::CheckNo,
        data::GLTRANS::F::TransDate,     data::GLTRANS::F::AccountNumber, data::GLTRANS::F::CreditDebit,
        data::GLTRANS::F::Amount};
    if (reading)
        (void)lines.narrowWalk(CheckLineFields); // else the walk reads whole rows
    // A read error ends the journal as its end does.
    std::set<std::pair<std::int32_t, std::string>> listed;
    while (reading && lines.tryNext() == 0 && lines.rec().JournalNo.toInt() == journal) {
        const data::GLTRANS::Record& line = lines.rec();
        if (line.CheckNo.empty())
            continue;
        std::string number = clip(line.CheckNo.str());
        if (listed.emplace(line.RecordID, number).second)
            checks.push_back({std::move(number), line.RecordID, line});
    }
    std::size_t longest = 0;
    for (const PayablesCheckEntry& entry : checks)
        longest = std::max(longest, entry.sortKey.size());
    for (PayablesCheckEntry& entry : checks)
        entry.sortKey.insert(0, longest - entry.sortKey.size(), '0');
    // The positions are sorted and each check is moved once: a check holds its whole line.
    std::vector<std::size_t> positions(checks.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t a, std::size_t b) { return checks[a].sortKey < checks[b].sortKey; });
    std::vector<PayablesCheckEntry> ordered;
    ordered.reserve(checks.size());
    for (const std::size_t position : positions)
        ordered.push_back(std::move(checks[position]));
    return ordered;
}

std::vector<PayablesCheckEntry> limitedChecks(data::Session& session, const data::GLLIMITS::Record& limits)
{
    struct Found {
        Decimal number;
        std::string text;
        data::GLTRANS::Record line;
    };
    std::vector<Found> found;
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.tryOpen() != 0) {
        Message message;
        message.text = session.errorText() + " Accessing GLTrans";
        session.context().messages().ask(message);
        return {};
    }
    const bool byPeriod = limits.PeriodMode != 0;
    const std::string account = limits.AccountFrom.str();
    lines.clear();
    lines.rec().AccountNumber = account;
    if (byPeriod)
        lines.rec().FiscalPeriod = Decimal(limits.PeriodFrom);
    bool reading = lines.set(byPeriod ? data::GLTRANS::KeyAccountFP : data::GLTRANS::KeyAccountNumber) == 0;
    while (reading && lines.tryNext() == 0) {
        const data::GLTRANS::Record& line = lines.rec();
        if (comparePadded(line.AccountNumber.str(), account) != 0)
            break;
        if (byPeriod && Decimal(line.FiscalPeriod) > Decimal(limits.PeriodTo))
            break;
        Decimal number;
        if (!checkNumberValue(line.CheckNo.str(), number) || number.isZero())
            continue;
        if (!lineWithinLimits(line, limits, number))
            continue;
        const std::string text = clip(line.CheckNo.str());
        const bool known =
            std::any_of(found.begin(), found.end(), [&](const Found& entry) { return entry.text == text; });
        if (!known)
            found.push_back({number, text, line});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.number < b.number; });
    std::vector<PayablesCheckEntry> checks;
    for (Found& entry : found)
        checks.push_back({entry.text, entry.line.RecordID, std::move(entry.line)});
    return checks;
}

PayablesCheckTotals printPostedChecks(report::Report& page, data::Session& session, std::int64_t journal,
                                      PayablesCheckRegisterKind kind, ReconciliationRun* files)
{
    CheckPrinting how;
    how.kind = kind;
    how.anyCase = kind != PayablesCheckRegisterKind::CheckReports;
    how.files = files;
    PayablesCheckTotals totals;
    RegisterPrinting printing(page, session, kind);
    const std::vector<PayablesCheckEntry> checks = postedChecks(session, journal);
    for (const PayablesCheckEntry& entry : checks)
        (void)printCheck(page, session, entry, how, printing, totals);
    printing.finish();
    standOnLastCheck(session, checks);
    printTotals(page, totals);
    return totals;
}

PayablesCheckTotals printLimitedChecks(report::Report& page, data::Session& session,
                                       const data::GLLIMITS::Record& limits)
{
    CheckPrinting how;
    how.postedOnly = true;
    how.coPayee = false;
    PayablesCheckTotals totals;
    RegisterPrinting printing(page, session, how.kind);
    const std::vector<PayablesCheckEntry> checks = limitedChecks(session, limits);
    for (const PayablesCheckEntry& entry : checks)
        if (printCheck(page, session, entry, how, printing, totals))
            page.print("SPACE");
    printing.finish();
    standOnLastCheck(session, checks);
    printTotals(page, totals);
    return totals;
}

} // namespace corlane::cormisc
