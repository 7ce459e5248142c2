/*
 * Ties a line edit and its button to a record picker, with the table-specific part held in a
 * PurgeLookupKind. An accepted id that finds no record, or a click on the button, leads to
 * purgeLookupPick, which puts the typed id into the table's buffer, calls the picker through the
 * registry and reads the chosen id back from that same buffer. The session's table buffers,
 * GLOBALREQUEST and GLOBALRESPONSE are thus the state shared with the picker. The factories at the
 * end supply the find and picked functions for each table.
 */
#include "cormisc/utilities/purge/windows/PurgeLookupEntry.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PREMP.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace corlane::cormisc {

namespace {

// For a numeric kind, whatever strtoll reads as 0 counts as blank: "0", "000" and also "abc". A
// text kind is blank only when empty, so there "0" is looked up.
bool purgeLookupBlank(const PurgeLookupKind& kind, const std::string& id)
{
    return id.empty() || (kind.numeric && std::strtoll(id.c_str(), nullptr, 10) == 0);
}

std::string purgeLookupId(const QLineEdit& entry)
{
    return clip(entry.text().trimmed().toStdString());
}

// Reads the leading number only: "12abc" gives 12. The callers cast the result to the width of
// their key field.
std::int64_t purgeLookupNumber(const std::string& id)
{
    return std::strtoll(id.c_str(), nullptr, 10);
}

// Opens the picker; a completed pick goes into the entry. Answers whether one was made.
bool purgeLookupPick(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QLineEdit& entry,
                     const PurgeLookupKind& kind)
{
    data::Session& session = window.session();
    // The answer of find is ignored, since here only the key it leaves in the buffer matters; an
    // id without a record may still open the picker.
    kind.find(session, purgeLookupId(entry)); // the picker opens on the entry's id
    session.thread().GLOBALREQUEST = data::SelectRecord;
    // A call that answers false ends the pick before GLOBALRESPONSE is read, so a response left by
    // an earlier window is not taken for this one.
    if (!registry.call(kind.picker, session, window.environment())
        || session.thread().GLOBALRESPONSE != data::RequestCompleted)
        return false;
    // setText does not emit editingFinished, so the picked id is not checked again and the caller
    // has to refresh the description itself.
    entry.setText(QString::fromStdString(kind.picked(session)));
    return true;
}

} // namespace

// The handlers keep references to the window, the registry and the entry, so all three must live
// as long as the entry and the button can send signals.
void attachPurgeLookup(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QLineEdit& entry,
                       QPushButton& button, PurgeLookupKind kind, std::function<void()> describe, bool f2Key)
{
    // Both handlers outlive this call and use the same kind, so they share ownership of it.
    auto shared = std::make_shared<PurgeLookupKind>(std::move(kind));
    // The button takes no focus: pressing it leaves the entry as it was, so the entry's own check
    // does not open the picker a second time.
    button.setFocusPolicy(Qt::NoFocus);
    // Calling an empty std::function throws, so the test is wrapped once here for both handlers.
    auto described = [describe = std::move(describe)] {
        if (describe)
            describe();
    };
    QObject::connect(&entry, &QLineEdit::editingFinished, &entry,
                     [&window, &registry, &entry, shared, described] {
                         // Runs ahead of the check so that a blank or unknown id also refreshes
                         // the description; after a pick it runs again for the new id.
                         described();
                         const std::string id = purgeLookupId(entry);
                         if (purgeLookupBlank(*shared, id) || shared->find(window.session(), id))
                             return;
                         if (purgeLookupPick(window, registry, entry, *shared))
                             described();
                         else
                             entry.setFocus(Qt::OtherFocusReason);
                     });
    // The button skips the blank and existence checks: a click opens the picker even when the
    // entry already names a record.
    QObject::connect(&button, &QPushButton::clicked, &button, [&window, &registry, &entry, shared, described] {
        if (purgeLookupPick(window, registry, entry, *shared))
            described();
        else
            entry.setFocus(Qt::OtherFocusReason);
    });
    if (f2Key)
        attachPurgeButtonKey(entry, button);
}

