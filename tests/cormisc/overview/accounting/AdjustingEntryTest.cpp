// The adjusting entry: one unposted G/J group with two lines on opposite sides, the checks of the
// window's choice in their order, the rights and the zero amount refused, the titles and preset
// offsets by kind, and a failed line insert that leaves no half entry behind.

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corlane::cormisc::drilldowntest {

// Holds what the tests share: a company for each test, a request and a choice that writeAdjustment
// accepts together, and readers for the two tables it writes. The refusal tests depart from this
// accepted state, so a refusal can be traced to the one thing they change.
class AdjustingEntryTest : public ::testing::Test {
protected:
    // An ASSERT that fails while a fault is armed leaves the test at once, past its own disarm
    // call; without this the fault would still be armed for the next test in the process.
    ~AdjustingEntryTest() override { data::disarmFault(); }

    static AdjustmentRequest request(const char* side = "D")
    {
        return {side, "2000", "APTrade", money("125.50"), 3};
    }
    // Period, date, batch and offset account, in that order. The offset 6100 has to be in the
    // chart and differ from the request's 2000, or the accepted case would itself be refused.
    static AdjustmentChoice choice() { return {3, Today, 1, "6100"}; }

    // Copies the stored groups in stored order, whatever they hold, so a test sees leftovers as
    // well as the group it expects. An empty table gives an empty vector.
    std::vector<data::GLTRANSGROUP::Record> groups()
    {
        std::vector<data::GLTRANSGROUP::Record> found;
        data::Table<data::GLTRANSGROUP>& table = company.session().access<data::GLTRANSGROUP>();
        EXPECT_EQ(table.tryOpen(), 0);
        table.clear();
        int code = table.setStored();
        // A code other than 0 from setStored skips the loop and one from tryNext ends it, so a
        // record is copied only after a read that succeeded.
        while (code == 0 && (code = table.tryNext()) == 0)
            found.push_back(table.rec());
        return found;
    }

    std::vector<data::GLTRANSB::Record> lines()
    {
        std::vector<data::GLTRANSB::Record> found;
        data::Table<data::GLTRANSB>& table = company.session().access<data::GLTRANSB>();
        EXPECT_EQ(table.tryOpen(), 0);
        table.clear();
        int code = table.setStored();
        while (code == 0 && (code = table.tryNext()) == 0)
            found.push_back(table.rec());
        return found;
    }

    // Loads the record of user DEM, lets the caller change it and stores it back. The fetch has to
    // come first, so that the change is made to the stored record and not to the cleared one. A
    // failed ASSERT leaves this helper but not the test that called it.
    void setRight(const std::function<void(data::USERFILE::Record&)>& change)
    {
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
        change(users.rec());
        ASSERT_EQ(users.tryUpdate(), 0);
    }

    // Declared before rows, because members are constructed in the order of declaration and rows
    // is built from it.
    data::testing::TestCompany company;
    DrillDownCompany rows{company};
};

TEST_F(AdjustingEntryTest, WritesOneGeneralJournalGroupWhoseTwoLinesBalance)
{
    // There are two separate outcomes: the returned code tells a storage failure, while refused is
    // set when a check turns the entry down with code 0. A success therefore needs both asserted.
    std::optional<Message> refused;
    ASSERT_EQ(writeAdjustment(company.session(), request(), choice(), refused), 0) << company.session().errorText();
    ASSERT_FALSE(refused) << refused->text;

    const std::vector<data::GLTRANSGROUP::Record> written = groups();
    ASSERT_EQ(written.size(), 1u);
    const data::GLTRANSGROUP::Record& group = written[0];
    EXPECT_EQ(group.JournalID.str(), "G/J");
    EXPECT_EQ(group.BatchID.str(), "1");
    EXPECT_EQ(group.FiscalPeriod, 3);
    EXPECT_EQ(group.FPLabel.str(), "P3");
    EXPECT_EQ(group.Date, Today);
    EXPECT_EQ(group.Debits, money("125.50"));
    EXPECT_EQ(group.Credits, money("125.50"));
    EXPECT_EQ(group.AutoJournalNo, 1);
    EXPECT_EQ(group.Posted, 0);
    EXPECT_EQ(group.Description.str(), AdjustmentDescription);

    const std::vector<data::GLTRANSB::Record> written2 = lines();
    ASSERT_EQ(written2.size(), 2u);
    Decimal debits, credits;
    for (const data::GLTRANSB::Record& line : written2) {
        EXPECT_EQ(line.GroupID, group.GroupID);
        EXPECT_EQ(line.JournalID.str(), "G/J");
        EXPECT_EQ(line.FiscalPeriod.toInt(), 3);
        EXPECT_EQ(line.TransDate, Today);
        EXPECT_EQ(line.ClearedStatus.str(), "N");
        EXPECT_EQ(line.SubsidiaryType.str(), "G/L Account");
        EXPECT_EQ(line.UserID.str(), "DEM");
        // Amounts are positive on both lines and the side stands in CreditDebit alone, so the
        // balance is proved by summing per side: 125.50 of debits against 125.50 of credits.
        EXPECT_EQ(line.Amount, money("125.50"));
        (line.CreditDebit.str() == "D" ? debits : credits) += line.Amount;
    }
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(written2[0].LineNo.toInt(), 1);
    EXPECT_EQ(written2[0].AccountNumber.str(), "2000");
    EXPECT_EQ(written2[0].CreditDebit.str(), "D");
    EXPECT_EQ(written2[1].LineNo.toInt(), 2);
    EXPECT_EQ(written2[1].AccountNumber.str(), "6100");
    EXPECT_EQ(written2[1].CreditDebit.str(), "C");
}

struct SideCase {
    const char* side;
    const char* control;
    const char* offset;
};

class AdjustingEntrySideTest : public AdjustingEntryTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(AdjustingEntrySideTest, TheOffsetLineTakesTheOtherSide)
{
    std::optional<Message> refused;
    ASSERT_EQ(writeAdjustment(company.session(), request(GetParam().side), choice(), refused), 0);
    ASSERT_FALSE(refused);
    const std::vector<data::GLTRANSB::Record> written = lines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].CreditDebit.str(), GetParam().control);
    EXPECT_EQ(written[1].CreditDebit.str(), GetParam().offset);
}

