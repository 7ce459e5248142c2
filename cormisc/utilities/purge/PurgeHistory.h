#pragma once
// "Proceed With Purge" of the window "History File Purge" (PurgeHistory): the chosen module's
// settings checked, the question "Confirm Purge Process" (and "Confirm Purging Open Invoices"),
// the module run in the purge frame, then the module choice blanked and the settings reset for
// the next purge. The saved lists the purge reads live in the report-limit tables: the job list
// (JCLIMITS "Purge" / "Job List") and the employee list (PRLIMITS "Purge").

#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/purge/PurgeFrame.h"
#include "cormisc/utilities/purge/PurgePayroll.h"
#include "cormisc/utilities/purge/PurgeSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class DesktopOpener;
}

namespace corlane::cormisc {

class PurgePostingLog;

// The module's routine, or none for a module this program cannot purge yet. The payroll purge
// asks `askToDelete` about the employees it left without checks.
std::unique_ptr<PurgeModule> makePurgeModule(data::Session& session, const std::string& module,
                                             EmployeeDeleteQuestion askToDelete = {});

// The jobs of the saved job list, sorted; none when the list row does not exist.
std::vector<std::string> purgeJobList(data::Session& session);

// The job list's row (JCLIMITS "Purge" / "Job List", a list of jobs), made when missing and left
// in the JCLIMITS buffer for the limit list editor; its id, 0 when it cannot be.
std::uint32_t ensurePurgeJobList(data::Session& session);

// The employee list's row (PRLIMITS "Purge"), made when missing; its id, 0 when it cannot be.
std::uint32_t ensurePurgeEmployeeList(data::Session& session);

// The employees of the saved employee list, sorted; none when the list row does not exist.
std::vector<std::uint32_t> purgeEmployeeList(data::Session& session);

class PurgeHistoryRun {
public:
    explicit PurgeHistoryRun(data::Session& session) : session_(session) {}

    // The start of a purge. None when a check or a question stopped it before the module ran
    // (the settings kept; focus() names the entry of a failed check); else how the module ended,
    // with the module choice blanked and the settings reset.
    std::optional<PurgeOutcome> proceed(PurgeSettings& settings);

    // The question the payroll purge asks before it deletes employees left without checks.
    void setEmployeeDeleteQuestion(EmployeeDeleteQuestion ask) { askToDelete_ = std::move(ask); }
    // The desktop that opens the folder of the posting reports a posting log purge extracted.
    void setDesktop(fw::DesktopOpener* desktop) { desktop_ = desktop; }
    // True once a purge that closes the window when it ends (payroll) has ended.
    bool closesWindow() const { return closesWindow_; }
    // The last purge needed a right the user lacks (told, nothing changed).
    bool refusedRight() const { return refusedRight_; }

    const std::string& focus() const { return focus_; }
    UtilityProgress& progress() { return progress_; }
    PurgeCounters& counters() { return counters_; }

private:
    bool confirmed(const PurgeSettings& settings);
    // The folder of the posting reports exists, or the user let it be made; false: told, stop.
    bool postingFolderReady(const std::string& folder);
    void endPayrollPurge(PurgeOutcome outcome);
    void tellExtractedPdfs(const PurgePostingLog& purge);

    data::Session& session_;
    std::string focus_;
    EmployeeDeleteQuestion askToDelete_;
    bool closesWindow_ = false;
    bool refusedRight_ = false;
    fw::DesktopOpener* desktop_ = nullptr;
    UtilityProgress progress_;
    PurgeCounters counters_;
};

} // namespace corlane::cormisc
