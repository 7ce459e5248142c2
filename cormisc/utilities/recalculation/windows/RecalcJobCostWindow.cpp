/*
 * Offers the job cost rebuild as three tabs: what to recalculate, which jobs, and the running
 * process. One table of switches drives both the check boxes and the options read back from them,
 * so window and run stay in step. The callback picks the options and jobs from the silent call or
 * from the tabs and passes them to runJobCostRebuild, which does all the work in a single
 * transaction. The user confirms or undoes the result at the end, and a silent call commits
 * without asking. The tabs must be complete before the step buttons are added.
 */
#include "cormisc/utilities/recalculation/windows/RecalcJobCostWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "cormisc/utilities/recalculation/windows/JobSelectionPage.h"
#include "cormisc/utilities/recalculation/windows/RebuildWindows.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// Ties a check box to the option it stands for. The pointer to member lets one loop set the boxes
// from a JobCostOptions and another write them back, without a line of code for each option.
struct JobCostSwitch {
    const char* equate;
    const char* text;
    bool JobCostOptions::*option;
};

// The order here is the order of the boxes on the first tab. RecalcJobCost keeps pointers to these
// elements while its window runs, so the static vector must stay unchanged and must not be
// returned as a copy.
const std::vector<JobCostSwitch>& jobCostSwitches()
{
    static const std::vector<JobCostSwitch> switches = {
        {"?COSTTODATETOTALS", "Cost to Date Totals", &JobCostOptions::costToDate},
        {"?QUANTITYTODATETOTALS", "Quantity To Date Totals", &JobCostOptions::quantityToDate},
        {"?BILLEDTODATETOTALS", "Billed to Date Totals", &JobCostOptions::billedToDate},
        {"?RECEIVEDTODATETOTALS", "Received to Date Totals", &JobCostOptions::receivedToDate},
        {"?CURRENTCONTRACTAMOUNT", "Current Contract (Original Contract + Approved Change Orders)",
         &JobCostOptions::currentContract},
        {"?RECALCCLOSEDJOBS", "Recalculate Figures for CLOSED Jobs", &JobCostOptions::recalcClosedJobs},
        {"?ZEROPERCENT", "Percent Complete", &JobCostOptions::zeroPercent},
        {"?ZEROCOSTTOCOMPLETE", "Cost to Complete", &JobCostOptions::zeroCostToComplete},
        {"?ZEROADDLCOST", "Additional Cost to Complete", &JobCostOptions::zeroAddlCost},
        {"?RECOVERBUDGETS", "Recover Lost Cost Code Budget Records", &JobCostOptions::recoverBudgets},
        {"?RESETCLOSEDATES", "Reset Closing Dates for Closed Jobs", &JobCostOptions::resetCloseDates},
        {"?RESETLASTDATEWORKED", "Reset Date Last Worked", &JobCostOptions::resetLastDateWorked},
    };
    return switches;
}

// Returns the number of the button pressed, counted from 1 in the order of the names in buttons.
int tellJobCost(data::Session& session, const std::string& text, const char* caption, const char* buttons)
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = MessageIcon::Question;
    message.buttons = buttons;
    return session.context().messages().ask(message);
}

