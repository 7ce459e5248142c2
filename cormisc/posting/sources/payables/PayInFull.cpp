// The pending payments of an invoice paid in full: the open amount and discount of the invoice,
// its pending payment rows rebuilt, the discount shared over its lines' rows.
//
// Payment rows carry the co-payee of the payment they hold (the invoice's pending co-payee), so
// that a check run prints the co-payee the user chose and the lines of one invoice share their
// row instead of getting one row each.

#include "cormisc/posting/sources/payables/PayInFull.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {
namespace {

class InvoicePaymentBuilder {
public:
    InvoicePaymentBuilder(PostingRun& run, PayablesWork& work)
        : run_(run), work_(work), invoice_(run.session.rec<data::APINV>())
    {
    }

    int build()
    {
        setPendingAmount();
        dropPendingRows();
        if (invoice_.Type == "T")
            payTradeLines();
        else
            payWholeInvoice();
        return 0;
    }

private:
    // The open amount, less the discount when it may still be taken: the expiry day is the
    // last day it may.
    void setPendingAmount()
    {
        invoice_.PENDINGPAYMENTS = invoice_.ApprovedAmount - invoice_.Retention - invoice_.Payments -
                                   invoice_.DiscountTaken;
        const Decimal discount = invoice_.DISCOUNT - invoice_.DiscountTaken;
        takesDiscount_ = discount > Decimal(0) && run_.today() <= invoice_.DISCOUNTEXPIRES;
        if (takesDiscount_) {
            invoice_.DISCOUNTTOBEPOSTED = discount;
            invoice_.PENDINGPAYMENTS = invoice_.PENDINGPAYMENTS - discount;
            work_.remainingDiscount = discount;
        } else {
            work_.remainingDiscount = Decimal(0);
        }
    }

    std::string errorText() const
    {
        std::string text = run_.session.errorText();
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    void dropPendingRows()
    {
        data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
        payments.clear();
        payments.rec().InvoiceID = invoice_.InvoiceID;
        payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
        while (payments.tryNext() == 0) {
            if (payments.rec().POSTED != 0)
                continue;
            if (payments.tryRemove() != 0)
                logError(run_, errorText() + " Delete APInvPmt Record, PayInFull02");
        }
    }

    void payTradeLines()
    {
        countOpenLines();
        data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
        data::APDETAIL::Record& line = lines.rec();
        lines.clear();
        line.InvoiceID = invoice_.InvoiceID;
        lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1);
        while (lines.tryNext() == 0) {
            const Decimal open = line.TotalAmount - line.Payments;
            line.PendingPayments = open;
            line.CoPayee = invoice_.PendingCoPayee;
            if (lines.tryUpdate() != 0)
                logError(run_, errorText() + " Write Error APDetail, PayInFull03");
            const Decimal share = discountShare(open);
            const std::int32_t paymentId = payLine(line, open, share);
            recordLinePayment(line, paymentId, open);
        }
    }

    // The lines that still carry an open amount, and what they carry.
    void countOpenLines()
    {
        work_.openLineCount = 0;
        work_.openLineTotal = Decimal(0);
        data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
        lines.clear();
        lines.rec().InvoiceID = invoice_.InvoiceID;
        lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1);
        while (lines.tryNext() == 0) {
            const Decimal open = lines.rec().TotalAmount - lines.rec().Payments;
            if (open.isZero())
                continue;
            ++work_.openLineCount;
            work_.openLineTotal += open;
        }
    }

    // The line's part of the discount, in proportion to its open amount; the line reached when
    // fewer than two lines are left to count takes what is left, so that the shares add up to
    // the discount exactly. No discount taken now, no share.
    Decimal discountShare(const Decimal& open)
    {
        if (!takesDiscount_ || work_.openLineTotal.isZero() || Decimal(invoice_.DISCOUNTTOBEPOSTED).isZero())
            return Decimal(0);
        if (work_.openLineCount < 2) {
            const Decimal share = work_.remainingDiscount;
            work_.remainingDiscount = Decimal(0);
            return share;
        }
        const Decimal share = (open * invoice_.DISCOUNTTOBEPOSTED / work_.openLineTotal).round(Decimal::fromScaled(1, 2));
        work_.remainingDiscount -= share;
        --work_.openLineCount;
        return share;
    }

