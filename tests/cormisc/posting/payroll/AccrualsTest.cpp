// The employer accrual lines of a payroll posting: office lines by department, field lines by
// job or department in the separate and combined forms, premium earnings, the job cost charges
// with their burden, and the failures that send a line to the Missing Accounts account.

#include "DistributionCompany.h"

#include "cormisc/posting/payroll/Accruals.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

using payroll::PayrollRun;
using FieldQueue = Queue<payroll::FieldAccrualEntry> PayrollRun::*;

// A payroll run whose accrual settings are all different accounts (the separate forms); the
// company has job 100 with the cost line 01-100 L A on control account 7000.
class AccrualRun {
public:
    // Gives each kind of accrual its own account, which is what keeps a run in the separate form;
    // a test that wants the combined form sets the accounts equal. Office and field share the same
    // six accounts, so only the descriptions tell their lines apart.
    AccrualRun()
    {
        // Account 5112 is 5100 with department 12 in its second two-digit segment, so the
        // department tests have an account to find.
        company.addAccount("5112", "Overhead Shop dept 12");
        company.addBalances("5112");
        company.addAccount("5400", "Office Union");
        company.addBalances("5400");
        company.startRun("100.00");
        // The settings are changed in the session's SYSTEMS buffer after the run has started and
        // are not written to the table.
        data::SYSTEMS::Record& s = setup();
        s.OfficeAccrualsFICA = "5100";
        s.OfficeAccrualsUnemployement = "5200";
        s.OfficeAccrualsWorkComp = "5300";
        s.OfficeAccrualsLiability = "6000";
        s.UnionAccrualsNonJob = "5400";
        s.OfficeAccrualsMatch = "1000";
        s.FieldAccrualsFICA = "5100";
        s.FieldAccrualsUnemployment = "5200";
        s.FieldAccrualsWorkComp = "5300";
        s.FieldAccrualsLiability = "6000";
        s.UnionAccruals = "5400";
        s.FieldAccrualsMatch = "1000";
        s.PremiumEarnings = "5250";
    }

    // Returns the live buffer and not a copy, so a test can change a setting up to the moment it
    // calls post().
    data::SYSTEMS::Record& setup() { return company.session().rec<data::SYSTEMS>(); }
    PayrollRun& pay() { return *company.pay; }

    // Queues one entry for a department or for a job; the tests leave the other one blank. The
    // entry is only queued here, and nothing is posted before post().
    void field(FieldQueue queue, const char* department, const char* job, const char* amount)
    {
        Queue<payroll::FieldAccrualEntry>& q = pay().*queue;
        // The queue has one buffer for all its entries, so it is reset first; otherwise a field
        // not set here would come from the entry before.
        q.buffer = payroll::FieldAccrualEntry{};
        q.buffer.Department = department;
        q.buffer.JobID = job;
        q.buffer.Amount = dec(amount);
        q.add();
    }

    // FICA, unemployment, workers' compensation, liability, union and match of a department.
    void office(const char* department, std::array<const char*, 6> amounts)
    {
        Queue<payroll::OfficeAccrualEntry>& q = pay().OfficeAccrualsQue;
        q.buffer = payroll::OfficeAccrualEntry{};
        q.buffer.Department = department;
        for (std::size_t at = 0; at < amounts.size(); ++at)
            q.buffer.Amounts[at] = dec(amounts[at]);
        q.add();
    }

    // A return of 0 does not mean that the lines were written: it is 0 as well when every insert
    // is refused. Tests on failures therefore have to look at the log and the journal.
    std::uint8_t post() { return payroll::Accruals(pay()); }

    // "account|side|amount|subsidiary|job|cost code|type|group|description" of every line.
    std::vector<std::string> lines()
    {
        std::vector<std::string> result;
        for (const data::GLTRANS::Record& line : company.journalLines())
            result.push_back(line.AccountNumber.str() + "|" + line.CreditDebit.str() + "|" +
                             Decimal(line.Amount).toString(2) + "|" + line.SubsidiaryID.str() + "|" +
                             line.JobID.str() + "|" + line.CostCode.str() + "|" + line.CostType.str() + "|" +
                             line.GroupCode.str() + "|" + line.Description.str());
        return result;
    }

