#pragma once
// The number of the next generation in a destination folder. Generations of both kinds share
// the numbering: it follows the generation written last (the newest file), not the highest
// number, and starts again at 001 once it passes the number of generations the folder keeps.

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::backup {

struct GenerationFile {
    std::string name;                          // "CNBackup.002", "Corlane.001"
    std::filesystem::file_time_type modified{}; // its date and time
};

// The files of the folder that name a generation: the archives ("cnbackup.*") and then the
// plain generations' company copies ("corlane.*"), file-name case aside. Names whose extension
// is no generation number (a stray "CNBackup.zip", the work file of an archive being written)
// are left out.
std::vector<GenerationFile> generationFiles(const std::filesystem::path& folder);

// The next generation's number as text: "001" while the folder keeps fewer than two; else the
// number after the newest file's, back to "001" past `maxBackups`.
std::string nextGeneration(int maxBackups, const std::vector<GenerationFile>& files);

} // namespace corlane::cormisc::backup
