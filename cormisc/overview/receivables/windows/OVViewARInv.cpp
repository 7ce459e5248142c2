/*
 * Shows one receivable invoice in a dialog, taking the record from the session's ARINV buffer when
 * the window is constructed. That copy stays unchanged and feeds the amounts, the customer and
 * draw request lookups and the widgets; the lists are filled later, in open. Other procedures are
 * called by name through the registry, with what they need left in session globals and buffers or
 * passed as an argument. On closing in change mode, the unchanged copy and the header as typed go
 * together to the saving function. Billings and ordinary invoices share the window but get
 * different amounts and a different detail tab.
 */
#include "cormisc/overview/receivables/windows/OVViewARInv.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVC.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/StoredPostingReport.h"
#include "cormisc/overview/receivables/ReceivableInvoiceCorrections.h"
#include "cormisc/overview/receivables/ReceivableInvoiceViewer.h"
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"
#include "cormisc/overview/receivables/windows/CustomerMap.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ProcedureValue.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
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

namespace ov_view_ar_inv_detail {

// The constructor builds the whole window; init, open and kill then work on what it made. The
// three table views must exist before buildLists, and the three lists before open and kill, which
// use them without a null test.
class ARInvoiceViewerWindow : public CormiscWindow {
public:
    // loaded_ is a copy and not a reference, because the ARINV buffer belongs to the session and
    // may hold another record while the window is open.
    ARInvoiceViewerWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewARInvName), registry_(registry),
          loaded_(session.access<data::ARINV>().rec()), amounts_(invoiceViewerAmounts(loaded_))
    {
        // No OK control is named to the base class. ?OK is handled by closeSaving instead, which
        // can leave the window open when a save does not go through.
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Accounts_Receivable.htm#ov_ar_view_invoice_button");
        // The customer and the draw request are read before buildWindow: the customer box prints
        // customer_, and the draw request button is hidden while drawRequest_ is 0.
        readCustomer();
        findInvoiceDrawRequest(session, loaded_, drawRequest_);
        buildWindow();
        onAccepted("?OK", [this] { closeSaving(); });
        onAccepted("?MAPADDRESS", [this] { mapCustomerAddress(*this, registry_, customer_); });
        onAccepted("?SENDEMAIL", [this] {
            emailOwnerContact(*this, clip(customer_.Contact.str()), clip(customer_.Email.str()));
        });
        // The journal number travels in DECIMALVARIABLE, which carries other values for other
        // procedures, so it is set right before the call. The lambda writes this->session()
        // because the constructor's parameter of the same name hides the method.
        onAccepted("?VIEWPOSTINGREPORTS", [this] {
            this->session().globals().DECIMALVARIABLE = Decimal(static_cast<long long>(loaded_.POSTEDJOURNALNO));
            registry_.call(ViewPostingReportsProcedure, this->session(), this->environment());
        });
        // Both buttons go through updateCommission, which tests the window's request again before
        // it does anything.
        onAccepted("?INSERT", [this] { updateCommission(data::InsertRecord); });
        onAccepted("?CHANGE", [this] { updateCommission(data::ChangeRecord); });
        onAccepted("?PRINTINVOICEBUTTON", [this] { reprintInvoice(); });
        onAccepted("?REPRINTDRAWBUTTON", [this] { reprintDrawRequest(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    // The base class is asked first, then insert and delete requests are refused. Any level but
    // Benign is returned at once, before the title and the Close All button are touched.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        window().setWindowTitle(request() == data::ViewRecord ? QStringLiteral("View Record")
                                                              : QStringLiteral("Viewing an Accounts Receivable Invoice"));
        data::Globals& globals = session().globals();
        // A 9 in CLOSEALL is used up here: it hides the button in this window and is set back to
        // 0, so it does not reach the next one. CloseAllHidden is read but not reset, so its 1
        // goes on hiding the button.
        if (globals.CLOSEALL == 9) {
            globals.CLOSEALL = 0;
            control<QWidget>("?CLOSEALL")->setVisible(false);
        }
        if (globals.CloseAllHidden == 1)
            control<QWidget>("?CLOSEALL")->setVisible(false);
        return fw::Level::Benign;
    }

    // Decides what the user may change. ChangeRecord makes the four header entries writable,
    // enables the commission buttons and puts the owner tabs in change mode; with any other
    // request the same fields are shown but stay fixed.
    void open() override
    {
        const bool editable = request() == data::ChangeRecord;
        for (QLineEdit* entry : {invoiceNo_, invoiceDate_, dueDate_, description_})
            entry->setReadOnly(!editable);
        for (const char* equate : {"?INSERT", "?CHANGE"})
            control<QWidget>(equate)->setEnabled(editable);
        ownerTabs_->setChangeMode(editable);
        // The rows are loaded before the lists are opened. The false marks a first load, as
        // against the reread after a commission was edited.
        loadLists(false);
        lines_->open();
        receipts_->open();
        commissions_->open();
        ownerTabs_->refresh();
        emphasiseTabs();
    }

    // Each list opened in open has its store here, ahead of the base class's kill. A further list
    // would need both calls.
    void kill() override
    {
        lines_->store();
        receipts_->store();
        commissions_->store();
        CormiscWindow::kill();
    }

private:
    // Copies the customer into customer_, so later use of the shared ARCUST buffer does not alter
    // what the window shows. If no customer matches, say number 512, the box shows 512 with the
    // rest blank, and the owner of the attachments is still built with that number.
    void readCustomer()
    {
        data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session());
        customers.clear();
        customers.rec().CUSTOMERID = loaded_.CustomerID;
        // Zero means found. On any other result the buffer is cleared again, so that nothing left
        // in it is taken for the customer, and the number is put back.
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0) {
            customers.clear();
            customers.rec().CUSTOMERID = loaded_.CustomerID;
        }
        customer_ = customers.rec();
    }

