#pragma once
// The field history of a window: each field added (an entry, a multi-line text, a check box or a
// drop list) remembers, per session, what it held when the window last saved its record; the
// history key in that field (Ctrl+H unless the window names another) brings the value back.
// Before the first save the key changes nothing. Values are kept under the window's procedure
// name, so two windows of one procedure share them and other windows do not see them.

#include "framework/KeyCodes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

class WindowBase;

class FieldHistory {
public:
    explicit FieldHistory(WindowBase& window) : window_(window) {}
    FieldHistory(const FieldHistory&) = delete;
    FieldHistory& operator=(const FieldHistory&) = delete;

    // The history key in the runtime's key codes (Ctrl+` is 704); set before the first add,
    // which binds the key on the window.
    void setKey(int keyCode) { key_ = keyCode; }
    // The control named by `equate` ("?INPU:ItemID" or "INPU:ItemID") keeps a history.
    void add(std::string_view equate);
    // What every history field holds now becomes the value the key recalls; call it when the
    // window has saved its record.
    void save();
    // The focused history field, when enabled and not read-only, takes its remembered value.
    void recall();

private:
    std::string nameOf(const std::string& equate) const;
    std::optional<std::string> valueOf(const std::string& equate) const;

    WindowBase& window_;
    std::vector<std::string> fields_;
    int key_ = CtrlKeyCode + letterKeyCode('H');
    bool keyBound_ = false;
};

} // namespace corlane::fw
