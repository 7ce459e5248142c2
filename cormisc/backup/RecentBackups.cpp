/*
 * Keeps a short list of a company's backup folders in an INI section, one text value per numbered
 * slot. Recording reads the slots in order, picks one and overwrites that slot alone, so slot
 * numbers say nothing about age; the stored day and clock do.
 */
#include "cormisc/backup/RecentBackups.h"
#include "runtime/Strings.h"

#include <cctype>
#include <cstdlib>

namespace corlane::cormisc::backup {

namespace {

constexpr const char* NotFound = "NF";
constexpr std::string_view FolderMark = " Folder: ";

struct Slot {
    bool empty = true;
    long day = 0;
    long clock = 0;
    std::string folder;
};



Slot readSlot(const IniFile& ini, const std::string& key)
{
    const std::string value = ini.get(RecentBackupsSection, key, NotFound);
    Slot slot;
    if (value == NotFound)
        return slot;
    slot.empty = false;
    // The day is read from the first five characters and the clock from position 6 up to the mark:
    // in "81234 4711 Folder: /bak" the mark is at 10, so four characters give 4711.
    slot.day = std::strtol(value.substr(0, 5).c_str(), nullptr, 10);
    const std::size_t mark = value.find(FolderMark);
    if (value.size() > 6)
        slot.clock = std::strtol(value.substr(6, mark == std::string::npos ? std::string::npos : mark - 6).c_str(),
                                 nullptr, 10);
    if (mark != std::string::npos)
        slot.folder = value.substr(mark + FolderMark.size());
    return slot;
}

} // namespace

std::string recentBackupKey(std::string_view companyName, int slot)
{
    return clip(companyName) + " Backup " + std::to_string(slot);
}

int recordRecentBackup(IniFile& ini, std::string_view companyName, Date day, Time clock, std::string_view folder)
{
    const std::string wanted = upper(clip(folder));
    int chosen = 0;
    int oldest = 1;
    Slot oldestSlot;
    for (int number = 1; number <= RecentBackupSlots && chosen == 0; ++number) {
        const Slot slot = readSlot(ini, recentBackupKey(companyName, number));
        // The search ends at the first slot that is empty or names this folder, ignoring case and
        // trailing blanks.
        if (slot.empty || upper(clip(slot.folder)) == wanted) {
            chosen = number;
            break;
        }
        // Strict comparisons leave the lower slot number chosen when two entries carry the same
        // day and clock.
        const bool older = number == 1 || slot.day < oldestSlot.day ||
                           (slot.day == oldestSlot.day && slot.clock < oldestSlot.clock);
        if (older) {
            oldest = number;
            oldestSlot = slot;
        }
    }
    if (chosen == 0)
        chosen = oldest;
    const std::string value = std::to_string(day) + " " + std::to_string(clock) + std::string(FolderMark) + clip(folder);
    if (!ini.set(RecentBackupsSection, recentBackupKey(companyName, chosen), value))
        return 0;
    return chosen;
}

} // namespace corlane::cormisc::backup
