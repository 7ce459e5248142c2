/*
 * Lets the user choose the financial statement and keeps the choice in CNSetup.ini. Data passes
 * through the session: the GLSTMT buffer carries the current statement to the picker and the
 * chosen one back, while GLOBALREQUEST and GLOBALRESPONSE carry the request and its outcome.
 */
#include "cormisc/overview/company/windows/OverviewStatementPick.h"

#include "cordata/Session.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/OverviewFinancialStandIns.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"

#include <filesystem>
#include <string>

namespace corlane::cormisc {

bool pickOverviewStatement(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry, std::uint32_t& statement)
{
    readyTable<data::GLGROUP>(session);
    readyTable<data::GLGRPMEM>(session);
    data::Table<data::GLSTMT>& statements = readyTable<data::GLSTMT>(session);
    statements.clear();
    statements.rec().StatementID = static_cast<std::uint16_t>(statement);
    if (statements.tryFetch(data::GLSTMT::KeyStatementID) != 0)
        statements.clear();
    // Without a registered picker the answer is the same as for a cancelled pick.
    if (registry.find(PickStatementName) == nullptr)
        return false;
    session.thread().GLOBALREQUEST = 4;
    // Reset before the call, so that a 1 left by an earlier window is not taken for a completed
    // pick.
    session.thread().GLOBALRESPONSE = 0;
    registry.call(PickStatementName, session, environment);
    if (session.thread().GLOBALRESPONSE != 1)
        return false;
    statement = session.rec<data::GLSTMT>().StatementID;
    IniFile setup(std::filesystem::path(session.globals().INIPATH.str()) / "CNSetup.ini");
    // A failed write is only reported: the pick still holds for the caller and the function
    // answers true.
    if (const IniWriteResult written =
            setup.set("Darnmoor Corlane", "OverviewStatementID", static_cast<long>(statement));
        !written) {
        Message failed;
        failed.text = "The statement choice was not saved: " + written.message();
        failed.caption = "Company Overview";
        failed.icon = MessageIcon::Exclamation;
        session.context().messages().ask(failed);
    }
    return true;
}

} // namespace corlane::cormisc
