#pragma once
// The files BusyBusy, the time-keeping service, takes from the company: its employees, its
// active jobs that have labour cost lines, those cost lines, and its chart of accounts, as CSV
// files (a header line, then each record after CR LF, no line break at the end; values quoted
// by RFC 4180).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct BusyBusyFile {
    std::string name;  // "Accounts.csv" ...
    std::string bytes;
};

// The four files in the order they are sent: Accounts, Employees, Jobs, CostCodes.
std::vector<BusyBusyFile> busyBusyCsvFiles(data::Session& session);

// A CSV value: `quoted` values always stand in double quotes, others only when they hold a
// comma, a double quote or a line break; a double quote inside is doubled; a text a spreadsheet
// would run as a formula stands after an apostrophe (runtime/CsvField.h). Trailing blanks go.
std::string busyBusyCsvValue(std::string_view text, bool quoted);

// Writes each file whole into `folder`. False at the first file that cannot be written, with the
// reason in `failure`; the files written before it stay.
bool writeBusyBusyFiles(const std::vector<BusyBusyFile>& files, const std::filesystem::path& folder,
                        std::string& failure);

// Where and as whom the files go: the FTP site ("name" or "name:port"), its user and password;
// an empty user logs in as "anonymous" with `anonymousPassword` (a setting). The password goes
// only over TLS unless `plainAllowed` (a setting, off unless the user turns it on): a site
// without TLS is then sent it in clear.
struct BusyBusyFtpSite {
    std::string server;
    std::string user;
    std::string password;
    std::string anonymousPassword;
    std::filesystem::path caFile; // blank: the system's roots
    bool plainAllowed = false;
};

// Sends the files of `folder` named in `names`, in that order. Blank, or the first failure
// (the files before it were sent).
std::string uploadBusyBusyFiles(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                const BusyBusyFtpSite& site);

} // namespace corlane::cormisc
