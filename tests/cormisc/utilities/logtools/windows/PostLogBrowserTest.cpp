// The posting log browser's Find, tag buttons, column order and "Send List Contents To...":
// Find moves to the next matching row or tells that none matches; "tag All", "Rev tags" and
// "show tags" work on the rows listed; a header click orders the list; the list goes to the
// send-to window under the window's caption and the postings folder. The search text and the
// e-mail form's entries remember what was typed into them.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/utilities/logtools/windows/ViewEmailLog.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "framework/WindowBase.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class PostLogBrowserProgram : public WindowTestProgram {
public:
    PostLogBrowserProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().DATAPATH = company.folders().data.string();
        globals().USERID = "DEM";
        globals().APPDATAFOLDER = (company.folders().furniture / "appdata").string();
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        EXPECT_EQ(users.insert(), 0);
        posting("0002  AP Invoice Posting Completed", makeDate(6, 1, 2027), 41);
        posting("0002  GL Posting Completed", makeDate(6, 3, 2027), 43);
        posting("0002  AP Check Posting Completed", makeDate(6, 2, 2027), 42);
    }

    void posting(const char* text, Date date, std::int32_t journal)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().Type = "P";
        log.rec().Error = text;
        log.rec().UserID = "DEM";
        log.rec().Date = date;
        log.rec().JournalID = journal;
        ASSERT_EQ(log.insert(), 0);
    }
};

std::vector<std::string> column(QTableWidget& list, int at)
{
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.item(r, at)->text().toStdString());
    return texts;
}

