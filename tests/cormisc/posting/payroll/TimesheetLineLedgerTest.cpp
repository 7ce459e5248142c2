// The journal lines and job cost of a distributed timesheet line under each payroll GL detail
// and burden setting, and the balances when a journal line cannot be written.

#include "DistributionCompany.h"

#include "cormisc/posting/engine/JobCostPrimitives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// Single timesheet lines are distributed in a small company, and the journal, account balances,
// job or equipment cost, detail rows and run log are read back. Settings go into the session's
// setup record before a line is distributed. A test then adds its lines, starts the run with the
// check's gross and distributes line by line, calling prepare first where it has to adjust the
// pay. The job line of 100.00 with 25.00 of employer cost is shared by several tests, which differ
// in where that cost goes. Most expected amounts can be followed from the hours and rates of the
// line.
const std::string LaborCostLine = jobCostRecordId("100", "01-100", "L", "A");

// Exempt from federal unemployment only, so that the line's employer cost is what a test
// gives it.
constexpr const char* NoUnemployment = "0000100000000  ";

// Only the columns that the settings change are kept, with figures as two-decimal text, so that a
// case can be written as a table of literals.
struct JournalLine {
    std::string description;
    std::string side;
    std::string amount;
    std::string quantity;
    std::string overtimeHours;
};

// The lines keep the order in which the company returns them, because the tests compare them by
// position.
std::vector<JournalLine> journalOf(DistributionCompany& company)
{
    std::vector<JournalLine> lines;
    for (const data::GLTRANS::Record& line : company.journalLines())
        lines.push_back({line.Description.str(), line.CreditDebit.str(), Decimal(line.Amount).toString(2),
                         Decimal(line.SubsidiaryQuantity).toString(2), Decimal(line.OvertimeHours).toString(2)});
    return lines;
}

// The company with the settings of a case and the job line of the cases.
struct JobLineCompany {
    // An hourly job line of 6 regular, 2 overtime and 0.5 premium hours (60.00, 30.00 and
    // 10.00) with 25.00 of employer cost.
    void distributeJobLine()
    {
        DistributedLine line;
        line.detailType = "Job";
        line.job = "100";
        line.costCode = "01-100LA";
        line.regHours = "6";
        line.ovtHours = "2";
        line.premiumHours = "0.5";
        // The rates fit the amounts given to prepare below: 6 x 10 = 60.00, 2 x 15 = 30.00 and 0.5
        // x 20 = 10.00, together the gross of 100.00.
        line.regRate = 10;
        line.ovtRate = 15;
        line.premiumRate = 20;
        const std::int32_t id = company.addLine(line);
        company.startRun("100.00");
        company.prepare(id, "100.00", "60.00", "30.00", "10.00");
        // Flags and compensation cost are set between prepare and distribute, so that they apply
        // to the line just prepared.
        company.pay->ExemptFlags = NoUnemployment;
        // This is the line's one employer cost, so the line is worth 125.00 wherever the cost is
        // not split off or accrued.
        company.pay->line.LineWorkComp = dec("25.00");
        // A failed ASSERT here returns from the helper only; the calling test goes on to its own
        // checks.
        ASSERT_EQ(company.distribute(), 0);
    }

    void settings(std::uint8_t detail, std::uint8_t burdenSeparate)
    {
        // The values are set in the record held by the session and not written from here, so the
        // call has to come before the line is distributed.
        data::SYSTEMS::Record& setup = company.session().rec<data::SYSTEMS>();
        setup.PRGLDetail = detail;
        setup.BurdenSeparate = burdenSeparate;
    }

    DistributionCompany company;
};

// The job line and its company are kept in a plain struct, so that a test can also build several
// of them itself, which a gtest fixture would not allow.
class TimesheetLineLedgerTest : public ::testing::Test, public JobLineCompany {};

// The expected lines stand in the order of writing; with burden kept apart, the pay lines come
// before the burden lines.
struct SettingCase {
    std::uint8_t detail;
    std::uint8_t burdenSeparate;
    std::vector<JournalLine> expected;
};