    // The run log's messages after its header, without their numbers and times.
    std::vector<std::string> logged()
    {
        std::vector<std::string> result;
        const std::vector<std::string> log = company.runLog();
        // Starts at 1 to pass over the header, so a log with nothing but its header gives an empty
        // result. The 15 characters cut off hold the number and time; substr would throw on a
        // shorter line.
        for (std::size_t at = 1; at < log.size(); ++at)
            result.push_back(log[at].substr(15));
        return result;
    }

    // Debits count up and credits count down, so a single debit of 12.34 leaves 12.34 here and a
    // single credit of 5.00 leaves -5.00.
    Decimal runBalance() { return company.run->OutOfBalance; }

    // Public because many tests go past the helpers, to add cost lines, refuse writes or read
    // balances.
    DistributionCompany company;
};

// -- Field kinds, one at a time, in the separate form --------------------------------------

struct FieldKindCase {
    const char* name;
    // A pointer to the queue member and not to a queue, so one table row can be used with the
    // fresh run each test iteration makes.
    FieldQueue queue;
    // Puts a value into the one setting that steers this kind, so the same test body can send any
    // kind to a cost line or to an account.
    std::function<void(data::SYSTEMS::Record&, const char*)> setSetting;
    const char* jobDescription;
    const char* accountDescription;
};

// The seven kinds are listed once for both tests that walk them. A new kind added here is checked
// on a job cost line and on an account alike.
const std::vector<FieldKindCase>& fieldKindCases()
{
    static const std::vector<FieldKindCase> cases{
        {"FICA", &PayrollRun::FieldFICAQue, [](data::SYSTEMS::Record& s, const char* v) { s.FieldAccrualsFICA = v; },
         "JOB: (100) FICA Accruals", "Field FICA Accruals"},
        {"unemployment", &PayrollRun::FieldUnempQue,
         [](data::SYSTEMS::Record& s, const char* v) { s.FieldAccrualsUnemployment = v; },
         "JOB: (100) UnEmp Accruals", "Field UnEmp Accruals"},
        {"workers' compensation", &PayrollRun::FieldWorkCompQue,
         [](data::SYSTEMS::Record& s, const char* v) { s.FieldAccrualsWorkComp = v; },
         "JOB: (100) W.Comp. Accruals", "Field W.Comp. Accruals"},
        {"liability", &PayrollRun::FieldLiabilityQue,
         [](data::SYSTEMS::Record& s, const char* v) { s.FieldAccrualsLiability = v; },
         "JOB: (100) Liab. Accruals", "Field Liab. Accruals"},
        {"union", &PayrollRun::FieldUnionQue, [](data::SYSTEMS::Record& s, const char* v) { s.UnionAccruals = v; },
         "JOB: (100) Union Accruals", "Union Accruals"},
        {"match", &PayrollRun::FieldMatchQue, [](data::SYSTEMS::Record& s, const char* v) { s.FieldAccrualsMatch = v; },
         "JOB: (100) Match Accruals", "Match Accruals"},
        {"premium earnings", &PayrollRun::PremiumEarningsQue,
         [](data::SYSTEMS::Record& s, const char* v) { s.PremiumEarnings = v; }, "JOB: (100) Premium Earnings",
         "Premium Earnings"},
    };
    return cases;
}

