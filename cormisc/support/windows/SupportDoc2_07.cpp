/*
 * Builds a dialog of repair buttons from the table priorVersionButtons() and acts on a press
 * according to the button's kind. The same table drives the layout and the handlers, and the
 * control name made from the button number links the two. Repairs go through runRepair() with a
 * display: the window itself for buttons that show progress, otherwise one that changes only the
 * cursor. Procedures are looked up by name in a registry that may be null, and an absent name is
 * passed over. The last function enters the dialog in that same registry, so it can be opened by
 * name too.
 */
#include "cormisc/support/windows/SupportDoc2_07.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/PriorVersionButtons.h"
#include "cormisc/support/PriorVersionReceivablesRepairs.h"
#include "cormisc/support/RepairRun.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace support_doc_2_07_detail {

constexpr const char* PriorSupportTitle = "Support for Version 2.07, 3.0";
constexpr int PriorButtonsPerColumn = 10;

// Gives the control name for a button number, for example "?BUTTON8" for 8. The constructor and
// buildWindow() must both take the name from here, or a handler would be attached to a control
// that does not exist.
std::string priorButtonEquate(int number)
{
    return "?BUTTON" + std::to_string(number);
}

// A repair without progress only shows the wait cursor while it runs.
class PriorCursorDisplay : public RepairDisplay {
public:
    explicit PriorCursorDisplay(QDialog& window) : window_(window) {}
    void setRunning(bool running) override
    {
        if (running)
            window_.setCursor(Qt::WaitCursor);
        else
            window_.unsetCursor();
    }
    void showPercent(int) override {}

private:
    // Held by reference, so the dialog must outlive this display.
    QDialog& window_;
};

class SupportDoc2_07Window : public CormiscWindow, public RepairDisplay {
public:
    // The base classes are constructed before the members, so window() can already be used to
    // initialise cursorOnly_.
    SupportDoc2_07Window(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, SupportDoc2_07Name), registry_(registry), cursorOnly_(window())
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        // Each handler keeps a reference to its table entry, not a copy, so the table returned by
        // priorVersionButtons() must outlive the window.
        for (const PriorVersionButton& button : priorVersionButtons())
            onAccepted(priorButtonEquate(button.number), [this, &button] { runButton(button); });
        onAccepted("?CLOSE", [this] { close(data::RequestCancelled); });
        const int overviewDatesKey = fw::CtrlKeyCode + fw::AltKeyCode + fw::letterKeyCode('O');
        onAlertKey(overviewDatesKey, [this] { callProcedure("ChangeOverviewDates"); });
        alert(overviewDatesKey);
    }

    // Swaps the Close button for the progress controls during a repair and back afterwards. The
    // cursor change is delegated to cursorOnly_, so both displays treat it alike.
    void setRunning(bool running) override
    {
        control("?CLOSE")->setVisible(!running);
        control("?PERCENTCOMPLETE")->setVisible(running);
        control("?PERCENTCOMPLETE:2")->setVisible(running);
        cursorOnly_.setRunning(running);
    }

    void showPercent(int percent) override
    {
        percentBar_->setValue(percent);
        percentText_->setText(QString::number(percent) + QStringLiteral("%"));
    }

