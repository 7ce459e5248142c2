// The rows of the posting log browser: which tab lists a row, and what it shows.

#include "cormisc/utilities/logtools/LogToolsCompany.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "cormisc/utilities/logtools/PostLogRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace post_log_rows_test {

// Checks which tab lists a log row and what the browser shows for it. Most tests build a record in
// memory with logRow, whose fixed journal, confirmation number, date and time let a case vary only
// type, text and post type. These go straight to postLogRowOnTab, postLogListRow and backupTexts.
// The last test stores rows in a company and reads them through postLogTabRows, so that the order,
// the payroll right and the lookup of deposit lines work together.
data::POSTLOG::Record logRow(const char* type, const std::string& text, int postType = 4)
{
    data::POSTLOG::Record row;
    row.RecordID = 7;
    row.Type = type;
    row.Error = text;
    row.PostType = static_cast<std::uint8_t>(postType);
    row.JournalID = 812;
    row.ConfirmationNo = "24B5E07ZQ";
    row.Date = makeDate(6, 3, 2027);
    row.Time = makeTime(17, 30, 0);
    return row;
}

// An empty list of tabs means that the row is listed nowhere.
struct TabCase {
    const char* type;
    const char* text;
    int postType;
    bool viewPayroll;
    std::vector<PostLogTab> tabs;
};

TEST(PostLogRowsTest, EachKindOfRowIsListedOnItsOwnTab)
{
    // A posting needs the word "Completed" in exactly this case, so "COMPLETED" keeps it off the
    // tab. Post types 1 and 7 are payroll: they are hidden without the right to view them, and
    // this holds for abandoned postings too.
    const std::vector<TabCase> cases{
        {"P", "0002  AP Invoice Posting Completed 3 lines", 9, false, {PostLogTab::Postings}},
        {"P", "0001  Warning: account 1200 is inactive", 9, false, {}},
        {"P", "0002  AP Invoice Posting COMPLETED", 9, false, {}},
        {"M", "History moved to 12/31/2026", 0, false, {PostLogTab::Postings}},
        {"B", "Compressed Data File Backup #001 to /backups", 0, false, {PostLogTab::Backups}},
        {"R", "Restore of Data File Backup #001", 0, false, {PostLogTab::Backups}},
        {"G", "Data files purged through 12/31/2025", 0, false, {PostLogTab::Purges}},
        {"C", "Instant Chk: AP Check#: 1001  Date: 06/03/27  Amt: 50.00  Payee: Ace", 6, false,
         {PostLogTab::InstantChecks}},
        {"D", "Instant check deleted", 0, false, {PostLogTab::InstantChecks}},
        {"A", "Abandoned Posting", 6, false, {PostLogTab::Abandoned}},
        {"P", "0002  Payroll Posting Completed", 1, false, {}},
        {"P", "0002  Payroll Check Posting Completed", 7, false, {}},
        {"P", "0002  Payroll Check Posting Completed", 7, true, {PostLogTab::Postings}},
        {"A", "Abandoned Posting", 1, false, {}},
    };
    const std::vector<PostLogTab> allTabs{PostLogTab::Postings, PostLogTab::Backups, PostLogTab::Purges,
                                          PostLogTab::InstantChecks, PostLogTab::Abandoned};
    // Every tab is asked for each row, so a row that turns up on a second tab fails as surely as
    // one that is missing.
    for (const TabCase& one : cases) {
        std::vector<PostLogTab> listed;
        for (const PostLogTab tab : allTabs)
            if (postLogRowOnTab(logRow(one.type, one.text, one.postType), tab, one.viewPayroll))
                listed.push_back(tab);
        EXPECT_EQ(listed, one.tabs) << one.type << " " << one.text << " type " << one.postType;
    }
}

// One record and the texts expected in each column of the browser, together with its ACH state and
// whether it is shown in red.
struct ShownCase {
    const char* type;
    const char* text;
    int postType;
    const char* description;
    const char* journalCheck;
    const char* confirmationAmount;
    PostLogAch ach;
    bool red;
};

