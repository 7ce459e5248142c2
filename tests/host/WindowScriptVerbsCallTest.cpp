// The lines of a window script driven end to end through `corlane call ... --window-script FILE`
// on the real windows that need them, each on a fresh demonstration company: the limit editor's
// lists read, sorted by a header's click and added to by a double-click; the financial
// statement's tree opened and closed by double-clicks, and a transaction's viewer opened from it; the to-do form's date,
// time and spin boxes; the label form's stocks, a list that takes only clicks, and the entries
// that hides; a list's tag marks; a print whose answers run out; the PDF merge's file dialogs; the spreadsheet paste's clipboard; a window held;
// and the windows of procedures called by their registered names. The expectations are rows the
// test makes or reads from the company itself, never the demonstration's own figures.

#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/TODOLIST.h"
#include "cormisc/overview/statements/StatementBuild.h"
#include "CorlaneProcess.h"
#include "host/CommandLine.h"
#include "HostTestProgram.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace window_script_verbs_call_test {

using testing::HostTestProgram;

class WindowScriptVerbsCallTest : public ::testing::Test {
protected:
    // `corlane --data DIR --user DEM call PROCEDURE ARGUMENTS... --window-script FILE` with the
    // script's text in FILE.
    std::pair<int, std::string> call(const QStringList& procedureAndArguments, const std::string& script)
    {
        const std::filesystem::path file = scripts.path() / "script.txt";
        std::ofstream(file, std::ios::binary) << script;
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()), "--user",
                                               "DEM", "call"} +
                                   procedureAndArguments +
                                   QStringList{"--window-script", QString::fromStdString(file.string())});
    }

    template <class Table, class Keep>
    std::vector<typename Table::Record> rows(Keep keep)
    {
        std::vector<typename Table::Record> kept;
        data::Table<Table>& table = company.program.session().access<Table>();
        EXPECT_EQ(table.tryOpen(), 0);
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            if (keep(table.rec()))
                kept.push_back(table.rec());
        return kept;
    }

    testsupport::TempFolder scripts;
    HostTestProgram company;
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The payables limit's vendor editor: its lists counted and read (an id is right-aligned), the
// Available list sorted by a click on its "Vendor ID" header and turned by a second, and its first
// row, then the highest id, double-clicked into the Included list.
TEST_F(WindowScriptVerbsCallTest, TheLimitEditorsListsAreReadSortedByAHeaderAndAddedToByADoubleClick)
{
    std::vector<std::int32_t> ids;
    for (const data::APVENDOR::Record& vendor : rows<data::APVENDOR>([](const auto& v) { return v.VendorID != 1; }))
        ids.push_back(vendor.VendorID);
    ASSERT_GE(ids.size(), 2U);
    const std::string lowest = std::to_string(*std::min_element(ids.begin(), ids.end()));
    const std::string highest = std::to_string(*std::max_element(ids.begin(), ids.end()));
    const std::string available = std::to_string(ids.size());

    const auto [status, output] =
        call({"UpdateLimList", "--set", "JOBFIELD=APLimits", "--set", "REPORTFILTER=VendorID", "--row", "APLIMITS:1"},
             "expect-rows UQLIST 1\n"
             "expect-cell UQLIST 1 \"Vendor ID\" 1\n"
             "expect-rows PQLIST " + available + "\n"
             "click-header PQLIST \"Vendor ID\"\n"
             "expect-cell PQLIST 1 \"Vendor ID\" " + lowest + "\n"
             "click-header PQLIST \"Vendor ID\"\n"
             "expect-cell PQLIST 1 \"Vendor ID\" " + highest + "\n"
             "double-click PQLIST 1\n"
             "expect-rows UQLIST 2\n"
             "expect-rows PQLIST " + std::to_string(ids.size() - 1) + "\n"
             "wait 1\n"
             "press OK\n");
    ASSERT_EQ(status, ExitDone) << output;
    std::vector<std::uint32_t> list;
    for (const data::LIMLIST::Record& entry : rows<data::LIMLIST>([](const auto& l) {
             return l.LimitFile == "APLimits" && l.LimitID == 1 && l.LimitType == "VendorID";
         }))
        list.push_back(entry.NUMERICVALUE);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::uint32_t>{1, static_cast<std::uint32_t>(std::stoul(highest))})) << output;
}

