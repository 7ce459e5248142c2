#include "cormisc/wizard/EnteredVendor.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "runtime/Strings.h"

#include <limits>

namespace corlane::cormisc {

EnteredVendor readEnteredVendor(const std::string& typed)
{
    EnteredVendor entered;
    std::uint64_t number = 0;
    for (const char character : typed) {
        if (character == ' ' || character == '\0')
            continue;
        if (character < '0' || character > '9' || number > std::numeric_limits<std::uint32_t>::max() / 10) {
            entered.name = clip(typed);
            return entered;
        }
        number = number * 10 + static_cast<std::uint64_t>(character - '0');
    }
    if (number > std::numeric_limits<std::uint32_t>::max()) {
        entered.name = clip(typed);
        return entered;
    }
    entered.byNumber = true;
    entered.number = static_cast<std::uint32_t>(number);
    return entered;
}

std::optional<std::int32_t> VendorByNameStart(data::Session& session, const std::string& text)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (vendors.open() != 0)
        return std::nullopt;
    vendors.clear();
    vendors.rec().VendorName = text;
    if (vendors.set(data::APVENDOR::KeyVendorName) != 0 || vendors.tryNext() != 0)
        return std::nullopt;
    const std::string wanted = upper(clip(text));
    const std::string name = upper(vendors.rec().VendorName.str());
    if (name.compare(0, wanted.size(), wanted) != 0)
        return std::nullopt;
    return vendors.rec().VendorID;
}

} // namespace corlane::cormisc
