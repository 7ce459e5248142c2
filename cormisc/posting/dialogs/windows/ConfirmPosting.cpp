/*
 * Asks a two-button question and turns the button pressed into a value of the module's
 * EndStateByte. The constructor builds the controls and ties each button to answer, which stores
 * the value and closes the window. The close box takes the cancel path and stores nothing, so a
 * caller that must tell this case apart has to set the byte to a known value beforehand.
 */
#include "cormisc/posting/dialogs/windows/ConfirmPosting.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

namespace corlane::cormisc {

namespace {

class PostingAchievedWindow : public CormiscWindow {
public:
    PostingAchievedWindow(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module)
        : CormiscWindow(session, environment, "ConfirmPosting"), module_(module)
    {
        buildControls();
        // Neither button is an OK or a Cancel: each leaves its answer in the end state byte.
        setOkControl({});
        setCancelControl({});
        onAccepted("?FINISH", [this] { answer(EndState::Finished); });
        onAccepted("?UNDO", [this] { answer(EndState::Undone); });
    }

protected:
    // The close box closes the window and answers nothing, also while a run is in progress.
    fw::Level takeCloseRequest() override { return takeCancelled(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("P/R Posting Achieved"));
        auto* prompt = new QLabel(QStringLiteral("Payroll posting process is completed."), &frame);
        setEquate(*prompt, "?PROMPT1");
        auto* finish = makeButton(frame, "?FINISH", "&Finish", "", "");
        auto* undo = makeButton(frame, "?UNDO", "&Undo", "", "");

        // The row has no parent until addLayout gives it to the outer layout; the widgets belong
        // to the frame, so nothing is deleted here.
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(finish);
        buttons->addWidget(undo);
        buttons->addStretch(1);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(buttons);
    }

    void answer(std::string_view endState)
    {
        // Stored before closing, so the byte holds the answer once the window has ended.
        module_.EndStateByte = endState;
        // The response is passed on as it stands; Finish and Undo differ only in the byte.
        close(response());
    }

    PostingModule& module_;
};

} // namespace

void ConfirmPosting(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module)
{
    PostingAchievedWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