// The request's side goes to the control line and its opposite to the offset. A lower case c
// counts as a credit, and an X, being no credit, gives a debit on the control line.
INSTANTIATE_TEST_SUITE_P(Sides, AdjustingEntrySideTest,
                         ::testing::Values(SideCase{"D", "D", "C"}, SideCase{"C", "C", "D"}, SideCase{"c", "C", "D"},
                                           SideCase{"X", "D", "C"}));

struct CheckCase {
    const char* name;
    std::function<void(AdjustmentChoice&)> change;
    const char* caption;
    const char* text;
};

class AdjustingEntryCheckTest : public AdjustingEntryTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(AdjustingEntryCheckTest, RefusesTheFirstFailingCheckAndWritesNothing)
{
    AdjustmentChoice chosen = choice();
    GetParam().change(chosen);
    std::optional<Message> refused;
    ASSERT_EQ(writeAdjustment(company.session(), request(), chosen, refused), 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->caption, GetParam().caption);
    EXPECT_EQ(refused->text, GetParam().text);
    EXPECT_EQ(refused->icon, MessageIcon::Information);
    EXPECT_TRUE(groups().empty());
    EXPECT_TRUE(lines().empty());
}

// PeriodBeforeDate breaks the period and the date at once and still expects the period's message,
// which fixes that order. An offset of three spaces counts as blank and not as unknown; 2000 is in
// the chart and is refused for being the account of the request.
INSTANTIATE_TEST_SUITE_P(
    Checks, AdjustingEntryCheckTest,
    ::testing::Values(
        CheckCase{"Period", [](AdjustmentChoice& c) { c.period = 40; }, "Invalid Period",
                  "The entered Fiscal Period is invalid."},
        CheckCase{"PeriodBeforeDate", [](AdjustmentChoice& c) { c.period = 40; c.date = 0; }, "Invalid Period",
                  "The entered Fiscal Period is invalid."},
        CheckCase{"Date", [](AdjustmentChoice& c) { c.date = 0; }, "Invalid Date", "The entered Date is invalid."},
        CheckCase{"Batch", [](AdjustmentChoice& c) { c.batch = 0; }, "Invalid Batch", "The entered Batch is invalid."},
        CheckCase{"BlankOffset", [](AdjustmentChoice& c) { c.offsetAccount = "   "; }, "Missing Account",
                  "Please enter an offset GL Account."},
        CheckCase{"UnknownOffset", [](AdjustmentChoice& c) { c.offsetAccount = "9999"; }, "Invalid Account",
                  "The entered Offset Account is invalid."},
        CheckCase{"OffsetIsControl", [](AdjustmentChoice& c) { c.offsetAccount = "2000"; }, "Invalid Account",
                  "The Offset Account cannot be the account being adjusted."}),
    [](const ::testing::TestParamInfo<CheckCase>& checked) { return std::string(checked.param.name); });

