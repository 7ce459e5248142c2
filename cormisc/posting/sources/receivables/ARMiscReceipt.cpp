// A miscellaneous receipt: its amount, discount added and refund taken off, credited in one line
// to its credit account; with a job and a cost code to the job's cost line (whose cost falls by
// it) and its control account, with a job alone to the job's received figures.

#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"
#include "cormisc/posting/sources/receivables/ARReceiptLine.h"
#include "cormisc/posting/sources/receivables/MiscReceiptCostCode.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

constexpr std::string_view NoCostCode = "0000000000";

// The job cost line of the receipt's cost code: its cost falls by the receipt amount and the
// job's totals with it; the line's account becomes the cost line's control account. A cost line
// that cannot be read or written leaves the account as it was.
void chargeMiscCostLine(PostingRun& run, const ReceiptWork& receipt, String<12>& account, std::string& label)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const std::string recordId = line.SubsidiaryCode.str();
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = recordId;
    if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        logError(run, "JCCost Read Error" + std::to_string(code) + ", JCC:RecordID=" + clip(recordId) +
                          " / ARrecPosting64 - ARR:ReceiptNumber=" + receiptSuffix(receipt),
                 "ARrecPosting64");
        return;
    }
    data::JCCOST::Record& cost = costs.rec();
    cost.CostToDate = Decimal(cost.CostToDate) - receipt.ReceiptAmount;
    cost.CostThisPosting = Decimal(cost.CostThisPosting) - receipt.ReceiptAmount;
    if (const int code = costs.tryUpdate()) {
        logError(run, "JCCost Write Error" + std::to_string(code) + ", ARrecPosting65  - ARR:ReceiptNumber=" +
                          receiptSuffix(receipt),
                 "ARrecPosting65");
        return;
    }
    run.JobCostAmount = -receipt.ReceiptAmount;
    run.BurdenBaseCost = 0;
    FillJCHeaderTotals(run);
    account = cost.ControlAccount;
    label = "JCC:ControlAccount";
}

// The job fields of the line; with a cost code the cost line is charged, without one the job's
// received figures grow.
void setMiscJob(PostingRun& run, const ReceiptWork& receipt, String<12>& account, std::string& label)
{
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.JobID = row.JobID;
    run.AccountLabel = label;
    CheckJob(run);
    const std::string codeTypeGroup = clip(row.CodeTypeGroup.str());
    line.SubsidiaryID = "J";
    if (const std::string costCode =
            miscReceiptCostCode(codeTypeGroup, run.session.rec<data::SYSTEMS>().COSTCODEDIGITS);
        !costCode.empty()) {
        const std::size_t digits = costCode.size();
        const std::string costType = codeTypeGroup.substr(digits, 1);
        const std::string groupCode = codeTypeGroup.substr(std::min(codeTypeGroup.size(), digits + 1), 3);
        line.CostCode = costCode;
        line.CostType = costType;
        line.GroupCode = groupCode;
        line.CodeTypeGroup = row.CodeTypeGroup;
        line.SubsidiaryCode = jobCostRecordId(row.JobID.str(), costCode, costType, groupCode);
        chargeMiscCostLine(run, receipt, account, label);
        return;
    }
    line.CostCode = NoCostCode;
    line.SubsidiaryCode = row.JobID.padded() + std::string(NoCostCode);
    addJobReceived(run, row.JobID, receipt.ReceiptAmount, Decimal(row.SalesTax), Decimal(0),
                   ", ARrecPosting34 - ARR:ReceiptNumber=" + receiptSuffix(receipt), "ARrecPosting34");
}

// "Ck#1234 (Misc)Walk-in payer" or "Ck#1234 Harbor Builders".
std::string miscDescription(PostingRun& run, const ReceiptWork& receipt)
{
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    std::string text = row.CheckNumber.empty() ? std::string() : "Ck#" + clip(row.CheckNumber.str());
    text = clip(text);
    if (row.CUSTOMERID < 1)
        text += " (Misc)" + clip(row.PayerName.str());
    else
        text += " " + (receipt.customerRead ? clip(run.session.rec<data::ARCUST>().CustomerName.str()) : std::string());
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

} // namespace

void postMiscReceipt(PostingRun& run, ReceiptWork& receipt)
{
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    receipt.ReceiptAmount = Decimal(row.Amount) + Decimal(row.Discount) - Decimal(row.RefundAmount);
    receipt.DiscountTotal += Decimal(row.Discount);
    primeReceiptLine(run);
    String<12> account = row.CreditAccount;
    std::string label = "ARR:CreditAccount";
    if (!row.JobID.empty())
        setMiscJob(run, receipt, account, label);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.Description = miscDescription(run, receipt);
    setLedgerSide(line, receipt.ReceiptAmount, LedgerSide::CreditUnlessNegative);
    line.CustomerID = receipt.LineCustomer;
    line.TransDate = row.RECEIPTDATE != 0 ? row.RECEIPTDATE : run.today();
    setReceiptLineAccount(run, account, label);
    writeReceiptLine(run, ", ARrecPosting06 - ARR:ReceiptNumber=" + receiptSuffix(receipt), "ARrecPosting06");
    receipt.CardFeeTotal += Decimal(row.CreditCardFee);
}

} // namespace corlane::cormisc
