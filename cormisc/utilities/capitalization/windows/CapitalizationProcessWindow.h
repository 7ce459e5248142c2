#pragma once
// The progress window of a capitalization process: the framework's process window titled
// "Processing Records", kept at its place and size under the procedure's name, holding
// WE:CantCloseNow raised from its opening to its closing. A run that a failed write stopped
// answers cancelled, not completed.

#include "cormisc/utilities/capitalization/CantCloseNowGuard.h"
#include "cormisc/utilities/capitalization/CapitalizationRun.h"
#include "cormisc/utilities/capitalization/CapitalizationSummary.h"
#include "framework/ProcessWindow.h"

#include <optional>

namespace corlane::cormisc {

class CapitalizationProcessWindow : public fw::ProcessWindow {
public:
    CapitalizationProcessWindow(data::Session& session, fw::WindowEnvironment& environment,
                                const CapitalizationProcess& process, CapitalizationRun& run);
    ~CapitalizationProcessWindow() override;

protected:
    void open() override;
    void ready() override;
    void kill() override;

private:
    std::optional<CantCloseNowGuard> cantCloseNow_;
};

// Runs the process in its window on the caller's session and tells how it ended.
CapitalizationTally runCapitalizationProcess(data::Session& session, fw::WindowEnvironment& environment,
                                             const CapitalizationProcess& process);

} // namespace corlane::cormisc
