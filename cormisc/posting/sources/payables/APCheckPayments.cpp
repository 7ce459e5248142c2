// The payment rows of an AP check posting: the merge of rows that pay one invoice twice on one
// check, and the two passes that post the check run's payments and the hand checks into their
// invoices, the invoices' lines and the payable relief.

#include "cormisc/posting/sources/payables/APCheckRun.h"
#include "cormisc/posting/sources/payables/APCheckTags.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

std::string paymentWriteError(int code, const char* tag) { return "APInvPmt Write Error" + std::to_string(code) + ", " + tag; }


bool fetchPayment(data::Table<data::APINVPMT>& payments, std::uint32_t paymentId)
{
    payments.clear();
    payments.rec().RecordID = paymentId;
    return payments.tryFetch(data::APINVPMT::KeyRecordID) == 0;
}

std::vector<std::uint32_t> lineShares(data::Session& session, std::uint32_t paymentId)
{
    std::vector<std::uint32_t> shares;
    data::Table<data::APDETPMT>& table = session.access<data::APDETPMT>();
    table.clear();
    table.rec().APIPID = static_cast<std::int32_t>(paymentId);
    table.setPrefix(data::APDETPMT::KeyAPIPID, 1);
    while (table.tryNext() == 0)
        shares.push_back(static_cast<std::uint32_t>(table.rec().RecordID));
    return shares;
}

using InvoiceField = data::APINV::F;

// The fields of an invoice that its payments read, those they write among them.
constexpr std::array<int, 17> PaidInvoiceFields = {
    InvoiceField::InvoiceID,       InvoiceField::VendorID,        InvoiceField::Type,
    InvoiceField::SPAccount,       InvoiceField::APAccount,       InvoiceField::DISCOUNTTOBEPOSTED,
    InvoiceField::RetentionPayments, InvoiceField::RetentionBillingsApplied, InvoiceField::Payments,
    InvoiceField::PENDINGPAYMENTS, InvoiceField::DiscountTaken,   InvoiceField::RetentionToBePosted,
    InvoiceField::CheckNo,         InvoiceField::PaidDate,        InvoiceField::ApprovedAmount,
    InvoiceField::Retention,       InvoiceField::PayStatusFlag};

// The written fields whose value in `now` differs from `stored`.
std::vector<int> changedInvoiceFields(const data::APINV::Record& now, const data::APINV::Record& stored)
{
    std::vector<int> fields;
    const auto text = [&](const FixedText& a, const FixedText& b, int field) {
        if (!(a == b))
            fields.push_back(field);
    };
    const auto amount = [&](const Decimal& a, const Decimal& b, int field) {
        if (a != b)
            fields.push_back(field);
    };
    text(now.SPAccount, stored.SPAccount, InvoiceField::SPAccount);
    text(now.APAccount, stored.APAccount, InvoiceField::APAccount);
    amount(now.RetentionPayments, stored.RetentionPayments, InvoiceField::RetentionPayments);
    amount(now.RetentionBillingsApplied, stored.RetentionBillingsApplied, InvoiceField::RetentionBillingsApplied);
    amount(now.Payments, stored.Payments, InvoiceField::Payments);
    amount(now.PENDINGPAYMENTS, stored.PENDINGPAYMENTS, InvoiceField::PENDINGPAYMENTS);
    amount(now.DiscountTaken, stored.DiscountTaken, InvoiceField::DiscountTaken);
    amount(now.DISCOUNTTOBEPOSTED, stored.DISCOUNTTOBEPOSTED, InvoiceField::DISCOUNTTOBEPOSTED);
    amount(now.RetentionToBePosted, stored.RetentionToBePosted, InvoiceField::RetentionToBePosted);
    text(now.CheckNo, stored.CheckNo, InvoiceField::CheckNo);
    if (now.PaidDate != stored.PaidDate)
        fields.push_back(InvoiceField::PaidDate);
    text(now.PayStatusFlag, stored.PayStatusFlag, InvoiceField::PayStatusFlag);
    return fields;
}

