#pragma once
// The standard dialogs behind one port: file, folder, colour, font and date choices, the
// calculator and the spelling question. The windows answer them with Qt's dialogs (QtDialogPort); tests and scripted
// calls answer them from a script (ScriptedDialogPort). No Qt here, so batch code may ask too.

#include "runtime/Dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::fw {

struct FileDialogRequest {
    std::string title;
    // Filters as the runtime writes them: a name and its patterns, "|"-separated, patterns of
    // one filter ";"-separated: "All Files|*.*|Images|*.tif;*.bmp;*.jpg".
    std::string masks = "All Files|*.*";
    std::string start;     // the folder, or the file, the dialog opens on
    bool save = false;     // a name to write: the file need not exist
    bool multiple = false; // several files may be chosen
};

// A font as the runtime's font dialog gives it.
struct FontChoice {
    std::string typeface = "Arial";
    int size = 10;          // points
    std::int32_t style = 400; // weight 100 to 900, plus FontItalic, FontUnderline, FontStrikeout
    std::int32_t colour = 0;  // 24 bits, red in the low byte
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};
inline constexpr std::int32_t FontItalic = 0x1000;
inline constexpr std::int32_t FontUnderline = 0x2000;
inline constexpr std::int32_t FontStrikeout = 0x4000;
inline constexpr std::int32_t FontWeightMask = 0x0FFF;

// A word that the dictionary does not know, in the text it was found in.
struct SpellQuestion {
    std::string word;
    std::string text;
    std::vector<std::string> suggestions; // the dictionary's best guesses first
};

struct SpellAnswer {
    enum class Action {
        Replace,   // put `replacement` in place of the word
        Ignore,    // leave this occurrence
        IgnoreAll, // leave the word wherever it stands, until the window closes
        Stop,      // end the check here
    };
    Action action = Action::Stop;
    std::string replacement;
    friend bool operator==(const SpellAnswer&, const SpellAnswer&) = default;
};

class DialogPort {
public:
    virtual ~DialogPort() = default;

    // Each answers false when the user cancels, leaving the value as it was.

    // One full path; when several files were chosen (request.multiple), the folder followed
    // by the names, each after a "|": "/data/docs|a.pdf|b.pdf". The process's current folder
    // never changes.
    virtual bool chooseFile(const FileDialogRequest& request, std::string& answer) = 0;
    // Opens on `folder` and answers the chosen one in it.
    virtual bool chooseFolder(const std::string& title, std::string& folder) = 0;
    // A 24-bit colour, red in the low byte; opens on `colour` (-1: none yet).
    virtual bool chooseColour(const std::string& title, std::int32_t& colour) = 0;
    virtual bool chooseFont(const std::string& title, FontChoice& font) = 0;
    // The calendar ("Select a Date"); opens on `date` (today when 0).
    virtual bool chooseDate(const std::string& title, Date& date) = 0;
    // The pop-up calculator, opened on `value` (an entry's text); answers its result as text.
    virtual bool calculate(const std::string& title, std::string& value) = 0;

    virtual SpellAnswer askSpelling(const SpellQuestion& question) = 0;
};

// The answer of a file dialog from the folder and the chosen names: the one full path for a
// single name, "folder|name|name" for several.
std::string fileDialogAnswer(const std::string& folder, const std::vector<std::string>& names);

} // namespace corlane::fw
