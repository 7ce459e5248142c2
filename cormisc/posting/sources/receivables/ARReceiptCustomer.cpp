// The receipt's card authorisations, its customer's figures and the job figures of a receipt.

#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/MakeCSAuth.h"

#include <vector>

namespace corlane::cormisc {

std::string receiptSuffix(const ReceiptWork& receipt)
{
    return std::to_string(receipt.PostedReceiptNumber) + " (" + std::to_string(receipt.BatchReceiptNumber) + ")";
}

// Every authorisation of the batch receipt is filed under the posted one; a batch row whose
// posted row could not be written stays, so that no authorisation is lost.
void fileReceiptAuthorisations(PostingRun& run, const ReceiptWork& receipt)
{
    data::Table<data::CSAUTHB>& batchRows = run.session.access<data::CSAUTHB>();
    std::vector<std::int32_t> ids;
    batchRows.clear();
    batchRows.rec().ReceiptID = receipt.BatchReceiptNumber;
    if (batchRows.setPrefix(data::CSAUTHB::KeyReceiptID, 1) == 0)
        while (batchRows.tryNext() == 0)
            ids.push_back(batchRows.rec().RecordID);
    for (const std::int32_t id : ids) {
        batchRows.clear();
        batchRows.rec().RecordID = id;
        if (batchRows.tryFetch(data::CSAUTHB::KeyRecordID) != 0 || !MakeCSAuth(run))
            continue;
        if (const int code = batchRows.tryRemove())
            logError(run, "CSAuthB Delete Error" + std::to_string(code) + ", ARrecPosting63 - ARR:ReceiptNumber=" +
                              receiptSuffix(receipt),
                     "ARrecPosting63");
    }
}

// The receipt's customer into the ARCUST buffer: the row held from the receipt before when it is
// that customer's, else read after the held row of another customer is written. Its changes are
// held, not written (writeHeldCustomer writes them).
void updateReceiptCustomer(PostingRun& run, ReceiptWork& receipt)
{
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    receipt.customerRead = false;
    receipt.LineCustomer = 0;
    if (row.CUSTOMERID < 1)
        return;
    receipt.LineCustomer = row.CUSTOMERID;
    data::Table<data::ARCUST>& customers = run.session.access<data::ARCUST>();
    const auto customerId = static_cast<std::uint32_t>(row.CUSTOMERID);
    if (receipt.heldCustomer && receipt.heldCustomer->CUSTOMERID == customerId) {
        customers.rec() = *receipt.heldCustomer;
    } else {
        writeHeldCustomer(run, receipt);
        customers.clear();
        customers.rec().CUSTOMERID = customerId;
        if (const int code = customers.tryFetch(data::ARCUST::KeyCustomerID)) {
            logError(run, "ARCust Read Error" + std::to_string(code) + ", Cus#" + std::to_string(row.CUSTOMERID) +
                              " ARrecPosting04 - ARR:ReceiptNumber=" + receiptSuffix(receipt),
                     "ARrecPosting04");
            return;
        }
    }
    receipt.customerRead = true;
    data::ARCUST::Record& payer = customers.rec();
    payer.DATELASTPAYMENT = run.today();
    payer.AMOUNTLASTPAYMENT = row.Amount;
    if (row.MiscReceipt != 1)
        payer.CurrentBalance = Decimal(payer.CurrentBalance) - Decimal(row.Amount) - Decimal(row.Discount) +
                               Decimal(row.RefundAmount);
    receipt.heldCustomer = payer;
    receipt.heldCustomerSuffix = receiptSuffix(receipt);
}

// The held row over the stored one: the write puts every change of its receipts in at once. A
// failure names the last of them.
void writeHeldCustomer(PostingRun& run, ReceiptWork& receipt)
{
    if (!receipt.heldCustomer)
        return;
    const data::ARCUST::Record held = *receipt.heldCustomer;
    receipt.heldCustomer.reset();
    data::Table<data::ARCUST>& customers = run.session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = held.CUSTOMERID;
    int code = customers.tryFetch(data::ARCUST::KeyCustomerID);
    if (code == 0) {
        customers.rec() = held;
        code = customers.tryUpdate();
    }
    if (code != 0)
        logError(run, "ARCust Write Error" + std::to_string(code) + ", Cus#" + std::to_string(held.CUSTOMERID) +
                          " ARrecPosting05 - ARR:ReceiptNumber=" + receipt.heldCustomerSuffix,
                 "ARrecPosting05");
}

void addJobReceived(PostingRun& run, const FixedText& job, const Decimal& received, const Decimal& taxReceived,
                    const Decimal& retained, std::string_view failure, std::string_view tag)
{
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = job.str();
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return;
    data::JCHEADER::Record& header = jobs.rec();
    header.Received = Decimal(header.Received) + received;
    header.TaxReceived = Decimal(header.TaxReceived) + taxReceived;
    header.Retained = Decimal(header.Retained) - retained;
    if (const int code = jobs.tryUpdate())
        logError(run, "JCHeader Write Error" + std::to_string(code) + std::string(failure), tag);
}

} // namespace corlane::cormisc
