// The account reconciliation file of the checks that paid invoices at entry: the AP invoice
// posting's check register (alone or as a group of the combined report) stages it, and it is put
// in place, with its archive copy, only once the run is committed; a preview or an undone run
// leaves no file and every table as it was.

#include "APCheckCompany.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* APCompleted = "Accounts Payable posting process is completed.";
constexpr const char* APPreviewCompleted = "Accounts Payable posting preview is completed.";

// The end of the run as the program has it, noting whether a watched file was already in the
// bank's folder when the run log was stored, just before the commit.
class InvoiceRunEndings : public CheckRunEndings {
public:
    int addPostError(PostingRun& run) override
    {
        for (const fs::path& file : watched)
            filesBeforeCommit = filesBeforeCommit || fs::exists(file);
        return CheckRunEndings::addPostError(run);
    }
};

// A company whose AP batch 2 holds invoice H-6 of 125.00, paid on delivery by hand check 7001
// from account 1000 (or, without `paidAtEntry`, left open), and the posting of that batch.
class PaidAtEntryRun {
public:
    explicit PaidAtEntryRun(bool paidAtEntry = true)
    {
        company.addBatch(2);
        data::APINVB::Record& invoice = company.addInvoice(6, 2, 501, "H-6", "125.00");
        if (paidAtEntry) {
            invoice.PayStatusFlag = "P";
            invoice.Prepaid = 1;
            invoice.CheckNo = "7001";
            invoice.CheckingAccount = "1000";
        }
        company.APRunCompany::saveInvoice(); // the batch invoice
        company.addLine(61, 6, "5100", "125.00");
        if (paidAtEntry) {
            company.addPayment(1, 6, "125.00");
            company.addLineShare(1, 61, 1, "125.00");
        }
        company.tag(2);
    }

    // The layout of account 1000 that asks for a file at every check run, with a file total
    // record (count and total); `handChecks` takes handwritten checks into the file.
    fs::path addLayout(bool handChecks)
    {
        const fs::path file = company.addReconciliationLayout();
        data::Table<data::JCLIMITS>& limits = company.session().access<data::JCLIMITS>();
        limits.rec().TYPES = handChecks ? 1 : 0;
        limits.rec().TYPEM = 1;
        limits.rec().LAYOUT = ">CKN010LSN>AMT010RZN#R3>CNT003RZN>F_T010RZN";
        EXPECT_EQ(limits.tryUpdate(), 0);
        endings.watched = {file};
        return file;
    }

    void post(int separateReports, std::uint8_t preview = 0)
    {
        company.globals().SEPARATEPOSTINGREPORTS = static_cast<std::uint8_t>(separateReports);
        company.globals().POSTTYPE = PostType::APInvoices;
        company.module.PreviewMode = preview;
        company.run = company.newRun();
        ScriptedRunControl control(endings);
        APposting(*company.run, control);
    }

    APCheckCompany company;
    InvoiceRunEndings endings;
};

TEST(APPaidAtEntryFilesTest, TheHandChecksFileAppearsAfterTheCommitOnlyWithEitherReport)
{
    struct Case {
        const char* name;
        int separateReports;
        bool handChecks;
        const char* file;
    };
    for (const Case& c : std::vector<Case>{
             {"check register", 1, true, "7001      0000012500\r\n0010000012500\r\n"},
             {"combined report", 0, true, "7001      0000012500\r\n0010000012500\r\n"},
             // A layout without handwritten checks: the account's file holds its total alone.
             {"no handwritten checks", 1, false, "0000000000000\r\n"}}) {
        SCOPED_TRACE(c.name);
        PaidAtEntryRun posting;
        const fs::path file = posting.addLayout(c.handChecks);
        posting.company.port().expect(APCompleted, "Finish");

        posting.post(c.separateReports);

        EXPECT_EQ(posting.company.run->runState, RunState::WentThrough);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(testsupport::readBytes(file), c.file);
        EXPECT_EQ(testsupport::entriesOf(file.parent_path()).size(), 2u) << "the file and its archive copy";
        EXPECT_FALSE(posting.endings.filesBeforeCommit) << "nothing reached the bank before the commit";
        EXPECT_EQ(posting.company.run->ReconciliationFiles, nullptr);
    }
}

TEST(APPaidAtEntryFilesTest, PreviewAndUndoLeaveNoFileAndEveryTableAsItWas)
{
    struct Case {
        const char* name;
        int separateReports;
        std::uint8_t preview;
        const char* question;
    };
    for (const Case& c : std::vector<Case>{{"undo, check register", 1, 0, APCompleted},
                                           {"undo, combined report", 0, 0, APCompleted},
                                           {"preview, check register", 1, 1, APPreviewCompleted},
                                           {"preview, combined report", 0, 1, APPreviewCompleted}}) {
        SCOPED_TRACE(c.name);
        PaidAtEntryRun posting;
        const fs::path file = posting.addLayout(true);
        const std::vector<std::string> before = posting.company.postingTables();
        posting.company.port().expect(c.question, "Undo");

        posting.post(c.separateReports, c.preview);

        EXPECT_EQ(posting.company.postingTables(), before);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(fs::is_empty(file.parent_path()));
    }
}

TEST(APPaidAtEntryFilesTest, ABatchWithoutAnInvoicePaidAtEntryMakesNoFile)
{
    for (const int separate : {1, 0}) {
        SCOPED_TRACE(separate);
        PaidAtEntryRun posting(false);
        const fs::path file = posting.addLayout(true);
        posting.company.port().expect(APCompleted, "Finish");

        posting.post(separate);

        EXPECT_EQ(posting.company.run->runState, RunState::WentThrough);
        EXPECT_TRUE(fs::is_empty(file.parent_path()));
    }
}

} // namespace
} // namespace corlane::cormisc::testing
