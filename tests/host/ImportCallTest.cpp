// The demonstration company's import sources through `corlane ... call IMPORTDATA --row
// JCLIMITS:<id>`: each previews and imports its file unattended, printing its counts; a write
// that fails leaves every table as it was; a run killed before its commit leaves a company that
// reopens as it was. The company's tables are compared as corlane_rows writes them.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace import_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

// Runs the built corlane program on the demonstration company once for each import source, chosen
// by a row id from 631 to 638, and checks both what it prints and which rows it changes. The
// fixture supplies a fresh company and a work folder for the dumps. importCall builds the
// arguments, withProgram puts the executable in front, and run starts the process, with a fault if
// one is asked for. A dump before and one after are compared table by table, and changedLines
// picks out one table's lines for the detailed checks. The kill tests give the same arguments to
// killAndReopen instead.
const testsupport::Programs& programs()
{
    // Made once, at the first call, and then shared by all callers through the reference.
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Builds the arguments without the program's path, because a kill plan names its programs
// separately. Source "637" with 2 answers gives the eight fixed arguments and then "--answer", "1"
// twice, twelve in all.
std::vector<std::string> importCall(const HostTestProgram& company, const std::string& source, int answers)
{
    std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                       "IMPORTDATA", "--row", "JCLIMITS:" + source};
    // Every answer is 1, so a test that needs another button has to pass 0 here and append its own
    // answer.
    for (int answer = 0; answer < answers; ++answer) {
        arguments.push_back("--answer");
        arguments.push_back("1");
    }
    return arguments;
}

// Takes its own copy of the list, so the caller's arguments stay without the path.
std::vector<std::string> withProgram(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), programs().corlane.string());
    return arguments;
}

// The call that reopens a company after a kill. It names account 1000, and the tests expect it to
// end normally and leave the compared tables alone.
std::vector<std::string> harmlessCall(const HostTestProgram& company)
{
    return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"};
}

// The lines a table gained ("+ ...") or lost ("- ...") between the two dumps.
std::vector<std::string> changedLines(const std::map<std::string, std::string>& changed, const std::string& table)
{
    std::vector<std::string> lines;
    const auto found = changed.find(table);
    // A table without differences is missing from the map and gives an empty list, which lets a
    // test assert a size of 0.
    if (found == changed.end())
        return lines;
    std::string line;
    for (const char c : found->second) {
        if (c != '\n') {
            line += c;
            continue;
        }
        // Lines of both signs are kept, so a caller that wants only new rows has to look for "+ "
        // itself. A changed row yields two lines, its old form and its new one.
        lines.push_back(line);
        line.clear();
    }
    return lines;
}

// Google Test makes a new fixture object for every test, so each test starts from an untouched
// company and none sees another's imports.
class ImportCallTest : public ::testing::Test {
protected:
    // Starts the program, waits for its result and returns exit code, signal and output together.
    // The fault has the form "insert:JCCOST:3" and is handed over in the environment. The
    // offscreen platform lets Qt run without a display.
    testsupport::ProgramRun run(const std::string& source, int answers, const std::string& fault = "")
    {
        return testsupport::runProgram(withProgram(importCall(company, source, answers)),
                                       {"CORLANE_TEST_FAULT=" + fault, "QT_QPA_PLATFORM=offscreen"});
    }

    HostTestProgram company;
    // Holds the dumps. Each dump of a test needs a folder name of its own in here, such as
    // "before" and "after".
    testsupport::TempFolder work;
};

