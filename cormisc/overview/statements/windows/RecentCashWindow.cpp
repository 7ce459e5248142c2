// OVViewRecentCash, "Recent": for the company overview's "Cash" or "Credit" group the cash or
// credit-card accounts with their balance of the current period and the highlighted account's
// lines, newest first; for "Adj" every general-journal line, newest journal first. The group is
// read once, when the window opens.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewTrialBalance.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/statements/CashAccountTransactions.h"
#include "cormisc/overview/statements/CashAccounts.h"
#include "cormisc/overview/statements/windows/CashListTable.h"
#include "cormisc/overview/statements/windows/CashTransactionLine.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace recent_cash_detail {

// Turns the overview's group text into one of four modes, which decide the title, the visible
// lists and the source of the lines. For the two account modes fillAccounts loads the accounts and
// then calls fillLines, which runs again whenever another account is highlighted; the other modes
// go to fillLines directly. accounts_ and lines_ hold the records behind the two tables, and the
// buttons find their transaction through the highlighted row and lines_. The enumerators' order is
// also the order of the titles in init.
enum class RecentGroup { None, Cash, Credit, Adjustments };

// Trailing blanks are cut before the comparison, so "Cash   " counts as "Cash", but the case must
// match: "cash" gives None, like any other text.
RecentGroup groupOf(const std::string& text)
{
    const std::string group = clip(text);
    if (group == "Cash")
        return RecentGroup::Cash;
    if (group == "Credit")
        return RecentGroup::Credit;
    if (group == "Adj")
        return RecentGroup::Adjustments;
    return RecentGroup::None;
}

