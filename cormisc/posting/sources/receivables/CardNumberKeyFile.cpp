/*
 * Reads, writes and moves the text from which the card-number keys are made. Reading answers blank
 * for every failure, so callers see one state, "no key", whatever the cause. The move builds on
 * the other two routines and is repeatable: each call looks at what both files hold and does only
 * the steps still open.
 */
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"

#include "runtime/DescriptorIo.h"
#include "runtime/FileReplacement.h"
#include "runtime/IniFile.h"
#include "runtime/SharedFileModes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace corlane::cormisc {

namespace fs = std::filesystem;

fs::path cardNumberKeyFile(const fs::path& iniFolder)
{
    return iniFolder / CardNumberKeyFileName;
}

std::string readCardNumberKey(const fs::path& iniFolder)
{
    const int fd = ::open(cardNumberKeyFile(iniFolder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    const std::error_code error = readAll(fd, text);
    ::close(fd);
    // A partly read text is dropped, since a cut value would yield different keys without any sign
    // of it.
    if (error)
        return {};
    // Takes off the line break that writeCardNumberKey adds, and any others at the end; blanks
    // stay, being part of the value.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::error_code writeCardNumberKey(const fs::path& iniFolder, std::string_view value)
{
    // A break at the end would be lost on reading, and the value read back would differ from the
    // one written.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return std::make_error_code(std::errc::invalid_argument);
    FileReplacement replacement(cardNumberKeyFile(iniFolder));
    if (const std::error_code error = replacement.create(OwnerOnlyFileMode))
        return error;
    if (const std::error_code error = writeAll(replacement.descriptor(), std::string(value) + "\n"))
        return error;
    return replacement.commit();
}

std::string moveCardNumberKeyToKeyFile(const fs::path& iniFolder)
{
    IniFile settings(iniFolder / "CNSetup.ini");
    const std::string value = settings.get(CardNumberSection, CardNumberKeySetting);
    if (value.empty())
        return {};
    const std::string kept = readCardNumberKey(iniFolder);
    // Equal values pass on to the removal below, which is how an interrupted move is completed.
    if (!kept.empty() && kept != value)
        return "CNSetup.ini holds a card-number key that is not the one in " +
               cardNumberKeyFile(iniFolder).string() +
               "; both are left as they are, so that no card number is lost: take the line \"" +
               std::string(CardNumberKeySetting) + "\" out of CNSetup.ini once it is no longer needed";
    if (kept.empty()) {
        if (const std::error_code error = writeCardNumberKey(iniFolder, value))
            return "the card-number key could not be moved out of CNSetup.ini into " +
                   cardNumberKeyFile(iniFolder).string() + ": " + error.message();
    }
    // Reached only with the value already in the key file, so a failure here leaves a duplicate
    // and loses nothing.
    if (const IniWriteResult removed = settings.removeKey(CardNumberSection, CardNumberKeySetting); !removed)
        return "the card-number key is in " + cardNumberKeyFile(iniFolder).string() +
               " now, but could not be taken out of CNSetup.ini: " + removed.message();
    return {};
}

} // namespace corlane::cormisc
