// OVViewJCHeader, the "Active Job Cost Overview" of one job: twelve tabs of figures, lists,
// graphs, notes and attachments, opened with the job in the JCHEADER buffer or by its id in
// JOBFIELD. Closed, a change of the job keeps the job's attachments flag as the Attachments tab
// shows it; a view request changes nothing.

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/JobAttachmentsFlag.h"
#include "cormisc/overview/jobs/JobBillingPhases.h"
#include "cormisc/overview/jobs/JobCostLineHandOver.h"
#include "cormisc/overview/jobs/JobEstimateMove.h"
#include "cormisc/overview/jobs/JobCostTypeQueue.h"
#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "cormisc/overview/jobs/JobOverviewEntry.h"
#include "cormisc/overview/jobs/JobOverviewGraphs.h"
#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "cormisc/overview/jobs/JobPhaseTransactions.h"
#include "cormisc/overview/jobs/JobOverviewPrints.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/jobs/JobTabMarkers.h"
#include "cormisc/overview/jobs/JobTimeline.h"
#include "cormisc/overview/jobs/windows/JobOverviewFigureTabs.h"
#include "cormisc/overview/jobs/windows/JobOverviewListTabs.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace job_overview_window_detail {

// The window works on its own copy of the job and two held results: calculation_, read from the
// job's data, and figures_, derived from it. The constructor builds the controls and binds the
// handlers, open computes and fills them, and kill undoes what open set in the shared globals. A
// later choice recomputes only what depends on it and shows the result through showFigures.
class JobOverviewWindow : public CormiscWindow {
public:
    // Members are initialised in the order they are declared, not in the order written here.
    // jobId_ must stay declared above listTabs_, which is constructed from it. Both tab helpers
    // get *this while only the base class is complete, so their constructors must not use this
    // class's own members through it.
    JobOverviewWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                      const data::JCHEADER::Record& job, bool root)
        : CormiscWindow(session, environment, OVViewJCHeaderName), registry_(registry), job_(job), root_(root),
          jobId_(clip(job.JobID.str())), figureTabs_(*this), listTabs_(*this, jobId_)
    {
        // The base class is given no OK control. ?OK is bound to completeChange below, and ?CANCEL
        // arrives there by way of takeCancelled.
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpTopic("OVViewJCHeader");
        setHelpPage("html/OV_Active_Job_Cost.htm");
        // Makes the controls that the handlers below refer to by name, so it comes before them.
        buildWindow();
        onAccepted("?OK", [this] { completeChange(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?CONTRACTCHANGEORDERSREGION", [this] { openForJob(OVBrowseJCCOHName); });
        // The same figure is shown in two places, and both regions open the same list.
        for (const char* region : {"?JCH:BILLEDREGION", "?JCH:BILLED:3REGION"})
            onAccepted(region, [this] { openForJob("OVBrowseARInv"); });
        for (const char* region : {"?JCH:RECEIVEDREGION", "?JCH:RECEIVED:2REGION"})
            onAccepted(region, [this] { openForJob("OVBrowseARRcptByJob"); });
        onAccepted("?PRINTSUMMARY", [this] { print(JobOverviewReport::Summary); });
        onAccepted("?PRINTBONDING", [this] { print(JobOverviewReport::Bonding); });
        onAccepted("?PRINTANALYSIS", [this] { print(JobOverviewReport::Analysis); });
        onAccepted("?PRINTDETAIL", [this] { print(JobOverviewReport::DetailListing); });
        onAccepted("?CHANGE", [this] { viewCostLine(); });
        onNewSelection("?COSTSONLYBROWSE", [this] { listTabs_.showCostLineDetail(); });
        onAccepted("?CHANGE:5", [this] { viewSubcontract(); });
        onAccepted("?CHANGE:APINV", [this] { viewApInvoice(); });
        onAccepted("?CHANGE:3", [this] { viewPurchaseOrder(); });
        onAccepted("?CHANGE:ARINV", [this] { viewArInvoice(); });
        // radio is captured by value. It points to a string literal, which lives as long as the
        // program, while the loop variable itself is gone when the handler runs.
        for (const char* radio : {"?LATESTCOSTESTIMATETOUSE:RADIO1", "?LATESTCOSTESTIMATETOUSE:RADIO2",
                                  "?LATESTCOSTESTIMATETOUSE:RADIO3"})
            onAccepted(radio, [this, radio] { chooseEstimate(radio); });
        onAccepted("?LATESTCOSTWHATIF", [this] { enterWhatIf(); });
        // Only the billing phase list depends on this check box, so the other lists are not read
        // again.
        onAccepted("?LOC:INTERNALCHANGEINBASE", [this] { listTabs_.readBillingPhases(calculation_); });
        onNewSelection("?COSTBYPHASELIST", [this] { listTabs_.showPhaseTransactions(); });
        onAccepted("?VIEWCOSTDETAIL", [this] { viewPhaseCostDetail(); });
        onAccepted("?FIELDREPORTS", [this] { switchFieldReports(); });
        onAccepted("?MOVELATESTCOST", [this] { moveEstimate(); });
        for (const char* choice : {"?GRAPHDETAILLEVEL:RADIO1", "?GRAPHDETAILLEVEL:RADIO2", "?COSTTYPEGRAPH"})
            onAccepted(choice, [this] { figureTabs_.showBreakdownGraph(job_, figures_); });
        for (const char* choice : {"?GENERALGRAPHTYPE:RADIO1", "?GENERALGRAPHTYPE:RADIO2"})
            onAccepted(choice, [this] { figureTabs_.showSummaryGraph(); });
        // The handler gets the button's name, and pageCostCodeGraph decides from it which way the
        // graph moves.
        for (const char* button : {"?GRAPHPAGEUP", "?GRAPHUP", "?GRAPHDOWN", "?GRAPHPAGEDOWN"})
            onAccepted(button, [this, button] { figureTabs_.pageCostCodeGraph(button, job_, figures_); });
        figureTabs_.onCostCodeClicked([this](const std::string& pointName) { openClickedCostCode(pointName); });
    }

protected:
    // The base class goes first, and its level is returned unchanged when it is not Benign. A job
    // can only be viewed or changed here, so an insert or delete request gets the standard message
    // and Notify.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (request() == data::InsertRecord || request() == data::DeleteRecord) {
            environment().errors().throwMessage(request() == data::InsertRecord ? fw::StandardMessage::InsertIllegal
                                                                                : fw::StandardMessage::DeleteIllegal);
            return fw::Level::Notify;
        }
        // Replaces the plain title from buildWindow. Job 1045 named Mill Road reads "Active Job
        // Cost Overview (Job 1045 - Mill Road)".
        window().setWindowTitle(QString::fromStdString("Active Job Cost Overview (Job " + jobId_ + " - " +
                                                       clip(job_.JobName.str()) + ")"));
        return fw::Level::Benign;
    }

    // The order matters: the calculation comes before the lists that take figures from it, and the
    // lists are read before their layouts are restored. The change mode of the owner tabs is set
    // before their first refresh.
    void open() override
    {
        CormiscWindow::open();
        if (root_)
            registerOverviewRoot(*this);
        data::Globals& globals = session().globals();
        // REPORTFILTER carries a one-time request here. It is emptied at once so that no later
        // reader takes it for a filter, and CloseAllHidden carries the choice on while this window
        // is open. hidCloseAll_ records that this window set it, so that kill resets it.
        if (clip(globals.REPORTFILTER.str()) == "HideCloseAll") {
            globals.REPORTFILTER = "";
            globals.CloseAllHidden = 1;
            hidCloseAll_ = true;
        }
        // Tested after the block above, so the window that receives the request hides its own
        // button too.
        if (globals.CloseAllHidden == 1 || globals.GLOBALREPORTLIMIT == 7777)
            control("?CLOSEALL")->hide();
        control<QCheckBox>("?FIELDREPORTS")->setChecked(globals.FieldReports == 1);
        // When a step of the calculation fails, the cost type queue keeps its former content and
        // the window still opens.
        if (computeFigures())
            fillJobCostTypeQueue(globals.JobCostTypeQueue, figures_); // once, as the window opens
        showTimeline();
        listTabs_.read(calculation_);
        listTabs_.restoreLayouts();
        layoutsShown_ = true;
        showMarkers();
        // Anything but a view request lets the owner tabs work in change mode.
        ownerTabs_->setChangeMode(request() != data::ViewRecord);
        ownerTabs_->refresh();
        applyRights();
        figureTabs_.showBreakdownGraph(job_, figures_);
        control<QWidget>("?MOVELATESTCOST")->setEnabled(request() != data::ViewRecord);
    }

    // Takes back what open did, each step under its own flag, because the window can end without
    // open having got that far. The base class's kill runs last, after the lists' layouts have
    // been read from the window.
    void kill() override
    {
        // Without the flag, layouts the user never saw restored would be stored over the kept
        // ones.
        if (layoutsShown_)
            listTabs_.storeLayouts();
        if (root_)
            unregisterOverviewRoot(*this);
        // Only the window that set CloseAllHidden clears it. One opened from it finds the value
        // already 1, leaves hidCloseAll_ false and so leaves the global alone.
        if (hidCloseAll_)
            session().globals().CloseAllHidden = 0;
        CormiscWindow::kill();
    }

    // "Close", F10, the close box and Close All end the window through the hidden OK, without
    // a question: nothing the user typed here is lost.
    fw::Level takeCancelled() override
    {
        // completeChange calls close itself, so a window that is already closing must not run it a
        // second time and write the flag again.
        if (!closing())
            completeChange();
        return fw::Level::Benign;
    }

private:
    // Ten tabs are added here and OwnerTabs supplies the notes and attachments. The widgets are
    // created with a parent or placed in the frame's layout, so Qt deletes them with the dialog,
    // and sheet_ is a plain pointer that must not be deleted.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Active Job Cost Overview"));
        sheet_ = new QTabWidget(&frame);
        setEquate(*sheet_, "?SHEET1");
        sheet_->addTab(figureTabs_.summaryTab(*sheet_), QStringLiteral("Job &Summary"));
        sheet_->addTab(figureTabs_.bondingTab(*sheet_), QStringLiteral("&Bonding"));
        // figures_ has not been computed at this point. The totals row gets its values later, from
        // showCostTotals.
        sheet_->addTab(listTabs_.costsTab(*sheet_, figures_), QStringLiteral("Budget && Costs"));
        sheet_->addTab(figureTabs_.financialTab(*sheet_), QStringLiteral("&Financial"));
        sheet_->addTab(figureTabs_.breakdownTab(*sheet_), QStringLiteral("Brea&kdown"));
        sheet_->addTab(listTabs_.subcontractsTab(*sheet_), QStringLiteral("S&ubcontracts"));
        sheet_->addTab(listTabs_.apTab(*sheet_), QStringLiteral("AP Invoices"));
        sheet_->addTab(listTabs_.poTab(*sheet_), QStringLiteral("POs"));
        sheet_->addTab(listTabs_.arTab(*sheet_), QStringLiteral("AR Billings"));
        sheet_->addTab(listTabs_.billingPhaseTab(*sheet_), QStringLiteral("Costs by Billing Phase"));
        // The caption is cut to 50 characters and then clipped. For job 1045 the text "Job (1045)
        // " takes 11 of them, which leaves 39 for the job's name.
        const std::string caption =
            clip(sub("Job (" + jobId_ + ") " + clip(job_.JobName.str()), 1, 50));
        // The notes come before the attachments on this window; the tabs are made in that order,
        // so that each mark and the file drop follow their own tab.
        OwnerTabsLayout notesFirst;
        notesFirst.notesFirst = true;
        ownerTabs_ = std::make_unique<OwnerTabs>(*this, registry_, *sheet_,
                                                 AttachmentOwner{"JCHeader", 0, caption, "to this job?", jobId_},
                                                 notesFirst);

        auto* buttons = new QHBoxLayout;
        const char* prints[][2] = {{"?PRINTSUMMARY", "Print Summary"},
                                   {"?PRINTBONDING", "Print Bonding"},
                                   {"?PRINTANALYSIS", "Print Analysis"},
                                   {"?PRINTDETAIL", "Print &Detail Listing"},
                                   {"?EDITFIELDREPORTS", "Edit Field Reports"}};
        for (const auto& print : prints) {
            QPushButton* button = makeButton(frame, print[0], print[1], "", "");
            // The choice menu belongs to the four buttons that print; editing the field reports is
            // the one exception in the list.
            if (std::string_view(print[0]) != "?EDITFIELDREPORTS")
                installPrintChoiceMenu(*this, *button);
            buttons->addWidget(button);
        }
        // The stretch keeps the print buttons at the left and pushes the check box and closing
        // buttons to the right.
        buttons->addStretch(1);
        auto* fieldReports = new QCheckBox(QStringLiteral("Field Reports are Current"), &frame);
        setEquate(*fieldReports, "?FIELDREPORTS");
        buttons->addWidget(fieldReports);
        QPushButton* realClose = makeButton(frame, "?OK", "RealClose", "", "");
        realClose->hide(); // pressed by Close
        buttons->addWidget(realClose);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CANCEL", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        // The stretch factor of 1 gives the tab sheet the extra height when the window grows.
        layout->addWidget(sheet_, 1);
        layout->addLayout(buttons);
        frame.resize(1240, 660);
    }

    // The job's calculation, its figures and everything shown from them; false when a step failed.
    bool computeFigures()
    {
        // Passes the job cost calculation to LoadJobCalculation as a function, which fills the
        // queue it is given and returns a status.
        const JobCalculationSource source = [](data::Session& session, std::string_view jobId,
                                               std::string_view fieldReports, JobCalculation& queue) {
            return areas::JCCALCVIEW(session, jobId, fieldReports, queue);
        };
        // The calculation must be loaded before the figures are computed from it. Zero means
        // success in both steps. On a failure showFigures is skipped, so the controls keep what
        // they showed before.
        if (LoadJobCalculation(session(), job_, session().globals().FieldReports, source, calculation_) != 0)
            return false;
        if (ComputeJobFigures(session(), job_, calculation_, figures_) != 0)
            return false;
        showFigures();
        return true;
    }

    // The timeline is built once, as the window opens.
    void showTimeline()
    {
        std::vector<JobTimelineRow> rows;
        // The date is taken once and used for both the rows and the graph, so the two cannot
        // disagree around midnight.
        const Date today = session().context().today();
        if (BuildJobTimeline(session(), job_, today, rows) == 0)
            figureTabs_.showTimeline(jobTimelineGraph(job_, rows, today));
    }

    // "Field Reports are Current": the calculation and every figure again with the new choice.
    void switchFieldReports()
    {
        // The choice is kept in the globals, not in this window, so an overview opened later
        // starts with the same setting. It must be stored before computeFigures, which reads it
        // from there.
        session().globals().FieldReports = control<QCheckBox>("?FIELDREPORTS")->isChecked() ? 1 : 0;
        if (!computeFigures())
            return;
        listTabs_.read(calculation_);
        figureTabs_.showBreakdownGraph(job_, figures_);
    }

    // Shows figures_ as it stands and computes nothing. Whoever changes figures_ calls this
    // afterwards, so that the figure tabs and the cost totals row stay in step.
    void showFigures()
    {
        figureTabs_.show(job_, figures_);
        listTabs_.showCostTotals(figures_);
    }

    // Bold captions for the tabs that have something to show (the notes and attachments tabs
    // mark themselves).
    void showMarkers()
    {
        const JobTabMarkers markers = readJobTabMarkers(session(), jobId_);
        const auto mark = [this](const char* page, bool marked) {
            // A page or inner strip that is not found is skipped.
            if (QWidget* tab = control(page))
                emphasiseTab(*sheet_, sheet_->indexOf(tab), marked);
        };
        mark("?SUBTAB", markers.subcontracts);
        mark("?APTAB", markers.apInvoices);
        mark("?POTAB", markers.purchaseOrders);
        mark("?ARTAB", markers.arInvoices);
        const auto markInner = [this](const char* sheet, int tab, bool marked) {
            if (auto* bar = control<QTabBar>(sheet))
                emphasiseTab(*bar, tab, marked);
        };
        // The numbers are positions in the inner tab strips: 0 for all rows, 1 for open ones and,
        // under AR, 2 for receipts. They must follow the order in which the strips are built. A
        // job whose AP invoices are all paid gets a bold outer tab and a bold first inner tab,
        // while the open tab stays plain.
        markInner("?APSHEET", 0, markers.apInvoices);
        markInner("?POSHEET", 0, markers.purchaseOrders);
        markInner("?ARSHEET", 0, markers.arInvoices);
        markInner("?APSHEET", 1, markers.apOpenInvoices);
        markInner("?POSHEET", 1, markers.openPurchaseOrders);
        markInner("?ARSHEET", 1, markers.arOpenInvoices);
        markInner("?ARSHEET", 2, markers.receipts);
    }

    // The hidden OK ("RealClose"), pressed by every close of the window: the change of the job
    // completes with its attachments flag as the Attachments tab shows it, and only the flag is
    // written, when it changed. A view closes without writing.
    void completeChange()
    {
        // Leaves before the store below, which is what keeps a view from writing.
        if (request() == data::ViewRecord) {
            close(data::RequestCancelled);
            return;
        }
        // Adding the first attachment changes the flag, so it is written and the window answers
        // RequestCompleted. If the flag already agrees with the tab, nothing is written and the
        // answer is RequestCancelled.
        const JobAttachmentsFlagWrite outcome =
            storeJobAttachmentsFlag(session(), jobId_, ownerTabs_->hasAttachments());
        // The message is shown, but the window closes all the same.
        if (outcome.failure)
            session().context().messages().ask(*outcome.failure);
        close(outcome.written ? data::RequestCompleted : data::RequestCancelled);
    }

    void applyRights()
    {
        // Fills the USERFILE buffer that the next line refers to, so it must run first. Each
        // button then depends on the user's job cost access together with the right for that one
        // action.
        ReadCurrentUser(session());
        const data::USERFILE::Record& user = session().rec<data::USERFILE>();
        const std::uint8_t access = user.JCAccess;
        control("?PRINTANALYSIS")->setEnabled(RightWithAccess(access, user.JCPrintAnalysis));
        control("?PRINTBONDING")->setEnabled(RightWithAccess(access, user.JCPrintBonding));
        control("?PRINTSUMMARY")->setEnabled(RightWithAccess(access, user.JCPrintSummary));
        control("?PRINTDETAIL")->setEnabled(RightWithAccess(access, user.JCPrintDetail));
        control("?EDITFIELDREPORTS")->setEnabled(RightWithAccess(access, user.JCEditFieldReports));
    }

    // The detail listing starts from the highlighted cost line and does nothing without one. The
    // other reports need only the job's id.
    void print(JobOverviewReport report)
    {
        if (report == JobOverviewReport::DetailListing) {
            const JobCostLineRow* line = listTabs_.highlightedCostLine();
            if (line == nullptr || !fetchCostLine(line->recordId))
                return;
            // A copy, not a reference, because the JCCOST buffer may be moved to other records
            // while the report reads.
            const data::JCCOST::Record highlighted = session().rec<data::JCCOST>();
            printJobOverviewDetailListing(session(), registry_, environment(), jobId_, highlighted);
        } else if (report == JobOverviewReport::Analysis) {
            printJobOverviewAnalysis(session(), registry_, environment(), jobId_);
        } else {
            printJobOverviewReport(session(), registry_, environment(), report, jobId_);
        }
        // The report reads the job into the buffer; this window's job is the one it shows.
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        // The buffer is cleared before the key is set, so no field of the report's last record
        // stays beside this job's id. job_ is a separate copy and is not affected.
        jobs.clear();
        jobs.rec().JobID = jobId_;
        jobs.tryFetch(data::JCHEADER::KeyJobID);
    }

    // Opens a procedure of another area for this job, when the program has it.
    void openForJob(const char* procedure)
    {
        // When the procedure is not registered, the click has no effect and JOBFIELD is left
        // alone.
        if (registry_.find(procedure) == nullptr)
            return;
        // JOBFIELD is how the called procedure learns the job. It is emptied afterwards, because
        // OVViewJCHeader looks there first and would otherwise open this job in place of the one
        // in the buffer.
        session().globals().JOBFIELD = jobId_;
        registry_.call(procedure, session(), environment());
        session().globals().JOBFIELD = "";
        afterDrillDown();
    }

    // A viewer of the highlighted row's document, opened as a change when this window changes.
    bool openViewer(const char* procedure)
    {
        // The caller must already have put the row's record in its table buffer. False means that
        // no viewer was opened, either because this window only views or because the procedure is
        // not registered.
        if (request() == data::ViewRecord || registry_.find(procedure) == nullptr)
            return false;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(procedure, session(), environment());
        afterDrillDown();
        return true;
    }

    // Reads the lists, tab marks and owner tabs again, since the opened window may have changed
    // their records. The lists get the calculation already held; the job's figures and graphs are
    // not computed anew.
    void afterDrillDown()
    {
        listTabs_.read(calculation_);
        showMarkers();
        ownerTabs_->refresh();
    }

    // The row must not be used after openViewer, because by then afterDrillDown has read the lists
    // again. The line's id is therefore stored before the call, and it is cleared here only when
    // no viewer was opened.
    void viewCostLine()
    {
        const JobCostLineRow* line = listTabs_.highlightedCostLine();
        if (line == nullptr || !fetchCostLine(line->recordId))
            return;
        session().globals().SelectedCostLineID = line->recordId;
        if (!openViewer("OVViewJCCost"))
            session().globals().SelectedCostLineID = "";
    }

    // The row is found by PrimaryRecordID, unlike the cost lines, which go by RecordID. The fetch
    // leaves the line in the JCCOST buffer, where OVSubStatus expects it.
    void viewSubcontract()
    {
        const JobSubcontractRow* line = listTabs_.highlightedSubcontract();
        if (line == nullptr)
            return;
        data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session());
        lines.clear();
        lines.rec().PrimaryRecordID = line->primaryRecordId;
        if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) == 0)
            openViewer("OVSubStatus");
    }

    // A code row of the billing phase list opens the first cost line of its code.
    void viewPhaseCostDetail()
    {
        // Rows of the list that are not code rows have no cost line of their own to open, so they
        // are ignored.
        const BillingPhaseRow* row = listTabs_.highlightedPhaseRow();
        if (row == nullptr || !isBillingPhaseDetailRow(*row))
            return;
        openCostCodeOverview(row->code);
    }

    // A click on the cost-code graph: the first cost line of the clicked bar's code.
    void openClickedCostCode(const std::string& pointName)
    {
        // A click that hits no bar brings an empty point name, and the user gets a hint about
        // where to click.
        if (clip(pointName).empty()) {
            Message hint;
            hint.text = "Click on the bars for the desired cost code to |view the details for that cost code.";
            hint.caption = "Click Data Set to Drill Down";
            hint.icon = MessageIcon::Information;
            session().context().messages().ask(hint);
            return;
        }
        openCostCodeOverview(jobCostCodeOfPointName(pointName));
    }

    // Shared by the billing phase list and the graph. The fetch leaves the code's first cost line
    // in the JCCOST buffer, and its id is taken from there before the overview opens. When the job
    // has no line with that code, nothing happens.
    void openCostCodeOverview(const std::string& shownCode)
    {
        if (!fetchFirstCostLineOfCode(session(), jobId_, shownCode) || registry_.find("OVViewJCCost") == nullptr)
            return;
        session().globals().SelectedCostLineID = session().rec<data::JCCOST>().RecordID.str();
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewJCCost", session(), environment());
        afterDrillDown();
    }

    // On true the line is in the JCCOST buffer, and callers go on to use it from there.
    bool fetchCostLine(const std::string& recordId)
    {
        data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session());
        lines.clear();
        lines.rec().RecordID = recordId;
        return lines.tryFetch(data::JCCOST::KeyRecordID) == 0;
    }

    // The fetch by id puts the invoice in the APINV buffer before the viewer is called. An invoice
    // that is gone since the list was read opens nothing.
    void viewApInvoice()
    {
        const JobApInvoiceRow* invoice = listTabs_.highlightedApInvoice();
        if (invoice == nullptr)
            return;
        data::Table<data::APINV>& invoices = readyTable<data::APINV>(session());
        invoices.clear();
        invoices.rec().InvoiceID = invoice->invoiceId;
        if (invoices.tryFetch(data::APINV::KeyInvoiceID) == 0)
            openViewer("OVViewAPInv");
    }

    void viewPurchaseOrder()
    {
        const JobPurchaseOrderRow* order = listTabs_.highlightedPurchaseOrder();
        if (order == nullptr)
            return;
        data::Table<data::POMASTER>& orders = readyTable<data::POMASTER>(session());
        orders.clear();
        orders.rec().POID = order->poId;
        if (orders.tryFetch(data::POMASTER::KeyPOID) == 0)
            openViewer("OVViewPO");
    }

    void viewArInvoice()
    {
        const JobArInvoiceRow* invoice = listTabs_.highlightedArInvoice();
        if (invoice == nullptr)
            return;
        data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session());
        invoices.clear();
        invoices.rec().InvoiceID = invoice->invoiceId;
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0)
            openViewer("OVViewARInv");
    }

    // The last character of the control's name picks the mode: RADIO1 gives Calculated, RADIO2
    // gives UserSupplied, and any other ending gives WhatIf. A fourth radio button would need its
    // own case here.
    void chooseEstimate(const char* radio)
    {
        const std::string chosen = radio;
        const JobEstimateMode mode = chosen.back() == '1'   ? JobEstimateMode::Calculated
                                     : chosen.back() == '2' ? JobEstimateMode::UserSupplied
                                                            : JobEstimateMode::WhatIf;
        ChooseJobEstimate(session(), job_, mode, figures_);
        showFigures();
    }

    void enterWhatIf()
    {
        auto* entry = control<QLineEdit>("?LATESTCOSTWHATIF");
        // The typed text is turned into a number and written back in the same picture, so the
        // field shows the value that the figures are computed with.
        const Decimal whatIf = deformat(entry->text().toStdString(), "@n-19.2");
        entry->setText(QString::fromStdString(clip(format(whatIf, "@n-19.2"))));
        EnterWhatIfEstimate(session(), job_, whatIf, figures_);
        showFigures();
    }

    // The what-if figure becomes the job's own estimate, after the question; only the estimate
    // is written.
    void moveEstimate()
    {
        if (request() == data::ViewRecord)
            return;
        // Only answer 1 goes on; any other leaves the job and the figures as they are.
        if (session().context().messages().ask(moveEstimateQuestion(figures_.latestCostWhatIf)) != 1)
            return;
        // A returned message means the move was refused. It is shown, and job_ keeps its old
        // estimate.
        if (const std::optional<Message> refusal =
                moveLatestCostEstimate(session(), jobId_, figures_.latestCostWhatIf)) {
            session().context().messages().ask(*refusal);
            return;
        }
        // job_ is this window's copy, so the stored estimate has to be set here as well. With a
        // what-if of 250000, job_ must hold 250000 before the user-supplied mode is chosen from
        // it.
        job_.EstimatedTotalCost = figures_.latestCostWhatIf;
        ChooseJobEstimate(session(), job_, JobEstimateMode::UserSupplied, figures_);
        showFigures();
    }

    const fw::ProcedureRegistry& registry_;
    data::JCHEADER::Record job_;
    const bool root_;
    const std::string jobId_;
    bool hidCloseAll_ = false;
    bool layoutsShown_ = false; // the lists took the user's layouts, so they are kept again
    JobCalculation calculation_;
    JobFigures figures_;
    JobOverviewFigureTabs figureTabs_;
    JobOverviewListTabs listTabs_;
    QTabWidget* sheet_ = nullptr;
    // Made in buildWindow, since it needs sheet_, and empty until then.
    std::unique_ptr<OwnerTabs> ownerTabs_;
};

} // namespace job_overview_window_detail

