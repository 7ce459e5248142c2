#pragma once
// The order in which an import writes its rows: internal id, then last and first name, vendor
// and customer, all ascending.

#include "cormisc/transfer/import/ImportRow.h"

namespace corlane::cormisc {

bool importRowBefore(const ImportRow& a, const ImportRow& b);

} // namespace corlane::cormisc