bool fetchShare(data::Table<data::APDETPMT>& shares, std::uint32_t shareId)
{
    shares.clear();
    shares.rec().RecordID = shareId;
    return shares.tryFetch(data::APDETPMT::KeyRecordID) == 0;
}

} // namespace

// The ids of the rows with `posted`, in the order of APIP:KeyPosted. The pass reads each row
// again by its id, so that the rows it marks posted do not move the walk.
std::vector<std::uint32_t> APCheckRun::waitingPayments(std::uint32_t posted)
{
    std::vector<std::uint32_t> ids;
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().POSTED = posted;
    payments.setPrefix(data::APINVPMT::KeyPosted, 1);
    while (payments.tryNext() == 0)
        ids.push_back(payments.rec().RecordID);
    return ids;
}

// The printed rows (in the order of APIP:KeyPosted) that share their check number and invoice
// with another printed row: only these have a twin to absorb; each other row stays as it is.
// `printedRows` gets the number of printed rows, and printedPayments_ their ids, in that order.
std::vector<std::uint32_t> APCheckRun::paymentsWithTwins(std::int32_t& printedRows)
{
    using CheckAndInvoice = std::pair<std::string, std::uint32_t>;
    struct Waiting {
        std::uint32_t paymentId;
        CheckAndInvoice pair;
    };
    std::vector<Waiting> waiting;
    std::map<CheckAndInvoice, int> rowsOfPair;
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().POSTED = 2;
    // The walk reads the three fields it tells by; the row it leaves in the buffer is read
    // again whole after it, as a walk of whole rows would leave it.
    static constexpr std::array<int, 3> Told = {data::APINVPMT::F::RecordID, data::APINVPMT::F::CheckNo,
                                                data::APINVPMT::F::InvoiceID};
    if (payments.setPrefix(data::APINVPMT::KeyPosted, 1) == 0) {
        (void)payments.narrowWalk(Told); // else the walk reads whole rows
        (void)payments.readWholePages();
    }
    while (payments.tryNext() == 0) {
        const data::APINVPMT::Record& row = payments.rec();
        CheckAndInvoice pair{std::string(row.CheckNo.clip()), row.InvoiceID};
        ++rowsOfPair[pair];
        waiting.push_back({row.RecordID, std::move(pair)});
    }
    if (!waiting.empty())
        (void)fetchPayment(payments, waiting.back().paymentId);
    printedRows = static_cast<std::int32_t>(waiting.size());
    printedPayments_.clear();
    std::vector<std::uint32_t> ids;
    for (const Waiting& row : waiting) {
        printedPayments_.push_back(row.paymentId);
        if (rowsOfPair[row.pair] > 1)
            ids.push_back(row.paymentId);
    }
    return ids;
}

// A. Every printed row absorbs the printed rows of the same check that pay the same invoice.
// The progress step counts the rows left after the merge.
void APCheckRun::mergePayments()
{
    std::int32_t printedRows = 0;
    std::int32_t folded = 0;
    for (const std::uint32_t paymentId : paymentsWithTwins(printedRows)) {
        data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
        if (!fetchPayment(payments, paymentId) || payments.rec().POSTED != 2) {
            ++folded; // folded into an earlier row
            continue;
        }
        mergeCheck();
    }
    const std::int32_t count = printedRows - folded;
    progressStep_ = count == 0 ? Decimal(70) : Decimal(70) / Decimal(count);
}

