// The lines of EQPost: a job row's cost line (subsidiary code, cost line, change order, job
// totals, burden to an account or into the line), maintenance and equipment rows on the units'
// cost categories, the income lines per unit, kind and department, amounts of 0 and below, the
// failures that are logged and posted all the same, the out-of-balance adjustment, and the rows
// whose copy cannot be written into the usage log.

#include "EquipmentPostingCompany.h"

#include "cormisc/posting/JobCostPrimitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The closing questions the tests script on the port. A test that expects errors must also script
// the backup question, which comes after the second text.
constexpr const char* EQLinesCompleted = "Equipment posting process is completed.";
constexpr const char* EQLinesWithErrors = "Equipment posting process is completed with ERROR(S).";

// Counts the log lines that contain the given part anywhere, so a test can leave out what stands
// before or after it. A line holding the part twice still counts once.
int eqLinesLogCount(const std::vector<std::string>& log, const std::string& part)
{
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// A "Job" row of 100.00 for 10 units.
UsageRow eqJobRow(const char* job, const char* costCode, const char* amount = "100.00", const char* units = "10")
{
    // Fields not set here keep the defaults of UsageRow, among them the unit EX1 that the tests
    // later find on the income line.
    UsageRow row;
    row.detailType = "Job";
    // The default row carries account 1000, so it is cleared here. A job row gets its account
    // during posting: the first test finds 7000 both on the journal line and in the usage log.
    row.account = "";
    row.job = job;
    // Cost code, cost type and group come in one packed string: "1000LABC" is code 1000, type L
    // and group ABC, and "01-100E" is code 01-100, type E and no group.
    row.costCode = costCode;
    row.grossAmount = amount;
    row.adjustedAmount = amount;
    row.units = units;
    return row;
}

// A row on a cost category of a unit. With a charged unit, as in the "Equipment" rows, the cost
// goes to that unit while the income stays with the unit that was used.
UsageRow eqUnitRow(const char* detailType, const char* unit, const char* category, const char* amount,
                 const char* units, const char* chargedUnit = "")
{
    UsageRow row;
    row.detailType = detailType;
    row.unit = unit;
    row.category = category;
    row.account = "6200";
    row.grossAmount = amount;
    row.adjustedAmount = amount;
    row.units = units;
    row.chargedUnit = chargedUnit;
    return row;
}

// GoogleTest builds a new fixture for each test, so totals and journal lines start afresh. Tests
// that loop over several cases build their own company inside the loop instead.
class EquipmentPostingLinesTest : public ::testing::Test {
protected:
    // A scripted question that is never asked raises no failure by itself, so what is left on the
    // port is checked after each test.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    // Posts the rows of one batch and finishes the run (with errors, when `withErrors`).
    void postRows(const std::vector<UsageRow>& rows, bool withErrors = false)
    {
        // The rows all go into batch 1 in the order given, and tests that index the journal lines
        // rely on that order.
        posting.addBatch(1);
        for (const UsageRow& row : rows)
            posting.addUsage(1, row);
        if (withErrors) {
            // The right to finish with errors and the answers on the port must be in place before
            // post() runs, because the questions are asked during the run.
            posting.setFinishRight(MayFinishWithErrors);
            posting.port().expect(EQLinesWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
        } else {
            posting.port().expect(EQLinesCompleted, "Finish");
        }
        posting.post();
        // A copy of the journal taken after the run. Tests read it by index, cost lines first and
        // income lines after them.
        lines = posting.journalLines();
    }

    // The occurrence counts from 0. The counter moves on just for lines whose description matches,
    // since && skips the right side otherwise: for occurrence 1 the first match compares 0 with 1
    // and the second returns. The reference points into the member vector and ends with the next
    // postRows.
    const data::GLTRANS::Record& lineDescribed(const char* description, std::size_t occurrence = 0)
    {
        std::size_t seen = 0;
        for (const data::GLTRANS::Record& line : lines)
            if (line.Description.str() == description && seen++ == occurrence)
                return line;
        ADD_FAILURE() << "no line " << description;
        // ADD_FAILURE marks the test as failed but lets it run on, so a record must still be
        // returned. It is static because a reference to a local one would dangle.
        static const data::GLTRANS::Record none;
        return none;
    }

    EquipmentPostingCompany posting;
    std::vector<data::GLTRANS::Record> lines;
};

TEST_F(EquipmentPostingLinesTest, AJobRowChargesTheCostLineOfItsCodeTypeAndGroupWithItsChangeOrder)
{
    // Four digits make the packed "1000LABC" split after 1000. The setup has to change before the
    // rows are posted.
    posting.changeSetup([](data::SYSTEMS::Record& setup) { setup.COSTCODEDIGITS = 4; });
    posting.addCostLine("300", "1000", "L", "ABC");
    const std::int32_t changeOrderLine = posting.addChangeOrderLine("CO1");
    UsageRow row = eqJobRow("300", "1000LABC");
    row.changeOrderLine = changeOrderLine;
    row.changeOrder = "CO1";
    row.employee = 7;
    row.location = "SITE";
    postRows({row});

    ASSERT_EQ(lines.size(), 2u);
    const data::GLTRANS::Record& cost = lines[0];
    // The job and the cost code are each padded to ten characters, followed by one for the type
    // and three for the group. The padded form is compared so that a shifted part shows up.
    EXPECT_EQ(cost.SubsidiaryCode.padded(), "300       1000      LABC");
    EXPECT_EQ(cost.JobID.str(), "300");
    EXPECT_EQ(cost.CostCode.str(), "1000");
    EXPECT_EQ(cost.CostType.str(), "L");
    EXPECT_EQ(cost.GroupCode.str(), "ABC");
    EXPECT_EQ(cost.CodeTypeGroup.str(), "1000LABC");
    EXPECT_EQ(cost.SubsidiaryID.str(), "J");
    EXPECT_EQ(cost.SubsidiaryType.str(), "Job");
    EXPECT_EQ(cost.AccountNumber.str(), "7000");
    EXPECT_EQ(cost.CreditDebit.str(), "D");
    EXPECT_EQ(cost.Amount, dec("100.00"));
    EXPECT_EQ(cost.SubsidiaryQuantity, dec("10"));
    EXPECT_EQ(cost.ChangeOrder.str(), "CO1");
    EXPECT_EQ(cost.CODID, changeOrderLine);
    EXPECT_EQ(cost.EmployeeID, 7);
    // Three different dates keep the sources apart: the cost line carries November 2, the income
    // line November 4, and the posting date is November 5.
    EXPECT_EQ(cost.TransDate, makeDate(11, 2, 2024));
    EXPECT_EQ(cost.Description.str(), "Use Log (EX1)");
    EXPECT_EQ(cost.FiscalPeriod, Decimal(3));
    EXPECT_EQ(cost.FiscalPeriodLabel.str(), "P03");
    EXPECT_EQ(cost.Posted, 1);
    EXPECT_EQ(cost.ClearedStatus.str(), "N");
    EXPECT_EQ(cost.PostingDate, makeDate(11, 5, 2024));
    EXPECT_EQ(cost.UserID.str(), "ABC");

    const data::JCCOST::Record costLine = posting.costLine(jobCostRecordId("300", "1000", "L", "ABC"));
    EXPECT_EQ(costLine.CostToDate, dec("100.00"));
    EXPECT_EQ(costLine.CostThisPosting, dec("100.00"));
    EXPECT_EQ(costLine.UnitsToDate, dec("10"));
    EXPECT_EQ(costLine.UnitsThisPosting, dec("10"));
    // The change order's share is kept next to the full totals of the cost line, and once more on
    // the change order's own record, so 100.00 and 10 units must appear in both places.
    EXPECT_EQ(costLine.COCostToDate, dec("100.00"));
    EXPECT_EQ(costLine.COUnitsToDate, dec("10"));
    data::Table<data::JCCOD>& changeOrders = posting.session().access<data::JCCOD>();
    changeOrders.rec().CODID = changeOrderLine;
    ASSERT_EQ(changeOrders.tryFetch(data::JCCOD::KeyCODID), 0);
    EXPECT_EQ(changeOrders.rec().CostToDate, dec("100.00"));
    EXPECT_EQ(changeOrders.rec().UnitsToDate, dec("10"));
    const data::JCHEADER::Record job = posting.job("300");
    EXPECT_EQ(job.TotalCostToDate, dec("100.00"));
    // Cost type L adds to the job's labor cost. The type E rows in other tests add to its
    // equipment cost instead.
    EXPECT_EQ(job.LaborCostToDate, dec("100.00"));

    const data::GLTRANS::Record& income = lines[1];
    EXPECT_EQ(income.AccountNumber.str(), "4510");
    EXPECT_EQ(income.CreditDebit.str(), "C");
    EXPECT_EQ(income.Amount, dec("100.00"));
    EXPECT_EQ(income.SubsidiaryID.str(), "E");
    EXPECT_EQ(income.EquipmentID.str(), "EX1");
    // The unit padded to ten characters and the category ".I" make the first twelve; the cut
    // leaves out the padding behind them.
    EXPECT_EQ(income.SubsidiaryCode.padded().substr(0, 12), "EX1       .I");
    EXPECT_EQ(income.CostCategory.str(), ".I");
    EXPECT_EQ(income.SubsidiaryQuantity, dec("10"));
    EXPECT_EQ(income.TransDate, makeDate(11, 4, 2024));
    // The income line is written after the cost line, so the job, change order and employee of the
    // cost line must not be carried over into it.
    EXPECT_TRUE(income.JobID.empty());
    EXPECT_TRUE(income.ChangeOrder.empty());
    EXPECT_EQ(income.CODID, 0);
    EXPECT_EQ(income.EmployeeID, 0);

    const data::EQLOG::Record logRow = posting.usageLog().front();
    // The row came without an account; its copy in the usage log holds the one that was charged.
    EXPECT_EQ(logRow.GLAccount.str(), "7000");
    EXPECT_EQ(logRow.Posted, 1);
    const data::EQHEADER::Record unit = posting.unit("EX1");
    EXPECT_EQ(unit.InternalIncomePosted, dec("100.00"));
    EXPECT_EQ(unit.CUMULATIVEINTERNALINCOME, dec("100.00"));
    EXPECT_EQ(unit.InternalIncomeTotal2, dec("100.00"));
    EXPECT_EQ(unit.InternalIncomeTotal3, dec("100.00"));
    EXPECT_EQ(unit.InternalUnitsPosted, dec("10"));
    EXPECT_EQ(unit.CUMULATIVEINTERNALUNITS, dec("10"));
    EXPECT_EQ(unit.RentalIncomePosted, Decimal(0));
    EXPECT_EQ(unit.CURRENTMETER, dec("250"));
    EXPECT_EQ(unit.LOCATION.str(), "SITE");
    // A debit raises the balance and a credit lowers it, so the two accounts end at 100.00 and
    // -100.00 in period 3.
    EXPECT_EQ(posting.balance("7000", 3).Balance, dec("100.00"));
    EXPECT_EQ(posting.balance("4510", 3).Balance, dec("-100.00"));
    // Posted in period 3, the credit still stands in the running balance of period 12.
    EXPECT_EQ(posting.balance("4510", 12).RunningBalance, dec("-100.00"));
}

// The burden has two parts: 25 percent of 1000.00 is 250.00, and 8 units at 2.50 are 20.00,
// together 270.00.
TEST(EquipmentPostingBurden, AnEquipmentLineOfAThousandAndEightUnitsCarriesBurdenOf270)
{
    struct Case {
        const char* name;
        const char* target;
        const char* costLine; // of the line, the cost line and the job's equipment cost
        // Burden booked to an account leaves the cost line's burden at 0; burden put into the line
        // is counted there as well as in its cost.
        const char* burdenToDate;
        bool burdenLine;
    };
    for (const Case& c : {Case{"ToAnAccount", "6000", "1000.00", "0", true},
                          Case{"IntoTheLine", "Distribute", "1270.00", "270.00", false}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        posting.changeSetup([&](data::SYSTEMS::Record& setup) {
            // The target is either an account number or the word "Distribute", which adds the
            // burden to the cost line itself: 1000.00 + 270.00 = 1270.00. The contra account is
            // credited in both cases.
            setup.BurdenTargets[3] = c.target;
            setup.BurdenContraAccounts[3] = "6100";
        });
        posting.addCostLine("100", "01-100", "E", "", "25", "2.50");
        posting.addBatch(1);
        posting.addUsage(1, eqJobRow("100", "01-100E", "1000.00", "8"));
        posting.port().expect(EQLinesCompleted, "Finish");

        posting.post();

        const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
        // Both forms balance. With an account, debits of 1000.00 and 270.00 meet the same two
        // credits; distributed, one debit of 1270.00 meets credits of 1000.00 and 270.00.
        ASSERT_EQ(lines.size(), c.burdenLine ? 4u : 3u);
        EXPECT_EQ(lines[0].Amount, dec(c.costLine));
        EXPECT_EQ(lines[0].CreditDebit.str(), "D");
        EXPECT_EQ(lines[1].Description.str(), "Use Log (EX1)");
        EXPECT_EQ(lines[1].Amount, dec("1000.00"));
        // The contra line stands at index 3 when a burden line comes before it and at index 2
        // otherwise.
        std::size_t next = 2;
        if (c.burdenLine) {
            EXPECT_EQ(lines[next].Description.str(), "Equipment Burden");
            EXPECT_EQ(lines[next].AccountNumber.str(), "6000");
            EXPECT_EQ(lines[next].CreditDebit.str(), "D");
            EXPECT_EQ(lines[next].Amount, dec("270.00"));
            EXPECT_EQ(lines[next].JournalID.str(), "E/C");
            ++next;
        }
        EXPECT_EQ(lines[next].Description.str(), "Equipment Burden Contra");
        EXPECT_EQ(lines[next].AccountNumber.str(), "6100");
        EXPECT_EQ(lines[next].CreditDebit.str(), "C");
        EXPECT_EQ(lines[next].Amount, dec("270.00"));
        EXPECT_EQ(lines[next].JournalID.str(), "E/C");
        const data::JCCOST::Record cost = posting.costLine(jobCostRecordId("100", "01-100", "E", ""));
        EXPECT_EQ(cost.CostToDate, dec(c.costLine));
        EXPECT_EQ(cost.BurdenToDate, dec(c.burdenToDate));
        EXPECT_EQ(posting.job("100").EquipmentCostToDate, dec(c.costLine));
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

TEST_F(EquipmentPostingLinesTest, AJobCostAboveSevenDigitsReachesTheJobTotalsWhole)
{
    posting.addCostLine("100", "01-100", "E", "");
    postRows({eqJobRow("100", "01-100E", "150000.00", "400")});

    EXPECT_EQ(lines.front().Amount, dec("150000.00"));
    EXPECT_EQ(posting.costLine(jobCostRecordId("100", "01-100", "E", "")).CostToDate, dec("150000.00"));
    const data::JCHEADER::Record job = posting.job("100");
    EXPECT_EQ(job.TotalCostToDate, dec("150000.00"));
    EXPECT_EQ(job.EquipmentCostToDate, dec("150000.00"));
}

TEST_F(EquipmentPostingLinesTest, MaintenanceAndEquipmentRowsChargeTheCostCategoryOfTheirUnit)
{
    // Both rows use TR2, but the second charges its fuel to EX1.
    postRows({eqUnitRow("Maintenance", "TR2", "REPAIRS", "80.00", "2"),
              eqUnitRow("Equipment", "TR2", "FUEL", "195.00", "3", "EX1")});

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].SubsidiaryID.str(), "E");
    EXPECT_EQ(lines[0].SubsidiaryType.str(), "Equipment");
    EXPECT_EQ(lines[0].EquipmentID.str(), "TR2");
    EXPECT_EQ(lines[0].SubsidiaryCode.str(), "TR2       REPAIRS");
    EXPECT_EQ(lines[0].CostCategory.str(), "REPAIRS");
    EXPECT_EQ(lines[0].AccountNumber.str(), "6200");
    // The charged unit takes the cost; the line names the unit that was used.
    EXPECT_EQ(lines[1].EquipmentID.str(), "TR2");
    EXPECT_EQ(lines[1].SubsidiaryCode.str(), "EX1       FUEL");
    EXPECT_EQ(lines[1].Amount, dec("195.00"));
    EXPECT_EQ(lines[2].Description.str(), "Use Log (TR2)");
    // One unit, one kind of income and one department give a single income line for both rows:
    // 80.00 + 195.00 = 275.00.
    EXPECT_EQ(lines[2].Amount, dec("275.00"));
    EXPECT_EQ(lines[2].CreditDebit.str(), "C");

    const data::EQCOST::Record repairs = posting.equipmentCost("TR2", "REPAIRS");
    EXPECT_EQ(repairs.CumulativeUnitUsed, dec("2"));
    EXPECT_EQ(repairs.UsageTotal2, dec("2"));
    EXPECT_EQ(repairs.UsageTotal3, dec("2"));
    EXPECT_EQ(repairs.CumulativeAmount, dec("80.00"));
    EXPECT_EQ(repairs.CostTotal2, dec("80.00"));
    EXPECT_EQ(repairs.CostTotal3, dec("80.00"));
    EXPECT_EQ(posting.equipmentCost("EX1", "FUEL").CumulativeAmount, dec("195.00"));
    // The used unit has a fuel category too, and it must stay at 0 because EX1 took the cost.
    EXPECT_EQ(posting.equipmentCost("TR2", "FUEL").CumulativeAmount, Decimal(0));
}

TEST_F(EquipmentPostingLinesTest, AnAccountRowIsAPlainLineNamedForItsDetailType)
{
    postRows({UsageRow{}});

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].SubsidiaryID.str(), "N");
    EXPECT_EQ(lines[0].SubsidiaryType.str(), "G/L Account");
    EXPECT_TRUE(lines[0].SubsidiaryCode.empty());
    EXPECT_EQ(lines[0].AccountNumber.str(), "1000");
}

TEST_F(EquipmentPostingLinesTest, EachRowsLineStartsWithoutTheSubsidiaryOfTheRowBefore)
{
    posting.addCostLine("100", "01-100", "E", "");
    // A unit row between two job rows tests the change in both directions: job fields must be gone
    // from the second line and the unit from the third.
    postRows({eqJobRow("100", "01-100E"), eqUnitRow("Maintenance", "TR2", "REPAIRS", "80.00", "2"),
              eqJobRow("100", "01-100E")});

    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].EquipmentID.empty());
    EXPECT_TRUE(lines[1].JobID.empty());
    EXPECT_TRUE(lines[1].CostCode.empty());
    EXPECT_TRUE(lines[1].CodeTypeGroup.empty());
    EXPECT_TRUE(lines[1].SubsidiaryUnit.empty());
    EXPECT_TRUE(lines[2].EquipmentID.empty());
    EXPECT_EQ(lines[2].JobID.str(), "100");
}

