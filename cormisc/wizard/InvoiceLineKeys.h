#pragma once
// Which button of an invoice form's line list a key presses when the user has asked for Tab and
// Enter to work the list (the user's ENTERTAB option). The answer is the button's equate.

#include <string>

namespace corlane::cormisc {

// Tab on the payables line list: Change when the invoice has lines, Add when it has none.
const char* TabOnInvoiceLinesPresses(int lineCount);

// Enter on the receivables line list: Add when the first character of the selected line's
// description sorts before "A" (an empty or blank description included), Change otherwise.
const char* EnterOnInvoiceLinesPresses(const std::string& description);

} // namespace corlane::cormisc
