#pragma once
// Gathering the reminders when the dashboard opens: the fifteen titles, then the items of every
// kind whose flag is not 0, each kind's amounts summed into its total.

#include "cormisc/organiser/ReminderItem.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Answers 0, or the error code of the first walk that could not be read (the items gathered
// so far stay).
int gatherReminders(data::Session& session, const ReminderSettings& settings, ReminderGathering& gathering);

} // namespace corlane::cormisc
