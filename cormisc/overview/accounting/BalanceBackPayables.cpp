// The subsidiary side of the payable lines: open trade and subcontract invoices and the
// retention they hold back.

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/overview/accounting/BalanceBackLinkWalk.h"
#include "cormisc/overview/accounting/BalanceBackRun.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <array>
#include <cstdint>
#include <map>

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

// What later invoices release of each invoice's retention.
int retentionReleases(BalanceBackRun& run, std::map<std::uint32_t, Decimal>& releases)
{
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    data::View view(run.session, APINV);
    view.join(data::APDETAIL::def(), data::APDETAIL::KeyInvoiceID, {{&APINV, data::APINV::F::InvoiceID}});
    view.setOrder(data::APINV::KeyFPPosted);
    view.setFilter(field(APINV, "FPPosted") <= run.asOf());
    const data::APINV::Record& invoice = run.session.rec<data::APINV>();
    const data::APDETAIL::Record& line = run.session.rec<data::APDETAIL>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        if (line.RecInvID != 0 && static_cast<std::uint32_t>(line.RecInvID) != invoice.InvoiceID)
            releases[static_cast<std::uint32_t>(line.RecInvID)] += line.Amount;
    view.close();
    return endOfRead(code);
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

void closeInvoice(BalanceBackRun& run, PayableSums& sums, const std::map<std::uint32_t, Decimal>& releases)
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
        if (const auto release = releases.find(sums.id); release != releases.end()) {
            sums.retention -= release->second;
            f.apRetention.subsidiary -= release->second;
        }
    }
    if (sums.amount.isZero())
        return;
    std::vector<ExpandedAccountRow>& rows = sums.trade ? f.expandedAP : f.expandedSP;
    if (ExpandedAccountRow* row = expandedRowOf(rows, sums.account)) {
        row->subsidiaryTotal += sums.amount;
        return;
    }
    rows.push_back({accountTextOf(run.session, sums.account), Decimal(0),
                    sums.trade ? "Accounts Payable" : "Subcontracts Payable", sums.amount, Decimal(0), sums.account});
}

// Whether an invoice is one of the open invoices of the computation: historical, posted in the
// 120 periods up to the as-of period; current, of the first open status.
bool countsAsOpen(BalanceBackRun& run, const data::APINV::Record& invoice)
{
    if (!run.historical)
        return invoice.PayStatusFlag.str() == "O";
    const int posted = invoice.FPPosted;
    return posted <= run.asOf() && (run.asOf() <= 120 || posted > run.asOf() - 120);
}

// Each invoice is read once, in id order, with its payments read alongside.
int openInvoices(BalanceBackRun& run, const std::map<std::uint32_t, Decimal>& releases)
{
    using F = data::APINV::F;
    using P = data::APINVPMT::F;
    static constexpr std::array<int, 11> InvoiceFields = {
        F::InvoiceID, F::FPPosted, F::Type,     F::PayStatusFlag, F::APAccount, F::SPAccount,
        F::DiscountTaken, F::ApprovedAmount, F::Retention, F::Payments, F::RetentionBillingsApplied};
    static constexpr std::array<int, 6> PaymentFields = {P::InvoiceID,  P::POSTED,        P::FPPaid,
                                                         P::AMOUNTPAID, P::DISCOUNTTAKEN, P::RETENTIONPAID};
    BalanceBackLinkWalk<data::APINVPMT> payments(run.session, data::APINVPMT::KeyInvoiceID, PaymentFields,
                                                 [](const data::APINVPMT::Record& payment) { return payment.InvoiceID; });
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(run.session);
    const data::APINV::Record& invoice = invoices.rec();
    invoices.clear();
    int code = invoices.setFirst(data::APINV::KeyInvoiceID);
    if (code == 0)
        code = invoices.narrowWalk(InvoiceFields);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        if (!countsAsOpen(run, invoice))
            continue;
        PayableSums sums;
        startInvoice(run, invoice, sums);
        if (run.historical) {
            const int paid = payments.forEachOf(invoice.InvoiceID, [&](const data::APINVPMT::Record& payment) {
                countPayment(run, payment, sums);
            });
            if (paid != 0)
                return paid;
        }
        closeInvoice(run, sums, releases);
    }
    return endOfRead(code);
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
    std::map<std::uint32_t, Decimal> releases;
    if (int code = retentionReleases(run, releases))
        return code;
    if (int code = openInvoices(run, releases))
        return code;
    return run.historical ? 0 : unapprovedInvoices(run);
}

} // namespace corlane::cormisc
