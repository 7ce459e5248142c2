// The stored posting reports of a journal, run by name on the demonstration company: after a
// posting, `call VIEWPOSTINGREPORTS` with its journal number opens the posting's merged PDF from
// a folder of the user's own (a whole PDF that shows the journal); a journal no posting wrote
// says the reports are not found and opens nothing.

#include "cordata/tables/POSTLOG.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace corlane::host {
namespace payables_posting_reports_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

std::string payablesToolText(const std::string& command, int& status)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

class PayablesPostingReportsCallTest : public ::testing::Test {
protected:
    PayablesPostingReportsCallTest()
    {
        // The user's application-data folder of the runs: inside the test's company.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((company.dataFolder() / "xdg").string()));
    }
    ~PayablesPostingReportsCallTest() override { qunsetenv("XDG_DATA_HOME"); }

    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call"} +
                                   arguments);
    }

    // The journal number of the last posting-log row with a confirmation number.
    std::int64_t lastJournal()
    {
        data::Table<data::POSTLOG>& log = company.program.session().access<data::POSTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        std::int64_t journal = 0;
        log.clear();
        int code = log.setStored();
        while (code == 0 && (code = log.tryNext()) == 0)
            if (!log.rec().ConfirmationNo.str().empty() && log.rec().JournalID != 0)
                journal = log.rec().JournalID;
        return journal;
    }

    HostTestProgram company;
};

TEST_F(PayablesPostingReportsCallTest, TheJournalsStoredReportsOpenWholeFromTheUsersFolder)
{
    const auto [posted, postedOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag", "1", "--answer", "1"});
    ASSERT_EQ(posted, 0) << postedOutput;
    const std::int64_t journal = lastJournal();
    ASSERT_NE(journal, 0);

    const auto [shown, shownOutput] =
        call({"VIEWPOSTINGREPORTS", "--set", QString::fromStdString("DECIMALVARIABLE=" + std::to_string(journal))});
    ASSERT_EQ(shown, 0) << shownOutput;
    const std::string opens = "Desktop opens: ";
    const std::size_t at = shownOutput.find(opens);
    ASSERT_NE(at, std::string::npos) << shownOutput;
    const std::size_t end = shownOutput.find('\n', at);
    const fs::path pdf = shownOutput.substr(at + opens.size(), end - at - opens.size());
    EXPECT_EQ(pdf.parent_path(), company.dataFolder() / "xdg" / "Darnmoor" / "Posting Reports");
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    EXPECT_EQ(fs::status(pdf.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    int status = 0;
    payablesToolText("qpdf --check '" + pdf.string() + "' > /dev/null 2>&1", status);
    EXPECT_EQ(status, 0) << pdf;
    const std::string text = payablesToolText("pdftotext '" + pdf.string() + "' -", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(text.find("General Journal Posting"), std::string::npos) << text;
    EXPECT_NE(text.find("G/J " + std::to_string(journal)), std::string::npos) << text;
}

TEST_F(PayablesPostingReportsCallTest, AnUnknownJournalIsNotFoundAndOpensNothing)
{
    const auto [shown, shownOutput] = call({"VIEWPOSTINGREPORTS", "--set", "DECIMALVARIABLE=987654", "--answer", "1"});
    EXPECT_EQ(shown, 0) << shownOutput;
    EXPECT_NE(shownOutput.find("Posting Reports Not Found"), std::string::npos) << shownOutput;
    EXPECT_NE(shownOutput.find("No posting report information was found for this posting."), std::string::npos);
    EXPECT_EQ(shownOutput.find("Desktop opens:"), std::string::npos) << shownOutput;
}

} // namespace payables_posting_reports_call_test
} // namespace corlane::host
