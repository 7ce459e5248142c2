/*
 * Joins a dialog's folder and chosen names into one answer text; no names give an empty text.
 */
#include "framework/core/DialogPort.h"

#include <filesystem>

namespace corlane::fw {

std::string fileDialogAnswer(const std::string& folder, const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    // Only this form is a complete path; with several names the folder stays a separate first
    // part.
    if (names.size() == 1)
        return (std::filesystem::path(folder) / names.front()).string();
    std::string answer = folder;
    for (const std::string& name : names)
        answer += "|" + name;
    return answer;
}

} // namespace corlane::fw
