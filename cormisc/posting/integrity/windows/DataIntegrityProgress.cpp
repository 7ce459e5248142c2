#include "cormisc/posting/integrity/windows/DataIntegrityProgress.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "framework/ProgressRun.h"
#include "framework/WindowBase.h"
#include "runtime/MessagePort.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace integrity_progress_detail {

// Outside a posting nobody copies the findings into a run log: the user sees them here, and the
// queue is emptied so that the next posting's log does not list them as its own.
void showStandAloneFindings(data::Session& session, PostingModule& module)
{
    Queue<DITFinding>& findings = module.DITque;
    if (findings.records() > 0) {
        Message message;
        message.caption = "Data Integrity Test";
        message.icon = MessageIcon::Exclamation;
        message.text = "The Data Integrity Test found the following problems:|";
        for (const DITFinding& finding : findings.entries())
            message.text += "|" + std::string(finding.text.clip());
        session.context().messages().ask(message);
    }
    findings.free();
    findings.buffer = {};
}

class DataIntegrityTestWindow : public CormiscWindow {
public:
    DataIntegrityTestWindow(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                            DebugTrace& trace, int lockWaitSeconds)
        : CormiscWindow(session, environment, "DataIntegrityProgress"), module_(module), trace_(trace),
          lockWaitSeconds_(lockWaitSeconds)
    {
        buildControls();
        // No buttons: the window closes when the test returns.
        setOkControl({});
        setCancelControl({});
    }

protected:
    void open() override { showModule(); }

    bool worksByItself() const override { return true; }
    void ready() override
    {
        // The test cannot stop halfway; a close or quit request waits for its end.
        const fw::ProgressRun::Running running = progress_.start([] {}, module_.redisplay, [this] { refresh(); });
        module_.DITTestFlags = AllDataIntegrityGroups;
        DataIntegrityTestRun(session(), module_, trace_, lockWaitSeconds_, data::KeyCheck::Thorough).run();
        showModule();
        showStandAloneFindings(session(), module_);
        close(data::RequestCompleted);
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Data Integrity Test"));
        auto* layout = new QVBoxLayout(&frame);
        for (QLabel*& line : lines_) {
            line = new QLabel(&frame);
            line->setMinimumWidth(line->fontMetrics().averageCharWidth() * 50);
            layout->addWidget(line);
        }
        setEquate(*lines_[0], "?POSTINGMESSAGE1");
        setEquate(*lines_[1], "?POSTINGMESSAGE2");
        setEquate(*lines_[2], "?POSTINGMESSAGE3");
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, "?PERCENTCOMPLETE");
        percentBar_->setRange(0, 100);
        layout->addWidget(percentBar_);
    }

    void showModule()
    {
        lines_[0]->setText(QString::fromStdString(module_.POSTINGMESSAGE1.str()));
        lines_[1]->setText(QString::fromStdString(module_.POSTINGMESSAGE2.str()));
        lines_[2]->setText(QString::fromStdString(module_.POSTINGMESSAGE3.str()));
        percentBar_->setValue(static_cast<int>(std::clamp(module_.PERCENTCOMPLETE.value().toInt(), 0LL, 100LL)));
    }

    // The test changed the lines or the percentage: the window shows them at once and lets the
    // screen repaint at most every 50 ms; while a key build holds its table nothing else of the
    // program may be used.
    void refresh()
    {
        progress_.followTransaction();
        showModule();
        if (progress_.repaintDue())
            QCoreApplication::processEvents();
    }

    PostingModule& module_;
    DebugTrace& trace_;
    int lockWaitSeconds_;
    fw::ProgressRun progress_{*this};
    QLabel* lines_[3] = {};
    QProgressBar* percentBar_ = nullptr;
};

} // namespace integrity_progress_detail

int DataIntegrityProgress(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                          DebugTrace& trace, int lockWaitSeconds)
{
    integrity_progress_detail::DataIntegrityTestWindow window(session, environment, module, trace, lockWaitSeconds);
    return window.run();
}

} // namespace corlane::cormisc
