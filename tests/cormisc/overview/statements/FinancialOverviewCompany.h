/*
 * Writes a small balanced set of books into the tables, then runs the overview calculation on it.
 * Construction does the filling: lines, accounts and balances first, then the category slots of
 * statement 1, then the setup accounts. A test may afterwards change the slots or setup, or add
 * jobs and cost lines, before it calls compute. That call hands the calculation a callback which
 * answers projected costs from a map kept in the fixture, so cost lines must be added before it.
 */
#pragma once
// A company for the financial overview's tests: a statement whose balance sheet has current
// assets (with the retention and inventory accounts), fixed assets, current and long-term
// liabilities and an equity line holding the current-earnings account, and whose income
// statement has one line per category, each with one account and its balances; the 25 slots
// point at those lines. Jobs and cost lines are added by the tests that need them.

#include "StatementCompany.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/statements/FinancialOverview.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corlane::cormisc::statementtest {

// Line ids of the fixture.
namespace overview_lines {
// These ids serve three purposes: as keys of the lines, as members of the totals and as values in
// the slots, where 0 means no line.
inline constexpr std::uint16_t Cash = 1, Retention = 2, Inventory = 3, CurrentAssets = 4, Equipment = 5,
                               TotalAssets = 6, Payables = 7, Loan = 8, Equity = 9, LiabilitiesAndEquity = 10,
                               Revenue = 11, Costs = 12, Indirect = 13, GenAdmin = 14, OtherIncome = 15,
                               OtherExpense = 16, NetProfit = 17;
}

// Without incomeStatementStart no line is marked as the start of the income statement. The
// department applies to the revenue line alone.
struct OverviewCompanyOptions {
    bool incomeStatementStart = true;
    std::uint8_t multipleStatements = 0;
    std::uint8_t departments = 0;
    const char* revenueDepartment = "";
};

class FinancialOverviewCompany : public StatementCompany {
public:
    // This form uses a company of its own, the other one fills a company passed in by the caller.
    // Both write the same books.
    explicit FinancialOverviewCompany(OverviewCompanyOptions options = {})
        : StatementCompany(SetupOptions{.multipleStatements = options.multipleStatements, .departments = options.departments})
    {
        fillOverview(options);
    }
    FinancialOverviewCompany(data::testing::TestCompany& into, OverviewCompanyOptions options)
        : StatementCompany(into, SetupOptions{.multipleStatements = options.multipleStatements,
                                              .departments = options.departments})
    {
        fillOverview(options);
    }

