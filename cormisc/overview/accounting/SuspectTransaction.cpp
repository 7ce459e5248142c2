/*
 * Gives the fixed legend text for the problem type of a suspect line.
 */
#include "cormisc/overview/accounting/SuspectTransaction.h"

namespace corlane::cormisc {

const char* suspectTypeLegend(int type)
{
    // The job scan queues types 1 and 2, the receivable scan 3 and the payable scan 4.
    switch (type) {
    case 1:
        return "Transaction posted to Job Control Account with no Job Subsidiary";
    case 2:
        return "Transaction posted to Job and Cost Code with Incorrect Control Account";
    case 3:
        return "Non A/R transaction posted directly to A/R Control Account";
    case 4:
        return "Non A/P transaction posted directly to A/P Control Account";
    default:
        return "";
    }
}

} // namespace corlane::cormisc
