#pragma once
// The send-to kit's printed list: the list's title and description line at the top of every
// page over the columns' headers, then one line per row in the list's order, the columns
// sharing the page's width, and the page number at the foot.

#include "framework/kits/SendTo.h"
#include "framework/report/PageModel.h"

namespace corlane::cormisc {

report::PageModel SendToListPages(const kits::SendToList& list);

} // namespace corlane::cormisc
