/*
 * Registers the posting run under a name; each call builds fresh run endings for its window
 * environment and hands them, with the shared module and routine table, to PostingSource.
 */
#include "cormisc/posting/PostingProcedures.h"

#include "cormisc/posting/PostingRunEndings.h"
#include "cormisc/posting/PostingSource.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerPostingProcedures(fw::ProcedureRegistry& registry, PostingModule& module,
                               const SourceRoutineTable& routines, PostingReportOutput* reports,
                               DataIntegrityTest dataIntegrityTest)
{
    // module and routines are held by reference, and so must outlive the registered procedure.
    registry.add("POSTINGSOURCE", "Posting in Progress",
                 [&module, &routines, reports, dataIntegrityTest = std::move(dataIntegrityTest)](
                     data::Session& session, fw::WindowEnvironment& environment) {
                     PostingRunEndings endings(environment, reports);
                     PostingSource(session, environment, module, routines, endings, dataIntegrityTest);
                 });
}

} // namespace corlane::cormisc
