/*
 * Holds the field lists that a source's layout can be made from, by kind of record, and derives a
 * starting width from a field's picture. The lists are built on first use and kept; callers get
 * copies.
 */
#include "cormisc/transfer/import/ImportAvailableFields.h"

#include "runtime/Strings.h"

#include <cctype>
#include <utility>

namespace corlane::cormisc {

namespace {

struct KindList {
    const char* kind; // blank: the list for no kind
    std::vector<AvailableField> fields;
};

const std::vector<KindList>& kindLists()
{
    static const std::vector<KindList> lists = {
#include "cormisc/transfer/import/ImportAvailableLists.inc"
    };
    return lists;
}

} // namespace

AvailableFieldQueue FillAvailableFields(std::string_view kind)
{
    const std::string wanted = clip(kind);
    for (const KindList& list : kindLists())
        if (wanted == list.kind && !wanted.empty())
            return list.fields;
    // The last list has to be the one for no kind: a blank or unknown kind falls through to it.
    return kindLists().back().fields;
}

int defaultFieldWidth(std::string_view picture)
{
    if (picture.size() >= 2 && (picture[1] == 'D' || picture[1] == 'd'))
        return 8;
    // The picture's first two digits, after its "_" (no separators) or "-" (a sign).
    std::size_t at = 2;
    while (at < picture.size() && (picture[at] == '_' || picture[at] == '-'))
        ++at;
    // In "@n-10.2" the sign is skipped, then 1 and 0 give 10 and the point ends the number. A
    // picture without digits gives 0.
    int width = 0;
    for (const std::size_t end = at + 2; at < end && at < picture.size() &&
                                        std::isdigit(static_cast<unsigned char>(picture[at])) != 0;
         ++at)
        width = width * 10 + (picture[at] - '0');
    return width;
}

const std::vector<std::string>& importKinds()
{
    static const std::vector<std::string> kinds = {"Vendors",    "Customers",  "Employees",  "Inv. Items",
                                                   "GLAccounts", "Fxd Assets", "Cost Codes", "Jobs"};
    return kinds;
}

} // namespace corlane::cormisc
