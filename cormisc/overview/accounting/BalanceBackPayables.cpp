// The subsidiary side of the payable lines: open trade and subcontract invoices and the
// retention they hold back.

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/overview/accounting/BalanceBackRun.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace balance_back_payables_detail {

struct PayableSums {
    std::uint32_t id = 0;
    bool trade = true;
    std::string account; // API:APAccount for a trade invoice, API:SPAccount for the others
    Decimal discountTaken;
    Decimal amount;      // the open amount of its type
    Decimal retention;
    Decimal paymentDiscounts, countedRetentionPaid, countedDiscount;
    bool retentionSettled = false;
};

int endOfRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

Decimal& typeTotal(BalanceBackFigures& f, bool trade)
{
    return trade ? f.apTrade.subsidiary : f.apSubcontract.subsidiary;
}

// What later invoices posted in the as-of period or earlier release of each invoice's retention:
// the detail lines that name another invoice, summed by the store per line's invoice and released
// invoice; few lines release retention, so each releasing invoice is then read by its id.
int retentionReleases(BalanceBackRun& run, std::map<std::uint32_t, Decimal>& releases)
{
    using namespace data::filter;
    using D = data::APDETAIL::F;
    const data::TableDef& APDETAIL = data::APDETAIL::def();
    data::View view(run.session, APDETAIL);
    view.setFilter(field(APDETAIL, D::RecInvID) != 0);
    std::vector<data::ViewSums> groups;
    if (const int code = view.sums({{&APDETAIL, D::Amount}}, {{&APDETAIL, D::InvoiceID}, {&APDETAIL, D::RecInvID}}, groups))
        return code;
    data::Table<data::APINVALIAS>& releasing = readyTable<data::APINVALIAS>(run.session);
    std::int64_t read = -1;
    bool inTime = false;
    for (const data::ViewSums& group : groups) {
        const std::int64_t invoiceId = data::toWhole(group.values[0]);
        const auto released = static_cast<std::uint32_t>(data::toWhole(group.values[1]));
        if (released == static_cast<std::uint32_t>(invoiceId))
            continue;
        if (invoiceId != read) {
            read = invoiceId;
            releasing.clear();
            releasing.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
            const int code = releasing.tryFetch(data::APINVALIAS::KeyInvoiceID);
            if (code != 0 && code != data::ErrorCode::RecordNotFound)
                return code;
            inTime = code == 0 && releasing.rec().FPPosted <= run.asOf();
        }
        if (inTime)
            releases[released] += group.sums[0];
    }
    return 0;
}

void startInvoice(BalanceBackRun& run, const data::APINV::Record& invoice, PayableSums& sums)
{
    BalanceBackFigures& f = run.figures();
    sums = PayableSums{};
    sums.id = invoice.InvoiceID;
    sums.trade = corlane::clip(invoice.Type.str()) == "T";
    sums.account = corlane::clip(sums.trade ? invoice.APAccount.str() : invoice.SPAccount.str());
    sums.discountTaken = invoice.DiscountTaken;
    const Decimal approved = invoice.ApprovedAmount;
    const Decimal retention = invoice.Retention;
    if (run.historical) {
        sums.amount = approved - retention;
        sums.retention = retention;
        sums.retentionSettled = !retention.isZero() && Decimal(invoice.Payments) == approved &&
                                Decimal(invoice.RetentionBillingsApplied) == retention;
    } else {
        sums.amount = approved - (retention + Decimal(invoice.Payments) + Decimal(invoice.DiscountTaken));
        sums.retention = retention - Decimal(invoice.RetentionBillingsApplied);
    }
    typeTotal(f, sums.trade) += sums.amount;
    f.apRetention.subsidiary += sums.retention;
}

void countPayment(BalanceBackRun& run, const data::APINVPMT::Record& payment, PayableSums& sums)
{
    sums.paymentDiscounts += payment.DISCOUNTTAKEN;
    if (payment.POSTED != 1 || payment.FPPaid > run.asOf())
        return;
    sums.countedRetentionPaid += payment.RETENTIONPAID;
    sums.countedDiscount += payment.DISCOUNTTAKEN;
    Decimal paid = payment.AMOUNTPAID;
    if (sums.retentionSettled)
        paid -= payment.RETENTIONPAID;
    sums.amount -= paid;
    typeTotal(run.figures(), sums.trade) -= paid;
}

std::string accountTextOf(data::Session& session, const std::string& account)
{
    data::Table<data::GLMASTER>& chart = readyTable<data::GLMASTER>(session);
    chart.clear();
    chart.rec().AccountNumber = account;
    if (chart.tryFetch(data::GLMASTER::KeyAccount) != 0)
        return "(" + account + ") **Account Does Not Exist";
    return "(" + account + ") " + corlane::clip(chart.rec().Description.str());
}

// The open amount of an invoice goes to the row of its account, a row being added for an account
// that has none.
void addToRow(BalanceBackRun& run, bool trade, const std::string& account, const Decimal& amount)
{
    BalanceBackFigures& f = run.figures();
    std::vector<ExpandedAccountRow>& rows = trade ? f.expandedAP : f.expandedSP;
    if (ExpandedAccountRow* row = expandedRowOf(rows, account)) {
        row->subsidiaryTotal += amount;
        return;
    }
    rows.push_back({accountTextOf(run.session, account), Decimal(0), trade ? "Accounts Payable" : "Subcontracts Payable",
                    amount, Decimal(0), account});
}

void closeInvoice(BalanceBackRun& run, PayableSums& sums)
{
    BalanceBackFigures& f = run.figures();
    if (run.historical) {
        Decimal discount = sums.countedDiscount;
        if (!sums.discountTaken.isZero() && sums.discountTaken != sums.paymentDiscounts)
            discount = sums.discountTaken;
        sums.amount -= discount;
        typeTotal(f, sums.trade) -= discount;
        sums.retention -= sums.countedRetentionPaid;
        f.apRetention.subsidiary -= sums.countedRetentionPaid;
    }
    if (!sums.amount.isZero())
        addToRow(run, sums.trade, sums.account, sums.amount);
}

// A historical computation reads the invoices posted in the 120 periods up to the as-of period.
bool inHistory(const BalanceBackRun& run, int posted)
{
    return posted <= run.asOf() && (run.asOf() <= 120 || posted > run.asOf() - 120);
}

// The invoices of the computation: historical, those of its history; current, those of the first
// open status.
data::Predicate openInvoices(const BalanceBackRun& run)
{
    using namespace data::filter;
    using F = data::APINV::F;
    const data::TableDef& APINV = data::APINV::def();
    if (!run.historical)
        return field(APINV, F::PayStatusFlag) == "O";
    data::Predicate history = field(APINV, F::FPPosted) <= run.asOf();
    if (run.asOf() > 120)
        history = history && field(APINV, F::FPPosted) > run.asOf() - 120;
    return history;
}

// The historical invoices whose open amounts are their amounts less their counted payments'
// amounts and discounts, on an account that has its row already (as the row writes it: an invoice
// that writes it otherwise is read one by one, into the same row): no discount of their own (which
// would stand for their payments' discounts when it differs from them), no settled retention
// (whose payments count without their retention paid). The store sums them; the others are
// read one by one.
data::Predicate summedInvoices(const BalanceBackRun& run)
{
    using namespace data::filter;
    using F = data::APINV::F;
    const data::TableDef& APINV = data::APINV::def();
    const BalanceBackFigures& f = run.module.figures;
    const auto listed = [&](int accountField, const std::vector<ExpandedAccountRow>& rows) {
        std::vector<data::Operand> accounts;
        for (const ExpandedAccountRow& row : rows)
            accounts.emplace_back(corlane::clip(row.account));
        return accounts.empty() ? always(false) : inList(field(APINV, accountField), accounts);
    };
    const data::Predicate onItsRow = (field(APINV, F::Type) == "T" && listed(F::APAccount, f.expandedAP)) ||
                                     (field(APINV, F::Type) != "T" && listed(F::SPAccount, f.expandedSP));
    const data::Predicate settled = field(APINV, F::Retention) != 0 &&
                                    field(APINV, F::Payments) == field(APINV, F::ApprovedAmount) &&
                                    field(APINV, F::RetentionBillingsApplied) == field(APINV, F::Retention);
    return field(APINV, F::DiscountTaken) == 0 && !settled && onItsRow;
}

// What the summed invoices leave open, by type and account.
class SummedOpen {
public:
    void add(const std::vector<data::FieldValue>& values, const Decimal& amount)
    {
        const bool trade = corlane::clip(data::toText(values[0])) == "T";
        const std::string account = corlane::clip(data::toText(values[trade ? 1 : 2]));
        open_[{trade, account}] += amount;
    }
    void close(BalanceBackRun& run) const
    {
        for (const auto& [typeAccount, amount] : open_) {
            typeTotal(run.figures(), typeAccount.first) += amount;
            if (!amount.isZero())
                addToRow(run, typeAccount.first, typeAccount.second, amount);
        }
    }

private:
    std::map<std::pair<bool, std::string>, Decimal> open_;
};

int summedHistory(BalanceBackRun& run, const data::Predicate& summed)
{
    using namespace data::filter;
    using F = data::APINV::F;
    using P = data::APINVPMT::F;
    const data::TableDef& APINV = data::APINV::def();
    const data::TableDef& APINVPMT = data::APINVPMT::def();
    const std::vector<data::ViewField> typeAccounts = {{&APINV, F::Type}, {&APINV, F::APAccount}, {&APINV, F::SPAccount}};
    SummedOpen open;
    std::vector<data::ViewSums> groups;
    {
        data::View view(run.session, APINV);
        view.setFilter(summed);
        if (const int code = view.sums({{&APINV, F::ApprovedAmount}, {&APINV, F::Retention}}, typeAccounts, groups))
            return code;
    }
    for (const data::ViewSums& group : groups) {
        open.add(group.values, group.sums[0] - group.sums[1]);
        run.figures().apRetention.subsidiary += group.sums[1];
    }
    data::View payments(run.session, APINVPMT);
    payments.join(APINV, data::APINV::KeyInvoiceID, {{&APINVPMT, P::InvoiceID}});
    payments.setFilter(summed && field(APINVPMT, P::POSTED) == 1 && field(APINVPMT, P::FPPaid) <= run.asOf());
    if (const int code = payments.sums({{&APINVPMT, P::AMOUNTPAID}, {&APINVPMT, P::DISCOUNTTAKEN},
                                        {&APINVPMT, P::RETENTIONPAID}},
                                       typeAccounts, groups))
        return code;
    for (const data::ViewSums& group : groups) {
        open.add(group.values, -(group.sums[0] + group.sums[1]));
        run.figures().apRetention.subsidiary -= group.sums[2];
    }
    open.close(run);
    return 0;
}

// The invoices not summed by the store, each read once in id order with its payments.
int invoicesOneByOne(BalanceBackRun& run, const data::Predicate& which)
{
    using F = data::APINV::F;
    const data::TableDef& APINV = data::APINV::def();
    data::View view(run.session, APINV);
    view.setOrder(data::APINV::KeyInvoiceID);
    view.setFilter(which);
    view.narrow(APINV, {F::InvoiceID, F::FPPosted, F::Type, F::APAccount, F::SPAccount, F::DiscountTaken,
                        F::ApprovedAmount, F::Retention, F::Payments, F::RetentionBillingsApplied});
    const data::APINV::Record& invoice = run.session.rec<data::APINV>();
    data::Table<data::APINVPMT>& payments = readyTable<data::APINVPMT>(run.session);
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        PayableSums sums;
        startInvoice(run, invoice, sums);
        if (run.historical) {
            payments.clear();
            payments.rec().InvoiceID = invoice.InvoiceID;
            code = payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
            while (code == 0 && (code = payments.tryNext()) == 0)
                countPayment(run, payments.rec(), sums);
            if ((code = endOfRead(code)) != 0)
                break;
        }
        closeInvoice(run, sums);
    }
    view.close();
    return endOfRead(code);
}

