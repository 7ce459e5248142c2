/*
 * Lets the user choose between his own mail server and his default e-mail program, and edit the
 * server's settings. The settings are read once when the window is made and kept unchanged in
 * loaded_, which fills the fields and serves as the base for saving. Changes stay in the controls
 * until the window is completed; takeCompleted then writes them with the same key file they were
 * read with. The two radio buttons decide whether the server's fields are visible.
 */
#include "cormisc/organiser/windows/SetupEmailMessage.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/UserMailSettings.h"
#include "runtime/MessagePort.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

QString settingsText(const std::string& text) { return QString::fromStdString(text); }
std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

class SetupEmailMessageWindow : public CormiscWindow {
public:
    // The parameter keyFile has been moved from by the time the settings are read, so the read
    // uses the member. This needs keyFile_ to be declared before loaded_, because members are set
    // up in the order of their declaration.
    SetupEmailMessageWindow(data::Session& session, fw::WindowEnvironment& environment,
                            std::filesystem::path keyFile)
        : CormiscWindow(session, environment, SetupEmailMessageName), keyFile_(std::move(keyFile)),
          loaded_(readUserMailSettings(session, keyFile_))
    {
        // The controls and their signal come first, since showLoaded writes into them.
        buildControls();
        showLoaded();
        setOkControl("?OK");
        // The servers and users typed before are offered as the user types.
        serverHistory_ = std::make_unique<AutoEntryField>(*this, *server_, SetupEmailMessageName);
        authUserHistory_ = std::make_unique<AutoEntryField>(*this, *authUser_, SetupEmailMessageName);
    }

protected:
    // Remembers the typed server and user, then saves the settings. A failed write is shown to the
    // user, and the base class completes the window in either case.
    fw::Level takeCompleted() override
    {
        serverHistory_->remember();
        authUserHistory_->remember();
        // Starting from a copy of the loaded settings keeps the values this window does not show,
        // such as the user's name, as they were read.
        UserMailSettings settings = loaded_;
        // The server's fields below are saved for both choices, even when they are hidden.
        settings.serverType = user_->isChecked() ? "User" : "None";
        settings.server = text(server_);
        // The validator keeps the number within 0 to 65535, so the cast loses nothing. An empty
        // field gives 0, which showLoadedServer turns back into an empty field.
        settings.port = static_cast<std::uint16_t>(port_->text().toUInt());
        settings.authUser = text(authUser_);
        settings.password = text(password_);
        // The chosen text is split into the two stored values ssl and tls; encryptionMethodOf
        // makes the way back when the window opens.
        encryptionPairOf(encryption_->currentText().toStdString(), settings.ssl, settings.tls);
        if (const int code = writeUserMailSettings(session(), settings, keyFile_); code != data::ErrorCode::Ok) {
            Message message;
            message.text = std::string(data::errorText(code)) + " Saving UserFile";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
        }
        return CormiscWindow::takeCompleted();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Server Information"));
        // Both radio buttons have the same parent, so Qt lets only one of them be checked at a
        // time.
        user_ = new QRadioButton(QStringLiteral("Send messages using your email server"), &frame);
        user_->setObjectName(QStringLiteral("MOD:EMAILSERVERTYPE:User"));
        none_ = new QRadioButton(QStringLiteral("Send messages using your default email program"), &frame);
        none_->setObjectName(QStringLiteral("MOD:EMAILSERVERTYPE:None"));

        group_ = new QGroupBox(&frame);
        setEquate(*group_, "?EMAILGROUP");
        server_ = new QLineEdit(group_);
        setEquate(*server_, "?MOD:EMAILSERVER");
        server_->setMaxLength(80);
        port_ = new QLineEdit(group_);
        setEquate(*port_, "?MOD:EMAILPORT");
        port_->setMaxLength(6);
        port_->setValidator(new QIntValidator(0, 65535, port_));
        encryption_ = new QComboBox(group_);
        setEquate(*encryption_, "?LOC:ENCRYPTIONMETHOD");
        // These texts must match those that encryptionMethodOf returns and encryptionPairOf reads.
        // In a list that cannot be edited, setCurrentText leaves the selection alone when no entry
        // matches.
        encryption_->addItems({QStringLiteral("None"), QStringLiteral("Use SSL"), QStringLiteral("Use TLS")});
        authUser_ = new QLineEdit(group_);
        setEquate(*authUser_, "?EMAILAUTHUSER");
        authUser_->setMaxLength(60);
        password_ = new QLineEdit(group_);
        setEquate(*password_, "?EMAILAUTHPASSWORD");
        password_->setMaxLength(60);
        // Hides the characters on the screen only; text() still gives the password as typed.
        password_->setEchoMode(QLineEdit::Password);

        auto* fields = new QFormLayout(group_);
        fields->addRow(QStringLiteral("Outgoing Mail Server"), server_);
        fields->addRow(QStringLiteral("Port (usually 25)"), port_);
        fields->addRow(QStringLiteral("Encryption Method"), encryption_);
        fields->addRow(new QLabel(QStringLiteral("If authentication is required, fill these fields"), group_));
        fields->addRow(QStringLiteral("Email Address"), authUser_);
        fields->addRow(QStringLiteral("Password"), password_);

        QPushButton* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(user_);
        layout->addWidget(none_);
        layout->addWidget(group_);
        layout->addLayout(buttons);
        frame.resize(440, 300);

        // Back to the own server: its fields show again what they held when the window opened.
        QObject::connect(user_, &QRadioButton::toggled, &frame, [this](bool on) {
            if (on)
                showLoadedServer();
            // The signal comes for both directions, so this one connection also hides the fields
            // when the other button is chosen.
            group_->setVisible(on);
        });
    }

