// The posting log's utility windows: each opens (a picture of each is kept) and does its work
// through the batch code it stands on.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/MergePDFs.h"
#include "framework/kits/PdfDocument.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"
#include "framework/WindowBase.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace corlane::cormisc::testing {
namespace {

class LogToolWindowProgram : public WindowTestProgram {
public:
    LogToolWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().DATAPATH = company.folders().data.string();
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
    }
};

TEST(LogToolWindowsTest, CompressionRunsFromProceedAndStaysOpen)
{
    LogToolWindowProgram program;
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().ConfirmationNo = "24B5E07ZQ";
    log.rec().Report = "%PDF-1.4 a bare report";
    ASSERT_EQ(log.insert(), 0);
    program.script.on("CompressPostings", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Compressing Posting PDFs");
        EXPECT_FALSE(window.control<QProgressBar>("?PERCENTCOMPLETE")->isVisible());
        keepScreenshot(window.window(), "CompressPostings");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    program.messages().expect("All Posting PDFs have been compressed.", "OK");
    CompressPostings(program.session(), program.environment);
    log.clear();
    log.rec().RecordID = 1;
    ASSERT_EQ(log.fetch(data::POSTLOG::KeyRecordID), 0);
    EXPECT_EQ(log.rec().Report.substr(0, 2), "PK");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TempFileRemovalTakesItsFolderFromTheEntry)
{
    LogToolWindowProgram program;
    const std::filesystem::path folder = program.company.folders().furniture / "temp";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "23450003.wmf") << "page";
    program.script.on("RemoveTempFiles", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Remove Temporary Files");
        window.control<QLineEdit>("?TEMPFILEPATH")->setText(QString::fromStdString(folder.string()));
        keepScreenshot(window.window(), "RemoveTempFiles");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    program.messages().expect("Do you wish to proceed?", "Yes").expect("Finished", "OK");
    RemoveTempFiles(program.session(), program.environment);
    EXPECT_FALSE(std::filesystem::exists(folder / "23450003.wmf"));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheRecoveryWindowsOpenAndTellWhatIsMissing)
{
    LogToolWindowProgram program;
    program.script.on("RecoverDocFiles", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Document File Recovery");
        keepScreenshot(window.window(), "RecoverDocFiles");
        window.press("?PROCEED");
        window.press("?MODULEFILE:RADIO1");
        window.press("?PROCEED");
        window.press("?CLOSE");
    });
    program.messages().expect("Please select a module.", "OK").expect("No attachments exist for this module.", "OK");
    RecoverDocFiles(program.session(), program.environment);
    program.script.on("RecoverBatchFiles", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recover Batch Files");
        keepScreenshot(window.window(), "RecoverBatchFiles");
        window.press("?AR");
    });
    program.messages().expect("No backup of unposted invoices was found.", "OK");
    RecoverBatchFiles(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheConversionWorksAsItOpensAndClosesItself)
{
    LogToolWindowProgram program;
    program.script.on("ConvertToBlob", [](fw::WindowBase& window) {
        keepScreenshot(window.window(), "ConvertToBlob");
    });
    ConvertToBlob(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, ThePostingLogListsItsTabsRedRowsAndKeepsItsOwnTags)
{
    LogToolWindowProgram program;
    program.globals().TAGQUE.buffer.id = 99;
    program.globals().TAGQUE.add();
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    for (const char* text : {"0002  AP Invoice Posting Completed", "0003  AP Invoice Posting Completed"}) {
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().Type = "P";
        log.rec().Error = text;
        log.rec().PostType = 9;
        log.rec().Date = makeDate(6, 1, 2027);
        ASSERT_EQ(log.insert(), 0);
    }
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Postings and Backups");
        auto* list = window.control<QTableWidget>("?BROWSE:1");
        EXPECT_EQ(list->rowCount(), 2);
        if (list->rowCount() == 2) {
            EXPECT_EQ(list->item(0, 4)->text(), "AP Invoice Posting");
            EXPECT_EQ(list->item(1, 4)->foreground().color(), QColor(255, 0, 0));
            list->setCurrentCell(0, 0);
            window.press("?DASTAG");
            EXPECT_EQ(list->item(0, 0)->text(), "*");
        }
        keepScreenshot(window.window(), "BrowsePostLog");
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    ASSERT_EQ(program.globals().TAGQUE.entries().size(), 1u);
    EXPECT_EQ(program.globals().TAGQUE.entries().front().id, 99);
}

void writeOnePagePdf(const std::filesystem::path& file, const std::string& label)
{
    report::ReportBuilder builder;
    builder.detail("LINE", 300).caption(label, {0, 0, 7000, 300}).fontSize(14);
    report::Report page = builder.build();
    page.print("LINE");
    page.endReport();
    ASSERT_TRUE(report::writeReportPdf(page.pages(), file));
}

TEST(LogToolWindowsTest, TheMergeToolAddsOrdersAndMergesItsFilesThenOpensTheResult)
{
    LogToolWindowProgram program;
    const std::filesystem::path folder = program.company.folders().furniture;
    writeOnePagePdf(folder / "a.pdf", "Page A");
    writeOnePagePdf(folder / "b.pdf", "Page B");
    program.dialogs.file(folder.string() + "|a.pdf|b.pdf").file((folder / "a.pdf").string()).file(
        (folder / "merged.pdf").string());
    program.script.on("MergePDFs", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Merge Multiple PDF Files into One PDF File");
        window.press("?Add");
        window.press("?Add"); // the same file once more
        auto* list = window.control<QListWidget>("?LIST1");
        EXPECT_EQ(list->count(), 2);
        list->setCurrentRow(1);
        window.press("?MOVEUP");
        EXPECT_EQ(list->item(0)->text().toStdString(), (folder / "b.pdf").string());
        keepScreenshot(window.window(), "MergePDFs");
        window.press("?MERGE");
        window.press("?CLOSE");
    });
    program.messages().expect("This file has already been added.", "OK");
    MergePDFs(program.session(), program.environment);
    kits::PdfDocument merged;
    ASSERT_EQ(merged.readDocument(folder / "merged.pdf"), 0);
    EXPECT_EQ(merged.pageCount(), 2);
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{(folder / "merged.pdf").string()});
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
