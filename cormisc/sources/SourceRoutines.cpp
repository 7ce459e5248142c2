#include "cormisc/sources/SourceRoutines.h"

#include "cormisc/posting/SourceRoutineTable.h"
#include "cormisc/sources/GLposting.h"

namespace corlane::cormisc {

void registerSourceRoutines(SourceRoutineTable& routines)
{
    routines.add(PostType::GeneralLedger, GLposting);
}

} // namespace corlane::cormisc
