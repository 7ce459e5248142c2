#pragma once
// The memory figures of the machine, in the form of the Windows memory status record that the
// run log and the posting log quote, and the stamp of the library's own file.

#include "cormisc/posting/PostingRun.h"

namespace corlane::cormisc {

// The machine's memory now: load in percent, physical memory, swap as the page file and the
// process's address space as virtual memory. Zeros where the system answers nothing.
MemoryStatusRecord currentMemoryStatus();

// The local date and time at which the file holding this library's code was last written;
// zeros when it cannot be told.
FileStamp libraryFileStamp();

} // namespace corlane::cormisc
