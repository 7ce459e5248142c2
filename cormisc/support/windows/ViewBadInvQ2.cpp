// ViewBadInvQ2, "Results": the AR invoices whose line items do not add up to the invoice amount,
// as button 22 of the toolbox found and sorted them. Read only; the list can be sent on through
// the send-to kit, after which the window stays open.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace view_bad_inv_q2_detail {

// The column titles, used both by the table and by the list handed to the send-to window, so the
// two cannot differ. Their number also sets the table's column count. A title added or moved here
// needs the same change in resultCells and in the column numbers tested in buildWindow.
const std::vector<const char*>& resultHeaders()
{
    static const std::vector<const char*> headers{"Invoice ID", "Customer", "Name", "Date", "Invoice #",
                                                  "Invoice Amount", "Line Item Total", "Difference"};
    return headers;
}

// Removes leading blanks by the search and trailing ones by clip; text of blanks only becomes an
// empty string instead of reaching substr with npos, which would throw.
std::string resultCell(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

// Gives the eight texts of one invoice in the order of resultHeaders. Table and send-to list both
// take their cells from here, so the user sends on exactly the text seen on screen. compareAmount
// stands under "Line Item Total" in this window.
std::vector<std::string> resultCells(const BadInvoiceRow& row)
{
    std::vector<std::string> cells{format(Decimal(row.invoiceId), "@n_6b"),
            format(Decimal(row.customerId), "@n_6b"),
            clip(row.customerName),
            format(Decimal(row.invoiceDate), "@d1b"),
            clip(row.invoiceNo),
            format(row.invoiceAmount, "@n-17.2"),
            format(row.compareAmount, "@n-17.2"),
            format(row.difference, "@n-15.2")};
    for (std::string& cell : cells)
        cell = resultCell(cell);
    return cells;
}

// Shows the rows and can hand them on. It refers to the caller's rows without copying them, and
// sendTo reads them again later, so they must stay alive and unchanged until run() returns.
class ViewBadInvQ2Window : public CormiscWindow {
public:
    ViewBadInvQ2Window(data::Session& session, fw::WindowEnvironment& environment, const BadInvoiceRows& rows)
        : CormiscWindow(session, environment, ViewBadInvQ2Name), rows_(rows)
    {
        // There is no OK control. Close serves as the cancel control but answers RequestCompleted,
        // while the handler of "?SENDTO" does not close anything.
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        onAccepted("?SENDTO", [this] { sendTo(); });
        onAccepted("?CLOSE", [this] { close(data::RequestCompleted); });
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Results"));
        auto* prompt = new QLabel(QStringLiteral("The following ARInv Records have details whose amounts do not add "
                                                 "up to the invoice amount."),
                                  &frame);
        list_ = new QTableWidget(static_cast<int>(rows_.size()), static_cast<int>(resultHeaders().size()), &frame);
        setEquate(*list_, "?List");
        QStringList headers;
        for (const char* header : resultHeaders())
            headers << QString::fromUtf8(header);
        list_->setHorizontalHeaderLabels(headers);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
            const std::vector<std::string> cells = resultCells(rows_[static_cast<std::size_t>(row)]);
            for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)]));
                // Columns are counted from 0, so 2 is "Name" and 4 is "Invoice #": both are text
                // and keep the default left alignment, while ids, date and amounts go to the
                // right.
                if (column != 2 && column != 4)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                list_->setItem(row, column, item);
            }
        }
        // Comes after the loop because the widths are taken from the cells already in the table.
        list_->resizeColumnsToContents();
        QPushButton* sendTo = makeButton(frame, "?SENDTO", "", "Send List Contents To...", "");
        // If the desktop theme has no such icon, fromTheme gives an empty one and the button shows
        // just its text.
        sendTo->setIcon(QIcon::fromTheme(QStringLiteral("document-send")));
        sendTo->setText(QStringLiteral("Send To"));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(sendTo);
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSE", "Close", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(760, 320);
    }

    // Builds the list anew from rows_ rather than reading the table widget, so nothing done to the
    // view, such as a changed column width, affects what is sent. With no rows, the headers go out
    // alone.
    void sendTo()
    {
        SendToWindowParameters parameters;
        parameters.list.title = "AR Invoice Repair List";
        for (const char* header : resultHeaders())
            parameters.list.headers.emplace_back(header);
        for (const BadInvoiceRow& row : rows_)
            parameters.list.rows.push_back(resultCells(row));
        data::Globals& globals = session().globals();
        // A blank application data folder is filled in the session's globals, not just for this
        // call, so later readers of that global see it too. The path below depends on it: with a
        // blank value it would become a relative one.
        if (clip(globals.APPDATAFOLDER.str()).empty())
            globals.APPDATAFOLDER = userAppDataFolder().string();
        parameters.folder = std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor";
        SendTo_Window(session(), environment(), parameters);
    }

    const BadInvoiceRows& rows_;
    QTableWidget* list_ = nullptr;
};

} // namespace view_bad_inv_q2_detail

// The right is checked before the window is built; without it the answer is RequestCancelled and
// nothing is shown.
int ViewBadInvQ2(data::Session& session, fw::WindowEnvironment& environment, const BadInvoiceRows& rows)
{
    if (!userMayRestore(session, "Results"))
        return data::RequestCancelled;
    view_bad_inv_q2_detail::ViewBadInvQ2Window window(session, environment, rows);
    return window.run();
}

} // namespace corlane::cormisc