// The job is settled first, then the window runs on it. When no job is found or picked, no window
// is made and the response is a cancel.
void OVViewJCHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    data::JCHEADER::Record job;
    bool root = false;
    // The function is the last resort, asking the user to pick from the job list. It reports true
    // only when that list was completed, so leaving it without a choice cancels the overview too.
    if (!takeOverviewJob(session, job, root, [&] {
            if (registry.find("BROWSEJCHEADER") == nullptr)
                return false;
            session.thread().GLOBALREQUEST = data::SelectRecord;
            registry.call("BROWSEJCHEADER", session, environment);
            return session.thread().GLOBALRESPONSE == data::RequestCompleted;
        })) {
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    // Kept before the window runs, because drilling down from it writes GLOBALREQUEST again.
    const std::uint8_t request = session.thread().GLOBALREQUEST;
    job_overview_window_detail::JobOverviewWindow window(session, environment, registry, job, root);
    window.run();
    // Every close of this window is a cancel but for a completed change; a view is always one.
    const bool completed = request != data::ViewRecord && window.response() == data::RequestCompleted;
    // Set last, so that a response left by a window opened from the overview does not reach the
    // caller.
    session.thread().GLOBALRESPONSE = completed ? data::RequestCompleted : data::RequestCancelled;
}

// Only the job is set here. GLOBALREQUEST stays as the caller left it and decides between a view
// and a change.
void openJobOverview(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                     const std::string& jobId)
{
    session.globals().JOBFIELD = jobId;
    OVViewJCHeader(session, environment, registry);
}

} // namespace corlane::cormisc