TEST_F(ImportCallTest, EachSourceImportsItsFileWithItsCounts)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;

    // Jobs: a line listed as not read, the existing job skipped, two jobs with automatic numbers.
    const testsupport::ProgramRun jobs = run("631", 3);
    // Asserted, not just expected, because the checks after the last import need all three runs to
    // have succeeded.
    ASSERT_EQ(jobs.exitCode, ExitDone) << jobs.output;
    // The preview's 3 records are the existing job and the two new ones. The line with the
    // five-character number is reported but is not among them.
    for (const char* printed :
         {"Line 5: the job number \"27011\" is not 4 characters long.", "Preview: 3 Records",
          "Not all jobs were updated, one job was", "Import Complete", "Import: committed, DECIMALVARIABLE = 0"})
        EXPECT_NE(jobs.output.find(printed), std::string::npos) << printed << "\n" << jobs.output;
    // Cost codes and accounts: the existing one left alone, two new.
    const testsupport::ProgramRun codes = run("632", 1);
    ASSERT_EQ(codes.exitCode, ExitDone) << codes.output;
    EXPECT_NE(codes.output.find("Preview: 3 Records"), std::string::npos) << codes.output;
    const testsupport::ProgramRun accounts = run("633", 1);
    ASSERT_EQ(accounts.exitCode, ExitDone) << accounts.output;
    // Only the two new accounts are counted. The account that is already there adds nothing to the
    // figure.
    EXPECT_NE(accounts.output.find("Import: committed, DECIMALVARIABLE = 2"), std::string::npos) << accounts.output;

    // One dump serves all three imports. Each check below reads one table, so a failure still
    // points to the source it came from.
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // The jobs table gains columns, so its every line differs; the new jobs are 2704 and 2705, with
    // the record ids after the highest (the reminders' repair job 2740 is 40).
    const std::vector<std::string> jobLines = changedLines(changed, "JCHEADER");
    // The sign is part of the text searched for. It has to be, since each old job row shows up
    // once with "- " and once with "+ ".
    const auto jobAdded = [&jobLines](const std::string& start) {
        return std::count_if(jobLines.begin(), jobLines.end(), [&start](const std::string& l) { return l.starts_with(start); });
    };
    // With 40 as the highest record id before the import, the new jobs take 41 and 42.
    EXPECT_EQ(jobAdded("+ 41|2704|"), 1) << differencesText(changed);
    EXPECT_EQ(jobAdded("+ 42|2705|"), 1) << differencesText(changed);
    // No id 43 shows that neither the skipped job nor the unread line became a row.
    EXPECT_EQ(jobAdded("+ 43|"), 0) << differencesText(changed);
    // No sign is needed here: a new row has no old form, so its name is found once, in its added
    // line.
    EXPECT_EQ(std::count_if(jobLines.begin(), jobLines.end(),
                            [](const std::string& l) { return l.find("Riverside Clinic, Phase 2") != std::string::npos; }),
              1);
    // Three default cost codes and the default budget line for each new job; the skipped job
    // gains those it lacked.
    const std::vector<std::string> lines = changedLines(changed, "JCCOST");
    // Four lines are the three default cost codes and the one budget line. The bars keep the job
    // number from matching inside a longer value.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("|2704|") != std::string::npos; }), 4);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("|2705|") != std::string::npos; }), 4);
    const std::vector<std::string> codeLines = changedLines(changed, "JCCODE");
    for (const char* code : {"+ 03-310|Rebar placing|", "+ 09-900|Painting and coatings|"})
        EXPECT_EQ(std::count_if(codeLines.begin(), codeLines.end(), [code](const std::string& l) { return l.starts_with(code); }), 1)
            << code << "\n" << differencesText(changed);
    // Looks for a new form of 03-300 that has lost its description. It passes if the row did not
    // change at all, and also if it changed but kept the words "Cast-in-place".
    EXPECT_EQ(std::count_if(codeLines.begin(), codeLines.end(), [](const std::string& l) { return l.starts_with("+ 03-300|") && l.find("Cast-in-place") == std::string::npos; }), 0);
    // The new accounts are those the file adds (the dumps keep the empty record id column).
    const std::vector<std::string> accountLines = changedLines(changed, "GLMASTER");
    for (const char* added : {"+ |1020|Payroll cash|", "+ |4150|Service income|"})
        EXPECT_EQ(std::count_if(accountLines.begin(), accountLines.end(),
                                [added](const std::string& l) { return l.starts_with(added); }),
                  1)
            << added << "\n" << differencesText(changed);
    // An existing account that the import wrote again would show up as an added line, so none may
    // be found.
    EXPECT_EQ(std::count_if(accountLines.begin(), accountLines.end(),
                            [](const std::string& l) { return l.starts_with("+ |1000|Operating cash|"); }),
              0);
    // Two lines are one changed row, its old form and its new one.
    EXPECT_EQ(changedLines(changed, "SYSTEMS").size(), 2u) << differencesText(changed); // the next job number
}

