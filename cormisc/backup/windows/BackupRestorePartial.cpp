/*
 * Lets the user tick which files of a chosen backup are to be restored. On opening, the window
 * works out the backup's folder from the shared module, puts the restorable files into
 * RestoreFileQ and shows each with an icon for its tick. Button, double click and space bar lead
 * to one toggle, which changes the queue and draws the list anew. The ticks stay in RestoreFileQ
 * for the caller to collect, and Cancel empties that queue.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/CompanyPaths.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/RestoreRun.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QEvent>
#include <QObject>

#include <algorithm>
#include <functional>

namespace corlane::cormisc::backup {

namespace {

// The space bar on the list: the window's own action in place of the list's.
class PartialRestoreSpaceBar : public QObject {
public:
    PartialRestoreSpaceBar(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Space with Ctrl, Shift or Alt held still goes to the list; only the plain key is taken
        // over.
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        action_();
        // True ends the event here, so the list does not act on the same key press as well.
        return true;
    }

private:
    std::function<void()> action_;
};

class PartialRestoreWindow : public fw::WindowBase {
public:
    PartialRestoreWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
        : WindowBase(session, environment, "BackupRestorePartial"), module_(*context.module)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select Files to Restore"));
        list_ = new QTableWidget(&frame);
        setEquate(*list_, "?List");
        list_->setColumnCount(2);
        list_->setHorizontalHeaderLabels({"", "File Name"});
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setStretchLastSection(true);
        list_->setColumnWidth(0, 24);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        count_ = new QLabel(&frame);
        setEquate(*count_, "?RecordCount");
        auto* tag = makeButton(frame, "?TagUntag", "&Tag/Untag", "", "");
        auto* proceedButton = makeButton(frame, "?Proceed", "&Proceed", "", "");
        auto* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(count_);
        buttons->addStretch(1);
        buttons->addWidget(tag);
        buttons->addWidget(proceedButton);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(360, 420);
        setOkControl({});
        setCancelControl("?Cancel");
        onAccepted("?TagUntag", [this] { toggle(); });
        onAccepted("?Proceed", [this] { proceed(); });
        // Goes through the button, as the space bar does, so that there is one path to toggle().
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, [this](int, int) { press("?TagUntag"); });
        // The space bar ticks the row and goes on to the next; the last row stays chosen.
        list_->installEventFilter(new PartialRestoreSpaceBar(list_, [this] {
            // The row is read before the press, because toggle() rebuilds the list. With five
            // files, row 1 moves on to row 2, while row 4 gives min(5, 4) and stays at 4. Without
            // a current row, -1, nothing is selected.
            const int row = list_->currentRow();
            press("?TagUntag");
            if (row >= 0)
                list_->selectRow(std::min(row + 1, list_->rowCount() - 1));
        }));
    }

protected:
    void open() override
    {
        // RestoreQBuffer must hold the chosen backup before this window opens; its description and
        // type decide the folder and the kind of files looked for.
        const RestoreQEntry& chosen = module_.RestoreQBuffer;
        // A safety backup is known by its description and comes first, whatever the utility.
        // Otherwise BACKUPTYPE 0 takes the basic utility's folder, and another value the folder of
        // the definition highlighted in the enhanced one.
        std::string folder = chosen.Description == "Safety Backup" ? module_.SafetyBackupPath
                             : session().globals().BACKUPTYPE == 0 ? module_.BACKUPDESTINATION
                                                                   : module_.DefinitionFolder;
        folder = data::companyPathOf(session(), clip(folder)).string();
        // Emptied first, so that files and ticks from an earlier choice cannot be restored with
        // this one. New entries start unticked, with icon 1.
        module_.RestoreFileQ.clear();
        for (const std::string& file :
             restorableFiles(session(), folder, module_.BackupGeneration, chosen.BackupType == "Compressed"))
            module_.RestoreFileQ.push_back({false, 1, file});
        showList();
        if (!module_.RestoreFileQ.empty())
            list_->selectRow(0);
    }

    fw::Level takeCancelled() override
    {
        // The caller collects ticked entries from this queue after the window has closed, so files
        // ticked before Cancel must not stay in it.
        module_.RestoreFileQ.clear();
        return WindowBase::takeCancelled();
    }

private:
    void showList()
    {
        const QIcon off = window().style()->standardIcon(QStyle::SP_DialogCancelButton);
        const QIcon on = window().style()->standardIcon(QStyle::SP_DialogApplyButton);
        // List row i is queue entry i; toggle() relies on that. setItem deletes the item it
        // replaces, so repeated calls leave nothing behind.
        list_->setRowCount(static_cast<int>(module_.RestoreFileQ.size()));
        for (std::size_t i = 0; i < module_.RestoreFileQ.size(); ++i) {
            const RestoreFileQEntry& row = module_.RestoreFileQ[i];
            auto* tick = new QTableWidgetItem(row.Tagged ? on : off, QString());
            list_->setItem(static_cast<int>(i), 0, tick);
            list_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QString::fromStdString(row.FileName)));
        }
        count_->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        // Gives "0 Records", "1 Record", "2 Records".
        const std::size_t count = module_.RestoreFileQ.size();
        count_->setText(QString::fromStdString(std::to_string(count) + (count == 1 ? " Record" : " Records")));
    }

    void toggle()
    {
        const int row = list_->currentRow();
        if (row < 0 || row >= static_cast<int>(module_.RestoreFileQ.size()))
            return;
        RestoreFileQEntry& entry = module_.RestoreFileQ[static_cast<std::size_t>(row)];
        // Tagged is what proceed() and the caller test; Icon follows it, 2 for ticked and 1 for
        // not.
        entry.Tagged = !entry.Tagged;
        entry.Icon = entry.Tagged ? 2 : 1;
        showList();
        // Chosen again after the rebuild, so that the next press works on the same file.
        list_->selectRow(row);
    }

    void proceed()
    {
        const bool any = std::any_of(module_.RestoreFileQ.begin(), module_.RestoreFileQ.end(),
                                     [](const RestoreFileQEntry& e) { return e.Tagged; });
        // One tick is enough to close. With none, the window stays open after the message and the
        // user can tick a file or cancel.
        if (any) {
            close(response());
            return;
        }
        Message message;
        message.text = "Please tag at least one data file to be restored.";
        message.caption = "No Files Tagged";
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
    }

    // A reference into the shared module: ticks are written straight to the queue the caller
    // reads.
    BackupModule& module_;
    QTableWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace

void BackupRestorePartial(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    PartialRestoreWindow window(session, environment, context);
    window.run();
}

} // namespace corlane::cormisc::backup
