// The G/L summary of a posting: its title by journal kind, where each line's cost went, the header
// from the posted group or from the line, the totals, a payroll line the user may not see, the
// read-only refusal and the attachments a user adds.

#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/overview/accounting/GLJournal.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace corlane::cormisc::drilldowntest {

struct TitleCase {
    const char* journalId;
    const char* title;
};

class GLJournalTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(GLJournalTitleTest, NamesThePostingByItsJournalKind)
{
    EXPECT_EQ(glJournalTitle(GetParam().journalId, 1234), GetParam().title);
}

// X/Y is a kind without a name of its own and gets the plain title. The texts are compared
// exactly, down to the two blanks in the inventory title.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GLJournalTitleTest,
    ::testing::Values(TitleCase{"G/J", "General Ledger Summary of General Ledger Posting (Journal No. 1234)"},
                      TitleCase{"A/P", "General Ledger Summary of Accounts Payable Posting (Journal No. 1234)"},
                      TitleCase{"S/J", "General Ledger Summary of Receivables Posting (Journal No. 1234)"},
                      TitleCase{"C/R", "General Ledger Summary of Receipts Posting (Journal No. 1234)"},
                      TitleCase{"P/R", "General Ledger Summary of Payroll Posting (Journal No. 1234)"},
                      TitleCase{"I/N", "General Ledger Summary of Inventory  Posting (Journal No. 1234)"},
                      TitleCase{"E/C", "General Ledger Summary of Equipment Usage Log Posting (Journal No. 1234)"},
                      TitleCase{"J/C", "General Ledger Summary of Job Closing Posting (Journal No. 1234)"},
                      TitleCase{"X/Y", "General Ledger Summary of Posting (Journal No. 1234)"}));

// Works from the same kind letters as glDetailSubsidiary but spells them out, takes one more part
// after the job's code, and answers "None" where that function gives an empty text.
TEST(GLJournalDisbursementTest, NamesTheJobOrEquipmentLineElseNone)
{
    EXPECT_EQ(glJournalDisbursement("J", "2603      ", "0100      ", "L", "001", "CO-7      ", "", ""),
              "Job 2603 0100L001 CO-7");
    // The separator before the last part stays even when that part is empty, so this text ends in
    // a blank.
    EXPECT_EQ(glJournalDisbursement("J", "2603", "0100", " ", "   ", "", "", ""), "Job 2603 0100 ");
    EXPECT_EQ(glJournalDisbursement("E", "", "", "", "", "", "DOZER-1   ", "FUEL"), "Equipment DOZER-1 FUEL");
    // A filled job field does not count without the kind J.
    EXPECT_EQ(glJournalDisbursement("N", "2603", "", "", "", "", "", ""), "None");
    EXPECT_EQ(glJournalDisbursement(" ", "", "", "", "", "", "", ""), "None");
}

class GLJournalTest : public ::testing::Test {
protected:
    data::testing::TestCompany company;
    DrillDownCompany rows{company};
};

// The header comes from the GLTGRPP row whose GroupID the lines carry, while the rows and totals
// come from the lines of journal 1234.
TEST_F(GLJournalTest, TakesTheHeaderFromThePostedGroupAndTotalsEverySide)
{
    data::GLTGRPP::Record group{};
    group.GroupID = 7;
    group.FISCALPERIOD = 3;
    group.FPLabel = "P3";
    // One day before the March 10 that line() gives each line, so the header's date tells which
    // source it was taken from.
    group.DATE = makeDate(3, 9, 2027);
    group.JournalID = "G/J";
    group.JOURNALNO = 1234;
    group.Description = "March accruals";
    insertRow<data::GLTGRPP>(company.session(), group);
    rows.addLine({.id = 10, .journalNo = 1234, .account = "6100", .side = "D", .amount = "0.10", .group = 7});
    rows.addLine({.id = 11, .journalNo = 1234, .account = "6100", .side = "D", .amount = "0.20", .group = 7});
    rows.addLine({.id = 12, .journalNo = 1234, .account = "2000", .side = "C", .amount = "0.30", .group = 7});
    // Belongs to journal 99 on an account that journal 1234 also uses. If it were counted, the
    // credits would be 8.30 instead of 0.30.
    rows.addLine({.id = 13, .journalNo = 99, .account = "2000", .side = "C", .amount = "8.00"});
    GLJournal journal;
    ASSERT_EQ(loadGLJournal(company.session(), 1234, 11, journal), 0);
    EXPECT_TRUE(journal.header.fromGroup);
    EXPECT_EQ(journal.header.description, "March accruals");
    EXPECT_EQ(journal.header.date, makeDate(3, 9, 2027));
    ASSERT_EQ(journal.rows.size(), 3u);
    EXPECT_EQ(journal.highlighted, 1u);
    // Summed as decimals: 0.10 + 0.20 is 0.30 exactly.
    EXPECT_EQ(journal.totalDebits, money("0.30"));
    EXPECT_EQ(journal.totalCredits, journal.totalDebits);
    EXPECT_EQ(journal.rows[2].credit, money("0.30"));
    // The lines leave their subsidiary kind blank, which reads as "None".
    EXPECT_EQ(journal.rows[0].disbursement, "None");
}

