// The reminder kinds' tests on fixed dates: which rows become due items, with their texts, dates,
// amounts and each kind's total.

#include "ReminderCompany.h"

#include <vector>

namespace corlane::cormisc::testing {
namespace {

using namespace corlane::data;

// The ids keep the order in which the items were gathered, so comparing with a list checks the
// order as well as the choice of rows.
std::vector<std::int32_t> idsOf(const ReminderGathering& gathering, int kind)
{
    std::vector<std::int32_t> ids;
    for (const ReminderItem& item : gathering.items)
        if (item.kind == kind)
            ids.push_back(item.recordId);
    return ids;
}

using ReminderKinds = ReminderCompany;

// Both ends of the window count. With N = 10 it runs from 13 May to 23 May, so invoice 3 (24 May)
// is too late and invoice 4 (12 May) is already overdue.
TEST_F(ReminderKinds, InvoicesToPayAreThoseDueFromTodayToTodayPlusN)
{
    vendor(7, "Prairie Ready Mix");
    apInvoice(1, Today, "100.00", "40.00");
    apInvoice(2, Today + 10, "200.00");
    apInvoice(3, Today + 11, "300.00");
    apInvoice(4, Today - 1, "400.00");
    const ReminderGathering gathering = gatherOnly(RemindAPToPay, 10);
    EXPECT_EQ(idsOf(gathering, RemindAPToPay), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(gathering.items[0].text, "Invoice #A-1 from (7) Prairie Ready Mix");
    // The amount is what is still open: 100.00 approved less 40.00 paid gives 60. With the
    // untouched 200.00 of invoice 2 the total comes to 260.
    EXPECT_EQ(gathering.items[0].amount, Decimal(60));
    EXPECT_EQ(gathering.items[0].date, Today);
    EXPECT_EQ(gathering.totals[RemindAPToPay], Decimal(260));
    EXPECT_EQ(gathering.titles[RemindAPToPay], "Accounts Payable Invoices to Pay (due within next 10 days)");
}

// The limit itself is not enough: 6 days late is listed with N = 5, while exactly 5 days late is
// not.
TEST_F(ReminderKinds, OverdueInvoicesAreThoseMoreThanNDaysPastDue)
{
    vendor(7, "Prairie Ready Mix");
    apInvoice(1, Today - 6, "100.00");
    apInvoice(2, Today - 5, "200.00");
    const ReminderGathering gathering = gatherOnly(RemindAPOverdue, 5);
    EXPECT_EQ(idsOf(gathering, RemindAPOverdue), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(gathering.titles[RemindAPOverdue], "Overdue Accounts Payable Invoices (more than 5 days overdue)");
}

// What is open is the approved amount less the payments, and it must equal a retention that isn't
// zero. Invoice 1 has 1000 - 900 = 100 open, the same as its retention. Invoice 2 has 200 open
// against 100, and invoice 3 has nothing open and no retention, so equality alone would not do.
TEST_F(ReminderKinds, RetainageListsOnlyInvoicesWhoseRetentionIsAllThatIsOpen)
{
    vendor(7, "Prairie Ready Mix");
    apInvoice(1, Today, "1000.00", "900.00", "100.00"); // only the retention open
    apInvoice(2, Today, "1000.00", "800.00", "100.00"); // more than the retention open
    apInvoice(3, Today, "1000.00", "1000.00", "0");     // no retention
    const ReminderGathering gathering = gatherOnly(RemindAPRetainage, 0);
    ASSERT_EQ(idsOf(gathering, RemindAPRetainage), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(gathering.items[0].amount, Decimal(100));
}

TEST_F(ReminderKinds, SalesOrdersFollowTheCompanysWord)
{
    // The company's own word for a sales order goes into both texts, in the plural for the title
    // and in the singular for the item.
    add<SYSTEMS>([](auto& r) { r.CompanyName = "Acme"; r.SalesOrderName = "Work Order"; });
    add<ORHEADER>([](auto& r) {
        r.OrderID = 5; r.OrderNumber = "1001"; r.CustomerID = 12; r.CustomerName = "Smith";
        r.OrderDate = makeDate(5, 1, 2027); r.OrderTotal = *Decimal::parse("450.00");
    });
    // This order is already printed, so it drops out. Order 5 leaves OrderPrinted at its cleared
    // value and stays.
    add<ORHEADER>([](auto& r) { r.OrderID = 6; r.OrderNumber = "1002"; r.OrderPrinted = 1; });
    const ReminderGathering gathering = gatherOnly(RemindOrdersToPrint, 0);
    EXPECT_EQ(gathering.titles[RemindOrdersToPrint], "Work Orders to Print");
    ASSERT_EQ(gathering.items.size(), 1U);
    EXPECT_EQ(gathering.items[0].text, "Work Order #1001 from (12) Smith");
    EXPECT_EQ(gathering.items[0].recordId, 5);
}

// The latest completion date of an account decides. Account 1000 was last reconciled 31 days ago,
// one more than the 30 allowed, and its older row of 60 days ago must not show in the text.
// Account 1010 is only 10 days old.
TEST_F(ReminderKinds, AccountsAreToBeReconciledMoreThanNDaysAfterTheirLastReconciliation)
{
    account("1000", "Operating Cash");
    account("1010", "Payroll Cash");
    // The 0 makes this account inactive, so it stays out although its reconciliation is 90 days
    // old.
    account("1020", "Old Cash", 0);
    add<GLREC>([](auto& r) { r.AccountNumber = "1000"; r.CompletionDate = Today - 60; });
    add<GLREC>([](auto& r) { r.AccountNumber = "1000"; r.CompletionDate = Today - 31; });
    add<GLREC>([](auto& r) { r.AccountNumber = "1010"; r.CompletionDate = Today - 10; });
    add<GLREC>([](auto& r) { r.AccountNumber = "1020"; r.CompletionDate = Today - 90; });
    // A row with a zero completion date, for an account that has no master row, must not produce
    // an item.
    add<GLREC>([](auto& r) { r.AccountNumber = "1030"; r.CompletionDate = 0; });
    const ReminderGathering gathering = gatherOnly(RemindReconcile, 30);
    ASSERT_EQ(gathering.items.size(), 1U);
    EXPECT_EQ(gathering.items[0].text, "Account 1000 - Operating Cash:   Last reconciled 4/12/27");
    // The item carries today's date, not the date of the last reconciliation, which appears only
    // in the text.
    EXPECT_EQ(gathering.items[0].date, Today);
    EXPECT_EQ(gathering.items[0].key, "1000");
    EXPECT_EQ(gathering.totals[RemindReconcile], Decimal(0));
}

TEST_F(ReminderKinds, TaxDepositsLookTwoPeriodsBackForThirtyDays)
{
    // The accounts to look at are those named in the company's row, so the numbers here must match
    // the accounts and balances added below.
    add<SYSTEMS>([](auto& r) { r.CompanyName = "Acme"; r.FederalTax = "2100"; r.SSDeduct = "2110"; r.MCDeduct = "2120"; });
    account("2100", "Federal Withholding");
    account("2110", "Social Security");
    account("2120", "Medicare");
    // Two accounts have a credit balance of 500, written as -500, which is money owed. 2120 stands
    // at +10, owes nothing and is left out.
    for (const char* acct : {"2100", "2110", "2120"})
        add<GLBAL>([&](auto& r) { r.AccountNumber = acct; r.RecordID = nextId++; r.FiscalPeriod = 5; r.Balance = Decimal(std::string(acct) == "2120" ? 10 : -500); });
    // 2110 had a payment (a debit) 20 days ago, three periods back a payment of 2100 is not looked at.
    add<GLTRANS>([&](auto& r) { r.RecordID = nextId++; r.AccountNumber = "2110"; r.FiscalPeriod = 4; r.TransDate = Today - 20; r.CreditDebit = "D"; r.Amount = Decimal(50); });
    // The current period is 5, so period 2 lies one period beyond the two looked back on, and this
    // debit doesn't count as a payment.
    add<GLTRANS>([&](auto& r) { r.RecordID = nextId++; r.AccountNumber = "2100"; r.FiscalPeriod = 2; r.TransDate = Today - 100; r.CreditDebit = "D"; r.Amount = Decimal(50); });
    // This one is recent enough, but it is a credit. Only debits are payments, so 2100 still
    // counts as unpaid and is the one item left.
    add<GLTRANS>([&](auto& r) { r.RecordID = nextId++; r.AccountNumber = "2100"; r.FiscalPeriod = 4; r.TransDate = Today - 25; r.CreditDebit = "C"; r.Amount = Decimal(50); });
    const ReminderGathering gathering = gatherOnly(RemindTaxDeposits, 30);
    ASSERT_EQ(gathering.items.size(), 1U);
    // No payment was found in the periods looked at, so the text ends after the name, the date is
    // today, and the balance of -500 shows as 500 owed.
    EXPECT_EQ(gathering.items[0].text, "(2100) Federal Withholding");
    EXPECT_EQ(gathering.items[0].date, Today);
    EXPECT_EQ(gathering.items[0].amount, Decimal(500));
    EXPECT_EQ(gathering.items[0].key, "2100");
}

TEST_F(ReminderKinds, EveryLiabilityAccountIsLookedAtHoweverManyThereAre)
{
    // More accounts than a 3,000-character filter text could name.
    add<SYSTEMS>([](auto& r) { r.CompanyName = "Acme"; });
    // Forty states with three accounts each give the 120 numbers 3100 to 3219 without a gap or a
    // repeat: state 0 takes 3100 to 3102 and state 39 takes 3217 to 3219.
    for (int state = 0; state < 40; ++state)
        add<data::PRSTATE>([&](auto& r) {
            r.RecordID = state + 1;
            // The two letters count in base 26, so each state gets its own code, from "AA" for 0
            // through "BA" for 26 to "BN" for 39.
            r.StateID = std::string{static_cast<char>('A' + state / 26), static_cast<char>('A' + state % 26)};
            r.WithholdingAccount = "3" + std::to_string(100 + state * 3);
            r.SDIAccount = "3" + std::to_string(101 + state * 3);
            r.LBEmployeeAcct = "3" + std::to_string(102 + state * 3);
        });
    // This loop must cover the same 120 numbers as the states above, so that every account has a
    // master row, a balance of 1 owed and a payment 40 days ago.
    for (int i = 0; i < 120; ++i) {
        const std::string acct = "3" + std::to_string(100 + i);
        account(acct, "Liability " + std::to_string(i));
        add<GLBAL>([&](auto& r) { r.RecordID = nextId++; r.AccountNumber = acct; r.FiscalPeriod = 5; r.Balance = Decimal(-1); });
        add<GLTRANS>([&](auto& r) { r.RecordID = nextId++; r.AccountNumber = acct; r.FiscalPeriod = 5; r.TransDate = Today - 40; r.CreditDebit = "D"; r.Amount = Decimal(1); });
    }
    const ReminderGathering gathering = gatherOnly(RemindTaxDeposits, 30);
    ASSERT_EQ(gathering.items.size(), 120U);
    // Forty days before 13 May is 3 April. The item's date is that payment plus the 30 days
    // allowed, 3 May, which is today less 10.
    EXPECT_EQ(gathering.items.back().text, "(3219) Liability 119:  Last payment was 4/03/27");
    EXPECT_EQ(gathering.items.back().date, Today - 10);
    EXPECT_EQ(gathering.totals[RemindTaxDeposits], Decimal(120));
}

// The limit counts as over: with a budget of 1,000 and N = 10 it lies at 1,100.00. The first line
// reaches it exactly, and the second misses it by 0.10.
TEST_F(ReminderKinds, CostCodesAtLeastNPercentOverBudget)
{
    add<JCHEADER>([](auto& r) { r.RecordID = 1; r.JobID = "J100"; r.Active = 1; });
    add<JCCOST>([](auto& r) { r.PrimaryRecordID = 1; r.RecordID = "a"; r.JobID = "J100"; r.CostCode = "0100"; r.Description = "Concrete"; r.CurrentBudget = Decimal(1000); r.CostToDate = Decimal(1100); });
    add<JCCOST>([](auto& r) { r.PrimaryRecordID = 2; r.RecordID = "b"; r.JobID = "J100"; r.CostCode = "0200"; r.CurrentBudget = Decimal(1000); r.CostToDate = *Decimal::parse("1099.90"); });
    const ReminderGathering gathering = gatherOnly(RemindOverBudget, 10);
    ASSERT_EQ(gathering.items.size(), 1U);
    EXPECT_EQ(gathering.items[0].text, "Job J100, Code 0100 (Concrete) Budget: 1,000.00  Cost: 1,100.00");
    // The amount is the overrun, 1,100 - 1,000 = 100, not the cost. The item's id is the line's
    // PrimaryRecordID, a number, and not its RecordID, which is the text "a" here.
    EXPECT_EQ(gathering.items[0].amount, Decimal(100));
    EXPECT_EQ(gathering.items[0].recordId, 1);
    EXPECT_EQ(gathering.titles[RemindOverBudget], "Over Budget Cost Codes (at least 10% over budget)");
}

// Only the open, active jobs' cost codes with a budget count, in job and code order; a cost
// line whose job is not on file is no job's.
TEST_F(ReminderKinds, OverBudgetCodesAreThoseOfOpenActiveJobsInJobAndCodeOrder)
{
    add<JCHEADER>([](auto& r) { r.RecordID = 1; r.JobID = "J100"; r.Active = 1; });
    add<JCHEADER>([](auto& r) { r.RecordID = 2; r.JobID = "J050"; r.Active = 1; });
    add<JCHEADER>([](auto& r) { r.RecordID = 3; r.JobID = "J200"; r.Active = 1; r.Closed = 1; });
    add<JCHEADER>([](auto& r) { r.RecordID = 4; r.JobID = "J300"; r.Active = 0; });
    struct Line {
        std::int32_t id;
        const char* job;
        const char* code;
        int budget;
        int cost;
    };
    const Line lines[] = {
        {1, "J100", "0100", 1000, 1100}, {2, "J100", "0050", 1000, 1200}, {3, "J050", "0900", 1000, 2000},
        {4, "J200", "0100", 1000, 2000}, {5, "J300", "0100", 1000, 2000}, {6, "J100", "0300", 0, 500},
        {7, "J999", "0100", 1000, 2000}, {8, "J100", "0400", 1000, 1000},
    };
    for (const Line& line : lines)
        add<JCCOST>([&](auto& r) {
            r.PrimaryRecordID = line.id; r.RecordID = std::to_string(line.id); r.JobID = line.job; r.CostCode = line.code;
            r.CurrentBudget = Decimal(line.budget); r.CostToDate = Decimal(line.cost);
        });
    const ReminderGathering gathering = gatherOnly(RemindOverBudget, 10);
    std::vector<std::int32_t> listed;
    for (const ReminderItem& item : gathering.items)
        listed.push_back(item.recordId);
    EXPECT_EQ(listed, (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(gathering.totals[RemindOverBudget], Decimal(1000 + 200 + 100));
}

TEST_F(ReminderKinds, ToDoItemsNameTheirLinkExceptAnEquipmentUnit)
{
    add<ARCUST>([](auto& r) { r.CUSTOMERID = 3; r.CustomerName = "Maple Homes"; });
    // The link is followed by type and id: "Customer" with 3 finds the customer added above, and
    // the name ends up after "with".
    add<TODOLIST>([](auto& r) { r.RecordID = 1; r.UserID = "DEM"; r.Priority = "High"; r.Type = "Call"; r.WithEntity = 1; r.EntityType = "Customer"; r.EntityID = 3; r.Date = Today; r.Details = "About the pour"; r.Status = "Active"; });
    add<TODOLIST>([](auto& r) { r.RecordID = 2; r.UserID = "JOE"; r.Priority = "Low"; r.Type = "Task"; r.WithEntity = 1; r.EntityType = "Equipment"; r.EntityID = 1; r.Date = Today + 1; r.Status = "Active"; });
    // An entry that is done is not gathered, whoever it belongs to.
    add<TODOLIST>([](auto& r) { r.RecordID = 3; r.UserID = "DEM"; r.Status = "Done"; });
    const ReminderGathering gathering = gatherOnly(RemindToDo, 0);
    // Items of both users are gathered although DEM is the current user. Each item keeps its user,
    // so a choice by user can still be made later.
    ASSERT_EQ(gathering.items.size(), 2U);
    EXPECT_EQ(gathering.items[0].text, "User DEM High Priority Call with Maple Homes.   Details: About the pour");
    EXPECT_EQ(gathering.items[1].text, "User JOE Low Priority Task.");
    EXPECT_EQ(gathering.items[1].user, "JOE");
}

// Stock equal to the level is enough: 5 on hand against 5 is not listed, 4 against 5 is.
TEST_F(ReminderKinds, InventoryIsToBeReorderedBelowItsLevel)
{
    add<INMASTER>([](auto& r) { r.ItemID = "BOLT"; r.DESCRIPTION = "Anchor bolt"; r.Active = 1; r.OnHand = Decimal(5); r.ReorderLevel = Decimal(5); });
    add<INMASTER>([](auto& r) { r.ItemID = "NUT"; r.DESCRIPTION = "Hex nut"; r.Active = 1; r.OnHand = Decimal(4); r.ReorderLevel = Decimal(5); });
    const ReminderGathering gathering = gatherOnly(RemindReorder, 0);
    ASSERT_EQ(gathering.items.size(), 1U);
    EXPECT_EQ(gathering.items[0].text, "Item #NUT (Hex nut)   On Hand: 4.00   On Order: 0.00   Reorder Level: 5.00");
    // An inventory item is known by a text, so it is found again through the item's key.
    EXPECT_EQ(gathering.items[0].key, "NUT");
}

// An invoice due today falls inside the to-pay window whatever its number of days, so only the
// zero flag can keep that list empty.
TEST_F(ReminderKinds, AKindWithFlagZeroIsNotGathered)
{
    vendor(7, "Prairie Ready Mix");
    apInvoice(1, Today, "100.00");
    const ReminderGathering gathering = gatherOnly(RemindAPOverdue, 0);
    EXPECT_TRUE(idsOf(gathering, RemindAPToPay).empty());
}

} // namespace
} // namespace corlane::cormisc::testing
