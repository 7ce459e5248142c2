#pragma once
// Remote support: joining a support technician's online meeting by its meeting ID, and starting
// the CrossLoop remote-assistance client (or its download and guide). The addresses, hosts, the
// client's place and arguments and the default meeting ID are settings of CNSetup.ini, section
// "RemoteSupport"; a setting left out takes the value below.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct RemoteSupportSettings {
    std::string meetingSite = "https://global.gotomeeting.com"; // MeetingSite
    std::string meetingId = "462913730";                         // MeetingID
    std::filesystem::path clientProgram;                         // CrossLoopProgram
    std::string udpHost = "udp.crossloop.com";                   // CrossLoopUdpHost
    std::string webServerHost = "www.crossloop.com";             // CrossLoopWebServer
    std::string webServiceHost = "ws.crossloop.com";             // CrossLoopWebService
    std::string downloadSite = "https://download.crossloop.com"; // CrossLoopDownloadSite
    std::string webSite = "https://www.crossloop.com";           // CrossLoopWebSite
};

// The settings of the company's CNSetup.ini; the client program defaults to
// "<program files>/CrossLoop/CrossLoopConnect.exe" under `programFiles`.
RemoteSupportSettings readRemoteSupportSettings(data::Session& session, const std::filesystem::path& programFiles);

// Only the length counts: any nine characters, blanks at the end left out.
bool validMeetingId(std::string_view typed);
// The join page of the meeting: the site, "/join/" and the ID with every character outside
// letters, digits and "-._~" percent-encoded; at most 255 characters.
std::string meetingJoinAddress(std::string_view site, std::string_view meetingId);

// The client's arguments: "-ap=crossloop", "-port=5910", the three hosts and "-startup=server".
std::vector<std::string> crossLoopArguments(const RemoteSupportSettings& settings);
std::string crossLoopInstallAddress(const RemoteSupportSettings& settings);
std::string crossLoopHelpAddress(const RemoteSupportSettings& settings);

} // namespace corlane::cormisc
