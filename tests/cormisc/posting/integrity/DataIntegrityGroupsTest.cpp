// The data integrity test's size gate and its three groups: the newest invoice or check against
// the newest journal line that points to such a record and against the newest detail line.

#include "DataIntegrityCompany.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing::integrity_tests {
namespace {

// The passes of a full run in the order they are shown: payables, receivables, payroll, and within
// each group the journal comparison before the detail comparison. The list is compared whole with
// passedSteps(), which adds an entry for each redisplay that has the passed line, so a step left
// out, moved or shown passed twice fails the test.
const std::vector<std::string> allMatched{
    "APInv, GLTrans - Files matched !",   "APDetail, APInv - Files matched !",
    "ARInv, GLTrans - Files matched !",   "ARDetail, ARInv - Files matched !",
    "PRTrans, GLTrans - Files matched !", "PRDetail, PRTrans - Files matched !",
};

TEST(DataIntegrityGateTest, ACompanyBelowTheSizeGateIsNotTested)
{
    IntegrityCompany company;
    // 999 records in each of the four main tables, and a journal line that points past the
    // newest AP invoice, which the payables group would find.
    company.addPlainJournalLines(1, 998);
    company.addJournalLine(999, [](data::GLTRANS::Record& line) { line.APInvoiceID = 5000; });
    // One transaction spans the 2997 inserts below. The journal lines are written before it begins
    // because addPlainJournalLines opens a transaction of its own.
    data::Transaction transaction(company.session());
    ASSERT_EQ(transaction.begin(0, {&data::APINV::def(), &data::ARINV::def(), &data::PRTRANS::def()}), 0);
    for (std::uint32_t id = 1; id <= 999; ++id) {
        company.addAPInvoice(id);
        company.addARInvoice(id, "1.00");
        company.addCheck(id);
    }
    ASSERT_EQ(transaction.commit(), 0);
    // Set to the stop value beforehand, so that the 0 expected below proves that the run itself
    // clears it.
    company.globals().CLOSEALL = 9;

    company.runTest();

    EXPECT_TRUE(company.findings().empty());
    EXPECT_EQ(company.globals().CLOSEALL, 0);
    // runTest sets every group's bit before the run, so an unchanged mask means that no group was
    // marked as failed.
    EXPECT_EQ(company.module().DITPassMask, AllDataIntegrityGroups);
    EXPECT_TRUE(company.passedSteps().empty());
    // While it ran, the first line named the test; afterwards all three lines are blank.
    ASSERT_FALSE(company.shown.empty());
    EXPECT_EQ(company.shown.front().line1, "DATA  INTEGRITY  TEST");
    EXPECT_EQ(company.module().POSTINGMESSAGE1, "");
    EXPECT_EQ(company.module().POSTINGMESSAGE2, "");
    EXPECT_EQ(company.module().POSTINGMESSAGE3, "");
}

TEST(DataIntegrityGateTest, ConsistentDataPassesEveryStepOfEveryGroup)
{
    IntegrityCompany company;
    company.addConsistentData();
    // The journal holds 1003 lines while the other tables hold one record each, so a single table
    // past the gate is enough for the groups to run.
    company.runTest();

    EXPECT_EQ(company.passedSteps(), allMatched);
    EXPECT_TRUE(company.findings().empty());
    EXPECT_EQ(company.module().DITPassMask, AllDataIntegrityGroups);
    EXPECT_EQ(company.globals().CLOSEALL, 0);
    // Sound keys start no build, and the trace, which gets a line when keys are built again, stays
    // empty.
    EXPECT_EQ(company.lastBuildState, KeyBuildState::NotStarted);
    EXPECT_TRUE(company.trace.lines.empty());
    EXPECT_TRUE(company.wasShown("START ACCOUNTS PAYABLE DATA TEST"));
    EXPECT_TRUE(company.wasShown("START ACCOUNTS RECEIVABLE DATA TEST"));
    EXPECT_TRUE(company.wasShown("START PAYROLL DATA TEST"));
}

TEST(DataIntegrityGateTest, OnlyTheSelectedGroupsRunButThePayablesHeadingShowsAlways)
{
    IntegrityCompany company;
    company.addConsistentData();
    // The newest AP invoice is 10, so this line would give finding DIT07 if the payables group
    // were selected. With Receivables alone it must go unnoticed, although the payables heading is
    // still shown.
    company.addJournalLine(1004, [](data::GLTRANS::Record& line) { line.APInvoiceID = 12; });

    company.runTest(DataIntegrityGroup::Receivables);

    EXPECT_TRUE(company.findings().empty());
    EXPECT_TRUE(company.wasShown("START ACCOUNTS PAYABLE DATA TEST"));
    EXPECT_FALSE(company.wasShown("START PAYROLL DATA TEST"));
    EXPECT_EQ(company.passedSteps(),
              (std::vector<std::string>{"ARInv, GLTrans - Files matched !", "ARDetail, ARInv - Files matched !"}));
}

// ---- Findings -----------------------------------------------------------------------------------

struct FindingCase {
    // Also becomes the last part of the test's name, so it must be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    std::function<void(IntegrityCompany&)> change; // applied to the consistent company
    // The complete list in the order found; an empty list means that the change must be passed
    // over.
    std::vector<std::string> findings;
    // The group bits left in DITPassMask. A payables finding takes 1 from 7, a receivables finding
    // 2 and a payroll finding 4, so findings in both payables and receivables leave 7 - 1 - 2 = 4.
    std::uint32_t passMask;
};

// GoogleTest finds this by its name and argument types and prints the case's name on a failure;
// without it the parameter would be printed as raw bytes.
void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

class DataIntegrityFindingTest : public ::testing::TestWithParam<FindingCase> {};

TEST_P(DataIntegrityFindingTest, FindsWhatDoesNotMatch)
{
    const FindingCase& c = GetParam();
    IntegrityCompany company;
    company.addConsistentData();
    // The change comes after the consistent data, so whatever is found stems from the change
    // alone.
    c.change(company);

    company.runTest();

    EXPECT_EQ(company.findings(), c.findings);
    EXPECT_EQ(company.module().DITPassMask, c.passMask);
    // A finding is no stop: the posting goes on and lists it.
    EXPECT_EQ(company.globals().CLOSEALL, 0);
}

using Line = data::GLTRANS::Record;

INSTANTIATE_TEST_SUITE_P(
    Cases, DataIntegrityFindingTest,
    ::testing::Values(
        FindingCase{"APInvoicesMissingWithNoJournalLine",
                    [](IntegrityCompany& c) {
                        c.removeRows(data::APINV::def());
                        c.removeJournalLine(1001);
                    },
                    {"Error: DIT01 - APInv file is missing!"}, 6},
        FindingCase{"APInvoicesMissingYetAJournalLinePointsToOne",
                    [](IntegrityCompany& c) { c.removeRows(data::APINV::def()); },
                    {"Error: DIT03 - APInv file is missing yet GLTrans record1001 has GLT:APInvoiceID=10"}, 6},
        FindingCase{"OnlyAnInstantCheckPointsToAnAPInvoice",
                    [](IntegrityCompany& c) {
                        c.removeJournalLine(1001);
                        c.addJournalLine(1004, [](Line& line) {
                            line.APInvoiceID = 10;
                            line.Description = "   Instant Check 4471";
                        });
                    },
                    {"Error: DIT05 - GLTrans Error33, Missing GLTrans Records. Lost GLT:APInvoiceID=10"}, 6},
        FindingCase{"NewestAPInvoiceWithoutJournalLine",
                    [](IntegrityCompany& c) {
                        c.addAPInvoice(11);
                        // The detail keeps the second comparison matched, 11 against 11, so that
                        // only the journal, whose newest pointer is still 10, falls short.
                        c.addAPDetail(11);
                    },
                    {"Error: DIT06 - Missing GLTrans Records. Can't locate record where GLT:APInvoiceID=11"}, 6},
        FindingCase{"NewestAPInvoiceApprovedForZeroNeedsNoJournalLine",
                    [](IntegrityCompany& c) {
                        // The same data as the case before except for the approved amount, so the
                        // amount alone decides that no journal line is needed.
                        c.addAPInvoice(11, "N", "0");
                        c.addAPDetail(11);
                    },
                    {}, 7},
        // The receivables group still runs after a payables finding: it finds its own.
        FindingCase{"JournalLinePointsPastTheNewestAPInvoiceAndAnARDetailIsMissing",
                    [](IntegrityCompany& c) {
                        c.addJournalLine(1004, [](Line& line) { line.APInvoiceID = 12; });
                        // Invoice 21 gets its journal line but no detail. The receivables journal
                        // comparison therefore matches at 21, and the detail comparison finds 20
                        // as the newest, which gives DIT18.
                        c.addARInvoice(21, "100.00");
                        c.addJournalLine(1005, [](Line& line) { line.ARInvoiceID = 21; });
                    },
                    {"Error: DIT07 - Missing APInv Records. Can't locate APInv record where GLT:APInvoiceID=12",
                     "Error: DIT18 - Missing ARDetail Record linked to ARI:InvoiceID=21 (found ARD:InvoiceID=20)"},
                    4},
        FindingCase{"NewestAPInvoiceWithoutDetail",
                    [](IntegrityCompany& c) {
                        c.addAPInvoice(11);
                        // With this line the journal comparison matches at 11 and the run reaches
                        // the detail comparison, where the newest detail is still that of invoice
                        // 10.
                        c.addJournalLine(1004, [](Line& line) { line.APInvoiceID = 11; });
                    },
                    {"Error: DIT08b - Missing APDetail Records. Can't locate APDetail record where "
                     "APD:InvoiceID=11"},
                    6},
        FindingCase{"ServiceAndRetentionInvoicesWithoutDetailArePassedOver",
                    [](IntegrityCompany& c) {
                        // Neither type needs a detail line. Once 12 and 11 are passed over,
                        // invoice 10 of type N is the newest left, and it matches the newest
                        // detail.
                        c.addAPInvoice(11, "S");
                        c.addAPInvoice(12, "R");
                        c.addJournalLine(1004, [](Line& line) { line.APInvoiceID = 12; });
                    },
                    {}, 7},
        FindingCase{"APDetailOfAnInvoiceThatIsMissing", [](IntegrityCompany& c) { c.addAPDetail(15); },
                    {"Error: DIT09 - Missing APInv Records. Can't locate APInv record where APD:InvoiceID=15"}, 6},
        FindingCase{"ARInvoicesMissingYetAJournalLinePointsToOne",
                    [](IntegrityCompany& c) { c.removeRows(data::ARINV::def()); },
                    {"Error: DIT12 - ARInv file is missing yet GLTrans record1002 has GLT:ARInvoiceID=20"}, 5},
        FindingCase{"CashSaleLinesArePassedOver",
                    [](IntegrityCompany& c) {
                        // Invoice 22 does not exist and lies past the newest, 20, so this line
                        // would be a mismatch if its journal were not C/S.
                        c.addJournalLine(1004, [](Line& line) {
                            line.ARInvoiceID = 22;
                            line.JournalID = "C/S";
                        });
                    },
                    {}, 7},
        FindingCase{"ARInvoiceOfChargesOnlyWithoutDetailIsPassedOver",
                    [](IntegrityCompany& c) {
                        // Freight 20.00 and tax 30.00 make up the whole amount of 50.00. Nothing
                        // is left for a detail line to carry, so none is missed.
                        c.addARInvoice(21, "50.00", 1, "20.00", "30.00");
                        c.addJournalLine(1004, [](Line& line) { line.ARInvoiceID = 21; });
                    },
                    {}, 7},
        FindingCase{"ARDetailOfAnInvoiceThatIsMissing", [](IntegrityCompany& c) { c.addARDetail(25); },
                    {"Error: DIT19 - Missing ARInv Record linked to ARD:InvoiceID=25 (found ARI:InvoiceID=20)"}, 5},
        FindingCase{"NewestCheckWithoutJournalLine",
                    [](IntegrityCompany& c) {
                        c.addCheck(31);
                        // Keeps the detail comparison matched at 31, so that only the missing
                        // journal line is found.
                        c.addPayDetail(31);
                    },
                    {"Error: DIT25 - Missing GLTrans Records. Can't locate record where GLT:PRTransIID=31"}, 3},
        FindingCase{"JournalLinePointsPastTheNewestCheck",
                    [](IntegrityCompany& c) {
                        c.addJournalLine(1004, [](Line& line) { line.PRTransIID = 35; });
                    },
                    {"Error: DIT26 - Missing PRTrans Records. Can't locate PRTrans record where GLT:PRTransIID=35"},
                    3},
        FindingCase{"NoPayDetailAtAll", [](IntegrityCompany& c) { c.removeRows(data::PRDETAIL::def()); },
                    {"Error: DIT27 - PRDetail Read Error33, validating PRDetail record with PRTR:TransID=30"}, 3},
        // Without a journal line of a check the comparison with the journal is skipped, and the
        // detail comparison still finds its mismatch.
        FindingCase{"NoJournalLineOfACheck",
                    [](IntegrityCompany& c) {
                        c.removeJournalLine(1003);
                        // The newest detail names check 33 while the newest check is 30.
                        c.addPayDetail(33);
                    },
                    {"Error: DIT29 - Missing PRTrans Records. Can't locate PRTrans record where PRTR:TransID=33"},
                    3}),
    [](const ::testing::TestParamInfo<FindingCase>& param) { return std::string(param.param.name); });

TEST(DataIntegrityPayrollTest, WithoutAJournalLineOfACheckOnlyTheDetailIsCompared)
{
    IntegrityCompany company;
    company.addConsistentData();
    // Unlike the case of a newest check without its line, where check 30 still has one, no journal
    // line points to any check now. That is no finding: the journal step is left out and shows no
    // pass. The 1002 lines that remain are still past the size gate.
    company.removeJournalLine(1003);

    company.runTest(DataIntegrityGroup::Payroll);

    EXPECT_TRUE(company.findings().empty());
    EXPECT_EQ(company.passedSteps(), (std::vector<std::string>{"PRDetail, PRTrans - Files matched !"}));
    EXPECT_EQ(company.module().PERCENTCOMPLETE, Decimal(0));
}

TEST(DataIntegrityPayrollTest, ShowsTheNewestCheckWhileItSearchesTheJournal)
{
    IntegrityCompany company;
    company.addConsistentData();

    company.runTest(DataIntegrityGroup::Payroll);

    bool seen = false;
    // Both texts must stand in the same state of the lines, which wasShown cannot tell because it
    // looks at the third line only. The 30 and the 8 are the TransID and PaidJournalNo that
    // addCheck writes.
    for (const ShownLines& lines : company.shown)
        seen = seen || (lines.line2 == "PRTR:TransID = 30  ---  PRTR:PostedJournalNo=8" &&
                        lines.line3 == "--- Search GLTrans ---");
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace corlane::cormisc::testing::integrity_tests
