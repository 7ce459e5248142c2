/*
 * Lists the suspect general-ledger lines held in the accounting module's TroubleQueue and lets the
 * user tag, clear, view, print or send them on. Init opens GLTRANS and builds the list, open fills
 * it, and kill writes the marks back. The visible rows are copies, each remembering its entry's
 * index in the queue; tagging and clearing change the queue itself, and fill() then rebuilds the
 * rows. The queue's order must therefore not change between a fill and the next action on a row.
 */
#include "cormisc/overview/accounting/windows/TroubleQueueWindow.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/TroubleQueueMarks.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace trouble_queue_window_detail {

// A row of the list: the entry's place in the queue, its values and its mark icon.
struct TroubleListRow {
    // An index into module_.TroubleQueue, not the position on screen. The two differ as soon as
    // some entries are left out of the list.
    std::size_t entry = 0;
    // A copy taken when the row was built; a change to the queue entry shows only after the next
    // fill().
    SuspectTransaction values;
    int icon = 1; // mark + 1: "~Checkoff.ico", "~Checkon.ico", "~OKBox.ico"
};

class TroubleQueueWindow : public CormiscWindow {
public:
    // Creates the controls only. The list and the handlers wait for init(), and the rows for
    // open().
    TroubleQueueWindow(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module,
                       const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, BrowseTroubleQueueName), module_(module), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Accounting_Overview.htm#ov_suspect_gl_transactions_screen");
        buildWindow();
    }

