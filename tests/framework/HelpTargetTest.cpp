#include "framework/HelpTarget.h"

#include <gtest/gtest.h>

namespace corlane::fw {
namespace {

TEST(HelpTargetTest, ThePageBesideTheHelpFileWinsOverTheTopic)
{
    struct Case {
        std::string helpFile;
        std::string topic;
        std::string page;
        std::string target;
    };
    // The last row shows that an empty help file gives an empty target even when both a topic and
    // a page are named.
    const Case cases[] = {
        {"/opt/corlane/help/Corlane.htm", "PostingControl", "", "file:///opt/corlane/help/Corlane.htm#PostingControl"},
        {"/opt/corlane/help/Corlane.htm", "OVViewARCust", "html/OV_Accounts_Receivable.htm#ov_view_customer_button",
         "file:///opt/corlane/help/html/OV_Accounts_Receivable.htm#ov_view_customer_button"},
        {"https://help.example.com/corlane/index.htm", "BrowsePostingErrors", "",
         "https://help.example.com/corlane/index.htm#BrowsePostingErrors"},
        {"https://help.example.com/corlane/index.htm", "", "html/UT_Purge_History.htm",
         "https://help.example.com/corlane/html/UT_Purge_History.htm"},
        {"/opt/corlane/help/Corlane.htm", "", "", "file:///opt/corlane/help/Corlane.htm"},
        {"", "PostingControl", "html/UT_Purge_History.htm", ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(helpTarget(test.helpFile, test.topic, test.page), test.target) << test.topic << " " << test.page;
}

} // namespace
} // namespace corlane::fw
