#include "cormisc/support/RemoteSupport.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <cctype>
#include <cstdio>

namespace corlane::cormisc {

namespace {

constexpr const char* RemoteSupportSection = "RemoteSupport";
constexpr std::size_t JoinAddressWidth = 255;

std::string remoteSetting(const IniFile& setup, const char* key, const std::string& defaultValue)
{
    return setup.get(RemoteSupportSection, key, defaultValue);
}

std::string remoteClipped(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

} // namespace

RemoteSupportSettings readRemoteSupportSettings(data::Session& session, const std::filesystem::path& programFiles)
{
    const IniFile setup(std::filesystem::path(clip(session.globals().INIPATH.str())) / "CNSetup.ini");
    RemoteSupportSettings settings;
    settings.meetingSite = remoteSetting(setup, "MeetingSite", settings.meetingSite);
    settings.meetingId = remoteSetting(setup, "MeetingID", settings.meetingId);
    const std::filesystem::path client = programFiles / "CrossLoop" / "CrossLoopConnect.exe";
    settings.clientProgram = remoteSetting(setup, "CrossLoopProgram", client.string());
    settings.udpHost = remoteSetting(setup, "CrossLoopUdpHost", settings.udpHost);
    settings.webServerHost = remoteSetting(setup, "CrossLoopWebServer", settings.webServerHost);
    settings.webServiceHost = remoteSetting(setup, "CrossLoopWebService", settings.webServiceHost);
    settings.downloadSite = remoteSetting(setup, "CrossLoopDownloadSite", settings.downloadSite);
    settings.webSite = remoteSetting(setup, "CrossLoopWebSite", settings.webSite);
    return settings;
}

bool validMeetingId(std::string_view typed)
{
    return remoteClipped(typed).size() == 9;
}

std::string meetingJoinAddress(std::string_view site, std::string_view meetingId)
{
    std::string address = std::string(site) + "/join/";
    for (const char c : remoteClipped(meetingId)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            address += c;
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(byte));
        address += escaped;
    }
    return address.substr(0, JoinAddressWidth);
}

std::vector<std::string> crossLoopArguments(const RemoteSupportSettings& settings)
{
    return {"-ap=crossloop",
            "-port=5910",
            "-udp=" + settings.udpHost,
            "-webserver=" + settings.webServerHost,
            "-webservice=" + settings.webServiceHost,
            "-startup=server"};
}

std::string crossLoopInstallAddress(const RemoteSupportSettings& settings)
{
    return settings.downloadSite + "/crossloopsetup.exe";
}

std::string crossLoopHelpAddress(const RemoteSupportSettings& settings)
{
    return settings.webSite + "/pdf/CrossLoopGettingStartedGuide03202008.pdf";
}

} // namespace corlane::cormisc
