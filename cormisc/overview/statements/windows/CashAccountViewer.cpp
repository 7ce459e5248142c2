// OVViewCash: one cash or credit-card account (the GLMASTER buffer): its lines for one fiscal
// period or all, with their debit and credit totals, and its balance in every period. A line
// opens in the transaction viewer, its journal in the G/L summary and, for a cash account, its
// check in VIEWCHECKINFO.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewTrialBalance.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/statements/CashAccountTransactions.h"
#include "cormisc/overview/statements/windows/CashListTable.h"
#include "cormisc/overview/statements/windows/CashTransactionLine.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"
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
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace cash_account_viewer_detail {

constexpr const char* ViewCheckInfoName = "VIEWCHECKINFO";

std::string shortDate(Date date)
{
    return date == 0 ? std::string() : clip(corlane::format(Decimal(date), "@d2"));
}

std::string plainNumber(const Decimal& value)
{
    std::string text = clip(corlane::format(value, "@n_10"));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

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
        if (request() == data::InsertRecord || request() == data::DeleteRecord) {
            session().context().messages().ask(
                {"This window views an account; it cannot add or delete one.", {}, MessageIcon::Exclamation});
            return fw::Level::Fatal;
        }
        setResponse(2);
        const data::GLMASTER::Record& shown = session().rec<data::GLMASTER>();
        account_ = clip(shown.AccountNumber.str());
        card_ = shown.AccountType.str() == "V";
        const std::string text = clip((account_ + " - " + shown.Description.str()).substr(0, 40));
        if (card_)
            window().setWindowTitle(QString::fromStdString("Credit Card Account Overview (" + text + ")"));
        else if (request() == data::ViewRecord)
            window().setWindowTitle(QStringLiteral("View Record"));
        else
            window().setWindowTitle(QString::fromStdString("Cash Account Overview  (" + text + ")"));
        control("?VIEWCHECK")->setVisible(!card_);
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        fillPeriods();
        rebuildTransactions();
        fillBalances();
        return fw::Level::Benign;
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
        QTableWidget* list = makeCashList(*detail, {"", "Date", "FP", "Journal ID", "#", "Line", "Description",
                                                    "Check No", "Debit", "Credit", "Rec ID"});
        setEquate(*list, "?LIST");
        const int widths[] = {36, 80, 45, 45, 60, 40, 240, 80, 90, 90, 70};
        for (int column = 0; column < list->columnCount(); ++column)
            list->setColumnWidth(column, widths[column]);
        QObject::connect(list, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { viewTransaction(); });
        detailLayout->addWidget(list, 1);
        auto* under = new QHBoxLayout;
        under->addWidget(makeSendToButton(*detail, "?SENDTO"));
        under->addWidget(new QLabel(QStringLiteral("Transaction has been voided"), detail));
        under->addWidget(new QLabel(QStringLiteral("Fiscal Period:"), detail));
        auto* periods = new QComboBox(detail);
        setEquate(*periods, "?FPQDESCRIPTION");
        QObject::connect(periods, &QComboBox::activated, &frame, [this](int at) { choosePeriod(at); });
        under->addWidget(periods);
        under->addStretch();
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
        if (listFiscalPeriodChoices(session(), periods_) != 0)
            periods_ = {{"All Fiscal Periods", 0}};
        selectedPeriod_ = session().globals().CURRENTFISCALPERIOD;
        auto* box = control<QComboBox>("?FPQDESCRIPTION");
        box->clear();
        for (const FiscalPeriodChoice& choice : periods_) {
            box->addItem(QString::fromStdString(choice.text));
            if (choice.period == selectedPeriod_)
                box->setCurrentIndex(box->count() - 1);
        }
    }

    void choosePeriod(int at)
    {
        if (at < 0 || at >= static_cast<int>(periods_.size()))
            return;
        selectedPeriod_ = periods_[static_cast<std::size_t>(at)].period;
        rebuildTransactions();
    }

    void rebuildTransactions()
    {
        CashTransactionList read;
        if (listAccountTransactions(session(), account_, selectedPeriod_, read) != 0) {
            session().context().messages().ask({session().errorText(), {}, MessageIcon::Exclamation});
            return; // the totals and count keep what they showed
        }
        lines_ = std::move(read);
        std::vector<CashListRow> rows;
        for (const CashTransactionRow& line : lines_.rows) {
            CashListRow row;
            row.cells = {{line.voided ? "void" : ""},
                         {shortDate(line.date)},
                         {line.periodLabel},
                         {line.journalId},
                         {plainNumber(line.journalNo), true},
                         {plainNumber(line.lineNo), true},
                         {line.description},
                         {line.checkNo},
                         {cashAmount(line.debit, true), true},
                         {cashAmount(line.credit, true), true},
                         {plainNumber(Decimal(line.recordId)), true}};
            rows.push_back(std::move(row));
        }
        auto* list = control<QTableWidget>("?LIST");
        fillCashList(*list, rows, session().globals().GLO_LISTBOXGREENBAR);
        control<QLabel>("?TOTALDEBITS")->setText(QString::fromStdString(cashAmount(lines_.debits, true)));
        control<QLabel>("?TOTALCREDITS")->setText(QString::fromStdString(cashAmount(lines_.credits, true)));
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(recordCountText(static_cast<std::int64_t>(lines_.rows.size()))));
        const bool any = !lines_.rows.empty();
        updateSendToButton(*this, "?SENDTO", *list);
        for (const char* button : {"?VIEWTRANSACTION", "?SUMMARY", "?VIEWCHECK"})
            control(button)->setEnabled(any);
    }

    void fillBalances()
    {
        std::vector<AccountBalanceRow> read;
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
        updateSendToButton(*this, "?SENDTO:2", *list);
    }

    bool highlightedLine() { return fetchHighlightedCashLine(session(), *control<QTableWidget>("?LIST"), lines_); }

    void viewTransaction()
    {
        if (request() == data::ViewRecord || !highlightedLine())
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
        rebuildTransactions();
    }

    void summary()
    {
        if (highlightedLine())
            openCashLineJournal(session(), environment(), registry_);
    }

    void viewCheck()
    {
        if (card_ || !highlightedLine())
            return;
        registry_.call(ViewCheckInfoName, session(), environment());
        rebuildTransactions();
    }

    void sendTransactions()
    {
        sendListTo(*this, *control<QTableWidget>("?LIST"), window().windowTitle().toStdString(), "Cash Transactions");
    }

    void sendBalances()
    {
        sendListTo(*this, *control<QTableWidget>("?LIST:2"), window().windowTitle().toStdString(),
                   "Cash Account Balances");
    }

    const fw::ProcedureRegistry& registry_;
    std::string account_;
    bool card_ = false;
    int selectedPeriod_ = 0;
    std::vector<FiscalPeriodChoice> periods_;
    CashTransactionList lines_;
};

} // namespace cash_account_viewer_detail

void OVViewCash(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    cash_account_viewer_detail::CashAccountViewer window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
