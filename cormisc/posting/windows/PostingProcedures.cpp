/*
 * Registers the posting procedure as a closure that builds the report output and the end-of-run
 * steps afresh on each call and passes the steps to PostingSource. The module and the routine
 * table are held by reference, the integrity test is kept inside the closure.
 */
#include "cormisc/posting/windows/PostingProcedures.h"

#include "cormisc/posting/windows/PostingRunEndings.h"
#include "cormisc/posting/windows/PostingSource.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/core/ProcedureRegistry.h"

#include <optional>

namespace corlane::cormisc {

void registerPostingProcedures(fw::ProcedureRegistry& registry, PostingModule& module,
                               const SourceRoutineTable& routines, fw::ReportPrintPort* printer,
                               DataIntegrityTest dataIntegrityTest)
{
    registry.add(PostingSourceName, "Posting in Progress",
                 [&module, &routines, printer, dataIntegrityTest = std::move(dataIntegrityTest)](
                     data::Session& session, fw::WindowEnvironment& environment) {
                     // Declared before endings, which is given its address, so it is destroyed
                     // after it. A null printer leaves it empty and endings gets a null pointer.
                     std::optional<PreviewedPostingReports> reports;
                     if (printer != nullptr)
                         reports.emplace(session, environment, *printer);
                     PostingRunEndings endings(environment, reports ? &*reports : nullptr);
                     PostingSource(session, environment, module, routines, endings, dataIntegrityTest);
                 });
}

} // namespace corlane::cormisc
