/*
 * Computes and stores the company overview's figures for the fiscal period named in the setup
 * record. The setup is read first, a scope object then puts its values into the session's globals,
 * and the captions, the statement choice and the calculation run in that order while it lives. Its
 * destructor gives the globals their earlier values on return.
 */
#include "host/demo/DemoOverviewRefresh.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewFigures.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"

#include <cstdint>
#include <string>

namespace corlane::host::demooverviewrefresh {

// The context values the calculation reads, set from the setup for the run and given back after.
class SetupContext {
public:
    // The initializers save the three globals before the body overwrites them, so the destructor
    // has the earlier values to put back.
    SetupContext(data::Globals& globals, const data::SYSTEMS::Record& setup)
        : globals_(globals), period_(globals.CURRENTFISCALPERIOD), statements_(globals.MULTIPLESTATEMENTS),
          scope_(globals.ACCOUNTFIELD.str())
    {
        globals.CURRENTFISCALPERIOD = static_cast<std::int32_t>(setup.CurrentFiscalPeriod.toInt());
        globals.MULTIPLESTATEMENTS = setup.MultipleStatements;
        globals.ACCOUNTFIELD = "O";
    }
    ~SetupContext()
    {
        globals_.CURRENTFISCALPERIOD = period_;
        globals_.MULTIPLESTATEMENTS = statements_;
        globals_.ACCOUNTFIELD = scope_;
    }
    // A copy would write the saved values back a second time, at the end of its own life.
    SetupContext(const SetupContext&) = delete;
    SetupContext& operator=(const SetupContext&) = delete;

private:
    data::Globals& globals_;
    decltype(data::Globals::CURRENTFISCALPERIOD) period_;
    decltype(data::Globals::MULTIPLESTATEMENTS) statements_;
    std::string scope_;
};

} // namespace corlane::host::demooverviewrefresh

namespace corlane::host {

int fillDemoOverviewFigures(data::Session& session)
{
    if (int code = cormisc::ReadSystemsRecord(session))
        return code;
    // Taken as a copy, so the values stay fixed if the session's SYSTEMS record changes later.
    const data::SYSTEMS::Record setup = session.rec<data::SYSTEMS>();
    const demooverviewrefresh::SetupContext context(session.globals(), setup);
    cormisc::OverviewFigures figures;
    cormisc::readAgingCaptions(session, figures);
    const std::uint32_t statement = cormisc::overviewStatementChoice(session, true);
    // The period passed here is the setup's, since the context object has just replaced the
    // global.
    return cormisc::computeAndStoreOverview(session, figures, session.globals().CURRENTFISCALPERIOD, statement,
                                            cormisc::OverviewScope::Everything);
}

} // namespace corlane::host
