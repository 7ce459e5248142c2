/*
 * Lists the run log, words its seriousness from the two log counts, and turns the user's choice
 * into either an abort flag on the run or a plain return to the caller. The list's table must open
 * first; only then does init set the texts and sound the beep. Buttons, letter keys and the
 * scripted message box all lead to the same button handlers, so a change to one handler holds for
 * every way in. Outside code reaches the open window through its base class and a checked cast,
 * since the window class is local here.
 */
#include "cormisc/posting/windows/PreviewPostingErrors.h"

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/posting/windows/PostingErrorsList.h"
#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* Cancel4Picture = "Cancel4.ico";
constexpr const char* CrossTickPicture = "CrossTick.ico";
constexpr const char* DefaultPrompt =
    "The following Error(s) or Warning(s) were encountered during the posting process:";
// Both advice lines stop at "to" because the fixed ?STRING2 line under them goes on with "cancel
// the posting"; a reworded line must still read on into it.
constexpr const char* OneErrorAdvice =
    "This posting should be cancelled since it has an error. ---  Press \"Abort\" to";
constexpr const char* ErrorsAdvice =
    "This posting should be cancelled since it has errors.  ---   Press \"Abort\" to";


QLabel* makeText(QWidget& parent, const char* equate, const QString& text)
{
    auto* label = new QLabel(text, &parent);
    fw::WindowBase::setEquate(*label, equate);
    return label;
}

// The picture beside the prompt: the runtime's icon name is kept in the control's "picture"
// property; the desktop's own critical or warning sign stands for it.
void showPicture(QLabel& image, const std::string& picture)
{
    image.setProperty("picture", QString::fromStdString(picture));
    // Only the CrossTick name gives the warning sign; any other name falls to the critical one.
    const QStyle::StandardPixmap sign =
        picture == CrossTickPicture ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical;
    image.setPixmap(image.style()->standardIcon(sign).pixmap(32, 32));
}

// Keeps a reference to the run, which must outlive the window: the counts and preview mode are
// read from it and the abort flag is written to it.
class PostingExceptionsWindow : public CormiscWindow {
public:
    // An empty `beep` is replaced here, so beep_ can be called without a test. An empty
    // `printErrorLog` is kept as it is and tested before each use.
    PostingExceptionsWindow(PostingRun& run, fw::WindowEnvironment& environment, PrintErrorLogAction printErrorLog,
                            std::function<void()> beep)
        : CormiscWindow(run.session, environment, "PreviewPostingErrors"),
          run_(run),
          printErrorLog_(std::move(printErrorLog)),
          beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep))
    {
        buildControls();
        setHelpTopic("BrowsePostingErrors");
        setOkControl("?CLOSE");
        setCancelControl("");
        onAccepted("?ABORT", [this] { return abort(); });
        onAccepted("?PRINT", [this] { printLog(); });
        // The keys press the buttons instead of calling the handlers directly, so a key takes the
        // same path as a click.
        onAlertKey(fw::letterKeyCode('A'), [this] { press("?ABORT"); });
        onAlertKey(fw::letterKeyCode('C'), [this] { press("?CLOSE"); });
        onAlertKey(fw::letterKeyCode('P'), [this] { press("?PRINT"); });
    }

protected:
    fw::Level init() override
    {
        // Any level but Benign from the base ends the start here, before the list or the texts are
        // touched.
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // Without the log table there is nothing to list, so the window gives up with Notify and
        // neither starts the helpers nor beeps.
        if (!list_->openTable())
            return fw::Level::Notify;
        showTexts();
        list_->startHelpers();
        if (session().globals().GLO_AUDIBLEBEEPS != 0)
            beep_();
        return fw::Level::Benign;
    }

    void open() override { list_->open(); }

    void kill() override
    {
        // The helpers started in init stop before the base class takes the window down.
        list_->stopHelpers();
        WindowBase::kill();
    }

    // Closing the window is Abort: a run cannot go on without the user's word.
    fw::Level takeCloseRequest() override { return abort(); }

