#pragma once
// The rows of the accounts receivable overview: the customers that owe money by the flags the
// company overview's calculation stored, and each customer's figures computed afresh from its
// invoices and receipts when its row is built.

#include "cordata/tables/ARCUST.h"
#include "cormisc/overview/company/OverviewFigures.h"
#include "cormisc/overview/receivables/ReceivableRules.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CustomerOverviewFigures {
    Decimal amountOpen;               // open amounts less unapplied receipts
    Decimal currentOpen;              // not yet past due
    std::array<Decimal, 4> aging{};   // buckets 1, 2, 3, and everything older than P3
    Decimal openRetention;
};

// Listed while any of the customer's six aging flags is set, or every customer with `showAll`.
bool customerListedInOverview(const data::ARCUST::Record& customer, bool showAll);

// Every invoice of the customer, voided or not, whose open amount or open retention is not 0,
// into its column by the cascade (stopping after P3); then every receipt of the customer that is
// neither miscellaneous nor voided lowers the total by what it leaves unapplied. The answer is 0
// or the error code of a read that failed.
int computeCustomerOverviewFigures(data::Session& session, std::uint32_t customerId, Date today,
                                   const AgingLimits& limits, CustomerOverviewFigures& figures);

// The headers of the columns Current to the last past-due column: "Current", the company
// overview's descriptions of buckets 1 to 3, and P3+1 followed by "+ Days".
std::array<std::string, 5> customerOverviewAgingHeaders(const OverviewFigures& company);
// The company's total of the last column: its bucket-4 and bucket-5 totals.
Decimal customerOverviewLastColumnTotal(const OverviewFigures& company);

struct CustomerOverviewRow {
    std::uint32_t customerId = 0;
    std::string name;
    bool attachments = false;
    std::string email;
    std::string contact;
    CustomerOverviewFigures figures;
};

// The list's pass: every listed customer by name, each with its figures; answers the number of
// rows in `count`, and 0 or the error code of a read that failed.
int listCustomerOverviewRows(data::Session& session, bool showAll, Date today, const AgingLimits& limits,
                             const std::function<void(const CustomerOverviewRow&)>& each, std::int64_t& count);

} // namespace corlane::cormisc