TEST(TimesheetLineLedger, EachSettingWritesTheLinesItAsksFor)
{
    // With detail 2 the 25.00 follows the pay of each kind of hours: 60%, 30% and 10% are 15.00,
    // 7.50 and 2.50. Without separate burden they are added in, as in 60.00 + 15.00 = 75.00.
    // Burden lines carry no quantity, so the 8.50 hours are not counted twice.
    const std::vector<SettingCase> cases{
        {0, 0, {{"Timesheet", "D", "125.00", "8.50", "2.00"}}},
        {1, 0, {{"Timesheet", "D", "125.00", "8.50", "2.00"}}},
        {0, 1, {{"Timesheet", "D", "100.00", "8.50", "2.00"}, {"Burden", "D", "25.00", "0.00", "0.00"}}},
        {2, 0,
         {{"Timesheet: RH", "D", "75.00", "6.00", "0.00"},
          {"Timesheet: OT", "D", "37.50", "2.00", "0.00"},
          {"Timesheet: PT", "D", "12.50", "0.50", "0.00"}}},
        {2, 1,
         {{"Timesheet: RH", "D", "60.00", "6.00", "0.00"},
          {"Timesheet: OT", "D", "30.00", "2.00", "2.00"},
          {"Timesheet: PT", "D", "10.00", "0.50", "0.00"},
          {"Burden: RH", "D", "15.00", "0.00", "0.00"},
          {"Burden: OT", "D", "7.50", "0.00", "0.00"},
          {"Burden: PT", "D", "2.50", "0.00", "0.00"}}},
    };
    for (const SettingCase& c : cases) {
        // The trace names the two settings, since a failure inside the loop would not show which
        // case it belongs to.
        SCOPED_TRACE("PRGLDetail " + std::to_string(c.detail) + " BurdenSeparate " + std::to_string(c.burdenSeparate));
        // Each case gets a new company, because journal lines, balances and job cost would
        // otherwise add up from case to case.
        JobLineCompany fixture;
        fixture.settings(c.detail, c.burdenSeparate);
        fixture.distributeJobLine();
        const std::vector<JournalLine> written = journalOf(fixture.company);
        // The count is asserted before the loop, as a missing line would make the index run past
        // the expected ones.
        ASSERT_EQ(written.size(), c.expected.size());
        for (std::size_t at = 0; at < written.size(); ++at) {
            EXPECT_EQ(written[at].description, c.expected[at].description) << at;
            EXPECT_EQ(written[at].side, c.expected[at].side) << at;
            EXPECT_EQ(written[at].amount, c.expected[at].amount) << at;
            EXPECT_EQ(written[at].quantity, c.expected[at].quantity) << at;
            EXPECT_EQ(written[at].overtimeHours, c.expected[at].overtimeHours) << at;
        }
        // Whatever the setting, the ledger and the balances hold the line with its cost once.
        EXPECT_EQ(Decimal(fixture.company.run->OutOfBalance), dec("125.00"));
        EXPECT_EQ(Decimal(fixture.company.periodBalance("7000").Balance), dec("125.00"));
        const data::JCCOST::Record cost = fixture.company.costLine(LaborCostLine);
        EXPECT_EQ(Decimal(cost.CostToDate), dec("125.00"));
        // The job cost splits the burden by kind of hours even where the journal has a single
        // line: 75.00 + 37.50 + 12.50 = 125.00.
        EXPECT_EQ(Decimal(cost.RegularAmount), dec("75.00"));
        EXPECT_EQ(Decimal(cost.OvertimeAmount), dec("37.50"));
        EXPECT_EQ(Decimal(cost.PremiumAmount), dec("12.50"));
        EXPECT_EQ(Decimal(cost.UnitsToDate), dec("8.5"));
    }
}

