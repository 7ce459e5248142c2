/*
 * Registers the reminder, to-do and training windows by name, along with one entry that takes an
 * argument and returns a value. The windows that call other procedures get the registry they are
 * registered in, so that registry must outlive its entries.
 */
#include "cormisc/organiser/windows/OrganiserReminderProcedures.h"

#include "cordata/Session.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "cormisc/organiser/windows/BrowseReminders.h"
#include "cormisc/organiser/windows/BrowseTraining.h"
#include "cormisc/organiser/windows/ToDoWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/FixedText.h"

namespace corlane::cormisc {

void registerOrganiserReminderProcedures(fw::ProcedureRegistry& registry)
{
    // The lambdas copy this pointer, not the registry, so a window sees entries added after its
    // own as well. The const lets the windows look procedures up but not add any.
    const fw::ProcedureRegistry* calls = &registry;
    registry.add("BrowseReminders", "Reminders", [calls](data::Session& session, fw::WindowEnvironment& environment) {
        BrowseReminders(session, environment, *calls);
    });
    registry.add("DisplayToDoListReminder", "To Do List Reminder", DisplayToDoListReminder);
    registry.add("UpdateToDoList", "To-Do Item", [calls](data::Session& session, fw::WindowEnvironment& environment) {
        UpdateToDoList(session, environment, *calls);
    });
    registry.add("BrowseToDoList", "To Do List", [calls](data::Session& session, fw::WindowEnvironment& environment) {
        BrowseToDoList(session, environment, *calls);
    });
    registry.add("BrowseTraining", "Training Videos", BrowseTraining);
    // Unlike the other entries this one declares its signature: one text parameter called name and
    // a text result. The handler reads arguments[0] without a check and relies on the caller
    // passing that one argument.
    registry.add("PLAYTRAINING", "Play a Training Video", {{fw::textParameter("name")}, fw::ValueType::Text},
                 [](data::Session& session, fw::WindowEnvironment& environment, std::vector<fw::ProcedureValue>& arguments) {
                     // The answer is the entry's host video id, a text of 20 characters.
                     const String<20> id = std::string_view(PLAYTRAINING(arguments[0].text(), session.globals(),
                                                        session.context().messages(), environment.desktop()));
                     // The id went through a String<20> first, so the caller gets the text in that
                     // fixed form.
                     return fw::ProcedureValue::ofText(id);
                 });
}

} // namespace corlane::cormisc
