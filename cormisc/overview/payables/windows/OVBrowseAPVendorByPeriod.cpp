/*
 * Shows, for one aging period, the vendors with overdue invoices on the left and the chosen
 * vendor's invoices on the right. The period and the company's past-due totals are copied from the
 * overview module when the window is made. A change of vendor runs vendorChanged(), which fills
 * the details and calls loadInvoices(); that reads rows and sums together and ends in
 * showTotals(), where labels and buttons are set. Holds, releases and views end in loadInvoices()
 * too, so the right side is refreshed along one path. The vendor list is read again only when its
 * check box changes.
 */
#include "cormisc/overview/payables/windows/OVBrowseAPVendorByPeriod.h"
#include "cormisc/overview/payables/windows/PayablesInvoiceViewer.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/ContactEmail.h"
#include "cormisc/organiser/EmailClientHandOff.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/OverdueInvoiceList.h"
#include "cormisc/overview/payables/PayablesAgingPrint.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "cormisc/overview/payables/PaymentHolds.h"
#include "cormisc/overview/payables/windows/OVHoldPayment.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_browse_ap_vendor_by_period_detail {

// Serves both lists. A number without a case of its own gets the check-off picture.
const char* vendorByPeriodIcon(int icon)
{
    switch (icon) {
    case IconAttachment:
        return "~attach.ico";
    case IconHeld:
        return "~redlist.ico";
    case IconVoid:
        return "~void.ico";
    default:
        return "~checkoff.ico";
    }
}

