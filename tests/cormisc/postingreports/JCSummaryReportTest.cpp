// The job cost summary of a payables or payroll posting: the lines of the last journal grouped by
// job and cost code with this posting's amount and hours beside the cost code's figures, job and
// grand totals, the title by the kind of posting, the cost code groups rebuilt where they were
// stored blank (and a failed rebuild named on the report), the PDF with digit 8, a company
// without saved job cost limits still getting its report, and DECIMALVARIABLE cleared.

#include "RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cormisc/postingreports/PrintJCSummaryGLPost.h"

#include "cordata/StoreConnection.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cordata/tables/JCLIMITS.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Walks the pages in print order and collects the text of one control from the bands of one name.
// A control placed with blank text gives an empty string, so cells keep their row position; a band
// where the control is not placed, or holds something other than text, adds no entry.
std::vector<std::string> jcSummaryCells(const report::PageModel& pages, const char* band, const char* control)
{
    std::vector<std::string> cells;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand* placed : page.bandsNamed(band))
            if (const report::PlacedItem* item = placed->item(control))
                if (const auto* run = std::get_if<report::TextRun>(&item->content))
                    cells.push_back(run->text);
    return cells;
}

// Test lines are written as brace lists filled by position, so the order of these members must
// match the lists in addPayablesJournal. Amount and quantity stay decimal text until addLine
// converts them.
struct JCSummaryLine {
    int recordId;
    int journalNo;
    const char* subsidiaryId;
    const char* job;
    const char* costCode;
    const char* costType;
    const char* codeTypeGroup;
    const char* creditDebit;
    const char* amount;
    const char* quantity;
    const char* unit;
};

class JCSummaryReportTest : public ::testing::Test {
protected:
    // Job 100 gets a name and job 200 gets none, so both forms of the job heading appear. The
    // figures are picked for their edges: 02-200 has no budget and 120 percent complete, 05-500
    // has zero percent.
    JCSummaryReportTest()
    {
        // 100 is the value for which the report prints the payables title; the report sets it back
        // to zero, so a second print needs it set again.
        posting.globals().DECIMALVARIABLE = Decimal(100);
        posting.globals().POSTTYPE = PostType::APInvoices;
        addJobName("100", "Main Street School");
        addCost("100", "01-100", "L", "", "Site labor", "1000.00", "40.0000", "1500.00", "55.0000", "45.00");
        addCost("100", "02-200", "M", "", "Concrete", "0", "0", "250.00", "0", "120.00");
        addCost("200", "05-500", "S", "", "Roofing", "800.00", "0", "200.00", "0", "0");
    }