// Follows one amount all the way: ledger line, cost line, job totals and run balance must show the
// same 12.34. A new run for each kind keeps the totals from adding up across kinds.
TEST(AccrualsTest, EachFieldKindChargesItsJobCostLineAndEmptiesItsQueue)
{
    for (const FieldKindCase& kind : fieldKindCases()) {
        SCOPED_TRACE(kind.name);
        AccrualRun run;
        // The setting packs cost code, type and group together: 01-100LA is code 01-100, type L,
        // group A. The ledger line then goes to the cost line's control account 7000, not to an
        // account named in the setting.
        kind.setSetting(run.setup(), "01-100LA");
        run.field(kind.queue, "", "100", "12.34");
        run.field(kind.queue, "", "100", "0.00"); // a zero entry writes nothing
        ASSERT_EQ(run.post(), 0);

        EXPECT_EQ(run.lines(), std::vector<std::string>{std::string("7000|D|12.34|J|100|01-100|L|A|") +
                                                        kind.jobDescription});
        const data::JCCOST::Record cost = run.company.costLine(jobCostRecordId("100", "01-100", "L", "A"));
        EXPECT_EQ(Decimal(cost.CostThisPosting), dec("12.34"));
        EXPECT_EQ(Decimal(cost.CostToDate), dec("12.34"));
        EXPECT_EQ(Decimal(run.company.job("100").LaborCostToDate), dec("12.34"));
        EXPECT_EQ(Decimal(run.company.job("100").TotalCostToDate), dec("12.34"));
        EXPECT_EQ(run.runBalance(), dec("12.34"));
        // An entry left in the queue would be charged again by the next posting.
        EXPECT_EQ((run.pay().*kind.queue).records(), 0U);
        EXPECT_TRUE(run.logged().empty());
    }
}

TEST(AccrualsTest, EachFieldKindOnAnAccountTakesTheDepartmentAndCreditsANegativeTotal)
{
    for (const FieldKindCase& kind : fieldKindCases()) {
        SCOPED_TRACE(kind.name);
        AccrualRun run;
        // Two segments of two digits each, the second one for the department: 5100 with department
        // 12 becomes 5112.
        run.setup().UseDepartments = 1;
        run.setup().DepartmentSegment = 2;
        run.setup().AccountSegment1Length = 2;
        run.setup().AccountSegment2Length = 2;
        kind.setSetting(run.setup(), "5100");
        // The sign chooses the side: -5.00 is written as a credit of 5.00, and the ledger amount
        // itself stays positive.
        run.field(kind.queue, "12", "", "-5.00");
        ASSERT_EQ(run.post(), 0);

        EXPECT_EQ(run.lines(),
                  std::vector<std::string>{std::string("5112|C|5.00|N|||||") + kind.accountDescription});
        EXPECT_EQ(run.runBalance(), dec("-5.00"));
        EXPECT_EQ((run.pay().*kind.queue).records(), 0U);
    }
}

// The entries are queued in a different order from the one expected, so the result shows the fixed
// order of the kinds: FICA, workers' compensation, match, premium earnings. The balance is 7.65 +
// 25.00 + 3.00 + 4.50 = 40.15.
TEST(AccrualsTest, TheFieldQueuesPostInKindOrderWithEveryLineOfTheJournal)
{
    AccrualRun run;
    run.setup().FieldAccrualsWorkComp = "01-100LA";
    run.field(&PayrollRun::FieldWorkCompQue, "", "100", "25.00");
    run.field(&PayrollRun::FieldFICAQue, "0", "", "7.65");
    run.field(&PayrollRun::PremiumEarningsQue, "0", "", "4.50");
    run.field(&PayrollRun::FieldMatchQue, "0", "", "3.00");
    // A copy, since the run reuses this buffer. Record and line numbers must go on from here by
    // one for each line written, without gaps.
    const data::GLTRANS::Record before = run.company.session().rec<data::GLTRANS>();
    ASSERT_EQ(run.post(), 0);

    EXPECT_EQ(run.lines(), (std::vector<std::string>{
                               "5100|D|7.65|N|||||Field FICA Accruals",
                               "7000|D|25.00|J|100|01-100|L|A|JOB: (100) W.Comp. Accruals",
                               "1000|D|3.00|N|||||Match Accruals",
                               "5250|D|4.50|N|||||Premium Earnings",
                           }));
    const std::vector<data::GLTRANS::Record> written = run.company.journalLines();
    ASSERT_EQ(written.size(), 4U);
    for (std::size_t at = 0; at < written.size(); ++at) {
        const data::GLTRANS::Record& line = written[at];
        EXPECT_EQ(line.RecordID, before.RecordID + static_cast<std::int32_t>(at) + 1);
        EXPECT_EQ(Decimal(line.LineNo), Decimal(before.LineNo) + Decimal(static_cast<int>(at) + 1));
        EXPECT_EQ(Decimal(line.JournalNo), Decimal(before.JournalNo));
        EXPECT_EQ(line.JournalID.str(), "P/R");
        EXPECT_EQ(line.TransDate, run.company.module.EFFECTIVEDATE);
        EXPECT_EQ(Decimal(line.FiscalPeriod), Decimal(3));
        EXPECT_EQ(line.Posted, 1);
        EXPECT_EQ(line.EmployeeID, 0);
        EXPECT_EQ(line.ClearedStatus.str(), "N");
        EXPECT_EQ(line.UserID.str(), "ABC");
    }
    EXPECT_EQ(run.runBalance(), dec("40.15"));
    EXPECT_EQ(Decimal(run.company.periodBalance("5100").Balance), dec("7.65"));
    EXPECT_EQ(Decimal(run.company.periodBalance("7000").Balance), dec("25.00"));
}