void APCheckRun::mergeCheck()
{
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    data::APINVPMT::Record merged = payments.rec();
    std::vector<data::APINVPMT::Record> twins;
    payments.clear();
    payments.rec().CheckNo = merged.CheckNo;
    payments.setPrefix(data::APINVPMT::KeyCheckNumber, 1);
    while (payments.tryNext() == 0) {
        const data::APINVPMT::Record& row = payments.rec();
        if (row.POSTED == 2 && row.RecordID != merged.RecordID && row.InvoiceID == merged.InvoiceID)
            twins.push_back(row);
    }
    if (twins.empty())
        return;
    for (const data::APINVPMT::Record& twin : twins) {
        merged.AMOUNTPAID = merged.AMOUNTPAID + twin.AMOUNTPAID;
        merged.DISCOUNTTAKEN = merged.DISCOUNTTAKEN + twin.DISCOUNTTAKEN;
        merged.RETENTIONPAID = merged.RETENTIONPAID + twin.RETENTIONPAID;
        data::Table<data::APDETPMT>& shares = run_.session.access<data::APDETPMT>();
        for (const std::uint32_t shareId : lineShares(run_.session, twin.RecordID)) {
            if (!fetchShare(shares, shareId))
                continue;
            shares.rec().APIPID = static_cast<std::int32_t>(merged.RecordID);
            if (const int code = shares.tryUpdate())
                logError(run_, "APDetPmt Write Error" + std::to_string(code) + ", APCheckPosting39", apCheckTag("39"));
        }
        int code = fetchPayment(payments, twin.RecordID) ? 0 : data::ErrorCode::RecordNotFound;
        if (code == 0)
            code = payments.tryRemove();
        if (code == 0)
            foldedPayments_.insert(twin.RecordID);
        if (code != 0)
            logError(run_, "APIPAlias Delete Error" + std::to_string(code) + ", APCheckPosting40", apCheckTag("40"));
    }
    int code = fetchPayment(payments, merged.RecordID) ? 0 : data::ErrorCode::RecordNotFound;
    if (code == 0) {
        payments.rec() = merged;
        code = payments.tryUpdate();
    }
    if (code != 0)
        logError(run_, paymentWriteError(code, "APCheckPosting41"), apCheckTag("41"));
}

// Whether the run has a payment to post: a printed row the merge kept, or a hand check of
// method 1 or 2 not yet posted.
bool APCheckRun::paymentsWaiting()
{
    if (printedPayments_.size() > foldedPayments_.size())
        return true;
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().POSTED = 0;
    payments.setPrefix(data::APINVPMT::KeyPosted, 1);
    while (payments.tryNext() == 0)
        if (payments.rec().HandCheck == 1 || payments.rec().HandCheck == 2)
            return true;
    return false;
}

// C. The check run's payments, one per step: the printed rows the merge read, in the same
// order, but those it folded into another row and removed. Nothing between the merge and this
// pass adds a printed row or takes one out.
void APCheckRun::postCheckRunPayments()
{
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    for (const std::uint32_t paymentId : printedPayments_) {
        if (foldedPayments_.count(paymentId) != 0)
            continue;
        if (stopRequested())
            return;
        if (!fetchPayment(payments, paymentId))
            continue;
        const data::APINVPMT::Record payment = payments.rec();
        if (!readInvoice(payment, "03"))
            continue;
        relievePayable("03");
        addRetention("04");
        const std::size_t position = gatherCheck(payment);
        payments.rec().GLTID = lineId_ + static_cast<std::int32_t>(position);
        markPosted("07");
        postLinePayments(payment, "08", "09", "10");
        settleInvoice(payment, "11");
        PostingModule& module = run_.module;
        module.PERCENTCOMPLETE = Decimal(module.PERCENTCOMPLETE.value()) + progressStep_;
        run_.redisplay();
    }
}

// D. The hand-entered payments of methods 1 and 2, one per step.
void APCheckRun::postHandChecks()
{
    checkCount_ = checks_.size();
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    for (const std::uint32_t paymentId : waitingPayments(0)) {
        if (stopRequested())
            return;
        if (!fetchPayment(payments, paymentId))
            continue;
        const data::APINVPMT::Record payment = payments.rec();
        if (payment.HandCheck != 1 && payment.HandCheck != 2)
            continue;
        if (!readInvoice(payment, "12HdCK"))
            continue;
        relievePayable("12");
        addRetention("13");
        postLinePayments(payment, "14HdCK", "15HdCK", "16HdCK");
        settleInvoice(payment, "17HdCK");
        payHandCheckVendor(payment);
        const std::size_t position = gatherHandCheck(payment);
        if (!fetchPayment(payments, paymentId))
            continue;
        payments.rec().GLTID = lineId_ + static_cast<std::int32_t>(position + checkCount_);
        markPosted("20HdCK");
    }
}