TEST_F(ImportCallTest, TheEquipmentSourceAddsTheUnitsThatAreNew)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun units = run("634", 1);
    ASSERT_EQ(units.exitCode, ExitDone) << units.output;
    EXPECT_NE(units.output.find("Preview: 3 Records"), std::string::npos) << units.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // The table is searched by the start of the line, which holds the sign, the record id and the
    // unit's number.
    const std::vector<std::string> lines = changedLines(changed, "EQHEADER");
    const auto added = [&lines](const std::string& start) {
        return std::count_if(lines.begin(), lines.end(), [&start](const std::string& l) { return l.starts_with(start); });
    };
    // The new units follow the highest record id (the excavator's 1).
    EXPECT_EQ(added("+ 2|LD-410|Wheel loader CAT 926|"), 1) << differencesText(changed);
    EXPECT_EQ(added("+ 3|1207|Light tower|"), 1) << differencesText(changed);
    // Three records were previewed but only ids 2 and 3 are new, so the third record must not have
    // become a unit.
    EXPECT_EQ(added("+ 4|"), 0) << differencesText(changed);
}

TEST_F(ImportCallTest, TheVendorSourceMergesTheKnownVendorAndAddsTheNewOnesWithTheirEftLine)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun vendors = run("635", 1);
    ASSERT_EQ(vendors.exitCode, ExitDone) << vendors.output;
    // The count is 3 although only two vendors are new: the merged vendor is counted as well,
    // unlike the existing account in the accounts import.
    for (const char* printed : {"Preview: 3 Records", "Import: committed, DECIMALVARIABLE = 3"})
        EXPECT_NE(vendors.output.find(printed), std::string::npos) << printed << "\n" << vendors.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    const std::vector<std::string> lines = changedLines(changed, "APVENDOR");
    // Takes only added lines and looks for the text anywhere in them. A merged vendor is found by
    // its new form, a new vendor by its only line.
    const auto added = [&lines](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const std::string& l) { return l.starts_with("+ ") && l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(added("|Prairie Ready Mix Concrete|"), 1) << differencesText(changed);
    // The number is looked for without bars, so it may be part of a longer column.
    EXPECT_EQ(added("(217) 555-0142"), 1) << differencesText(changed);
    EXPECT_EQ(added("|Kankakee Masonry Supply|"), 1) << differencesText(changed);
    EXPECT_EQ(added("|Vermilion Electric|"), 1) << differencesText(changed);
    // The EFT line is kept in PRDDEP and not with the vendor, so that table needs a check of its
    // own.
    const std::vector<std::string> eft = changedLines(changed, "PRDDEP");
    EXPECT_EQ(std::count_if(eft.begin(), eft.end(),
                            [](const std::string& l) { return l.starts_with("+ ") && l.find("|88001234|") != std::string::npos; }),
              1)
        << differencesText(changed);
}

TEST_F(ImportCallTest, TheCustomerSourceMergesTheKnownCustomerWithItsContactRowAndAddsTheNewOnes)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun customers = run("636", 1);
    ASSERT_EQ(customers.exitCode, ExitDone) << customers.output;
    // Both the merged customer and the two new ones are counted.
    for (const char* printed : {"Preview: 3 Records", "Import: committed, DECIMALVARIABLE = 3"})
        EXPECT_NE(customers.output.find(printed), std::string::npos) << printed << "\n" << customers.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // The table is an argument here because the import has to be followed through two tables,
    // ARCUST and CMMASTER.
    const auto added = [&changed](const char* table, const std::string& part) {
        const std::vector<std::string> lines = changedLines(changed, table);
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const std::string& l) { return l.starts_with("+ ") && l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(added("ARCUST", "|Quarry Hill Homeowners Association|"), 1) << differencesText(changed);
    // The same number is expected again in the contact row below: the merge has to carry it into
    // both tables.
    EXPECT_EQ(added("ARCUST", "|(217) 555-0188|"), 1) << differencesText(changed);
    EXPECT_EQ(added("ARCUST", "|Sangamon Valley School District|"), 1) << differencesText(changed);
    EXPECT_EQ(added("ARCUST", "|Lincoln Land Credit Union|"), 1) << differencesText(changed);
    // The association's contact row follows its customer; the new customers get none.
    EXPECT_EQ(added("CMMASTER", "|C|2||(217) 555-0188||||Ellen Marsh Price|Ellen|M|Price"), 1) << differencesText(changed);
    // Matches every added contact row of this kind. The row just checked accounts for the 1, so a
    // row for a new customer would raise the count and fail.
    EXPECT_EQ(added("CMMASTER", "|C|"), 1) << differencesText(changed);
}