// Fills the ledger buffer with details of a pay line, as if one had just been posted, then writes
// a job line and an office line. Any field the accruals fail to clear would be carried into both.
TEST(AccrualsTest, AnAccrualLineCarriesNoneOfThePayLineBeforeIt)
{
    AccrualRun run;
    data::GLTRANS::Record& buffer = run.company.session().rec<data::GLTRANS>();
    buffer.ChangeOrder = "CO-7";
    buffer.CODID = 7;
    buffer.SubsidiaryUnit = "Hours";
    buffer.SubsidiaryType = "Job";
    buffer.SubsidiaryQuantity = dec("8");
    buffer.EquipmentID = "EX-220";
    buffer.OvertimeHours = dec("2");
    buffer.Department = "12";
    buffer.PRTransIID = 501;
    buffer.EmployeeID = 7;
    run.setup().DataIntegrityTests = 3;
    run.setup().FieldAccrualsFICA = "01-100LA";
    run.field(&PayrollRun::FieldFICAQue, "", "100", "7.65");
    run.office("0", {"1.00", "0", "0", "0", "0", "0"});
    ASSERT_EQ(run.post(), 0);
    const std::vector<data::GLTRANS::Record> written = run.company.journalLines();
    ASSERT_EQ(written.size(), 2U);
    for (const data::GLTRANS::Record& line : written) {
        SCOPED_TRACE(line.Description.str());
        EXPECT_TRUE(line.ChangeOrder.empty());
        EXPECT_EQ(line.CODID, 0);
        EXPECT_TRUE(line.SubsidiaryUnit.empty());
        EXPECT_TRUE(line.SubsidiaryType.empty());
        EXPECT_EQ(Decimal(line.SubsidiaryQuantity), Decimal(0));
        EXPECT_TRUE(line.EquipmentID.empty());
        EXPECT_EQ(Decimal(line.OvertimeHours), Decimal(0));
        EXPECT_TRUE(line.Department.empty());
        EXPECT_EQ(line.PRTransIID, 0);
        EXPECT_EQ(line.EmployeeID, 0);
        // This label is the opposite case: it must be filled in on the new line and not merely
        // cleared.
        EXPECT_EQ(line.FiscalPeriodLabel.str(), "P03");
    }
    // A line without a check leaves the data integrity test's payroll group alone.
    EXPECT_EQ(run.setup().DataIntegrityTests, 3U);
}

// The job totals, the ledger line and its cents must hold an amount of six digits before the point
// without being cut.
TEST(AccrualsTest, AJobTotalAbove99999TakesTheWholeAmount)
{
    AccrualRun run;
    run.setup().FieldAccrualsWorkComp = "01-100LA";
    run.field(&PayrollRun::FieldWorkCompQue, "", "100", "150000.25");
    ASSERT_EQ(run.post(), 0);
    EXPECT_EQ(Decimal(run.company.job("100").LaborCostToDate), dec("150000.25"));
    EXPECT_EQ(Decimal(run.company.job("100").TotalCostToDate), dec("150000.25"));
    EXPECT_EQ(run.lines(), std::vector<std::string>{"7000|D|150000.25|J|100|01-100|L|A|JOB: (100) W.Comp. Accruals"});
}

