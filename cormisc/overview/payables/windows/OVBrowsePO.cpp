/*
 * Shows a list of purchase orders with their totals, and from it opens the order viewer, the print
 * of one order and the listing print. Rows reach the screen through load(), which reads into local
 * copies, refills the queue, writes the total labels and resets the list. Opening the window,
 * ticking the checkbox and coming back from the viewer or the listing limits go through it. The
 * called procedures take no order id as an argument, so the chosen order travels in session state:
 * the POMASTER buffer for the viewer, DECIMALVARIABLE for the print.
 */
#include "cormisc/overview/payables/windows/OVBrowsePO.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "cormisc/overview/payables/PurchaseOrderTotals.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_browse_po_detail {

// The constructor builds the controls, open() fills them and kill() stores the list layout.
// Handlers find their controls by the equates set in buildWindow, so an equate must be spelled
// alike in both places.
class PurchaseOrderOverviewWindow : public CormiscWindow {
public:
    // recent_ is set in the initializer list because buildWindow needs it for the title. It is
    // read from REPORTFILTER once, so a later change of that global does not switch an open window
    // to the other mode.
    PurchaseOrderOverviewWindow(data::Session& session, fw::WindowEnvironment& environment,
                                const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBrowsePOName), registry_(registry),
          recent_(purchaseOrdersRecentMode(session.globals().REPORTFILTER.str()))
    {
        // No OK control is named: Close is the cancel control, and the window has nothing of its
        // own to save.
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Purchase_Orders.htm");
        buildWindow();
        onAccepted("?CHANGE:2", [this] { viewHighlighted(); });
        onAccepted("?PRINTPO", [this] { printHighlighted(); });
        onAccepted("?PRINT", [this] { printListing(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?SENDTO", [this] { sendListTo(*this, *view_, window().windowTitle().toStdString(), "Purchase Orders"); });
    }

protected:
    void open() override
    {
        // The first fill comes before the list opens, so it passes false and skips the reset of a
        // list that is not open yet.
        load(false);
        list_->open();
        layout_->restore();
        // load() returns early when a read fails, without reaching its own updateButtons(). This
        // call sets the buttons in that case too, and with no rows the view and print buttons end
        // up disabled.
        updateButtons();
    }

    void kill() override
    {
        // The layout is stored first, before the base class starts to end the window.
        layout_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(recent_ ? QStringLiteral("Recent Purchase Orders") : QStringLiteral("Purchase Order Overview"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?BROWSE:1");
        // buildList() must run after view_ is made and before the button row, because it creates
        // layout_, which makes the reset button there.
        buildList();
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        auto* showReconciled = new QCheckBox(QStringLiteral("Show Fully Reconciled Purchase Orders"), &frame);
        setEquate(*showReconciled, "?SHOWRECONCILED");
        // toggled fires after the box has changed, so showReconciled_ is set first and the reload
        // then reads with the new choice.
        QObject::connect(showReconciled, &QCheckBox::toggled, &frame, [this](bool on) {
            showReconciled_ = on;
            load(true);
        });
        auto* totals = new QHBoxLayout;
        totals->addWidget(count);
        totals->addStretch(1);
        totals->addWidget(new QLabel(QStringLiteral("Totals:"), &frame));
        for (const char* equate : {"?TOTALORIGINAL", "?TOTALRECONCILED", "?TOTALOPEN"}) {
            auto* total = new QLabel(&frame);
            setEquate(*total, equate);
            totals->addWidget(total);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(showReconciled);
        buttons->addWidget(makeSendToButton(frame, "?SENDTO"));
        buttons->addWidget(layout_->makeResetButton(frame));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CHANGE:2", "&View Purchase Order", "", ""));
        QPushButton* printOne = makeButton(frame, "?PRINTPO", "&Print Purchase Order", "", "");
        // The menu on this button offers print choices; printHighlighted() ends by calling
        // restorePrintPreview().
        installPrintChoiceMenu(*this, *printOne);
        buttons->addWidget(printOne);
        buttons->addWidget(makeButton(frame, "?PRINT", "Print Listing", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view_, 1);
        layout->addLayout(totals);
        layout->addLayout(buttons);
        frame.resize(900, 440);
    }

    void buildList()
    {
        using Row = PurchaseOrderRow;
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view_, rows_);
        // Registers a field and its column under one name and in one step, so values and cells
        // keep the same order. In the format text, the part between tildes heads the column and
        // the part between the last @ signs is the picture the value is shown with.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        // This column has to stay first: the row callback below reads values[0] and puts the icon
        // on cells[0].
        add("AttachIcon", [](const Row& r) { return data::FieldValue(std::int64_t(r.attachmentIcon)); }, "10R(2)|MI@n3b@");
        add("POM:VendorID", [](const Row& r) { return data::FieldValue(std::int64_t(r.vendorId)); },
            "36R(2)|M~Vendor ID~L(2)@n_6@");
        add("APV:VendorName", [](const Row& r) { return data::FieldValue(r.vendorName); }, "82L(2)|M~Name~@s50@");
        add("POM:PONumber", [](const Row& r) { return data::FieldValue(r.poNumber); }, "53L(2)|M~PO #~@s15@");
        add("POM:DefaultJob", [](const Row& r) { return data::FieldValue(r.job); }, "43L(2)|M~Job ID~@s10@");
        add("POM:IssueDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.issueDate)); },
            "41R(2)|M~Issue Date~L(2)@d1b@");
        add("POM:POAmount", [](const Row& r) { return data::FieldValue(r.amount); }, "52R(2)|M~Orig. Amount~L(2)@n-19.2@");
        add("POM:AmountReconciled", [](const Row& r) { return data::FieldValue(r.reconciled); },
            "52R(2)|M~Reconciled~L(2)@n-19.2@");
        add("POOpenAmount", [](const Row& r) { return data::FieldValue(r.open); }, "50R(2)|M~Open Amount~L(2)@n-19.2@");
        // The code in the first column becomes an icon: 1 gives ~attach.ico, while 0 or another
        // number gives ~checkoff.ico. A row without cells is left alone, since cells[0] would not
        // exist.
        list_->setQueueRecord([](fw::BrowseRow& row) {
            if (!row.cells.empty())
                row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~attach.ico" : "~checkoff.ico";
        });
        list_->onActivated([this] { viewHighlighted(); });
        // The keeper holds on to the finished list, so it is made after the columns have been
        // added.
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *list_, OVBrowsePOName);
    }

    // Reads the orders and totals again with the current checkbox state. Pass reread as true once
    // the list is open, so that it is reset to the new rows; the first fill in open() passes
    // false. Pointers from highlighted() must not be used after this call, because the queue
    // entries they point into are freed.
    void load(bool reread)
    {
        std::vector<PurchaseOrderRow> loaded;
        PurchaseOrderTotals totals;
        // A pass that fails leaves the list, the totals and the count as they were.
        if (loadPurchaseOrders(session(), showReconciled_, recent_, loaded) != 0 ||
            purchaseOrderTotals(session(), showReconciled_, totals) != 0)
            return;
        rows_.free();
        for (const PurchaseOrderRow& row : loaded) {
            // The queue is filled through its buffer: each row is copied there, and add() appends
            // what the buffer holds.
            rows_.buffer = row;
            rows_.add();
        }
        // Writes one total into the label with that equate. The picture has no b, so a zero total
        // shows as 0.00 and not as a blank.
        const auto show = [this](const char* equate, const Decimal& amount) {
            control<QLabel>(equate)->setText(QString::fromStdString(format(amount, "@n-19.2")));
        };
        show("?TOTALORIGINAL", totals.original);
        show("?TOTALRECONCILED", totals.reconciled);
        show("?TOTALOPEN", totals.open);
        auto* count = control<QLabel>("?LOC:RECORDCOUNTDISPLAY");
        count->setText(QString::fromStdString(payablesRecordCountText(totals.count)));
        // The count text is set either way; GLO_RECORDCOUNTS at zero just hides the label.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        if (reread)
            list_->resetFromView();
        // Runs after the refill, since both the row test and the Send To state depend on what the
        // list holds now.
        updateButtons();
    }

    void updateButtons()
    {
        // Viewing and printing one order need a row to work on. Print Listing stays enabled on an
        // empty list, because it does not use the highlighted row.
        const bool any = !rows_.entries().empty();
        for (const char* equate : {"?CHANGE:2", "?PRINTPO"})
            control<QWidget>(equate)->setEnabled(any);
        updateSendToButton(*this, "?SENDTO", *view_);
    }

    // Turns the list's current row into a queue entry, or nullptr when there is none. With 5
    // entries, rows 0 to 4 are valid, while -1 and 5 give nullptr. The pointer goes into rows_ and
    // is good until the next load().
    const PurchaseOrderRow* highlighted() const
    {
        const int row = list_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= rows_.entries().size())
            return nullptr;
        return &rows_.entries()[static_cast<std::size_t>(row)];
    }

    void viewHighlighted()
    {
        const PurchaseOrderRow* row = highlighted();
        if (row == nullptr)
            return;
        // When this window was itself opened for viewing, the viewer is not started and the
        // thread's response is set to cancelled.
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::POMASTER>& orders = readyTable<data::POMASTER>(session());
        // The buffer is cleared before the key is set, so nothing of an earlier order remains in
        // it. A fetch that returns 0 leaves this order in the POMASTER buffer, where OVViewPO can
        // find it; otherwise no viewer opens.
        orders.clear();
        orders.rec().POID = row->poId;
        if (orders.tryFetch(data::POMASTER::KeyPOID) != 0)
            return;
        // The request is thread state that other procedures also set, so it is written just before
        // the call that is meant to read it.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewPO", session(), environment());
        // The order may have been changed in the viewer, so rows and totals are read again. row is
        // not used after this point.
        load(true);
    }

    void printHighlighted()
    {
        if (const PurchaseOrderRow* row = highlighted()) {
            // The print procedure gets the order's id through this global, so it has to be set
            // before the call.
            session().globals().DECIMALVARIABLE = Decimal(static_cast<long long>(row->poId));
            registry_.call("PRINTPURCHASEORDERSERVER", session(), environment());
        }
        // Stands outside the if, so it runs with or without a highlighted order.
        restorePrintPreview(session());
    }

    void printListing()
    {
        registry_.call("BROWSEPOLISTLIMITS", session(), environment());
        load(true);
    }

    const fw::ProcedureRegistry& registry_;
    const bool recent_;
    bool showReconciled_ = false;
    QTableView* view_ = nullptr;
    // Declared before list_ and layout_: members are destroyed in reverse order, so the keeper
    // goes first, then the list, and the queue they work on last.
    Queue<PurchaseOrderRow> rows_;
    std::unique_ptr<fw::BrowseQueue<PurchaseOrderRow>> list_;
    std::unique_ptr<ListLayoutKeeper> layout_;
};

} // namespace ov_browse_po_detail

// REPORTFILTER must be set before this call, as the window picks its mode while it is constructed.
// The window lives on the stack and is gone when the function returns.
void OVBrowsePO(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_browse_po_detail::PurchaseOrderOverviewWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
