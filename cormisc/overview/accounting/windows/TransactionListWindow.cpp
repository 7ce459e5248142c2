// OVGLTrans, the transaction list of one fiscal period.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "areas/corgl/CorglProcedures.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/GLListingPrints.h"
#include "cormisc/overview/accounting/TransactionList.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/BrowseQueue.h"
#include "framework/SortHeaderClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace transaction_list_window_detail {

// Lists the ledger lines of the period held in module_.FPTo. The period and its description belong
// to the shared module, not to the window, so a period settled here is still set there after
// closing. Every change of period or order goes through load(), which reads, sorts and marks the
// rows afresh.
class TransactionListWindow : public CormiscWindow {
public:
    TransactionListWindow(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                          const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVGLTransName), module_(module), registry_(registry),
          salesOnly_(clip(session.globals().JOBFIELD.str()) == "SalesOnly")
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounting_Overview.htm#ov_view_transactions_button");
        buildWindow();
        onAccepted("?FPTO", [this] { settlePeriod(false); });
        onAccepted("?CALLLOOKUP", [this] { settlePeriod(true); });
        onAccepted("?SEARCH", [this] { search(); });
        onAccepted("?LOC:LOOKUP", [this] { search(); });
        onAccepted("?OUTOFBALANCEBUTTON", [this] { scanOutOfBalance(); });
        onAccepted("?CHANGE", [this] { viewHighlighted(); });
        onAccepted("?GLSUMMARY", [this] { summaryOfHighlighted(); });
        // The this-> is needed because the constructor's parameters hide the methods of the same
        // names, and the lambda captures only this.
        onAccepted("?CLOSEALL", [this] { registry_.call("CloseAll", this->session(), this->environment()); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?SENDTO:2", [this] {
            // The title is put together when the button is pressed, so it names the period then in
            // force: with FPTo 12 it begins "Transaction List for Fiscal Period (12)", followed by
            // the description.
            sendListTo(*this, *view_,
                       "Transaction List for Fiscal Period (" + std::to_string(module_.FPTo) + ") " +
                           module_.TBFiscalDesc,
                       "GL Transactions", sortHeader_.getSortOrder());
        });
    }