// The office entry has six zero amounts, which count as nothing to write. Record and line number
// must not advance either, or the journal would show a gap with no line in it.
TEST(AccrualsTest, EmptyQueuesWriteNothingAndLeaveTheBufferAsItWas)
{
    AccrualRun run;
    run.office("0", {"0", "0", "0", "0", "0", "0"});
    const data::GLTRANS::Record before = run.company.session().rec<data::GLTRANS>();
    ASSERT_EQ(run.post(), 0);
    EXPECT_TRUE(run.lines().empty());
    const data::GLTRANS::Record& after = run.company.session().rec<data::GLTRANS>();
    EXPECT_EQ(after.RecordID, before.RecordID);
    EXPECT_EQ(Decimal(after.LineNo), Decimal(before.LineNo));
    // Zero or not, an office entry is still queued afterwards, unlike the field entries, which are
    // removed as they are posted.
    EXPECT_EQ(run.pay().OfficeAccrualsQue.records(), 1U);
}

// -- Office accruals -------------------------------------------------------------------------

TEST(AccrualsTest, OfficeSeparateFormWritesEachNonZeroKindOnItsAccountAndKeepsTheQueue)
{
    AccrualRun run;
    // The zero for unemployment gives no line on 5200, and -1.10 becomes a credit on 6000. The
    // balance takes it off: 6.20 + 25.00 - 1.10 + 4.00 + 2.50 = 36.60.
    run.office("0", {"6.20", "0", "25.00", "-1.10", "4.00", "2.50"});
    ASSERT_EQ(run.post(), 0);
    EXPECT_EQ(run.lines(), (std::vector<std::string>{
                               "5100|D|6.20|N|||||Office FICA Accruals",
                               "5300|D|25.00|N|||||Office W.C. Accruals",
                               "6000|C|1.10|N|||||Office Liab. Accruals",
                               "5400|D|4.00|N|||||Office Union Accruals",
                               "1000|D|2.50|N|||||Office Match Accruals",
                           }));
    EXPECT_EQ(run.runBalance(), dec("36.60"));
    EXPECT_EQ(run.pay().OfficeAccrualsQue.records(), 1U);
}

struct OfficeCombinedCase {
    const char* name;
    const char* unionAccount;
    // In the order the office helper takes them: FICA, unemployment, workers' compensation,
    // liability, union, match.
    std::array<const char*, 6> amounts;
    std::vector<std::string> lines;
};

// When the five kinds other than union share one account they are summed into one line; union
// joins them only if its account is the same. With union at 4.00 that is 41.80 in one line, or
// 37.80 and 4.00 in two. A sum of zero writes no line, yet union on its own account is still
// written.
TEST(AccrualsTest, OfficeCombinedFormWritesOneLinePerDepartment)
{
    const std::vector<OfficeCombinedCase> cases{
        {"union on the same account", "5100", {"6.20", "3.00", "25.00", "1.10", "4.00", "2.50"},
         {"5100|D|41.80|N|||||Office Accruals"}},
        {"union on its own account", "5400", {"6.20", "3.00", "25.00", "1.10", "4.00", "2.50"},
         {"5100|D|37.80|N|||||Office Accruals", "5400|D|4.00|N|||||Office Union Accruals"}},
        {"amounts that cancel", "5400", {"6.20", "-6.20", "0", "0", "4.00", "0"},
         {"5400|D|4.00|N|||||Office Union Accruals"}},
        {"a negative sum", "5100", {"-6.20", "-3.00", "0", "0", "0", "0"}, {"5100|C|9.20|N|||||Office Accruals"}},
    };
    for (const OfficeCombinedCase& c : cases) {
        SCOPED_TRACE(c.name);
        AccrualRun run;
        data::SYSTEMS::Record& s = run.setup();
        // FICA already has 5100 from the constructor, so these four settings complete the match
        // that brings on the combined form.
        s.OfficeAccrualsUnemployement = "5100";
        s.OfficeAccrualsWorkComp = "5100";
        s.OfficeAccrualsLiability = "5100";
        s.OfficeAccrualsMatch = "5100";
        s.UnionAccrualsNonJob = c.unionAccount;
        run.office("0", c.amounts);
        ASSERT_EQ(run.post(), 0);
        EXPECT_EQ(run.lines(), c.lines);
    }
}