    // Adds a row that cannot be typed in and returns its label, found by the equate it was just
    // given. The void line uses the result to set its colour; the other callers drop it.
    QLabel* shown(QFormLayout& form, const char* prompt, const char* equate, const std::string& text)
    {
        addShownField(*this, form, prompt, equate, text);
        return control<QLabel>(equate);
    }

    // Makes one of the editable header fields. width limits the characters that can be typed, not
    // the size on screen. The field starts out writable; open makes it read-only unless the
    // request is ChangeRecord.
    QLineEdit* entry(QFormLayout& form, const char* prompt, const char* equate, const std::string& text, int width)
    {
        auto* edit = new QLineEdit(QString::fromStdString(text), &window());
        setEquate(*edit, equate);
        edit->setMaxLength(width);
        edit->setFocusPolicy(Qt::ClickFocus); // the four entries are not tab stops
        form.addRow(QString::fromUtf8(prompt), edit);
        return edit;
    }

    static QGroupBox* box(QWidget& parent, const char* title, QLayout* content)
    {
        auto* group = new QGroupBox(QString::fromUtf8(title), &parent);
        group->setLayout(content);
        return group;
    }

    // A figure as its picture gives it, without the picture's leading blanks.
    static std::string figure(const Decimal& value, const char* picture)
    {
        // left gets the full length of the text, so no digit is cut: the blanks move from the
        // front to the end, where clip drops them. With "@n-19.2", 1234.5 comes out as 1,234.50
        // without the padding to 19 places.
        const std::string text = format(value, picture);
        return clip(left(text, static_cast<int>(text.size())));
    }
    static std::string money(const Decimal& value) { return figure(value, "@n-19.2"); }
    // The b at the end of the picture blanks a zero, so a date that is not set shows as an empty
    // field. money has no b and shows zero as 0.00.
    static std::string date(Date value) { return figure(Decimal(static_cast<long long>(value)), "@d1b"); }

    // Prints customer_, which holds just the number when the customer was not found. The handlers
    // of Map and E-mail are set in the constructor and use the same copy, so they act on the
    // address and contact shown here.
    QWidget* customerBox(QWidget& frame)
    {
        auto* form = new QFormLayout;
        shown(*form, "Customer #:", "?ARC:CUSTOMERID", std::to_string(customer_.CUSTOMERID));
        shown(*form, "", "?ARC:CUSTOMERNAME", clip(customer_.CustomerName.str()));
        shown(*form, "", "?ARC:ADDRESS", clip(customer_.Address.str()));
        shown(*form, "", "?ARC:ADDRESS2", clip(customer_.Address2.str()));
        shown(*form, "", "?CITYSTATEZIP", customerCityLine(customer_));
        shown(*form, "Phone:", "?ARC:PHONE", clip(customer_.Phone.str()));
        shown(*form, "Fax:", "?ARC:FAX", clip(customer_.Fax.str()));
        shown(*form, "Contact:", "?ARC:CONTACT", clip(customer_.Contact.str()));
        shown(*form, "Email:", "?ARC:EMAIL", clip(customer_.Email.str()));
        auto* icons = new QHBoxLayout;
        icons->addWidget(makeButton(frame, "?MAPADDRESS", "Map", "View Map of Address", ""));
        icons->addWidget(makeButton(frame, "?SENDEMAIL", "E-mail", "Send an Email Message", ""));
        icons->addStretch(1);
        form->addRow(icons);
        return box(frame, "  Customer Information", form);
    }

