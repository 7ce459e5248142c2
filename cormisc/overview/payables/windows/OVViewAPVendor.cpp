/*
 * Shows one accounts payable vendor with its address, aging totals and a list of open invoices, in
 * a window that serves change and view requests. The constructor takes the vendor from the
 * session's current APVENDOR record, works out the aging figures and builds the controls; the
 * invoice rows are read later, when the window opens. Viewing an invoice can trigger a reread of
 * the list, which puts the user's chosen sort back on. Changes to invoices happen in the invoice
 * viewer, while this window itself writes just the vendor's attachments flag.
 */
#include "cormisc/overview/payables/windows/OVViewAPVendor.h"
#include "cormisc/overview/payables/windows/PayablesInvoiceViewer.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/PayablesAgingPrint.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "cormisc/overview/payables/VendorAgingFigures.h"
#include "cormisc/overview/payables/VendorViewerRows.h"
#include "cormisc/overview/payables/windows/VendorMap.h"
#include "framework/SortHeaderClass.h"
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

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_view_ap_vendor_detail {

// Expects the session's APVENDOR record to hold the wanted vendor at construction, since that
// record alone decides whose invoices, figures and tabs appear.
class VendorInformationWindow : public CormiscWindow {
public:
    VendorInformationWindow(data::Session& session, fw::WindowEnvironment& environment,
                            const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewAPVendorName), registry_(registry),
          vendor_(session.access<data::APVENDOR>().rec())
    {
        // No control is named as the OK control; ?OK gets its own handler below, which saves the
        // attachments flag, while ?CLOSE acts as the cancel control.
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounts_Payable.htm#ov_overdue_invoices_by_vendor_by_aging_period");
        // Must run before buildWindow(), which formats these figures into label text. Aging is
        // measured against the date from the session's context.
        computeVendorAgingFigures(session, static_cast<std::uint32_t>(vendor_.VendorID), session.context().today(),
                                  figures_);
        buildWindow();
        onAccepted("?OK", [this] { closeSaving(); });
        onAccepted("?CHANGE", [this] { viewInvoice(); });
        onAccepted("?PRINTAGING", [this] { print(); });
        onAccepted("?SENDEMAIL", [this] { emailVendor(); });
        onAccepted("?MAPADDRESS", [this] {
            mapVendorAddress(*this, registry_, vendor_);
            select("?CHANGE");
        });
        onAccepted("?SENDTO", [this] { sendInvoices(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // Any level other than Benign ends init() here and goes back to the caller, so the title
        // change below is reached just by requests that were accepted.
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        // buildWindow() has already set a title with the vendor's name; a view request replaces
        // it. The test is made here and not in the constructor, next to the other check on the
        // request.
        if (request() == data::ViewRecord)
            window().setWindowTitle(QStringLiteral("View Record"));
        return fw::Level::Benign;
    }

    void open() override
    {
        // The rows are put in the list before it is opened. With reread false no sort is applied,
        // as no header can have been pressed yet.
        load(false);
        list_->open();
        sortable();
        // The mode is set before the refresh so that the tabs are filled knowing whether changes
        // are allowed.
        ownerTabs_->setChangeMode(request() == data::ChangeRecord);
        ownerTabs_->refresh();
    }

    void kill() override
    {
        // The sort header works on the list's browse, so it is shut down first, then the list is
        // stored, and the base class finishes last.
        sortHeader_.kill();
        list_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromStdString("Open AP Invoices  (" + vendorCaptionText(vendor_) + ")"));
        // Shortens the many calls below: each one adds a prompt and a text value to the given form
        // under its equate, the name by which the control is later found.
        const auto label = [this](QFormLayout& form, const char* prompt, const char* equate, const std::string& text) {
            addShownField(*this, form, prompt, equate, text);
        };
        auto* address = new QFormLayout;
        label(*address, "Vendor #:", "?APV:VendorID", std::to_string(vendor_.VendorID));
        label(*address, "", "?APV:VendorName", clip(vendor_.VendorName.str()));
        label(*address, "", "?APV:Address", clip(vendor_.Address.str()));
        label(*address, "", "?APV:Address2", clip(vendor_.Address2.str()));
        label(*address, "", "?CITYSTATEZIP", vendorCityLine(vendor_, 30));
        label(*address, "Phone:", "?APV:Phone", clip(vendor_.Phone.str()));
        label(*address, "Fax:", "?APV:Fax", clip(vendor_.Fax.str()));
        label(*address, "Contact:", "?APV:Contact", clip(vendor_.Contact.str()));
        label(*address, "Email:", "?APV:Email", clip(vendor_.Email.str()));
        address->addRow(makeButton(frame, "?MAPADDRESS", "Map", "View Map of Address", ""));
        auto* aging = new QFormLayout;
        label(*aging, "Total Balance", "?TOTALOPEN", format(figures_.totalOpen, "@n-19.2"));
        label(*aging, "Current", "?CURRENTOPEN", format(figures_.current, "@n-19.2"));
        const char* prompts[] = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        const char* equates[] = {"?AGING1", "?AGING2", "?AGING3", "?AGING4", "?AGING5"};
        // The bucket number indexes prompts, equates and figures_.aging together, so the three
        // must keep the same order and length: bucket 0 is "1-30 Days" in ?AGING1, bucket 4 is
        // "121+ Days" in ?AGING5.
        for (std::size_t bucket = 0; bucket < 5; ++bucket)
            label(*aging, prompts[bucket], equates[bucket], format(figures_.aging[bucket], "@n-19.2"));
        auto* misc = new QFormLayout;
        label(*misc, "Vendor Type", "?TYPEDESC", vendorTypeDescription(vendor_));
        label(*misc, "Due Terms", "?APV:DueTerms", clip(vendor_.DueTerms.str()));
        label(*misc, "Discount Terms", "?APV:DiscountTerms", clip(vendor_.DiscountTerms.str()));
        QHBoxLayout* top = makeOwnerTopRow(*this, *address, *aging, *misc);

        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        auto* invoices = new QWidget(sheet);
        view_ = new QTableView(invoices);
        setEquate(*view_, "?LIST");
        // Needs view_ to exist, and creates list_, which the record count and reset button below
        // use.
        buildList();
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        list_->browse().setRecordCountControl(*count);
        auto* invoicesButtons = new QHBoxLayout;
        invoicesButtons->addWidget(makeSendToButton(*invoices, "?SENDTO"));
        invoicesButtons->addWidget(list_->layout().makeResetButton(*invoices));
        invoicesButtons->addStretch(1);
        auto* invoicesLayout = new QVBoxLayout(invoices);
        invoicesLayout->addWidget(view_, 1);
        invoicesLayout->addLayout(invoicesButtons);
        sheet->addTab(invoices, QStringLiteral("Open Invoices"));
        // The owner caption is cut to 50 characters. For vendor 1042 the prefix "Vendor (1042) "
        // takes 14 of them, leaving 36 for the name.
        ownerTabs_ = std::make_unique<OwnerTabs>(
            *this, registry_, *sheet,
            AttachmentOwner{"APVendor", vendor_.VendorID,
                            clip(sub("Vendor (" + std::to_string(vendor_.VendorID) + ") " + clip(vendor_.VendorName.str()), 1, 50)),
                            "to this vendor?"},
            OwnerTabsLayout{.notesPrintKind = "Vendor", .noteTags = true});

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(count);
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CHANGE", "&View Invoice", "", ""));
        QPushButton* print = makeButton(frame, "?PRINTAGING", "&Print Aging", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        addViewerCloseButtons(*this, *buttons, "?CLOSE");

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(sheet, 1);
        layout->addLayout(buttons);
        frame.resize(900, 500);
    }

    void buildList()
    {
        using Row = VendorOpenInvoiceRow;
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVViewAPVendor");
        OverviewRowList<Row>& l = *list_;
        // Column order matters: this column must stay at index 0 for the icon callback below, and
        // the invoice number at index 1 for InvoiceNoColumn.
        l.add("AttachIcon", [](const Row& r) { return data::FieldValue(std::int64_t(r.attachmentIcon)); }, "10L(2)|MI@n3b@");
        l.add("API:InvoiceNo", [](const Row& r) { return data::FieldValue(r.invoiceNo); }, "43L(2)|M~Invoice #~@s10@");
        l.add("API:InvoiceDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.invoiceDate)); },
              "38R(2)|M~Inv. Date~C(0)@d1@");
        // The b at the end of the picture blanks a zero, so an invoice without a due date shows an
        // empty cell. The invoice date above has no such b.
        l.add("API:DueDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.dueDate)); },
              "40R(2)|M~Due Date~C(0)@d1b@");
        l.add("API:ApprovedAmount", [](const Row& r) { return data::FieldValue(r.original); },
              "62R(2)|M~Original~C(0)@n-19.2b@");
        l.add("AmountOpen", [](const Row& r) { return data::FieldValue(r.open); }, "56R(2)|M~Net Open~C(0)@n-19.2b@");
        l.add("API:Retention", [](const Row& r) { return data::FieldValue(r.retention); },
              "62R(2)|M~Retention~C(0)@n-19.2b@");
        l.add("RetentionOpen", [](const Row& r) { return data::FieldValue(r.retentionOpen); },
              "56R(2)|M~Open~C(0)@n-19.2b@");
        // Chooses the icon from the value of column 0: IconAttachment gives the attachment
        // picture, any other value the check-off one. A row without cells is left alone.
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            if (!row.cells.empty())
                row.cells[0].icon = data::toWhole(row.values[0]) == IconAttachment ? "~attach.ico" : "~checkoff.ico";
        });
        // Activating a row does the same as pressing ?CHANGE.
        l.browse().onActivated([this] { viewInvoice(); });
        l.browse().setLocator(fw::LocatorMode::Step, InvoiceNoColumn);
        l.setRowButtons({"?CHANGE"}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");
    }

    // Reads the vendor's open invoices into a fresh vector and hands them to the list. Pass reread
    // as true when the list has been shown before, so that a sort chosen by header is kept.
    void load(bool reread)
    {
        std::vector<VendorOpenInvoiceRow> loaded;
        if (loadVendorOpenInvoices(session(), static_cast<std::uint32_t>(vendor_.VendorID), loaded) != 0)
            return; // a read that fails leaves the list as it was
        list_->show(loaded, reread);
        // Fresh rows arrive in the loader's order, so the header sort is applied again. An empty
        // order_ means key order and needs no sorting.
        if (reread && !order_.empty())
            list_->browse().sortRows(order_);
    }

    // A header press sorts the invoices by its column while the window is open, and a typed
    // character then finds the first row whose sorted column begins with it; a Shift press gives
    // the key order and the invoice-number locator back.
    void sortable()
    {
        sortHeader_.init(list_->browse());
        sortHeader_.setShowIndicator(false);
        sortHeader_.onApplyOrder([this](const std::string& order) {
            order_ = order;
            const int sorted = sortHeader_.getSortColumn();
            // getSortColumn() counts from 1 and is negative for one direction, while the locator
            // counts from 0: 4 and -4 both give index 3, the due date. No order or column 0 falls
            // back to the invoice number.
            list_->browse().setLocator(fw::LocatorMode::Step,
                                       order_.empty() || sorted == 0 ? InvoiceNoColumn : std::abs(sorted) - 1);
            // Clearing the order does not rearrange rows already sorted, so they are read again to
            // get the key order back. order_ is empty by now, so load() skips its sort.
            if (order_.empty())
                load(true);
        });
    }

    void viewInvoice()
    {
        // Null when no row is highlighted, in which case nothing opens.
        const VendorOpenInvoiceRow* row = list_->highlighted();
        if (row == nullptr)
            return;
        // This window's own request is passed on, so an invoice opened from a view-only vendor is
        // view-only too. The list is reread just when the viewer returns true; row must not be
        // used after that, since load() replaces the rows.
        if (openPayablesInvoice(session(), environment(), registry_, request(), row->invoiceId))
            load(true);
    }

    // Every open invoice the list holds, as it shows them, under the vendor's number and name.
    void sendInvoices()
    {
        // The title is cut to 255 characters, and the current sort order goes along with the list.
        sendListTo(*this, *view_,
                   clip(sub("Open Invoices for Vendor (" + std::to_string(vendor_.VendorID) + ") " +
                                clip(vendor_.VendorName.str()),
                            1, 255)),
                   "AP Invoices", sortHeader_.getSortOrder());
    }

    void print()
    {
        // Taken into a local so that the callback below captures the number by value and does not
        // depend on this window. The callback limits the aging report to this one vendor.
        const std::uint32_t vendorId = static_cast<std::uint32_t>(vendor_.VendorID);
        printPayablesAging(session(), registry_, environment(),
                           payablesVendorPrintQuestion(vendorId, vendor_.VendorName.str()),
                           [vendorId](data::APLIMITS::Record& row) { fillPayablesVendorAgingRow(row, vendorId); });
    }

    void emailVendor() { emailOwnerContact(*this, clip(vendor_.Contact.str()), clip(vendor_.Email.str())); }

    // In change mode the vendor keeps whether it has attachments now; nothing else is written.
    void closeSaving()
    {
        // The callback receives the flag and returns the result of the write to the caller.
        // "APVendor" is the same owner name the attachment tabs were created with.
        closeKeepingAttachmentsFlag(
            *this, *ownerTabs_,
            [this](std::uint8_t attachments) {
                return writeVendorAttachmentsFlag(session(), static_cast<std::uint32_t>(vendor_.VendorID), attachments);
            },
            "APVendor", "Vendor Information");
    }

    const fw::ProcedureRegistry& registry_;
    // A copy, not a reference, so later reads through the session's APVENDOR record cannot switch
    // this window to another vendor.
    const data::APVENDOR::Record vendor_;
    VendorAgingFigures figures_;
    // Owned by its Qt parent widget, so it is never deleted here.
    QTableView* view_ = nullptr;
    std::unique_ptr<OwnerTabs> ownerTabs_;
    // Index of the invoice number among the columns added in buildList(); change it if a column is
    // put in front.
    static constexpr int InvoiceNoColumn = 1;

    std::unique_ptr<OverviewRowList<VendorOpenInvoiceRow>> list_;
    // Declared after list_ so that it is destroyed before the browse it was attached to.
    fw::SortHeaderClass sortHeader_;
    // The sort order last applied from a header; empty means key order.
    std::string order_;
};

} // namespace ov_view_ap_vendor_detail

// The caller must have the vendor's record current in the session before the call. The window
// lives on the stack, so its list, tabs and vendor copy are gone once run() returns.
void OVViewAPVendor(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_view_ap_vendor_detail::VendorInformationWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
