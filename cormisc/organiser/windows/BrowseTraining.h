#pragma once
// The training videos window: the videos of TRAININGQUEUE by module or in the suggested viewing
// order, each with its description, and Play.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowseTraining(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