    // The ship-to lines come from the invoice and not from the customer record, so a customer that
    // cannot be found leaves them intact.
    QWidget* shipToBox(QWidget& frame)
    {
        auto* form = new QFormLayout;
        shown(*form, "", "?SHIPTONAME", shipToNameLine(loaded_));
        shown(*form, "", "?ARI:SHIPTOADDRESS1", clip(loaded_.SHIPTOADDRESS1.str()));
        shown(*form, "", "?ARI:SHIPTOADDRESS2", clip(loaded_.SHIPTOADDRESS2.str()));
        shown(*form, "", "?SHIPTOCITYSTZIP", shipToCityLine(loaded_));
        return box(frame, "  Ship To", form);
    }

    // Keeps pointers to the four entries, because open switches them between read-only and
    // writable and edited reads them back. The other values are labels.
    QWidget* invoiceBox(QWidget& frame)
    {
        const data::ARINV::Record& i = loaded_;
        auto* form = new QFormLayout;
        shown(*form, "Record #:", "?ARI:INVOICEID", std::to_string(i.InvoiceID));
        invoiceNo_ = entry(*form, "Invoice Number:", "?ARI:INVOICENO", clip(i.InvoiceNo.str()), 15);
        shown(*form, "Work Order #:", "?ARI:WORKORDER", clip(i.WORKORDER.str()));
        shown(*form, "Purchase Order:", "?ARI:PURCHASEORDERID", clip(i.PURCHASEORDERID.str()));
        // The dates are written with the "@d1b" picture and read back in edited with "@d1". The
        // two must keep the same date form, or a date nobody touched would come back as another
        // day.
        invoiceDate_ = entry(*form, "Invoice Date:", "?ARI:INVOICEDATE", date(i.InvoiceDate), 10);
        dueDate_ = entry(*form, "Due Date:", "?ARI:DUEDATE", date(i.DueDate), 10);
        description_ = entry(*form, "Description:", "?ARI:DESCRIPTION", clip(i.Description.str()), 200);
        shown(*form, "Sales Rep:", "?ARI:SALESREP", clip(i.SALESREP.str()));
        shown(*form, "Income Account:", "?ARI:INCOMEACCOUNT", clip(i.IncomeAccount.str()));
        shown(*form, "AR Account:", "?ARI:ARACCOUNT", clip(i.ARAccount.str()));
        // The posting date is looked up through the journal number rather than read from a field
        // of the invoice.
        shown(*form, "Date Posted:", "?LOC:POSTINGDATE",
              date(invoiceJournalPostingDate(session(), i.POSTEDJOURNALNO)));
        // Number and label are joined by two blanks: period 3 with the label "Mar" reads "3  Mar".
        shown(*form, "FP Posted:", "?ARI:FPPOSTED",
              std::to_string(i.FPPosted) + "  " + clip(i.FPPostedLabel.str()));
        auto* journal = new QHBoxLayout;
        // The b in the picture leaves the label blank while POSTEDJOURNALNO is 0. The button
        // beside it passes the same field.
        auto* number = new QLabel(QString::fromStdString(figure(Decimal(static_cast<long long>(i.POSTEDJOURNALNO)),
                                                                "@n_9b")),
                                  &frame);
        setEquate(*number, "?ARI:POSTEDJOURNALNO");
        journal->addWidget(number);
        journal->addWidget(makeButton(frame, "?VIEWPOSTINGREPORTS", "Posting Report", "View Posting Report PDF", ""));
        form->addRow(QStringLiteral("Posting Journal #:"), journal);
        QLabel* voided = shown(*form, "", "?VOIDMESSAGE", invoiceVoidLine(i));
        voided->setStyleSheet(QStringLiteral("color: red;"));
        return box(frame, "  Invoice Information", form);
    }

