/*
 * Builds two repair descriptors for the support toolbox, both aimed at the payment totals of APINV
 * rows. Each descriptor carries its prompts, the tables it takes, a walk over the invoices and a
 * completion text. The walk hands an invoice to a callback here, which changes the record in
 * memory and answers Write or Leave. The payment total callback also reads the invoice's APINVPMT
 * rows, and may rewrite some, before it settles the invoice itself.
 */
#include "cormisc/support/PaymentTotalRepairs.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/support/CheckSelectedForPayment.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

namespace {

RowVerdict fixVoidedRetentionPayments(data::Session&, data::APINV::Record& invoice)
{
    if (invoice.Voided == 0 || invoice.Retention == Decimal(0))
        return RowVerdict::Leave;
    if (invoice.RetentionBillingsApplied != Decimal(invoice.Retention) ||
        invoice.Payments != Decimal(invoice.ApprovedAmount))
        return RowVerdict::Leave;
    invoice.Payments = Decimal(invoice.ApprovedAmount) - Decimal(invoice.RetentionBillingsApplied);
    return RowVerdict::Write;
}

std::string voidedRetentionCompletion(const RepairTally& tally)
{
    // Whole division: 4 fixed invoices are told as 2, and the wording below follows the halved
    // number.
    const std::int64_t pairs = tally.fixed / 2;
    if (pairs == 0)
        return "No invoices meeting the criteria were found.";
    if (pairs == 1)
        return "One invoice meeting the criteria was found and fixed.";
    return std::to_string(pairs) + " invoices meeting the criteria were found and fixed.";
}

RepairDescriptor buildVoidedRetentionPaymentsRepair()
{
    RepairDescriptor repair;
    repair.title = "10. Repair AmountPaid field for voided AP Invoices";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Fixing Voided AP Invoices";
    repair.confirmation.text = "This utility will fix the PaymentAmount field for Accounts |Payable Invoice with "
                               "Retention that have been voided using |the AP Invoice Voiding program.|Are you sure "
                               "you want to proceed?";
    repair.confirmation.yesIsDefault = true;
    // In one transaction like every other repair: another station's hold changes nothing.
    repair.taken = {&data::APINV::def()};
    repair.walks = {repairWalkInFileOrder<data::APINV>(" Saving APInv", fixVoidedRetentionPayments)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = voidedRetentionCompletion;
    return repair;
}

void tellPaymentRowNotSaved(data::Session& session)
{
    Message failure;
    failure.text = session.errorText() + " Saving APInvPmt";
    session.context().messages().ask(failure);
}

// Both conditions must hold. With 1000.00 approved, 20.00 discount and 100.00 retention, payments
// must be exactly 880.00 and the retention billed exactly 100.00; the tests are for equality, so
// an overpayment does not pass either.
bool invoiceIsPaid(const data::APINV::Record& invoice)
{
    return Decimal(invoice.ApprovedAmount) - Decimal(invoice.DiscountTaken) - Decimal(invoice.Retention) ==
               Decimal(invoice.Payments) &&
           invoice.RetentionBillingsApplied == Decimal(invoice.Retention);
}

RowVerdict recalculatePaymentTotals(data::Session& session, data::APINV::Record& invoice)
{
    Decimal paid(0);
    Decimal discount(0);
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    // InvoiceID has to be set after the clear and before setPrefix, whose one key field confines
    // the walk to this invoice's rows. An invoice without rows ends with both sums at zero.
    payments.clear();
    payments.rec().InvoiceID = invoice.InvoiceID;
    if (payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) == 0) {
        while (payments.next() == 0) {
            data::APINVPMT::Record& payment = payments.rec();
            // A row of -100.00 with a discount of 2.00 gets -2.00, so that it offsets a row of
            // 100.00 and 2.00 in both sums. This stands before the posted test, so unposted rows
            // are corrected too.
            if (payment.AMOUNTPAID < Decimal(0) && payment.DISCOUNTTAKEN > Decimal(0)) {
                payment.DISCOUNTTAKEN = Decimal(0) - Decimal(payment.DISCOUNTTAKEN);
                if (payments.tryUpdate() != 0)
                    tellPaymentRowNotSaved(session);
            }
            // A printed check waiting for its posting is the invoice's pending payment, not yet
            // one of its payments: the check posting adds it, so counting it here would pay the
            // invoice twice.
            if (payment.POSTED != 1)
                continue;
            paid = paid + Decimal(payment.AMOUNTPAID);
            discount = discount + Decimal(payment.DISCOUNTTAKEN);
        }
    }
    // An invoice whose two totals already agree is left as it is, pay status included.
    if (invoice.Payments == paid && invoice.DiscountTaken == discount)
        return RowVerdict::Leave;
    invoice.Payments = paid;
    invoice.DiscountTaken = discount;
    // invoiceIsPaid reads the record, so the new totals must be stored before it is called.
    invoice.PayStatusFlag = invoiceIsPaid(invoice) ? "P" : "O";
    return RowVerdict::Write;
}

std::string paymentTotalsCompletion(const RepairTally& tally)
{
    if (tally.fixed == 0)
        return "The program did not find any invoices which had incorrect |API:Payments or API:DiscountTaken "
               "amounts.";
    return "The program found and corrected " + std::to_string(tally.fixed) +
           " invoices which had|had incorrect API:Payments or API:DiscountTaken amounts.";
}

RepairDescriptor buildPaymentTotalsRepair()
{
    RepairDescriptor repair;
    repair.title = "39. Recalc AP Payments and Discounts Taken";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed with Process?";
    repair.confirmation.text = "This program will recalculate the API:Payments and |API:DiscountTaken amounts from "
                               "the APInvPmt records.|Are you sure you wish to proceed?";
    // The payment rows are taken as well because the walk may rewrite their discounts.
    repair.taken = {&data::APINV::def(), &data::APINVPMT::def()};
    repair.guard = CheckSelectedForPayment;
    repair.walks = {repairWalkInFileOrder<data::APINV>(" Saving APInv", recalculatePaymentTotals)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = paymentTotalsCompletion;
    return repair;
}

} // namespace

const RepairDescriptor& voidedRetentionPaymentsRepair()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const RepairDescriptor repair = buildVoidedRetentionPaymentsRepair();
    return repair;
}

const RepairDescriptor& paymentTotalsRepair()
{
    static const RepairDescriptor repair = buildPaymentTotalsRepair();
    return repair;
}

} // namespace corlane::cormisc