protected:
    // Any level but Benign from the base class is passed on at once. If GLTRANS cannot be opened,
    // Notify is returned before the list is built or a handler attached.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (session().manager(data::GLTRANS::def()).open() != 0)
            return fw::Level::Notify;
        // Comes before the handlers because nearly all of them work through list_, which is empty
        // until this call.
        buildList();
        // No state is kept for the check box: fill() reads it afresh each time.
        onAccepted("?SHOWCLEARED", [this] { fill(); });
        onAccepted("?TAG", [this] { tag(); });
        onAccepted("?CLEAR", [this] { clearTagged(); });
        onAccepted("?VIEWBUTTON", [this] { view(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?SENDTO", [this] { sendListTo(*this, *view_, "Suspect GL Transactions", "Suspect Transaction List"); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        return fw::Level::Benign;
    }

    // The base class opens the window first, then the first fill() opens the list in it.
    void open() override
    {
        CormiscWindow::open();
        fill();
    }

    // The marks are kept in the lines as the window closes, however it closes.
    void kill() override
    {
        // Runs ahead of the base class cleanup, while the window is still fully set up.
        SaveSuspectMarks(session(), module_.TroubleQueue);
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle("Suspect GL Transactions");
        auto* view = new QTableView(&frame);
        setEquate(*view, "?LIST1");
        // Kept as a member because buildList() attaches the browse to it later, in init().
        view_ = view;
        auto* showCleared = new QCheckBox("Show Cleared Transactions", &frame);
        setEquate(*showCleared, "?SHOWCLEARED");
        auto* legend = new QGroupBox("  Legend of Problem Types", &frame);
        auto* lines = new QGridLayout(legend);
        lines->addWidget(new QLabel("Type", legend), 0, 0);
        lines->addWidget(new QLabel("Description", legend), 0, 1);
        // The type number doubles as the grid row, since row 0 holds the headings: type 3 lands in
        // row 3.
        for (int type = 1; type <= 4; ++type) {
            lines->addWidget(new QLabel(QString::number(type), legend), type, 0);
            lines->addWidget(new QLabel(suspectTypeLegend(type), legend), type, 1);
        }
        auto* buttons = new QHBoxLayout;
        QPushButton* sendTo = makeButton(frame, "?SENDTO", "", "Send List Contents To...", "");
        setIconImage(*sendTo, "sendto.ico");
        buttons->addWidget(sendTo);
        QPushButton* print = makeButton(frame, "?PRINT", "Print List", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?CLEAR", "Set Tagged Transactions to CLEARED", "", ""));
        buttons->addWidget(makeButton(frame, "?TAG", "Tag/Untag", "", ""));
        buttons->addWidget(makeButton(frame, "?VIEWBUTTON", "&View Transaction", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        QPushButton* close = makeButton(frame, "?CANCEL", "&Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view, 1);
        layout->addWidget(showCleared);
        layout->addWidget(legend);
        layout->addLayout(buttons);
        frame.resize(860, 480);
    }

    // Ties the table view to rows_. Fields are registered first, each with a function that reads
    // its value from a row, and the columns then refer to them by name, so a renamed field must be
    // changed in both places. Whole numbers are widened to 64 bits for FieldValue.
    void buildList()
    {
        list_ = std::make_unique<fw::BrowseQueue<TroubleListRow>>(*this, *view_, rows_);
        using Row = TroubleListRow;
        using data::FieldValue;
        list_->addField("TQ:Icon", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.icon)); });
        list_->addField("TQ:Type", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.values.type)); });
        list_->addField("TQ:RecordID", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.values.recordId)); });
        list_->addField("TQ:Date", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.values.date)); });
        list_->addField("TQ:FPLabel", [](const Row& r) { return FieldValue(r.values.periodLabel); });
        list_->addField("TQ:JournalID", [](const Row& r) { return FieldValue(r.values.journalId); });
        list_->addField("TQ:JournalNo", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.values.journalNo)); });
        list_->addField("TQ:LineNo", [](const Row& r) { return FieldValue(static_cast<std::int64_t>(r.values.lineNo)); });
        list_->addField("TQ:Amount", [](const Row& r) { return FieldValue(r.values.amount); });
        list_->addField("TQ:Account", [](const Row& r) { return FieldValue(r.values.account); });
        list_->addField("TQ:Subsidiary", [](const Row& r) { return FieldValue(r.values.subsidiary); });
        list_->addColumn("TQ:Icon", "10L(20)|J@n1b@");
        list_->addColumn("TQ:Type", "25R(1)|~Type~L(2)@n3@");
        list_->addColumn("TQ:RecordID", "31R(1)|~Rec #~L(2)@n_13@");
        list_->addColumn("TQ:Date", "36R(1)|~Date~L(2)@d01@");
        list_->addColumn("TQ:FPLabel", "32L(2)|~FP~@s8@");
        list_->addColumn("TQ:JournalID", "19L(2)~ID~@s3@");
        list_->addColumn("TQ:JournalNo", "32R(1)~Number~L(2)@n_6@");
        list_->addColumn("TQ:LineNo", "24R(1)|~Line~L(2)@n_6@");
        list_->addColumn("TQ:Amount", "63R(2)|~Amount~L(2)@n-19.2@");
        list_->addColumn("TQ:Account", "49L(2)|~GL Account~@s12@");
        list_->addColumn("TQ:Subsidiary", "96L(2)|~Subsidiary~@s24@");
        // Activating a row does the same as the Tag/Untag button.
        list_->onActivated([this] { tag(); });
    }

    // A check box that can't be found counts as not ticked.
    bool showCleared() const
    {
        auto* box = control<QCheckBox>("?SHOWCLEARED");
        return box != nullptr && box->isChecked();
    }

    // Rebuilds the rows from the queue. If troubleQueueRows() answers 0 and 2, the list gets two
    // rows whose entries are 0 and 2. Call it after anything that changes the queue or the check
    // box.
    void fill()
    {
        rows_.free();
        for (std::size_t at : troubleQueueRows(module_.TroubleQueue, showCleared())) {
            // Entry 2 with mark 1 becomes a row with entry 2 and icon 2.
            rows_.buffer = {at, module_.TroubleQueue[at], module_.TroubleQueue[at].mark + 1};
            rows_.add();
        }
        // The list is opened once, on the first fill; later ones only reset it to the new rows.
        if (listOpened_) {
            list_->resetFromView();
            return;
        }
        list_->open();
        listOpened_ = true;
    }

    // Goes from the highlighted row to the entry in the module's queue, so callers change the real
    // entry and not the row's copy. With list row 1 holding entry 4, it answers TroubleQueue[4].
    // The result is null when nothing is highlighted or the row is out of range.
    SuspectTransaction* highlighted()
    {
        const int row = list_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= rows_.records())
            return nullptr;
        return &module_.TroubleQueue[rows_.entries()[static_cast<std::size_t>(row)].entry];
    }

    void tag()
    {
        SuspectTransaction* entry = highlighted();
        if (entry == nullptr) {
            Message none;
            none.text = "Please highlight a transaction for tagging.";
            none.caption = "No Transaction Highlighted";
            none.icon = MessageIcon::Exclamation;
            session().context().messages().ask(none);
            return;
        }
        // Changes the queue entry, which leaves the row's icon out of date until the refresh that
        // follows.
        toggleSuspectTag(session(), *entry);
        refreshKeepingRow();
    }

    // Works on the whole queue, whatever row is highlighted, and then asks again which entries to
    // show.
    void clearTagged()
    {
        clearTaggedSuspects(session(), module_.TroubleQueue);
        fill();
    }

    // The row number is read before fill() resets the list. It is the position that is kept, not
    // the entry: if row 4 was current and only four rows remain, numbered 0 to 3, none is selected
    // here.
    void refreshKeepingRow()
    {
        const int row = list_->currentRow();
        fill();
        if (row >= 0 && row < list_->rowCount())
            list_->selectRow(row);
    }

    // Loads the highlighted line into the GLTRANS buffer, where OVViewTransaction picks it up.
    // Without a highlight or a readable record nothing opens.
    void view()
    {
        SuspectTransaction* entry = highlighted();
        if (entry == nullptr)
            return;
        data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session());
        lines.clear();
        lines.rec().RecordID = entry->recordId;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return;
        session().thread().GLOBALREQUEST = 2;
        if (registry_.find("OVViewTransaction") != nullptr)
            registry_.call("OVViewTransaction", session(), environment());
        // The viewer has its own Close All button, so the global is checked once it returns and
        // this window closes along with the rest.
        if (session().globals().CLOSEALL == 1)
            requestClose();
    }

    void print()
    {
        if (registry_.find("PrintTroubleQueue") != nullptr)
            registry_.call("PrintTroubleQueue", session(), environment());
        // Runs even if no print procedure is registered.
        restorePrintPreview(session());
    }

    // The module owns the queue; through this reference tags outlive the window.
    AccountingOverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    QTableView* view_ = nullptr;
    Queue<TroubleListRow> rows_;
    // Refers to rows_, and being declared after it, is destroyed before it.
    std::unique_ptr<fw::BrowseQueue<TroubleListRow>> list_;
    bool listOpened_ = false;
};

} // namespace trouble_queue_window_detail

void BrowseTroubleQueue(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module,
                        const fw::ProcedureRegistry& registry)
{
    trouble_queue_window_detail::TroubleQueueWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
