// OVGLDetail, the posted lines of one account in one fiscal period beside its stored balances.

#include "areas/corgl/CorglProcedures.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/GLDetail.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/GLListingPrints.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/BrowseQueue.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/SortHeaderClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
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

namespace gl_detail_window_detail {

// Shows the posted lines of one ledger account in one fiscal period, with the beginning, listed
// and ending balances. The account and period live in the shared GLDrillDownModule rather than in
// the window: the entry fields write them there, and load(), the print and the send-to title read
// them back. settleAccount() and settlePeriod() check an entry or run a lookup and then call
// load(), which refills rows_ and the figure labels. init() does the first load before open()
// opens the list. A header order chosen later is kept in order_ and applied again by the loads
// that follow.
class GLDetailWindow : public CormiscWindow {
public:
    GLDetailWindow(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                   const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVGLDetailName), module_(module), registry_(registry)
    {
        // Comes before buildWindow() because that copies module_.DetailAccount and module_.FPTo
        // into the entry fields once; a value put into the module afterwards would not show there.
        enterGLDetail(session, module_);
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounting_Overview.htm#ov_view_detail_by_account_button");
        buildWindow();
        // The entry field and its "..." button share one handler. The flag true asks for the
        // lookup even when the typed value is already on file.
        onAccepted("?FPTO", [this] { settlePeriod(false); });
        onAccepted("?CALLLOOKUP:2", [this] { settlePeriod(true); });
        onAccepted("?DETAILACCOUNT", [this] { settleAccount(false); });
        onAccepted("?CALLLOOKUP", [this] { settleAccount(true); });
        onAccepted("?VIEWBUTTON", [this] { viewHighlighted(); });
        onAccepted("?GLSUMMARY", [this] { summaryOfHighlighted(); });
        onAccepted("?CLOSEALL", [this] { registry_.call("CloseAll", this->session(), this->environment()); });
        // Account and period are read from the module when the button is pressed, so the print
        // follows a change made since the window opened.
        onAccepted("?PRINT", [this] {
            printGeneralLedgerDetail(this->session(), registry_, this->environment(), module_.DetailAccount,
                                     module_.FPTo);
        });
        onAccepted("?HELP", [this] { openHelp(); });
        // The description comes from the GLMASTER buffer and the period text from TBFiscalDesc,
        // both of which load() works on. With account 1200, description Cash and period 5 the
        // title begins "GL Detail for Account (1200) Cash, Fiscal Period (5) ".
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *view_,
                       "GL Detail for Account (" + clip(module_.DetailAccount) + ") " +
                           clip(this->session().rec<data::GLMASTER>().Description.str()) + ", Fiscal Period (" +
                           std::to_string(module_.FPTo) + ") " + module_.TBFiscalDesc,
                       "GL Detail by Account", sortHeader_.getSortOrder());
        });
    }

protected:
    fw::Level init() override
    {
        // A base class that does not report Benign ends the setup here, before the ledger is read.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        keys().addException("?CLOSE");
        // The list is not opened until open(), so this first load must not reset its view.
        load(false);
        return fw::Level::Benign;
    }

    // Expects rows_ to have been filled by init(). The sort header is attached only after the list
    // has been opened.
    void open() override
    {
        list_->open();
        sortHeader_.init(*list_);
        sortHeader_.setShowIndicator(false);
        // A header order is kept for the reads of other periods too.
        sortHeader_.onApplyOrder([this](const std::string& order) {
            // Stored before load(), which sorts by order_. The lines are read from the ledger
            // again as well, so choosing a header also refreshes the balances.
            order_ = order;
            load(true);
        });
        layout_->restore();
        updateSendToButton(*this, "?SENDTO", *view_);
    }

    // The layout is stored while list_ still exists, and the base class has its turn last.
    void kill() override
    {
        sortHeader_.kill();
        layout_->store();
        CormiscWindow::kill();
    }

