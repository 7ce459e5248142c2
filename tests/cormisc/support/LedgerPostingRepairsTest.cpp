// Buttons 34, 40, 43 and 45: beginning balances zeroed, timesheet overtime and premium lines
// filled, job-closing lines cleared and counted by journal, daily-report hours put in place.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/LedgerPostingRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace ledger_posting_repairs_test {

// The id is set before fill runs, and fill sets only what a case needs; other fields keep the
// values of a new record.
void addLine(RecalculationCompany& company, std::int32_t id, const std::function<void(data::GLTRANS::Record&)>& fill)
{
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = id;
        fill(line);
    });
}

const data::GLTRANS::Record& lineRow(RecalculationCompany& company, std::int32_t id)
{
    return company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
}

// Two fixed decimals make the comparison one of text, so an hour value of 0 always reads 0.00.
std::string hoursText(const Decimal& value)
{
    return value.toString(2);
}

// Positive, zero and negative balances are all covered: 1250.00 and -40.10 are written, which
// gives the tally of 2, and the walk over the table then checks that no account kept an amount.
TEST(LedgerPostingRepairsTest, EveryBeginningBalanceBecomesZero)
{
    RecalculationCompany company;
    int number = 1000;
    for (const char* balance : {"1250.00", "0.00", "-40.10"})
        company.add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
            account.AccountNumber = std::to_string(number++);
            account.BeginningBalance = money(balance);
        });
    company.messages()
        .expect("set the beginning balance.|field", "Yes")
        .expect("All Beginning Balance fields have been set to zero.", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), zeroBeginningBalancesRepair(), nullptr, &tally), RepairOutcome::Completed);
    EXPECT_EQ(tally.fixed, 2); // the account already at zero is not written
    data::Table<data::GLMASTER>& accounts = company.session().access<data::GLMASTER>();
    accounts.clear();
    ASSERT_EQ(accounts.setStored(), 0);
    while (accounts.next() == 0)
        EXPECT_EQ(Decimal(accounts.rec().BeginningBalance).toString(2), "0.00");
    EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The hours a timesheet line holds before the repair and the hours it must hold after it, kept
// apart for overtime and premium.
struct OvertimeCase {
    const char* what;
    const char* costType;
    const char* description;
    const char* overtimeBefore;
    const char* premiumBefore;
    const char* overtimeAfter;
    const char* premiumAfter;
};

