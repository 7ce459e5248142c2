// OVViewUnassignedAccounts, the window "Accounts Not Assigned To Financial Statement": the
// accounts the statement window found on no line of its statement, which the list can hand to
// the send-to kit.

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace unassigned_accounts_window_detail {

// The constructor copies the accounts into table cells as text and keeps no reference to the
// vector. From then on the table is the only source, both for display and for sending.
class UnassignedAccountsWindow : public CormiscWindow {
public:
    UnassignedAccountsWindow(data::Session& session, fw::WindowEnvironment& environment,
                             const std::vector<UnassignedAccount>& accounts)
        : CormiscWindow(session, environment, OVViewUnassignedAccountsName)
    {
        // The list is for reading only, so there is no OK control, and leaving through "?CLOSE"
        // counts as cancelling.
        setOkControl({});
        setCancelControl("?CLOSE");
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Accounts Not Assigned To Financial Statement"));
        list_ = new QTableWidget(0, 3, &frame);
        setEquate(*list_, "?ACCOUNTLIST");
        list_->setHorizontalHeaderLabels({QStringLiteral("Account"), QStringLiteral("Description"), QStringLiteral("Status")});
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->verticalHeader()->hide();
        // Column 1, the description, takes whatever width the other two leave.
        list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        for (const UnassignedAccount& account : accounts) {
            // The count before the insert is the index of the new last row: with two rows present
            // the next account goes to row 2, so the caller's order is kept.
            const int row = list_->rowCount();
            list_->insertRow(row);
            const QStringList cells{QString::fromStdString(account.account), QString::fromStdString(account.description),
                                    QString::fromStdString(account.status)};
            for (int column = 0; column < 3; ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                // Rows count from 0, so rows 1, 3 and 5 are shaded, which are the second, fourth
                // and sixth on screen.
                if (row % 2 == 1)
                    item->setBackground(QColor(0xE8, 0xF4, 0xE8));
                // The table takes ownership of the item, so nothing here deletes it.
                list_->setItem(row, column, item);
            }
        }
        // An empty list has no cell (0, 0) to make current, so it is left without a current row.
        if (list_->rowCount() > 0)
            list_->setCurrentCell(0, 0);
        QPushButton* sendTo = makeSendToButton(frame, "?SENDTO");
        sendTo->setToolTip(QStringLiteral("Send List Contents To ..."));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(sendTo);
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(560, 400);
        // The lambda reads the list when the button is pressed, not now. It captures the window
        // itself, which stays alive for the whole of run().
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *list_, "Accounts Not Assigned To Financial Statement", "Unassigned Accounts");
        });
    }

protected:
    // The base class opens first, and then the send-to button is brought into line with the list,
    // whose rows the constructor has already filled.
    void open() override
    {
        CormiscWindow::open();
        updateSendToButton(*this, "?SENDTO", *list_);
    }

private:
    // Owned by the dialog as its Qt parent, so this pointer is not deleted here.
    QTableWidget* list_ = nullptr;
};

} // namespace unassigned_accounts_window_detail

// The window lives on the stack and is gone when run() returns. The accounts are read only while
// it is constructed.
void OVViewUnassignedAccounts(data::Session& session, fw::WindowEnvironment& environment,
                              const std::vector<UnassignedAccount>& accounts)
{
    unassigned_accounts_window_detail::UnassignedAccountsWindow window(session, environment, accounts);
    window.run();
}

} // namespace corlane::cormisc
