/*
 * Times the posting of a batch of payroll voids and compares it with writing the same row changes
 * through the data layer alone. Two companies are built by identical steps in separate folders:
 * batch 1 is posted, its checks are marked paid, and a second batch receives one void request per
 * check. One company then posts the second batch, with its tables read before and after; the
 * difference goes into the other company, which never posts that batch. The first reading has to
 * follow the building of the company, or the posting of batch 1 would count among the changes.
 */
#include "bench/common/PayrollVoidBench.h"

#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"
#include "bench/common/PayrollBenchCompany.h"
#include "bench/common/SqliteStatementClock.h"
#include "bench/common/TableChanges.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/POSTERR.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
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
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

// Every table a payroll posting with voids writes.
using PayrollVoidTables =
    TableSetChanges<data::GLTRANS, data::GLBAL, data::SYSTEMS, data::JCCOST, data::JCHEADER, data::JCCOD,
                    data::EQCOST, data::PRBATCH, data::PRTRANS, data::PRDETAIL, data::PRTDED, data::PREMP,
                    data::PREMPS, data::PREMPL, data::PREMPD, data::PRDED, data::PRFRINGE, data::PRSTATE,
                    data::PRLOCAL, data::PRPRIOR, data::PRPRIORS, data::PRPRIORL, data::PRPRIORD, data::PRPRIORF,
                    data::PRMONDED, data::PRTIMHD, data::PRTIMDET, data::PRHCKDET, data::PRUNTRAN, data::PREMPHST,
                    data::PRTOTRAN, data::EQLOG, data::ARINVC, data::ARINVCP, data::APINVB, data::APDETB,
                    data::APBATCH, data::POSTLOG, data::POSTERR>;

// Differs from batch 1, which holds the original checks and which the requests name as their
// target. post() is told by this number which of the two to run.
constexpr std::uint16_t VoidBatch = 2;

// The letters of the seven kinds of void, in turn.
struct VoidLetters {
    const char* type;
    const char* option;
};
constexpr VoidLetters SevenKinds[] = {{"V", "C"}, {"V", "B"}, {"V", "O"}, {"V", "S"},
                                      {"S", "N"}, {"S", "O"}, {"S", "S"}};

// The payroll company with batch 1 posted and paid, and batch 2 holding one void request per
// check.
class PayrollVoidCompany : public PayrollBenchCompany {
public:
    // The steps depend on each other: the posting session and the fiscal periods must exist before
    // post() can read its period, and batch 1 must be posted before its checks can be paid and
    // voids requested for them.
    PayrollVoidCompany(const std::filesystem::path& root, int employees)
        : PayrollBenchCompany(root, employees, 1, true)
    {
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::Payroll, PostedPeriod,
                              LastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        // Names the two tables filled below. addPeriods() inserts within this transaction, and the
        // commit after the user row ends it before the first posting begins.
        check(session_->logout(5, {&data::GLFISCAL::def(), &data::USERFILE::def()}) == 0,
              "starting the periods and the user");
        addPeriods();
        data::Table<data::USERFILE>& users = session_->access<data::USERFILE>();
        check(users.tryOpen() == 0, "opening USERFILE");
        users.clear();
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        check(users.tryInsert() == 0, "inserting into USERFILE");
        check(session_->commit() == 0, "committing the periods and the user");
        // Filled by post() and then dropped, since posting batch 1 is preparation and not part of
        // the measurement.
        double seconds = 0;
        double reports = 0;
        post(1, seconds, reports);
        payAndRequestVoids();
    }