TEST_F(TimesheetLineLedgerTest, LikeLinesOfACheckMergeIntoOneRowWithoutTheirHoursSuffix)
{
    // Detail 1 is the setting under which like lines of a check share a journal row.
    settings(1, 0);
    DistributedLine regular;
    regular.detailType = "Job";
    regular.job = "100";
    regular.costCode = "01-100LA";
    regular.regHours = "8";
    regular.regRate = 10;
    const std::int32_t first = company.addLine(regular);
    // The copy keeps job and cost code, which makes the two lines alike for the journal although
    // their hours differ in kind.
    DistributedLine overtime = regular;
    overtime.regHours = "0";
    overtime.ovtHours = "2";
    overtime.ovtRate = 15;
    const std::int32_t second = company.addLine(overtime);
    company.startRun("110.00");
    company.prepare(first, "80.00");
    company.pay->ExemptFlags = NoUnemployment;
    ASSERT_EQ(company.distribute(), 0);
    // The whole 30.00 is overtime pay, so the regular part is given as 0.
    company.prepare(second, "30.00", "0", "30.00");
    company.pay->ExemptFlags = NoUnemployment;
    ASSERT_EQ(company.distribute(), 0);

    const std::vector<JournalLine> written = journalOf(company);
    ASSERT_EQ(written.size(), 1u);
    // Alone, the lines would be described as "Timesheet: RH" and "Timesheet: OT"; a merged row
    // covers both kinds and so has no suffix.
    EXPECT_EQ(written[0].description, "Timesheet");
    EXPECT_EQ(written[0].amount, "110.00");
    // Hours add up as the amounts do: 8 + 2 = 10 in the quantity, of which 2 are overtime.
    EXPECT_EQ(written[0].quantity, "10.00");
    EXPECT_EQ(written[0].overtimeHours, "2.00");
    EXPECT_EQ(Decimal(company.run->OutOfBalance), dec("110.00"));
    // Merging concerns the journal; the payroll detail keeps one row for each timesheet line.
    ASSERT_EQ(company.detailRows().size(), 2u);
}

TEST_F(TimesheetLineLedgerTest, ALineThatCannotBeWrittenCountsNeitherInTheRunNorInTheBalances)
{
    settings(0, 1);
    // The condition looks at the row being inserted, so the "Timesheet" line of 100.00 goes in and
    // just the burden line of 25.00 is refused.
    company.refuseInserts(data::GLTRANS::def(), "NEW.\"Description\" = 'Burden'");
    distributeJobLine();
    const std::vector<JournalLine> written = journalOf(company);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].amount, "100.00");
    // Run total and account balance both stay at 100.00 and not 125.00, so they agree with the
    // journal line that was really written.
    EXPECT_EQ(Decimal(company.run->OutOfBalance), dec("100.00"));
    EXPECT_EQ(Decimal(company.periodBalance("7000").Balance), dec("100.00"));
    // The failed write is the last entry of the log, with the employee and the place in the
    // distribution that reported it.
    EXPECT_NE(company.runLog().back().find("Emp#7: GLTrans Write Error"), std::string::npos);
    EXPECT_NE(company.runLog().back().find(", PRdetail2.11"), std::string::npos);
}

TEST_F(TimesheetLineLedgerTest, ALineWhoseMergeCannotBeWrittenCountsNeitherInTheRunNorInTheBalances)
{
    settings(1, 0);
    DistributedLine line;
    line.regHours = "8";
    line.regRate = 10;
    const std::int32_t first = company.addLine(line);
    // The same line is added twice, so the second one has to merge into the journal row of the
    // first.
    const std::int32_t second = company.addLine(line);
    company.startRun("160.00");
    ASSERT_EQ(company.distribute(first, "80.00"), 0);
    // Updates are refused only after the first line is in. That line is an insert, while the
    // second has to update the existing row.
    company.refuseUpdates(data::GLTRANS::def());
    ASSERT_EQ(company.distribute(second, "80.00"), 0);
    // Each line carries the FUTA of its wages: 0.48 of 80.00.
    const Decimal firstLine = dec("80.48");
    ASSERT_EQ(journalOf(company).size(), 1u);
    EXPECT_EQ(journalOf(company)[0].amount, "80.48");
    // A merge that had gone through would give 160.96 here and in the balance.
    EXPECT_EQ(Decimal(company.run->OutOfBalance), firstLine);
    EXPECT_EQ(Decimal(company.periodBalance("5200").Balance), firstLine);
    EXPECT_NE(company.runLog().back().find("GLTransAlias ADD Error"), std::string::npos);
}

