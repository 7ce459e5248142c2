/*
 * Converts the BusyBusy settings between a fixed-width string and a struct, and runs the export
 * that they select. Each setting has a fixed character position, which the parsing and the storing
 * function must agree on. The run reads the stored string from the first SYSTEMS row, parses it
 * and branches on the export type alone; a failed write is reported to the user through the
 * session's message port.
 */
#include "cormisc/transfer/exports/BusyBusyExport.h"

#include "cormisc/transfer/exports/BusyBusyFiles.h"
#include "cormisc/transfer/exports/BusyBusyWorkbook.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace corlane::cormisc {

namespace {

constexpr std::size_t BusyBusySettingsWidth = 20;

void busyBusyTell(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "BusyBusy Export";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

} // namespace

BusyBusySettings parseBusyBusySettings(std::string_view stored)
{
    std::string text(stored);
    // Padding a short value to full width lets the fixed positions below be read without a length
    // check. For example, "1S812341" gives daily export on, type S, day 81234 and upload on.
    text.resize(BusyBusySettingsWidth, ' ');
    BusyBusySettings settings;
    settings.dailyExport = text[0] == '1';
    settings.exportType = text[1];
    const std::string day = text.substr(2, 5);
    // Left-aligned digits: a day written with fewer than five digits is followed by blanks.
    const std::string digits = clip(day);
    // Anything but digits leaves lastExport at 0. At most five digits reach stoi, so it can
    // neither throw nor overflow.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        settings.lastExport = std::stoi(digits);
    settings.upload = text[7] == '1';
    return settings;
}

// Writes the layout that parseBusyBusySettings reads: 1 + 1 + 5 + 1 characters, then the 12 kept
// from `stored`, 20 in all. A last export of 812 becomes "812" and two blanks; 0 becomes five
// blanks, which parse back to 0.
std::string storedBusyBusySettings(const BusyBusySettings& settings, std::string_view stored)
{
    std::string text(stored);
    text.resize(BusyBusySettingsWidth, ' ');
    std::string day = settings.lastExport > 0 ? std::to_string(settings.lastExport) : "";
    day.resize(5, ' ');
    return std::string(1, settings.dailyExport ? '1' : '0') + settings.exportType + day +
           (settings.upload ? '1' : '0') + text.substr(8);
}

bool runBusyBusyExport(data::Session& session)
{
    const std::filesystem::path folder = clip(session.globals().DATAPATH.str());
    std::string failure;
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    // These defaults stand when SYSTEMS cannot be opened or has no row, so the run then writes the
    // CSV files.
    BusyBusySettings settings;
    if (systems.tryOpen() == 0) {
        systems.clear();
        systems.setStored();
        if (systems.tryNext() == 0)
            settings = parseBusyBusySettings(systems.rec().BusyBusySettings.str());
    }
    const bool written = settings.exportType == 'S'
                             ? writeBusyBusyWorkbook(session, folder / BusyBusyWorkbookName, failure)
                             : writeBusyBusyFiles(busyBusyCsvFiles(session), folder, failure);
    if (!written) {
        busyBusyTell(session, "The BusyBusy files could not be written:|" + failure);
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
