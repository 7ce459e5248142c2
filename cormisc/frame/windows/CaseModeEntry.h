#pragma once
// An entry field whose capitals follow the mode the user chose for the field's key (GETCASE):
// "UPR" turns everything typed into upper case, "CAP" capitalises the first letter of each word,
// "DEF" leaves the text as typed. Ctrl with a left click on the entry offers the three modes,
// the current one marked with a bullet; a choice that differs from the current mode is applied
// and stored for the user.
//
//     CaseModeEntry case_{*this, *entry, "DPL:StringVal", menu};  a member, made with the entry
//     case_.start();                                             once the entry shows its value
//     case_.kill();                                              in kill

#include "framework/core/PopupMenu.h"
#include <QPointer>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

class QLineEdit;
class QObject;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

using fw::PopupMenu;

// The popup's items with `mode` marked: "•small text|   Capitalized Text|   ALL CAPS" for "DEF".
std::string caseModeItems(std::string_view mode);

class CaseModeEntry {
public:
    // `ownMode` is the entry's own setting, the mode when the user stored none.
    CaseModeEntry(fw::WindowBase& window, QLineEdit& entry, std::string fieldKey, PopupMenu& menu,
                  std::string ownMode = "DEF");
    ~CaseModeEntry();
    CaseModeEntry(const CaseModeEntry&) = delete;
    CaseModeEntry& operator=(const CaseModeEntry&) = delete;

    // Applies the user's stored mode of the field, or the entry's own when none is stored.
    void start();
    const std::string& mode() const { return mode_; }
    // The popup at the mouse (a place on the screen); the choice is applied and stored.
    void choose(int x, int y);
    // Stops taking the clicks. When the popup failed (a scripted menu that ran out), the window
    // was closed then, and its failure comes out of here, so that it leaves the window's run.
    void kill();

private:
    class ClickFilter;

    void apply(std::string_view mode);
    void retype();

    fw::WindowBase& window_;
    QPointer<QLineEdit> entry_;
    std::string fieldKey_;
    PopupMenu& menu_;
    std::string mode_;
    std::unique_ptr<QObject> filter_;
    std::exception_ptr failure_;
};

} // namespace corlane::cormisc
