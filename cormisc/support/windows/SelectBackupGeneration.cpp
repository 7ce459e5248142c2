// SelectBackupGeneration: the company's backup generations, newest first, one to be read.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/windows/BackupRepairs.h"
#include "framework/WindowBase.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"

#include <QBrush>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace corlane::cormisc {

namespace select_backup_generation_detail {

// Each cell is made read-only by clearing its edit flag, since the table's own edit triggers are
// left as they are. A safety backup is coloured cell by cell, so a row turns red only because
// every column passes the same flag.
QTableWidgetItem* generationCell(const std::string& text, bool safety)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (safety)
        item->setForeground(QBrush(Qt::red));
    return item;
}

// Lets the user pick one of the generations it is given and keeps a copy of the choice for the
// caller to fetch after run(). It reads no backup itself. The list must not be empty for a choice
// to be possible, which SelectBackupGeneration() sees to.
class SelectBackupGenerationWindow : public fw::WindowBase {
public:
    SelectBackupGenerationWindow(data::Session& session, fw::WindowEnvironment& environment, const std::string& title,
                                 std::vector<BackupGeneration> generations)
        : WindowBase(session, environment, SelectBackupGenerationName), generations_(std::move(generations))
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromStdString(title));
        auto* explanation = new QLabel(
            QStringLiteral("Select the backup to read. The backup is only read: nothing in it is changed."), &frame);
        explanation->setWordWrap(true);
        list_ = new QTableWidget(&frame);
        setEquate(*list_, "?List");
        list_->setColumnCount(5);
        list_->setHorizontalHeaderLabels({"Backup Date", "Backup Time", "Backup Type", "Description", "Folder"});
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setStretchLastSection(true);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?Select", "&Select", "", ""));
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(explanation);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(640, 320);
        setOkControl({});
        setCancelControl("?Cancel");
        onAccepted("?Select", [this] { chooseSelected(); });
        onAccepted("?Cancel", [this] { close(data::RequestCancelled); });
        // Goes through press() and not straight to chooseSelected(), so a double click takes the
        // same path as the Select button.
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, [this](int, int) { press("?Select"); });
    }

    // Empty until a row has been accepted with Select, so after run() it tells a choice from a
    // cancel. The reference points into the window and must be copied before the window is
    // destroyed.
    const std::optional<BackupGeneration>& chosen() const { return chosen_; }

protected:
    // Fills the table in the order of generations_, so row 2 is generations_[2]. chooseSelected()
    // relies on this match; sorting the table by a column would make it return a different backup
    // from the one highlighted.
    void open() override
    {
        list_->setRowCount(static_cast<int>(generations_.size()));
        for (std::size_t i = 0; i < generations_.size(); ++i) {
            const backup::RestoreQEntry& row = generations_[i].listed;
            const int r = static_cast<int>(i);
            // The date and time are held as numbers and go through Decimal to be formatted by
            // picture; the other columns are shown as they are.
            list_->setItem(r, 0, generationCell(format(Decimal(row.BackupDate), "@d4"), row.SafetyBackup));
            list_->setItem(r, 1, generationCell(format(Decimal(row.BackupTime), "@t7"), row.SafetyBackup));
            list_->setItem(r, 2, generationCell(row.BackupType, row.SafetyBackup));
            list_->setItem(r, 3, generationCell(row.Description, row.SafetyBackup));
            list_->setItem(r, 4, generationCell(generations_[i].source.string(), row.SafetyBackup));
        }
        // Selecting the first row lets the user press Select at once; given the list's order, that
        // is the newest backup.
        if (!generations_.empty())
            list_->selectRow(0);
    }

private:
    // Turns the current row into the chosen generation and closes.
    void chooseSelected()
    {
        const int row = list_->currentRow();
        // Without a valid current row the press does nothing and the window stays open, so
        // RequestCompleted is given only together with a filled chosen_.
        if (row < 0 || row >= static_cast<int>(generations_.size()))
            return;
        // Stored before close(), so the choice is in place when run() returns to the caller.
        chosen_ = generations_[static_cast<std::size_t>(row)];
        close(data::RequestCompleted);
    }

    std::vector<BackupGeneration> generations_;
    std::optional<BackupGeneration> chosen_;
    QTableWidget* list_ = nullptr;
};

} // namespace select_backup_generation_detail

// Returns the picked generation by value, so it outlives the window. An empty optional means
// either that there was no backup, which has been told to the user, or that the window was left
// without a choice; callers treat both as a cancel.
std::optional<BackupGeneration> SelectBackupGeneration(data::Session& session, fw::WindowEnvironment& environment,
                                                       const std::string& title)
{
    std::vector<BackupGeneration> generations = companyBackupGenerations(session);
    // An empty list is answered with a message under the caller's title, and no window is opened.
    if (generations.empty()) {
        Message none;
        none.caption = title;
        none.icon = MessageIcon::Information;
        none.text = "No backup of this company was found.";
        session.context().messages().ask(none);
        return std::nullopt;
    }
    select_backup_generation_detail::SelectBackupGenerationWindow window(session, environment, title,
                                                                         std::move(generations));
    // The response is not needed, as chosen() alone tells whether a backup was picked.
    // GLOBALRESPONSE is not set here, so the calling window's own response stands.
    window.run();
    return window.chosen();
}

} // namespace corlane::cormisc
