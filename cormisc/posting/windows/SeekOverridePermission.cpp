/*
 * Shows the authorization window over two objects the caller owns: the credentials, which prefill
 * the user ID and receive what was typed, and the override state, which receives the way out. The
 * constructor builds the controls and ties OK and Abort to pressed_, init() loads the texts and
 * the list, and kill() hands the results back as the window closes. The caller therefore finds its
 * answers in the two references once run() has returned.
 */
#include "cormisc/posting/windows/SeekOverridePermission.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

QLabel* makePrompt(QWidget& frame, const char* equate, const char* text)
{
    auto* prompt = new QLabel(QString::fromUtf8(text), &frame);
    fw::WindowBase::setEquate(*prompt, equate);
    return prompt;
}

QLineEdit* makeEntry(QWidget& frame, const char* equate, int width)
{
    auto* entry = new QLineEdit(&frame);
    fw::WindowBase::setEquate(*entry, equate);
    entry->setMaxLength(width);
    return entry;
}

class AuthorizationWindow : public CormiscWindow {
public:
    AuthorizationWindow(data::Session& session, fw::WindowEnvironment& environment, OverrideCredentials& credentials,
                        std::uint8_t& overrideState)
        : CormiscWindow(session, environment, "SeekOverridePermission"),
          credentials_(credentials),
          overrideState_(overrideState)
    {
        // The controls come first: init() and kill() use the widget pointers without a null check.
        buildControls();
        setOkControl("?OK");
        setCancelControl("?CANCEL");
        onAccepted("?OK", [this] { pressed_ = true; });
        // Abort counts as pressed, so that kill() leaves Aborted standing; with pressed_ still
        // false it would overwrite it with Cancelled.
        onAccepted("?ABORT", [this] {
            pressed_ = true;
            overrideState_ = OverrideWindow::Aborted;
            return takeCancelled();
        });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // Cleared before the user can act, so that closing without OK or Abort reads as a cancel.
        pressed_ = false;
        message_->setText(QString::fromStdString(overrideExplanation(session())));
        userId_->setText(QString::fromStdString(credentials_.OVERRIDE_UN.str()));
        fillList();
        keys().addException("?LIST1");
        return fw::Level::Benign;
    }

    void kill() override
    {
        // Written back whichever way the window closes, so that an ID typed before Cancel also
        // prefills the next opening with the same credentials.
        credentials_.OVERRIDE_UN = userId_->text().toStdString();
        if (pressed_ && response() == data::RequestCompleted)
            credentials_.OVERRIDE_PW = password_->text().toStdString();
        // The password typed leaves the window only through OK, and never stays in it.
        password_->clear();
        // pressed_ is still false when neither OK nor Abort was taken, as after Esc.
        if (!pressed_)
            overrideState_ = OverrideWindow::Cancelled;
        WindowBase::kill();
    }

    // Esc and the close box answer as Cancel does, also while the posting run is in progress.
    fw::Level takeCloseRequest() override { return takeCancelled(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Authorization Required"));
        message_ = makePrompt(frame, "?MESSAGETEXT", "");
        message_->setWordWrap(true);
        list_ = new QListWidget(&frame);
        setEquate(*list_, "?LIST1");
        auto* userPrompt = makePrompt(frame, "?OVERRIDE_UN:PROMPT", "User ID");
        // A default OverrideCredentials is made just to ask the field its width, so the entry
        // accepts no more characters than the field holds.
        userId_ = makeEntry(frame, "?OVERRIDE_UN", OverrideCredentials{}.OVERRIDE_UN.width());
        auto* passwordPrompt = makePrompt(frame, "?OVERRIDE_PW:PROMPT", "Password");
        password_ = makeEntry(frame, "?OVERRIDE_PW", OverrideCredentials{}.OVERRIDE_PW.width());
        password_->setEchoMode(QLineEdit::Password);
        auto* ok = makeButton(frame, "?OK", "&OK", "Accept operation", "Accept Operation");
        ok->setDefault(true);
        auto* cancel = makeButton(frame, "?CANCEL", "&Cancel", "Cancel Operation", "Cancel Operation");
        auto* abortButton = makeButton(frame, "?ABORT", "&Abort", "Cancel Operation", "Cancel Operation");

        auto* entries = new QGridLayout;
        entries->addWidget(userPrompt, 0, 0);
        entries->addWidget(userId_, 0, 1);
        entries->addWidget(passwordPrompt, 1, 0);
        entries->addWidget(password_, 1, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(abortButton);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(message_);
        layout->addWidget(list_, 1);
        layout->addLayout(entries);
        layout->addLayout(buttons);
    }

    void fillList()
    {
        list_->clear();
        // The rows carry only display names and no handler is tied to them: choosing one does not
        // fill in the user ID, which has to be typed.
        for (const AuthorizedUser& user : authorizedUsers(session()))
            list_->addItem(QString::fromStdString(user.displayName));
        if (list_->count() > 0)
            list_->setCurrentRow(0);
    }

    // Both references are kept, not copied, so the caller's objects must outlive the window.
    OverrideCredentials& credentials_;
    std::uint8_t& overrideState_;
    bool pressed_ = false;
    // Created with the frame as their parent, so Qt deletes them with it; these pointers do not
    // own.
    QLabel* message_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* userId_ = nullptr;
    QLineEdit* password_ = nullptr;
};

} // namespace

void SeekOverridePermission(data::Session& session, fw::WindowEnvironment& environment,
                            OverrideCredentials& credentials, std::uint8_t& overrideState)
{
    AuthorizationWindow window(session, environment, credentials, overrideState);
    window.run();
}

} // namespace corlane::cormisc