    // The order of the calls matters in one place: the income statement mark goes to the first
    // line added after incomeStart_ is set. Each total is also added after the lines it sums.
    void fillOverview(const OverviewCompanyOptions& options)
    {
        using namespace overview_lines;
        addStatement(1, "Standard Financial Statement");
        account(Cash, "S", "Cash", "D", "1000", "900.00", "50.00");
        account(Retention, "S", "Retention receivable", "D", "1200", "100.00", "0");
        account(Inventory, "S", "Inventory", "D", "1300", "200.00", "0");
        total(CurrentAssets, "Current assets", "D", {Cash, Retention, Inventory});
        account(Equipment, "S", "Equipment", "D", "1500", "800.00", "0");
        // 900 + 100 + 200 = 1200 of current assets, plus 800 of equipment, makes 2000.
        total(TotalAssets, "Total assets", "D", {CurrentAssets, Equipment});
        account(Payables, "S", "Payables", "C", "2000", "-400.00", "0");
        account(Loan, "S", "Long-term loan", "C", "2500", "-300.00", "0");
        // Credit balances are stored negative. The -830.00 is chosen so that the books balance
        // only with the profit included: 400 + 300 + 830 + 470 = 2000.
        account(Equity, "M", "Equity", "C", "3000", "-830.00", "0");
        addAccountMember(Equity, "3900"); // the current earnings: the profit, never its own balance
        // A balance far too large to miss, so a calculation that reads it instead of the profit
        // fails plainly.
        addBalance("3900", "0", "99999.00");
        total(LiabilitiesAndEquity, "Total liabilities and equity", "C", {Payables, Loan, Equity});
        // Set after the last balance sheet line, so that the revenue line below is the one that
        // takes the mark.
        incomeStart_ = options.incomeStatementStart ? 1 : 0;
        account(Revenue, "S", "Revenue", "C", "4000", "-2000.00", "-300.00", options.revenueDepartment);
        account(Costs, "S", "Costs", "D", "5000", "1000.00", "100.00");
        account(Indirect, "S", "Indirect costs", "D", "5100", "200.00", "0");
        account(GenAdmin, "S", "General and administrative", "D", "6000", "300.00", "0");
        account(OtherIncome, "S", "Other income", "C", "7000", "-20.00", "0");
        account(OtherExpense, "S", "Other expense", "D", "7100", "50.00", "0");
        // 2000 + 20 of income less 1000, 200, 300 and 50 of costs leaves a profit of 470.
        total(NetProfit, "Net profit", "C", {Revenue, Costs, Indirect, GenAdmin, OtherIncome, OtherExpense});
        // The position in this list decides the category, so entries must not be moved or dropped.
        // Costs and Indirect appear twice, at indexes 11 and 12 and again at 19 and 20.
        slots_ = {CurrentAssets, 0, 0, TotalAssets, Payables, 0, 0, 0, Equity, LiabilitiesAndEquity,
                  Revenue, Costs, Indirect, GenAdmin, OtherIncome, OtherExpense, 0, 0, NetProfit,
                  Costs, Indirect, 0, 0, 0, 0};
        setStatementSlots(1, slots_);
        // These are the account numbers of the Retention and Inventory lines above and have to
        // change together with them.
        updateSetup([](data::SYSTEMS::Record& setup) {
            setup.RetentionReceivable = "1200";
            setup.ItemInventoryAccount = "1300";
        });
    }

    // Gives access to the fixture's own copy. A change reaches the stored statement only when
    // setStatementSlots is called with it.
    OverviewSlots& slotLines() { return slots_; }

    // A line with one account member and the account's balances of the period.
    void account(std::uint16_t id, const char* type, const char* description, const char* creditDebit,
                 const char* number, const char* running, const char* period, const char* department = "")
    {
        addLine({.id = id, .type = type, .description = description, .creditDebit = creditDebit,
                 .statementStart = takeStart(), .department = department});
        addAccount(number, description);
        addAccountMember(id, number);
        // The order turns round here: account takes the running balance before the period amount,
        // addBalance takes the period amount first.
        addBalance(number, period, running);
    }

    void total(std::uint16_t id, const char* description, const char* creditDebit,
               std::initializer_list<std::uint16_t> members)
    {
        // A total has no account or balance of its own. It also asks takeStart, so it would
        // receive the mark if it were the first line after arming.
        addLine({.id = id, .type = "T", .description = description, .creditDebit = creditDebit,
                 .statementStart = takeStart()});
        for (const std::uint16_t member : members)
            addLineMember(id, member);
    }

    // Changes a statement that must already exist; an unknown id fails at the fetch and nothing is
    // written.
    void setStatementSlots(std::uint16_t statement, const OverviewSlots& slotLines)
    {
        data::Table<data::GLSTMT>& statements = session().access<data::GLSTMT>();
        ASSERT_EQ(statements.open(), 0);
        statements.clear();
        statements.rec().StatementID = statement;
        ASSERT_EQ(statements.tryFetch(data::GLSTMT::KeyStatementID), 0);
        for (std::size_t slot = 0; slot < slotLines.size(); ++slot)
            statements.rec().OverviewCategoryLines[slot] = slotLines[slot];
        ASSERT_EQ(statements.update(), 0) << session().errorText();
    }

