#pragma once
// "PostPDF.ini" in the data folder, section "Postings In Progress": one key per user whose value
// is the confirmation number of the posting whose report PDFs that user's merge is working on,
// or "None". A number found there when a merge starts means the program stopped inside the last
// merge, which is then completed first.

#include "runtime/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::cormisc {

class PostingsInProgress {
public:
    static constexpr std::string_view FileName = "PostPDF.ini";
    static constexpr std::string_view Section = "Postings In Progress";
    static constexpr std::string_view None = "None";

    PostingsInProgress(const std::filesystem::path& dataFolder, std::string_view userId);

    // The user's confirmation number, or "None" (also when the key or the file is missing).
    std::string pending() const;
    // The user's value; 0 or the runtime's error code, with the reason in `errorText`.
    int setPending(std::string_view confirmationNo, std::string& errorText);
    int clear(std::string& errorText) { return setPending(None, errorText); }

private:
    IniFile file_;
    std::string user_;
};

} // namespace corlane::cormisc
