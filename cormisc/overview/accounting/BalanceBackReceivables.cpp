// The subsidiary side of the receivable lines: open invoices and unapplied cash.

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/BalanceBackLinkWalk.h"
#include "cormisc/overview/accounting/BalanceBackRun.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace balance_back_receivables_detail {

struct InvoiceSums {
    std::uint32_t id = 0;
    std::string account;
    Decimal gross, retention, received, discount, retentionReceived;
};

struct ReceiptSums {
    std::int32_t number = 0;
    std::string account;
    Decimal amount, retention, applied, discountApplied, retentionApplied;
};

bool beginsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

int endOfRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The period an invoice was posted in; -1 when it cannot be read.
int postedPeriodOf(data::Session& session, std::uint32_t invoiceId)
{
    data::Table<data::ARINVALIAS>& other = readyTable<data::ARINVALIAS>(session);
    other.clear();
    other.rec().InvoiceID = invoiceId;
    if (other.tryFetch(data::ARINVALIAS::KeyInvoiceID) != 0)
        return -1;
    return other.rec().FPPosted;
}

// Whether a historical computation leaves out an invoice of a void pair.
bool voidLeavesOut(BalanceBackRun& run, const data::ARINV::Record& invoice)
{
    if (!run.historical)
        return true;
    if (beginsWith(invoice.Description.str(), "Voids InvoiceID:") || beginsWith(invoice.VoidText.str(), "Voids InvoiceID:") ||
        invoice.VoidsInvoiceID != 0)
        return true; // the voiding invoice
    const int pairedPeriod = postedPeriodOf(run.session, static_cast<std::uint32_t>(invoice.VoidLinkID));
    return pairedPeriod < 0 || pairedPeriod <= run.asOf();
}

void closeInvoice(BalanceBackRun& run, const InvoiceSums& sums)
{
    BalanceBackFigures& f = run.figures();
    const Decimal tradeOpen = (sums.gross - sums.retention) - (sums.received - sums.retentionReceived) - sums.discount;
    const Decimal retentionOpen = sums.retention - sums.retentionReceived;
    if (tradeOpen.isZero() && retentionOpen.isZero())
        return;
    f.arTrade.subsidiary += tradeOpen;
    if (ExpandedAccountRow* row = expandedRowOf(f.expandedAR, sums.account))
        row->subsidiaryTotal += tradeOpen;
    f.arRetention.subsidiary += retentionOpen;
}

void closeReceipt(BalanceBackRun& run, const ReceiptSums& sums)
{
    BalanceBackFigures& f = run.figures();
    const Decimal unapplied = (sums.amount - sums.retention) - (sums.applied - sums.retentionApplied);
    if (unapplied.isZero() && (sums.retention - sums.retentionApplied).isZero())
        return;
    f.arTrade.subsidiary -= unapplied;
    if (ExpandedAccountRow* row = expandedRowOf(f.expandedAR, sums.account))
        row->subsidiaryTotal -= unapplied;
    if (!sums.retention.isZero())
        f.arRetention.subsidiary += sums.retentionApplied - sums.retention;
}

