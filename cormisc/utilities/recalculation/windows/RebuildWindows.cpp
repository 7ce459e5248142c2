/*
 * Puts utility windows around three rebuilds of stored totals and returns each window's response.
 * An entry point fills a UtilitySetup, gives the UtilityWindow a callback that makes the run
 * object and ties its progress to the window's listener, and then runs the window. The callback's
 * bool travels back to the frame, where false leaves the window open. The general ledger and
 * equipment rebuilds pass through endSilentRebuild once the window has run, so a failed silent
 * call reaches the caller as an exception, while the payroll accruals return the response
 * directly.
 */
#include "cormisc/utilities/recalculation/windows/RebuildWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/PayrollAccruals.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/ProcedureFailed.h"
#include "runtime/MessagePort.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QVBoxLayout>

namespace corlane::cormisc {

// Belongs after window.run(), because the outcome it reads is settled by the work done there. When
// it throws, the entry point does not reach its return, so the caller gets the exception in place
// of a response.
void endSilentRebuild(const UtilityWindow& window)
{
    if (window.silentWorkFailed())
        throw fw::ProcedureFailed("the totals were not rebuilt");
}

int RecalcGLBal(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecalcGLBal";
    setup.title = "Recalculate Balances";
    setup.prompt = "This utility will recalculate the balances of all fiscal periods for all general ledger accounts.";
    setup.question = RecalcGLBalQuestion;
    setup.silentCall = SilentCall::PressesProceed;
    setup.silentWord = std::string(SilentRebuildWord);
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        RecalcGLBalRun run(session);
        run.progress().setListener(listener);
        run.run();
        return !run.refused(); // held tables leave the window open as it was
    });
    const int response = window.run();
    endSilentRebuild(window);
    return response;
}

namespace {

// The buttons decide the kind of message: with none it is an exclamation notice with the message's
// own default buttons, with some it is a question. The result is the number of the button pressed,
// counted from 1, so "&Finish|&Undo" answers 1 for Finish.
int askEquipment(data::Session& session, const std::string& text, const char* caption, const char* buttons = nullptr)
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = buttons == nullptr ? MessageIcon::Exclamation : MessageIcon::Question;
    if (buttons != nullptr)
        message.buttons = buttons;
    return session.context().messages().ask(message);
}

void beepWhenAsked(data::Session& session)
{
    if (session.globals().GLO_AUDIBLEBEEPS != 0)
        QApplication::beep();
}

// The run: false leaves the window open (no cost rows, the tables held, undone).
bool runEquipmentRebuild(data::Session& session, bool silent, bool resetCumulative,
                         const UtilityProgress::Listener& listener)
{
    // The table has to be open before its records are counted below.
    if (!openUtilityTables(session, {&data::EQCOST::def()}))
        return false;
    // Tested before the transaction is made, so an empty cost table ends the run without any
    // tables being taken.
    if (session.access<data::EQCOST>().records() == 0) {
        beepWhenAsked(session);
        askEquipment(session, "There are no Equipment Cost records to recalculate", "No Records");
        return false;
    }
    RecalcEquipmentRun step(session);
    step.setResetCumulative(resetCumulative);
    step.progress().setListener(listener);
    UtilityTransaction transaction(session, "Recalculate Equipment Costs");
    // Told in a silent call too: its caller would otherwise take the totals for rebuilt.
    transaction.setRefusedMessage("Recalculation cannot occur at this time.  Please |make sure no other network "
                                  "stations are running |" +
                                      std::string(session.globals().GNAME.clip()) + " and try again",
                                  "Recalculation Failed");
    // The refusal text has to be set by now, because begin() is the call that can be refused. On a
    // refusal nothing has been rebuilt yet, so there is nothing to undo.
    if (!transaction.begin(step.tables())) {
        beepWhenAsked(session);
        return false;
    }
    step.rebuildIn(transaction);
    // The rebuild is already done inside the transaction when this question comes up. In a silent
    // call the && stops before asking and the commit follows at once; otherwise only answer 1 gets
    // that far.
    if (!silent && askEquipment(session, "The Equipment Cost Recalculation process has been completed",
                                "Confirm Completion", "&Finish|&Undo") != 1)
        return false; // undone: the transaction rolls back as it goes
    return transaction.commit();
}

} // namespace

int RecalcEquipment(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecalcEquipment";
    setup.title = "Recalculate Equipment Costs";
    setup.prompt = "This utility will recalculate the cost totals of all equipment from the General Ledger.";
    setup.question = RecalcEquipmentQuestion;
    setup.silentCall = SilentCall::PressesProceed;
    setup.silentWord = std::string(SilentRebuildWord);
    // Both pointers are captured by reference and filled further down: the check box needs the
    // window as its parent, and the callback needs the window itself. They must be set before
    // window.run(), which is when the callback can first use them.
    QCheckBox* reset = nullptr;
    UtilityWindow* shown = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        return runEquipmentRebuild(session, shown->silentlyCalled(), reset->isChecked(), listener);
    });
    shown = &window;
    // The cumulative figures hold the lines of locked years too: with a locked period the user
    // chooses whether to rebuild them (the box shows, off); without one they always are.
    const bool byDefault = RecalcEquipmentRun::cumulativeByDefault(session);
    reset = new QCheckBox(QStringLiteral("Reset Cumulative Totals"), &window.window());
    window.setEquate(*reset, "?RESETCUMULATIVE");
    // A hidden box still carries its value, since the callback reads isChecked() whether the box
    // shows or not. With byDefault true it is ticked and invisible, and the run resets the
    // cumulative totals.
    reset->setChecked(byDefault);
    reset->setVisible(!byDefault);
    window.extras().addWidget(reset);
    const int response = window.run();
    endSilentRebuild(window);
    return response;
}

int PayrollAccruals(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "PayrollAccruals";
    setup.hasButtons = false;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        PayrollAccrualsRun run(session);
        run.progress().setListener(listener);
        run.run();
        // The answer is true whenever run() returns, so the frame takes the accruals as finished.
        return true;
    });
    return window.run();
}

} // namespace corlane::cormisc
