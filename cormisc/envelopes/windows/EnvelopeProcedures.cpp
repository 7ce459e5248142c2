/*
 * Adds the two print reports and the browse window to the caller's registry, so that other code
 * can start them by name.
 */
#include "cormisc/envelopes/windows/EnvelopeProcedures.h"

#include "cormisc/envelopes/EnvelopeReports.h"
#include "cormisc/envelopes/windows/EnvelopeWindows.h"
#include "cormisc/posting/windows/PostingReportProcedures.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerEnvelopeProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    registry.add(PrintEnvelopeName, "Print Envelopes", postingReportProcedure(PrintEnvelope, printer));
    registry.add(PrintLabelName, "Print Labels", postingReportProcedure(PrintLabel, printer));
    // The lambda keeps the registry by reference, so the registry must stay alive for as long as
    // this entry can be called.
    registry.add("BrowseEnvelope", "Envelope & Label Printing",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseEnvelope(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