TEST_F(ImportCallTest, TheItemSourceMergesTheKnownItemAndAddsTheNewOnesWithTheirPricesAndVendors)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun items = run("638", 1);
    ASSERT_EQ(items.exitCode, ExitDone) << items.output;
    // The items' writer keeps no count of its rows.
    for (const char* printed : {"Preview: 3 Records", "Import Complete", "Import: committed, DECIMALVARIABLE = 0"})
        EXPECT_NE(items.output.find(printed), std::string::npos) << printed << "\n" << items.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // Both conditions have to hold on the same line. The start selects the sign and often the
    // item, and an empty part matches any line.
    const auto count = [&changed](const char* table, const std::string& start, const std::string& part) {
        const std::vector<std::string> lines = changedLines(changed, table);
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(start) && l.find(part) != std::string::npos;
        });
    };
    // The merged drain kit keeps its description and unit and gains its category.
    EXPECT_EQ(count("INMASTER", "- |DRAIN-KIT-4IN|", ""), 1) << differencesText(changed);
    EXPECT_EQ(count("INMASTER", "+ |DRAIN-KIT-4IN|Foundation drain kit: 2 pipe lengths, 4 anchor bolts|", "|Drainage|"), 1)
        << differencesText(changed);
    // Together with the line above, this shows that the description, the category and the unit are
    // all in the one new form.
    EXPECT_EQ(count("INMASTER", "+ |DRAIN-KIT-4IN|", "|EA|"), 1) << differencesText(changed);
    // The new items: the id in capitals, "Each" where the file gives no unit.
    EXPECT_EQ(count("INMASTER", "+ |CMU-8IN-STD|Concrete block 8in standard|", "|Each|"), 1) << differencesText(changed);
    EXPECT_EQ(count("INMASTER", "+ |SILT-FENCE-100|Silt fence 36in x 100ft|", "|ROLL|"), 1) << differencesText(changed);
    // The dumps keep every column, so only the merged item and the two new ones differ.
    EXPECT_EQ(count("INMASTER", "+ ", ""), 3) << differencesText(changed);
    // The level-0 price in the item's unit, and the vendor as the first, at its price.
    for (const char* price : {"|DRAIN-KIT-4IN||145.0000", "|CMU-8IN-STD||2.9500", "|SILT-FENCE-100||74.0000"})
        EXPECT_EQ(count("INPRICE", "+ ", price), 1) << price << "\n" << differencesText(changed);
    // Only the concrete block is priced in "Each". Its own price row is counted once, so equal
    // counts mean that no other item was given that unit by mistake.
    EXPECT_EQ(count("INPRICE", "+ ", "|CMU-8IN-STD||2.9500"), count("INPRICE", "+ ", "|Each"));
    // The columns after the item are the vendor, 61, its place as the first, the unit and the
    // vendor's price, which is not the 145.0000 expected in INPRICE.
    EXPECT_EQ(count("INVENDOR", "+ ", "|DRAIN-KIT-4IN|61|1||EA|88.5000"), 1) << differencesText(changed);
    EXPECT_EQ(count("INVENDOR", "+ ", "|CMU-8IN-STD|72|1||Each|1.9000"), 1) << differencesText(changed);
    // This item comes without a vendor, so no link may be made for it.
    EXPECT_EQ(count("INVENDOR", "+ ", "SILT-FENCE-100"), 0) << differencesText(changed);
    // Each category has to be added once to the list it is chosen from, besides being stored with
    // its item.
    for (const char* category : {"|INM Category|Drainage|", "|INM Category|Masonry|", "|INM Category|Erosion|"})
        EXPECT_EQ(count("DROPLIST", "+ ", category), 1) << category << "\n" << differencesText(changed);
}

