#pragma once
// Steps that the trade and the T&M invoice lines share: the progress texts, the lines of the
// invoice, a line's account looked up with the Missing Accounts fallback, the relief of a line's
// stock and the answer to a stop request between two lines.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <functional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

class RunControl;

// The first two progress texts of an invoice: `title` + invoice number + " ID#" + id, and
// "Cus#" + customer + "  " + the invoice's description.
void showInvoiceProgress(PostingRun& run, std::string_view title);

// Reads the invoice's lines in line order into the ARDETAIL buffer and calls `postLine` for
// each; false when the user stopped the posting between two lines (run state 4).
bool forEachInvoiceLine(PostingRun& run, RunControl* control, const std::function<void()>& postLine);

// The line's account, or the Missing Accounts account (logged with `tag`) when GLMASTER has no
// such account.
std::string lineAccountOrMissing(PostingRun& run, const std::string& account, std::string_view tag);

// Relieves the line's stock when its item can be read and is not exempt; true when the relief
// ran. `missingTag` and `exemptTag` name the step in the messages.
bool relieveLineStock(PostingRun& run, ReceivablesWork& work, int& stop, std::string_view missingTag,
                      std::string_view exemptTag);

} // namespace corlane::cormisc
