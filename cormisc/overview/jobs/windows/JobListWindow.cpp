// OVBrowseJCHeader, "Job Cost Overview": the listed jobs on five summary tabs with their totals
// and a sixth tab with the bar graph; the user's limits, the one-job overview, the job form and
// the three reports.

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/FrozenColumns.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/ColumnTotals.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/JobList.h"
#include "cormisc/overview/jobs/JobListFilter.h"
#include "cormisc/overview/jobs/JobListPrints.h"
#include "cormisc/overview/jobs/ManagerJobs.h"
#include "cormisc/overview/jobs/windows/JobListColumns.h"
#include "cormisc/overview/jobs/windows/JobListGraphTab.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "runtime/RuntimeContext.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace job_list_window_detail {

// Turns the figure name of a total field into its amount. A name without a line here gives a
// default Decimal and no error, so a figure added to the tabs' totals needs its own line too.
// "remaining" is worked out by a call; the others are stored members.
Decimal jobListTotal(const JobListTotals& totals, const std::string& figure)
{
    if (figure == "contract") return totals.contract;
    if (figure == "billed") return totals.billed;
    if (figure == "received") return totals.received;
    if (figure == "budget") return totals.budget;
    if (figure == "costsToDate") return totals.costsToDate;
    if (figure == "labor") return totals.labor;
    if (figure == "manHours") return totals.manHours;
    if (figure == "material") return totals.material;
    if (figure == "subcontract") return totals.subcontract;
    if (figure == "equipment") return totals.equipment;
    if (figure == "general") return totals.general;
    if (figure == "burden") return totals.burden;
    if (figure == "originalContract") return totals.originalContract;
    if (figure == "retained") return totals.retained;
    if (figure == "remaining") return totals.remaining();
    return {};
}

// The colours of a row by its job: inactive open jobs green, inactive closed jobs red.
void colourJobListRow(fw::BrowseRow& row)
{
    // The state is read as the last value of the row, which holds because buildListTab() carries
    // "State" after it has added the columns. A value carried after it would be taken for the
    // state.
    const auto state = static_cast<JobListRowState>(data::toWhole(row.values.back()));
    // The loop stops one short, so the last cell is not coloured. Colours hold red in the low
    // byte: 0x0000FF is full red and 0x008000 a dark green. In another state the cells keep the
    // colours they came with.
    for (std::size_t c = 0; c + 1 < row.cells.size(); ++c) {
        if (state == JobListRowState::InactiveOpen) {
            row.cells[c].foreground = 0x008000;
            row.cells[c].selectedForeground = 0x00FF00;
        } else if (state == JobListRowState::InactiveClosed) {
            row.cells[c].foreground = 0x0000FF;
            row.cells[c].selectedForeground = 0xC8C8FF;
        }
    }
    // The first column's value picks the icon: 1 shows the attachment icon, another value the
    // check-off icon. showAttachmentsFlag() shows the lists again so that this runs with the new
    // flag.
    if (!row.cells.empty())
        row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~attach.ico" : "~checkoff.ico";
}

// Every column but the first of the four summary lists keeps its share of the list's width: when
// the General Information list has become wider or narrower since the last time, each of those
// columns is multiplied by the new width over the old one.
class JobListWidthKeeper : public QObject {
public:
    // The measured view is the parent, so Qt deletes the keeper together with it and no one else
    // has to hold the pointer. The width at this moment is the base of the first scaling.
    JobListWidthKeeper(QTableView& measured, std::vector<QTableView*> scaled)
        : QObject(&measured), measured_(measured), scaled_(std::move(scaled)), width_(measured.width())
    {
        measured.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // When Resize arrives Qt has already given the view its new geometry, so width() in
        // rescale() is the new width. The event is then passed on, so the view still handles it.
        if (watched == &measured_ && event->type() == QEvent::Resize)
            rescale();
        return QObject::eventFilter(watched, event);
    }

private:
    void rescale()
    {
        const int width = measured_.width();
        // A change of height alone leaves the width equal and must not touch the columns. A width
        // of zero is ignored as well, since scaling by it would wipe out the column sizes.
        if (width == width_ || width <= 0)
            return;
        // An old width of zero gives no ratio to scale by; the new width is then just remembered
        // for the next time.
        if (width_ > 0)
            for (QTableView* view : scaled_) {
                QHeaderView* header = view->horizontalHeader();
                // Scaling starts from the present size, so a column the user dragged keeps its new
                // share. A column of 80 in a list going from 1000 to 1200 becomes 80 * 1200 / 1000
                // = 96. Column 0, the icon, keeps its size.
                for (int column = 1; column < header->count(); ++column)
                    header->resizeSection(column, static_cast<int>(std::lround(static_cast<double>(
                                                      header->sectionSize(column)) * width / width_)));
            }
        // Stored after the loop, because every column above is divided by the old width.
        width_ = width;
    }

