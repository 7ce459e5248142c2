#pragma once
// The sortable headers of the limit list editor's two lists. Each list sorts by one column at a
// time, ID or Description, and the press goes through the framework's sortable headers: a press
// on the column that sorts reverses it, a press on the other sorts by it. A list's ID column
// orders by the number for the kinds whose ids are numbers and its Description column by the
// entries' sort text, so the order terms name the queue fields "Number", "ID" and "SortText".
// The Included list sorts a column pressed anew descending first; the Available list ascending.

#include "cormisc/limits/LimitListKinds.h"
#include "framework/SortHeaderClass.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

class LimitListSortHeader : public fw::SortHeaderClass {
public:
    explicit LimitListSortHeader(bool startsDescending) : startsDescending_(startsDescending) {}

    // The ID column orders by the entries' numbers (true) or by their ids.
    void setIdSortsByNumber(bool byNumber) { idSortsByNumber_ = byNumber; }

protected:
    std::string formatOrderTerm(std::string_view sign, std::string_view fieldName,
                                std::string_view picture) const override;
    bool isSortableColumn(std::string_view fieldName) const override;
    bool startsDescending(std::string_view fieldName) const override;

private:
    bool startsDescending_;
    bool idSortsByNumber_ = false;
};

// The column and direction an order text of these headers names; sorted is false for a blank
// text (no column sorts).
struct LimitListOrder {
    bool sorted = false;
    LimitListColumn column = LimitListColumn::Id;
    bool descending = false;
};
LimitListOrder limitListOrder(std::string_view order);

// The order text that names a column and direction, as a list's header marks give them.
std::string limitListOrderText(LimitListColumn column, bool descending);

} // namespace corlane::cormisc