// A department account that does not exist is logged but does not go to Missing Accounts: for
// department 13 the run looks for 5113 and falls back to 5100.
TEST(AccrualsTest, OfficeLinesPutTheDepartmentIntoTheAccount)
{
    AccrualRun run;
    run.setup().UseDepartments = 1;
    run.setup().DepartmentSegment = 2;
    run.setup().AccountSegment1Length = 2;
    run.setup().AccountSegment2Length = 2;
    run.office("12", {"6.20", "0", "0", "0", "0", "0"});
    run.office("13", {"1.00", "0", "0", "0", "0", "0"}); // no account 5113: the setting's own account
    ASSERT_EQ(run.post(), 0);
    EXPECT_EQ(run.lines(), (std::vector<std::string>{"5112|D|6.20|N|||||Office FICA Accruals",
                                                     "5100|D|1.00|N|||||Office FICA Accruals"}));
    ASSERT_EQ(run.logged().size(), 1U);
    EXPECT_NE(run.logged()[0].find("SYS:OfficeAccrualsFICA, 5113 not in GLMaster"), std::string::npos)
        << run.logged()[0];
}

// -- Field accruals in the combined form -----------------------------------------------------

TEST(AccrualsTest, FieldCombinedFormSumsTheKindsOfEachPosition)
{
    // Both forms use the same entries, so only the union setting decides between one line of 42.75
    // and two of 38.75 and 4.00.
    for (const bool unionCombined : {true, false}) {
        SCOPED_TRACE(unionCombined ? "union combined" : "union apart");
        AccrualRun run;
        // The union's separate cost line has no group, so its setting is just 02-000L. It has the
        // same control account 7000, so the cost code is what tells the two ledger lines apart.
        run.company.addCostLine("100", "02-000", "L", "");
        data::SYSTEMS::Record& s = run.setup();
        for (String<14>* setting : {&s.FieldAccrualsFICA, &s.FieldAccrualsUnemployment, &s.FieldAccrualsWorkComp,
                                    &s.FieldAccrualsLiability})
            *setting = "01-100LA";
        s.FieldAccrualsMatch = "01-100LA";
        s.UnionAccruals = unionCombined ? "01-100LA" : "02-000L";
        // The kinds are matched by position in their queues, so every queue gets its job 100 entry
        // first and its job 200 entry second, even where the amount is zero. For job 200, 1.00 and
        // -1.00 cancel out.
        for (const auto& [queue, first, second] :
             std::vector<std::tuple<FieldQueue, const char*, const char*>>{
                 {&PayrollRun::FieldFICAQue, "7.65", "1.00"},
                 {&PayrollRun::FieldUnempQue, "3.00", "-1.00"},
                 {&PayrollRun::FieldWorkCompQue, "25.00", "0"},
                 {&PayrollRun::FieldLiabilityQue, "1.10", "0"},
                 {&PayrollRun::FieldMatchQue, "2.00", "0"},
                 {&PayrollRun::FieldUnionQue, "4.00", "0"}}) {
            run.field(queue, "", "100", first);
            run.field(queue, "", "200", second); // cancels: no line
        }
        ASSERT_EQ(run.post(), 0);
        if (unionCombined)
            EXPECT_EQ(run.lines(), std::vector<std::string>{"7000|D|42.75|J|100|01-100|L|A|JOB: (100) Accruals"});
        else
            EXPECT_EQ(run.lines(), (std::vector<std::string>{"7000|D|38.75|J|100|01-100|L|A|JOB: (100) Accruals",
                                                             "7000|D|4.00|J|100|02-000|L||JOB: (100) Union Accruals"}));
        // The combined form reads all six queues side by side and must empty each one, including
        // those that had nothing but a zero for a job.
        for (FieldQueue queue : {&PayrollRun::FieldFICAQue, &PayrollRun::FieldUnempQue, &PayrollRun::FieldWorkCompQue,
                                 &PayrollRun::FieldLiabilityQue, &PayrollRun::FieldMatchQue, &PayrollRun::FieldUnionQue})
            EXPECT_EQ((run.pay().*queue).records(), 0U);
        // The job's labour cost is the same in both forms: splitting off the union changes the
        // lines, not the total.
        EXPECT_EQ(Decimal(run.company.job("100").LaborCostToDate), dec("42.75"));
    }
}

