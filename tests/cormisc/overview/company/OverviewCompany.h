/*
 * Seeds a test company with rows placed around one fixed day, so that a test can state exact sums
 * and ages. Amounts come in as text and go through money(), day offsets are added to Today, and
 * insertRow() stores the finished record, recording a test failure if that does not work. Both
 * constructors run fill(), so the date, the globals, the setup row and twelve periods are in place
 * before a test adds rows of its own. Rows are joined only by the ids the caller passes: an
 * invoice, its receipt and the link between them are three separate calls.
 */
#pragma once
// A small company for the overview's tests: the setup row, fiscal periods, and one function per
// kind of row the overview reads, each filling the fields the figures are made of.

#include "cordata/TestCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace corlane::cormisc::overviewtest {

// Takes text so that cents are exact and never pass through a floating-point literal. The text
// must be a valid number, since the parse result is unwrapped without a check.
inline Decimal money(const char* text)
{
    return Decimal::parse(text).value();
}

// March 15, 2027, in fiscal period 3 of a calendar fiscal year.
inline const Date Today = makeDate(3, 15, 2027);
// fill() puts this into both the globals and the setup row, and receipts are posted to it by
// default. It has to stay the period that holds Today.
inline constexpr int CurrentPeriod = 3;

// Replaces the table's whole record buffer before inserting, so nothing is left over from an
// earlier row and fields the caller did not set keep the values of an empty record. The ASSERT
// macros return from this function only: after a failure the test is marked failed, but the
// calling add method and the test body carry on.
template <class T>
void insertRow(data::Session& session, const typename T::Record& row)
{
    data::Table<T>& table = session.access<T>();
    ASSERT_EQ(table.open(), 0);
    table.rec() = row;
    ASSERT_EQ(table.insert(), 0) << session.errorText();
}

// Tests fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a field breaks the calls. The defaults describe an open invoice of 100.00, due today,
// posted to period 1 and dated before the fiscal year, so a test of billings must set the period
// and the date itself.
struct ARInvoiceRow {
    std::uint32_t id = 1;
    std::uint32_t customer = 1;
    const char* amount = "100.00";
    // Negative means overdue: -31 makes the due date February 12, 2027.
    int dueOffset = 0; // days from today
    const char* payStatus = "O";
    int periodPosted = 1;
    Date invoiceDate = makeDate(12, 1, 2026);
    const char* retention = "0";
    std::uint8_t type = 1;
    const char* tax = "0"; // each of the five taxes
    std::uint8_t voided = 0;
    const char* retentionReconciled = "0";
    const char* retentionBillingsApplied = "0";
};

// The defaults give a receipt of today, posted to the current period, neither voided, refunded nor
// miscellaneous. Without a matching addARLink() row it is applied to no invoice.
struct ARReceiptRow {
    std::int32_t number = 1;
    const char* amount = "100.00";
    int dateOffset = 0;
    int periodPosted = CurrentPeriod;
    const char* retention = "0";
    const char* refund = "0";
    const char* refundRetention = "0";
    std::int32_t refundReference = 0;
    std::uint8_t misc = 0;
    std::uint32_t voidId = 0;
};

// The defaults give an open invoice of 100.00 due today, with nothing paid, retained or
// discounted.
struct APInvoiceRow {
    std::uint32_t id = 1;
    std::uint32_t vendor = 1;
    const char* approved = "100.00";
    int dueOffset = 0;
    const char* payStatus = "O";
    const char* retention = "0";
    const char* payments = "0";
    const char* discountTaken = "0";
    const char* retentionBillingsApplied = "0";
    const char* discount = "0";
    // By default the discount expired yesterday. A test that wants it still available today sets
    // 0.
    int discountExpiresOffset = -1;
    std::int32_t voided = 0;
};

// Holds a reference to the company it fills, either one it owns or one of the caller's, which must
// then outlive this object.
class OverviewCompany {
public:
    // The reference is bound to what owned_ points at, which works because owned_ is declared, and
    // so initialized, before company. The counters are set as well before the body runs fill().
    OverviewCompany() : owned_(std::make_unique<data::testing::TestCompany>()), company(*owned_) { fill(); }
    // The rows in a company of the caller's (a window test's program).
    explicit OverviewCompany(data::testing::TestCompany& into) : company(into) { fill(); }

