#pragma once
// What the two invoice voids (the invoice void and the check void) share in their values: the
// batch their voided invoices go back into, and the tables a batch adds to the run.

#include "cordata/Globals.h"
#include "cordata/Dictionary.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace corlane::cormisc {

// DECIMALVARIABLE: the batch the voided invoices go back into (below 1: none).
std::int32_t voidBatchNumber(const data::Globals& globals);

// With a batch, the batch tables, notes and attachments made ready after `tables`.
void addVoidBatchTables(std::vector<const data::TableDef*>& tables, bool batchGiven);

// The tables a void holds in its transaction, in this order: SYSTEMS, APINV, the invoice batch,
// APDETAIL, the line batch, `middle`, notes and attachments of the batch, `last`. The batch
// tables only with a batch.
std::vector<const data::TableDef*> voidHeldTables(bool batchGiven, std::initializer_list<const data::TableDef*> middle,
                                                  std::initializer_list<const data::TableDef*> last);

} // namespace corlane::cormisc
