/*
 * Copies chosen columns of a list's model into plain text rows for sending, and works out the
 * folder that such output goes to.
 */
#include "cormisc/organiser/windows/SendListContents.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QAbstractItemModel>
#include <QVariant>

#include <filesystem>

namespace corlane::cormisc {

// The order of columns sets the order of the output: {2, 0} puts column 2 first. A model without
// rows still yields the title and the headers.
kits::SendToList listContents(const QAbstractItemModel& model, const std::vector<int>& columns,
                              const std::string& title)
{
    kits::SendToList rows;
    rows.title = title;
    for (const int column : columns)
        // A header on two lines goes out on one.
        rows.headers.push_back(
            model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed().toStdString());
    for (int row = 0; row < model.rowCount(); ++row) {
        std::vector<std::string>& cells = rows.rows.emplace_back();
        for (const int column : columns)
            cells.push_back(model.index(row, column).data(Qt::DisplayRole).toString().toStdString());
    }
    return rows;
}

std::filesystem::path sendToFolder(data::Session& session, const std::string& folder)
{
    data::Globals& globals = session.globals();
    // The user's folder is stored in the session's globals and not just used here, so later
    // readers of APPDATAFOLDER find it filled in.
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    return std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor" / folder;
}

} // namespace corlane::cormisc
