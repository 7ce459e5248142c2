/*
 * Shows the customers of one aging figure beside the invoices of the highlighted customer. The
 * figure is fixed when the window is built: its index and its texts are copied from the module,
 * and the lists, titles and prints all follow them. Control runs from the customer list to the
 * invoice list, as a change of the current customer row reads the invoices again. Viewers are
 * started through the shared table buffer and the thread's request, and the invoices are reloaded
 * when they return. The customers must therefore be loaded before the invoices.
 */
#include "cormisc/overview/receivables/windows/OVBrowseARCustByPeriod.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/ContactEmail.h"
#include "cormisc/organiser/EmailClientHandOff.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/receivables/OverdueInvoiceRows.h"
#include "cormisc/overview/receivables/ReceivablesPrints.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_browse_ar_cust_by_period_detail {

// A full copy of the record, so the row stays valid while the shared ARCUST buffer moves on to
// other customers; e-mailing and statements work from this copy.
struct PeriodCustomerRow {
    data::ARCUST::Record customer;
};

// The registry and the module are held by reference and must outlive the window, while index_ and
// view_ are its own copies.
class OverdueByPeriodWindow : public CormiscWindow {
public:
    // index_ and view_ are set before the body runs, which matters because buildWindow() takes the
    // title, heading, column captions and grand total from view_.
    OverdueByPeriodWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry& registry, const OverviewModule& module)
        : CormiscWindow(session, environment, OVBrowseARCustByPeriodName), registry_(registry), module_(module),
          index_(module.AgingPeriodIndex), view_(overduePeriodView(module.AgingPeriodIndex, module.figures))
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounts_Receivable.htm#ov_overdue_invoices_by_customer_by_aging_period_screen");
        buildWindow();
        onAccepted("?CHANGE", [this] { viewInvoice(); });
        onAccepted("?VIEWCUSTOMER", [this] { viewCustomer(); });
        onAccepted("?SENDEMAIL", [this] { emailCustomer(); });
        onAccepted("?PRINT", [this] { printAging(); });
        onAccepted("?PRINTSTATEMENTS", [this] { printStatements(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?SENDTO", [this] { sendInvoices(); });
    }

protected:
    // The customers come first because loadInvoices() asks their list for the highlighted row. The
    // load at the end fills the invoices whether or not opening the customer list signalled a row
    // change.
    void open() override
    {
        loadCustomers(false);
        customers_->open();
        invoices_->open();
        loadInvoices(true);
    }

    void kill() override
    {
        // Stored before the base class ends the window.
        invoices_->store();
        CormiscWindow::kill();
    }

private:
    using InvoiceRow = PeriodInvoiceRow;
    using CustomerRow = PeriodCustomerRow;

    void buildWindow()
    {
        QDialog& frame = window();
        // An empty title in the view falls back to the general one; the heading below is treated
        // the same way.
        frame.setWindowTitle(QString::fromStdString(view_.title.empty() ? "Overdue Invoices by Customer by Aging Period"
                                                                        : view_.title));
        customerView_ = new QTableView(&frame);
        setEquate(*customerView_, "?BROWSE:1");
        invoiceView_ = new QTableView(&frame);
        setEquate(*invoiceView_, "?LIST");
        // Both lists must be built before the rest of this method, which attaches the count labels
        // to them and connects to the selection model of the customer view.
        buildCustomerList();
        buildInvoiceList();

        auto* heading = new QLabel(QString::fromStdString(
                                       view_.heading.empty() ? "  Customer Totals For Invoices Overdue" : view_.heading),
                                   &frame);
        setEquate(*heading, "?HEADING");
        auto* agingDesc = new QLabel(QString::fromStdString(view_.agingDesc), &frame);
        setEquate(*agingDesc, "?AGINGDESC");
        // Hidden rather than left out, so the control exists under its name in either case.
        agingDesc->setVisible(!view_.agingDescHidden);
        auto* customerCount = new QLabel(&frame);
        setEquate(*customerCount, "?LOC:RECORDCOUNTDISPLAY");
        customers_->browse().setRecordCountControl(*customerCount);
        auto* invoiceCount = new QLabel(&frame);
        setEquate(*invoiceCount, "?LOC:RECORDCOUNTDISPLAY2");
        invoices_->browse().setRecordCountControl(*invoiceCount);
        auto* customerTotal = new QLabel(&frame);
        setEquate(*customerTotal, "?TOTALOPENAMOUNT");
        // Written once from view_, so neither check box changes it; the customer's own total
        // beside it is rewritten by loadInvoices().
        auto* allTotal = new QLabel(QString::fromStdString(format(view_.totalAllCustomers, "@n-19.2")), &frame);
        setEquate(*allTotal, "?TOTALALLCUSTOMERS");
        addSendToMenuItem(*this, *invoiceView_, "?SENDTO");

        auto* hide = new QCheckBox(QStringLiteral("Hide Voided Invoices"), &frame);
        setEquate(*hide, "?HIDEVOIDEDINVOICES");
        // Set before the signal is connected; otherwise checking the box here would call
        // loadInvoices() while the window is still being built and the label it writes to is not
        // yet in a layout.
        hide->setChecked(hideVoided_);
        QObject::connect(hide, &QCheckBox::toggled, &frame, [this](bool on) {
            hideVoided_ = on;
            loadInvoices(true);
        });
        auto* showAll = new QCheckBox(QStringLiteral("Show All Customers"), &frame);
        setEquate(*showAll, "?SHOWALL");
        // The invoices are read again as well, because a different customer may be highlighted
        // once the customer rows are replaced.
        QObject::connect(showAll, &QCheckBox::toggled, &frame, [this](bool on) {
            showAll_ = on;
            loadCustomers(true);
            loadInvoices(true);
        });
        // In Qt a view has no selection model before it has a model and gets a new one with each
        // model set, so this connection must come after the customer list is built, and would be
        // lost if the model were exchanged later.
        QObject::connect(customerView_->selectionModel(), &QItemSelectionModel::currentRowChanged, &frame,
                         [this] { loadInvoices(true); });

        auto* top = new QHBoxLayout;
        top->addWidget(heading);
        top->addWidget(agingDesc);
        top->addWidget(customerCount);
        top->addStretch(1);
        auto* lists = new QHBoxLayout;
        lists->addWidget(customerView_, 1);
        lists->addWidget(invoiceView_, 2);
        auto* totals = new QHBoxLayout;
        totals->addWidget(invoiceCount);
        totals->addWidget(makeSendToButton(frame, "?SENDTO"));
        totals->addWidget(invoices_->layout().makeResetButton(frame));
        totals->addStretch(1);
        totals->addWidget(new QLabel(QStringLiteral("Total this customer:"), &frame));
        totals->addWidget(customerTotal);
        totals->addWidget(new QLabel(QStringLiteral("Total all customers:"), &frame));
        totals->addWidget(allTotal);
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(showAll);
        boxes->addStretch(1);
        boxes->addWidget(hide);

        auto* actions = new QHBoxLayout;
        actions->addWidget(makeButton(frame, "?SENDEMAIL", "E-mail", "Send an Email Message", ""));
        actions->addWidget(makeButton(frame, "?CHANGE", "&View Invoice", "", ""));
        actions->addWidget(makeButton(frame, "?VIEWCUSTOMER", "View Customer", "", ""));
        actions->addStretch(1);
        QPushButton* print = makeButton(frame, "?PRINT", "Print Aging Report", "", "");
        installPrintChoiceMenu(*this, *print);
        actions->addWidget(print);
        QPushButton* statements = makeButton(frame, "?PRINTSTATEMENTS", "Print Statements", "", "");
        installPrintChoiceMenu(*this, *statements);
        actions->addWidget(statements);
        actions->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        actions->addWidget(close);
        actions->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addLayout(lists, 1);
        layout->addLayout(totals);
        layout->addLayout(boxes);
        layout->addLayout(actions);
        frame.resize(1100, 520);
    }

    void buildCustomerList()
    {
        customers_ = std::make_unique<OverviewRowList<CustomerRow>>(*this, *customerView_, "OVBrowseARCustByPeriod1");
        OverviewRowList<CustomerRow>& l = *customers_;
        // Only the value 1 counts as having attachments; anything else gives 2, which the hook
        // below shows as the check-off icon.
        l.add("AttachIcon", [](const CustomerRow& r) { return data::FieldValue(std::int64_t(r.customer.ATTACHMENTS == 1 ? 1 : 2)); },
              "12L(2)|MI@n3b@");
        l.add("ARC:CUSTOMERID", [](const CustomerRow& r) { return data::FieldValue(std::int64_t(r.customer.CUSTOMERID)); },
              "24R(2)|M~~C(0)@n_5@");
        l.add("ARC:CustomerName", [](const CustomerRow& r) { return data::FieldValue(clip(r.customer.CustomerName.str())); },
              "140L(2)|M~Customer~@s30@");
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            if (!row.values.empty() && !row.cells.empty())
                row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~attach.ico" : "~checkoff.ico";
        });
        // Activating a customer row does the same as the View Customer button.
        l.browse().onActivated([this] { viewCustomer(); });
        l.setRowButtons({"?VIEWCUSTOMER", "?SENDEMAIL"});
    }

    // The first two columns are icon codes, void and then attachment. The hook below tells them
    // apart by position only, so a new column belongs after them.
    void buildInvoiceList()
    {
        invoices_ = std::make_unique<OverviewRowList<InvoiceRow>>(*this, *invoiceView_, "?OVBrowseARCustByPeriod");
        OverviewRowList<InvoiceRow>& l = *invoices_;
        // Any non-zero Voided counts as void, whereas the attachment column next to it asks for
        // exactly 1.
        l.add("VoidIcon", [](const InvoiceRow& r) { return data::FieldValue(std::int64_t(r.invoice.Voided != 0 ? 1 : 2)); },
              "12L(2)|MI@n3b@");
        l.add("AttachIcon", [](const InvoiceRow& r) { return data::FieldValue(std::int64_t(r.invoice.ATTACHMENTS == 1 ? 1 : 2)); },
              "12L(2)|MI@n3b@");
        l.add("ARI:InvoiceNo", [](const InvoiceRow& r) { return data::FieldValue(clip(r.invoice.InvoiceNo.str())); },
              "50L(2)|M~Invoice #~@s10@");
        // Dates go in as whole numbers, and the picture at the end of the column format turns them
        // into dates.
        l.add("ARI:InvoiceDate", [](const InvoiceRow& r) { return data::FieldValue(std::int64_t(r.invoice.InvoiceDate)); },
              "40R(2)|M~Inv. Date~C(0)@d1@");
        l.add("ARI:DueDate", [](const InvoiceRow& r) { return data::FieldValue(std::int64_t(r.invoice.DueDate)); },
              "40R(2)|M~Due Date~C(0)@d1b@");
        l.add("ARI:JobID", [](const InvoiceRow& r) { return data::FieldValue(clip(r.invoice.JobID.str())); },
              "40L(2)|M~Job ID~@s10@");
        // The captions belong to the chosen figure, so these two formats are put together at run
        // time. With "Open" as amountHeader the first becomes "60R(2)|M~Open~C(0)@n-19.2b@".
        const std::string amount = "60R(2)|M~" + view_.amountHeader + "~C(0)@n-19.2b@";
        const std::string retention = "60R(2)|M~" + view_.retentionHeader + "~C(0)@n-19.2b@";
        l.add("OpenAmount", [](const InvoiceRow& r) { return data::FieldValue(r.figures.openAmount); }, amount.c_str());
        l.add("OpenRetention", [](const InvoiceRow& r) { return data::FieldValue(r.figures.openRetention); },
              retention.c_str());
        // Handles columns 0 and 1, fewer if the row is shorter. A code other than 1 gives the
        // check-off icon; a 1 gives the void icon in column 0 and the attachment icon in column 1.
        // An invoice that is not void but has an attachment holds 2 and 1, and so shows
        // "~checkoff.ico" and "~attach.ico".
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            for (std::size_t i = 0; i < 2 && i < row.values.size() && i < row.cells.size(); ++i)
                row.cells[i].icon = data::toWhole(row.values[i]) != 1 ? "~checkoff.ico"
                                    : i == 0                          ? "~void.ico"
                                                                      : "~attach.ico";
        });
        l.browse().onActivated([this] { viewInvoice(); });
        l.setRowButtons({"?CHANGE"}, "?SENDTO");
    }

    // Reads ARCUST in name order and copies the customers flagged for index_; with showAll_ on,
    // the flag is not tested and each record read is listed.
    void loadCustomers(bool reread)
    {
        std::vector<CustomerRow> loaded;
        data::Table<data::ARCUST>& table = readyTable<data::ARCUST>(session());
        table.clear();
        // setFirst() only positions the table, and the first record comes from tryNext() in the
        // loop condition. The first non-zero code from either ends the loop, which is also how the
        // end of the table is met.
        int code = table.setFirst(data::ARCUST::KeyCustomerName);
        while (code == 0 && (code = table.tryNext()) == 0)
            if (showAll_ || customerFlaggedForPeriod(table.rec(), index_))
                loaded.push_back({table.rec()});
        customers_->show(loaded, reread);
    }

    // With no customer highlighted the query is skipped and an empty list is shown. Otherwise the
    // rows and the total come from the same read, and the label is written only after that read
    // has succeeded.
    void loadInvoices(bool reread)
    {
        std::vector<InvoiceRow> loaded;
        Decimal total;
        if (const CustomerRow* customer = customers_->highlighted()) {
            // Today, the fiscal period and the aging limits are taken anew at each load; the index
            // stays the one the window was opened with.
            const ReceivableSelection selection{index_, session().context().today(),
                                                session().globals().CURRENTFISCALPERIOD,
                                                module_.figures.AgingPeriodDays, hideVoided_};
            if (listOverdueInvoices(session(), customer->customer.CUSTOMERID, selection, loaded, total) != 0)
                return; // a read that fails leaves the list as it was
        }
        invoices_->show(loaded, reread);
        control<QLabel>("?TOTALOPENAMOUNT")->setText(QString::fromStdString(format(total, "@n-19.2")));
    }

    // Does more than ask: when the window was opened only for viewing it also sets the response to
    // cancelled, and the caller must then return without starting a viewer.
    bool viewing()
    {
        if (request() != data::ViewRecord)
            return false;
        session().thread().GLOBALRESPONSE = data::RequestCancelled;
        return true;
    }

    void viewCustomer()
    {
        const CustomerRow* row = customers_->highlighted();
        // The row is tested first, so with nothing highlighted viewing() is not called and the
        // response stays as it was.
        if (row == nullptr || viewing())
            return;
        // The viewer finds its customer in this shared buffer, so the record is fetched fresh by
        // id rather than taken from the copy in the list. If the fetch fails, nothing is opened.
        data::Table<data::ARCUST>& table = readyTable<data::ARCUST>(session());
        table.clear();
        table.rec().CUSTOMERID = row->customer.CUSTOMERID;
        if (table.tryFetch(data::ARCUST::KeyCustomerID) != 0)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewARCust", session(), environment());
        // The viewer is called with a change request, so the invoices of the highlighted customer
        // may differ on return.
        loadInvoices(true);
    }

    // Works like viewCustomer(), but hands the record over in the ARINV buffer.
    void viewInvoice()
    {
        const InvoiceRow* row = invoices_->highlighted();
        if (row == nullptr || viewing())
            return;
        data::Table<data::ARINV>& table = readyTable<data::ARINV>(session());
        table.clear();
        // Looked up by the internal InvoiceID, not by the invoice number that the list shows.
        table.rec().InvoiceID = row->invoice.InvoiceID;
        if (table.tryFetch(data::ARINV::KeyInvoiceID) != 0)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewARInv", session(), environment());
        // Replaces the invoice rows, so `row` must not be used after this call.
        loadInvoices(true);
    }

    // Takes contact and address from the copied record, clipped of their padding, so no fetch is
    // needed.
    void emailCustomer()
    {
        const CustomerRow* row = customers_->highlighted();
        if (row == nullptr)
            return;
        emailContact(
            session(), clip(row->customer.Contact.str()), "", clip(row->customer.Email.str()),
            [this] { SendEmailMessage(session(), environment()); },
            [this](const std::string& address, const std::string& name) {
                SENDVIAEMAILCLIENT(session(), address, name, startDetachedProgram);
            });
    }

    // The title names the customer and the aging description; without a highlighted customer it is
    // just "Invoices".
    void sendInvoices()
    {
        const CustomerRow* row = customers_->highlighted();
        const std::string title =
            row == nullptr ? std::string("Invoices")
                           : overdueInvoicesSendToTitle(row->customer.CUSTOMERID, row->customer.CustomerName.str(),
                                                        view_.agingDesc);
        sendListTo(*this, *invoiceView_, title, "AR Invoices");
    }

    // The lambda captures copies of the index, limits and date instead of the window, so the
    // limits row is filled with the values as they stood when the button was pressed.
    void printAging()
    {
        const int index = index_;
        const AgingLimits limits = module_.figures.AgingPeriodDays;
        const Date today = session().context().today();
        printReceivablesAging(session(), registry_, environment(), receivablesPeriodPrintQuestion(index, view_.agingDesc),
                              [index, limits, today](data::ARLIMITS::Record& row) {
                                  fillReceivablesPeriodAgingRow(row, index, limits, today);
                              });
    }

    // Covers all the customers listed and not only the highlighted one, so Show All Customers
    // widens the print as well.
    void printStatements()
    {
        std::vector<std::uint32_t> ids;
        for (const CustomerRow& row : customers_->rows())
            ids.push_back(row.customer.CUSTOMERID);
        printOverviewStatements(session(), registry_, environment(), ids);
    }

    const fw::ProcedureRegistry& registry_;
    const OverviewModule& module_;
    // A copy, so a later change of the module's AgingPeriodIndex can't mix two figures in one open
    // window.
    const int index_;
    const OverduePeriodView view_;
    // Also gives the check box its starting state, so voided invoices are left out of the first
    // load.
    bool hideVoided_ = true;
    bool showAll_ = false;
    QTableView* customerView_ = nullptr;
    QTableView* invoiceView_ = nullptr;
    // Both lists are destroyed before the base class part of the window; the views they work on
    // belong to the dialog.
    std::unique_ptr<OverviewRowList<CustomerRow>> customers_;
    std::unique_ptr<OverviewRowList<InvoiceRow>> invoices_;
};

} // namespace ov_browse_ar_cust_by_period_detail

// The module's AgingPeriodIndex must be set before this call, since the constructor reads it at
// once to choose the figure.
void OVBrowseARCustByPeriod(data::Session& session, fw::WindowEnvironment& environment,
                            const fw::ProcedureRegistry& registry, const OverviewModule& module)
{
    ov_browse_ar_cust_by_period_detail::OverdueByPeriodWindow window(session, environment, registry, module);
    window.run();
}

} // namespace corlane::cormisc
