// The entire-job history move (JobCostMove) of one job's lines out of a journal of many lines
// (1,000,000 unless given, a fifth of them on the moved job): the move with its log rows and its
// rebuild of both jobs' totals in one transaction, against plain SQL that rewrites the same lines
// in a copy of the company and sums both jobs' totals with one aggregate. Prints both times,
// their ratio and the program's peak memory after filling and after the move.
//
//   bench_historymove [lines]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "cormisc/utilities/moves/JobCostMove.h"
#include "runtime/Decimal.h"


#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace corlane::bench {
namespace {

// Each code is six characters: the first four the cost code, the fifth the cost type, the sixth
// the group. "CONCL2" is cut into CONC, L and 2. The four characters match the COSTCODELEN set in
// the constructor and the substr calls in fill and key, so a code of another shape needs all of
// these changed.
constexpr std::array<const char*, 4> MoveBenchCodes = {"CONCL2", "FORMM1", "REBRS3", "PAVEE4"};
constexpr int MoveBenchJobs = 5; // job 1 moves into job 2; jobs 3 to 5 stand still

// Pads with blanks on the right; text longer than the width is cut to it.
std::string moveBenchPadded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

class HistoryMoveCompany : public BenchCompanySession {
public:
    explicit HistoryMoveCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        globals_.COSTCODELEN = 4;
        globals_.USERID = "DEM";
        context_.setToday(20000);
        // Every company table is opened here, before fill and outside the timed part of move and
        // plainSql, so opening tables is not counted in either time.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                check(session_->manager(*table).open() == 0, std::string("opening ") + std::string(table->name));
    }

    // Writes one account, five jobs with four budgets each and then the journal, all in one
    // transaction, so nothing is on file unless the final commit succeeds.
    void fill(int lines)
    {
        data::Transaction transaction(*session_);
        // Names the four tables that the inserts below write to.
        check(transaction.begin(5, {&data::GLTRANS::def(), &data::JCCOST::def(), &data::JCHEADER::def(),
                                    &data::GLMASTER::def()}) == 0,
              "taking the tables");
        data::Table<data::GLMASTER>& chart = session_->access<data::GLMASTER>();
        chart.clear();
        chart.rec().AccountNumber = "5100";
        check(chart.insert() == 0, "the account");
        // Counts on across all jobs, so the 5 x 4 budgets get the numbers 1 to 20 with no
        // duplicates.
        std::int32_t budget = 0;
        for (int job = 1; job <= MoveBenchJobs; ++job) {
            data::Table<data::JCHEADER>& jobs = session_->access<data::JCHEADER>();
            jobs.clear();
            jobs.rec().RecordID = job;
            jobs.rec().JobID = std::to_string(job);
            jobs.rec().JobName = "Job " + std::to_string(job);
            jobs.rec().IncomeControl = "4000";
            jobs.rec().Active = 1;
            check(jobs.insert() == 0, "a job");
            for (const std::string code : MoveBenchCodes) {
                data::Table<data::JCCOST>& budgets = session_->access<data::JCCOST>();
                budgets.clear();
                budgets.rec().PrimaryRecordID = ++budget;
                budgets.rec().JobID = std::to_string(job);
                budgets.rec().CostCode = code.substr(0, 4);
                budgets.rec().CostType = code.substr(4, 1);
                budgets.rec().GroupCode = code.substr(5);
                budgets.rec().EntryMask = code;
                // The same key that the journal lines carry in SubsidiaryCode, which ties each
                // line to its budget.
                budgets.rec().RecordID = key(job, code);
                budgets.rec().ControlAccount = "5100";
                check(budgets.insert() == 0, "a budget");
            }
        }
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        for (int line = 1; line <= lines; ++line) {
            const int job = line % MoveBenchJobs + 1;
            const std::string code = MoveBenchCodes[static_cast<std::size_t>(line / MoveBenchJobs) % MoveBenchCodes.size()];
            journal.clear();
            data::GLTRANS::Record& row = journal.rec();
            row.RecordID = line;
            row.AccountNumber = "5100";
            row.FiscalPeriod = 2;
            row.JournalID = "G/J";
            row.Posted = 1;
            row.SubsidiaryID = "J";
            row.JobID = std::to_string(job);
            row.CodeTypeGroup = code;
            row.CostCode = code.substr(0, 4);
            row.CostType = code.substr(4, 1);
            row.GroupCode = code.substr(5);
            row.SubsidiaryCode = key(job, code);
            row.CreditDebit = "D";
            row.Amount = Decimal(line % 97 + 1);
            row.SubsidiaryQuantity = Decimal(1);
            check(journal.insert() == 0, "a line");
        }
        check(transaction.commit() == 0, "committing the journal");
    }

