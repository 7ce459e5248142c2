/*
 * Answers dialogs from a script prepared in advance, with no window shown. The builder methods
 * append steps and return the port, so a script can be chained in the order the dialogs are
 * expected. Each dialog method then passes through take(), which consumes the next step or throws
 * UnexpectedDialog when the script has run out or expects another kind. Titles and some of the
 * requests are recorded on the way for later inspection.
 */
#include "framework/core/ScriptedDialogPort.h"

namespace corlane::fw {

namespace {

const char* kindName(ScriptedDialogPort::Kind kind)
{
    switch (kind) {
    case ScriptedDialogPort::Kind::File: return "file dialog";
    case ScriptedDialogPort::Kind::Folder: return "folder dialog";
    case ScriptedDialogPort::Kind::Colour: return "colour dialog";
    case ScriptedDialogPort::Kind::Font: return "font dialog";
    case ScriptedDialogPort::Kind::Date: return "calendar";
    case ScriptedDialogPort::Kind::Spelling: return "spelling question";
    case ScriptedDialogPort::Kind::Calculator: return "calculator";
    }
    return "dialog";
}

} // namespace

// The kind and the answer's alternative must belong together: take() compares only the kind, and
// the dialog method then reads a fixed alternative with std::get, which throws on any other.
ScriptedDialogPort& ScriptedDialogPort::add(Kind kind, Answer answer)
{
    script_.push_back({kind, std::move(answer)});
    return *this;
}

ScriptedDialogPort& ScriptedDialogPort::file(std::string answer) { return add(Kind::File, std::move(answer)); }
ScriptedDialogPort& ScriptedDialogPort::folder(std::string answer) { return add(Kind::Folder, std::move(answer)); }
ScriptedDialogPort& ScriptedDialogPort::colour(std::int32_t answer) { return add(Kind::Colour, answer); }
ScriptedDialogPort& ScriptedDialogPort::font(FontChoice answer) { return add(Kind::Font, std::move(answer)); }
ScriptedDialogPort& ScriptedDialogPort::date(Date answer) { return add(Kind::Date, answer); }
ScriptedDialogPort& ScriptedDialogPort::spelling(SpellAnswer answer) { return add(Kind::Spelling, std::move(answer)); }
ScriptedDialogPort& ScriptedDialogPort::calculator(std::string result) { return add(Kind::Calculator, std::move(result)); }

ScriptedDialogPort& ScriptedDialogPort::cancel()
{
    // The kind is only a filler here: the final true sets anyKind, so this step fits whichever
    // dialog comes next.
    script_.push_back({Kind::File, Cancel{}, true});
    return *this;
}

const ScriptedDialogPort::Step& ScriptedDialogPort::take(Kind kind, const std::string& title)
{
    // Recorded before the checks, so the title of a dialog that is refused appears in the list
    // too.
    titles_.push_back(title);
    const std::string what = std::string(kindName(kind)) + " \"" + title + "\"";
    if (next_ >= script_.size())
        throw UnexpectedDialog("no scripted answer left for the " + what);
    const Step& step = script_[next_];
    // After file("a.txt"), a request for a date throws with "the script expected a file dialog,
    // not the calendar" and the title.
    if (!step.anyKind && step.kind != kind)
        throw UnexpectedDialog("the script expected a " + std::string(kindName(step.kind)) + ", not the " + what);
    // Advanced only once the step fits; after a mismatch the same step is still the next one.
    ++next_;
    return step;
}

bool ScriptedDialogPort::chooseFile(const FileDialogRequest& request, std::string& answer)
{
    // Stored ahead of take(), so the request is kept even if the script refuses it.
    files_.push_back(request);
    const Step& step = take(Kind::File, request.title);
    if (std::holds_alternative<Cancel>(step.answer))
        return false;
    answer = std::get<std::string>(step.answer);
    return true;
}

bool ScriptedDialogPort::chooseFolder(const std::string& title, std::string& folder)
{
    const Step& step = take(Kind::Folder, title);
    // A cancelled dialog returns before writing, so the caller's variable keeps its value. The
    // other choose methods and calculate() do the same.
    if (std::holds_alternative<Cancel>(step.answer))
        return false;
    folder = std::get<std::string>(step.answer);
    return true;
}

bool ScriptedDialogPort::chooseColour(const std::string& title, std::int32_t& colour)
{
    const Step& step = take(Kind::Colour, title);
    if (std::holds_alternative<Cancel>(step.answer))
        return false;
    colour = std::get<std::int32_t>(step.answer);
    return true;
}

bool ScriptedDialogPort::chooseFont(const std::string& title, FontChoice& font)
{
    const Step& step = take(Kind::Font, title);
    if (std::holds_alternative<Cancel>(step.answer))
        return false;
    font = std::get<FontChoice>(step.answer);
    return true;
}

bool ScriptedDialogPort::chooseDate(const std::string& title, Date& date)
{
    const Step& step = take(Kind::Date, title);
    if (std::holds_alternative<Cancel>(step.answer))
        return false;
    // Dates and colours share the std::int32_t alternative; the kind checked in take() is what
    // tells them apart.
    date = std::get<std::int32_t>(step.answer);
    return true;
}

bool ScriptedDialogPort::calculate(const std::string& title, std::string& value)
{
    // The value is both input and output, so what the caller passed in has to be saved before the
    // scripted result replaces it.
    calculatorInputs_.push_back(value);
    const Step& step = take(Kind::Calculator, title);
    if (std::holds_alternative<Cancel>(step.answer))
        return false;
    value = std::get<std::string>(step.answer);
    return true;
}

SpellAnswer ScriptedDialogPort::askSpelling(const SpellQuestion& question)
{
    spellings_.push_back(question);
    // A spelling question has no title, so its word is recorded and named in errors instead.
    const Step& step = take(Kind::Spelling, question.word);
    if (std::holds_alternative<Cancel>(step.answer))
        return {SpellAnswer::Action::Stop, {}};
    return std::get<SpellAnswer>(step.answer);
}

} // namespace corlane::fw
