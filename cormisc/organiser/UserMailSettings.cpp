/*
 * Carries the mail settings between the session user's USERFILE row and a plain struct, and turns
 * that struct into the server description the mail kit takes. Reading and writing both go through
 * fetchUser, which leaves the row in the session's shared USERFILE buffer, so its fields must be
 * read or changed before another USERFILE access moves that buffer. The password is opened with
 * the key file on the way in and protected with it again on the way out.
 */
#include "cormisc/organiser/UserMailSettings.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/MailPassword.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// Cuts the user name and the password alike on reading and on writing, so a value that was read
// goes back at the same length.
constexpr std::size_t AuthWidth = 60;

// The user's row in the buffer, fetched by USERID; false when there is none.
bool fetchUser(data::Session& session)
{
    data::TableManager& users = session.manager(data::USERFILE::def());
    if (users.tryOpen() != data::ErrorCode::Ok)
        return false;
    // The key field has to be filled before the fetch, which looks the row up by what the buffer
    // holds.
    session.rec<data::USERFILE>().UserID = session.globals().USERID.str();
    return users.tryFetch(data::USERFILE::KeyUserID) == data::ErrorCode::Ok;
}

} // namespace

bool usesOutsideMailProgram(const std::string& serverType)
{
    return clip(serverType) == "None";
}

std::string encryptionMethodOf(std::uint8_t ssl, std::uint8_t tls)
{
    // SSL wins when both flags are 1: the pair 1, 1 shows as "Use SSL", and encryptionPairOf turns
    // that text into 1, 0.
    if (ssl == 1)
        return "Use SSL";
    if (tls == 1)
        return "Use TLS";
    return "None";
}

void encryptionPairOf(const std::string& method, std::uint8_t& ssl, std::uint8_t& tls)
{
    // Text that is neither of the two methods, "None" included, gives 0, 0.
    ssl = method == "Use SSL" ? 1 : 0;
    tls = method == "Use TLS" ? 1 : 0;
}

UserMailSettings readUserMailSettings(data::Session& session, const std::filesystem::path& keyFile)
{
    UserMailSettings settings;
    if (!fetchUser(session))
        return settings;
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    settings.found = true;
    settings.serverType = clip(user.EmailServerType.str());
    settings.server = clip(user.EmailServer.str());
    settings.port = user.EmailPort;
    settings.authUser = clip(sub(user.EmailAuthUser.str(), 1, AuthWidth));
    // Unlike the other texts the password is not clipped, so blanks at its end survive. A value
    // that does not open leaves the password empty and sets passwordUnreadable.
    const std::optional<std::string> password = openMailPassword(user.EmailAuthPassword.str(), keyFile);
    settings.passwordUnreadable = !password.has_value();
    settings.password = password ? sub(*password, 1, AuthWidth) : std::string();
    settings.ssl = user.EmailSSL;
    settings.tls = user.EmailTLS;
    settings.firstName = clip(user.FirstName.str());
    settings.middleInitial = clip(user.MiddleInitial.str());
    settings.lastName = clip(user.LastName.str());
    settings.emailAddress = clip(user.EmailAddress.str());
    settings.signature = clip(user.EmailText.str());
    return settings;
}

int writeUserMailSettings(data::Session& session, const UserMailSettings& settings,
                          const std::filesystem::path& keyFile)
{
    // Protection comes first: when it fails, the row has been neither fetched nor changed.
    const std::optional<std::string> protectedPassword =
        protectMailPassword(sub(settings.password, 1, AuthWidth), keyFile);
    if (!protectedPassword)
        return data::ErrorCode::AccessDenied;
    if (!fetchUser(session))
        return data::ErrorCode::RecordNotFound;
    data::USERFILE::Record& user = session.rec<data::USERFILE>();
    // Name, address and signature are not assigned here, so the update puts them back as fetched.
    user.EmailServerType = settings.serverType;
    user.EmailServer = settings.server;
    user.EmailPort = settings.port;
    user.EmailAuthUser = sub(settings.authUser, 1, AuthWidth);
    user.EmailAuthPassword = *protectedPassword;
    user.EmailSSL = settings.ssl;
    user.EmailTLS = settings.tls;
    return session.manager(data::USERFILE::def()).tryUpdate();
}

kits::MailServer mailServerOf(const UserMailSettings& settings, const std::filesystem::path& caFile)
{
    kits::MailServer server;
    server.host = settings.server;
    server.port = settings.port;
    server.user = settings.authUser;
    server.password = settings.password;
    server.security = settings.ssl != 0   ? kits::MailSecurity::Ssl
                      : settings.tls != 0 ? kits::MailSecurity::Tls
                                          : kits::MailSecurity::None;
    server.caFile = caFile;
    return server;
}

std::filesystem::path mailCaFile(data::Session& session)
{
    const IniFile settings(std::filesystem::path(session.globals().INIPATH.clip()) / "CNSetup.ini");
    return settings.get("Email", "CAFile", "");
}

} // namespace corlane::cormisc
