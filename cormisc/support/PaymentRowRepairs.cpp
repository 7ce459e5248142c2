/*
 * Creates the payment rows that AP invoices lack and supplies missing dates and fiscal periods on
 * posted ones. Creation takes two walks: the first adds up, per invoice, the retention billed by
 * distribution lines, and the second compares each invoice with its payment rows and that sum,
 * then inserts a row for the rest. The sums live in a map that both walks share. The period repair
 * works on the payment rows themselves and falls back step by step on the invoice and its posting
 * period.
 */
#include "cormisc/support/PaymentRowRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/support/CheckSelectedForPayment.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

// The step text starts with a space because it is appended to the session's error text. The
// failure is only shown; whether to go on is up to the caller.
void tellPaymentRowStepFailed(data::Session& session, const char* step)
{
    Message failure;
    failure.text = session.errorText() + step;
    session.context().messages().ask(failure);
}

struct PaymentRowPeriod {
    std::int16_t number = 0;
    std::string label;
};

// The first regular period (neither one day long nor the year's closing period) in stored order
// holding `paid`; 0 and blank when none does.
PaymentRowPeriod regularPeriodHolding(data::Session& session, Date paid)
{
    PaymentRowPeriod found;
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    if (periods.setStored() != 0)
        return found;
    while (periods.next() == 0) {
        const data::GLFISCAL::Record& period = periods.rec();
        // Skips opening and closing periods, whose dates can overlap a normal month, so that a
        // payment on 31 December falls into December and not into a one-day year end.
        if (period.StartDate == period.EndDate || period.ClosingPeriod != 0)
            continue;
        // Both end dates belong to the period.
        if (period.StartDate <= paid && period.EndDate >= paid) {
            found.number = static_cast<std::int16_t>(period.FiscalPeriod);
            found.label = period.Label.str();
            break;
        }
    }
    return found;
}

// Retention that later invoices' lines bill against each invoice, by invoice id.
using RetentionBilledByInvoice = std::map<std::int32_t, Decimal>;

RepairWalk retentionBilledWalk(const std::shared_ptr<RetentionBilledByInvoice>& billed)
{
    RepairWalk walk = repairWalkByKey<data::APDETAIL>(
        " Saving APDetail", data::APDETAIL::KeyDetailID, [billed](data::Session&, data::APDETAIL::Record& line) {
            // A line with RecInvID 0 bills no other invoice's retention.
            if (line.RecInvID != 0) {
                // try_emplace starts a sum at 0 only for an invoice not met before and otherwise
                // returns the running one: lines of 30 and 20 against invoice 7 leave 50 there.
                Decimal& sum = billed->try_emplace(line.RecInvID, Decimal(0)).first->second;
                sum = sum + Decimal(line.AmtRec);
            }
            return RowVerdict::Leave;
        });
    // The original start is copied before it is replaced, since the new one calls it. Clearing the
    // map first keeps a second run of the same descriptor from adding the lines on top of the old
    // sums.
    const auto start = walk.start;
    walk.start = [billed, start](data::Session& session) {
        billed->clear();
        return start(session);
    };
    return walk;
}

struct PaymentRowSums {
    Decimal amount{0};
    Decimal retention{0};
};

PaymentRowSums paymentRowSums(data::Session& session, std::uint32_t invoiceId)
{
    PaymentRowSums sums;
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    // Without payment rows both sums stay 0.
    if (payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) != 0)
        return sums;
    while (payments.next() == 0) {
        sums.amount = sums.amount + Decimal(payments.rec().AMOUNTPAID);
        sums.retention = sums.retention + Decimal(payments.rec().RETENTIONPAID);
    }
    return sums;
}

