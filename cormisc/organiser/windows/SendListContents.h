#pragma once
// A list window's "Send to": the list's rows, as it shows them and in its order, for the send-to
// window, which writes them into the user's folder "Darnmoor/<folder>" under the
// application-data folder.

#include "framework/kits/SendTo.h"

#include <filesystem>
#include <string>
#include <vector>

class QAbstractItemModel;

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The given columns of every row of the list's model, cells and headers as the list shows them,
// under `title`.
kits::SendToList listContents(const QAbstractItemModel& model, const std::vector<int>& columns,
                              const std::string& title);

// "Darnmoor/<folder>" under APPDATAFOLDER; a blank APPDATAFOLDER takes the user's own first.
std::filesystem::path sendToFolder(data::Session& session, const std::string& folder);

} // namespace corlane::cormisc