    // Builds two groups of figures, one for ordinary invoices and one for billings, and shows the
    // one that invoiceIsBilling picks. Both take net, received and open from amounts_, so they
    // cannot disagree. Figures that appear more than once need equates of their own, hence the
    // endings :2 and :3.
    QWidget* amountsBox(QWidget& frame)
    {
        const data::ARINV::Record& i = loaded_;
        // Held in a local because the billing row takes its prompt as a char pointer, which is
        // valid as long as this string lives.
        const InvoiceTaxPrompts prompts = invoiceTaxPrompts(i);
        auto* column = new QVBoxLayout;
        auto* trade = new QFormLayout;
        shown(*trade, "Invoice Amount:", "?NETAMOUNT", money(amounts_.net));
        shown(*trade, "(less) Received:", "?AMOUNTRECONCILED", money(amounts_.received));
        shown(*trade, "Currently Open:", "?OPENAMOUNT", money(amounts_.open));
        shown(*trade, "Discount Amount:", "?ARI:DISCOUNT", figure(i.DISCOUNT, "@n19.2"));
        shown(*trade, "Discount Expires:", "?ARI:DISCOUNTEXPIRES", date(i.DISCOUNTEXPIRES));
        auto* tradeGroup = new QWidget(&frame);
        tradeGroup->setLayout(trade);
        setEquate(*tradeGroup, "?TRADEGROUP");
        auto* billing = new QFormLayout;
        shown(*billing, "Invoice Amount:", "?ARI:AMOUNT", money(i.Amount));
        // For Type 3 the retention, tax and net rows are left out, so ?ARI:RETENTION:3, ?LOC:TAX:3
        // and ?NETAMOUNT:2 do not exist in the window. Code that looks up one of these controls
        // has to allow for that.
        const bool retentionBilling = i.Type == 3;
        if (!retentionBilling) {
            shown(*billing, "(less) Retention:", "?ARI:RETENTION:3", money(i.Retention));
            shown(*billing, prompts.billing.c_str(), "?LOC:TAX:3", money(amounts_.tax));
            shown(*billing, "Net Amount:", "?NETAMOUNT:2", money(amounts_.net));
        }
        shown(*billing, "(less) Received:", "?AMOUNTRECONCILED:2", money(amounts_.received));
        shown(*billing, "Currently Open:", "?OPENAMOUNT:2", money(amounts_.open));
        auto* billingGroup = new QWidget(&frame);
        billingGroup->setLayout(billing);
        setEquate(*billingGroup, "?PROGRESSGROUP");
        const bool isBilling = invoiceIsBilling(i);
        // A hidden widget takes no room in a Qt layout, so the visible group stands at the top of
        // the box in either case.
        tradeGroup->setVisible(!isBilling);
        billingGroup->setVisible(isBilling);
        column->addWidget(tradeGroup);
        column->addWidget(billingGroup);
        return box(frame, "  Amounts", column);
    }

    // The detail tab of an ordinary invoice: its lines at the left, the figures that go with the
    // total at the right. Like billingDetailTab it sets lineView_, and buildWindow calls one of
    // the two.
    QWidget* tradeDetailTab(QWidget& parent)
    {
        const data::ARINV::Record& i = loaded_;
        auto* page = new QWidget(&parent);
        lineView_ = new QTableView(page);
        setEquate(*lineView_, "?BROWSE");
        auto* count = new QLabel(page);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // The label is made even when record counts are switched off, because buildLists looks it
        // up by its equate for an ordinary invoice. With GLO_RECORDCOUNTS at 0 it is merely
        // hidden.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* figures = new QFormLayout;
        const auto addFigure = [&](const char* prompt, const char* equate, const Decimal& value) {
            auto* label = new QLabel(QString::fromStdString(figure(value, "@n-21.2")), page);
            setEquate(*label, equate);
            figures->addRow(QString::fromUtf8(prompt), label);
        };
        addFigure("Subtotal:", "?LOC:SUBTOTAL", amounts_.subtotal);
        // The result of invoiceTaxPrompts is a temporary that lives until the end of this
        // statement. addFigure copies the text into a QString before then, so no pointer to it is
        // kept.
        addFigure(invoiceTaxPrompts(i).trade.c_str(), "?LOC:TAX", amounts_.tax);
        addFigure("Freight Charge:", "?ARI:FREIGHT", i.FREIGHT);
        addFigure("Misc Charges:", "?ARI:MISCCHARGE", i.MISCCHARGE);
        addFigure("Profit:", "?ARI:PROFIT", i.Profit);
        addFigure("Less Retention:", "?ARI:RETENTION:2", i.Retention);
        addFigure("Total:", "?NETAMOUNT:3", amounts_.net);
        auto* left = new QVBoxLayout;
        left->addWidget(lineView_, 1);
        left->addWidget(count);
        auto* layout = new QHBoxLayout(page);
        layout->addLayout(left, 1);
        layout->addLayout(figures);
        return page;
    }

