// The company overview on a fresh demonstration company: every figure it shows set against the
// same figure worked out by SQL straight from the company's tables, by the overview's own rules
// (written out beside each query), and the figures it shares with the accounting, receivables,
// payables, payroll and financial overviews set against theirs and against the ledger. Every
// expected value is read from the company itself, so a single cent off in any figure fails it.

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewFigures.h"
#include "cormisc/overview/payables/PayablesOverviewList.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "cormisc/overview/receivables/CustomerOverviewRows.h"
#include "cormisc/overview/receivables/ReceivableRules.h"
#include "cormisc/overview/statements/FinancialOverview.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"
#include "support/ValuePrinters.h"
#include "tests/host/CompanyRows.h"
#include "tests/host/DemoRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::host {
namespace company_overview_figures_test {

using testing::CompanyRows;

// A day inside the demonstration's fiscal year: its invoices fall into every aging column.
const Date Today = makeDate(1, 29, 2027);

// The calendar year of a stored day number, in SQL.
std::string yearOfDay(const std::string& day)
{
    return "CAST(strftime('%Y', date('1800-12-28', '+' || " + day + " || ' days')) AS INTEGER)";
}

class CompanyOverviewFiguresAgainstRows : public testing::DemoCompanyBesideItsRows {
protected:
    CompanyOverviewFiguresAgainstRows() : DemoCompanyBesideItsRows(Today) {}

    void SetUp() override
    {
        DemoCompanyBesideItsRows::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const auto setup = testing::demoRowsOf<data::SYSTEMS>(session());
        ASSERT_FALSE(setup.empty());
        system = setup.front();
        period = static_cast<int>(system.CurrentFiscalPeriod.toInt());
        session().globals().CURRENTFISCALPERIOD = period;
        session().globals().ACCOUNTFIELD = "O";
        // The stored overview of the period, as its refresh computes and keeps it.
        ASSERT_EQ(cormisc::OverviewCalc(session(), figures, std::to_string(period), "1", "Overview"),
                  cormisc::OverviewCalcResult::Stored)
            << session().errorText();
    }

    std::string today() const { return std::to_string(Today); }
    std::string thisPeriod() const { return std::to_string(period); }

    // The invoices the receivables figures read: not voided, and open, posted in the current
    // period or dated in the current year; each with its gross amount (the taxes of a type 2
    // invoice added) and the sums of its receipt links.
    std::string counted(const std::string& sum, const std::string& condition = "1") const
    {
        return "SELECT COALESCE(SUM(" + sum + "), 0) FROM (SELECT i.*, "
               "i.Amount + CASE WHEN i.Type = 2 THEN i.Tax1 + i.Tax2 + i.Tax3 + i.Tax4 + i.Tax5 ELSE 0 END AS gross, "
               "COALESCE((SELECT SUM(l.AmountReceived) FROM ARINVREC l WHERE l.InvoiceID = i.InvoiceID), 0) AS applied, "
               "COALESCE((SELECT SUM(l.RetentionReceived) FROM ARINVREC l WHERE l.InvoiceID = i.InvoiceID), 0) "
               "AS appliedRetention FROM ARINV i WHERE i.Voided = 0 AND (UPPER(i.PayStatusFlag) = 'O' OR "
               "i.FPPosted = " + thisPeriod() + " OR " + yearOfDay("i.InvoiceDate") + " = " + yearOfDay(today()) +
               ")) WHERE " + condition;
    }

