// SupportDocPrint, "Support for Version 3.2 - 11.0": the numbered repairs of the support toolbox.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/CostCodeStripRepair.h"
#include "cormisc/support/InventoryTicketRepair.h"
#include "cormisc/support/InvoiceLineComparison.h"
#include "cormisc/support/RepairRun.h"
#include "cormisc/support/SupportButtons.h"
#include "cormisc/support/SystemPassword.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace support_doc_print_detail {

constexpr const char* SupportTitle = "Support for Version 3.2 - 11.0";
// The number of rows filled before the next column starts. The caution text takes what is left of
// the last column.
constexpr int ButtonsPerColumn = 17;

std::string supportButtonEquate(int number)
{
    return "?BUTTON" + std::to_string(number);
}

// The toolbox window, driven by the table supportButtons(): buildWindow() makes a button for each
// entry, the constructor attaches the handlers, and runButton() chooses the action by kind. The
// window is also the progress display that its repairs report to, so it must stay alive while one
// runs.
class SupportDocPrintWindow : public CormiscWindow, public RepairDisplay {
public:
    SupportDocPrintWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, SupportDocPrintName), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        // The controls are created and named first, and the handlers below then refer to them by
        // those names.
        buildWindow();
        // The handler refers to the table entry itself, so the table must live at least as long as
        // the window.
        for (const SupportButton& button : supportButtons())
            onAccepted(supportButtonEquate(button.number), [this, &button] { runButton(button); });
        onAccepted("?PRIOR", [this] { callProcedure("SupportDoc2_07"); });
        onAccepted("?SYSTEMPASSWORDREGION", [this] { togglePasswordRegion(); });
        onAccepted("?SETSYSTEMPASSWORD", [this] { replacePassword(); });
        onAccepted("?CLOSE", [this] { close(data::RequestCancelled); });
        // These two key combinations have no button. Each code is the sum of the Ctrl, Alt and
        // letter codes, and the same value goes to onAlertKey() for the action and to alert() for
        // the key.
        const int overviewDatesKey = fw::CtrlKeyCode + fw::AltKeyCode + fw::letterKeyCode('O');
        const int randomizeKey = fw::CtrlKeyCode + fw::AltKeyCode + fw::letterKeyCode('R');
        onAlertKey(overviewDatesKey, [this] { callProcedure("ChangeOverviewDates"); });
        onAlertKey(randomizeKey, [this] { callProcedure("RandomizeData"); });
        alert(overviewDatesKey);
        alert(randomizeKey);
    }

    // Hides Close for the time of a repair, so that button cannot end the window under it. The
    // call with false must follow every call with true, or Close stays hidden and the wait cursor
    // remains.
    void setRunning(bool running) override
    {
        control("?CLOSE")->setVisible(!running);
        control("?PERCENTCOMPLETE")->setVisible(running);
        control("?PERCENTCOMPLETE:2")->setVisible(running);
        if (running)
            window().setCursor(Qt::WaitCursor);
        else
            window().unsetCursor();
    }

    void showPercent(int percent) override
    {
        percentBar_->setValue(percent);
        percentText_->setText(QString::number(percent) + QStringLiteral("%"));
    }

protected:
    void open() override { messageText_->setPlainText(QString::fromUtf8(supportCautionText())); }