TEST_F(ImportCallTest, TheEmployeeSourceAsksTheYearOfItsFiguresAndAddsTheNewEmployees)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    // Two answers are needed where the other merging sources take one, because this source also
    // asks for the year of its figures.
    const testsupport::ProgramRun employees = run("637", 2);
    ASSERT_EQ(employees.exitCode, ExitDone) << employees.output;
    for (const char* printed : {"Preview: 3 Records", "Import: committed, DECIMALVARIABLE = 3"})
        EXPECT_NE(employees.output.find(printed), std::string::npos) << printed << "\n" << employees.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    const auto added = [&changed](const char* table, const std::string& part) {
        const std::vector<std::string> lines = changedLines(changed, table);
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const std::string& l) { return l.starts_with("+ ") && l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(added("PREMP", "|Tomas Reyes|"), 1) << differencesText(changed);
    EXPECT_EQ(added("PREMP", "|Lena Frost|"), 1) << differencesText(changed);
    // An employee's period is a row of its own in PREMPTRM, found here by the employee's number
    // and the date after it.
    EXPECT_EQ(added("PREMPTRM", "|303|2026-04-06"), 1) << differencesText(changed);
    EXPECT_EQ(added("PREMPTRM", "|302|2026-02-02"), 1) << differencesText(changed);
    EXPECT_EQ(added("PRDDEP", "|44017722|"), 1) << differencesText(changed);
    // The figures whose year was asked for land in PRPRIOR, so this also shows that the answer was
    // put to use.
    EXPECT_EQ(added("PRPRIOR", "|3200.00|3200.00|"), 1) << differencesText(changed);
    // Lines of both signs are counted here, so a further row added, removed or changed in this
    // table would fail.
    EXPECT_EQ(changedLines(changed, "PREMPS").size(), 2u) << differencesText(changed);
    // The import must not touch this table at all. A missing table gives an empty list, so the
    // size is 0.
    EXPECT_EQ(changedLines(changed, "PRSTATE").size(), 0u) << differencesText(changed);
}

