/*
 * Shows one receipt in a dialog, working from a copy of the session's ARRCPT record taken at
 * construction. The constructor reads the customer and the journal number, builds the widgets and
 * connects the buttons; open then loads the invoices the receipt was applied to, and the same read
 * gives the reconciled and open amounts. A miscellaneous receipt goes through the same steps with
 * its list and reconciling figures hidden. The receipt's own fields cannot be edited here, and
 * closing passes on just the attachments flag.
 */
#include "cormisc/overview/receivables/windows/OVViewARRcpt.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/StoredPostingReport.h"
#include "cormisc/overview/receivables/ReceivableReceiptViewer.h"
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"
#include "cormisc/overview/receivables/windows/CustomerMap.h"
#include "framework/core/ProcedureRegistry.h"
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
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_view_ar_rcpt_detail {

// The layout code leaves the reconciled and open amounts empty, and loadInvoices fills them
// together with the list. A new way of refreshing the list should go through that method, or the
// rows and the amounts would part.
class ReceiptViewerWindow : public CormiscWindow {
public:
    // receipt_ is a copy, so the shared ARRCPT buffer may move on to another record while the
    // window is open.
    ReceiptViewerWindow(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewARRcptName), registry_(registry),
          receipt_(session.access<data::ARRCPT>().rec())
    {
        setOkControl({});
        // The base class gets a hidden button as its cancel control. The visible Close is ?CANCEL,
        // which has a handler of its own and so goes through closeKeepingFlag.
        setCancelControl("?CANCELHIDDEN");
        setHelpTopic("OVViewARInv");
        setHelpPage("html/OV_Accounts_Receivable.htm#ov_ar_view_invoice_button");
        readCustomer();
        // Must come before buildWindow, which prints the number. The posting report button passes
        // journalNo_ as well, not PostedJournalNo, so the label and the report agree.
        journalNo_ = receiptJournalNumber(session, receipt_.PostedJournalNo);
        buildWindow();
        onAccepted("?CANCEL", [this] { closeKeepingFlag(); });
        onAccepted("?MAPADDRESS", [this] { mapAddress(); });
        onAccepted("?SENDEMAIL", [this] {
            emailOwnerContact(*this, clip(customer_.Contact.str()), clip(customer_.Email.str()));
        });
        onAccepted("?VIEWPOSTINGREPORTS", [this] {
            this->session().globals().DECIMALVARIABLE = Decimal(static_cast<long long>(journalNo_));
            registry_.call(ViewPostingReportsProcedure, this->session(), this->environment());
        });
        onAccepted("?PRINTRECEIPT", [this] { reprint(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    // A level other than Benign, from the base class or from the refusal of insert and delete,
    // ends init before the title is set.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        window().setWindowTitle(request() == data::ViewRecord ? QStringLiteral("View Record")
                                                              : QStringLiteral("Viewing a Receipt"));
        data::Globals& globals = session().globals();
        // There are two separate reasons to hide the button. CloseAllHidden keeps its value for
        // later windows, while a 9 in CLOSEALL is reset to 0 and so counts once.
        if (globals.CloseAllHidden == 1)
            control<QWidget>("?CLOSEALL")->setVisible(false);
        if (globals.CLOSEALL == 9) {
            globals.CLOSEALL = 0;
            control<QWidget>("?CLOSEALL")->setVisible(false);
        }
        return fw::Level::Benign;
    }

    // The request affects the owner tabs alone; the rest of the window is labels and a list and
    // looks the same in either mode.
    void open() override
    {
        ownerTabs_->setChangeMode(request() == data::ChangeRecord);
        // Runs for a miscellaneous receipt too, whose list and amounts are then filled but not
        // visible.
        loadInvoices(false);
        invoices_->open();
        ownerTabs_->refresh();
    }

    void kill() override
    {
        // The counterpart of the list's open, done before the base class's kill.
        invoices_->store();
        CormiscWindow::kill();
    }

private:
    // A receipt may have no customer. With number 0 the condition ends before the fetch; with 0 or
    // an unknown number the record is cleared, so customer_ is blank. The number is not put back,
    // as the invoice window does, and the customer box then shows none.
    void readCustomer()
    {
        data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session());
        customers.clear();
        customers.rec().CUSTOMERID = static_cast<std::uint32_t>(receipt_.CUSTOMERID);
        if (receipt_.CUSTOMERID == 0 || customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
            customers.clear();
        customer_ = customers.rec();
    }

    QLabel* shown(QFormLayout& form, const char* prompt, const char* equate, const std::string& text)
    {
        addShownField(*this, form, prompt, equate, text);
        return control<QLabel>(equate);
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
        // left keeps the full width, so the blanks in front end up behind the text, where clip
        // removes them: 75 under "@n-19.2" becomes 75.00.
        const std::string text = format(value, picture);
        return clip(left(text, static_cast<int>(text.size())));
    }
    static std::string money(const Decimal& value) { return figure(value, "@n-19.2"); }

    QWidget* customerBox(QWidget& frame)
    {
        auto* form = new QFormLayout;
        // A cleared customer record shows an empty field here and not a 0. The name below is made
        // from the receipt as well as the customer, since customer_ may be blank.
        shown(*form, "", "?ARC:CUSTOMERID", customer_.CUSTOMERID != 0 ? std::to_string(customer_.CUSTOMERID) : "");
        shown(*form, "", "?LOC:CUSTOMERNAME", receiptCustomerName(receipt_, customer_));
        shown(*form, "", "?ARC:ADDRESS", clip(customer_.Address.str()));
        shown(*form, "", "?ARC:ADDRESS2", clip(customer_.Address2.str()));
        shown(*form, "", "?CITYSTATEZIP", customerCityLine(customer_, 20));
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

    QWidget* receiptBox(QWidget& frame)
    {
        const data::ARRCPT::Record& r = receipt_;
        auto* form = new QFormLayout;
        shown(*form, "Receipt Number:", "?ARR:RECEIPTNUMBER", std::to_string(r.ReceiptNumber));
        // The b in the picture leaves the field empty when the stored date is 0.
        shown(*form, "Receipt Date:", "?ARR:RECEIPTDATE", figure(Decimal(static_cast<long long>(r.RECEIPTDATE)), "@d1b"));
        shown(*form, "Check # / Means of Payment:", "?ARR:CHECKNUMBER", clip(r.CheckNumber.str()));
        shown(*form, "Deposit Reference:", "?ARR:DEPOSITREF", clip(r.DepositRef.str()));
        shown(*form, "Fiscal Period Posted:", "?ARR:FPPOSTED",
              std::to_string(r.FPPosted) + "  " + clip(r.FPPostedLabel.str()));
        auto* journal = new QHBoxLayout;
        // Printed without a picture, so a journal number of 0 is shown as 0 and not as a blank.
        auto* number = new QLabel(QString::number(journalNo_), &frame);
        setEquate(*number, "?LOC:JOURNALNO");
        journal->addWidget(number);
        journal->addWidget(makeButton(frame, "?VIEWPOSTINGREPORTS", "Posting Report", "View Posting Report PDF", ""));
        form->addRow(QStringLiteral("Posting Journal Number:"), journal);
        QLabel* voided = shown(*form, "", "?VOIDMESSAGE", receiptVoidLine(r));
        voided->setStyleSheet(QStringLiteral("color: red;"));
        shown(*form, "Cash Account:", "?ARR:GLACCOUNT", clip(r.GLAccount.str()));
        return box(frame, "  Receipt Information", form);
    }

    // Stacks the receipt amount and three groups, then hides those that do not apply. The
    // reconciling figures and the miscellaneous line exclude each other; the card fee group is
    // decided separately and can stand beside either.
    QWidget* amountsBox(QWidget& frame)
    {
        const data::ARRCPT::Record& r = receipt_;
        const bool misc = r.MiscReceipt != 0;
        auto* column = new QVBoxLayout;
        auto* amount = new QFormLayout;
        shown(*amount, "Receipt Amount:", "?ARR:AMOUNT", money(r.Amount));
        column->addLayout(amount);
        auto* reconcile = new QFormLayout;
        shown(*reconcile, "(less) Refunded", "?ARR:REFUNDAMOUNT", money(r.RefundAmount));
        // Both figures are empty until loadInvoices sets them. If the read at opening fails they
        // stay empty, so no total is shown that was never read.
        shown(*reconcile, "(less) Reconciled:", "?AMOUNTRECONCILED", "");
        shown(*reconcile, "Currently Open:", "?OPENAMOUNT", "");
        auto* reconcileGroup = new QWidget(&frame);
        reconcileGroup->setLayout(reconcile);
        setEquate(*reconcileGroup, "?RECONCILEGROUP");
        reconcileGroup->setVisible(!misc);
        column->addWidget(reconcileGroup);
        auto* miscGroup = new QWidget(&frame);
        auto* miscLayout = new QVBoxLayout(miscGroup);
        auto* miscLine = new QLabel(QString::fromStdString(miscellaneousReceiptLine(r)), miscGroup);
        miscLine->setWordWrap(true);
        setEquate(*miscLine, "?MISCRECEIPTPROMPT");
        miscLayout->addWidget(miscLine);
        setEquate(*miscGroup, "?MISCRECEIPTGROUP");
        miscGroup->setVisible(misc);
        column->addWidget(miscGroup);
        // The reconciled total is not known yet, so a default Decimal is passed. That is why just
        // the card figures and showsCardFee are taken from this result; loadInvoices calls
        // receiptAmounts again for the others.
        const ReceiptAmounts fee = receiptAmounts(r, Decimal());
        auto* card = new QFormLayout;
        shown(*card, "Credit Card Fee:", "?ARR:CREDITCARDFEE", money(r.CreditCardFee));
        shown(*card, "Net:", "?CREDITCARDNET", money(fee.cardNet));
        shown(*card, "Total Charged:", "?CREDITCARDCHARGED", money(fee.cardCharged));
        auto* cardGroup = new QWidget(&frame);
        cardGroup->setLayout(card);
        setEquate(*cardGroup, "?CREDITCARDGROUP");
        cardGroup->setVisible(fee.showsCardFee);
        column->addWidget(cardGroup);
        column->addStretch(1);
        return box(frame, "  Amounts", column);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        auto* top = new QHBoxLayout;
        top->addWidget(customerBox(frame), 1);
        top->addWidget(receiptBox(frame), 1);
        top->addWidget(amountsBox(frame), 1);

        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        // The page and its table are made for any receipt, because buildList, open and kill use
        // view_ and invoices_ without asking which kind it is.
        auto* reconciliation = new QWidget(sheet);
        view_ = new QTableView(reconciliation);
        setEquate(*view_, "?BROWSE:2");
        auto* layout = new QVBoxLayout(reconciliation);
        auto* header = new QLabel(QStringLiteral("Reconciled by This Receipt"), reconciliation);
        header->setAlignment(Qt::AlignRight);
        layout->addWidget(header);
        layout->addWidget(view_, 1);
        // A miscellaneous receipt gets no Reconciliation tab. The page is still a child of the
        // sheet and has to be hidden, or Qt would show it on top of the sheet.
        if (receipt_.MiscReceipt == 0)
            sheet->addTab(reconciliation, QStringLiteral("Reconciliation"));
        else
            reconciliation->setVisible(false);
        buildList();
        // Created after the Reconciliation page was dealt with, so the sheet it receives already
        // holds that tab if there is one.
        ownerTabs_ = std::make_unique<OwnerTabs>(
            *this, registry_, *sheet, receiptAttachmentOwner(receipt_, customer_),
            OwnerTabsLayout{.notesPrintKind = "ARRcpt",
                            .noteTags = true,
                            .notesSendTo = {receiptNotesTitle(receipt_, customer_), "Receipt Notes"}});

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PRINTRECEIPT", "&Reprint Receipt", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        // ?OK and ?CANCELHIDDEN are built but hidden. The second must stay, because the
        // constructor names it as the cancel control.
        QPushButton* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setVisible(false);
        buttons->addWidget(ok);
        QPushButton* close = makeButton(frame, "?CANCEL", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        QPushButton* hidden = makeButton(frame, "?CANCELHIDDEN", "Cancel", "", "");
        hidden->setVisible(false);
        buttons->addWidget(hidden);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* main = new QVBoxLayout(&frame);
        main->addLayout(top);
        main->addWidget(sheet, 1);
        main->addLayout(buttons);
        frame.resize(1040, 600);
    }

    // Invoice amount, reconciled amount and retention have a b in their pictures, so a row without
    // retention shows an empty cell and not 0.00. The record ID goes along with the row but has no
    // column.
    void buildList()
    {
        using Row = ReceiptInvoiceLine;
        invoices_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVViewARRcpt");
        invoices_->add("ARI:InvoiceNo", [](const Row& r) { return data::FieldValue(r.invoiceNo); },
                       "48L(2)|M~Invoice No.~@s10@");
        invoices_->add("ARI:InvoiceID", [](const Row& r) { return data::FieldValue(std::int64_t(r.invoiceId)); },
                       "33R(2)|M~Ref.~L(2)@n_7@");
        invoices_->add("ARI:InvoiceDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.invoiceDate)); },
                       "39R(2)|M~Date~L(2)@d1@");
        invoices_->add("ARI:Amount", [](const Row& r) { return data::FieldValue(r.invoiceAmount); },
                       "59R(2)|M~Invoice Amount~L(2)@n-19.2b@");
        invoices_->add("InvoiceReconciledAmount", [](const Row& r) { return data::FieldValue(r.reconciled); },
                       "60R(2)|M~Amount~L(2)@n-21.2b@");
        invoices_->add("ARIR:RETENTIONRECEIVED", [](const Row& r) { return data::FieldValue(r.retention); },
                       "64R(2)|M~Retention~L(2)@n-21.2b@");
        invoices_->carry("ARIR:RECORDID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); });
    }

    // The list and the reconciled total with the open amount it gives; a failed read keeps both.
    void loadInvoices(bool reread)
    {
        // One call gives both the rows and reconciled_, so the total belongs to the rows listed
        // with it.
        std::vector<ReceiptInvoiceLine> rows;
        if (listReceiptInvoices(session(), receipt_.ReceiptNumber, rows, reconciled_) != 0)
            return;
        invoices_->show(rows, reread);
        // The open amount is worked out anew from the receipt and this total each time the list is
        // loaded.
        const ReceiptAmounts amounts = receiptAmounts(receipt_, reconciled_);
        control<QLabel>("?AMOUNTRECONCILED")->setText(QString::fromStdString(money(amounts.reconciled)));
        control<QLabel>("?OPENAMOUNT")->setText(QString::fromStdString(money(amounts.open)));
    }

    // Puts the focus back on Close after the map was asked for, so the keyboard is again on the
    // button that leaves the window.
    void mapAddress()
    {
        mapCustomerAddress(*this, registry_, customer_);
        if (QWidget* close = control("?CANCEL"))
            close->setFocus();
    }

    void reprint()
    {
        data::Session& s = session();
        // Set once for the two calls below; DECIMALVARIABLE is not set again between them.
        s.globals().DECIMALVARIABLE = Decimal(static_cast<long long>(receipt_.ReceiptNumber));
        registry_.call("CREATEARINVPRTREC", s, environment());
        registry_.call("PRINTCASHRECEIPT", s, environment());
        // A 0 in GLO_PRINTPREVIEW holds for this reprint and then becomes 1; any other value is
        // left alone.
        if (s.globals().GLO_PRINTPREVIEW == 0)
            s.globals().GLO_PRINTPREVIEW = 1;
    }

    // The flag follows the attachments the receipt has now; a failed write is said, and the
    // window closes all the same.
    void closeKeepingFlag()
    {
        // The request is not tested, so the flag is written in view mode as well, from the
        // attachments present at closing.
        const std::uint8_t attachments = ownerTabs_->hasAttachments() ? 1 : 0;
        if (writeReceiptAttachmentsFlag(session(), receipt_.ReceiptNumber, attachments) == ReceiptFlagWrite::Failed) {
            Message failed;
            // The session's error text comes first: "Disk full" would read "Disk full Saving
            // ARRcpt".
            failed.text = clip(session().errorText()) + " Saving ARRcpt";
            failed.caption = "Viewing a Receipt";
            failed.icon = MessageIcon::Exclamation;
            session().context().messages().ask(failed);
        }
        // Reported after a successful write too, so the caller is never told of a completed
        // change.
        close(data::RequestCancelled);
    }

    const fw::ProcedureRegistry& registry_;
    // Const, so the amounts, the reprint and the flag all refer to the receipt the window was
    // opened with.
    const data::ARRCPT::Record receipt_;
    data::ARCUST::Record customer_;
    std::int32_t journalNo_ = 0;
    Decimal reconciled_;
    QTableView* view_ = nullptr;
    // Refers to view_, which its Qt parent owns. The list and ownerTabs_ are destroyed before the
    // base class, ownerTabs_ first.
    std::unique_ptr<OverviewRowList<ReceiptInvoiceLine>> invoices_;
    std::unique_ptr<OwnerTabs> ownerTabs_;
};

} // namespace ov_view_ar_rcpt_detail

// The receipt to show must be in the session's ARRCPT buffer before the call. The window is a
// local and is gone when this function returns.
void OVViewARRcpt(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_view_ar_rcpt_detail::ReceiptViewerWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
