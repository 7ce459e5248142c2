/*
 * Composes the log rows' fixed-column texts and reads descriptions back out of them. Writer and
 * reader depend on the same column constants and on the words "#" and "to ", so a change to the
 * row's wording must be made on both sides.
 */
#include "cormisc/backup/BackupLogText.h"
#include "runtime/Strings.h"

#include <cctype>

namespace corlane::cormisc::backup {

namespace {

constexpr std::size_t RowTextWidth = 256;



std::string withDescription(std::string text, std::string_view description)
{
    const std::string words = clip(description);
    if (words.empty())
        return text.substr(0, RowTextWidth);
    // Pads or cuts to exactly 220 characters: a text of 240 loses its last 20, so the description
    // begins at the same column in each row that has one.
    text.resize(DescriptionColumn, ' ');
    return text + words.substr(0, DescriptionWidth);
}

} // namespace

std::string backupRowText(bool compressed, std::string_view generation, std::string_view folder,
                          std::string_view description)
{
    std::string text = compressed ? "Compressed" : "Uncompressed";
    text += " Data File Backup #" + std::string(generation) + " to " + clip(folder);
    return withDescription(std::move(text), description);
}

std::string restoreRowText(std::string_view generation, std::string_view folder, std::string_view description)
{
    return withDescription("Data File Restore #" + std::string(generation) + " From " + clip(folder), description);
}

std::string generationDescription(const std::vector<std::string>& backupRowTexts, std::string_view generation,
                                  std::string_view folder)
{
    const std::string mark = "#" + clip(generation);
    const std::string wanted = lower(clip(folder));
    std::string description;
    for (const std::string& text : backupRowTexts) {
        if (text.find(mark) == std::string::npos)
            continue;
        // The words before the folder hold no "to ", so the first match is the one in front of it.
        const std::size_t to = text.find("to ");
        if (to == std::string::npos)
            continue;
        const std::size_t start = to + 3;
        const std::size_t blank = text.find(' ', start);
        const std::string named = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        if (lower(named) != wanted)
            continue;
        // A later match overwrites an earlier one, even with a blank. The length test matters
        // because substr throws when its start lies past the end.
        description = text.size() > DescriptionColumn ? clip(text.substr(DescriptionColumn, DescriptionWidth)) : "";
    }
    return description.empty() ? "None" : description;
}

} // namespace corlane::cormisc::backup
