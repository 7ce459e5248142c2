#include "bench/common/PayrollComputationBench.h"

#include "bench/common/BenchRunControl.h"
#include "bench/common/PayrollBenchCompany.h"
#include "bench/common/PayrollTableChanges.h"
#include "bench/common/SqliteStatementClock.h"

#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PaycheckPasses.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {

namespace {

using corlane::bench::check;

// The company with one employee and one timesheet per check, and the checks computed through
// both passes of the pay computation.
class PayrollComputationCompany : public PayrollBenchCompany {
public:
    PayrollComputationCompany(const std::filesystem::path& root, int timesheets, bool withTaxes = false)
        : PayrollBenchCompany(root, timesheets, 1, withTaxes)
    {
    }

    // Every check in one transaction; answers the seconds taken, of them the seconds SQLite
    // spent in the statements and the statements run, and the run log's error lines.
    double computeChecks(int timesheets, bool withLineDistribution, int& errors, double& sqliteSeconds,
                         std::uint64_t& statementRuns,
                         std::vector<std::pair<std::string, std::uint64_t>>* runsByStatement = nullptr)
    {
        PostingRun run(*session_, module_);
        run.PostingPeriod = PostedPeriod;
        NoRunEndings endings;
        BenchRunControl control(endings);
        payroll::PayrollRun payroll(run);
        payroll.PayrollYear = 2024;
        payroll::EmployeeCheckDriver driver = withLineDistribution
                                                   ? payroll::EmployeeCheckDriver(payroll, control)
                                                   : payroll::EmployeeCheckDriver(payroll, control, payroll::PassTwoRoutines{});
        const auto between = [](payroll::PayrollRun& figures) {
            figures.CheckWCGrossAdd = Decimal(0);
        };
        corlane::bench::SqliteStatementClock statements(session_->company(), runsByStatement != nullptr);
        const auto start = std::chrono::steady_clock::now();
        check(session_->logout(5, data::allTables()) == 0, "starting the run");
        startJournal(run);
        for (int sheet = 1; sheet <= timesheets; ++sheet) {
            const auto id = static_cast<std::uint32_t>(sheet);
            if (withTaxes_) {
                check(driver.computeCheck(
                          {id, id, {sheet}}, [&](payroll::PayrollRun& figures) { payroll::PaycheckBetweenPasses(figures, control); },
                          [&](payroll::PayrollRun& figures) { payroll::PaycheckAfterPasses(figures, control); }) == 0,
                      "computing a check");
            } else {
                check(driver.computeCheck({id, id, {sheet}}, between) == 0, "computing a check");
            }
        }
        check(WritePendingBalances(run) == 0, "writing the ledger balances");
        check(session_->commit() == 0, "committing the run");
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        statements.stop();
        sqliteSeconds = statements.seconds();
        statementRuns = statements.statementRuns();
        if (runsByStatement != nullptr)
            *runsByStatement = statements.runsByStatement();
        errors = run.LogErrorCount - 1;
        return taken;
    }

    // The run's journal as the payroll posting starts it, for the ledger lines of pass 2: the
    // lines' balance changes are gathered and written once per account and period before the
    // commit, as every posting course does.
    static void startJournal(PostingRun& run)
    {
        run.balances.startGathering();
        check(StartRunLog(run, "Start Payroll Posting") == 0, "starting the run log");
        std::int64_t journal = 0;
        check(NextJournalNo(run, journal) == 0, "numbering the journal");
        run.JournalNo = Decimal(journal);
        check(LastGLRecordId(run, run.GLTransRecordID) == 0, "reading the last ledger line");
        PrimeGLTrans(run);
        PrepareBurden(run, true);
    }

private:
    // The end-of-run steps are not part of this measure.
    class NoRunEndings : public RunEndings {
    public:
        void previewPostingErrors(PostingRun&) override {}
        PostingReportOutput* reportOutput() override { return nullptr; }
        void browsePostingErrors(PostingRun&) override {}
        void seekOverridePermission(PostingRun&, OverrideCredentials&) override {}
        int addPostError(PostingRun&) override { return 0; }
        int completeBankFile(PostingRun&, std::uint8_t) override { return 0; }
        void endBankFile(PostingRun&, std::uint8_t, bool) override {}
        void printUndoReport(PostingRun&) override {}
        void mergePostingPdfs(PostingRun&) override {}
    };
};

// Computes the checks in one company and, with the line distribution, writes what they changed
// again through the data layer alone in another set up the same way.
int measureChecks(int timesheets, bool withTaxes, bool withLineDistribution, PayrollComputationRun& result,
                  bool byStatement, const char* name)
{
    corlane::bench::TemporaryFolder folder;
    corlane::bench::TemporaryFolder baselineFolder;
    PayrollComputationCompany company(folder.path(), timesheets, withTaxes);
    PayrollComputationCompany baseline(baselineFolder.path(), timesheets, withTaxes);
    PayrollTableChanges changes(company.session());
    result.timesheets = timesheets;
    result.lines = timesheets * 3;
    double sqliteSeconds = 0;
    std::uint64_t statementRuns = 0;
    result.seconds = company.computeChecks(timesheets, withLineDistribution, result.errors, sqliteSeconds, statementRuns,
                                           byStatement ? &result.runsByStatement : nullptr);
    result.secondsPerCheck = result.seconds / timesheets;
    result.sqliteSecondsPerCheck = sqliteSeconds / timesheets;
    result.statementRunsPerCheck = static_cast<double>(statementRuns) / timesheets;
    if (result.errors != 0) {
        std::fprintf(stderr, "%s: %d error lines in the run log\n", name, result.errors);
        company.printRunLog();
        return 1;
    }
    // Pass 1 and the lines' charges alone write no check: their measure has no baseline.
    if (withLineDistribution) {
        changes.takeAfter(company.session());
        result.baselineSecondsPerCheck = baseline.writeChanges(changes) / timesheets;
    }
    return 0;
}

} // namespace

int measurePayrollComputation(int timesheets, bool withLineDistribution, PayrollComputationRun& result,
                              bool byStatement)
{
    return measureChecks(timesheets, false, withLineDistribution, result, byStatement, "payroll computation");
}

int measurePaycheckComputation(int timesheets, PayrollComputationRun& result, bool byStatement)
{
    return measureChecks(timesheets, true, true, result, byStatement, "paycheck computation");
}

} // namespace corlane::cormisc::bench
