// The job-cost repair lists: rows whose job-cost fields disagree with their full code are
// printed as they stood and rewritten from the code in one transaction; rows that agree, unposted
// ledger lines and lines of other kinds are left alone; a second run prints nothing and says so;
// digits the lists cannot split a code by are refused with nothing examined.

#include "cormisc/postingreports/RecordingReportOutput.h"
#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/JobCostRepairLists.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace job_cost_repair_lists_test {

// The tests share this setup: a company whose SYSTEMS row holds digit settings the lists accept,
// and a recorder that stands where the lists deliver their pages. The recorder keeps what each run
// delivers, so a test can run a list twice and tell from the number of deliveries whether the
// second run printed.
class JobCostRepairListsTest : public ::testing::Test {
protected:
    JobCostRepairListsTest()
    {
        company.session().globals().PDFPATH = pdfs.path().string();
        company.add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.JOBNUMBERDIGITS = 5;
            setup.COSTCODEDIGITS = 6;
        });
    }

    // Runs after each test body, so a message that was expected and not shown fails the test even
    // when the body itself never looks.
    void TearDown() override { EXPECT_EQ(company.messages().remaining(), 0u); }

    // The texts of each printed line, first page to last.
    std::vector<std::vector<std::string>> printedLines() const
    {
        std::vector<std::vector<std::string>> lines;
        for (const RecordingReportOutput::Delivered& delivered : output.delivered)
            for (const report::Page& page : delivered.pages.pages)
                for (const report::PlacedBand* detail : page.bandsNamed("DETAIL"))
                    lines.push_back(detail->texts());
        return lines;
    }

    // The full code and the fields cut from it are passed separately, so that a test can make them
    // disagree. The code is laid out in fixed columns: ten for the job, ten for the cost code, one
    // for the type, then the group, as in J-100, five blanks, 123456, four blanks, L, G01.
    void addCostLine(std::int32_t id, const char* recordId, const char* job, const char* cost, const char* type,
                     const char* group, const char* mask)
    {
        company.add<data::JCCOST>([&](data::JCCOST::Record& line) {
            line.PrimaryRecordID = id;
            line.RecordID = recordId;
            line.JobID = job;
            line.CostCode = cost;
            line.CostType = type;
            line.GroupCode = group;
            line.EntryMask = mask;
        });
    }

    const data::JCCOST::Record& costLine(std::int32_t id)
    {
        using PrimaryId = decltype(data::JCCOST::Record::PrimaryRecordID);
        return company.row<data::JCCOST>(data::JCCOST::KeyPrimaryRecordID, &data::JCCOST::Record::PrimaryRecordID,
                                         PrimaryId(id));
    }

    const data::GLTRANS::Record& ledgerLine(std::int32_t id)
    {
        return company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
    }

    RecalculationCompany company;
    testsupport::TempFolder pdfs;
    RecordingReportOutput output;
};