// The invoice of the payment into the APINV buffer, with the fields its payments read: the
// others are left as clear() leaves them, and writeInvoice() writes only the fields the payment
// changed. A missing invoice answers RecordNotFound, as a fetch by its id does.
bool APCheckRun::readInvoice(const data::APINVPMT::Record& payment, const char* tag)
{
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = payment.InvoiceID;
    invoiceAsStored_.reset();
    int code = invoices.setPrefix(data::APINV::KeyInvoiceID, 1);
    if (code == 0)
        code = invoices.narrowWalk(PaidInvoiceFields);
    if (code == 0)
        code = invoices.tryNext();
    if (code == data::ErrorCode::RecordNotAvailable)
        code = data::ErrorCode::RecordNotFound;
    if (code != 0) {
        logError(run_, "APInv Read Error" + std::to_string(code) + " - APIP:InvoiceID=" +
                           std::to_string(payment.InvoiceID) + ", APCheckPosting" + tag,
                 apCheckTag(tag));
        return false;
    }
    invoiceAsStored_ = invoices.rec();
    return true;
}

// The fields of the invoice in the buffer that differ from the row as read or last written; none
// is nothing to write.
int APCheckRun::writeInvoice()
{
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    if (!invoiceAsStored_)
        return invoices.tryUpdate();
    const std::vector<int> fields = changedInvoiceFields(invoices.rec(), *invoiceAsStored_);
    if (fields.empty())
        return 0;
    const int code = invoices.tryUpdateFields(fields);
    if (code == 0)
        invoiceAsStored_ = invoices.rec();
    return code;
}

// The last invoice the payments read, read again whole: the APINV buffer is left as reading
// each invoice whole would leave it.
void APCheckRun::standOnLastInvoice()
{
    if (!invoiceAsStored_)
        return;
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    const std::uint32_t invoiceId = invoiceAsStored_->InvoiceID;
    invoiceAsStored_.reset();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    (void)invoices.tryFetch(data::APINV::KeyInvoiceID);
}

// The payment and the invoice's discount relieve the invoice's payable account: its own entry
// when it is not the company's control account, the control total otherwise. A blank account
// becomes the control account, which the invoice keeps.
void APCheckRun::relievePayable(const char* tagPrefix)
{
    data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    const data::APINVPMT::Record& payment = run_.session.rec<data::APINVPMT>();
    const data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    const Decimal relief = Decimal(payment.AMOUNTPAID) + Decimal(invoice.DISCOUNTTOBEPOSTED);
    const bool subcontract = invoice.Type.str() == "S" || invoice.Type.str() == "R";
    FixedText& account = subcontract ? static_cast<FixedText&>(invoice.SPAccount) : invoice.APAccount;
    const std::string control(subcontract ? setup.SubcontractsPayable.clip() : setup.AccountsPayable.clip());
    if (account.empty()) {
        account = control;
        const std::string step = std::string(tagPrefix) + (subcontract ? ".1" : ".2");
        logAPCheckWarning(run_,
                          std::string("Warning: Missing ") + (subcontract ? "API:SPAccount" : "API:APAccount") +
                              " in APCheckPosting" + step + " InvID:" + std::to_string(invoice.InvoiceID) +
                              " used Account:" + control,
                          apCheckTag(step));
    }
    const std::string payable(account.clip());
    if (payable == control) {
        FixedDecimal<15, 2>& total = controlTotals_[subcontract ? 0 : 2];
        total = Decimal(total) + relief;
        return;
    }
    std::vector<APPayableRelief>& queue = subcontract ? subcontractsPayable_ : accountsPayable_;
    auto entry = std::find_if(queue.begin(), queue.end(), [&](const APPayableRelief& e) { return e.account == payable; });
    if (entry == queue.end())
        queue.push_back({payable, relief});
    else
        entry->amount = Decimal(entry->amount) + relief;
}

