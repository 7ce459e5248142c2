#pragma once
// The source routines of the posting types that the library has, registered in the table the
// posting engine's dispatcher looks them up in.

namespace corlane::cormisc {

class SourceRoutineTable;

void registerSourceRoutines(SourceRoutineTable& routines);

} // namespace corlane::cormisc