TEST(PostLogRowsTest, ARowShowsItsDescriptionNumbersAchStateAndRed)
{
    // Two plain functions take the place of searches in the store. The first answers whether a
    // confirmation number has deposit lines, the second whether a check has been posted.
    const PostLogLookups lookups{[](std::string_view confirmation) { return confirmation == "24B5E07ZQ"; },
                                 [](std::string_view check) { return check == "1001"; }};
    // A posting's description loses the leading number and everything from "Completed" on. The
    // first two rows differ only in that number, and 0003 turns the row red. Abandoned rows show
    // no journal and no ACH state, though the record holds journal 812 and a confirmation number
    // the lookup knows. Instant checks take number and amount out of their text, in the AP wording
    // ("Check#:", "Amt:") as well as the PR wording ("Check No:", "Amount:"): check 1001 counts as
    // posted, 2002 does not.
    const std::vector<ShownCase> cases{
        {"P", "0002  AP Invoice Posting Completed  3 invoices", 9, "AP Invoice Posting", "812", "24B5E07ZQ",
         PostLogAch::DirectDeposit, false},
        {"P", "0003  AP Invoice Posting Completed  3 invoices", 9, "AP Invoice Posting", "812", "24B5E07ZQ",
         PostLogAch::DirectDeposit, true},
        {"A", "Abandoned Posting", 6, "Abandoned Accounts Payable Check Posting", "", "24B5E07ZQ", PostLogAch::None,
         false},
        {"A", "Abandoned Posting", 0, "Abandoned Posting", "", "24B5E07ZQ", PostLogAch::None, false},
        {"C", "Instant Chk: AP Check#: 1001  Date: 06/03/27  Amt: 50.00  Payee: Ace Lumber", 6,
         "Instant Chk: AP Check#: 1001  Date: 06/03/27  Amt: 50.00  Payee: Ace Lumber", "1001", "50.00",
         PostLogAch::CheckPosted, false},
        {"C", "Instant Chk: PR Check No: 2002  Check Date: 06/03/27  Amount: 612.40  Payee: Hale", 7,
         "Instant Chk: PR Check No: 2002  Check Date: 06/03/27  Amount: 612.40  Payee: Hale", "2002", "612.40",
         PostLogAch::CheckNotPosted, false},
    };
    for (const ShownCase& one : cases) {
        const PostLogListRow shown = postLogListRow(logRow(one.type, one.text, one.postType), false, lookups);
        EXPECT_EQ(shown.description, one.description) << one.text;
        EXPECT_EQ(shown.journalCheck, one.journalCheck) << one.text;
        EXPECT_EQ(shown.confirmationAmount, one.confirmationAmount) << one.text;
        EXPECT_EQ(shown.ach, one.ach) << one.text;
        EXPECT_EQ(shown.red, one.red) << one.text;
        // The same for every case, because logRow fixes the date and the time; 17:30 is shown on a
        // twelve-hour clock.
        EXPECT_EQ(shown.date, "06/03/27");
        EXPECT_EQ(shown.time, "5:30 PM");
    }
}

TEST(PostLogRowsTest, ABackupRowSplitsTheSystemAndTheUserDescription)
{
    const std::string system = "   Compressed Data File Backup #003 to /mnt/backup";
    // The system part is 50 characters with its leading blanks, so 170 blanks follow and the
    // user's text starts at 220. The system part must not grow beyond 220, as the unsigned
    // subtraction would wrap to a huge length.
    const std::string text = system + std::string(220 - system.size(), ' ') + "Before year end";
    const BackupTexts split = backupTexts(text);
    EXPECT_EQ(split.system, "Compressed Data File Backup #003 to /mnt/backup");
    EXPECT_EQ(split.user, "Before year end");
    EXPECT_EQ(backupTexts("Short backup text").user, "");
}

TEST(PostLogRowsTest, TheTabListsNewestFirstHidesPayrollWithoutTheRightAndLooksUpItsLines)
{
    LogToolsCompany company;
    const auto addRow = [&](const char* type, const char* text, int postType, int day, int hour) {
        company.add<data::POSTLOG>([&](data::POSTLOG::Record& row) {
            row.Type = type;
            row.Error = text;
            row.PostType = static_cast<std::uint8_t>(postType);
            // Joins day and hour without padding: day 2 at 15 gives CONF215, the number the
            // deposit line below is stored under, while day 2 at 9 gives CONF29.
            row.ConfirmationNo = "CONF" + std::to_string(day) + std::to_string(hour);
            row.Date = makeDate(6, day, 2027);
            row.Time = makeTime(hour, 0, 0);
        });
    };
    addRow("P", "0002  AP Invoice Posting Completed", 9, 1, 9);
    addRow("P", "0002  Payroll Posting Completed", 1, 2, 9);
    addRow("P", "0002  AP Check Posting Completed", 6, 2, 15);
    addRow("G", "Purge two", 0, 3, 9);
    addRow("G", "Purge one", 0, 1, 9);
    // Only the AP check posting has this confirmation number, so it alone is marked [ACH] in the
    // lists below.
    company.add<data::PLDDEP>([](data::PLDDEP::Record& line) {
        line.ConfirmationNo = "CONF215";
        line.DataString = "101 091000019 1234567890";
    });
    // Reads the tab again on each call, so the change to the user's right further down shows in
    // the next list.
    const auto descriptions = [&](PostLogTab tab) {
        std::vector<std::string> texts;
        for (const PostLogListRow& row : postLogTabRows(company.session(), tab, {}))
            texts.push_back(row.description + (row.ach == PostLogAch::DirectDeposit ? " [ACH]" : ""));
        return texts;
    };
    EXPECT_EQ(descriptions(PostLogTab::Postings),
              (std::vector<std::string>{"AP Check Posting [ACH]", "AP Invoice Posting"}));
    // The purges come in the order they were stored, which here is also the later date first.
    EXPECT_EQ(descriptions(PostLogTab::Purges), (std::vector<std::string>{"Purge two", "Purge one"}));
    // With the right given, the payroll posting appears between the other two: same day as the
    // check posting but earlier, and a day after the invoice posting.
    company.changeUser([](data::USERFILE::Record& user) { user.ViewPayrollPostings = 1; });
    EXPECT_EQ(descriptions(PostLogTab::Postings),
              (std::vector<std::string>{"AP Check Posting [ACH]", "Payroll Posting", "AP Invoice Posting"}));
}

} // namespace post_log_rows_test
} // namespace corlane::cormisc::testing
