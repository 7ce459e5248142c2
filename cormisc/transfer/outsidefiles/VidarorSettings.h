#pragma once
// The vidaroR settings of Corlane.ini, section "Darnmoor Corlane": the API key ("vidaroRAPIKey"),
// kept enciphered under the user's own key (the mail password's protection, MailPassword.h), and
// the comp card ("vidaroRCompCard", "Standard Projects" when missing), and the service's address
// ("vidaroRAPIHost", "https://api.vidaror.com" when missing).

#include <filesystem>
#include <string>

namespace corlane::cormisc {

struct VidarorSettings {
    std::string apiKey;   // plain; empty when none, or when a protected value cannot be opened
    std::string compCard;
    std::string host;
};

inline constexpr const char* VidarorDefaultHost = "https://api.vidaror.com";

VidarorSettings readVidarorSettings(const std::filesystem::path& iniFile, const std::filesystem::path& keyFile);

// Stores the key enciphered (a key stored in clear earlier is so replaced); false when no
// protection key can be had or the file cannot be written: the key is then not stored at all.
bool writeVidarorApiKey(const std::filesystem::path& iniFile, const std::string& apiKey,
                        const std::filesystem::path& keyFile);
bool writeVidarorCompCard(const std::filesystem::path& iniFile, const std::string& compCard);

} // namespace corlane::cormisc
