// SuperBrowseJCHeader, the superintendent's job overview: the open jobs the superintendent is
// assigned to, with their costs to date by type and the totals, the one-job overview and the
// job summary reports. "Include Inactive Jobs" keeps the assigned jobs and toggles only whether
// inactive ones are listed.

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/ErrorCodes.h"
#include "cordata/View.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/JobListRow.h"
#include "cormisc/overview/jobs/ManagerJobs.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace superintendent_job_list_detail {

using Row = JobListRow;

// Lists the jobs of the superintendent held in the session's globals and adds up their costs in
// the same pass. The constructor builds the controls and handlers, open() performs the first load,
// and the inactive-jobs box loads again with a changed condition. Viewing a job and printing hand
// control to registered procedures, passing their input through globals, the thread's request and
// the current record. While the window is open it also holds a flag in the shared drill-down
// module, set in open() and cleared in kill().
class SuperintendentJobListWindow : public CormiscWindow {
public:
    // The registry and the drill-down module are kept by reference, so both must outlive the
    // window.
    SuperintendentJobListWindow(data::Session& session, fw::WindowEnvironment& environment,
                                const fw::ProcedureRegistry& registry, GLDrillDownModule& drillDown)
        : CormiscWindow(session, environment, SuperBrowseJCHeaderName), registry_(registry), drillDown_(drillDown)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Superintendent_Job_Overview.htm");
        buildWindow();
        onAccepted("?CHANGE:GENERAL", [this] { viewJob(); });
        onAccepted("?PRINTSUMMARY", [this] { printSummary(); });
        onAccepted("?SHOWINACTIVE", [this] {
            const bool include = control<QCheckBox>("?SHOWINACTIVE")->isChecked();
            // The global carries the choice to the next list that opens, while inactive_ drives
            // this one. inactive_ has to be set before load(), which reads it.
            this->session().globals().ShowInactive = include ? 1 : 0;
            inactive_ = include;
            load(true);
        });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?TRAINING", [this] {
            PLAYTRAINING("CNSOv", this->session().globals(), this->session().context().messages(),
                         this->environment().desktop());
            // Once the training call returns, focus moves to the next control in the chain, if
            // there is one, and so leaves the training button.
            if (QWidget* next = control("?TRAINING")->nextInFocusChain())
                next->setFocus();
        });
        onAccepted("?CLOSE", [this] { close(data::RequestCompleted); });
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *view_,
                       "Superintendent Job Overview (" + clip(this->session().globals().SelectedSuperintendentName.str()) +
                           ")",
                       "Job List");
        });
    }