TEST_F(EquipmentPostingLinesTest, TwoRowsOfOneUnitInTwoDepartmentsGiveTwoIncomeLines)
{
    posting.addCostLine("300", "01-100", "E", ""); // job 300 is in department D1
    // Both rows use EX1 and earn internal income, so the department alone keeps 100.00 and 80.00
    // on separate lines.
    postRows({eqJobRow("300", "01-100E"), eqUnitRow("Maintenance", "EX1", "REPAIRS", "80.00", "2")});

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].Description.str(), "Use Log (EX1)");
    EXPECT_EQ(lines[2].CostCategory.str(), ".I");
    EXPECT_EQ(lines[2].Amount, dec("100.00"));
    EXPECT_EQ(lines[2].SubsidiaryQuantity, dec("10"));
    EXPECT_EQ(lines[3].CostCategory.str(), ".I");
    EXPECT_EQ(lines[3].Amount, dec("80.00"));
    EXPECT_EQ(lines[3].SubsidiaryQuantity, dec("2"));
}

TEST_F(EquipmentPostingLinesTest, RentalUseEarnsRentalIncome)
{
    UsageRow row;
    row.incomeKind = 'R';
    postRows({row});

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].AccountNumber.str(), "4500");
    EXPECT_EQ(lines[1].CostCategory.str(), ".R");
    EXPECT_EQ(lines[1].SubsidiaryCode.str(), "EX1       .R");
    const data::EQHEADER::Record unit = posting.unit("EX1");
    EXPECT_EQ(unit.RentalIncomePosted, dec("100.00"));
    EXPECT_EQ(unit.CumulativeRentalIncome, dec("100.00"));
    EXPECT_EQ(unit.RentalUnitsPosted, dec("10"));
    EXPECT_EQ(unit.CumulativeRentalUnits, dec("10"));
    // Rental income goes to its own account, category and totals, and the internal totals stay
    // untouched.
    EXPECT_EQ(unit.InternalIncomePosted, Decimal(0));
}