// The financial statement's tree: a double-click on a closed line opens it to its member
// accounts, right under it, and names them in the member list; a second closes it again. A
// double-click on a transaction of a member account opens that transaction's viewer.
TEST_F(WindowScriptVerbsCallTest, ADoubleClickOpensAStatementLineAndATransactionOfItsAccount)
{
    data::Session& session = company.program.session();
    const int period = session.globals().CURRENTFISCALPERIOD;
    cormisc::FinancialStatement statement;
    ASSERT_EQ(cormisc::BuildStatement(session, 1, period, statement), 0);
    const std::vector<cormisc::StatementRow>& lines = statement.rows;
    // The first line with member accounts: every row above it is shown, and it opens closed.
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [](const cormisc::StatementRow& row) { return row.isLineWithMembers(); });
    ASSERT_NE(line, lines.end());
    ASSERT_EQ(line->expand, 0);
    std::vector<cormisc::StatementRow> members;
    auto after = line + 1;
    for (; after != lines.end() && after->groupId == line->groupId && !after->isLineWithMembers() && !after->isHeading();
         ++after)
        members.push_back(*after);
    ASSERT_FALSE(members.empty());
    ASSERT_NE(after, lines.end());
    const int at = static_cast<int>(line - lines.begin()) + 1;
    const int count = static_cast<int>(members.size());
    const auto cell = [](int row, const std::string& column, const std::string& text) {
        return "expect-cell LINEITEMBROWSE " + std::to_string(row) + " \"" + column + "\" \"" + clip(text) + "\"\n";
    };

    // A member account with lines in the period, and the first of them as the list orders them:
    // by account and period, then as they are stored.
    int memberRow = 0;
    std::int32_t firstLine = 0;
    for (int member = 0; member < count && memberRow == 0; ++member) {
        const std::string account = clip(members[static_cast<std::size_t>(member)].account);
        const std::vector<data::GLTRANS::Record> posted = rows<data::GLTRANS>([&](const data::GLTRANS::Record& row) {
            return clip(row.AccountNumber.str()) == account && row.FiscalPeriod == period;
        });
        if (!posted.empty()) {
            firstLine = posted.front().RecordID;
            memberRow = at + 1 + member;
        }
    }
    ASSERT_NE(memberRow, 0) << "no member account of \"" << line->description << "\" has lines in period " << period;

    std::string script = cell(at, "1", "+") + cell(at, "Line Item", line->description) +
                         cell(at + 1, "Line Item", after->description) + "double-click LINEITEMBROWSE " +
                         std::to_string(at) + "\n" + cell(at, "1", "-");
    for (int member = 0; member < count; ++member)
        script += cell(at + 1 + member, "Line Item", members[static_cast<std::size_t>(member)].description);
    script += cell(at + 1 + count, "Line Item", after->description) + "expect-rows DETAILBROWSE " +
              std::to_string(count) + "\nexpect-cell DETAILBROWSE 1 1 \"" + clip(members.front().description) + "\"\n" +
              "double-click LINEITEMBROWSE " + std::to_string(at) + "\n" + cell(at, "1", "+") +
              cell(at + 1, "Line Item", after->description) + "double-click LINEITEMBROWSE " + std::to_string(at) +
              "\nselect LINEITEMBROWSE " + std::to_string(memberRow) + "\nexpect-cell GLTRANSBROWSE 1 Rec " +
              std::to_string(firstLine) + "\ndouble-click GLTRANSBROWSE 1\npress OKBUTTON\n"
              "window OVViewTransaction\nexpect GLT:RECORDID " + std::to_string(firstLine) + "\nclose\n";
    const auto [status, output] = call({"OVFinancialStatementTree"}, script);
    EXPECT_EQ(status, ExitDone) << script << output;
    EXPECT_TRUE(contains(output, "Window: OVViewTransaction ")) << output;
}

