/*
 * Gives a list a button and a pop-up item that send its visible contents to another window. The
 * button's enabled state is the single switch: it starts off, updateSendToButton() sets it from
 * the row count, and the menu item obeys it. sendListTo() then copies the headers and cells as
 * text and opens the send-to window on that copy.
 */
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <filesystem>
#include <vector>

namespace corlane::cormisc {

QPushButton* makeSendToButton(QWidget& parent, const char* equate)
{
    QPushButton* button = makeButton(parent, equate, "Send To", "Send list contents to ...", "");
    // Stays off until updateSendToButton() finds rows in the list.
    button->setEnabled(false);
    return button;
}

void addSendToMenuItem(fw::WindowBase& window, QTableView& list, const char* equate)
{
    // With this policy Qt builds the pop-up menu from the list's own actions, so adding an action
    // is enough.
    list.setContextMenuPolicy(Qt::ActionsContextMenu);
    if (!list.actions().isEmpty()) {
        auto* separator = new QAction(&list);
        separator->setSeparator(true);
        list.addAction(separator);
    }
    auto* item = new QAction(QStringLiteral("SendTo"), &list);
    // The handler outlives this call, so it keeps its own copy of the name. The window is held by
    // reference and must live as long as the list.
    const std::string pressed = equate;
    QObject::connect(item, &QAction::triggered, &list, [&window, pressed] {
        // The button is looked up when the item is chosen, so it may be created after this call.
        // The item itself is never greyed; it does nothing while the button is disabled.
        if (QWidget* button = window.control(pressed.c_str()); button != nullptr && button->isEnabled())
            window.press(pressed.c_str());
    });
    list.addAction(item);
}

// Nothing here watches the list, so this must be called again whenever its rows change.
void updateSendToButton(fw::WindowBase& window, const char* equate, const QTableView& list)
{
    if (QWidget* button = window.control(equate); button != nullptr)
        button->setEnabled(list.model() != nullptr && list.model()->rowCount() > 0);
}

void sendListTo(fw::WindowBase& window, const QTableView& list, const std::string& title, const std::string& folder,
                const std::string& sortOrder, const std::vector<std::string>& totalLine)
{
    const QAbstractItemModel* model = list.model();
    if (model == nullptr || model->rowCount() == 0)
        return;
    SendToWindowParameters parameters;
    parameters.list.title = title;
    parameters.sortOrder = sortOrder;
    std::vector<int> shown;
    // Hidden and zero-width columns are left out. With columns 0, 1 and 2 and column 1 hidden,
    // shown is 0 and 2, and each row, like totalLine, has two cells.
    for (int column = 0; column < model->columnCount(); ++column)
        if (!list.isColumnHidden(column) && list.horizontalHeader()->sectionSize(column) > 0) {
            shown.push_back(column);
            parameters.list.headers.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
        }
    for (int row = 0; row < model->rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column : shown)
            cells.push_back(model->index(row, column).data().toString().trimmed().toStdString());
        parameters.list.rows.push_back(std::move(cells));
    }
    if (!totalLine.empty())
        parameters.list.rows.push_back(totalLine);
    data::Globals& globals = window.session().globals();
    // The folder is filled in once and kept in the globals, before the path below is built from
    // it.
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    parameters.folder = std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor" / folder;
    SendTo_Window(window.session(), window.environment(), parameters);
}

} // namespace corlane::cormisc