// Journal amounts carry no sign; the side shows it. A row of -50.00 becomes a credit of 50.00, and
// its income a debit of 50.00.
TEST(EquipmentPostingAmounts, AZeroRowIsAZeroDebitAndANegativeRowACreditWithADebitIncome)
{
    struct Case {
        const char* name;
        const char* amount;
        const char* costSide;
        const char* lineAmount;
        std::size_t lineCount; // no income line for an income of 0
        const char* incomeSide;
    };
    for (const Case& c : {Case{"Zero", "0.00", "D", "0.00", 1, ""}, Case{"Negative", "-50.00", "C", "50.00", 2, "D"}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        UsageRow row;
        // The gross amount keeps its default, so the expected lines show that posting follows the
        // adjusted amount.
        row.adjustedAmount = c.amount;
        posting.addBatch(1);
        posting.addUsage(1, row);
        posting.port().expect(EQLinesCompleted, "Finish");

        posting.post();

        const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
        ASSERT_EQ(lines.size(), c.lineCount);
        EXPECT_EQ(lines[0].CreditDebit.str(), c.costSide);
        EXPECT_EQ(lines[0].Amount, dec(c.lineAmount));
        if (c.lineCount > 1) {
            EXPECT_EQ(lines[1].CreditDebit.str(), c.incomeSide);
            EXPECT_EQ(lines[1].Amount, dec(c.lineAmount));
        }
        // Unlike the journal line, the unit's total keeps the sign and falls to -50.00 in the
        // negative case.
        EXPECT_EQ(posting.unit("EX1").InternalIncomePosted, dec(c.amount));
    }
}

TEST_F(EquipmentPostingLinesTest, TheTotalsOfTheCurrentPostingStartAgainOnEveryUnit)
{
    // Leaves figures of an earlier posting on TR2, a unit the posted row does not use. The reset
    // must therefore reach units without a row in the run, while the cumulative total keeps its
    // 999.00.
    data::Table<data::EQHEADER>& units = posting.session().access<data::EQHEADER>();
    units.rec().EQUIPMENTID = "TR2";
    ASSERT_EQ(units.tryFetch(data::EQHEADER::KeyEquipmentID), 0);
    units.rec().InternalIncomePosted = dec("999.00");
    units.rec().RentalUnitsPosted = dec("5");
    units.rec().CUMULATIVEINTERNALINCOME = dec("999.00");
    ASSERT_EQ(units.tryUpdate(), 0);

    postRows({UsageRow{}});

    const data::EQHEADER::Record truck = posting.unit("TR2");
    EXPECT_EQ(truck.InternalIncomePosted, Decimal(0));
    EXPECT_EQ(truck.RentalUnitsPosted, Decimal(0));
    EXPECT_EQ(truck.CUMULATIVEINTERNALINCOME, dec("999.00"));
}

TEST(EquipmentPostingFailures, ARowWhoseRecordsAreMissingIsLoggedAndPostedAllTheSame)
{
    struct Case {
        const char* name;
        UsageRow row;
        const char* logged;
        const char* account;
        const char* subsidiary;
    };
    // Each row lacks one record: the cost line, the category of the used unit, the category of the
    // charged unit, or the change order.
    UsageRow noCostLine = eqJobRow("100", "99-999E");
    UsageRow noCategory = eqUnitRow("Maintenance", "EX1", "NONE", "80.00", "2");
    UsageRow noChargedCategory = eqUnitRow("Equipment", "TR2", "NONE", "80.00", "2", "EX1");
    UsageRow noChangeOrder = eqJobRow("100", "01-100E");
    noChangeOrder.changeOrderLine = 99;
    noChangeOrder.changeOrder = "CO9";
    // A missing cost line moves the row to account 9999 as a plain account line with subsidiary
    // "N". The other three keep their own account and subsidiary. The logged codes are padded, so
    // the spaces in the expected texts count.
    for (const Case& c :
         {Case{"NoCostLine", noCostLine, "JCCost Read Error35, EQPost03 Missing:100       99-999    E    Used:9999", "9999", "N"},
          Case{"NoCategory", noCategory, "EQCost Read Error35 - GLT:SubsidiaryCode=EX1       NONE, EQPost04", "6200", "E"},
          Case{"NoChargedCategory", noChargedCategory, "EQCost Read Error35 - GLT:SubsidiaryCode=EX1       NONE, EQPost14",
               "6200", "E"},
          Case{"NoChangeOrder", noChangeOrder, "JCCOD Read Error35, JCCOD:CODID=99 CO9        - EQPost16-1", "7000", "J"}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        posting.addCostLine("100", "01-100", "E", "");
        posting.setFinishRight(MayFinishWithErrors);
        posting.addBatch(1);
        posting.addUsage(1, c.row);
        posting.port().expect(EQLinesWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

        posting.post();

        EXPECT_EQ(eqLinesLogCount(posting.runLog(), c.logged), 1);
        const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
        // The failed lookup drops neither side: the cost line and its income line are both
        // written, so no adjustment line follows.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].AccountNumber.str(), c.account);
        EXPECT_EQ(lines[0].SubsidiaryID.str(), c.subsidiary);
        if (std::string(c.subsidiary) == "N") {
            EXPECT_TRUE(lines[0].JobID.empty());
        }
        // The run still commits, because the user may finish with errors and confirms the backup
        // question.
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

TEST_F(EquipmentPostingLinesTest, AUnitThatCannotBeReadEarnsNoIncomeAndTheRunIsBalancedOnMissingAccounts)
{
    UsageRow row;
    // No unit ZZ9 exists, so the debit of 100.00 finds no income line to meet it. The run adds a
    // credit of 100.00 on the missing account, as the second and last journal line.
    row.unit = "ZZ9";
    postRows({row}, true);

    const std::vector<std::string> log = posting.runLog();
    EXPECT_EQ(eqLinesLogCount(log, "EQHeader Read Error35, EQPost07 EQL:EquipmentID=ZZ9"), 1);
    EXPECT_EQ(eqLinesLogCount(log, "ERROR: Equipment, Out of Balance Posting! Running Balance = $100.00"), 1);
    ASSERT_EQ(lines.size(), 2u);
    const data::GLTRANS::Record& adjustment = lineDescribed("Out of Balance Posting Adjustment");
    EXPECT_EQ(adjustment.AccountNumber.str(), MissingAccount);
    EXPECT_EQ(adjustment.CreditDebit.str(), "C");
    EXPECT_EQ(adjustment.Amount, dec("100.00"));
    EXPECT_EQ(adjustment.JournalID.str(), "E/C");
    EXPECT_EQ(adjustment.RecordID, 2);
}

TEST_F(EquipmentPostingLinesTest, ARowWhoseCopyCannotBeWrittenStaysInItsBatch)
{
    std::string errorText;
    // The trigger refuses the usage log copy for TR2 alone, and must exist before the run. ABORT
    // undoes just the failing insert, so the row of EX1 can still be logged.
    ASSERT_EQ(posting.company.company().store(data::Store::Company)
                  .execute("CREATE TRIGGER refuse_truck BEFORE INSERT ON \"EQLOG\" WHEN NEW.\"EquipmentID\" = 'TR2' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           errorText),
              0)
        << errorText;
    postRows({UsageRow{}, eqUnitRow("Maintenance", "TR2", "REPAIRS", "80.00", "2")}, true);

    EXPECT_EQ(eqLinesLogCount(posting.runLog(), "Error Inserting EQLog record, EQposting14"), 1);
    const std::vector<std::string> batchRows = posting.rows(data::EQLOGB::def());
    // The row of EX1 has moved from the batch to the usage log, while the refused row remains in
    // the batch and has no copy in the log.
    ASSERT_EQ(batchRows.size(), 1u);
    EXPECT_NE(batchRows.front().find("TR2"), std::string::npos);
    ASSERT_EQ(posting.usageLog().size(), 1u);
    EXPECT_EQ(posting.usageLog().front().EquipmentID.str(), "EX1");
}

TEST_F(EquipmentPostingLinesTest, EachPostedRowShowsItsLineAndAmountInNinePositions)
{
    std::vector<std::string> shown;
    // The callback records the three message lines at every redisplay. It holds a reference to the
    // local vector, which outlives the run inside postRows.
    posting.module.redisplay = [&] {
        shown.push_back(posting.module.POSTINGMESSAGE1.str() + "|" + posting.module.POSTINGMESSAGE2.str() + "|" +
                        posting.module.POSTINGMESSAGE3.str());
    };
    postRows({UsageRow{}});

    // Three spaces and the six characters of "100.00" fill the nine positions. The whole list is
    // searched because other messages may be shown before or after this one.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "GLTrans: 1 Account#1000|Amount=   100.00  Date: 11/02/24|Use Log (EX1)"),
              shown.end());
}

} // namespace
} // namespace corlane::cormisc::testing