TEST_F(TimesheetLineLedgerTest, AJobLineWithoutItsCostLinePostsToTheMissingAccountsAccount)
{
    DistributedLine line;
    line.detailType = "Job";
    line.job = "100";
    // The job exists, but this cost code has no cost line in it, so no account can be read from
    // there.
    line.costCode = "09-999LA";
    line.regHours = "8";
    line.regRate = 10;
    const std::int32_t id = company.addLine(line);
    company.startRun("80.00");
    company.prepare(id, "80.00");
    company.pay->ExemptFlags = NoUnemployment;
    ASSERT_EQ(company.distribute(), 0);
    const std::vector<data::GLTRANS::Record> written = company.journalLines();
    ASSERT_EQ(written.size(), 1u);
    // The amount is still journalled, on the account for missing ones and with the subsidiary mark
    // "N", so the journal does not lose the line.
    EXPECT_EQ(written[0].AccountNumber.str(), MissingAccount);
    EXPECT_EQ(written[0].SubsidiaryID.str(), "N");
    // The job's existing cost line must not pick up the cost in place of the one that is missing.
    EXPECT_TRUE(Decimal(company.costLine(LaborCostLine).CostToDate).isZero());
    bool logged = false;
    // The whole log is searched, because the message need not be its last entry.
    for (const std::string& text : company.runLog())
        logged = logged || text.find("JCCost Read Error") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TimesheetLineLedgerTest, TheLedgerLineIsTheGrossWithTheEmployerCostsNoAccrualTakes)
{
    // Naming an accrual account for workers' compensation takes the 25.00 out of the ledger line
    // and the job cost, which then hold 100.00 in place of 125.00.
    company.session().rec<data::SYSTEMS>().FieldAccrualsWorkComp = "2000";
    distributeJobLine();
    const std::vector<JournalLine> written = journalOf(company);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].amount, "100.00");
    EXPECT_EQ(Decimal(company.costLine(LaborCostLine).CostToDate), dec("100.00"));
    Queue<payroll::FieldAccrualEntry>& accrued = company.pay->FieldWorkCompQue;
    ASSERT_EQ(accrued.records(), 1u);
    // Queue entries are numbered from 1, and get places the entry in the queue's buffer, so it has
    // to come before the buffer is read.
    ASSERT_EQ(accrued.get(1), 0);
    EXPECT_EQ(Decimal(accrued.buffer.Amount), dec("25.00"));
    EXPECT_EQ(company.pay->distribution.AccrualsPending, 0);
    const data::PRDETAIL::Record row = company.detailRows().back();
    // The detail row keeps the compensation cost, although the journal line no longer includes it.
    EXPECT_EQ(Decimal(row.WorkComp), dec("25.00"));
    // The cost code is padded to ten characters before the two letters that follow it; the
    // timesheet line gives it unpadded as "01-100LA".
    EXPECT_EQ(row.CodeTypeGroup.str(), "01-100    LA");
    EXPECT_EQ(row.JobID.str(), "100");
    EXPECT_EQ(row.AccountNumber.str(), "7000");
}

TEST_F(TimesheetLineLedgerTest, AnEquipmentLineChargesTheUnitsCostCategory)
{
    data::Table<data::EQCOST>& costs = company.session().access<data::EQCOST>();
    ASSERT_EQ(costs.open(), 0);
    costs.clear();
    // The key is the unit padded to ten characters followed by the category, and the journal's
    // subsidiary code below has the same form.
    costs.rec().RecordID = std::string("EX-220    ") + "OPERATOR";
    costs.rec().CostCategory = "OPERATOR";
    costs.rec().ControlDebit = "5300";
    // The open cost starts above zero, so that the check at the end shows that the line clears it.
    costs.rec().OpenCost = dec("12.00");
    ASSERT_EQ(costs.insert(), 0);
    DistributedLine line;
    line.detailType = "Equipment";
    line.equipment = "EX-220";
    line.category = "OPERATOR";
    line.regHours = "4";
    line.regRate = 20;
    const std::int32_t id = company.addLine(line);
    company.startRun("80.00");
    company.prepare(id, "80.00");
    company.pay->ExemptFlags = NoUnemployment;
    ASSERT_EQ(company.distribute(), 0);

    const std::vector<data::GLTRANS::Record> written = company.journalLines();
    ASSERT_EQ(written.size(), 1u);
    // The account comes from the ControlDebit of the cost category, as the timesheet line names
    // none.
    EXPECT_EQ(written[0].AccountNumber.str(), "5300");
    EXPECT_EQ(written[0].SubsidiaryID.str(), "E");
    EXPECT_EQ(written[0].SubsidiaryCode.str(), "EX-220    OPERATOR");
    // The buffer is cleared and the row fetched by its key, so that the totals come from the table
    // and not from what the insert left in the buffer.
    costs.clear();
    costs.rec().RecordID = std::string("EX-220    ") + "OPERATOR";
    ASSERT_EQ(costs.fetch(data::EQCOST::KeyRecordID), 0);
    // 4 hours at 20.00 are 80.00, and the hours count as units used.
    EXPECT_EQ(Decimal(costs.rec().CumulativeAmount), dec("80.00"));
    EXPECT_EQ(Decimal(costs.rec().CostTotal3), dec("80.00"));
    EXPECT_EQ(Decimal(costs.rec().CumulativeUnitUsed), dec("4"));
    EXPECT_TRUE(Decimal(costs.rec().OpenCost).isZero());
}

