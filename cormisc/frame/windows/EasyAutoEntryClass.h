#pragma once
// The auto-fill kit. EasyAutoEntryClass is its shared state: the history table of what users
// typed before, open from the library's load to its unload. AutoEntryField puts the kit on one
// entry field of a window: the field offers the values remembered for it as the user types, and
// remembers the value the user leaves it with. Values belong to the window's section (the
// procedure's name), the entry's control name ("?DPL:StringVal") and a filter text; they are
// rows of the shared history table (cormisc/frame/droplists/AutoFillHistory.h). The kit works while
// GLO:EASYAUTOENTRY is not 0.

#include "cormisc/frame/droplists/AutoFillHistory.h"

#include <QPointer>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

class QCompleter;
class QLineEdit;

namespace corlane::fw {
class WindowBase;
}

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
    // The user's on/off choice for the whole program (TOGGLEEASYAUTOENTRYMI).
    void setStatus(bool on) { on_ = on; }

    bool isOpen() const { return open_; }
    bool status() const { return on_; }
    const std::filesystem::path& historyTable() const { return historyTable_; }

private:
    std::filesystem::path historyTable_;
    bool open_ = false;
    bool on_ = true;
};

class AutoEntryField {
public:
    // Registers `entry` (named by its field equate) of `window` under `section`, with the filter
    // text `filter`. The kit goes with the entry when the entry goes first.
    AutoEntryField(fw::WindowBase& window, QLineEdit& entry, std::string section, std::string filter = {});
    ~AutoEntryField();
    AutoEntryField(const AutoEntryField&) = delete;
    AutoEntryField& operator=(const AutoEntryField&) = delete;

    const AutoFillPlace& place() const { return place_; }
    // Remembers what the entry holds now, as leaving the entry does; a window calls it where the
    // user can finish without leaving the entry (OK by F10).
    void remember();

private:
    class FocusWatch;

    bool switchedOn() const;
    void offerValues();

    fw::WindowBase& window_;
    QPointer<QLineEdit> entry_;
    AutoFillPlace place_;
    QPointer<QCompleter> completer_; // the entry's child
    std::unique_ptr<QObject> focusWatch_;
    bool windowLeft_ = false; // the entry's last event: its window lost the focus
};

} // namespace corlane::cormisc
