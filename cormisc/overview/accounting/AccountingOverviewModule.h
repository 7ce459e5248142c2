#pragma once
// The accounting overview's values for the whole program: the figures of the last computation,
// the periods the windows hand each other, and the suspect transactions of the last scan.

#include "cormisc/overview/accounting/BalanceBackFigures.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/SuspectTransaction.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The rows of the diagnostic lists of BrowseTestQ; nothing in the library fills them.
struct TestQueueRow {
    std::uint32_t vendor = 0;
    std::uint32_t invoice = 0;
    Decimal trade, retention, subcontract;
};

struct AccountingOverviewModule {
    // The values the overview and its general-ledger drill-downs (the period selection, the
    // transaction list, the account detail, the adjusting entry) hand each other.
    GLDrillDownModule drillDown;
    BalanceBackSelection selection;
    BalanceBackFigures figures;
    // The receipt voids, by the voided receipt's number; read once when the window opens.
    std::map<std::int32_t, ReceiptVoid> receiptVoids;

    std::uint32_t TrialBalanceFP = 0;
    std::string TBFiscalDesc;
    std::string FPFromDesc, FPToDesc, APARFPDesc;
    std::string DetailAccount;
    std::uint16_t FirstFP = 0, LastFP = 0;
    bool FPSelectionCancelled = false;
    std::string APARPeriodText; // 50
    std::string JobPeriodText;  // 100

    char SuspectScanKind = ' '; // 'R', 'P' or 'J': the scan that filled TroubleQueue
    std::vector<SuspectTransaction> TroubleQueue;

    std::vector<TestQueueRow> TestQueue, TestQueueByVendor;
    Decimal TQTotalAmt, TQTotalSub, TQTotalRet;
};

} // namespace corlane::cormisc
