/*
 * Turns the text of a date entry into a date number and back through a display picture, with 0
 * standing for no date. Keyboard handling and the calendar share this conversion, so reading and
 * showing must be given the same picture for an entry.
 */
#include "cormisc/wizard/windows/WizardDateEntry.h"

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"

#include <QLineEdit>

#include <string>

namespace corlane::cormisc {

namespace {

void showWizardDate(QLineEdit& entry, Date date, const char* picture)
{
    entry.setText(QString::fromStdString(format(Decimal(date), picture)).trimmed());
}

} // namespace

Date wizardEntryDate(fw::WindowBase& form, const char* entry, const char* picture)
{
    const std::string text = form.control<QLineEdit>(entry)->text().trimmed().toStdString();
    // An empty entry is answered with 0 before the picture is applied.
    return text.empty() ? 0 : static_cast<Date>(deformat(text, picture).toInt());
}

// The actions keep the form by reference and the names and picture as bare pointers, so these must
// outlive the returned object; string literals do.
std::unique_ptr<DateFieldKeys> wizardDateKeys(fw::WindowBase& form, const char* entry, const char* picture,
                                              const char* button)
{
    auto* line = form.control<QLineEdit>(entry);
    DateFieldActions actions;
    actions.read = [&form, entry, picture] { return wizardEntryDate(form, entry, picture); };
    actions.write = [line, picture](Date date) { showWizardDate(*line, date, picture); };
    actions.openCalendar = [&form, button] { form.press(button); };
    actions.today = [&form] { return form.session().context().today(); };
    return std::make_unique<DateFieldKeys>(*line, std::move(actions));
}

void pickWizardDate(fw::WindowBase& form, const char* entry, const char* picture)
{
    auto* line = form.control<QLineEdit>(entry);
    Date date = wizardEntryDate(form, entry, picture);
    // An entry without a date opens the calendar on today; the entry itself stays empty if the
    // calendar is cancelled.
    if (date == 0)
        date = form.session().context().today();
    if (!form.environment().dialogs().chooseDate("Select a Date", date))
        return;
    showWizardDate(*line, date, picture);
    // Setting text from code does not raise this signal, so it is sent by hand to run whatever
    // acts on a typed date.
    emit line->editingFinished();
}

} // namespace corlane::cormisc
