/*
 * Lists the receipts of the job in JOBFIELD under a header naming the job and its customer, and
 * sorts them in memory when a column header is clicked. open() reads the header first, which also
 * composes the title for the send-to output, and then the receipts. The rows stay in rows_, which
 * sortBy() reorders and shows again without another read. A missing job or customer, or a failed
 * receipt read, does not keep the window from opening.
 */
#include "cormisc/overview/receivables/windows/OVBrowseARRcptByJob.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/receivables/JobReceiptRows.h"
#include "framework/BrowseList.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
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

namespace ov_browse_ar_rcpt_by_job_detail {

using Row = ReceiptByJobRow;

class JobReceiptsWindow : public CormiscWindow {
public:
    // The job ID is copied and trimmed here, and both the header and the receipt read use this
    // copy.
    JobReceiptsWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, OVBrowseARRcptByJobName), jobId_(clip(session.globals().JOBFIELD.str()))
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_view_receipt");
        buildWindow();
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        // sendToTitle_ is still empty when this is connected. The handler reads it through this at
        // the press, by which time readHeader() has filled it.
        onAccepted("?SENDTO", [this] { sendListTo(*this, *view_, sendToTitle_, "AR Receipts by Job"); });
    }

protected:
    void open() override
    {
        readHeader();
        std::vector<Row> rows;
        listJobReceipts(session(), jobId_, rows); // a failed read keeps the rows read so far
        // Kept beyond this call because a header click sorts these same rows; the first display is
        // in the order the read delivered them.
        rows_ = rows;
        list_->show(rows_, false);
        list_->open();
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
        frame.setWindowTitle(QStringLiteral("Receipts"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?LIST2");
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVBrowseARRcptByJob");
        OverviewRowList<Row>& l = *list_;
        // Column order is a contract here: 0 and 1 must be the two flags that become icons, and 2
        // to 5 must be number, date, amount and check, the order in which sortBy() passes them to
        // the sort.
        l.add("RQVOIDED", [](const Row& r) { return data::FieldValue(std::int64_t(r.voided ? 1 : 0)); }, "12L(2)|MI@n3b@");
        l.add("RQATTACHMENTS", [](const Row& r) { return data::FieldValue(std::int64_t(r.attachments ? 1 : 0)); },
              "12R(2)|MI@n3b@");
        l.add("RQNUMBER", [](const Row& r) { return data::FieldValue(std::int64_t(r.number)); },
              "39R(2)|M~Receipt #~C(0)@n_13b@");
        l.add("RQDATE", [](const Row& r) { return data::FieldValue(std::int64_t(r.date)); }, "39R(2)|M~Date~C(0)@d1b@");
        l.add("RQAMOUNT", [](const Row& r) { return data::FieldValue(r.amount); }, "62R(2)|M~Amount~C(0)@n-19.2@");
        l.add("RQCHECK", [](const Row& r) { return data::FieldValue(r.check); }, "60L(2)|M~Check Number~@s15@");
        // Turns the 1 or 0 in the first two columns into an icon; a row too short to hold both is
        // left alone.
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            if (row.values.size() < 2 || row.cells.size() < 2)
                return;
            row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~void.ico" : "~Checkoff.ico";
            row.cells[1].icon = data::toWhole(row.values[1]) == 1 ? "~attach.ico" : "~Checkoff.ico";
        });
        l.browse().onHeaderPressed([this](int column, int pressMode) { sortBy(column, pressMode); });
        // No button depends on a row here, as a receipt cannot be opened from this window.
        l.setRowButtons({}, "?SENDTO");

        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        l.browse().setRecordCountControl(*count);
        // Makes an empty label under a given name; readHeader() later finds it by that name to set
        // its text. The frame is the parent and deletes it.
        const auto value = [&](const char* equate) {
            auto* label = new QLabel(&frame);
            setEquate(*label, equate);
            return label;
        };
        auto* header = new QHBoxLayout;
        header->addWidget(new QLabel(QStringLiteral("Job"), &frame));
        header->addWidget(value("?JOBFIELD"));
        header->addWidget(value("?JOBNAME"));
        header->addStretch(1);
        header->addWidget(new QLabel(QStringLiteral("Customer"), &frame));
        header->addWidget(value("?CUSTOMERNUMBER"));
        header->addWidget(value("?CUSTOMERNAME"));

        auto* below = new QHBoxLayout;
        below->addWidget(count);
        below->addWidget(makeSendToButton(frame, "?SENDTO"));
        below->addWidget(l.layout().makeResetButton(frame));
        below->addWidget(new QLabel(QStringLiteral("Receipt has been Voided"), &frame));
        below->addStretch(1);
        below->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        below->addWidget(close);
        below->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(header);
        layout->addWidget(view_, 1);
        layout->addLayout(below);
        frame.resize(560, 400);
    }

    // Call this straight after the failed fetch, before other table work can replace the session's
    // error text. The text passed in starts with a blank, which separates it from the trimmed
    // error.
    void tellMissing(const std::string& what)
    {
        Message failed;
        failed.text = clip(session().errorText()) + what;
        failed.icon = MessageIcon::Exclamation;
        session().context().messages().ask(failed);
    }

    // The job and its customer; a missing one is told and the window opens all the same.
    void readHeader()
    {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = jobId_;
        std::string jobName;
        // Stays 0 when the job is missing. The customer is looked up all the same, so if no
        // customer 0 exists either, the user gets two messages, one for each record.
        std::uint32_t customerId = 0;
        if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0) {
            tellMissing(" Getting JCHeader Record");
        } else {
            // Just the first 35 characters are used, so a 40 character job name loses its last 5;
            // the customer name below is cut at 30.
            jobName = clip(sub(jobs.rec().JobName.str(), 1, 35));
            customerId = static_cast<std::uint32_t>(jobs.rec().CustomerNumber);
        }
        data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session());
        customers.clear();
        customers.rec().CUSTOMERID = customerId;
        std::string customerName;
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
            tellMissing(" Getting ARCust Record");
        else
            customerName = clip(sub(customers.rec().CustomerName.str(), 1, 30));
        control<QLabel>("?JOBFIELD")->setText(QString::fromStdString(jobId_));
        control<QLabel>("?JOBNAME")->setText(QString::fromStdString(jobName));
        control<QLabel>("?CUSTOMERNUMBER")->setText(QString::number(customerId));
        control<QLabel>("?CUSTOMERNAME")->setText(QString::fromStdString(customerName));
        // Composed even when a lookup failed, with an empty name in that place. Job 1204 "School
        // Roof" of customer 17 "City Works" gives "Receipts for Job (1204) School Roof, Customer
        // (17) City Works".
        sendToTitle_ = "Receipts for Job (" + jobId_ + ") " + jobName + ", Customer (" + std::to_string(customerId) +
                       ") " + customerName;
    }

    // Columns 3 to 6 sort, marking their header; Shift and a click put the receipt order back.
    void sortBy(int column, int pressMode)
    {
        // Shift is tested before the column, so a Shift click on an icon column also restores the
        // order, while a plain click there does nothing.
        if (pressMode == fw::ShiftPress)
            sort_.reset();
        else if (column >= 2 && column <= 5)
            sort_.click(column - 2);
        else
            return;
        // Needed after a reset as well: rows_ is reordered in place, so dropping the sort choice
        // would not by itself bring back the receipt order.
        sort_.sort(rows_);
        // All four headers are written each time, so the mark on the previously sorted column goes
        // away. Index 2 goes back to list column 4, the reverse of the shift above.
        for (int i = 0; i < 4; ++i)
            list_->browse().setColumnHeader(2 + i, sort_.headers()[static_cast<std::size_t>(i)]);
        list_->show(rows_, true);
    }

    std::string jobId_;
    std::string sendToTitle_;
    // The window's own copy of the receipts, filled in open() and reordered by sortBy().
    std::vector<Row> rows_;
    // Lives as long as the window, so each click builds on the state the previous one left.
    JobReceiptSort sort_;
    QTableView* view_ = nullptr;
    // Refers to view_, which the dialog owns, and is destroyed before the CormiscWindow base.
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace ov_browse_ar_rcpt_by_job_detail

// JOBFIELD must hold the job before this is called, as the window's constructor reads it at once.
void OVBrowseARRcptByJob(data::Session& session, fw::WindowEnvironment& environment)
{
    ov_browse_ar_rcpt_by_job_detail::JobReceiptsWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
