/*
 * Shows one customer with address, aging figures and terms on top, and the open invoices and
 * further owner tabs below. The customer is whatever record the session's ARCUST table holds at
 * the call; the window copies it and works from the copy. The constructor computes the figures
 * before it builds the labels that show them, and open() loads the invoices. The request mode
 * steers the rest: init() turns away insert and delete, and view mode blocks the step into an
 * invoice. After the invoice viewer or the notes list returns, the tabs are refreshed, since
 * either may have changed what they show.
 */
#include "cormisc/overview/receivables/windows/OVViewARCust.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/receivables/ReceivableRules.h"
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"
#include "cormisc/overview/receivables/ReceivablesPrints.h"
#include "cormisc/overview/receivables/windows/CustomerMap.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_view_ar_cust_detail {

using Row = data::ARINV::Record;

class CustomerViewerWindow : public CormiscWindow {
public:
    // The ARCUST record must be loaded before construction, since customer_ is taken from the
    // table's buffer in the initializer list and the figures, labels and prints all depend on it.
    CustomerViewerWindow(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, const OverviewModule& module)
        : CormiscWindow(session, environment, OVViewARCustName), registry_(registry), module_(module),
          customer_(session.access<data::ARCUST>().rec())
    {
        // ?OK is not named as the OK control because it has its own handler, closeSaving().
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Accounts_Receivable.htm#ov_view_customer_button");
        // Must come before buildWindow(), which formats these figures straight into label text.
        // The aging is reckoned from today's date and the period lengths held by the module.
        computeCustomerViewerFigures(session, customer_.CUSTOMERID, session.context().today(),
                                     module.figures.AgingPeriodDays, figures_);
        buildWindow();
        onAccepted("?OK", [this] { closeSaving(); });
        onAccepted("?CHANGE:13", [this] { viewInvoice(); });
        onAccepted("?NOTES", [this] { browseCustomerNotes(); });
        onAccepted("?PRINTAGING", [this] { printAging(); });
        // Inside the constructor the plain names session and environment mean the parameters,
        // which the lambda does not capture; this-> reaches the accessor methods instead.
        onAccepted("?STATEMENT", [this] {
            printCustomerStatement(this->session(), registry_, this->environment(), customer_.CUSTOMERID);
        });
        onAccepted("?SENDEMAIL", [this] { emailCustomer(); });
        onAccepted("?MAPADDRESS", [this] { mapCustomerAddress(*this, registry_, customer_); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        // The title is put together at the press, for example "Open Invoices for Customer (17)
        // City Works".
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *view_,
                       "Open Invoices for Customer (" + std::to_string(customer_.CUSTOMERID) + ") " +
                           clip(customer_.CustomerName.str()),
                       "AR Invoices");
        });
    }

protected:
    // Runs the base class first and passes on any level other than Benign, so a refused start
    // never gets as far as the title.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        // Change mode adds the customer to the caption; other modes that get past the refusal show
        // the plain title.
        window().setWindowTitle(request() == data::ChangeRecord
                                    ? QString::fromStdString("Open AR Invoices  (" + customerCaptionText(customer_) + ")")
                                    : QStringLiteral("Open AR Invoices"));
        return fw::Level::Benign;
    }

    void open() override
    {
        // Comes first because the state of the View Invoice button below depends on the loaded
        // rows.
        load(false);
        list_->open();
        // The tabs are told the mode before they are refreshed, so the first refresh already runs
        // under it.
        ownerTabs_->setChangeMode(request() == data::ChangeRecord);
        ownerTabs_->refresh();
        // The button needs both a mode other than view and at least one row: change mode with
        // three open invoices enables it, with none it stays disabled. Activating a row does not
        // go through the button, so viewInvoice() checks again for itself.
        control<QWidget>("?CHANGE:13")->setEnabled(request() != data::ViewRecord && !list_->rows().empty());
    }

    void kill() override
    {
        // The list is stored before the base class shuts the window down.
        list_->store();
        CormiscWindow::kill();
    }

