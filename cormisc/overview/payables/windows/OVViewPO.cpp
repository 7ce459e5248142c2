/*
 * Copies the order out of the POMASTER buffer when the window is constructed and shows that copy
 * until it closes. The constructor lays out empty labels and lists, each named by an equate; init
 * then settles the request mode and fills them through the same equates, so a control has to be
 * built before a show method asks for it. Vendor data passes through the shared APVENDOR buffer,
 * while lines and invoices arrive from reader functions and become text rows for one common list
 * filler. Closing in change mode fetches the order afresh into the shared buffer and writes from
 * there, not from the copy.
 */
#include "cormisc/overview/payables/windows/OVViewPO.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/PurchaseOrderView.h"
#include "cormisc/overview/payables/VendorAgingFigures.h"
#include "cormisc/overview/payroll/windows/PayrollViewerRequests.h"
#include "framework/BrowseModel.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_view_po_detail {

// Formats by the picture, then drops the leading blanks that pad the text to the picture's width,
// because the labels and cells do their own aligning. With "@n-15.2", 1234.5 comes back as
// "1,234.50". A picture ending in b turns zero into blanks, and an all-blank text has no first
// character to find, so it is returned as an empty string.
std::string figure(const Decimal& value, const char* picture)
{
    const std::string text = corlane::format(value, picture);
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// The order's attachments and notes: "POMaster" rows of its id.
AttachmentOwner purchaseOrderOwner(const data::POMASTER::Record& order)
{
    AttachmentOwner owner;
    owner.kind = "POMaster";
    owner.id = static_cast<std::int32_t>(order.POID);
    owner.describedCaption = "Purchase Order #" + clip(order.PONumber.str());
    owner.dropOwner = "to this purchase order?";
    return owner;
}

// Makes an empty read-only list with one column per heading. The equate is the name by which the
// show methods find the list again, and the parent widget owns it, so callers must not delete it.
QTableWidget* makeList(QWidget& parent, const char* equate, const std::vector<const char*>& heads)
{
    auto* list = new QTableWidget(0, static_cast<int>(heads.size()), &parent);
    fw::WindowBase::setEquate(*list, equate);
    QStringList labels;
    for (const char* head : heads)
        labels << QString::fromUtf8(head);
    list->setHorizontalHeaderLabels(labels);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

// Fills a list; odd rows (the first, third ...) take the green bar, right-aligned columns are
// the figures.
void fillList(QTableWidget& list, const std::vector<std::vector<std::string>>& rows, std::int32_t greenBar,
              const std::vector<int>& rightAligned)
{
    // Sizing comes first: it drops surplus rows of an earlier fill and makes the new ones, without
    // which setItem would have no cell to fill.
    list.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < list.columnCount(); ++column) {
            const auto& cells = rows[static_cast<std::size_t>(row)];
            // A row with fewer cells than the list has columns is completed with empty strings
            // instead of being read past its end.
            auto* item = new QTableWidgetItem(
                QString::fromStdString(column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)]
                                                                               : std::string()));
            if (std::find(rightAligned.begin(), rightAligned.end(), column) != rightAligned.end())
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // DefaultColour stands for no green bar, and the rows then keep the list's own
            // background.
            if (row % 2 == 0 && greenBar != fw::DefaultColour)
                item->setBackground(fw::runtimeColour(greenBar));
            // The table takes ownership of the item and deletes the one it replaces, so a refill
            // leaves nothing behind.
            list.setItem(row, column, item);
        }
}