// The lines carry group 3, but no GLTGRPP row with that id is stored, so the header falls back to
// the line for the journal and period.
TEST_F(GLJournalTest, ALineWithoutGroupGivesTheHeaderFromTheLineAndLineZeroTheFirstRow)
{
    rows.addLine({.id = 20, .period = 5, .journalId = "A/P", .journalNo = 55, .group = 3});
    rows.addLine({.id = 21, .period = 5, .journalId = "A/P", .journalNo = 55, .side = "C", .group = 3});
    GLJournal journal;
    ASSERT_EQ(loadGLJournal(company.session(), 55, 0, journal), 0);
    EXPECT_FALSE(journal.header.fromGroup);
    EXPECT_EQ(journal.header.journalId, "A/P");
    EXPECT_EQ(journal.header.fiscalPeriod, 5);
    EXPECT_EQ(journal.header.description, "");
    // Line id 0 matches neither line, and the highlight rests on the first row.
    EXPECT_EQ(journal.highlighted, 0u);
}

TEST_F(GLJournalTest, APayrollLineOfAnExecutiveIsMaskedForAUserWithoutTheRight)
{
    data::PREMP::Record person{};
    person.EmployeeID = 4;
    person.FullName = "Gail Ostrander";
    person.Executive = 1;
    insertRow<data::PREMP>(company.session(), person);
    // LineRow has no employee or check number, so the record is completed by hand before it is
    // stored.
    data::GLTRANS::Record line = rows.line({.id = 30, .journalId = "P/R", .journalNo = 70});
    line.EmployeeID = 4;
    line.CheckNo = "10101";
    line.Description = "Net pay";
    rows.addLine(line);
    rows.addLine({.id = 31, .journalId = "P/R", .journalNo = 70, .side = "C"});
    GLJournal journal;
    ASSERT_EQ(loadGLJournal(company.session(), 70, 30, journal), 0);
    EXPECT_TRUE(journal.anyMasked);
    EXPECT_TRUE(journal.rows[0].masked);
    // Masking sets a flag and leaves the description as it was, so code that shows the rows has to
    // look at masked itself.
    EXPECT_EQ(journal.rows[0].description, "Net pay");
    EXPECT_FALSE(journal.rows[1].masked);
}

// The first call runs with GLREADONLY still unset and gives no message; the second names the user
// id that DrillDownCompany put into the globals.
TEST_F(GLJournalTest, AReadOnlyUserIsRefusedByName)
{
    EXPECT_FALSE(glReadOnlyRefusal(company.session()));
    company.globals.GLREADONLY = 1;
    const std::optional<Message> refused = glReadOnlyRefusal(company.session());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->caption, "Insufficient Access");
    EXPECT_EQ(refused->text, "User DEM has read only privileges|in the General Ledger module.");
}

// One file gives the singular wording, three the plural; the count itself does not appear in the
// text.
TEST_F(GLJournalTest, TheDropQuestionCountsTheFiles)
{
    EXPECT_EQ(attachDroppedQuestion(1).text, "Would you like to attach this file|to this Journal?");
    EXPECT_EQ(attachDroppedQuestion(3).text, "Would you like to attach these files|to this Journal?");
    EXPECT_EQ(attachDroppedQuestion(3).buttons, "&Yes|&No");
}

// The kind follows from the extension: pdf gives "PDF", jpg gives "Bitmap", and README, having
// none, gives "Other". The caption is the file name without its folder.
TEST_F(GLJournalTest, EachAttachedFileBecomesARowOfTheGroupWithItsKindAndCaption)
{
    company.globals.DATAPATH = company.folders().data.string();
    const std::filesystem::path folder = company.folders().data / "Scans";
    std::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (const char* name : {"invoice 48812.pdf", "photo.jpg", "README"}) {
        std::ofstream(folder / name) << "document";
        files.push_back((folder / name).string());
    }
    GLJournalHeader header;
    // The group id is the one header field set here; it comes back as the NumericID of each stored
    // row.
    header.groupId = 7;
    const std::int32_t last = attachJournalFiles(company.session(), header, files);
    data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
    images.clear();
    images.rec().Type = JournalAttachmentType;
    images.rec().NumericID = 7;
    // Fixes the first two fields of the key, type and group id, so the loop below ends after this
    // group's attachments. Both must be set in the buffer beforehand.
    ASSERT_EQ(images.setPrefix(data::IMAGES::KeyTypeNumericID, 2), 0);
    std::vector<std::pair<std::string, std::string>> found;
    std::int32_t highest = 0;
    while (images.tryNext() == 0) {
        found.emplace_back(images.rec().Caption.str(), images.rec().ImageType.str());
        highest = std::max(highest, images.rec().RecordID);
    }
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"invoice 48812.pdf", "PDF"}, {"photo.jpg", "Bitmap"}, {"README", "Other"}}));
    // The function returns the RecordID of the last row it added. Ids rise in the order of the
    // files, so that is also the highest one found.
    EXPECT_EQ(last, highest);
}

} // namespace corlane::cormisc::drilldowntest