protected:
    // The selected superintendent's ID and name must already be in the globals: the name goes into
    // the title and the ID into the job condition.
    void open() override
    {
        const data::Globals& globals = session().globals();
        window().setWindowTitle(QString::fromStdString(clip(globals.GLO_SUPERINTENDENTTITLE.str()) + " Job Overview (" +
                                                       clip(globals.SelectedSuperintendentName.str()) + ")"));
        // The box shows what the last list that used it left; the first list holds inactive jobs too.
        control<QCheckBox>("?SHOWINACTIVE")->setChecked(globals.ShowInactive != 0);
        // Set before the first load and left standing while other windows are called from here.
        // kill() puts it back to 0.
        drillDown_.JobsFilteredByManager = 1;
        // inactive_ is still empty at this point whatever the box shows, so the condition is built
        // for a box not yet used.
        load(false);
        list_->open();
    }

    // The module outlives this window, so the flag is cleared here; otherwise it would still read
    // 1 after the list has closed.
    void kill() override
    {
        drillDown_.JobsFilteredByManager = 0;
        list_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        view_ = new QTableView(&frame);
        setEquate(*view_, "?BROWSE1");
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "SuperBrowseJCHeader");
        OverviewRowList<Row>& l = *list_;
        // The value is reduced to 1 or 0 because the row callback below picks the icon from it.
        // That callback reads position 0, so this column must stay first.
        l.add("Icon", [](const Row& r) { return data::FieldValue(std::int64_t(r.attachments == 1 ? 1 : 0)); },
              "10L(2)|MI@n3b@");
        l.add("JCH:JobID", [](const Row& r) { return data::FieldValue(r.jobId); }, "52L(2)|M~Job ID~@s10@");
        const std::pair<const char*, Decimal Row::*> amounts[] = {
            {"Labor", &Row::labor},         {"Man Hours", &Row::manHours}, {"Material", &Row::material},
            {"Subcontract", &Row::subcontract}, {"Equipment", &Row::equipment}, {"General", &Row::general},
            {"Burden", &Row::burden},       {"Total Costs", &Row::costsToDate}};
        for (const auto& [title, figure] : amounts) {
            // The title is compared as a std::string, since comparing two char pointers would test
            // addresses and not text. "Total Costs" gets width 60 and the others 46, so Labor
            // becomes "46R(2)|M~Labor~L(2)@n-19.2@".
            const std::string format = std::string(std::string(title) == "Total Costs" ? "60" : "46") + "R(2)|M~" +
                                       title + "~L(2)@n-19.2@";
            // The capture copies the member pointer under its own name, so it doesn't depend on
            // the local array.
            l.add(title, [figure = figure](const Row& r) { return data::FieldValue(r.*figure); }, format.c_str());
        }
        // Carried with the row for the colouring below, not given a header or format. It must
        // remain the last value added, because the callback takes it from the end.
        l.carry("Active", [](const Row& r) { return data::FieldValue(std::int64_t(r.state == JobListRowState::Active)); });
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            const bool active = data::toWhole(row.values.back()) == 1;
            // The loop stops before the last cell. Writing c + 1 instead of size() - 1 matters for
            // an empty row, where the unsigned subtraction would wrap to a huge count.
            for (std::size_t c = 0; c + 1 < row.cells.size(); ++c)
                if (!active) {
                    // Only jobs that are not active get their own colours, one for normal and one
                    // for selected display; active jobs keep the defaults.
                    row.cells[c].foreground = 0x008000;
                    row.cells[c].selectedForeground = 0x00FF00;
                }
            if (!row.cells.empty())
                row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~attach.ico" : "~checkoff.ico";
        });
        l.browse().onActivated([this] { viewJob(); });
        l.setRowButtons({"?CHANGE:GENERAL", "?PRINTSUMMARY"}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");

        auto* name = new QLabel(&frame);
        setEquate(*name, "?JCH:JOBNAME");
        auto* inactive = new QCheckBox(QStringLiteral("Include Inactive Jobs"), &frame);
        setEquate(*inactive, "?SHOWINACTIVE");
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* top = new QHBoxLayout;
        top->addWidget(name, 1);
        top->addWidget(inactive);
        top->addWidget(count);
        auto* totals = new QHBoxLayout;
        totals->addStretch(1);
        // These labels follow the order of the amount columns but sit in a plain row pushed to the
        // right, so they don't move with the column widths. load() fills them by equate.
        for (const char* equate : {"?TOTALLABOR", "?TOTALMANHOURS", "?TOTALMATERIALS", "?TOTALSUBCONTRACT",
                                   "?TOTALEQUIPMENT", "?TOTALGENERAL", "?TOTALBURDEN", "?GRANDTOTALCOSTS"}) {
            auto* label = new QLabel(&frame);
            setEquate(*label, equate);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            totals->addWidget(label);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeSendToButton(frame, "?SENDTO"));
        buttons->addWidget(list_->layout().makeResetButton(frame));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CHANGE:GENERAL", "&View Job", "", ""));
        QPushButton* print = makeButton(frame, "?PRINTSUMMARY", "&Print Summary Reports", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addWidget(makeTrainingButton(frame));
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(view_, 1);
        layout->addLayout(totals);
        layout->addLayout(buttons);
        frame.resize(900, 440);
    }

    // Reads all matching jobs in job ID order and replaces what is on screen only after a complete
    // read. reread is false for the first fill and true when the box changes the condition.
    void load(bool reread)
    {
        const data::Globals& globals = session().globals();
        data::Predicate condition;
        // If the condition can't be built, the method leaves before the view is opened.
        if (superintendentJobCondition(session(), globals.SelectedSuperintendentID, inactive_, condition) != 0)
            return;
        std::vector<Row> rows;
        JobListTotals totals;
        data::View view(session(), data::JCHEADER::def());
        view.setOrder(data::JCHEADER::KeyJobID);
        view.setFilter(condition);
        // This is a reference to the session's record, which each next() fills again, so every job
        // has to be turned into a row before the loop moves on.
        const data::JCHEADER::Record& job = session().rec<data::JCHEADER>();
        int code = view.open();
        // A failed open skips the loop with its code kept. Otherwise reading goes on until next()
        // answers something other than 0: with three jobs it succeeds three times and the fourth
        // call ends the loop.
        while (code == 0 && (code = view.next()) == 0) {
            rows.push_back(makeJobListRow(job));
            totals.add(rows.back());
        }
        view.close();
        // RecordNotAvailable is the normal end of the data, also when no job matched, in which
        // case the list is empty and the totals are zero. Any other code means the rows are
        // incomplete.
        if (code != data::ErrorCode::RecordNotAvailable)
            return; // a read that fails leaves the totals, the count and the list as they were
        list_->show(rows, reread);
        const std::pair<const char*, Decimal> shown[] = {
            {"?TOTALLABOR", totals.labor},           {"?TOTALMANHOURS", totals.manHours},
            {"?TOTALMATERIALS", totals.material},    {"?TOTALSUBCONTRACT", totals.subcontract},
            {"?TOTALEQUIPMENT", totals.equipment},   {"?TOTALGENERAL", totals.general},
            {"?TOTALBURDEN", totals.burden},         {"?GRANDTOTALCOSTS", totals.costsToDate}};
        for (const auto& [equate, value] : shown)
            control<QLabel>(equate)->setText(QString::fromStdString(format(value, "@n-19.2")));
        const std::size_t n = rows.size();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(changeOrderCountText(n)));
        // The empty test comes first because front() on an empty vector is undefined.
        control<QLabel>("?JCH:JOBNAME")->setText(rows.empty() ? QString() : QString::fromStdString(rows.front().jobName));
    }

    // Opens the one-job overview for the highlighted row, leaving the session's JCHEADER record on
    // that job.
    void viewJob()
    {
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return;
        // When this list was itself opened only to view, the response is set to cancelled and no
        // job is opened.
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = row->jobId;
        // The job is read afresh by its ID, so one that can no longer be read opens nothing, and
        // the request and height below stay unset.
        if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
            return;
        session().globals().JobOverviewHeight = static_cast<std::uint16_t>(window().height());
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewJCHeaderName, session(), environment());
    }

    // Asks the selector for a report letter, then prints through a temporary limits row filled for
    // this superintendent.
    void printSummary()
    {
        data::Globals& globals = session().globals();
        // The selector shows its limits button only when it finds "C" here, so "M" keeps it hidden
        // and "X" can't come back. The selector then blanks the field, so what is read afterwards
        // is its own answer.
        globals.SelectorChoice = "M";
        // Tab 2 makes the selector put the focus on "Costs by Type", which answers "A".
        globals.SelectorDefaultTab = 2;
        registry_.call(OVSummarySelectorName, session(), environment());
        const std::string letter = clip(globals.SelectorChoice.str());
        // An empty letter means the selector was cancelled, and nothing is printed.
        if (!letter.empty() && registry_.find("PRINTJOBSUMMARYSERVER") != nullptr) {
            const std::string name = clip(globals.SelectedSuperintendentName.str()).substr(0, 30);
            const std::int32_t id = globals.SelectedSuperintendentID;
            LimitsRowPrint print;
            print.reportProcedure = "PRINTJOBSUMMARYSERVER";
            // The ID of the current limits record is noted before the temporary row of the same
            // table is made.
            print.keptLimitId = session().rec<data::JCLIMITS>().LimitID;
            // The lambda captures the letter, name and ID by reference, so it may run only while
            // this method is still active.
            printThroughTemporaryLimitsRow<data::JCLIMITS>(
                session(), registry_, environment(), print, [&](data::JCLIMITS::Record& row) {
                    row.Report = "Summary Report";
                    row.ReportTitle = "Job Cost Overview";
                    row.Option386 = letter;
                    row.Option378 = "A";
                    row.Option487 = 1;
                    row.Option488 = 1;
                    row.PRINTAMOUNTS = 0;
                    row.SUPERVISOR = name;
                    row.SUPERVISORID = static_cast<std::uint32_t>(id);
                });
        }
        // Runs on every path, including a cancelled selection or a print procedure that is not
        // registered.
        restorePrintPreview(session());
    }

    const fw::ProcedureRegistry& registry_;
    GLDrillDownModule& drillDown_;
    // Has three states: empty, true and false. Once the box has been used it never becomes empty
    // again, as clearing the box stores false.
    std::optional<bool> inactive_; // empty until the box is used
    // Owned by the dialog it was created on; kept here for the send-to handler.
    QTableView* view_ = nullptr;
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace superintendent_job_list_detail

// The superintendent is not a parameter: the caller sets the selected ID and name in the globals
// before calling.
void SuperBrowseJCHeader(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, GLDrillDownModule& drillDown)
{
    superintendent_job_list_detail::SuperintendentJobListWindow window(session, environment, registry, drillDown);
    window.run();
}

} // namespace corlane::cormisc
