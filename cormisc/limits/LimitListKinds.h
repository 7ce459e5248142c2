#pragma once
// The twenty record kinds of report limit lists and saved lists: what the limit list editor
// shows for each (list type name, title, column headers, filter check boxes) and how a value of
// the kind is kept in LIMLIST (a number in NUMERICVALUE or a text in StringValue).

#include <array>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The column a list is sorted by.
enum class LimitListColumn { Id, Description };

// How the Included list is ordered when a stored list is loaded.
enum class LoadedOrder { SortText, Number, Id };

struct LimitListKind {
    std::string_view listType;          // LTQ:Name, "Vendors"
    std::string_view kind;              // LTQ:Kind and LL:LimitType, "VendorID"
    std::string_view title;             // the editor's title in report-limit mode
    std::string_view idHeader;          // the plain header texts, without a mark
    std::string_view descriptionHeader;
    bool numeric;                       // the value is LL:NUMERICVALUE; else LL:StringValue
    LimitListColumn builtSort;          // the column the Available list is sorted by once built
    bool idSortsByNumber;               // a header click on ID orders by the number
    LoadedOrder loadedOrder;
    bool locatesByDescription;          // the locator starts on the Description column
    std::string_view filterKey;         // the key in Corlane.ini; blank: none
    std::array<std::string_view, 3> prompts; // the filter check boxes' prompts; blank: not shown
};

// The kinds in the order of the editor's list type list.
const std::vector<LimitListKind>& limitListKinds();
// The kind whose LL:LimitType is `kind`; null for any other value.
const LimitListKind* findLimitListKind(std::string_view kind);
// The kind whose list type name is `listType`; null for any other value.
const LimitListKind* findLimitListType(std::string_view listType);
// How many filter check boxes the kind shows (0, 2 or 3).
int filterCount(const LimitListKind& kind);

} // namespace corlane::cormisc