// The three rows cover full agreement, a wrong mask alone, and a row wrong in all its fields. The
// run must print and mend the last two and pass over the first.
TEST_F(JobCostRepairListsTest, JobCostLinesThatDisagreeWithTheirRecordIdArePrintedAsTheyStoodAndRepaired)
{
    addCostLine(1, "J-100     123456    LG01", "J-100", "123456", "L", "G01", "123456LG01"); // agrees
    addCostLine(2, "J-100     222222    MG02", "J-100", "222222", "M", "G02", "wrong");      // only its mask
    // The code reads J-200, 654321, S, ABC, and every field differs from it. The mask is the cost
    // code, type and group joined without padding, so the repaired one is 654321SABC.
    addCostLine(3, "J-200     654321    SABC", "J-999", "111111", "L", "", "111111L");

    EXPECT_FALSE(PrintJCCostProblems(company.session(), &output).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(output.delivered.front().delivery.preview);
    ASSERT_EQ(output.delivered.front().delivery.buttons.size(), 2u);
    EXPECT_EQ(output.delivered.front().delivery.buttons.front().text, "Generate PDF File");
    const std::vector<std::vector<std::string>> lines = printedLines();
    ASSERT_EQ(lines.size(), 2u);
    // Values print in the order full code, job, mask, cost code, type, group. They show the old
    // mask even though the row is already mended when this is checked, so the text must be taken
    // before the rewrite.
    EXPECT_EQ(lines[0], (std::vector<std::string>{"J-100     222222    MG02", "J-100", "wrong", "222222", "M", "G02"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"J-200     654321    SABC", "J-999", "111111L", "111111", "L", ""}));
    EXPECT_EQ(std::string(costLine(2).EntryMask.clip()), "222222MG02");
    EXPECT_EQ(std::string(costLine(2).CostCode.clip()), "222222");
    const data::JCCOST::Record& repaired = costLine(3);
    EXPECT_EQ(std::string(repaired.JobID.clip()), "J-200");
    EXPECT_EQ(std::string(repaired.CostCode.clip()), "654321");
    EXPECT_EQ(std::string(repaired.CostType.clip()), "S");
    EXPECT_EQ(std::string(repaired.GroupCode.clip()), "ABC");
    EXPECT_EQ(std::string(repaired.EntryMask.clip()), "654321SABC");
    // No PDF unless asked for in the previewer.
    EXPECT_TRUE(output.emailed.empty());
    EXPECT_FALSE(std::filesystem::exists(pdfs.path() / "Job Cost Repair List.pdf"));

    // The expectation is added only now because the first run has problems to print and shows no
    // such message. After it both bad rows agree with their codes, so the delivery count stays at
    // 1.
    company.messages().expect("There is no problem with the JCCost Jobs and Cost Codes.", "OK");
    EXPECT_FALSE(PrintJCCostProblems(company.session(), &output).failed());
    EXPECT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(company.messages().shown().back().caption, "NOTE...");
}

struct WalkProgressCase {
    const char* story;
    std::optional<int> stopAfterRow; // the user's Cancel after so many steps of the progress window
    std::vector<int> percents;
    bool mended;
};

// The progress window moves one row of the walked table at a time; a run the user cancels part
// way leaves every row as it was, also those it had rewritten already.
TEST_F(JobCostRepairListsTest, TheWalkMovesTheProgressRowByRowAndACancelledRunRewritesNothing)
{
    // Four rows make each step 25 percent. The limit of 3 counts the opening 0 as a step, so 0, 25
    // and 50 are recorded and the run stops with two rows walked.
    const std::vector<WalkProgressCase> cases{
        {"run to its end", std::nullopt, {0, 25, 50, 75, 100}, true},
        {"cancelled after the second line", 3, {0, 25, 50}, false},
    };
    for (const WalkProgressCase& item : cases) {
        SCOPED_TRACE(item.story);
        // Each case needs a company of its own: the completed run mends row 2, which would leave
        // the cancelled run nothing to undo. The fixture's settings row belongs to another
        // company, so the digits are set again.
        RecalculationCompany run;
        run.session().globals().PDFPATH = pdfs.path().string();
        run.add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.JOBNUMBERDIGITS = 5;
            setup.COSTCODEDIGITS = 6;
        });
        for (std::int32_t id = 1; id <= 4; ++id)
            run.add<data::JCCOST>([&](data::JCCOST::Record& line) {
                line.PrimaryRecordID = id;
                // For id 2 this gives a cost code of 123452 and type L with no group, so the mask
                // should be 123452L. Only that row gets a wrong mask, and it is within the two
                // rows walked before the cancel.
                line.RecordID = "J-100     12345" + std::to_string(id) + "    L";
                line.JobID = "J-100";
                line.CostCode = "12345" + std::to_string(id);
                line.CostType = "L";
                line.EntryMask = id == 2 ? "wrong" : "12345" + std::to_string(id) + "L";
            });
        RecordingReportOutput recorded;
        recorded.stopAfterRow = item.stopAfterRow;
        EXPECT_FALSE(PrintJCCostProblems(run.session(), &recorded).failed());
        EXPECT_EQ(recorded.percents, item.percents);
        using PrimaryId = decltype(data::JCCOST::Record::PrimaryRecordID);
        const data::JCCOST::Record& second =
            run.row<data::JCCOST>(data::JCCOST::KeyPrimaryRecordID, &data::JCCOST::Record::PrimaryRecordID, PrimaryId(2));
        EXPECT_EQ(std::string(second.EntryMask.clip()), item.mended ? "123452L" : "wrong");
        EXPECT_EQ(run.messages().remaining(), 0u);
    }
}

struct LedgerLineCase {
    std::int32_t id;
    std::uint8_t posted;
    const char* subsidiary;
    const char* code;
    const char* job;
    const char* cost;
    const char* type;
    const char* group;
    const char* combined;
    bool printed;
};

// Rows 2 and 5 are the ones to print. The code of row 2 stops after the cost code, so nothing in
// it backs the type L; row 5 differs only in its job. Rows 3 and 4 disagree in all fields yet stay
// out, one for Posted being 0 and the other for its SubsidiaryID.
const std::vector<LedgerLineCase> LedgerLineCases{
    {1, 1, "J", "J-100     123456    LG01", "J-100", "123456", "L", "G01", "123456LG01", false},
    {2, 1, "J", "J-100     0000000000", "J-100", "0000000000", "L", "", "", true}, // a cost type left
    {3, 0, "J", "J-100     123456    LG01", "OLD", "999999", "M", "", "x", false}, // not posted
    {4, 1, "E", "J-100     123456    LG01", "OLD", "999999", "M", "", "x", false}, // equipment
    {5, 1, "J", "J-200     654321    SABC", "OLD", "654321", "S", "ABC", "654321SABC", true},
    {6, 1, "J", "J-100", "J-100", "0000000000", "", "", "", false}, // no cost-code part: the job's own
};

