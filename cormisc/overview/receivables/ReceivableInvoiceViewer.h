#pragma once
// What the AR invoice viewer shows of one invoice: its amounts as the viewer's boxes add them
// up, the ship-to and job lines, the tax prompts, the day its journal was posted, and the rows of
// its Invoice Detail, Receipts and Commissions tabs with whether those tabs have content.

#include "cordata/tables/ARINV.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct InvoiceViewerAmounts {
    Decimal net;                 // the gross amount less the retention
    Decimal received;            // what was received less its retention part
    Decimal open;                // the open amount, the retention still held kept out
    Decimal openRetention;
    Decimal reconciledRetention; // retention received and retention billed since
    Decimal tax;                 // the five taxes
    Decimal subtotal;            // the amount less profit, misc charges, freight and taxes
};
InvoiceViewerAmounts invoiceViewerAmounts(const data::ARINV::Record& invoice);

// Progress (2) and retention (3) billings show the billing layout; every other type the trade one.
bool invoiceIsBilling(const data::ARINV::Record& invoice);

// "None" without a ship-to name, else its first 25 characters; the city line is blank without one.
std::string shipToNameLine(const data::ARINV::Record& invoice);
std::string shipToCityLine(const data::ARINV::Record& invoice);

// The prompts of the tax amounts, "Sales Tax:" and "Tax:" unless the invoice names its tax code:
// then "Sales Tax (CODE):" for a progress billing, "Tax (CODE):" for any other type.
struct InvoiceTaxPrompts {
    std::string billing = "Sales Tax:";
    std::string trade = "Tax:";
};
InvoiceTaxPrompts invoiceTaxPrompts(const data::ARINV::Record& invoice);

// "(JOB) Job name" of the billing's job, cut at 60; blank when the job is not found.
std::string invoiceJobLine(data::Session& session, const std::string& jobId);
// The day the journal was posted, 0 when no ledger line of it is found.
Date invoiceJournalPostingDate(data::Session& session, std::int32_t journalNo);

struct InvoiceDetailLine {
    std::string description;
    Decimal quantity;
    Decimal amount;
    std::uint32_t detailId = 0;
    std::int32_t sequenceNo = 0;
};
// The invoice's lines in key order, text-only lines left out; 0 or the error code of a failed read.
int listInvoiceDetailLines(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceDetailLine>& rows);

struct InvoiceReceiptLine {
    std::string depositRef;
    Date receiptDate = 0;
    std::string checkNumber;
    Decimal amount; // applied to this invoice, retention included
    std::string cashAccount;
    std::uint32_t recordId = 0;
    std::int32_t receiptNumber = 0;
};
// The posted receipts applied to the invoice.
int listInvoiceReceipts(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceReceiptLine>& rows);

struct InvoiceCommissionLine {
    std::string employeeInfo; // "(12) Full Name", cut at 40; the id alone for an employee gone
    Decimal amount;
    std::int32_t commissionId = 0;
};
// The commissions booked on the invoice once it posted.
int listInvoiceCommissions(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceCommissionLine>& rows);

// Whether the invoice has any application of a receipt and any commission, posted or not (the
// tabs' captions are bold then).
struct InvoiceTabContents {
    bool receipts = false;
    bool commissions = false;
};
int readInvoiceTabContents(data::Session& session, std::uint32_t invoiceId, InvoiceTabContents& contents);

} // namespace corlane::cormisc