    // The removal takes no key and works on the current record, so the row has to be fetched
    // first.
    void removeStatement(std::uint16_t statement)
    {
        data::Table<data::GLSTMT>& statements = session().access<data::GLSTMT>();
        ASSERT_EQ(statements.open(), 0);
        statements.clear();
        statements.rec().StatementID = statement;
        ASSERT_EQ(statements.tryFetch(data::GLSTMT::KeyStatementID), 0);
        ASSERT_EQ(statements.tryRemove(), 0);
    }

    // Loads the first stored setup row, lets the caller change it in place and writes it back. The
    // change must take the record by reference, or its edits are lost.
    template <class Change>
    void updateSetup(Change change)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        change(systems.rec());
        ASSERT_EQ(systems.update(), 0) << session().errorText();
    }

    // Returns a copy, so a later updateSetup does not alter what the caller holds.
    data::SYSTEMS::Record setup()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.open();
        systems.setStored();
        systems.tryNext();
        return systems.rec();
    }

    void addJob(const char* id, std::uint8_t active, std::uint8_t closed, const char* original, const char* current,
                const char* billed, const char* received, const char* retained)
    {
        data::JCHEADER::Record row{};
        row.RecordID = ++jobRecord_;
        row.JobID = id;
        row.Active = active;
        row.Closed = closed;
        row.OriginalContract = money(original);
        row.CurrentContract = money(current);
        row.Billed = money(billed);
        row.Received = money(received);
        row.Retained = money(retained);
        insertStatementRow<data::JCHEADER>(session(), row);
    }

    // A cost line with its cost to date, and the projected cost the job cost library answers
    // for it (none when `projected` is null).
    void addCostLine(const char* job, const char* code, const char* type, const char* cost, const char* projected)
    {
        data::JCCOST::Record row{};
        row.PrimaryRecordID = ++costRecord_;
        row.JobID = job;
        row.CostCode = code;
        row.CostType = type;
        row.CostToDate = money(cost);
        // The same text is the key of the projected cost, for example "J1|100|L" for job J1, code
        // 100 and type L. The callback finds a projection only if it is asked with exactly this
        // form.
        row.RecordID = std::string(job) + "|" + code + "|" + type;
        insertStatementRow<data::JCCOST>(session(), row);
        // A null projection leaves the map without an entry, which the callback reports as false.
        // A projection of "0" is an entry and is reported as true.
        if (projected != nullptr)
            projected_[row.RecordID.str()] = std::stod(projected);
    }

    CostLineCalculation calculation()
    {
        // Captures the fixture itself, so the callback must not be used after the fixture is gone.
        return [this](std::string_view key, std::array<double, 15>& result) {
            // Recorded before the lookup, so it is kept for lines without a projection too. Each
            // call overwrites the one before.
            seenJobField = session().globals().JOBFIELD.str();
            const auto found = projected_.find(std::string(key));
            if (found == projected_.end())
                return false;
            // Only this element is written; the other fourteen keep what the caller put there.
            result[1] = found->second;
            return true;
        };
    }

    FinancialOverviewResult compute(FinancialOverviewModule& module, std::uint16_t statement = 1)
    {
        return ComputeFinancialOverview(session(), statement, calculation(), module);
    }

    std::string seenJobField;

private:
    // Gives out the mark once: the first call in state 1 returns 1 and moves to state 2, and later
    // calls return 0. State 0, before arming or with the option off, also returns 0.
    std::uint8_t takeStart()
    {
        if (incomeStart_ != 1)
            return 0;
        incomeStart_ = 2;
        return 1;
    }

    int incomeStart_ = 0; // 1: the next line opens the income statement
    OverviewSlots slots_{};
    std::map<std::string, double> projected_;
    std::int32_t jobRecord_ = 0;
    std::int32_t costRecord_ = 0;
};

} // namespace corlane::cormisc::statementtest
