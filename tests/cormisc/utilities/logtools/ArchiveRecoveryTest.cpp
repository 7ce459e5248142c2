// The repair of a module's document archive and the restore of an unposted batch from its
// automatic backup.

#include "cormisc/utilities/logtools/LogToolsCompany.h"
#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cormisc/utilities/logtools/BatchFileRecovery.h"
#include "cormisc/utilities/logtools/DocumentArchiveRepair.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace archive_recovery_test {

// Damages or removes files in a company's data folder and checks that the tools bring back what
// they can, or leave the rest as it stands. The archive tests write raw bytes over a document
// file, call the repair and let the unzip program judge the result. The batch tests build on a
// fixture that backs up two invoices with their lines and then loses one live invoice, so a
// restore shows in the row counts. In both, the messages expected are queued before the call that
// shows them.
TEST(DocumentArchiveRepairTest, ALostDirectoryKeepsTheSoundMembersThatUnzipThenFindsSound)
{
    LogToolsCompany company;
    company.addToArchive("APDoc.tps", "00000001.pdf", std::string(4000, 'a') + "first document");
    company.addToArchive("APDoc.tps", "00000002.txt", "second document");
    const std::filesystem::path archive = company.dataFolder() / "APDoc.tps";
    std::string bytes = bytesOf(archive);
    // The signature of an entry in a ZIP file's central directory. The members themselves stand
    // before it, so cutting the file here loses the directory and keeps their data.
    const std::size_t directory = bytes.find("PK\x01\x02");
    ASSERT_NE(directory, std::string::npos);
    writeFile(archive, bytes.substr(0, directory) + "lost");
    company.messages().expect("The document file has been successfully repaired.", "OK");
    ASSERT_TRUE(repairDocumentArchive(company.session(), "APDoc"));
    // unzip -t reads every member and checks its checksum; exit status 0 means that it found no
    // error.
    EXPECT_EQ(exitStatusOf("unzip -t '" + archive.string() + "'"), 0);
    EXPECT_EQ(commandOutput("unzip -p '" + archive.string() + "' 00000002.txt"), "second document");
    EXPECT_EQ(company.messages().shown().at(0).caption, "Document File Repair Complete");
}

TEST(DocumentArchiveRepairTest, AFailedRepairLeavesTheArchiveByteForByte)
{
    LogToolsCompany company;
    const std::filesystem::path archive = company.dataFolder() / "GLDoc.tps";
    // No member can be found in this text, so the repair has nothing to build a new archive from.
    writeFile(archive, "nothing of a zip archive in here");
    company.messages().expect("has been encountered while|attempting to repair this document file.", "OK");
    EXPECT_FALSE(repairDocumentArchive(company.session(), "GLDoc"));
    EXPECT_EQ(company.messages().shown().at(0).caption, "Document File Repair Unsuccessful");
    // Compared with the full text, so a shortened or partly rewritten file would be noticed.
    EXPECT_EQ(bytesOf(archive), "nothing of a zip archive in here");
}

TEST(DocumentArchiveRepairTest, NoModuleOrNoArchiveIsToldAndCreatesNothing)
{
    LogToolsCompany company;
    // Queued in the order of the two calls below.
    company.messages().expect("Please select a module.", "OK");
    company.messages().expect("No attachments exist for this module.", "OK");
    EXPECT_FALSE(repairDocumentArchive(company.session(), ""));
    EXPECT_FALSE(repairDocumentArchive(company.session(), "PRDoc"));
    // Looking for an archive must not leave an empty one behind, which a later call would take for
    // attachments.
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / "PRDoc.tps"));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// After the set-up, each backup holds two rows, while the live tables hold one invoice and two
// lines.
class BatchRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addInvoice("1");
        addInvoice("2");
        std::string why;
        // The backups are written while both invoices are still there; the removal below must come
        // after them.
        ASSERT_EQ(writeBatchBackup(company.session().company(), data::APINVB::def(),
                                   company.dataFolder() / "APInvBBak.tps", why), 0) << why;
        ASSERT_EQ(writeBatchBackup(company.session().company(), data::APDETB::def(),
                                   company.dataFolder() / "APDetBBak.tps", why), 0) << why;
        // The live invoices change after the backup: one is lost.
        data::Table<data::APINVB>& invoices = company.session().access<data::APINVB>();
        // Goes through the table in stored order, so next() gives the first row without a key
        // being set.
        invoices.setStored();
        ASSERT_EQ(invoices.next(), 0);
        ASSERT_EQ(invoices.remove(), 0);
        // Done last, because writing the file would set its time anew. Only the invoice backup is
        // dated, and that is the date the question shows.
        backedUpOn(company.dataFolder() / "APInvBBak.tps", 2024, 6, 3, 17, 30);
    }

    void addInvoice(const char* batch)
    {
        // The invoice goes first: the line takes its InvoiceID from the invoice record still in
        // the session's buffer.
        company.add<data::APINVB>([&](data::APINVB::Record& invoice) { invoice.BatchNo = batch; });
        company.add<data::APDETB>([&](data::APDETB::Record& line) {
            line.InvoiceID = company.session().rec<data::APINVB>().RecordID;
        });
    }

    // The file's last-written time set to a local date and time.
    static void backedUpOn(const std::filesystem::path& file, int year, int month, int day, int hour, int minute)
    {
        std::tm local{};
        // tm_year counts from 1900 and tm_mon from 0, so June 2024 is stored as 124 and 5.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        // -1 leaves it to mktime to find out whether daylight saving time holds on that date.
        local.tm_isdst = -1;
        // utimensat takes the access time first and the modification time second; both get the
        // same moment.
        const std::array<timespec, 2> times{timespec{std::mktime(&local), 0}, timespec{std::mktime(&local), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times.data(), 0), 0);
    }

    std::int64_t invoices() { return company.session().access<data::APINVB>().records(); }

    LogToolsCompany company;
};

