/*
 * Lists the files in a destination folder that name a generation and derives the next number from
 * them. nextGeneration() works on that list alone and never touches the disk, so its answer is
 * only as fresh as the list.
 */
#include "cormisc/backup/BackupGenerations.h"

#include "cormisc/backup/BackupNames.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace corlane::cormisc::backup {

namespace {


// `stem` must come in lower case, as it is compared with the lowered name. A folder that cannot be
// read adds nothing.
void addMatching(const std::filesystem::path& folder, std::string_view stem, std::vector<GenerationFile>& files)
{
    std::error_code error;
    std::vector<GenerationFile> found;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string key = lower(name);
        // The 4 are the dot and three digits: "cnbackup" has 8 characters, so only names of 12
        // pass and the dot must stand at index 8.
        if (key.size() != stem.size() + 4 || key.compare(0, stem.size(), stem) != 0 || key[stem.size()] != '.')
            continue;
        if (!isGenerationNumber(std::string_view(name).substr(stem.size() + 1)) || !it->is_regular_file(error))
            continue;
        std::error_code timeError;
        found.push_back({name, it->last_write_time(timeError)});
    }
    std::sort(found.begin(), found.end(), [](const GenerationFile& a, const GenerationFile& b) { return a.name < b.name; });
    files.insert(files.end(), found.begin(), found.end());
}

} // namespace

std::vector<GenerationFile> generationFiles(const std::filesystem::path& folder)
{
    std::vector<GenerationFile> files;
    addMatching(folder, "cnbackup", files);
    addMatching(folder, lower(PlainMarkerStem), files);
    return files;
}

std::string nextGeneration(int maxBackups, const std::vector<GenerationFile>& files)
{
    if (maxBackups < 2)
        return generationText(1);
    const GenerationFile* newest = nullptr;
    for (const GenerationFile& file : files) {
        const std::string_view name = file.name;
        if (name.size() < 3 || !isGenerationNumber(name.substr(name.size() - 3)))
            continue;
        // On equal times the file listed first stays, so an archive wins over a plain copy.
        if (newest == nullptr || file.modified > newest->modified)
            newest = &file;
    }
    int next = 1;
    if (newest != nullptr)
        next = std::stoi(newest->name.substr(newest->name.size() - 3)) + 1;
    // With five kept, a newest file .002 gives 003 even if .005 exists; a newest .005 gives 6,
    // which becomes 001.
    if (next > maxBackups || next > HighestGeneration)
        next = 1;
    return generationText(next);
}

} // namespace corlane::cormisc::backup