    // An expected message that was not shown stays counted as remaining, and fails the test here.
    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u); }

    // Changes a job header that is already on file: the row is fetched by job number and updated,
    // so an unknown job fails at the fetch.
    void addJobName(const char* jobId, const char* name)
    {
        data::Table<data::JCHEADER>& jobs = posting.session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = jobId;
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().JobName = name;
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    // Works in two steps: addCostLine creates the row from its key parts, then the same row is
    // fetched back and given its description and figures.
    void addCost(const char* job, const char* costCode, const char* type, const char* group, const char* description,
                 const char* budget, const char* unitBudget, const char* toDate, const char* unitsToDate,
                 const char* percent)
    {
        posting.addCostLine(job, costCode, type, group);
        data::Table<data::JCCOST>& costs = posting.session().access<data::JCCOST>();
        costs.clear();
        // The id is built from the same four parts that were handed to addCostLine; if one
        // differed, the fetch below would not find the new row.
        costs.rec().RecordID = jobCostRecordId(job, costCode, type, group);
        ASSERT_EQ(costs.tryFetch(data::JCCOST::KeyRecordID), 0);
        data::JCCOST::Record& cost = costs.rec();
        cost.Description = description;
        cost.CurrentBudget = dec(budget);
        cost.CurrentUnitBudget = dec(unitBudget);
        cost.CostToDate = dec(toDate);
        cost.UnitsToDate = dec(unitsToDate);
        cost.PercentComplete = dec(percent);
        ASSERT_EQ(costs.tryUpdate(), 0);
    }

    // Stores one journal line. The record id doubles as the line number, and account and period
    // are the same for each line since the tests here do not vary them.
    void addLine(const JCSummaryLine& wanted)
    {
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        journal.clear();
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = wanted.recordId;
        line.JournalNo = Decimal(wanted.journalNo);
        line.LineNo = Decimal(wanted.recordId);
        line.AccountNumber = "7000";
        line.FiscalPeriod = Decimal(3);
        line.SubsidiaryID = wanted.subsidiaryId;
        line.JobID = wanted.job;
        line.CostCode = wanted.costCode;
        line.CostType = wanted.costType;
        line.CodeTypeGroup = wanted.codeTypeGroup;
        // A job line points to its cost record through this id. The last part is blank because the
        // fixture's cost lines were created with a blank group; the line's own group is stored
        // separately above. A line without a job gets no code.
        if (std::string(wanted.job).size() > 0)
            line.SubsidiaryCode = jobCostRecordId(wanted.job, wanted.costCode, wanted.costType, "");
        line.CreditDebit = wanted.creditDebit;
        line.Amount = dec(wanted.amount);
        line.SubsidiaryQuantity = dec(wanted.quantity);
        line.SubsidiaryUnit = wanted.unit;
        ASSERT_EQ(journal.tryInsert(), 0);
    }

    // The payables posting of journal 12 after an older journal 11: two lines of labor (a debit
    // and a credit, with hours), a material line whose cost code group was stored blank, a line
    // of a second job, and a line that is no job cost.
    void addPayablesJournal()
    {
        // Same job and cost code as the next two lines but in the older journal. If it were
        // counted, 01-100 would show 1,299.00 and 15 hours instead of 300.00 and 6.
        addLine({1, 11, "J", "100", "01-100", "L", "01-100L", "D", "999.00", "9", "HOURS"});
        // This line and the next spell the unit "hours" and "Hours": both must count as hours
        // whatever the case of the letters, giving 10 - 4 = 6.
        addLine({2, 12, "J", "100", "01-100", "L", "01-100L", "D", "500.00", "10", "hours"});
        addLine({3, 12, "J", "100", "01-100", "L", "01-100L", "C", "200.00", "4", "Hours"});
        // The blank group is what the report has to rebuild from cost code and type. The 3 EACH
        // must not appear as hours.
        addLine({4, 12, "J", "100", "02-200", "M", "", "D", "75.25", "3", "EACH"});
        addLine({5, 12, "J", "200", "05-500", "S", "05-500S", "D", "40.00", "0", ""});
        // The credit of 415.25 balances the journal: 500.00 + 75.25 + 40.00 - 200.00. It carries
        // no job or cost code, so it must stay out of the summary and keep its blank group.
        addLine({6, 12, "N", "", "", "", "", "C", "415.25", "0", ""});
    }

    // Fetches the line by its id again, so the group returned is the one in the table and not one
    // left in the buffer by the report. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    std::string storedGroup(int recordId)
    {
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = recordId;
        EXPECT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
        return journal.rec().CodeTypeGroup.str();
    }

    std::int64_t limitsRows()
    {
        data::Table<data::JCLIMITS>& limits = posting.session().access<data::JCLIMITS>();
        EXPECT_EQ(limits.tryOpen(), 0);
        return limits.records();
    }

    // Demands exactly one delivery, so a test that prints several times uses an output of its own
    // for each run. The result refers into output and lives no longer than the fixture.
    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.front().pages;
    }

    // GoogleTest builds a new fixture object for each test, so journal lines, triggers and limits
    // rows of one test do not reach the next.
    RunEndCompany posting;
    RecordingReportOutput output;
};

