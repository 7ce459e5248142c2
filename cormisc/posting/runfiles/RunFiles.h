#pragma once
// What of one posting run outlives a step of it: the lock that says the run is at work
// (PostingRunLock.h), held by the run frame from the start of the run log to the end of the
// run. Its id names the run's lines in the run log and its merge in "PostPDF.ini".

#include <filesystem>
#include <memory>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingRunLock;

class RunFiles {
public:
    explicit RunFiles(data::Session& session);
    ~RunFiles(); // end()
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // The run's lock, made at the first call (the start of the run log); its id becomes the
    // thread's RunLogID. 0, or the error code with the reason.
    int begin(std::string& errorText);
    // The run's id; blank before begin().
    const std::string& runId() const;
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // The run ends: the lock and its file go. Also done by the destructor.
    void end();

private:
    data::Session& session_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<PostingRunLock> lock_;
};

} // namespace corlane::cormisc
