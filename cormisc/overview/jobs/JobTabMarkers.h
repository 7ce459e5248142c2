#pragma once
// Which captions of the one-job overview show in bold: a tab or inner tab is bold while it has
// something to show for the job.

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobTabMarkers {
    bool apInvoices = false;     // "AP Invoices" and its "All Invoices"
    bool apOpenInvoices = false; // "Open Invoices" of the AP tab
    bool arInvoices = false;     // "AR Billings" and its "All Invoices"
    bool arOpenInvoices = false;
    bool receipts = false;
    bool purchaseOrders = false; // "POs" and "All Purchase Orders"
    bool openPurchaseOrders = false;
    bool subcontracts = false;   // a cost line of type "S"
    bool notes = false;          // a note filed under "JCHeader" and the job id
};

// The markers of the job; a read that fails leaves its captions regular.
JobTabMarkers readJobTabMarkers(data::Session& session, std::string_view jobId);

} // namespace corlane::cormisc
