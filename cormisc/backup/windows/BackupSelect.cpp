/*
 * Asks whether to back up or restore and opens the matching utility. The choice travels in
 * globals: JOBFIELD carries the action and BACKUPTYPE picks the enhanced or the basic utility,
 * which is called by name through the registry. When that call returns, this window closes too, so
 * each opening serves one choice.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/backup/BackupRights.h"
#include "cormisc/backup/RestoredSettings.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc::backup {

namespace {

class BackupSelectWindow : public fw::WindowBase {
public:
    BackupSelectWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
        : WindowBase(session, environment, "BackupSelect"), context_(context)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Backup or Restore"));
        backup_ = makeButton(frame, "?BackupButton", "&Backup Data Files", "", "");
        restore_ = makeButton(frame, "?RestoreButton", "&Restore Data Files", "", "");
        auto* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(backup_);
        layout->addWidget(restore_);
        layout->addWidget(cancel);
        setOkControl({});
        onAccepted("?BackupButton", [this] { openUtility("B"); });
        onAccepted("?RestoreButton", [this] {
            // Set before openUtility, which comes back only after the utility's window has closed.
            this->session().globals().TIMERBYTE = TimerBeforeRestore;
            openUtility("R");
        });
    }

protected:
    void open() override
    {
        const BackupRights rights = readBackupRights(session());
        if (!rights.found) {
            Message message;
            message.text = rights.errorText + " Getting User";
            session().context().messages().ask(message);
            return;
        }
        // The utility tests the same rights again in its init, since it can also be opened without
        // this window.
        backup_->setEnabled(rights.allowBackup);
        restore_->setEnabled(rights.allowRestore);
    }

private:
    void openUtility(const char* action)
    {
        // Must be set before the call: the utility reads it once, in its constructor, where "R"
        // means restore and other text means backup.
        session().globals().JOBFIELD = action;
        context_.registry->call(session().globals().BACKUPTYPE != 0 ? "BackupEnhanced" : "BackupBasic", session(),
                                environment());
        close(response());
    }

    BackupContext context_;
    QPushButton* backup_ = nullptr;
    QPushButton* restore_ = nullptr;
};

} // namespace

void BackupSelect(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    BackupSelectWindow window(session, environment, context);
    window.run();
}

} // namespace corlane::cormisc::backup
