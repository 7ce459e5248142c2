#include "runtime/AllocatorTuning.h"

#include <malloc.h>

namespace corlane {

void tuneAllocatorForReports()
{
    // Blocks up to 32 MB come from the heap; up to 64 MB of free heap is kept for the next page.
    // Either setting that the library refuses leaves its default, which is only slower.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace corlane
