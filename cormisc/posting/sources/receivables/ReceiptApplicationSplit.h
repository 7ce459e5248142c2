#pragma once
// How the amount a receipt applies to an invoice divides into the part that pays the invoice's
// taxes, the part that pays its taxes and charges (the taxes included) and the part that pays
// the invoice amount itself.
//
// The first receipt of an invoice (nothing reconciled yet) pays the taxes and charges first:
// an application within them is all charges, one above them pays the rest on the amount, and a
// negative one takes back the amount and leaves the charges paid. A later receipt pays only the
// charges that earlier receipts left, so no charge is paid twice: the charges received grow by
// each charge part, and once they cover the taxes and charges the whole application pays the
// amount. An invoice with amounts reconciled but no charges recorded yet counts the smaller of
// the two as charges already received.

#include "runtime/Decimal.h"

namespace corlane::cormisc {

struct ApplicationSplit {
    Decimal taxPart;
    Decimal chargePart; // the taxes and the other charges together
    Decimal amountPart;
    Decimal chargesReceived; // the invoice's charges received after this application
};

// `received` is the amount applied, `taxes` the invoice's five taxes, `charges` the taxes with
// freight and other charges; `amountReconciled` and `chargesReceived` are the invoice's figures
// before this application.
ApplicationSplit splitApplication(const Decimal& received, const Decimal& taxes, const Decimal& charges,
                                  const Decimal& amountReconciled, const Decimal& chargesReceived);

} // namespace corlane::cormisc
