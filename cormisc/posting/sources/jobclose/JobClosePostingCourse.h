#pragma once
// The job close and re-open posting (JobClosePosting) on the course of a source routine: its
// values, its walk over the tagged jobs and their cost rows, its lines and its closing. It posts
// one journal, in the period chosen in Posting Control; JobClosePosting.h is the routine the
// engine calls, this is its working object.
//
//   count      each tagged job counts one, and one more per cost row
//   per job    (one step) the job read by its record id and marked closed (or open); its
//              billings line on its income control account, the billings gathered for the
//              closed billings lines, per department where the company splits by department
//   per row    (one step each) a cost row with cost to date: its cost line on the row's control
//              account, the cost added to its cost type's total
//   job end    one line per cost type with a total, on the company's closed-job account of that
//              type given the job's department
//   closing    the closed billings lines on the closed-job income account (one for the jobs
//              without department, one per department), the balance of the journal with its
//              adjustment line, the SYSTEMS row with the run's journal number
//
// A close posts each line on one side, a re-open on the other; a negative amount turns the side
// once more and posts its absolute value.

#include "cormisc/posting/sources/course/SourceCourse.h"

#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

class JobClosePostingCourse : public SourceCourse {
public:
    // The mode comes from POSTTYPE: 15 re-opens, any other code closes.
    JobClosePostingCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void writeClosingLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

private:
    enum class Walk { Jobs, CostRows, Done };

    // The billings of the jobs of one department, in the order the departments first occur.
    struct DepartmentEntry {
        String<5> department;
        FixedDecimal<15, 2> amount;
    };

    // The job of the TAGQUE entry at `position` into the JCHEADER buffer; false when the entry
    // or the job cannot be read, logged when `logFailure` is set.
    bool readTaggedJob(std::size_t position, bool logFailure);
    std::int32_t costRowsOfJob();

    // The job steps (JobClosePostingCourse.cpp).
    bool startJob();
    bool refusesJob();
    void markJob();
    void showJobProgress();
    void gatherBillings();
    bool startCostRows();
    bool nextCostRow();
    void showCostRowProgress();
    void addToCostTypeTotal();
    bool offerCancel();

    // The lines (JobClosePostingLines.cpp).
    void postBillingsLine();
    void postCostLine();
    void postCostTypeLines();
    void postClosedBillingsLines();
    void setLineFields(const Decimal& amount);
    void clearJobFields();
    void takeAccount(const FixedText& account, std::string_view label, bool withDepartment,
                     const FixedText& department);
    void insertLine(std::string_view tag);

    // Texts of the job being posted.
    std::string jobReference() const; // "JCH:JobID=" and the job
    std::string describe(std::string_view what) const; // "CLOSE (2603) - " and `what`

    bool reopen_ = false;
    std::string prefix_; // "CLOSE" or "ReOPEN"

    // Where the walk stands.
    Walk walk_ = Walk::Jobs;
    std::size_t jobIndex_ = 0; // position in TAGQUE of the job being posted

    // The job being posted, copied from its JCHEADER row.
    String<10> jobId_;
    String<5> jobDepartment_;
    // The job that the closed billings lines name: the last job posted.
    String<10> lastJobId_;

    // Work values of the run. The cost type totals add up cost rows of 15 digits each, so they
    // are held as wide as the rows.
    std::array<FixedDecimal<15, 2>, 6> costTypeTotals_{}; // L, M, S, E, G, B
    FixedDecimal<15, 2> billingsTotal_;                   // billings not split by department
    std::vector<DepartmentEntry> departmentQ_;
};

} // namespace corlane::cormisc