TEST_F(BatchRecoveryTest, TheQuestionNamesTheBackupsDayAndYesRestoresBothTables)
{
    // June 3, 2024 was a Monday, and 17:30 is told as 5:30pm.
    company.messages().expect("AP Invoices were last automatically backed up|on Monday, June 3 at 5:30pm.||"
                              "Do you wish to recover these invoices?",
                              "Yes");
    company.messages().expect("Process Complete.", "OK");
    ASSERT_TRUE(recoverBatchFiles(company.session(), BatchKind::APInvoices));
    // The live table held one invoice and the backup two. A result of 2, not 3, shows that the
    // restore replaces the rows and does not add to them; the lines stay at 2 in the same way.
    EXPECT_EQ(invoices(), 2);
    EXPECT_EQ(company.session().access<data::APDETB>().records(), 2);
    EXPECT_EQ(company.messages().shown().at(0).caption, "Recover Invoices?");
    EXPECT_EQ(company.messages().remaining(), 0u);
    // The backups were only read: nothing of SQLite's own stays beside them.
    for (const auto& entry : std::filesystem::directory_iterator(company.dataFolder()))
        EXPECT_EQ(entry.path().filename().string().find("Bak.tps-"), std::string::npos) << entry.path();
}

TEST_F(BatchRecoveryTest, NoAMissingOrUnreadableSecondBackupChangeNothing)
{
    const std::string backup = bytesOf(company.dataFolder() / "APDetBBak.tps");
    // Part of the text is enough to match: the test above expects the same question with its date.
    company.messages().expect("Do you wish to recover these invoices?", "No");
    EXPECT_FALSE(recoverBatchFiles(company.session(), BatchKind::APInvoices));
    EXPECT_EQ(invoices(), 1);
    // The invoice backup is still whole. With its partner missing, the restore stops before the
    // question, so only the error message is queued.
    std::filesystem::remove(company.dataFolder() / "APDetBBak.tps");
    company.messages().expect("The backup is incomplete or cannot be read", "OK");
    EXPECT_FALSE(recoverBatchFiles(company.session(), BatchKind::APInvoices));
    writeFile(company.dataFolder() / "APDetBBak.tps", "damaged");
    company.messages().expect("The backup is incomplete or cannot be read", "OK");
    EXPECT_FALSE(recoverBatchFiles(company.session(), BatchKind::APInvoices));
    // Still 1 after a refusal and two failures: the good invoice backup is not restored by itself
    // when the one for the lines cannot be read.
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(BatchRecoveryTest, AMissingBackupNamesWhatWasLookedFor)
{
    // The fixture has backups of AP invoices only, and these do not count for the other two kinds.
    // The wording follows the kind asked for, invoices or timesheets.
    company.messages().expect("No backup of unposted invoices was found. |Recovery is not possible.", "OK");
    company.messages().expect("No backup of unposted timesheets was found. |Recovery is not possible.", "OK");
    EXPECT_FALSE(recoverBatchFiles(company.session(), BatchKind::ARInvoices));
    EXPECT_FALSE(recoverBatchFiles(company.session(), BatchKind::PRTimesheets));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace archive_recovery_test
} // namespace corlane::cormisc::testing
