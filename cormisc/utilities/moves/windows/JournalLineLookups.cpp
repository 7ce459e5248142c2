/*
 * Checks entries of a journal line form against the tables they name and offers a picker where a
 * value finds no row. Leaving an entry goes through check, which primes the table's key with
 * onFile and turns to pick on a miss; the button and F2 go to pick through lookUp. The session's
 * record buffers carry the data both ways: onFile leaves the key there for the picker, and
 * chosenValue reads the chosen row from the same buffer. Cost codes and categories are keyed under
 * the job or unit, so their lookups also read that other entry.
 */
#include "cormisc/utilities/moves/windows/JournalLineLookups.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace corlane::cormisc {

namespace {

// The runtime's key code of F2, which opens an entry's picker.
constexpr int JournalLookupF2KeyCode = 113;
// The job, the cost code and the unit each fill exactly this many characters of a RecordID, so the
// part after them starts at a fixed place.
constexpr std::size_t JournalLookupKeyWidth = 10;

// Names under which the registry knows the pickers. A new lookup kind needs a case here as well as
// in onFile and chosenValue.
const char* pickerOf(JournalLookup lookup)
{
    switch (lookup) {
    case JournalLookup::Account:
        return "BROWSEGLMASTER";
    case JournalLookup::Period:
        return "BROWSEGLFISCAL";
    case JournalLookup::Job:
        return "BROWSEJCHEADER";
    case JournalLookup::CostCode:
        return "BROWSEJCCOST";
    case JournalLookup::Equipment:
        return "BROWSEEQHEADER";
    case JournalLookup::Category:
        return "BROWSEEQCOST";
    }
    return "";
}

// Cuts or fills with blanks to exactly width: "A12" at width 5 becomes "A12" and two blanks, and
// "ABCDEFG" becomes "ABCDE".
std::string journalLookupPadded(std::string_view text, std::size_t width)
{
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

// A missing entry reads as empty, so a form without a job or unit entry yields a blank key part
// instead of a null access.
std::string upperEntry(const QLineEdit* entry)
{
    return entry == nullptr ? std::string() : entry->text().trimmed().toUpper().toStdString();
}

} // namespace

JournalLineLookups::JournalLineLookups(CormiscWindow& window, const fw::ProcedureRegistry* registry,
                                       std::uint8_t request)
    : window_(window), registry_(registry), request_(request)
{
}

void JournalLineLookups::addRow(QFormLayout& form, const QString& prompt, QLineEdit& entry,
                                const JournalLookupField* lookup)
{
    if (lookup == nullptr || registry_ == nullptr) {
        form.addRow(prompt, &entry);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(&entry);
    auto* button = new QPushButton(QStringLiteral("..."), entry.parentWidget());
    // The button takes no focus, so pressing it leaves the focus in the entry.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(button->fontMetrics().averageCharWidth() * 5);
    fw::WindowBase::setEquate(*button, lookup->button);
    row->addWidget(button);
    form.addRow(prompt, row);
}

// Call this once: the handlers keep references to elements of fields_, and replacing the vector
// would leave them dangling. The object must also outlive the window's use of these handlers,
// since they hold this.
void JournalLineLookups::connect(std::vector<JournalLookupField> fields, std::function<fw::Level()> pickedCostCode)
{
    fields_ = std::move(fields);
    pickedCostCode_ = std::move(pickedCostCode);
    for (const JournalLookupField& field : fields_) {
        window_.onAccepted(field.entry, [this, &field] {
            const fw::Level checked = check(field);
            // The cost code callback runs only after an accepted value. That includes a blank
            // entry and any value without a registry, as check answers Benign for both. Its own
            // level then becomes the answer.
            if (checked != fw::Level::Benign || field.lookup != JournalLookup::CostCode || !pickedCostCode_)
                return checked;
            return pickedCostCode_();
        });
        window_.onAccepted(field.button, [this, &field] { lookUp(field); });
    }
    window_.alert(JournalLookupF2KeyCode);
    window_.onAlertKey(JournalLookupF2KeyCode, [this] {
        for (const JournalLookupField& field : fields_)
            if (QWidget* entry = window_.control(field.entry); entry != nullptr && entry->hasFocus())
                lookUp(field);
    });
}

QLineEdit* JournalLineLookups::entryOf(JournalLookup lookup) const
{
    for (const JournalLookupField& field : fields_)
        if (field.lookup == lookup)
            return qobject_cast<QLineEdit*>(window_.control(field.entry));
    return nullptr;
}

// Primes the key of the entry's table with `value`; true when the row is on file.
bool JournalLineLookups::onFile(JournalLookup lookup, const std::string& value)
{
    data::Session& s = window_.session();
    switch (lookup) {
    case JournalLookup::Account:
        s.access<data::GLMASTER>().clear();
        s.rec<data::GLMASTER>().AccountNumber = value;
        return s.access<data::GLMASTER>().tryOpen() == 0 &&
               s.access<data::GLMASTER>().tryFetch(data::GLMASTER::KeyAccount) == 0;
    case JournalLookup::Period:
        s.access<data::GLFISCAL>().clear();
        s.rec<data::GLFISCAL>().FiscalPeriod = static_cast<std::uint16_t>(std::atoi(value.c_str()));
        return s.access<data::GLFISCAL>().tryOpen() == 0 &&
               s.access<data::GLFISCAL>().tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0;
    case JournalLookup::Job:
        s.access<data::JCHEADER>().clear();
        s.rec<data::JCHEADER>().JobID = value;
        return s.access<data::JCHEADER>().tryOpen() == 0 &&
               s.access<data::JCHEADER>().tryFetch(data::JCHEADER::KeyJobID) == 0;
    case JournalLookup::CostCode: {
        // The cost line of the job: the job in 10, the cost code in 10, type and group.
        const std::string job = upperEntry(entryOf(JournalLookup::Job));
        // JOBFIELD is set to the entry's job even when no cost line is found, so it stays set for
        // a picker opened afterwards.
        s.globals().JOBFIELD = job;
        // Splits the entered code at COSTCODELEN. With length 5 and job A12, "01500M01" gives code
        // "01500" and rest "M01", so the key is A12 and 7 blanks, 01500 and 5 blanks, then M01. A
        // shorter value has no rest, and a negative length counts as 0.
        const auto length = static_cast<std::size_t>(std::max(0, static_cast<int>(s.globals().COSTCODELEN)));
        const std::string code = value.substr(0, std::min(length, value.size()));
        const std::string rest = value.size() > length ? value.substr(length, 4) : std::string();
        s.access<data::JCCOST>().clear();
        s.rec<data::JCCOST>().RecordID = journalLookupPadded(job, JournalLookupKeyWidth) +
                                         journalLookupPadded(code, JournalLookupKeyWidth) + rest;
        return s.access<data::JCCOST>().tryOpen() == 0 &&
               s.access<data::JCCOST>().tryFetch(data::JCCOST::KeyRecordID) == 0;
    }
    case JournalLookup::Equipment:
        s.access<data::EQHEADER>().clear();
        s.rec<data::EQHEADER>().EQUIPMENTID = value;
        return s.access<data::EQHEADER>().tryOpen() == 0 &&
               s.access<data::EQHEADER>().tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
    case JournalLookup::Category: {
        // The same pattern for equipment: the unit is padded to 10, the category follows as typed,
        // and EQUIPFIELD keeps the unit.
        const std::string unit = upperEntry(entryOf(JournalLookup::Equipment));
        s.globals().EQUIPFIELD = unit;
        s.access<data::EQCOST>().clear();
        s.rec<data::EQCOST>().RecordID = journalLookupPadded(unit, JournalLookupKeyWidth) + value;
        return s.access<data::EQCOST>().tryOpen() == 0 &&
               s.access<data::EQCOST>().tryFetch(data::EQCOST::KeyRecordID) == 0;
    }
    }
    return false;
}

// What the picker left in its table's buffer, as the entry holds it.
std::string JournalLineLookups::chosenValue(JournalLookup lookup)
{
    data::Session& s = window_.session();
    switch (lookup) {
    case JournalLookup::Account:
        return std::string(s.rec<data::GLMASTER>().AccountNumber.clip());
    case JournalLookup::Period:
        return std::to_string(s.rec<data::GLFISCAL>().FiscalPeriod);
    case JournalLookup::Job:
        return std::string(s.rec<data::JCHEADER>().JobID.clip());
    case JournalLookup::CostCode:
        return std::string(s.rec<data::JCCOST>().EntryMask.clip());
    case JournalLookup::Equipment:
        return std::string(s.rec<data::EQHEADER>().EQUIPMENTID.clip());
    case JournalLookup::Category:
        return std::string(s.rec<data::EQCOST>().CostCategory.clip());
    }
    return {};
}

// Returns true only when the picker completed and the entry took the row's value. A cancelled pick
// leaves the entry's text alone.
bool JournalLineLookups::pick(const JournalLookupField& field)
{
    if (registry_ == nullptr || request_ == data::ViewRecord)
        return false;
    QLineEdit* entry = entryOf(field.lookup);
    if (entry == nullptr)
        return false;
    // Called to put the entry's value into the table's key, not for its answer, which is ignored:
    // the picker opens whether or not the row exists.
    onFile(field.lookup, upperEntry(entry));
    data::Session& s = window_.session();
    // The request must be set right before the call, and the response read right after it, because
    // both live in the session's shared thread state.
    s.thread().GLOBALREQUEST = data::SelectRecord;
    registry_->call(pickerOf(field.lookup), s, window_.environment());
    if (s.thread().GLOBALRESPONSE != data::RequestCompleted)
        return false;
    entry->setText(QString::fromStdString(chosenValue(field.lookup)));
    return true;
}

// A pick by button or F2 does not pass through check, so the cost code callback is run here; its
// level has no accept to answer and is dropped.
void JournalLineLookups::lookUp(const JournalLookupField& field)
{
    if (pick(field) && field.lookup == JournalLookup::CostCode && pickedCostCode_)
        pickedCostCode_();
}

// The tests run in order and stop at the first that holds, so the picker opens only for a value
// that is not blank and names no row. Period 0 counts as blank.
fw::Level JournalLineLookups::check(const JournalLookupField& field)
{
    QLineEdit* entry = entryOf(field.lookup);
    const std::string value = upperEntry(entry);
    const bool blank = value.empty() || (field.lookup == JournalLookup::Period && std::atoi(value.c_str()) == 0);
    if (registry_ == nullptr || entry == nullptr || blank || onFile(field.lookup, value) || pick(field))
        return fw::Level::Benign;
    entry->setFocus();
    return fw::Level::Notify;
}

} // namespace corlane::cormisc
