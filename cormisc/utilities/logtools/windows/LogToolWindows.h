#pragma once
// The posting log's utility windows on the utility frame: CompressPostings, ConvertToBlob,
// RemoveTempFiles, RecoverDocFiles and RecoverBatchFiles. Each answers the window's response.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int CompressPostings(data::Session& session, fw::WindowEnvironment& environment);
int ConvertToBlob(data::Session& session, fw::WindowEnvironment& environment);
int RemoveTempFiles(data::Session& session, fw::WindowEnvironment& environment);
int RecoverDocFiles(data::Session& session, fw::WindowEnvironment& environment);
int RecoverBatchFiles(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
