/*
 * Shows the run log in a dialog with Close and Print buttons and leaves the list itself to
 * PostingErrorsList. The constructor lays out the controls, init opens the log table and starts
 * the list's helpers, open reads the rows and kill stops the helpers again. The C and P keys press
 * the buttons instead of calling code of their own, so key and click end in the same handler.
 */
#include "cormisc/posting/windows/BrowsePostingErrors.h"

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/posting/windows/PostingErrorsList.h"
#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {


class ViewPostingErrorsWindow : public CormiscWindow {
public:
    ViewPostingErrorsWindow(data::Session& session, fw::WindowEnvironment& environment,
                            PrintErrorLogAction printErrorLog)
        : CormiscWindow(session, environment, "BrowsePostingErrors"), printErrorLog_(std::move(printErrorLog))
    {
        buildControls();
        setHelpTopic("BrowsePostingErrors");
        setOkControl("?CLOSE");
        setCancelControl("");
        onAccepted("?PRINT", [this] { printLog(); });
        onAlertKey(fw::letterKeyCode('C'), [this] { press("?CLOSE"); });
        onAlertKey(fw::letterKeyCode('P'), [this] { press("?PRINT"); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // openTable has already reported its failure, so here only the level is returned; the
        // helpers start only once the table is open.
        if (!list_->openTable())
            return fw::Level::Notify;
        list_->startHelpers();
        return fw::Level::Benign;
    }

    void open() override { list_->open(); }

    void kill() override
    {
        // The helpers work on this window's list, so they stop before the base class ends the
        // window.
        list_->stopHelpers();
        WindowBase::kill();
    }

    // Closing the window is Close, also while the run that opened it is in progress.
    fw::Level takeCloseRequest() override { return takeCompleted(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("View Posting Errors"));
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*close, "?CLOSE");
        close->setToolTip(QStringLiteral("Return to Posting Options"));
        list_ = std::make_unique<PostingErrorsList>(*this);
        auto* print = new QPushButton(QStringLiteral("&Print"), &frame);
        setEquate(*print, "?PRINT");
        print->setToolTip(QStringLiteral("Print Error Log"));
        auto* prompt = new QLabel(QStringLiteral("The following items were encountered during the posting process:"), &frame);
        setEquate(*prompt, "?PROMPT1");

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(print);
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(&list_->control(), 1);
        layout->addLayout(buttons);
        frame.resize(640, 360);
    }

    void printLog()
    {
        // The print action may be empty; Print then only reads the list again.
        if (printErrorLog_)
            printErrorLog_();
        list_->refresh();
    }

    PrintErrorLogAction printErrorLog_;
    // The list keeps a reference to this window. As a member of the derived class it is destroyed
    // before the base part that the reference points to.
    std::unique_ptr<PostingErrorsList> list_;
};

} // namespace

void BrowsePostingErrors(data::Session& session, fw::WindowEnvironment& environment,
                         const PrintErrorLogAction& printErrorLog)
{
    ViewPostingErrorsWindow window(session, environment, printErrorLog);
    window.run();
}

} // namespace corlane::cormisc