    // Runs from the constructors. Calling it again would insert the setup row and the twelve
    // periods a second time.
    void fill()
    {
        company.context.setToday(Today);
        company.context.setClock(4500001);
        company.globals.CURRENTFISCALPERIOD = CurrentPeriod;
        company.globals.USERID = "DEM";
        company.globals.COMPANYID = "DEMO";
        company.globals.INIPATH = company.folders().data.string();
        addSetup();
        // The end of a period is written as day 0 of the next month, so makeDate has to turn that
        // into the month's last day: period 2 ends on day 0 of March, which is February 28. Period
        // 12 passes month 13 and relies on the carry into the next year.
        for (int period = 1; period <= 12; ++period)
            addPeriod(period, makeDate(period, 1, 2027), makeDate(period + 1, 0, 2027));
    }

    data::Session& session() { return company.session(); }

    // The four limits are the last day of the first four overdue buckets; the fifth is fixed at
    // 150. The limits are stored in one byte each, so they must not exceed 255. fill() has already
    // inserted a row with the defaults, and a further call adds another row instead of changing
    // that one.
    void addSetup(int agingDays1 = 30, int agingDays2 = 60, int agingDays3 = 90, int agingDays4 = 120)
    {
        data::SYSTEMS::Record row{};
        row.CompanyName = "Overview Test Builders";
        row.CurrentFiscalPeriod = Decimal(CurrentPeriod);
        row.AgingPeriod1 = static_cast<std::uint8_t>(agingDays1);
        row.AgingPeriod2 = static_cast<std::uint8_t>(agingDays2);
        row.AgingPeriod3 = static_cast<std::uint8_t>(agingDays3);
        row.AgingPeriod4 = static_cast<std::uint8_t>(agingDays4);
        row.AgingPeriod5 = 150;
        insertRow<data::SYSTEMS>(session(), row);
    }

    // A quarter of 0 means it is worked out from the period: (period + 2) / 3 in whole numbers
    // puts periods 1 to 3 in quarter 1, period 4 in quarter 2 and period 12 in quarter 4.
    void addPeriod(int period, Date start, Date end, std::uint8_t closing = 0, int quarter = 0)
    {
        data::GLFISCAL::Record row{};
        row.Label = "FP" + std::to_string(period);
        row.ClosingPeriod = closing;
        row.FiscalPeriod = static_cast<std::uint16_t>(period);
        row.Description = "Period " + std::to_string(period);
        row.StartDate = start;
        row.EndDate = end;
        row.Quarter = static_cast<std::uint8_t>(quarter != 0 ? quarter : (period + 2) / 3);
        insertRow<data::GLFISCAL>(session(), row);
    }

    void addCustomer(std::uint32_t id)
    {
        data::ARCUST::Record row{};
        row.CUSTOMERID = id;
        row.CustomerName = "Customer " + std::to_string(id);
        insertRow<data::ARCUST>(session(), row);
    }

    void addVendor(std::uint32_t id)
    {
        data::APVENDOR::Record row{};
        row.VendorID = static_cast<std::int32_t>(id);
        row.VendorName = "Vendor " + std::to_string(id);
        insertRow<data::APVENDOR>(session(), row);
    }

    // The due date is relative to Today while the invoice date is taken as given, so ageing and
    // billings can be varied apart from each other.
    void addARInvoice(const ARInvoiceRow& invoice)
    {
        data::ARINV::Record row{};
        row.InvoiceID = invoice.id;
        row.CustomerID = invoice.customer;
        row.InvoiceNo = std::to_string(invoice.id);
        row.Amount = money(invoice.amount);
        // One amount goes into all five taxes, so a tax of "1.00" stands for 5.00 in all.
        row.Tax1 = row.Tax2 = row.Tax3 = row.Tax4 = row.Tax5 = money(invoice.tax);
        row.Type = invoice.type;
        row.PayStatusFlag = invoice.payStatus;
        row.FPPosted = static_cast<std::int16_t>(invoice.periodPosted);
        row.InvoiceDate = invoice.invoiceDate;
        row.DueDate = Today + invoice.dueOffset;
        row.Retention = money(invoice.retention);
        row.RetentionReconciled = money(invoice.retentionReconciled);
        row.RetentionBillingsApplied = money(invoice.retentionBillingsApplied);
        row.Voided = invoice.voided;
        insertRow<data::ARINV>(session(), row);
    }

