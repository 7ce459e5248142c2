#pragma once
// The rows of the "Accounts Payable Overview" list: the invoices whose pay status is open or
// ready ("O" or "R", in either case), voided ones only while they are not hidden, in the order of
// pay status, vendor and invoice number, each with its vendor's name, open amount, open
// retention, icons and discount colour.

#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayablesOverviewRow {
    std::uint32_t invoiceId = 0;
    std::uint32_t vendorId = 0;
    std::string vendorName;
    std::string jobId;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    Decimal discount;
    Date discountExpires = 0;
    Decimal amount;
    Decimal retention;
    Decimal openAmount;
    Decimal openRetention;
    std::string payStatus;
    int holdIcon = IconBlank;
    int attachmentIcon = IconBlank;
    DiscountColour discountColour = DiscountColour::Default;
};

bool payablesOverviewListed(const data::APINV::Record& invoice, bool hideVoided);

// The listed rows; the read's error code, `rows` left as they were on a failure.
int loadPayablesOverviewList(data::Session& session, bool hideVoided, Date today,
                             std::vector<PayablesOverviewRow>& rows);

// The list's record count, counted by the store without reading the invoices. The read's error
// code; `count` left as it was on a failure.
int countPayablesOverviewList(data::Session& session, bool hideVoided, std::int64_t& count);

// The AP total and the open-retention total of the company overview's stored figures for the
// fiscal period; zero both without a row for it.
struct PayablesOverviewTotals {
    Decimal openTotal;
    Decimal openRetention;
};
PayablesOverviewTotals payablesOverviewTotals(data::Session& session, std::uint32_t fiscalPeriod);

} // namespace corlane::cormisc
