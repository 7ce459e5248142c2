#pragma once
// The right-click menu of an edit control: "&Copy|Cu&t|&Paste", each greyed when the selection
// or the clipboard leaves it nothing to do, and after a separator the caller's own items.
//
// ClipboardPopup answers -1 when it did nothing and the right-click goes to the control as
// usual, 0 when the right-click is taken care of, and n when the user chose the caller's n-th
// item. A window that offers the menu owns a ClipboardPopupAlert, which sends the right-clicks
// on the window's entries and spin boxes to ClipboardPopup with no items of its own and counts 0
// or more as handled (the other controls keep their right-click):
//
//     ClipboardPopupAlert popup_{*this};  a member, made with the window: the menu is the
//                                         environment's popup menu
//     popup_.kill();                      in kill

#include <exception>
#include <memory>
#include <string_view>

class QObject;
class QPoint;

namespace corlane::fw {
class PopupMenu;
class WindowBase;
} // namespace corlane::fw

namespace corlane::cormisc {

// The dynamic property that marks a control whose text is shown in capitals (the runtime's
// upper-case attribute): text pasted into it is upper-cased.
inline constexpr const char* UpperCaseProperty = "upperCase";

// The menu for the window's control that has the focus, shown at `mouse` (a place on the screen,
// where the right-click was) when the mouse is on that control. Entries and spin boxes get the
// menu; other controls answer 0 without one. Entries that hide what they hold (passwords) are
// left to their own handling (-1), so that their text never reaches the clipboard.
int ClipboardPopup(fw::WindowBase& window, fw::PopupMenu& menu, const QPoint& mouse, std::string_view extras);

class ClipboardPopupAlert {
public:
    ClipboardPopupAlert(fw::WindowBase& window, fw::PopupMenu& menu);
    // With the popup menu of the window's environment; without one (a program that shows no
    // menus of its own) the right-clicks are left to the controls.
    explicit ClipboardPopupAlert(fw::WindowBase& window);
    ~ClipboardPopupAlert();
    ClipboardPopupAlert(const ClipboardPopupAlert&) = delete;
    ClipboardPopupAlert& operator=(const ClipboardPopupAlert&) = delete;

    // Stops taking right-clicks. When the menu failed (a scripted menu that ran out), the window
    // was closed then, and its failure comes out of here, so that it leaves the window's run.
    void kill();

private:
    class ClickFilter;

    fw::WindowBase& window_;
    fw::PopupMenu* menu_;
    std::unique_ptr<QObject> filter_;
    std::exception_ptr failure_;
};

} // namespace corlane::cormisc
