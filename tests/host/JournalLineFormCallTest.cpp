// A journal line changed in the line list's form through `corlane ... call BROWSEGLTRANS` on the
// demonstration company: its amount, its side or its period. Closing the list rebuilds what the
// change touched, so that the balances, job and equipment totals stand as a fresh rebuild of
// every total leaves them, and a line moved to another period takes that period's label.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace corlane::host {
namespace journal_line_form_call_test {

using testing::HostTestProgram;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

testsupport::ProgramRun call(const HostTestProgram& company, std::vector<std::string> arguments)
{
    std::vector<std::string> command{programs().corlane.string(), "--data", company.dataFolder().string(), "--user",
                                     "DEM", "call"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testsupport::runProgram(command, testsupport::harmlessEnvironment());
}

// The first posted line of the kind ('J' job, 'E' equipment, 'N' none) in record order.
data::GLTRANS::Record firstLine(HostTestProgram& company, const char* kind)
{
    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    EXPECT_EQ(lines.open(), 0);
    lines.clear();
    lines.setFirst(data::GLTRANS::KeyRecordID);
    while (lines.tryNext() == 0)
        if (lines.rec().SubsidiaryID.clip() == kind && Decimal(lines.rec().Amount) != Decimal())
            return lines.rec();
    ADD_FAILURE() << "no line of kind " << kind;
    return {};
}

data::GLTRANS::Record line(HostTestProgram& company, std::int32_t id)
{
    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    lines.clear();
    lines.rec().RecordID = id;
    EXPECT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0) << id;
    return lines.rec();
}

// The stored totals every rebuild writes.
testsupport::RowsDump totals(const testsupport::RowsDump& rows)
{
    testsupport::RowsDump kept;
    for (const char* table : {"GLBAL", "JCHEADER", "JCCOST", "EQCOST", "EQHEADER"})
        if (const auto found = rows.find(table); found != rows.end())
            kept[table] = found->second;
    return kept;
}

// The silent rebuilds of every balance, job and equipment total.
void rebuildEverything(const HostTestProgram& company)
{
    for (const char* rebuild : {"RECALCGLBAL", "RECALCJOBCOST", "RECALCEQUIPMENT"}) {
        const testsupport::ProgramRun ran = call(company, {rebuild, "--set", "REPORTFILTER=Automatic"});
        ASSERT_EQ(ran.exitCode, ExitDone) << rebuild << "\n" << ran.output;
    }
}

struct Case {
    const char* what;
    const char* kind; // of the line changed
    // The form's lines of the window script, given the line as it stands.
    std::function<std::string(const data::GLTRANS::Record&)> change;
    bool period; // the change moves the line to another period
};

TEST(JournalLineFormCallTest, AnAmountSideOrPeriodChangedInTheFormIsRebuiltWhenTheListCloses)
{
    const std::vector<Case> cases = {
        {"a job line's amount", "J",
         [](const data::GLTRANS::Record& l) {
             return "set GLT:AMOUNT " + (Decimal(l.Amount) + Decimal(150)).toString(2) + "\n";
         },
         false},
        {"an equipment line's side", "E",
         [](const data::GLTRANS::Record& l) {
             return std::string("press ?GLT:CREDITDEBIT:RADIO") + (l.CreditDebit.clip() == "C" ? "1" : "2") + "\n";
         },
         false},
        {"a plain line's period", "N",
         [](const data::GLTRANS::Record& l) {
             return "set GLT:FiscalPeriod " + std::to_string(Decimal(l.FiscalPeriod).toInt() + 1) + "\n";
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostTestProgram company;
        testsupport::TempFolder work;
        // The totals first stand as a rebuild leaves them, whatever the demonstration plants.
        rebuildEverything(company);
        const data::GLTRANS::Record before = firstLine(company, c.kind);
        const std::filesystem::path script = work.path() / "change.txt";
        std::ofstream(script) << "set LookerUpper " << before.RecordID << "\npress Change:2\npress Close\n"
                              << "window UpdateGLTransUT\n" << c.change(before) << "press OK\n";
        const testsupport::ProgramRun changed = call(company, {"BROWSEGLTRANS", "--window-script", script.string()});
        ASSERT_EQ(changed.exitCode, ExitDone) << changed.output;
        const testsupport::Dump once = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "once");
        ASSERT_EQ(once.run.exitCode, 0) << once.run.output;

        const data::GLTRANS::Record after = line(company, before.RecordID);
        EXPECT_TRUE(after.Amount != before.Amount || after.CreditDebit != before.CreditDebit ||
                    after.FiscalPeriod != before.FiscalPeriod);
        if (c.period) {
            data::Table<data::GLFISCAL>& periods = company.program.session().access<data::GLFISCAL>();
            ASSERT_EQ(periods.open(), 0);
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(Decimal(after.FiscalPeriod).toInt());
            ASSERT_EQ(periods.fetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
            EXPECT_EQ(after.FiscalPeriodLabel.clip(), periods.rec().Label.clip());
            EXPECT_NE(after.FiscalPeriodLabel.clip(), before.FiscalPeriodLabel.clip());
        }

        // A fresh rebuild of every total finds nothing left to change.
        rebuildEverything(company);
        const testsupport::Dump again = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "again");
        ASSERT_EQ(again.run.exitCode, 0) << again.run.output;
        EXPECT_EQ(testsupport::differencesText(
                      testsupport::differences(totals(once.rows), totals(again.rows), testsupport::killedRunLogAndStation())),
                  "");
    }
}

} // namespace journal_line_form_call_test
} // namespace corlane::host