// The run: false leaves the window open (the tables held, or undone).
// `onlyJobs`: the jobs are the user's own list, rebuilt even when it is empty (then none).
// `status` shows what the run is doing (the status line), when given.
bool runJobCostRebuild(data::Session& session, bool silent, const JobCostOptions& options,
                       std::vector<std::string> jobs, const UtilityProgress::Listener& listener, bool onlyJobs = false,
                       QLabel* status = nullptr)
{
    RecalcJobCostRun step(session, options);
    // The two calls keep an empty list apart: through selectOnly it means that the user chose no
    // job, which selectJobs must not be used for.
    if (onlyJobs)
        step.selectOnly(std::move(jobs));
    else
        step.selectJobs(std::move(jobs));
    // The listener captures step and the caller's listener by reference. That holds because step
    // owns the progress and both references outlive the rebuild below; status is a plain pointer
    // copied in.
    step.progress().setListener([&step, &listener, status](double percent) {
        // The code is shown before the percentage is passed on, so that label and bar speak of the
        // same point in the run.
        if (status != nullptr)
            status->setText(QString::fromStdString(step.currentCode()));
        listener(percent);
    });
    // Declared after step and therefore destroyed before it, so a rollback on an early return
    // happens while step still exists.
    UtilityTransaction transaction(session, "Recalculate Job Cost Totals");
    transaction.setRefusedMessage("Recalculation cannot occur at this time.  Please make sure no other network "
                                  "stations are running " +
                                      std::string(session.globals().GNAME.clip()) + " and try again",
                                  "Recalculation Failed");
    if (!transaction.begin(step.tables())) {
        if (session.globals().GLO_AUDIBLEBEEPS != 0)
            QApplication::beep();
        return false;
    }
    step.rebuildIn(transaction);
    // The totals are already rebuilt here and wait in the open transaction. Only answer 1, or a
    // silent call, goes on to the commit.
    if (!silent && tellJobCost(session, RecalcJobCostCompleted, "Confirm Completion", "&Finish|&Undo") != 1)
        return false; // undone: the transaction rolls back as it goes
    return transaction.commit();
}

// The sheet is stepped through with "<<&Back" and "&Next>>"; "&Proceed" shows only on the last
// tab, where the run's progress is.
void addJobCostSteps(UtilityWindow& window, QTabWidget& sheet)
{
    auto* steps = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("<<&Back"), &window.window());
    UtilityWindow::setEquate(*back, "?BACK");
    auto* next = new QPushButton(QStringLiteral("&Next>>"), &window.window());
    UtilityWindow::setEquate(*next, "?NEXT");
    steps->addStretch();
    steps->addWidget(back);
    steps->addWidget(next);
    window.extras().addLayout(steps);
    // May be null, which show() tests for before it touches the button.
    QWidget* proceed = window.control("?PROCEED");
    // Brings tab and buttons into line. With three tabs, index 0 turns Back off and Next on and
    // hides Proceed; index 2 turns Back on and Next off, and shows Proceed with the focus. The
    // lambda is copied into the handlers below, so it holds the buttons by value and the sheet by
    // reference to the widget itself.
    const auto show = [&sheet, back, next, proceed](int tab) {
        // A change of index emits currentChanged, which calls show() again. That second call finds
        // the index already set, so no further signal follows and the nesting ends there.
        sheet.setCurrentIndex(tab);
        const bool last = tab == sheet.count() - 1;
        back->setEnabled(tab > 0);
        next->setEnabled(!last);
        if (proceed == nullptr)
            return;
        proceed->setVisible(last);
        if (last)
            proceed->setFocus();
    };
    // Covers a tab clicked directly, which would otherwise leave the buttons in the state of the
    // previous tab.
    QObject::connect(&sheet, &QTabWidget::currentChanged, &sheet, show);
    // The limits keep the index within the sheet: Next on index 2 of three tabs gives min(3, 2) =
    // 2, and Back on index 0 gives max(-1, 0) = 0.
    window.onAccepted("?NEXT", [&sheet, show] { show(std::min(sheet.currentIndex() + 1, sheet.count() - 1)); });
    window.onAccepted("?BACK", [&sheet, show] { show(std::max(sheet.currentIndex() - 1, 0)); });
    // A silent call opens on the last tab, where Proceed is visible and the progress shows. The
    // index comes from count() at this moment, so all tabs have to be added beforehand.
    show(window.silentlyCalled() ? sheet.count() - 1 : 0);
}

} // namespace