// Only the wording depends on the country; accounts and amounts are handled as before. The office
// line comes first in the journal although it was queued last.
TEST(AccrualsTest, ACanadianPayrollNamesItsSocialSecurityEiCpp)
{
    AccrualRun run;
    run.setup().Country = 1;
    run.setup().FieldAccrualsFICA = "01-100LA";
    run.field(&PayrollRun::FieldFICAQue, "", "100", "5.00");
    // The failed charge goes to 9999 without job, cost code or type. The group A from the setting
    // stays on the line, and the log keeps the full cost code that was tried.
    run.field(&PayrollRun::FieldFICAQue, "", "300", "1.00"); // no cost line on job 300
    run.office("0", {"2.00", "0", "0", "0", "0", "0"});
    ASSERT_EQ(run.post(), 0);
    EXPECT_EQ(run.lines(), (std::vector<std::string>{"5100|D|2.00|N|||||Office EI/CPP Accruals",
                                                     "7000|D|5.00|J|100|01-100|L|A|JOB: (100) EI/CPP Accruals",
                                                     "9999|D|1.00|N||||A|JOB: (300) EI/CPP Accruals"}));
    EXPECT_EQ(run.logged(), std::vector<std::string>{"Record Not Found Accruals25 - Field EI/CPP Accruals Cost Code "
                                                     "Incorrect: 300       01-100    LA Used: 9999"});
}

// -- Job charges that fail, and burden -------------------------------------------------------

TEST(AccrualsTest, AJobLineWhoseChargeFailsGoesToMissingAccountsAndLeavesTheJobAlone)
{
    // Two ways for a charge to fail: the cost line exists but its control account 7777 is not in
    // the ledger, or there is no cost line at all. Both amounts go to 9999, under different log
    // tags.
    AccrualRun run;
    run.company.addCostLine("100", "03-000", "L", "", "0", "0", "7777"); // control account not in the ledger
    run.setup().FieldAccrualsUnemployment = "03-000L";
    run.setup().FieldAccrualsLiability = "01-100LB"; // no such cost line
    run.field(&PayrollRun::FieldUnempQue, "", "100", "3.00");
    run.field(&PayrollRun::FieldLiabilityQue, "", "100", "1.10");
    ASSERT_EQ(run.post(), 0);
    EXPECT_EQ(run.lines(), (std::vector<std::string>{"9999|D|3.00|N|||||JOB: (100) UnEmp Accruals",
                                                     "9999|D|1.10|N||||B|JOB: (100) Liab. Accruals"}));
    EXPECT_EQ(run.logged(),
              (std::vector<std::string>{"Record Not Found Read GLMaster, Accruals31 Missing: 7777 Used: 9999",
                                        "Record Not Found Accruals40 - Liability Accruals Cost Code Incorrect: 100  "
                                        "     01-100    LB Used: 9999"}));
    // Charging the job although the ledger amount went to Missing Accounts would make job cost and
    // ledger disagree, so job and cost line both stay at zero.
    EXPECT_EQ(Decimal(run.company.job("100").TotalCostToDate), Decimal(0));
    EXPECT_EQ(Decimal(run.company.costLine(jobCostRecordId("100", "03-000", "L", "")).CostToDate), Decimal(0));
    // The diverted lines still count as debits: 3.00 + 1.10 = 4.10.
    EXPECT_EQ(run.runBalance(), dec("4.10"));
}

