/*
 * Offers a data backup before a posting and runs the utility the site uses, in backup mode, when
 * the user accepts. Skipping is the window's cancel and starts nothing. Both ways end in kill(),
 * where a ticked box is saved, so the tick counts whether or not a backup was made. The caller
 * gets no result back.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/backup/BackupRights.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace corlane::cormisc::backup {

namespace {

class PrePostBackupWindow : public fw::WindowBase {
public:
    PrePostBackupWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
        : WindowBase(session, environment, "PrePostBackup"), context_(context)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Backup Data Files?"));
        auto* picture = new QLabel(&frame);
        setEquate(*picture, "?Picture");
        picture->setPixmap(frame.style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
        auto* question = new QLabel(
            QStringLiteral("Would you like to perform a data backup before proceeding with this posting?"), &frame);
        setEquate(*question, "?Question");
        question->setWordWrap(true);
        dontPrompt_ = new QCheckBox(QStringLiteral("Don't prompt for pre-posting backups in the future"), &frame);
        setEquate(*dontPrompt_, "?DontPrompt");
        auto* backup = makeButton(frame, "?BackupNow", "&Backup Now", "", "");
        auto* skip = makeButton(frame, "?SkipBackup", "&Skip Backup", "", "");
        auto* top = new QHBoxLayout;
        top->addWidget(picture);
        top->addWidget(question, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(backup);
        buttons->addWidget(skip);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(dontPrompt_);
        layout->addLayout(buttons);
        frame.resize(420, 150);
        setOkControl({});
        // Makes leaving the window by its cancel the same as skipping the backup.
        setCancelControl("?SkipBackup");
        onAccepted("?BackupNow", [this] {
            // Set before the call, because the utility reads JOBFIELD to choose its mode; an "R"
            // left there would open it for a restore. The value stays "B" afterwards.
            this->session().globals().JOBFIELD = "B";
            // BACKUPTYPE 0 means the basic utility, any other value the enhanced one.
            context_.registry->call(this->session().globals().BACKUPTYPE != 0 ? "BackupEnhanced" : "BackupBasic",
                                    this->session(), this->environment());
            // Reached once the utility has returned, so the posting's caller does not go on while
            // the backup is still running.
            close(response());
        });
    }

protected:
    // Saves the "don't prompt" choice on the way out. The tick is tested first, so with an empty
    // box the user's record is not touched.
    void kill() override
    {
        // Whichever way the window closes, a ticked box switches the offer off.
        if (dontPrompt_->isChecked() && !stopPrePostBackupOffer(session())) {
            // Reached only when the box is ticked and the save failed. The session's error text is
            // shown and the window still closes; the failure does not hold up the posting.
            Message message;
            message.text = session().errorText() + " Saving UserFile";
            session().context().messages().ask(message);
        }
        // The base class finishes last, after the check box has been read, and runs whether or not
        // the save worked.
        WindowBase::kill();
    }

private:
    // Kept as a copy for the button's handler, which runs long after the constructor has returned.
    // The registry it points to must be set and must outlive the window.
    BackupContext context_;
    QCheckBox* dontPrompt_ = nullptr;
};

} // namespace

void PrePostBackup(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    PrePostBackupWindow window(session, environment, context);
    window.run();
}

} // namespace corlane::cormisc::backup
