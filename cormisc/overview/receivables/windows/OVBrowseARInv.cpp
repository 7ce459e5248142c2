/*
 * Lists the invoices of one job with the job's four totals beneath, and opens the invoice viewer
 * on the highlighted row. The job comes from the JOBFIELD global, read once at construction, so a
 * later change to that global does not move the window to another job. The constructor builds the
 * controls and connects the buttons, open() fills the list and the totals, and kill() stores the
 * list before the base class closes down. The viewer is handed its invoice through the session's
 * ARINV table and its mode through GLOBALREQUEST, after which the list is read again.
 */
#include "cormisc/overview/receivables/windows/OVBrowseARInv.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/receivables/ReceivableRules.h"
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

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

namespace ov_browse_ar_inv_detail {

using Row = data::ARINV::Record;

class JobInvoicesWindow : public CormiscWindow {
public:
    // buildWindow() runs here, so view_ and list_ are set before open() or a button handler uses
    // them. The handlers capture this and must not outlive the window.
    JobInvoicesWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBrowseARInvName), registry_(registry),
          jobId_(clip(session.globals().JOBFIELD.str()))
    {
        // The window edits nothing itself, so no control is named for OK and ?CLOSE takes the
        // cancel role.
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounts_Receivable.htm#ov_open_account_recievable_invoices");
        buildWindow();
        onAccepted("?CHANGE:2", [this] { viewHighlighted(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?SENDTO", [this] { sendListTo(*this, *view_, "Open Accounts Receivable Invoices", "AR Invoices"); });
    }

protected:
    void open() override
    {
        // The first fill passes false for reread; the refill after the viewer passes true.
        load(false);
        list_->open();
        showTotals();
    }

    void kill() override
    {
        list_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Open Accounts Receivable Invoices"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?BROWSE:1");
        view_->setToolTip(QStringLiteral("List of Open Accounts Receivable Invoices"));
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "?OVBrowseARInv");
        OverviewRowList<Row>& l = *list_;
        // Any nonzero Voided becomes 1, because the icon choice below tests for exactly 1.
        l.add("ARI:Voided", [](const Row& r) { return data::FieldValue(std::int64_t(r.Voided != 0 ? 1 : 0)); },
              "10L(2)|MI@n3b@");
        // Here just the value 1 counts: an ATTACHMENTS of 2 would give 0 and the plain icon.
        l.add("ARI:ATTACHMENTS", [](const Row& r) { return data::FieldValue(std::int64_t(r.ATTACHMENTS == 1 ? 1 : 0)); },
              "10L(2)|MI@n3b@");
        l.add("ARI:InvoiceID", [](const Row& r) { return data::FieldValue(std::int64_t(r.InvoiceID)); },
              "31R(2)|M~Rec #~L(2)@n_7@");
        l.add("ARI:InvoiceNo", [](const Row& r) { return data::FieldValue(clip(r.InvoiceNo.str())); },
              "56L(2)|M~Invoice #~@s10@");
        l.add("ARI:InvoiceDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.InvoiceDate)); },
              "45R(2)|M~Date~L(2)@d1b@");
        l.add("ARI:FPPOSTEDLABEL", [](const Row& r) { return data::FieldValue(clip(r.FPPostedLabel.str())); },
              "39L(2)|M~FP~@s5@");
        l.add("ARI:JobID", [](const Row& r) { return data::FieldValue(clip(r.JobID.str())); }, "40L(2)|M~Job ID~@s10@");
        l.add("ARI:Amount", [](const Row& r) { return data::FieldValue(r.Amount); }, "50R(2)|M~Orig. Amount~L(2)@n19.2b@");
        // Open amount and open retention are worked out from the row by the receivable rules; the
        // original figures beside them are plain fields of the record.
        l.add("OpenAmount", [](const Row& r) { return data::FieldValue(receivableOpenAmount(r)); },
              "50R(2)|M~Open Amount~L(2)@n-19.2b@");
        l.add("ARI:Retention", [](const Row& r) { return data::FieldValue(r.Retention); },
              "50R(2)|M~Orig. Retention~L(2)@n19.2b@");
        l.add("OpenRetention", [](const Row& r) { return data::FieldValue(receivableOpenRetention(r)); },
              "50R(2)|M~Open Retention~L(2)@n-19.2b@");
        // The icons go by position: values 0 and 1 are the voided and attachment columns because
        // those are added first. A column added ahead of them would shift the icons to the wrong
        // cells. A row with fewer than two values or cells is left without icons.
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            if (row.values.size() < 2 || row.cells.size() < 2)
                return;
            row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~void.ico" : "~checkoff.ico";
            row.cells[1].icon = data::toWhole(row.values[1]) == 1 ? "~attach.ico" : "~checkoff.ico";
        });
        l.browse().onActivated([this] { viewHighlighted(); });
        l.setRowButtons({"?CHANGE:2"}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");

        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        l.browse().setRecordCountControl(*count);
        auto* totals = new QHBoxLayout;
        totals->addWidget(new QLabel(QStringLiteral("Totals:"), &frame));
        // showTotals() finds these labels again by the same four names, so a name changed here
        // must change there too. They stay blank until open() fills them.
        for (const char* equate : {"?TOTALORIGAMOUNT", "?TOTALOPENAMOUNT", "?TOTALORIGRET", "?TOTALOPENRET"}) {
            auto* label = new QLabel(&frame);
            setEquate(*label, equate);
            totals->addWidget(label);
        }
        totals->addStretch(1);
        totals->addWidget(new QLabel(QStringLiteral("Invoice has been Voided"), &frame));

        auto* actions = new QHBoxLayout;
        actions->addWidget(count);
        actions->addWidget(makeSendToButton(frame, "?SENDTO"));
        actions->addWidget(l.layout().makeResetButton(frame));
        actions->addStretch(1);
        actions->addWidget(makeButton(frame, "?CHANGE:2", "&View Invoice", "", ""));
        actions->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        actions->addWidget(close);
        actions->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view_, 1);
        layout->addLayout(totals);
        layout->addLayout(actions);
        frame.resize(900, 420);
    }

    // The rows are read into a local vector and shown after a complete read, so a half-read set
    // never replaces what the user sees.
    void load(bool reread)
    {
        std::vector<Row> rows;
        if (listJobInvoices(session(), jobId_, rows) != 0)
            return; // a read that fails leaves the list as it was
        list_->show(rows, reread);
    }

    // The totals are computed for the job by their own call, not summed from the rows in the list.
    // If that call fails, the labels keep the text they had.
    void showTotals()
    {
        JobInvoiceTotals totals;
        if (computeJobInvoiceTotals(session(), jobId_, totals) != 0)
            return;
        // Each entry pairs a label name with its value and the picture that formats it; the
        // retention totals use a different picture from the amounts.
        const std::vector<std::pair<const char*, std::pair<Decimal, const char*>>> shown = {
            {"?TOTALORIGAMOUNT", {totals.originalAmount, "@n-19.2"}},
            {"?TOTALOPENAMOUNT", {totals.openAmount, "@n-19.2"}},
            {"?TOTALORIGRET", {totals.originalRetention, "@n-19.2b"}},
            {"?TOTALOPENRET", {totals.openRetention, "@n-19.2b"}}};
        for (const auto& [equate, value] : shown)
            control<QLabel>(equate)->setText(QString::fromStdString(format(value.first, value.second)));
    }

    // Reached from the View Invoice button and from activating a row, so the checks sit here and
    // not on the button. With no highlighted row nothing happens.
    void viewHighlighted()
    {
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return;
        // A window opened just for viewing does not go on to the invoice; it answers with a
        // cancelled response instead.
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        // The row in the list is a copy from the last load, so the invoice is fetched anew by its
        // ID. Clearing first keeps values of an earlier record out of the buffer. If the invoice
        // can no longer be fetched, the viewer is not called.
        data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session());
        invoices.clear();
        invoices.rec().InvoiceID = row->InvoiceID;
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
            return;
        // Set after the fetch has succeeded, so an early return leaves no change request behind
        // for another procedure.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewARInv", session(), environment());
        // The viewer may have changed the invoice, so the list is refilled. row must not be used
        // after this point, since the list has been given new rows.
        load(true);
    }

    // Held by reference: the registry must outlive the window.
    const fw::ProcedureRegistry& registry_;
    std::string jobId_;
    // The dialog is the Qt parent of the view and deletes it; list_ just refers to it. As a member
    // of this class, list_ is destroyed before the CormiscWindow base.
    QTableView* view_ = nullptr;
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace ov_browse_ar_inv_detail

// The window is a local object, so it is gone when run() has returned, and the references passed
// in need to last no longer than this call.
void OVBrowseARInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_browse_ar_inv_detail::JobInvoicesWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
