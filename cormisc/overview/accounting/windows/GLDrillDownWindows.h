/*
 * Declares the functions that open the drill-down windows, together with the names under which
 * registerGLDrillDownWindows() enters them in a registry. A window can be opened directly with its
 * full arguments, or by name, where the registration supplies the registry and the module.
 * GLDrillDownModule carries the drill-down's state between the windows that take it. The types are
 * only forward declared, so code that uses their members needs their own headers.
 */
#pragma once
// The windows of the general-ledger drill-downs and the adjusting entries, and their
// registration by name.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

struct GLDrillDownModule;

// Registration and calls share these constants. The detail and journal windows also pass theirs to
// CormiscWindow and ListLayoutKeeper, so a changed string reaches further than the registry.
inline constexpr const char* OVGLTransName = "OVGLTrans";
inline constexpr const char* OVGLDetailName = "OVGLDetail";
inline constexpr const char* OVGetFiscalPeriodName = "OVGetFiscalPeriod";
inline constexpr const char* OVBrowseGLJournalName = "OVBrowseGLJournal";
inline constexpr const char* OVBrowseARRcptName = "OVBrowseARRcpt";
inline constexpr const char* OVViewTransactionName = "OVViewTransaction";
inline constexpr const char* OVCreateAdjustmentName = "OVCreateAdjustment";
inline constexpr const char* SelectAdjustingEntryAccountName = "SelectAdjustingEntryAccount";

void OVGLTrans(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
               const fw::ProcedureRegistry& registry);
void OVGLDetail(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                const fw::ProcedureRegistry& registry);
void OVGetFiscalPeriod(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                       const fw::ProcedureRegistry& registry);
// journalNo chooses the posting; lineId goes to loadGLJournal() with it, for the row to highlight
// at opening.
void OVBrowseGLJournal(data::Session& session, fw::WindowEnvironment& environment,
                       const fw::ProcedureRegistry& registry, std::int64_t journalNo, std::int32_t lineId);

// The ledger line a list highlights, read into the session's GLTRANS buffer: whether it was found.
bool fetchLedgerLine(data::Session& session, std::int32_t recordId);
// "G/L Summary": the journal of the GLTRANS line in the session's buffer, that line highlighted.
void openLedgerLineJournal(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry);
void OVBrowseARRcpt(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
// Takes the module as const: this window can read the drill-down's state but not change it.
void OVViewTransaction(data::Session& session, fw::WindowEnvironment& environment,
                       const fw::ProcedureRegistry& registry, const GLDrillDownModule& module);
void SelectAdjustingEntryAccount(data::Session& session, fw::WindowEnvironment& environment,
                                 GLDrillDownModule& module);
struct AdjustmentRequest;
void OVCreateAdjustment(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry, const AdjustmentRequest& request);

// Has to run before any of the names above can be called through the registry.
void registerGLDrillDownWindows(fw::ProcedureRegistry& registry, GLDrillDownModule& module);

} // namespace corlane::cormisc