// The window with its two linked lists. It keeps a reference to the registry but copies of the
// period and the totals, so later changes in the module do not show here.
class VendorByPeriodWindow : public CormiscWindow {
public:
    VendorByPeriodWindow(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, const OverviewModule& module)
        : CormiscWindow(session, environment, OVBrowseAPVendorByPeriodName), registry_(registry),
          period_(module.AgingPeriodIndex), pastDue_(module.figures.APAging)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounts_Payable.htm#ov_overdue_invoices_by_vendor_by_aging_period");
        // Both lists and the layout keeper are made in here, ahead of the handlers and of open(),
        // which use them.
        buildWindow();
        onAccepted("?HOLD", [this] { holdHighlighted(); });
        onAccepted("?RELEASE", [this] { releaseHighlighted(); });
        // One method serves both vendor-wide buttons; the flag tells a hold from a release.
        onAccepted("?HOLDALL", [this] { changeVendorWide(true); });
        onAccepted("?RELEASEALL", [this] { changeVendorWide(false); });
        onAccepted("?CHANGE", [this] { viewInvoice(); });
        onAccepted("?VIEWVENDOR", [this] { viewVendor(); });
        onAccepted("?SENDEMAIL", [this] { emailVendor(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?SENDTO", [this] { sendInvoices(); });
    }

protected:
    void open() override
    {
        // Filled before the list opens, so no reset of the view is needed yet.
        loadVendors(false);
        vendorList_->open();
        invoiceList_->open();
        layout_->restore();
        // Called outright, so the details, invoices, sums and button states are set even if
        // opening the lists announced no change of row, as with an empty vendor list.
        vendorChanged();
    }

    void kill() override
    {
        // The layout is stored before the base class takes its own closing steps.
        layout_->store();
        CormiscWindow::kill();
    }

private:
    // Makes the views first, then the lists over them, then the controls that need the lists.
    // Names given with setEquate() are looked up again in vendorChanged() and showTotals(), so
    // they must match there.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Overdue Invoices by Vendor by Aging Period"));
        const std::string description = payablesAgingDescription(period_);
        auto* title = new QLabel(QString::fromStdString("  Vendor Totals For Invoices Overdue " + description), &frame);
        setEquate(*title, "?TITLE");

        vendorView_ = new QTableView(&frame);
        setEquate(*vendorView_, "?VENDORLIST");
        invoiceView_ = new QTableView(&frame);
        setEquate(*invoiceView_, "?LIST");
        buildLists();

        auto* details = new QGridLayout;
        // Adds one line of the details grid: the prompt on the left and, on the right, an empty
        // label whose name lets it be filled later.
        const auto detail = [&](int row, const char* prompt, const char* equate) {
            details->addWidget(new QLabel(QString::fromUtf8(prompt), &frame), row, 0);
            auto* value = new QLabel(&frame);
            setEquate(*value, equate);
            details->addWidget(value, row, 1);
        };
        detail(0, "Vendor:", "?APV:VendorName");
        detail(1, "Phone:", "?APV:Phone");
        detail(2, "Fax:", "?APV:Fax");
        detail(3, "Contact:", "?APV:Contact");
        detail(4, "Email:", "?APV:Email");
        detail(5, "Total this Vendor:", "?TOTALTHISVENDOR");
        detail(6, "Total all Vendors:", "?TOTALALLVENDORS");

        auto* showAll = new QCheckBox(QStringLiteral("Show All Vendors"), &frame);
        setEquate(*showAll, "?SHOWALLVENDORS");
        QObject::connect(showAll, &QCheckBox::toggled, &frame, [this](bool on) {
            showAll_ = on;
            // The new vendor list may have a different vendor, or none, at the current row. The
            // details and invoices are therefore brought up to date explicitly and not left to the
            // row-change signal.
            loadVendors(true);
            vendorChanged();
        });
        auto* hide = new QCheckBox(QStringLiteral("Hide Voided Invoices"), &frame);
        setEquate(*hide, "?HIDEVOIDEDINVOICES");
        // Matches the starting value of hideVoided_ and comes before the connection, so ticking it
        // here starts no read.
        hide->setChecked(true);
        QObject::connect(hide, &QCheckBox::toggled, &frame, [this](bool on) {
            hideVoided_ = on;
            // Only the invoices depend on this box; the vendor list is read without it.
            loadInvoices(true);
        });
        auto* vendorCount = new QLabel(&frame);
        setEquate(*vendorCount, "?LOC:RECORDCOUNTDISPLAY:2");
        vendorList_->setRecordCountControl(*vendorCount);
        // Unlike the vendor count, this label is not handed to its list. showTotals() writes it
        // from the count in totals_.
        auto* invoiceCount = new QLabel(&frame);
        setEquate(*invoiceCount, "?LOC:RECORDCOUNTDISPLAY");

        auto* left = new QVBoxLayout;
        left->addWidget(vendorView_, 1);
        left->addWidget(vendorCount);
        left->addWidget(showAll);
        auto* right = new QVBoxLayout;
        right->addLayout(details);
        right->addWidget(invoiceView_, 1);
        auto* counts = new QHBoxLayout;
        counts->addWidget(invoiceCount);
        counts->addStretch(1);
        counts->addWidget(hide);
        right->addLayout(counts);
        auto* lists = new QHBoxLayout;
        lists->addLayout(left, 2);
        lists->addLayout(right, 3);

        auto* holds = new QHBoxLayout;
        holds->addWidget(makeButton(frame, "?HOLD", "Hold", "Place Hold on Highlighted Invoice", ""));
        holds->addWidget(makeButton(frame, "?HOLDALL", "Hold All", "Place Hold on All This Vendor's Invoices", ""));
        holds->addWidget(makeButton(frame, "?RELEASE", "Release", "Release Hold on Highlighted Invoice", ""));
        holds->addWidget(
            makeButton(frame, "?RELEASEALL", "Release All", "Release Hold on All This Vendor's Invoices", ""));
        holds->addWidget(makeButton(frame, "?SENDEMAIL", "E-mail", "Send an Email Message", ""));
        holds->addWidget(makeSendToButton(frame, "?SENDTO"));
        // Resets the invoice list's layout, the only one that layout_ keeps.
        holds->addWidget(layout_->makeResetButton(frame));
        holds->addStretch(1);
        holds->addWidget(makeButton(frame, "?CHANGE", "&View Invoice", "", ""));
        holds->addWidget(makeButton(frame, "?VIEWVENDOR", "View Vendor", "", ""));

        auto* buttons = new QHBoxLayout;
        QPushButton* print = makeButton(frame, "?PRINT", "Print Aging Report", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(title);
        layout->addLayout(lists, 1);
        layout->addLayout(holds);
        layout->addLayout(buttons);
        frame.resize(1000, 520);
    }

    // Sets up both lists over their queues. Column positions matter to the icon callbacks: column
    // 0 of the vendor list is the attachment icon, and columns 0 and 1 of the invoice list are the
    // hold and attachment icons.
    void buildLists()
    {
        using Vendor = OverdueVendorRow;
        vendorList_ = std::make_unique<fw::BrowseQueue<Vendor>>(*this, *vendorView_, vendors_);
        vendorList_->addField("AttachIcon", [](const Vendor& v) { return data::FieldValue(std::int64_t(v.attachmentIcon)); });
        vendorList_->addColumn("AttachIcon", "10L(2)|MI@n3b@");
        vendorList_->addField("APV:VendorID", [](const Vendor& v) { return data::FieldValue(std::int64_t(v.vendorId)); });
        vendorList_->addColumn("APV:VendorID", "31R(2)|M~Vendor~C(0)@n_5@");
        vendorList_->addField("APV:VendorName", [](const Vendor& v) { return data::FieldValue(v.name); });
        vendorList_->addColumn("APV:VendorName", "140L(2)|M~Name~@s35@");
        // The cell's own value is the icon number, so no hidden field is needed. The check guards
        // against a row without cells.
        vendorList_->setQueueRecord([](fw::BrowseRow& row) {
            if (!row.cells.empty())
                row.cells[0].icon = vendorByPeriodIcon(static_cast<int>(data::toWhole(row.values[0])));
        });
        vendorList_->onActivated([this] { viewVendor(); });
        // Connected only after the list has been built over the view, because a Qt view gets a new
        // selection model when its model is set, and a connection to an earlier one would bring no
        // signals.
        QObject::connect(vendorView_->selectionModel(), &QItemSelectionModel::currentRowChanged, &window(),
                         [this](const QModelIndex&, const QModelIndex&) { vendorChanged(); });

        using Invoice = OverdueInvoiceRow;
        invoiceList_ = std::make_unique<fw::BrowseQueue<Invoice>>(*this, *invoiceView_, invoices_);
        const auto add = [this](const char* name, auto read, const char* format) {
            invoiceList_->addField(name, read);
            invoiceList_->addColumn(name, format);
        };
        add("HoldIcon", [](const Invoice& r) { return data::FieldValue(std::int64_t(r.holdIcon)); }, "12L(2)|MI@n3@");
        add("AttachIcon", [](const Invoice& r) { return data::FieldValue(std::int64_t(r.attachmentIcon)); },
            "10L(2)|MI@n3b@");
        add("API:InvoiceNo", [](const Invoice& r) { return data::FieldValue(r.invoiceNo); }, "51L(2)|M~Invoice #~@s15@");
        add("API:InvoiceDate", [](const Invoice& r) { return data::FieldValue(std::int64_t(r.invoiceDate)); },
            "37R(2)|M~Inv. Date~C(0)@d1b@");
        add("API:DueDate", [](const Invoice& r) { return data::FieldValue(std::int64_t(r.dueDate)); },
            "37R(2)|M~Due Date~C(0)@d1b@");
        add("OpenAmount", [](const Invoice& r) { return data::FieldValue(r.openAmount); },
            "47R(2)|M~Amount Due~C(0)@n-19.2@");
        add("OpenRetention", [](const Invoice& r) { return data::FieldValue(r.openRetention); },
            "52R(2)|M~Open Retention~C(0)@n-15.2b@");
        invoiceList_->setQueueRecord([](fw::BrowseRow& row) {
            // Both icon cells have to exist before either is set.
            if (row.cells.size() >= 2) {
                row.cells[0].icon = vendorByPeriodIcon(static_cast<int>(data::toWhole(row.values[0])));
                row.cells[1].icon = vendorByPeriodIcon(static_cast<int>(data::toWhole(row.values[1])));
            }
        });
        invoiceList_->onActivated([this] { viewInvoice(); });
        // Covers the invoice list alone and is made once its columns are complete.
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *invoiceList_, OVBrowseAPVendorByPeriodName);
    }

    // Refills the vendor queue. The rows go into a local vector first, so a failed read leaves the
    // old vendors on show. It does not touch the invoices; a caller has to run vendorChanged()
    // afterwards, as open() and the check box do.
    void loadVendors(bool reread)
    {
        std::vector<OverdueVendorRow> loaded;
        if (loadOverdueVendors(session(), period_, showAll_, loaded) != 0)
            return;
        vendors_.free();
        for (const OverdueVendorRow& row : loaded) {
            vendors_.buffer = row;
            vendors_.add();
        }
        if (reread)
            vendorList_->resetFromView();
    }

    // The vendor under the cursor, or null when there is none. The pointer goes into the queue's
    // storage and is good only until loadVendors() fills it again.
    const OverdueVendorRow* vendor() const
    {
        const int row = vendorList_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= vendors_.entries().size())
            return nullptr;
        return &vendors_.entries()[static_cast<std::size_t>(row)];
    }

