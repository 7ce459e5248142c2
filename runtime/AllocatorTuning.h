#pragma once
// The C library's allocator, set for a program that writes reports: the PDF writer takes two
// buffers of about 10 MB for every page. By default each such block is mapped from the system
// and given back at once, at some hundred page faults a page; kept in the heap and reused, it
// costs nothing after the first page. Called once, first thing in main.

namespace corlane {

void tuneAllocatorForReports();

} // namespace corlane
