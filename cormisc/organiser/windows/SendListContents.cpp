#include "cormisc/organiser/windows/SendListContents.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QAbstractItemModel>
#include <QVariant>

#include <filesystem>

namespace corlane::cormisc {

kits::SendToList listContents(const QAbstractItemModel& model, const std::vector<int>& columns,
                              const std::string& title)
{
    kits::SendToList rows;
    rows.title = title;
    for (const int column : columns)
        rows.headers.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    for (int row = 0; row < model.rowCount(); ++row) {
        std::vector<std::string>& cells = rows.rows.emplace_back();
        for (const int column : columns)
            cells.push_back(model.index(row, column).data(Qt::DisplayRole).toString().toStdString());
    }
    return rows;
}

void sendListContents(data::Session& session, const kits::SendToList& rows, const std::string& folder)
{
    data::Globals& globals = session.globals();
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    const std::filesystem::path target = std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor" / folder;
    std::string errorText;
    if (kits::sendToFile(rows, target, kits::SendToFormat::Csv, errorText).empty()) {
        Message message;
        message.text = errorText;
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
    }
}

void sendListContents(data::Session& session, const QAbstractItemModel& model, const std::vector<int>& columns,
                      const std::string& title, const std::string& folder)
{
    sendListContents(session, listContents(model, columns, title), folder);
}

} // namespace corlane::cormisc
