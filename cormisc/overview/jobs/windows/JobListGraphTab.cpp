/*
 * Shows jobs as cost, budget and projected bars on a tab page, with buttons to move through them,
 * a flatten box, a sort choice and a click that opens a job. JobListGraph holds the entries, their
 * order and the current page; the handlers change it, and redraw turns its page into a new chart.
 * A click goes the other way: ClickFilter finds the point number of the bar hit, and openBar uses
 * it as an index into the same page. This works because each series has one point per page entry,
 * in page order.
 */
#include "cormisc/overview/jobs/windows/JobListGraphTab.h"

#include "areas/corjc/JobCostCalculation.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/report/ChartGeometry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"

#include <QPushButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

struct JobGraphSortChoice {
    const char* equate;
    const char* text;
    JobGraphSort order;
};

// Read in three places: build makes a radio button per entry, the constructor ties a handler to
// each equate, and chooseSort finds the button for an order. The first entry is the one build
// checks at the start, so its place matters.
const JobGraphSortChoice jobGraphSortChoices[] = {
    {"?CODEQSORT:JOBID", "Job ID", JobGraphSort::JobId},
    {"?CODEQSORT:JOBNAME", "Job Name", JobGraphSort::JobName},
    {"?CODEQSORT:BUDGETUP", "Budget Amount (Ascending)", JobGraphSort::BudgetUp},
    {"?CODEQSORT:BUDGETDOWN", "Budget Amount (Descending)", JobGraphSort::BudgetDown},
    {"?CODEQSORT:COSTUP", "Costs to Date (Ascending)", JobGraphSort::CostUp},
    {"?CODEQSORT:COSTDOWN", "Costs to Date (Descending)", JobGraphSort::CostDown},
};

constexpr report::Color JobGraphOrange = 0x0080FF; // red 255, green 128, blue 0
// Blue is the high byte and red the low one, the reverse of the #rrggbb strings in build: pure
// blue is 0xFF0000 here and #0000ff there. The legend repeats these four colours by hand, so
// change both together.
constexpr report::Color JobGraphBlue = 0xFF0000;
constexpr report::Color JobGraphGreen = 0x008000;
constexpr report::Color JobGraphRed = 0x0000FF;

} // namespace

// flattened changes only the value picture, from money to a percentage. The figures are drawn as
// the page gives them, so page and flag have to come from the same graph state, as they do in
// redraw.
report::Chart jobListGraphChart(const std::vector<JobGraphBar>& page, bool flattened)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Bar;
    chart.title = "Budget, Cost and Projected Cost Overview";
    chart.valuePicture = flattened ? "@n-5~%~" : "@n$-21.2";
    report::ChartSeries costs{"Costs", JobGraphOrange, {}, {}};
    report::ChartSeries budget{"Budget", JobGraphBlue, {}, {}};
    report::ChartSeries projected{"Projected", JobGraphGreen, {}, {}};
    for (const JobGraphBar& bar : page) {
        // A filler bar keeps its slot empty: its run of dashes names it to the page, not to the user.
        const std::string name = bar.filler ? std::string() : bar.name;
        // Fillers get a point in each series too; leaving them out would shift the point numbers
        // that ClickFilter uses as page indexes.
        costs.points.push_back({name, bar.cost.toDouble(), name, report::NoColor});
        budget.points.push_back({name, bar.budget.toDouble(), name, report::NoColor});
        // The test is strict: projected 110 against budget 100 turns red, while 100 against 100
        // keeps the green of the series. It compares the Decimals, before the change to double.
        projected.points.push_back({name, bar.projected.toDouble(), name,
                                    bar.projected > bar.budget ? JobGraphRed : report::NoColor});
    }
    chart.series = {costs, budget, projected};
    return chart;
}

