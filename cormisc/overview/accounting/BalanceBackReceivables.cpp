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
#include "cormisc/overview/accounting/BalanceBackRun.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <cstdint>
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

namespace balance_back_receivables_detail {

// The invoices of the computation: those of the as-of period or earlier (and, in a current
// computation, not paid).
data::Predicate invoicesOfTheRun(const BalanceBackRun& run)
{
    using namespace data::filter;
    using F = data::ARINV::F;
    const data::TableDef& ARINV = data::ARINV::def();
    data::Predicate invoices = field(ARINV, F::FPPosted) <= run.asOf();
    if (!run.historical)
        invoices = invoices && field(ARINV, F::PayStatusFlag) != "P";
    return invoices;
}

// The invoices whose open amounts add up without a rule of their own: those of the computation
// without a void link. What each leaves open is linear in its amounts and in those of its links
// and billings, so the store sums them.
data::Predicate plainInvoices(const BalanceBackRun& run)
{
    return invoicesOfTheRun(run) && data::filter::field(data::ARINV::def(), data::ARINV::F::VoidLinkID) == 0;
}

// What is left open of trade and retention on one receivable account.
void addOpen(BalanceBackRun& run, const std::string& account, const Decimal& tradeOpen, const Decimal& retentionOpen)
{
    BalanceBackFigures& f = run.figures();
    f.arTrade.subsidiary += tradeOpen;
    if (ExpandedAccountRow* row = expandedRowOf(f.expandedAR, account))
        row->subsidiaryTotal += tradeOpen;
    f.arRetention.subsidiary += retentionOpen;
}

// The plain invoices' gross less retention, by account and type (a type 2 invoice adds its taxes);
// a current computation also takes off the retention billed on later invoices. The invoices of
// void pairs come in groups of their own, left to be read one by one: `voidPairs` tells whether
// there are any.
int plainInvoiceSums(BalanceBackRun& run, bool& voidPairs)
{
    using namespace data::filter;
    using F = data::ARINV::F;
    const data::TableDef& ARINV = data::ARINV::def();
    enum Summed { Amount, Tax1, Tax5 = Tax1 + 4, Retention, BillingsApplied };
    enum Grouped { Account, Type, VoidLink };
    data::View view(run.session, ARINV);
    view.setFilter(invoicesOfTheRun(run));
    std::vector<data::ViewSums> groups;
    if (const int code = view.sums({{&ARINV, F::Amount},
                                    {&ARINV, F::Tax1},
                                    {&ARINV, F::Tax2},
                                    {&ARINV, F::Tax3},
                                    {&ARINV, F::Tax4},
                                    {&ARINV, F::Tax5},
                                    {&ARINV, F::Retention},
                                    {&ARINV, F::RetentionBillingsApplied}},
                                   {{&ARINV, F::ARAccount}, {&ARINV, F::Type}, {&ARINV, F::VoidLinkID}}, groups))
        return code;
    voidPairs = false;
    for (const data::ViewSums& group : groups) {
        if (data::toWhole(group.values[VoidLink]) != 0) {
            voidPairs = true;
            continue;
        }
        Decimal gross = group.sums[Amount];
        if (data::toWhole(group.values[Type]) == 2)
            for (int tax = Tax1; tax <= Tax5; ++tax)
                gross += group.sums[static_cast<std::size_t>(tax)];
        const Decimal& retention = group.sums[Retention];
        const Decimal billed = run.historical ? Decimal(0) : group.sums[BillingsApplied];
        addOpen(run, corlane::clip(data::toText(group.values[Account])), gross - retention, retention - billed);
    }
    return 0;
}

// The receipt links of the plain invoices, of the as-of period or earlier, by account.
int plainLinkSums(BalanceBackRun& run)
{
    using namespace data::filter;
    using L = data::ARINVREC::F;
    const data::TableDef& ARINVREC = data::ARINVREC::def();
    const data::TableDef& ARINV = data::ARINV::def();
    data::View view(run.session, ARINVREC);
    view.join(ARINV, data::ARINV::KeyInvoiceID, {{&ARINVREC, L::InvoiceID}});
    view.setFilter(field(ARINVREC, L::FiscalPeriod) <= run.asOf() && plainInvoices(run));
    std::vector<data::ViewSums> groups;
    if (const int code = view.sums({{&ARINVREC, L::AmountReceived}, {&ARINVREC, L::Discount},
                                    {&ARINVREC, L::RetentionReceived}},
                                   {{&ARINV, data::ARINV::F::ARAccount}}, groups))
        return code;
    for (const data::ViewSums& group : groups) {
        const Decimal& received = group.sums[0];
        const Decimal& discount = group.sums[1];
        const Decimal& retentionReceived = group.sums[2];
        addOpen(run, corlane::clip(data::toText(group.values[0])), -(received - retentionReceived) - discount,
                -retentionReceived);
    }
    return 0;
}

// The retention of the plain invoices billed on later invoices posted in the as-of period or
// earlier (a historical computation): it is received on the trade side as it is billed, so only
// the retention left open falls.
int plainBillingSums(BalanceBackRun& run)
{
    using namespace data::filter;
    using B = data::ARRETREC::F;
    const data::TableDef& ARRETREC = data::ARRETREC::def();
    const data::TableDef& billedOn = data::ARINVALIAS::def();
    data::View view(run.session, ARRETREC);
    view.join(data::ARINV::def(), data::ARINV::KeyInvoiceID, {{&ARRETREC, B::InvoiceReconciled}});
    view.join(billedOn, data::ARINVALIAS::KeyInvoiceID, {{&ARRETREC, B::InvoiceID}});
    view.setFilter(plainInvoices(run) && field(billedOn, data::ARINVALIAS::F::FPPosted) >= 0 &&
                   field(billedOn, data::ARINVALIAS::F::FPPosted) <= run.asOf());
    std::vector<data::ViewSums> groups;
    if (const int code = view.sums({{&ARRETREC, B::Amount}}, {}, groups))
        return code;
    run.figures().arRetention.subsidiary -= groups.front().sums[0];
    return 0;
}

// The links and billings of one invoice of a void pair, read by its id.
int voidPairInvoiceSums(BalanceBackRun& run, InvoiceSums& sums)
{
    data::Table<data::ARRETREC>& billings = readyTable<data::ARRETREC>(run.session);
    billings.clear();
    billings.rec().InvoiceReconciled = static_cast<std::int32_t>(sums.id);
    int code = billings.setPrefix(data::ARRETREC::KeyInvoiceReconciled, 1);
    while (code == 0 && (code = billings.tryNext()) == 0) {
        const int period = postedPeriodOf(run.session, static_cast<std::uint32_t>(billings.rec().InvoiceID));
        if (period >= 0 && period <= run.asOf()) {
            sums.received += billings.rec().Amount;
            sums.retentionReceived += billings.rec().Amount;
        }
    }
    if ((code = endOfRead(code)) != 0)
        return code;
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(run.session);
    links.clear();
    links.rec().InvoiceID = sums.id;
    code = links.setPrefix(data::ARINVREC::KeyInvoiceID, 1);
    while (code == 0 && (code = links.tryNext()) == 0) {
        const data::ARINVREC::Record& link = links.rec();
        if (link.FiscalPeriod > run.asOf())
            continue;
        sums.received += link.AmountReceived;
        sums.discount += link.Discount;
        sums.retentionReceived += link.RetentionReceived;
    }
    return endOfRead(code);
}

// The invoices of void pairs (a historical computation), each judged on its own: a voided
// invoice counts until the period of its void.
int voidPairInvoices(BalanceBackRun& run)
{
    using namespace data::filter;
    using F = data::ARINV::F;
    const data::TableDef& ARINV = data::ARINV::def();
    data::View view(run.session, ARINV);
    view.setOrder(data::ARINV::KeyInvoiceID);
    view.setFilter(field(ARINV, F::FPPosted) <= run.asOf() && field(ARINV, F::VoidLinkID) != 0);
    view.narrow(ARINV, {F::InvoiceID, F::FPPosted, F::Amount, F::Tax1, F::Tax2, F::Tax3, F::Tax4, F::Tax5, F::Type,
                        F::ARAccount, F::Retention, F::VoidLinkID, F::VoidsInvoiceID, F::Description, F::VoidText});
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        if (voidLeavesOut(run, invoice))
            continue;
        InvoiceSums sums;
        sums.id = invoice.InvoiceID;
        sums.account = corlane::clip(invoice.ARAccount.str());
        sums.gross = invoice.Amount;
        if (invoice.Type == 2)
            sums.gross += Decimal(invoice.Tax1) + Decimal(invoice.Tax2) + Decimal(invoice.Tax3) + Decimal(invoice.Tax4) +
                          Decimal(invoice.Tax5);
        sums.retention = invoice.Retention;
        if ((code = voidPairInvoiceSums(run, sums)) != 0)
            break;
        closeInvoice(run, sums);
    }
    view.close();
    return endOfRead(code);
}

} // namespace balance_back_receivables_detail

// The invoices without a void link are summed by the store, with their receipt links and the
// retention billed on later invoices; the few of void pairs are read one by one.
int addReceivableInvoices(BalanceBackRun& run)
{
    using namespace balance_back_receivables_detail;
    bool voidPairs = false;
    if (const int code = plainInvoiceSums(run, voidPairs))
        return code;
    if (const int code = plainLinkSums(run))
        return code;
    if (!run.historical)
        return 0; // a current computation leaves out both invoices of a void pair
    if (const int code = plainBillingSums(run))
        return code;
    return voidPairs ? voidPairInvoices(run) : 0;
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
