#pragma once
// The record ids of the year rows the payroll rebuild removes, by table and unique key, so that a
// row the rebuild adds again for the same employee and year (and state, locality, deduction or
// fringe) takes its old id: a second run leaves the rows as the first left them.

#include "cordata/Dictionary.h"

#include <cstdint>
#include <map>
#include <string>

namespace corlane::cormisc {

class RemovedRowIds {
public:
    template <class T>
    void note(const typename T::Record& row)
    {
        ids_[keyText(T::def(), &row)] = static_cast<std::int32_t>(row.RecordID);
    }

    // Gives `row`, whose key fields are set, the id its removed row had; false when none was removed.
    template <class T>
    bool reuse(typename T::Record& row) const
    {
        const auto found = ids_.find(keyText(T::def(), &row));
        if (found == ids_.end())
            return false;
        row.RecordID = found->second;
        return true;
    }

private:
    // The table's name and the fields of its first unique key other than the record id.
    static std::string keyText(const data::TableDef& table, const void* record);

    std::map<std::string, std::int32_t> ids_;
};

} // namespace corlane::cormisc
