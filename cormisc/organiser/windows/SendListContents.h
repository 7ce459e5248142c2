#pragma once
// A list window's "Send to": the list's rows, as it shows them and in its order, written by the
// send-to kit into the user's folder "Darnmoor/<folder>" under the application-data folder.

#include "framework/kits/SendTo.h"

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

// Writes the rows; a file that cannot be written is told in a message.
void sendListContents(data::Session& session, const kits::SendToList& rows, const std::string& folder);

// Both of the above at once.
void sendListContents(data::Session& session, const QAbstractItemModel& model, const std::vector<int>& columns,
                      const std::string& title, const std::string& folder);

} // namespace corlane::cormisc
