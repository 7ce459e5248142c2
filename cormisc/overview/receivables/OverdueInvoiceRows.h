#pragma once
// The window of overdue invoices by customer and aging period: which customers the figure the
// company overview handed over lists, what each of the selected customer's invoices shows, the
// customer's total, and the texts that change with the figure.

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/overview/company/OverviewFigures.h"
#include "cormisc/overview/receivables/ReceivableRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The customer's flag for the figure: Aging0 ... Aging5, Mtd for 11, YtdFlag for 12.
bool customerFlaggedForPeriod(const data::ARCUST::Record& customer, int index);

struct OverdueInvoiceFigures {
    Decimal openAmount;     // "Amount Due" ("Amount" for 11 and 12)
    Decimal openRetention;
};
// 0 to 5: the open amount and open retention; 11 and 12: the gross amount less retention
// received and retention billed, beside the open retention.
OverdueInvoiceFigures overdueInvoiceFigures(const data::ARINV::Record& invoice, int index);

// What the window shows for its figure, fixed when it opens.
struct OverduePeriodView {
    std::string heading;          // blank: the window's own
    std::string title;            // blank: the window's own
    std::string agingDesc;        // the bucket's description; blank for 0, 11 and 12
    bool agingDescHidden = false;
    std::string amountHeader = "Amount Due";
    std::string retentionHeader = "Open Retention";
    Decimal totalAllCustomers;    // as the company overview stored it
};
OverduePeriodView overduePeriodView(int index, const OverviewFigures& company);

struct PeriodInvoiceRow {
    data::ARINV::Record invoice;
    OverdueInvoiceFigures figures;
};
// The selected customer's invoices of the figure by invoice number, each with its figures, and
// their total; answers 0 or the error code of a read that failed.
int listOverdueInvoices(data::Session& session, std::uint32_t customerId, const ReceivableSelection& selection,
                        std::vector<PeriodInvoiceRow>& rows, Decimal& total);

// "Invoices To Customer (12) Acme Overdue 1-30 Days".
std::string overdueInvoicesSendToTitle(std::uint32_t customerId, const std::string& name,
                                       const std::string& agingDesc);

} // namespace corlane::cormisc