private:
    // A null registry counts as one without procedures, so callers need no null check of their
    // own.
    bool hasProcedure(const char* name) const { return registry_ != nullptr && registry_->find(name) != nullptr; }

    // An unregistered name is silently ignored. The alert key relies on this, since it has no
    // button that could be disabled.
    void callProcedure(const char* name)
    {
        if (hasProcedure(name))
            registry_->call(name, session(), environment());
    }

    void runButton(const PriorVersionButton& button)
    {
        switch (button.kind) {
        case PriorVersionButtonKind::Repair:
            // The cast gives both branches of the conditional a common type; pointers to the
            // window and to PriorCursorDisplay do not convert to each other. The repair itself is
            // created anew from the session at each press.
            runRepair(session(), button.repair(session()),
                      button.showsProgress ? static_cast<RepairDisplay*>(this) : &cursorOnly_);
            break;
        case PriorVersionButtonKind::Procedure:
            callProcedure(button.procedure.c_str());
            break;
        case PriorVersionButtonKind::ReceiptLinks:
            checkReceiptLinks();
            break;
        case PriorVersionButtonKind::Inert:
            break;
        }
    }

    // Button 8: the invoices found are listed, or none found is said; then the check ends.
    void checkReceiptLinks()
    {
        // The list is shared between the check and this method: the check receives the pointer,
        // and the rows are read here once it has completed.
        auto rows = std::make_shared<BadInvoiceRows>();
        // On any outcome other than Completed the method stops, so neither the list nor "Process
        // Complete" appears.
        if (runRepair(session(), priorMissingReceiptLinksCheck(rows), &cursorOnly_) != RepairOutcome::Completed)
            return;
        if (rows->empty()) {
            Message none;
            none.text = "No Bad Records Found";
            session().context().messages().ask(none);
        } else {
            ViewBadInvQ(session(), environment(), *rows);
        }
        Message complete;
        complete.text = "Process Complete";
        session().context().messages().ask(complete);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(PriorSupportTitle));
        auto* grid = new QGridLayout;
        for (const PriorVersionButton& button : priorVersionButtons()) {
            QPushButton* push =
                makeButton(frame, priorButtonEquate(button.number).c_str(), button.text.c_str(), "", "");
            push->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px; padding-right: 4px;"));
            // A button whose procedure is not registered is greyed out, because pressing it would
            // have no effect.
            if (button.kind == PriorVersionButtonKind::Procedure && !hasProcedure(button.procedure.c_str()))
                push->setEnabled(false);
            // The place follows from the button number, not from the order in the table, and
            // columns fill from top to bottom. Button 23 has index 22, which gives row 2 and
            // column 2, both counted from zero.
            const int index = button.number - 1;
            grid->addWidget(push, index % PriorButtonsPerColumn, index / PriorButtonsPerColumn);
        }
        auto* bottom = new QHBoxLayout;
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, "?PERCENTCOMPLETE");
        percentBar_->setRange(0, 100);
        percentBar_->setTextVisible(false);
        // Both progress controls start hidden; setRunning(true) brings them up.
        percentBar_->hide();
        percentText_ = new QLabel(QStringLiteral("0%"), &frame);
        setEquate(*percentText_, "?PERCENTCOMPLETE:2");
        percentText_->hide();
        bottom->addWidget(percentBar_, 1);
        bottom->addWidget(percentText_);
        bottom->addStretch(1);
        bottom->addWidget(makeButton(frame, "?CLOSE", "Close", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid);
        layout->addStretch(1);
        layout->addLayout(bottom);
        frame.resize(840, 380);
    }

    // Not owned, and may be null.
    const fw::ProcedureRegistry* registry_;
    PriorCursorDisplay cursorOnly_;
    QProgressBar* percentBar_ = nullptr;
    QLabel* percentText_ = nullptr;
};

} // namespace support_doc_2_07_detail

// The restore right is checked before the window is built, and a refusal returns the same value as
// closing the window.
int SupportDoc2_07(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* registry)
{
    if (!userMayRestore(session, support_doc_2_07_detail::PriorSupportTitle))
        return data::RequestCancelled;
    support_doc_2_07_detail::SupportDoc2_07Window window(session, environment, registry);
    return window.run();
}

void registerSupportDoc2_07(fw::ProcedureRegistry& registry)
{
    // The entry captures the registry by reference, because the dialog needs it to find the
    // procedures behind its buttons. The registry must therefore still exist when the entry is
    // called. The dialog's return value is dropped.
    registry.add(SupportDoc2_07Name, support_doc_2_07_detail::PriorSupportTitle,
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     SupportDoc2_07(session, environment, &registry);
                 });
}

} // namespace corlane::cormisc
