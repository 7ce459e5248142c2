#pragma once
// The dialog port on Qt: Qt's file, folder, colour and font dialogs, a calendar, a calculator
// and a spelling dialog, each modal over the active window.

#include "framework/core/DialogPort.h"

#include <QStringList>

#include <string_view>

namespace corlane::fw {

class QtDialogPort : public DialogPort {
public:
    bool chooseFile(const FileDialogRequest& request, std::string& answer) override;
    bool chooseFolder(const std::string& title, std::string& folder) override;
    bool chooseColour(const std::string& title, std::int32_t& colour) override;
    // Qt's font dialog has no colour: the colour comes back as it went in.
    bool chooseFont(const std::string& title, FontChoice& font) override;
    bool chooseDate(const std::string& title, Date& date) override;
    // A small calculator: a sum typed in the entry, its result shown as it is typed.
    bool calculate(const std::string& title, std::string& value) override;
    SpellAnswer askSpelling(const SpellQuestion& question) override;
};

// The runtime's masks as Qt's name filters: "All Files|*.*|Images|*.tif;*.bmp" gives
// "All Files (*)" and "Images (*.tif *.bmp)"; "*.*" means every file, with or without a dot.
QStringList qtNameFilters(std::string_view masks);

} // namespace corlane::fw