// A receipt without a GL account takes the trade receivable account, stored in a short
// transaction of its own; a failure is told and the figures go on with the account.
void tellReceiptRepairFailed(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Receipt Account Not Stored";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// Gives each receipt read without an account the trade account, all in one short transaction:
// a receipt whose row cannot be stored is told and the others go on; tables another station
// holds, or a failed commit, are told and leave every receipt as it was.
void repairReceiptAccounts(BalanceBackRun& run, const std::vector<std::pair<std::int32_t, std::string>>& repairs)
{
    if (repairs.empty())
        return;
    data::Session& session = run.session;
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    data::Transaction transaction(session);
    if (transaction.begin(5, {&data::ARRCPT::def()}) != 0) {
        tellReceiptRepairFailed(session, corlane::clip(session.errorText()) + " Updating ARRcpt " +
                                             std::to_string(repairs.front().first));
        return;
    }
    // Failures are told once the transaction is over, not while it holds the table.
    std::vector<std::string> failures;
    for (const auto& [number, account] : repairs) {
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        int code = receipts.tryFetch(data::ARRCPT::KeyReceiptNumber);
        if (code == 0 && corlane::clip(receipts.rec().GLAccount.str()).empty()) {
            receipts.rec().GLAccount = account;
            code = receipts.tryUpdate();
        }
        if (code != 0)
            failures.push_back(corlane::clip(session.errorText()) + " Updating ARRcpt " + std::to_string(number));
    }
    if (transaction.commit() != 0) {
        failures.push_back(corlane::clip(session.errorText()) + " Updating ARRcpt " +
                           std::to_string(repairs.front().first));
        if (transaction.active())
            transaction.rollback();
    }
    for (const std::string& failure : failures)
        tellReceiptRepairFailed(session, failure);
}

} // namespace balance_back_receivables_detail

// Each invoice is read once, in id order, with its receipt links and the retention billed on later
// invoices read alongside.
int addReceivableInvoices(BalanceBackRun& run)
{
    using namespace balance_back_receivables_detail;
    using F = data::ARINV::F;
    static constexpr std::array<int, 17> InvoiceFields = {
        F::InvoiceID, F::FPPosted,  F::PayStatusFlag, F::Amount,    F::Tax1,
        F::Tax2,      F::Tax3,      F::Tax4,          F::Tax5,      F::Type,
        F::ARAccount, F::Retention, F::RetentionBillingsApplied, F::VoidLinkID, F::VoidsInvoiceID,
        F::Description, F::VoidText};
    static constexpr std::array<int, 5> LinkFields = {data::ARINVREC::F::InvoiceID, data::ARINVREC::F::FiscalPeriod,
                                                      data::ARINVREC::F::AmountReceived, data::ARINVREC::F::Discount,
                                                      data::ARINVREC::F::RetentionReceived};
    static constexpr std::array<int, 3> BillingFields = {data::ARRETREC::F::InvoiceID, data::ARRETREC::F::Amount,
                                                         data::ARRETREC::F::InvoiceReconciled};
    BalanceBackLinkWalk<data::ARINVREC> links(run.session, data::ARINVREC::KeyInvoiceID, LinkFields,
                                              [](const data::ARINVREC::Record& link) { return link.InvoiceID; });
    std::optional<BalanceBackLinkWalk<data::ARRETREC>> billings;
    if (run.historical)
        billings.emplace(run.session, data::ARRETREC::KeyInvoiceReconciled, BillingFields,
                         [](const data::ARRETREC::Record& billing) { return billing.InvoiceReconciled; });

    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(run.session);
    const data::ARINV::Record& invoice = invoices.rec();
    invoices.clear();
    int code = invoices.setFirst(data::ARINV::KeyInvoiceID);
    if (code == 0)
        code = invoices.narrowWalk(InvoiceFields);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        if (invoice.FPPosted > run.asOf() || (!run.historical && invoice.PayStatusFlag.str() == "P"))
            continue;
        if (invoice.VoidLinkID != 0 && voidLeavesOut(run, invoice))
            continue;
        InvoiceSums sums;
        sums.id = invoice.InvoiceID;
        sums.account = corlane::clip(invoice.ARAccount.str());
        sums.gross = invoice.Amount;
        if (invoice.Type == 2)
            sums.gross += Decimal(invoice.Tax1) + Decimal(invoice.Tax2) + Decimal(invoice.Tax3) + Decimal(invoice.Tax4) +
                          Decimal(invoice.Tax5);
        sums.retention = invoice.Retention;
        if (billings) {
            const int walked = billings->forEachOf(invoice.InvoiceID, [&](const data::ARRETREC::Record& billing) {
                const int period = postedPeriodOf(run.session, static_cast<std::uint32_t>(billing.InvoiceID));
                if (period >= 0 && period <= run.asOf()) {
                    sums.received += billing.Amount;
                    sums.retentionReceived += billing.Amount;
                }
            });
            if (walked != 0)
                return walked;
        } else {
            sums.received = invoice.RetentionBillingsApplied;
            sums.retentionReceived = invoice.RetentionBillingsApplied;
        }
        const int linked = links.forEachOf(invoice.InvoiceID, [&](const data::ARINVREC::Record& link) {
            if (link.FiscalPeriod > run.asOf())
                return;
            sums.received += link.AmountReceived;
            sums.discount += link.Discount;
            sums.retentionReceived += link.RetentionReceived;
        });
        if (linked != 0)
            return linked;
        closeInvoice(run, sums);
    }
    return endOfRead(code);
}

