#pragma once
// The stamp of the library's own file, which the run log's header quotes. (The machine's memory
// figures come from the runtime context.)

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

// The local date and time at which the file holding this library's code was last written;
// zeros when it cannot be told.
FileStamp libraryFileStamp();

} // namespace corlane::cormisc