// A left click on the graph: the bar under the pointer, found where the chart lays it out.
struct JobListGraphTab::ClickFilter : QObject {
    explicit ClickFilter(JobListGraphTab& tab) : owner(tab) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        // The cast is unchecked and relies on build installing this filter on the ChartView alone.
        auto* view = static_cast<fw::ChartView*>(watched);
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton)
            return false;
        // Laid out anew at each click from the view's present chart, size and resolution, so the
        // rectangles follow a resized window.
        const report::ChartGeometry geometry =
            report::layOutChart(view->chart(), QRectF(view->rect()), view->logicalDpiX());
        // One past the last entry stands for no bar, and openBar answers it with the hint. The
        // loop does not stop at a hit, so where rectangles overlap the last one wins.
        std::size_t index = owner.graph_->page().size(); // none
        for (const report::ChartBar& bar : geometry.bars)
            if (bar.rect.contains(click->position()))
                index = static_cast<std::size_t>(bar.point);
        owner.openBar(index);
        // Keeps the left press from the view itself; the events answered with false above go on to
        // it.
        return true;
    }
    JobListGraphTab& owner;
};

// clicks_ is made before the body runs because build hands it to the chart. The handlers below
// capture this, so the tab has to live for as long as the window can call them.
JobListGraphTab::JobListGraphTab(fw::WindowBase& window, QTabWidget& sheet, const fw::ProcedureRegistry& registry)
    : window_(window), registry_(registry),
      graph_(std::make_unique<JobListGraph>(
          window.session(), [](data::Session& session, std::string_view jobId, std::string_view fieldReports,
                               JobCalculation& queue) { return areas::JCCALCVIEW(session, jobId, fieldReports, queue); })),
      clicks_(std::make_unique<ClickFilter>(*this))
{
    build(sheet);
    // The moves report whether the page changed, so a move that changes nothing costs no redraw.
    // Each handler keeps its own copy of this lambda, which is gone once the constructor returns.
    auto moved = [this](bool changed) {
        if (changed)
            redraw();
    };
    window_.onAccepted("?GRAPHPAGEUP", [this, moved] { moved(graph_->pageUp()); });
    window_.onAccepted("?GRAPHMOVEUP", [this, moved] { moved(graph_->moveUp()); });
    window_.onAccepted("?GRAPHMOVEDOWN", [this, moved] { moved(graph_->moveDown()); });
    window_.onAccepted("?GRAPHPAGEDOWN", [this, moved] { moved(graph_->pageDown()); });
    window_.onAccepted("?COSTTYPEGRAPH", [this] {
        graph_->setFlattened(window_.control<QCheckBox>("?COSTTYPEGRAPH")->isChecked());
        redraw();
    });
    for (const JobGraphSortChoice& choice : jobGraphSortChoices)
        window_.onAccepted(choice.equate, [this, order = choice.order] {
            // Kept apart from the graph's own order so that reset can apply the user's choice to
            // new entries.
            chosen_ = order;
            graph_->sort(order);
            redraw();
        });
}

// Defined here, where ClickFilter is a complete type, because the unique_ptr that holds it needs
// that to delete it.
JobListGraphTab::~JobListGraphTab() = default;