private:
    // Builds the controls and gives those used later an equate, the string by which onAccepted(),
    // show() and control() find them. A changed equate must be changed in those places too, since
    // the compiler cannot notice a mismatch between strings.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("General Ledger Detail"));
        const auto entry = [&](const char* equate, const QString& text) {
            auto* edit = new QLineEdit(text, &frame);
            setEquate(*edit, equate);
            return edit;
        };
        const auto label = [&](const char* equate) {
            auto* text = new QLabel(&frame);
            setEquate(*text, equate);
            return text;
        };
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("General Ledger Account:"), &frame), 0, 0);
        grid->addWidget(entry("?DETAILACCOUNT", QString::fromStdString(clip(module_.DetailAccount))), 0, 1);
        grid->addWidget(makeButton(frame, "?CALLLOOKUP", "...", "", ""), 0, 2);
        grid->addWidget(label("?GLM:DESCRIPTION"), 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Fiscal Period"), &frame), 1, 0);
        grid->addWidget(entry("?FPTO", QString::number(module_.FPTo)), 1, 1);
        grid->addWidget(makeButton(frame, "?CALLLOOKUP:2", "...", "", ""), 1, 2);
        grid->addWidget(label("?TBFISCALDESC"), 1, 3);
        // Rows 0 and 1 hold the account and the period, so the balances take rows 2, 3 and 4. The
        // counter moves on only with the value in column 1, after the prompt has been placed in
        // column 0 of the same row.
        int row = 2;
        for (const auto& [equate, prompt] :
             {std::pair{"?BEGINNINGBALANCE", "Beginning Balance"},
              std::pair{"?LISTEDTRANSACTIONS", "Balance of Listed Transactions"},
              std::pair{"?ENDINGBALANCE", "Ending Balance"}}) {
            grid->addWidget(new QLabel(QString::fromUtf8(prompt), &frame), row, 0);
            grid->addWidget(label(equate), row++, 1);
        }
        auto* view = new QTableView(&frame);
        view_ = view;
        setEquate(*view, "?BROWSE:1");
        addSendToMenuItem(*this, *view, "?SENDTO");
        using Row = GLDetailRow;
        // The list shows rows_ itself, so load() changes what is listed by refilling that queue.
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view, rows_);
        // Registers a field and a column under one name, which ties the column to its reader. In
        // the format the text between tildes is the heading and the text between @ signs the
        // picture: "35R(2)|M*~Date~C(0)@d1@" is headed Date and formatted with @d1.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        add("GLT:FiscalPeriodLabel", [](const Row& r) { return data::FieldValue(r.fiscalPeriodLabel); },
            "27L(2)|M*~FP~@s5@");
        add("GLT:TransDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.transDate)); },
            "35R(2)|M*~Date~C(0)@d1@");
        add("GLT:CheckNo", [](const Row& r) { return data::FieldValue(r.checkNo); }, "41L(2)|M*~Check~@s8@");
        add("GLT:JournalID", [](const Row& r) { return data::FieldValue(r.journalId); }, "19L(2)|M*~ID~@s3@");
        add("SubsidiaryDesc", [](const Row& r) { return data::FieldValue(r.subsidiary); },
            "126L(2)|M*~Subsidiary~@s30@");
        // The b that ends the picture leaves a zero blank, so a line with only a debit shows
        // nothing under Credits.
        add("Debits", [](const Row& r) { return data::FieldValue(r.debits); }, "70R(2)|M*~Debits~C(0)@n-19.2b@");
        add("Credits", [](const Row& r) { return data::FieldValue(r.credits); }, "70R(2)|M*~Credits~C(0)@n-19.2b@");
        add("GLT:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); },
            "52R(2)|M*~Rec #~C(0)@n_13@");
        list_->onActivated([this] { viewHighlighted(); });
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *list_, OVGLDetailName);

        auto* totals = new QHBoxLayout;
        totals->addWidget(label("?LOC:RECORDCOUNTDISPLAY"));
        totals->addStretch(1);
        totals->addWidget(label("?TOTALDEBITS"));
        totals->addWidget(label("?TOTALCREDITS"));
        totals->addWidget(layout_->makeResetButton(frame));
        totals->addWidget(makeSendToButton(frame, "?SENDTO"));
        auto* buttons = new QHBoxLayout;
        QPushButton* print = makeButton(frame, "?PRINT", "&Print Detail by Account", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?VIEWBUTTON", "&View Transaction", "", ""));
        buttons->addWidget(makeButton(frame, "?GLSUMMARY", "G/L Summary", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid);
        layout->addWidget(view, 1);
        layout->addLayout(totals);
        layout->addLayout(buttons);
        frame.resize(760, 520);
    }

    void show(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text));
    }

    // Reads what module_ currently names and shows description, balances, totals and lines. reread
    // is false only for the call from init(); once the list is open it is true, so that the list
    // is told about the new rows.
    void load(bool reread)
    {
        data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session());
        accounts.clear();
        accounts.rec().AccountNumber = module_.DetailAccount;
        // tryFetch() answers 0 when the record is found. An account that is not on file gets a
        // blank description, and the load goes on.
        show("?GLM:DESCRIPTION", accounts.tryFetch(data::GLMASTER::KeyAccount) == 0
                                     ? clip(left(accounts.rec().Description.str(), 30))
                                     : "");
        // The lines are collected here first and reach rows_ only after the whole read has
        // succeeded.
        std::vector<GLDetailRow> loaded;
        GLDetailFigures figures;
        if (loadGLDetail(session(), module_.DetailAccount, module_.FPTo, loaded, figures) != 0)
            return; // a read that fails leaves the figures and the list as they were
        // Kept in the module as well as on the label, because the send-to title takes it from
        // there.
        module_.TBFiscalDesc = figures.periodDescription;
        show("?TBFISCALDESC", figures.periodDescription);
        // These pictures have no closing b, so a zero balance is shown as a zero instead of being
        // left blank.
        show("?BEGINNINGBALANCE", format(figures.beginningBalance, "@n-19.2"));
        show("?LISTEDTRANSACTIONS", format(figures.listedBalance, "@n-19.2"));
        show("?ENDINGBALANCE", format(figures.endingBalance, "@n-19.2"));
        show("?TOTALDEBITS", format(figures.totalDebits, "@n-14.2"));
        show("?TOTALCREDITS", format(figures.totalCredits, "@n-14.2"));
        show("?LOC:RECORDCOUNTDISPLAY", fw::recordCountText(figures.count));
        // The count text is set in either case; the global setting only decides whether the label
        // can be seen.
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        rows_.free();
        for (const GLDetailRow& row : loaded) {
            // A queue takes its rows through its buffer: add() appends what the buffer holds at
            // that moment.
            rows_.buffer = row;
            rows_.add();
        }
        // Sorting by the header order shows the rows itself.
        const bool shown = !order_.empty() && list_->sortRows(order_);
        // Without a header order sortRows() is not called and shown stays false, so the list has
        // to be reset here. The same holds when sortRows() answers false.
        if (reread && !shown)
            list_->resetFromView();
        updateSendToButton(*this, "?SENDTO", *view_);
    }

    // Runs a browse procedure in select mode and tells whether a record was chosen. Request and
    // response travel through the session's thread globals, and the callers then read the chosen
    // record from its table's buffer.
    bool pick(const char* procedure)
    {
        // A window opened for viewing offers no lookup; to the callers this looks like a cancelled
        // one.
        if (request() == data::ViewRecord)
            return false;
        session().thread().GLOBALREQUEST = data::SelectRecord;
        // Cleared first, so that a completed response left by an earlier procedure is not taken
        // for a choice made now.
        session().thread().GLOBALRESPONSE = 0;
        registry_.call(procedure, session(), environment());
        return session().thread().GLOBALRESPONSE == data::RequestCompleted;
    }

    // Takes the typed or looked-up period and reloads. A period on file is accepted as it is,
    // while an unknown one opens the lookup by itself. Blank or non-numeric text becomes 0,
    // because toUInt() returns 0 when it cannot convert; 0 without a lookup skips the check and
    // goes straight to load().
    void settlePeriod(bool lookup)
    {
        auto* entry = control<QLineEdit>("?FPTO");
        module_.FPTo = static_cast<std::uint16_t>(entry->text().trimmed().toUInt());
        if (module_.FPTo != 0 || lookup) {
            data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
            periods.clear();
            periods.rec().FiscalPeriod = module_.FPTo;
            const bool known = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0;
            // With lookup true, a known period and a cancelled browse, neither branch below acts:
            // the typed period stays and the window reloads. With an unknown period the same
            // cancel leads to the early return.
            if (lookup || !known) {
                if (pick(areas::BrowseGLFiscalName))
                    module_.FPTo = periods.rec().FiscalPeriod;
                else if (!known) {
                    entry->setFocus();
                    return;
                }
            }
        }
        // Written back because the lookup may have replaced the typed period.
        entry->setText(QString::number(module_.FPTo));
        load(true);
    }

    // Follows the same steps as settlePeriod(), against GLMASTER. A blank account without a lookup
    // skips the check. clip() takes the trailing blanks off both the typed and the chosen number,
    // so the module holds it in one form.
    void settleAccount(bool lookup)
    {
        auto* entry = control<QLineEdit>("?DETAILACCOUNT");
        module_.DetailAccount = clip(entry->text().toStdString());
        if (!module_.DetailAccount.empty() || lookup) {
            data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session());
            accounts.clear();
            accounts.rec().AccountNumber = module_.DetailAccount;
            const bool known = accounts.tryFetch(data::GLMASTER::KeyAccount) == 0;
            if (lookup || !known) {
                if (pick(areas::BrowseGLMasterName))
                    module_.DetailAccount = clip(accounts.rec().AccountNumber.str());
                else if (!known) {
                    // The account is not on file and none was chosen, so the focus goes back to
                    // the entry and the list is not reloaded.
                    entry->setFocus();
                    return;
                }
            }
        }
        entry->setText(QString::fromStdString(module_.DetailAccount));
        load(true);
    }

    // Brings the ledger record of the highlighted row into the session's GLTRANS buffer, where the
    // procedures called next look for it. The list's row number is used as an index into rows_, so
    // the two must keep the same order. The answer is false with no row highlighted or no record
    // found.
    bool highlightedLine()
    {
        const int row = list_->currentRow();
        if (row < 0)
            return false;
        return fetchLedgerLine(session(), rows_.entries()[static_cast<std::size_t>(row)].recordId);
    }

    // Reached from the button and by activating a row. It asks for a change, so it does nothing in
    // a window opened for viewing.
    void viewHighlighted()
    {
        if (request() == data::ViewRecord || !highlightedLine())
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
        // The transaction may have been changed in that window, so lines and balances are read
        // again.
        load(true);
    }

    // Unlike viewHighlighted() this also works in a window opened for viewing, and it does not
    // reload afterwards.
    void summaryOfHighlighted()
    {
        if (!highlightedLine())
            return;
        openLedgerLineJournal(session(), environment(), registry_);
    }

    // Owned outside the window and written by it, so it must outlive the window.
    GLDrillDownModule& module_;
    const fw::ProcedureRegistry& registry_;
    // Not owned here: the frame is its Qt parent and deletes it.
    QTableView* view_ = nullptr;
    // Declared before list_, which refers to it; members are destroyed in reverse order, so the
    // list goes first.
    Queue<GLDetailRow> rows_;
    std::unique_ptr<fw::BrowseQueue<GLDetailRow>> list_;
    fw::SortHeaderClass sortHeader_;
    std::string order_; // the header order in force; blank: the list's own order
    std::unique_ptr<ListLayoutKeeper> layout_;
};

} // namespace gl_detail_window_detail

// The window exists only for this call, but the account, period and period text it wrote into
// module remain for the caller.
void OVGLDetail(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                const fw::ProcedureRegistry& registry)
{
    gl_detail_window_detail::GLDetailWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