TEST_F(JobCostRepairListsTest, PostedJobLinesOfTheLedgerAreRepairedFromTheirSubsidiaryCode)
{
    company.add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
        vendor.VendorID = 7;
        vendor.VendorName = "Acme Concrete Supply";
    });
    company.add<data::APINV>([](data::APINV::Record& invoice) {
        invoice.InvoiceID = 9;
        invoice.InvoiceNo = "INV-77";
    });
    for (const LedgerLineCase& item : LedgerLineCases)
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = item.id;
            line.Posted = item.posted;
            line.SubsidiaryID = item.subsidiary;
            line.SubsidiaryCode = item.code;
            line.SubsidiaryType = "Job";
            line.JobID = item.job;
            line.CostCode = item.cost;
            line.CostType = item.type;
            line.GroupCode = item.group;
            line.CodeTypeGroup = item.combined;
            line.AccountNumber = "5000";
            line.FiscalPeriodLabel = "MAR27";
            line.TransDate = makeDate(3, 2, 2027);
            line.JournalID = item.id == 5 ? "A/P" : "G/J";
            line.JournalNo = Decimal(40 + item.id);
            line.LineNo = Decimal(1);
            line.Description = "Concrete";
            line.CreditDebit = item.id == 5 ? "C" : "D";
            line.Amount = money(item.id == 5 ? "100" : "50");
            line.VendorID = item.id == 5 ? 7 : 0;
            line.APInvoiceID = item.id == 5 ? 9 : 0;
        });

    EXPECT_FALSE(PrintGLTransProblems(company.session(), &output).failed());

    const std::vector<std::vector<std::string>> lines = printedLines();
    ASSERT_EQ(lines.size(), 2u);
    // The eighth text is the signed amount and the ninth the running total: 50.00 here, then 50.00
    // less the credit of 100.00 gives -50.00 on the next line.
    EXPECT_EQ(lines[0], (std::vector<std::string>{"5000", "MAR27", "3/02/27", "G/J 42-1", "Concrete",
                                                  "J-100     0000000000", "J-100 0000000000 L", "50.00", "50.00",
                                                  "2"}));
    EXPECT_EQ(lines[1][4], " (7) Acme Concrete (Inv#INV-77) Concrete");
    EXPECT_EQ(lines[1][6], "OLD 654321 SABC");
    EXPECT_EQ(lines[1][7], "-100.00");
    EXPECT_EQ(lines[1][8], "-50.00");
    EXPECT_TRUE(ledgerLine(2).CostType.clip().empty());
    EXPECT_EQ(std::string(ledgerLine(2).CostCode.clip()), "0000000000");
    EXPECT_EQ(std::string(ledgerLine(5).JobID.clip()), "J-200");
    EXPECT_EQ(std::string(ledgerLine(3).JobID.clip()), "OLD");
    EXPECT_EQ(std::string(ledgerLine(4).JobID.clip()), "OLD");
    EXPECT_EQ(std::string(ledgerLine(6).CostCode.clip()), "0000000000");

    company.messages().expect("There is no problem with the GLTrans Jobs and Cost Codes.", "OK");
    EXPECT_FALSE(PrintGLTransProblems(company.session(), &output).failed());
    EXPECT_EQ(output.delivered.size(), 1u);
}

TEST_F(JobCostRepairListsTest, DigitsOutsideOneToTenAreRefusedWithNothingExamined)
{
    // The constructor has already stored a SYSTEMS row, so the test changes that row instead of
    // adding a second. setStored and next bring it into the record buffer, which tryUpdate then
    // writes back.
    data::Table<data::SYSTEMS>& setup = company.session().access<data::SYSTEMS>();
    setup.clear();
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.next(), 0);
    setup.rec().COSTCODEDIGITS = 11;
    ASSERT_EQ(setup.tryUpdate(), 0);
    // This row would be repaired under valid digits, so its unchanged job shows that the run
    // stopped before the table.
    addCostLine(1, "J-200     654321    SABC", "J-999", "111111", "L", "", "111111L");
    company.messages().expect("both must be 1 to 10", "OK");
    EXPECT_FALSE(PrintJCCostProblems(company.session(), &output).failed());
    EXPECT_TRUE(output.delivered.empty());
    EXPECT_EQ(std::string(costLine(1).JobID.clip()), "J-999");
}

TEST_F(JobCostRepairListsTest, AFailedRewriteIsShownAndTheRowKeepsItsValues)
{
    addCostLine(1, "J-200     654321    SABC", "J-999", "111111", "L", "", "111111L");
    addCostLine(2, "J-300     654321    SABC", "J-999", "111111", "L", "", "111111L");
    company.messages().expect(" Saving JCCost", "OK");
    // Hits the first update of JCCOST only, so row 1 fails and row 2 goes through. It is armed
    // after the rows are added and disarmed before the checks, which keeps it to the run under
    // test.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "JCCOST", {}, 1});
    EXPECT_FALSE(PrintJCCostProblems(company.session(), &output).failed());
    data::disarmFault();
    // Both rows print, since the list does not depend on the write succeeding. The failed row also
    // does not undo the other: row 2 keeps its repair.
    EXPECT_EQ(printedLines().size(), 2u);
    EXPECT_EQ(std::string(costLine(1).JobID.clip()), "J-999");
    EXPECT_EQ(std::string(costLine(2).JobID.clip()), "J-300");
}

} // namespace job_cost_repair_lists_test
} // namespace corlane::cormisc::testing
