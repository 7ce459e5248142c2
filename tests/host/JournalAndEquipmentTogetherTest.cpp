// A long general journal posting and the equipment posting of one company, started at the same
// moment by the same user as two programs, twenty times over: each posting is committed or
// refused, and each committed run's posting log rows are its own run log only and its reports
// are archived under its own name, once; no run reports a "Combine Files Error".

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/RowFiles.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "host/CallPrograms.h"
#include "host/CommandLine.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "host/HostTestProgram.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace journal_and_equipment_together_test {

namespace fs = std::filesystem;
using testing::programs;
using testing::withProgram;

// Two corlane postings run at once on a copy of one prepared company, and what they leave behind
// is checked. SetUp builds that company and loads a long journal entry into it; each round copies
// it, starts both programs from two threads, waits for both, then dumps the rows once. The
// confirmation number cut from a run's output links it to its POSTLOG rows and its archived pdf.
// Those checks apply to a run that committed; a refused run need only end with ExitTablesHeld and
// without the combine error.
constexpr int Rounds = 20;
// Pairs of journal lines added to the demonstration's journal batch: enough that the journal
// posting is still at work when the equipment posting starts.
constexpr int AddedLinePairs = 400;
// A second entry in the journal batch: the month's depreciation by unit, a debit and a credit of
// 10.00 per unit.
std::vector<data::RowFile> longerJournal()
{
    std::string groups = "GroupID|BatchID|FiscalPeriod|FPLabel|Date|JournalID|Debits|Credits|AutoJournalNo|ReadyFlag|"
                         "Description\n";
    // The group's debits and credits must equal the sum of its lines: 400 pairs of 10.00 give
    // 4000.00 on each side.
    const std::string total = std::to_string(AddedLinePairs * 10) + ".00";
    groups += "2|1|2|JAN27|2027-01-15|G/J|" + total + "|" + total + "|1|1|Depreciation by unit\n";
    std::string lines = "RecordID|GroupID|AccountNumber|FiscalPeriod|FiscalPeriodLabel|JournalID|LineNo|TransDate|"
                        "ClearedStatus|SubsidiaryID|Description|CreditDebit|Amount|UserID\n";
    for (int pair = 0; pair < AddedLinePairs; ++pair) {
        const std::string unit = "Depreciation - unit " + std::to_string(pair + 1);
        // RecordID is left empty, and GroupID 2 ties the line to the group above. Pair 0 takes
        // line numbers 1 and 2, pair 399 takes 799 and 800; each debit to 6200 is balanced by a
        // credit to 1510.
        lines += "|2|6200|2|JAN27|G/J|" + std::to_string(2 * pair + 1) + "|2027-01-15|N|N|" + unit + "|D|10.00|DEM\n";
        lines += "|2|1510|2|JAN27|G/J|" + std::to_string(2 * pair + 2) + "|2027-01-15|N|N|" + unit + "|C|10.00|DEM\n";
    }
    return {{"GLTRANSGROUP.rows", groups}, {"GLTRANSB.rows", lines}};
}

std::vector<std::string> posting(const fs::path& data, const char* type)
{
    // Type 24 is the journal posting and 25 the equipment posting, as the test uses them. Printing
    // CONFIRMATIONNO is what lets runFiles find the run's number afterwards.
    return {programs().corlane.string(), "--data", data.string(), "--user", "DEM", "call", "POSTINGCONTROL",
            "--set", std::string("POSTTYPE=") + type, "--tag", "1", "--answer", "1", "--print", "CONFIRMATIONNO"};
}

// The nine characters that name a committed run's files, from its call's output.
std::string runFiles(const std::string& output)
{
    const std::string printed = "CONFIRMATIONNO = \"";
    const std::size_t at = output.find(printed);
    if (at == std::string::npos)
        return "";
    // The first character after the quote is skipped: a printed "X123456789" gives 123456789.
    // Output without the label gives an empty text, which the caller's length check of nine
    // rejects.
    return output.substr(at + printed.size() + 1, 9);
}

// Per line of the posting log whose run is `files`: its text.
std::vector<std::string> postLogOf(const testsupport::RowsDump& rows, const std::string& files)
{
    std::vector<std::string> texts;
    const auto found = rows.find("POSTLOG");
    if (found == rows.end())
        return texts;
    const auto fieldsOf = [](const std::string& line) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // Empty fields between separators are kept, but one after the last separator is not:
        // "a||b|" gives three fields. A row can therefore be shorter than the heading, hence the
        // size checks below.
        for (std::string field; std::getline(parts, field, '|');)
            fields.push_back(field);
        return fields;
    };
    std::istringstream lines(found->second);
    std::string line;
    std::getline(lines, line); // the column names: RecordID|Type|Error|...|ConfirmationNo|...
    const std::vector<std::string> names = fieldsOf(line);
    const auto column = [&names](const char* name) {
        // A name not in the heading gives the heading's length as its index, so a row no longer
        // than the heading is passed over.
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const std::size_t confirmation = column("ConfirmationNo");
    const std::size_t error = column("Error");
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = fieldsOf(line);
        // Texts keep the order of the dump, and the caller relies on this when it takes the first
        // one as the start of the run's log.
        if (confirmation < fields.size() && fields[confirmation] == files && error < fields.size())
            texts.push_back(fields[error]);
    }
    return texts;
}
int linesHolding(const testsupport::RowsDump& rows, const std::string& table, const std::string& part)
{
    const auto found = rows.find(table);
    if (found == rows.end())
        return 0;
    int count = 0;
    // Occurrences are counted, not lines: a line holding the text twice counts as two.
    for (std::size_t at = found->second.find(part); at != std::string::npos; at = found->second.find(part, at + 1))
        ++count;
    return count;
}

class JournalAndEquipmentTogetherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(testing::makeDemoCompanyOnTestDay(template_()));
        ScriptedMessagePort messages;
        FixedRuntimeContext context(messages);
        data::MessageErrorHandler errors(messages);
        std::unique_ptr<data::Company> company;
        std::string errorText;
        // The company is opened in this process just to load the journal. Company and session are
        // locals, so both are gone before a test copies the folder.
        ASSERT_EQ(data::Company::open({template_(), template_(), folder.path() / "user"}, data::allTables(), company,
                                      errorText),
                  0)
            << errorText;
        data::Globals globals;
        data::Session session(*company, globals, context, errors);
        ASSERT_EQ(data::loadRowFiles(session, longerJournal(), errorText), 0) << errorText;
    }

    // The underscore is needed because template is a C++ keyword.
    fs::path template_() const { return folder.path() / "demo"; }

    // A committed run's end: its log and its reports are its own.
    static void expectOwnLogAndReports(const testsupport::RowsDump& rows, const fs::path& data,
                                       const testsupport::ProgramRun& run, const std::string& kind,
                                       const std::string& other, int round)
    {
        const std::string files = runFiles(run.output);
        ASSERT_EQ(files.size(), 9u) << kind << " round " << round << "\n" << run.output;
        const std::vector<std::string> log = postLogOf(rows, files);
        ASSERT_FALSE(log.empty()) << kind << " round " << round;
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: the run's log must open with its own start line.
        EXPECT_EQ(log.front().rfind("0001  Start " + kind + " Posting", 0), 0u)
            << kind << " round " << round << ": " << log.front();
        for (const std::string& text : log) {
            // The other posting's name in any line would mean that the two logs were mixed.
            EXPECT_EQ(text.find(other), std::string::npos) << kind << " round " << round << ": " << text;
            EXPECT_EQ(text.find("Combine Files Error"), std::string::npos) << kind << " round " << round;
        }
        const std::vector<std::string> archived = testing::archivedReports(data);
        // Zero would mean the report was not archived, two that it was archived twice.
        EXPECT_EQ(std::count(archived.begin(), archived.end(), files + ".pdf"), 1) << kind << " round " << round;
    }

    testsupport::TempFolder folder;
};

TEST_F(JournalAndEquipmentTogetherTest, EachCommittedRunKeepsItsOwnRunLogAndReports)
{
    int bothCommitted = 0;
    for (int round = 1; round <= Rounds; ++round) {
        const fs::path data = folder.path() / ("round" + std::to_string(round));
        // Each round needs a copy of its own, because a committed posting changes the company it
        // ran on.
        fs::copy(template_(), data, fs::copy_options::recursive);
        // The async policy forces a thread at once. Without it the call could be deferred until
        // get(), and the postings would run one after the other.
        std::future<testsupport::ProgramRun> journal = std::async(std::launch::async, [&] {
            return testsupport::runProgram(posting(data, "24"), testsupport::harmlessEnvironment());
        });
        std::future<testsupport::ProgramRun> equipment = std::async(std::launch::async, [&] {
            return testsupport::runProgram(posting(data, "25"), testsupport::harmlessEnvironment());
        });
        // Both programs must have ended before the rows are dumped and the folder is removed.
        const testsupport::ProgramRun journalRun = journal.get();
        const testsupport::ProgramRun equipmentRun = equipment.get();

        const testsupport::Dump rows = testsupport::dumpRows(programs(), data, folder.path() / "rows");
        ASSERT_EQ(rows.run.exitCode, 0) << rows.run.output;
        for (const auto* run : {&journalRun, &equipmentRun}) {
            EXPECT_EQ(run->output.find("Combine Files Error"), std::string::npos) << "round " << round << "\n"
                                                                                 << run->output;
            // Committed, or refused before it posted: another station held the tables.
            EXPECT_TRUE(run->exitCode == ExitDone || run->exitCode == ExitTablesHeld)
                << "round " << round << " exit " << run->exitCode << "\n" << run->output;
        }
        if (journalRun.exitCode == ExitDone) {
            expectOwnLogAndReports(rows.rows, data, journalRun, "General Ledger", "Equipment", round);
            // 400 pairs make 800 lines in GLTRANS; fewer would be a partial posting, more a
            // repeated one.
            EXPECT_EQ(linesHolding(rows.rows, "GLTRANS", "Depreciation - unit "), 2 * AddedLinePairs)
                << "round " << round << ": the long entry is posted whole";
        }
        if (equipmentRun.exitCode == ExitDone)
            expectOwnLogAndReports(rows.rows, data, equipmentRun, "Equipment", "General Ledger", round);
        // The condition adds 1 when both runs committed and 0 otherwise.
        bothCommitted += journalRun.exitCode == ExitDone && equipmentRun.exitCode == ExitDone;
        fs::remove_all(data);
    }
    // Recorded, not asserted: how often both commit depends on timing, and a refusal is a valid
    // end.
    RecordProperty("BothCommitted", bothCommitted);
}

} // namespace journal_and_equipment_together_test
} // namespace corlane::host
