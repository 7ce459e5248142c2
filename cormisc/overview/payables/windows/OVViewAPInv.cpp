/*
 * Shows one accounts payable invoice with its vendor, lines, payments and retention invoices, and
 * saves corrections to its header when opened for change. The caller leaves the invoice's id in
 * the APINV buffer; readInvoice() copies the invoice and its vendor into loaded_ and vendor_, and
 * the rest of the window works from these copies, since called procedures may move the table
 * buffers. The invoice type decides the layout: T lists lines, other types show job and
 * subcontract groups, and S adds the retention tab. Typed changes stay in the entries until
 * closeSaving() passes them on together with the record as it was read.
 */
#include "cormisc/overview/payables/windows/OVViewAPInv.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/InvoiceCorrections.h"
#include "cormisc/overview/payables/InvoiceDuplicate.h"
#include "cormisc/overview/payables/InvoiceViewerLists.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "cormisc/overview/payables/PaymentCheckImage.h"
#include "cormisc/overview/payables/StoredPostingReport.h"
#include "cormisc/overview/payables/SubcontractInvoiceFigures.h"
#include "cormisc/overview/payables/VendorAgingFigures.h"
#include "framework/BrowseQueue.h"
#include "framework/DesktopOpener.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_view_ap_inv_detail {

// The constructor reads the invoice and builds the controls, init() accepts or refuses the
// request, and open() sets what may be edited and fills the lists. A request of ChangeRecord is
// what allows editing, saving and the deletion of a retention line.
class APInvoiceViewerWindow : public CormiscWindow {
public:
    APInvoiceViewerWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewAPInvName), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Accounts_Payable.htm#ov_ap_view_invoice_button");
        // Has to come before buildWindow(), which takes the label texts, the choice of tabs and
        // the hold warning from loaded_ and vendor_.
        readInvoice();
        buildWindow();
        // No OK control is named for the base class, so this handler alone decides how the close
        // button ends the window.
        onAccepted("?OK", [this] { closeSaving(); });
        onAccepted("?VIEWPOSTINGREPORTS", [this] { viewPostingReports(); });
        onAccepted("?DUPLICATE", [this] { duplicate(); });
        onAccepted("?DELETE:3", [this] { deleteRetentionLine(); });
        onAccepted("?VIEWCHECKIMAGE", [this] { viewCheckImage(); });
        onAccepted("?MAPADDRESS", [this] { mapVendor(); });
        // The vendor's contact and address are clipped here, as the record fields may carry
        // trailing blanks.
        onAccepted("?SENDEMAIL", [this] {
            emailOwnerContact(*this, clip(vendor_.Contact.str()), clip(vendor_.Email.str()));
        });
        onAccepted("?SENDTO", [this] { sendList(*lineView_, "Details for Invoice ", "AP Invoice Distribution"); });
        onAccepted("?SENDTO:2", [this] {
            sendList(*retentionView_, "Retention Payment Invoices for Invoice ",
                     "AP Invoice Retention Payment Invoices");
        });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    fw::Level init() override
    {
        // The base class goes first, and a level other than Benign is passed straight back without
        // looking at the request.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // A drill-down answers a change or a view; an insert or a delete is refused.
        if (request() == data::InsertRecord || request() == data::DeleteRecord) {
            // An insert and a delete each get their own standard message. Notify then tells the
            // caller of init() that the window was refused.
            environment().errors().throwMessage(request() == data::InsertRecord ? fw::StandardMessage::InsertIllegal
                                                                                : fw::StandardMessage::DeleteIllegal);
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    // Applies the request to controls that already exist, then fills the queues, then opens the
    // lists on them. Without ChangeRecord the header entries are read-only, but their text can
    // still be selected and copied.
    void open() override
    {
        const bool editable = request() == data::ChangeRecord;
        for (QLineEdit* entry : {invoiceNo_, invoiceDate_, dueDate_, description_})
            entry->setReadOnly(!editable);
        // The number can be typed as long as the invoice is not tied to an order record. A POID
        // other than 0 locks it, so the text cannot drift away from the linked order.
        purchaseOrder_->setReadOnly(!editable || loaded_.POID != 0);
        // The discount can be changed while nothing has been paid and the status flag is O. With
        // Payments at 0.00 and flag O both discount entries open; with Payments at 50.00 they stay
        // read-only even in change mode.
        const bool discountOpen = editable && loaded_.Payments == Decimal() && clip(loaded_.PayStatusFlag.str()) == "O";
        discount_->setReadOnly(!discountOpen);
        discountExpires_->setReadOnly(!discountOpen);
        control<QWidget>("?DUPLICATE")->setEnabled(true);
        // The mode is set before the refresh, so the tabs are refreshed knowing whether changes
        // are allowed.
        ownerTabs_->setChangeMode(editable);
        ownerTabs_->refresh();
        // Passes false because the lists open just below and need no reset yet.
        loadLists(false);
        lineList_->open();
        paymentList_->open();
        retentionList_->open();
        // loadLists() updates these buttons on a reread only, so the first fill needs its own
        // call.
        updateSendToButtons();
    }

private:
    // Expects InvoiceID in the APINV buffer to name the invoice to show. Both records are copied
    // out at the end, so later fetches in the shared tables do not change what the window shows.
    void readInvoice()
    {
        data::Table<data::APINV>& invoices = readyTable<data::APINV>(session());
        // The id is saved before clear(), which would otherwise wipe the one value that tells
        // which invoice is wanted.
        const std::uint32_t id = invoices.rec().InvoiceID;
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.tryFetch(data::APINV::KeyInvoiceID);
        loaded_ = invoices.rec();
        data::Table<data::APVENDORALIAS>& vendors = readyTable<data::APVENDORALIAS>(session());
        vendors.clear();
        vendors.rec().VendorID = static_cast<std::int32_t>(loaded_.VendorID);
        // A vendor that cannot be found gives a cleared record, so the vendor labels come out
        // empty instead of showing part of an earlier vendor.
        if (vendors.tryFetch(data::APVENDORALIAS::KeyVendorID) != 0)
            vendors.clear();
        vendor_ = vendors.rec();
    }

    // Adds a prompt and a read-only text as one form row and gives the text its equate. The label
    // is returned for callers that style or hide it, as the hold warning does.
    QLabel* addLabel(QFormLayout& form, const char* prompt, const char* equate, const std::string& text)
    {
        auto* label = new QLabel(QString::fromStdString(text), &window());
        setEquate(*label, equate);
        form.addRow(QString::fromUtf8(prompt), label);
        return label;
    }

    // Here width is the greatest number of characters, not a size in pixels. QLineEdit cuts text
    // beyond its maximum length, the text already in it included, so the limit must not be smaller
    // than the stored value or picture needs.
    QLineEdit* addEntry(QFormLayout& form, const char* prompt, const char* equate, const std::string& text, int width)
    {
        auto* entry = new QLineEdit(QString::fromStdString(text), &window());
        setEquate(*entry, equate);
        entry->setMaxLength(width);
        form.addRow(QString::fromUtf8(prompt), entry);
        return entry;
    }

    // Builds the header, the tabs and the buttons from loaded_ and vendor_. The order counts in
    // places: the three views and the count label must exist before buildLists(), and the window's
    // own pages are in the tab widget before OwnerTabs receives it.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Viewing an Accounts Payable Invoice"));
        const data::APINV::Record& i = loaded_;
        auto* vendorForm = new QFormLayout;
        // Vendor number 0 is shown as an empty text, not as 0.
        addLabel(*vendorForm, "Vendor #:", "?API:VendorID", i.VendorID != 0 ? std::to_string(i.VendorID) : "");
        addLabel(*vendorForm, "", "?APVA:VendorName", clip(vendor_.VendorName.str()));
        addLabel(*vendorForm, "", "?APVA:Address", clip(vendor_.Address.str()));
        addLabel(*vendorForm, "", "?VCITYSTATEZIP", vendorCityLine(vendor_, 40));
        addLabel(*vendorForm, "Phone:", "?APVA:Phone", clip(vendor_.Phone.str()));
        addLabel(*vendorForm, "Contact:", "?APVA:Contact", clip(vendor_.Contact.str()));
        addLabel(*vendorForm, "Email:", "?APVA:Email", clip(vendor_.Email.str()));
        auto* vendorButtons = new QHBoxLayout;
        vendorButtons->addWidget(makeButton(frame, "?MAPADDRESS", "Map", "View Map of Address", ""));
        vendorButtons->addWidget(makeButton(frame, "?SENDEMAIL", "E-mail", "Send an Email Message", ""));
        vendorButtons->addStretch(1);
        vendorForm->addRow(vendorButtons);

        auto* invoiceForm = new QFormLayout;
        invoiceNo_ = addEntry(*invoiceForm, "Invoice #:", "?API:InvoiceNo", clip(i.InvoiceNo.str()), 30);
        addLabel(*invoiceForm, "Record #:", "?API:InvoiceID", std::to_string(i.InvoiceID));
        purchaseOrder_ = addEntry(*invoiceForm, "PO #:", "?API:PurchaseOrderID", clip(i.PurchaseOrderID.str()), 15);
        // Dates are kept as numbers and turned into text by the picture; the b leaves a zero date
        // blank. edited() turns the text back with the matching picture, so the two must be
        // changed together.
        invoiceDate_ = addEntry(*invoiceForm, "Invoice Date:", "?API:INVOICEDATE", format(Decimal(i.INVOICEDATE), "@d1b"), 10);
        dueDate_ = addEntry(*invoiceForm, "Due Date:", "?API:DueDate", format(Decimal(i.DueDate), "@d1b"), 10);
        addLabel(*invoiceForm, "Posting Jnl. #:", "?API:PostedJournalNo", std::to_string(i.PostedJournalNo));
        discount_ = addEntry(*invoiceForm, "Discount Offered:", "?API:DISCOUNT", format(i.DISCOUNT, "@n-15.2b"), 16);
        discountExpires_ = addEntry(*invoiceForm, "Discount Expires:", "?API:DISCOUNTEXPIRES",
                                    format(Decimal(i.DISCOUNTEXPIRES), "@d1b"), 10);
        addLabel(*invoiceForm, "Discount Taken:", "?API:DiscountTaken", format(i.DiscountTaken, "@n-15.2b"));
        description_ = addEntry(*invoiceForm, "Description:", "?API:Description", clip(i.Description.str()), 50);
        addLabel(*invoiceForm, "", "?VOIDMESSAGE", invoiceVoidMessage(i));
        // The label is built for each invoice and shown just when HoldPayment is set, so its text
        // is ready in both cases.
        auto* hold = addLabel(*invoiceForm, "", "?HOLDPROMPT", "Hold Payment! " + clip(i.HoldReason.str()));
        hold->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        hold->setVisible(i.HoldPayment != 0);

        auto* totalsForm = new QFormLayout;
        addLabel(*totalsForm, "Original Amount:", "?API:ApprovedAmount", format(i.ApprovedAmount, "@n-15.2"));
        // The open amount is worked out from the record as read and does not follow what is typed
        // into the entries.
        addLabel(*totalsForm, "Open Amount:", "?AMOUNTSTILLOPEN", format(payablesOpenAmount(i), "@n-15.2"));

        auto* top = new QHBoxLayout;
        top->addLayout(vendorForm, 1);
        top->addLayout(invoiceForm, 1);
        top->addLayout(totalsForm, 1);
        top->addWidget(makeButton(frame, "?VIEWPOSTINGREPORTS", "Posting Report", "View Posting Report PDF", ""));

        auto* tabs = new QTabWidget(&frame);
        setEquate(*tabs, "?SHEET1");
        auto* distribution = new QWidget(tabs);
        // Built for each type, even though it is hidden for types other than T, because
        // buildLists(), loadLists() and the Send To code use this view without asking for the
        // type.
        lineView_ = new QTableView(distribution);
        setEquate(*lineView_, "?LIST");
        auto* count = new QLabel(distribution);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        auto* distributionLayout = new QVBoxLayout(distribution);
        distributionLayout->addWidget(lineView_, 1);
        auto* distributionButtons = new QHBoxLayout;
        distributionButtons->addWidget(count);
        distributionButtons->addStretch(1);
        QPushButton* sendLines = makeSendToButton(*distribution, "?SENDTO");
        distributionButtons->addWidget(sendLines);
        distributionLayout->addLayout(distributionButtons);
        addSendToMenuItem(*this, *lineView_, "?SENDTO");
        if (clip(i.Type.str()) != "T") {
            // Subcontract and retention invoices carry one job line in the header: it and the
            // subcontract stand where a trade invoice lists its lines.
            lineView_->setVisible(false);
            count->setVisible(false);
            sendLines->setVisible(false);
            // Index 0 puts the groups at the top of the page, above the hidden list and its button
            // row.
            distributionLayout->insertLayout(0, buildSubcontractGroups(*distribution));
        }
        tabs->addTab(distribution, QStringLiteral("Distribution"));
        auto* payments = new QWidget(tabs);
        paymentView_ = new QTableView(payments);
        setEquate(*paymentView_, "?PAYMENTLIST");
        auto* totals = new QHBoxLayout;
        totals->addStretch(1);
        totals->addWidget(new QLabel(QStringLiteral("Totals:"), payments));
        for (const char* equate : {"?TOTALSELECTED", "?TOTALPAYMENTS"}) {
            auto* total = new QLabel(payments);
            setEquate(*total, equate);
            totals->addWidget(total);
        }
        // Index 0 places the button left of the stretch, while the totals stay at the right edge.
        totals->insertWidget(0, makeButton(*payments, "?VIEWCHECKIMAGE", "Check Image", "View PDF of Highlighted Payment", ""));
        auto* paymentLayout = new QVBoxLayout(payments);
        paymentLayout->addWidget(paymentView_, 1);
        paymentLayout->addLayout(totals);
        tabs->addTab(payments, QStringLiteral("Payments"));
        // Subcontract invoices list the retention invoices that reconciled their retention.
        auto* retention = new QWidget(tabs);
        // The retention page and its controls exist for each type, because loadLists() looks up
        // ?DELETE:3 regardless of the type.
        retentionView_ = new QTableView(retention);
        setEquate(*retentionView_, "?RETENTIONLIST");
        auto* retentionTotal = new QLabel(retention);
        setEquate(*retentionTotal, "?LOC:RETENTIONRECTOTAL");
        auto* retentionButtons = new QHBoxLayout;
        retentionButtons->addWidget(retentionTotal);
        retentionButtons->addStretch(1);
        retentionButtons->addWidget(makeSendToButton(*retention, "?SENDTO:2"));
        addSendToMenuItem(*this, *retentionView_, "?SENDTO:2");
        retentionButtons->addWidget(makeButton(*retention, "?DELETE:3", "&Delete", "", ""));
        auto* retentionLayout = new QVBoxLayout(retention);
        retentionLayout->addWidget(retentionView_, 1);
        retentionLayout->addLayout(retentionButtons);
        // A page that is not added as a tab is still a child of the tab widget and would appear on
        // top of it when the window is shown. That is why it is hidden for types other than S.
        if (clip(i.Type.str()) == "S")
            tabs->addTab(retention, QStringLiteral("Retention Payment Invoices"));
        else
            retention->setVisible(false);
        // All three views and the record count label exist by now, and buildLists() uses each of
        // them.
        buildLists();
        // The clipped number goes into both titles. Number 4711 of vendor 204 gives "Invoice #4711
        // from Vendor (204)" and the vendor's name; an empty number drops the # part, so no lone #
        // is left in the attachment title.
        const std::string number = clip(i.InvoiceNo.str());
        const AttachmentOwner owner{"APInv", static_cast<std::int32_t>(i.InvoiceID),
                                    "Invoice" + (number.empty() ? std::string() : " #" + number) + " from Vendor (" +
                                        std::to_string(i.VendorID) + ") " + clip(vendor_.VendorName.str()),
                                    "to this invoice?"};
        const std::string notesTitle = "Notes for Invoice " + number + " from Vendor (" + std::to_string(i.VendorID) +
                                       ") " + clip(vendor_.VendorName.str());
        // Created after the window's own pages, and kept as a member because open() sets its mode
        // and closeSaving() asks it about attachments.
        ownerTabs_ = std::make_unique<OwnerTabs>(
            *this, registry_, *tabs, owner,
            OwnerTabsLayout{.notesPrintKind = "APInv", .noteTags = true, .notesSendTo = {notesTitle, "AP Invoice Notes"}});

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?DUPLICATE", "&Duplicate This Invoice", "", ""));
        buttons->addStretch(1);
        QPushButton* closeAll = makeButton(frame, "?CLOSEALL", "Close &All", "", "");
        // A BADTYPE of * hides Close All; the button and its handler exist all the same.
        closeAll->setVisible(clip(session().globals().BADTYPE.str()) != "*");
        buttons->addWidget(closeAll);
        QPushButton* ok = makeButton(frame, "?OK", "&Close", "", "");
        ok->setDefault(true); // F10 presses it
        buttons->addWidget(ok);
        QPushButton* cancel = makeButton(frame, "?CANCEL", "&Cancel", "", "");
        // The constructor names ?CANCEL as the cancel control, so the button has to exist, but it
        // is not offered. The visible way out is ?OK, which saves when the window was opened for
        // change.
        cancel->setVisible(false);
        buttons->addWidget(cancel);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(tabs, 1);
        layout->addLayout(buttons);
        frame.resize(1000, 560);
    }

    // "This Invoice" and "Subcontract Information (current)", figured once as the window opens.
    QHBoxLayout* buildSubcontractGroups(QWidget& page)
    {
        const data::APINV::Record& i = loaded_;
        // The SYSTEMS record is looked at only after ReadSystemsRecord has returned 0. If it
        // fails, change orders count as not kept, both in the figures read below and in the row
        // for the invoice's own change order.
        const bool changeOrdersKept =
            ReadSystemsRecord(session()) == 0 && session().rec<data::SYSTEMS>().UseChangeOrders != 0;
        SubcontractInvoiceFigures figures;
        readSubcontractInvoiceFigures(session(), i, changeOrdersKept, figures); // a failed read shows blanks
        // Adds one row with a value and, if besideEquate is given, a second label next to it, such
        // as a job's name beside its id. Without besideEquate the last argument is not used.
        const auto shown = [this](QFormLayout& form, const char* prompt, const char* equate, const std::string& text,
                                  const char* besideEquate = nullptr, const std::string& beside = {}) {
            auto* row = new QHBoxLayout;
            auto* label = new QLabel(QString::fromStdString(text), &window());
            setEquate(*label, equate);
            row->addWidget(label);
            if (besideEquate != nullptr) {
                auto* name = new QLabel(QString::fromStdString(beside), &window());
                setEquate(*name, besideEquate);
                row->addWidget(name, 1);
            }
            form.addRow(QString::fromUtf8(prompt), row);
        };
        const auto amount = [](const Decimal& value) { // the figure without the picture's leading blanks
            // The picture pads to a fixed width, which suits a column but would push a
            // left-aligned label to the right. So 1234.5 is formatted as 1,234.50 behind blanks,
            // and the cut starts at the digit 1. A text of blanks alone gives an empty string.
            const std::string figure = format(value, "@n-15.2");
            const std::size_t start = figure.find_first_not_of(' ');
            return start == std::string::npos ? std::string() : figure.substr(start);
        };
        auto* invoiceGroup = new QGroupBox(QStringLiteral("This Invoice"), &page);
        setEquate(*invoiceGroup, "?GROUP:THISINVOICE");
        auto* invoiceForm = new QFormLayout(invoiceGroup);
        shown(*invoiceForm, "Job ID:", "?API:JobID", clip(i.JobID.str()), "?JCH:JobName", figures.jobName);
        shown(*invoiceForm, "Cost Code:", "?API:COSTCODE", clip(i.CostCode.str()), "?JCC:Description",
              figures.costDescription);
        // Uses the same flag the figures were read with, so the row appears just when its
        // description was asked for.
        if (changeOrdersKept)
            shown(*invoiceForm, "Change Order:", "?API:CHANGEORDER", clip(i.ChangeOrder.str()), "?JCCOH:DESCRIPTION",
                  figures.changeOrderDescription);
        // The retention rows belong to type S. With 1,000.00 retained and 400.00 applied, the
        // remaining row shows 600.00, taken from the invoice itself and not from the subcontract
        // figures.
        if (clip(i.Type.str()) == "S") {
            shown(*invoiceForm, "Retention:", "?API:Retention", amount(i.Retention));
            shown(*invoiceForm, "Retention Paid:", "?API:RetentionBillingsApplied", amount(i.RetentionBillingsApplied));
            shown(*invoiceForm, "Retention Remaining:", "?RETENTIONREMAINING",
                  amount(i.Retention - i.RetentionBillingsApplied));
        }
        // These amounts come from the figures read above and describe the subcontract as it stands
        // now, while the group beside it describes this one invoice.
        auto* contractGroup = new QGroupBox(QStringLiteral("Subcontract Information (current)"), &page);
        setEquate(*contractGroup, "?GROUP:SUBCONTRACT");
        auto* contractForm = new QFormLayout(contractGroup);
        shown(*contractForm, "Original Contract:", "?JCC:ORIGINALCONTRACT", amount(figures.originalContract));
        shown(*contractForm, "Current Contract:", "?JCC:CurrentBudget", amount(figures.currentContract));
        shown(*contractForm, "Change Orders:", "?JCC:CHANGEORDERS", amount(figures.changeOrders));
        shown(*contractForm, "Invoiced to Date:", "?JCC:CostToDate", amount(figures.invoicedToDate));
        shown(*contractForm, "Retained to Date:", "?LOC:SUBRETENTION", amount(figures.retainedToDate));
        shown(*contractForm, "Remining to Invoice:", "?LOC:SUBREMAINING", amount(figures.remainingToInvoice));
        shown(*contractForm, "Payments:", "?LOC:SUBPAYMENTS", amount(figures.payments));
        // The layout is made without a parent; the caller's insertLayout() takes ownership of it
        // and of the groups in it.
        auto* groups = new QHBoxLayout;
        groups->addWidget(invoiceGroup, 1);
        groups->addWidget(contractGroup, 1);
        return groups;
    }

    // Ties each view to its queue and defines the columns. No rows are read here; loadLists()
    // fills the queues later. For each column the field and the column are added in one step under
    // the same name, so values and headings cannot get out of step.
    void buildLists()
    {
        using Line = InvoiceLineRow;
        lineList_ = std::make_unique<fw::BrowseQueue<Line>>(*this, *lineView_, lines_);
        const auto line = [this](const char* name, auto read, const char* format) {
            lineList_->addField(name, read);
            lineList_->addColumn(name, format);
        };
        line("APD:QUANTITY", [](const Line& r) { return data::FieldValue(r.quantity); }, "40R(2)|M~Quantity~C(0)@n-14.3b@");
        line("APD:UNITCOST", [](const Line& r) { return data::FieldValue(r.unitCost); }, "40R(2)|M~Unit Cost~C(0)@n-14.3b@");
        line("APD:AMOUNT", [](const Line& r) { return data::FieldValue(r.amount); }, "50R(2)|M~Amount~C(0)@n-15.2b@");
        line("APD:TAXAMOUNT", [](const Line& r) { return data::FieldValue(r.tax); }, "40R(2)|M~Tax~C(0)@n-15.2b@");
        line("APD:FREIGHTAMOUNT", [](const Line& r) { return data::FieldValue(r.shipping); },
             "40R(2)|M~Shipping~C(0)@n-15.2b@");
        // The other amounts use a picture with b and stay blank at zero, while this one has none,
        // so a line without an amount still shows 0.00 as its total.
        line("APD:TOTALAMOUNT", [](const Line& r) { return data::FieldValue(r.total); },
             "50R(2)|M~Total Amount~C(0)@n-15.2@");
        line("Distribution", [](const Line& r) { return data::FieldValue(r.distribution); }, "100L(2)|M~Distribution~@s30@");
        line("APD:Description", [](const Line& r) { return data::FieldValue(r.description); },
             "200L(2)|M~Description~@s100@");
        // The list writes its count into this label, so the label has to exist before this call.
        lineList_->setRecordCountControl(*control<QLabel>("?LOC:RECORDCOUNTDISPLAY"));

        using Payment = InvoicePaymentRow;
        paymentList_ = std::make_unique<fw::BrowseQueue<Payment>>(*this, *paymentView_, payments_);
        const auto payment = [this](const char* name, auto read, const char* format) {
            paymentList_->addField(name, read);
            paymentList_->addColumn(name, format);
        };
        // The date is widened to a 64-bit integer for FieldValue and becomes readable through its
        // picture; d1b shows a payment without a date as blank.
        payment("APIP:PAIDDATE", [](const Payment& r) { return data::FieldValue(std::int64_t(r.paidDate)); },
                "40R(2)|M~Date~C(0)@d1b@");
        payment("LOC:CheckNo", [](const Payment& r) { return data::FieldValue(r.checkNo); }, "60L(2)|M~Check #~@s20@");
        payment("LOC:FullCheckAmount", [](const Payment& r) { return data::FieldValue(r.fullCheck); },
                "55R(2)|M~Full Check Amt.~C(0)@n-15.2b@");
        payment("APIP:FPPAIDLABEL", [](const Payment& r) { return data::FieldValue(r.fiscalLabel); }, "25L(2)|M~FP~@s5@");
        payment("APIP:CHECKINGACCOUNT", [](const Payment& r) { return data::FieldValue(r.checkingAccount); },
                "50L(2)|M~Checking Acct.~@s12@");
        payment("LOC:CheckCleared", [](const Payment& r) { return data::FieldValue(r.cleared); },
                "35L(2)|M~Cleared~@s10@");
        payment("LOC:CoPayee", [](const Payment& r) { return data::FieldValue(r.coPayee); }, "120L(2)|M~CoPayee~@s40@");
        // Selected and paid are two separate amounts of a payment row. Below the list, the
        // selected total comes from the loaded totals alone, while the paid total starts from the
        // invoice's own Payments.
        payment("LOC:Selected", [](const Payment& r) { return data::FieldValue(r.selected); },
                "55R(2)|M~Amount Selected~C(0)@n-15.2b@");
        payment("LOC:AmountPaid", [](const Payment& r) { return data::FieldValue(r.paid); },
                "55R(2)|M~Amount Paid~C(0)@n-15.2b@");

        using Retention = RetentionInvoiceRow;
        retentionList_ = std::make_unique<fw::BrowseQueue<Retention>>(*this, *retentionView_, retentions_);
        const auto retention = [this](const char* name, auto read, const char* format) {
            retentionList_->addField(name, read);
            retentionList_->addColumn(name, format);
        };
        retention("LOC:RecInvoiceNo", [](const Retention& r) { return data::FieldValue(r.invoiceNo); },
                  "60L(2)|M~Invoice No.~@s20@");
        retention("LOC:RecInvoiceDate", [](const Retention& r) { return data::FieldValue(std::int64_t(r.invoiceDate)); },
                  "40R(2)|M~Invoice Date~C(0)@d1b@");
        retention("LOC:RecInvoiceDueDate", [](const Retention& r) { return data::FieldValue(std::int64_t(r.dueDate)); },
                  "40R(2)|M~Due Date~C(0)@d1b@");
        retention("APD:AMTREC", [](const Retention& r) { return data::FieldValue(r.reconciled); },
                  "60R(2)|M~Retention Reconciled~C(0)@n-15.2b@");
        retention("LOC:RecInvoicePayStatus", [](const Retention& r) { return data::FieldValue(r.status); },
                  "50L(2)|M~Status~@s40@");
        retention("LOC:RecInvoiceID", [](const Retention& r) { return data::FieldValue(std::int64_t(r.invoiceId)); },
                  "40R(2)|M~Inv. Ref.~C(0)@n_10@");
        // Shows the id of the APDETAIL row behind this line. deleteRetentionLine() fetches by the
        // same detailId, taking it from the queue row.
        retention("APD:DetailID", [](const Retention& r) { return data::FieldValue(std::int64_t(r.detailId)); },
                  "40R(2)|M~Det. Ref.~C(0)@n_10@");
    }

    // Fills the three queues, each on its own: a read that does not return 0 leaves that queue and
    // its totals as they were and does not stop the others. Pass reread as true once the lists are
    // open; the first fill passes false.
    void loadLists(bool reread)
    {
        std::vector<InvoiceLineRow> lines;
        // The type is tested first, so the lines of an invoice other than T are not read at all
        // and its hidden list stays empty.
        if (clip(loaded_.Type.str()) == "T" && loadInvoiceLines(session(), loaded_.InvoiceID, lines) == 0) {
            lines_.free();
            for (const InvoiceLineRow& row : lines) {
                lines_.buffer = row;
                lines_.add();
            }
        }
        std::vector<InvoicePaymentRow> payments;
        PaymentTotals totals;
        // Payments are read for each type. The paid total is not the sum of the rows: Payments of
        // 900.00 and 100.00 of retention in posted payments show 1,000.00.
        if (loadInvoicePayments(session(), loaded_.InvoiceID, static_cast<std::int32_t>(loaded_.VendorID), payments, totals) == 0) {
            payments_.free();
            for (const InvoicePaymentRow& row : payments) {
                payments_.buffer = row;
                payments_.add();
            }
            // The invoice's payments with the retention its posted payments paid.
            control<QLabel>("?TOTALPAYMENTS")
                ->setText(QString::fromStdString(format(loaded_.Payments + totals.postedRetention, "@n-15.2")));
            control<QLabel>("?TOTALSELECTED")->setText(QString::fromStdString(format(totals.selected, "@n-15.2")));
        }
        std::vector<RetentionInvoiceRow> retentions;
        Decimal reconciled;
        // Read for type S alone, like the tab that shows it. The reconciled sum comes back through
        // the last argument and is written to the label only if the read succeeded.
        if (clip(loaded_.Type.str()) == "S" && loadRetentionInvoices(session(), loaded_.InvoiceID, retentions, reconciled) == 0) {
            retentions_.free();
            for (const RetentionInvoiceRow& row : retentions) {
                retentions_.buffer = row;
                retentions_.add();
            }
            control<QLabel>("?LOC:RETENTIONRECTOTAL")->setText(QString::fromStdString(format(reconciled, "@n-15.2b")));
        }
        // Set on each load, so the button goes off once the last line is deleted. It stays off
        // when the window was not opened for change.
        control<QWidget>("?DELETE:3")->setEnabled(request() == data::ChangeRecord && !retentions_.entries().empty());
        if (reread) {
            // The lists are reset after all three queues are refilled, and the Send To buttons are
            // updated after that, since they depend on what the views hold.
            lineList_->resetFromView();
            paymentList_->resetFromView();
            retentionList_->resetFromView();
            updateSendToButtons();
        }
    }

    void updateSendToButtons()
    {
        updateSendToButton(*this, "?SENDTO", *lineView_);
        updateSendToButton(*this, "?SENDTO:2", *retentionView_);
    }

    // The list as it shows it, under `heading` and the invoice's number and vendor.
    void sendList(const QTableView& list, const char* heading, const char* folder)
    {
        // Builds the title from the caller's heading, the invoice number as read and the vendor.
        // The headings end with a blank because the number follows directly.
        sendListTo(*this, list,
                   heading + clip(loaded_.InvoiceNo.str()) + " from Vendor (" + std::to_string(loaded_.VendorID) + ") " +
                       clip(vendor_.VendorName.str()),
                   folder);
    }

    // The vendor's address on the web map, the vendor in the second vendor buffer.
    void mapVendor()
    {
        // With an empty address there is nothing to look up, so the button does nothing.
        if (clip(vendor_.Address.str()).empty())
            return;
        // The record is put back into the table buffer first, because a procedure called in
        // between may have left another vendor there. JOBFIELD is set before the call as well,
        // since DisplayMap receives no argument that names the vendor.
        readyTable<data::APVENDORALIAS>(session()).rec() = vendor_;
        session().globals().JOBFIELD = "VendorA";
        registry_.call("DisplayMap", session(), environment());
    }

    // The header as typed, over the invoice as it was read.
    data::APINV::Record edited() const
    {
        // Starts from the full record, so fields without an entry, such as Type or VendorID, keep
        // the values that were read. Only the copy changes; loaded_ still holds the state before
        // the corrections.
        data::APINV::Record invoice = loaded_;
        invoice.InvoiceNo = invoiceNo_->text().toStdString();
        invoice.PurchaseOrderID = purchaseOrder_->text().toStdString();
        invoice.INVOICEDATE = static_cast<Date>(deformat(invoiceDate_->text().toStdString(), "@d1").toInt());
        invoice.DueDate = static_cast<Date>(deformat(dueDate_->text().toStdString(), "@d1").toInt());
        invoice.Description = description_->text().toStdString();
        // deformat() takes the picture's commas out again, so 1,250.00 in the entry becomes the
        // amount 1250.00.
        invoice.DISCOUNT = deformat(discount_->text().toStdString(), "@n-15.2");
        invoice.DISCOUNTEXPIRES = static_cast<Date>(deformat(discountExpires_->text().toStdString(), "@d1").toInt());
        return invoice;
    }

    // Saves when the window was opened for change and otherwise just closes. A view answers
    // RequestCancelled, which tells the caller that nothing was changed.
    void closeSaving()
    {
        if (request() != data::ChangeRecord) {
            close(data::RequestCancelled);
            return;
        }
        // The flag follows the attachments the invoice has now.
        const std::uint8_t attachments = ownerTabs_ != nullptr && ownerTabs_->hasAttachments() ? 1 : 0;
        // Both records are passed, the one as read and the one as typed, so the save can tell what
        // was corrected. An outcome other than Saved leaves the window open with the typed text
        // still in place.
        if (saveInvoiceCorrections(session(), loaded_, edited(), attachments) != CorrectionOutcome::Saved)
            return; // the message has said why; the window stays open
        close(data::RequestCompleted);
    }

    // Removes a reconciliation line made by mistake: that APDETAIL row alone, through the line form.
    void deleteRetentionLine()
    {
        const int row = retentionList_->currentRow();
        // Checks the request again although the button is disabled outside change mode, and checks
        // that the row is inside the queue before it is used as an index.
        if (request() != data::ChangeRecord || row < 0 || static_cast<std::size_t>(row) >= retentions_.entries().size())
            return;
        Message question;
        // In message texts the bar breaks the line, and in the buttons text it separates the
        // buttons. They are numbered from 1, so &Yes is 1 and &No is 2.
        question.text = "Are you sure you want to delete this reconciliation detail|line item? This should only be "
                        "done if this detail line|item was created by mistake and is causing this invoice to|"
                        "incorrectly be included on an As-Of Aging Report.";
        question.caption = "Confirm Delete";
        question.icon = MessageIcon::Exclamation;
        question.buttons = "&Yes|&No";
        // Enter and Escape both answer No, so the line is deleted only after a deliberate Yes.
        question.defaultButton = 2;
        question.escapeButton = 2;
        if (session().context().messages().ask(question) != 1)
            return;
        data::Table<data::APDETAIL>& lines = readyTable<data::APDETAIL>(session());
        // Fetches the line by its own id so that the form finds it in the APDETAIL buffer. If it
        // no longer exists, nothing is called and the list stays as it is.
        lines.clear();
        lines.rec().DetailID = retentions_.entries()[static_cast<std::size_t>(row)].detailId;
        if (lines.tryFetch(data::APDETAIL::KeyDetailID) != 0)
            return;
        // The form carries out the deletion, and this request tells it to delete. It is set right
        // before the call because it is thread state that other procedures write too.
        session().thread().GLOBALREQUEST = data::DeleteRecord;
        registry_.call("UpdateAPRetRecDetail", session(), environment());
        // Reads again whatever the form answered, so the list and its total show what is stored
        // now.
        loadLists(true);
    }

    // Opens the image of the highlighted payment's check, the file the attachment store gave out.
    void viewCheckImage()
    {
        const int row = paymentList_->currentRow();
        // Stays empty when no row is highlighted or no image was found. Both cases, and a file the
        // desktop could not open, end in the same message below.
        std::string path;
        if (row >= 0 && static_cast<std::size_t>(row) < payments_.entries().size())
            path = extractPaymentCheckImage(session(), payments_.entries()[static_cast<std::size_t>(row)].checkNo,
                                            static_cast<std::int32_t>(loaded_.VendorID));
        if (!path.empty() && environment().desktop().open(path))
            return;
        Message none;
        none.text = NoCheckImageText;
        none.caption = NoCheckImageCaption;
        none.icon = MessageIcon::Information;
        // The message just informs, so the button that ask() returns is not used.
        session().context().messages().ask(none);
    }

    void viewPostingReports()
    {
        // The journal number reaches the report procedure through this global and must be set
        // before the call. It comes from the invoice as read.
        session().globals().DECIMALVARIABLE = Decimal(static_cast<long long>(loaded_.PostedJournalNo));
        registry_.call(ViewPostingReportsProcedure, session(), environment());
    }

    // Copies the invoice in three steps: choose a batch, create the copy, then open the form for
    // its type on the copy. Each step runs only if the one before succeeded.
    void duplicate()
    {
        session().thread().GLOBALREQUEST = 4; // select
        // The response is looked at only after the call has returned true, since otherwise no
        // selection ran that could have set it.
        if (!registry_.call("SELECTAPBATCHPR", session(), environment()) ||
            session().thread().GLOBALRESPONSE == data::RequestCancelled)
            return;
        // The selection leaves the chosen batch in the APBATCH buffer. Its id is copied out at
        // once, before other code can move the buffer.
        const std::uint32_t batch = readyTable<data::APBATCH>(session()).rec().BatchID;
        std::uint32_t copy = 0;
        // copy receives the id of the new invoice and is needed later to take it back.
        if (duplicateInvoiceIntoBatch(session(), loaded_, batch, copy) != 0)
            return;
        // The form depends on the invoice type; an empty name means that there is none to open for
        // this type, and the method ends with the copy made.
        const std::string form = duplicateInvoiceForm(loaded_.Type.str());
        if (form.empty())
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        // Cancelling the form takes back the copy made above, so a duplicate the user did not want
        // does not stay in the batch. The response is tested after the call, because the form sets
        // it.
        if (registry_.call(form, session(), environment()) &&
            session().thread().GLOBALRESPONSE == data::RequestCancelled)
            removeDuplicatedInvoice(session(), copy);
    }

    const fw::ProcedureRegistry& registry_;
    // The invoice as read by readInvoice(). It serves as the basis for edited() and as the earlier
    // state for the save, so typed values must not be written into it.
    data::APINV::Record loaded_;
    // Blank when the invoice's vendor was not found; mapVendor() then returns at the empty
    // address.
    data::APVENDORALIAS::Record vendor_;
    QLineEdit* invoiceNo_ = nullptr;
    QLineEdit* purchaseOrder_ = nullptr;
    QLineEdit* invoiceDate_ = nullptr;
    QLineEdit* dueDate_ = nullptr;
    QLineEdit* discount_ = nullptr;
    QLineEdit* discountExpires_ = nullptr;
    QLineEdit* description_ = nullptr;
    std::unique_ptr<OwnerTabs> ownerTabs_;
    QTableView* lineView_ = nullptr;
    QTableView* paymentView_ = nullptr;
    // The queues are declared before the lists that use them. Members are destroyed in reverse
    // order, so each list is gone before its queue.
    Queue<InvoiceLineRow> lines_;
    Queue<InvoicePaymentRow> payments_;
    QTableView* retentionView_ = nullptr;
    Queue<RetentionInvoiceRow> retentions_;
    std::unique_ptr<fw::BrowseQueue<RetentionInvoiceRow>> retentionList_;
    std::unique_ptr<fw::BrowseQueue<InvoiceLineRow>> lineList_;
    std::unique_ptr<fw::BrowseQueue<InvoicePaymentRow>> paymentList_;
};

} // namespace ov_view_ap_inv_detail

// Before calling, put the invoice's id into the APINV buffer and set the request: ChangeRecord to
// allow corrections, ViewRecord to look only. The window lives on the stack and ends with this
// call.
void OVViewAPInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_view_ap_inv_detail::APInvoiceViewerWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
