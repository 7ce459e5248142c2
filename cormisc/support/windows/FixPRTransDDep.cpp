/*
 * Shows the unpaid payroll transactions in a table and lets the user tag them, keeping the tags as
 * a set of transaction ids apart from the table. The constructor builds the controls, reads the
 * transactions once and draws them. The tag button, a click in the first column and the space bar
 * all end in toggleCurrent, while the two buttons for the whole list rewrite the set themselves.
 * After a change to the set, fill draws the table again from the transactions and the tags, so the
 * table is never the source of either. The entry function checks the restore right first and
 * leaves the window's response in the thread's globals.
 */
#include "cormisc/support/windows/FixPRTransDDep.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/support/UnpaidPayrollTransactions.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace fix_pr_trans_ddep_detail {

// Serves both as the window title and as the name passed to the restore right check, so changing
// it affects both.
constexpr const char* FixPRTransTitle = "Fix Payroll Transactions that Failed to Create an ACH Entry";

// Row n of the table is transactions_[n], and toggleCurrent relies on it. The table must therefore
// not be sorted on its own.
class FixPRTransDDepWindow : public CormiscWindow {
public:
    FixPRTransDDepWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, FixPRTransDDepName)
    {
        setOkControl({});
        // Close gets no onAccepted handler in this window; it is named here as the cancel control
        // and nothing more.
        setCancelControl("?CLOSE");
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(FixPRTransTitle));
        auto* layout = new QVBoxLayout(&frame);
        list_ = new QTableWidget(0, 8, &frame);
        list_->setHorizontalHeaderLabels(
            {"", "Employee ID", "Employee Name", "Pay Flag", "Period End Date", "FP Paid", "FP Paid Label", "Net Pay"});
        list_->verticalHeader()->hide();
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->horizontalHeader()->setStretchLastSection(true);
        list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 110);
        list_->setColumnWidth(0, list_->fontMetrics().averageCharWidth() * 3);
        setEquate(*list_, "?LIST");
        // The filter sees the key before the table does, so the space bar can tag a row instead of
        // getting the table's own handling.
        list_->installEventFilter(&spaceBar_);
        layout->addWidget(list_);
        auto* buttons = new QHBoxLayout;
        const auto button = [&](const char* text, const char* equate) {
            auto* made = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*made, equate);
            buttons->addWidget(made);
            return made;
        };
        button("&Close", "?CLOSE")->setToolTip(QStringLiteral("Close Window"));
        button("&Tag / Untag", "?TAG");
        button("Tag &All", "?TAGALL");
        button("&Untag all", "?UNTAGALL");
        buttons->addStretch();
        layout->addLayout(buttons);
        layout->addWidget(
            new QLabel(QStringLiteral("Tagged Transactions will receive the following posting information:"), &frame));
        auto* form = new QFormLayout;
        period_ = new QComboBox(&frame);
        setEquate(*period_, "?NEWFP");
        // The number is stored as the entry's data besides being part of its text, so it can be
        // had without parsing: period 7 described as "July" reads "7  July" and carries 7.
        for (const PayrollPeriodChoice& choice : fiscalPeriodsLatestFirst(session))
            period_->addItem(QString::number(choice.period) + "  " + QString::fromStdString(choice.description),
                             choice.period);
        form->addRow(QStringLiteral("Paid Fiscal Period"), period_);
        auto* dateRow = new QHBoxLayout;
        date_ = new QLineEdit(&frame);
        setEquate(*date_, "?NEWDATE");
        dateRow->addWidget(date_);
        auto* calendar = new QPushButton(QStringLiteral("..."), &frame);
        setEquate(*calendar, "?CALENDAR");
        dateRow->addWidget(calendar);
        form->addRow(QStringLiteral("Paid Date"), dateRow);
        layout->addLayout(form);
        auto* proceedRow = new QHBoxLayout;
        proceedRow->addStretch();
        auto* proceed = new QPushButton(QStringLiteral("Proceed"), &frame);
        setEquate(*proceed, "?PROCEED");
        proceedRow->addWidget(proceed);
        layout->addLayout(proceedRow);
        // Must come before fill(), which draws from transactions_. The vector isn't read again, so
        // rows and ids stay fixed while the window is open.
        transactions_ = readUnpaidPayrollTransactions(session);
        fill();
        onAccepted("?TAG", [this] { toggleCurrent(); });
        // Starting from an empty set leaves exactly the ids of the listed transactions, whatever
        // was tagged before.
        onAccepted("?TAGALL", [this] {
            tags_.clear();
            for (const UnpaidPayrollTransaction& transaction : transactions_)
                tags_.insert(transaction.transId);
            fill();
        });
        onAccepted("?UNTAGALL", [this] {
            tags_.clear();
            fill();
        });
        onAccepted("?CALENDAR", [this] { pickDate(); });
        onAccepted("?PROCEED", [] {}); // left open: nothing is written yet
        // The click has already made its row the current one, so toggleCurrent acts on the row
        // clicked. Clicks in other columns just select.
        QObject::connect(list_, &QTableWidget::cellClicked, list_, [this](int, int column) {
            if (column == 0)
                toggleCurrent();
        });
    }

    const std::set<std::uint32_t>& tags() const { return tags_; }