// Burden of 10.00 on a charge of 100.00 is either added to the ledger line, making 110.00, or
// queued for an account of its own, leaving 100.00. In both cases the job and the cost line's cost
// take the plain 100.00.
TEST(AccrualsTest, BurdenRaisesTheLedgerLineButNotTheJobCost)
{
    struct BurdenCase {
        const char* name;
        const char* target; // the company's labour burden target
        const char* lineAmount;
        std::size_t queuedBurden;
    };
    for (const BurdenCase& c : std::vector<BurdenCase>{{"distributed into the line", "Distribute", "110.00", 0},
                                                       {"on a burden account", "6000", "100.00", 1}}) {
        SCOPED_TRACE(c.name);
        AccrualRun run;
        // The 10 on the cost line is what gives 10.00 of burden on the 100.00 charged here.
        run.company.addCostLine("100", "04-000", "L", "", "10", "0");
        run.company.run->BurdenTargets[0] = c.target;
        run.company.run->BurdenContraAccounts[0] = "6100";
        run.setup().FieldAccrualsWorkComp = "04-000L";
        run.field(&PayrollRun::FieldWorkCompQue, "", "100", "100.00");
        ASSERT_EQ(run.post(), 0);
        EXPECT_EQ(run.lines(), std::vector<std::string>{"7000|D|" + std::string(c.lineAmount) +
                                                        "|J|100|04-000|L||JOB: (100) W.Comp. Accruals"});
        const data::JCCOST::Record cost = run.company.costLine(jobCostRecordId("100", "04-000", "L", ""));
        EXPECT_EQ(Decimal(cost.CostThisPosting), dec("100.00"));
        EXPECT_EQ(Decimal(cost.CostToDate), dec("100.00"));
        EXPECT_EQ(Decimal(run.company.job("100").LaborCostToDate), dec("100.00"));
        EXPECT_EQ(run.company.run->BurdenCostQue.size(), c.queuedBurden);
        // The contra entry is queued whichever way the burden goes. The size is asserted first
        // because the next check reads element 0.
        ASSERT_EQ(run.company.run->BurdenContraQue.size(), 1U);
        EXPECT_EQ(Decimal(run.company.run->BurdenContraQue[0].Amount), dec("10.00"));
        if (c.queuedBurden == 0) {
            EXPECT_EQ(Decimal(cost.BurdenToDate), dec("10.00")); // the cost line keeps the burden it carries
        }
    }
}

// The ledger line is kept when the cost line update fails, with its job and cost code. The job
// totals are not raised, so they do not run ahead of the cost line.
TEST(AccrualsTest, ACostLineThatCannotBeWrittenKeepsTheJobLineAndTheJobTotals)
{
    AccrualRun run;
    run.setup().FieldAccrualsFICA = "01-100LA";
    run.field(&PayrollRun::FieldFICAQue, "", "100", "7.65");
    // Refused only after the cost line is in the table, so the charge still finds it and fails at
    // writing it back.
    run.company.refuseUpdates(data::JCCOST::def());
    ASSERT_EQ(run.post(), 0);
    EXPECT_EQ(run.lines(), std::vector<std::string>{"7000|D|7.65|J|100|01-100|L|A|JOB: (100) FICA Accruals"});
    ASSERT_EQ(run.logged().size(), 1U);
    EXPECT_NE(run.logged()[0].find(" - Write JCCost, Accruals27:100       01-100    LA"), std::string::npos)
        << run.logged()[0];
    EXPECT_EQ(Decimal(run.company.job("100").TotalCostToDate), Decimal(0));
}

// The balances are moved only by lines that reach the journal. With each insert refused, the
// office and the field line are both logged, under their own tags, and neither the run's balance
// nor account 5100 changes.
TEST(AccrualsTest, ALineThatCannotBeAddedCountsNowhere)
{
    AccrualRun run;
    run.office("0", {"6.20", "0", "0", "0", "0", "0"});
    run.field(&PayrollRun::FieldFICAQue, "0", "", "1.00");
    run.company.refuseInserts(data::GLTRANS::def());
    ASSERT_EQ(run.post(), 0);
    EXPECT_TRUE(run.lines().empty());
    const std::vector<std::string> log = run.logged();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_NE(log[0].find(" - Add GLTrans, Accruals06"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find(" - Add GLTrans, Accruals29"), std::string::npos) << log[1];
    EXPECT_EQ(run.runBalance(), Decimal(0));
    EXPECT_EQ(Decimal(run.company.periodBalance("5100").Balance), Decimal(0));
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
