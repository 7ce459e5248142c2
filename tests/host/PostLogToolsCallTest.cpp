// The posting log's browser on the demonstration company from the command line, as a user who
// opens it first works it: the buttons read the highlighted row and the archives, although the
// station has not read the posting log or its direct-deposit lines before.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class PostLogToolsCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> callBrowser(const std::string& script, const QStringList& more = {})
    {
        const fs::path file = test.dataFolder() / "postlog.txt";
        std::ofstream(file) << script;
        QStringList arguments{"--data", QString::fromStdString(test.dataFolder().string()), "--user", "DEM", "call",
                              "BROWSEPOSTLOG", "--window-script", QString::fromStdString(file.string())};
        arguments += more;
        return testing::runCorlane(arguments);
    }

    HostTestProgram test;
};

TEST_F(PostLogToolsCallTest, TheReportsOfTheTaggedPostingsComeOutOfTheirArchive)
{
    const auto [status, output] = callBrowser("press ?DASTAGALL\npress ?PRINT\nclose\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Posting Reports Not Found"), std::string::npos) << output;
    EXPECT_NE(output.find("Desktop opens: "), std::string::npos) << output;
    EXPECT_NE(output.find("1AP7K2Q41.pdf"), std::string::npos) << output;
}

TEST_F(PostLogToolsCallTest, ViewDetailOpensTheHighlightedPosting)
{
    const auto [status, output] =
        callBrowser("select ?BROWSE:1 1\npress ?CHANGE:2\nclose\nwindow ViewPostLog\nclose\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: ViewPostLog"), std::string::npos) << output;
}

// The newest row is the history move, which left no lines; the check posting below it did.
TEST_F(PostLogToolsCallTest, ViewAchFileOpensTheLinesOfTheHighlightedCheckPostingOrSaysThereAreNone)
{
    const auto [status, output] = callBrowser("select ?BROWSE:1 1\npress \"View ACH File\"\n"
                                              "select ?BROWSE:1 2\npress \"View ACH File\"\nclose\n"
                                              "window BrowsePLDDep\nclose\n",
                                              {"--answer", "1"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("No ACH File information was saved for this posting."), std::string::npos) << output;
    EXPECT_NE(output.find("Window: BrowsePLDDep"), std::string::npos) << output;
}

} // namespace
} // namespace corlane::host