private:
    // The order of the steps matters: view_ must exist before buildList(), list_ before its record
    // count and reset button are attached, and the sheet before OwnerTabs receives it.
    void buildWindow()
    {
        QDialog& frame = window();
        // Shortens the calls below; each adds a prompt and a named field with its text already
        // formatted.
        const auto label = [this](QFormLayout& form, const char* prompt, const char* equate, const std::string& text) {
            addShownField(*this, form, prompt, equate, text);
        };
        auto* address = new QFormLayout;
        label(*address, "Customer #:", "?ARC:CUSTOMERID", std::to_string(customer_.CUSTOMERID));
        label(*address, "", "?ARC:CUSTOMERNAME", clip(customer_.CustomerName.str()));
        label(*address, "", "?ARC:ADDRESS", clip(customer_.Address.str()));
        label(*address, "", "?ARC:ADDRESS2", clip(customer_.Address2.str()));
        label(*address, "", "?CITYSTATEZIP", customerCityLine(customer_));
        label(*address, "Phone:", "?ARC:PHONE", clip(customer_.Phone.str()));
        label(*address, "Fax:", "?ARC:FAX", clip(customer_.Fax.str()));
        label(*address, "Contact:", "?ARC:CONTACT", clip(customer_.Contact.str()));
        label(*address, "Email:", "?ARC:EMAIL", clip(customer_.Email.str()));
        address->addRow(makeButton(frame, "?MAPADDRESS", "Map", "View Map of Address", ""));

        auto* aging = new QFormLayout;
        label(*aging, "Total Balance", "?TOTALOPEN", format(figures_.totalOpen, "@n-15.2"));
        label(*aging, "Current", "?CURRENTOPEN", format(figures_.currentOpen, "@n-15.2"));
        // These five names run parallel to AgingDesc and the aging figures: index 0 is ?AGING1 and
        // index 4 is ?AGING5. A change in the number of periods has to be made in all three and in
        // the loop bound.
        const char* equates[] = {"?AGING1", "?AGING2", "?AGING3", "?AGING4", "?AGING5"};
        for (std::size_t period = 0; period < 5; ++period)
            label(*aging, module_.figures.AgingDesc[period].c_str(), equates[period],
                  format(figures_.aging[period], "@n-15.2"));
        label(*aging, "Open Receipts:", "?UNRECONCILEDRECEIPTS", format(figures_.unreconciledReceipts, "@n-15.2"));

        auto* misc = new QFormLayout;
        label(*misc, "Customer Type", "?TYPEDESC", customerTypeDescription(customer_));
        // The date is held as a number, so it is wrapped in a Decimal to go through the same
        // format() as the amounts, with a date picture.
        label(*misc, "Last Payment Date", "?ARC:DATELASTPAYMENT", format(Decimal(customer_.DATELASTPAYMENT), "@d1b"));
        label(*misc, "Last Payment Amt", "?ARC:AMOUNTLASTPAYMENT", format(customer_.AMOUNTLASTPAYMENT, "@n-14.2"));
        label(*misc, "Credit Limit", "?ARC:CREDITLIMIT", format(customer_.CREDITLIMIT, "@n-14.2"));
        label(*misc, "Due Terms", "?ARC:DUETERMS", clip(customer_.DueTerms.str()));
        label(*misc, "Discount Terms", "?ARC:DISCOUNTTERMS", clip(customer_.DiscountTerms.str()));
        label(*misc, "Finance Charge Rate", "?ARC:FINANCECHARGE", format(customer_.FinanceCharge, "@n-7.2"));

        QHBoxLayout* top = makeOwnerTopRow(*this, *address, *aging, *misc);

        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        auto* invoices = new QWidget(sheet);
        view_ = new QTableView(invoices);
        setEquate(*view_, "?BROWSE:12");
        // Fills list_, which the record count and the reset button just below dereference.
        buildList();
        auto* count = new QLabel(invoices);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        list_->browse().setRecordCountControl(*count);
        auto* invoicesButtons = new QHBoxLayout;
        invoicesButtons->addWidget(count);
        invoicesButtons->addWidget(makeSendToButton(*invoices, "?SENDTO"));
        invoicesButtons->addWidget(list_->layout().makeResetButton(*invoices));
        invoicesButtons->addStretch(1);
        invoicesButtons->addWidget(makeButton(*invoices, "?NOTES", "Customer &Notes", "", ""));
        invoicesButtons->addWidget(makeButton(*invoices, "?CHANGE:13", "&View Invoice", "", ""));
        auto* invoicesLayout = new QVBoxLayout(invoices);
        invoicesLayout->addWidget(view_, 1);
        invoicesLayout->addLayout(invoicesButtons);
        sheet->addTab(invoices, QStringLiteral("Open Invoices"));
        // Created once the invoice tab is in the sheet, so that tab keeps the first place. It
        // works on the same sheet and takes the customer as the owner of the attachments and
        // notes.
        ownerTabs_ = std::make_unique<OwnerTabs>(*this, registry_, *sheet, customerAttachmentOwner(customer_),
                                                 OwnerTabsLayout{.notesPrintKind = "Customer", .noteTags = true});

        auto* buttons = new QHBoxLayout;
        // Both print buttons get the print choice menu, while their plain press goes to the
        // handlers connected in the constructor.
        QPushButton* statement = makeButton(frame, "?STATEMENT", "Print &Statement", "", "");
        installPrintChoiceMenu(*this, *statement);
        buttons->addWidget(statement);
        QPushButton* print = makeButton(frame, "?PRINTAGING", "Print &Aging", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addStretch(1);
        addViewerCloseButtons(*this, *buttons, "?CANCEL");

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(sheet, 1);
        layout->addLayout(buttons);
        frame.resize(960, 540);
    }

    // Called from buildWindow() once view_ exists; it uses the view without checking it.
    void buildList()
    {
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVViewARCust");
        OverviewRowList<Row>& l = *list_;
        // The flag is 1 just for an ATTACHMENTS of exactly 1. It has to remain the first column,
        // because the icon callback below looks at position 0.
        l.add("ARI:ATTACHMENTS", [](const Row& r) { return data::FieldValue(std::int64_t(r.ATTACHMENTS == 1 ? 1 : 0)); },
              "10L(2)|MI@n3b@");
        l.add("ARI:InvoiceNo", [](const Row& r) { return data::FieldValue(clip(r.InvoiceNo.str())); },
              "43L(2)|M~Invoice #~@s10@");
        l.add("ARI:InvoiceDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.InvoiceDate)); },
              "38R(2)|M~Inv. Date~L(2)@d1@");
        l.add("ARI:DueDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.DueDate)); },
              "39R(2)|M~Due Date~L(2)@d1b@");
        l.add("ARI:JobID", [](const Row& r) { return data::FieldValue(clip(r.JobID.str())); }, "40L(2)|M~Job ID~@s10@");
        // Gross and net open amounts are computed from the invoice by the receivable rules, not
        // read from a single field.
        l.add("OriginalAmount", [](const Row& r) { return data::FieldValue(receivableGross(r)); },
              "52R(2)|M~Original~L(2)@n-19.2b@");
        l.add("AmountOpen", [](const Row& r) { return data::FieldValue(receivableOpenAmount(r)); },
              "52R(2)|M~Net Open~L(2)@n-19.2b@");
        // This column is headed Original like the amount column further left, but it shows
        // retention; the Open column after it is the open retention.
        l.add("ARI:Retention", [](const Row& r) { return data::FieldValue(r.Retention); },
              "52R(2)|M~Original~L(2)@n19.2b@");
        l.add("RetentionOpen", [](const Row& r) { return data::FieldValue(receivableOpenRetention(r)); },
              "52R(2)|M~Open~L(2)@n-19.2b@");
        // One icon column needs just one value and one cell, so an empty row is all that has to be
        // guarded against.
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            if (!row.values.empty() && !row.cells.empty())
                row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~attach.ico" : "~checkoff.ico";
        });
        l.browse().onActivated([this] { viewInvoice(); });
        // ?CHANGE:13 is not handed over as a row button; open() sets its state instead, as that
        // also depends on the request mode.
        l.setRowButtons({}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");
    }

    // Gathers the rows in a local vector first, so the visible list changes just when the whole
    // read has succeeded.
    void load(bool reread)
    {
        std::vector<Row> rows;
        if (listCustomerViewerInvoices(session(), customer_.CUSTOMERID, rows) != 0)
            return; // a read that fails leaves the list as it was
        list_->show(rows, reread);
    }

    // Serves both the button and the activation of a row. Without a highlighted row, or in view
    // mode, it returns before touching the table or the request.
    void viewInvoice()
    {
        const Row* row = list_->highlighted();
        if (row == nullptr || request() == data::ViewRecord)
            return;
        // Fetches the invoice afresh by its ID, as the list row is a copy from the last load. The
        // buffer is cleared so that the ID is the one value set for the lookup, and a failed fetch
        // ends here with no viewer opened.
        data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session());
        invoices.clear();
        invoices.rec().InvoiceID = row->InvoiceID;
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
            return;
        // Written last before the call, so the returns above leave no request standing.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewARInv", session(), environment());
        // The invoice may have been changed in the viewer, so the rows are read again; row is not
        // used beyond this point. The tabs follow for the same reason.
        load(true);
        ownerTabs_->refresh();
    }

    // The same customer number goes into the question put to the user and into the limits row, so
    // the print covers the customer that was asked about. The lambda holds its own copy of the
    // number and does not depend on the window.
    void printAging()
    {
        const std::uint32_t customerId = customer_.CUSTOMERID;
        printReceivablesAging(session(), registry_, environment(),
                              receivablesCustomerPrintQuestion(customerId, customer_.CustomerName.str()),
                              [customerId](data::ARLIMITS::Record& row) { fillReceivablesCustomerAgingRow(row, customerId); });
    }

    // The program's notes list of the customer, in either mode; the Notes tab shows what it changed.
    void browseCustomerNotes()
    {
        // BrowseNote takes no customer argument, so both globals have to be set before the call.
        // JOBFIELD, from which the job windows read a job ID, here carries the text ARCust, and
        // the filter narrows the notes to this customer.
        session().globals().JOBFIELD = "ARCust";
        session().globals().REPORTFILTER = customerNotesFilter(customer_);
        registry_.call("BrowseNote", session(), environment());
        ownerTabs_->refresh();
    }

    void emailCustomer() { emailOwnerContact(*this, clip(customer_.Contact.str()), clip(customer_.Email.str())); }

    // In change mode the customer keeps whether it has attachments now; nothing else is written.
    void closeSaving()
    {
        // The shared helper runs the close and receives the write as a callback, whose result goes
        // back to it. The callback writes by customer number and touches just the flag, so the
        // copy in customer_ is never written back over the record.
        closeKeepingAttachmentsFlag(
            *this, *ownerTabs_,
            [this](std::uint8_t attachments) {
                return writeCustomerAttachmentsFlag(session(), customer_.CUSTOMERID, attachments);
            },
            "ARCust", "Open AR Invoices");
    }

    const fw::ProcedureRegistry& registry_;
    // Like the registry, held by reference: the aging descriptions are read from it, so it must
    // outlive the window.
    const OverviewModule& module_;
    // A constant copy, not a reference to the table's buffer: another procedure that moves ARCUST
    // to a different record cannot change which customer this window shows, prints or saves.
    const data::ARCUST::Record customer_;
    CustomerViewerFigures figures_;
    QTableView* view_ = nullptr;
    std::unique_ptr<OverviewRowList<Row>> list_;
    // Declared last and so destroyed first, ahead of list_ and of the CormiscWindow base, while
    // the sheet it was given still exists.
    std::unique_ptr<OwnerTabs> ownerTabs_;
};

} // namespace ov_view_ar_cust_detail

// The caller chooses the customer by leaving its record in the session's ARCUST table; no customer
// number is passed.
void OVViewARCust(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                  const OverviewModule& module)
{
    ov_view_ar_cust_detail::CustomerViewerWindow window(session, environment, registry, module);
    window.run();
}

} // namespace corlane::cormisc
