#pragma once
// The auto-complete helper's shared state: the history table of what users typed before, open
// from the library's load to its unload. The history table itself comes with the auto-complete
// fields; until then the helper only records which table it stands on and whether it is open.

#include <filesystem>
#include <utility>

namespace corlane::cormisc {

// The history table's file name (no folder: it lies with the company's files).
inline const std::filesystem::path autoEntryHistoryTable{"EasyAutoEntry.tps"};

class EasyAutoEntryClass {
public:
    void open(std::filesystem::path historyTable)
    {
        historyTable_ = std::move(historyTable);
        open_ = true;
    }
    void close() { open_ = false; }

    bool isOpen() const { return open_; }
    const std::filesystem::path& historyTable() const { return historyTable_; }

private:
    std::filesystem::path historyTable_;
    bool open_ = false;
};

} // namespace corlane::cormisc
