// The job cost rebuild (RecalcJobCost with RebuildJobTotals): the tidying of job journal lines,
// jobs and cost lines, each job's cost, labour, billed, received and retention figures summed
// again from its detail, the last date worked, the silent call's job ids, and an undone run.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recalc_job_cost_test {

// Jobs: LAB1 (labour, burden and material lines, billings, a receipt, a job-close line, an AR
// invoice with retention), SUB1 (a subcontract line with a change order), VOID1 (paid only on
// voided checks), OLD1 (closed) and "ab12" keyed in lower case with a short cost code. Every
// stored total is stale.
class JobCostCompany : public RecalculationCompany {
public:
    // The fixture is built so that a rebuild has to change something: addJob and addCostLine store
    // totals that the detail added below doesn't support. The tests' expected figures are sums
    // over these rows, so changing an amount, journal or date here changes the results of several
    // tests at once.
    JobCostCompany()
    {
        // The third argument is the closed flag. Only OLD1 has it set, so a run leaves OLD1's
        // stale totals alone unless recalcClosedJobs is on.
        addJob(1, "LAB1", 0);
        addJob(2, "SUB1", 0);
        addJob(3, "VOID1", 0);
        addJob(4, "OLD1", 1);
        addJob(5, "ab12", 0);
        // LAB1's budgets add up to the 2,500.00 expected as the job's total budget: 2,000.00
        // labour, nothing for burden and 500.00 material. The ids 1 to 5 are what costLine() looks
        // up.
        addCostLine(1, "LAB1", "03-300", "L", "2000.00");
        addCostLine(2, "LAB1", "03-300", "B", "0.00");
        addCostLine(3, "LAB1", "04-100", "M", "500.00");
        addCostLine(4, "SUB1", "05-500", "S", "1500.00", "500.00");
        addCostLine(5, "OLD1", "03-300", "L", "100.00");
        // Labour: 1,000.00 with overtime 150.00 and premium 50.00, 40 hours of which 5 overtime
        // and 2 premium; one on a change-order line.
        addEntry(1, "LAB1", "03-300", "L", "", "D", "1000.00", "40", [](data::GLTRANS::Record& line) {
            line.OvertimeAmount = money("150.00");
            line.PremiumAmount = money("50.00");
            line.OvertimeHours = money("5");
            line.PremiumHours = money("2");
            line.CODID = 7;
        });
        // Burden has an amount and overtime but no hours, so it adds 100.00 to the job's labour
        // pay and 10.00 to its overtime pay while the man-hours stay at the labour line's 40.
        addEntry(2, "LAB1", "03-300", "B", "", "D", "100.00", "0",
                 [](data::GLTRANS::Record& line) { line.OvertimeAmount = money("10.00"); });
        addEntry(3, "LAB1", "04-100", "M", "", "D", "300.00", "12",
                 [](data::GLTRANS::Record& line) { line.CodeTypeGroup = "04-1"; }); // out of step
        // Together with the 300.00 and 12 units above, this leaves the material line at 275.00 and
        // 11 units. The credit reduces the quantity as well as the amount.
        addEntry(4, "LAB1", "04-100", "M", "", "C", "25.00", "1"); // a credit takes cost off
        addEntry(5, "LAB1", "03-300", "L", "J/C", "C", "975.00", "0"); // job close: never counts
        // The next four lines carry an all-zero cost code and no cost type, so they belong to the
        // job but to none of its cost lines. The journal and the credit or debit side decide what
        // they feed: billed comes to 2,000.00 - 300.00 = 1,700.00 and received to 500.00.
        addEntry(6, "LAB1", "0000000000", "", "S/J", "C", "2000.00", "0");
        addEntry(7, "LAB1", "0000000000", "", "S/J", "D", "300.00", "0"); // a debit takes billing off
        addEntry(8, "LAB1", "0000000000", "", "C/R", "C", "500.00", "0");   // a receipt: received only
        addEntry(9, "LAB1", "0000000000", "", "J/C", "C", "9000.00", "0"); // job close: never billed
        addEntry(10, "SUB1", "05-500", "S", "", "D", "700.00", "0");
        addEntry(11, "OLD1", "03-300", "L", "", "D", "60.00", "0");
        // This line is added directly because addEntry would pad the cost code inside the key and
        // fill in CodeTypeGroup. Here the job is in lower case, the code is two characters long,
        // the key ends right after it and CodeTypeGroup is left unset, so the tidying has all four
        // to put right.
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 12;
            line.SubsidiaryID = "J";
            line.JobID = "ab12";
            line.CostCode = "00";
            line.SubsidiaryCode = "ab12      00";
            line.CreditDebit = "C";
            line.Amount = money("10.00");
        });
        // Retained comes from Retention, 200.00. The reconciled figure is the sum of the other two
        // amounts, 30.00 + 20.00 = 50.00, so a rebuild that read only one of them would be caught.
        add<data::ARINV>([](data::ARINV::Record& invoice) {
            invoice.InvoiceID = 50;
            invoice.JobID = "LAB1";
            invoice.Retention = money("200.00");
            invoice.RetentionReconciled = money("30.00");
            invoice.RetentionBillingsApplied = money("20.00");
        });
        add<data::ARDETAIL>([](data::ARDETAIL::Record& detail) {
            detail.InvoiceID = 50;
            detail.ItemID = "04-100M";
            detail.JobCostLine = 1;
            detail.Amount = money("450.00");
        });
        // The subcontract line's change orders: one pending change order of 500.00.
        add<data::JCCOH>([](data::JCCOH::Record& order) {
            order.COID = 30;
            order.JOBID = "SUB1";
            order.CHANGEORDERID = "CO-S";
            order.Status = "Pending";
        });
        // CostCode here holds the code and the type joined, unlike a cost line, which keeps them
        // apart. The 500.00 agrees with the ChangeOrders stored on SUB1's cost line, so summing it
        // again leaves 500.00 and the original contract comes out as 1,500.00 - 500.00 = 1,000.00.
        add<data::JCCOD>([](data::JCCOD::Record& line) {
            line.CODID = 30;
            line.COID = 30;
            line.CHANGEORDERID = "CO-S";
            line.JOBID = "SUB1";
            line.CostCode = "05-500S";
            line.BUDGETREVISIONAMT = money("500.00");
        });
        // The last argument is the void link, and a check with a nonzero one is voided. LAB1's
        // latest date on a check that stands is March 1; without the void test it would be March
        // 5. VOID1 has no standing check at all, so its date must become 0.
        addPay(1, "LAB1", makeDate(2, 10, 2027), 0);
        addPay(2, "LAB1", makeDate(3, 1, 2027), 0);
        addPay(3, "LAB1", makeDate(3, 5, 2027), 99); // voided: not a day worked
        addPay(4, "VOID1", makeDate(2, 1, 2027), 98);
    }

    // Stores a header whose figures can't pass for rebuilt ones: 777.00 in the totals, a current
    // contract of 12,345.00 against an original of 10,000.00, and a last date worked in 2020.
    // Tests recognise an untouched job by these values, so keep them different from any real sum.
    void addJob(std::int32_t id, const char* job, std::uint8_t closed)
    {
        add<data::JCHEADER>([&](data::JCHEADER::Record& header) {
            header.RecordID = id;
            header.JobID = job;
            header.JobName = std::string("Job ") + job;
            header.Closed = closed;
            header.Active = 1;
            header.OriginalContract = money("10000.00");
            header.CurrentContract = money("12345.00");
            header.Billed = header.Received = header.TotalCostToDate = money("777.00");
            header.LaborCostToDate = header.TotalBudget = money("777.00");
            header.DateLastWorked = makeDate(1, 1, 2020);
        });
    }

    // Stores a budget line with 555.00 as its stale cost, regular and billed amounts. The budget
    // passed in already includes the change orders passed in, which is why the original contract
    // is found by subtracting one from the other.
    void addCostLine(std::int32_t id, const char* job, const char* code, const char* type, const char* budget,
                     const char* changeOrders = "0.00")
    {
        add<data::JCCOST>([&](data::JCCOST::Record& line) {
            line.PrimaryRecordID = id;
            // The key is the job padded to ten characters, the code padded to ten, then the type,
            // as in "LAB1      03-300    L". Without the padding, the full keys spelled out in the
            // recovery tests would not match. A name longer than ten characters would be cut.
            std::string key(job);
            key.resize(10, ' ');
            std::string cost(code);
            cost.resize(10, ' ');
            line.RecordID = key + cost + type;
            line.JobID = job;
            line.CostCode = code;
            line.CostType = type;
            line.EntryMask = std::string(code) + type;
            line.CurrentBudget = money(budget);
            line.ChangeOrders = money(changeOrders);
            line.CostToDate = line.RegularAmount = line.BilledToDate = money("555.00");
        });
    }

    // Stores a job journal line whose key, code-type-group and separate fields agree with one
    // another. The constructor uses ids 1 to 12, so a test that adds lines needs other ids for
    // entry() to find the right one.
    void addEntry(std::int32_t id, const char* job, const char* code, const char* type, const char* journal,
                  const char* creditDebit, const char* amount, const char* quantity,
                  const std::function<void(data::GLTRANS::Record&)>& more = {})
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = id;
            line.SubsidiaryID = "J";
            line.JournalID = journal;
            line.JobID = job;
            line.CostCode = code;
            line.CostType = type;
            std::string key(job);
            key.resize(10, ' ');
            std::string cost(code);
            cost.resize(10, ' ');
            line.SubsidiaryCode = key + cost + type;
            line.CodeTypeGroup = std::string(code) + type;
            line.CreditDebit = creditDebit;
            line.Amount = money(amount);
            line.SubsidiaryQuantity = money(quantity);
            // The extra changes run last, so they can override anything set above, as the line
            // with the out-of-step CodeTypeGroup does. The check is needed because calling an
            // empty std::function throws.
            if (more)
                more(line);
        });
    }

    // Writes the check and its detail as a pair sharing one TransID. The date and job are on the
    // detail but the void link is on the check, so the last date worked can only be found by
    // reading both.
    void addPay(std::uint32_t check, const char* job, Date date, std::int32_t voidLink)
    {
        add<data::PRTRANS>([&](data::PRTRANS::Record& paid) {
            paid.TransID = check;
            paid.VoidLinkID = voidLink;
        });
        add<data::PRDETAIL>([&](data::PRDETAIL::Record& detail) {
            detail.TransID = check;
            detail.JobID = job;
            detail.Date = date;
        });
    }

    // Looks the job up by id and returns a copy, which later reads through the same table can't
    // change. A missing job fails the test through EXPECT_EQ, but the function still returns
    // whatever the buffer holds, so trust only the first failure reported.
    data::JCHEADER::Record job(const char* id)
    {
        data::Table<data::JCHEADER>& headers = session().access<data::JCHEADER>();
        headers.clear();
        headers.rec().JobID = id;
        EXPECT_EQ(headers.fetch(data::JCHEADER::KeyJobID), 0) << id;
        return headers.rec();
    }
    data::JCCOST::Record costLine(std::int32_t id)
    {
        return row<data::JCCOST>(data::JCCOST::KeyPrimaryRecordID, &data::JCCOST::Record::PrimaryRecordID, id);
    }
    data::GLTRANS::Record entry(std::int32_t id)
    {
        return row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
    }

    // Runs the step as its callers must: choose the jobs, begin the transaction on the tables the
    // step names, rebuild inside it, then commit. With no job list the run covers all open jobs.
    // False means that the transaction did not begin or did not commit.
    bool rebuild(const JobCostOptions& options, std::vector<std::string> jobs = {})
    {
        RecalcJobCostRun step(session(), options);
        step.selectJobs(std::move(jobs));
        UtilityTransaction transaction(session(), "Recalculate Job Cost Totals");
        // The tables come from the step itself, so the transaction covers what this run is going
        // to touch, whatever its options are.
        if (!transaction.begin(step.tables()))
            return false;
        step.rebuildIn(transaction);
        return transaction.commit();
    }

    // Every stored figure of the jobs and cost lines, for before-and-after comparisons.
    std::string figures()
    {
        // The rows are read through the company's own session, so a call made while a transaction
        // is open sees the changes not yet committed. A column takes part in the comparisons only
        // if it is appended here.
        std::string all;
        data::Table<data::JCHEADER>& headers = session().access<data::JCHEADER>();
        headers.setStored();
        while (headers.next() == 0) {
            const data::JCHEADER::Record& j = headers.rec();
            all += std::string(j.JobID.clip()) + " " + j.TotalCostToDate.toString() + " " + j.Billed.toString() +
                   " " + j.Received.toString() + " " + j.CurrentContract.toString() + " " +
                   std::to_string(j.DateLastWorked) + "\n";
        }
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        lines.setStored();
        while (lines.next() == 0)
            all += std::string(lines.rec().RecordID.clip()) + " " + lines.rec().CostToDate.toString() + " " +
                   lines.rec().OriginalContract.toString() + "\n";
        // The journal lines are included because the tidying rewrites their keys and
        // code-type-groups, which the job and cost line totals would not show.
        data::Table<data::GLTRANS>& entries = session().access<data::GLTRANS>();
        entries.setStored();
        while (entries.next() == 0)
            all += std::string(entries.rec().SubsidiaryCode.clip()) + "|" +
                   std::string(entries.rec().CodeTypeGroup.clip()) + "\n";
        return all;
    }
};