// Prepares in the payment buffer the row that covers what the invoice's rows lack; Leave when
// they cover it.
RowVerdict prepareMissingPaymentRow(data::Session& session, const RetentionBilledByInvoice& billed,
                                    const data::APINV::Record& invoice)
{
    const Decimal payments(invoice.Payments);
    const Decimal retentionBilled(invoice.RetentionBillingsApplied);
    // Nothing was paid and no retention was applied, so there is nothing a payment row would have
    // to cover.
    if (payments == Decimal(0) && retentionBilled == Decimal(0))
        return RowVerdict::Leave;
    PaymentRowSums sums = paymentRowSums(session, invoice.InvoiceID);
    // Retention billed by later lines is counted only if the payment rows alone do not explain it;
    // adding it regardless would count it twice. With 50 applied, no rows and 50 billed later, the
    // sums agree and no retention is missing.
    if (retentionBilled != sums.retention) {
        const auto later = billed.find(static_cast<std::int32_t>(invoice.InvoiceID));
        if (later != billed.end())
            sums.retention = sums.retention + later->second;
    }
    // The amounts count as covered in two ways, with or without the retention. For payments of
    // 1000 with 100 retention, rows adding up to 1000 or to 900 both pass.
    const bool amountShort = payments != sums.amount && payments - retentionBilled != sums.amount;
    if (!amountShort && retentionBilled == sums.retention)
        return RowVerdict::Leave;
    data::Table<data::APINVPMT>& rows = session.access<data::APINVPMT>();
    // paymentRowSums read through this same buffer, so it is cleared before the new row is built.
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0)
        tellPaymentRowStepFailed(session, " Autoincrementing APInvPmt");
    data::APINVPMT::Record& row = rows.rec();
    row.InvoiceID = invoice.InvoiceID;
    row.PAIDDATE = invoice.PaidDate;
    // Marked as posted, so a row left without a period here is one that supplyPaidPeriod will pick
    // up.
    row.POSTED = 1;
    row.CheckNo = invoice.CheckNo.str();
    // Only the part not yet covered is entered: payments of 500 with rows of 300 give 200.
    row.AMOUNTPAID = payments - sums.amount;
    row.DISCOUNTTAKEN = Decimal(invoice.DiscountTaken);
    row.RETENTIONPAID = retentionBilled - sums.retention;
    row.JobID = invoice.JobID.str();
    // The period comes from the invoice's paid date; if no regular period holds it, the number is
    // 0 and the label blank.
    const PaymentRowPeriod period = regularPeriodHolding(session, invoice.PaidDate);
    row.FPPaid = period.number;
    row.FPPaidLabel = period.label;
    return RowVerdict::Write;
}

RepairWalk missingPaymentRowWalk(const std::shared_ptr<RetentionBilledByInvoice>& billed)
{
    RepairWalk walk = repairWalkInFileOrder<data::APINV>(
        " Inserting APInvPmt", [billed](data::Session& session, data::APINV::Record& invoice) {
            return prepareMissingPaymentRow(session, *billed, invoice);
        });
    // Inserts the row prepared in the APINVPMT buffer; the walked invoice itself is not changed.
    walk.write = [](data::Session& session) { return session.access<data::APINVPMT>().tryInsert(); };
    // The rows it makes settle invoices against each other (an invoice and the void that
    // reverses it): they are kept all together, or, when one cannot be written, none is.
    walk.unitEnds = [](data::Session&) { return false; };
    return walk;
}

Date paymentRowPeriodEnd(data::Session& session, std::uint16_t number)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    periods.rec().FiscalPeriod = number;
    // Gives 0, the empty date, when there is no such period.
    return periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0 ? periods.rec().EndDate : 0;
}

// On success the invoice stays in the APINV buffer, where the callers read it.
bool fetchPaymentRowInvoice(data::Session& session, std::uint32_t invoiceId)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    return invoices.tryFetch(data::APINV::KeyInvoiceID) == 0;
}

