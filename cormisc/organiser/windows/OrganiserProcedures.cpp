/*
 * Fills the registry with the windows for notes, saved text, expirations, signatures and text
 * messages, with the notes report and with the auto-fill switch. Handlers that already take just a
 * session and an environment are passed as they are; lambdas add what the others need, such as the
 * printer port, the registry itself or the auto-entry object. The registry and the auto-entry
 * object are captured by reference, so both must outlive the entries.
 */
#include "cormisc/organiser/windows/OrganiserProcedures.h"

#include "cormisc/organiser/PrintNotes.h"
#include "cormisc/organiser/windows/BrowseNote.h"
#include "cormisc/organiser/windows/BrowseNotes.h"
#include "cormisc/organiser/windows/BrowseText.h"
#include "cormisc/organiser/windows/LimitPrintNotes.h"
#include "cormisc/organiser/windows/SendTextMessage.h"
#include "cormisc/organiser/windows/ToggleEasyAutoEntry.h"
#include "cormisc/organiser/windows/UpdateExpire.h"
#include "cormisc/organiser/windows/UpdateNotes.h"
#include "cormisc/organiser/windows/UpdateSignatures.h"
#include "cormisc/transfer/reportexport/windows/ReportExport.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerOrganiserProcedures(fw::ProcedureRegistry& registry, EasyAutoEntryClass& autoEntry,
                                 fw::ReportPrintPort* printer)
{
    registry.add("UpdateNotes", "Note", UpdateNotes);
    // The printer is captured as a plain pointer: the entry does not own it, and it must stay
    // valid for as long as the entry can be run.
    registry.add("BrowseNote", "Notes", [printer, &registry](data::Session& session, fw::WindowEnvironment& environment) {
        BrowseNote(session, environment, printer, &registry);
    });
    registry.add("BrowseNotes", "Notes by Type", BrowseNotes);
    registry.add("LimitPrintNotes", "Print Notes",
                 [printer](data::Session& session, fw::WindowEnvironment& environment) {
                     LimitPrintNotes(session, environment, printer);
                 });
    registry.add("PrintNotes", "Notes Report",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     // The export is handed over as a callback, so PrintNotes decides if and when
                     // it runs. It refers to this call's session and environment and must not be
                     // kept after the handler returns.
                     const auto exportLines = [&] { ReportExport(session, environment); };
                     // The handler returns nothing, so a failed step leaves as an exception that
                     // carries the step's text.
                     if (const PostingStepResult written = PrintNotes(session, nullptr, exportLines); written.failed())
                         throw fw::ProcedureFailed(written.text);
                 });
    registry.add("BrowseText", "Saved Text", BrowseText);
    registry.add("UpdateExpire", "Expiration", UpdateExpire);
    registry.add("BrowseExpire", "Expirations", BrowseExpire);
    registry.add("UPDATESIGNATURES", "Signature", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        UpdateSignatures(session, environment, registry);
    });
    registry.add("BROWSESIGNATURES", "Signatures", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        BrowseSignatures(session, environment, registry);
    });
    registry.add("SendTextMessage", "Text Message", SendTextMessage);
    // The switch needs no window environment, hence the unnamed parameter.
    registry.add("TOGGLEEASYAUTOENTRYMI", "Auto-Fill Switch",
                 [&autoEntry](data::Session& session, fw::WindowEnvironment&) {
                     TOGGLEEASYAUTOENTRYMI(session, autoEntry);
                 });
}

} // namespace corlane::cormisc