// Widgets belong to their Qt parents and are not deleted by hand. The equates set here are the
// keys by which the handlers, chooseSort and redraw find their controls, so both sides must spell
// them alike.
void JobListGraphTab::build(QTabWidget& sheet)
{
    auto* page = new QWidget(&sheet);
    fw::WindowBase::setEquate(*page, "?TAB1");
    auto* chart = new fw::ChartView(page);
    fw::WindowBase::setEquate(*chart, "?INSIGHT");
    chart->setMinimumHeight(280);
    chart->installEventFilter(clicks_.get());
    auto* moves = new QVBoxLayout;
    moves->addWidget(makeButton(*page, "?GRAPHPAGEUP", "Page Up", "Move Up One Page", ""));
    moves->addWidget(makeButton(*page, "?GRAPHMOVEUP", "Up", "Move Up One Record", ""));
    moves->addWidget(makeButton(*page, "?GRAPHMOVEDOWN", "Down", "Move Down One Record", ""));
    moves->addWidget(makeButton(*page, "?GRAPHPAGEDOWN", "Page Down", "Move Down One Page", ""));
    moves->addStretch(1);

    auto* legend = new QGroupBox(QStringLiteral("Graph Legend && Settings"), page);
    fw::WindowBase::setEquate(*legend, "?GRAPHLEGENDGROUP");
    auto* legendLayout = new QVBoxLayout(legend);
    const char* prompts[][2] = {{"?PROMPT1", "Projected Cost (Within Budget)"},
                                {"?PROMPT2", "Cost to Date"},
                                {"?PROMPT3", "Current Budget"},
                                {"?PROMPT4", "Projected Cost (Overrun)"}};
    // Paired with prompts by position through at, so both lists need the same length and order:
    // the first, green, belongs to the projected cost within budget.
    const char* colours[] = {"#008000", "#ff8000", "#0000ff", "#ff0000"};
    int at = 0;
    for (const auto& [equate, text] : prompts) {
        auto* label = new QLabel(QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2")
                                     .arg(QString::fromUtf8(colours[at++]), QString::fromUtf8(text)),
                                 legend);
        fw::WindowBase::setEquate(*label, equate);
        legendLayout->addWidget(label);
    }
    auto* flatten = new QCheckBox(QStringLiteral("Flatten Graph (Set Budgets at 100%)"), legend);
    fw::WindowBase::setEquate(*flatten, "?COSTTYPEGRAPH");
    legendLayout->addWidget(flatten);
    auto* sortPrompt = new QLabel(QStringLiteral("Sort Jobs by:"), legend);
    fw::WindowBase::setEquate(*sortPrompt, "?CODEQPROMPT");
    legendLayout->addWidget(sortPrompt);
    auto* group = new QButtonGroup(legend);
    int id = 0;
    for (const JobGraphSortChoice& choice : jobGraphSortChoices) {
        auto* radio = new QRadioButton(QString::fromUtf8(choice.text), legend);
        fw::WindowBase::setEquate(*radio, choice.equate);
        // Checks Job ID, the entry with id 0; chooseSort can move the mark later.
        radio->setChecked(id == 0);
        group->addButton(radio, id++);
        legendLayout->addWidget(radio);
    }
    legendLayout->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(moves);
    layout->addWidget(chart, 1);
    layout->addWidget(legend);
    sheet.addTab(page, QStringLiteral("Graph View"));
}

void JobListGraphTab::reset(std::vector<JobGraphEntry> entries)
{
    graph_->reset(std::move(entries));
    // Sorts only if the order after the reset is not the chosen one, and before redraw, so that
    // the first page shown is already in the right order.
    if (graph_->order() != chosen_)
        graph_->sort(chosen_);
    redraw();
}

// Only records the order and marks its button; this code neither sorts nor redraws, and the next
// reset applies the choice. An order without an entry in the table leaves the buttons as they are.
void JobListGraphTab::chooseSort(JobGraphSort order)
{
    chosen_ = order;
    for (const JobGraphSortChoice& choice : jobGraphSortChoices)
        if (choice.order == order)
            window_.control<QRadioButton>(choice.equate)->setChecked(true);
}

void JobListGraphTab::redraw()
{
    window_.control<fw::ChartView>("?INSIGHT")->setChart(jobListGraphChart(graph_->page(), graph_->flattened()));
}

void JobListGraphTab::openBar(std::size_t index)
{
    data::Session& session = window_.session();
    const std::vector<JobGraphBar>& page = graph_->page();
    // The range test comes first, so page is not read at the index that stands for no bar. Fillers
    // have no job to open and get the same hint.
    if (index >= page.size() || page[index].filler) {
        Message hint;
        hint.text = "Click on the bars for the desired job to |view the details for that job.";
        hint.caption = "Click Data Set to Drill Down";
        hint.icon = MessageIcon::Information;
        session.context().messages().ask(hint);
        return;
    }
    // The bar keeps its job's whole id, so a short id finds its job too.
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    // The record is cleared before the key is set, so no field of an earlier job remains. If the
    // job is not found, the click ends without a message.
    jobs.clear();
    jobs.rec().JobID = page[index].jobId;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return;
    // Set only after a successful fetch, so a failed one leaves the request as it was. The call
    // passes no job id; the record fetched above is what identifies the job. The graph is not
    // redrawn on return.
    session.thread().GLOBALREQUEST = data::ChangeRecord;
    registry_.call(OVViewJCHeaderName, session, window_.environment());
}

} // namespace corlane::cormisc
