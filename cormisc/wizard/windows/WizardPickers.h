#pragma once
// The record pickers and the job search of the wizard's invoice forms. A picker is another
// area's procedure, called by name for selection (request 4); its answer 1 leaves the chosen
// row in its table's buffer. A picker the program does not offer chooses nothing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
} // namespace corlane::fw

namespace corlane::cormisc {

// Calls the picker `name` for selection; true when a row was chosen.
bool pickWizardRecord(fw::WindowBase& form, const fw::ProcedureRegistry* pickers, const char* name);

// Puts a lookup button (named by its equate, captioned "...") beside each entry of `lookups`
// (entry, button); F2 in the entry presses it. The entry and its button then share a row of the
// form's layout: `wizardFieldRow` answers what to show or hide of it (null for no such control).
void addWizardLookupButtons(fw::WindowBase& form, const std::vector<std::pair<const char*, const char*>>& lookups);
QWidget* wizardFieldRow(fw::WindowBase& form, const char* equate);

// Whether a job of that id exists.
bool wizardJobExists(data::Session& session, const std::string& id);

// The job a typed id stands for. An id that names no job is looked for among the jobs whose id
// begins with it, then those whose name holds it (one picked in the job search list when there
// are several); an id still short of the company's length is filled with zeros, and one that
// still names no job is chosen in the job picker. Answers the id to keep: the chosen job, or the
// completed typed id when nothing was chosen (the focus is then back on `entry`); none when the
// search list was left without a choice.
std::optional<std::string> searchWizardJob(fw::WindowBase& form, const fw::ProcedureRegistry* pickers,
                                           QLineEdit& entry, const std::string& typed);

} // namespace corlane::cormisc
