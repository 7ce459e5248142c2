// The window "Report Export Options": a choice writes the report's lines into its file and
// opens it; Cancel writes nothing. The spreadsheet's settings: a start column that is not a
// letter refused, the lines at the start row and column, a template's styles and cells kept,
// the settings back to their defaults at the next export, a cancelled settings window leaving
// the options open; the text file saved under the name the user picks.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cormisc/transfer/reportexport/windows/ReportExport.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/XlsxCells.h"
#include "framework/kits/ZipArchive.h"

#include <QLineEdit>

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Runs the options window from scripts and then looks at what reached the temporary folder, which
// file was opened on the recorded desktop and what PDFFILENAME holds. Three queued lines serve as
// the report for all tests, the last of them with tabs that become separate cells in a workbook.
// The spreadsheet choice leads through a second window, so it needs a second script queued before
// ReportExport is called. TearDown fails a test whose scripts or messages were not all used.
class ReportExportTest : public ::testing::Test {
protected:
    ReportExportTest()
    {
        program.globals().USERID = "DEM";
        program.globals().GLO_TEMPPATH = folder.path().string();
        program.globals().RXQUEUE.free();
        for (const char* line : {"Darnmoor Builders", "Notes", "Date\tHeading\tNote Body"}) {
            program.globals().RXQUEUE.buffer.line = line;
            program.globals().RXQUEUE.add();
        }
    }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Built before the constructor body runs, which hands its path to the program as the export
    // folder.
    testsupport::TempFolder folder;
    WindowTestProgram program{{}};
};

TEST_F(ReportExportTest, AChoiceWritesItsFileAndOpensIt)
{
    struct Case {
        const char* button;
        const char* name;
    };
    const Case cases[] = {{"?NOTEPAD", "DEM-Export.txt"},
                          {"?WORDPROCESSOR", "DEM-Export.doc"},
                          {"?SPREADSHEET", "DEM-Export.xlsx"}};
    for (const Case& c : cases) {
        // The list of opened files grows across rounds, and the check below compares it with
        // exactly one name.
        program.desktop.opened.clear();
        program.script.on("ReportExport", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle().toStdString(), "Report Export Options");
            if (std::string(c.button) == "?NOTEPAD")
                testing::keepScreenshot(window.window(), "ReportExport");
            // No Close follows: a successful choice ends the window by itself.
            window.press(c.button);
        });
        // Queued for the spreadsheet alone, since the other two choices do not ask for settings
        // and a script left over would fail in TearDown.
        if (std::string(c.button) == "?SPREADSHEET")
            program.script.on("ReportExportSpreadsheetSettings", [](fw::WindowBase& window) { window.press("?OK"); });
        ReportExport(program.session(), program.environment);
        const std::filesystem::path file = folder.path() / c.name;
        EXPECT_TRUE(std::filesystem::exists(file)) << c.name;
        EXPECT_EQ(program.desktop.opened, std::vector<std::string>{file.string()}) << c.name;
        EXPECT_EQ(program.globals().PDFFILENAME.str(), file.string());
    }
}