    // Fills the fields and sets their visibility itself, without relying on the toggled signal. A
    // new radio button is unchecked, so with any stored type but "User" user_ never changes, no
    // signal comes, and the group would stay visible.
    void showLoaded()
    {
        const bool own = loaded_.serverType == "User";
        (own ? user_ : none_)->setChecked(true);
        showLoadedServer();
        group_->setVisible(own);
    }

    // Used at the start and each time the user returns to his own server, which discards what he
    // typed in these fields in between. Port 0 stands for no port and is shown as an empty field,
    // while 25 is shown as "25".
    void showLoadedServer()
    {
        server_->setText(settingsText(loaded_.server));
        port_->setText(loaded_.port == 0 ? QString() : QString::number(loaded_.port));
        encryption_->setCurrentText(settingsText(encryptionMethodOf(loaded_.ssl, loaded_.tls)));
        authUser_->setText(settingsText(loaded_.authUser));
        password_->setText(settingsText(loaded_.password));
    }

    std::filesystem::path keyFile_;
    // Not changed after the constructor, so it holds what was stored when the window opened.
    UserMailSettings loaded_;
    QRadioButton* user_ = nullptr;
    QRadioButton* none_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLineEdit* server_ = nullptr;
    QLineEdit* port_ = nullptr;
    QComboBox* encryption_ = nullptr;
    QLineEdit* authUser_ = nullptr;
    QLineEdit* password_ = nullptr;
    // Made after the fields they watch, and asked to remember their values only when the window is
    // completed.
    std::unique_ptr<AutoEntryField> serverHistory_;
    std::unique_ptr<AutoEntryField> authUserHistory_;
};

} // namespace

void SetupEmailMessage(data::Session& session, fw::WindowEnvironment& environment,
                       const std::filesystem::path& keyFile)
{
    SetupEmailMessageWindow window(session, environment, keyFile);
    window.run();
}

// The usual way in, with the default key file for the mail password.
void SetupEmailMessage(data::Session& session, fw::WindowEnvironment& environment)
{
    SetupEmailMessage(session, environment, mailPasswordKeyFile());
}

} // namespace corlane::cormisc