// The first period by number holding `paid`.
PaymentRowPeriod periodByNumberHolding(data::Session& session, Date paid)
{
    PaymentRowPeriod found;
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    // Unlike regularPeriodHolding, this goes by period number and skips no one-day or closing
    // periods; where periods overlap, the lowest number wins.
    if (periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return found;
    while (periods.next() == 0) {
        if (periods.rec().StartDate <= paid && periods.rec().EndDate >= paid) {
            found.number = static_cast<std::int16_t>(periods.rec().FiscalPeriod);
            found.label = periods.rec().Label.str();
            break;
        }
    }
    return found;
}

RowVerdict supplyPaidPeriod(data::Session& session, data::APINVPMT::Record& payment)
{
    // Rows that are not posted, or that already have a period, are left as they are, even if their
    // date is missing.
    if (payment.POSTED != 1 || payment.FPPaid != 0)
        return RowVerdict::Leave;
    if (payment.PAIDDATE == 0) {
        if (!fetchPaymentRowInvoice(session, payment.InvoiceID)) {
            // A row without date whose invoice is gone: deleted, not counted as corrected.
            if (session.access<data::APINVPMT>().tryRemove() != 0)
                tellPaymentRowStepFailed(session, " Deleting APInvPmt");
            return RowVerdict::Leave;
        }
        const data::APINV::Record& invoice = session.access<data::APINV>().rec();
        // The paid date is preferred and the invoice date stands in for it. Only if both are empty
        // does the posting period supply number, label and its end date as the payment date.
        payment.PAIDDATE = invoice.PaidDate != 0 ? invoice.PaidDate : invoice.INVOICEDATE;
        if (payment.PAIDDATE == 0) {
            payment.FPPaid = static_cast<std::int16_t>(invoice.FPPosted);
            payment.FPPaidLabel = invoice.FPPostedLabel.str();
            payment.PAIDDATE = paymentRowPeriodEnd(session, invoice.FPPosted);
        }
    }
    // Skipped when the posting period was already taken over above; otherwise the date decides.
    if (payment.FPPaid == 0) {
        const PaymentRowPeriod period = periodByNumberHolding(session, payment.PAIDDATE);
        payment.FPPaid = period.number;
        payment.FPPaidLabel = period.label;
    }
    // Last resort for a date outside all periods: the invoice's posting period. The invoice is
    // fetched only if still needed, and if it is gone the period stays 0 while the row is written
    // all the same.
    if (payment.FPPaid == 0 && fetchPaymentRowInvoice(session, payment.InvoiceID)) {
        payment.FPPaid = static_cast<std::int16_t>(session.access<data::APINV>().rec().FPPosted);
        payment.FPPaidLabel = session.access<data::APINV>().rec().FPPostedLabel.str();
    }
    return RowVerdict::Write;
}

std::string supplyPaidPeriodsCompletion(const RepairTally& tally)
{
    // A run that corrected nothing gets its own sentence instead of a count of 0.
    if (tally.fixed == 0)
        return "The program did not find any APInvPmt records|which had no Fiscal Period Paid value.";
    return "The program found and corrected " + std::to_string(tally.fixed) +
           " APInvPmt records |which had no Fiscal Period Paid value.";
}

RepairDescriptor buildSupplyPaidPeriodsRepair()
{
    RepairDescriptor repair;
    repair.title = "41. Supply APIP:FPPaid if needed";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed with Process?";
    repair.confirmation.text = "This program will look for payment records that have been posted, but are |missing "
                               "an indication of the payment date and/or payment fiscal period.|Are you sure you "
                               "wish to proceed?";
    repair.taken = {&data::APINVPMT::def()};
    repair.read = {&data::APINV::def(), &data::GLFISCAL::def()};
    repair.walks = {repairWalkInFileOrder<data::APINVPMT>(" Saving APInvPmt", supplyPaidPeriod)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = supplyPaidPeriodsCompletion;
    return repair;
}

} // namespace

RepairDescriptor createPaymentRowsRepair()
{
    // Made anew on each call, so every descriptor returned has its own map. The callbacks of both
    // walks hold the pointer, which keeps the map alive after this function returns.
    auto billed = std::make_shared<RetentionBilledByInvoice>();
    RepairDescriptor repair;
    repair.title = "13. Create APIP Records";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Create APIP Records?";
    repair.confirmation.text = "This program will search the AP Invoice file for |Paid Invoices for which there are "
                               "no corresponding |APInvPmt file records.  The program will create |new records if "
                               "needed.||Proceed?";
    repair.taken = {&data::APINVPMT::def()};
    repair.read = {&data::APINV::def(), &data::APDETAIL::def(), &data::GLFISCAL::def()};
    repair.guard = CheckSelectedForPayment;
    // The order matters: the retention sums must be complete before the first invoice is compared
    // with them.
    repair.walks = {retentionBilledWalk(billed), missingPaymentRowWalk(billed)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

const RepairDescriptor& supplyPaidPeriodsRepair()
{
    static const RepairDescriptor repair = buildSupplyPaidPeriodsRepair();
    return repair;
}

} // namespace corlane::cormisc
