#pragma once
// A list window of its own: the list "?Browse:1" over a table, the record count under it, and
// the buttons "&Select" (shown when opened for select), "&Insert", "&Change", "&Delete" and
// "&Close". It answers as every list does: opened for select, Select (or a double-click) leaves
// the chosen row in the record buffers and answers completed, and Close answers cancelled;
// opened for view it runs no form and answers cancelled; otherwise Close answers completed.
// The generic pickers and limit browsers are such windows; a procedure may add its own buttons.

#include "framework/BrowseClass.h"
#include "framework/WindowBase.h"

#include <functional>
#include <memory>
#include <string>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace corlane::fw {

// A procedure reached by name (an update form, a report), called on the caller's session.
using ProcedureCall = std::function<void(data::Session& session, WindowEnvironment& environment)>;

class BrowseWindow : public WindowBase {
public:
    BrowseWindow(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                 const data::TableDef& table);
    ~BrowseWindow() override;

    BrowseClass& browse() { return *browse_; }
    QTableView& list() { return *list_; }
    QLabel& recordCount() { return *recordCount_; }
    void setTitle(const std::string& title);
    // The update form that Insert, Change and Delete run.
    void setUpdateProcedure(ProcedureCall form);
    // A button of the procedure's own, before Close; its action is the window's (onAccepted).
    QPushButton& addButton(const std::string& equate, const std::string& text);

protected:
    void open() override;
    Level takeAccepted(QWidget& control) override;

private:
    QTableView* list_;
    QLabel* recordCount_;
    QHBoxLayout* buttons_;
    QPushButton* close_;
    std::unique_ptr<BrowseClass> browse_;
};

} // namespace corlane::fw
