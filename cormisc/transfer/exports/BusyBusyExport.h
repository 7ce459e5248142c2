#pragma once
// The BusyBusy export as the settings keep it (SYS:BusyBusySettings) and its run: the four CSV
// files written into the company's data folder.

#include "runtime/Dates.h"

#include <string>
#include <string_view>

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

// Reads the settings from the first SYSTEMS row and writes the four CSV files, or with export
// type "S" the workbook, into the data folder. A failed write is shown
// (the files written before it stay) and answered false.
bool runBusyBusyExport(data::Session& session);

} // namespace corlane::cormisc
