#pragma once
// The entries of the journal line forms that name rows of other tables (account, fiscal period,
// job, cost code, equipment unit, cost category): a value left in one is looked up in its table,
// and one that names no row opens the area library's picker, as do the entry's "..." button and
// F2 in the entry. A completed pick puts the chosen value into the entry; without a choice the
// entry keeps the focus. Without the program's registry (no pickers) every value stands.

#include "framework/WindowBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QFormLayout;
class QLineEdit;

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

class CormiscWindow;

enum class JournalLookup { Account, Period, Job, CostCode, Equipment, Category };

struct JournalLookupField {
    JournalLookup lookup;
    std::string entry;  // the entry's equate
    std::string button; // its lookup button's equate
};

class JournalLineLookups {
public:
    // `request`: the form's request; a form opened for view opens no picker.
    JournalLineLookups(CormiscWindow& window, const fw::ProcedureRegistry* registry, std::uint8_t request);

    // Adds the row of an entry to `form`: the entry and, when it looks up and pickers are there,
    // its "..." button.
    void addRow(QFormLayout& form, const QString& prompt, QLineEdit& entry, const JournalLookupField* lookup);
    // Handles the accepts of the entries and buttons and F2. `pickedCostCode` runs after the cost
    // code entry took a value, by a pick or on leaving it.
    void connect(std::vector<JournalLookupField> fields, std::function<fw::Level()> pickedCostCode = {});

    // A value that names no row opens the picker; without a choice the entry keeps the focus.
    fw::Level check(const JournalLookupField& field);
    // The picker on the entry's value; true when the user chose a row, which the entry takes.
    bool pick(const JournalLookupField& field);

private:
    QLineEdit* entryOf(JournalLookup lookup) const;
    bool onFile(JournalLookup lookup, const std::string& value);
    std::string chosenValue(JournalLookup lookup);
    void lookUp(const JournalLookupField& field);

    CormiscWindow& window_;
    const fw::ProcedureRegistry* registry_;
    std::uint8_t request_;
    std::vector<JournalLookupField> fields_;
    std::function<fw::Level()> pickedCostCode_;
};

} // namespace corlane::cormisc