private:
    // Nested so that it may call the private toggleCurrent. It keeps a reference to the window
    // that holds it as a member, so the two live equally long.
    class SpaceBar : public QObject {
    public:
        explicit SpaceBar(FixPRTransDDepWindow& window) : window_(window) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The type test has to come first, because the cast to QKeyEvent is valid for key
            // events alone. Returning false passes the event on to the table.
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
                return false;
            window_.toggleCurrent();
            // True ends the handling here; otherwise the table would act on the same key press as
            // well.
            return true;
        }

    private:
        FixPRTransDDepWindow& window_;
    };

    void fill()
    {
        // Taken before the rows are rebuilt, so that a redraw after tagging keeps the user's
        // place: with row 4 current, row 4 is selected again. On the first call there is no
        // current row (-1) and row 0 is chosen.
        const int current = list_->currentRow();
        list_->setRowCount(static_cast<int>(transactions_.size()));
        for (std::size_t at = 0; at < transactions_.size(); ++at) {
            const UnpaidPayrollTransaction& transaction = transactions_[at];
            // The eight texts follow the order of the header labels, and the loop below counts to
            // the same 8. A new column needs a change in all three places, and in the table's
            // column count.
            const QString texts[] = {tags_.count(transaction.transId) != 0 ? QStringLiteral("*") : QString(),
                                     QString::number(transaction.employeeId),
                                     QString::fromStdString(transaction.employeeName),
                                     QString::number(transaction.payFlag),
                                     QString::fromStdString(format(Decimal(transaction.periodEnd), "@d1b")).trimmed(),
                                     QString::number(transaction.fpPaid),
                                     QString::fromStdString(transaction.fpPaidLabel),
                                     QString::fromStdString(format(transaction.netPay, "@n-21.2")).trimmed()};
            for (int column = 0; column < 8; ++column)
                list_->setItem(static_cast<int>(at), column, new QTableWidgetItem(texts[column]));
        }
        if (!transactions_.empty())
            list_->selectRow(current >= 0 && current < list_->rowCount() ? current : 0);
    }

    void toggleCurrent()
    {
        const int row = list_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= transactions_.size())
            return;
        // Tags go by transaction id, not by row, so a tag belongs to the record and rows with the
        // same id would be marked together.
        const std::uint32_t id = transactions_[static_cast<std::size_t>(row)].transId;
        // erase returns how many ids it removed, which makes this a toggle. For id 41 untagged it
        // returns 0 and 41 is inserted; the next time it returns 1 and 41 stays out.
        if (tags_.erase(id) == 0)
            tags_.insert(id);
        fill();
    }

    void pickDate()
    {
        // The dialog works on a copy that starts from the date picked last. If it is cancelled,
        // neither pickedDate_ nor the text in the entry changes.
        Date picked = pickedDate_;
        if (!environment().dialogs().chooseDate("Select a Date", picked))
            return;
        pickedDate_ = picked;
        date_->setText(QString::fromStdString(format(Decimal(picked), "@d1b")).trimmed());
    }

    // Takes *this before the window is fully constructed, which works because the constructor of
    // SpaceBar just binds the reference.
    SpaceBar spaceBar_{*this};
    QTableWidget* list_ = nullptr;
    QComboBox* period_ = nullptr;
    QLineEdit* date_ = nullptr;
    Date pickedDate_ = 0;
    std::vector<UnpaidPayrollTransaction> transactions_;
    std::set<std::uint32_t> tags_;
};

} // namespace fix_pr_trans_ddep_detail

// A user without the right gets RequestCancelled at once, and GLOBALRESPONSE keeps its earlier
// value. Otherwise the response is both returned and stored, the stored copy narrowed to eight
// bits.
int FixPRTransDDep(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, fix_pr_trans_ddep_detail::FixPRTransTitle))
        return data::RequestCancelled;
    fix_pr_trans_ddep_detail::FixPRTransDDepWindow window(session, environment);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

} // namespace corlane::cormisc
