#pragma once
// EQPost: the equipment cost step of a posting. It posts the usage-log rows (EQLOG) that wait
// for it: Posted 0 in an equipment posting, 99 in the equipment step of a payroll posting
// (POSTTYPE 1). Each row charges its time to a job's cost line, to an equipment unit's cost
// category ("Maintenance"), to another unit ("Equipment") or to a plain account, and earns the
// used unit rental or internal income:
//
//   setup        the company's burden targets and contra accounts, running balance 0
//   rows         counted first (none: run state 5); every unit's totals of the current posting
//                set to 0; then one row per step: its GLTRANS line "Use Log (unit)", the cost
//                line, change order and job totals (with burden) or the equipment cost, the log
//                row marked posted with the account used, the used unit's income, units, meter
//                and location
//   income       one line per unit, kind of income (rental, internal) and department
//   closing      the burden and burden contra lines, the out-of-balance adjustment, SYSTEMS
//                written, the exceptions window, then (no Abort) run state 3, the distribution
//                of distribution accounts and the equipment posting reports; the last line
//                written is read back into the GLTRANS buffer
//
// What the caller has done: the tables are ready and in the run's transaction; the GLTRANS
// buffer holds the last record id, the journal number of the equipment lines and line number 0;
// PostingPeriod and SELECTEDFPLABEL name the period of every line, EFFECTIVEDATE dates the
// income lines; the SYSTEMS buffer holds the row as it is to be stored; BurdenModes is
// "LMSEG00000" with empty burden queues; CONFIRMATIONNO is drawn.
//
// It leaves run state 3 (posted, reports printed), 4 (the user's cancel, Abort in the exceptions
// window, or the last line that cannot be read back) or 5 (no rows).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// `linesCounted`: the lines the caller counted for its progress bar before the call; the rows of
// the step are added to them.
void EQPost(PostingRun& run, RunControl& control, std::int32_t linesCounted = 0);

// The working object of EQPost.
class EquipmentCostStep {
public:
    EquipmentCostStep(PostingRun& run, RunControl& control, std::int32_t linesCounted);

    void post();

private:
    // Rental income (EQL:IncomeKind 'R') and internal income (anything else).
    enum class IncomeKind : std::uint8_t { Rental = 1, Internal = 2 };

    // One entry per kind of income, department and unit, in the order of first use.
    struct IncomeEntry {
        IncomeKind kind = IncomeKind::Internal;
        String<5> department;
        String<10> equipmentId;
        Decimal income;
        Decimal units;
    };

    // ---- The rows (EquipmentCostStep.cpp) ----
    void setUp();
    bool countRows();
    void resetCurrentPostingTotals();
    void postRows();
    bool cancelRequested();
    void close();
    void printReports();
    void readBackLastLine();

    // ---- One row (EquipmentCostStepLines.cpp) ----
    void postRow(std::int32_t logId);
    void startLine();
    void chargeJob();
    void chargeJobCostLine();
    void chargeChangeOrder(const Decimal& units);
    void chargeEquipmentCost(std::string_view equipmentId, std::string_view readTag, std::string_view writeText);
    void takeLogAccount();
    void markLogRowPosted();
    void writeCostLine();
    void creditUsedUnit();
    void showRowProgress();

    // ---- Income (EquipmentCostStepIncome.cpp) ----
    void addIncome(IncomeKind kind, const Decimal& income, const Decimal& units);
    void writeIncomeLines();
    void writeIncomeLine(const IncomeEntry& entry);

    // Adds the line in the GLTRANS buffer and posts it to the balances; only a line that was
    // written counts in the running balance. `failureTag` ends the message of a failure.
    void insertLine(std::string_view failureTag);

    PostingRun& run_;
    RunControl& control_;
    std::int32_t lineCount_ = 0;
    double progressStep_ = 0;
    // The rows to post, in the order of their key, counted before any is posted.
    std::vector<std::int32_t> rows_;
    // Work values of the row being posted.
    Decimal signedAmount_;
    String<5> department_;
    std::vector<IncomeEntry> incomeQueue_;
    std::int32_t lastGLRecordId_ = 0;
    // The journal of the step's lines, as the caller left it in the GLTRANS buffer: the reports
    // print it alone, not the other journal of a payroll run.
    std::int64_t journalNo_ = 0;
};

} // namespace corlane::cormisc
