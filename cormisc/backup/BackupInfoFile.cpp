/*
 * Builds the INI text in memory and puts it in place through a FileReplacement, which is committed
 * only after every byte has been accepted.
 */
#include "cormisc/backup/BackupInfoFile.h"

#include "cormisc/backup/BackupNames.h"
#include "runtime/FileReplacement.h"

#include <cstdio>

namespace corlane::cormisc::backup {

bool writeBackupInfo(const std::filesystem::path& dataFolder, Date day, Time clock, std::string_view user,
                     std::string& why)
{
    FileReplacement file(dataFolder / BackupInfoName);
    std::error_code error = file.create();
    if (!error) {
        // Day 80000, clock 3600001 and user CLERK give the lines "Date=80000", "Time=3600001" and
        // "User=CLERK" under the section's heading.
        const std::string text = "[" + std::string(BackupInfoSection) + "]\nDate=" + std::to_string(day) +
                                 "\nTime=" + std::to_string(clock) + "\nUser=" + std::string(user) + "\n";
        // A missing stream or a short write becomes an I/O error, which skips the commit.
        std::FILE* stream = file.stream();
        if (stream == nullptr || std::fwrite(text.data(), 1, text.size(), stream) != text.size())
            error = std::make_error_code(std::errc::io_error);
    }
    if (!error)
        error = file.commit();
    if (error) {
        why = BackupInfoName + std::string(": ") + error.message();
        return false;
    }
    return true;
}

} // namespace corlane::cormisc::backup
