// The spreadsheet calls of the exports: a new workbook of named sheets, a workbook written into
// as a copy of a template (its styles, other cells and other sheets kept), texts that stand in
// the file exactly as passed, and the calls that must fail (a bad cell, a bad sheet name, no
// workbook, a file that cannot be written) answering so and writing nothing.

#include "framework/kits/SpreadsheetAutomation.h"
#include "framework/kits/ZipArchive.h"

#include "support/TempFolder.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::kits {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;
using testsupport::XlsxCell;

// Gives the unpacked bytes of one member. A failed open or extract gives the word "missing"
// instead, so a comparison with real content fails with a readable difference and the test goes
// on.
std::string memberOf(const fs::path& file, const char* member)
{
    ZipArchive zip;
    std::string bytes;
    // The kit's calls answer 0 on success, and the short circuit keeps extractToBytes from running
    // on an archive that did not open.
    if (zip.open(file, ZipOpenMode::Read) != 0 || zip.extractToBytes(member, bytes) != 0)
        return "missing";
    return bytes;
}

// A template as a spreadsheet program leaves one: two sheets, shared strings, styles, a stated
// size, rows with spans, a styled empty cell, a column width and a formula.
const char* const TemplateStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><fonts count=\"2\"><font/>"
    "<font><b/></font></fonts><cellXfs count=\"3\"><xf/><xf fontId=\"1\"/><xf numFmtId=\"4\"/></cellXfs></styleSheet>";

// Row 2 is absent and row 3 starts at B3, so a test can make the writer insert a row between two
// others as well as fill an existing cell. A1 and C1 hold indexes into the shared strings: 0 is
// "Job Cost Report" and 1 is "Total".
const char* const TemplateSheet1 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<dimension ref=\"A1:C3\"/><cols><col min=\"1\" max=\"1\" width=\"30\" customWidth=\"1\"/></cols>"
    "<sheetData>\n"
    "  <row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"C1\" s=\"1\" t=\"s\"><v>1</v></c></row>\n"
    "  <row r=\"3\" spans=\"1:3\"><c r=\"B3\" s=\"2\"/><c r=\"C3\" s=\"2\"><f>SUM(C1:C2)</f><v>0</v></c></row>\n"
    "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
    "</worksheet>";

// Its one cell points at shared string 2, "Kept note". No test writes to this sheet, so its bytes
// can be compared whole after a save.
const char* const TemplateSheet2 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row></sheetData></worksheet>";

// Packs the parts into a workbook at the given path. The relationships list rId2 before rId1, and
// one sheet target is absolute while the other is relative to xl/. A reader must therefore match
// sheets by relationship id and resolve both forms of path; taking the relationships in file order
// would swap Report and Notes.
void writeTemplate(const fs::path& file)
{
    const std::vector<std::pair<const char*, std::string>> members{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet2.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Override PartName=\"/xl/sharedStrings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>"
         "<sheet name=\"Report\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Notes\" sheetId=\"2\" r:id=\"rId2\"/>"
         "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "worksheet\" Target=\"worksheets/sheet2.xml\"/>"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/styles.xml", TemplateStyles},
        {"xl/sharedStrings.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
         "<si><t>Job Cost Report</t></si><si><t>Total</t></si><si><t>Kept note</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", TemplateSheet1},
        {"xl/worksheets/sheet2.xml", TemplateSheet2},
    };
    ZipArchive zip;
    ASSERT_EQ(zip.open(file, ZipOpenMode::Update), 0) << zip.lastError();
    for (const auto& [name, bytes] : members)
        ASSERT_EQ(zip.addBytes(name, bytes), 0) << zip.lastError();
    // Closed here so that the callers can open the finished file as soon as the helper returns.
    ASSERT_EQ(zip.close(), 0) << zip.lastError();
}

