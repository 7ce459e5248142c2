/*
 * Keeps the export settings as one fixed-width text in the first SYSTEMS row and chooses which
 * files an export writes. Reading and storing both go through the same parser, and storing rereads
 * the row first so that the characters it does not manage survive. The export type picks either
 * one workbook or a set of CSV files in the data folder.
 */
#include "cormisc/transfer/outsidefiles/BusyBusyExport.h"

#include "cormisc/transfer/outsidefiles/BusyBusySite.h"
#include "cormisc/transfer/outsidefiles/BusyBusyWorkbook.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>

namespace corlane::cormisc {

namespace {

constexpr std::size_t BusyBusySettingsWidth = 20;

// Puts the first SYSTEMS row into the buffer; false when there is none.
bool busyBusyFirstSystemsRow(data::Table<data::SYSTEMS>& systems)
{
    if (systems.tryOpen() != 0)
        return false;
    // Clearing and then setting stored order puts the position ahead of the rows, so the next read
    // gives the first one.
    systems.clear();
    systems.setStored();
    return systems.tryNext() == 0;
}

} // namespace

// Index 0 is the daily flag, 1 the export type, 2 to 6 the day and 7 the upload flag. "1S123  1"
// reads as daily on, type 'S', day 123, upload on.
BusyBusySettings parseBusyBusySettings(std::string_view stored)
{
    std::string text(stored);
    // Padding lets the fixed positions be read even when the stored text is short or empty.
    text.resize(BusyBusySettingsWidth, ' ');
    BusyBusySettings settings;
    settings.dailyExport = text[0] == '1';
    settings.exportType = text[1];
    const std::string day = text.substr(2, 5);
    // Left-aligned digits: a day written with fewer than five digits is followed by blanks.
    const std::string digits = clip(day);
    // all_of is true for an empty range, so blanks are ruled out first; std::stoi would throw on
    // them. Five digits at most fit an int.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        settings.lastExport = std::stoi(digits);
    settings.upload = text[7] == '1';
    return settings;
}

std::string storedBusyBusySettings(const BusyBusySettings& settings, std::string_view stored)
{
    std::string text(stored);
    text.resize(BusyBusySettingsWidth, ' ');
    std::string day = settings.lastExport > 0 ? std::to_string(settings.lastExport) : "";
    // The day fills exactly five places, which keeps the upload flag at index 7; a day of 0 or
    // less is written as blanks.
    day.resize(5, ' ');
    // Everything from index 8 on is carried over from the stored text.
    return std::string(1, settings.dailyExport ? '1' : '0') + settings.exportType + day +
           (settings.upload ? '1' : '0') + text.substr(8);
}

BusyBusySettings readBusyBusySettings(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    if (!busyBusyFirstSystemsRow(systems))
        return {};
    return parseBusyBusySettings(systems.rec().BusyBusySettings.str());
}

// Without withUpload the row's own upload flag is kept and the one in settings is ignored. False
// means there was no row or the update failed.
bool storeBusyBusySettings(data::Session& session, const BusyBusySettings& settings, bool withUpload)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    if (!busyBusyFirstSystemsRow(systems))
        return false;
    const std::string stored = systems.rec().BusyBusySettings.str();
    BusyBusySettings written = settings;
    if (!withUpload)
        written.upload = parseBusyBusySettings(stored).upload;
    systems.rec().BusyBusySettings = storedBusyBusySettings(written, stored);
    return systems.tryUpdate() == 0;
}

std::filesystem::path busyBusySetupFile(data::Session& session)
{
    return std::filesystem::path(clip(session.globals().INIPATH.str())) / "CNSetup.ini";
}

BusyBusyModule loadBusyBusyModule(data::Session& session, const std::filesystem::path& keyFile)
{
    BusyBusyModule module;
    module.settings = readBusyBusySettings(session);
    module.site = readBusyBusySite(busyBusySetupFile(session), keyFile);
    return module;
}

// Every type other than 'S', a blank one included, means the CSV files; writeBusyBusyExport()
// makes the same choice, and the two must stay in step.
std::vector<std::string> busyBusyExportNames(char exportType)
{
    if (exportType == 'S')
        return {BusyBusyWorkbookName};
    return {"Accounts.csv", "Employees.csv", "Jobs.csv", "CostCodes.csv"};
}

bool writeBusyBusyExport(data::Session& session, char exportType, std::string& failure)
{
    const std::filesystem::path folder = clip(session.globals().DATAPATH.str());
    return exportType == 'S' ? writeBusyBusyWorkbook(session, folder / BusyBusyWorkbookName, failure)
                             : writeBusyBusyFiles(busyBusyCsvFiles(session), folder, failure);
}

} // namespace corlane::cormisc