// A labour line takes its quantity of 6.50 as overtime when its description says OT and as premium
// when it says PT, but only where those hours are zero; a line already holding 2 keeps it. Two of
// the five cases qualify, and they no longer do on the second run, hence its different message.
TEST(LedgerPostingRepairsTest, TimesheetLinesWithoutOvertimeOrPremiumHoursTakeTheirQuantity)
{
    const std::vector<OvertimeCase> cases{
        {"overtime", "L", "Timesheet: OT", "0", "0", "6.50", "0.00"},
        {"premium", "L", "Timesheet: PT", "0", "0", "0.00", "6.50"},
        {"overtime filled", "L", "Timesheet: OT", "2", "0", "2.00", "0.00"},
        {"not labour", "M", "Timesheet: OT", "0", "0", "0.00", "0.00"},
        {"regular hours", "L", "Timesheet: RH", "0", "0", "0.00", "0.00"},
    };
    RecalculationCompany company;
    std::int32_t id = 1;
    for (const OvertimeCase& item : cases)
        addLine(company, id++, [&](data::GLTRANS::Record& line) {
            line.JobID = "J-100";
            line.CostType = item.costType;
            line.Description = item.description;
            line.SubsidiaryQuantity = money("6.50");
            line.Amount = money("195.00");
            line.OvertimeHours = money(item.overtimeBefore);
            line.PremiumHours = money(item.premiumBefore);
        });
    company.messages()
        .expect("created by posting timesheets", "Yes")
        .expect("The program found and corrected 2 transactions |which had been incorrectly posted.", "OK")
        .expect("created by posting timesheets", "Yes")
        .expect("The program did not find any transactions which|had been incorrectly posted.", "OK");
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(runRepair(company.session(), overtimeTransactionsRepair(), nullptr), RepairOutcome::Completed);
    // Starts again at 1 because the cases are walked in the same order in which the ids were
    // given.
    id = 1;
    for (const OvertimeCase& item : cases) {
        const data::GLTRANS::Record& line = lineRow(company, id++);
        EXPECT_EQ(hoursText(Decimal(line.OvertimeHours)), item.overtimeAfter) << item.what;
        EXPECT_EQ(hoursText(Decimal(line.PremiumHours)), item.premiumAfter) << item.what;
    }
    // The line's whole amount goes with its hours: 195.00 lands in OvertimeAmount next to the 6.50
    // hours.
    EXPECT_EQ(Decimal(lineRow(company, 1).OvertimeAmount).toString(2), "195.00");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The lines cleared are those with journal J/C, a line number above 1 and a cost code of ten
// zeros. Journal 500 has four such lines and counts once, 501 has one, so the count is 2; 502
// fails on the cost code and 503 on the journal.
TEST(LedgerPostingRepairsTest, JobClosingLinesAfterTheFirstLoseTheirJobAndCountOncePerJournal)
{
    RecalculationCompany company;
    struct ClosingLine {
        const char* journal;
        int journalNo;
        int lineNo;
        const char* costCode;
        bool cleared;
    };
    const std::vector<ClosingLine> lines{
        {"J/C", 500, 1, "0000000000", false}, {"J/C", 500, 2, "0000000000", true},
        {"J/C", 500, 3, "0000000000", true},  {"J/C", 500, 4, "0000000000", true},
        {"J/C", 500, 5, "0000000000", true},  {"J/C", 501, 2, "0000000000", true},
        {"J/C", 502, 2, "01-100", false},     {"G/J", 503, 2, "0000000000", false},
    };
    std::int32_t id = 1;
    for (const ClosingLine& item : lines)
        addLine(company, id++, [&](data::GLTRANS::Record& line) {
            line.JournalID = item.journal;
            line.JournalNo = Decimal(item.journalNo);
            line.LineNo = Decimal(item.lineNo);
            line.SubsidiaryID = "J";
            line.JobID = "J-100";
            line.CostCode = item.costCode;
            line.CostType = "L";
            line.GroupCode = "100";
            // For the closing lines this is 0000000000L100, the cost code, type and group joined.
            line.CodeTypeGroup = std::string(item.costCode) + "L100";
            line.SubsidiaryCode = "J-100";
        });
    // The cleared lines have lost their cost code, so the second run finds nothing that still
    // matches and reports 0.
    company.messages()
        .expect("created incorrectly during Job Closing", "Yes")
        .expect("The program repaired 2 Job Closing Postings.", "OK")
        .expect("created incorrectly during Job Closing", "Yes")
        .expect("The program repaired 0 Job Closing Postings.", "OK");
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(runRepair(company.session(), jobClosingPostingsRepair(), nullptr), RepairOutcome::Completed);
    id = 1;
    for (const ClosingLine& item : lines) {
        const data::GLTRANS::Record& line = lineRow(company, id++);
        EXPECT_EQ(line.JobID.clip().empty(), item.cleared) << item.journalNo << "/" << item.lineNo;
        EXPECT_EQ(line.CostCode.clip().empty(), item.cleared);
        EXPECT_EQ(line.SubsidiaryCode.clip().empty(), item.cleared);
        // Checked on every line: clearing takes the job, cost code and subsidiary code, and leaves
        // the kind of line and the group in place.
        EXPECT_EQ(line.SubsidiaryID.str(), "J");
        EXPECT_EQ(line.GroupCode.str(), "100");
    }
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Two journals, 601 and 602, have one closing line each, so that the count tells them apart. The
// update of 601 fails and its line keeps its job; 602 is still repaired and is the one counted.
TEST(LedgerPostingRepairsTest, AFailedClosingLineIsShownAndItsJournalIsNotCounted)
{
    RecalculationCompany company;
    for (std::int32_t id = 1; id <= 2; ++id)
        addLine(company, id, [&](data::GLTRANS::Record& line) {
            line.JournalID = "J/C";
            line.JournalNo = Decimal(600 + id);
            line.LineNo = Decimal(2);
            line.JobID = "J-100";
            line.CostCode = "0000000000";
        });
    company.messages()
        .expect("created incorrectly during Job Closing", "Yes")
        .expect(" Saving GLTrans", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("The program repaired 1 Job Closing Postings.", "OK");
    // The fault is limited to the first update of GLTRANS, so the second line's write shows that
    // the repair goes on after a failure.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "GLTRANS", {}, 1});
    EXPECT_EQ(runRepair(company.session(), jobClosingPostingsRepair(), nullptr), RepairOutcome::Completed);
    data::disarmFault();
    EXPECT_EQ(lineRow(company, 1).JobID.str(), "J-100");
    EXPECT_TRUE(lineRow(company, 2).JobID.clip().empty());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Four figures before the repair and the same four after it: quantity, overtime hours, premium
// hours and overtime amount.
struct DailyCase {
    const char* what;
    const char* subsidiary;
    const char* journal;
    const char* description;
    const char* quantity;
    const char* overtime;      // hours before
    const char* premium;       // hours before
    const char* overtimeAmount; // before
    const char* quantityAfter;
    const char* overtimeAfter;
    const char* premiumAfter;
    const char* overtimeAmountAfter;
};

// Only payroll lines of jobs change. For OT the quantity 4 replaces the 2 overtime hours, for PT
// the quantity 3 replaces the 1 premium hour, regular hours lose an overtime amount of 25, and a
// burden line ends with no quantity and no hours. The last two cases, of another journal or
// another kind, keep their figures although 4 and 2 disagree.
TEST(LedgerPostingRepairsTest, PayrollJobLinesGetTheHoursTheDailyReportReads)
{
    const std::vector<DailyCase> cases{
        {"overtime disagrees", "J", "P/R", "Timesheet: OT", "4", "2", "0", "60", "4.00", "4.00", "0.00", "60.00"},
        {"premium disagrees", "J", "P/R", "Timesheet: PT", "3", "0", "1", "0", "3.00", "0.00", "3.00", "0.00"},
        {"regular with amounts", "J", "P/R", "Timesheet: RH", "8", "0", "0", "25", "8.00", "0.00", "0.00", "0.00"},
        {"burden", "J", "P/R", "Burden: FICA", "8", "1", "1", "0", "0.00", "0.00", "0.00", "0.00"},
        {"not payroll", "J", "G/J", "Timesheet: OT", "4", "2", "0", "0", "4.00", "2.00", "0.00", "0.00"},
        {"not a job line", "E", "P/R", "Timesheet: OT", "4", "2", "0", "0", "4.00", "2.00", "0.00", "0.00"},
    };
    RecalculationCompany company;
    std::int32_t id = 1;
    for (const DailyCase& item : cases)
        addLine(company, id++, [&](data::GLTRANS::Record& line) {
            line.SubsidiaryID = item.subsidiary;
            line.JobID = "J-100";
            line.JournalID = item.journal;
            line.Description = item.description;
            line.SubsidiaryQuantity = money(item.quantity);
            line.OvertimeHours = money(item.overtime);
            line.PremiumHours = money(item.premium);
            line.OvertimeAmount = money(item.overtimeAmount);
        });
    company.messages().expect("place the correct figures in the Overtime Hours", "Yes");
    EXPECT_EQ(runRepair(company.session(), dailyReportOvertimeRepair(), nullptr), RepairOutcome::Completed);
    id = 1;
    for (const DailyCase& item : cases) {
        const data::GLTRANS::Record& line = lineRow(company, id++);
        EXPECT_EQ(Decimal(line.SubsidiaryQuantity).toString(2), item.quantityAfter) << item.what;
        EXPECT_EQ(hoursText(Decimal(line.OvertimeHours)), item.overtimeAfter) << item.what;
        EXPECT_EQ(hoursText(Decimal(line.PremiumHours)), item.premiumAfter) << item.what;
        // The amount stays at 60.00 for the overtime line, whose hours it goes with, and drops to
        // 0.00 for the regular line, which has no overtime hours.
        EXPECT_EQ(Decimal(line.OvertimeAmount).toString(2), item.overtimeAmountAfter) << item.what;
    }
    EXPECT_EQ(company.messages().remaining(), 0u); // no completion message
}

} // namespace ledger_posting_repairs_test
} // namespace corlane::cormisc::testing