int addReceipts(BalanceBackRun& run)
{
    using namespace balance_back_receivables_detail;
    using namespace data::filter;
    const data::TableDef& ARRCPT = data::ARRCPT::def();
    const data::TableDef& ARINVREC = data::ARINVREC::def();
    data::View view(run.session, ARRCPT);
    view.join(ARINVREC, data::ARINVREC::KeyReceiptNumber, {{&ARRCPT, data::ARRCPT::F::ReceiptNumber}},
              data::JoinKind::Outer);
    view.join(data::ARINV::def(), data::ARINV::KeyInvoiceID, {{&ARINVREC, data::ARINVREC::F::InvoiceID}},
              data::JoinKind::Outer);
    view.setOrder(data::ARRCPT::KeyFPPosted);
    view.setFilter(field(ARRCPT, "FPPosted") <= run.asOf() && field(ARRCPT, "MiscReceipt") == 0);
    const data::ARRCPT::Record& receipt = run.session.rec<data::ARRCPT>();
    const data::ARINVREC::Record& link = run.session.rec<data::ARINVREC>();
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const std::string tradeAccount = corlane::clip(run.session.rec<data::SYSTEMS>().AccountsReceivableTrade.str());

    std::vector<std::pair<std::int32_t, std::string>> repairs;
    ReceiptSums sums;
    bool open = false;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        if (receipt.VoidID != 0) {
            if (!run.historical || beginsWith(receipt.Description.str(), "Voids Receipt#:"))
                continue;
            const auto known = run.module.receiptVoids.find(receipt.ReceiptNumber);
            if (known == run.module.receiptVoids.end() || known->second.voidPeriod <= run.asOf())
                continue;
        }
        if (!open || sums.number != receipt.ReceiptNumber) {
            if (open)
                closeReceipt(run, sums);
            open = true;
            sums = ReceiptSums{};
            sums.number = receipt.ReceiptNumber;
            sums.amount = receipt.Amount;
            sums.retention = receipt.Retention;
            if (!Decimal(receipt.RefundAmount).isZero() && receipt.RefundGroupID != 0)
                sums.applied += receipt.RefundAmount;
            sums.account = corlane::clip(receipt.GLAccount.str());
            if (sums.account.empty()) {
                sums.account = tradeAccount;
                repairs.emplace_back(receipt.ReceiptNumber, tradeAccount);
            }
        }
        const bool linked = view.rowId(ARINVREC) != 0;
        const bool invoiceInTime = view.rowId(data::ARINV::def()) == 0 || invoice.FPPosted == 0 ||
                                   invoice.FPPosted <= run.asOf();
        if (linked && invoiceInTime && link.FiscalPeriod <= run.asOf()) {
            sums.applied += link.AmountReceived;
            sums.discountApplied += link.Discount;
            sums.retentionApplied += link.RetentionReceived;
        }
    }
    view.close();
    if (open)
        closeReceipt(run, sums);
    // Written once the read is over, so that no write disturbs the walk.
    repairReceiptAccounts(run, repairs);
    return endOfRead(code);
}

} // namespace corlane::cormisc
