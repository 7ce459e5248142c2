// A trade invoice, line by line: each line's income (or, for a line that relieved stock, the
// cost of that stock credited to its inventory account, the income having been written by the
// relief), equipment rental billed to its unit, the receivable or cash per account, then the
// profit line and the check of the lines against the invoice amount.

#include "cormisc/posting/sources/receivables/ARInvoiceLines.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/EquipmentTotals.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLine.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLineSteps.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"

#include <string>

namespace corlane::cormisc {

namespace {

class TradeInvoiceLines {
public:
    TradeInvoiceLines(PostingRun& run, ReceivablesWork& work, RunControl* control)
        : run_(run), work_(work), control_(control), invoice_(run.session.rec<data::ARINV>())
    {
    }

    int post()
    {
        if (!invoice_.JobID.empty())
            logError(run_, "Error: Trade InvoiceID=" + std::to_string(invoice_.InvoiceID) +
                               " should not have a JobID=" + invoice_.JobID.str() + " - ARInvoicePost46",
                     "ARInvoicePost46");
        showInvoiceProgress(run_, "Trade Invoice: ");
        run_.session.rec<data::GLTRANS>().CheckNo = "";
        queueInvoiceReceivable();
        // A stop between two lines skips the check of the lines; the profit line is still written.
        if (forEachInvoiceLine(run_, control_, [this] { postLine(); }))
            checkLinesAgainstAmount();
        if (!Decimal(invoice_.Profit).isZero())
            WriteProfitLine(run_, work_, false);
        data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
        ledger.CostCoded = 0;
        ledger.ARInvoiceID = 0;
        clearProfit(work_);
        return stop_;
    }

private:
    bool prepaid() const { return invoice_.PaidWithInvoice == 1; }

    // The charges and the profit of the invoice (less the discount of a prepaid one) are owed, or
    // paid into the cash account.
    void queueInvoiceReceivable()
    {
        const Decimal base = invoiceCharges(run_) + Decimal(invoice_.Profit);
        if (prepaid()) {
            work_.detailsTotal = base - Decimal(invoice_.DISCOUNT);
            work_.discountTotal += invoice_.DISCOUNT;
            addToAccountQueue(work_.ARcheckQue, invoiceCashAccount(run_).str(), work_.detailsTotal);
        } else {
            work_.detailsTotal = base;
            addToAccountQueue(work_.ARInvoiceQue, invoiceARAccount(run_).str(), work_.detailsTotal);
        }
    }

    void postLine()
    {
        data::Session& session = run_.session;
        const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
        const Decimal amount = line.Amount;
        if (line.TextFlag == 1 || (amount.isZero() && Decimal(line.Quantity).isZero()))
            return;
        run_.module.POSTINGMESSAGE3 = "Amount=" + plainNumberText(amount) + "  " + line.Description.str();
        run_.redisplay();
        work_.lineAmount = amount;
        work_.inventoryRelievedFlag = 0;
        const bool rental = line.EquipmentRental == 1 && !line.EquipmentID.empty();
        if (rental) {
            billRental();
        } else if (line.RelieveInventory == 1 && !line.ItemID.empty()) {
            if (relieveLineStock(run_, work_, stop_, "ARInvoicePost33", "ARInvoicePost34"))
                work_.inventoryRelievedFlag = 1;
        }

        primeARInvoiceLine(run_);
        data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
        ledger.SubsidiaryID = "N";
        if (rental) {
            ledger.SubsidiaryCode = line.EquipmentID.str() + ".R";
            ledger.SubsidiaryID = "E";
            ledger.CostCategory = ".R";
            ledger.EquipmentID = line.EquipmentID;
        }
        ledger.Description = (line.Description.str() + " Trade").substr(0, 60);
        setARLineAmount(run_, work_.lineAmount.round(Cent));
        ledger.CustomerID = static_cast<std::int32_t>(invoice_.CustomerID);
        ledger.AccountNumber = lineAccountOrMissing(run_, lineAccount(), "ARInvoicePost07");
        if (prepaid()) {
            ledger.CheckNo = invoice_.CheckNo;
            addToAccountQueue(work_.ARcheckQue, invoiceCashAccount(run_).str(), amount);
        } else {
            addToAccountQueue(work_.ARInvoiceQue, invoiceARAccount(run_).str(), amount);
        }
        work_.detailsTotal += amount;
        ledger.ARInvoiceID = static_cast<std::int32_t>(invoice_.InvoiceID);
        addARInvoiceLine(run_, "ARInvoicePost08");
        ledger.ARInvoiceID = 0;
    }

    // A line that relieved stock credits the stock's cost to its inventory account; any other
    // line its amount to its income account (a void's line without one to ARD:GLAccount).
    std::string lineAccount() const
    {
        const data::ARDETAIL::Record& line = run_.session.rec<data::ARDETAIL>();
        if (line.RelieveInventory == 1 && work_.inventoryRelievedFlag != 0)
            return line.GLAccount.str();
        if (line.IncomeAccount.empty() && run_.globals().POSTTYPE == PostType::ARInvoiceVoid)
            return line.GLAccount.str();
        return line.IncomeAccount.str();
    }

    // The rental income and units of the line go to the equipment's totals.
    void billRental()
    {
        data::Session& session = run_.session;
        const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
        data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
        data::EQHEADER::Record& unit = units.rec();
        units.clear();
        unit.EQUIPMENTID = line.EquipmentID;
        int code = units.tryOpen();
        if (code == 0)
            code = units.tryFetch(data::EQHEADER::KeyEquipmentID);
        if (code != 0) {
            logError(run_,
                     "EQHeader Read Error" + std::to_string(code) + ", ARInvoicePost05 - EquipmentID=" +
                         line.EquipmentID.str() + " InvoiceID=" + std::to_string(invoice_.InvoiceID),
                     "ARInvoicePost05");
            return;
        }
        const Decimal income = line.Amount;
        const Decimal quantity = line.Quantity;
        addRentalIncome(unit, income, quantity);
        // The current posting's figures are the line's own, not added up.
        unit.RentalIncomePosted = income;
        unit.RentalUnitsPosted = quantity;
        if (const int written = units.tryUpdate())
            logError(run_, "EQHeader Write Error" + std::to_string(written) + ", ARInvoicePost06", "ARInvoicePost06");
    }

    void checkLinesAgainstAmount()
    {
        if (prepaid())
            work_.detailsTotal += invoice_.DISCOUNT;
        if (Decimal(invoice_.Amount) != work_.detailsTotal)
            logError(run_,
                     "ERROR! Details total=" + plainNumberText(work_.detailsTotal) + " NOT equal to ARI:Amount=" +
                         plainNumberText(invoice_.Amount) + ", ARInvoicePost17 - ARI:InvoiceID: " +
                         std::to_string(invoice_.InvoiceID),
                     "ARInvoicePost17");
        work_.detailsTotal = Decimal(0);
    }

    PostingRun& run_;
    ReceivablesWork& work_;
    RunControl* control_;
    const data::ARINV::Record& invoice_;
    int stop_ = 0;
};

} // namespace

int PostTradeInvoice(PostingRun& run, ReceivablesWork& work, RunControl* control)
{
    return TradeInvoiceLines(run, work, control).post();
}

} // namespace corlane::cormisc