    // `runsByStatement`: each statement the posting runs counted into it.
    void post(std::uint16_t batch, double& totalSeconds, double& reportSeconds,
              std::vector<std::pair<std::string, std::uint64_t>>* runsByStatement = nullptr)
    {
        // The queue is emptied first because the same session posts twice: without this, batch 1,
        // queued by the constructor, would still be tagged when batch 2 is posted.
        globals_.TAGQUE.free();
        globals_.TAGQUE.buffer.id = batch;
        globals_.TAGQUE.add();
        // Leaves the row of the posted period in the session's GLFISCAL buffer. post() itself uses
        // nothing from it beyond checking that the row was found.
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = PostedPeriod;
        check(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0, "reading the chosen period");
        PostingRun run(*session_, module_);
        // Made after the period has been read, so that read is not counted. Without a request for
        // counts no callback is installed and the measured time carries no cost for it.
        std::unique_ptr<corlane::bench::SqliteStatementClock> statements;
        if (runsByStatement != nullptr)
            statements = std::make_unique<corlane::bench::SqliteStatementClock>(session_->company(), true);
        timePostingRun<PayrollPostingCourse>(run, totalSeconds, reportSeconds);
        // Stopped before the run log is read below, so those reads stay out of the counts.
        if (statements != nullptr) {
            statements->stop();
            *runsByStatement = statements->runsByStatement();
        }
        // The log is printed both for a run that did not commit and for a committed one with more
        // than two lines. Extra lines alone do not fail the benchmark; the check that follows
        // looks at the commit state.
        if (globals_.POSTTYPE != PostType::Committed || runLogLines(*session_).size() > 2) {
            std::fprintf(stderr, "payroll void posting: the run log holds more than its first and last lines\n");
            printRunLog();
        }
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

private:
    void addPeriods()
    {
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        check(periods.tryOpen() == 0, "opening GLFISCAL");
        for (int period = 1; period <= LastPeriod; ++period) {
            const int month = 8 + period; // September is month 9
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            // Months run on past 12 and are folded back into a year. Period 4 gives month 12, so
            // December 1, 2024; period 5 gives month 13, where 12 % 12 + 1 is 1 and 12 / 12 adds a
            // year, so January 1, 2025.
            periods.rec().StartDate = makeDate((month - 1) % 12 + 1, 1, 2024 + (month - 1) / 12);
            periods.rec().Label = benchPeriodLabel(period);
            periods.rec().Status = "O";
            check(periods.tryInsert() == 0, "inserting into GLFISCAL");
        }
    }

    // Each check paid as a check run leaves it (numbered, dated, paid from account 1000 in the
    // posted period, its line on the checking account), and a void request for it in batch 2.
    void payAndRequestVoids()
    {
        // One transaction over all tables covers the payments, their journal lines and the
        // requests, so they are committed together.
        check(session_->logout(5, data::allTables()) == 0, "starting the payments");
        data::Table<data::PRTRANS>& checks = ready<data::PRTRANS>();
        // The checks are collected before one is changed, because the loop below uses the same
        // PRTRANS buffer for its keyed reads and updates, which would disturb a walk still in
        // progress.
        std::vector<data::PRTRANS::Record> paid;
        checks.clear();
        check(checks.setStored() == 0, "reading the checks");
        while (checks.tryNext() == 0)
            paid.push_back(checks.rec());
        data::Table<data::PRBATCH>& batches = ready<data::PRBATCH>();
        batches.clear();
        batches.rec().BatchID = VoidBatch;
        check(batches.tryInsert() == 0, "adding the void batch");
        // Read once, after batch 1 has been posted, and then counted up in memory. If the last
        // line is 240, the first check line becomes 241 and the next 242.
        std::int32_t recordId = lastJournalRecordId();
        std::size_t turn = 0;
        for (data::PRTRANS::Record& row : paid) {
            // Derived from TransID, so different checks get different numbers: TransID 7 becomes
            // "10007". The same text goes into the check, its journal line and the void request.
            const std::string checkNo = std::to_string(10000 + row.TransID);
            row.Paid = 1;
            row.CHECKNO = checkNo;
            row.CHECKDATE = makeDate(11, 8, 2024);
            row.FPPaid = PostedPeriod;
            // Must stay equal to the JournalNo that addCheckLine() writes, as the account and
            // period must too, so that check and journal line describe one payment.
            row.PaidJournalNo = 900;
            row.CheckingAccount = "1000";
            checks.clear();
            // The stored row is fetched by its key first, so that the update applies to it; the
            // buffer is then replaced by the collected copy with its payment fields filled in.
            checks.rec().TransID = row.TransID;
            check(checks.tryFetch(data::PRTRANS::KeyTransID) == 0, "reading a check");
            checks.rec() = row;
            check(checks.tryUpdate() == 0, "paying a check");
            addCheckLine(++recordId, row);
            // The divisor is the length of SevenKinds. With nine checks, the eighth gets V/C again
            // and the ninth V/B; with fewer than seven checks the later kinds are not exercised.
            addRequest(row, SevenKinds[turn++ % 7]);
        }
        check(session_->commit() == 0, "committing the payments");
    }

    // The highest RecordID in the journal, or 0 when no last row can be read, in which case the
    // caller's numbering starts at 1.
    std::int32_t lastJournalRecordId()
    {
        data::Table<data::GLTRANS>& journal = ready<data::GLTRANS>();
        journal.clear();
        return journal.last(data::GLTRANS::KeyRecordID) == 0 ? journal.rec().RecordID : 0;
    }

    // Writes the credit of the net pay to account 1000, already marked as posted. The caller
    // supplies the row after its payment fields are set, because date and check number are taken
    // from it.
    void addCheckLine(std::int32_t recordId, const data::PRTRANS::Record& row)
    {
        data::Table<data::GLTRANS>& journal = ready<data::GLTRANS>();
        journal.clear();
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = recordId;
        line.AccountNumber = "1000";
        line.JournalID = "P/R";
        line.JournalNo = Decimal(900);
        line.FiscalPeriod = PostedPeriod;
        line.TransDate = row.CHECKDATE;
        line.Posted = 1;
        line.CheckNo = row.CHECKNO;
        line.EmployeeID = static_cast<std::int32_t>(row.EmployeeID);
        line.Description = "Payroll Check";
        line.CreditDebit = "C";
        line.Amount = row.NETPAY;
        check(journal.tryInsert() == 0, "adding a check line");
    }

    void addRequest(const data::PRTRANS::Record& row, const VoidLetters& kind)
    {
        data::Table<data::PRTIMHD>& headers = ready<data::PRTIMHD>();
        headers.clear();
        // Comes after the clear and before the fields are filled: the new number is placed in the
        // buffer, and clearing afterwards would lose it.
        check(headers.tryPrimeAutoInc() == 0, "numbering a void request");
        data::PRTIMHD::Record& request = headers.rec();
        request.EmployeeID = row.EmployeeID;
        // This field holds the batch as text, so the number 2 is stored as "2", while PRBATCH was
        // given it as a number.
        request.BatchID = std::to_string(VoidBatch);
        request.PeriodEndDate = row.PERIODENDDATE;
        request.CheckType = kind.type;
        request.VoidOption = kind.option;
        request.HandCheckNo = row.CHECKNO;
        request.CheckDate = row.CHECKDATE;
        // Ties the request to its check by key; the check number and date beside it are copies
        // from the same row.
        request.VoidTransID = row.TransID;
        request.TargetBatch = 1;
        request.VoidNote = "Benchmark";
        check(headers.tryInsert() == 0, "adding a void request");
    }
};

// Opens the table before asking its manager for the row count, so a table the session has not used
// yet can be counted as well.
template <class T>
int rowsOf(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    check(table.tryOpen() == 0, "opening " + std::string(T::def().name));
    return static_cast<int>(table.manager().records());
}

} // namespace

