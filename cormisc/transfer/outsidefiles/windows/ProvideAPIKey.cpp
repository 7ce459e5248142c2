#include "cormisc/transfer/outsidefiles/windows/ProvideAPIKey.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/transfer/outsidefiles/VidarorSettings.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace corlane::cormisc {

namespace {

class ProvideAPIKeyWindow : public CormiscWindow {
public:
    ProvideAPIKeyWindow(data::Session& session, fw::WindowEnvironment& environment, VidarorModule& module)
        : CormiscWindow(session, environment, "ProvideAPIKey"), module_(module)
    {
        buildControls();
        onAccepted("?OK", [this] {
            takeControls();
            if (!writeVidarorApiKey(vidarorSettingsFile(this->session()), module_.apiKey, mailPasswordKeyFile()))
                tellNotStored();
            close(data::RequestCompleted);
            return fw::Level::Notify;
        });
        onAccepted("?Cancel", [this] { takeControls(); });
    }

protected:
    fw::Level takeCloseRequest() override
    {
        takeControls();
        return CormiscWindow::takeCloseRequest();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("API Key Entry"));
        auto* prompt =
            new QLabel(QStringLiteral("Please copy the API Key value provided by vidaroR and paste it here ..."), &frame);
        // The key is a secret: its entry shows it masked (a pasted key needs no second line).
        key_ = new QLineEdit(QString::fromStdString(module_.apiKey), &frame);
        setEquate(*key_, "?MOD:APIKEY");
        key_->setMaxLength(260);
        key_->setEchoMode(QLineEdit::Password);
        auto* cardPrompt = new QLabel(QStringLiteral("Incentive Template Name"), &frame);
        card_ = new QLineEdit(QString::fromStdString(module_.compCard), &frame);
        setEquate(*card_, "?MOD:CompCard");
        card_->setMaxLength(30);
        auto* card = new QHBoxLayout;
        card->addWidget(cardPrompt);
        card->addWidget(card_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "Store the key", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(key_);
        layout->addStretch(1);
        layout->addLayout(card);
        layout->addLayout(buttons);
        frame.resize(460, 140);
    }

    // A key pasted with the line break after it is the key without it.
    void takeControls()
    {
        std::string key = key_->text().toStdString();
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r'))
            key.pop_back();
        module_.apiKey = clip(key).substr(0, 260);
        module_.compCard = card_->text().toStdString();
    }

    void tellNotStored()
    {
        Message message;
        message.text = "The API key could not be stored in " + vidarorSettingsFile(session()) + ".";
        message.caption = "API Key Entry";
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    VidarorModule& module_;
    QLineEdit* key_ = nullptr;
    QLineEdit* card_ = nullptr;
};

} // namespace

std::string vidarorSettingsFile(data::Session& session)
{
    return (std::filesystem::path(clip(session.globals().INIPATH.str())) / "Corlane.ini").string();
}

void ProvideAPIKey(data::Session& session, fw::WindowEnvironment& environment, VidarorModule& module)
{
    ProvideAPIKeyWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