void APCheckRun::addRetention(const char* tag)
{
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    const Decimal retention = run_.session.rec<data::APINVPMT>().RETENTIONPAID;
    controlTotals_[1] = Decimal(controlTotals_[1]) + retention;
    if (retention.isZero())
        return;
    data::APINV::Record& invoice = invoices.rec();
    invoice.RetentionPayments = Decimal(invoice.RetentionPayments) + retention;
    invoice.RetentionBillingsApplied = Decimal(invoice.RetentionBillingsApplied) + retention;
    if (const int code = writeInvoice())
        logError(run_, "APInv Write Error" + std::to_string(code) + ", APCheckPosting" + tag, apCheckTag(tag));
}

// The payment row in its buffer: posted in the run's period and journal.
void APCheckRun::markPosted(const char* tag)
{
    data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
    data::APINVPMT::Record& payment = payments.rec();
    const data::Globals& globals = run_.globals();
    payment.POSTED = 1;
    payment.FPPaid = static_cast<std::int16_t>(globals.SELECTEDFISCALPERIOD);
    payment.FPPaidLabel = globals.SELECTEDFPLABEL;
    payment.PaidJournalNo = static_cast<std::int32_t>(journalNo_);
    if (const int code = payments.tryUpdate())
        logError(run_, paymentWriteError(code, (std::string("APCheckPosting") + tag).c_str()), apCheckTag(tag));
}

// A 'T' invoice is paid line by line: each share of the payment is posted with its check number
// and moves from the line's pending payments to its payments.
void APCheckRun::postLinePayments(const data::APINVPMT::Record& payment, const char* writeTag, const char* readTag,
                                  const char* lineTag)
{
    if (run_.session.rec<data::APINV>().Type.str() != "T")
        return;
    data::Table<data::APDETPMT>& shares = run_.session.access<data::APDETPMT>();
    data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
    for (const std::uint32_t shareId : lineShares(run_.session, payment.RecordID)) {
        if (!fetchShare(shares, shareId))
            continue;
        data::APDETPMT::Record& share = shares.rec();
        share.CheckNo = payment.CheckNo;
        share.Posted = 1;
        if (const int code = shares.tryUpdate())
            logError(run_, "APDetPmt Write Error" + std::to_string(code) + ", APCheckPosting" + writeTag,
                     apCheckTag(writeTag));
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(share.DetailID);
        if (const int code = lines.tryFetch(data::APDETAIL::KeyDetailID)) {
            logError(run_, "APDetail Read Error" + std::to_string(code) + " - APDP:DetailID=" +
                               std::to_string(share.DetailID) + ", APCheckPosting" + readTag,
                     apCheckTag(readTag));
            continue;
        }
        lines.rec().Payments = Decimal(lines.rec().Payments) + Decimal(share.Amount);
        lines.rec().PendingPayments = Decimal(lines.rec().PendingPayments) - Decimal(share.Amount);
        if (const int code = lines.tryUpdate())
            logError(run_, "APDetail Write Error" + std::to_string(code) + ", APCheckPosting" + lineTag,
                     apCheckTag(lineTag));
    }
}

// The payment moves from the invoice's pending payments to its payments, its discount is taken;
// nothing pending: the invoice carries the check; paid in full: status 'P'.
void APCheckRun::settleInvoice(const data::APINVPMT::Record& payment, const char* tag)
{
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    data::APINV::Record& invoice = invoices.rec();
    invoice.Payments = Decimal(invoice.Payments) + Decimal(payment.AMOUNTPAID);
    invoice.PENDINGPAYMENTS = Decimal(invoice.PENDINGPAYMENTS) - Decimal(payment.AMOUNTPAID);
    invoice.DiscountTaken = Decimal(invoice.DiscountTaken) + Decimal(invoice.DISCOUNTTOBEPOSTED);
    discountsTotal_ += Decimal(invoice.DISCOUNTTOBEPOSTED);
    invoice.DISCOUNTTOBEPOSTED = Decimal(0);
    invoice.RetentionToBePosted = Decimal(0);
    if (Decimal(invoice.PENDINGPAYMENTS).isZero()) {
        invoice.CheckNo = payment.CheckNo;
        invoice.PaidDate = payment.PAIDDATE;
    }
    const Decimal owed = Decimal(invoice.ApprovedAmount) - Decimal(invoice.DiscountTaken) - Decimal(invoice.Retention);
    if (owed == Decimal(invoice.Payments) && Decimal(invoice.RetentionBillingsApplied) == Decimal(invoice.Retention))
        invoice.PayStatusFlag = "P";
    if (const int code = writeInvoice())
        logError(run_, "APInv Write Error" + std::to_string(code) + ", APCheckPosting" + tag, apCheckTag(tag));
}

