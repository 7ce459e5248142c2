/*
 * Builds the table lists of a void, which grow by four tables when the voided invoices go back
 * into a batch. The caller decides that once, from the batch number, and should pass the same
 * `batchGiven` to both list builders so that the tables made ready and the tables held agree.
 */
#include "cormisc/posting/sources/payables/PayablesVoidTables.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {

std::int32_t voidBatchNumber(const data::Globals& globals)
{
    return static_cast<std::int32_t>(globals.DECIMALVARIABLE.value().toInt());
}

void addVoidBatchTables(std::vector<const data::TableDef*>& tables, bool batchGiven)
{
    // Appends without looking for duplicates; without a batch the list stays as it came.
    if (batchGiven)
        for (const data::TableDef* table :
             {&data::APINVB::def(), &data::APDETB::def(), &data::IMAGES::def(), &data::NOTES::def()})
            tables.push_back(table);
}

std::vector<const data::TableDef*> voidHeldTables(bool batchGiven, std::initializer_list<const data::TableDef*> middle,
                                                  std::initializer_list<const data::TableDef*> last)
{
    // The order is built up piece by piece, since the batch tables stand between the others.
    // Without a batch the result is SYSTEMS, APINV, APDETAIL, `middle`, `last`.
    std::vector<const data::TableDef*> held = {&data::SYSTEMS::def(), &data::APINV::def()};
    if (batchGiven)
        held.push_back(&data::APINVB::def());
    held.push_back(&data::APDETAIL::def());
    if (batchGiven)
        held.push_back(&data::APDETB::def());
    held.insert(held.end(), middle);
    if (batchGiven) {
        held.push_back(&data::IMAGES::def());
        held.push_back(&data::NOTES::def());
    }
    held.insert(held.end(), last);
    return held;
}

} // namespace corlane::cormisc
