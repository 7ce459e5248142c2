#pragma once
// The current user's mail settings, read from the user's USERFILE row (USERID) and written back
// into it: how the user sends ("User" his own server, "None" the outside mail program), the
// server with its port, security and authentication (the password opened from its protected
// form), and the name and address he sends under.

#include "framework/kits/MailMessage.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct UserMailSettings {
    bool found = false; // false: no row for the user; every value blank, no rights, no settings
    std::string serverType; // "User", "None" or blank (which counts as "User")
    std::string server;
    std::uint16_t port = 0;
    std::string authUser;       // its first 60 characters
    std::string password;       // in the clear, its first 60 characters; never shown or logged
    bool passwordUnreadable = false; // a protected value this user's key does not open
    std::uint8_t ssl = 0;
    std::uint8_t tls = 0;
    std::string firstName;
    std::string middleInitial;
    std::string lastName;
    std::string emailAddress;
    std::string signature; // the user's message text for e-mail
};

// True when the user sends through the outside mail program: only "None" does.
bool usesOutsideMailProgram(const std::string& serverType);

// The encryption method the settings window shows for a stored pair: "Use SSL" when SSL is 1,
// else "Use TLS" when TLS is 1, else "None"; and the pair stored for a method shown.
std::string encryptionMethodOf(std::uint8_t ssl, std::uint8_t tls);
void encryptionPairOf(const std::string& method, std::uint8_t& ssl, std::uint8_t& tls);

// The settings of the user USERID names; `keyFile` opens the password.
UserMailSettings readUserMailSettings(data::Session& session, const std::filesystem::path& keyFile);

// Writes the mail fields of the settings (server type to TLS, the password protected) into the
// user's row and puts it back. 0, or the error code (no row, a put that failed, no key to
// protect the password with: data::ErrorCode::AccessDenied).
int writeUserMailSettings(data::Session& session, const UserMailSettings& settings,
                          const std::filesystem::path& keyFile);

// The mail kit's server from the settings; `caFile` (blank: the system's roots) from the
// suite's settings.
kits::MailServer mailServerOf(const UserMailSettings& settings, const std::filesystem::path& caFile);

// CNSetup.ini, section "Email": the file of certificate authorities the mail server's
// certificate is checked against ("CAFile"; blank: the system's roots).
std::filesystem::path mailCaFile(data::Session& session);

} // namespace corlane::cormisc