    // The receipts the receivables figures read: not voided, of the last 72 periods; with what
    // their links apply. A linked refund counts as applied, its retention part as applied
    // retention, so that a receipt refunded whole leaves nothing unapplied.
    std::string receipts(const std::string& sum, const std::string& condition = "1") const
    {
        const int earliest = period > 72 ? period - 72 : 0;
        return "SELECT COALESCE(SUM(" + sum + "), 0) FROM (SELECT r.*, "
               "COALESCE((SELECT SUM(l.AmountReceived) FROM ARINVREC l WHERE l.ReceiptNumber = r.ReceiptNumber), 0) + "
               "CASE WHEN r.RefundAmount <> 0 AND r.RefundGroupID <> 0 THEN r.RefundAmount ELSE 0 END AS applied, "
               "COALESCE((SELECT SUM(l.RetentionReceived) FROM ARINVREC l WHERE l.ReceiptNumber = r.ReceiptNumber), 0) + "
               "CASE WHEN r.RefundAmount <> 0 AND r.RefundGroupID <> 0 THEN r.RefundRetention ELSE 0 END "
               "AS appliedRetention FROM ARRCPT r WHERE r.VoidID = 0 AND r.FPPosted >= " + std::to_string(earliest) +
               ") WHERE " + condition;
    }

    // The payables figures read the open ('O') and unapproved ('U') invoices that are not voided.
    std::string payables(const std::string& sum, const std::string& condition = "1") const
    {
        return "SELECT COALESCE(SUM(" + sum + "), 0) FROM APINV WHERE Voided = 0 AND UPPER(PayStatusFlag) IN ('O', 'U')"
               " AND " + condition;
    }

    // The signed balance of the accounts of one type in the journal, debits positive.
    Decimal journalOfType(const char* type) const
    {
        return rows->money("SELECT COALESCE(SUM(CASE WHEN t.CreditDebit = 'D' THEN t.Amount ELSE -t.Amount END), 0) "
                           "FROM GLTRANS t JOIN GLMASTER m ON TRIM(m.AccountNumber) = TRIM(t.AccountNumber) "
                           "WHERE m.AccountType = '" + std::string(type) + "'");
    }

    // The signed balance of one account in the journal, credits positive for `credit`.
    Decimal journalOf(const std::string& account, bool credit) const
    {
        const Decimal debits = rows->money("SELECT COALESCE(SUM(CASE WHEN CreditDebit = 'D' THEN Amount ELSE -Amount "
                                           "END), 0) FROM GLTRANS WHERE TRIM(AccountNumber) = " +
                                           testing::quotedText(account));
        return credit ? -debits : debits;
    }

    // The year-to-date profit of a statement through the current period: the running balances
    // of the members of its M and S lines from its first income statement line on, negated.
    Decimal statementProfit(int statement) const
    {
        const std::string s = std::to_string(statement);
        return -rows->money("SELECT COALESCE(SUM(b.RunningBalance), 0) FROM GLGROUP g "
                            "JOIN GLGRPMEM m ON m.GroupID = g.GroupID "
                            "JOIN GLBAL b ON b.AccountNumber = m.MemberAccount AND b.FiscalPeriod = " + thisPeriod() +
                            " WHERE g.StatementID = " + s + " AND g.Type IN ('M', 'S') AND g.SortID >= "
                            "(SELECT MIN(SortID) FROM GLGROUP WHERE StatementID = " + s + " AND StatementStart <> 0)");
    }

    // The same profit from the journal: the lines of those accounts through the current period,
    // credits positive.
    Decimal journalProfit(int statement) const
    {
        const std::string s = std::to_string(statement);
        return rows->money("SELECT COALESCE(SUM(CASE WHEN t.CreditDebit = 'D' THEN -t.Amount ELSE t.Amount END), 0) "
                           "FROM GLGROUP g JOIN GLGRPMEM m ON m.GroupID = g.GroupID "
                           "JOIN GLTRANS t ON TRIM(t.AccountNumber) = TRIM(m.MemberAccount) AND t.FiscalPeriod <= " +
                           thisPeriod() + " WHERE g.StatementID = " + s + " AND g.Type IN ('M', 'S') AND g.SortID >= "
                           "(SELECT MIN(SortID) FROM GLGROUP WHERE StatementID = " + s + " AND StatementStart <> 0)");
    }