// The check of a check-run payment: its entry, found by number or added; answers its position
// (1 for the first), by which its cash line's id follows the run's last line id.
std::size_t APCheckRun::gatherCheck(const data::APINVPMT::Record& payment)
{
    const std::string checkNo(payment.CheckNo.clip());
    const Decimal amount = Decimal(payment.AMOUNTPAID) + Decimal(payment.RETENTIONPAID);
    const auto [known, added] = checkPositions_.try_emplace(checkNo, checks_.size());
    if (!added) {
        APCheckEntry& entry = checks_[known->second];
        entry.amount = Decimal(entry.amount) + amount;
        if (entry.coPayee != payment.CoPayee)
            entry.coPayee = 0;
        return known->second + 1;
    }
    APCheckEntry check;
    check.checkNo = checkNo;
    check.amount = amount;
    check.coPayee = payment.CoPayee;
    check.year = yearOf(payment.PAIDDATE);
    check.vendorId = run_.session.rec<data::APINV>().VendorID;
    check.eftKind = payment.HandCheck == 3 ? 1 : payment.HandCheck == 4 ? 2 : 0;
    checks_.push_back(check);
    return checks_.size();
}

// A hand check: one entry per check number, checking account, vendor and date.
std::size_t APCheckRun::gatherHandCheck(const data::APINVPMT::Record& payment)
{
    const std::string checkNo(payment.CheckNo.clip());
    const std::string account(payment.CheckingAccount.clip());
    const std::uint32_t vendorId = run_.session.rec<data::APINV>().VendorID;
    const Decimal amount = Decimal(payment.AMOUNTPAID) + Decimal(payment.RETENTIONPAID);
    auto entry = std::find_if(handChecks_.begin(), handChecks_.end(), [&](const APHandCheckEntry& e) {
        return e.checkNo == checkNo && e.checkingAccount == account && e.vendorId == vendorId &&
               e.checkDate == payment.PAIDDATE;
    });
    if (entry != handChecks_.end()) {
        entry->amount = Decimal(entry->amount) + amount;
        return static_cast<std::size_t>(entry - handChecks_.begin()) + 1;
    }
    handChecks_.push_back({checkNo, account, amount, vendorId, payment.PAIDDATE});
    return handChecks_.size();
}

// A hand check pays its vendor at once: the year's payments, the balance and the history.
void APCheckRun::payHandCheckVendor(const data::APINVPMT::Record& payment)
{
    const std::uint32_t vendorId = run_.session.rec<data::APINV>().VendorID;
    data::Table<data::APVENDOR>& vendors = run_.session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = vendorId;
    if (const int code = vendors.tryFetch(data::APVENDOR::KeyVendorID)) {
        logError(run_, "APVendor Read Error" + std::to_string(code) + ", APCheckPosting37 VendorID:" +
                           std::to_string(vendorId),
                 apCheckTag("37"));
        return;
    }
    const Decimal amount = Decimal(payment.AMOUNTPAID) + Decimal(payment.RETENTIONPAID);
    vendors.rec().PaidThisYear = Decimal(vendors.rec().PaidThisYear) + amount;
    vendors.rec().CurrentBalance = Decimal(vendors.rec().CurrentBalance) - amount;
    if (const int code = vendors.tryUpdate())
        logError(run_, "APVendor Write Error" + std::to_string(code) + ", APCheckPosting38 VendorID:" +
                           std::to_string(vendorId),
                 apCheckTag("38"));
    if (vendorId != 0) {
        VendorPaymentHistory history;
        history.historyVendor = static_cast<std::int32_t>(vendorId);
        history.historyYear = static_cast<std::int16_t>(yearOf(payment.PAIDDATE));
        history.historyAmount = amount;
        ApendAPHist(run_, history);
    }
}

} // namespace corlane::cormisc
