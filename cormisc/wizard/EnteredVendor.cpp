#include "cormisc/wizard/EnteredVendor.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "runtime/Strings.h"

#include <limits>
#include <utility>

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

namespace {

// The names are kept in a key that orders them byte by byte, so the ones that begin with the text
// in any mix of cases lie between the text in upper case (capitals sort first) and the text in
// lower case: the walk reads that stretch in name order and takes the first whose start matches.
template <typename TableT, typename NameOf, typename IdOf>
auto enteredFirstByNameStart(data::Session& session, int key, const std::string& text,
                             NameOf nameOf, IdOf idOf) -> std::optional<decltype(idOf(std::declval<typename TableT::Record&>()))>
{
    data::Table<TableT>& rows = session.access<TableT>();
    if (rows.open() != 0)
        return std::nullopt;
    const std::string wanted = upper(clip(text));
    const std::string last = lower(wanted);
    rows.clear();
    nameOf(rows.rec()) = wanted;
    if (rows.set(key) != 0)
        return std::nullopt;
    while (rows.tryNext() == 0) {
        const std::string name = nameOf(rows.rec()).str();
        const std::string start = name.substr(0, wanted.size());
        if (start > last)
            break;
        if (upper(start) == wanted)
            return idOf(rows.rec());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> VendorByNameStart(data::Session& session, const std::string& text)
{
    return enteredFirstByNameStart<data::APVENDOR>(
        session, data::APVENDOR::KeyVendorName, text,
        [](data::APVENDOR::Record& vendor) -> auto& { return vendor.VendorName; },
        [](data::APVENDOR::Record& vendor) { return static_cast<std::int32_t>(vendor.VendorID); });
}

std::optional<std::uint32_t> CustomerByNameStart(data::Session& session, const std::string& text)
{
    return enteredFirstByNameStart<data::ARCUST>(
        session, data::ARCUST::KeyCustomerName, text,
        [](data::ARCUST::Record& customer) -> auto& { return customer.CustomerName; },
        [](data::ARCUST::Record& customer) { return static_cast<std::uint32_t>(customer.CUSTOMERID); });
}

} // namespace corlane::cormisc