    // Records how much of a receipt was applied to an invoice. The amount includes the retention
    // part: "600.00" with "50.00" means 550.00 against the invoice proper and 50.00 against its
    // retention. Neither the invoice nor the receipt row is changed or created here.
    void addARLink(std::uint32_t id, std::uint32_t invoice, std::uint32_t receipt, const char* amount,
                   const char* retention = "0")
    {
        data::ARINVREC::Record row{};
        row.RECORDID = id;
        row.InvoiceID = invoice;
        row.ReceiptNumber = receipt;
        row.AmountReceived = money(amount);
        row.RetentionReceived = money(retention);
        insertRow<data::ARINVREC>(session(), row);
    }

    // Stores the receipt alone. What was applied of it is known only from the rows of addARLink()
    // that carry the same number.
    void addARReceipt(const ARReceiptRow& receipt)
    {
        data::ARRCPT::Record row{};
        row.ReceiptNumber = receipt.number;
        row.RECEIPTDATE = Today + receipt.dateOffset;
        row.FPPosted = static_cast<std::uint16_t>(receipt.periodPosted);
        row.Amount = money(receipt.amount);
        row.Retention = money(receipt.retention);
        row.RefundAmount = money(receipt.refund);
        row.RefundRetention = money(receipt.refundRetention);
        row.RefundGroupID = receipt.refundReference;
        row.MiscReceipt = receipt.misc;
        row.VoidID = receipt.voidId;
        insertRow<data::ARRCPT>(session(), row);
    }

    void addAPInvoice(const APInvoiceRow& invoice)
    {
        data::APINV::Record row{};
        row.InvoiceID = invoice.id;
        row.VendorID = invoice.vendor;
        row.ApprovedAmount = money(invoice.approved);
        row.DueDate = Today + invoice.dueOffset;
        row.PayStatusFlag = invoice.payStatus;
        row.Retention = money(invoice.retention);
        row.Payments = money(invoice.payments);
        row.DiscountTaken = money(invoice.discountTaken);
        row.RetentionBillingsApplied = money(invoice.retentionBillingsApplied);
        row.DISCOUNT = money(invoice.discount);
        row.DISCOUNTEXPIRES = Today + invoice.discountExpiresOffset;
        row.Voided = invoice.voided;
        insertRow<data::APINV>(session(), row);
    }

    // Adds the account together with one balance row, by default in period 12, the last one, from
    // which the cash and card figures are read. To give the last period an activity that differs
    // from its balance, pass an earlier period here and then call addBalances() for period 12.
    void addAccount(const char* number, const char* type, const char* balance, int period = 12,
                    const char* description = "Account")
    {
        data::GLMASTER::Record account{};
        account.RecordID = ++accounts_;
        account.AccountNumber = number;
        account.Description = description;
        account.AccountType = type;
        insertRow<data::GLMASTER>(session(), account);
        addBalance(number, period, balance);
    }

    // Uses one amount as both the activity and the balance at the period's end, as if the account
    // had stood at zero before.
    void addBalance(const char* account, int period, const char* balance) { addBalances(account, period, balance, balance); }

    // A period's row with its own activity and the balance at its end.
    void addBalances(const char* account, int period, const char* activity, const char* running)
    {
        data::GLBAL::Record row{};
        row.RecordID = ++balances_;
        row.AccountNumber = account;
        row.FiscalPeriod = static_cast<std::int16_t>(period);
        row.Balance = money(activity);
        row.RunningBalance = money(running);
        insertRow<data::GLBAL>(session(), row);
    }