TEST(SpreadsheetAutomation, ANewWorkbookTakesItsSheetsInOrderWithTheirNamesAndCells)
{
    TempFolder folder;
    SpreadsheetAutomation book(folder.path());
    ASSERT_TRUE(book.Init(0, 0));
    ASSERT_TRUE(book.NewWorkbook());
    // A new workbook already has one sheet, so three insertions make the four that the names below
    // need.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(book.InsertWorksheet()) << book.lastError();
    const std::vector<std::string> names{"Employees", "Jobs", "Budgets", "Accounts"};
    for (int number = 1; number <= 4; ++number) {
        ASSERT_TRUE(book.SelectWorksheet(number));
        // Sheet numbers start at 1 and vector indexes at 0, hence the subtraction.
        ASSERT_TRUE(book.RenameWorksheet(names[static_cast<std::size_t>(number - 1)])) << book.lastError();
        ASSERT_TRUE(book.WriteToCell("Header of " + names[static_cast<std::size_t>(number - 1)], "A1"));
        // Column 27 is AA, so sheet 2 gets "002" in AA2. The leading zeros would be lost if the
        // text were stored as a number.
        ASSERT_TRUE(book.WriteToCell("00" + std::to_string(number), book.ColumnName(27) + "2"));
    }
    ASSERT_TRUE(book.SelectWorksheet("jobs")) << "a sheet is chosen by its name whatever its case";
    // The lower-case address has to land in B3. The text carries leading spaces and the characters
    // XML must escape, all of which have to come back unchanged.
    ASSERT_TRUE(book.WriteToCell("  Smith & \"Sons\" <Ltd>", "b3"));
    // Selecting a cell must not change its content; A1 is expected to hold its header afterwards.
    ASSERT_TRUE(book.SelectCells("A1"));
    // The binary format is asked for; the workbook is an Open XML one under its own extension.
    ASSERT_TRUE(book.SaveAs(folder.path() / "Transfer.xls", SpreadsheetBinaryFormat)) << book.lastError();
    const fs::path saved = folder.path() / "Transfer.xlsx";
    // GetFileName reports the path really written, with the changed extension, not the one passed
    // to SaveAs. It is asked before Kill.
    EXPECT_EQ(book.GetFileName(), saved.string());
    book.Kill(1);

    EXPECT_EQ(testsupport::xlsxSheetNames(saved), names);
    // Jobs was the second sheet, so its cells are in sheet2.xml. The whole map is compared, which
    // means a stray additional cell would fail the test too.
    const std::map<std::string, XlsxCell> jobs = testsupport::xlsxSheetCells(saved, "xl/worksheets/sheet2.xml");
    const std::map<std::string, XlsxCell> expected{
        {"A1", {"Header of Jobs", ""}}, {"AA2", {"002", ""}}, {"B3", {"  Smith & \"Sons\" <Ltd>", ""}}};
    EXPECT_EQ(jobs, expected);
    EXPECT_EQ(testsupport::xlsxSheetCells(saved, "xl/worksheets/sheet4.xml").at("AA2").text, "004");
    EXPECT_FALSE(fs::exists(folder.path() / "Transfer.xls"));

    // A workbook made here opens as a template too, by its sheets' names.
    SpreadsheetAutomation reopened;
    ASSERT_TRUE(reopened.OpenWorkbook(saved)) << reopened.lastError();
    ASSERT_TRUE(reopened.SelectWorksheet("Accounts"));
    ASSERT_TRUE(reopened.WriteToCell("1000", "A2"));
    // Saves over the very file the workbook was opened from. The old header in A1 must survive
    // next to the new A2, so the source content has to be carried over before the file is
    // replaced.
    ASSERT_TRUE(reopened.SaveAs(saved, SpreadsheetOpenXmlFormat)) << reopened.lastError();
    EXPECT_EQ(testsupport::xlsxSheetCells(saved, "xl/worksheets/sheet4.xml").at("A2").text, "1000");
    EXPECT_EQ(testsupport::xlsxSheetCells(saved, "xl/worksheets/sheet4.xml").at("A1").text, "Header of Accounts");
}