    QTableView& measured_;
    std::vector<QTableView*> scaled_;
    int width_;
};

// Shows one set of rows, rows_, in all five lists. rebuild() reads the jobs under the stored
// limits and fills the lists, totals and graph; sorting and attachment changes alter rows_ in
// place and show it again without reading the jobs. The lists therefore hold the same job at the
// same row number, which the tab change and the highlighting rely on.
class JobListWindow : public CormiscWindow {
public:
    JobListWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                  GLDrillDownModule& drillDown, const OverviewModule& overview)
        : CormiscWindow(session, environment, OVBrowseJCHeaderName), registry_(registry), drillDown_(drillDown),
          root_(!overview.JobListCalledByRoot && session.globals().ManagerMode != 1)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Job_Cost_Overview.htm");
        buildWindow();
        onAccepted("?VIEW", [this] { viewJob(); });
        onAccepted("?CHANGEJOB", [this] { changeJob(); });
        onAccepted("?JOBLIMITBUTTON", [this] { limitJobs(); });
        onAccepted("?CLEARLIMITSBUTTON", [this] { clearLimits(); });
        onAccepted("?PRINTANALYSISBUTTON",
                   [this] { printJobListReport(this->session(), registry_, this->environment(), JobListReport::Analysis); });
        onAccepted("?PRINTBONDINGBUTTON",
                   [this] { printJobListReport(this->session(), registry_, this->environment(), JobListReport::Bonding); });
        onAccepted("?PRINTSUMMARYBUTTON", [this] { printSummary(); });
        onAccepted("?HELP", [this] { openHelp(); });
        // After the video call the focus moves on to the next control, so it does not stay on this
        // button.
        onAccepted("?TRAINING", [this] {
            PLAYTRAINING("JOv", this->session().globals(), this->session().context().messages(),
                         this->environment().desktop());
            if (QWidget* next = control("?TRAINING")->nextInFocusChain())
                next->setFocus();
        });
        // The window that is the overview root asks only for its own close; otherwise the closing
        // of all windows is started from here.
        onAccepted(CloseAllButton, [this] {
            if (root_ && isOverviewRoot(*this))
                requestClose();
            else
                startCloseAll(*this);
        });
        // The filter, limit and manager globals are reset before the window closes, so that a
        // later opening does not start in manager mode because of this one. The tag clean-up does
        // not need them: it works from managers_.
        onAccepted("?CLOSE", [this] {
            data::Globals& globals = this->session().globals();
            globals.REPORTFILTER = "";
            globals.JobListLimited = 0;
            globals.ManagerMode = 0;
            close(data::RequestCompleted);
        });
    }