// Adds three options to the default ones, which already cover cost, billed and received.
// Recovering lost lines, closed jobs and the zeroing of field report figures stay off.
JobCostOptions everyTotal()
{
    JobCostOptions options;
    options.quantityToDate = true;
    options.currentContract = true;
    options.resetLastDateWorked = true;
    return options;
}

// One expected figure. The reader is a function, so the row is fetched when the check runs, after
// the rebuild, and what names the figure in the failure message.
struct FigureCase {
    const char* what;
    std::function<Decimal(JobCostCompany&)> read;
    const char* expected;
};

TEST(RecalcJobCostTest, EachJobsFiguresAreSummedAgainFromItsDetail)
{
    JobCostCompany company;
    ASSERT_TRUE(company.rebuild(everyTotal()));
    // The job's figures follow from its lines: total cost is 1,000.00 labour + 100.00 burden +
    // 275.00 material = 1,375.00, labour pay is 1,000.00 + 100.00, and overtime pay is 150.00 +
    // 10.00. Had the job-close credit of 975.00 counted, the labour line would show 25.00 instead
    // of 1,000.00.
    const std::vector<FigureCase> cases = {
        {"labour line cost", [](JobCostCompany& c) { return c.costLine(1).CostToDate; }, "1000.00"},
        {"labour regular", [](JobCostCompany& c) { return c.costLine(1).RegularAmount; }, "800.00"},
        {"labour overtime", [](JobCostCompany& c) { return c.costLine(1).OvertimeAmount; }, "150.00"},
        {"labour premium", [](JobCostCompany& c) { return c.costLine(1).PremiumAmount; }, "50.00"},
        {"labour regular hours", [](JobCostCompany& c) { return c.costLine(1).RegularHours; }, "33"},
        {"labour units", [](JobCostCompany& c) { return c.costLine(1).UnitsToDate; }, "40"},
        {"labour change-order cost", [](JobCostCompany& c) { return c.costLine(1).COCostToDate; }, "1000.00"},
        {"burden regular", [](JobCostCompany& c) { return c.costLine(2).RegularAmount; }, "90.00"},
        {"burden hours", [](JobCostCompany& c) { return c.costLine(2).RegularHours; }, "0"},
        {"material less its credit", [](JobCostCompany& c) { return c.costLine(3).CostToDate; }, "275.00"},
        {"material units", [](JobCostCompany& c) { return c.costLine(3).UnitsToDate; }, "11"},
        {"material billed on invoice", [](JobCostCompany& c) { return c.costLine(3).BilledToDate; }, "450.00"},
        {"labour billed (no invoice line)", [](JobCostCompany& c) { return c.costLine(1).BilledToDate; }, "0"},
        {"job total cost", [](JobCostCompany& c) { return c.job("LAB1").TotalCostToDate; }, "1375.00"},
        {"job labour cost", [](JobCostCompany& c) { return c.job("LAB1").LaborCostToDate; }, "1000.00"},
        {"job burden cost", [](JobCostCompany& c) { return c.job("LAB1").BurdenCostToDate; }, "100.00"},
        {"job material cost", [](JobCostCompany& c) { return c.job("LAB1").MaterialCostToDate; }, "275.00"},
        {"job labour pay", [](JobCostCompany& c) { return c.job("LAB1").LaborPayToDate; }, "1100.00"},
        {"job overtime pay", [](JobCostCompany& c) { return c.job("LAB1").OvertimePayToDate; }, "160.00"},
        {"job premium pay", [](JobCostCompany& c) { return c.job("LAB1").PremiumPayToDate; }, "50.00"},
        {"job man-hours", [](JobCostCompany& c) { return c.job("LAB1").TotalManHours; }, "40"},
        {"job regular hours", [](JobCostCompany& c) { return c.job("LAB1").RegularHours; }, "33"},
        {"job overtime hours", [](JobCostCompany& c) { return c.job("LAB1").OvertimeHours; }, "5"},
        {"job budget", [](JobCostCompany& c) { return c.job("LAB1").TotalBudget; }, "2500.00"},
        {"billed less the debit, no receipt, no close", [](JobCostCompany& c) { return c.job("LAB1").Billed; },
         "1700.00"},
        {"received: the receipt only", [](JobCostCompany& c) { return c.job("LAB1").Received; }, "500.00"},
        {"retained", [](JobCostCompany& c) { return c.job("LAB1").Retained; }, "200.00"},
        {"retention reconciled", [](JobCostCompany& c) { return c.job("LAB1").RetentionReconciled; }, "50.00"},
        {"current contract = original", [](JobCostCompany& c) { return c.job("LAB1").CurrentContract; },
         "10000.00"},
        {"subcontract original contract", [](JobCostCompany& c) { return c.costLine(4).OriginalContract; },
         "1000.00"},
        {"subcontract cost", [](JobCostCompany& c) { return c.job("SUB1").SubcontractCostToDate; }, "700.00"},
        {"closed job left as it was", [](JobCostCompany& c) { return c.job("OLD1").TotalCostToDate; }, "777.00"},
        {"closed job's line left as it was", [](JobCostCompany& c) { return c.costLine(5).CostToDate; }, "555.00"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists all the
    // figures that are wrong.
    for (const FigureCase& figure : cases)
        EXPECT_EQ(figure.read(company), money(figure.expected)) << figure.what;
    EXPECT_EQ(company.job("LAB1").DateLastWorked, makeDate(3, 1, 2027)); // the voided check's day left out
    EXPECT_EQ(company.job("VOID1").DateLastWorked, 0);                   // only voided checks
}

// The default options are enough here, which shows that the tidying doesn't depend on which totals
// were asked for.
TEST(RecalcJobCostTest, ALowerCaseJobAndAShortCostCodeAreTidiedIntoTheirFullForms)
{
    JobCostCompany company;
    ASSERT_TRUE(company.rebuild(JobCostOptions{}));
    const data::GLTRANS::Record line = company.entry(12);
    EXPECT_EQ(line.JobID.clip(), "AB12");
    EXPECT_EQ(line.CostCode.clip(), "0000000000");
    EXPECT_EQ(line.CodeTypeGroup.clip(), "0000000000");
    EXPECT_EQ(line.SubsidiaryCode.clip(), "AB12      0000000000");
    // The 10.00 is a credit without a cost type, so it counts as billing. It reaches the job only
    // if the header and the journal line end up with the same upper-case id.
    EXPECT_EQ(company.job("AB12").Billed, money("10.00")); // found and rebuilt under its upper-case id
    // A line's code-type-group follows its cost code and type.
    EXPECT_EQ(company.entry(3).CodeTypeGroup.clip(), "04-100M");
}

TEST(RecalcJobCostTest, ASilentCallWithTwoJobIdsRebuildsOnlyThoseJobs)
{
    JobCostCompany company;
    // The word "Automatic" takes nine characters and the job ids follow in columns of ten, so SUB1
    // needs six blanks after it and VOID1 five. The blanks are dropped from the ids returned.
    const JobCostSilentCall call = readJobCostSilentCall("AutomaticSUB1      VOID1     ");
    ASSERT_TRUE(call.silent);
    ASSERT_EQ(call.jobIds, (std::vector<std::string>{"SUB1", "VOID1"}));
    ASSERT_TRUE(company.rebuild(silentJobCostOptions(), call.jobIds));
    EXPECT_EQ(company.job("SUB1").TotalCostToDate, money("700.00"));
    // VOID1 has no journal lines, so its stale 777.00 becomes zero. LAB1 below keeps the same
    // 777.00, which shows that a job left out of the list is skipped and not summed to nothing.
    EXPECT_EQ(company.job("VOID1").TotalCostToDate, money("0.00"));
    EXPECT_EQ(company.job("LAB1").TotalCostToDate, money("777.00"));
    EXPECT_EQ(company.costLine(1).CostToDate, money("555.00"));
    EXPECT_EQ(company.job("VOID1").DateLastWorked, makeDate(1, 1, 2020)); // not asked to reset
}

TEST(RecalcJobCostTest, TheSilentWordAndTheJobIdsAreReadFromTheirColumns)
{
    struct Case {
        const char* filter;
        bool silent;
        std::vector<std::string> jobs;
    };
    // The edge cases are the bare word, the word with blanks after it, which must not yield an
    // empty job id, a last id that isn't padded to its full column, a word one letter short and an
    // empty filter.
    const std::vector<Case> cases = {
        {"Automatic", true, {}},
        {"Automatic   ", true, {}},
        {"AutomaticLAB1", true, {"LAB1"}},
        {"AutomaticLAB1      SUB1", true, {"LAB1", "SUB1"}},
        {"Automati", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        const JobCostSilentCall call = readJobCostSilentCall(c.filter);
        EXPECT_EQ(call.silent, c.silent) << c.filter;
        EXPECT_EQ(call.jobIds, c.jobs) << c.filter;
    }
}

TEST(RecalcJobCostTest, WithOnlyTheQuantitiesOnNoJobIsWrittenButTheLastDateWorkedIsWhenItChanges)
{
    JobCostCompany company;
    JobCostOptions quantities;
    // Cost, billed and received are on by default and have to be switched off for this test. What
    // is left, the quantities, is not enough on its own to make the run write the job's stale
    // cost.
    quantities.costToDate = quantities.billedToDate = quantities.receivedToDate = false;
    quantities.quantityToDate = true;
    ASSERT_TRUE(company.rebuild(quantities));
    EXPECT_EQ(company.job("LAB1").TotalCostToDate, money("777.00"));
    EXPECT_EQ(company.costLine(1).CostToDate, money("555.00"));
    // The second run uses the same company and adds only the date option. The date moves from 2020
    // to March 1 while the cost stays at 777.00, so writing the header for its date must not bring
    // other totals with it.
    JobCostOptions lastDate = quantities;
    lastDate.resetLastDateWorked = true;
    ASSERT_TRUE(company.rebuild(lastDate));
    EXPECT_EQ(company.job("LAB1").DateLastWorked, makeDate(3, 1, 2027));
    EXPECT_EQ(company.job("LAB1").TotalCostToDate, money("777.00"));
}

TEST(RecalcJobCostTest, ClosedJobsAreRebuiltOnlyWhenAskedAndASecondRunChangesNothing)
{
    JobCostCompany company;
    JobCostOptions options;
    // With closed jobs included, OLD1's stale 777.00 is replaced by the 60.00 of its single
    // journal line.
    options.recalcClosedJobs = true;
    ASSERT_TRUE(company.rebuild(options));
    EXPECT_EQ(company.job("OLD1").TotalCostToDate, money("60.00"));
    // The first run has already tidied and summed everything, so a difference after the second
    // would mean that totals are added to what is stored instead of being worked out afresh.
    const std::string once = company.figures();
    ASSERT_TRUE(company.rebuild(options));
    EXPECT_EQ(company.figures(), once);
}

TEST(RecalcJobCostTest, AnUndoneRunLeavesEveryJobLineAndJournalRowAsItWas)
{
    JobCostCompany company;
    const std::string before = company.figures();
    // The step is declared outside the block, so only the transaction ends at the closing brace.
    // No commit is called, and the end of the transaction's scope is what undoes the work.
    RecalcJobCostRun step(company.session(), everyTotal());
    {
        UtilityTransaction transaction(company.session(), "Recalculate Job Cost Totals");
        ASSERT_TRUE(transaction.begin(step.tables()));
        step.rebuildIn(transaction);
        // Without this check the test would also pass if the rebuild had written nothing. It is
        // made inside the block because the changes are visible only until the transaction ends.
        EXPECT_NE(company.figures(), before);
    } // rolled back, as "&Undo" does
    EXPECT_EQ(company.figures(), before);
}

TEST(RecalcJobCostTest, ALostCostLineOfASelectedJobIsRecoveredOnceWithItsCostCodesDefaults)
{
    JobCostCompany company;
    // The cost code supplies what the journal can't: the description, the account and the labour
    // code of the recovered line. The asserts below look for these values on the new line.
    company.add<data::JCCODE>([](data::JCCODE::Record& code) {
        code.CostCode = "09-900";
        code.DESCRIPTION = "Cleanup";
        code.LaborAccount = "5100";
        code.LaborCode1 = "WC1";
    });
    company.addEntry(20, "LAB1", "09-900", "L", "", "D", "80.00", "4");
    company.addEntry(21, "LAB1", "09-900", "L", "", "D", "20.00", "1"); // the same line: one recovery
    company.addEntry(22, "SUB1", "09-900", "L", "", "D", "30.00", "1");  // a job not selected
    JobCostOptions options;
    // Recovery is off by default. Without it, journal lines whose cost line is gone would not get
    // one back.
    options.recoverBudgets = true;
    ASSERT_TRUE(company.rebuild(options, {"LAB1"}));
    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    lines.clear();
    // The key has to be written with its padding, ten characters for the job and ten for the cost
    // code, because it is matched against the whole RecordID.
    lines.rec().RecordID = "LAB1      09-900    L";
    ASSERT_EQ(lines.fetch(data::JCCOST::KeyRecordID), 0);
    const data::JCCOST::Record line = lines.rec();
    EXPECT_EQ(line.Description.clip(), "Cleanup");
    EXPECT_EQ(line.ControlAccount.clip(), "5100");
    EXPECT_EQ(line.LaborCode1.clip(), "WC1");
    EXPECT_EQ(line.UnitName.clip(), "Hours");
    EXPECT_EQ(line.EntryMask.clip(), "09-900L");
    EXPECT_EQ(line.CostToDate, money("100.00")); // the job's rebuild sums it like any other line
    // Five lines come from the fixture and one is recovered. A seventh would mean that the second
    // journal line, or SUB1's, had produced a line of its own.
    EXPECT_EQ(lines.records(), 6);
    lines.clear();
    lines.rec().RecordID = "SUB1      09-900    L";
    // tryFetch serves here because the row is expected to be absent: SUB1 was not in the list, so
    // its lost line must stay lost.
    EXPECT_NE(lines.tryFetch(data::JCCOST::KeyRecordID), 0);
}

// One write to be made to fail: the kind of write, the table it goes to, and the message the user
// must then be shown.
struct JobCostFailedWrite {
    data::FaultOperation operation;
    const char* table;
    const char* told;
};

// These are the four kinds of write the test makes fail: journal lines when they are tidied, job
// headers, cost lines when they are updated, and cost lines when a lost one is recovered. The
// insert case depends on the orphan journal line that the test adds.
const JobCostFailedWrite jobCostFailedWrites[] = {
    {data::FaultOperation::Update, "GLTRANS", " Saving GLTrans"},
    {data::FaultOperation::Update, "JCHEADER", " Saving JCHeader"},
    {data::FaultOperation::Update, "JCCOST", " Saving JCCost"},
    {data::FaultOperation::Insert, "JCCOST", " Inserting JCCost"},
};

TEST(RecalcJobCostTest, AFailedWriteIsToldWithItsTagAndTheRestIsCommitted)
{
    for (const JobCostFailedWrite& c : jobCostFailedWrites) {
        JobCostCompany company;
        company.addEntry(20, "LAB1", "09-900", "L", "", "D", "80.00", "4"); // its cost line is lost
        // The message and the answer to it are queued before the run, and the check that none
        // remain proves that it was shown.
        company.messages().expect(c.told, "OK");
        JobCostOptions options;
        options.recoverBudgets = true;
        // The fault is armed only after the fixture is filled, so the inserts that build it can't
        // set it off. No assertion stands between arming and disarming, so the test can't leave
        // early and carry the fault into the next case.
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        const bool committed = company.rebuild(options);
        const bool struck = data::faultStruck();
        data::disarmFault();
        EXPECT_TRUE(struck) << c.told;
        EXPECT_TRUE(committed) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        // The expected 1,700.00 is the same for all four writes. Even when a header write is the
        // one that fails, LAB1 still gets its own rebuilt total.
        EXPECT_EQ(company.job("LAB1").Billed, money("1700.00")) << c.told; // the rest of the run stands
    }
}

// The flag and item put on one extra journal line, with the job's billed total and the material
// line's cost that must result.
struct RevenueLineCase {
    std::uint8_t revenueFlag;
    const char* item;
    const char* billed;
    const char* lineCost;
};

TEST(RecalcJobCostTest, ARevenueLineWithoutAnItemBillsTheJobInsteadOfCostingIt)
{
    // The extra line is a credit of 250.00 on the material code. As revenue it raises billed from
    // 1,700.00 to 1,950.00 and leaves the cost at 275.00; as a cost it lowers 275.00 to 25.00 and
    // leaves billed alone. Only the flag together with an empty item makes it revenue.
    const RevenueLineCase cases[] = {
        {1, "", "1950.00", "275.00"},    // billed, not a cost
        {1, "PIPE", "1700.00", "25.00"}, // with an item it is a cost like any other (a credit)
        {0, "", "1700.00", "25.00"},
    };
    for (const RevenueLineCase& c : cases) {
        JobCostCompany company;
        company.addEntry(30, "LAB1", "04-100", "M", "", "C", "250.00", "0", [&](data::GLTRANS::Record& line) {
            line.RevenueFlag = c.revenueFlag;
            line.ItemID = c.item;
        });
        ASSERT_TRUE(company.rebuild({}));
        EXPECT_EQ(company.job("LAB1").Billed, money(c.billed)) << c.revenueFlag << c.item;
        EXPECT_EQ(company.costLine(3).CostToDate, money(c.lineCost)) << c.revenueFlag << c.item;
    }
}

struct FieldReportCase {
    bool percent;
    bool costToComplete;
    bool additional;
    const char* expected; // percent, cost to complete, additional cost to complete
};

TEST(RecalcJobCostTest, TheFieldReportFiguresAreZeroedOnlyAsAsked)
{
    // The first case asks for nothing and keeps all three figures. Each of the others sets one
    // option and must clear that figure alone, so two options wired the wrong way round would show
    // up.
    const FieldReportCase cases[] = {
        {false, false, false, "40.00 900.00 120.00"},
        {true, false, false, "0.00 900.00 120.00"},
        {false, true, false, "40.00 0.00 120.00"},
        {false, false, true, "40.00 900.00 0.00"},
    };
    for (const FieldReportCase& c : cases) {
        JobCostCompany company;
        data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
        // This is a reference into the table's current row, not a copy as costLine() gives, so the
        // assignments go into the buffer that update() writes. Don't read another cost line in
        // between, or the changes would go to the wrong row or be lost.
        data::JCCOST::Record& line = company.row<data::JCCOST>(data::JCCOST::KeyPrimaryRecordID,
                                                               &data::JCCOST::Record::PrimaryRecordID, 1);
        line.PercentComplete = money("40.00");
        line.CostToComplete = money("900.00");
        line.AddlCostToComplete = money("120.00");
        ASSERT_EQ(lines.update(), 0);
        JobCostOptions options;
        options.zeroPercent = c.percent;
        options.zeroCostToComplete = c.costToComplete;
        options.zeroAddlCost = c.additional;
        ASSERT_TRUE(company.rebuild(options));
        const data::JCCOST::Record rebuilt = company.costLine(1);
        // The three figures are compared as one string, so the number of decimals matters too: a
        // cleared figure must read 0.00.
        EXPECT_EQ(rebuilt.PercentComplete.toString() + " " + rebuilt.CostToComplete.toString() + " " +
                      rebuilt.AddlCostToComplete.toString(),
                  c.expected);
    }
}

// The cost type of the lost line and the defaults it must receive when it is recovered.
struct RecoveredDefaultsCase {
    const char* type;
    const char* rate;
    double percent;
    const char* unit;
};

TEST(RecalcJobCostTest, ARecoveredLineTakesItsCostTypesRateAndPercentFromTheCostCode)
{
    // Labour and material take their rate and percent from the cost code, but only material takes
    // its unit there; labour gets the fixed word "Hours". A subcontract line gets a percent and no
    // rate or unit, and a burden line gets none of the three.
    const RecoveredDefaultsCase cases[] = {
        {"L", "45.00", 12.5, "Hours"}, {"M", "3.25", 8.0, "EA"}, {"S", "0.00", 2.0, ""}, {"B", "0.00", 0.0, ""},
    };
    for (const RecoveredDefaultsCase& c : cases) {
        JobCostCompany company;
        company.add<data::JCCODE>([](data::JCCODE::Record& code) {
            code.CostCode = "09-900";
            code.LaborRate = money("45.00");
            code.LaborPercent = 12.5;
            code.MaterialRate = money("3.25");
            code.MaterialPercent = 8.0;
            code.MaterialUnit = "EA";
            code.SubcontractPercent = 2.0;
        });
        company.addEntry(20, "LAB1", "09-900", c.type, "", "D", "80.00", "4");
        JobCostOptions options;
        options.recoverBudgets = true;
        ASSERT_TRUE(company.rebuild(options, {"LAB1"}));
        data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
        lines.clear();
        lines.rec().RecordID = std::string("LAB1      09-900    ") + c.type;
        ASSERT_EQ(lines.fetch(data::JCCOST::KeyRecordID), 0) << c.type;
        EXPECT_EQ(lines.rec().DefaultRate, money(c.rate)) << c.type;
        // Comparing doubles for equality works here because 12.5, 8.0, 2.0 and 0.0 are held
        // exactly in binary. A percent such as 0.1 would call for more care.
        EXPECT_EQ(lines.rec().DefaultPercent, c.percent) << c.type;
        EXPECT_EQ(lines.rec().UnitName.clip(), c.unit) << c.type;
    }
}


// Change orders of job LAB1: "CO-1" approved for 1,500.00 with two lines on the labour code and
// a line whose header is gone, "CO-2" pending with a line on the material code; SUB1 has an
// approved change order of its own. Three journal lines name change-order lines that are gone:
// one of "CO-2", one of "CO-1" (which has two lines there) and one of a change order not on file.
void addChangeOrders(JobCostCompany& company)
{
    // CO-1 is used for both LAB1 and SUB1, so a change order number identifies an order only
    // together with its job. Matching by number alone could mix their amounts.
    const auto header = [&](std::int32_t coid, const char* job, const char* number, const char* status,
                            const char* approved) {
        company.add<data::JCCOH>([&](data::JCCOH::Record& order) {
            order.COID = coid;
            order.JOBID = job;
            order.CHANGEORDERID = number;
            order.Status = status;
            order.APPROVEDAMT = money(approved);
        });
    };
    header(1, "LAB1", "CO-1", "Approved", "1500.00");
    header(2, "LAB1", "CO-2", "Pending", "900.00");
    header(3, "SUB1", "CO-1", "Approved", "250.00");
    // All of these lines belong to LAB1. CostCode is the joined code and type, which is what ties
    // the line to a cost line.
    const auto orderLine = [&](std::int32_t codid, std::int32_t coid, const char* number, const char* code,
                               const char* budget, const char* units) {
        company.add<data::JCCOD>([&](data::JCCOD::Record& line) {
            line.CODID = codid;
            line.COID = coid;
            line.CHANGEORDERID = number;
            line.JOBID = "LAB1";
            line.CostCode = code;
            line.BUDGETREVISIONAMT = money(budget);
            line.QUANTITYREVISIONAMT = money(units);
            // The stale 99.00 shows whether a line with no cost booked on it is really reset to
            // zero and not just passed over.
            line.CostToDate = line.UnitsToDate = money("99.00"); // stale
        });
    };
    // Its COID of 99 matches no header. The line still counts towards the labour line's change
    // orders, 25.00 + 400.00 + 100.00 = 525.00, but no journal cost may be linked to it.
    orderLine(5, 99, "CO-1", "03-300L", "25.00", "0"); // its header is gone
    orderLine(7, 1, "CO-1", "03-300L", "400.00", "10");
    orderLine(8, 1, "CO-1", "03-300L", "100.00", "2");
    orderLine(9, 2, "CO-2", "04-100M", "250.00", "5");
    // Returns the extra changes for addEntry. The capture has to be by value, since the returned
    // function runs after the parameters of this one are gone.
    const auto booked = [](std::int32_t codid, const char* changeOrder) {
        return [=](data::GLTRANS::Record& line) {
            line.CODID = codid;
            line.ChangeOrder = changeOrder;
        };
    };
    company.addEntry(13, "LAB1", "04-100", "M", "", "D", "80.00", "2", booked(55, "CO-2"));
    company.addEntry(14, "LAB1", "03-300", "L", "", "D", "60.00", "3", booked(66, "CO-1"));
    company.addEntry(15, "LAB1", "03-300", "L", "", "D", "30.00", "1", booked(77, "CO-9"));
}

data::JCCOD::Record changeOrderLine(JobCostCompany& company, std::int32_t codid)
{
    return company.row<data::JCCOD>(data::JCCOD::KeyCODID, &data::JCCOD::Record::CODID, codid);
}

TEST(RecalcJobCostTest, ChangeOrdersAreSummedAgainAndACostWhoseChangeOrderLineIsGoneIsLinkedOnce)
{
    JobCostCompany company;
    addChangeOrders(company);
    ASSERT_TRUE(company.rebuild(everyTotal()));
    const std::vector<FigureCase> cases = {
        {"labour change orders, every line", [](JobCostCompany& c) { return c.costLine(1).ChangeOrders; },
         "525.00"},
        {"labour change-order units", [](JobCostCompany& c) { return c.costLine(1).ChangeOrderUnits; }, "12"},
        {"labour budget kept", [](JobCostCompany& c) { return c.costLine(1).CurrentBudget; }, "2000.00"},
        {"material change orders", [](JobCostCompany& c) { return c.costLine(3).ChangeOrders; }, "250.00"},
        {"labour cost on change orders", [](JobCostCompany& c) { return c.costLine(1).COCostToDate; }, "1090.00"},
        {"booked on its own line", [](JobCostCompany& c) { return changeOrderLine(c, 7).CostToDate; }, "1060.00"},
        {"units on its own line", [](JobCostCompany& c) { return changeOrderLine(c, 7).UnitsToDate; }, "43"},
        {"second line of CO-1 cleared", [](JobCostCompany& c) { return changeOrderLine(c, 8).CostToDate; },
         "0.00"},
        {"line without a header cleared", [](JobCostCompany& c) { return changeOrderLine(c, 5).CostToDate; },
         "0.00"},
        {"linked material cost", [](JobCostCompany& c) { return changeOrderLine(c, 9).CostToDate; }, "80.00"},
        {"contract with the approved order", [](JobCostCompany& c) { return c.job("LAB1").CurrentContract; },
         "11500.00"},
        {"other job's approved order", [](JobCostCompany& c) { return c.job("SUB1").CurrentContract; },
         "10250.00"},
    };
    for (const FigureCase& figure : cases)
        EXPECT_EQ(figure.read(company), money(figure.expected)) << figure.what;
    EXPECT_EQ(company.entry(13).CODID, 9);  // linked to the line of its change order
    EXPECT_EQ(company.entry(14).CODID, 7);  // of two lines of "CO-1", linked to one
    EXPECT_EQ(company.entry(15).CODID, 77); // no line of its change order: left as it was
    EXPECT_EQ(company.entry(1).CODID, 7);

    // figures() doesn't cover the change-order lines, so their costs are appended here. Otherwise
    // a second run that doubled them would go unnoticed.
    const auto changeOrderFigures = [&] {
        std::string all = company.figures();
        for (const std::int32_t codid : {5, 7, 8, 9})
            all += changeOrderLine(company, codid).CostToDate.toString() + " ";
        return all;
    };
    const std::string once = changeOrderFigures();
    ASSERT_TRUE(company.rebuild(everyTotal()));
    EXPECT_EQ(changeOrderFigures(), once); // a second run adds nothing twice
}

TEST(RecalcJobCostTest, TheCurrentContractFollowsApprovedChangeOrdersOnlyWhenAsked)
{
    JobCostCompany company;
    addChangeOrders(company);
    JobCostOptions options = everyTotal();
    // The approved 1,500.00 would make the contract 11,500.00, as in the test above. With this one
    // option off, the stored 12,345.00 has to survive a run that rebuilds the other totals.
    options.currentContract = false;
    ASSERT_TRUE(company.rebuild(options));
    EXPECT_EQ(company.job("LAB1").CurrentContract, money("12345.00"));
}

} // namespace recalc_job_cost_test
} // namespace corlane::cormisc::testing
