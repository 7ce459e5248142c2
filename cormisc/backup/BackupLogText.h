#pragma once
// The texts of the posting log's backup ('B') and restore ('R') rows, and the description a
// generation is listed with, found again in those rows.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc::backup {

inline constexpr std::size_t DescriptionColumn = 220; // the description stands from column 221
inline constexpr std::size_t DescriptionWidth = 35;

// "Compressed Data File Backup #001 to FOLDER", the description from column 221 when there is one.
std::string backupRowText(bool compressed, std::string_view generation, std::string_view folder,
                          std::string_view description);
// "Data File Restore #001 From FOLDER", the description from column 221 when there is one.
std::string restoreRowText(std::string_view generation, std::string_view folder, std::string_view description);

// The description of generation `generation` of `folder` among the texts of the 'B' rows, read
// in key order: the last row naming "#" + generation whose folder (the text after the first
// "to " up to the next blank) is `folder` in lower case gives its columns 221-255; "None" when no
// row does or its description is blank.
std::string generationDescription(const std::vector<std::string>& backupRowTexts, std::string_view generation,
                                  std::string_view folder);

} // namespace corlane::cormisc::backup
