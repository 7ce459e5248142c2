#pragma once
// A list window's "Send to": the list's rows, as it shows them and in its order, written by the
// send-to kit into the user's folder "Darnmoor/<folder>" under the application-data folder.

#include <string>
#include <vector>

class QTableWidget;

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Writes the given columns of every row of `list` under `title`; a file that cannot be written
// is told in a message.
void sendListContents(data::Session& session, const QTableWidget& list, const std::vector<int>& columns,
                      const std::string& title, const std::string& folder);

} // namespace corlane::cormisc