// A line that reads a list refuses what the list does not show, and ends the call unfinished.
struct ListStop {
    const char* name;
    const char* line;
    const char* stop;
};

class ListLineStopTest : public WindowScriptVerbsCallTest, public ::testing::WithParamInterface<ListStop> {};

TEST_P(ListLineStopTest, StopsTheCallAtItsLine)
{
    const auto [status, output] =
        call({"UpdateLimList", "--set", "JOBFIELD=APLimits", "--set", "REPORTFILTER=VendorID", "--row", "APLIMITS:1"},
             std::string(GetParam().line) + "\npress OK\n");
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_TRUE(contains(output, GetParam().stop)) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListLineStopTest,
    ::testing::Values(ListStop{"Count", "expect-rows UQLIST 3", "script.txt:1: the list \"UQLIST\" in window UpdateLimList shows 1 row, not 3"},
                      ListStop{"Cell", "expect-cell UQLIST 1 \"Vendor ID\" 2",
                               "script.txt:1: the list \"UQLIST\" in window UpdateLimList: the cell of row 1 under "
                               "\"Vendor ID\" shows \"1\", not \"2\""},
                      ListStop{"Row", "double-click UQLIST 2",
                               "script.txt:1: the list \"UQLIST\" in window UpdateLimList has 1 row; there is no row 2"},
                      ListStop{"Header", "click-header UQLIST Phone",
                               "script.txt:1: the list \"UQLIST\" in window UpdateLimList has no column \"Phone\""}),
    [](const ::testing::TestParamInfo<ListStop>& caseInfo) { return std::string(caseInfo.param.name); });

// The to-do form's date entry, its time check box and its hour and minute spin boxes.
TEST_F(WindowScriptVerbsCallTest, TheToDoFormTakesItsDateAndTimeFromTheirEntriesAndSpinBoxes)
{
    const auto [status, output] = call({"UpdateToDoList", "--set", "GLOBALREQUEST=1"},
                                       "set TDL:DATE 2/15/2027\n"
                                       "set LOC:TIME on\n"
                                       "set LOC:HOUR 3\n"
                                       "set LOC:MINUTE 45\n"
                                       "set LOC:AMPM PM\n"
                                       "expect LOC:HOUR 3\n"
                                       "expect LOC:MINUTE 45\n"
                                       "set TDL:DETAILS \"Call the inspector\"\n"
                                       "press OK\n");
    ASSERT_EQ(status, ExitDone) << output;
    const std::vector<data::TODOLIST::Record> items =
        rows<data::TODOLIST>([](const auto& item) { return clip(item.Details.str()) == "Call the inspector"; });
    ASSERT_EQ(items.size(), 1U) << output;
    EXPECT_EQ(items[0].Date, makeDate(2, 15, 2027));
    EXPECT_EQ(hoursOf(items[0].Time), 15);
    EXPECT_EQ(minutesOf(items[0].Time), 45);
}

// The label form, opened from the envelope list: a stock is chosen by a click on its row, which
// hides the custom margins; an expect of a hidden margin stops the call.
class LabelFormTest : public WindowScriptVerbsCallTest {
protected:
    std::pair<int, std::string> addLabel(const std::string& lines)
    {
        return call({"BrowseEnvelope", "--set", "REPORTFILTER=APVendor  1"},
                    "press Insert\n"
                    "press Close\n"
                    "window PickType\n"
                    "press Label\n"
                    "window UpdateLabel\n"
                    "set APL:ReportTitle Crew labels\n" +
                        lines + "press OK\n");
    }

