#pragma once
// The send-to button of a drill-down list: the list's rows as it shows them, in its order, go to
// the send-to kit's window under a title, for a folder of the user's application-data folder.
// The button is enabled only while the list has rows.

#include <string>
#include <vector>

class QPushButton;
class QTableView;
class QWidget;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

QPushButton* makeSendToButton(QWidget& parent, const char* equate);

// The list's pop-up menu: a separator (when the menu already has items), then "SendTo", which
// presses the button.
void addSendToMenuItem(fw::WindowBase& window, QTableView& list, const char* equate);

// Enables the button while the list has rows.
void updateSendToButton(fw::WindowBase& window, const char* equate, const QTableView& list);

// `folder` is the folder under APPDATAFOLDER/Darnmoor ("GL Transactions"); `sortOrder` the list's
// header order, when it has one; `totalLine`, when given, a last row under the list's rows (its
// cells by the list's shown columns).
void sendListTo(fw::WindowBase& window, const QTableView& list, const std::string& title, const std::string& folder,
                const std::string& sortOrder = {}, const std::vector<std::string>& totalLine = {});

} // namespace corlane::cormisc