TEST(SpreadsheetAutomation, AWorkbookOpenedFromATemplateKeepsWhatItDoesNotWriteOver)
{
    TempFolder folder;
    const fs::path source = folder.path() / "Template.xlsx";
    writeTemplate(source);
    SpreadsheetAutomation book;
    ASSERT_TRUE(book.OpenWorkbook(source)) << book.lastError();
    ASSERT_TRUE(book.SelectWorksheet("Report"));
    // The cell keeps style 2 from the template and gains only the text.
    ASSERT_TRUE(book.WriteToCell("000123", "B3")); // over a styled empty cell
    // The cell held index 1 into the shared strings. Its type has to change along with its
    // content, and since sharedStrings.xml must stay byte for byte the same, the new text has to
    // stand in the sheet itself.
    ASSERT_TRUE(book.WriteToCell("Net", "C1"));    // over a styled shared string
    // Row 2 does not exist in the template and has to be created between rows 1 and 3.
    ASSERT_TRUE(book.WriteToCell("Line\twith a tab", "A2"));
    // Lies beyond the template's last row and last column, so both the stated size A1:C3 and the
    // spans 1:3 no longer describe the sheet.
    ASSERT_TRUE(book.WriteToCell("Last", "D5"));
    ASSERT_TRUE(book.RenameWorksheet("Export"));
    // The name has no extension, and the saved file gets .xlsx.
    ASSERT_TRUE(book.SaveAs(folder.path() / "Export", SpreadsheetOpenXmlFormat)) << book.lastError();
    const fs::path saved = folder.path() / "Export.xlsx";
    ASSERT_EQ(book.GetFileName(), saved.string());

    // The second value of each cell is its style index, empty for cells that were not in the
    // template. C3 shows "0" because that is the result stored beside its formula; nothing
    // recalculates it on saving.
    const std::map<std::string, XlsxCell> expected{
        {"A1", {"Job Cost Report", "1"}}, {"C1", {"Net", "1"}},  {"A2", {"Line\twith a tab", ""}},
        {"B3", {"000123", "2"}},          {"C3", {"0", "2"}},    {"D5", {"Last", ""}}};
    EXPECT_EQ(testsupport::xlsxSheetCells(saved, "xl/worksheets/sheet1.xml"), expected);
    EXPECT_EQ(testsupport::xlsxSheetNames(saved), (std::vector<std::string>{"Export", "Notes"}));
    const std::string sheet = memberOf(saved, "xl/worksheets/sheet1.xml");
    // The cell map shows only the stored result of C3, so the formula is looked for in the raw
    // XML.
    EXPECT_NE(sheet.find("<f>SUM(C1:C2)</f>"), std::string::npos);
    EXPECT_NE(sheet.find("width=\"30\""), std::string::npos);
    EXPECT_EQ(sheet.find("spans="), std::string::npos) << "a stale span of columns is left out";
    EXPECT_EQ(sheet.find("<dimension"), std::string::npos) << "a stale size is left out";
    // Rows and cells in the order the format wants.
    EXPECT_LT(sheet.find("r=\"A2\""), sheet.find("r=\"B3\""));
    // The closing quote in the search text pins the exact address. B3 before C3 checks the order
    // within a row, and C3 before D5 the order of rows; the map comparison above has already
    // proved that the cells are there.
    EXPECT_LT(sheet.find("r=\"B3\""), sheet.find("r=\"C3\""));
    EXPECT_LT(sheet.find("r=\"C3\""), sheet.find("r=\"D5\""));
    // These parts must be copied unchanged. xl/workbook.xml is not among them because renaming
    // Report to Export alters it.
    for (const char* member : {"xl/styles.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet2.xml", "[Content_Types].xml"})
        EXPECT_EQ(memberOf(saved, member), memberOf(source, member)) << member;
    EXPECT_EQ(memberOf(source, "xl/worksheets/sheet1.xml"), TemplateSheet1) << "the template stays as it was";

    // The copy is a workbook again: it opens, takes more cells and keeps the earlier ones.
    SpreadsheetAutomation again;
    // The second round starts from the kit's own output, where A2, B3, C1 and D5 were written by
    // the first round and not by the template.
    ASSERT_TRUE(again.OpenWorkbook(saved)) << again.lastError();
    ASSERT_TRUE(again.SelectWorksheet(1));
    ASSERT_TRUE(again.WriteToCell("More", "E6"));
    ASSERT_TRUE(again.SaveAs(folder.path() / "Again", SpreadsheetOpenXmlFormat)) << again.lastError();
    // Starting from the earlier expectation checks that texts and styles last through a second
    // save, with E6 as the sole difference.
    std::map<std::string, XlsxCell> more = expected;
    more["E6"] = {"More", ""};
    EXPECT_EQ(testsupport::xlsxSheetCells(folder.path() / "Again.xlsx", "xl/worksheets/sheet1.xml"), more);
}

