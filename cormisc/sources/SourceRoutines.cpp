/*
 * Ties each kind of posting to the routine that carries it out, by entering the pairs in the table
 * the caller passes.
 */
#include "cormisc/sources/SourceRoutines.h"

#include "cormisc/posting/SourceRoutineTable.h"
#include "cormisc/sources/EQposting.h"
#include "cormisc/sources/GLposting.h"
#include "cormisc/sources/JobClosePosting.h"

namespace corlane::cormisc {

void registerSourceRoutines(SourceRoutineTable& routines)
{
    routines.add(PostType::GeneralLedger, GLposting);
    routines.add(PostType::Equipment, EQposting);
    // Closing and reopening a job share one routine, so a change to it affects both.
    routines.add(PostType::JobClose, JobClosePosting);
    routines.add(PostType::JobReopen, JobClosePosting);
}

} // namespace corlane::cormisc
