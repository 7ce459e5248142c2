/*
 * Lets the user narrow a removal of paid payables invoices by up to three ranges and starts it on
 * request. limitsRange builds the check box, entries and buttons of one range and returns pointers
 * to them; the handlers wired in APPurgeLimits work through those pointers, so the widgets
 * themselves hold the state. When "?PROCEED" is accepted, enteredLimits turns their present
 * contents into a PaidPayablesLimits for APPurgeProcedure. The tables are opened before the
 * controls are built, because the vendor names and period descriptions are fetched from them.
 */
#include "cormisc/utilities/purge/windows/APPurgeLimitsWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/frame/windows/DateFieldKeys.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/purge/PurgePaidPayables.h"
#include "cormisc/utilities/purge/windows/APPurgeProcedureWindow.h"
#include "cormisc/utilities/purge/windows/PurgeLookupEntry.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The widgets of one range. The pointers own nothing: the Qt parents delete the widgets, so the
// struct can be copied freely but must not be used after the window is gone.
struct LimitsRange {
    QCheckBox* select = nullptr;
    QGroupBox* group = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QPushButton* fromButton = nullptr; // the calendar or lookup button beside the entry
    QPushButton* toButton = nullptr;
    // Both labels stay null for the date range, which has nothing to describe; the vendor and
    // period ranges set both.
    QLabel* fromName = nullptr;
    QLabel* toName = nullptr;
};

// Filled in after the window is constructed and captured by reference in its handlers, so it has
// to live as long as the window runs.
struct LimitsControls {
    LimitsRange dates;
    LimitsRange vendors;
    LimitsRange periods;
};

// The width counts characters, and setMaxLength enforces it while typing. Six more average
// characters are allowed for on screen: a date entry of width 10 takes 10 characters and is drawn
// at most 16 wide.
QLineEdit* limitsEntry(QWidget& parent, const char* equate, int width)
{
    auto* entry = new QLineEdit(&parent);
    entry->setMaxLength(width);
    entry->setMaximumWidth(entry->fontMetrics().averageCharWidth() * (width + 6));
    fw::WindowBase::setEquate(*entry, equate);
    return entry;
}

// Adds the check box and, below it, the group with its "From" and "To" rows to the layout. The
// check box is a child of the frame and not of the group, since a disabled group would disable it
// too and the range could not be switched on again.
LimitsRange limitsRange(QWidget& frame, QVBoxLayout& layout, const char* caption, const char* select,
                        const char* group, const char* from, const char* to, const char* fromName, const char* toName,
                        const char* fromButton, const char* toButton, int width)
{
    LimitsRange range;
    range.select = new QCheckBox(QString::fromUtf8(caption), &frame);
    fw::WindowBase::setEquate(*range.select, select);
    range.group = new QGroupBox(&frame);
    fw::WindowBase::setEquate(*range.group, group);
    auto* fields = new QFormLayout(range.group);
    range.from = limitsEntry(*range.group, from, width);
    range.to = limitsEntry(*range.group, to, width);
    // The rows start without a parent; addRow below hands them to the form layout, which then owns
    // them.
    auto* fromRow = new QHBoxLayout;
    auto* toRow = new QHBoxLayout;
    range.fromButton = new QPushButton(QStringLiteral("..."), range.group);
    range.toButton = new QPushButton(QStringLiteral("..."), range.group);
    fw::WindowBase::setEquate(*range.fromButton, fromButton);
    fw::WindowBase::setEquate(*range.toButton, toButton);
    for (QPushButton* button : {range.fromButton, range.toButton})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 18);
    fromRow->addWidget(range.from);
    fromRow->addWidget(range.fromButton);
    toRow->addWidget(range.to);
    toRow->addWidget(range.toButton);
    // fromName alone decides about both labels, so a caller passes both names or neither.
    if (fromName != nullptr) {
        range.fromName = new QLabel(range.group);
        range.toName = new QLabel(range.group);
        fw::WindowBase::setEquate(*range.fromName, fromName);
        fw::WindowBase::setEquate(*range.toName, toName);
        for (QLabel* name : {range.fromName, range.toName})
            name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 35); // the name's 35 characters
        // The stretch of 1 gives spare width to the label, while the entry and its button keep
        // their size.
        fromRow->addWidget(range.fromName, 1);
        toRow->addWidget(range.toName, 1);
    }
    fields->addRow(QStringLiteral("From"), fromRow);
    fields->addRow(QStringLiteral("To"), toRow);
    layout.addWidget(range.select);
    layout.addWidget(range.group);
    return range;
}