    // Adds the line to the invoice's pending row of its job (job lines) or of its other lines,
    // made when there is none yet; answers the row's id.
    std::int32_t payLine(const data::APDETAIL::Record& line, const Decimal& open, const Decimal& share)
    {
        const bool jobLine = line.DetailType == "Job";
        const std::string job = jobLine ? line.JobID.str() : std::string();
        data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
        data::APINVPMT::Record& payment = payments.rec();
        work_.paymentRowFound = findPendingRow(job, line.CoPayee) ? 1 : 0;
        if (work_.paymentRowFound != 0) {
            payment.AMOUNTPAID = payment.AMOUNTPAID + open - share;
            payment.DISCOUNTTAKEN = payment.DISCOUNTTAKEN + share;
            payment.CheckNo = "";
            payment.PAIDDATE = 0;
            payment.CheckingAccount = "";
            if (!jobLine)
                payment.HandCheck = 0;
            if (const int code = payments.tryUpdate())
                logError(run_, "APInvPmt Write Error" + std::to_string(code) + (jobLine ? ", PayInFull04" : ", PayInFull05"));
            return static_cast<std::int32_t>(payment.RecordID);
        }
        addPendingRow(open - share, share, job, line.CoPayee, "PayInFull06", "PayInFull07");
        return static_cast<std::int32_t>(payment.RecordID);
    }

    bool findPendingRow(std::string_view job, std::int32_t coPayee)
    {
        data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
        const data::APINVPMT::Record& payment = payments.rec();
        payments.clear();
        payments.rec().InvoiceID = invoice_.InvoiceID;
        payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
        while (payments.tryNext() == 0)
            if (payment.POSTED == 0 && payment.JobID == job && payment.CoPayee == coPayee)
                return true;
        return false;
    }

    // A new pending row; a failed prime is followed by the insert all the same.
    void addPendingRow(const Decimal& amount, const Decimal& discount, std::string_view job, std::int32_t coPayee,
                       std::string_view primeTag, std::string_view insertTag)
    {
        data::Table<data::APINVPMT>& payments = run_.session.access<data::APINVPMT>();
        data::APINVPMT::Record& payment = payments.rec();
        payments.clear();
        if (payments.tryPrimeAutoInc() != 0)
            logError(run_, "Error Incrementing APInvPmt, " + std::string(primeTag));
        payment.InvoiceID = invoice_.InvoiceID;
        payment.AMOUNTPAID = amount;
        payment.DISCOUNTTAKEN = discount;
        payment.RETENTIONPAID = Decimal(0);
        payment.CheckNo = "";
        payment.PAIDDATE = 0;
        payment.CheckingAccount = "";
        payment.HandCheck = 0;
        payment.POSTED = 0;
        payment.FPPaid = 0;
        payment.FPPaidLabel = "";
        payment.PaidJournalNo = 0;
        payment.CoPayee = coPayee;
        payment.JobID = std::string(job);
        if (payments.tryInsert() != 0)
            logError(run_, "Error Inserting APInvPmt, " + std::string(insertTag));
    }

    // What the pending row pays of the line: the line's unposted records replaced by one.
    void recordLinePayment(const data::APDETAIL::Record& line, std::int32_t paymentId, const Decimal& open)
    {
        data::Table<data::APDETPMT>& linePayments = run_.session.access<data::APDETPMT>();
        data::APDETPMT::Record& linePayment = linePayments.rec();
        linePayments.clear();
        linePayment.DetailID = static_cast<std::int32_t>(line.DetailID);
        linePayments.setPrefix(data::APDETPMT::KeyDetailID, 1);
        while (linePayments.tryNext() == 0) {
            if (linePayment.Posted == 1)
                continue;
            if (const int code = linePayments.tryRemove())
                logError(run_, "APDetPmt DELETE Error" + std::to_string(code) + ", PayInFull08");
        }
        linePayments.clear();
        const int primed = linePayments.tryPrimeAutoInc();
        linePayment.DetailID = static_cast<std::int32_t>(line.DetailID);
        linePayment.APIPID = paymentId;
        linePayment.CheckNo = "0";
        linePayment.Amount = open;
        linePayment.Posted = 0;
        if (primed != 0 || linePayments.tryInsert() != 0)
            logError(run_, "Error Inserting APDetPmt, PayInFull09");
    }

    // A subcontract or retention invoice: one row for all it has pending.
    void payWholeInvoice()
    {
        if (Decimal(invoice_.PENDINGPAYMENTS).isZero())
            return;
        addPendingRow(invoice_.PENDINGPAYMENTS, work_.remainingDiscount, invoice_.JobID.str(), invoice_.PendingCoPayee,
                      "PayInFull10", "PayInFull11");
    }

    PostingRun& run_;
    PayablesWork& work_;
    data::APINV::Record& invoice_;
    bool takesDiscount_ = false;
};

} // namespace

int PayInFull(PostingRun& run, PayablesWork& work)
{
    return InvoicePaymentBuilder(run, work).build();
}

} // namespace corlane::cormisc