    std::vector<data::APLIMITS::Record> crewLabels()
    {
        return rows<data::APLIMITS>([](const auto& row) { return clip(row.ReportTitle.str()) == "Crew labels"; });
    }
};

TEST_F(LabelFormTest, AStockIsChosenByAClickOnItsRow)
{
    const auto [status, output] = addLabel("set LIST1 30 per sheet, 1\" x 2-5/8\"\n");
    ASSERT_EQ(status, ExitDone) << output;
    const std::vector<data::APLIMITS::Record> labels = crewLabels();
    ASSERT_EQ(labels.size(), 1U) << output;
    EXPECT_EQ(clip(labels[0].CheckFrom.str()), "30 per sheet, 1\" x 2-5/8\"");
}

TEST_F(LabelFormTest, AnExpectOfAHiddenEntryStopsTheCallAndTheFormIsCancelled)
{
    const auto [status, output] = addLabel("expect LMARGIN 0.000\n"
                                           "set LIST1 30 per sheet, 1\" x 2-5/8\"\n"
                                           "expect LMARGIN 0.000\n");
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_TRUE(contains(output, "script.txt:9: the entry \"LMARGIN\" in window UpdateLabel is not shown")) << output;
    EXPECT_TRUE(crewLabels().empty()) << output;
}

// The PDF merge: its files and the merged file come from the file dialogs the script answers.
TEST_F(WindowScriptVerbsCallTest, ThePdfMergesFileDialogsAreAnsweredByFileLines)
{
    const std::filesystem::path folder = scripts.path() / "pdfs";
    std::filesystem::create_directories(folder);
    const testsupport::ProgramRun members =
        testsupport::runProgram({"/usr/bin/unzip", "-Z1", (company.dataFolder() / "PLG000000.tps").string()});
    const std::string member = members.output.substr(0, members.output.find('\n'));
    ASSERT_TRUE(member.ends_with(".pdf")) << members.output;
    ASSERT_EQ(testsupport::runProgram({"/usr/bin/unzip", "-o", "-j", (company.dataFolder() / "PLG000000.tps").string(),
                                       member, "-d", folder.string()})
                  .exitCode,
              0);
    std::filesystem::copy_file(folder / member, folder / "first.pdf");
    std::filesystem::copy_file(folder / member, folder / "second.pdf");
    const std::filesystem::path merged = folder / "merged.pdf";

    const auto [status, output] = call({"MergePDFs"}, "file " + folder.string() + "|first.pdf|second.pdf\n"
                                                      "press Add\n"
                                                      "expect-rows LIST1 2\n"
                                                      "file " + merged.string() + "\n"
                                                      "press MERGE\n"
                                                      "press CLOSE\n");
    ASSERT_EQ(status, ExitDone) << output;
    const testsupport::ProgramRun pages = testsupport::runProgram({"/usr/bin/qpdf", "--show-npages", merged.string()});
    const testsupport::ProgramRun onePages =
        testsupport::runProgram({"/usr/bin/qpdf", "--show-npages", (folder / "first.pdf").string()});
    EXPECT_EQ(std::stoi(pages.output), 2 * std::stoi(onePages.output)) << output;
}

// The spreadsheet paste shows the rows put on the clipboard, in the AR invoice line's columns.
TEST_F(WindowScriptVerbsCallTest, ThePasteShowsTheRowsPutOnTheClipboard)
{
    const auto [status, output] = call({"PasteFromSpreadsheet", "--set", "ACCOUNTFIELD=AR Invoice", "--print", "ACCOUNTFIELD"},
                                       "clipboard \"4100\tConcrete work\t2\t625.00\t1250.00\"\n"
                                       "press PASTEAGAIN\n"
                                       "expect-rows LISTDELIMITED 1\n"
                                       "expect-cell LISTDELIMITED 1 \"(B) Description\" \"Concrete work\"\n"
                                       "expect-cell LISTDELIMITED 1 \"(E) Amount\" 1250.00\n"
                                       "press PROCEED\n");
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_TRUE(contains(output, "ACCOUNTFIELD = \"Proceed\"")) << output;
}

