#pragma once
// A run of our program killed at a chosen point, for the tests of work that changes data: the
// company is written out as row files (corlane_rows) before the run, the run is killed with
// SIGKILL exactly at the point (CORLANE_TEST_FAULT=kill:POINT, cordata/FaultInjector.h: the
// Nth insert, update or delete of a table, a commit before it reaches the store or just after),
// and then the company must open again (corlane_rows writes it out anew, and the program
// itself opens it for a harmless call) and hold what it held before.
//
// "What it held before" is the caller's explicit choice (LeftOut): a posting's run log lives in
// the journal store so that it outlives a rollback, and a killed program never logs its station
// off, so those rows may differ by design; every other table must be as it was, row by row.
//
// The same pieces compare two companies that did the same work (normalised(): the figures that
// vary from run to run set aside), and a company before and after a run that failed.

#include "cordata/Dictionary.h"
#include "cordata/tables/AllTables.h"
#include "support/ProgramRun.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::testsupport {

// A company's tables as corlane_rows writes them: per table name the text of its row file. A
// table without rows has none.
using RowsDump = std::map<std::string, std::string>;

struct Dump {
    ProgramRun run; // corlane_rows: it opened the company and wrote every table, or says why not
    RowsDump rows;
};

// The programs of a run: corlane and corlane_rows.
struct Programs {
    std::filesystem::path corlane;
    std::filesystem::path rows;
};

// The environment of every program the harness starts but the killed one: no fault of the test's
// own environment reaches it, and it needs no display.
inline std::vector<std::string> harmlessEnvironment()
{
    return {"CORLANE_TEST_FAULT=", "QT_QPA_PLATFORM=offscreen"};
}

// The programs of this build.
inline const Programs& builtPrograms()
{
    static const Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                               std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// The demonstration company made in `dataFolder` as `corlane --demo` makes it.
inline ProgramRun makeDemoCompany(const std::filesystem::path& dataFolder)
{
    return runProgram({builtPrograms().corlane.string(), "--demo", dataFolder.string()}, harmlessEnvironment());
}

// Every table of the company in `dataFolder`, written by corlane_rows into `out` (emptied first)
// and read back.
inline Dump dumpRows(const Programs& programs, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& out)
{
    std::filesystem::remove_all(out);
    Dump dump;
    dump.run = runProgram({programs.rows.string(), dataFolder.string(), out.string()}, harmlessEnvironment());
    if (dump.run.exitCode != 0)
        return dump;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        if (entry.path().extension() != ".rows")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        dump.rows[entry.path().stem().string()] = text.str();
    }
    return dump;
}

// What a comparison of two dumps leaves out: whole stores and single tables.
struct LeftOut {
    std::set<data::Store> stores;
    std::set<std::string> tables;
};

// A run that failed or was undone and rolled back: its run log (the journal store: CONVERTLOG,
// POSTERR, CHECKLOG) outlives the rollback by design, so that the user can read why. Every table
// of the company and installation stores must be as it was.
inline LeftOut rolledBackRunLog()
{
    return {{data::Store::Journal}, {}};
}

// A killed run: its run log as above, and the killed program's station row (NETUSER), which it
// never logged off; the next posting removes a station row that shows no sign of life. Every
// other table (the whole company store, the installation's CONTROL ...) must be as it was.
inline LeftOut killedRunLogAndStation()
{
    return {{data::Store::Journal}, {"NETUSER"}};
}

// Per table that is not left out, the lines only `before` holds ("- ") and those only `after`
// holds ("+ "); empty when the two dumps hold the same rows. A table's rows are lines that begin
// with their row id, so lines are compared as a set, not in order.
inline std::map<std::string, std::string> differences(const RowsDump& before, const RowsDump& after,
                                                      const LeftOut& leftOut)
{
    std::set<std::string> tables;
    for (const RowsDump* dump : {&before, &after})
        for (const auto& [table, text] : *dump)
            tables.insert(table);
    const auto linesOf = [](const RowsDump& dump, const std::string& table) {
        std::multiset<std::string> lines;
        const auto found = dump.find(table);
        if (found == dump.end())
            return lines;
        std::istringstream text(found->second);
        std::string line;
        while (std::getline(text, line))
            lines.insert(line);
        return lines;
    };
    std::map<std::string, std::string> found;
    for (const std::string& table : tables) {
        const data::TableDef* def = data::findTable(table);
        if (leftOut.tables.count(table) != 0 || (def != nullptr && leftOut.stores.count(def->store) != 0))
            continue;
        std::multiset<std::string> old = linesOf(before, table);
        std::multiset<std::string> now = linesOf(after, table);
        // A table that lost its last row has no file, and so no line of column names either.
        std::string text;
        for (const std::string& line : old)
            if (now.count(line) == 0)
                text += "- " + line + "\n";
        for (const std::string& line : now)
            if (old.count(line) == 0)
                text += "+ " + line + "\n";
        if (!text.empty())
            found[table] = text;
    }
    return found;
}

// An undone run leaves one row in the posting log, its "Abandoned Posting" row, under which its
// reports are archived. Takes that row out of `changed` (the table's column names with it, when
// the row is the table's first) and answers whether it was there and was all the table gained.
inline bool takeAbandonedPostingRow(std::map<std::string, std::string>& changed)
{
    const auto found = changed.find("POSTLOG");
    if (found == changed.end())
        return false;
    std::istringstream lines(found->second);
    std::string line;
    int abandoned = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("+ ", 0) != 0)
            return false;
        if (line.find("|A|Abandoned Posting|") != std::string::npos)
            ++abandoned;
        else if (line.rfind("+ RecordID|", 0) != 0)
            return false;
    }
    if (abandoned != 1)
        return false;
    changed.erase(found);
    return true;
}

