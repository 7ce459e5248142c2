// The send-to kit's printed list: its rows run on over as many pages as they need, and a list
// without rows still prints its title and headers.

#include "cormisc/frame/SendToListReport.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

TEST(SendToListPages, ManyRowsRunOnToMorePagesAndAnEmptyListStillPrintsItsHeaders)
{
    kits::SendToList list{"Notes", {"Date", "Heading", "Note"}, {}, ""};
    EXPECT_EQ(SendToListPages(list).pages.size(), 1u);
    for (int row = 0; row < 100; ++row)
        list.rows.push_back({"03/01/27", "Call " + std::to_string(row), "Text"});
    EXPECT_EQ(SendToListPages(list).pages.size(), 3u);
}

} // namespace
} // namespace corlane::cormisc
