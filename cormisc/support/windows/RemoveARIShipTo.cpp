/*
 * Lists the invoices that carry ship-to information, lets the user tag them and clears that
 * information from the tagged ones. Three things hold the state: the invoices as read, the set of
 * tagged invoice IDs, and the filter that picks the rows to show. The tag buttons, the space bar
 * and the tag column change the set and then call fill(), which rebuilds the table from that
 * state. Removal asks first and works inside a UtilityTransaction, and the tags are dropped only
 * after the commit.
 */
#include "cormisc/support/windows/RemoveARIShipTo.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/support/ShipToRemoval.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr const char* ShipToTitle = "Ship To Information Removal Utility";

// The table is only a picture of the state and is never read back for data, apart from its current
// row. A new action should change tags_ or showMode_ and then call fill(), or the rows go stale.
class ShipToRemovalWindow : public CormiscWindow {
public:
    ShipToRemovalWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, RemoveARIShipToName)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(ShipToTitle));
        auto* layout = new QVBoxLayout(&frame);
        list_ = new QTableWidget(0, 6, &frame);
        list_->setHorizontalHeaderLabels({"", "Invoice ID", "Invoice No", "Date", "Customer", "Ship To Name"});
        list_->verticalHeader()->hide();
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->horizontalHeader()->setStretchLastSection(true);
        list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 110);
        setEquate(*list_, "?LIST");
        // The filter sees the keys before the table does. It is installed on the table alone, so a
        // space pressed on a button still works that button.
        list_->installEventFilter(&spaceBar_);
        layout->addWidget(list_);
        auto* buttons = new QHBoxLayout;
        const auto button = [&](const char* text, const char* equate) {
            auto* made = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*made, equate);
            buttons->addWidget(made);
            return made;
        };
        button("&Tag", "?TAG");
        button("tag &All", "?TAGALL");
        button("&Untag all", "?UNTAGALL");
        button("&Rev tags", "?REVTAGS");
        show_ = button("Show All", "?SHOWTAGS");
        button("Remove Ship-To Information From Tagged Invoices", "?REMOVE");
        buttons->addStretch();
        button("&Close", "?CLOSE");
        layout->addLayout(buttons);
        invoices_ = readShipToInvoices(session);
        fill();
        onAccepted("?TAG", [this] { toggleCurrent(); });
        // Works on the whole list and not just the rows shown: with the filter at "Showing Tagged"
        // and 2 of 10 invoices visible, all 10 end up tagged.
        onAccepted("?TAGALL", [this] {
            tags_.clear();
            for (const ShipToInvoice& invoice : invoices_)
                tags_.insert(invoice.invoiceId);
            fill();
        });
        onAccepted("?UNTAGALL", [this] {
            tags_.clear();
            fill();
        });
        // Builds the new set apart, as tags_ is still being asked while the loop runs. With
        // invoices 5, 7 and 9 and only 7 tagged, the result is 5 and 9, hidden rows included.
        onAccepted("?REVTAGS", [this] {
            std::set<std::uint32_t> reversed;
            for (const ShipToInvoice& invoice : invoices_)
                if (tags_.count(invoice.invoiceId) == 0)
                    reversed.insert(invoice.invoiceId);
            tags_ = std::move(reversed);
            fill();
        });
        onAccepted("?SHOWTAGS", [this] {
            // Steps 0, 1, 2 and back to 0. The number is both the index into the texts and the
            // filter that fill() applies, so the two must keep the same order.
            showMode_ = (showMode_ + 1) % 3;
            static const char* const texts[] = {"Show All", "Showing Tagged", "Showing UnTagged"};
            show_->setText(QString::fromUtf8(texts[showMode_]));
            show_->setToolTip(show_->text());
            fill();
        });
        onAccepted("?REMOVE", [this] { return removeTagged(); });
        // Only a click in the first column changes the tag; a click elsewhere just selects the
        // row. The click has already made its row current, so toggleCurrent() needs no row number.
        QObject::connect(list_, &QTableWidget::cellClicked, list_, [this](int, int column) {
            if (column == 0)
                toggleCurrent();
        });
    }

    const std::set<std::uint32_t>& tags() const { return tags_; }