protected:
    // The order matters: the limits row is settled before rebuild() reads it, the lists are opened
    // before the totals are placed under their columns, and the width keeper starts last, from the
    // opened lists.
    void open() override
    {
        data::Globals& globals = session().globals();
        if (globals.SelectedManagerID != 0)
            dropListLimits();
        // Has to follow dropListLimits(), which may have deleted the row. A failure is reported,
        // but the window still opens; rebuild() then works with default limits if there is no row.
        if (ensureJobOverviewLimits(session()) != 0)
            tellFailure(" Inserting JCLimits");
        rebuild(false);
        for (auto& list : lists_)
            list->open();
        // The bonding list's icon, Job ID and Job Name stay while its many figures scroll.
        new FrozenColumns(*control<QTableView>("?LIST5BONDING"), 3);
        for (const auto& place : totalPlacers_)
            place();
        keepColumnShares();
        setTitleAndRights();
        if (root_)
            registerOverviewRoot(*this);
        // Handed on to the one-job overview through the globals. viewJob() stores it again just
        // before each call, since the user may have resized the window by then.
        globals.JobOverviewHeight = static_cast<std::uint16_t>(window().height());
    }

    // The column layouts are stored and the root is unregistered before the base class ends the
    // window, while the lists and the window still exist.
    void kill() override
    {
        cleanUpTags();
        drillDown_.JobsFilteredByManager = 0;
        for (auto& list : lists_)
            list->store();
        if (root_)
            unregisterOverviewRoot(*this);
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Job Cost Overview"));
        sheet_ = new QTabWidget(&frame);
        setEquate(*sheet_, "?CURRENTTAB");
        const data::Globals& g = session().globals();
        tabs_ = jobListTabs({g.UDCOSTTYPEL.str(), g.UDCOSTTYPEM.str(), g.UDCOSTTYPES.str(), g.UDCOSTTYPEE.str(),
                             g.UDCOSTTYPEG.str(), g.UDCOSTTYPE.str()});
        int number = 0;
        // The numbers run from 1, and buildListTab() gives lists 1 to 4 treatment that the fifth,
        // the bonding list, does not get.
        for (const JobListTab& tab : tabs_)
            buildListTab(tab, ++number);
        // Built after the list tabs so that its tab comes behind them: a tab index below
        // lists_.size() is a list, and changeJob() and highlighted() tell the graph tab by that.
        graph_ = std::make_unique<JobListGraphTab>(*this, *sheet_, registry_);
        // The list of the new tab highlights the row number the list of the tab left had.
        QObject::connect(sheet_, &QTabWidget::currentChanged, sheet_, [this](int tab) {
            // Both the tab left and the tab entered must be lists. Going from the bonding list (4)
            // to the graph (5) copies nothing, and going on from 5 to 0 copies nothing either, so
            // the first list keeps the row it had. The connection is made after the tabs were
            // added, so adding them does not run this.
            if (tab >= 0 && tab < static_cast<int>(lists_.size()) && shownTab_ >= 0 &&
                shownTab_ < static_cast<int>(lists_.size())) {
                const int row = lists_[static_cast<std::size_t>(shownTab_)]->browse().currentRow();
                if (row >= 0)
                    lists_[static_cast<std::size_t>(tab)]->browse().selectRow(row);
            }
            shownTab_ = tab;
        });

        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // The user's setting decides once, here, whether the count is seen; rebuild() sets its
        // text in either case.
        count->setVisible(g.GLO_RECORDCOUNTS != 0);
        auto* limited = new QLabel(QStringLiteral("Jobs have been limited using Limit Jobs button"), &frame);
        setEquate(*limited, "?RECORDSLIMITEDPROMPT");
        limited->setStyleSheet(QStringLiteral("color: #c00000"));
        auto* top = new QHBoxLayout;
        top->addWidget(limited);
        top->addStretch(1);
        top->addWidget(count);

        auto* buttons = new QHBoxLayout;
        // The equates given here are the names the constructor's onAccepted() calls use, so the
        // two must be changed together.
        buttons->addWidget(makeButton(frame, "?VIEW", "&View Job", "", ""));
        buttons->addWidget(makeButton(frame, "?CHANGEJOB", "Change Job", "", ""));
        buttons->addWidget(makeButton(frame, "?JOBLIMITBUTTON", "&Limit Jobs", "", ""));
        buttons->addWidget(makeButton(frame, "?CLEARLIMITSBUTTON", "&Clear Limits", "", ""));
        for (const auto& [equate, text] : {std::pair{"?PRINTSUMMARYBUTTON", "Print &Summary Report"},
                                           std::pair{"?PRINTANALYSISBUTTON", "Print &Analysis Report"},
                                           std::pair{"?PRINTBONDINGBUTTON", "Print &Bonding Report"}}) {
            QPushButton* print = makeButton(frame, equate, text, "", "");
            installPrintChoiceMenu(*this, *print); // a right click prints straight to the printer
            buttons->addWidget(print);
        }
        buttons->addStretch(1);
        buttons->addWidget(makeTrainingButton(frame));
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(sheet_, 1);
        layout->addLayout(buttons);
        frame.resize(1180, 560);
    }

    void buildListTab(const JobListTab& tab, int number)
    {
        auto* page = new QWidget(sheet_);
        setEquate(*page, tab.tabEquate);
        auto* view = new QTableView(page);
        setEquate(*view, tab.listEquate);
        // Lists 1 to 4 get a layout name, such as OVBrowseJCHeader1, and further down a reset
        // button; the bonding list gets an empty name and no reset button.
        auto list = std::make_unique<OverviewRowList<JobListRow>>(
            *this, *view, number <= 4 ? "OVBrowseJCHeader" + std::to_string(number) : std::string());
        for (const JobListColumn& column : tab.columns)
            list->add(column.name, column.read, column.format.c_str());
        // Must stay behind the columns: colourJobListRow() takes the last value of the row as the
        // state.
        list->carry("State", [](const JobListRow& r) { return data::FieldValue(std::int64_t(r.state)); });
        list->browse().setQueueRecord(colourJobListRow);
        // Columns 1 and 2 are Job ID and Job Name, the two that sortByHeader() knows; a press on
        // another header does nothing here.
        list->browse().onHeaderPressed([this](int column, int) {
            if (column == 1 || column == 2)
                sortByHeader(column);
        });
        list->browse().onActivated([this] { viewJob(); });
        list->setRowButtons({}, tab.sendToEquate);
        // The row button, this menu item and the button below the list share one equate, so the
        // single handler registered below serves all three.
        addSendToMenuItem(*this, *view, tab.sendToEquate);
        const std::string title = tab.sendToTitle;
        const std::string folder = tab.sendToFolder;
        onAccepted(tab.sendToEquate, [this, view, title, folder] { sendListTo(*this, *view, title, folder); });

        // The totals stand under their columns.
        auto* totals = new ColumnTotals(*view, *page);
        // The label gets the equate of the total field, and showTotals() finds it again by that
        // name.
        for (const JobListTotalField& total : tab.totals)
            setEquate(*totals->addTotal(total.column), total.equate);
        // A tab without totals keeps the widget, so the layout and the placing are the same for
        // every tab, but it takes no height.
        if (tab.totals.empty())
            totals->setFixedHeight(0);
        // Only remembered here. open() runs the placers once the lists have been opened.
        totalPlacers_.push_back([totals] { totals->place(); });
        auto* actions = new QHBoxLayout;
        actions->addWidget(makeSendToButton(*page, tab.sendToEquate));
        if (number <= 4) {
            const std::string reset = "?RESETLIST" + std::to_string(number);
            actions->addWidget(list->layout().makeResetButton(*page, reset.c_str()));
        }
        actions->addStretch(1);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(view, 1);
        layout->addWidget(totals);
        layout->addLayout(actions);
        sheet_->addTab(page, QString::fromStdString(tab.caption));
        // Added in the same call as the tab, so the index in lists_ is also the index of the tab
        // in the sheet.
        lists_.push_back(std::move(list));
    }

    // From here on the columns of the four summary lists follow the width of the first.
    void keepColumnShares()
    {
        // The General Information list comes first because it is the one measured; it is scaled
        // along with the other three. The bonding list is left out and keeps its column sizes.
        std::vector<QTableView*> scaled;
        for (const char* equate : {"?LIST1GENERAL", "?LIST2COST", "?LIST3INCOME", "?LIST4INCOMECOST"})
            scaled.push_back(control<QTableView>(equate));
        new JobListWidthKeeper(*scaled.front(), scaled);
    }

    // Opened for one project manager: a list-type row gives way to a fresh default row.
    void dropListLimits()
    {
        if (readJobOverviewLimits(session()) != 0)
            return;
        data::JCLIMITS::Record& row = session().rec<data::JCLIMITS>();
        // 2 marks the list type, whose job ids stand in LIMLIST under the LimitID of this row.
        // Limits of another type are left as they are.
        if (row.SELECTEDJOBS != 2)
            return;
        data::Table<data::LIMLIST>& listed = readyTable<data::LIMLIST>(session());
        std::vector<std::string> ids;
        // The ids are collected first and the records deleted afterwards, so the reading does not
        // run over records that are being removed.
        readLimitedJobIds(session(), row, ids);
        for (const std::string& id : ids) {
            listed.clear();
            listed.rec().LimitFile = "JCLimits";
            listed.rec().LimitID = row.LimitID;
            listed.rec().LimitType = "JobID";
            listed.rec().StringValue = id;
            // Each id is fetched by its full key before it is removed. A failure is reported and
            // the loop goes on with the next id.
            if (listed.tryFetch(data::LIMLIST::KEYSTRING) != 0 || listed.tryRemove() != 0)
                tellFailure(" Deleting LimList");
        }
        // The limits row is read again so that the record to remove is the current one, and it
        // goes after its ids, which are found through its LimitID.
        if (readJobOverviewLimits(session()) == 0 && readyTable<data::JCLIMITS>(session()).tryRemove() != 0)
            tellFailure(" Deleting JCLimits");
    }

    // Reads the jobs again and renews everything that depends on them. `reread` is false for the
    // first filling in open() and true when lists already on screen are replaced.
    void rebuild(bool reread)
    {
        data::Globals& globals = session().globals();
        // Without a stored limits row the default-constructed limits are used.
        data::JCLIMITS::Record limits;
        if (readJobOverviewLimits(session()) == 0)
            limits = session().rec<data::JCLIMITS>();
        JobList list;
        if (BuildJobList(session(), limits, globals.SelectedManagerID, list) != 0)
            return; // a read that fails leaves the list as it was
        globals.JobListLimited = list.limited ? 1 : 0;
        drillDown_.JobsFilteredByManager = list.filteredByManager ? 1 : 0;
        // Remembers whose tags cleanUpTags() has to remove at the end. Without a manager filter it
        // becomes empty, and the clean-up then does nothing.
        managers_ = list.filteredByManager ? jobListManagers(limits, globals.SelectedManagerID) : JobListManagers{};
        // Copied, not moved, because the number of rows is still taken from the list further down.
        rows_ = list.rows;
        for (auto& each : lists_)
            each->show(rows_, reread);
        showTotals(list.totals);
        control("?RECORDSLIMITEDPROMPT")->setVisible(globals.JobListLimited == 1);
        const std::size_t n = list.rows.size();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(changeOrderCountText(n)));
        // Comes last, since the move leaves list.graph without usable entries.
        graph_->reset(std::move(list.graph));
    }

    void showTotals(const JobListTotals& totals)
    {
        // The totals cover the whole list and do not depend on the order of rows, so sorting does
        // not call this. Amounts are shown with two decimals.
        for (const JobListTab& tab : tabs_)
            for (const JobListTotalField& total : tab.totals)
                control<QLabel>(total.equate)->setText(
                    QString::fromStdString(format(jobListTotal(totals, total.figure), "@n-19.2")));
    }

    void setTitleAndRights()
    {
        const data::Globals& globals = session().globals();
        if (globals.ManagerMode == 1)
            window().setWindowTitle(QString::fromStdString(clip(globals.GLO_PROJECTMANAGERTITLE.str()) +
                                                           " Job Cost Overview (" +
                                                           clip(globals.SelectedManagerName.str()) + ")"));
        // Loads the user's record into the USERFILE buffer that `user` refers to. Each right is
        // judged together with JCAccess. The buttons are set only at opening, so changeJob() reads
        // the user again and checks its right anew.
        ReadCurrentUser(session());
        const data::USERFILE::Record& user = session().rec<data::USERFILE>();
        control("?PRINTSUMMARYBUTTON")->setEnabled(RightWithAccess(user.JCAccess, user.JCPrintSummary));
        control("?PRINTBONDINGBUTTON")->setEnabled(RightWithAccess(user.JCAccess, user.JCPrintBonding));
        control("?PRINTANALYSISBUTTON")->setEnabled(RightWithAccess(user.JCAccess, user.JCPrintAnalysis));
        control("?CHANGEJOB")->setEnabled(RightWithAccess(user.JCAccess, user.JCChangeJobs));
    }

    // A click on the Job ID or Job Name header of any list sorts the rows by it: descending when
    // the header shows "[+]", else ascending; the headers of all five lists change together, the
    // highlighted job stays highlighted, and the graph's sort choice follows without re-sorting.
    void sortByHeader(int column)
    {
        // Indexed by column number; the empty first entry stands for the icon column, which is not
        // sorted.
        const char* names[] = {"", "Job ID", "Job Name"};
        // The first list can speak for all five because their headers change together. "Job ID"
        // without a mark sorts ascending and becomes "Job ID [+]"; the next click sorts descending
        // and gives "[-]"; the one after that is ascending again.
        const std::string shown = lists_.front()->browse().columnHeader(column);
        const bool descending = shown == std::string(names[column]) + " [+]";
        const JobListRow* current = highlighted();
        // The id is copied because the pointer cannot be relied on once the rows are sorted and
        // shown again.
        const std::string currentId = current != nullptr ? current->jobId : std::string();
        // The stable sort keeps equal rows in their earlier order: a click on Job ID and then on
        // Job Name leaves jobs of the same name in id order. Descending swaps the operands instead
        // of negating the result, so equal rows still compare as equal. The comparison is by
        // character code, so capitals come before small letters.
        std::stable_sort(rows_.begin(), rows_.end(), [column, descending](const JobListRow& a, const JobListRow& b) {
            const std::string& left = column == 1 ? a.jobId : a.jobName;
            const std::string& right = column == 1 ? b.jobId : b.jobName;
            return descending ? right < left : left < right;
        });
        const std::string marked = std::string(names[column]) + " [" + (descending ? "-" : "+") + "]";
        const int other = column == 1 ? 2 : 1;
        // Stays 0, the first row, when no job was highlighted before or its id is not found.
        int at = 0;
        for (std::size_t row = 0; row < rows_.size(); ++row)
            if (rows_[row].jobId == currentId)
                at = static_cast<int>(row);
        for (auto& list : lists_) {
            list->show(rows_, true);
            list->browse().setColumnHeader(column, marked);
            list->browse().setColumnHeader(other, names[other]);
            list->browse().selectRow(at);
        }
        graph_->chooseSort(column == 1 ? JobGraphSort::JobId : JobGraphSort::JobName);
    }

    // The highlighted row of the current tab's list (of the first list on the graph tab).
    const JobListRow* highlighted() const
    {
        // Gives null when the list has no highlighted row, so callers must test the result.
        const int tab = sheet_->currentIndex();
        const std::size_t index = tab >= 0 && tab < static_cast<int>(lists_.size()) ? static_cast<std::size_t>(tab) : 0;
        return lists_[index]->highlighted();
    }

    // Loads the job into the shared JCHEADER buffer, where the called job windows work on it.
    // False means the job could not be fetched, for example because it has been deleted since the
    // list was built; the callers then open nothing.
    bool readJob(const std::string& jobId)
    {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = jobId;
        return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
    }

    void viewJob()
    {
        const JobListRow* row = highlighted();
        if (row == nullptr || !readJob(row->jobId))
            return;
        session().globals().JobOverviewHeight = static_cast<std::uint16_t>(window().height());
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        // Both values are copied before the call, so that nothing afterwards depends on the row
        // pointer.
        const std::string jobId = row->jobId;
        const std::uint8_t shown = row->attachments;
        registry_.call(OVViewJCHeaderName, session(), environment());
        // The overview leaves the job as stored in the buffer: its attachments flag may have
        // changed there, and the row's flag and icon follow it.
        const std::uint8_t stored = session().rec<data::JCHEADER>().Attachments;
        if (stored != shown)
            showAttachmentsFlag(jobId, stored);
    }

    void showAttachmentsFlag(const std::string& jobId, std::uint8_t flag)
    {
        // -1 means that the job is no longer among the rows; the lists are then left alone.
        int at = -1;
        for (std::size_t row = 0; row < rows_.size(); ++row)
            if (rows_[row].jobId == jobId) {
                rows_[row].attachments = flag;
                at = static_cast<int>(row);
            }
        if (at < 0)
            return;
        for (auto& list : lists_) {
            list->show(rows_, true);
            list->browse().selectRow(at);
        }
    }

    void changeJob()
    {
        ReadCurrentUser(session());
        const data::USERFILE::Record& user = session().rec<data::USERFILE>();
        // Checked here too, although the button is disabled at opening without the right, because
        // the user's record may have changed since.
        if (user.JCChangeJobs == 0) {
            Message refused;
            refused.text = "User " + clip(user.FullName.str()) + " does not have sufficient access|" +
                           "to change job information.";
            refused.caption = "Insufficient Access Level";
            refused.icon = MessageIcon::Information;
            session().context().messages().ask(refused);
            return;
        }
        if (sheet_->currentIndex() >= static_cast<int>(lists_.size()))
            return; // nothing on the graph tab
        const JobListRow* row = highlighted();
        // The form is called only if a job is highlighted, it can be read and the form is
        // registered; otherwise nothing happens.
        if (row == nullptr || !readJob(row->jobId) || registry_.find("UPDATEJCHEADER") == nullptr)
            return;
        data::Globals& globals = session().globals();
        // Set only for the time the job form runs and put back to 0 right after it.
        globals.GLOBALREPORTLIMIT = 7777;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("UPDATEJCHEADER", session(), environment());
        globals.GLOBALREPORTLIMIT = 0;
    }

    void limitJobs()
    {
        // The form is asked to change the limits row if there is one and otherwise to insert it.
        // The list is rebuilt afterwards whatever the user did in the form.
        session().thread().GLOBALREQUEST =
            readJobOverviewLimits(session()) == 0 ? data::ChangeRecord : data::InsertRecord;
        registry_.call(LimitJobOverviewName, session(), environment());
        rebuild(true);
    }

    void clearLimits()
    {
        Message question;
        question.text = "This will remove any limits and cause the list to include all open jobs.||Do you wish to proceed?";
        question.caption = "Clear Job Limits";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // The answer is the number of the button counted from 1, so 1 is Yes and anything else
        // leaves the limits alone.
        if (session().context().messages().ask(question) != 1)
            return;
        if (clearJobOverviewLimits(session()) != 0)
            tellFailure(" Saving JCLimits");
        rebuild(true);
    }

    void printSummary()
    {
        data::Globals& globals = session().globals();
        readJobOverviewLimits(session());
        globals.SelectorChoice = globals.ManagerMode == 1 ? "M" : "C";
        // Tab indexes count from 0 and the selector's tabs from 1: the bonding list, index 4,
        // gives 5.
        globals.SelectorDefaultTab = static_cast<std::uint8_t>(sheet_->currentIndex() + 1);
        registry_.call(OVSummarySelectorName, session(), environment());
        // The choice is read only now, because the selector may have replaced the preset "M" or
        // "C".
        printJobListSummary(session(), registry_, environment(), clip(globals.SelectorChoice.str()));
    }

    // The viewer's tags go from the jobs it listed; nothing is written when another station
    // holds the jobs.
    void cleanUpTags()
    {
        if (!managers_.any())
            return;
        if (removeManagerTags(session(), managers_) != 0) {
            Message held;
            held.text = "The job list could not take the job file to remove its viewer's tags.|"
                        "Another station is using it; no job was changed.";
            held.caption = "Job Cost Overview";
            held.icon = MessageIcon::Exclamation;
            session().context().messages().ask(held);
        }
    }

    void tellFailure(const char* step)
    {
        Message failed;
        // The step texts begin with a space because they are appended directly to the session's
        // error text. Call this right after the failing operation, before another one can change
        // that text.
        failed.text = session().errorText() + step;
        failed.icon = MessageIcon::Exclamation;
        session().context().messages().ask(failed);
    }

    const fw::ProcedureRegistry& registry_;
    GLDrillDownModule& drillDown_;
    // Fixed at construction and not to be worked out again later: ?CLOSE sets ManagerMode to 0, so
    // the answer could differ by then, and the root registered in open() must be unregistered in
    // kill().
    bool root_;
    QTabWidget* sheet_ = nullptr;
    // Kept after building because showTotals() goes through its total fields at each rebuild.
    std::vector<JobListTab> tabs_;
    std::vector<std::unique_ptr<OverviewRowList<JobListRow>>> lists_;
    std::unique_ptr<JobListGraphTab> graph_;
    JobListManagers managers_;
    // The rows in the order shown. It is the master copy: change it first, then show it in every
    // list.
    std::vector<JobListRow> rows_;
    std::vector<std::function<void()>> totalPlacers_;
    // The tab shown before the current change; 0 matches the first tab, which is current once the
    // tabs are built.
    int shownTab_ = 0;
};

} // namespace job_list_window_detail

void OVBrowseJCHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                      GLDrillDownModule& drillDown, const OverviewModule& overview)
{
    // The window holds references to its arguments and lives only for this call, so they need to
    // last no longer than run().
    job_list_window_detail::JobListWindow window(session, environment, registry, drillDown, overview);
    window.run();
}

} // namespace corlane::cormisc
