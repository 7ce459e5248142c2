/*
 * Lets the user tag check postings and writes the reconciliation file for them, or exports without
 * a window when postings are already tagged in the session's queue. In the window, the rows vector
 * is the truth about the tags and the table only mirrors it, row for row. Ticking a kind of check
 * reads the vector anew, tagging changes one entry and its box, and exporting hands the whole
 * vector on and redraws the boxes. The kinds the user may see are settled before the window is
 * built and limit every fill.
 */
#include "cormisc/transfer/outsidefiles/windows/ExportAccountReconciliation.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/outsidefiles/CheckPostingList.h"
#include "cormisc/transfer/outsidefiles/ReconciliationExport.h"
#include "cormisc/transfer/outsidefiles/ReconciliationExportCall.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace {

// One header for each of the eight columns, in the order of the cells in showRow(); the first is
// blank because that column holds the tag box. A new column has to be added here, in showRow() and
// in the counts of 8.
const char* const ExportReconciliationHeaders[] = {"", "Date", "Time", "Journal ID", "# of Checks",
                                                   "Check # Range", "Account", "Description"};

// Works on the kinds of check it is given and does not look up the user's rights itself, so it
// must be built with the result of reconciliationExportKinds().
class ExportAccountReconciliationWindow : public CormiscWindow {
public:
    ExportAccountReconciliationWindow(data::Session& session, fw::WindowEnvironment& environment,
                                      const fw::ProcedureRegistry& registry, const CheckPostingKinds& kinds)
        : CormiscWindow(session, environment, "ExportAccountReconciliation"), registry_(registry), kinds_(kinds)
    {
        // The controls have to exist before the handlers below are attached to them by name. The
        // check boxes get their first state in here too, before a handler could answer with a
        // refill.
        buildControls();
        setHelpPage("AP_Export_Reconciliation_File.htm");
        setOkControl("?CLOSE");
        setCancelControl("");
        onAccepted("?CLOSE", [this] { this->close(data::RequestCompleted); });
        onAccepted("?TAGUNTAG", [this] { toggleHighlighted(); });
        onAccepted("?EXPORT", [this] { exportTagged(); });
        // `this->` is required: the constructor's parameters have the same names and are not
        // captured, and they would hide the member functions.
        onAccepted("?SETUP", [this] { registry_.call("BrowseAccountReconciliation", this->session(), this->environment()); });
        onAccepted("?LOC:INCLUDEAP", [this] { refill(); });
        onAccepted("?LOC:INCLUDEPR", [this] { refill(); });
    }

protected:
    void open() override
    {
        // The first fill waits for the base class to open the window; the constructor leaves the
        // table empty.
        WindowBase::open();
        refill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Create Check Reconciliation File"));
        list_ = new QTableWidget(0, 8, &frame);
        setEquate(*list_, "?POSTINGLIST");
        QStringList headers;
        for (const char* header : ExportReconciliationHeaders)
            headers << QString::fromUtf8(header);
        list_->setHorizontalHeaderLabels(headers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setStretchLastSection(true);
        list_->setColumnWidth(0, 28);
        // Only a click in the tag column changes the tag; a click elsewhere in the row just
        // highlights it. The list is also the context object, so the connection ends with it.
        QObject::connect(list_, &QTableWidget::cellClicked, list_, [this](int row, int column) {
            if (column == 0)
                toggle(row);
        });
        includeAP_ = new QCheckBox(QStringLiteral("Accounts Payable Checks"), &frame);
        setEquate(*includeAP_, "?LOC:INCLUDEAP");
        includeAP_->setChecked(kinds_.payables);
        includePR_ = new QCheckBox(QStringLiteral("Payroll Checks"), &frame);
        setEquate(*includePR_, "?LOC:INCLUDEPR");
        includePR_->setChecked(kinds_.payroll);
        // Only a user with both rights chooses; the other sees the checks of his one right.
        const bool both = kinds_.payables && kinds_.payroll;
        // A hidden box keeps the state of its right, so refill() can read both boxes without a
        // separate case for a user with one right.
        includeAP_->setVisible(both);
        includePR_->setVisible(both);
        count_ = new QLabel(&frame);
        setEquate(*count_, "?LOC:RECORDCOUNTDISPLAY");
        // The label is only hidden when record counts are switched off; refill() still sets its
        // text.
        count_->setVisible(session().globals().GLO_RECORDCOUNTS != 0);

        auto* options = new QHBoxLayout;
        options->addWidget(includeAP_);
        options->addWidget(includePR_);
        options->addStretch(1);
        options->addWidget(count_);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?TAGUNTAG", "&Tag/Untag", "Tag or untag the highlighted posting", ""));
        buttons->addWidget(makeButton(frame, "?SETUP", "&Setup", "Set up the file layouts", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?EXPORT", "&Export", "Write the file for the tagged postings", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(options);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(760, 360);
    }

    // Changing a check box lists the postings again; the tags are lost.
    void refill()
    {
        CheckPostingKinds kinds;
        // A kind is listed only when the user has the right and its box is ticked. With payables
        // alone, the payroll box is hidden and unticked, and payroll stays false on both counts.
        kinds.payables = kinds_.payables && includeAP_->isChecked();
        kinds.payroll = kinds_.payroll && includePR_->isChecked();
        rows_ = fillCheckPostingList(session(), kinds);
        // The row count must follow the new vector before the rows are shown, since setItem()
        // needs its row to exist.
        list_->setRowCount(static_cast<int>(rows_.size()));
        for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
            showRow(row);
        count_->setText(QString::fromStdString(checkPostingCountText(rows_.size())));
        if (!rows_.empty())
            list_->selectRow(0);
    }

    void showRow(int row)
    {
        // Zero in the date, time or journal id means there is none and leaves the cell blank,
        // where formatting would show a misleading value. The number of checks is shown even when
        // it is 0.
        const CheckPostingRow& posting = rows_[static_cast<std::size_t>(row)];
        const std::string cells[] = {
            "",
            posting.date == 0 ? "" : format(Decimal(posting.date), "@D1"),
            posting.time == 0 ? "" : format(Decimal(posting.time), "@T3"),
            posting.journalId == 0 ? "" : std::to_string(posting.journalId),
            std::to_string(posting.checks),
            posting.checkRange,
            posting.account,
            posting.description,
        };
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        for (int column = 0; column < 8; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
            // Giving the item a check state is what makes Qt draw a box in the cell, so the other
            // columns get none.
            if (column == 0)
                item->setCheckState(posting.tagged ? Qt::Checked : Qt::Unchecked);
            // Shades every second row, beginning with the first, unless the setting is negative.
            // Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
            if (row % 2 == 0 && greenBar >= 0)
                item->setBackground(QColor((greenBar & 0xFF), (greenBar >> 8) & 0xFF, (greenBar >> 16) & 0xFF));
            list_->setItem(row, column, item);
        }
    }

    void toggle(int row)
    {
        // Both callers pass a row taken from the table, and this guard keeps one outside the
        // vector, such as -1, from being used as an index.
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            return;
        CheckPostingRow& posting = rows_[static_cast<std::size_t>(row)];
        posting.tagged = !posting.tagged;
        // The box is set from the tag and not flipped by itself. Qt may already have changed it
        // when the click landed on the box, and flipping it again would leave it opposite to the
        // tag.
        list_->item(row, 0)->setCheckState(posting.tagged ? Qt::Checked : Qt::Unchecked);
    }

    void toggleHighlighted()
    {
        const int row = list_->currentRow();
        // currentRow() is -1 when no row is current, as in an empty list; the user is told so,
        // where toggle() alone would silently do nothing.
        if (row < 0) {
            tell("Please highlight the posting you wish to tag.", "No Posting Highlighted");
            return;
        }
        toggle(row);
    }

    void exportTagged()
    {
        exportAccountReconciliation(session(), rows_, list_->currentRow(), environment().desktop());
        // The boxes are drawn again from the vector, so they show the tags as they stand after the
        // export. Each row already has its item from showRow(), so item() is not null here.
        for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
            list_->item(row, 0)->setCheckState(rows_[static_cast<std::size_t>(row)].tagged ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }

    void tell(const std::string& text, const std::string& caption)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    const fw::ProcedureRegistry& registry_;
    // The kinds the user has a right to, copied in and not changed afterwards; what is ticked at
    // the moment is worked out separately in refill().
    CheckPostingKinds kinds_;
    // Table row n shows rows_[n]. Tagging and exporting depend on that, so the table must not be
    // sorted or filtered by itself.
    std::vector<CheckPostingRow> rows_;
    // The widgets behind these pointers belong to the dialog frame, their Qt parent, and are not
    // deleted here.
    QTableWidget* list_ = nullptr;
    QCheckBox* includeAP_ = nullptr;
    QCheckBox* includePR_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace

void ExportAccountReconciliation(data::Session& session, fw::WindowEnvironment& environment,
                                 const fw::ProcedureRegistry& registry)
{
    // Postings already in TAGQUE take the path without a window. No user sits at a list there to
    // notice a missing file, so a false result is raised as ProcedureFailed for the caller.
    if (session.globals().TAGQUE.records() > 0) {
        if (!exportTaggedCheckPostings(session, environment.desktop()))
            throw fw::ProcedureFailed("no check reconciliation file was written");
        return;
    }
    const std::optional<CheckPostingKinds> kinds = reconciliationExportKinds(session);
    // No kinds means there is nothing this user could list, and the procedure ends normally
    // without a window, unlike the failure above.
    if (!kinds)
        return;
    ExportAccountReconciliationWindow window(session, environment, registry, *kinds);
    window.run();
}

} // namespace corlane::cormisc
