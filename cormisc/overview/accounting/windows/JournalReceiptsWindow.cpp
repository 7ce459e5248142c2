// OVBrowseARRcpt, the receipts that one cash-receipts line deposited.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/JournalReceipts.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Queue.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace corlane::cormisc {

namespace journal_receipts_window_detail {

// Shows the receipts in a list that is filled once, in the constructor, from the ledger line the
// session's GLTRANS record stands on. The rows are not read again while the window is open. The
// View button and activating a row both end in viewHighlighted(), which turns the list position
// back into a receipt number.
class JournalReceiptsWindow : public CormiscWindow {
public:
    JournalReceiptsWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBrowseARRcptName), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?Close");
        setHelpTopic("BrowseARRcpt");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_view_receipt");
        // The caller must have put the GLTRANS record on the wanted line before the window is
        // made. Only its fiscal period and record number are used to find the receipts.
        const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
        std::vector<JournalReceipt> loaded;
        // Any result other than 0 skips the loop, so the window still opens, with an empty list.
        if (loadJournalReceipts(session, static_cast<std::uint16_t>(line.FiscalPeriod.toInt()), line.RecordID,
                                loaded) == 0)
            for (const JournalReceipt& receipt : loaded) {
                receipts_.buffer = receipt;
                receipts_.add();
            }
        // Makes list_ and layout_, which open() and kill() use without a null check.
        buildWindow();
        onAccepted("?View", [this] { viewHighlighted(); });
        onAccepted("?Close", [this] { close(data::RequestCompleted); });
        onAccepted("?Help", [this] { openHelp(); });
    }

protected:
    void open() override
    {
        // The list must be open before restore(), which takes the list's format at that moment as
        // the designed one.
        list_->open();
        layout_->restore();
    }

    void kill() override
    {
        // The column layout is read from the list before the base class ends the window.
        layout_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Receipts Associated With Selected Journal"));
        auto* view = new QTableView(&frame);
        setEquate(*view, "?List");
        using Row = JournalReceipt;
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view, receipts_);
        // Registers the reader of a value and the column that shows it under one name, so the two
        // cannot drift apart. The text between the tildes is the column's header, and
        // listLayoutFits() compares those headers: rewording one here, or adding a column, makes
        // layouts that users have already kept stop fitting.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        // The mark has an empty header, as has the attachment mark after it. The "V" is explained
        // by the label below the list.
        add("LOC:VoidMark", [](const Row& r) { return data::FieldValue(std::string(r.voided ? "V" : "")); },
            "10L(2)*~~@s1@");
        add("LOC:Attachments", [](const Row& r) { return data::FieldValue(std::string(r.attachments ? "A" : "")); },
            "10L(2)*~~@s1@");
        add("ARR:ReceiptNumber", [](const Row& r) { return data::FieldValue(std::int64_t(r.receiptNumber)); },
            "40R(2)|M*~Receipt #~C(0)@n_10@");
        add("ARR:RECEIPTDATE", [](const Row& r) { return data::FieldValue(std::int64_t(r.date)); },
            "38R(2)|M*~Date~C(0)@d01b@");
        add("ARR:AMOUNT", [](const Row& r) { return data::FieldValue(r.amount); }, "62R(2)|M*~Amount~C(0)@n-21.2b@");
        add("ARR:CHECKNUMBER", [](const Row& r) { return data::FieldValue(r.checkNumber); },
            "60L(2)|M*~Check Number~@s15@");
        add("ARR:CUSTOMERID", [](const Row& r) { return data::FieldValue(std::int64_t(r.customerId)); },
            "33R(2)|M*~Customer~C(0)@n_6b@");
        add("ARC:CustomerName", [](const Row& r) { return data::FieldValue(r.customerName); }, "79L(2)|M*~Name~@s50@");
        add("ARR:JOBID", [](const Row& r) { return data::FieldValue(r.jobId); }, "40L(2)|M*~Job ID~@s10@");
        add("JCH:JobName", [](const Row& r) { return data::FieldValue(r.jobName); }, "200L(2)|M*~Job Name~@s50@");
        list_->onActivated([this] { viewHighlighted(); });
        // Needs list_, of which it keeps a reference, and must itself exist before the reset
        // button is made further down.
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *list_, OVBrowseARRcptName);
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        list_->setRecordCountControl(*count);
        auto* below = new QHBoxLayout;
        below->addWidget(count);
        below->addWidget(new QLabel(QStringLiteral("V  Receipt has been Voided"), &frame));
        below->addStretch(1);
        below->addWidget(layout_->makeResetButton(frame));
        below->addWidget(makeButton(frame, "?View", "&View", "", ""));
        below->addWidget(makeButton(frame, "?Help", "Help", "", ""));
        QPushButton* closeButton = makeButton(frame, "?Close", "&Close", "", "");
        closeButton->setDefault(true); // F10 presses it
        below->addWidget(closeButton);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view, 1);
        layout->addLayout(below);
        frame.resize(760, 360);
    }

    void viewHighlighted()
    {
        // A negative row means that nothing is highlighted, for instance in an empty list. A
        // window opened with ViewRecord does not go on to the receipt's own window.
        const int row = list_->currentRow();
        if (request() == data::ViewRecord || row < 0)
            return;
        data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session());
        // Values left in the shared ARRCPT record are cleared before the key field is set.
        receipts.clear();
        receipts.rec().ReceiptNumber = receipts_.entries()[static_cast<std::size_t>(row)].receiptNumber;
        // A receipt that can no longer be fetched by its number ends the action without a message.
        if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        // The call passes no receipt number: the receipt fetched above is in the session's ARRCPT
        // record, and the mode is in GLOBALREQUEST. Nothing opens when no procedure is registered
        // under this name.
        if (registry_.find("OVViewARRcpt") != nullptr)
            registry_.call("OVViewARRcpt", session(), environment());
    }

    const fw::ProcedureRegistry& registry_;
    // Row numbers of the list are used as indexes into this queue, so both must keep the same
    // order. It is declared before list_ and layout_ because members are destroyed in reverse:
    // first the keeper, then the list it refers to, then the rows.
    Queue<JournalReceipt> receipts_;
    std::unique_ptr<fw::BrowseQueue<JournalReceipt>> list_;
    std::unique_ptr<ListLayoutKeeper> layout_;
};

} // namespace journal_receipts_window_detail

// Expects the session's GLTRANS record to stand on the cash-receipts line. The window lives only
// for this call, so the registry it refers to outlasts it.
void OVBrowseARRcpt(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    journal_receipts_window_detail::JournalReceiptsWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
