/*
 * Asks for a number of months and moves the overview dates by it in one transaction. The procedure
 * checks the restore right, adds the months entry to a utility window and hands that window the
 * work as a callback. The callback reads the entry when it runs and passes the window's listener
 * on for progress.
 */
#include "cormisc/support/windows/ChangeOverviewDates.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/support/OverviewDateShift.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace corlane::cormisc {

namespace {

constexpr const char* DateShiftTitle = "Global Date Change for Overview Figures";

bool shiftOverviewDates(data::Session& session, int months, const UtilityProgress::Listener& listener)
{
    OverviewDateShift shift(session, months);
    shift.progress().setListener(listener);
    UtilityTransaction transaction(session, DateShiftTitle);
    // The shift names its own tables, so it is built before the transaction that begins on them.
    if (!transaction.begin(shift.tables()))
        return false;
    // A row that cannot be written stops the run: every table moves, or none does.
    if (!shift.shiftIn(transaction) || !transaction.commit())
        return false;
    // Reached only after the commit, so the message is never shown for a shift that was given up.
    Message done;
    done.text = "Process Complete";
    done.buttons = "OK";
    session.context().messages().ask(done);
    return true;
}

} // namespace

int ChangeOverviewDates(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, DateShiftTitle))
        return data::RequestCancelled;
    UtilitySetup setup;
    setup.procedure = ChangeOverviewDatesName;
    setup.title = DateShiftTitle;
    setup.question = ChangeOverviewDatesQuestion;
    setup.questionCaption = "Warning!";
    // Declared before the window because the callback captures it by reference, and filled in
    // afterwards because the entry needs the window as its parent. It must be set before run().
    QLineEdit* months = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        if (session.globals().GLO_AUDIBLEBEEPS != 0)
            QApplication::beep();
        // Text that is no number, such as an empty entry or a lone minus sign, converts to 0
        // months.
        return shiftOverviewDates(session, months->text().trimmed().toInt(), listener);
    });
    auto* form = new QFormLayout;
    months = new QLineEdit(&window.window());
    months->setValidator(new QIntValidator(-99, 999, months));
    // Three characters fit both ends of the validator's range, -99 and 999.
    months->setMaxLength(3);
    UtilityWindow::setEquate(*months, "?NUMBEROFMONTHS");
    form->addRow(QStringLiteral("Number of Months to Add"), months);
    window.extras().addLayout(form);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

void registerOverviewDateShift(fw::ProcedureRegistry& registry)
{
    registry.add(ChangeOverviewDatesName, DateShiftTitle,
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     ChangeOverviewDates(session, environment);
                 });
}

} // namespace corlane::cormisc
