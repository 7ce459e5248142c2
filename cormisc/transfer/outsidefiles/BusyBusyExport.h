#pragma once
// The BusyBusy export as the settings keep it (SYS:BusyBusySettings of the first SYSTEMS row)
// and its run: the four CSV files, or the workbook, written into the company's data folder.

#include "cormisc/transfer/outsidefiles/BusyBusyFiles.h"

#include "runtime/Dates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct BusyBusySettings {
    bool dailyExport = false;  // character 1 "1"
    char exportType = 'C';     // character 2: "S" the workbook, any other the CSV files
    Date lastExport = 0;       // characters 3 to 7, 0 unless all five are digits
    bool upload = false;       // character 8 "1"
};

BusyBusySettings parseBusyBusySettings(std::string_view stored);
// The 20 characters stored, characters 9 to 20 taken over from `stored`.
std::string storedBusyBusySettings(const BusyBusySettings& settings, std::string_view stored);

// The settings of the first SYSTEMS row (the defaults when there is none).
BusyBusySettings readBusyBusySettings(data::Session& session);
// Writes characters 1 to 7 into the first SYSTEMS row, read again first, and character 8 too
// when `withUpload`; characters 9 to 20 stay as stored. False when the row cannot be read or
// written.
bool storeBusyBusySettings(data::Session& session, const BusyBusySettings& settings, bool withUpload);

// The values the settings window and the export share while they run: the stored settings and
// the FTP site (CNSetup.ini).
struct BusyBusyModule {
    BusyBusySettings settings;
    BusyBusyFtpSite site;
};

// CNSetup.ini of the INI folder, and the key file the password is enciphered under.
std::filesystem::path busyBusySetupFile(data::Session& session);
// The module's values from the stored settings.
BusyBusyModule loadBusyBusyModule(data::Session& session, const std::filesystem::path& keyFile);

// The names of the files an export of `type` writes into the data folder, in the order they are
// sent: Accounts, Employees, Jobs, CostCodes, or the workbook alone.
std::vector<std::string> busyBusyExportNames(char exportType);

// Writes the four CSV files, or with export type "S" the workbook, into the data folder; false
// with the reason in `failure` (the files written before it stay).
bool writeBusyBusyExport(data::Session& session, char exportType, std::string& failure);

} // namespace corlane::cormisc
