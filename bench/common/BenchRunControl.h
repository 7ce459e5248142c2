#pragma once
// The end of a posting run as a benchmark has it up to the commit: no window opens (a run log
// with errors is reported after the run), the reports write only their PDF files, the override
// question is cancelled, and the final page and the merge of the PDFs are left out. The run
// control never asks to stop. Shared by every posting benchmark.

#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PostingLog.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <chrono>
#include <cstdint>

namespace corlane::cormisc::bench {

using BenchClock = std::chrono::steady_clock;

inline double secondsBetween(BenchClock::time_point start, BenchClock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// A posting course with the time of its posting reports taken.
template <class Course>
class TimedReports : public Course {
public:
    using Course::Course;

    double reportSeconds = 0;

protected:
    void printReports() override
    {
        const BenchClock::time_point start = BenchClock::now();
        Course::printReports();
        reportSeconds = secondsBetween(start, BenchClock::now());
    }
};

class BenchRunEndings : public RunEndings {
public:
    void previewPostingErrors(PostingRun&) override {}
    PostingReportOutput* reportOutput() override { return nullptr; }
    void browsePostingErrors(PostingRun&) override {}
    void seekOverridePermission(PostingRun& run, OverrideCredentials&) override
    {
        run.module.OverrideState = OverrideWindow::Cancelled;
    }
    int addPostError(PostingRun& run) override { return AddPostError(run).code; }
    int completeBankFile(PostingRun&, std::uint8_t) override { return 0; }
    void endBankFile(PostingRun&, std::uint8_t, bool) override {}
    void printUndoReport(PostingRun&) override {}
    void mergePostingPdfs(PostingRun&) override {}
};

class BenchRunControl : public RunControl {
public:
    BenchRunControl() : endings_(ownEndings_) {}
    explicit BenchRunControl(RunEndings& endings) : endings_(endings) {}
    RunEndings& endings() override { return endings_; }
    bool stopRequested() const override { return false; }
    void declineStopRequest() override {}

private:
    BenchRunEndings ownEndings_;
    RunEndings& endings_;
};

// A run of posting course Course on `run` with the benchmark's run control: the seconds of the
// whole run and of its reports.
template <class Course>
void timePostingRun(PostingRun& run, double& totalSeconds, double& reportSeconds)
{
    BenchRunControl control;
    TimedReports<Course> posting(run, control);
    const BenchClock::time_point start = BenchClock::now();
    posting.run();
    totalSeconds = secondsBetween(start, BenchClock::now());
    reportSeconds = posting.reportSeconds;
}

} // namespace corlane::cormisc::bench
