#pragma once
// The check runs' work files, in the run's own folder (RunWorkFolder.h): "Post1.TXT" the
// payroll check run's direct-deposit lines, "Post2.TXT" the NACHA file being built, "Post3.TXT"
// the copy of the completed file that PrintACH prints. They hold bank account numbers: each is
// made readable by its owner only, and they go with the folder when the run ends.

#include "cormisc/posting/engine/PostingStepResult.h"

#include <filesystem>

namespace corlane::cormisc {

class PostingRun;

// "Post" + `number` + ".TXT" in the run's work folder, which is made when the run first needs
// it; blank when it cannot be made.
std::filesystem::path bankWorkFile(PostingRun& run, int number);

// Removes the run's work folder with its work files, whether the run was committed or not.
// 0, or the error code with its text.
PostingStepResult RemoveBankWorkFiles(PostingRun& run);

} // namespace corlane::cormisc
