#pragma once
// A dialog port that answers from a script, for tests and scripted command-line calls. Each
// step answers the next dialog, in order, and names the kind of dialog it expects. A dialog that
// the script does not expect throws UnexpectedDialog, so that a test fails at once with the
// dialog's title instead of waiting for a user who never comes.

#include "framework/core/DialogPort.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace corlane::fw {

class UnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedDialogPort : public DialogPort {
public:
    enum class Kind { File, Folder, Colour, Font, Date, Spelling, Calculator };

    // What each step answers; cancel() cancels the next dialog, whatever its kind.
    ScriptedDialogPort& file(std::string answer);
    ScriptedDialogPort& folder(std::string answer);
    ScriptedDialogPort& colour(std::int32_t answer);
    ScriptedDialogPort& font(FontChoice answer);
    ScriptedDialogPort& date(Date answer);
    ScriptedDialogPort& spelling(SpellAnswer answer);
    ScriptedDialogPort& calculator(std::string result);
    ScriptedDialogPort& cancel();

    bool chooseFile(const FileDialogRequest& request, std::string& answer) override;
    bool chooseFolder(const std::string& title, std::string& folder) override;
    bool chooseColour(const std::string& title, std::int32_t& colour) override;
    bool chooseFont(const std::string& title, FontChoice& font) override;
    bool chooseDate(const std::string& title, Date& date) override;
    SpellAnswer askSpelling(const SpellQuestion& question) override;
    bool calculate(const std::string& title, std::string& value) override;

    // What was asked so far, in order.
    const std::vector<FileDialogRequest>& fileRequests() const { return files_; }
    const std::vector<SpellQuestion>& spellQuestions() const { return spellings_; }
    const std::vector<std::string>& titles() const { return titles_; } // every dialog's title
    // The texts the calculator was opened on.
    const std::vector<std::string>& calculatorInputs() const { return calculatorInputs_; }
    // Steps not used yet; a test ends by checking that this is 0.
    std::size_t remaining() const { return script_.size() - next_; }

private:
    struct Cancel {};
    using Answer = std::variant<Cancel, std::string, std::int32_t, FontChoice, SpellAnswer>;
    struct Step {
        Kind kind;
        Answer answer;
        bool anyKind = false;
    };

    ScriptedDialogPort& add(Kind kind, Answer answer);
    // The next step for a dialog of `kind`; throws when none is left or it is of another kind.
    const Step& take(Kind kind, const std::string& title);

    std::vector<Step> script_;
    std::size_t next_ = 0;
    std::vector<FileDialogRequest> files_;
    std::vector<SpellQuestion> spellings_;
    std::vector<std::string> titles_;
    std::vector<std::string> calculatorInputs_;
};

} // namespace corlane::fw