    // The same for the invoice list. Because loadInvoices() refills that queue, callers take the
    // invoice number before they call it.
    const OverdueInvoiceRow* invoice() const
    {
        const int row = invoiceList_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= invoices_.entries().size())
            return nullptr;
        return &invoices_.entries()[static_cast<std::size_t>(row)];
    }

    // Brings the right side in line with the current vendor. With no vendor the labels are
    // blanked, and loadInvoices() then empties the list.
    void vendorChanged()
    {
        const OverdueVendorRow* shown = vendor();
        const auto show = [this](const char* equate, const std::string& text) {
            control<QLabel>(equate)->setText(QString::fromStdString(text));
        };
        show("?APV:VendorName", shown != nullptr ? shown->name : "");
        show("?APV:Phone", shown != nullptr ? shown->phone : "");
        show("?APV:Fax", shown != nullptr ? shown->fax : "");
        show("?APV:Contact", shown != nullptr ? shown->contact : "");
        show("?APV:Email", shown != nullptr ? shown->email : "");
        loadInvoices(true);
    }

    // Reads the vendor's invoices and their sums with the same vendor, period, voided filter and
    // date, so that the two describe the same selection. Nothing on show is replaced until both
    // reads have succeeded. With no vendor, no read is made, and the list and sums become empty.
    void loadInvoices(bool reread)
    {
        const OverdueVendorRow* shown = vendor();
        const std::uint32_t vendorId = shown != nullptr ? shown->vendorId : 0;
        const Date today = session().context().today();
        std::vector<OverdueInvoiceRow> loaded;
        // A read that fails leaves the list, its sums and its count as they were.
        if (shown != nullptr) {
            // Read into a local, so totals_ stays as it was if either call fails.
            OverdueVendorTotals read;
            if (loadOverdueInvoices(session(), vendorId, period_, hideVoided_, today, loaded) != 0 ||
                overdueVendorTotals(session(), vendorId, period_, hideVoided_, today, read) != 0)
                return;
            totals_ = read;
        } else {
            totals_ = {};
        }
        // `loaded` is still empty when there is no vendor, so this clears the list.
        invoices_.free();
        for (const OverdueInvoiceRow& row : loaded) {
            invoices_.buffer = row;
            invoices_.add();
        }
        if (reread)
            invoiceList_->resetFromView();
        // Comes last, since the buttons depend on the refilled queue and the labels on totals_.
        showTotals();
    }

    // Writes the sums and the record count, then sets the buttons. loadInvoices() is its only
    // caller, so these follow each successful refresh of the invoices.
    void showTotals()
    {
        control<QLabel>("?TOTALTHISVENDOR")->setText(QString::fromStdString(format(totals_.vendorTotal(), "@n-19.2")));
        // The company's past-due totals as the overview last worked them out; none before it due.
        const Decimal all = period_ >= 1 && period_ <= 5 ? pastDue_[static_cast<std::size_t>(period_ - 1)] : Decimal();
        control<QLabel>("?TOTALALLVENDORS")->setText(QString::fromStdString(format(all, "@n-19.2")));
        auto* count = control<QLabel>("?LOC:RECORDCOUNTDISPLAY");
        count->setText(QString::fromStdString(payablesRecordCountText(totals_.count)));
        // The count is still written when record counts are switched off; only the label is
        // hidden.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        // Three buttons need an invoice in the list, and the four below need only a vendor. A
        // vendor with an empty invoice list can therefore still be viewed, e-mailed, held or
        // released as a whole.
        const bool any = !invoices_.entries().empty();
        for (const char* equate : {"?HOLD", "?RELEASE", "?CHANGE"})
            control<QWidget>(equate)->setEnabled(any);
        const bool vendorShown = vendor() != nullptr;
        for (const char* equate : {"?HOLDALL", "?RELEASEALL", "?VIEWVENDOR", "?SENDEMAIL"})
            control<QWidget>(equate)->setEnabled(vendorShown);
        updateSendToButton(*this, "?SENDTO", *invoiceView_);
    }

    void holdHighlighted()
    {
        if (const OverdueInvoiceRow* row = invoice()) {
            // holdInvoice() gets the question as a callback and decides whether to ask it. The
            // read after it runs whatever the outcome.
            holdInvoice(session(), row->invoiceId, [this] { return askPaymentHold(session(), environment()); });
            loadInvoices(true);
        }
    }

    void releaseHighlighted()
    {
        if (const OverdueInvoiceRow* row = invoice()) {
            releaseInvoice(session(), row->invoiceId);
            loadInvoices(true);
        }
    }

    // Holds or releases many of the vendor's invoices at once, after asking how far to go. An
    // answer of 0 changes nothing, 1 takes the invoices listed, and any other answer takes all the
    // vendor's invoices.
    void changeVendorWide(bool hold)
    {
        const OverdueVendorRow* shown = vendor();
        if (shown == nullptr)
            return;
        const int answer = askVendorHoldScope(session(), hold);
        if (answer != 0) {
            // Period, filter and date are copied into the predicate, so every invoice is tested
            // against the same values. overdueListShows() is what decides whether an invoice
            // counts as listed.
            const Date today = session().context().today();
            const int period = period_;
            const bool hideVoided = hideVoided_;
            changeVendorHolds(session(), shown->vendorId, answer == 1 ? VendorHoldScope::Listed : VendorHoldScope::All,
                              hold, [period, hideVoided, today](const data::APINV::Record& row) {
                                  return overdueListShows(row, period, hideVoided, today);
                              });
        }
        loadInvoices(true);
    }

    void viewInvoice()
    {
        const OverdueInvoiceRow* row = invoice();
        if (row == nullptr)
            return;
        // A false result means the list is left as it is, without a new read.
        if (openPayablesInvoice(session(), environment(), registry_, request(), row->invoiceId))
            loadInvoices(true);
    }

    // Opens the vendor's own window. The vendor is fetched first, so its record is the current one
    // in the session's table, and the window does not open if that fetch fails.
    void viewVendor()
    {
        const OverdueVendorRow* shown = vendor();
        if (shown == nullptr)
            return;
        // When this window was itself opened just to view, the vendor window is not opened and the
        // response is set to cancelled.
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session());
        vendors.clear();
        vendors.rec().VendorID = shown->vendorId;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
            return;
        // The request is set right before the call, after the steps that can still return, so an
        // early return does not leave it behind.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewAPVendor", session(), environment());
        // Only the invoices are read again. The name, phone and other details stay as the vendor
        // list read them.
        loadInvoices(true);
    }

    void emailVendor()
    {
        // The vendor's address as the list read it, not fetched again.
        const OverdueVendorRow* shown = vendor();
        if (shown == nullptr)
            return;
        // Both ways of sending are passed in: the program's own message window, and the hand-off
        // to the e-mail client.
        emailContact(
            session(), shown->contact, "", shown->email, [this] { SendEmailMessage(session(), environment()); },
            [this](const std::string& address, const std::string& name) {
                SENDVIAEMAILCLIENT(session(), address, name, startDetachedProgram);
            });
    }

    void sendInvoices()
    {
        const OverdueVendorRow* shown = vendor();
        if (shown == nullptr)
            return;
        // For vendor 1042, Harbor Steel Supply, the title begins "Invoices for Vendor (1042)
        // Harbor Steel Supply Overdue " and ends with the period's description.
        sendListTo(*this, *invoiceView_,
                   "Invoices for Vendor (" + std::to_string(shown->vendorId) + ") " + shown->name + " Overdue " +
                       payablesAgingDescription(period_),
                   "AP Invoices");
    }

    void print()
    {
        const int period = period_;
        // The print expects a function of one report row, so the lambda adds the period, captured
        // by value.
        printPayablesAging(session(), registry_, environment(), payablesPeriodPrintQuestion(period),
                           [period](data::APLIMITS::Record& row) { fillPayablesPeriodAgingRow(row, period); });
    }

    const fw::ProcedureRegistry& registry_;
    // Fixed for the life of the window; the title, both lists, the sums, the hold filter and the
    // print all use it.
    const int period_;
    // A copy of the company's figures, so holds and releases made here do not alter the "Total all
    // Vendors" line.
    const std::array<Decimal, 5> pastDue_;
    bool showAll_ = false;
    bool hideVoided_ = true;
    // Belongs to the invoices on show and is replaced only together with them.
    OverdueVendorTotals totals_;
    QTableView* vendorView_ = nullptr;
    QTableView* invoiceView_ = nullptr;
    // Both queues are declared before the lists that refer to them, and those before layout_.
    // Destruction runs the other way, so nothing is left referring to a queue that is gone.
    Queue<OverdueVendorRow> vendors_;
    Queue<OverdueInvoiceRow> invoices_;
    std::unique_ptr<fw::BrowseQueue<OverdueVendorRow>> vendorList_;
    std::unique_ptr<fw::BrowseQueue<OverdueInvoiceRow>> invoiceList_;
    std::unique_ptr<ListLayoutKeeper> layout_;
};

} // namespace ov_browse_ap_vendor_by_period_detail

void OVBrowseAPVendorByPeriod(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry, const OverviewModule& module)
{
    // The constructor takes what it needs from the module, which is not kept.
    ov_browse_ap_vendor_by_period_detail::VendorByPeriodWindow window(session, environment, registry, module);
    window.run();
}

} // namespace corlane::cormisc