private:
    // The space bar tags the highlighted row, as the tag column does.
    class SpaceBar : public QObject {
    public:
        explicit SpaceBar(ShipToRemovalWindow& window) : window_(window) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Other events return false and go on to the table, so arrow keys still move the
            // selection. The space returns true and ends here, which keeps the table from also
            // acting on it.
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
                return false;
            window_.toggleCurrent();
            return true;
        }

    private:
        ShipToRemovalWindow& window_;
    };

    // Rebuilds the rows from invoices_, tags_ and showMode_, and tries to keep the same invoice
    // selected.
    void fill()
    {
        // Must be taken before shown_ is cleared, because the row number is turned into an ID
        // through that vector.
        const std::uint32_t current = currentInvoice();
        shown_.clear();
        for (const ShipToInvoice& invoice : invoices_) {
            const bool tagged = tags_.count(invoice.invoiceId) != 0;
            // Mode 1 drops the untagged, mode 2 the tagged, and mode 0 drops none. With 5, 7 and 9
            // listed and 7 tagged, mode 1 shows 7 and mode 2 shows 5 and 9.
            if ((showMode_ == 1 && !tagged) || (showMode_ == 2 && tagged))
                continue;
            shown_.push_back(&invoice);
        }
        list_->setRowCount(static_cast<int>(shown_.size()));
        for (std::size_t at = 0; at < shown_.size(); ++at) {
            const ShipToInvoice& invoice = *shown_[at];
            const int row = static_cast<int>(at);
            const QString texts[] = {
                tags_.count(invoice.invoiceId) != 0 ? QStringLiteral("*") : QString(),
                QString::number(invoice.invoiceId),
                QString::fromStdString(invoice.invoiceNo),
                QString::fromStdString(format(Decimal(invoice.invoiceDate), "@d1")).trimmed(),
                QString::number(invoice.customerId) + "  " + QString::fromStdString(invoice.customerName),
                QString::fromStdString(invoice.shipToName)};
            for (int column = 0; column < 6; ++column)
                list_->setItem(row, column, new QTableWidgetItem(texts[column]));
            // The selection follows the invoice ID and not the row number, which can shift when
            // the filter changes.
            if (invoice.invoiceId == current)
                list_->selectRow(row);
        }
        // With no current row, as on the first fill, the first row is selected so that Tag and the
        // space bar have something to act on.
        if (list_->currentRow() < 0 && !shown_.empty())
            list_->selectRow(0);
    }

    // Gives the ID of the highlighted invoice, or 0 when no row is current or the row lies beyond
    // shown_. Callers take 0 to mean no invoice.
    std::uint32_t currentInvoice() const
    {
        const int row = list_->currentRow();
        return row >= 0 && static_cast<std::size_t>(row) < shown_.size() ? shown_[static_cast<std::size_t>(row)]->invoiceId
                                                                          : 0;
    }

    void toggleCurrent()
    {
        const std::uint32_t id = currentInvoice();
        if (id == 0)
            return;
        // erase() returns how many IDs it removed. 1 means the invoice was tagged and now is not;
        // 0 means it was not, so it is added.
        if (tags_.erase(id) == 0)
            tags_.insert(id);
        fill();
    }

    // Asks, clears the ship-to data in one transaction, then refreshes the list and reports.
    // Benign is returned when there is nothing to do, when the user declines and on success;
    // Notify when the transaction cannot begin, the removal fails or the commit fails.
    fw::Level removeTagged()
    {
        // With no tags there is no question and no transaction.
        if (tags_.empty())
            return fw::Level::Benign;
        Message question;
        question.caption = "Confirm Delete";
        question.text = tags_.size() == 1
                            ? std::string("This will remove all the ship-to information from the tagged invoice.||Are "
                                          "you sure you wish to proceed?")
                            : "This will remove all the ship-to information from the " + std::to_string(tags_.size()) +
                                  " tagged invoices.||Are you sure you wish to proceed?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        if (session().context().messages().ask(question) != 1)
            return fw::Level::Benign;
        UtilityTransaction transaction(session(), ShipToTitle);
        if (!transaction.begin({&data::ARINV::def()}))
            return fw::Level::Notify;
        // A std::set is kept in ascending order, so the reverse iterators hand the IDs over
        // highest first: tags 3, 8 and 12 become 12, 8, 3.
        const std::vector<std::uint32_t> ids(tags_.rbegin(), tags_.rend());
        // The commit is tried only when the removal succeeded, as the second test is skipped after
        // a failure of the first.
        if (!removeShipTo(session(), transaction, ids) || !transaction.commit())
            return fw::Level::Notify; // rolled back: every invoice keeps its ship-to, and its tag
        tags_.clear();
        invoices_ = readShipToInvoices(session());
        fill();
        if (session().globals().GLO_AUDIBLEBEEPS != 0)
            QApplication::beep();
        Message done;
        done.text = "Process Complete";
        done.buttons = "OK";
        session().context().messages().ask(done);
        return fw::Level::Benign;
    }

    QTableWidget* list_ = nullptr;
    QPushButton* show_ = nullptr;
    // Takes the window only as a reference and does not use it until a key arrives, so passing
    // *this during construction does no harm. Being a member initialiser, it exists before the
    // constructor's body installs it.
    SpaceBar spaceBar_{*this};
    std::vector<ShipToInvoice> invoices_;
    std::vector<const ShipToInvoice*> shown_;
    // Holds IDs and not row numbers, so the tags stay with their invoices when the filter hides or
    // moves rows.
    std::set<std::uint32_t> tags_;
    int showMode_ = 0;
};

} // namespace

int RemoveARIShipTo(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, ShipToTitle))
        return data::RequestCancelled;
    ShipToRemovalWindow window(session, environment);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

} // namespace corlane::cormisc
