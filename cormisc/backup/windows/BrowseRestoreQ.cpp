/*
 * Shows the backups held in the shared RestoreQ and turns the user's pick into values of the
 * backup module. RestoreQ must be filled before the window opens, because open() copies it row by
 * row and the table row number is later used as the index into it. A confirmed pick leaves the row
 * in RestoreQBuffer, its number in BackupGeneration and the way to restore it in RestoreKind; a
 * cancel or a refused question leaves "None" there. The unattended helper at the end presses the
 * same buttons, so it follows the same path as a user.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureFailed.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QBrush>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc::backup {

namespace {

// Builds a read-only cell, in red when the row is a safety backup, to match the legend under the
// list. The item has no owner until setItem hands it to the table.
QTableWidgetItem* cell(const std::string& text, bool safety)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (safety)
        item->setForeground(QBrush(Qt::red));
    return item;
}

// Only a count of 1 takes the singular: 0 gives "0 Records", 1 gives "1 Record".
std::string countText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " Record" : " Records");
}

class BrowseRestoreWindow : public fw::WindowBase {
public:
    BrowseRestoreWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
        : WindowBase(session, environment, "BrowseRestoreQ"), module_(*context.module)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Backup to Restore"));
        auto* explanation = new QLabel(
            QStringLiteral("The following backups have been found in the Restore Source directory.  Please select "
                           "the desired backup set to be restored."),
            &frame);
        explanation->setWordWrap(true);
        list_ = new QTableWidget(&frame);
        setEquate(*list_, "?List");
        list_->setColumnCount(4);
        list_->setHorizontalHeaderLabels({"Backup Date", "Backup Time", "Backup Type", "Description"});
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setStretchLastSection(true);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        count_ = new QLabel(&frame);
        setEquate(*count_, "?RecordCount");
        auto* legend = new QHBoxLayout;
        legend->addWidget(new QLabel(QStringLiteral("Backups displayed in "), &frame));
        auto* red = new QLabel(QStringLiteral("RED"), &frame);
        red->setStyleSheet(QStringLiteral("color: red"));
        legend->addWidget(red);
        legend->addWidget(new QLabel(QStringLiteral("are safety backups stored in a separate directory."), &frame));
        legend->addStretch(1);
        auto* restore = makeButton(frame, "?Restore", "Restore Highlighted Backup", "", "");
        auto* cancel = makeButton(frame, "?Cancel", "Cancel", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(count_);
        buttons->addStretch(1);
        buttons->addWidget(restore);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(explanation);
        layout->addWidget(list_, 1);
        layout->addLayout(legend);
        layout->addLayout(buttons);
        frame.resize(560, 320);
        setOkControl({});
        setCancelControl("?Cancel");
        // The button does not close the window by itself; chooseSelected() does so once the
        // question is answered with yes.
        onAccepted("?Restore", [this] { chooseSelected(); });
        // A double click goes through the button, so it meets the same confirmation as a press on
        // Restore.
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, [this](int, int) { press("?Restore"); });
    }

protected:
    void open() override
    {
        // Row i of the table shows entry i of RestoreQ. Sorting or filtering the table alone would
        // break this, and chooseSelected() would then restore a different backup from the one
        // highlighted.
        list_->setRowCount(static_cast<int>(module_.RestoreQ.size()));
        for (std::size_t i = 0; i < module_.RestoreQ.size(); ++i) {
            const RestoreQEntry& row = module_.RestoreQ[i];
            const int r = static_cast<int>(i);
            list_->setItem(r, 0, cell(format(Decimal(row.BackupDate), "@d4"), row.SafetyBackup));
            list_->setItem(r, 1, cell(format(Decimal(row.BackupTime), "@t7"), row.SafetyBackup));
            list_->setItem(r, 2, cell(row.BackupType, row.SafetyBackup));
            list_->setItem(r, 3, cell(row.Description, row.SafetyBackup));
        }
        // The first row starts selected, so Restore has a row to work on without a click. The
        // unattended choice counts on this: it takes row 0 as the newest backup, so RestoreQ has
        // to arrive with the newest first.
        if (!module_.RestoreQ.empty())
            list_->selectRow(0);
        // The count is filled in either way but shown only when the user's record counts are
        // switched on.
        count_->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        count_->setText(QString::fromStdString(countText(module_.RestoreQ.size())));
    }

    // Sets "None" so that a "Zip" or "Regular" left from an earlier choice is not taken for the
    // result of this one.
    fw::Level takeCancelled() override
    {
        module_.RestoreKind = "None";
        return WindowBase::takeCancelled();
    }

private:
    // Confirms the highlighted row and publishes it to the module. It returns with the window
    // still open when there is no row or the answer is no.
    void chooseSelected()
    {
        // currentRow() is -1 when no row is current, as with an empty list.
        const int row = list_->currentRow();
        if (row < 0 || row >= static_cast<int>(module_.RestoreQ.size()))
            return;
        const RestoreQEntry& chosen = module_.RestoreQ[static_cast<std::size_t>(row)];
        // The row is copied before the question is asked, so RestoreQBuffer holds the last row
        // tried even when the user then says no. RestoreKind tells whether the choice stands.
        module_.RestoreQBuffer = chosen;
        Message question;
        question.text = "You have selected to restore data files which were last modified on " +
                        clip(format(Decimal(chosen.BackupDate), "@D4")) + " at " +
                        clip(format(Decimal(chosen.BackupTime), "@T3")) +
                        ".|Are you sure you want to restore this data at this time?";
        question.caption = "Confirm Data Restore";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Button 2 is No. It is both the default and the escape answer, so a restore needs a
        // deliberate Yes.
        question.defaultButton = 2;
        question.escapeButton = 2;
        // Answers count from 1 in the order of the button text, so 1 is Yes. After any other
        // answer the list stays up for another pick.
        if (session().context().messages().ask(question) != 1) {
            module_.RestoreKind = "None";
            return;
        }
        // For example, a "Compressed" row of generation 3 leaves BackupGeneration 3 and
        // RestoreKind "Zip".
        module_.BackupGeneration = chosen.Generation;
        if (chosen.BackupType == "Compressed")
            module_.RestoreKind = "Zip";
        else if (chosen.BackupType == "Uncompressed")
            module_.RestoreKind = "Regular";
        close(response());
    }

    BackupModule& module_;
    QTableWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace

void BrowseRestoreQ(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    BrowseRestoreWindow window(session, environment, context);
    window.run();
}

// Works on a window that has already opened, since open() fills the list and selects the row that
// is restored here.
void chooseNewestBackupUnattended(fw::WindowBase& window)
{
    // closing() is the test of success: chooseSelected() closes the window only after a confirmed
    // choice.
    window.press("?Restore");
    if (window.closing())
        return;
    // Nothing was found to restore, or the restore was not confirmed: the window waits for a
    // user's other choice, and a caller by name has none to give.
    auto* list = window.control<QTableWidget>("?List");
    // Read before Cancel is pressed, while the list still stands, to tell an empty list from a
    // refused question.
    const bool empty = list == nullptr || list->rowCount() == 0;
    // Cancelling first sets RestoreKind to "None" and ends the window; the exception then carries
    // the reason to the caller.
    window.press("?Cancel");
    throw fw::ProcedureFailed(empty ? "no backup was found in the restore source folder"
                                    : "the restore of the newest backup was not confirmed");
}

} // namespace corlane::cormisc::backup