TEST_F(JCSummaryReportTest, APayablesPostingPrintsItsJobsCostCodesAndTotals)
{
    addPayablesJournal();
    // The starting point for the count at the end: the table is empty before the run, so zero rows
    // afterwards mean that what the report added was also removed.
    ASSERT_EQ(limitsRows(), 0);

    ASSERT_TRUE(static_cast<bool>(PrintJCSummaryGLPost(posting.session(), &output)));

    const report::PageModel& pages = printed();
    // Job 200 has no name on file, so its heading is the number in brackets alone.
    EXPECT_EQ(jcSummaryCells(pages, "JOBHEADER", "JBQ:JOBNUMBERNAME"),
              (std::vector<std::string>{"(100) Main Street School", "(200)"}));
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:CODETYPEGROUP"),
              (std::vector<std::string>{"01-100L", "02-200M", "05-500S"}));
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:DESCRIPTION"),
              (std::vector<std::string>{"Site labor", "Concrete", "Roofing"}));
    // A debit of 500.00 and a credit of 200.00 make 300.00; only HOURS count, a credit's negative.
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:AMOUNT"), (std::vector<std::string>{"300.00", "75.25", "40.00"}));
    // 02-200 has a quantity of 3 but in EACH, and 05-500 has none; both print blank and not as
    // zero.
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:SUBSIDIARYQUANTITY"), (std::vector<std::string>{"6.00", "", ""}));
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:CURRENTBUDGET"), (std::vector<std::string>{"1,000.00", "", "800.00"}));
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:QUANTITYTODATE"), (std::vector<std::string>{"55.00", "", ""}));
    // Cost to date 1500 on a budget of 1000 is 100%; no budget is blank; 200 of 800 is 25%.
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:CALCCOMP"), (std::vector<std::string>{"100%", "", "25%"}));
    // The stored 120 percent of 02-200 prints as 100%, and the stored zero of 05-500 prints blank.
    EXPECT_EQ(jcSummaryCells(pages, "DETAIL", "CCQ:PERCENTCOMPLETE"), (std::vector<std::string>{"45%", "100%", ""}));
    // Job 100 adds up to 300.00 + 75.25 = 375.25. Totals differ from detail cells in one way seen
    // below: zero hours print as 0.00 here.
    EXPECT_EQ(jcSummaryCells(pages, "JOBTOTALS", "TOTALTHISPOSTING"), (std::vector<std::string>{"375.25", "40.00"}));
    EXPECT_EQ(jcSummaryCells(pages, "JOBTOTALS", "TOTALHOURS"), (std::vector<std::string>{"6.00", "0.00"}));
    EXPECT_EQ(jcSummaryCells(pages, "JOBTOTALS", "TOTALBUDGET"), (std::vector<std::string>{"1,000.00", "800.00"}));
    EXPECT_EQ(jcSummaryCells(pages, "GRANDTOTALS", "GRANDTOTALTHISPOSTING"), (std::vector<std::string>{"415.25"}));
    // Cost to date over both jobs: 1500.00 + 250.00 + 200.00.
    EXPECT_EQ(jcSummaryCells(pages, "GRANDTOTALS", "GRANDTOTALJTDAMOUNT"), (std::vector<std::string>{"1,950.00"}));
    EXPECT_TRUE(jcSummaryCells(pages, "REPAIRERROR", "ERRORMESSAGE").empty());

    EXPECT_TRUE(std::filesystem::exists(posting.reportPdf(RunFiles, 8)));
    EXPECT_EQ(posting.globals().DECIMALVARIABLE, Decimal(0));
    EXPECT_EQ(limitsRows(), 0) << "the lent driver row is gone again";
}

TEST_F(JCSummaryReportTest, ABlankCostCodeGroupIsRebuiltAndStored)
{
    addPayablesJournal();

    ASSERT_TRUE(static_cast<bool>(PrintJCSummaryGLPost(posting.session(), &output)));

    // Read from the table after the run, so the rebuilt group, cost code 02-200 followed by type
    // M, was written back and not just used for printing.
    EXPECT_EQ(storedGroup(4), "02-200M");
    EXPECT_EQ(storedGroup(6), "") << "a line without a cost code keeps its blank group";
}

TEST_F(JCSummaryReportTest, ARebuiltGroupThatCannotBeStoredIsNamedOnTheReport)
{
    addPayablesJournal();
    {
        data::StoreConnection& store = posting.company.company().store(data::Store::Company);
        // The SQL goes straight to the connection, so its mutex is held meanwhile. The inner block
        // ends before the report runs and needs the same store.
        std::lock_guard lock(store.mutex());
        std::string errorText;
        // The trigger refuses updates of GLTRANS and lets inserts and reads through, so the
        // rebuild fails at the write while the report can still read the journal.
        ASSERT_EQ(store.execute("CREATE TRIGGER refuse_journal BEFORE UPDATE ON GLTRANS"
                                " BEGIN SELECT RAISE(ABORT, 'journal refused'); END",
                                errorText),
                  0)
            << errorText;
    }

    // The report still answers success: a group that could not be stored is told on the paper and
    // does not stop the run.
    ASSERT_TRUE(static_cast<bool>(PrintJCSummaryGLPost(posting.session(), &output)));

    const std::vector<std::string> errors = jcSummaryCells(printed(), "REPAIRERROR", "ERRORMESSAGE");
    ASSERT_EQ(errors.size(), 1u);
    // A result of 0 from rfind starting at 0 means the text begins with these words.
    EXPECT_EQ(errors.front().rfind("GLTrans Write Error", 0), 0u) << errors.front();
    EXPECT_NE(errors.front().find("Record # 4"), std::string::npos) << errors.front();
    // The line still counts under its rebuilt group.
    EXPECT_EQ(jcSummaryCells(printed(), "DETAIL", "CCQ:CODETYPEGROUP"),
              (std::vector<std::string>{"01-100L", "02-200M", "05-500S"}));
}

