// The financial statement on the demonstration company, run by name: the tree exports its
// workbook through the confirmation, whose formulas compute the figures the tree shows, and an
// export killed before its workbook is whole leaves none; the statement picker worked by a
// script answers the statement picked.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "cormisc/overview/statements/FlatStatement.h"
#include "cormisc/overview/statements/StatementBuild.h"
#include "support/ProgramRun.h"
#include "support/XlsxFormulas.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace financial_statement_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

// Each test works a window of the started program through a script file and then examines what it
// leaves in the company's data folder. For the export, the tree is built a second time in this
// process, and its figures are compared with those the workbook's formulas give and with the flat
// statement. Rows are matched by their text, so each comparison also counts its matches, to show
// that it compared something.
class FinancialStatementCallTest : public ::testing::Test {
protected:
    // The window line comes before PROCEED because that button belongs to the confirmation, which
    // opens only after OKBUTTON.
    fs::path writeScript(const std::string& name)
    {
        const fs::path script = company.dataFolder() / name;
        std::ofstream(script) << "shot " + (company.dataFolder() / "statement.png").string() + "\n"
                                 "press EXPORT\n"
                                 "press OKBUTTON\n"
                                 "window ConfirmFinancialExport\n"
                                 "press PROCEED\n";
        return script;
    }

    QStringList arguments(const fs::path& script) const
    {
        // GLO:TEMPPATH is pointed at the data folder, which is where workbook() expects the
        // export.
        return {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                "OVFinancialStatementTree", "--set", "GLO:TEMPPATH=" + QString::fromStdString(company.dataFolder().string()),
                "--window-script", QString::fromStdString(script.string())};
    }

    fs::path workbook() const { return company.dataFolder() / "DEMFinancial.xlsx"; }

    HostTestProgram company;
};

TEST_F(FinancialStatementCallTest, TheWorkbookOfTheDemonstrationCompanyAgreesWithTheTree)
{
    const auto [status, output] = testing::runCorlane(arguments(writeScript("export.txt")));
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(company.dataFolder() / "statement.png"));
    ASSERT_TRUE(fs::exists(workbook())) << output;

    // The tree as the window built it, on the same company and period.
    data::Session& session = company.program.session();
    cormisc::FinancialStatement statement;
    ASSERT_EQ(cormisc::BuildStatement(session, 1, session.globals().CURRENTFISCALPERIOD, statement), 0);
    const testsupport::XlsxBook book = testsupport::xlsxBook(workbook());
    ASSERT_EQ(testsupport::xlsxSheetNames(workbook()).front(), "Balance Sheet");
    // Works the figures out from the formulas in the cells, so a wrong range in a sum shows up as
    // a wrong figure.
    const testsupport::XlsxSumEvaluator evaluate(book);
    int compared = 0;
    for (const cormisc::StatementRow& row : statement.rows) {
        if (row.type != "TO" && row.type != "MA")
            continue;
        // The export gives the rows their cells as it writes them: find the row by its text.
        const std::string sheet = row.department == "BAL" ? "Balance Sheet" : "Income Statement";
        // The sheet labels an MA row's sum with "Total " in front, so a row described as "Cash" is
        // looked for as "Total Cash"; a TO row keeps its text.
        const std::string wanted = row.type == "MA" ? "Total " + row.description : row.description;
        for (const auto& [address, cell] : book.at(sheet)) {
            if (address.front() != 'B' || cell.text != wanted)
                continue;
            // The text stands in column B and the year-to-date figure in the same row, in D on the
            // balance sheet and E on the income statement: B12 leads to D12 or E12.
            const std::string figure = (sheet == "Balance Sheet" ? "D" : "E") + address.substr(1);
            // The formulas are worked out in floating point, so half a cent of difference is
            // allowed.
            EXPECT_NEAR(evaluate.value(sheet, figure), cormisc::shownFigure(row, row.yearToDate).toDouble(), 0.005)
                << wanted;
            ++compared;
        }
    }
    EXPECT_GE(compared, 4) << "the master lines and the totals";

    // The flat statement's income lines show the same figures as the tree.
    cormisc::FlatStatement flat;
    ASSERT_EQ(cormisc::BuildFinancialStatement(session, 1, "", flat), 0);
    int agreed = 0;
    for (const cormisc::StatementRow& row : statement.rows) {
        if (row.department == "BAL" || (row.type != "MA" && row.type != "TO"))
            continue;
        // The flat lines are matched on the first 35 characters of the tree's text; a shorter text
        // is compared whole. Both sides are decimals, so the figures must be exactly equal.
        for (const cormisc::FlatStatementRow& line : flat.incomeStatement)
            if (line.description == row.description.substr(0, 35)) {
                EXPECT_EQ(line.yearToDate, cormisc::shownFigure(row, row.yearToDate)) << line.description;
                EXPECT_EQ(line.monthToDate, cormisc::shownFigure(row, row.monthToDate)) << line.description;
                ++agreed;
            }
    }
    // Without this count, a change in the descriptions would leave nothing compared and the test
    // would still pass.
    EXPECT_GE(agreed, 4) << "the income lines";
}

TEST_F(FinancialStatementCallTest, AnExportKilledBeforeItsWorkbookIsWholeLeavesNone)
{
    // Kept for both runs, so that the second export meets the folder just as the killed one left
    // it.
    const QStringList args = arguments(writeScript("killed.txt"));
    std::vector<std::string> command{std::string(CORLANE_BUILD_DIR) + "/host/corlane"};
    for (const QString& argument : args)
        command.push_back(argument.toStdString());
    const testsupport::ProgramRun killed =
        testsupport::runProgram(command, {"CORLANE_TEST_FAULT=kill:step:StatementWorkbookWritten:1",
                                          "QT_QPA_PLATFORM=offscreen"});
    // Shows that the export did reach the named step and was killed there; a call that ended
    // earlier would also leave no workbook.
    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_FALSE(fs::exists(workbook()));
    EXPECT_FALSE(fs::exists(company.dataFolder() / "DEMGridmark.xls"));

    // The next export puts a whole workbook in place and leaves no work file behind.
    const auto [status, output] = testing::runCorlane(args);
    ASSERT_EQ(status, 0) << output;
    EXPECT_FALSE(testsupport::xlsxBook(workbook()).empty());
    // The search is for a part of the name, so a work file is found whatever stands before or
    // after it.
    for (const auto& entry : fs::directory_iterator(company.dataFolder()))
        EXPECT_EQ(entry.path().filename().string().find("Financial.xlsx.writing"), std::string::npos)
            << entry.path();
}

TEST_F(FinancialStatementCallTest, ThePickerOffersTheCompanysStatementsAndAnswersThePick)
{
    const fs::path script = company.dataFolder() / "pick.txt";
    const fs::path shot = company.dataFolder() / "pick.png";
    // The button's text is checked before anything is picked, and the second row is selected
    // before the picture is taken and the button pressed.
    std::ofstream(script) << "expect SELECT:2 Select\n"
                             "select BROWSE:1 2\n"
                             "shot " + shot.string() + "\n"
                             "press SELECT:2\n";
    // --set gives the global its value before the window runs, and --print writes the other one
    // out afterwards, which is how the answer is read from outside the process.
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVPickStatement",
         "--set", "GLOBALREQUEST=4", "--window-script", QString::fromStdString(script.string()), "--print",
         "GLOBALRESPONSE"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVPickStatement \"Select a Financial Statement\""), std::string::npos) << output;
    EXPECT_NE(output.find("GLOBALRESPONSE = 1"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot)) << output;
}

} // namespace financial_statement_call_test
} // namespace corlane::host
