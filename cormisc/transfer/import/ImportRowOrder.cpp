/*
 * Compares two rows key by key, and the first key that differs decides.
 */
#include "cormisc/transfer/import/ImportRowOrder.h"

namespace corlane::cormisc {

bool importRowBefore(const ImportRow& a, const ImportRow& b)
{
    if (a.whole(ImportField::IQINTERNALID) != b.whole(ImportField::IQINTERNALID))
        return a.whole(ImportField::IQINTERNALID) < b.whole(ImportField::IQINTERNALID);
    for (const ImportField field : {ImportField::IQLAST, ImportField::IQFIRST, ImportField::IQVENDOR,
                                    ImportField::IQCUSTOMER})
        if (a.text(field) != b.text(field))
            return a.text(field) < b.text(field);
    // Equal rows come before each other in neither direction, as sorting requires; a stable sort
    // then keeps their order.
    return false;
}

} // namespace corlane::cormisc
