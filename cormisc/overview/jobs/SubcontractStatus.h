#pragma once
// Where one subcontract of a job stands: every AP invoice entered against the job and the
// subcontract's cost code (posted or not, voided or not) with its gross, retention, backcharge,
// net and paid amounts and their totals, and the change-order lines of the cost code with their
// change orders' descriptions.

#include "cordata/tables/JCCOST.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct SubcontractInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::string invoiceNo; // the first 10 characters
    Date invoiceDate = 0;
    Decimal gross;             // approved amount + backcharged
    Decimal originalRetention; // the retention held
    Decimal remainingRetention; // retention less the retention billings applied
    Decimal backcharged;
    Decimal net;  // approved amount less retention
    Decimal paid; // payments + retention payments
};

struct SubcontractInvoiceTotals {
    Decimal gross, originalRetention, remainingRetention, backcharged, net, paid;
    std::size_t count = 0;
};

// The invoices whose job is the line's job and whose cost code is the line's entry mask, in
// invoice order. Answers 0 or the error of the read that failed, leaving `rows` and `totals` as
// they were.
int loadSubcontractInvoices(data::Session& session, const data::JCCOST::Record& line,
                            std::vector<SubcontractInvoiceRow>& rows, SubcontractInvoiceTotals& totals);

struct SubcontractChangeOrderRow {
    std::string changeOrderId;
    std::string description; // its change order's, the first 30 characters
    Decimal amount;          // the line's budget revision
};

// The change-order lines of the line's job whose cost code is the line's entry mask, in key
// order. Answers 0 or the error of the read that failed.
int loadSubcontractChangeOrders(data::Session& session, const data::JCCOST::Record& line,
                                std::vector<SubcontractChangeOrderRow>& rows);

// "Salem, OR  97301".
std::string subcontractCityStateZip(const std::string& city, const std::string& state, const std::string& zip);

} // namespace corlane::cormisc
