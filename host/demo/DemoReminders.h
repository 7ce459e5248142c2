#pragma once
// The demonstration's due work for the reminders, dated from the day the company is made: to-do
// items, a cash account last reconciled 45 days ago, AP invoices due in 3 days and 20 days
// overdue and an item under its reorder level.

namespace corlane::data {
class Session;
}

namespace corlane::host {

int fillDemoReminders(data::Session& session);

} // namespace corlane::host