TEST_F(TimesheetLineLedgerTest, TimeOffPayCountsInTheCheckUnderItsTitle)
{
    data::SYSTEMS::Record& setup = company.session().rec<data::SYSTEMS>();
    // The account of a line decides whether it is time off. The sick line uses the second sick
    // account, which has to count like a first one.
    setup.VacationAccount = "5100";
    setup.SickAccount2 = "5250";
    setup.VACATIONTITLE = "Vacation Pay";
    setup.SICKTITLE = "Sick Pay";
    DistributedLine vacation;
    vacation.account = "5100";
    vacation.regHours = "8";
    vacation.regRate = 10;
    const std::int32_t first = company.addLine(vacation);
    // The copy keeps the 8 hours, so they count as sick hours although the pay comes from the
    // fixed amount of 40.00 and not from 8 x 10.
    DistributedLine sick = vacation;
    sick.account = "5250";
    sick.recordType = 3;
    sick.amount = "40.00";
    sick.description = "Flu";
    const std::int32_t second = company.addLine(sick);
    company.startRun("120.00");
    ASSERT_EQ(company.distribute(first, "80.00"), 0);
    ASSERT_EQ(company.distribute(second, "40.00"), 0);

    const data::PRTRANS::Record& check = company.session().rec<data::PRTRANS>();
    EXPECT_EQ(Decimal(check.VACATIONHOURS), dec("8"));
    EXPECT_EQ(Decimal(check.VACATIONPAY), dec("80.00"));
    EXPECT_EQ(Decimal(check.SICKHOURS), dec("8"));
    EXPECT_EQ(Decimal(check.SICKPAY), dec("40.00"));
    const std::vector<data::PRDETAIL::Record> rows = company.detailRows();
    // A time-off line without a description takes the title from the setup; the sick line keeps
    // its own "Flu".
    EXPECT_EQ(rows[0].DESCRIPTION.str(), "Vacation Pay");
    EXPECT_EQ(rows[1].DESCRIPTION.str(), "Flu");
}

TEST_F(TimesheetLineLedgerTest, DescriptionsNameTheOnlyKindOfHoursALineHas)
{
    struct Case {
        const char* reg;
        const char* ovt;
        const char* prem;
        const char* expected;
    };
    // The suffix appears when one kind of hours is present; 8 regular with 2 overtime hours give
    // the plain text.
    const std::vector<Case> cases{
        {"8", "0", "0", "Timesheet: RH"},
        {"0", "2", "0", "Timesheet: OT"},
        {"0", "0", "1", "Timesheet: PT"},
        {"8", "2", "0", "Timesheet"},
    };
    for (const Case& c : cases) {
        DistributedLine line;
        line.regHours = c.reg;
        line.ovtHours = c.ovt;
        line.premiumHours = c.prem;
        const std::int32_t id = company.addLine(line);
        // The run is started once, after the first line exists, and the later lines are
        // distributed within the same check.
        if (!company.pay)
            company.startRun("1000.00");
        ASSERT_EQ(company.distribute(id, "50.00"), 0);
        // The newest detail row belongs to the line just distributed, since the rows of earlier
        // cases stay in the company.
        EXPECT_EQ(company.detailRows().back().DESCRIPTION.str(), c.expected);
    }
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