    // Adds a statement line and, if a member is given, the row that ties an account to it through
    // the line's id. The start flag marks the line from which the profit is counted, and the sort
    // number places the line in its statement.
    void addStatementLine(std::uint16_t id, std::uint16_t statement, std::int32_t sort, const char* type,
                          bool start, const char* member = nullptr)
    {
        data::GLGROUP::Record line{};
        line.GroupID = id;
        line.StatementID = statement;
        line.SortID = sort;
        line.Type = type;
        line.StatementStart = start ? 1 : 0;
        line.Description = "Line " + std::to_string(id);
        insertRow<data::GLGROUP>(session(), line);
        if (member) {
            data::GLGRPMEM::Record row{};
            row.RecordID = ++members_;
            row.GroupID = id;
            row.Type = "A";
            row.MemberAccount = member;
            insertRow<data::GLGRPMEM>(session(), row);
        }
    }

    // A job is open and active unless the last two arguments say otherwise.
    void addJob(std::int32_t id, const char* contract, const char* billed, const char* received,
                const char* retained, const char* cost, std::uint8_t closed = 0, std::uint8_t active = 1)
    {
        data::JCHEADER::Record row{};
        row.RecordID = id;
        row.JobID = "J" + std::to_string(id);
        row.CurrentContract = money(contract);
        row.Billed = money(billed);
        row.Received = money(received);
        row.Retained = money(retained);
        row.TotalCostToDate = money(cost);
        row.Closed = closed;
        row.Active = active;
        insertRow<data::JCHEADER>(session(), row);
    }

    // Puts the same pay into all four quarters and four times that into the year: "1000.00" and
    // "50.00" give 4,000.00 and 200.00 for the year. The id serves as record and employee alike,
    // so each employee gets one row.
    void addPayroll(std::int32_t id, int year, const char* quarterPay, const char* quarterOther)
    {
        data::PRPRIOR::Record row{};
        row.RecordID = id;
        row.EmployeeID = id;
        row.EarningsYear = static_cast<std::int16_t>(year);
        row.Q1FEDGROSSUSER = row.Q2FEDGROSSUSER = row.Q3FEDGROSSUSER = row.Q4FEDGROSSUSER = money(quarterPay);
        row.Q1OTHERPAYUSER = row.Q2OTHERPAYUSER = row.Q3OTHERPAYUSER = row.Q4OTHERPAYUSER = money(quarterOther);
        row.YTDFEDGROSSUSER = money(quarterPay) * 4;
        row.YTDOTHERPAYUSER = money(quarterOther) * 4;
        insertRow<data::PRPRIOR>(session(), row);
    }

    void addEquipmentCost(std::int32_t id, int year, const char* amount)
    {
        data::EQPRIORC::Record row{};
        row.RecordID = id;
        row.EquipmentID = "EQ" + std::to_string(id);
        row.Category = "FUEL";
        row.Year = static_cast<std::int16_t>(year);
        row.AMOUNT = money(amount);
        insertRow<data::EQPRIORC>(session(), row);
    }

    // Stores the order's full amount. How much of it is reconciled is held by its lines, added
    // with addOrderLine(), and the flag passed here is not checked against them.
    void addOrder(std::uint32_t id, const char* amount, std::uint8_t reconciled, Date issued = Today)
    {
        data::POMASTER::Record row{};
        row.POID = id;
        row.PONumber = "PO" + std::to_string(id);
        row.POAmount = money(amount);
        row.Reconciled = reconciled;
        row.IssueDate = issued;
        insertRow<data::POMASTER>(session(), row);
    }

    void addOrderLine(std::int32_t id, std::uint32_t order, const char* reconciled)
    {
        data::PODETAIL::Record row{};
        row.DetailID = id;
        row.POID = static_cast<std::int32_t>(order);
        row.AmountReconciled = money(reconciled);
        insertRow<data::PODETAIL>(session(), row);
    }

private:
    // Empty when the caller supplied the company. It must stay declared ahead of the reference,
    // which is initialized from it.
    std::unique_ptr<data::testing::TestCompany> owned_;

public:
    data::testing::TestCompany& company;

private:
    // The last record id given out in each of three tables. They are raised before use, so the
    // first row gets 1; the other tables take their ids from the caller.
    std::int32_t accounts_ = 0;
    std::int32_t balances_ = 0;
    std::int32_t members_ = 0;
};

} // namespace corlane::cormisc::overviewtest