void attachPurgeButtonKey(QLineEdit& entry, QPushButton& button)
{
    // WidgetShortcut limits F2 to the entry that has the focus, so several entries in one window
    // can each have their own. The entry is the parent and deletes the shortcut.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), &entry, nullptr, nullptr, Qt::WidgetShortcut);
    // Going through click() gives F2 the same handlers as the mouse, and a disabled button ignores
    // it.
    QObject::connect(f2, &QShortcut::activated, &button, &QPushButton::click);
}

PurgeLookupKind purgeVendorLookup()
{
    // The pattern of all the lookups: clear the buffer, set the key field, then open and fetch,
    // where 0 means success. A failed open answers false just like an unknown id. After a
    // successful find the buffer holds the whole record.
    return {"BROWSEAPVENDOR",
            [](data::Session& session, const std::string& id) {
                data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
                vendors.clear();
                vendors.rec().VendorID = static_cast<std::int32_t>(purgeLookupNumber(id));
                return vendors.open() == 0 && vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
            },
            [](data::Session& session) { return std::to_string(session.rec<data::APVENDOR>().VendorID); }};
}

PurgeLookupKind purgeFiscalPeriodLookup()
{
    return {"BROWSEGLFISCAL",
            [](data::Session& session, const std::string& id) {
                data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
                calendar.clear();
                // The key is 16 bits wide and unsigned, so periods up to 65535 keep their value in
                // the cast.
                calendar.rec().FiscalPeriod = static_cast<std::uint16_t>(purgeLookupNumber(id));
                return calendar.open() == 0 && calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0;
            },
            [](data::Session& session) { return std::to_string(session.rec<data::GLFISCAL>().FiscalPeriod); }};
}

PurgeLookupKind purgeCustomerLookup()
{
    return {"BROWSEARCUST",
            [](data::Session& session, const std::string& id) {
                data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
                customers.clear();
                customers.rec().CUSTOMERID = static_cast<std::uint32_t>(purgeLookupNumber(id));
                return customers.open() == 0 && customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
            },
            [](data::Session& session) { return std::to_string(session.rec<data::ARCUST>().CUSTOMERID); }};
}

PurgeLookupKind purgeEmployeeLookup()
{
    return {"BROWSEPREMP",
            [](data::Session& session, const std::string& id) {
                data::Table<data::PREMP>& employees = session.access<data::PREMP>();
                employees.clear();
                employees.rec().EmployeeID = static_cast<std::uint32_t>(purgeLookupNumber(id));
                return employees.open() == 0 && employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
            },
            [](data::Session& session) { return std::to_string(session.rec<data::PREMP>().EmployeeID); }};
}

PurgeLookupKind purgeAccountLookup()
{
    // The closing false marks a text id: the account goes into the key as typed, without
    // conversion to a number, and "0" is a real id.
    return {"BROWSEGLMASTER",
            [](data::Session& session, const std::string& id) {
                data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
                accounts.clear();
                accounts.rec().AccountNumber = id;
                // The picked account passes through clip just as typed ids do in purgeLookupId, so
                // both have the same form in the entry.
                return accounts.open() == 0 && accounts.tryFetch(data::GLMASTER::KeyAccount) == 0;
            },
            [](data::Session& session) { return clip(session.rec<data::GLMASTER>().AccountNumber.str()); }, false};
}

PurgeLookupKind purgeEquipmentLookup()
{
    // Text ids as for accounts, so a unit such as "007" keeps its zeros.
    return {"BROWSEEQHEADER",
            [](data::Session& session, const std::string& id) {
                data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
                units.clear();
                units.rec().EQUIPMENTID = id;
                return units.open() == 0 && units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
            },
            [](data::Session& session) { return clip(session.rec<data::EQHEADER>().EQUIPMENTID.str()); }, false};
}

} // namespace corlane::cormisc