TEST_F(ImportCallTest, CancelAtTheYearQuestionLeavesEveryTableAsItWas)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    // Built with no answers, because importCall can only append 1. The 3 added below is the Cancel
    // button of the year question.
    std::vector<std::string> arguments = importCall(company, "637", 0);
    arguments.push_back("--answer");
    arguments.push_back("3");
    // Started directly and not through run, which would build its own list of answers.
    const testsupport::ProgramRun cancelled =
        testsupport::runProgram(withProgram(arguments), {"CORLANE_TEST_FAULT=", "QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(cancelled.signal, 0) << cancelled.output;
    EXPECT_NE(cancelled.output.find("Import: not saved"), std::string::npos) << cancelled.output;
    // The closing message must not appear, or a user who cancelled would be told that the import
    // went through.
    EXPECT_EQ(cancelled.output.find("Import Complete"), std::string::npos) << cancelled.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    EXPECT_EQ(differencesText(differences(before.rows, after.rows, testsupport::killedRunLogAndStation())), "");
}

TEST_F(ImportCallTest, AWriteFailingMidRunLeavesEveryTableAsItWas)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    // The third insert into JCCOST fails, so two rows of that table have already been written by
    // this run and have to be undone.
    const testsupport::ProgramRun failed = run("631", 2, "insert:JCCOST:3");
    EXPECT_EQ(failed.signal, 0) << failed.output;
    // A failed write must not look like success to a script, so the status differs from ExitDone
    // even though the company is unharmed.
    EXPECT_EQ(failed.exitCode, ExitNotFinished) << failed.output;
    EXPECT_NE(failed.output.find("could not be imported"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("Nothing was imported."), std::string::npos) << failed.output;
    // Checked besides the message to the user: the last report of the call has to agree that
    // nothing was saved.
    EXPECT_NE(failed.output.find("Import: not saved"), std::string::npos) << failed.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    EXPECT_EQ(differencesText(differences(before.rows, after.rows, testsupport::killedRunLogAndStation())), "");
}

// The vendor file's known vendor merged and its two new ones added: a write the store refuses at
// any of them undoes the whole import, says so and ends the call unfinished.
TEST_F(ImportCallTest, AVendorWriteFailingAtAnyRowLeavesEveryTableAsItWas)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    // The faults follow the import through its writes: the merge of the known vendor, each of the
    // two new ones and the EFT line. They share one company, so each run relies on the one before
    // it having left nothing behind.
    for (const char* fault : {"update:APVENDOR:1", "insert:APVENDOR:1", "insert:APVENDOR:2", "insert:PRDDEP:1"}) {
        const testsupport::ProgramRun failed = run("635", 2, fault);
        EXPECT_EQ(failed.signal, 0) << fault << failed.output;
        EXPECT_EQ(failed.exitCode, ExitNotFinished) << fault << failed.output;
        // The store's own reason has to reach the output, not just the fact that the import
        // failed.
        EXPECT_NE(failed.output.find("disk I/O error"), std::string::npos) << fault << failed.output;
        EXPECT_NE(failed.output.find("Nothing was imported."), std::string::npos) << fault << failed.output;
        EXPECT_NE(failed.output.find("Import: not saved"), std::string::npos) << fault << failed.output;
        // Each dump is named after its fault so that it does not meet an earlier one. All of them
        // are compared with the single dump taken before the loop.
        const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / fault);
        ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
        EXPECT_EQ(differencesText(differences(before.rows, after.rows, testsupport::killedRunLogAndStation())), "")
            << fault;
    }
}

struct KillCase {
    // Ends the test's name, so it has to be unique and made of letters, digits or underscores.
    const char* name;
    // The write or commit at which the process is killed, in the same form as a fault: an
    // operation, a table and a count.
    const char* point;
    // The defaults are the jobs import and its three answers. A case for another source has to
    // give both values, since its questions differ.
    const char* source = "631";
    int answers = 3;
};

// Takes only the parameter interface, because ImportCallTest already derives from Test.
// TestWithParam would bring in that base a second time.
class KilledImportTest : public ImportCallTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledImportTest, LeavesACompanyThatReopensAsItWas)
{
    // The arguments go in without withProgram, as the plan already carries the program's path.
    const testsupport::KillPlan plan{programs(),          company.dataFolder(), work.path(),
                                     importCall(company, GetParam().source, GetParam().answers), GetParam().point, harmlessCall(company),
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    // If the first dump failed there would be nothing to compare with, so the test stops here.
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    // Shows that the kill really happened at the point. A mistyped point would leave the run to
    // finish normally.
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    // Compares the dumps taken around the kill and the reopening, so rows left over from the
    // broken run would be listed here.
    EXPECT_EQ(differencesText(outcome.changed), "");
}

// Each point lies at or before the commit. At the fifth insert into JCCOST, four earlier rows have
// to disappear again. The last two cases name their own source and answers: 637 takes two and 636
// takes one, as in the tests of those sources above.
INSTANTIATE_TEST_SUITE_P(Points, KilledImportTest,
                         ::testing::Values(KillCase{"AtTheSecondJob", "insert:JCHEADER:2"},
                                           KillCase{"AtABudgetLine", "insert:JCCOST:5"},
                                           KillCase{"AtTheCommit", "commit:company"},
                                           KillCase{"AtAnEmployeesPeriod", "insert:PREMPTRM:2", "637", 2},
                                           KillCase{"AtACustomersContactRow", "update:CMMASTER:1", "636", 1}),
                         [](const ::testing::TestParamInfo<KillCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace import_call_test
} // namespace corlane::host
