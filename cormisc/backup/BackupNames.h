#pragma once
// The names a generation of the company's data goes by, in its destination folder and inside its
// archive, and the generation numbers' text form.
//
// A compressed generation is one zip archive "CNBackup.NNN", written as "CNBackup.zip" and renamed
// once whole. A plain generation is one file per member, the member's extension replaced by the
// generation number ("Corlane.001", "Journal.001", "PLG000000.001", "rpt_Checks.001"); its
// "Corlane.NNN" is put in place last, so a generation is listed only once every file of it is.
// Inside either, each store of the company is one SQLite file under the store's file name.

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::cormisc::backup {

inline constexpr const char* ArchivePrefix = "CNBackup.";
inline constexpr const char* ArchiveWorkName = "CNBackup.zip";
inline constexpr const char* BackupInfoName = "BackupInfo.tps";
inline constexpr const char* BackupInfoSection = "Data Backup Information";
inline constexpr const char* SafetyFolderName = "dmcnab";
// The copy of the company store names a plain generation, as the systems file did.
inline constexpr const char* PlainMarkerStem = "Corlane";
// The snapshot of the installation store that travels with every generation (it stands for the
// installation's control files); a restore never writes it back as a table.
inline constexpr const char* InstallationMember = "Installation.sqlite";

inline constexpr int HighestGeneration = 255;

// 1-9 as "00N", 10-99 as "0NN", 100 and more as the number.
std::string generationText(int number);
// Whether an extension (without its dot) is a generation number: three digits.
bool isGenerationNumber(std::string_view extension);

// "CNBackup.001"
std::string archiveName(std::string_view generation);
// The plain copy of a member: "Corlane.sqlite" -> "Corlane.001", "Checks.rpt" -> "rpt_Checks.001".
std::string plainCopyName(std::string_view member, std::string_view generation);
// The member a plain copy holds, the reverse of plainCopyName; empty for a name that is no copy
// of `generation`. A store's copy ("Journal.001") holds its SQLite file ("Journal.sqlite").
std::string memberOfPlainCopy(std::string_view copy, std::string_view generation);

// Name tests without regard to (ASCII) letter case.
bool startsWithNoCase(std::string_view text, std::string_view start);
bool endsWithNoCase(std::string_view text, std::string_view end);

// Folder names compared as the user means them: without regard to case, trailing separators
// set aside.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b);
// The data folder's safety folder: DATAPATH + "dmcnab".
std::filesystem::path safetyFolder(const std::filesystem::path& dataFolder);

} // namespace corlane::cormisc::backup
