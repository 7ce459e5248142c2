/*
 * Reads the vidaroR upload settings from an ini file into one struct and writes the API key and
 * the comp card back one entry at a time, with the key passing through the mail password's cipher
 * both ways and the host only ever read here.
 */
#include "cormisc/transfer/outsidefiles/VidarorSettings.h"

#include "cormisc/organiser/MailPassword.h"

#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <optional>

namespace corlane::cormisc {

namespace {

constexpr const char* VidarorSection = "Darnmoor Corlane";
constexpr const char* VidarorKeyName = "vidaroRAPIKey";
constexpr const char* VidarorCompCardName = "vidaroRCompCard";

} // namespace

VidarorSettings readVidarorSettings(const std::filesystem::path& iniFile, const std::filesystem::path& keyFile)
{
    const IniFile ini(iniFile);
    VidarorSettings settings;
    settings.apiKey = openMailPassword(ini.get(VidarorSection, VidarorKeyName), keyFile).value_or("");
    settings.compCard = ini.get(VidarorSection, VidarorCompCardName, "Standard Projects");
    settings.host = ini.get(VidarorSection, "vidaroRAPIHost", VidarorDefaultHost);
    return settings;
}

bool writeVidarorApiKey(const std::filesystem::path& iniFile, const std::string& apiKey,
                        const std::filesystem::path& keyFile)
{
    // Trimming has to come before the enciphering, because the stored text can no longer be
    // trimmed. Without a protected value the function returns before the ini file is touched, so
    // an earlier entry stays as it was.
    const std::optional<std::string> stored = protectMailPassword(clip(apiKey), keyFile);
    if (!stored)
        return false;
    return static_cast<bool>(IniFile(iniFile).set(VidarorSection, VidarorKeyName, *stored));
}

bool writeVidarorCompCard(const std::filesystem::path& iniFile, const std::string& compCard)
{
    return static_cast<bool>(IniFile(iniFile).set(VidarorSection, VidarorCompCardName, clip(compCard)));
}

} // namespace corlane::cormisc
