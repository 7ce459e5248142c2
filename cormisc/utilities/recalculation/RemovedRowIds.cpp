/*
 * Joins the table name and the key values with bars, so that note and reuse arrive at the same map
 * entry whenever the row's key fields hold equal values.
 */
#include "cormisc/utilities/recalculation/RemovedRowIds.h"

#include "cordata/FieldValue.h"

namespace corlane::cormisc {

std::string RemovedRowIds::keyText(const data::TableDef& table, const void* record)
{
    std::string text(table.name);
    for (const data::KeyDef& key : table.keys) {
        if (!key.unique || key.primary)
            continue;
        for (const data::KeyComponent& component : key.components)
            text += "|" + data::toText(data::readField(table.fields[static_cast<std::size_t>(component.field)], record));
        break;
    }
    return text;
}

} // namespace corlane::cormisc
