// OVViewCash: one cash or credit-card account (the GLMASTER buffer): its lines for one fiscal
// period or all, with their debit and credit totals, and its balance in every period. A line
// opens in the transaction viewer, its journal in the G/L summary and, for a cash account, its
// check in VIEWCHECKINFO. The line list keeps the user's column layout ("OVViewCash" in LBFMT),
// sorts by a pressed header and fits a column on a double-click.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewTrialBalance.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/common/windows/OverviewListIcons.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/statements/CashAccountTransactions.h"
#include "cormisc/overview/statements/windows/CashListTable.h"
#include "cormisc/overview/statements/windows/CashTransactionLine.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"
#include "framework/SortHeaderClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc {

namespace cash_account_viewer_detail {

constexpr const char* ViewCheckInfoName = "VIEWCHECKINFO";

// The line list: its columns, the void icon of a voided line.
std::unique_ptr<OverviewRowList<CashTransactionRow>> makeCashLineList(fw::WindowBase& window, QTableView& view)
{
    using Row = CashTransactionRow;
    auto lines = std::make_unique<OverviewRowList<Row>>(window, view, "OVViewCash");
    // This column has no text of its own: the record hook at the end gives its cell an icon.
    lines->add("LOC:VoidIcon", [](const Row&) { return data::FieldValue(std::string()); }, "12L(2)|MI@s1@");
    // The values are handed over raw and the format string shapes them.
    // "55R(2)|M~Debit~C(0)@n-15.2b@" is a right-aligned column of width 55 headed Debit, and its
    // picture stands between the @ signs. The closing b shows a zero as blank, so a line without a
    // debit leaves that cell empty.
    lines->add("GLT:TransDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.date)); },
               "45R(2)|M~Date~C(0)@d2b@");
    lines->add("GLT:FiscalPeriodLabel", [](const Row& r) { return data::FieldValue(r.periodLabel); },
               "25L(2)|M~FP~@s5@");
    lines->add("GLT:JournalID", [](const Row& r) { return data::FieldValue(r.journalId); },
               "35L(2)|M~Journal ID~@s3@");
    lines->add("GLT:JournalNo", [](const Row& r) { return data::FieldValue(r.journalNo); }, "35R(2)|M~#~C(0)@n_7@");
    lines->add("GLT:LineNo", [](const Row& r) { return data::FieldValue(r.lineNo); }, "22R(2)|M~Line~C(0)@n_4@");
    lines->add("GLTransDesc", [](const Row& r) { return data::FieldValue(r.description); },
               "140L(2)|M~Description~@s60@");
    lines->add("GLT:CheckNo", [](const Row& r) { return data::FieldValue(r.checkNo); }, "45L(2)|M~Check No~@s15@");
    lines->add("DebitAmount", [](const Row& r) { return data::FieldValue(r.debit); }, "55R(2)|M~Debit~C(0)@n-15.2b@");
    lines->add("CreditAmount", [](const Row& r) { return data::FieldValue(r.credit); },
               "55R(2)|M~Credit~C(0)@n-15.2b@");
    lines->add("GLT:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); },
               "40R(2)|M~Rec ID~C(0)@n_10@");
    // The voided flag travels with the row so that the hook below can read it. carry() returns its
    // position among the row's values, which the lambda copies because it outlives this function.
    const int voided = lines->carry("GLT:Voided", [](const Row& r) { return data::FieldValue(std::int64_t(r.voided)); });
    loadOverviewListIcons(lines->browse().model());
    lines->browse().setQueueRecord([voided](fw::BrowseRow& row) {
        // A row without cells, or with too few values to hold the flag, is left alone. Otherwise a
        // flag other than 0 gives the void icon and 0 the other one.
        if (!row.cells.empty() && static_cast<std::size_t>(voided) < row.values.size())
            row.cells[0].icon = data::toWhole(row.values[static_cast<std::size_t>(voided)]) != 0 ? "~void.ico"
                                                                                                 : "~checkoff.ico";
    });
    return lines;
}

// The account is taken from the GLMASTER buffer once, in init. From then on account_ and
// selectedPeriod_ decide which lines rebuildTransactions reads, and a highlighted line is passed
// to other windows by loading its record into the session first.
class CashAccountViewer : public CormiscWindow {
public:
    CashAccountViewer(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewCashName), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Cash_Account_Overview.htm#ov_ca_view_account_button");
        buildWindow();
        onAccepted("?VIEWTRANSACTION", [this] { viewTransaction(); });
        onAccepted("?SUMMARY", [this] { summary(); });
        onAccepted("?VIEWCHECK", [this] { viewCheck(); });
        onAccepted("?SENDTO", [this] { sendTransactions(); });
        onAccepted("?SENDTO:2", [this] { sendBalances(); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAlertKey(Qt::Key_F10, [this] { press("?CLOSE"); });
        alert(Qt::Key_F10);
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // Refused before the account is read or a list is filled. The message tells the user why
        // the window does not appear.
        if (request() == data::InsertRecord || request() == data::DeleteRecord) {
            session().context().messages().ask(
                {"This window views an account; it cannot add or delete one.", {}, MessageIcon::Exclamation});
            return fw::Level::Fatal;
        }
        setResponse(2);
        const data::GLMASTER::Record& shown = session().rec<data::GLMASTER>();
        // A copy, because the buffer belongs to the session and the windows called from here may
        // load another account into it. Later reads must still be for this one.
        account_ = clip(shown.AccountNumber.str());
        card_ = shown.AccountType.str() == "V";
        // The 40 characters cover number, separator and description together: "1010" and " - "
        // take 7, which leaves 33 for the description. Clipping comes after the cut, which may end
        // in a space.
        const std::string text = clip((account_ + " - " + shown.Description.str()).substr(0, 40));
        // The card test comes first, so a card keeps its own title even on a ViewRecord request.
        // Just a cash account is then titled "View Record".
        if (card_)
            window().setWindowTitle(QString::fromStdString("Credit Card Account Overview (" + text + ")"));
        else if (request() == data::ViewRecord)
            window().setWindowTitle(QStringLiteral("View Record"));
        else
            window().setWindowTitle(QString::fromStdString("Cash Account Overview  (" + text + ")"));
        // Cards have no check to show. viewCheck tests card_ as well, so it does not depend on the
        // button being hidden.
        control("?VIEWCHECK")->setVisible(!card_);
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        // Must precede rebuildTransactions, as it sets the period whose lines are read.
        fillPeriods();
        rebuildTransactions();
        fillBalances();
        return fw::Level::Benign;
    }

    void open() override
    {
        CormiscWindow::open();
        lines_->open();
        // The header sorter works on the browse of lines_, so the lines are opened before it is
        // attached.
        sortHeader_.init(lines_->browse());
        sortHeader_.setShowIndicator(false);
        // A header order sorts the lines held; clearing it reads them again in their own order.
        sortHeader_.onApplyOrder([this](const std::string& order) {
            // Remembered so that rebuildTransactions can sort newly read lines the same way. It
            // has to be set before the reload below, which would otherwise apply the old order
            // again.
            order_ = order;
            if (order_.empty())
                rebuildTransactions();
        });
        // Fitting a column on a double-click is set up for both lists, the lines and the balances.
        columns_.init();
        columns_.addList(*control<QTableView>("?LIST"));
        columns_.addList(*control<QTableWidget>("?LIST:2"));
    }

    void kill() override
    {
        // Roughly the reverse of open(): the helpers attached to the lists let go first, then the
        // column layout is stored, and the base class closes down last.
        columns_.kill();
        sortHeader_.kill();
        lines_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        auto* detail = new QWidget(sheet);
        setEquate(*detail, "?TAB1");
        auto* detailLayout = new QVBoxLayout(detail);
        auto* count = new QLabel(detail);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        detailLayout->addWidget(count);
        auto* list = new QTableView(detail);
        setEquate(*list, "?LIST");
        // Created here because it needs the view. It must exist before the calls below that use
        // lines_, among them the one that makes the reset button from its layout.
        lines_ = makeCashLineList(*this, *list);
        // The buttons are given by name, and they are created further down under the same equates.
        // A renamed button has to be changed in both places.
        lines_->setRowButtons({"?VIEWTRANSACTION", "?SUMMARY", "?VIEWCHECK"}, "?SENDTO");
        lines_->browse().onActivated([this] { viewTransaction(); });
        addSendToMenuItem(*this, *list, "?SENDTO");
        detailLayout->addWidget(list, 1);
        auto* under = new QHBoxLayout;
        under->addWidget(makeSendToButton(*detail, "?SENDTO"));
        under->addWidget(lines_->layout().makeResetButton(*detail));
        under->addWidget(new QLabel(QStringLiteral("Transaction has been voided"), detail));
        under->addWidget(new QLabel(QStringLiteral("Fiscal Period:"), detail));
        auto* periods = new QComboBox(detail);
        setEquate(*periods, "?FPQDESCRIPTION");
        // Qt emits activated for a choice made by the user, not for setCurrentIndex. Filling the
        // box in fillPeriods therefore does not start a read of the lines.
        QObject::connect(periods, &QComboBox::activated, &frame, [this](int at) { choosePeriod(at); });
        under->addWidget(periods);
        under->addStretch();
        // Both labels start empty and get their text from rebuildTransactions, which finds them by
        // these names.
        for (const char* total : {"?TOTALDEBITS", "?TOTALCREDITS"}) {
            auto* label = new QLabel(detail);
            setEquate(*label, total);
            label->setMinimumWidth(100);
            label->setAlignment(Qt::AlignRight);
            under->addWidget(label);
        }
        detailLayout->addLayout(under);
        auto* actions = new QHBoxLayout;
        actions->addWidget(makeButton(*detail, "?VIEWCHECK", "View Check Information", "", ""));
        actions->addWidget(makeButton(*detail, "?VIEWTRANSACTION", "View Highlighted Transaction", "", ""));
        actions->addWidget(makeButton(*detail, "?SUMMARY", "G/L Summary",
                                      "View G/L Summary for the highlighted transaction\n(all debits and credits in "
                                      "the posted journal) ",
                                      ""));
        actions->addStretch();
        detailLayout->addLayout(actions);
        sheet->addTab(detail, QStringLiteral("&Transaction Detail"));

        auto* balances = new QWidget(sheet);
        setEquate(*balances, "?TAB2");
        auto* balanceLayout = new QVBoxLayout(balances);
        // The headings fix the number and order of the cells that fillBalances must supply for
        // each row.
        QTableWidget* balanceList =
            makeCashList(*balances, {"Fiscal Period", "Description", "Balance", "Running Balance"});
        setEquate(*balanceList, "?LIST:2");
        balanceLayout->addWidget(balanceList, 1);
        balanceLayout->addWidget(makeSendToButton(*balances, "?SENDTO:2"), 0, Qt::AlignLeft);
        sheet->addTab(balances, QStringLiteral("&Account Balances"));
        layout->addWidget(sheet, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        layout->addLayout(buttons);
        frame.resize(980, 520);
    }

    void fillPeriods()
    {
        // When the periods cannot be read, the box still offers one entry, with period 0 standing
        // for all of them.
        if (listFiscalPeriodChoices(session(), periods_) != 0)
            periods_ = {{"All Fiscal Periods", 0}};
        selectedPeriod_ = session().globals().CURRENTFISCALPERIOD;
        auto* box = control<QComboBox>("?FPQDESCRIPTION");
        box->clear();
        for (const FiscalPeriodChoice& choice : periods_) {
            // Items are added in the order of periods_, so an index in the box is also an index
            // into the vector. choosePeriod depends on this; sorting or filtering the box alone
            // would break it.
            box->addItem(QString::fromStdString(choice.text));
            // The item just added is the last one: after the third it is index 2, which is count()
            // - 1.
            if (choice.period == selectedPeriod_)
                box->setCurrentIndex(box->count() - 1);
        }
    }

    void choosePeriod(int at)
    {
        // Guards the vector access against an index of -1 or one past the choices held.
        if (at < 0 || at >= static_cast<int>(periods_.size()))
            return;
        // The period number is looked up and not derived from the index, since the list also holds
        // the entry for all periods.
        selectedPeriod_ = periods_[static_cast<std::size_t>(at)].period;
        rebuildTransactions();
    }

    void rebuildTransactions()
    {
        // The lines are read into a local list first. After a failed read the screen, read_ and
        // its totals still belong together, and the user gets the session's error text.
        CashTransactionList read;
        if (listAccountTransactions(session(), account_, selectedPeriod_, read) != 0) {
            session().context().messages().ask({session().errorText(), {}, MessageIcon::Exclamation});
            return; // the totals and count keep what they showed
        }
        read_ = std::move(read);
        lines_->show(read_.rows, true);
        // New lines arrive in their own order, so a header order chosen earlier is applied again.
        // With no such order the lines stay as they were read.
        if (!order_.empty())
            lines_->browse().sortRows(order_);
        // Totals and count come from the list just read, so they cover the chosen period's lines
        // and do not depend on the sort order.
        control<QLabel>("?TOTALDEBITS")->setText(QString::fromStdString(cashAmount(read_.debits, true)));
        control<QLabel>("?TOTALCREDITS")->setText(QString::fromStdString(cashAmount(read_.credits, true)));
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(recordCountText(static_cast<std::int64_t>(read_.rows.size()))));
    }

    // Called once, from init. It takes no account of the period chosen for the lines, because it
    // shows the balances of every period.
    void fillBalances()
    {
        std::vector<AccountBalanceRow> read;
        // A failed read gives an empty list without a message, and rows read before the failure
        // are dropped so that no partial set of balances is shown.
        if (listAccountBalances(session(), account_, read) != 0)
            read.clear();
        std::vector<CashListRow> rows;
        for (const AccountBalanceRow& balance : read) {
            CashListRow row;
            row.cells = {{std::to_string(balance.period), true},
                         {balance.description},
                         {cashAmount(balance.balance, false), true},
                         {cashAmount(balance.runningBalance, false), true}};
            rows.push_back(std::move(row));
        }
        auto* list = control<QTableWidget>("?LIST:2");
        fillCashList(*list, rows, session().globals().GLO_LISTBOXGREENBAR);
        // Done after the fill, since it is given the list as filled.
        updateSendToButton(*this, "?SENDTO:2", *list);
    }

    // Loads the highlighted line's ledger record by its record ID, because the windows opened next
    // receive just the session and find the line there. False without a highlight or when the
    // record cannot be fetched, and the callers then do nothing.
    bool highlightedLine()
    {
        const CashTransactionRow* line = lines_->highlighted();
        return line != nullptr && fetchCashLine(session(), line->recordId);
    }

    void viewTransaction()
    {
        // The request is tested first, so that under ViewRecord no record is fetched at all.
        if (request() == data::ViewRecord || !highlightedLine())
            return;
        // Set after the fetch has succeeded and directly before the call, so that a request is not
        // left behind when nothing is opened.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
        // The viewer may have changed the line. The reload keeps the chosen period and the header
        // order.
        rebuildTransactions();
    }

    // Open to a ViewRecord request too, and the lines are not read again afterwards.
    void summary()
    {
        if (highlightedLine())
            openLedgerLineJournal(session(), environment(), registry_);
    }

    void viewCheck()
    {
        // For a card this returns before the fetch, so the session's current line stays as it was.
        if (card_ || !highlightedLine())
            return;
        registry_.call(ViewCheckInfoName, session(), environment());
        rebuildTransactions();
    }

    void sendTransactions()
    {
        // The header order goes along with the list, while the balances below are sent without
        // one.
        sendListTo(*this, *control<QTableView>("?LIST"), window().windowTitle().toStdString(), "Cash Transactions",
                   sortHeader_.getSortOrder());
    }

    void sendBalances()
    {
        sendListTo(*this, *control<QTableWidget>("?LIST:2"), window().windowTitle().toStdString(),
                   "Cash Account Balances");
    }

    const fw::ProcedureRegistry& registry_;
    // The clipped account number, the key for reading both the lines and the balances.
    std::string account_;
    bool card_ = false;
    // 0 stands for all fiscal periods, as in the entry "All Fiscal Periods".
    int selectedPeriod_ = 0;
    std::vector<FiscalPeriodChoice> periods_;
    // The result of the last successful read, whose totals are the ones on the screen.
    CashTransactionList read_;
    // A pointer because the list can be made only once buildWindow has created its view.
    std::unique_ptr<OverviewRowList<CashTransactionRow>> lines_;
    fw::SortHeaderClass sortHeader_;
    // The header order in force; empty means the order in which the lines were read.
    std::string order_;
    ColumnAutoSizeClass columns_;
};

} // namespace cash_account_viewer_detail

// The caller loads the account into the session's GLMASTER buffer beforehand, as the cash and card
// lists do. The window takes number, type and description from there.
void OVViewCash(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    cash_account_viewer_detail::CashAccountViewer window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