protected:
    fw::Level init() override
    {
        // Any level other than Benign goes straight back to the caller, with the period untouched.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // Sales-only mode uses the current fiscal period whatever the module held. The period
        // entry was already filled by the constructor, but it is hidden in this mode.
        if (salesOnly_)
            module_.FPTo = static_cast<std::uint16_t>(session().globals().CURRENTFISCALPERIOD);
        keys().addException("?CLOSE");
        return fw::Level::Benign;
    }

    void open() override
    {
        // The rows are in the queue before the list opens. The false leaves out resetFromView(),
        // which is for a list already on screen.
        load(false);
        list_->open();
        sortHeader_.init(*list_);
        sortHeader_.setShowIndicator(false);
        // A header order reads the list again in that order, so that its running balance and
        // posting marks follow the rows as shown.
        sortHeader_.onApplyOrder([this](const std::string& order) {
            // The order is kept in order_, so later reads, such as after a change of period, come
            // back in the same order.
            order_ = order;
            load(true);
        });
        // Runs after list_->open(), since the format found now becomes the one that Reset returns
        // to.
        layout_->restore();
        updateSendToButton(*this, "?SENDTO:2", *view_);
    }

    void kill() override
    {
        sortHeader_.kill();
        // JOBFIELD is a session global that the next transaction list reads to choose its mode, so
        // this window's choice must not carry over.
        session().globals().JOBFIELD = "";
        layout_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(salesOnly_ ? QStringLiteral("Month to Date Transactions to Sales Accounts")
                                        : QStringLiteral("Transaction List"));
        auto* period = new QLineEdit(&frame);
        setEquate(*period, "?FPTO");
        period->setText(QString::number(module_.FPTo));
        auto* periodPrompt = new QLabel(QStringLiteral("Fiscal Period"), &frame);
        setEquate(*periodPrompt, "?FPTO:Prompt");
        auto* description = new QLabel(QString::fromStdString(module_.TBFiscalDesc), &frame);
        setEquate(*description, "?TBFISCALDESC");
        QPushButton* lookup = makeButton(frame, "?CALLLOOKUP", "...", "Select a fiscal period", "");
        auto* searchFor = new QLineEdit(&frame);
        setEquate(*searchFor, "?LOC:LOOKUP");
        auto* top = new QHBoxLayout;
        top->addWidget(periodPrompt);
        top->addWidget(period);
        top->addWidget(lookup);
        top->addWidget(description, 1);
        top->addWidget(new QLabel(QStringLiteral("Search for Rec#:"), &frame));
        top->addWidget(searchFor);
        top->addWidget(makeButton(frame, "?SEARCH", "Search", "", ""));

        view_ = new QTableView(&frame);
        setEquate(*view_, "?LIST");
        addSendToMenuItem(*this, *view_, "?SENDTO:2");
        // Needs view_, and makes both list_ and layout_, which the record count and the reset
        // button below use.
        buildList();
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        list_->setRecordCountControl(*count);
        auto* below = new QHBoxLayout;
        below->addWidget(count);
        below->addStretch(1);
        below->addWidget(layout_->makeResetButton(frame));
        below->addWidget(makeSendToButton(frame, "?SENDTO:2"));
        below->addWidget(makeButton(frame, "?CHANGE", "&View Highlighted Transaction", "", ""));
        below->addWidget(makeButton(frame, "?GLSUMMARY", "G/L Summary", "", ""));

        auto* buttons = new QHBoxLayout;
        QPushButton* print = makeButton(frame, "?PRINT", "&Print GL Transaction Report", "", "");
        // The menu works by clicking this same button, so both ways of printing arrive at the
        // "?PRINT" handler.
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?OUTOFBALANCEBUTTON", "&Out of Balance Transactions", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(view_, 1);
        layout->addLayout(below);
        layout->addLayout(buttons);
        frame.resize(900, 480);
        // Stands last because control() has to find a button that was made further up. The
        // controls are hidden rather than left out, so code that looks them up by name still finds
        // them.
        if (salesOnly_)
            for (QWidget* hidden : std::vector<QWidget*>{period, periodPrompt, lookup, description,
                                                         control("?OUTOFBALANCEBUTTON")})
                hidden->setVisible(false);
    }

    void buildList()
    {
        using Row = TransactionListRow;
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view_, rows_);
        // The field name is also what a sort order refers to: scanOutOfBalance() sorts by
        // "GLT:RecordID", so that name must stay the same in both places.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        add("GLT:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); },
            "29R(2)|M*~Rec #~C(0)@n_13@");
        add("GLT:FiscalPeriodLabel", [](const Row& r) { return data::FieldValue(r.fiscalPeriodLabel); },
            "25L(2)|M*~FP~@s5@");
        add("GLT:TransDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.transDate)); },
            "36R(2)|M*~Date~C(0)@d1b@");
        add("GLT:JournalID", [](const Row& r) { return data::FieldValue(r.journalId); }, "16L(2)|M*~ID~@s3@");
        add("GLT:JournalNo", [](const Row& r) { return data::FieldValue(r.journalNo); }, "23R(2)|M*~#~C(0)@n_7@");
        add("GLT:AccountNumber", [](const Row& r) { return data::FieldValue(r.account); },
            "46L(2)|M*~GL Account~@s12@");
        add("GLT:SubsidiaryCode", [](const Row& r) { return data::FieldValue(r.subsidiaryCode); },
            "87L(2)|M*~Subsidiary~@s24@");
        add("DebitAmount", [](const Row& r) { return data::FieldValue(r.debit); }, "49R(2)|M*~Debit~C(0)@n-21.2b@");
        add("CreditAmount", [](const Row& r) { return data::FieldValue(r.credit); },
            "49R(2)|M*~Credit~C(0)@n-21.2b@");
        // This picture lacks the closing b of the debit and credit pictures, so a balance of zero
        // is shown as a number and not as a blank.
        add("RunningBalance", [](const Row& r) { return data::FieldValue(r.runningBalance); },
            "88R(2)|M*~Balance~C(0)@n-21.2@");
        list_->onActivated([this] { viewHighlighted(); });
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *list_, OVGLTransName);
    }

    // Reads the period and fills the queue twice. The first fill gives sortRows() something to
    // sort; the sorted rows are copied back and marked in that order, and the second fill puts the
    // marked rows on show. For example, records read as 7, 3, 5 under the order "GLT:RecordID"
    // reach markTransactionList() as 3, 5, 7. Marking before sorting would leave balances that
    // belong to another order.
    void load(bool reread)
    {
        std::vector<TransactionListRow> loaded;
        // A read that fails leaves the list as it was.
        if (loadTransactionList(session(), module_.FPTo, salesOnly_, loaded) != 0)
            return;
        fillRows(loaded);
        // With a blank order, or one the list does not accept, loaded keeps the order it was read
        // in, and the second fill restores that order.
        if (!order_.empty() && list_->sortRows(order_))
            loaded = rows_.entries();
        markTransactionList(loaded);
        fillRows(loaded);
        // Only the opening call passes false; each later one needs the view to take up the new
        // rows.
        if (reread)
            list_->resetFromView();
        updateSendToButton(*this, "?SENDTO:2", *view_);
    }

    void fillRows(const std::vector<TransactionListRow>& loaded)
    {
        // The queue is emptied first, because load() fills it twice and would otherwise double the
        // rows.
        rows_.free();
        for (const TransactionListRow& row : loaded) {
            rows_.buffer = row;
            rows_.add();
        }
    }

    // The period typed or picked; one that GLFISCAL does not hold opens the picker.
    void settlePeriod(bool pick)
    {
        auto* entry = control<QLineEdit>("?FPTO");
        // Text that is not a number gives 0. Without pick, a 0 skips GLFISCAL and goes on to the
        // reload, with the description left as it was.
        module_.FPTo = static_cast<std::uint16_t>(entry->text().trimmed().toUInt());
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        if (module_.FPTo != 0 || pick) {
            periods.clear();
            periods.rec().FiscalPeriod = module_.FPTo;
            const bool known = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0;
            // The lookup button opens the picker even for a known period. A typed period opens it
            // only when GLFISCAL has no such record.
            if (pick || !known) {
                session().thread().GLOBALREQUEST = data::SelectRecord;
                registry_.call(areas::BrowseGLFiscalName, session(), environment());
                // The picker hands its choice back in the shared GLFISCAL record. If it is
                // cancelled, a known period is still used, while an unknown one returns to the
                // entry without reading the list again.
                if (session().thread().GLOBALRESPONSE == data::RequestCompleted)
                    module_.FPTo = periods.rec().FiscalPeriod;
                else if (!known) {
                    entry->setFocus();
                    return;
                }
            }
            // Fetched again because the picker may have left the record on another period, and the
            // description must belong to FPTo.
            periods.clear();
            periods.rec().FiscalPeriod = module_.FPTo;
            if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0)
                module_.TBFiscalDesc = clip(periods.rec().Description.str());
        }
        // Writes back the number actually used, so an entry such as "012" becomes "12".
        entry->setText(QString::number(module_.FPTo));
        control<QLabel>("?TBFISCALDESC")->setText(QString::fromStdString(module_.TBFiscalDesc));
        load(true);
    }

    void search()
    {
        // Blank or non-numeric text converts to 0, which ends the search quietly.
        const std::int32_t wanted = control<QLineEdit>("?LOC:LOOKUP")->text().trimmed().toInt();
        if (wanted == 0)
            return;
        // Looks only through the rows loaded for this period, so a record of another period is
        // reported as not found. The index found serves directly as the list row, as the queue is
        // in the order shown.
        if (const std::optional<std::size_t> found = findRecordNumber(rows_.entries(), wanted)) {
            list_->selectRow(static_cast<int>(*found));
            return;
        }
        session().context().messages().ask(recordNotFoundMessage(wanted));
    }

    void scanOutOfBalance()
    {
        // The list stays in record-number order afterwards.
        sortHeader_.setSortOrder("GLT:RecordID");
        // Both are set: the header class holds the order that is shown and sent along with the
        // list, while load() sorts by order_.
        order_ = "GLT:RecordID";
        load(true);
        // Built after the reload, because it works from the rows as marked in record-number order.
        session().context().messages().ask(outOfBalanceMessage(rows_.entries()));
    }

    // Besides answering whether a line is highlighted and still exists, this leaves the session's
    // GLTRANS record on that line. The callers rely on that, as they pass no record number on.
    bool highlightedLine()
    {
        const int row = list_->currentRow();
        if (row < 0)
            return false;
        return fetchLedgerLine(session(), rows_.entries()[static_cast<std::size_t>(row)].recordId);
    }

    void viewHighlighted()
    {
        // The request is tested first, so in ViewRecord mode the GLTRANS record is not moved.
        if (request() == data::ViewRecord || !highlightedLine())
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
        // The transaction was opened with ChangeRecord, so the rows and their running balance are
        // read again afterwards.
        load(true);
    }

    void summaryOfHighlighted()
    {
        if (!highlightedLine())
            return;
        // Takes the journal number from the GLTRANS record that highlightedLine() has just
        // fetched.
        openLedgerLineJournal(session(), environment(), registry_);
    }

    void print()
    {
        // The listing is given the period, not the rows on screen.
        printTransactionListing(session(), registry_, environment(), module_.FPTo);
    }

    GLDrillDownModule& module_;
    const fw::ProcedureRegistry& registry_;
    const bool salesOnly_;
    std::string order_; // the header order in force; blank: the list's own order
    // Owned by the window's frame as a Qt child, so it is not deleted here.
    QTableView* view_ = nullptr;
    // Declared before list_, layout_ and sortHeader_, which work on it directly or through the
    // list, so it is destroyed after them.
    Queue<TransactionListRow> rows_;
    std::unique_ptr<fw::BrowseQueue<TransactionListRow>> list_;
    std::unique_ptr<ListLayoutKeeper> layout_;
    fw::SortHeaderClass sortHeader_;
};

} // namespace transaction_list_window_detail

// The caller sets the period and its description in the module, and JOBFIELD for the sales-only
// list, before the call. The module is held by reference, so the period last settled can be read
// from it after run() returns.
void OVGLTrans(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
               const fw::ProcedureRegistry& registry)
{
    transaction_list_window_detail::TransactionListWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
