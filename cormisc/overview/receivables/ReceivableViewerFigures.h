#pragma once
// The figures of the receivables windows that show one job's invoices and one customer: a job
// invoice row and the job's totals, the customer viewer's aging figures, city line, caption and
// type.

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/overview/receivables/ReceivableRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobInvoiceTotals {
    std::int64_t count = 0;
    Decimal originalAmount;   // the invoices' amounts
    Decimal originalRetention;
    Decimal openAmount;       // the gross amounts less what was paid and granted, retention kept in
    Decimal openRetention;
};
// Every invoice of the job by the job key, paid, zero and voided ones too; 0 or the error code
// of a read that failed.
int listJobInvoices(data::Session& session, const std::string& jobId, std::vector<data::ARINV::Record>& rows);
// The totals of those invoices. The open-amount total counts a
// kind-2 invoice's taxes as its Open Amount cells do, but keeps the retention still held.
int computeJobInvoiceTotals(data::Session& session, const std::string& jobId, JobInvoiceTotals& totals);

struct CustomerViewerFigures {
    Decimal totalOpen;
    Decimal currentOpen;
    std::array<Decimal, 5> aging{};
    Decimal unreconciledReceipts;
};
// The customer viewer's figures: each invoice whose amount exceeds what was paid on it, posted or
// not, counts its gross amount less what was paid and granted and the retention still held; an
// invoice due today is in the first period; unapplied receipts (miscellaneous ones left out,
// voided ones read like any other) lower "Current", not the total.
int computeCustomerViewerFigures(data::Session& session, std::uint32_t customerId, Date today,
                                 const AgingLimits& limits, CustomerViewerFigures& figures);

// Listed in the viewer's "Open Invoices": posted, with an open amount.
bool customerViewerListsInvoice(const data::ARINV::Record& invoice);

// The viewer's "Open Invoices": the customer's invoices by invoice number that it lists.
int listCustomerViewerInvoices(data::Session& session, std::uint32_t customerId, std::vector<data::ARINV::Record>& rows);

// Writes the customer's attachments flag alone, when it changed (another station's changes to
// the customer stay); 0 or the error code of the step that failed.
int writeCustomerAttachmentsFlag(data::Session& session, std::uint32_t customerId, std::uint8_t attachments);

// "City, ST  ZIP", or "ST  ZIP" without a city, cut at `width` (the state and ZIP padded as
// stored).
std::string cityStateZipLine(const std::string& city, const std::string& state, const std::string& zip, int width);
// The customer's city line, cut at 30 unless the window says otherwise.
std::string customerCityLine(const data::ARCUST::Record& customer, int width = 30);
// "Customer 12 - Acme", cut at 50.
std::string customerCaptionText(const data::ARCUST::Record& customer);
// "Open Item" for the type "O", "Balance Forward" otherwise.
std::string customerTypeDescription(const data::ARCUST::Record& customer);

} // namespace corlane::cormisc