// The retention later invoices released of each historical invoice.
int takeOffReleases(BalanceBackRun& run, const std::map<std::uint32_t, Decimal>& releases)
{
    data::Table<data::APINVALIAS>& released = readyTable<data::APINVALIAS>(run.session);
    for (const auto& [id, amount] : releases) {
        released.clear();
        released.rec().InvoiceID = id;
        const int code = released.tryFetch(data::APINVALIAS::KeyInvoiceID);
        if (code == data::ErrorCode::RecordNotFound)
            continue;
        if (code != 0)
            return code;
        if (inHistory(run, released.rec().FPPosted))
            run.figures().apRetention.subsidiary -= amount;
    }
    return 0;
}

// The invoices of the second open status count in a current computation, on the rows there are.
int unapprovedInvoices(BalanceBackRun& run)
{
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    data::View view(run.session, APINV);
    view.setOrder(data::APINV::KeyPayStatusFlag);
    view.setFilter(upper(field(APINV, "PayStatusFlag")) == "U");
    const data::APINV::Record& invoice = run.session.rec<data::APINV>();
    BalanceBackFigures& f = run.figures();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        const bool trade = corlane::clip(invoice.Type.str()) == "T";
        const Decimal amount = Decimal(invoice.ApprovedAmount) -
                               (Decimal(invoice.Retention) + Decimal(invoice.Payments) + Decimal(invoice.DiscountTaken));
        typeTotal(f, trade) += amount;
        const std::string account = corlane::clip(trade ? invoice.APAccount.str() : invoice.SPAccount.str());
        if (ExpandedAccountRow* row = expandedRowOf(trade ? f.expandedAP : f.expandedSP, account))
            row->subsidiaryTotal += amount;
        f.apRetention.subsidiary += Decimal(invoice.Retention) - Decimal(invoice.RetentionBillingsApplied);
    }
    view.close();
    return endOfRead(code);
}

} // namespace balance_back_payables_detail

int addPayableInvoices(BalanceBackRun& run)
{
    using namespace balance_back_payables_detail;
    if (!run.historical) {
        if (int code = invoicesOneByOne(run, openInvoices(run)))
            return code;
        return unapprovedInvoices(run);
    }
    std::map<std::uint32_t, Decimal> releases;
    if (int code = retentionReleases(run, releases))
        return code;
    // Chosen on the rows the chart gave, before any is added. The invoices read one by one come
    // first: the rows they add for accounts not in the chart come in the order of their ids.
    const data::Predicate summed = summedInvoices(run);
    if (int code = invoicesOneByOne(run, openInvoices(run) && !summed))
        return code;
    if (int code = summedHistory(run, openInvoices(run) && summed))
        return code;
    return takeOffReleases(run, releases);
}

} // namespace corlane::cormisc