int measurePayrollVoids(int voids, PayrollVoidRun& result, bool byStatement)
{
    // Declared ahead of the companies so that the folders outlast them: locals are destroyed in
    // reverse order.
    corlane::bench::TemporaryFolder postingFolder;
    corlane::bench::TemporaryFolder baselineFolder;
    PayrollVoidCompany posting(postingFolder.path(), voids);
    // Built with the same arguments as the first, because the changes are found again by row id: a
    // row id noted in one company has to mean the same row in the other.
    PayrollVoidCompany baseline(baselineFolder.path(), voids);
    // Reads the listed tables in full here, outside the timed posting. The two counts below must
    // likewise be taken before post().
    PayrollVoidTables changes(posting.session());
    const int checksBefore = rowsOf<data::PRTRANS>(posting.session());
    const int linesBefore = rowsOf<data::GLTRANS>(posting.session());
    posting.post(VoidBatch, result.totalSeconds, result.reportSeconds,
                 byStatement ? &result.runsByStatement : nullptr);
    // Also ends the benchmark if a table outside the list gained or lost rows, since the baseline
    // would then do less work than the posting.
    changes.takeAfter(posting.session());
    result.voids = voids;
    // A net difference: with 40 paychecks before and 80 after, 40 are reported. A removed row
    // would lower the figure.
    result.reversingRows = rowsOf<data::PRTRANS>(posting.session()) - checksBefore;
    result.journalLines = rowsOf<data::GLTRANS>(posting.session()) - linesBefore;
    result.baselineSeconds = baseline.writeChanges(changes);
    std::fprintf(stderr, "payroll voids: %d requests, %d paycheck rows added, %d journal lines\n", result.voids,
                 result.reversingRows, result.journalLines);
    return 0;
}

} // namespace corlane::cormisc::bench
