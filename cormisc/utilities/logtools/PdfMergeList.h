#pragma once
// The PDF merge tool's batch side: the list of files in merge order (each path once) with its
// moves, and the merge of the listed files into a new file. The merge reads every file first and
// writes the result through a temporary file renamed into place only once all pages are in, so
// a failure leaves the chosen file as it was; an output that is one of the inputs is refused.

#include <filesystem>
#include <string>
#include <vector>

namespace corlane {
class MessagePort;
}

namespace corlane::cormisc {

class PdfMergeList {
public:
    const std::vector<std::string>& files() const { return files_; }
    bool contains(const std::string& path) const;
    // Adds the path at the end; false when the list holds it already.
    bool add(const std::string& path);
    // The answer of a file dialog: one path, or a folder, "|", name, "|", name ... Paths the
    // list holds are passed over; a single path it holds answers false.
    bool addDialogAnswer(const std::string& answer);
    // Dropped names, separated by ",".
    void addDropped(const std::string& names);
    // Removes row `row` (from 0); false when there is none.
    bool remove(int row);
    // The moves of row `row`; each answers the row the entry stands on afterwards (the same row
    // when the move does not apply).
    int moveTop(int row);
    int moveUp(int row);
    int moveDown(int row);
    int moveBottom(int row);

private:
    std::vector<std::string> files_;
};

// Merges `files` into `output` in their order; true when it was written. Tells the user through
// `messages` ("Unable to Merge", "Combine Files Error") otherwise; nothing is written then.
bool mergePdfList(MessagePort& messages, const std::vector<std::string>& files, const std::filesystem::path& output);

} // namespace corlane::cormisc