TEST(PostLogBrowserTest, FindTagButtonsAndTheColumnOrderWorkOnTheRowsListed)
{
    PostLogBrowserProgram program;
    program.globals().GLO_EASYAUTOENTRY = 1;
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?BROWSE:1");
        ASSERT_EQ(column(*list, 5), (std::vector<std::string>{"43", "42", "41"})); // newest first
        window.control<QComboBox>("?LOC:SearchType")->setCurrentText("Description");
        window.control<QLineEdit>("?LOC:SearchString")->setText("ap ");
        list->setCurrentCell(0, 0);
        window.press("?FIND");
        EXPECT_EQ(list->currentRow(), 1);
        window.press("?FIND");
        EXPECT_EQ(list->currentRow(), 2);
        window.press("?FIND"); // wraps past the selected row's neighbours
        EXPECT_EQ(list->currentRow(), 1);
        window.control<QLineEdit>("?LOC:SearchString")->setText("purge");
        window.press("?FIND");
        EXPECT_EQ(list->currentRow(), 1);

        window.press("?DASTAGALL");
        EXPECT_EQ(column(*list, 0), (std::vector<std::string>{"*", "*", "*"}));
        window.press("?DASSHOWTAG");
        EXPECT_EQ(window.control<QPushButton>("?DASSHOWTAG")->text(), "Showing Tagged");
        EXPECT_EQ(list->rowCount(), 3);
        window.press("?DASSHOWTAG");
        EXPECT_EQ(window.control<QPushButton>("?DASSHOWTAG")->text(), "Showing UnTagged");
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_FALSE(window.control<QPushButton>("?SENDTO")->isEnabled());
        window.press("?DASSHOWTAG");
        EXPECT_EQ(window.control<QPushButton>("?DASSHOWTAG")->text(), "Show All");
        window.press("?DASREVTAG");
        EXPECT_EQ(column(*list, 0), (std::vector<std::string>{"", "", ""}));

        list->horizontalHeader()->sectionClicked(1); // by date, oldest first
        EXPECT_EQ(column(*list, 5), (std::vector<std::string>{"41", "42", "43"}));
        list->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(column(*list, 5), (std::vector<std::string>{"43", "42", "41"}));
        list->horizontalHeader()->sectionClicked(4); // by description
        EXPECT_EQ(column(*list, 5), (std::vector<std::string>{"42", "41", "43"}));
        window.press("?SENDTO");
        window.press("?CLOSE");
    });
    std::string shownFile;
    program.script.on("SendTo_Window", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text(), "Postings and Backups");
        window.press("?SENDTOFILE");
        shownFile = window.control<QLineEdit>("?FILENAME")->text().toStdString();
        window.press("?CANCEL");
    });
    program.messages().expect("No matching entry found.", "OK");
    BrowsePostLog(program.session(), program.environment);
    EXPECT_EQ(std::filesystem::path(shownFile).parent_path(),
              program.company.folders().furniture / "appdata" / "Darnmoor" / "Postings");
    EXPECT_EQ(rememberedValues(program.session(), {"BrowsePostLog", "?LOC:SearchString", ""}),
              (std::vector<std::string>{"ap", "purge"}));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(PostLogBrowserTest, TheBackupsTabHasItsOwnListWithBothDescriptionsAndTheCountsAndShadingShowWhenAsked)
{
    PostLogBrowserProgram program;
    program.globals().GLO_RECORDCOUNTS = 1;
    program.globals().GLO_LISTBOXGREENBAR = 0xE0FFE0;
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Type = "B";
    log.rec().Error = std::string("Compressed Data File Backup #001 to /backups").append(220 - 44, ' ') + "Month end";
    log.rec().Date = makeDate(6, 3, 2027);
    ASSERT_EQ(log.insert(), 0);
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "3 Records");
        auto* postings = window.control<QTableWidget>("?BROWSE:1");
        EXPECT_EQ(postings->item(0, 4)->background().color(), QColor(0xE0, 0xFF, 0xE0)); // odd rows shaded
        EXPECT_EQ(postings->item(1, 4)->background().style(), Qt::NoBrush);
        EXPECT_EQ(postings->item(2, 1)->background().color(), QColor(0xE0, 0xFF, 0xE0));
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(1);
        auto* backups = window.control<QTableWidget>("?BACKUPLIST");
        EXPECT_TRUE(backups->isVisible());
        EXPECT_FALSE(window.control<QTableWidget>("?BROWSE:1")->isVisible());
        EXPECT_FALSE(window.control<QPushButton>("?DASTAG")->isVisible());
        EXPECT_TRUE(window.control<QPushButton>("?CHANGEPOSTING")->isVisible());
        EXPECT_FALSE(window.control<QPushButton>("?CHANGE:2")->isVisible());
        ASSERT_EQ(backups->rowCount(), 1);
        EXPECT_EQ(backups->item(0, 3)->text(), "Compressed Data File Backup #001 to /backups");
        EXPECT_EQ(backups->item(0, 4)->text(), "Month end");
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "1 Record");
        const auto headers = [&window] {
            auto* list = window.control<QTableWidget>("?BROWSE:1");
            std::vector<std::string> texts;
            for (int c = 5; c < 8; ++c)
                texts.push_back(list->horizontalHeaderItem(c)->text().toStdString());
            return texts;
        };
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(3);
        EXPECT_EQ(headers(), (std::vector<std::string>{"Check #", "Amount", "Posted"}));
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(2);
        EXPECT_EQ(headers(), (std::vector<std::string>{"", "", ""}));
        EXPECT_FALSE(window.control<QPushButton>("?DASTAG")->isVisible());
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(0);
        EXPECT_EQ(headers(), (std::vector<std::string>{"Journal", "Confirmation", "ACH"}));
        EXPECT_TRUE(window.control<QPushButton>("?DASTAG")->isVisible());
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(PostLogBrowserTest, TheEmailFormRemembersWhatWasTypedUnderAChangeButNotUnderAView)
{
    PostLogBrowserProgram program;
    program.globals().GLO_EASYAUTOENTRY = 1;
    data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Subject = "Invoice 1042";
    ASSERT_EQ(log.insert(), 0);
    for (const std::uint8_t request : {std::uint8_t{6}, std::uint8_t{2}}) {
        SCOPED_TRACE(request);
        program.session().thread().GLOBALREQUEST = request;
        program.script.on("ViewEmailLog", [](fw::WindowBase& window) {
            window.control<QLineEdit>("?EML:Subject")->setText("Invoice 1042 resent");
            window.press("?OK");
        });
        ViewEmailLog(program.session(), program.environment);
    }
    EXPECT_EQ(rememberedValues(program.session(), {"ViewEmailLog", "?EML:Subject", ""}),
              (std::vector<std::string>{"Invoice 1042 resent"}));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
