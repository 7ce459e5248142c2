#pragma once
// "PostPDF.ini" in the data folder, section "Postings In Progress": the merges of posting
// report PDFs that are under way, so that one the program stopped inside is completed later.
//
//   <user id>=<confirmation number>   the user's latest merge, "None" between merges: the key
//                                     older programs read and write
//   <nine characters>=<user id> <run> one key per merge under way, named by the nine characters
//                                     of its confirmation number, holding its user and the id of
//                                     the run that merges (PostingRunLock.h)
//
// A merge is under way while its key is there and its run is at work. A key whose run is no
// longer at work belongs to a merge that stopped in the middle; the next merge of the same user,
// and the next open of the company, complete it. The user's key alone, without a key of its
// own, is a merge of an older program.

#include "runtime/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

    struct Merge {
        std::string files;  // the nine characters of the confirmation number
        std::string userId;
        std::string runId;
    };
    // The merge of `confirmationNo` by run `runId` is under way: its own key, and the user's.
    int markMerge(std::string_view confirmationNo, std::string_view runId, std::string& errorText);
    // The merge is over: its key goes, and the user's returns to "None" when it names this merge.
    int unmarkMerge(std::string_view confirmationNo, std::string& errorText);
    // Every merge that has a key of its own, in file order.
    std::vector<Merge> merges() const;

private:
    IniFile file_;
    std::string user_;
};

} // namespace corlane::cormisc
