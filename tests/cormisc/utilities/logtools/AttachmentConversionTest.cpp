// The conversion of archived documents into their rows: attachments by their member name in
// "Doc" archives, posting reports in "PLG" archives, archives left as they were, and the
// documents that could not be moved reported.

#include "cormisc/utilities/logtools/LogToolsCompany.h"
#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cordata/tables/IMAGES.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/AttachmentConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace attachment_conversion_test {

// Google Test builds a new fixture for each test, so each one starts with its own company, user,
// tables and archive folder. Image ids and archive names can therefore be reused between tests.
class AttachmentConversionTest : public ::testing::Test {
protected:
    // Leaves Document unset, so any bytes that documentOf finds later were put there by the
    // conversion.
    void addImage(std::int32_t id, const char* file)
    {
        company.add<data::IMAGES>([&](data::IMAGES::Record& image) {
            image.RecordID = id;
            image.Type = "GLTrans";
            image.Filename = file;
        });
    }

    // Reads the row afresh by its key, so the test sees what the run stored. The check is an
    // EXPECT because ASSERT needs a function that returns void; a failed fetch is recorded and the
    // function still returns.
    std::string documentOf(std::int32_t id)
    {
        data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
        images.clear();
        images.rec().RecordID = id;
        EXPECT_EQ(images.fetch(data::IMAGES::KeyRecordID), 0);
        return images.rec().Document;
    }

    LogToolsCompany company;
};

TEST_F(AttachmentConversionTest, DocumentsMoveIntoTheirRowsByTheirArchivesAndMemberNames)
{
    // The ids lie on both sides of an archive boundary. The expected archive is the id divided by
    // 100: 99 gives Doc000000, while 100 and 199 both give Doc000001.
    addImage(99, "/scans/ticket.jpeg");
    // Only the last extension counts: "report.final.pdf" with id 100 is looked up as
    // "00000100.pdf". The next image has no extension, so its member is the bare "00000199" with
    // no dot.
    addImage(100, "/scans/report.final.pdf");
    addImage(199, "/scans/noextension");
    company.addToArchive("Doc000000.tps", "00000099.jpeg", "jpeg bytes of 99");
    company.addToArchive("Doc000001.tps", "00000100.pdf", "pdf bytes of 100");
    company.addToArchive("Doc000001.tps", "00000199", "bytes of 199");
    company.add<data::POSTLOG>([](data::POSTLOG::Record& row) {
        // Replaces the number that add() primed, so that the posting falls into PLG000001 by the
        // same division by 100. Its member is found by the confirmation number, not by the id.
        row.RecordID = 100;
        row.Type = "P";
        row.ConfirmationNo = "24B5E07ZQ";
    });
    // A row of type "B" with no archive member. It must count neither as moved nor as not moved.
    company.add<data::POSTLOG>([](data::POSTLOG::Record& row) {
        row.RecordID = 101;
        row.Type = "B";
    });
    company.addToArchive("PLG000001.tps", "24B5E07ZQ.pdf", "the posting's report");
    // Taken before the run and compared afterwards, to prove that documents are copied out and the
    // archive keeps its exact bytes.
    const std::string docArchive = bytesOf(company.dataFolder() / "Doc000001.tps");
    AttachmentConversionRun run(company.session());
    ASSERT_TRUE(run.run());
    // Three images and one posting report.
    EXPECT_EQ(run.moved(), 4);
    EXPECT_TRUE(run.notMoved().empty());
    EXPECT_EQ(documentOf(99), "jpeg bytes of 99");
    EXPECT_EQ(documentOf(100), "pdf bytes of 100");
    EXPECT_EQ(documentOf(199), "bytes of 199");
    data::Table<data::POSTLOG>& log = company.session().access<data::POSTLOG>();
    log.clear();
    log.rec().RecordID = 100;
    ASSERT_EQ(log.fetch(data::POSTLOG::KeyRecordID), 0);
    EXPECT_EQ(log.rec().Report, "the posting's report");
    EXPECT_EQ(bytesOf(company.dataFolder() / "Doc000001.tps"), docArchive);
    EXPECT_EQ(run.progress().percent(), 100.0);
    EXPECT_TRUE(company.messages().shown().empty());
}

TEST_F(AttachmentConversionTest, ADocumentNotFoundIsReportedAndTheOthersStillMove)
{
    addImage(5, "/scans/lost.pdf");
    addImage(6, "/scans/found.pdf");
    company.addToArchive("Doc000000.tps", "00000006.pdf", "found");
    // The message names the row by its id, then the member and the archive that were searched,
    // here id 5, "00000005.pdf" and Doc000000. It is scripted before the run because the run
    // itself shows it.
    company.messages().expect("1 document(s) could not be moved into their rows:|Images 5: 00000005.pdf in Doc000000.tps",
                              "OK");
    AttachmentConversionRun run(company.session());
    // A document that was not found does not make the run fail: it still returns true.
    ASSERT_TRUE(run.run());
    EXPECT_EQ(documentOf(6), "found");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(AttachmentConversionTest, AUserWithoutTheRestoreRightConvertsNothing)
{
    addImage(6, "/scans/found.pdf");
    company.addToArchive("Doc000000.tps", "00000006.pdf", "found");
    // LogToolsCompany gives the user this right, so the test has to take it away.
    company.changeUser([](data::USERFILE::Record& user) { user.RestoreData = 0; });
    company.messages().expect("You do not have the right to restore data.", "OK");
    EXPECT_FALSE(AttachmentConversionRun(company.session()).run());
    // The archive does hold this member, so an empty document shows that the refusal came before
    // anything was moved.
    EXPECT_EQ(documentOf(6), "");
}

TEST_F(AttachmentConversionTest, EmptyTablesEndWithoutAStep)
{
    AttachmentConversionRun run(company.session());
    ASSERT_TRUE(run.run());
    // With nothing to do the percentage stays at 0.0, although the run succeeds; it does not jump
    // to 100.0 as after a run with work.
    EXPECT_EQ(run.progress().percent(), 0.0);
}

} // namespace attachment_conversion_test
} // namespace corlane::cormisc::testing