TEST_F(JCSummaryReportTest, TheTitleFollowsTheKindOfPosting)
{
    addPayablesJournal();
    // 99 selects the payroll title and 100 the payables title; 7 stands for a value that is
    // neither and gives a blank title.
    const std::vector<std::pair<int, std::string>> cases = {
        {99, JCSummaryPayrollTitle}, {100, JCSummaryPayablesTitle}, {7, ""}};
    for (const auto& [kind, title] : cases) {
        RecordingReportOutput seen;
        // Has to be set in each pass, because the run before it left the variable at zero.
        posting.globals().DECIMALVARIABLE = Decimal(kind);
        ASSERT_TRUE(static_cast<bool>(PrintJCSummaryGLPost(posting.session(), &seen)));
        ASSERT_EQ(seen.delivered.size(), 1u);
        std::vector<std::string> titles;
        for (const report::Page& page : seen.delivered.front().pages.pages)
            for (const report::PlacedBand& placed : page.bands)
                if (const report::PlacedItem* item = placed.item("REPORTTITLE"))
                    if (const auto* run = std::get_if<report::TextRun>(&item->content))
                        titles.push_back(run->text);
        // The title control must be placed even for kind 7, where its text is blank; otherwise the
        // comparison below would have nothing to look at.
        ASSERT_FALSE(titles.empty()) << kind;
        EXPECT_EQ(titles.front(), title) << kind;
        EXPECT_EQ(posting.globals().DECIMALVARIABLE, Decimal(0)) << kind;
    }
}

TEST_F(JCSummaryReportTest, SavedLimitsPrintTheContentOnceAndAreKept)
{
    addPayablesJournal();
    data::Table<data::JCLIMITS>& limits = posting.session().access<data::JCLIMITS>();
    ASSERT_EQ(limits.tryOpen(), 0);
    // With two saved rows, content printed once per row would list the three cost codes twice.
    for (const char* name : {"Saved One", "Saved Two"}) {
        limits.clear();
        limits.rec().Report = name;
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    ASSERT_TRUE(static_cast<bool>(PrintJCSummaryGLPost(posting.session(), &output)));

    EXPECT_EQ(jcSummaryCells(printed(), "DETAIL", "CCQ:CODETYPEGROUP"),
              (std::vector<std::string>{"01-100L", "02-200M", "05-500S"}));
    // Two rows before and two after: the report neither added a row of its own nor removed a saved
    // one.
    EXPECT_EQ(limitsRows(), 2);
}

TEST_F(JCSummaryReportTest, AJournalWithoutJobLinesPrintsGrandTotalsOfZero)
{
    // The journal has a line, but it is no job cost line, so the report runs with no group to
    // print.
    addLine({1, 12, "N", "", "", "", "", "D", "10.00", "0", ""});

    ASSERT_TRUE(static_cast<bool>(PrintJCSummaryGLPost(posting.session(), &output)));

    EXPECT_TRUE(jcSummaryCells(printed(), "DETAIL", "CCQ:CODETYPEGROUP").empty());
    // With nothing to add up, the posting total prints 0.00 while the budget total prints blank.
    EXPECT_EQ(jcSummaryCells(printed(), "GRANDTOTALS", "GRANDTOTALTHISPOSTING"), (std::vector<std::string>{"0.00"}));
    EXPECT_EQ(jcSummaryCells(printed(), "GRANDTOTALS", "GRANDTOTALBUDGET"), (std::vector<std::string>{""}));
    EXPECT_TRUE(std::filesystem::exists(posting.reportPdf(RunFiles, 8)));
}

} // namespace
} // namespace corlane::cormisc::testing