    data::SYSTEMS::Record system{};
    int period = 0;
    cormisc::OverviewFigures figures;
};

struct Expected {
    const char* name;
    Decimal shown;
    Decimal computed;
};

void expectEach(const std::vector<Expected>& expected)
{
    for (const Expected& figure : expected)
        EXPECT_EQ(figure.shown, figure.computed) << figure.name;
}

TEST_F(CompanyOverviewFiguresAgainstRows, EveryReceivablesFigureSumsTheOpenInvoicesAndTheUnappliedReceipts)
{
    const std::string T = today();
    const std::array<int, 5> P = {system.AgingPeriod1, system.AgingPeriod2, system.AgingPeriod3, system.AgingPeriod4,
                                  system.AgingPeriod5};
    // An invoice that is not paid: open = (gross - retention) - (applied - retention applied);
    // its open retention = retention - retention applied - retention billings applied.
    const std::string unpaid = "UPPER(PayStatusFlag) <> 'P'";
    const std::string open = "(gross - Retention) - (applied - appliedRetention)";
    const std::string netBilling = "gross - RetentionReconciled - RetentionBillingsApplied";
    // A receipt that is not miscellaneous leaves unapplied = (amount - retention) - (applied -
    // retention applied), taken off the balance and off the column of its date.
    const std::string unapplied = "(Amount - Retention) - (applied - appliedRetention)";
    const std::string ordinary = "MiscReceipt = 0";
    // The columns by due date: not yet due, then each aging period's days past due.
    const auto column = [&](const std::string& day, int c) {
        const auto before = [&](int days) { return day + " < " + T + " - " + std::to_string(days); };
        const auto from = [&](int days) { return day + " >= " + T + " - " + std::to_string(days); };
        switch (c) {
        case 0: return day + " >= " + T;
        case 1: return before(0) + " AND " + from(P[0]);
        case 5: return before(P[3]);
        default: return before(P[static_cast<std::size_t>(c - 2)]) + " AND " + from(P[static_cast<std::size_t>(c - 1)]);
        }
    };
    const auto aged = [&](int c) {
        return rows->money(counted(open, unpaid + " AND " + column("DueDate", c))) -
               rows->money(receipts(unapplied, ordinary + " AND " + column("RECEIPTDATE", c)));
    };
    const Decimal balance = rows->money(counted(open, unpaid)) - rows->money(receipts(unapplied, ordinary));
    const Decimal retention =
        rows->money(counted("Retention - appliedRetention - RetentionBillingsApplied", unpaid + " AND Retention <> 0")) +
        rows->money(receipts("appliedRetention - Retention", ordinary + " AND Retention <> 0"));
    expectEach({
        {"A/R Balance", figures.CurrentARBalance, balance},
        {"Open Retention", figures.RetentionReceivable, retention},
        {"Total Receivables", figures.TotalReceivables, balance + retention},
        {"MTD Receipts", figures.MTDReceipts, rows->money(receipts("Amount", "FPPosted = " + thisPeriod()))},
        {"MTD Billings", figures.MTDSales, rows->money(counted(netBilling, "FPPosted = " + thisPeriod()))},
        {"YTD Billings", figures.YTDSales,
         rows->money(counted(netBilling, yearOfDay("InvoiceDate") + " = " + yearOfDay(T)))},
        {"Current", figures.ARAgingCurrent, aged(0)},
        {"1-30 Days", figures.ARAging[0], aged(1)},
        {"31-60 Days", figures.ARAging[1], aged(2)},
        {"61-90 Days", figures.ARAging[2], aged(3)},
        {"91-120 Days", figures.ARAging[3], aged(4)},
        {"121+ Days", figures.ARAging[4], aged(5)},
    });
    EXPECT_FALSE(figures.CurrentARBalance.isZero());
    EXPECT_FALSE(figures.YTDSales.isZero());
}

TEST_F(CompanyOverviewFiguresAgainstRows, EveryPayablesFigureSumsTheOpenInvoices)
{
    const std::string T = today();
    // Open = approved - payments - discount taken - retention billed; what falls due in the
    // weeks ahead is counted before the discount taken.
    const std::string open = "ApprovedAmount - Payments - DiscountTaken - RetentionBillingsApplied";
    const std::string due = "ApprovedAmount - Payments - RetentionBillingsApplied";
    const auto pastDue = [&](int from, int to) {
        return "DueDate < " + T + " - " + std::to_string(from) +
               (to > 0 ? " AND DueDate >= " + T + " - " + std::to_string(to) : "");
    };
    const Decimal balance = rows->money(payables("ApprovedAmount - Retention - Payments - DiscountTaken"));
    const Decimal retention = rows->money(payables("Retention - RetentionBillingsApplied"));
    expectEach({
        {"A/P Balance", figures.CurrentAPBalance, balance},
        {"Open Retention", figures.CurrentRetention, retention},
        {"Total Payables", figures.CurrentTotal, balance + retention},
        {"Discount Avail.", figures.APDiscount, rows->money(payables("DISCOUNT", "DISCOUNTEXPIRES >= " + T))},
        {"Due 1 Week", figures.AP1Week, rows->money(payables(due, "DueDate > " + T + " AND DueDate < " + T + " + 7"))},
        {"Due 2 Weeks", figures.AP2Weeks,
         rows->money(payables(due, "DueDate >= " + T + " + 7 AND DueDate < " + T + " + 14"))},
        {"Due 3 Weeks", figures.AP3Weeks, rows->money(payables(due, "DueDate >= " + T + " + 14"))},
        {"Current", figures.APAgingCurrent, rows->money(payables(open, "DueDate >= " + T))},
        {"1-30 Days", figures.APAging[0], rows->money(payables(open, pastDue(0, 30)))},
        {"31-60 Days", figures.APAging[1], rows->money(payables(open, pastDue(30, 60)))},
        {"61-90 Days", figures.APAging[2], rows->money(payables(open, pastDue(60, 90)))},
        {"91-120 Days", figures.APAging[3], rows->money(payables(open, pastDue(90, 120)))},
        {"121+ Days", figures.APAging[4], rows->money(payables(open, pastDue(120, 0)))},
    });
    EXPECT_FALSE(figures.CurrentAPBalance.isZero());
}

TEST_F(CompanyOverviewFiguresAgainstRows, TheLedgerJobPayrollEquipmentAndOrderFiguresSumTheirRows)
{
    // Cash and cards: what the accounts of type C and V hold at the end of the last period, the
    // journal's balance of each (a card's owed balance shown positive).
    const Decimal cash = journalOfType("C");
    const Decimal cards = -journalOfType("V");
    // The open, active jobs' stored totals.
    const auto jobs = [&](const char* field) {
        return rows->money("SELECT COALESCE(SUM(" + std::string(field) + "), 0) FROM JCHEADER WHERE Closed = 0 AND Active = 1");
    };
    // The payroll of the calendar year of today: federal gross and other pay of its year rows.
    const std::string year = std::to_string(yearOf(Today));
    const auto payroll = [&](const char* prefix) {
        const std::string p(prefix);
        return rows->money("SELECT COALESCE(SUM(" + p + "FEDGROSSUSER + " + p + "OTHERPAYUSER), 0) FROM PRPRIOR "
                           "WHERE EarningsYear = " + year);
    };
    // The equipment costs of the calendar year in which the current period ends.
    const Decimal equipment = rows->money(
        "SELECT COALESCE(SUM(AMOUNT), 0) FROM EQPRIORC WHERE Year = (SELECT " + yearOfDay("EndDate") +
        " FROM GLFISCAL WHERE FiscalPeriod = " + thisPeriod() + ")");
    // The open orders less what the lines of the partly reconciled ones have reconciled.
    const Decimal orders =
        rows->money("SELECT COALESCE(SUM(POAmount), 0) FROM POMASTER WHERE Reconciled < 2") -
        rows->money("SELECT COALESCE(SUM(d.AmountReconciled), 0) FROM PODETAIL d JOIN POMASTER o ON o.POID = d.POID "
                    "WHERE o.Reconciled = 1");
    expectEach({
        {"Cash Balance", figures.CashBalance, cash},
        {"Credit Cards Total Balance", figures.CreditCardBalance, cards},
        {"YTD Profit", figures.YTDProfit, statementProfit(1)},
        {"Job Costs", figures.TotalJobCosts, jobs("TotalCostToDate")},
        {"Total Contracts", figures.TotalJobContracts, jobs("CurrentContract")},
        {"Billed to Date", figures.TotalBilled, jobs("Billed")},
        {"Received to Date", figures.TotalReceived, jobs("Received")},
        {"To be Billed", figures.ToBeBilled, jobs("CurrentContract - Billed")},
        {"To be Received", figures.ToBeReceived, jobs("CurrentContract - Received")},
        {"Retained", figures.TotalRetained, jobs("Retained")},
        {"YTD Payroll", figures.YTDPayroll, payroll("YTD")},
        {"Payroll Q1", figures.PayrollQuarters[0], payroll("Q1")},
        {"Payroll Q2", figures.PayrollQuarters[1], payroll("Q2")},
        {"Payroll Q3", figures.PayrollQuarters[2], payroll("Q3")},
        {"Payroll Q4", figures.PayrollQuarters[3], payroll("Q4")},
        {"YTD Equipment", figures.EquipmentCosts, equipment},
        {"Open POs", figures.OpenPOs, orders},
    });
    // The ratio of cash and receivables to payables and cards, with one decimal.
    const Decimal quotient = (cash + figures.CurrentARBalance) / (figures.CurrentAPBalance + cards);
    EXPECT_EQ(figures.Ratio, quotient.roundedTo(1).toString(1) + " : 1");
    for (const Decimal& figure : {cash, figures.TotalJobCosts, figures.YTDPayroll, figures.YTDProfit})
        EXPECT_FALSE(figure.isZero());
}

// The stored snapshot of the period holds what the overview showed, and the payables overview's
// totals read it.
TEST_F(CompanyOverviewFiguresAgainstRows, TheStoredSnapshotHoldsEveryFigureShown)
{
    const auto stored = [&](const char* column) {
        return rows->money("SELECT " + std::string(column) + " FROM OVDATA WHERE FiscalPeriod = " + thisPeriod());
    };
    expectEach({
        {"CashBalance", figures.CashBalance, stored("CashBalance")},
        {"CreditCardBalance", figures.CreditCardBalance, stored("CreditCardBalance")},
        {"CurrentARBalance", figures.CurrentARBalance, stored("CurrentARBalance")},
        {"RetentionReceivable", figures.RetentionReceivable, stored("RetentionReceivable")},
        {"TotalReceivables", figures.TotalReceivables, stored("TotalReceivables")},
        {"MTDReceipts", figures.MTDReceipts, stored("MTDReceipts")},
        {"MTDBillings", figures.MTDSales, stored("MTDBillings")},
        {"YTDBillings", figures.YTDSales, stored("YTDBillings")},
        {"ARAgingCurrent", figures.ARAgingCurrent, stored("ARAgingCurrent")},
        {"ARAging1", figures.ARAging[0], stored("ARAging1")},
        {"ARAging2", figures.ARAging[1], stored("ARAging2")},
        {"ARAging3", figures.ARAging[2], stored("ARAging3")},
        {"ARAging4", figures.ARAging[3], stored("ARAging4")},
        {"ARAging5", figures.ARAging[4], stored("ARAging5")},
        {"CurrentAPBalance", figures.CurrentAPBalance, stored("CurrentAPBalance")},
        {"APOpenRetention", figures.CurrentRetention, stored("APOpenRetention")},
        {"TotalPayables", figures.CurrentTotal, stored("TotalPayables")},
        {"APDiscountAvailable", figures.APDiscount, stored("APDiscountAvailable")},
        {"APDue1Week", figures.AP1Week, stored("APDue1Week")},
        {"APDue2Weeks", figures.AP2Weeks, stored("APDue2Weeks")},
        {"APDue3Weeks", figures.AP3Weeks, stored("APDue3Weeks")},
        {"APAgingCurrent", figures.APAgingCurrent, stored("APAgingCurrent")},
        {"APAging1", figures.APAging[0], stored("APAging1")},
        {"APAging2", figures.APAging[1], stored("APAging2")},
        {"APAging3", figures.APAging[2], stored("APAging3")},
        {"APAging4", figures.APAging[3], stored("APAging4")},
        {"APAging5", figures.APAging[4], stored("APAging5")},
        {"TotalJobContracts", figures.TotalJobContracts, stored("TotalJobContracts")},
        {"TotalBilled", figures.TotalBilled, stored("TotalBilled")},
        {"TotalReceived", figures.TotalReceived, stored("TotalReceived")},
        {"ToBeBilled", figures.ToBeBilled, stored("ToBeBilled")},
        {"ToBeReceived", figures.ToBeReceived, stored("ToBeReceived")},
        {"TotalJobCosts", figures.TotalJobCosts, stored("TotalJobCosts")},
        {"YTDPayroll", figures.YTDPayroll, stored("YTDPayroll")},
        {"YTDEquipmentCosts", figures.EquipmentCosts, stored("YTDEquipmentCosts")},
        {"OpenPOs", figures.OpenPOs, stored("OpenPOs")},
        {"the period's profit row", figures.YTDProfit,
         rows->money("SELECT YTDProfit FROM OVPROFIT WHERE FiscalPeriod = " + thisPeriod() + " AND StatementID = 1")},
    });
    const cormisc::PayablesOverviewTotals totals =
        cormisc::payablesOverviewTotals(session(), static_cast<std::uint32_t>(period));
    EXPECT_EQ(totals.openTotal, figures.CurrentTotal) << "the payables overview's total";
    EXPECT_EQ(totals.openRetention, figures.CurrentRetention) << "the payables overview's retention";
}

// The A/R balance and open retention the company overview shows beside the same figures of the
// accounting overview's subsidiary side, the receivables overview's customers and the ledger's
// control accounts.
TEST_F(CompanyOverviewFiguresAgainstRows, TheReceivablesAgreeWithTheAccountingAndReceivablesOverviewsAndTheLedger)
{
    cormisc::AccountingOverviewModule accounting;
    accounting.selection.asOfPeriod = static_cast<std::uint32_t>(period);
    accounting.selection.fpTo = static_cast<std::uint16_t>(period);
    ASSERT_EQ(cormisc::LoadReceiptVoids(session(), accounting), 0);
    ASSERT_EQ(cormisc::CalculateBalanceBack(session(), accounting), 0);
    const cormisc::BalanceBackFigures& books = accounting.figures;
    // The accounting overview counts the invoices posted through the period less their link
    // discounts, the company overview every invoice not voided without them: the two rules read
    // the same rows while no unpaid invoice is posted after the period, voided or discounted.
    ASSERT_EQ(rows->money("SELECT COUNT(*) FROM ARINV i WHERE UPPER(i.PayStatusFlag) <> 'P' AND (i.FPPosted > " +
                          thisPeriod() + " OR i.Voided <> 0 OR i.VoidLinkID <> 0 OR EXISTS (SELECT 1 FROM ARINVREC l "
                          "WHERE l.InvoiceID = i.InvoiceID AND l.Discount <> 0))"),
              Decimal(0))
        << "the two overviews' rules read different invoices: compare them apart";
    EXPECT_EQ(figures.CurrentARBalance, books.arTrade.subsidiary) << "accounting overview, receivable invoices";
    EXPECT_EQ(figures.RetentionReceivable, books.arRetention.subsidiary) << "accounting overview, retention";

    // The receivables overview's customer rows together, all customers shown.
    const cormisc::AgingLimits limits = {system.AgingPeriod1, system.AgingPeriod2, system.AgingPeriod3,
                                         system.AgingPeriod4, system.AgingPeriod5};
    Decimal customersOpen;
    Decimal customersRetention;
    for (const data::ARCUST::Record& customer : testing::demoRowsOf<data::ARCUST>(session())) {
        cormisc::CustomerOverviewFigures row;
        ASSERT_EQ(cormisc::computeCustomerOverviewFigures(session(), customer.CUSTOMERID, Today, limits, row), 0);
        customersOpen += row.amountOpen;
        customersRetention += row.openRetention;
    }
    EXPECT_EQ(customersOpen, figures.CurrentARBalance) << "receivables overview, its customers' totals";
    EXPECT_EQ(customersRetention, figures.RetentionReceivable) << "receivables overview, its customers' retention";

    // The ledger: the trade account differs by the one case shown on purpose (the 350.00 that
    // the adjusting entry of the README makes good); the retention account agrees.
    const std::string trade(clip(system.AccountsReceivableTrade.str()));
    const std::string retention(clip(system.RetentionReceivable.str()));
    EXPECT_EQ(journalOf(trade, false) - figures.CurrentARBalance, *Decimal::parse("350.00")) << trade;
    EXPECT_EQ(journalOf(retention, false), figures.RetentionReceivable) << retention;
}

// The A/P balance and open retention the company overview shows beside the accounting overview's
// subsidiary side, the payables overview's rows and the ledger's control accounts.
TEST_F(CompanyOverviewFiguresAgainstRows, ThePayablesAgreeWithTheAccountingAndPayablesOverviewsAndTheLedger)
{
    cormisc::AccountingOverviewModule accounting;
    accounting.selection.asOfPeriod = static_cast<std::uint32_t>(period);
    accounting.selection.fpTo = static_cast<std::uint16_t>(period);
    ASSERT_EQ(cormisc::LoadReceiptVoids(session(), accounting), 0);
    ASSERT_EQ(cormisc::CalculateBalanceBack(session(), accounting), 0);
    const cormisc::BalanceBackFigures& books = accounting.figures;
    EXPECT_EQ(figures.CurrentAPBalance, books.apTrade.subsidiary + books.apSubcontract.subsidiary)
        << "accounting overview, trade and subcontract invoices";
    EXPECT_EQ(figures.CurrentRetention, books.apRetention.subsidiary) << "accounting overview, retention";
    // Each subcontract invoice records as billed the retention its checks paid and its posted
    // retention invoices released (the company overview counts the one, the ledger and the
    // accounting overview's history the others).
    EXPECT_EQ(rows->integers("SELECT i.InvoiceID FROM APINV i WHERE i.Type = 'S' AND i.RetentionBillingsApplied <> "
                             "(SELECT COALESCE(SUM(d.AmtRec), 0) FROM APDETAIL d JOIN APINV r ON r.InvoiceID = "
                             "d.InvoiceID WHERE d.RecInvID = i.InvoiceID AND r.Type = 'R' AND r.Posted = 1) + "
                             "(SELECT COALESCE(SUM(p.RETENTIONPAID), 0) FROM APINVPMT p WHERE p.InvoiceID = "
                             "i.InvoiceID AND p.POSTED = 1)"),
              std::vector<std::int64_t>{})
        << "subcontract invoices whose retention billed differs from their posted releases and payments";

    // The payables overview lists the open and ready invoices with their open amounts before the
    // discount taken; the company overview counts the open and unapproved ones after it. Like
    // with like: the listed rows less their discount taken, while the two read the same invoices.
    ASSERT_EQ(rows->money("SELECT COUNT(*) FROM APINV WHERE Voided = 0 AND UPPER(PayStatusFlag) IN ('R', 'U')"),
              Decimal(0))
        << "the two overviews' rules read different invoices: compare them apart";
    std::vector<cormisc::PayablesOverviewRow> listed;
    ASSERT_EQ(cormisc::loadPayablesOverviewList(session(), true, Today, listed), 0);
    Decimal listedOpen;
    Decimal listedRetention;
    for (const cormisc::PayablesOverviewRow& row : listed) {
        listedOpen += row.openAmount -
                      rows->money("SELECT DiscountTaken FROM APINV WHERE InvoiceID = " + std::to_string(row.invoiceId));
        listedRetention += row.openRetention;
    }
    EXPECT_EQ(listedOpen, figures.CurrentAPBalance) << "payables overview, its rows";
    EXPECT_EQ(listedRetention, figures.CurrentRetention) << "payables overview, its rows' retention";

    // The ledger: trade and subcontracts payable together, and retention payable, credits.
    const std::string trade(clip(system.AccountsPayable.str()));
    const std::string subcontracts(clip(system.SubcontractsPayable.str()));
    const std::string retention(clip(system.RetentionPayable.str()));
    EXPECT_EQ(journalOf(trade, true) + journalOf(subcontracts, true), figures.CurrentAPBalance) << trade << " " << subcontracts;
    EXPECT_EQ(journalOf(retention, true), figures.CurrentRetention) << retention;
}

// The figures the company overview shares with the financial overview, one statement at a time
// (each layout has its own profit), and with the payroll overview (the calendar year of today).
TEST_F(CompanyOverviewFiguresAgainstRows, TheProfitJobAndPayrollFiguresAgreeWithTheFinancialAndPayrollOverviews)
{
    const std::vector<std::int64_t> statements = rows->integers("SELECT StatementID FROM GLSTMT ORDER BY StatementID");
    ASSERT_FALSE(statements.empty());
    for (const std::int64_t statement : statements) {
        cormisc::OverviewFigures overview;
        ASSERT_EQ(cormisc::OverviewCalc(session(), overview, std::to_string(period), std::to_string(statement), "Profit"),
                  cormisc::OverviewCalcResult::Stored);
        cormisc::FinancialOverviewModule financial;
        ASSERT_EQ(cormisc::ComputeFinancialOverview(session(), static_cast<std::uint16_t>(statement), {}, financial).code, 0);
        EXPECT_EQ(overview.YTDProfit, statementProfit(static_cast<int>(statement))) << "statement " << statement;
        EXPECT_EQ(overview.YTDProfit, journalProfit(static_cast<int>(statement))) << "statement " << statement;
        EXPECT_EQ(overview.YTDProfit, financial.ytdProfit) << "statement " << statement;
    }
    // The standard statement's net profit line holds every income and expense line.
    cormisc::FinancialOverviewModule financial;
    ASSERT_EQ(cormisc::ComputeFinancialOverview(session(), 1, {}, financial).code, 0);
    EXPECT_EQ(financial.figures.NETPROFIT, figures.YTDProfit) << "the financial overview's Net Profit";

    // The active, open jobs: the financial overview sums their cost lines where the company
    // overview takes each job's stored totals.
    const cormisc::FinancialOverviewFigures& f = financial.figures;
    expectEach({
        {"Total Contracts", f.TOTALJOBCONTRACTS, figures.TotalJobContracts},
        {"Billed", f.TOTALBILLED, figures.TotalBilled},
        {"Received", f.TOTALRECEIVED, figures.TotalReceived},
        {"Retained", f.TOTALRETAINED, figures.TotalRetained},
        {"Job Costs", f.TOTALJOBCOSTS, figures.TotalJobCosts},
    });

    cormisc::PayrollOverviewFigures payroll;
    ASSERT_EQ(cormisc::computePayrollOverview(session(), Today, period, payroll), 0);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(payroll.at(cormisc::PayrollMeasure::PAYROLL, column), figures.PayrollQuarters[static_cast<std::size_t>(column)])
            << "payroll overview, quarter " << column + 1;
    EXPECT_EQ(payroll.at(cormisc::PayrollMeasure::PAYROLL, cormisc::YearColumn), figures.YTDPayroll)
        << "payroll overview, the year";
}

} // namespace company_overview_figures_test
} // namespace corlane::host