    // The detail tab of a billing: the job and its retention in place of lines. Type 3 changes the
    // prompt to a retention billing and drops the three retention rows.
    QWidget* billingDetailTab(QWidget& parent)
    {
        const data::ARINV::Record& i = loaded_;
        auto* page = new QWidget(&parent);
        auto* form = new QFormLayout(page);
        auto* job = new QLabel(QString::fromStdString(invoiceJobLine(session(), i.JobID.str())), page);
        setEquate(*job, "?JOBDESC");
        auto* prompt = new QLabel(i.Type == 3 ? QStringLiteral("Retention Billing for Job")
                                              : QStringLiteral("Progress Billing for Job"),
                                  page);
        setEquate(*prompt, "?PROGRESSBILLINGPROMPT");
        form->addRow(prompt, job);
        if (i.Type != 3) {
            const auto addFigure = [&](const char* text, const char* equate, const Decimal& value) {
                auto* label = new QLabel(QString::fromStdString(money(value)), page);
                setEquate(*label, equate);
                form->addRow(QString::fromUtf8(text), label);
            };
            addFigure("Original Retention:", "?ARI:RETENTION", i.Retention);
            addFigure("(less) Reconciled:", "?RECONCILEDRETENTION", amounts_.reconciledRetention);
            addFigure("Open Retention:", "?OPENRETENTION", amounts_.openRetention);
        }
        // The table is made although it stays empty, because buildLists, open and kill use
        // lineView_ and lines_ whatever kind of invoice it is.
        lineView_ = new QTableView(page);
        setEquate(*lineView_, "?BROWSE");
        lineView_->setVisible(false); // a billing lists no lines
        auto* count = new QLabel(page);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        count->setVisible(false);
        return page;
    }

    QWidget* receiptsTab(QWidget& parent)
    {
        // Kept as a member so that emphasiseTabs can find the tab by its page.
        receiptsPage_ = new QWidget(&parent);
        receiptView_ = new QTableView(receiptsPage_);
        setEquate(*receiptView_, "?BROWSE:2");
        auto* layout = new QVBoxLayout(receiptsPage_);
        layout->addWidget(receiptView_, 1);
        return receiptsPage_;
    }