class PurchaseOrderViewerWindow : public CormiscWindow {
public:
    PurchaseOrderViewerWindow(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewPOName), registry_(registry),
          order_(session.rec<data::POMASTER>())
    {
        // The base gets no OK control; ?OK is bound to closeForm below, which chooses the response
        // itself.
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_view_purchase_order_button");
        buildWindow();
        // The handlers are bound after buildWindow because they refer to buttons it creates.
        onAccepted("?OK", [this] { closeForm(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    // Lets the base start up first and passes on any level but Benign. The request is known before
    // anything is filled, and a refused insert or delete returns Notify before the order's lines
    // and invoices are read.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        request_ = request();
        if (refusesInsertOrDelete(*this))
            return fw::Level::Notify;
        window().setWindowTitle(request_ == data::ViewRecord ? QStringLiteral("View Record")
                                                             : QStringLiteral("Viewing a Purchase Order"));
        // After the refusal above, whatever is not a view request counts as change mode. The mode
        // is set before files_->refresh() is called.
        files_->setChangeMode(request_ != data::ViewRecord);
        showOrder();
        showLines();
        showInvoices();
        files_->refresh();
        return fw::Level::Benign;
    }

private:
    // Adds an empty label that set() fills later by its equate. The address lines pass an empty
    // prompt and so stand unlabelled beneath the vendor number.
    QLabel* value(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt)
    {
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        form.addRow(QString::fromUtf8(prompt), shown);
        return shown;
    }

    // Runs once, from the constructor, and leaves the order's values blank for the show methods.
    // An equate renamed here has to be renamed there too, since the strings are the only link
    // between them.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* top = new QHBoxLayout;
        auto* vendor = new QGroupBox(QStringLiteral("  Vendor Information"), &frame);
        auto* vendorForm = new QFormLayout(vendor);
        value(*vendor, *vendorForm, "?POM:VENDORID", "Vendor:");
        value(*vendor, *vendorForm, "?APV:VENDORNAME", "");
        value(*vendor, *vendorForm, "?APV:ADDRESS", "");
        value(*vendor, *vendorForm, "?APV:ADDRESS2", "");
        value(*vendor, *vendorForm, "?VENDORCITYSTZIP", "");
        value(*vendor, *vendorForm, "?APV:PHONE", "Phone:");
        value(*vendor, *vendorForm, "?APV:CONTACT", "Contact:");
        value(*vendor, *vendorForm, "?APV:EMAIL", "Email:");
        top->addWidget(vendor, 1);
        // The doubled ampersand is displayed as a single one; alone it would mark a shortcut
        // letter.
        auto* dates = new QGroupBox(QStringLiteral("  Dates && Miscellaneous"), &frame);
        auto* datesForm = new QFormLayout(dates);
        value(*dates, *datesForm, "?POM:PONUMBER", "Purch. Order #:");
        value(*dates, *datesForm, "?POM:ISSUEDATE", "Issue Date:");
        value(*dates, *datesForm, "?POM:DEFAULTJOB", "Default Job:");
        top->addWidget(dates, 1);

        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        auto* linesPage = new QWidget(sheet);
        auto* linesLayout = new QVBoxLayout(linesPage);
        linesLayout->addWidget(
            makeList(*linesPage, "?BROWSE:2", {"Line", "ID", "Cost Code", "Quantity", "Unit Price", "Amount"}), 1);
        auto* count = new QLabel(linesPage);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // Visibility is decided once, here; showLines sets the count text whether or not the label
        // is visible.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        linesLayout->addWidget(count);
        sheet->addTab(linesPage, QStringLiteral("PO Line Items"));
        auto* invoicesPage = new QWidget(sheet);
        (new QVBoxLayout(invoicesPage))
            ->addWidget(makeList(*invoicesPage, "?LIST", {"Invoice Number", "Date", "Amount", "Invoice ID"}), 1);
        sheet->addTab(invoicesPage, QStringLiteral("Reconciliation"));
        // Needs both the sheet and order_ to exist already. notesTitle() fetches the vendor at
        // this point, during construction, so the shared APVENDOR buffer moves before showOrder
        // fetches it again.
        files_ = std::make_unique<OwnerTabs>(
            *this, registry_, *sheet, purchaseOrderOwner(order_),
            OwnerTabsLayout{.notesSendTo = {notesTitle(), "Purchase Order Notes"}});

        auto* totals = new QFormLayout;
        value(frame, *totals, "?POM:PRETAXAMOUNT", "Subtotal:");
        value(frame, *totals, "?POM:POAMOUNT", "Total:");
        auto* bottom = new QHBoxLayout;
        QPushButton* print = makeButton(frame, "?PRINT", "&Print", "Print the Purchase Order", "");
        installPrintChoiceMenu(*this, *print);
        bottom->addWidget(print);
        bottom->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "Close all overview windows", ""));
        bottom->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        bottom->addStretch(1);
        bottom->addLayout(totals);
        QPushButton* close = makeButton(frame, "?OK", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        bottom->addWidget(close);
        // Hidden from the user, but still created because the constructor names ?CANCEL as the
        // window's cancel control.
        QPushButton* cancel = makeButton(frame, "?CANCEL", "Cancel", "", "");
        cancel->hide();
        bottom->addWidget(cancel);

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(sheet, 1);
        layout->addLayout(bottom);
        frame.resize(760, 560);
    }

    // "Notes for PO 4411 to Vendor (60) Lincoln Framing Contractors": the notes' send-to title.
    std::string notesTitle()
    {
        // Looks the vendor up by key from a cleared buffer. If it is not on file the name stays
        // empty and clip removes the blank left at the end, so order 4411 of vendor 60 gives
        // "Notes for PO 4411 to Vendor (60)". The title is cut at 255 characters.
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session());
        vendors.clear();
        vendors.rec().VendorID = order_.VENDORID;
        const std::string name = vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? clip(vendors.rec().VendorName.str())
                                                                                    : std::string();
        return clip(sub("Notes for PO " + clip(order_.PONumber.str()) + " to Vendor (" + std::to_string(order_.VENDORID) +
                            ") " + name,
                        1, 255));
    }

