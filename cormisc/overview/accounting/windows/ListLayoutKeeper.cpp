/*
 * Remembers a list's designed column format, swaps in the user's kept one when it still fits, and
 * stores the current one at the end. restore() has to run first, on an open list, because reset()
 * and the fit check both rely on the designed format it records. A kept format fits by its
 * headers, not by widths or column order.
 */
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/ListLayout.h"
#include "framework/BrowseColumnFormat.h"
#include "framework/BrowseList.h"
#include "framework/WindowBase.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace corlane::cormisc {

namespace list_layout_keeper_detail {

std::vector<std::string> sortedHeaders(const std::vector<fw::BrowseColumnFormat>& columns)
{
    std::vector<std::string> headers;
    for (const fw::BrowseColumnFormat& column : columns)
        headers.push_back(column.header);
    // Sorting lets moved columns still match: "Date, Amount" and "Amount, Date" both become
    // "Amount, Date". Repeated headers stay in, so two blank ones must be matched by two.
    std::sort(headers.begin(), headers.end());
    return headers;
}

} // namespace list_layout_keeper_detail

bool listLayoutFits(const std::string& kept, const std::string& designed)
{
    const fw::ParsedColumnFormat keptColumns = fw::parseColumnFormat(kept);
    const fw::ParsedColumnFormat designedColumns = fw::parseColumnFormat(designed);
    // A format that cannot be parsed has no columns value and never fits.
    if (!keptColumns.columns || !designedColumns.columns || keptColumns.columns->empty() ||
        keptColumns.columns->size() != designedColumns.columns->size())
        return false;
    return list_layout_keeper_detail::sortedHeaders(*keptColumns.columns) ==
           list_layout_keeper_detail::sortedHeaders(*designedColumns.columns);
}

ListLayoutKeeper::ListLayoutKeeper(fw::WindowBase& window, fw::BrowseList& list, std::string name)
    : window_(window), list_(list), name_(std::move(name))
{
}

QPushButton* ListLayoutKeeper::makeResetButton(QWidget& parent, const char* equate)
{
    button_ = makeButton(parent, equate, "", "Reset column widths", "");
    button_->setText(QStringLiteral("Reset"));
    window_.onAccepted(equate, [this] { reset(); });
    return button_;
}

void ListLayoutKeeper::restore()
{
    // Taken before the early return, so that designed_ is set even when no kept layout is used.
    designed_ = list_.format();
    // A list without a name keeps its designed layout.
    if (window_.session().globals().PRESERVEWINDOWLOCATIONS == 0 || name_.empty()) {
        // The button is null when the window never asked for one.
        if (button_ != nullptr)
            button_->setVisible(false);
        return;
    }
    const std::string shown = restoredListLayout(window_.session(), name_, designed_, [this](const std::string& kept) {
        return listLayoutFits(kept, designed_);
    });
    std::string problem;
    if (shown != designed_ && !list_.setFormat(shown, problem))
        list_.setFormat(designed_, problem); // a kept layout the list cannot take leaves the designed one
}

void ListLayoutKeeper::reset()
{
    std::string problem;
    list_.setFormat(designed_, problem);
}

void ListLayoutKeeper::store()
{
    if (name_.empty())
        return;
    storeListLayout(window_.session(), name_, list_.currentFormat()); // a failure has been reported
}

} // namespace corlane::cormisc