public:
    // The window as a message box of the session's message port; its answer presses the button.
    void answerByMessage()
    {
        Message message;
        message.caption = window().windowTitle().toStdString();
        message.text = messageText();
        message.icon = MessageIcon::File;
        // The message box needs the icon's name, not its pixels, which is why showPicture keeps
        // the name as a property of the label.
        message.iconFile = image_->property("picture").toString().toStdString();
        message.buttons = "&Abort|&Continue|&Print Log";
        message.defaultButton = ContinueButton;
        message.escapeButton = AbortButton; // closing the window is Abort
        for (;;) {
            // Print Log stays in the loop and asks again; the other answers press a button and
            // return. An answer that is none of the known numbers falls to Abort, so the run never
            // goes on without a clear Continue.
            switch (session().context().messages().ask(message)) {
            case ContinueButton:
                press("?CLOSE");
                return;
            case PrintLogButton:
                press("?PRINT");
                // Printing has refreshed the list, so the text is built again before the box is
                // shown once more; caption, icon and buttons stay as set above.
                message.text = messageText();
                break;
            default:
                press("?ABORT");
                return;
            }
        }
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Posting Exceptions"));
        auto* abortButton = makeButton(frame, "?ABORT", "&Abort", "Errors encountered - Abort then re-post.",
                                       "Terminate the posting process.");
        auto* continueButton = makeButton(frame, "?CLOSE", "&Continue", "Errors !   Continue for printed posting reports.",
                                          "Continue Posting (print posting reports)");
        auto* printButton = makeButton(frame, "?PRINT", "&Print Log", "Errors encountered - Print the error log.",
                                       "Print the error log only.");
        advice_ = new QWidget(&frame);
        fw::WindowBase::setEquate(*advice_, "?GROUP1");
        lineOne_ = makeText(*advice_, "?LINEONE", QString());
        auto* lineTwo = makeText(*advice_, "?STRING2",
                                 QStringLiteral("cancel the posting - OR - If you wish to view the posting reports "
                                                "press \"Continue\"."));
        auto* lineThree = makeText(*advice_, "?STRING2:5",
                                   QStringLiteral("You will be allowed to cancel the posting after the reports have "
                                                  "been processed."));
        // The list is made before the layouts, because its control is placed in the main layout
        // below.
        list_ = std::make_unique<PostingErrorsList>(*this);
        image_ = new QLabel(&frame);
        fw::WindowBase::setEquate(*image_, "?IMAGE1");
        // Picture and prompt start with these defaults and are replaced by showTexts when the
        // counts are read during init.
        showPicture(*image_, Cancel4Picture);
        prompt_ = makeText(frame, "?PROMPT1", QString::fromUtf8(DefaultPrompt));

        auto* adviceLines = new QVBoxLayout(advice_);
        adviceLines->setContentsMargins(0, 0, 0, 0);
        adviceLines->addWidget(lineOne_);
        adviceLines->addWidget(lineTwo);
        adviceLines->addWidget(lineThree);
        // Hidden explicitly until showTexts decides; messageText later relies on this state to
        // leave the advice out.
        advice_->hide();

        auto* heading = new QHBoxLayout;
        heading->addWidget(image_);
        heading->addWidget(prompt_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(abortButton);
        buttons->addStretch(1);
        buttons->addWidget(continueButton);
        buttons->addWidget(printButton);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(heading);
        layout->addWidget(&list_->control(), 1);
        layout->addWidget(advice_);
        layout->addLayout(buttons);
        frame.resize(640, 400);
    }

    // Takes both counts from the run at the moment of the call, so the texts tell the state of the
    // log when the window was started.
    void showTexts()
    {
        const PostingExceptionTexts texts = postingExceptionTexts(run_.LogErrorCount, run_.LogWarningCount);
        lineOne_->setText(QString::fromStdString(texts.lineOne));
        prompt_->setText(QString::fromStdString(texts.prompt));
        showPicture(*image_, texts.picture);
        // In a preview the advice stays hidden: a preview is rolled back in any case.
        advice_->setVisible(run_.module.PreviewMode == 0);
    }

    // These numbers follow the order of the captions in "&Abort|&Continue|&Print Log", counted
    // from 1. If a caption is moved, its number must move with it, or an answer would press the
    // wrong button.
    static constexpr int AbortButton = 1;
    static constexpr int ContinueButton = 2;
    static constexpr int PrintLogButton = 3;

    // What the window shows: the text over the list, the listed lines, and the advice when it
    // is shown; "|" between lines.
    std::string messageText()
    {
        // With prompt P, log lines a and b, and the advice shown, the result is "P|a|b||line one
        // line two|line three": the double bar leaves a blank line before the advice, and its
        // first two lines are joined because they form one sentence.
        std::string text = prompt_->text().toStdString();
        QAbstractItemModel& lines = *list_->control().model();
        // A Qt model may load its rows in portions; without this loop rowCount would cover only
        // those fetched so far and the message could lack the end of the log.
        while (lines.canFetchMore({}))
            lines.fetchMore({});
        for (int row = 0; row < lines.rowCount(); ++row)
            text += "|" + lines.index(row, 0).data().toString().toStdString();
        // isHidden tells the widget's own state, whereas isVisible would also be false while the
        // window around it is not shown.
        if (!advice_->isHidden()) {
            const auto textOf = [this](const char* equate) { return control<QLabel>(equate)->text().toStdString(); };
            text += "||" + textOf("?LINEONE") + " " + textOf("?STRING2") + "|" + textOf("?STRING2:5");
        }
        return text;
    }

    fw::Level abort()
    {
        // The flag is what tells the caller to stop; the window's cancelled response alone is not
        // passed on by PreviewPostingErrors.
        run_.abortFlag = 1;
        close(data::RequestCancelled);
        return fw::Level::Notify;
    }

    void printLog()
    {
        // The refresh below runs even when no print action was given.
        if (printErrorLog_)
            printErrorLog_();
        list_->refresh();
    }

    PostingRun& run_;
    PrintErrorLogAction printErrorLog_;
    std::function<void()> beep_;
    std::unique_ptr<PostingErrorsList> list_;
    QWidget* advice_ = nullptr;
    QLabel* lineOne_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* prompt_ = nullptr;
};

