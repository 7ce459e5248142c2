/*
 * Shows the rows of two lists held in the overview's module, one by vendor and invoice and one by
 * vendor alone, with three totals below. The window is a snapshot: it copies the rows into its own
 * queues when it initialises and never writes to the module. The totals are read from the module
 * too, not summed from the rows, so a mismatch between the two stays visible. Controls are created
 * in the constructor, bound to data in init() and filled in open(), and each step needs the one
 * before.
 */
#include "cormisc/overview/accounting/windows/BrowseTestQ.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "framework/BrowseQueue.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc {

namespace browse_test_q_detail {

class TestQueueWindow : public CormiscWindow {
public:
    // Only creates and arranges the controls. They get their equates here because init() finds the
    // tables and the total labels by those names.
    TestQueueWindow(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module)
        : CormiscWindow(session, environment, BrowseTestQName), module_(module)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        QDialog& frame = window();
        frame.setWindowTitle("Caption");
        auto* invoices = new QTableView(&frame);
        setEquate(*invoices, "?LIST");
        auto* vendors = new QTableView(&frame);
        setEquate(*vendors, "?LIST:2");
        auto* totals = new QHBoxLayout;
        // The order here is the order on screen: amount, subcontract, retention. init() fills the
        // labels by name, so its own order need not match.
        for (const char* equate : {"?TQTOTALAMT", "?TQTOTALSUB", "?TQTOTALRET"}) {
            auto* total = new QLabel(&frame);
            setEquate(*total, equate);
            total->setAlignment(Qt::AlignRight);
            totals->addWidget(total);
        }
        // The local name hides the window's close() for the rest of the constructor.
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true);
        totals->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(invoices, 1);
        layout->addWidget(vendors, 1);
        layout->addLayout(totals);
        frame.resize(560, 420);
    }

protected:
    // Fills the queues before building the lists on them, then sets the totals. Rows added to the
    // module's lists after this point do not appear.
    fw::Level init() override
    {
        // The base goes first, and any level other than Benign is passed straight back, so no list
        // is built for a window that failed to start.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        using Row = TestQueueRow;
        using data::FieldValue;
        for (const TestQueueRow& row : module_.TestQueue) {
            invoices_.buffer = row;
            invoices_.add();
        }
        for (const TestQueueRow& row : module_.TestQueueByVendor) {
            vendors_.buffer = row;
            vendors_.add();
        }
        invoiceList_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *control<QTableView>("?LIST"), invoices_);
        // The cast gives FieldValue a 64-bit integer whatever the width of the row's own field.
        // Each field needs a column of the same name below to be seen.
        invoiceList_->addField("TQ:Vendor", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.vendor)); });
        invoiceList_->addField("TQ:Invoice", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.invoice)); });
        invoiceList_->addField("TQ:Trade", [](const Row& r) { return FieldValue(r.trade); });
        invoiceList_->addField("TQ:Ret", [](const Row& r) { return FieldValue(r.retention); });
        invoiceList_->addField("TQ:Sub", [](const Row& r) { return FieldValue(r.subcontract); });
        invoiceList_->addColumn("TQ:Vendor", "40R(2)|M~Vendor~L@n_10@");
        invoiceList_->addColumn("TQ:Invoice", "40R(2)|M~Invoice~L@n_10@");
        invoiceList_->addColumn("TQ:Trade", "60R(2)|M~Trade~L@n-15.2@");
        invoiceList_->addColumn("TQ:Ret", "60R(2)|M~Ret~L@n-15.2@");
        invoiceList_->addColumn("TQ:Sub", "60R(2)|M~Sub~L@n-15.2@");
        // The rows have the same type as above, but no invoice field is registered, since each row
        // stands for a vendor. The names start with TQ2 to keep them apart from the first list.
        vendorList_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *control<QTableView>("?LIST:2"), vendors_);
        vendorList_->addField("TQ2:Vendor", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.vendor)); });
        vendorList_->addField("TQ2:Trade", [](const Row& r) { return FieldValue(r.trade); });
        vendorList_->addField("TQ2:Sub", [](const Row& r) { return FieldValue(r.subcontract); });
        vendorList_->addField("TQ2:Ret", [](const Row& r) { return FieldValue(r.retention); });
        vendorList_->addColumn("TQ2:Vendor", "40R(2)|M~Vendor~L@n_10@");
        vendorList_->addColumn("TQ2:Trade", "60R(2)|M~Trade~L@n-15.2@");
        vendorList_->addColumn("TQ2:Sub", "60R(2)|M~Sub~L@n-15.2@");
        vendorList_->addColumn("TQ2:Ret", "60R(2)|M~Ret~L@n-15.2@");
        // Pairs each label with the address of its total, so one loop formats all three from the
        // module's current values.
        const std::pair<const char*, const Decimal*> totals[3] = {
            {"?TQTOTALAMT", &module_.TQTotalAmt}, {"?TQTOTALSUB", &module_.TQTotalSub}, {"?TQTOTALRET", &module_.TQTotalRet}};
        // The picture can pad a short number with blanks in front. left() moves them behind the
        // text within 20 places, enough for the 15 of the picture, and clip() cuts them off,
        // leaving the label's right alignment to place the number.
        for (const auto& [equate, value] : totals)
            control<QLabel>(equate)->setText(QString::fromStdString(corlane::clip(left(format(*value, "@n-15.2"), 20))));
        return fw::Level::Benign;
    }

    // The lists open after the base window. They exist only once init() has returned Benign.
    void open() override
    {
        CormiscWindow::open();
        invoiceList_->open();
        vendorList_->open();
    }

private:
    AccountingOverviewModule& module_;
    Queue<TestQueueRow> invoices_, vendors_;
    // Declared after the queues, so the lists are destroyed before the rows they were built on.
    std::unique_ptr<fw::BrowseQueue<TestQueueRow>> invoiceList_, vendorList_;
};

} // namespace browse_test_q_detail

// Changes nothing in the module; it only has to stay alive until run() returns.
void BrowseTestQ(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module)
{
    browse_test_q_detail::TestQueueWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