// The differences as one text, for a failure message.
inline std::string differencesText(const std::map<std::string, std::string>& found)
{
    std::string text;
    for (const auto& [table, lines] : found)
        text += table + ":\n" + lines;
    return text;
}

// The day of `when` as row files and run log lines write it ("2027-01-15", "01/15/27").
inline std::vector<std::string> dayTexts(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char iso[16];
    char us[16];
    std::strftime(iso, sizeof iso, "%Y-%m-%d", &local);
    std::strftime(us, sizeof us, "%m/%d/%y", &local);
    return {iso, us};
}

// A dump with what varies from one run to the next set aside, as tests/host/server-postings-compare
// does: the company's own folder, the days in `days` (those the runs were made on), times of
// day, the run log's memory figures, password salts and hashes, and confirmation numbers (every
// column whose name holds "Confirm").
inline RowsDump normalised(const RowsDump& dump, const std::filesystem::path& dataFolder,
                           const std::vector<std::string>& days)
{
    static const std::vector<std::pair<std::regex, std::string>> varying = {
        {std::regex(R"([0-9]{1,2}:[0-9]{2}(:[0-9]{2}(\.[0-9]+)?)?( ?[AP]M)?)"), "TIME"},
        {std::regex(R"(RAM used [0-9]+%)"), "RAM used N%"},
        {std::regex(R"(RAM [0-9,]+)"), "RAM N"},
        {std::regex(R"(\(0\.[0-9]+ )"), "(N "},
        {std::regex(R"((Ac|Pg|Vr): [0-9,.]+)"), "$1: N"},
        {std::regex(R"(pbkdf2-sha256\$[^|]*)"), "HASH"},
        {std::regex(R"(AESGCM:[^|]*)"), "AESGCM:PROTECTED"}, // the mail password's nonce
    };
    RowsDump result;
    for (const auto& [table, text] : dump) {
        std::istringstream lines(text);
        std::string line;
        std::set<std::size_t> confirmations;
        std::string normal;
        bool header = true;
        while (std::getline(lines, line)) {
            for (std::size_t at = line.find(dataFolder.string()); at != std::string::npos;
                 at = line.find(dataFolder.string(), at))
                line.replace(at, dataFolder.string().size(), "COMPANY");
            for (const std::string& day : days)
                for (std::size_t at = line.find(day); at != std::string::npos; at = line.find(day, at))
                    line.replace(at, day.size(), "DAY");
            for (const auto& [pattern, replacement] : varying)
                line = std::regex_replace(line, pattern, replacement);
            std::vector<std::string> fields;
            std::string field;
            std::istringstream cells(line);
            while (std::getline(cells, field, '|'))
                fields.push_back(field);
            if (!line.empty() && line.back() == '|')
                fields.emplace_back();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (header && fields[i].find("Confirm") != std::string::npos)
                    confirmations.insert(i);
                if (!header && confirmations.count(i) != 0)
                    fields[i] = "N";
            }
            header = false;
            for (std::size_t i = 0; i < fields.size(); ++i)
                normal += (i == 0 ? "" : "|") + fields[i];
            normal += "\n";
        }
        result[table] = normal;
    }
    return result;
}

// A run of the program to be killed, and what the company must hold afterwards.
struct KillPlan {
    Programs programs;
    std::filesystem::path dataFolder;
    std::filesystem::path work; // where the dumps are written
    // The program's arguments: "--data DIR --user DEM call POSTINGCONTROL ...".
    std::vector<std::string> call;
    // Where the run is killed: a fault of the injector's grammar without its action
    // ("insert:GLTRANS:3", "commit", "committed:company").
    std::string point;
    // The harmless call by which the program shows that it opens the company again.
    std::vector<std::string> reopenCall;
    // What the comparison with the dump from before leaves out, by design of the run.
    LeftOut leftOut;
};

struct KillOutcome {
    Dump before;
    ProgramRun killed;   // signal is SIGKILL when the point was reached
    Dump after;          // run.exitCode 0: corlane_rows opened the company again
    ProgramRun reopened; // exitCode 0: the program opened it again and made its harmless call
    // Per table what differs from the dump from before (differences()); empty: as it was.
    std::map<std::string, std::string> changed;
};

inline KillOutcome killAndReopen(const KillPlan& plan)
{
    KillOutcome outcome;
    outcome.before = dumpRows(plan.programs, plan.dataFolder, plan.work / "before");
    if (outcome.before.run.exitCode != 0)
        return outcome;
    std::vector<std::string> killed{plan.programs.corlane.string()};
    killed.insert(killed.end(), plan.call.begin(), plan.call.end());
    outcome.killed =
        runProgram(killed, {"CORLANE_TEST_FAULT=kill:" + plan.point, "QT_QPA_PLATFORM=offscreen"});
    outcome.after = dumpRows(plan.programs, plan.dataFolder, plan.work / "after");
    std::vector<std::string> reopen{plan.programs.corlane.string()};
    reopen.insert(reopen.end(), plan.reopenCall.begin(), plan.reopenCall.end());
    outcome.reopened = runProgram(reopen, harmlessEnvironment());
    outcome.changed = differences(outcome.before.rows, outcome.after.rows, plan.leftOut);
    return outcome;
}

} // namespace corlane::testsupport