PostingExceptionsWindow& exceptionsWindow(fw::WindowBase& window)
{
    // The caller holds only a base reference, so the type is checked at run time; a different
    // window gives an exception that names its procedure.
    auto* exceptions = dynamic_cast<PostingExceptionsWindow*>(&window);
    if (exceptions == nullptr)
        throw std::logic_error(window.procedureName() + " is not the posting exceptions window");
    return *exceptions;
}

} // namespace

// Counts 2 and 1 give one error and one warning: the Cancel4 picture, the single-error advice and
// the prompt "Error and Warning". Counts 1 and 2 give no error and two warnings: the CrossTick
// picture and the plural warnings text.
PostingExceptionTexts postingExceptionTexts(int logErrorCount, int logWarningCount)
{
    // The header line counts as an error line: 1 or less means no error was logged.
    const int errors = logErrorCount > 1 ? logErrorCount - 1 : 0;
    // A negative count is treated as none.
    const int warnings = logWarningCount > 0 ? logWarningCount : 0;
    // With neither errors nor warnings these starting values are returned unchanged: no advice
    // line, the general prompt and the CrossTick picture.
    PostingExceptionTexts texts{"", DefaultPrompt, errors == 0 ? CrossTickPicture : Cancel4Picture};
    if (errors == 0) {
        if (warnings == 1) {
            texts.lineOne = "A warning was encountered that may be harmless. ---  You may press \"Abort\" to";
            texts.prompt = "The following Warning was encountered during the posting process:";
        } else if (warnings >= 2) {
            texts.lineOne = "Warnings were encountered that may be harmless. ---  You may press \"Abort\" to";
            texts.prompt = "The following Warnings were encountered during the posting process:";
        }
    } else if (errors == 1) {
        texts.lineOne = OneErrorAdvice;
        if (warnings == 0)
            texts.prompt = "The following Error was encountered during the posting process:";
        else if (warnings == 1)
            texts.prompt = "The following Error and Warning were encountered during the posting process:";
        else
            texts.prompt = "The following Error and Warnings were encountered during the posting process:";
    } else {
        // From two errors on, the advice and the prompt no longer depend on the exact number.
        texts.lineOne = ErrorsAdvice;
        if (warnings == 0)
            texts.prompt = "The following Errors were encountered during the posting process:";
        else
            texts.prompt = "The following Errors and Warnings were encountered during the posting process:";
    }
    return texts;
}

void PreviewPostingErrors(PostingRun& run, fw::WindowEnvironment& environment, const PrintErrorLogAction& printErrorLog,
                          const std::function<void()>& beep)
{
    // The window lives only for this call, and its response is dropped: the caller learns the
    // choice from the run's abort flag.
    PostingExceptionsWindow window(run, environment, printErrorLog, beep);
    window.run();
}

void answerPostingExceptionsByMessage(fw::WindowBase& window)
{
    exceptionsWindow(window).answerByMessage();
}

} // namespace corlane::cormisc
