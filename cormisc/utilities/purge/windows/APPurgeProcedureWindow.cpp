/*
 * Carries out the removal of paid invoices inside a window and shows how far it has got. Opening
 * the window starts remove(), which runs to its end on the same thread before open() returns.
 * Percentages travel from runPurgeModule through the UtilityProgress listener to showPercent, and
 * the listener also lets the window repaint. The close button is disabled for that time and
 * enabled again afterwards.
 */
#include "cormisc/utilities/purge/windows/APPurgeProcedureWindow.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/purge/PurgeFrame.h"
#include "cormisc/utilities/purge/PurgeSettings.h"
#include "framework/ProgressRun.h"
#include "framework/WindowBase.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace corlane::cormisc {

namespace {

class APPurgeProcedureWindow : public CormiscWindow {
public:
    APPurgeProcedureWindow(data::Session& session, fw::WindowEnvironment& environment, PaidPayablesLimits limits)
        : CormiscWindow(session, environment, "APPurgeProcedure"), limits_(limits)
    {
        setKeepPlacement(fw::KeepPlacement::Never);
        setOkControl({});
        setCancelControl("?CLOSE");
        buildControls();
    }

protected:
    // The removal runs as the window opens; the window then waits for the user.
    void open() override
    {
        // The base opening comes first, so the removal starts on a window that is already set up.
        CormiscWindow::open();
        remove();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Removing Accounts Payable Invoice Detail..."));
        percentText_ = new QLabel(&frame);
        setEquate(*percentText_, "?PERCENTCOMPLETE:2");
        percentText_->setAlignment(Qt::AlignCenter);
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, "?PERCENTCOMPLETE");
        percentBar_->setRange(0, 100);
        percentBar_->setTextVisible(false);
        percentBar_->setMinimumWidth(percentBar_->fontMetrics().averageCharWidth() * 45);
        closeButton_ = makeButton(frame, "?CLOSE", "&Close", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(closeButton_);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(percentText_);
        layout->addWidget(percentBar_);
        layout->addLayout(buttons);
        // Gives the label its text before the first progress report arrives.
        showPercent(0);
    }

    // Rounds down, so 99.9 shows as 99% and 100% appears only when the full value is reported.
    // Label and bar get the same whole number.
    void showPercent(double percent)
    {
        const int whole = static_cast<int>(std::floor(percent));
        percentText_->setText(QStringLiteral("%1%").arg(whole));
        percentBar_->setValue(whole);
    }

    void remove()
    {
        // The listener processes events during the run, so without this a click on Close would be
        // acted on in the middle of the removal.
        closeButton_->setEnabled(false);
        fw::ProgressRun run(*this);
        const fw::ProgressRun::Running running = run.start([] {});
        UtilityProgress progress;
        // The listener holds a reference to run, which is declared before progress and therefore
        // outlives it.
        progress.setListener([this, &run](double percent) {
            run.followTransaction();
            showPercent(percent);
            // Events are processed only when a repaint is due, which keeps frequent reports from
            // slowing the removal.
            if (run.repaintDue())
                QCoreApplication::processEvents();
        });
        // These settings stay at their start values: the limits reach the removal through its
        // constructor. The counters are not read afterwards.
        PurgeSettings settings;
        PurgeCounters counters;
        PurgePaidPayables removal(limits_);
        runPurgeModule(session(), settings, removal, progress, counters);
        closeButton_->setEnabled(true);
    }

    // The window's own copy, independent of the caller's object.
    PaidPayablesLimits limits_;
    QLabel* percentText_ = nullptr;
    QProgressBar* percentBar_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace

int APPurgeProcedure(data::Session& session, fw::WindowEnvironment& environment, const PaidPayablesLimits& limits)
{
    APPurgeProcedureWindow window(session, environment, limits);
    return window.run();
}

} // namespace corlane::cormisc
