/*
 * Writes accounting rows straight into a test session's tables and sets the overview module's
 * periods, so that a test can work on figures it knows. The constructor fills the globals, the
 * setup row and the calendar; the test then adds its own rows through helpers that all end in
 * add(), or alters the setup row through setup(). Record ids come from counters kept in the
 * object, while invoice and receipt numbers are chosen by the test. The helpers do not check that
 * an account or invoice named in a row exists, so keeping the rows consistent is up to the test.
 */
#pragma once
// A small company for the accounting overview's tests: the control accounts of the setup row, a
// calendar of twelve periods, and one function per kind of row the overview reads; each row
// starts cleared and the test fills the fields its case is about.

#include "cordata/TestCompany.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace corlane::cormisc::accountingtest {

// Takes the amount as text so that cents such as "-99.55" do not pass through a binary double on
// the way.
inline Decimal money(const char* text)
{
    return Decimal::parse(text).value();
}

// Goes into the globals, the setup row and the module's selection alike, so that these agree. In
// the calendar below, period 6 is June.
inline constexpr int CurrentPeriod = 6;

class AccountingCompany {
public:
    // Creates a company of its own; the other constructor fills one that belongs to the caller and
    // must outlive this object, leaving owned_ empty.
    AccountingCompany() : owned_(std::make_unique<data::testing::TestCompany>()), company(*owned_) { fill(); }
    explicit AccountingCompany(data::testing::TestCompany& into) : company(into) { fill(); }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& port() { return company.port; }

    // The one way rows get in. The callback runs after clear(), so fields it does not set keep
    // their cleared values and nothing is left from the row before. A failed ASSERT ends this
    // function but not the test that called it.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    // Reads the stored setup row before calling back, so a test changes just the fields it names
    // and the rest keep what fill() gave them.
    void setup(const std::function<void(data::SYSTEMS::Record&)>& change)
    {
        data::Table<data::SYSTEMS>& table = session().access<data::SYSTEMS>();
        ASSERT_EQ(table.open(), 0);
        ASSERT_EQ(table.setStored(), 0);
        ASSERT_EQ(table.next(), 0);
        change(table.rec());
        ASSERT_EQ(table.update(), 0) << session().errorText();
    }

    void account(const char* number, const char* type, const char* description)
    {
        add<data::GLMASTER>([&](data::GLMASTER::Record& row) {
            row.RecordID = ++accounts_;
            row.AccountNumber = number;
            row.AccountType = type;
            row.Description = description;
        });
    }

    // The account's balance row: the period's activity and its running balance.
    void balance(const char* account, int period, const char* activity, const char* running)
    {
        add<data::GLBAL>([&](data::GLBAL::Record& row) {
            row.RecordID = ++balances_;
            row.AccountNumber = account;
            row.FiscalPeriod = static_cast<std::int16_t>(period);
            row.Balance = money(activity);
            row.RunningBalance = money(running);
        });
    }

    // "D" is set before the callback, so a line is a debit unless the test says otherwise; the
    // callback may also replace the record id.
    void line(const std::function<void(data::GLTRANS::Record&)>& set)
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& row) {
            row.RecordID = ++lines_;
            row.CreditDebit = "D";
            set(row);
        });
    }

    // Starts from an open invoice on account 1200, the trade receivables account of the setup row.
    // The optional callback runs last and so can override any of these fields. It is tested first
    // because calling an empty std::function throws.
    void arInvoice(std::uint32_t id, int period, const char* amount, const std::function<void(data::ARINV::Record&)>& more = {})
    {
        add<data::ARINV>([&](data::ARINV::Record& row) {
            row.InvoiceID = id;
            row.FPPosted = static_cast<std::int16_t>(period);
            row.Amount = money(amount);
            row.Type = 1;
            row.PayStatusFlag = "O";
            row.ARAccount = "1200";
            if (more)
                more(row);
        });
    }

    // Ties a receipt to an invoice. Discount and retention default to the text "0", so that
    // money() still has a number to parse.
    void arLink(std::uint32_t invoice, std::uint32_t receipt, int period, const char* amount, const char* discount = "0",
                const char* retention = "0")
    {
        add<data::ARINVREC>([&](data::ARINVREC::Record& row) {
            row.RECORDID = ++links_;
            row.InvoiceID = invoice;
            row.ReceiptNumber = receipt;
            row.FiscalPeriod = static_cast<std::int16_t>(period);
            row.AmountReceived = money(amount);
            row.Discount = money(discount);
            row.RetentionReceived = money(retention);
        });
    }

    // Carries two payable accounts, 2000 and 2010, which match the setup row's trade and
    // subcontract accounts; as for receivables, the callback has the last word.
    void apInvoice(std::uint32_t id, int period, const char* approved, const std::function<void(data::APINV::Record&)>& more = {})
    {
        add<data::APINV>([&](data::APINV::Record& row) {
            row.InvoiceID = id;
            row.FPPosted = static_cast<std::uint16_t>(period);
            row.ApprovedAmount = money(approved);
            row.Type = "T";
            row.PayStatusFlag = "O";
            row.APAccount = "2000";
            row.SPAccount = "2010";
            if (more)
                more(row);
        });
    }

    AccountingOverviewModule module;

private:
    // Called from the constructor's body, when every member is ready, including the counters
    // declared at the end of the class.
    void fill()
    {
        company.globals.CURRENTFISCALPERIOD = CurrentPeriod;
        company.globals.USERID = "DEM";
        add<data::SYSTEMS>([](data::SYSTEMS::Record& row) {
            row.CompanyName = "Balance Back Builders";
            row.CurrentFiscalPeriod = Decimal(CurrentPeriod);
            row.AccountsReceivableTrade = "1200";
            row.RetentionReceivable = "1210";
            row.AccountsPayable = "2000";
            row.SubcontractsPayable = "2010";
            row.RetentionPayable = "2020";
            row.JobIncome = "4000";
            row.LaborOpen = "1410";
            row.MaterialOpen = "1420";
            row.SubcontractOpen = "1430";
            row.EquipmentOpen = "1440";
            row.GeneralOpen = "1450";
            row.BurdenOpen = "1460";
            row.AccountSegment1Length = 4;
        });
        for (int period = 1; period <= 12; ++period)
            add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
                row.FiscalPeriod = static_cast<std::uint16_t>(period);
                row.Description = "Period " + std::to_string(period);
                row.StartDate = makeDate(period, 1, 2027);
                // The last day of a period is asked for as day 0 of the month after: period 1
                // gives makeDate(2, 0, 2027), 31 January. Period 12 gives month 13, so makeDate
                // must carry both values over, to 31 December.
                row.EndDate = makeDate(period + 1, 0, 2027);
                row.Label = "P" + std::to_string(period);
            });
        module.selection.asOfPeriod = CurrentPeriod;
        module.selection.fpTo = CurrentPeriod;
    }

    // Must stay declared before company: members are initialised in the order of declaration, and
    // company is bound to what this points to.
    std::unique_ptr<data::testing::TestCompany> owned_;

public:
    data::testing::TestCompany& company;

private:
    // Raised before use, so the first id of each kind is 1. Each company object counts for itself.
    std::int32_t accounts_ = 0;
    std::int32_t balances_ = 0;
    std::int32_t lines_ = 0;
    std::uint32_t links_ = 0;
};

} // namespace corlane::cormisc::accountingtest