// Disabling a group disables the entries and buttons inside it but leaves their text, so a range
// that is switched off and on again comes back as it was typed.
void enableLimits(LimitsControls& c)
{
    for (LimitsRange* range : {&c.dates, &c.vendors, &c.periods})
        range->group->setEnabled(range->select->isChecked());
}

// The name for the vendor number in the entry, cut to 35 characters. Blank or non-numeric text
// converts to 0, and for 0 the fetch is skipped and the result is blank, as it is for a number
// that is not on file.
std::string limitsVendorName(data::Session& session, const QLineEdit& entry)
{
    const std::int32_t id = entry.text().trimmed().toInt();
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    // The record is cleared before its key is set, so nothing from an earlier fetch remains in it.
    // This uses the session's vendor record, so the lookup replaces what that record held.
    vendors.clear();
    vendors.rec().VendorID = id;
    return id != 0 && vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0
               ? clip(std::string(vendors.rec().VendorName.clip()).substr(0, 35))
               : std::string();
}

// Works like limitsVendorName: the entry's number is the key, 0 skips the fetch, and a missing
// period gives a blank. The description is cut to 20 characters.
std::string limitsPeriodDescription(data::Session& session, const QLineEdit& entry)
{
    const int period = entry.text().trimmed().toInt();
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    calendar.clear();
    calendar.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
    return period != 0 && calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0
               ? clip(std::string(calendar.rec().Description.clip()).substr(0, 20))
               : std::string();
}

// A blank entry gives 0, the value for "no date". It uses the same picture as showLimitsDate, so a
// date written by one is read back by the other.
Date limitsDate(const QLineEdit& entry)
{
    const std::string text = entry.text().trimmed().toStdString();
    return text.empty() ? 0 : static_cast<Date>(deformat(text, "@d01").toInt());
}

// The inverse of limitsDate: 0 empties the entry instead of showing a formatted zero date.
void showLimitsDate(QLineEdit& entry, Date date)
{
    entry.setText(date == 0 ? QString() : QString::fromStdString(clip(format(Decimal(date), "@d01"))));
}

// The calendar on the entry's date; a chosen date replaces it.
void limitsCalendar(fw::WindowEnvironment& environment, QLineEdit& entry)
{
    // The variable carries the starting date in and the chosen date out. When chooseDate returns
    // false the entry is left alone.
    Date date = limitsDate(entry);
    if (environment.dialogs().chooseDate("Select a Date", date))
        showLimitsDate(entry, date);
}

// Takes the values of a range even when its check box is cleared; the select flag tells whether
// the range applies. With vendors 100 to 200 typed and the box cleared, the result holds
// selectVendors 0, vendorFrom 100 and vendorTo 200. Blank entries arrive as 0.
PaidPayablesLimits enteredLimits(const LimitsControls& c)
{
    PaidPayablesLimits limits;
    limits.selectDates = c.dates.select->isChecked() ? 1 : 0;
    limits.dateFrom = limitsDate(*c.dates.from);
    limits.dateTo = limitsDate(*c.dates.to);
    limits.selectVendors = c.vendors.select->isChecked() ? 1 : 0;
    limits.vendorFrom = c.vendors.from->text().trimmed().toInt();
    limits.vendorTo = c.vendors.to->text().trimmed().toInt();
    limits.selectFP = c.periods.select->isChecked() ? 1 : 0;
    limits.fpFrom = static_cast<std::uint16_t>(c.periods.from->text().trimmed().toInt());
    limits.fpTo = static_cast<std::uint16_t>(c.periods.to->text().trimmed().toInt());
    return limits;
}

} // namespace

