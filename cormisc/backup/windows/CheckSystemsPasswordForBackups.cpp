/*
 * Asks for a password and, when the gate opens, runs the partial restore by name through the
 * registry. MaintenanceGate makes the decision from the session's date and clock and the stored
 * dealer password; the window only acts on its answer. An answer is Open, Closed or TryAgain, and
 * only TryAgain keeps the window up.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/backup/MaintenanceGate.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace corlane::cormisc::backup {

namespace {

// Reads the stored value from CNSetup.ini in the INIPATH folder. The path is clipped before the
// file name is joined to it, as padding would otherwise become part of the folder name.
std::string dealerHashOf(const data::Globals& globals)
{
    const IniFile setup(std::filesystem::path(clip(globals.INIPATH.str())) / "CNSetup.ini");
    return storedDealerPassword(setup);
}

class GateWindow : public fw::WindowBase {
public:
    GateWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
        : WindowBase(session, environment, "CheckSystemsPasswordForBackups"), context_(context),
          gate_(session.context().today(), session.context().clock(), dealerHashOf(session.globals()))
    {
        QDialog& frame = window();
        // The gate is built in the initializer list, so it can already supply the title here. The
        // setup file is read at that time too, once for the window and not again for each try.
        frame.setWindowTitle(QString::fromStdString(gate_.title()));
        auto* explanation = new QLabel(
            QStringLiteral("This option will allow the user to restore only selected files from the backup. The "
                           "procedure can only be completed with the help of a Darnmoor Software Support "
                           "Technician. Please contact your Darnmoor Software support group for assistance."),
            &frame);
        setEquate(*explanation, "?Explanation");
        explanation->setWordWrap(true);
        auto* prompt = new QLabel(QStringLiteral("Password"), &frame);
        password_ = new QLineEdit(&frame);
        setEquate(*password_, "?Password");
        password_->setMaxLength(static_cast<int>(DealerPasswordWidth));
        password_->setEchoMode(QLineEdit::Password);
        prompt->setBuddy(password_);
        auto* ok = makeButton(frame, "?OK", "OK", "", "");
        auto* cancel = makeButton(frame, "?Cancel", "Cancel", "", "");
        auto* entry = new QHBoxLayout;
        entry->addWidget(prompt);
        entry->addWidget(password_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(explanation);
        layout->addLayout(entry);
        layout->addLayout(buttons);
        frame.resize(420, 170);
        // An accepted OK must not end the window by itself, since a wrong password leaves it open;
        // tryPassword() closes it where needed.
        setOkControl({});
        onAccepted("?OK", [this] { tryPassword(); });
    }

private:
    void tryPassword()
    {
        std::string typed = password_->text().toStdString();
        const GateAnswer answer = gate_.tryPassword(typed);
        // Cleared whatever the answer, and before the partial restore is called, so the entry is
        // empty while that window is up and ready for the next try.
        password_->clear();
        switch (answer) {
        case GateAnswer::Open:
            // The gate window closes only after this call returns.
            context_.registry->call("BackupRestorePartial", session(), environment());
            close(response());
            break;
        // The gate takes no more tries: the window ends without calling the partial restore.
        case GateAnswer::Closed:
            close(response());
            break;
        case GateAnswer::TryAgain:
            if (session().globals().GLO_AUDIBLEBEEPS != 0)
                QApplication::beep();
            // The beep depends on the user's setting, but the focus goes back to the empty entry
            // either way.
            password_->setFocus();
            break;
        }
    }

    // A copy of the context, whose registry pointer is not owned: it must be set and must outlive
    // the window, because it is used without a null test.
    BackupContext context_;
    MaintenanceGate gate_;
    QLineEdit* password_ = nullptr;
};

} // namespace

void CheckSystemsPasswordForBackups(data::Session& session, fw::WindowEnvironment& environment,
                                    const BackupContext& context)
{
    GateWindow window(session, environment, context);
    window.run();
}

} // namespace corlane::cormisc::backup