// The picture pads to ten places, and the leading blanks are then removed, so 1234 comes out as
// "1234". A text of nothing but blanks ends up empty, as find_first_not_of then gives npos and
// erase takes the whole string.
std::string recentNumber(const Decimal& value)
{
    std::string text = clip(corlane::format(value, "@n_10"));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

class RecentCashWindow : public CormiscWindow {
public:
    // The group is turned into an enumerator here and the overview module is not kept, so a later
    // change to it does not reach this window. The registry is kept by reference and must outlive
    // the window. F10 needs both calls, the handler and the alert, and then acts like the Close
    // button.
    RecentCashWindow(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& overview,
                     const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewRecentCashName), registry_(registry),
          group_(groupOf(overview.OverviewGroup))
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        onAccepted("?VIEWTRANSACTION", [this] { viewTransaction(); });
        onAccepted("?SUMMARY", [this] { summary(); });
        onAccepted("?SENDTO", [this] { sendTo(); });
        onAlertKey(Qt::Key_F10, [this] { press("?CLOSE"); });
        alert(Qt::Key_F10);
    }

protected:
    // The visibility of the controls is settled before the lists are filled. With group None both
    // tables are hidden, yet fillLines still runs, and its empty result disables the view and
    // summary buttons.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        const bool counts = session().globals().GLO_RECORDCOUNTS != 0;
        const bool accounts = group_ == RecentGroup::Cash || group_ == RecentGroup::Credit;
        const bool lines = group_ != RecentGroup::None;
        // Indexed by the value of group_, so a new enumerator needs its title at the same
        // position.
        const char* titles[] = {"Recent", "Recent Cash Transactions", "Recent Credit Card Transactions",
                                "Recent General Journal Adjustments"};
        window().setWindowTitle(QString::fromUtf8(titles[static_cast<int>(group_)]));
        control("?ACCOUNTLIST")->setVisible(accounts);
        control("?LOC:RECORDCOUNTDISPLAY")->setVisible(accounts && counts);
        control("?TRANSACTIONLIST")->setVisible(lines);
        control("?LOC:RECORDCOUNTDISPLAY2")->setVisible(lines && counts);
        // fillAccounts ends with fillLines, so each branch fills the lines once.
        if (accounts)
            fillAccounts();
        else
            fillLines();
        return fw::Level::Benign;
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Recent"));
        auto* layout = new QVBoxLayout(&frame);
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        layout->addWidget(count);
        QTableWidget* accounts = makeCashList(frame, {"Account", "Description", "Current Balance"});
        setEquate(*accounts, "?ACCOUNTLIST");
        accounts->setColumnWidth(1, 220);
        // Moving the highlight to another cell reads the lines again, also when the row stays the
        // same.
        QObject::connect(accounts, &QTableWidget::currentCellChanged, &frame,
                         [this](int, int, int, int) { fillLines(); });
        layout->addWidget(accounts, 1);
        auto* count2 = new QLabel(&frame);
        setEquate(*count2, "?LOC:RECORDCOUNTDISPLAY2");
        layout->addWidget(count2);
        QTableWidget* lines = makeCashList(frame, {"Date", "FP", "Journal ID", "#", "Line", "Description", "Check No",
                                                   "Debit", "Credit", "Rec ID"});
        setEquate(*lines, "?TRANSACTIONLIST");
        // One width for each of the ten columns. The loop runs over the table's columns, so a new
        // column needs a width here, or the loop reads past the array.
        const int widths[] = {80, 45, 45, 60, 40, 260, 80, 90, 90, 70};
        for (int column = 0; column < lines->columnCount(); ++column)
            lines->setColumnWidth(column, widths[column]);
        QObject::connect(lines, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { viewTransaction(); });
        layout->addWidget(lines, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeSendToButton(frame, "?SENDTO"));
        buttons->addWidget(makeButton(frame, "?VIEWTRANSACTION", "&View Highlighted Transaction", "", ""));
        buttons->addWidget(makeButton(frame, "?SUMMARY", "G/L Summary",
                                      "View G/L Summary for the highlighted transaction\n(all debits and credits in "
                                      "the posted journal) ",
                                      ""));
        buttons->addStretch();
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        layout->addLayout(buttons);
        frame.resize(980, 600);
    }

    // A failed read is replaced by an empty list, which then leaves the transactions empty too.
    // accounts_ must be set before fillLines, which looks up the highlighted account in it.
    void fillAccounts()
    {
        CashAccountList read;
        const std::string type = group_ == RecentGroup::Credit ? "V" : "C";
        // Every account of the type, each with its running balance of the current period as stored.
        if (listCashAccounts(session(), type, true, session().globals().CURRENTFISCALPERIOD, read) != 0)
            read = {};
        accounts_ = std::move(read);
        std::vector<CashListRow> rows;
        for (const CashAccountRow& account : accounts_.rows) {
            // A card's list row shows the owed amount; this list shows the balance as stored.
            const Decimal stored = type == "V" ? -account.currentBalance : account.currentBalance;
            rows.push_back({{{account.account}, {account.description.substr(0, 30)}, {cashAmount(stored, false), true}},
                            {}});
        }
        auto* list = control<QTableWidget>("?ACCOUNTLIST");
        {
            // Filling the table can move the current cell, and each move would start fillLines on
            // a half-filled list. The block ends with this scope, and the single call below loads
            // the lines.
            const QSignalBlocker quiet(list);
            fillCashList(*list, rows, session().globals().GLO_LISTBOXGREENBAR);
        }
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(recordCountText(static_cast<std::int64_t>(rows.size()))));
        fillLines();
    }

    // Reads into a local list first. With no account highlighted, code stays 0 and the list stays
    // empty, so the table is cleared without a message.
    void fillLines()
    {
        CashTransactionList read;
        int code = 0;
        if (group_ == RecentGroup::Adjustments) {
            code = listGeneralJournalLines(session(), read);
        } else if (group_ != RecentGroup::None) {
            // The row is used as an index into accounts_.rows, so it is checked against both ends
            // first; an empty table gives no valid row.
            const int row = cashListHighlighted(*control<QTableWidget>("?ACCOUNTLIST"));
            if (row >= 0 && row < static_cast<int>(accounts_.rows.size()))
                code = listAccountTransactions(session(), accounts_.rows[static_cast<std::size_t>(row)].account, 0, read);
        }
        if (code != 0)
            session().context().messages().ask({session().errorText(), {}, MessageIcon::Exclamation});
        // lines_ is replaced together with the table, because highlightedLine matches the
        // highlighted row against it.
        lines_ = std::move(read);
        std::vector<CashListRow> rows;
        // A date of 0 means no date and is shown as blank instead of being formatted. The cell
        // also carries the date as a number next to its text.
        for (const CashTransactionRow& line : lines_.rows)
            rows.push_back({{{line.date == 0 ? std::string() : clip(corlane::format(Decimal(line.date), "@d2")), false,
                              true, static_cast<double>(line.date)},
                             {line.periodLabel},
                             {line.journalId},
                             {recentNumber(line.journalNo), true},
                             {recentNumber(line.lineNo), true},
                             {line.description},
                             {line.checkNo},
                             {cashAmount(line.debit, true), true},
                             {cashAmount(line.credit, true), true},
                             {recentNumber(Decimal(line.recordId)), true}},
                            {}});
        auto* list = control<QTableWidget>("?TRANSACTIONLIST");
        fillCashList(*list, rows, session().globals().GLO_LISTBOXGREENBAR);
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY2")
            ->setText(QString::fromStdString(recordCountText(static_cast<std::int64_t>(rows.size()))));
        const bool any = !rows.empty();
        updateSendToButton(*this, "?SENDTO", *list);
        // Viewing needs a line and a request other than ViewRecord; the summary needs just a line.
        control("?VIEWTRANSACTION")->setEnabled(any && request() != data::ViewRecord);
        control("?SUMMARY")->setEnabled(any);
    }

    // Both transaction handlers go on only when this returns true, so they do nothing on an empty
    // list.
    bool highlightedLine() { return fetchHighlightedCashLine(session(), *control<QTableWidget>("?TRANSACTIONLIST"), lines_); }

    // A double click on a line also comes here, past the disabled button, so the request is tested
    // again.
    void viewTransaction()
    {
        if (request() == data::ViewRecord || !highlightedLine())
            return;
        // Set right before the call, so that the called procedure finds ChangeRecord as its
        // request.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
    }

    // Open to a ViewRecord request as well, unlike viewTransaction.
    void summary()
    {
        if (highlightedLine())
            openLedgerLineJournal(session(), environment(), registry_);
    }

    void sendTo()
    {
        // The window title set by init goes along, so the text sent names the group shown.
        sendListTo(*this, *control<QTableWidget>("?TRANSACTIONLIST"), window().windowTitle().toStdString(),
                   "Recent Cash Transactions");
    }

    const fw::ProcedureRegistry& registry_;
    RecentGroup group_;
    // The accounts behind the upper table; stays empty for the groups without accounts.
    CashAccountList accounts_;
    // The lines behind the lower table, replaced by each fillLines.
    CashTransactionList lines_;
};

} // namespace recent_cash_detail

// The caller must set the overview's group before this call, as the constructor reads it. The
// window and both lists are gone once run has returned.
void OVViewRecentCash(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& overview,
                      const fw::ProcedureRegistry& registry)
{
    recent_cash_detail::RecentCashWindow window(session, environment, overview, registry);
    window.run();
}

} // namespace corlane::cormisc