TEST_F(ReportExportTest, CancelWritesNothing)
{
    program.script.on("ReportExport", [](fw::WindowBase& window) { window.press("?CANCEL"); });
    ReportExport(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    // The temporary folder is the export folder too, so an empty folder proves that no file of any
    // kind was written.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(program.desktop.opened.empty());
}

// A template as a spreadsheet program leaves one: a bold title in A1 (style 1) and a styled
// empty cell B3 (style 2) where the lines will go.
void writeReportTemplate(const std::filesystem::path& file)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string package = "http://schemas.openxmlformats.org/package/2006/relationships";
    const std::string office = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    // The smallest set of parts that makes a workbook: the content types, the relations that lead
    // to the sheet, and the sheet itself. A cell's s attribute counts the cellXfs entries from 0,
    // so 1 is the one with the bold font and 2 the last. A1 has type s, which makes its value 0 an
    // index to the first shared string, "Job Cost Report".
    const std::vector<std::pair<std::string, std::string>> members{
        {"[Content_Types].xml",
         head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + office + "sheet.main+xml\"/>"
                "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + office + "worksheet+xml\"/>"
                "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + office + "styles+xml\"/>"
                "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + office + "sharedStrings+xml\"/></Types>"},
        {"_rels/.rels", head + "<Relationships xmlns=\"" + package + "\"><Relationship Id=\"rId1\" Type=\"" +
                            relations + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", head + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations +
                                "\"><sheets><sheet name=\"Report\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         head + "<Relationships xmlns=\"" + package + "\"><Relationship Id=\"rId1\" Type=\"" + relations +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + relations +
             "/styles\" Target=\"styles.xml\"/><Relationship Id=\"rId3\" Type=\"" + relations +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/styles.xml", head + "<styleSheet xmlns=\"" + main + "\"><fonts count=\"2\"><font/><font><b/></font></fonts>"
                                "<cellXfs count=\"3\"><xf/><xf fontId=\"1\"/><xf numFmtId=\"4\"/></cellXfs></styleSheet>"},
        {"xl/sharedStrings.xml", head + "<sst xmlns=\"" + main +
                                     "\" count=\"1\" uniqueCount=\"1\"><si><t>Job Cost Report</t></si></sst>"},
        {"xl/worksheets/sheet1.xml",
         head + "<worksheet xmlns=\"" + main + "\"><sheetData><row r=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c>"
                "</row><row r=\"3\"><c r=\"B3\" s=\"2\"/></row></sheetData></worksheet>"},
    };
    // The file does not exist yet, so opening it for update has to create it. Each call answers 0
    // on success.
    kits::ZipArchive zip;
    ASSERT_EQ(zip.open(file, kits::ZipOpenMode::Update), 0) << zip.lastError();
    for (const auto& [name, bytes] : members)
        ASSERT_EQ(zip.addBytes(name, bytes), 0) << zip.lastError();
    // The close is checked as well, because a zip archive gets its directory at the end and cannot
    // be read without it.
    ASSERT_EQ(zip.close(), 0) << zip.lastError();
}

// The first export is refused once, then corrected within the same settings window; the second run
// shows that none of those settings lasted.
TEST_F(ReportExportTest, TheSpreadsheetTakesItsStartAndTemplateAndTheNextExportStartsAfresh)
{
    const std::filesystem::path templateFile = folder.path() / "Template.xlsx";
    writeReportTemplate(templateFile);
    // The name has two dots on purpose. The export cuts it at the first one and adds its own
    // extension, so Costs.2027.xls is saved as Costs.xlsx.
    const std::filesystem::path named = folder.path() / "Costs.2027.xls";
    program.messages().expect("Please enter a valid column (A-Z).", 1);
    program.script.on("ReportExport", [](fw::WindowBase& window) { window.press("?SPREADSHEET"); });
    program.script.on("ReportExportSpreadsheetSettings", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Spreadsheet Export Settings");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:StartColumn")->text().toStdString(), "A");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:STARTROW")->text().toStdString(), "1");
        // A digit is not a column letter. OK must show the queued message and keep the window
        // open, which lets the same script go on with a valid entry.
        window.control<QLineEdit>("?MOD:StartColumn")->setText("1");
        testing::keepScreenshot(window.window(), "ReportExportSpreadsheetSettings");
        window.press("?OK");
        EXPECT_FALSE(window.closing()) << "a start column that is not a letter";
        window.control<QLineEdit>("?MOD:StartColumn")->setText("B");
        // From B3 on, the three lines take rows 3, 4 and 5, and tabs move to the right: "Date",
        // "Heading" and "Note Body" land in B5, C5 and D5.
        window.control<QLineEdit>("?MOD:STARTROW")->setText("3");
        window.control<QLineEdit>("?MOD:TemplateFilename")->setText(QString::fromStdString(templateFile.string()));
        window.control<QLineEdit>("?MOD:ExportFilename")->setText(QString::fromStdString(named.string()));
        window.press("?OK");
    });

    ReportExport(program.session(), program.environment);

    const std::filesystem::path saved = folder.path() / "Costs.xlsx";
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{saved.string()});
    // Read with styles, because the test must show that filling a template changes the text of a
    // cell without changing its formatting.
    const auto cells = testsupport::xlsxSheetCells(saved, "xl/worksheets/sheet1.xml");
    using testsupport::XlsxCell;
    EXPECT_EQ(cells.at("A1"), (XlsxCell{"Job Cost Report", "1"})) << "the template's title and its style";
    // B3 was empty but styled in the template. The first line goes there and the style index 2 has
    // to survive the writing.
    EXPECT_EQ(cells.at("B3"), (XlsxCell{"Darnmoor Builders", "2"})) << "a written cell keeps the style it had";
    EXPECT_EQ(cells.at("B5").text, "Date");
    EXPECT_EQ(cells.at("D5").text, "Note Body");

    // The next export starts from the defaults again, whatever the last one was set to.
    program.desktop.opened.clear();
    program.script.on("ReportExport", [](fw::WindowBase& window) { window.press("?SPREADSHEET"); });
    program.script.on("ReportExportSpreadsheetSettings", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLineEdit>("?MOD:StartColumn")->text().toStdString(), "A");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:STARTROW")->text().toStdString(), "1");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:TemplateFilename")->text().toStdString(), "");
        window.press("?OK");
    });
    ReportExport(program.session(), program.environment);
    // With the start back at column A and row 1 the third line begins in A3, and with no name
    // given the file is DEM-Export.xlsx again.
    EXPECT_EQ(testsupport::xlsxTextCells(folder.path() / "DEM-Export.xlsx").at("A3"), "Date");
}

