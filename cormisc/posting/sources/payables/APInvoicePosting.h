#pragma once
// The work of APdetail on one invoice, split by step group over the APdetail*.cpp files:
//
//   APdetail.cpp            the invoice: PO reconciliation, posted stamp, pay in full, the
//                           amortisation schedules moved over, the vendor
//   APdetailLines.cpp       the line loop: each line's ledger line prepared, its amount, side
//                           and kind, its subsidiary work, the line added (or merged)
//   APdetailRetention.cpp   a retention invoice's release of its subcontract invoices' retention
//   APdetailJobCost.cpp     job lines and their change-order lines
//   APdetailAccounts.cpp    equipment lines and ledger-account lines
//   APdetailInventory.cpp   inventory lines: purchase layers, stock, the run's ticket
//   APdetailBackCharge.cpp  the back-charge line
//   APdetailPayables.cpp    the payables and vendor balance, or the payment line
//
// The record buffers carry the invoice (APINV), the line (APDETAIL) and the ledger line being
// built (GLTRANS) from step to step, as the callers set them.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

#include "runtime/Decimal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

class RunControl;

// The line marks the run holds written (APdetailLines.cpp).
void writeHeldLineMarks(PostingRun& run, PayablesWork& work);

class APInvoicePosting {
public:
    APInvoicePosting(PostingRun& run, RunControl& control, PayablesWork& work);

    int post();

private:
    // APdetail.cpp
    void startInvoice();
    void stampInvoice();
    void takeBatchInvoiceId();
    void moveAmortisation();
    void readVendor();
    std::uint8_t postType() const;

    // APdetailLines.cpp
    void postLines();
    std::vector<std::int32_t> linesOfInvoice();
    bool fetchLine(std::int32_t detailId);
    void takePurchaseOrderLine();
    void markLine();
    void postLine();
    void prepareLedgerLine();
    void takeLineAmount();
    void setSide(const Decimal& amount, const Decimal& quantity);
    void postSubsidiary();
    // `beforeAdd` runs when the line is to be added on its own, just before it is.
    void addLedgerLine(std::string_view failure, std::string_view tag, const std::function<void()>& beforeAdd = {});

    // APdetailRetention.cpp
    void releaseRetention();
    void checkReleasedTotal();

    // APdetailJobCost.cpp
    void chargeJobLine();
    bool chargeChangeOrder(std::int32_t codId, std::string_view changeOrder, const Decimal& quantity,
                           std::string_view idName, std::string_view readTag, std::string_view writeTag,
                           std::string_view readCode, std::string_view writeCode);
    void takeJobCodes();
    void applyBurden(const Decimal& units);

    // APdetailAccounts.cpp
    void chargeEquipmentLine();
    void chargeAccountLine();
    void sendToMissingAccounts();

    // APdetailInventory.cpp
    void postInventoryLine();
    void openTicket();
    bool readItem();
    void convertQuantity();
    void fillPurchaseOrderLayers();
    void fillShortLayers();
    void addNewLayer();
    void stampLayer();
    bool fetchLayer(std::int32_t purchaseId);
    void updateLayer(std::string_view tag);
    void takeRestIntoLayer(std::string_view layerTag, std::string_view itemTag);
    void writeItem(std::string_view tag);
    void raiseStock();
    void reconcileStock();
    void addTicketDetail();
    void takeInventoryAccount(bool itemFound);
    std::string itemText() const;

    // APdetailBackCharge.cpp
    void postBackCharge();
    bool backChargeToJob(std::string& account);

    // APdetailPayables.cpp
    void postPayables();
    bool endsWithPayment() const;
    void addPayables();
    void addToPayable(std::string_view accountName, std::string_view tag, FixedText& account,
                      std::size_t control, std::vector<APPayableEntry>& queue, const Decimal& amount);
    void raiseVendorBalance(std::string_view readTag, std::string_view writeTag);
    int fetchInvoiceVendor();
    data::APVENDOR::Record* invoiceVendor(int& code);
    void writeInvoiceVendor(std::string_view writeTag);
    void markReleasedPaid();
    void postPayment();
    void postPaymentRows();
    void payVendor();
    void releasePaidRetention();
    void writePaymentLine();

    std::string invoiceReference() const; // "APIB:InvoiceID=" batch id " (" posted id ")"

    PostingRun& run_;
    RunControl& control_;
    PayablesWork& work_;
    int stop_ = 0;
    // The invoice's vendor is in the APVENDOR buffer as its start read it: nothing the invoice's
    // lines post reads or writes vendors, so its end writes that row without reading it again.
    bool vendorAsRead_ = false;

    // The line being posted.
    char kind_ = 'T';                 // the invoice's type: T, S or R
    bool lineFromPurchaseOrder_ = false; // its item is on a PO line the invoice reconciled
    std::int32_t receiptDetailId_ = 0;
    Decimal convertedQuantity_;       // an inventory line's quantity in the stocking unit
};

} // namespace corlane::cormisc
