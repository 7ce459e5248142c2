// OVBrowseCash ("Cash Account Overview") and OVBrowseCredit ("Credit Card Account Overview"):
// the cash or credit-card accounts with their balance in the calendar's last period, the cash
// list's total, the cards' limits, remaining credit and warnings; an account opens in OVViewCash,
// a card's register in BROWSECHECKREGISTER.

#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewTrialBalance.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/statements/CashAccounts.h"
#include "cormisc/overview/statements/windows/CashListTable.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace cash_account_list_detail {

constexpr const char* BrowseCheckRegisterName = "BROWSECHECKREGISTER";

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// One class serves both windows, with cards_ choosing the columns, account type, title and
// buttons. The table's rows and list_.rows run in the same order, and highlightedAccount relies on
// that to find the account behind a row.
class CashAccountListWindow : public CormiscWindow {
public:
    CashAccountListWindow(data::Session& session, fw::WindowEnvironment& environment, CashAccountsModule& module,
                          const fw::ProcedureRegistry& registry, bool cards)
        : CormiscWindow(session, environment, cards ? OVBrowseCreditName : OVBrowseCashName), module_(module),
          registry_(registry), cards_(cards)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage(cards ? "html/OV_Credit_Card_Account_Overview.htm" : "html/OV_Cash_Account_Overview.htm");
        buildWindow();
        onAccepted("?VIEW", [this] { viewAccount(); });
        onAccepted("?LIST", [this] { viewAccount(); });
        onAccepted("?REGISTER", [this] { viewRegister(); });
        onAccepted("?SHOWINACTIVE", [this] { toggleInactive(); });
        onAccepted("?SENDTO", [this] { sendTo(); });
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
        // Kept for viewAccount, which opens nothing when this window was itself asked for with
        // ViewRecord.
        request_ = request();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        // The choice lives in the module and not in the window, so a later window given the same
        // module starts with it.
        control<QCheckBox>("?SHOWINACTIVE")->setChecked(module_.ShowInactive == 1);
        // Without a last period the window still opens, and the accounts are listed for period 0.
        if (lastFiscalPeriod(session(), period_) != 0)
            period_ = 0;
        // Comes last because it reads both period_ and module_.ShowInactive.
        rebuild();
        return fw::Level::Benign;
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(cards_ ? QStringLiteral("Credit Card Account Overview")
                                    : QStringLiteral("Cash Account Overview"));
        auto* layout = new QVBoxLayout(&frame);
        if (cards_) {
            auto* legend = new QLabel(
                QStringLiteral("Accounts displayed in <span style=\"color:#ff0000\">RED</span> have balances which "
                               "have exceeded the Warning Limit."),
                &frame);
            // The equate is the name by which control<>() finds the widget later, so the names
            // here must match those used in init, rebuild and the handlers.
            setEquate(*legend, "?LEGEND");
            layout->addWidget(legend);
        }
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        layout->addWidget(count);
        QTableWidget* list =
            cards_ ? makeCashList(frame, {"Account", "Description", "Current Balance", "Credit Limit",
                                          "Remaining Credit", "Warning Limit"})
                   : makeCashList(frame, {"Account", "Description", "Current Balance"});
        setEquate(*list, "?LIST");
        list->setColumnWidth(1, 220);
        for (int column = 2; column < list->columnCount(); ++column)
            list->setColumnWidth(column, 125);
        QObject::connect(list, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { viewAccount(); });
        layout->addWidget(list, 1);
        // The total label exists for the cash list alone. Code that asks for "?LOC:TOTALAMOUNT"
        // must therefore test cards_ first, as rebuild does.
        if (!cards_) {
            auto* total = new QHBoxLayout;
            total->addStretch();
            auto* amount = new QLabel(&frame);
            setEquate(*amount, "?LOC:TOTALAMOUNT");
            amount->setAlignment(Qt::AlignRight);
            total->addWidget(amount);
            layout->addLayout(total);
        }
        auto* buttons = new QHBoxLayout;
        QPushButton* sendTo = makeSendToButton(frame, "?SENDTO");
        buttons->addWidget(sendTo);
        buttons->addWidget(makeButton(frame, "?VIEW", "&View Account", "", ""));
        if (cards_)
            buttons->addWidget(makeButton(frame, "?REGISTER", "View Credit Card Register", "", ""));
        auto* inactive = new QCheckBox(QStringLiteral("Show Inactive Accounts"), &frame);
        setEquate(*inactive, "?SHOWINACTIVE");
        buttons->addWidget(inactive);
        buttons->addStretch();
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        layout->addLayout(buttons);
        frame.resize(cards_ ? 820 : 560, 420);
    }

    // The list, its count and (cash) its total, read again.
    void rebuild()
    {
        // Read into a local list, so that a failed read leaves list_ in step with the rows still
        // on the screen.
        CashAccountList read;
        if (listCashAccounts(session(), cards_ ? "V" : "C", module_.ShowInactive == 1, period_, read) != 0) {
            session().context().messages().ask({session().errorText(), {}, MessageIcon::Exclamation});
            return; // the count and total keep what they showed
        }
        // From here list_ and the table must change together. A return between this line and
        // fillCashList would let a highlighted row point at another account.
        list_ = std::move(read);
        std::vector<CashListRow> rows;
        for (const CashAccountRow& account : list_.rows) {
            CashListRow row;
            // The cells follow the headings given in buildWindow: three for a cash account, and
            // three more below for a card. The description is cut to 30 characters for display,
            // while list_ keeps it as read.
            row.cells = {{account.account}, {account.description.substr(0, 30)},
                         {cashAmount(account.currentBalance, cards_), true}};
            if (cards_) {
                row.cells.push_back({cashAmount(account.creditLimit, true), true});
                row.cells.push_back({cashAmount(account.remainingCredit, true), true});
                row.cells.push_back({cashAmount(account.warningLimit, true), true});
            }
            // Inactive is tested first and wins: an inactive card over its warning limit shows
            // green, not red. An active account within its limit keeps the list's default colour.
            if (account.inactive())
                row.text = Green;
            else if (account.overWarning)
                row.text = Red;
            rows.push_back(std::move(row));
        }
        auto* list = control<QTableWidget>("?LIST");
        fillCashList(*list, rows, session().globals().GLO_LISTBOXGREENBAR);
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setText(QString::fromStdString(recordCountText(
            static_cast<std::int64_t>(list_.rows.size()))));
        if (!cards_)
            control<QLabel>("?LOC:TOTALAMOUNT")->setText(QString::fromStdString(cashAmount(list_.total, false)));
        // Follows the fill, since it is given the list as it now stands.
        updateSendToButton(*this, "?SENDTO", *list);
    }

    void toggleInactive()
    {
        // Stored before the rebuild, which takes the choice from the module and not from the check
        // box.
        module_.ShowInactive = control<QCheckBox>("?SHOWINACTIVE")->isChecked() ? 1 : 0;
        rebuild();
    }

    // The highlighted account into the GLMASTER buffer; false with an empty list.
    bool highlightedAccount()
    {
        // The table row is used directly as an index: row 2 stands for list_.rows[2]. The test
        // below turns away a missing highlight and a row beyond the accounts held.
        const int row = cashListHighlighted(*control<QTableWidget>("?LIST"));
        if (row < 0 || row >= static_cast<int>(list_.rows.size()))
            return false;
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        // Opened on first use and left open for later calls. A table that is open already is used
        // as it is.
        if (!accounts.manager().isOpen() && accounts.tryOpen() != 0)
            return false;
        // The fetch takes its key from the buffer, so the buffer is emptied first and then given
        // just the account number. An account that is no longer on file gives false.
        accounts.clear();
        accounts.rec().AccountNumber = list_.rows[static_cast<std::size_t>(row)].account;
        return accounts.tryFetch(data::GLMASTER::KeyAccount) == 0;
    }

    // The account reaches OVViewCash through the session's GLMASTER buffer, not as an argument, so
    // highlightedAccount must succeed before the call. On a ViewRecord request the short circuit
    // leaves that buffer untouched.
    void viewAccount()
    {
        if (request_ == data::ViewRecord || !highlightedAccount())
            return;
        // Set directly before the call, because it is the request meant for the called window.
        // OVViewCash refuses to insert or delete.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewCashName, session(), environment());
        // Balances and the account itself may have changed while the viewer was open, so the list
        // is read again.
        rebuild();
    }

    // Unlike viewAccount, this also works on a ViewRecord request, and it does not read the list
    // again afterwards.
    void viewRegister()
    {
        if (!highlightedAccount())
            return;
        // The account number in its full 12 characters, then what the register shows.
        std::string account = clip(session().rec<data::GLMASTER>().AccountNumber.str());
        // Pads a short number and would cut a longer one. "1010" gets eight spaces, so the words
        // "Credit Card Register" begin at the 13th character whatever the number's length.
        account.resize(12, ' ');
        session().globals().REPORTFILTER = account + "Credit Card Register";
        registry_.call(BrowseCheckRegisterName, session(), environment());
    }

    void sendTo()
    {
        // The cash list goes with one total line of its balances; the cards with none.
        std::vector<std::string> total;
        // One entry for each of the cash list's three columns, with the description left empty. A
        // column added to that list needs an entry here too.
        if (!cards_)
            total = {"Total", "", cashAmount(list_.total, false)};
        sendListTo(*this, *control<QTableWidget>("?LIST"), window().windowTitle().toStdString(),
                   cards_ ? "Credit Cards" : "Cash Accounts", {}, total);
    }

    // Held by reference, like the registry: the caller's module takes the changed ShowInactive and
    // must outlive the window.
    CashAccountsModule& module_;
    const fw::ProcedureRegistry& registry_;
    bool cards_ = false;
    int request_ = 0;
    // The period whose balances are shown, or 0 when the last one could not be read. Set once in
    // init.
    int period_ = 0;
    // The accounts of the last successful read, in the table's row order.
    CashAccountList list_;
};

} // namespace cash_account_list_detail

// The window lives on the stack for the length of run(), so the module and registry passed in are
// needed just until this returns.
void OVBrowseCash(data::Session& session, fw::WindowEnvironment& environment, CashAccountsModule& module,
                  const fw::ProcedureRegistry& registry)
{
    cash_account_list_detail::CashAccountListWindow window(session, environment, module, registry, false);
    window.run();
}

// Differs from OVBrowseCash in the last argument alone. Both take a CashAccountsModule, so callers
// that pass the same one share the inactive choice between the two windows.
void OVBrowseCredit(data::Session& session, fw::WindowEnvironment& environment, CashAccountsModule& module,
                    const fw::ProcedureRegistry& registry)
{
    cash_account_list_detail::CashAccountListWindow window(session, environment, module, registry, true);
    window.run();
}

} // namespace corlane::cormisc