    // Only building the JobCostMove and running it are timed; the request is filled in beforehand.
    // Any outcome but Moved fails the check.
    double move()
    {
        cormisc::HistoryMoveData moves;
        moves.MultipleCodes = cormisc::MoveScope::Whole;
        moves.JobFrom = "1";
        moves.JobTo = "2";
        return seconds([&] {
            cormisc::JobCostMove run(*session_, moves);
            check(run.run() == cormisc::HistoryMove::Outcome::Moved, "the move");
        });
    }

    // Needs a filled company on which the move has not run, since it selects the lines by job 1.
    double plainSql()
    {
        data::StoreConnection& store = company_->store(data::Store::Company);
        return seconds([&] {
            // These statements go straight to the connection and not through a Transaction, so the
            // connection's lock is held from BEGIN to COMMIT.
            const std::lock_guard<std::mutex> lock(store.mutex());
            std::string errorText;
            check(store.execute("BEGIN IMMEDIATE", errorText) == 0, "begin: " + errorText);
            // Only the first character of the key is replaced, which is enough because both job
            // numbers have one digit: "1", nine blanks, "CONC" and so on becomes "2" with the rest
            // unchanged.
            check(store.execute("UPDATE GLTRANS SET JobID = '2', SubsidiaryCode = '2' || substr(SubsidiaryCode, 2) "
                                "WHERE JobID = '1'",
                                errorText) == 0,
                  "the update: " + errorText);
            data::SqlStatement totals;
            check(totals.prepare(store, "SELECT JobID, SubsidiaryCode, SUM(Amount), SUM(SubsidiaryQuantity) FROM GLTRANS "
                                        "WHERE JobID IN ('1', '2') GROUP BY JobID, SubsidiaryCode") == 0,
                  "preparing the totals");
            // The sums are worked out while the statement is stepped, so the rows are read to the
            // end and dropped. After the update job 1 has no lines left, and job 2 gives at most
            // four groups, one to a code.
            while (totals.step() == SQLITE_ROW) {
            }
            // The commit belongs to the measured time, as it does in the move.
            check(store.execute("COMMIT", errorText) == 0, "commit: " + errorText);
        });
    }

private:
    // Builds a key of 22 characters: the job padded to 10, the cost code padded to 10, then type
    // and group. Job 1 with "CONCL2" gives "1", nine blanks, "CONC", six blanks, "L2".
    static std::string key(int job, const std::string& code)
    {
        return moveBenchPadded(std::to_string(job), 10) + moveBenchPadded(code.substr(0, 4), 10) + code.substr(4);
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    // With fewer than five lines job 1 would have nothing to move. An argument that is not a
    // number reads as 0 and ends here too.
    if (lines < MoveBenchJobs) {
        std::fprintf(stderr, "usage: bench_historymove [lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    const AgainstSql measured = measureAgainstSql<HistoryMoveCompany>(
        folder.path(), [lines](HistoryMoveCompany& company) { company.fill(lines); },
        [](HistoryMoveCompany& company) { return company.move(); },
        [](HistoryMoveCompany& company) { return company.plainSql(); },
        [](HistoryMoveCompany&) { return std::string(); });
    std::printf("entire-job move of %d of %d lines\n", lines / MoveBenchJobs, lines);
    printAgainstSql(measured, {30, "JobCostMove with its rebuild", "plain SQL update and totals",
                               "ratio move / plain SQL", "peak memory after the move"});
    return 0;
}
