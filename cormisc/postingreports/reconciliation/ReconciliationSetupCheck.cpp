/*
 * Classifies a layout's export file name from its text and from which folders exist on disk, and
 * cuts the first line break out of a text. The name is split at its last slash; a dot in the file
 * part then decides whether an extension is still to be added.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationSetupCheck.h"

#include "cormisc/postingreports/reconciliation/ReconciliationFileName.h"

#include "runtime/Strings.h"

#include <filesystem>
#include <system_error>

namespace corlane::cormisc {

namespace {

bool setupCheckIsFolder(const std::string& name)
{
    std::error_code ignored;
    // The root's folder part is empty: "/out" splits into "" and "out", so the empty name is
    // tested as "/". With the error code given, a failed lookup counts as no folder instead of
    // throwing.
    return std::filesystem::is_directory(name.empty() ? std::string("/") : name, ignored);
}

} // namespace

std::string TESTACCOUNTRECONCILIATIONSETUP(std::string_view fileName)
{
    const std::string name = clip(fileName);
    const std::size_t separator = name.rfind('/');
    // A blank name has no slash, so the first test also keeps front() from running on an empty
    // string.
    if (separator == std::string::npos || name.front() != '/')
        return "Invalid";
    const std::string folder = name.substr(0, separator);
    const std::string filePart = name.substr(separator + 1);
    const std::optional<std::string> problem = reconciliationFileNameProblem(name);
    if (filePart.find('.') != std::string::npos) {
        if (!setupCheckIsFolder(folder))
            return "BadFolder";
        // "." or ".." as the file part, or a ".." on the way: no file of the folder.
        return problem ? "Invalid" : "";
    }
    // This comes before the parent's test, because an existing folder "/bank/out" also has a valid
    // parent and would otherwise be answered "AddExtension".
    if (setupCheckIsFolder(name))
        return "NoFilename";
    if (!setupCheckIsFolder(folder))
        return "BadFolder";
    return problem ? "Invalid" : "AddExtension";
}

std::string STRIPCRLF(std::string_view text)
{
    std::string result = clip(text);
    if (const std::size_t pair = result.find("\r\n"); pair != std::string::npos)
        result.erase(pair, 2);
    return result;
}

} // namespace corlane::cormisc