// The tag marks of the payables purge's invoice list: a row's mark turns when it is tagged; the
// tag column has no header and is named by its number.
TEST_F(WindowScriptVerbsCallTest, ATaggedRowShowsTheTaggedMark)
{
    const auto [status, output] = call({"ManualPurgeAP"}, "expect-icon BROWSE:1 1 1 ~checkoff.ico\n"
                                                          "select BROWSE:1 1\n"
                                                          "press TAG\n"
                                                          "expect-icon BROWSE:1 1 1 ~checkon.ico\n"
                                                          "expect-icon BROWSE:1 2 1 ~checkoff.ico\n"
                                                          "close\n");
    EXPECT_EQ(status, ExitDone) << output;
    const auto [untagged, stop] = call({"ManualPurgeAP"}, "expect-icon BROWSE:1 1 1 ~checkon.ico\nclose\n");
    EXPECT_EQ(untagged, ExitNotFinished) << stop;
    EXPECT_TRUE(contains(stop, "the cell of row 1 under \"1\" shows the icon \"~checkoff.ico\", not \"~checkon.ico\""))
        << stop;
}

// A print whose message finds no answer left ends as Cancel would: the job list's summary print
// takes back the work row it made, and the call ends unfinished.
TEST_F(WindowScriptVerbsCallTest, APrintWhoseAnswersRunOutTakesBackItsWorkRow)
{
    const auto [status, output] = call({"OVBrowseJCHeader"}, "press PRINTSUMMARYBUTTON\n"
                                                              "press Close\n"
                                                              "window OVSummarySelector\n"
                                                              "press BUTTON4\n");
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_TRUE(contains(output, "No answer left for this message.\nClosed as Esc closes it: 1 (OK)")) << output;
    EXPECT_TRUE(contains(output, "OVBrowseJCHeader stopped at a message that the answers given do not answer"))
        << output;
    const std::string named = "prints JCLimits row ";
    const std::size_t at = output.find(named);
    ASSERT_NE(at, std::string::npos) << output;
    const std::uint32_t workRow = static_cast<std::uint32_t>(std::stoul(output.substr(at + named.size())));
    EXPECT_TRUE(rows<data::JCLIMITS>([workRow](const auto& row) { return row.LimitID == workRow; }).empty())
        << "the work row " << workRow << " stays\n" << output;
}

// The windows whose procedures are registered under another case are found by the call's name,
// without a window line.
struct NamedWindow {
    const char* procedure;
    std::vector<const char*> arguments;
    const char* script;
};

class CalledWindowTest : public WindowScriptVerbsCallTest, public ::testing::WithParamInterface<NamedWindow> {};

TEST_P(CalledWindowTest, IsWorkedByTheScriptsFirstBlock)
{
    QStringList arguments{GetParam().procedure};
    for (const char* argument : GetParam().arguments)
        arguments << argument;
    const auto [status, output] = call(arguments, GetParam().script);
    EXPECT_EQ(status, ExitDone) << output;
    EXPECT_TRUE(contains(output, std::string("Window: ") + GetParam().procedure + " ")) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalledWindowTest,
    ::testing::Values(NamedWindow{"UpdateSignatures", {"--set", "GLOBALREQUEST=1", "--answer", "1"}, "press Cancel\n"},
                      NamedWindow{"BrowseSignatures", {}, "close\n"},
                      NamedWindow{"UpdatePhone", {"--set", "GLOBALREQUEST=1"}, "press Cancel\n"},
                      NamedWindow{"UpdateContact", {"--set", "GLOBALREQUEST=1"}, "press Cancel\n"}),
    [](const ::testing::TestParamInfo<NamedWindow>& caseInfo) { return std::string(caseInfo.param.procedure); });

} // namespace window_script_verbs_call_test
} // namespace corlane::host
