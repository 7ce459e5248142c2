#pragma once
// The suite's list of training videos (host/demo/training/TrainingVideos.txt), put into
// TRAININGQUEUE when the program starts.

#include <string_view>

namespace corlane::data {
class Globals;
}

namespace corlane::host {

// Fills the queue from the list's text: one entry a line, "#" lines and blank lines skipped.
void fillTrainingQueue(data::Globals& globals, std::string_view listText);
// The same from the list built into the program.
void fillTrainingQueue(data::Globals& globals);

} // namespace corlane::host
