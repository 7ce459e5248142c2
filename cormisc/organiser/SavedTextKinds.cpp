/*
 * Looks a kind up in a fixed table and answers its title and icon; a kind that is not in the table
 * gets a default title and a blank icon.
 */
#include "cormisc/organiser/SavedTextKinds.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

SavedTextKind SavedTextKindOf(std::string_view kind)
{
    struct Known {
        const char* kind;
        const char* title;
        const char* icon;
    };
    static const Known kinds[] = {{"PODetail", "Purchase Order Text Line Items", "po.ico"},
                                  {"ARDetB", "Invoice Text Line Items", "ar.ico"},
                                  {"ORDetail", "Sales Order Text Line Items", "so.ico"},
                                  {"ORQDet", "Price Quote Text Line Items", "so.ico"},
                                  {"ARInv", "Invoice Memo Text", "ar.ico"}};
    // Trailing blanks go first because the match below is exact, letter case included: "ARInv  "
    // finds its row, "arinv" does not.
    const std::string clipped = clip(kind);
    for (const Known& known : kinds)
        if (clipped == known.kind)
            return {known.title, known.icon};
    return {"Saved Text", ""};
}

} // namespace corlane::cormisc
