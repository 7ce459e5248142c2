#pragma once
// The payroll posting (PRposting) on the course of a source routine:
//
//   before the tables   the chosen fiscal period read: its label, the earnings year (one more
//                       for the pay month "January", which also sets BILLABLE) and the month
//   own passes          the tax year of the run read (a missing year halts the run); the
//                       count (PRPostSize), one timesheet per step, and, when anything is
//                       tagged, the week-to-date reset (ClearWTDfields), one row per step
//   lines               the employee loop (PayrollEmployeeLoop), one timesheet per step, with
//                       the question "Do you wish to cancel the posting?" between two
//   voids               when the tagged batches hold void requests, the void pass
//                       (PRLoopVoids); the requests it carried out leave their batches with
//                       the posted timesheets
//   closing lines       the employer accruals (Accruals), the burden, the summary lines
//                       (PRfinal: wages payable, withholding, taxes, states, localities,
//                       deductions, fringes), the burden contra lines, the hand-check funds
//                       transfer and the hand-check amounts no account took (Missing
//                       Accounts), the liabilities to payables (PRcreateAP); a journal that does
//                       not balance is logged ("ERROR: P/R Out of Balance Posting! ...") and
//                       balanced on Missing Accounts
//   clean-up            PRBatchAdj
//   journal number      SYSTEMS written with the run's journal number
//   reports             the posting reports; then the checks a check-only void returned to
//                       unpaid get their amounts back, without check number, date or journal,
//                       to be paid by the next check run
//   after the reports   SYSTEMS and the run's last line read back; with equipment time in the
//                       run and SYS:PRSeparateEquipmentJournal 1, EQPost posts it as the next
//                       journal ("E/C"), which SYSTEMS then keeps
//
// The pass-two routines of the pay computation can be given (tests stand in for one).

#include "cormisc/posting/payroll/PRdetail.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/payroll/PayrollEmployeeLoop.h"
#include "cormisc/posting/sources/payroll/PayrollPostingWork.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corlane::cormisc {

class PayrollPostingCourse : public SourceCourse {
public:
    PayrollPostingCourse(PostingRun& run, RunControl& control);
    PayrollPostingCourse(PostingRun& run, RunControl& control, payroll::PassTwoRoutines passTwo);

    // The course of every posting source, then, once the run has been finished or undone, the
    // Social Security test switched off when the user asked for it and the run was committed.
    void run();

protected:
    bool checkBeforeStart() override;
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void runLaterWalks() override;
    void writeClosingLines() override;
    void cleanUpBatches() override;
    void storeJournalNumber() override;
    void printReports() override;

private:
    bool readTaxYear();
    void transferHandCheckFunds();
    void writeUnassignedHandCheckLine();
    bool summaryCancelled(std::string_view caption);
    void postSeparateEquipmentJournal(std::int32_t lastRecordId);
    void haltRun(const std::string& text, const std::string& tag, const std::string& haltText);
    void countTimesheets();
    void clearWeekToDate();
    void restoreCheckOnlyVoids();

    payroll::PayrollRun payroll_;
    payroll::PassTwoRoutines passTwo_;
    payroll::PayrollPostingWork work_;
    std::unique_ptr<payroll::PayrollEmployeeLoop> loop_;
    std::int32_t stepsDone_ = 0;
};

} // namespace corlane::cormisc