TEST_F(AdjustingEntryTest, AUserWithoutEitherRightOrAZeroAmountIsRefused)
{
    struct Case {
        std::function<void(data::USERFILE::Record&)> rights;
        const char* amount;
        const char* caption;
        const char* text;
    };
    // The first two cases give the same message, because both rights are needed to create
    // transactions; the third has those but lacks the right to adjust from this window. The last
    // keeps all three rights, so the zero amount alone stops it.
    const std::vector<Case> cases = {
        {[](data::USERFILE::Record& u) { u.GLCreateTransactions = 0; }, "125.50", "Access Denied",
         "Your user access level is insufficient to create|GL Transactions."},
        {[](data::USERFILE::Record& u) { u.GLAccess = 0; }, "125.50", "Access Denied",
         "Your user access level is insufficient to create|GL Transactions."},
        {[](data::USERFILE::Record& u) { u.GLCreateAdjustments = 0; }, "125.50", "Access Denied",
         "Your user access level is insufficient to create|adjusting entries from this window."},
        {[](data::USERFILE::Record&) {}, "0.00", "No Adjustment Necessary",
         "There is no difference between the account balance and the|subsidiary ledger total. No adjustment is "
         "necessary."},
    };
    for (const Case& c : cases) {
        // The user's record keeps the change of the case before, so all three rights are granted
        // again first. Otherwise the second case would still lack the right taken by the first.
        setRight([](data::USERFILE::Record& u) {
            u.GLAccess = 1;
            u.GLCreateTransactions = 1;
            u.GLCreateAdjustments = 1;
        });
        setRight(c.rights);
        AdjustmentRequest asked = request();
        asked.amount = money(c.amount);
        std::optional<Message> refused;
        ASSERT_EQ(writeAdjustment(company.session(), asked, choice(), refused), 0);
        ASSERT_TRUE(refused) << c.text;
        EXPECT_EQ(refused->caption, c.caption);
        EXPECT_EQ(refused->text, c.text);
    }
    EXPECT_TRUE(groups().empty());
}

TEST_F(AdjustingEntryTest, ALineThatCannotBeInsertedLeavesNoHalfEntry)
{
    data::Fault fault;
    std::string why;
    // The third part picks the second insert into GLTRANSB. By then the group and the control line
    // have been inserted, so empty tables afterwards show that the whole entry was undone and not
    // merely that nothing was begun.
    ASSERT_TRUE(data::parseFault("insert:GLTRANSB:2", fault, why)) << why;
    data::armFault(fault);
    std::optional<Message> refused;
    EXPECT_NE(writeAdjustment(company.session(), request(), choice(), refused), 0);
    data::disarmFault();
    EXPECT_TRUE(groups().empty());
    EXPECT_TRUE(lines().empty());
}

TEST_F(AdjustingEntryTest, TheKindNamesTheWindowAndProposesThePriorYearsAccount)
{
    // The title of kind General takes the name of its cost type from this global, which makes
    // Overhead Cost out of Overhead.
    company.globals.UDCOSTTYPEG = "Overhead";
    struct Case {
        const char* kind;
        const char* title;
        const char* offset;
    };
    // Income proposes 4900 and General 5950; the other kinds here propose an empty offset, and an
    // unknown kind falls back to the short title.
    for (const Case& c : std::vector<Case>{
             {"ARTrade", "Create an Adjustment to Correct Accounts Receivable Account Balance", ""},
             {"APSub", "Create an Adjustment to Correct Subcontracts Payable Account Balance", ""},
             {"Income", "Create an Adjustment to Correct Job Income Account Balance", "4900"},
             {"General", "Create an Adjustment to Correct Overhead Cost Account Balance", "5950"},
             {"Other", "Create an Adjustment", ""}}) {
        EXPECT_EQ(adjustmentTitle(company.session(), c.kind), c.title);
        EXPECT_EQ(adjustmentOffsetPreset(company.session(), c.kind), c.offset) << c.kind;
    }
}

TEST_F(AdjustingEntryTest, APeriodThatHoldsTodayProposesTodayAnotherItsEndDate)
{
    EXPECT_EQ(adjustmentPeriod(company.session(), 3).date, Today);
    EXPECT_EQ(adjustmentPeriod(company.session(), 5).date, makeDate(5, 31, 2027));
    EXPECT_EQ(adjustmentPeriod(company.session(), 5).description, "Period 5 2027");
    // A period not on file still gives a usable date: found is false, the description is empty and
    // the date is Today.
    const AdjustmentPeriod unknown = adjustmentPeriod(company.session(), 40);
    EXPECT_FALSE(unknown.found);
    EXPECT_EQ(unknown.description, "");
    EXPECT_EQ(unknown.date, Today);
}

} // namespace corlane::cormisc::drilldowntest