TEST(SpreadsheetAutomation, CallsThatCannotBeDoneAnswerSoAndWriteNothing)
{
    TempFolder folder;
    const fs::path source = folder.path() / "Template.xlsx";
    writeTemplate(source);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a case opens it.
    std::ofstream(folder.path() / "Plain.xlsx") << "not a workbook";
    // In a chain of calls the last one is meant to fail and those before it are preparation.
    // Several cases sit just past a limit: column XFE follows the last column XFD, and 32
    // characters is one more than a sheet name may have.
    const struct {
        const char* name;
        // The lambdas have different types, so std::function gives them a common one. Some capture
        // folder and source by reference, and both outlive the loop that calls them.
        std::function<bool(SpreadsheetAutomation&)> call;
    } cases[] = {
        {"no workbook yet", [](SpreadsheetAutomation& b) { return b.WriteToCell("x", "A1"); }},
        {"a file that is not there",
         [&](SpreadsheetAutomation& b) { return b.OpenWorkbook(folder.path() / "Missing.xlsx"); }},
        {"a file that is no workbook",
         [&](SpreadsheetAutomation& b) { return b.OpenWorkbook(folder.path() / "Plain.xlsx"); }},
        {"a cell without a row", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.WriteToCell("x", "A"); }},
        {"row 0", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.WriteToCell("x", "A0"); }},
        {"a column past the last", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.WriteToCell("x", "XFE1"); }},
        {"digits first", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.SelectCells("1A"); }},
        {"no sheet 2", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.SelectWorksheet(2); }},
        {"no such name", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.SelectWorksheet("Jobs"); }},
        {"an empty name", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.RenameWorksheet(""); }},
        {"a name of 32 characters",
         [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.RenameWorksheet(std::string(32, 'a')); }},
        {"a slash", [](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.RenameWorksheet("Jobs/Costs"); }},
        {"another sheet's name",
         [](SpreadsheetAutomation& b) {
             // The clash is with the first sheet, whose name differs only in case. Names are
             // compared without regard to case, as in selecting a sheet by name.
             return b.NewWorkbook() && b.InsertWorksheet() && b.RenameWorksheet("sheet1");
         }},
        {"a sheet into a template", [&](SpreadsheetAutomation& b) { return b.OpenWorkbook(source) && b.InsertWorksheet(); }},
        {"a folder that is not there",
         [&](SpreadsheetAutomation& b) {
             // The workbook has content and an accepted format number, which leaves the absent
             // folder as the cause of the failure.
             return b.NewWorkbook() && b.WriteToCell("x", "A1") && b.SaveAs(folder.path() / "No" / "Out", 51);
         }},
        {"a template into a folder that is not there",
         [&](SpreadsheetAutomation& b) { return b.OpenWorkbook(source) && b.SaveAs(folder.path() / "No" / "Out", 51); }},
        {"an unknown format", [&](SpreadsheetAutomation& b) { return b.NewWorkbook() && b.SaveAs(folder.path() / "Out", 56); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case keeps an error text or an open workbook from carrying over
        // into the next one.
        SpreadsheetAutomation book(folder.path());
        EXPECT_FALSE(c.call(book));
        // Answering false is not enough: each refusal has to leave a reason behind.
        EXPECT_FALSE(book.lastError().empty());
        // The name stays empty even after a failed SaveAs, so it can be read as proof that a file
        // was saved.
        EXPECT_EQ(book.GetFileName(), "");
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    // The directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    // Just the two input files may remain. This covers temporary files as well as outputs, since
    // each book was destroyed at the end of its round.
    EXPECT_EQ(left, (std::vector<std::string>{"Plain.xlsx", "Template.xlsx"}));
}

} // namespace
} // namespace corlane::kits