int RecalcJobCost(data::Session& session, fw::WindowEnvironment& environment)
{
    // Read before the window is built, as the setup below and the callback both depend on it.
    const JobCostSilentCall call = readJobCostSilentCall(session.globals().REPORTFILTER.str());
    UtilitySetup setup;
    setup.procedure = "RecalcJobCost";
    setup.title = "Recalculate Job Cost Totals";
    setup.prompt = "This utility will recalculate Job Cost totals from the General Ledger Transaction file.";
    setup.question = RecalcJobCostQuestion;
    setup.silentCall = SilentCall::PressesProceed;
    // A silent call names its jobs after the word, so the whole filter is the word that matches.
    setup.silentWord = call.silent ? clip(session.globals().REPORTFILTER.clip()) : std::string("Automatic");
    std::vector<std::pair<const JobCostSwitch*, QCheckBox*>> boxes;
    UtilityWindow* shown = nullptr;
    std::unique_ptr<JobSelectionPage> jobs;
    QLabel* status = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        // A silent call takes its options and job ids from the filter and the silent defaults, and
        // reads neither the boxes nor the job page.
        if (shown->silentlyCalled())
            return runJobCostRebuild(session, true, silentJobCostOptions(), call.jobIds, listener, false, status);
        JobCostOptions options;
        for (const auto& [what, box] : boxes)
            options.*(what->option) = box->isChecked();
        // The flag passed with the chosen jobs makes an empty choice rebuild nothing. The call
        // further down hands over an empty list without that flag, which sets no such limit.
        if (jobs->selectedOnly())
            return runJobCostRebuild(session, false, options, jobs->chosenJobIds(), listener, true, status);
        return runJobCostRebuild(session, false, options, {}, listener, false, status);
    });
    shown = &window;
    auto* sheet = new QTabWidget(&window.window());
    UtilityWindow::setEquate(*sheet, "?SHEET1");
    auto* choices = new QWidget(sheet);
    auto* choiceLayout = new QVBoxLayout(choices);
    choiceLayout->addWidget(new QLabel(QStringLiteral("Please select the items to be recalculated"), choices));
    // The starting ticks come from a default JobCostOptions, so a changed default there shows in
    // the window without a change here.
    const JobCostOptions start;
    for (const JobCostSwitch& item : jobCostSwitches()) {
        auto* box = new QCheckBox(QString::fromUtf8(item.text), choices);
        window.setEquate(*box, item.equate);
        box->setChecked(start.*(item.option));
        choiceLayout->addWidget(box);
        boxes.emplace_back(&item, box);
    }
    sheet->addTab(choices, QStringLiteral(" Calculation Type Selection"));
    jobs = std::make_unique<JobSelectionPage>(window, session, *sheet);
    sheet->addTab(&jobs->page(), QStringLiteral("  Job Selection"));
    auto* process = new QWidget(sheet);
    auto* processLayout = new QVBoxLayout(process);
    // Adding the frame's own progress bar to this layout makes the process tab its parent, which
    // moves it off the frame and onto the tab.
    if (QWidget* bar = window.control("?PERCENTCOMPLETE")) {
        processLayout->addWidget(bar);
        bar->show();
    }
    status = new QLabel(process);
    UtilityWindow::setEquate(*status, "?CURRENTCODE");
    // Keeps room for about 60 average characters, so the layout need not widen as the codes change
    // during the run.
    status->setMinimumWidth(status->fontMetrics().averageCharWidth() * 60);
    processLayout->addWidget(status);
    processLayout->addStretch();
    sheet->addTab(process, QStringLiteral(" Recalculation Process"));
    sheet->setUsesScrollButtons(false); // every tab's name shows whole
    window.extras().addWidget(sheet);
    addJobCostSteps(window, *sheet);
    // The window's place is kept when the user keeps window places.
    window.setKeepPlacement(fw::KeepPlacement::WhenPreserved);
    // The closed jobs show among those to choose from as they are rebuilt or not.
    QCheckBox* closedJobs = nullptr;
    // The box is found by its option and not by its position, so the table can be reordered
    // freely. The handler below relies on the table having this entry, since it uses the pointer
    // without a test.
    for (const auto& [what, box] : boxes)
        if (what->option == &JobCostOptions::recalcClosedJobs)
            closedJobs = box;
    window.onAccepted("?RECALCCLOSEDJOBS", [&jobs, closedJobs] { jobs->followRecalcClosedJobs(closedJobs->isChecked()); });
    const int response = window.run();
    endSilentRebuild(window);
    return response;
}

} // namespace corlane::cormisc
