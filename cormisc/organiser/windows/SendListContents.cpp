#include "cormisc/organiser/windows/SendListContents.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/kits/SendTo.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QTableWidget>
#include <QTableWidgetItem>

#include <filesystem>

namespace corlane::cormisc {

void sendListContents(data::Session& session, const QTableWidget& list, const std::vector<int>& columns,
                      const std::string& title, const std::string& folder)
{
    kits::SendToList rows;
    rows.title = title;
    for (const int column : columns) {
        const QTableWidgetItem* header = list.horizontalHeaderItem(column);
        rows.headers.push_back(header != nullptr ? header->text().toStdString() : std::string());
    }
    for (int row = 0; row < list.rowCount(); ++row) {
        std::vector<std::string>& cells = rows.rows.emplace_back();
        for (const int column : columns) {
            const QTableWidgetItem* cell = list.item(row, column);
            cells.push_back(cell != nullptr ? cell->text().toStdString() : std::string());
        }
    }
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

} // namespace corlane::cormisc
