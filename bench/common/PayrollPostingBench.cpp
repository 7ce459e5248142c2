#include "bench/common/PayrollPostingBench.h"

#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"
#include "bench/common/PayrollBenchCompany.h"
#include "bench/common/SqliteStatementClock.h"
#include "bench/common/PayrollTableChanges.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTERR.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/sources/payroll/PayrollPostingCourse.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;


// The payroll company as the posting dialog leaves it: user ABC, period 3 (from November 1,
// 2024) chosen among twelve, batch 1 tagged, the reports written apart.
class PayrollPostingCompany : public PayrollBenchCompany {
public:
    PayrollPostingCompany(const std::filesystem::path& root, int employees, int timesheetsPerEmployee)
        : PayrollBenchCompany(root, employees, timesheetsPerEmployee, true)
    {
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::Payroll, PostedPeriod,
                              LastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        check(session_->logout(5, {&data::GLFISCAL::def(), &data::USERFILE::def()}) == 0, "starting the periods and the user");
        addPeriods();
        data::Table<data::USERFILE>& users = session_->access<data::USERFILE>();
        check(users.tryOpen() == 0, "opening USERFILE");
        users.clear();
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        check(users.tryInsert() == 0, "inserting into USERFILE");
        check(session_->commit() == 0, "committing the periods and the user");
        globals_.TAGQUE.buffer.id = 1;
        globals_.TAGQUE.add();
    }

    // `runsByStatement`: each statement the posting runs counted into it.
    void post(double& totalSeconds, double& reportSeconds,
              std::vector<std::pair<std::string, std::uint64_t>>* runsByStatement = nullptr)
    {
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = PostedPeriod;
        check(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0, "reading the chosen period");
        PostingRun run(*session_, module_);
        std::unique_ptr<corlane::bench::SqliteStatementClock> statements;
        if (runsByStatement != nullptr)
            statements = std::make_unique<corlane::bench::SqliteStatementClock>(session_->company(), true);
        timePostingRun<PayrollPostingCourse>(run, totalSeconds, reportSeconds);
        if (statements != nullptr) {
            statements->stop();
            *runsByStatement = statements->runsByStatement();
        }
        if (globals_.POSTTYPE != PostType::Committed || runLogLines(*session_).size() > 2) {
            std::fprintf(stderr, "payroll posting: the run log holds more than its first and last lines\n");
            printRunLog();
        }
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

private:
    // Twelve open periods of a year starting September 1, 2024.
    void addPeriods()
    {
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        check(periods.tryOpen() == 0, "opening GLFISCAL");
        for (int period = 1; period <= LastPeriod; ++period) {
            const int month = 8 + period; // September is month 9
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().StartDate = makeDate((month - 1) % 12 + 1, 1, 2024 + (month - 1) / 12);
            periods.rec().Label = benchPeriodLabel(period);
            periods.rec().Status = "O";
            check(periods.tryInsert() == 0, "inserting into GLFISCAL");
        }
    }
};

template <class T>
int addedRows(data::Session& session, std::int64_t before)
{
    data::Table<T>& table = session.access<T>();
    check(table.tryOpen() == 0, "opening " + std::string(T::def().name));
    return static_cast<int>(table.manager().records() - before);
}

} // namespace

int measurePayrollPosting(int employees, int timesheetsPerEmployee, PayrollPostingRun& result, bool byStatement)
{
    corlane::bench::TemporaryFolder postingFolder;
    corlane::bench::TemporaryFolder baselineFolder;
    PayrollPostingCompany posting(postingFolder.path(), employees, timesheetsPerEmployee);
    PayrollPostingCompany baseline(baselineFolder.path(), employees, timesheetsPerEmployee);
    PayrollTableChanges changes(posting.session());
    const int checksBefore = addedRows<data::PRTRANS>(posting.session(), 0);
    const int linesBefore = addedRows<data::GLTRANS>(posting.session(), 0);
    posting.post(result.totalSeconds, result.reportSeconds, byStatement ? &result.runsByStatement : nullptr);
    changes.takeAfter(posting.session());
    result.employees = employees;
    result.timesheets = employees * timesheetsPerEmployee;
    result.checks = addedRows<data::PRTRANS>(posting.session(), checksBefore);
    result.journalLines = addedRows<data::GLTRANS>(posting.session(), linesBefore);
    result.baselineSeconds = baseline.writeChanges(changes);
    return 0;
}

} // namespace corlane::cormisc::bench
