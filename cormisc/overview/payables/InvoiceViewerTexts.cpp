/*
 * Works out the viewer's texts and amounts from records passed in, without reading a table or
 * keeping state. The list loaders call these functions for each row, and addPaymentToTotals adds
 * up in the caller's totals, which therefore have to start at zero.
 */
#include "cormisc/overview/payables/InvoiceViewerTexts.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string invoiceVoidMessage(const data::APINV::Record& invoice)
{
    if (invoice.Voided == 0)
        return "";
    // Voided holds an invoice id, and its size tells the direction: invoice 900 with 850 voids the
    // earlier 850, while invoice 850 with 900 was itself voided.
    if (invoice.Voided > 0 && static_cast<std::uint32_t>(invoice.Voided) < invoice.InvoiceID)
        return "This Invoice Voids a Prior Invoice (reference #" + std::to_string(invoice.Voided) + ").";
    std::string text = "This Invoice was Voided.";
    const std::string reason = clip(invoice.VoidReason.str());
    if (!reason.empty())
        text += " Reason: " + reason;
    // The fixed wording takes 33 of the 50 characters, so at most 17 of the reason are shown.
    return clip(sub(text, 1, 50));
}

std::string invoiceLineDistribution(const data::APDETAIL::Record& line)
{
    const std::string type = clip(line.DetailType.str());
    std::string text;
    if (type == "G/L Account") {
        text = "Account " + line.ControlAccount.str();
    } else if (type == "Job") {
        text = "Job " + clip(line.JobID.str()) + ", Code " + clip(line.CostCode.str());
        if (!clip(line.ChangeOrder.str()).empty())
            text += ", CO " + line.ChangeOrder.str();
    } else if (type == "Inventory") {
        text = "Inv. Item " + line.ItemID.str();
    } else {
        // Any other DetailType, a blank one included, is shown as equipment.
        text = "Equip. " + clip(line.EquipmentID.str()) + ", Code " + clip(line.CostCategory.str());
    }
    return clip(sub(text, 1, 30));
}

std::string retentionInvoiceStatus(const std::string& payStatus)
{
    const std::string status = clip(payStatus);
    if (status == "O")
        return "Open";
    if (status == "R")
        return "Selected";
    if (status == "P")
        return "Paid";
    return status;
}

PaymentRowAmounts paymentRowAmounts(const data::APINVPMT::Record& payment)
{
    // A payment of 100 with 10 retention shows 110, under paid when posted and under selected when
    // not.
    const Decimal amount = payment.AMOUNTPAID + payment.RETENTIONPAID;
    if (payment.POSTED == 1)
        return {payment.CheckNo.str(), Decimal(), amount};
    return {"Selected", amount, Decimal()};
}

void addPaymentToTotals(PaymentTotals& totals, const data::APINVPMT::Record& payment)
{
    // A posted 100 with 10 retention adds 10 here and 10 to postedRetention; an unposted 50 with 5
    // adds 5 here and 55 to selected.
    totals.retentionPaid += payment.RETENTIONPAID;
    if (payment.POSTED == 1)
        totals.postedRetention += payment.RETENTIONPAID;
    else
        totals.selected += payment.AMOUNTPAID + payment.RETENTIONPAID;
}

} // namespace corlane::cormisc
