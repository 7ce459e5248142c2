/*
 * Picks the button from the line count for Tab and from the description's first byte for Enter.
 */
#include "cormisc/wizard/InvoiceLineKeys.h"

namespace corlane::cormisc {

const char* TabOnInvoiceLinesPresses(int lineCount)
{
    return lineCount > 0 ? "?CHANGE" : "?INSERT";
}

const char* EnterOnInvoiceLinesPresses(const std::string& description)
{
    // Compared as unsigned, so a first byte above 127 sorts after "A" and gives Change.
    if (description.empty() || static_cast<unsigned char>(description.front()) < static_cast<unsigned char>('A'))
        return "?INSERT";
    return "?CHANGE";
}

} // namespace corlane::cormisc