private:
    bool hasProcedure(const char* name) const { return registry_ != nullptr && registry_->find(name) != nullptr; }

    // Does nothing when the registry is null or lacks the name, so the alert keys and the steps
    // that follow a repair may call it unchecked.
    void callProcedure(const char* name)
    {
        if (hasProcedure(name))
            registry_->call(name, session(), environment());
    }

    // Carries out one press. Work that needs input first asks for it in its own window, and a
    // follow-up step runs only after the repair before it has reported Completed.
    void runButton(const SupportButton& button)
    {
        switch (button.kind) {
        case SupportButtonKind::Repair:
            runRepair(session(), button.repair(), this);
            break;
        case SupportButtonKind::Procedure:
            callProcedure(button.procedure.c_str());
            break;
        case SupportButtonKind::AccountDigits:
            // An empty result means no digits were given, and then no repair is started.
            if (const std::optional<AccountDigits> digits = GetFixDigits(session(), environment()))
                runAddAccountDigits(session(), *digits, this);
            break;
        case SupportButtonKind::TicketRepair:
            // The global is set right before the call, so FixINTkDet starts with 1 whatever an
            // earlier use left there.
            session().globals().DECIMALVARIABLE = Decimal(1);
            FixINTkDet(session(), environment());
            break;
        case SupportButtonKind::RepairLists:
            offerRepairLists();
            break;
        case SupportButtonKind::JobBudgets:
            // The lists are offered first, and the budget repair follows whether they were
            // accepted or declined. The job costs are recalculated only after a completed repair.
            offerRepairLists();
            if (runRepair(session(), button.repair(), this) == RepairOutcome::Completed)
                callProcedure("RecalcJobCost");
            break;
        case SupportButtonKind::RepairThenJobRecalc:
            if (runRepair(session(), button.repair(), this) == RepairOutcome::Completed)
                callProcedure("RecalcJobCost");
            break;
        case SupportButtonKind::InvoiceComparison:
            compareInvoicesWithLines();
            break;
        case SupportButtonKind::CostCodeStrip:
            stripCostCodes();
            break;
        case SupportButtonKind::Inert:
            break;
        }
    }

    // Button 44: the repair runs only when StripCostCodes was left with "&Proceed".
    void stripCostCodes()
    {
        // The flag outlives the window, so it must be cleared first. Otherwise a 1 left by an
        // earlier "&Proceed" would start the repair even after the user cancelled or was refused.
        session().thread().MOD_StripProceed = 0;
        StripCostCodes(session(), environment());
        if (session().thread().MOD_StripProceed != 1)
            return;
        const data::Globals& globals = session().globals();
        // Copies the settings out of the globals, together with the cost code length, so the
        // repair works from its own set of values. The type is 0 for the beginning and 1 for the
        // end, as the window stored it.
        const CostCodeStrip strip{globals.MOD_StripString.str(), globals.MOD_StripType, globals.COSTCODELEN};
        runRepair(session(), costCodeStripRepair(strip), this);
    }

    // Button 22: the invoices found are listed; none found is said so.
    void compareInvoicesWithLines()
    {
        // Shared with the comparison, which gets the pointer before it runs; the rows are read
        // only after it has completed.
        auto rows = std::make_shared<BadInvoiceRows>();
        if (runRepair(session(), invoiceLineComparison(rows), this) != RepairOutcome::Completed)
            return;
        if (rows->empty()) {
            Message none;
            none.text = "No Bad Records Found";
            session().context().messages().ask(none);
            return;
        }
        ViewBadInvQ2(session(), environment(), *rows);
    }

    // Returns true only for "&Yes", which is answer 1. Default and escape are both answer 2, so
    // pressing Enter or Esc without choosing declines the warning.
    bool askWarning(const char* text)
    {
        Message message;
        message.caption = "Warning!";
        message.icon = MessageIcon::Exclamation;
        message.text = text;
        message.buttons = "&Yes|&No";
        message.defaultButton = 2;
        message.escapeButton = 2;
        return session().context().messages().ask(message) == 1;
    }

    // The repair lists are offered only where they are registered.
    void offerRepairLists()
    {
        // The registration is tested before the question, so nobody is asked about a list that
        // cannot be opened. The two offers are independent: declining the first still leads to the
        // second.
        if (hasProcedure("PrintGLTransProblems") &&
            askWarning("This process will rebuild the GLT:JobID,GLT:CodeTypeGroup,GLT:CostCode,GLT:CostType,"
                       "GLT:GroupCode field using GLT:SubsidiaryCode.  YOU SHOULD ONLY PERFORM THIS PROCEDURE IF YOU "
                       "HAVE BEEN INSTRUCTED TO DO SO BY A DARNMOOR SUPPORT TECHNICIAN!||Proceed?"))
            callProcedure("PrintGLTransProblems");
        if (hasProcedure("PrintJCCostProblems") &&
            askWarning("This process will rebuild the JCC:EntryMask,JCC:JobID,JCC:CostCode,JCC:CostType,"
                       "JCC:GroupCode field using JCC:RecordID.  YOU SHOULD ONLY PERFORM THIS PROCEDURE IF YOU HAVE "
                       "BEEN INSTRUCTED TO DO SO BY A DARNMOOR SUPPORT TECHNICIAN!||Proceed?"))
            callProcedure("PrintJCCostProblems");
    }

    // Shows or hides the password panel. The state text is worked out each time the panel opens,
    // so it is right after a password has been set in the same window.
    void togglePasswordRegion()
    {
        QWidget* region = control("?SYSTEMPASSWORDPANEL");
        if (region->isVisible()) {
            region->hide();
            return;
        }
        passwordState_->setText(systemPasswordIsSet(session())
                                    ? QStringLiteral("The system password is set. Type a new one to replace it:")
                                    : QStringLiteral("No system password is set. Type one to set it:"));
        // Drops anything typed before the panel was last hidden.
        passwordEntry_->clear();
        region->show();
        passwordEntry_->setFocus();
    }

    // Tells three results apart by the code: 0 means replaced, a negative value means nothing was
    // typed, and a positive one has already been reported, so no second message is shown.
    void replacePassword()
    {
        std::string typed = passwordEntry_->text().toStdString();
        // Cleared as soon as the text has been taken, so the typed password does not stay in the
        // field whatever the result.
        passwordEntry_->clear();
        const int code = replaceSystemPassword(session(), typed);
        if (code > 0)
            return; // the data layer told why
        Message message;
        message.caption = "System Password";
        message.icon = code == 0 ? MessageIcon::Information : MessageIcon::Exclamation;
        message.text = code == 0 ? "The system password was replaced." : "Type the new system password first.";
        session().context().messages().ask(message);
        // The panel closes only on success; after a failure it stays open for another try.
        if (code == 0)
            control("?SYSTEMPASSWORDPANEL")->hide();
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(SupportTitle));
        auto* grid = new QGridLayout;
        // Counts places in the table, not button numbers, so gaps in the numbering leave no holes
        // in the grid.
        int index = 0;
        for (const SupportButton& button : supportButtons()) {
            QPushButton* push =
                makeButton(frame, supportButtonEquate(button.number).c_str(), button.text.c_str(), "", "");
            push->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px; padding-right: 4px;"));
            if (button.number == 23)
                push->setToolTip(QStringLiteral("Revised 4/30/2015"));
            if (button.kind == SupportButtonKind::Procedure && !hasProcedure(button.procedure.c_str()))
                push->setEnabled(false);
            if (button.kind == SupportButtonKind::RepairLists && !hasProcedure("PrintJCCostProblems"))
                push->setEnabled(false);
            if (button.kind == SupportButtonKind::Inert && button.number != 7)
                push->setEnabled(false); // not carried out by this toolbox yet
            // Fills column by column. With 17 rows, index 20 lands in row 3 of column 1, both
            // counted from zero.
            grid->addWidget(push, index % ButtonsPerColumn, index / ButtonsPerColumn);
            ++index;
        }
        auto* prompt = new QLabel(&frame);
        setEquate(*prompt, "?MESSAGETEXT:PROMPT");
        messageText_ = new QPlainTextEdit(&frame);
        setEquate(*messageText_, "?MESSAGETEXT:2");
        messageText_->setReadOnly(true);
        // After the loop index equals the number of buttons, so this is the first empty row. With
        // 44 buttons it is 44 % 17 = 10 in column 44 / 17 = 2, and the text spans the remaining 7
        // rows. With 51 buttons the remainder is 0, and the text gets a whole new column 3.
        const int firstFree = index % ButtonsPerColumn;
        auto* textColumn = new QVBoxLayout;
        textColumn->addWidget(prompt);
        textColumn->addWidget(messageText_, 1);
        grid->addLayout(textColumn, firstFree, index / ButtonsPerColumn, ButtonsPerColumn - firstFree, 1);

        auto* bottom = new QHBoxLayout;
        bottom->addWidget(makeButton(frame, "?PRIOR", "Prior Versions", "", ""));
        // The control can be looked up by name only after makeButton() has created it on the line
        // before.
        if (!hasProcedure("SupportDoc2_07"))
            control("?PRIOR")->setEnabled(false);
        // A flat button without a caption, 24 pixels wide, so it hardly shows; pressing it toggles
        // the password panel.
        QPushButton* region = makeButton(frame, "?SYSTEMPASSWORDREGION", "", "", "");
        region->setFlat(true);
        region->setFixedWidth(24);
        bottom->addWidget(region);
        bottom->addWidget(buildPasswordPanel(frame));
        bottom->addStretch(1);
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, "?PERCENTCOMPLETE");
        percentBar_->setRange(0, 100);
        percentBar_->setTextVisible(false);
        percentBar_->hide();
        percentText_ = new QLabel(QStringLiteral("0%"), &frame);
        setEquate(*percentText_, "?PERCENTCOMPLETE:2");
        percentText_->hide();
        bottom->addWidget(percentBar_, 1);
        bottom->addWidget(percentText_);
        bottom->addWidget(makeButton(frame, "?CLOSE", "Close", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid);
        layout->addLayout(bottom);
        frame.resize(1100, 560);
    }

    // Builds the panel with its own parent widget, so one show() or hide() on it covers the label,
    // the field and the button together. The label stays empty until togglePasswordRegion() sets
    // its text.
    QWidget* buildPasswordPanel(QDialog& frame)
    {
        auto* panel = new QWidget(&frame);
        setEquate(*panel, "?SYSTEMPASSWORDPANEL");
        auto* line = new QHBoxLayout(panel);
        // Without margins the panel's controls line up with the other controls in the bottom row.
        line->setContentsMargins(0, 0, 0, 0);
        passwordState_ = new QLabel(panel);
        passwordEntry_ = new QLineEdit(panel);
        setEquate(*passwordEntry_, "?CTRL:SYSTEMPASSWORD");
        passwordEntry_->setEchoMode(QLineEdit::Password);
        // Limits the new password to 20 characters as it is typed.
        passwordEntry_->setMaxLength(20);
        line->addWidget(passwordState_);
        line->addWidget(passwordEntry_);
        line->addWidget(makeButton(*panel, "?SETSYSTEMPASSWORD", "Set", "", ""));
        // Starts hidden, so the first press of the flat button opens the panel.
        panel->hide();
        return panel;
    }

    // Not owned. When it is null, every button that stands for a procedure is disabled.
    const fw::ProcedureRegistry* registry_;
    // This and the widget pointers below are set while the window is built, and the widgets belong
    // to the dialog through their Qt parents.
    QPlainTextEdit* messageText_ = nullptr;
    QProgressBar* percentBar_ = nullptr;
    QLabel* percentText_ = nullptr;
    QLabel* passwordState_ = nullptr;
    QLineEdit* passwordEntry_ = nullptr;
};

} // namespace support_doc_print_detail

// Refuses a user without the restore right before any control exists. The registry is passed on as
// it is and may be null.
int SupportDocPrint(data::Session& session, fw::WindowEnvironment& environment,
                    const fw::ProcedureRegistry* registry)
{
    if (!userMayRestore(session, support_doc_print_detail::SupportTitle))
        return data::RequestCancelled;
    support_doc_print_detail::SupportDocPrintWindow window(session, environment, registry);
    return window.run();
}

} // namespace corlane::cormisc