    // open enables Add and Change in change mode. A commission can also be opened by activating
    // its row, which does not pass through these buttons.
    QWidget* commissionsTab(QWidget& parent)
    {
        commissionsPage_ = new QWidget(&parent);
        commissionView_ = new QTableView(commissionsPage_);
        setEquate(*commissionView_, "?LIST");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(*commissionsPage_, "?INSERT", "&Add", "", ""));
        buttons->addWidget(makeButton(*commissionsPage_, "?CHANGE", "&Change", "", ""));
        auto* layout = new QVBoxLayout(commissionsPage_);
        layout->addWidget(commissionView_, 1);
        layout->addLayout(buttons);
        return commissionsPage_;
    }

    // The order is fixed by what each step needs: the tab pages create the table views, buildLists
    // attaches the lists to them, and OwnerTabs is then given a sheet that already holds the first
    // three tabs.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* top = new QHBoxLayout;
        auto* leftColumn = new QVBoxLayout;
        leftColumn->addWidget(customerBox(frame));
        leftColumn->addWidget(shipToBox(frame));
        top->addLayout(leftColumn, 1);
        top->addWidget(invoiceBox(frame), 1);
        top->addWidget(amountsBox(frame), 1);

        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        // One detail tab is built, never both, since each gives out the equates ?BROWSE and
        // ?LOC:RECORDCOUNTDISPLAY and sets lineView_.
        if (invoiceIsBilling(loaded_))
            sheet->addTab(billingDetailTab(*sheet), QStringLiteral("Invoice Detail"));
        else
            sheet->addTab(tradeDetailTab(*sheet), QStringLiteral("Invoice Detail"));
        sheet->addTab(receiptsTab(*sheet), QStringLiteral("Receipts"));
        sheet->addTab(commissionsTab(*sheet), QStringLiteral("Commissions"));
        buildLists();
        // The attachment owner and the title of the notes are made from the invoice as loaded, so
        // an invoice number corrected in the window does not change them while it is open.
        ownerTabs_ = std::make_unique<OwnerTabs>(
            *this, registry_, *sheet, invoiceAttachmentOwner(loaded_, customer_),
            OwnerTabsLayout{.notesPrintKind = "ARInv",
                            .noteTags = true,
                            .notesSendTo = {invoiceNotesTitle(loaded_, customer_), "AR Invoice Notes"}});

        auto* buttons = new QHBoxLayout;
        QPushButton* reprint = makeButton(frame, "?PRINTINVOICEBUTTON", "&Reprint Invoice", "", "");
        installPrintChoiceMenu(*this, *reprint);
        buttons->addWidget(reprint);
        QPushButton* draw = makeButton(frame, "?REPRINTDRAWBUTTON", "Reprint &Draw Request", "", "");
        draw->setVisible(drawRequest_ != 0);
        buttons->addWidget(draw);
        buttons->addStretch(1);
        addViewerCloseButtons(*this, *buttons, "?CANCEL");

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(sheet, 1);
        layout->addLayout(buttons);
        frame.resize(1100, 640);
    }

    // A column given with add has a format string with its heading, width and picture; a value
    // given with carry has no format and just goes along with the row. Numbers and dates are
    // handed over as raw values and turned into text by the picture.
    void buildLists()
    {
        lines_ = std::make_unique<OverviewRowList<InvoiceDetailLine>>(*this, *lineView_, "OVViewARInv");
        using Line = InvoiceDetailLine;
        lines_->add("ARD:DESCRIPTION", [](const Line& r) { return data::FieldValue(r.description); },
                    "113L(2)|M~Description~@s100@");
        lines_->add("ARD:QUANTITY", [](const Line& r) { return data::FieldValue(r.quantity); },
                    "36R(2)|M~Quantity~C(0)@n-19.2@");
        lines_->add("ARD:AMOUNT", [](const Line& r) { return data::FieldValue(r.amount); }, "49R(2)|~Amount~C(0)@n-19.2@");
        lines_->carry("ARD:DetailID", [](const Line& r) { return data::FieldValue(std::int64_t(r.detailId)); });
        lines_->carry("ARD:SequenceNo", [](const Line& r) { return data::FieldValue(std::int64_t(r.sequenceNo)); });
        // Left out for a billing, which has no lines to count and keeps its count label hidden.
        if (!invoiceIsBilling(loaded_))
            lines_->browse().setRecordCountControl(*control<QLabel>("?LOC:RECORDCOUNTDISPLAY"));

        using Receipt = InvoiceReceiptLine;
        receipts_ = std::make_unique<OverviewRowList<Receipt>>(*this, *receiptView_, "OVViewARInv:2");
        receipts_->add("ARR:DEPOSITREF", [](const Receipt& r) { return data::FieldValue(r.depositRef); },
                       "50L(2)|M~Deposit Ref~@s8@");
        receipts_->add("ARR:RECEIPTDATE", [](const Receipt& r) { return data::FieldValue(std::int64_t(r.receiptDate)); },
                       "43R(2)|M~Date~C(0)@d1@");
        receipts_->add("ARR:CHECKNUMBER", [](const Receipt& r) { return data::FieldValue(r.checkNumber); },
                       "67L(2)|M~Check~@s15@");
        receipts_->add("ARIR:AMOUNTRECEIVED", [](const Receipt& r) { return data::FieldValue(r.amount); },
                       "72D(12)|~Amount~C(0)@n-19.2@");
        receipts_->add("ARR:GLAccount", [](const Receipt& r) { return data::FieldValue(r.cashAccount); },
                       "48L(2)|~Cash Account~@s12@");
        receipts_->carry("ARIR:RECORDID", [](const Receipt& r) { return data::FieldValue(std::int64_t(r.recordId)); });
        receipts_->carry("ARR:ReceiptNumber",
                         [](const Receipt& r) { return data::FieldValue(std::int64_t(r.receiptNumber)); });

        using Commission = InvoiceCommissionLine;
        commissions_ = std::make_unique<OverviewRowList<Commission>>(*this, *commissionView_, "OVViewARInv:3");
        commissions_->add("EmployeeInfo", [](const Commission& r) { return data::FieldValue(r.employeeInfo); },
                          "177L(2)|M~Employee~@s40@");
        commissions_->add("ARIC:COMMISSIONAMOUNT", [](const Commission& r) { return data::FieldValue(r.amount); },
                          "60R(2)|M~Commission Amount~C(0)@n-19.2@");
        commissions_->carry("ARIC:COMMISSIONID",
                            [](const Commission& r) { return data::FieldValue(std::int64_t(r.commissionId)); });
        // Activating a row asks for a change just as the Change button does, and it does not
        // depend on that button being enabled. The request test in updateCommission is what stops
        // it in view mode.
        commissions_->browse().onActivated([this] { updateCommission(data::ChangeRecord); });
    }

    // The three lists are independent: a nonzero result leaves that list as it was, and the next
    // one is still read.
    void loadLists(bool reread)
    {
        std::vector<InvoiceDetailLine> lines;
        // For a billing the first test ends the condition, so its lines are not even queried.
        if (!invoiceIsBilling(loaded_) && listInvoiceDetailLines(session(), loaded_.InvoiceID, lines) == 0)
            lines_->show(lines, reread);
        std::vector<InvoiceReceiptLine> receipts;
        if (listInvoiceReceipts(session(), loaded_.InvoiceID, receipts) == 0)
            receipts_->show(receipts, reread);
        std::vector<InvoiceCommissionLine> commissions;
        if (listInvoiceCommissions(session(), loaded_.InvoiceID, commissions) == 0)
            commissions_->show(commissions, reread);
    }

    // The Receipts and Commissions tabs are marked while the invoice has any row of theirs.
    void emphasiseTabs()
    {
        InvoiceTabContents contents;
        // If the read fails, both tabs keep the look they had.
        if (readInvoiceTabContents(session(), loaded_.InvoiceID, contents) != 0)
            return;
        // The tab positions are found from the pages, so a tab may be added or moved without a
        // change here.
        auto* sheet = control<QTabWidget>("?SHEET1");
        emphasiseTab(*sheet, sheet->indexOf(receiptsPage_), contents.receipts);
        emphasiseTab(*sheet, sheet->indexOf(commissionsPage_), contents.commissions);
    }

    // Prepares a record in the session's ARINVC buffer, puts the kind of request in GLOBALREQUEST
    // and calls the update procedure by name. Nothing between these steps may move the buffer to
    // another record.
    void updateCommission(std::uint8_t commissionRequest)
    {
        if (request() != data::ChangeRecord)
            return;
        data::Table<data::ARINVC>& commissions = readyTable<data::ARINVC>(session());
        commissions.clear();
        // A new commission starts from a cleared record that already names its invoice and job:
        // for invoice 1042 it begins with INVOICEID 1042.
        if (commissionRequest == data::InsertRecord) {
            commissions.rec().INVOICEID = static_cast<std::int32_t>(loaded_.InvoiceID);
            commissions.rec().JobID = loaded_.JobID.str();
        } else {
            // The row gives just the ID; the record itself is fetched afresh. With no row
            // highlighted, or a record that can no longer be fetched, the method ends without a
            // call.
            const InvoiceCommissionLine* row = commissions_->highlighted();
            if (row == nullptr)
                return;
            commissions.rec().COMMISSIONID = row->commissionId;
            if (commissions.tryFetch(data::ARINVC::KeyCommissionID) != 0)
                return;
        }
        session().globals().DECIMALVARIABLE = Decimal(1LL);
        session().thread().GLOBALREQUEST = commissionRequest;
        registry_.call("UPDATEARINVC", session(), environment());
        // Done whatever came of the call. The tab marks are renewed too, because a first
        // commission has to mark the Commissions tab.
        loadLists(true);
        emphasiseTabs();
    }

    // The invoice ID, the stamp and the user's answer are combined into one value, because
    // ARINVOICESERVER is given all three through DECIMALVARIABLE.
    void reprintInvoice()
    {
        data::Session& s = session();
        // The day is taken once, so the choice of stamp and the wording of the question cannot
        // differ when midnight passes between them.
        const Date today = s.context().today();
        const InvoiceStamp stamp = invoiceStampAsked(loaded_, today);
        bool accepted = false;
        if (stamp != InvoiceStamp::None) {
            Message question;
            question.text = invoiceStampQuestion(loaded_, today);
            question.caption = invoiceStampCaption(stamp);
            question.icon = MessageIcon::Question;
            question.buttons = "&Yes|&No";
            // The buttons count from 1 in the order of the text, so 1 is Yes. When no stamp
            // applies nothing is asked and accepted stays false.
            accepted = s.context().messages().ask(question) == 1;
        }
        s.globals().DECIMALVARIABLE = invoiceReprintValue(loaded_.InvoiceID, stamp, accepted);
        registry_.call("ARINVOICESERVER", s, environment());
        // A 0 holds for this one reprint and is then turned back into 1.
        if (s.globals().GLO_PRINTPREVIEW == 0)
            s.globals().GLO_PRINTPREVIEW = 1;
    }

    void reprintDrawRequest()
    {
        // Uses find instead of call, because the draw request number is passed as an argument and
        // not in a global. If the procedure is not registered, nothing happens.
        const fw::ProcedureEntry* print = registry_.find("PRINTPRIORDRAW");
        if (drawRequest_ == 0 || print == nullptr)
            return;
        std::vector<fw::ProcedureValue> arguments{fw::ProcedureValue::ofWholeNumber(drawRequest_)};
        print->call(session(), environment(), arguments);
    }

    // The header as typed, over the invoice as it was read.
    data::ARINV::Record edited() const
    {
        // Starting from a full copy means that only the four header fields set below can differ
        // from loaded_.
        data::ARINV::Record invoice = loaded_;
        invoice.InvoiceNo = invoiceNo_->text().toStdString();
        invoice.InvoiceDate = static_cast<Date>(deformat(invoiceDate_->text().toStdString(), "@d1").toInt());
        invoice.DueDate = static_cast<Date>(deformat(dueDate_->text().toStdString(), "@d1").toInt());
        invoice.Description = description_->text().toStdString();
        return invoice;
    }

    // View mode closes without writing; in change mode what changed is stored with the
    // attachments flag, and a refused or failed save keeps the window open.
    void closeSaving()
    {
        // Any request but ChangeRecord ends here, before the entries and the attachments are
        // looked at.
        if (request() != data::ChangeRecord) {
            close(data::RequestCancelled);
            return;
        }
        // Read at closing, so attachments added or removed while the window was open are counted.
        const std::uint8_t attachments = ownerTabs_->hasAttachments() ? 1 : 0;
        const ReceivableCorrection outcome = saveReceivableInvoiceCorrections(session(), loaded_, edited(), attachments);
        // The typed text stays in the entries, so the user can correct it or try again. Any other
        // outcome counts as completed.
        if (outcome == ReceivableCorrection::Refused || outcome == ReceivableCorrection::Failed)
            return;
        close(data::RequestCompleted);
    }

    const fw::ProcedureRegistry& registry_;
    // loaded_ must stay declared before amounts_: members are initialised in the order of
    // declaration, and amounts_ is computed from loaded_.
    const data::ARINV::Record loaded_;
    const InvoiceViewerAmounts amounts_;
    data::ARCUST::Record customer_;
    // Stays 0 when no draw request is found for the invoice.
    std::int32_t drawRequest_ = 0;
    // The widgets belong to their Qt parents, so these pointers are never deleted here. They are
    // null until buildWindow has run.
    QLineEdit* invoiceNo_ = nullptr;
    QLineEdit* invoiceDate_ = nullptr;
    QLineEdit* dueDate_ = nullptr;
    QLineEdit* description_ = nullptr;
    QTableView* lineView_ = nullptr;
    QTableView* receiptView_ = nullptr;
    QTableView* commissionView_ = nullptr;
    QWidget* receiptsPage_ = nullptr;
    QWidget* commissionsPage_ = nullptr;
    // The lists and ownerTabs_ are built with references to this window and its widgets. As
    // members of the derived class they are destroyed before the base class, ownerTabs_ first.
    std::unique_ptr<OverviewRowList<InvoiceDetailLine>> lines_;
    std::unique_ptr<OverviewRowList<InvoiceReceiptLine>> receipts_;
    std::unique_ptr<OverviewRowList<InvoiceCommissionLine>> commissions_;
    std::unique_ptr<OwnerTabs> ownerTabs_;
};

} // namespace ov_view_ar_inv_detail

// The wanted invoice must be in the session's ARINV buffer before the call, since the constructor
// takes it from there.
void OVViewARInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_view_ar_inv_detail::ARInvoiceViewerWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
