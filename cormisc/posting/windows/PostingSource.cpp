#include "cormisc/posting/windows/PostingSource.h"

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "framework/ProgressRun.h"
#include "framework/WindowBase.h"
#include "runtime/Picture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

QLabel* makeText(QWidget& parent, const char* equate)
{
    auto* label = new QLabel(&parent);
    fw::WindowBase::setEquate(*label, equate);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 50);
    return label;
}

class PostingInProgressWindow : public CormiscWindow, private fw::ProcessObserver {
public:
    PostingInProgressWindow(data::Session& session, fw::WindowEnvironment& environment, PostingEngine& engine)
        : CormiscWindow(session, environment, "PostingSource"), engine_(engine), module_(engine.postingRun().module)
    {
        buildControls();
        setHelpTopic("TailorCurrentPeriod");
        // No buttons: the window closes when the run ends.
        setOkControl({});
        setCancelControl({});
    }

protected:
    void open() override { showModule(); }

    bool worksByItself() const override { return true; }
    void ready() override
    {
        // While the run lasts, the routines' redisplay reaches this window.
        const fw::ProgressRun::Running running =
            progress_.start([this] { engine_.requestCancel(); }, module_.redisplay, [this] { refresh(false); });

        const fw::ProcessOutcome outcome = engine_.run(this);

        showModule();
        close(outcome == fw::ProcessOutcome::Completed ? data::RequestCompleted : data::RequestCancelled);
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Posting in Progress"));
        message1_ = makeText(frame, "?POSTINGMESSAGE1");
        message2_ = makeText(frame, "?POSTINGMESSAGE2");
        message3_ = makeText(frame, "?POSTINGMESSAGE3");
        percentText_ = new QLabel(&frame);
        setEquate(*percentText_, "?PERCENTCOMPLETE:2");
        percentText_->setAlignment(Qt::AlignCenter);
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, "?PERCENTCOMPLETE");
        percentBar_->setRange(0, 100);
        percentBar_->setTextVisible(false);

        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(message1_);
        layout->addWidget(message2_);
        layout->addWidget(message3_);
        layout->addWidget(percentText_);
        layout->addWidget(percentBar_);
    }

    // The module's lines and percentage as they stand now.
    void showModule()
    {
        message1_->setText(QString::fromStdString(module_.POSTINGMESSAGE1.str()));
        message2_->setText(QString::fromStdString(module_.POSTINGMESSAGE2.str()));
        message3_->setText(QString::fromStdString(module_.POSTINGMESSAGE3.str()));
        percentText_->setText(QString::fromStdString(format(module_.PERCENTCOMPLETE.value(), "@N5~%~")));
        percentBar_->setValue(static_cast<int>(engine_.done()));
    }

    // Between two steps of the engine.
    void rowDone(const fw::ProcessClass&) override
    {
        // A handler that failed has closed the window: the work must not go on behind it.
        if (closing())
            engine_.requestCancel();
        refresh(true);
    }

    // Between two steps of the engine, or when a routine of the run changed the lines or the
    // percentage: the window shows them at once, and lets the screen repaint (and close and quit
    // requests arrive) at most every 50 ms while a routine works.
    void refresh(bool betweenSteps)
    {
        progress_.followTransaction();
        showModule();
        if (!progress_.repaintDue() && !betweenSteps)
            return;
        // Close and quit requests only note the stop request here.
        QCoreApplication::processEvents();
    }

    PostingEngine& engine_;
    PostingModule& module_;
    fw::ProgressRun progress_{*this};
    QLabel* message1_ = nullptr;
    QLabel* message2_ = nullptr;
    QLabel* message3_ = nullptr;
    QLabel* percentText_ = nullptr;
    QProgressBar* percentBar_ = nullptr;
};

} // namespace

int PostingSource(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                  const SourceRoutineTable& routines, RunEndings& endings, const DataIntegrityTest& dataIntegrityTest)
{
    PostingEngine engine(session, module, routines, endings, dataIntegrityTest);
    PostingInProgressWindow window(session, environment, engine);
    return window.run();
}

} // namespace corlane::cormisc
