/*
 * Shows the company's payables invoices in one list, with buttons to hold, release, view, e-mail,
 * export and print. load() reads the invoices into rows_, the queue behind the list, and the
 * actions find their invoice through highlighted(). Actions that may change an invoice call load()
 * again afterwards, so icons and amounts follow the database. The two totals below the list are
 * read once, when the window opens. The column order set in buildList() is shared by the totals
 * and by styleRow(), which address columns by number.
 */
#include "cormisc/overview/payables/windows/OVBrowseAPInv.h"
#include "cormisc/overview/payables/windows/PayablesInvoiceViewer.h"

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
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/common/windows/ColumnTotals.h"
#include "cormisc/overview/common/windows/OverviewListIcons.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/PayablesAgingPrint.h"
#include "cormisc/overview/payables/PayablesOverviewList.h"
#include "cormisc/overview/payables/PaymentHolds.h"
#include "cormisc/overview/payables/windows/OVHoldPayment.h"
#include "cordata/FieldValue.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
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

namespace ov_browse_ap_inv_detail {

// The list's "Open Amount" column (from 0); "Open Retention" follows it.
constexpr int OpenAmountColumn = 12;

// Packs red into the lowest byte, green into the next and blue above them: red 255 alone gives
// 255, green 128 alone gives 128 * 256 = 32768.
std::int32_t browseApInvColour(RgbColour colour)
{
    return colour.red | (colour.green << 8) | (colour.blue << 16);
}

// Maps an icon number of a row to the picture's name. A number with no case of its own, such as
// that of a row without a hold or attachment, gets the check-off picture.
const char* browseApInvIcon(int icon)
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

// The buttons that act on the highlighted row; off while the list is empty.
const std::vector<const char*>& browseApInvRowButtons()
{
    // Built once and shared by later calls. A new button that needs a highlighted row has to be
    // added here, or updateRowButtons() leaves it enabled over an empty list.
    static const std::vector<const char*> Buttons = {"?HOLD", "?RELEASE", "?CHANGE", "?SENDEMAIL"};
    return Buttons;
}

// The window itself. Its handlers capture `this`, so the object has to outlive run(), and the
// registry it refers to has to outlive the object.
class APInvoiceOverviewWindow : public CormiscWindow {
public:
    APInvoiceOverviewWindow(data::Session& session, fw::WindowEnvironment& environment,
                            const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBrowseAPInvName), registry_(registry)
    {
        // There is no OK button here; ?CLOSE serves as the cancel control.
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounts_Payable.htm#ov_accounts_payable_overview");
        // Creates view_, list_ and layout_, which the handlers below and open() rely on.
        buildWindow();
        onAccepted("?HOLD", [this] { holdHighlighted(); });
        onAccepted("?RELEASE", [this] { releaseHighlighted(); });
        onAccepted("?CHANGE", [this] { viewHighlighted(); });
        onAccepted("?SENDEMAIL", [this] { emailVendor(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *view_, "Accounts Payable Overview by Vendor Number", "AP Invoices");
        });
    }

protected:
    void open() override
    {
        // These totals cover the company as of the current fiscal period and do not depend on the
        // voided-invoice check box. Later calls of load() leave them alone, so they keep their
        // values while the window is open.
        const PayablesOverviewTotals totals =
            payablesOverviewTotals(session(), static_cast<std::uint32_t>(session().globals().CURRENTFISCALPERIOD));
        control<QLabel>("?APTOTAL")->setText(QString::fromStdString(format(totals.openTotal, "@n-19.2b")));
        control<QLabel>("?RETENTIONTOTAL")->setText(QString::fromStdString(format(totals.openRetention, "@n-19.2b")));
        // The queue is filled before the list opens, so there is nothing on show yet to reset;
        // hence false.
        load(false);
        list_->open();
        layout_->restore();
        // Repeated after the list has opened, because the send-to button is judged by the view and
        // not by rows_.
        updateRowButtons();
    }

    void kill() override
    {
        // The column layout is stored before the base class takes its own closing steps.
        layout_->store();
        CormiscWindow::kill();
    }

private:
    // Builds the controls in an order that matters: view_ comes before buildList(), which wraps
    // it, and buildList() comes before the lines that use list_ and layout_. The setEquate() names
    // are the ones that open(), updateRowButtons() and the handlers look controls up by, so a
    // renamed control has to be changed there too.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Accounts Payable Overview"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?LIST");
        buildList();
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // Hands the label to the list, which keeps the record count; nothing else in this class
        // sets its text.
        list_->setRecordCountControl(*count);

