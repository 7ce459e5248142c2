// FixINTkDet, "Repair Inventory Files": rebuilds the ticket ids of damaged ticket lines and the
// missing fiscal periods of posted tickets. DECIMALVARIABLE 0 runs it unseen and silent.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/InventoryTicketRepair.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "runtime/Decimal.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace fix_intkdet_detail {

// Serves as both the window and the repair's progress display: the repair is handed this object
// and reports through the RepairDisplay overrides.
class FixINTkDetWindow : public CormiscWindow, public RepairDisplay {
public:
    FixINTkDetWindow(data::Session& session, fw::WindowEnvironment& environment, bool shown)
        : CormiscWindow(session, environment, FixINTkDetName), shown_(shown)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpTopic(FixINTkDetName);
        // The buttons must exist before their handlers are attached below by equate.
        buildWindow();
        onAccepted("?PROCEED", [this] { proceed(); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
    }

    // The bar is hidden when built and is visible only while a repair is reported as running.
    void setRunning(bool running) override { percentBar_->setVisible(running); }
    void showPercent(int percent) override { percentBar_->setValue(percent); }

protected:
    bool worksByItself() const override { return !shown_; }

    // An unseen run has nobody to press Proceed, so the window starts the repair itself once it is
    // ready; a shown one waits for the button.
    void ready() override
    {
        if (!shown_)
            proceed();
    }

private:
    void proceed()
    {
        // The shown flag goes along so that the repair knows whether this run is a silent one.
        runInventoryTicketRepair(session(), shown_, this);
        // Closes as completed once the repair returns, whatever it found; RequestCancelled comes
        // from the Cancel button.
        close(data::RequestCompleted);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        if (shown_)
            frame.setWindowTitle(QStringLiteral("Repair Inventory Files"));
        auto* prompt = new QLabel(
            QStringLiteral("This program will search for INTkDet records that have an incorrect TicketID field and "
                           "repair them. It will also place the correct Fiscal Period information if it is missing."),
            &frame);
        prompt->setWordWrap(true);
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, "?PERCENTCOMPLETE");
        // Matches the percentages given to showPercent, which are set on the bar unscaled.
        percentBar_->setRange(0, 100);
        percentBar_->hide();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?PROCEED", "Proceed", "", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(buttons);
        layout->addWidget(percentBar_);
        frame.resize(370, 150);
    }

    bool shown_;
    // Null until buildWindow has run, which the constructor sees to before any progress can be
    // reported.
    QProgressBar* percentBar_ = nullptr;
};

} // namespace fix_intkdet_detail

int FixINTkDet(data::Session& session, fw::WindowEnvironment& environment)
{
    // Any value but zero shows the window: 1 gives a shown run, 0 an unseen one.
    const bool shown = !Decimal(session.globals().DECIMALVARIABLE).isZero();
    // The restore right is asked for only when the window is shown; an unseen run goes straight on
    // to the tables.
    if (shown && !userMayRestore(session, "Repair Inventory Files"))
        return data::RequestCancelled;
    // With no ticket lines there is nothing to repair: the window closes as it opens.
    if (!openUtilityTables(session, {&data::INTKDET::def()}) || session.access<data::INTKDET>().records() == 0)
        return data::RequestCancelled;
    fix_intkdet_detail::FixINTkDetWindow window(session, environment, shown);
    return window.run();
}

} // namespace corlane::cormisc
