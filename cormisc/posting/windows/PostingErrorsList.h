#pragma once
// The run log as the two exceptions windows (PreviewPostingErrors, BrowsePostingErrors) list it:
// the list control "?BROWSE:1" over CONVERTLOG in stored order, which is the order in which the
// run wrote its lines, one column headed "Log" with the first 255 characters of each line; the
// line's CVL:RecordID travels with its row. Odd rows carry the green bar. Neither window changes
// the log.

#include "cormisc/frame/windows/ColumnAutoSizeClass.h"

#include <memory>

class QTableView;

namespace corlane::fw {
class BrowseClass;
} // namespace corlane::fw

namespace corlane::cormisc {

class CormiscWindow;

class PostingErrorsList {
public:
    // Builds the list control on the window; the window places control() in its layout.
    explicit PostingErrorsList(CormiscWindow& window);
    ~PostingErrorsList();
    PostingErrorsList(const PostingErrorsList&) = delete;
    PostingErrorsList& operator=(const PostingErrorsList&) = delete;

    QTableView& control() { return *control_; }

    // Opens CONVERTLOG through its relation manager, from the window's init; false when it
    // cannot, once the failure has been reported through the error handler.
    bool openTable();
    // Reads the list, from the window's open step.
    void open();
    // Reads the list again (after the error report has run).
    void refresh();
    // The window helpers both windows carry on the list: column fitting, and the window's key
    // navigation leaving the list its own keys. Started from the window's init, stopped from its
    // kill.
    void startHelpers();
    void stopHelpers();

private:
    CormiscWindow& window_;
    QTableView* control_;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace corlane::cormisc
