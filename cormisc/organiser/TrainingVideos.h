#pragma once
// Playing a training video (PLAYTRAINING): a local copy when the installation has one, else a
// page that embeds the video from the video service, written into the user's private temporary
// folder and handed to the desktop.
//
// CNSetup.ini, section "Training": "VideoFolder" the folder of the local copies (blank: the
// "training" folder of the working folder), "VideoService" the service's address.

#include "cordata/GlobalQueues.h"
#include "runtime/Queue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane {
class MessagePort;
}

namespace corlane::data {
class Globals;
}

namespace corlane::fw {
class DesktopOpener;
}

namespace corlane::cormisc {

inline constexpr std::string_view TrainingSection = "Training";
inline constexpr std::string_view TrainingFolderKey = "VideoFolder";
inline constexpr std::string_view TrainingServiceKey = "VideoService";
inline constexpr std::string_view DefaultTrainingService = "https://www.youtube.com";

struct TrainingSettings {
    std::filesystem::path videoFolder;
    std::string serviceAddress;
};

// The settings of CNSetup.ini in the INI folder, with their defaults.
TrainingSettings readTrainingSettings(const data::Globals& globals);

// The entry whose video name is `name` cut or padded to 15 characters.
std::optional<data::TrainingVideoEntry> findTrainingVideo(const Queue<data::TrainingVideoEntry>& queue,
                                                          std::string_view name);

// The local copy "<folder>/<name>.mp4" when it exists; a name that holds a path separator or
// ".." has none.
std::optional<std::filesystem::path> localTrainingCopy(const std::filesystem::path& folder, std::string_view name);

// The page's eleven lines; the title and id are escaped for HTML, the id also for the address.
std::vector<std::string> trainingPageLines(const data::TrainingVideoEntry& entry, std::string_view serviceAddress);

// Writes "PlayVideo.htm" (the lines, each ended by CR LF) whole into a private folder of the
// user's temporary folder, readable by the user only; answers its path, blank on failure.
std::filesystem::path writeTrainingPage(const std::vector<std::string>& lines);

// PLAYTRAINING: answers the entry's host video id; blank when the name is not in the queue
// (after "Video Not Found").
std::string PLAYTRAINING(std::string_view name, const data::Globals& globals, MessagePort& messages,
                         fw::DesktopOpener& desktop);

} // namespace corlane::cormisc
