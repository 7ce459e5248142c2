/*
 * Fills the AP invoice viewer's lists from the line and payment tables. Each loader collects its
 * rows in a local vector and hands them over only when the read has run to its end, so a read
 * error leaves the caller's lists and totals alone. Tables are shared through the session, so
 * lookups that could move a table being read wait for a second pass over the collected rows. Lines
 * and payments are read by the invoice's key, while the retention list goes through all stored
 * lines.
 */
#include "cormisc/overview/payables/InvoiceViewerLists.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payables/PaymentCheckColumns.h"
#include "cormisc/overview/payables/PaymentCleared.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

int loadInvoiceLines(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceLineRow>& rows)
{
    data::Table<data::APDETAIL>& lines = readyTable<data::APDETAIL>(session);
    std::vector<InvoiceLineRow> read;
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    int code = lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1);
    // The loop ends only on a code other than 0. RecordNotAvailable is the normal end, so an
    // invoice without lines gives an empty list and 0.
    while (code == 0 && (code = lines.tryNext()) == 0) {
        const data::APDETAIL::Record& line = lines.rec();
        // The values go in by position and must follow the member order of InvoiceLineRow. Six
        // neighbouring members are Decimal, so two swapped amounts would still compile.
        read.push_back({line.DetailID, line.Quantity, line.UnitCost, line.Amount, line.TaxAmount, line.FreightAmount,
                        line.TotalAmount, invoiceLineDistribution(line), clip(line.Description.str())});
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    return 0;
}

int loadInvoicePayments(data::Session& session, std::uint32_t invoiceId, std::int32_t vendorId,
                        std::vector<InvoicePaymentRow>& rows, PaymentTotals& totals)
{
    data::Table<data::APINVPMT>& payments = readyTable<data::APINVPMT>(session);
    std::vector<InvoicePaymentRow> read;
    // What the second pass needs to look up a payment's check but the row does not hold. `checks`
    // and `read` grow together, so the same index means the same payment.
    struct Check {
        std::string checkNo;
        std::int32_t journalNo;
        std::int32_t coPayee;
    };
    std::vector<Check> checks;
    PaymentTotals summed;
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    int code = payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
    while (code == 0 && (code = payments.tryNext()) == 0) {
        const data::APINVPMT::Record& payment = payments.rec();
        const PaymentRowAmounts amounts = paymentRowAmounts(payment);
        read.push_back({payment.RecordID, payment.PAIDDATE, clip(amounts.checkNo), clip(payment.FPPaidLabel.str()),
                        clip(payment.CheckingAccount.str()), paymentClearedText(session, payment.GLTID),
                        amounts.selected, amounts.paid, {}, {}});
        // The check number comes from the record and not from `amounts`, where a row that isn't
        // posted has the word "Selected" in its place.
        checks.push_back({clip(payment.CheckNo.str()), payment.PaidJournalNo, payment.CoPayee});
        addPaymentToTotals(summed, payment);
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // The checks are looked at once the invoice's own rows are read: their reads move the
    // payment table.
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i].fullCheck = fullCheckAmount(session, checks[i].checkNo, checks[i].journalNo, vendorId);
        read[i].coPayee = coPayeeText(session, checks[i].coPayee);
    }
    rows = std::move(read);
    totals = summed;
    return 0;
}

int loadRetentionInvoices(data::Session& session, std::uint32_t invoiceId, std::vector<RetentionInvoiceRow>& rows,
                          Decimal& total)
{
    data::Table<data::APDETAIL>& lines = readyTable<data::APDETAIL>(session);
    std::vector<RetentionInvoiceRow> read;
    Decimal summed;
    lines.clear();
    // No key is set up for RecInvID here, so each stored line is read and tested, and the time
    // taken grows with the whole table.
    int code = lines.setStored();
    while (code == 0 && (code = lines.tryNext()) == 0) {
        const data::APDETAIL::Record& line = lines.rec();
        // Zero means that the line reconciles nothing. Testing it first keeps an invoiceId of 0
        // from matching all such lines.
        if (line.RecInvID == 0 || static_cast<std::uint32_t>(line.RecInvID) != invoiceId)
            continue;
        // InvoiceID here is the invoice the line stands on, not the one asked for. The blanks and
        // zeros are filled in from that invoice below.
        read.push_back({line.DetailID, line.InvoiceID, "", 0, 0, line.AmtRec, "", 0, ""});
        summed += line.AmtRec;
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    data::Table<data::APINVALIAS>& others = readyTable<data::APINVALIAS>(session);
    for (RetentionInvoiceRow& row : read) {
        others.clear();
        others.rec().InvoiceID = row.invoiceId;
        // A row whose invoice isn't found stays in the list with blank details, and its amount is
        // still part of the total.
        if (others.tryFetch(data::APINVALIAS::KeyInvoiceID) != 0)
            continue;
        row.invoiceNo = clip(sub(others.rec().InvoiceNo.str(), 1, 20));
        row.invoiceDate = others.rec().INVOICEDATE;
        row.dueDate = others.rec().DueDate;
        row.status = retentionInvoiceStatus(others.rec().PayStatusFlag.str());
        row.paidDate = others.rec().PaidDate;
        row.checkNo = clip(others.rec().CheckNo.str());
    }
    rows = std::move(read);
    total = summed;
    return 0;
}

} // namespace corlane::cormisc