TEST_F(ReportExportTest, ACancelledSettingsWindowLeavesTheOptionsOpen)
{
    program.script.on("ReportExport", [](fw::WindowBase& window) {
        window.press("?SPREADSHEET");
        // The press has returned from the cancelled settings window, so this sees the options
        // window as the user would find it: open, ready for another choice. The script then has to
        // close it with its own Cancel.
        EXPECT_FALSE(window.closing());
        window.press("?CANCEL");
    });
    program.script.on("ReportExportSpreadsheetSettings", [](fw::WindowBase& window) { window.press("?CANCEL"); });
    ReportExport(program.session(), program.environment);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The report filter ARInvPrt is what brings up the question. Formatted starts the registered
// procedure and writes no plain file; Plain goes on through the usual settings window.
TEST_F(ReportExportTest, AnInvoiceIsOfferedItsFormattedSpreadsheetOrThePlainOne)
{
    fw::ProcedureRegistry registry;
    std::vector<std::string> started;
    registry.add("ARINVOICESPREADSHEET", "Formatted Invoice Spreadsheet",
                 [&started](data::Session&, fw::WindowEnvironment&) { started.push_back("ARINVOICESPREADSHEET"); });
    program.globals().REPORTFILTER = "ARInvPrt";
    struct Case {
        const char* answer;
        std::size_t started;
        bool plainWritten;
    };
    // The count of started procedures runs on over both rounds: 1 after Formatted, and still 1
    // after Plain. Plain has to come second, because the file it writes stays in the folder and
    // would spoil the check that Formatted wrote none.
    const Case cases[] = {{"Formatted", 1, false}, {"Plain", 1, true}};
    for (const Case& c : cases) {
        program.messages().expect("Do you wish to open a formatted invoice or plain text?", c.answer);
        program.script.on("ReportExport", [](fw::WindowBase& window) { window.press("?SPREADSHEET"); });
        if (c.plainWritten)
            program.script.on("ReportExportSpreadsheetSettings", [](fw::WindowBase& window) { window.press("?OK"); });
        // The registry is handed over here so that the window can start the formatted procedure by
        // name; the other tests call without one.
        ReportExport(program.session(), program.environment, &registry);
        EXPECT_EQ(started.size(), c.started) << c.answer;
        EXPECT_EQ(std::filesystem::exists(folder.path() / "DEM-Export.xlsx"), c.plainWritten) << c.answer;
    }
}

TEST_F(ReportExportTest, SaveFileToDiskCopiesTheTextFileToTheChosenName)
{
    const std::filesystem::path chosen = folder.path() / "kept" / "Notes.txt";
    // The target folder is made beforehand, so the test covers the copy alone.
    std::filesystem::create_directories(chosen.parent_path());
    // Queues the answer of the file dialog, which must be there before ?SAVE asks for a name.
    program.dialogs.file(chosen.string());
    program.script.on("ReportExport", [](fw::WindowBase& window) { window.press("?SAVE"); });
    ReportExport(program.session(), program.environment);
    // Compared byte for byte: each line ends in CR LF, the last one too, and the tabs stay.
    EXPECT_EQ(testsupport::readBytes(chosen), "Darnmoor Builders\r\nNotes\r\nDate\tHeading\tNote Body\r\n");
    // The global must name the user's copy and no longer the export file in the temporary folder,
    // so whatever reads it next finds the kept file.
    EXPECT_EQ(program.globals().PDFFILENAME.str(), chosen.string());
}

} // namespace
} // namespace corlane::cormisc
