/*
 * Divides one applied amount by arithmetic alone, choosing between a first application, one with
 * the charges already covered, and one with charges partly paid.
 */
#include "cormisc/posting/sources/receivables/ReceiptApplicationSplit.h"

#include <algorithm>

namespace corlane::cormisc {

ApplicationSplit splitApplication(const Decimal& received, const Decimal& taxes, const Decimal& charges,
                                  const Decimal& amountReconciled, const Decimal& chargesReceived)
{
    const Decimal zero(0);
    ApplicationSplit split;
    Decimal paidBefore = chargesReceived;
    if (amountReconciled > zero && paidBefore.isZero() && charges > zero)
        paidBefore = std::min(amountReconciled, charges);

    if (amountReconciled <= zero) {
        // With charges 30, receiving 100 leaves 70 for the amount, and receiving -50 gives 30 and
        // -80.
        if (received <= zero || received > charges) {
            split.taxPart = taxes;
            split.chargePart = charges;
            split.amountPart = received - charges;
        } else {
            split.taxPart = std::min(received, taxes);
            split.chargePart = received;
            split.amountPart = zero;
        }
    } else if (paidBefore >= charges) {
        split.amountPart = received;
    } else {
        // With taxes 60, charges 100 and 40 paid before, receiving 50 gives tax 20, charge 50,
        // amount 0 and charges received 90.
        split.taxPart = taxes > paidBefore ? std::min(taxes - paidBefore, received) : zero;
        split.chargePart = charges - paidBefore < received ? charges - paidBefore : received;
        split.amountPart = received - split.chargePart;
    }
    split.chargesReceived = paidBefore + split.chargePart;
    return split;
}

} // namespace corlane::cormisc
