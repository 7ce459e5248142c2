#pragma once
// The purchase order of the AP invoice in the APINV buffer reconciled with the invoice: every
// order line that received goods or work on the invoice (its POREC row) is marked invoiced by
// the receipt's quantity and amount, a job line's commitment on its job cost code is relieved by
// the received value, an inventory line's stock received before the invoice is taken back out
// of stock (the invoice's own inventory line puts it into layers at the invoiced cost), the
// lines' and the order's statuses are recomputed and every reconciled line is added to
// `helperQue` (which the caller empties at the start of each invoice).
//
// An invoice void (posting type 14) runs the reversing steps: the receipt is found through the
// voided invoice that `apInvAPIPque` pairs with the reversing one, the commitment and stock on
// order come back, the reconciled figures go down and the receipt is deleted or moved to the
// batch invoice in the APINVB buffer (DECIMALVARIABLE 1 or more). An automatic-check void (10)
// deletes or moves its receipts by the APVOID buffer's void mode.
//
// Every failure is logged and the work goes on. An order that cannot be read is never written:
// its lines are walked, but no other order's row takes their figures. Answers the run's stop
// flag (0).
//
// The steps live in their own files:
//   APPurchaseOrderReconciliation.cpp  the order, the walk of its lines, figures and statuses
//   APPurchaseOrderCommitment.cpp      a job line's commitment relief
//   APPurchaseOrderStock.cpp           an inventory line's stock and quantities on order

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

int ReconcileAPPurchaseOrder(PostingRun& run, PayablesWork& work);

class APPurchaseOrderReconciliation {
public:
    APPurchaseOrderReconciliation(PostingRun& run, PayablesWork& work);
    int reconcile();

private:
    // APPurchaseOrderReconciliation.cpp
    bool readOrder();
    void reconcileLine();
    bool receiptInvoiceId(std::int32_t& invoiceId);
    bool readReceipt(std::int32_t invoiceId);
    void countOpenLine();
    void changeReconciledFigures();
    void settleVoidedReceipt();
    void settleCheckVoidReceipt();
    void setLineStatus();
    void setVoidedLineStatus();
    void setLineStatusByQuantity();
    void setLineStatusByAmount();
    void lineFullyReconciled();
    void lineStillOpen();
    void writeLine();
    void setOrderStatus();
    bool invoiceVoid() const;
    bool checkVoid() const;

    // APPurchaseOrderCommitment.cpp
    void relieveCommitment();
    void relieveChangeOrder(const std::string& costLine);

    // APPurchaseOrderStock.cpp
    void relieveStock();
    bool readStockItem();
    void readConversionFactor();
    void takeBackFromStockRow();
    void addStockRow();

    PostingRun& run_;
    PayablesWork& work_;
    int stop_ = 0;
    bool orderFound_ = false;
};

} // namespace corlane::cormisc
