/*
 * Collects the distinct list names of the drop-down values by walking the table along its name
 * key. Repeated names are dropped as they are added, so the order is that of first appearance.
 */
#include "cormisc/frame/droplists/DropListFieldNames.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/DROPLIST.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

int DropListFieldNames::rebuild(data::Session& session)
{
    names_.clear();
    data::Table<data::DROPLIST>& values = session.access<data::DROPLIST>();
    if (const int code = values.open(); code != 0)
        return code;
    if (const int code = values.setFirst(data::DROPLIST::KEYFIELDNAME); code != 0)
        return code;
    for (;;) {
        const int code = values.next();
        // Reaching the end of the table is the normal way out and counts as success.
        if (code == data::ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        addIfMissing(values.rec().FIELDNAME.clip());
    }
}

void DropListFieldNames::addIfMissing(std::string_view name)
{
    // The name is cut and clipped before the comparison, so it is compared in the form in which
    // names are stored. Upper and lower case count as different.
    const std::string listName = clip(sub(name, 1, DropListNameWidth));
    if (std::find(names_.begin(), names_.end(), listName) == names_.end())
        names_.push_back(listName);
}

} // namespace corlane::cormisc
