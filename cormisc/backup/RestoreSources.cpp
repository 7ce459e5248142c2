#include "cormisc/backup/RestoreSources.h"

#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/backup/BackupGenerations.h"
#include "cormisc/backup/BackupLogText.h"
#include "cormisc/backup/BackupNames.h"
#include "runtime/IniFile.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

namespace {

void stampOf(fs::file_time_type modified, Date& day, Time& clock)
{
    const auto system = std::chrono::file_clock::to_sys(modified);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&seconds, &local);
    day = makeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    clock = makeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

std::vector<std::string> backupRowTexts(data::Session& session)
{
    std::vector<std::string> texts;
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    if (log.tryOpen() != 0)
        return texts;
    log.clear();
    log.rec().Type = "B";
    if (log.set(data::POSTLOG::KeyType) != 0)
        return texts;
    while (log.tryNext() == 0 && log.rec().Type == "B")
        texts.push_back(log.rec().Error.str());
    return texts;
}

void addGenerations(data::Session& session, const fs::path& folder, bool safety, std::vector<RestoreQEntry>& rows)
{
    const std::vector<std::string> texts = safety ? std::vector<std::string>{} : backupRowTexts(session);
    for (const GenerationFile& file : generationFiles(folder)) {
        RestoreQEntry row;
        row.BackupType = startsWithNoCase(file.name, "CNBACKUP") ? "Compressed" : "Uncompressed";
        row.Generation = file.name.substr(file.name.size() - 3);
        stampOf(file.modified, row.BackupDate, row.BackupTime);
        const fs::path info = folder / plainCopyName(BackupInfoName, row.Generation);
        std::error_code error;
        if (row.BackupType == "Uncompressed" && fs::exists(info, error)) {
            const IniFile ini(info);
            row.BackupDate = static_cast<Date>(ini.getInt(BackupInfoSection, "Date", row.BackupDate));
            row.BackupTime = static_cast<Time>(ini.getInt(BackupInfoSection, "Time", row.BackupTime));
        }
        row.SafetyBackup = safety;
        row.Description = safety ? "Safety Backup" : generationDescription(texts, row.Generation, folder.string());
        rows.push_back(row);
    }
}

} // namespace

std::vector<RestoreQEntry> findGenerations(data::Session& session, const fs::path& source, const fs::path& safety)
{
    std::vector<RestoreQEntry> rows;
    addGenerations(session, source, false, rows);
    if (!safety.empty() && !sameFolder(safety, source))
        addGenerations(session, safety, true, rows);
    std::stable_sort(rows.begin(), rows.end(), [](const RestoreQEntry& a, const RestoreQEntry& b) {
        if (a.SafetyBackup != b.SafetyBackup)
            return !a.SafetyBackup;
        if (a.BackupDate != b.BackupDate)
            return a.BackupDate > b.BackupDate;
        return a.BackupTime > b.BackupTime;
    });
    return rows;
}

} // namespace corlane::cormisc::backup