    // The equate must name a label made by buildWindow, as the control is used directly without a
    // test for null.
    void set(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text));
    }

    void showOrder()
    {
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session());
        vendors.clear();
        vendors.rec().VendorID = order_.VENDORID;
        // A vendor that cannot be fetched leaves a cleared buffer, so name and address come out
        // blank while the number, taken from the order, still shows.
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
            vendors.clear();
        // This refers to the shared buffer and is not a copy: another APVENDOR fetch before the
        // last set() would change what is shown.
        const data::APVENDOR::Record& vendor = vendors.rec();
        set("?POM:VENDORID", std::to_string(order_.VENDORID));
        set("?APV:VENDORNAME", clip(vendor.VendorName.str()));
        set("?APV:ADDRESS", clip(vendor.Address.str()));
        set("?APV:ADDRESS2", clip(vendor.Address2.str()));
        set("?VENDORCITYSTZIP", vendorCityLine(vendor, 40));
        set("?APV:PHONE", clip(vendor.Phone.str()));
        set("?APV:CONTACT", clip(vendor.Contact.str()));
        set("?APV:EMAIL", clip(vendor.Email.str()));
        set("?POM:PONUMBER", clip(order_.PONumber.str()));
        set("?POM:ISSUEDATE", figure(Decimal(order_.IssueDate), "@d1b"));
        set("?POM:DEFAULTJOB", clip(order_.DefaultJob.str()));
        set("?POM:POAMOUNT", figure(order_.POAmount, "@n-15.2"));
    }

    // The subtotal comes from the reader together with the lines, whereas the total in showOrder
    // is the order's stored POAmount; nothing here reconciles the two.
    void showLines()
    {
        PurchaseOrderLines lines;
        // A failed read leaves the list and its subtotal as they were.
        if (readPurchaseOrderLines(session(), order_.POID, lines) != 0)
            return;
        std::vector<std::vector<std::string>> rows;
        // The b pictures leave zero figures empty, so a quantity of 3 with no price shows "3.00"
        // beside a blank cell. The unit price is a double and is turned into a two-place Decimal
        // first, because figure() takes only decimals.
        for (const PurchaseOrderLine& line : lines.rows)
            rows.push_back({std::to_string(line.line), line.id, line.costCode, figure(line.quantity, "@n-15.2b"),
                            figure(Decimal::fromDouble(line.unitPrice, 2), "@n-15.2b"), figure(line.amount, "@n-15.2b")});
        // Columns count from zero: Line, Quantity, Unit Price and Amount align right, while ID and
        // Cost Code stay left.
        fillList(*control<QTableWidget>("?BROWSE:2"), rows, session().globals().GLO_LISTBOXGREENBAR, {0, 3, 4, 5});
        set("?LOC:RECORDCOUNTDISPLAY", purchaseOrderLineCountText(lines.rows.size()));
        set("?POM:PRETAXAMOUNT", figure(lines.subtotal, "@n-15.2"));
    }

    // Invoices are read by vendor and order together. A failed read returns before the list is
    // touched, so it keeps its rows, or stays empty on the first showing. The amount picture has
    // no b here, so a zero amount is shown as a figure.
    void showInvoices()
    {
        std::vector<PurchaseOrderInvoice> invoices;
        if (readPurchaseOrderInvoices(session(), order_.VENDORID, order_.POID, invoices) != 0)
            return;
        std::vector<std::vector<std::string>> rows;
        for (const PurchaseOrderInvoice& invoice : invoices)
            rows.push_back({invoice.invoiceNo, figure(Decimal(invoice.invoiceDate), "@d1"),
                            figure(invoice.approvedAmount, "@n-15.2"), std::to_string(invoice.invoiceId)});
        fillList(*control<QTableWidget>("?LIST"), rows, session().globals().GLO_LISTBOXGREENBAR, {2, 3});
    }

    void print()
    {
        // A registered procedure receives only the session and the environment, so the order's id
        // travels in this global and must be set before the call.
        session().globals().DECIMALVARIABLE = Decimal(static_cast<long long>(order_.POID));
        registry_.call("PRINTPURCHASEORDERSERVER", session(), environment());
        restorePrintPreview(session());
    }

    void closeForm()
    {
        // View mode leaves before any table is touched and answers cancelled.
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return;
        }
        // The attachments flag is all the viewer keeps; the row is read again first so that what
        // another station changed meanwhile is not written over.
        data::Table<data::POMASTER>& orders = readyTable<data::POMASTER>(session());
        orders.clear();
        orders.rec().POID = order_.POID;
        const std::uint8_t flag = files_->hasAttachments() ? 1 : 0;
        // Writes only when the flag differs: a stored 1 with attachments present is left alone, a
        // stored 1 with none becomes 0. If the order can no longer be fetched, nothing is written
        // and the window still closes as completed.
        if (orders.tryFetch(data::POMASTER::KeyPOID) == 0 && orders.rec().Attachments != flag) {
            orders.rec().Attachments = flag;
            // After a failed update the error is reported and the window stays open, so Close can
            // be pressed again.
            if (const int code = orders.update(); code != 0) {
                session().errorHandler().tableError(data::POMASTER::def(), code, "Updating", session().errorText());
                return;
            }
        }
        close(data::RequestCompleted);
    }

    const fw::ProcedureRegistry& registry_;
    // Held by value because closeForm clears and reloads the shared buffer. It is declared before
    // files_ and initialised before the constructor body, where buildWindow already reads it.
    const data::POMASTER::Record order_;
    std::unique_ptr<OwnerTabs> files_;
    int request_ = 0;
};

} // namespace ov_view_po_detail

// The caller must have the order in the POMASTER buffer beforehand, since the window does not
// fetch it for display. The window object lasts only for this call.
void OVViewPO(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_view_po_detail::PurchaseOrderViewerWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