        auto* hide = new QCheckBox(QStringLiteral("Hide Voided Invoices"), &frame);
        setEquate(*hide, "?HIDEVOIDEDINVOICES");
        // Set before the signal is connected, so this first tick does not run load() while the
        // window is still being built.
        hide->setChecked(hideVoided_);
        // The filter is applied while reading, so a change of the box needs a new read and not
        // just a redraw.
        QObject::connect(hide, &QCheckBox::toggled, &frame, [this](bool on) {
            hideVoided_ = on;
            load(true);
        });
        // The totals stand under the open amounts and the open retention, their caption under
        // the column before.
        auto* totals = new ColumnTotals(*view_, frame);
        // The caption sits under column 11, and the two totals under columns 12 and 13. open()
        // fills them through the names given here.
        totals->addTotal(OpenAmountColumn - 1)->setText(QStringLiteral("Totals:"));
        setEquate(*totals->addTotal(OpenAmountColumn), "?APTOTAL");
        setEquate(*totals->addTotal(OpenAmountColumn + 1), "?RETENTIONTOTAL");

        auto* legend = new QHBoxLayout;
        legend->addWidget(new QLabel(QStringLiteral("Discount Color Legend:"), &frame));
        // The legend's colours are written out here, while the rows take theirs from
        // discountTextColour(). A change to one has to be made to the other as well.
        const auto legendLabel = [&](const char* text, const char* colour) {
            auto* label = new QLabel(QString::fromUtf8(text), &frame);
            label->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromUtf8(colour)));
            legend->addWidget(label);
        };
        legendLabel("Discount Available", "rgb(0,128,0)");
        legendLabel("Expired Past 10 Days", "rgb(0,0,255)");
        legendLabel("Expired Over 10 Days Ago", "rgb(255,0,0)");
        legend->addStretch(1);
        legend->addWidget(hide);

        auto* below = new QHBoxLayout;
        below->addWidget(count);
        below->addStretch(1);

        auto* actions = new QHBoxLayout;
        actions->addWidget(makeButton(frame, "?HOLD", "Hold", "Place Hold on Highlighted Invoice", ""));
        actions->addWidget(makeButton(frame, "?RELEASE", "Release", "Release Hold on Highlighted Invoice", ""));
        actions->addWidget(makeButton(frame, "?SENDEMAIL", "E-mail", "Send an Email Message to the Highlighted Vendor", ""));
        // Needs layout_, which buildList() has already made.
        actions->addWidget(layout_->makeResetButton(frame));
        actions->addWidget(makeSendToButton(frame, "?SENDTO"));
        actions->addStretch(1);
        actions->addWidget(makeButton(frame, "?CHANGE", "&View Invoice", "", ""));
        QPushButton* print = makeButton(frame, "?PRINT", "Print Aging Report", "", "");
        installPrintChoiceMenu(*this, *print);
        actions->addWidget(print);
        actions->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        actions->addWidget(close);
        actions->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        // Only the list has a stretch factor, so it takes the extra height when the window grows.
        layout->addWidget(view_, 1);
        layout->addWidget(totals);
        layout->addLayout(below);
        layout->addLayout(legend);
        layout->addLayout(actions);
        frame.resize(1100, 480);
    }

    // Ties rows_ to the view and defines the columns. The order of the add() calls fixes the
    // column numbers: HoldIcon is 0, AttachIcon 1, API:Discount 8, API:DiscountExpires 9 and
    // OpenAmount 12. styleRow() and OpenAmountColumn use these numbers, so a column put in or
    // moved means changing them too.
    void buildList()
    {
        using Row = PayablesOverviewRow;
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view_, rows_);
        // Registers a value and a visible column under the same name. The colour and icon numbers
        // further down use addField() alone, so they are carried in each row without being shown.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        // The two icon columns show their pictures alone; the icons' numbers ride along unseen.
        add("HoldIcon", [](const Row&) { return data::FieldValue(std::string()); }, "10L(2)|MI@s1@");
        add("AttachIcon", [](const Row&) { return data::FieldValue(std::string()); }, "12L(2)|MI@s1@");
        add("API:VendorID", [](const Row& r) { return data::FieldValue(std::int64_t(r.vendorId)); },
            "20R(2)|M~Vendor ID~C(0)@n_5@");
        add("APV:VendorName", [](const Row& r) { return data::FieldValue(r.vendorName); }, "170L(2)|M~Name~@s50@");
        add("API:JobID", [](const Row& r) { return data::FieldValue(r.jobId); }, "40L(2)|M~Job ID~@s10@");
        add("API:InvoiceNo", [](const Row& r) { return data::FieldValue(r.invoiceNo); }, "47L(2)|M~Invoice No~@s30@");
        add("API:InvoiceDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.invoiceDate)); },
            "34R(2)|M~Inv Date~C(0)@d01b@");
        add("API:DueDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.dueDate)); },
            "34R(2)|M~Due Date~C(0)@d01b@");
        add("API:Discount", [](const Row& r) { return data::FieldValue(r.discount); },
            "41R(2)|M~Discount~C(0)@n-21.2b@");
        add("API:DiscountExpires", [](const Row& r) { return data::FieldValue(std::int64_t(r.discountExpires)); },
            "34R(2)|M~Expires~C(0)@d01b@");
        add("API:ApprovedAmount", [](const Row& r) { return data::FieldValue(r.amount); },
            "50R(2)|M~Amount~C(0)@n-21.2b@");
        add("API:Retention", [](const Row& r) { return data::FieldValue(r.retention); },
            "50R(2)|M~Retention~C(0)@n-21.2b@");
        add("OpenAmount", [](const Row& r) { return data::FieldValue(r.openAmount); },
            "50R(2)|M~Open Amount~C(0)@n-15.2b@");
        add("OpenRetention", [](const Row& r) { return data::FieldValue(r.openRetention); },
            "50R(2)|M~Open Retention~C(0)@n-14.2b@");
        // The returned index is kept because styleRow() finds the value in row.values by it.
        colourField_ = list_->addField("DiscountColour", [](const Row& r) {
            return data::FieldValue(static_cast<std::int64_t>(r.discountColour));
        });
        holdIconField_ = list_->addField("HoldIconNumber", [](const Row& r) {
            return data::FieldValue(std::int64_t(r.holdIcon));
        });
        // This field is added last, and styleRow() counts on that when it checks the length of a
        // row.
        attachIconField_ = list_->addField("AttachIconNumber", [](const Row& r) {
            return data::FieldValue(std::int64_t(r.attachmentIcon));
        });
        loadOverviewListIcons(list_->model());
        // Runs styleRow() on the list's rows, which is where the icons and colours come from; the
        // column formats carry only text and layout.
        list_->setQueueRecord([this](fw::BrowseRow& row) { styleRow(row); });
        // Activating a row does the same as the View Invoice button.
        list_->onActivated([this] { viewHighlighted(); });
        // Made last, since it works on the finished list with its columns.
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *list_, "OVBrowseAPInv1");
    }

    // The icons and the discount colours, from the row's own values.
    void styleRow(fw::BrowseRow& row) const
    {
        const std::size_t colour = static_cast<std::size_t>(colourField_);
        // The highest of the three hidden field indexes, so a row with a value there also has the
        // colour and hold icon values.
        const auto attach = static_cast<std::size_t>(attachIconField_);
        if (colourField_ < 0 || attachIconField_ < 0 || row.values.size() <= attach || row.cells.size() <= colour)
            return;
        row.cells[0].icon = browseApInvIcon(static_cast<int>(data::toWhole(row.values[static_cast<std::size_t>(holdIconField_)])));
        row.cells[1].icon = browseApInvIcon(static_cast<int>(data::toWhole(row.values[attach])));
        const auto discount = static_cast<DiscountColour>(data::toWhole(row.values[colour]));
        // Without a discount colour the cells keep the list's normal text colours.
        if (discount == DiscountColour::Default)
            return;
        // Columns 8 and 9 are the discount and its expiry date. Each gets two colours, one for
        // plain rows and one for the selected row.
        for (const std::size_t column : {std::size_t(8), std::size_t(9)}) {
            row.cells[column].foreground = browseApInvColour(discountTextColour(discount));
            row.cells[column].selectedForeground = browseApInvColour(discountSelectedTextColour(discount));
        }
    }

    // Reads the invoices again and refills the queue behind the list. The rows are read into a
    // local vector first, and rows_ is emptied only once the read has succeeded. Pointers from
    // highlighted() do not survive this call.
    void load(bool reread)
    {
        std::vector<PayablesOverviewRow> loaded;
        if (loadPayablesOverviewList(session(), hideVoided_, session().context().today(), loaded) != 0)
            return; // a read that fails leaves the list as it was
        rows_.free();
        for (const PayablesOverviewRow& row : loaded) {
            // The queue takes its rows through its buffer: fill the buffer, then add().
            rows_.buffer = row;
            rows_.add();
        }
        // Once the list is open, the view has to be brought in line with the new queue.
        if (reread)
            list_->resetFromView();
        updateRowButtons();
    }

    // Switches the row buttons by whether there are rows at all, not by whether one is
    // highlighted. The handlers therefore still check highlighted() for null.
    void updateRowButtons()
    {
        const bool any = !rows_.entries().empty();
        for (const char* equate : browseApInvRowButtons())
            if (QWidget* button = control<QWidget>(equate))
                button->setEnabled(any);
        updateSendToButton(*this, "?SENDTO", *view_);
    }

    // The row under the cursor, or null when there is none. The list's current row is used as an
    // index into rows_, with the upper bound checked too. The pointer goes into the queue's own
    // storage, so callers must be done with it before they call load().
    const PayablesOverviewRow* highlighted() const
    {
        const int row = list_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= rows_.entries().size())
            return nullptr;
        return &rows_.entries()[static_cast<std::size_t>(row)];
    }

    void holdHighlighted()
    {
        if (const PayablesOverviewRow* row = highlighted()) {
            // The question is passed as a callback, so holdInvoice() decides if and when to ask
            // it. The list is read again whatever the outcome.
            holdInvoice(session(), row->invoiceId, [this] { return askPaymentHold(session(), environment()); });
            load(true);
        }
    }

    void releaseHighlighted()
    {
        if (const PayablesOverviewRow* row = highlighted()) {
            releaseInvoice(session(), row->invoiceId);
            load(true);
        }
    }

    void viewHighlighted()
    {
        const PayablesOverviewRow* row = highlighted();
        if (row == nullptr)
            return;
        // The list is read again only when the call returns true. The window's own request goes
        // along with the invoice number.
        if (openPayablesInvoice(session(), environment(), registry_, request(), row->invoiceId))
            load(true);
    }

    // The list row has no contact or e-mail address, so the vendor is fetched by number first.
    // emailContact() gets both ways of sending: the program's own message window, and a hand-off
    // of address and name to the e-mail client.
    void emailVendor()
    {
        const PayablesOverviewRow* row = highlighted();
        if (row == nullptr)
            return;
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session());
        vendors.clear();
        vendors.rec().VendorID = row->vendorId;
        vendors.tryFetch(data::APVENDOR::KeyVendorID);
        const data::APVENDOR::Record vendor = vendors.rec();
        emailContact(
            session(), clip(vendor.Contact.str()), "", clip(vendor.Email.str()),
            [this] { SendEmailMessage(session(), environment()); },
            [this](const std::string& address, const std::string& name) {
                SENDVIAEMAILCLIENT(session(), address, name, startDetachedProgram);
            });
    }

    void print()
    {
        // Shares the aging print with the by-period window; the question and the function that
        // fills a report row are what make it this overview's report.
        printPayablesAging(session(), registry_, environment(), payablesOverviewPrintQuestion(),
                           fillPayablesOverviewAgingRow);
    }

    const fw::ProcedureRegistry& registry_;
    // Starts as true, and the check box is set from it, so the first read already leaves out
    // voided invoices.
    bool hideVoided_ = true;
    // The three field indexes stay at -1 until buildList() sets them.
    int colourField_ = -1;
    int holdIconField_ = -1;
    int attachIconField_ = -1;
    // Owned by the dialog, its Qt parent, and not deleted here.
    QTableView* view_ = nullptr;
    // Declared before list_ and layout_, which refer to it directly or through the list. Members
    // are destroyed in reverse order, so the queue goes last.
    Queue<PayablesOverviewRow> rows_;
    std::unique_ptr<fw::BrowseQueue<PayablesOverviewRow>> list_;
    std::unique_ptr<ListLayoutKeeper> layout_;
};

} // namespace ov_browse_ap_inv_detail

void OVBrowseAPInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    // A local object: it and what its handlers capture stay alive until run() returns.
    ov_browse_ap_inv_detail::APInvoiceOverviewWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
