#pragma once
// "API Key Entry": the user pastes the vidaroR API key (shown masked) and types the comp card's
// name. OK stores
// the key (enciphered, Corlane.ini); the name is stored when the upload window closes. Cancel
// stores nothing, and what was typed stays in the values.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// The values the upload window and this window share while they are open.
struct VidarorModule {
    std::string apiKey;
    std::string compCard;
};

// Corlane.ini of the INI folder.
std::string vidarorSettingsFile(data::Session& session);

void ProvideAPIKey(data::Session& session, fw::WindowEnvironment& environment, VidarorModule& module);

} // namespace corlane::cormisc
