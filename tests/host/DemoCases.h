#pragma once
// The cases kept beside the demonstration company (host/demo/cases/NAME/*.rows): rows that a
// repair or a rebuild shows its work on, put into a demonstration company by the test that shows
// it, as `corlane_rows --load DIR host/demo/cases/NAME` puts them into a user's.

#include "cordata/RowFiles.h"
#include "cordata/Session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host::testing {

// The folder of the case NAME.
inline std::filesystem::path demoCaseFolder(const std::string& name)
{
    return std::filesystem::path(CORLANE_DEMO_CASES) / name;
}

// Loads the rows of the case NAME in one transaction. Answers "" or why they are not in.
inline std::string plantDemoCase(data::Session& session, const std::string& name)
{
    std::vector<data::RowFile> files;
    std::string errorText;
    if (!data::readRowFolder(demoCaseFolder(name), files, errorText))
        return errorText;
    if (files.empty())
        return "the case " + name + " holds no rows";
    if (data::loadRowFiles(session, files, errorText) != 0)
        return errorText;
    return "";
}

} // namespace corlane::host::testing