// Returns RequestCancelled without showing the window when the tables cannot be opened, otherwise
// the result of the window's run. The handlers capture locals of this function by reference, which
// holds because run() returns before they go out of scope.
int APPurgeLimits(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    UtilitySetup setup;
    setup.procedure = "APPurgeLimits";
    setup.title = "Accounts Payable Invoice Removal Program";
    setup.prompt = "WARNING\n\nThis procedure will remove fully-paid invoices from your A/P Invoice file according "
                   "to the limits you specify below.\n\nIt is highly recommended that you make a backup of your data "
                   "files before proceeding!";
    setup.keepsPlacement = true;
    // Declared before the window, so it is destroyed after it and the handlers cannot outlive it.
    LimitsControls controls;
    // "Proceed" opens the removal's own window; the limits window takes no run of its own, so the
    // removal window's close box closes it.
    UtilityWindow window(session, environment, setup, [](const UtilityProgress::Listener&) { return false; });
    // The pointers in controls are still null here. That is harmless as the handler reads them
    // when the button is accepted, long after the ranges below are built. Each press reads the
    // entries afresh, so changed limits take effect on the next press.
    window.onAccepted("?PROCEED", [&] { APPurgeProcedure(session, environment, enteredLimits(controls)); });
    if (!openUtilityTables(session, {&data::APINV::def(), &data::APVENDOR::def(), &data::GLFISCAL::def()}))
        return data::RequestCancelled;
    QWidget& frame = window.window();
    QVBoxLayout& extras = window.extras();
    // The two null names leave out the labels; 10 characters hold a date with a four-digit year,
    // such as 01/31/2020.
    controls.dates = limitsRange(frame, extras, "Select Transaction Dates", "?SELECTDATES", "?DATEGROUP", "?DATEFROM",
                                 "?DATETO", nullptr, nullptr, "?POPCALENDAR", "?POPCALENDAR:2", 10);
    controls.dates.select->setToolTip(QStringLiteral("Select Transaction Date Range"));
    controls.dates.from->setToolTip(QStringLiteral("First Transaction Date Range"));
    controls.dates.to->setToolTip(QStringLiteral("Last Transaction Date Range"));
    controls.vendors = limitsRange(frame, extras, "Select Vendors", "?SELECTVENDORS", "?VENDORGROUP", "?VENDORFROM",
                                   "?VENDORTO", "?VENDORFROMNAME", "?VENDORTONAME", "?CALLLOOKUP", "?CALLLOOKUP:2",
                                   6);
    controls.periods = limitsRange(frame, extras, "Select Fiscal Periods", "?SELECTFP", "?FPGROUP", "?FPFROM", "?FPTO",
                                   "?FPFROMDESC", "?FPTODESC", "?CALLLOOKUP:3", "?CALLLOOKUP:4", 6);
    controls.periods.select->setToolTip(QStringLiteral("Select a Fiscal Period Range"));
    // UtilityWindow supplies this button and the close button; here they only get new texts, and a
    // control that is not found is skipped.
    if (auto* proceed = window.control<QAbstractButton>("?PROCEED"))
        proceed->setText(QStringLiteral("Proceed"));
    if (auto* close = window.control<QAbstractButton>("?CLOSE"))
        close->setText(QStringLiteral("Close"));
    // toggled is emitted on a change only, so the groups need this first call to match their check
    // boxes at opening.
    enableLimits(controls);
    // One handler serves the three check boxes: it sets all the groups again, so it need not know
    // which box changed.
    for (LimitsRange* range : {&controls.dates, &controls.vendors, &controls.periods})
        QObject::connect(range->select, &QCheckBox::toggled, [&] { enableLimits(controls); });
    // F2 in a date entry opens its calendar; the date keys move the date.
    std::vector<std::unique_ptr<DateFieldKeys>> dateKeys;
    for (QLineEdit* date : {controls.dates.from, controls.dates.to}) {
        QPushButton* button = date == controls.dates.from ? controls.dates.fromButton : controls.dates.toButton;
        // The entry is captured by value because the loop variable ends with each turn, while the
        // handler runs later.
        QObject::connect(button, &QPushButton::clicked, [&environment, date] { limitsCalendar(environment, *date); });
        DateFieldActions actions;
        actions.read = [date] { return limitsDate(*date); };
        actions.write = [date](Date day) { showLimitsDate(*date, day); };
        // Going through the button gives key and mouse the same path, and click() does nothing
        // while the button is disabled with its group.
        actions.openCalendar = [button] { button->click(); };
        // The session supplies today's date, so the key follows the session's notion of the day.
        actions.today = [&session] { return session.context().today(); };
        // The vector keeps the key handlers alive until the function returns, past the end of
        // run().
        dateKeys.push_back(std::make_unique<DateFieldKeys>(*date, actions));
    }
    for (LimitsRange* range : {&controls.vendors, &controls.periods}) {
        // Computed once per range and captured by value, it picks both the lookup and the text
        // beside the entry.
        const bool vendors = range == &controls.vendors;
        for (int side = 0; side < 2; ++side) {
            QLineEdit* entry = side == 0 ? range->from : range->to;
            QLabel* name = side == 0 ? range->fromName : range->toName;
            // The callback reads the entry again each time it is called and writes the label from
            // it, so an emptied entry or an unknown number blanks the label.
            attachPurgeLookup(window, registry, *entry, side == 0 ? *range->fromButton : *range->toButton,
                              vendors ? purgeVendorLookup() : purgeFiscalPeriodLookup(),
                              [&session, entry, name, vendors] {
                                  name->setText(QString::fromStdString(vendors ? limitsVendorName(session, *entry)
                                                                               : limitsPeriodDescription(session, *entry)));
                              });
        }
    }
    return window.run();
}

} // namespace corlane::cormisc
