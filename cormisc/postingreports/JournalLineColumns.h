#pragma once
// The amount columns of a general-ledger line in the journal summaries of the posting reports:
// the amount under Debit or Credit by its side, the quantity signed like the amount, and the
// report's debit and credit totals that the line adds to.

#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"
#include "runtime/FixedDecimal.h"

namespace corlane::cormisc {

struct JournalLineColumns {
    Decimal debit{0};
    Decimal credit{0};
    FixedDecimal<15, 2> quantity;
};

// The fields journalLineColumns reads of a GLTRANS record.
inline constexpr int JournalLineColumnFields[] = {data::GLTRANS::F::CreditDebit, data::GLTRANS::F::Amount,
                                                  data::GLTRANS::F::SubsidiaryQuantity};

// The columns of `line`, its amount added to `debitTotal` or `creditTotal`. `Line` is a GLTRANS
// record or a kept copy of its CreditDebit, Amount and SubsidiaryQuantity.
template <class Line>
JournalLineColumns journalLineColumns(const Line& line, FixedDecimal<15, 2>& debitTotal,
                                      FixedDecimal<15, 2>& creditTotal)
{
    JournalLineColumns columns;
    if (line.CreditDebit == "D") {
        columns.debit = line.Amount;
        debitTotal = Decimal(debitTotal) + line.Amount;
        columns.quantity = line.SubsidiaryQuantity;
    } else {
        columns.credit = line.Amount;
        creditTotal = Decimal(creditTotal) + line.Amount;
        columns.quantity = -line.SubsidiaryQuantity;
    }
    return columns;
}

} // namespace corlane::cormisc
