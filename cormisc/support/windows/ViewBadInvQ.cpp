// ViewBadInvQ, "Results": the AR invoices that the older toolbox's check found with a reconciled
// amount but no receipt links, in the order the check left them. Read only; it shows the
// invoice, the customer, the invoice amount and the reconciled amount of each.

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace view_bad_inv_q_detail {

// Removes the blanks on both sides of a formatted value: the leading ones by the search here, the
// trailing ones by clip. Text of nothing but blanks gives an empty string, because
// find_first_not_of then answers npos, and substr would throw on that.
std::string reconciledResultCell(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

// Turns one row into the texts of its table row. The order must match the four header labels in
// buildWindow, since the cells are placed by index alone; compareAmount is what this window shows
// as the reconciled amount.
std::vector<std::string> reconciledResultCells(const BadInvoiceRow& row)
{
    std::vector<std::string> cells{format(Decimal(row.invoiceId), "@n13"), format(Decimal(row.customerId), "@n6"),
                                   format(row.invoiceAmount, "@n-17.2"), format(row.compareAmount, "@n-17.2")};
    for (std::string& cell : cells)
        cell = reconciledResultCell(cell);
    return cells;
}

// Fills its table once, in the constructor, and does not refresh it. It keeps a reference to the
// caller's rows, not a copy, so they must outlive the window; ViewBadInvQ keeps to that by running
// the window before it returns.
class ViewBadInvQWindow : public CormiscWindow {
public:
    ViewBadInvQWindow(data::Session& session, fw::WindowEnvironment& environment, const BadInvoiceRows& rows)
        : CormiscWindow(session, environment, ViewBadInvQName), rows_(rows)
    {
        // No control is named for OK. Close is the cancel control, yet its handler below ends the
        // window with RequestCompleted.
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        onAccepted("?CLOSE", [this] { close(data::RequestCompleted); });
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Results"));
        auto* prompt = new QLabel(QStringLiteral("The following ARInv Records were found with Reconciled Amount but no "
                                                 "ARInvRec records:"),
                                  &frame);
        // The column count of 4 must equal the number of cells that reconciledResultCells returns.
        // The frame is the parent of the table and so deletes it; the table in turn owns the items
        // handed to setItem.
        auto* list = new QTableWidget(static_cast<int>(rows_.size()), 4, &frame);
        setEquate(*list, "?List");
        list->setHorizontalHeaderLabels({QStringLiteral("Invoice ID"), QStringLiteral("Customer ID"),
                                         QStringLiteral("Invoice Amount"), QStringLiteral("Reconciled Amount")});
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->verticalHeader()->hide();
        for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
            const std::vector<std::string> cells = reconciledResultCells(rows_[static_cast<std::size_t>(row)]);
            for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)]));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                list->setItem(row, column, item);
            }
        }
        // Must follow the filling loop, because the widths are measured from the cells present at
        // this moment.
        list->resizeColumnsToContents();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSE", "Close", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(list, 1);
        layout->addLayout(buttons);
        frame.resize(560, 300);
    }

    const BadInvoiceRows& rows_;
};

} // namespace view_bad_inv_q_detail

// A user without the restore right gets RequestCancelled and no window is built, so a caller can
// tell that from a list that was shown and closed.
int ViewBadInvQ(data::Session& session, fw::WindowEnvironment& environment, const BadInvoiceRows& rows)
{
    if (!userMayRestore(session, "Results"))
        return data::RequestCancelled;
    view_bad_inv_q_detail::ViewBadInvQWindow window(session, environment, rows);
    return window.run();
}

} // namespace corlane::cormisc
