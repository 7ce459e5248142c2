// OVBrowseJCCOH, "Change Orders": the change orders of one job, coloured by status, with the
// totals by status under the list.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOH.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace change_order_list_window_detail {

using Row = data::JCCOH::Record;

// Keeps its own copy of the job's change orders in rows_ and reads it again whenever the form
// opened from it returns, so that list, colours and totals follow what was changed there.
class ChangeOrderListWindow : public CormiscWindow {
public:
    // JOBFIELD must hold the job's ID at this moment. It has to be copied, because the change
    // order form puts "JCCOH" into the same global when its notes are opened, and the next
    // readList() would then look for a job of that name.
    ChangeOrderListWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBrowseJCCOHName), registry_(registry),
          jobId_(clip(session.globals().JOBFIELD.str()))
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpTopic("OVBrowseJCCOH");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_change_order_screen");
        buildWindow();
        onAccepted("?CHANGE", [this] { viewHighlighted(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        // When the list was opened to select a change order, Close means that none was chosen and
        // answers as cancelled. Otherwise it is the normal way out and answers as completed.
        onAccepted("?CLOSE", [this] {
            close(request() == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
        });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    void open() override
    {
        if (session().globals().CloseAllHidden == 1)
            control("?CLOSEALL")->hide();
        readList();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Change Orders"));
        auto* view = new QTableView(&frame);
        setEquate(*view, "?BROWSE:1");
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view, rows_);
        // Registers a field and its column under one name, so the two cannot drift apart. The
        // reader is taken as auto because each lambda passed in has a type of its own.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        add("JCCOH:CHANGEORDERID", [](const Row& r) { return data::FieldValue(r.CHANGEORDERID.str()); },
            "60L(2)|M~Change Order~@s10@");
        add("JCCOH:DESCRIPTION", [](const Row& r) { return data::FieldValue(r.DESCRIPTION.str()); },
            "120L(2)|M~~@s30@");
        // The date travels as its integer day number and the picture turns it into text. The b at
        // the end of @d1b leaves the cell blank for a zero date.
        add("JCCOH:ORIGINATIONDATE", [](const Row& r) { return data::FieldValue(std::int64_t(r.ORIGINATIONDATE)); },
            "44R(2)|M~Date~C(0)@d1b@");
        add("JCCOH:Status", [](const Row& r) { return data::FieldValue(r.Status.str()); }, "52L(2)|M~Status~@s8@");
        add("JCCOH:APPROVEDAMT", [](const Row& r) { return data::FieldValue(Decimal(r.APPROVEDAMT)); },
            "84R(2)|M~Contract Change~C(0)@n-19.2@");
        add("JCCOH:BUDGETAMT", [](const Row& r) { return data::FieldValue(Decimal(r.BUDGETAMT)); },
            "84R(2)|M~Budget Change~C(0)@n-19.2@");
        // The index can be looked up only after the status field has been added above. It is
        // captured by value, because the callback runs long after this function has returned.
        const int statusField = list_->fieldIndex("JCCOH:Status");
        // Runs for a row of the browse and colours the whole of it by the status text, not just
        // the status cell. Both the normal and the selected foreground are set, so the colour
        // still shows when the row is highlighted.
        list_->setQueueRecord([statusField](fw::BrowseRow& row) {
            const ChangeOrderStatusColours colours =
                changeOrderStatusColours(data::toText(row.values[static_cast<std::size_t>(statusField)]));
            for (fw::BrowseCellStyle& cell : row.cells) {
                cell.foreground = colours.text;
                cell.selectedForeground = colours.selectedText;
            }
        });
        list_->model().setGreenBar(session().globals().GLO_LISTBOXGREENBAR);
        // Activating a row does the same as the ?CHANGE button.
        list_->onActivated([this] { viewHighlighted(); });
        count_ = new QLabel(&frame);
        setEquate(*count_, "?LOC:RECORDCOUNTDISPLAY");
        count_->setVisible(session().globals().GLO_RECORDCOUNTS == 1);

        auto* totals = new QGridLayout;
        // Places an empty figure in the totals grid for showTotals() to fill by equate. Column 1
        // holds the contract changes and column 2 the budget changes.
        const auto figure = [&](const char* equate, int row, int column) {
            auto* label = new QLabel(&frame);
            setEquate(*label, equate);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(110);
            totals->addWidget(label, row, column);
        };
        // The position in this array is the grid row, so the order must agree with the rows given
        // to figure() below. Internal change orders, row 0, have a budget figure only, and their
        // contract column stays empty.
        const char* prompts[] = {"Total Internal", "Total Approved", "Total Pending", "Total Rejected", "Grand Total"};
        for (int row = 0; row < 5; ++row)
            totals->addWidget(new QLabel(QString::fromUtf8(prompts[row]), &frame), row, 0);
        figure("?APPROVEDCONTRACTCHANGES", 1, 1);
        figure("?PENDINGCONTRACTCHANGES", 2, 1);
        figure("?REJECTEDCONTRACTCHANGES", 3, 1);
        figure("?TOTALCONTRACTCHANGES", 4, 1);
        figure("?INTERNALBUDGETCHANGES", 0, 2);
        figure("?APPROVEDBUDGETCHANGES", 1, 2);
        figure("?PENDINGBUDGETCHANGES", 2, 2);
        figure("?REJECTEDBUDGETCHANGES", 3, 2);
        figure("?TOTALBUDGETCHANGES", 4, 2);
        totals->addWidget(new QLabel(QStringLiteral("Total Number of Change Orders:"), &frame), 5, 0);
        figure("?NUMBEROFCHANGEORDERS", 5, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(count_);
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CHANGE", "&View Change Order", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* closeButton = makeButton(frame, "?CLOSE", "Close", "", "");
        closeButton->setDefault(true); // F10 presses it
        buttons->addWidget(closeButton);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view, 1);
        layout->addLayout(totals);
        layout->addLayout(buttons);
        frame.resize(720, 420);
    }

    // Reads the job's change orders and their totals again; a failed read keeps what is shown.
    void readList()
    {
        // The rows are read into a local vector, so rows_ is not emptied until the read has
        // answered 0.
        std::vector<Row> read;
        if (readJobChangeOrders(session(), jobId_, read, totals_) == 0) {
            rows_.free();
            for (const Row& row : read) {
                rows_.buffer = row;
                rows_.add();
            }
        }
        // Runs on the later reads as well as the first, so that the view takes up the refilled
        // queue.
        list_->open();
        showTotals();
    }

    void showTotals()
    {
        const auto show = [this](const char* equate, const Decimal& value) {
            if (auto* label = qobject_cast<QLabel*>(control(equate)))
                label->setText(QString::fromStdString(format(value, "@n-19.2")));
        };
        show("?INTERNALBUDGETCHANGES", totals_.internalBudget);
        show("?APPROVEDCONTRACTCHANGES", totals_.approvedContract);
        show("?APPROVEDBUDGETCHANGES", totals_.approvedBudget);
        show("?PENDINGCONTRACTCHANGES", totals_.pendingContract);
        show("?PENDINGBUDGETCHANGES", totals_.pendingBudget);
        show("?REJECTEDCONTRACTCHANGES", totals_.rejectedContract);
        show("?REJECTEDBUDGETCHANGES", totals_.rejectedBudget);
        show("?TOTALCONTRACTCHANGES", totals_.totalContract);
        show("?TOTALBUDGETCHANGES", totals_.totalBudget);
        // The number of change orders is a plain count, so it is shown without the two decimals
        // the amounts get. The record count text is made from the same number.
        if (auto* label = qobject_cast<QLabel*>(control("?NUMBEROFCHANGEORDERS")))
            label->setText(QString::number(totals_.count));
        count_->setText(QString::fromStdString(changeOrderCountText(static_cast<std::size_t>(totals_.count))));
    }

    // Opens the highlighted change order in its form. It does nothing when this window was itself
    // opened only to view, or when no row is highlighted, which currentRow() reports as a negative
    // index.
    void viewHighlighted()
    {
        const int row = list_->currentRow();
        if (request() == data::ViewRecord || row < 0)
            return;
        // The form takes its change order from the session's record when it is constructed, so the
        // row has to be copied there before the call.
        session().rec<data::JCCOH>() = rows_.entries()[static_cast<std::size_t>(row)];
        // Opens the form with its entries editable and its OK button shown. With ViewRecord it
        // would hide OK and make the entries read-only.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        if (registry_.find(OVViewChangeOrdersName) != nullptr)
            registry_.call(OVViewChangeOrdersName, session(), environment());
        // The answer left on the thread, completed or cancelled for the form, becomes this
        // window's own response.
        setResponse(session().thread().GLOBALRESPONSE);
        // Reads again even after a cancelled form. An edit can move a change order to another
        // status, which alters its colour and the totals of two groups.
        readList();
    }

    const fw::ProcedureRegistry& registry_;
    const std::string jobId_; // the job the list opened with, whatever JOBFIELD holds later
    Queue<Row> rows_;
    ChangeOrderTotals totals_;
    // Declared after rows_, so it is destroyed before the queue it was built over.
    std::unique_ptr<fw::BrowseQueue<Row>> list_;
    QLabel* count_ = nullptr;
};

} // namespace change_order_list_window_detail

// The caller puts the job's ID into JOBFIELD first, since the window takes its job from there.
void OVBrowseJCCOH(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    change_order_list_window_detail::ChangeOrderListWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
