#pragma once
// An entry of the purge windows that names a record by its id, with the button beside it that
// opens the record's picker (F2 in the entry presses it). When the entry is accepted its
// description is shown; an id that names no record opens the picker: a completed pick puts the
// picked id into the entry, a cancelled one leaves the entry as typed with the focus on it. The
// button opens the picker on the entry's id and takes a completed pick the same way. The pickers
// are reached by name through the procedure registry, called with GLOBALREQUEST 4, and leave
// the chosen record in their table's buffer.

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
} // namespace corlane::fw

namespace corlane::cormisc {

struct PurgeLookupKind {
    std::string picker; // "BROWSEAPVENDOR" ...
    // Puts the entered id into the picker table's key field and answers whether a record has it.
    std::function<bool(data::Session& session, const std::string& id)> find;
    // The id of the record the picker left in its table's buffer, as the entry shows it.
    std::function<std::string(data::Session& session)> picked;
    // Blank ids ("" or "0") are not looked up.
    bool numeric = true;
};

// Wires the entry and its button into the window. `describe` (may be empty) runs after every
// change of the entry's id, to show the record's name beside it. `f2Key`: F2 in the entry
// presses the button.
void attachPurgeLookup(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QLineEdit& entry,
                       QPushButton& button, PurgeLookupKind kind, std::function<void()> describe, bool f2Key = true);

// Wires F2 of an entry to the button beside it (a calendar, a folder dialog, a picker).
void attachPurgeButtonKey(QLineEdit& entry, QPushButton& button);

// The lookup kinds of the purge windows' entries.
PurgeLookupKind purgeVendorLookup();
PurgeLookupKind purgeFiscalPeriodLookup();
PurgeLookupKind purgeCustomerLookup();
PurgeLookupKind purgeEmployeeLookup();
PurgeLookupKind purgeAccountLookup();
PurgeLookupKind purgeEquipmentLookup();

} // namespace corlane::cormisc
