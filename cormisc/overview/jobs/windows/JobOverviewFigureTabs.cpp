/*
 * Builds the summary, bonding, financial and breakdown tabs of a job window and fills them from
 * one job record and its JobFigures. Tables of figures drive both steps: the tab builders lay out
 * a label for each entry and remember the entry in Parts, and show later reads the entry's value
 * and writes it to the label found by its equate. The amounts arrive already worked out; here they
 * are only formatted. The summary, financial and breakdown tabs must exist before show runs,
 * because it uses their lists and labels without checking for null. Which graph is visible is
 * decided apart from the filling, by showSummaryGraph and showBreakdownGraph, and the cost code
 * graph is drawn from a page range kept between calls.
 */
#include "cormisc/overview/jobs/windows/JobOverviewFigureTabs.h"

#include "cormisc/overview/jobs/CostCodeGraphPage.h"
#include "cormisc/overview/jobs/JobOverviewGraphs.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "runtime/Picture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace job_overview_figure_tabs_detail {

using Job = data::JCHEADER::Record;
using Read = std::function<Decimal(const Job&, const JobFigures&)>;

// One figure: its prompt, equate, picture and where its value comes from. A blank equate draws
// the line under the figures above it.
struct JobTabFigure {
    const char* prompt;
    // The key by which show finds the label again, so an amount shown in several places has a
    // different equate in each, such as ?TOTALCOST:2, :4, :5 and :6.
    const char* equate;
    // Belongs to the place and not to the amount: Billed uses @n19.2 on the summary tab but
    // @n-19.2, with room for a minus sign, in the bonding status columns.
    const char* picture;
    // Null on the entries that only draw a line. Calling an empty std::function throws, so
    // addColumn keeps those entries out of the list that show goes through.
    Read read;
};

// Both macros make a captureless reader with the same signature, so one table can mix amounts
// stored in the job record with amounts worked out in JobFigures. The argument is a member name,
// checked by the compiler. They are undefined again after the last table.
#define JOB_FIELD(name) [](const Job& job, const JobFigures&) { return Decimal(job.name); }
#define JOB_FIGURE(name) [](const Job&, const JobFigures& f) { return Decimal(f.name); }

// The figures of the summary tab in display order from top to bottom. To add a line, add an entry
// with an equate not used elsewhere; the layout and the filling follow from the table.
const std::vector<JobTabFigure>& jobTabContractFigures()
{
    // Built once on the first call and returned by reference. The texts are string literals, so
    // the copies that Parts keeps of these entries hold pointers that stay valid for the whole
    // run.
    static const std::vector<JobTabFigure> figures = {
        {"Original Contract", "?JCH:ORIGINALCONTRACT", "@n-19.2", JOB_FIELD(OriginalContract)},
        {"Current Contract", "?JCH:CURRENTCONTRACT", "@n-19.2", JOB_FIELD(CurrentContract)},
        {"Change Orders", "?CONTRACTCHANGEORDERS", "@n-19.2", JOB_FIGURE(contractChangeOrders)},
        {"Billed to Date", "?JCH:BILLED", "@n19.2", JOB_FIELD(Billed)},
        {"Received to Date", "?JCH:RECEIVED", "@n19.2", JOB_FIELD(Received)},
        {"Billed Not Received", "?BILLEDNOTRECEIVED", "@n-19.2", JOB_FIGURE(billedNotReceived)},
        {"To Be Billed", "?REMAININGTOBILL", "@n-19.2", JOB_FIGURE(remainingToBill)},
        {"Percent Markup", "?PERCENTMARKUP", "@n-7.2", JOB_FIGURE(percentMarkup)},
        {"Cash Margin", "?CASHMARGIN", "@n-19.2", JOB_FIGURE(cashMargin)},
    };
    return figures;
}

// The bonding tab's own contract list. It repeats amounts of the summary tab under other equates,
// because both tabs are filled in the same pass of show and each label has to be found separately.
const std::vector<JobTabFigure>& jobTabBondingContractFigures()
{
    static const std::vector<JobTabFigure> figures = {
        {"Original Contract", "?JCH:ORIGINALCONTRACT:2", "@n19.2", JOB_FIELD(OriginalContract)},
        {"Current Contract", "?JCH:CURRENTCONTRACT:3", "@n19.2", JOB_FIELD(CurrentContract)},
        {"Percent Complete", "?TOTALPERCENT", "@n6.2", JOB_FIGURE(totalPercent)},
        {"Billed to Date", "?JCH:BILLED:3", "@n19.2", JOB_FIELD(Billed)},
        {"Received to Date", "?JCH:RECEIVED:2", "@n19.2", JOB_FIELD(Received)},
        {"Billed Not Received", "?BILLEDNOTRECEIVED:2", "@n-19.2", JOB_FIGURE(billedNotReceived)},
        {"To Be Billed", "?REMAININGTOBILL:2", "@n-19.2", JOB_FIGURE(remainingToBill)},
        {"Retention", "?JCH:RETAINED", "@n19.2", JOB_FIELD(Retained)},
        {"Percent Gross Margin", "?GROSSMARGINPERCENT", "@n-7.1~%~",
         [](const Job&, const JobFigures& f) { return Decimal::fromDouble(f.grossMarginPercent, 1); }},
    };
    return figures;
}

// The three columns of "Financial Status (Bonding) Information".
const std::vector<std::vector<JobTabFigure>>& jobTabBondingStatusColumns()
{
    // Each inner list becomes one prompt and figure pair of grid columns, side by side in a single
    // group box. The lists need not be equally long: the third has six entries and the others
    // seven, which leaves its last row empty.
    static const std::vector<std::vector<JobTabFigure>> columns = {
        {{"Contract Amount", "?JCH:CURRENTCONTRACT:2", "@n-19.2", JOB_FIELD(CurrentContract)},
         {"Current Budget", "?TOTALBUDGET:2", "@n-19.2", JOB_FIGURE(totalBudget)},
         {"Latest Cost Estimate", "?LATESTCOSTEST", "@n-19.2", JOB_FIGURE(latestCostEst)},
         {"Cost to Date", "?TOTALCOST:2", "@n-19.2", JOB_FIGURE(totalCost)},
         {"Prior Years Cost", "?JCH:PRIORYEARSCOST", "@n-19.2", JOB_FIELD(PriorYearsCost)},
         {"Current Year Cost", "?CURRENTYEARCOST", "@n-19.2", JOB_FIGURE(currentYearCost)},
         {"Est. Cost to Complete", "?COSTTOCOMPLETE", "@n-19.2", JOB_FIGURE(costToComplete)}},
        {{"Earned to Date", "?EARNEDTODATE", "@n-19.2", JOB_FIGURE(earnedToDate)},
         {"Earned Prior Years", "?EARNEDPRIORYEARS", "@n-19.2", JOB_FIGURE(earnedPriorYears)},
         {"Earned Current Year", "?EARNEDCURRENTYEAR", "@n-19.2", JOB_FIGURE(earnedCurrentYear)},
         {"Estimated Final Profit", "?ESTIMATEDFINALPROFIT", "@n-19.2", JOB_FIGURE(estimatedFinalProfit)},
         {"Gross Profit to Date", "?GROSSPROFITTODATE", "@n-19.2", JOB_FIGURE(grossProfitToDate)},
         {"Prior Years Profit", "?JCH:PRIORYEARSPROFIT", "@n-19.2", JOB_FIELD(PriorYearsProfit)},
         {"Current Year Profit", "?CURRENTYEARPROFIT", "@n-19.2", JOB_FIGURE(currentYearProfit)}},
        {{"Billed to Date", "?JCH:BILLED:2", "@n-19.2", JOB_FIELD(Billed)},
         {"Prior Years Billings", "?JCH:PRIORYEARSBILLINGS", "@n-19.2", JOB_FIELD(PriorYearsBillings)},
         {"Current Year Billings", "?CURRENTYEARBILLINGS", "@n-19.2", JOB_FIGURE(currentYearBillings)},
         {"Over Billings", "?OVERBILLINGS", "@n-19.2", JOB_FIGURE(overBillings)},
         {"Under Billings", "?UNDERBILLINGS", "@n-19.2", JOB_FIGURE(underBillings)},
         {"Contract Balance", "?REMAININGTOBILL:3", "@n-19.2", JOB_FIGURE(remainingToBill)}},
    };
    return columns;
}

// One box of the financial tab. Its columns have the same shape as the bonding status columns, so
// Parts::group can build both.
struct JobTabFinancialGroup {
    const char* title;
    const char* equate;
    std::vector<std::vector<JobTabFigure>> columns;
};

// The boxes read like written sums, but the signs in the prompts are only text: each result, such
// as Estimated Gross Profit, is read from JobFigures like any other entry. The order of entries
// matters, since the blank one has to stand between the terms and their result.
const std::vector<JobTabFinancialGroup>& jobTabFinancialGroups()
{
    // The order here also gives the place on the tab: financialTab fills two boxes to a row, so
    // Profitability and Cost vs Billed come first and Cash Position and Earned vs Billed go below
    // them.
    static const std::vector<JobTabFinancialGroup> groups = {
        {"Profitability",
         "?GROUPPROFIT",
         {{{"Revised Contract", "?JCH:CURRENTCONTRACT:4", "@n-19.2", JOB_FIELD(CurrentContract)},
           {"(-) Latest Cost Estimate", "?LATESTCOSTEST:4", "@n-19.2", JOB_FIGURE(latestCostEst)},
           {"", "", "", nullptr},
           {"Estimated Gross Profit", "?ESTIMATEDFINALPROFIT:2", "@n-19.2", JOB_FIGURE(estimatedFinalProfit)}},
          {{"x Percent Complete", "?TOTALPERCENT:4", "@n6.2", JOB_FIGURE(totalPercent)},
           {"= Profit to Date", "?GROSSPROFITTODATE:2", "@n-19.2", JOB_FIGURE(grossProfitToDate)},
           {"Profit Rate", "?PROFITRATE", "@n-6.2", JOB_FIGURE(profitRate)}}}},
        {"Cost vs Billed",
         "?GROUPCVB",
         {{{"Billed to Date", "?JCH:BILLED:4", "@n-19.2", JOB_FIELD(Billed)},
           {"(-) Costs to Date", "?TOTALCOST:4", "@n-19.2", JOB_FIGURE(totalCost)},
           {"", "", "", nullptr},
           {"Capital Contribution", "?CAPITALCONTRIBUTION", "@n-19.2", JOB_FIGURE(capitalContribution)}},
          {{"Costs to Date", "?TOTALCOST:5", "@n-19.2", JOB_FIGURE(totalCost)},
           {"(-) Billed to Date", "?JCH:BILLED:5", "@n-19.2", JOB_FIELD(Billed)},
           {"", "", "", nullptr},
           {"Required Capital", "?REQUIREDCAPITAL", "@n-19.2", JOB_FIGURE(requiredCapital)}}}},
        {"Cash Position",
         "?GROUPCASH",
         {{{"Received to Date", "?JCH:RECEIVED:3", "@n-19.2", JOB_FIELD(Received)},
           {"(-) Paid Out to Date", "?PAIDOUT", "@n-19.2", JOB_FIGURE(paidOut)},
           {"", "", "", nullptr},
           {"Positive Cash Flow", "?POSITIVECASHFLOW", "@n-19.2", JOB_FIGURE(positiveCashFlow)}},
          {{"Paid Out to Date", "?PAIDOUT:2", "@n-19.2", JOB_FIGURE(paidOut)},
           {"(-) Received to Date", "?JCH:RECEIVED:4", "@n-19.2", JOB_FIELD(Received)},
           {"", "", "", nullptr},
           {"Negative Cash Flow", "?NEGATIVECASHFLOW", "@n-19.2", JOB_FIGURE(negativeCashFlow)}}}},
        {"Earned vs Billed",
         "?GROUPEVB",
         {{{"Costs to Date", "?TOTALCOST:6", "@n-19.2", JOB_FIGURE(totalCost)},
           {"(+) Profit to Date", "?GROSSPROFITTODATE:3", "@n-19.2", JOB_FIGURE(grossProfitToDate)},
           {"", "", "", nullptr},
           {"Earned to Date", "?EARNEDTODATE:2", "@n-19.2", JOB_FIGURE(earnedToDate)},
           {"vs Billed to Date", "?JCH:BILLED:6", "@n-19.2", JOB_FIELD(Billed)},
           {"Over Billings", "?OVERBILLINGS:2", "@n-19.2", JOB_FIGURE(overBillings)},
           {"Under Billings", "?UNDERBILLINGS:2", "@n-19.2", JOB_FIGURE(underBillings)}}}},
    };
    return groups;
}

#undef JOB_FIELD
#undef JOB_FIGURE

// The cost information list ("?LIST1") and the breakdown list ("?BREAKDOWNLIST") hold the
// figures' rows; they are read-only tables of text.
QTableView* jobTabTextTable(QWidget& parent, const char* equate, const QStringList& headers)
{
    auto* view = new QTableView(&parent);
    fw::WindowBase::setEquate(*view, equate);
    // The view is the model's parent, so the model is deleted with it. It starts with no rows and
    // show sets the row count for each job; the number of headers fixes the columns that
    // jobTabSetRow has to fill.
    auto* model = new QStandardItemModel(0, static_cast<int>(headers.size()), view);
    model->setHorizontalHeaderLabels(headers);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

// Fills one row with new items, the first cell aligned left as a name and the others right as
// amounts. The cells must be in the order of the headers given to jobTabTextTable, as nothing here
// matches them by name.
void jobTabSetRow(QTableView& view, int row, const std::vector<std::string>& cells, std::int32_t background)
{
    // The cast is unchecked and relies on the view having been made by jobTabTextTable, which
    // gives it a QStandardItemModel.
    auto* model = static_cast<QStandardItemModel*>(view.model());
    for (std::size_t column = 0; column < cells.size(); ++column) {
        auto* item = new QStandardItem(QString::fromStdString(cells[column]));
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        // A negative value leaves the list's normal background. Otherwise red is in the low byte,
        // then green, then blue: 0x00C0FF80 gives red 0x80, green 0xFF and blue 0xC0. QColor takes
        // them in the order red, green, blue, so the number can't be handed over whole.
        if (background >= 0)
            item->setBackground(QColor(background & 0xFF, (background >> 8) & 0xFF, (background >> 16) & 0xFF));
        // The model takes ownership of the item and deletes the one that was in the cell before,
        // so filling the same row again for another job leaks nothing.
        model->setItem(row, static_cast<int>(column), item);
    }
}

// A figure as its picture shows it, without the blanks that pad it to the picture's width (the
// label aligns it).
std::string jobTabShown(const Decimal& value, const char* picture)
{
    const std::string text = format(value, picture);
    // Only leading blanks are cut: "   12.50" becomes "12.50". A text of nothing but blanks has no
    // first character to find and gives an empty string; without that check substr would throw.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// For the percentages that JobFigures holds as double; they are turned into Decimal so that they
// go through the same picture formatting as the amounts.
std::string jobTabShownPercent(double value, const char* picture)
{
    return jobTabShown(Decimal::fromDouble(value, 1), picture);
}

} // namespace job_overview_figure_tabs_detail

// The state behind the tabs: the window used for lookups, the entries to fill, and the controls
// that the show methods need directly. The widgets belong to their Qt parents, so Parts only
// points to them and does not delete them.
class JobOverviewFigureTabs::Parts {
public:
    explicit Parts(fw::WindowBase& owner) : window(owner) {}

    // An empty label that show fills later. The minimum width keeps the figures column from
    // shrinking while the labels are empty or hold short amounts.
    QLabel* figureLabel(QWidget& parent, const char* equate)
    {
        auto* label = new QLabel(&parent);
        fw::WindowBase::setEquate(*label, equate);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(100);
        return label;
    }

    // A prompt; over a figure that opens the documents behind it, a flat button (the row's
    // hand region).
    static QWidget* prompt(QWidget& parent, const job_overview_figure_tabs_detail::JobTabFigure& figure)
    {
        // These five equates are the same ones that show draws as links through showLink. A new
        // figure that opens documents needs an entry in both places, or it would have a link look
        // without a button, or the reverse.
        static const std::pair<const char*, const char*> regions[] = {
            {"?CONTRACTCHANGEORDERS", "?CONTRACTCHANGEORDERSREGION"},
            {"?JCH:BILLED", "?JCH:BILLEDREGION"},
            {"?JCH:BILLED:3", "?JCH:BILLED:3REGION"},
            {"?JCH:RECEIVED", "?JCH:RECEIVEDREGION"},
            {"?JCH:RECEIVED:2", "?JCH:RECEIVED:2REGION"}};
        for (const auto& [shown, region] : regions) {
            // The string_view makes this a comparison of the text; comparing the two const char
            // pointers would compare addresses. The whole equate has to match, so ?JCH:BILLED:2
            // keeps a plain label although ?JCH:BILLED gets a button.
            if (std::string_view(shown) != figure.equate)
                continue;
            auto* button = new QPushButton(QString::fromUtf8(figure.prompt), &parent);
            fw::WindowBase::setEquate(*button, region);
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(QStringLiteral("text-align: left; padding: 0px;"));
            return button;
        }
        return new QLabel(QString::fromUtf8(figure.prompt), &parent);
    }

    // A column of prompts and figures into `grid` from column `at`.
    void addColumn(QWidget& parent, QGridLayout& grid, const std::vector<job_overview_figure_tabs_detail::JobTabFigure>& column,
                   int at)
    {
        // One counter serves figures and lines alike. In the first column of Profitability the
        // contract takes row 0, the estimate row 1, the line row 2 and the gross profit row 3.
        int row = 0;
        for (const auto& figure : column) {
            // The line goes under the figures only, not under the prompts. Leaving the loop body
            // here also keeps the entry, whose reader is null, out of shownFigures.
            if (*figure.equate == '\0') {
                auto* line = new QFrame(&parent);
                line->setFrameShape(QFrame::HLine);
                grid.addWidget(line, row++, at + 1);
                continue;
            }
            grid.addWidget(prompt(parent, figure), row, at);
            grid.addWidget(figureLabel(parent, figure.equate), row, at + 1);
            // The entry is added each time a column is built, so building the same tab twice would
            // make show write its figures twice.
            shownFigures.push_back(figure);
            ++row;
        }
    }

    QGroupBox* group(QWidget& parent, const char* title, const char* equate,
                     const std::vector<std::vector<job_overview_figure_tabs_detail::JobTabFigure>>& columns)
    {
        auto* box = new QGroupBox(QString::fromUtf8(title), &parent);
        fw::WindowBase::setEquate(*box, equate);
        auto* grid = new QGridLayout(box);
        // Each column of figures takes two grid columns, one for prompts and one for amounts, so
        // the third list starts at grid column 4.
        for (std::size_t column = 0; column < columns.size(); ++column)
            addColumn(*box, *grid, columns[column], static_cast<int>(column) * 2);
        return box;
    }

    // The id is what the rest of the class works with: checkedId tells which graph to show, and
    // button(id) finds the radio to tick. Changing an id here means changing those comparisons
    // too.
    QRadioButton* radio(QWidget& parent, QButtonGroup& group, const char* text, const char* equate, int id)
    {
        auto* button = new QRadioButton(QString::fromUtf8(text), &parent);
        fw::WindowBase::setEquate(*button, equate);
        group.addButton(button, id);
        return button;
    }

    // The timeline's legend: each line's name in its colour, beside a line of that colour.
    QGroupBox* timelineLegend(QWidget& parent)
    {
        auto* legend = new QGroupBox(QStringLiteral("Legend"), &parent);
        fw::WindowBase::setEquate(*legend, "?LEGENDGROUP");
        auto* lines = new QVBoxLayout(legend);
        const std::pair<const char*, const char*> entries[] = {{"Costs", "red"}, {"Billings", "blue"}, {"Receipts", "green"}};
        for (const auto& [name, colour] : entries) {
            auto* entry = new QLabel(QString::fromUtf8("\u2014\u2014 ") + QString::fromUtf8(name), legend);
            entry->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromUtf8(colour)));
            lines->addWidget(entry);
        }
        lines->addStretch(1);
        // Hidden at first because the timeline it explains is hidden too; showSummaryGraph
        // switches both together.
        legend->hide();
        return legend;
    }

    // The starting visibility has to agree with the radio that the tab ticks, since building a tab
    // does not run the methods that switch graphs.
    fw::ChartView* chart(QWidget& parent, const char* equate, bool visible)
    {
        auto* view = new fw::ChartView(&parent);
        fw::WindowBase::setEquate(*view, equate);
        view->setMinimumSize(360, 220);
        view->setVisible(visible);
        return view;
    }

    // Held by reference, so the window must outlive this object.
    fw::WindowBase& window;
    std::vector<job_overview_figure_tabs_detail::JobTabFigure> shownFigures; // copies: the groups are built from temporaries
    // This and the pointers below stay null until the tab that creates the control is built: the
    // list and graph choice by summaryTab, the estimate choice by financialTab, the rest by
    // breakdownTab.
    QTableView* costInformation = nullptr;
    QTableView* breakdown = nullptr;
    QButtonGroup* summaryGraphChoice = nullptr;
    QButtonGroup* detailLevel = nullptr;
    QButtonGroup* estimateChoice = nullptr;
    QCheckBox* flatten = nullptr;
    // The range of cost codes now in view. show, showBreakdownGraph and pageCostCodeGraph all draw
    // the cost code graph from it, so that graph stays on the same page when it is only refreshed.
    CostCodeGraphPage page;
};

JobOverviewFigureTabs::JobOverviewFigureTabs(fw::WindowBase& window) : parts_(std::make_unique<Parts>(window)) {}

// Defined here, after Parts is complete, because destroying the pointer to it needs the full type.
JobOverviewFigureTabs::~JobOverviewFigureTabs() = default;

// Puts the contract figures at the left, the graphs beside them and the cost list across the
// bottom. The list and the charts stay empty until show and showTimeline supply them.
QWidget* JobOverviewFigureTabs::summaryTab(QWidget& parent)
{
    using namespace job_overview_figure_tabs_detail;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?SUMMARYTAB");
    // Qt reads a single ampersand in a group box title as a shortcut mark, so it is doubled to
    // show one.
    QGroupBox* contract = parts_->group(*page, "Contract && Billing Information", "?GROUP1", {jobTabContractFigures()});
    auto* costBox = new QGroupBox(QStringLiteral("Cost Information"), page);
    fw::WindowBase::setEquate(*costBox, "?GROUPCOSTINFORMATION");
    parts_->costInformation = jobTabTextTable(*costBox, "?LIST1",
                                        {"Cost Type", "Budget", "Committed", "Actual Cost", "Remaining Budget",
                                         "% Complete", "Projected Cost", "Variance"});
    (new QVBoxLayout(costBox))->addWidget(parts_->costInformation);
    auto* graphs = new QGroupBox(QStringLiteral("Graph Settings"), page);
    fw::WindowBase::setEquate(*graphs, "?GENERALGRAPHTYPE");
    parts_->summaryGraphChoice = new QButtonGroup(graphs);
    auto* choices = new QHBoxLayout(graphs);
    choices->addWidget(parts_->radio(*graphs, *parts_->summaryGraphChoice, "Graph Billings vs Costs",
                                     "?GENERALGRAPHTYPE:RADIO1", 1));
    choices->addWidget(parts_->radio(*graphs, *parts_->summaryGraphChoice, "Graph Billing/Cost Timeline",
                                     "?GENERALGRAPHTYPE:RADIO2", 2));
    // Agrees with the visibility given to the charts below: the billings chart starts visible, the
    // timeline hidden.
    parts_->summaryGraphChoice->button(1)->setChecked(true);
    auto* graphArea = new QVBoxLayout;
    graphArea->addWidget(graphs);
    graphArea->addWidget(parts_->chart(*page, "?GRAPHBILLINGSCOSTS", true), 1);
    // The timeline and its legend share a row below the billings chart. Hidden widgets take no
    // room in a Qt layout, so the graph that is visible gets the space of both.
    auto* timeline = new QHBoxLayout;
    timeline->addWidget(parts_->chart(*page, "?GRAPHPROGRESSION", false), 1);
    timeline->addWidget(parts_->timelineLegend(*page));
    graphArea->addLayout(timeline, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(contract);
    top->addLayout(graphArea, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addWidget(costBox, 1);
    return page;
}

// Everything on this tab comes from the tables, so it leaves no control pointers in Parts; its
// entries in shownFigures are enough for show to fill it.
QWidget* JobOverviewFigureTabs::bondingTab(QWidget& parent)
{
    using namespace job_overview_figure_tabs_detail;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?BONDINGTAB");
    QGroupBox* contract = parts_->group(*page, "Contract && Billing Information", "?GROUP2", {jobTabBondingContractFigures()});
    QGroupBox* status = parts_->group(*page, "Financial Status (Bonding) Information", "?GROUP3", jobTabBondingStatusColumns());
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(contract);
    layout->addWidget(status, 1);
    return page;
}

QWidget* JobOverviewFigureTabs::financialTab(QWidget& parent)
{
    using namespace job_overview_figure_tabs_detail;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?FINANCIALTAB");
    auto* grid = new QGridLayout(page);
    int at = 0;
    for (const JobTabFinancialGroup& group : jobTabFinancialGroups()) {
        // Counting from 0, box 2 goes to row 1, column 0 and box 3 to row 1, column 1. The
        // estimate box has a fixed place in row 2, so a fifth group in the table would land on top
        // of it.
        grid->addWidget(parts_->group(*page, group.title, group.equate, group.columns), at / 2, at % 2);
        ++at;
    }
    auto* estimate = new QGroupBox(QStringLiteral("Latest Cost Estimate"), page);
    fw::WindowBase::setEquate(*estimate, "?GROUP5");
    // The ids 0, 1 and 2 are the values of latestCostEstimateToUse, which show uses directly to
    // find the radio. No radio is ticked until then.
    parts_->estimateChoice = new QButtonGroup(estimate);
    auto* form = new QGridLayout(estimate);
    form->addWidget(parts_->radio(*estimate, *parts_->estimateChoice, "Calculated by System",
                                  "?LATESTCOSTESTIMATETOUSE:RADIO1", 0),
                    0, 0);
    form->addWidget(parts_->figureLabel(*estimate, "?CALCULATEDCOSTESTIMATE"), 0, 1);
    form->addWidget(parts_->radio(*estimate, *parts_->estimateChoice, "User Supplied in Job Parameters",
                                  "?LATESTCOSTESTIMATETOUSE:RADIO2", 1),
                    1, 0);
    form->addWidget(parts_->figureLabel(*estimate, "?JCH:ESTIMATEDTOTALCOST"), 1, 1);
    form->addWidget(parts_->radio(*estimate, *parts_->estimateChoice, "Temporary for What-If Scenarios",
                                  "?LATESTCOSTESTIMATETOUSE:RADIO3", 2),
                    2, 0);
    // show does not write to this field, so an amount typed here stays when the figures are
    // refreshed.
    auto* whatIf = new QLineEdit(estimate);
    fw::WindowBase::setEquate(*whatIf, "?LATESTCOSTWHATIF");
    whatIf->setAlignment(Qt::AlignRight);
    form->addWidget(whatIf, 2, 1);
    auto* move = new QPushButton(QString::fromUtf8("Move this figure to \u201CUser Supplied\u201D"), estimate);
    fw::WindowBase::setEquate(*move, "?MOVELATESTCOST");
    form->addWidget(move, 2, 2);
    grid->addWidget(estimate, 2, 0, 1, 2);
    return page;
}

// Three charts share one row and showBreakdownGraph leaves one of them visible. They start with
// the amounts by cost type, which matches the first radio being ticked and the flatten box being
// clear.
QWidget* JobOverviewFigureTabs::breakdownTab(QWidget& parent)
{
    using namespace job_overview_figure_tabs_detail;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?BREAKDOWNTAB");
    auto* listBox = new QGroupBox(QStringLiteral("Breakdown by Cost Type"), page);
    fw::WindowBase::setEquate(*listBox, "?GROUP4");
    // The two columns headed only "%" belong to the variance on their left, so the order of the
    // headers carries meaning and must match the cells that show passes.
    parts_->breakdown = jobTabTextTable(*listBox, "?BREAKDOWNLIST",
                                  {"Cost Type", "% Complete", "% of Budget", "Original Budget", "Current Budget",
                                   "Costs to Date", "Projected Costs", "Current Variance", "%",
                                   "Projected Variance", "%"});
    (new QVBoxLayout(listBox))->addWidget(parts_->breakdown);
    auto* graphs = new QHBoxLayout;
    graphs->addWidget(parts_->chart(*page, "?GRAPHCOSTBYTYPEAMOUNT", true), 1);
    graphs->addWidget(parts_->chart(*page, "?GRAPHCOSTBYTYPEPERCENT", false), 1);
    graphs->addWidget(parts_->chart(*page, "?GRAPHCOSTBYCODEAMOUNT", false), 1);
    auto* paging = new QVBoxLayout;
    const char* buttons[][3] = {{"?GRAPHPAGEUP", "Move Up One Page", "\u21C8"},
                                {"?GRAPHUP", "Move Up One Record", "\u2191"},
                                {"?GRAPHDOWN", "Move Down One Record", "\u2193"},
                                {"?GRAPHPAGEDOWN", "Move Down One Page", "\u21CA"}};
    for (const auto& button : buttons) {
        auto* pageButton = new QPushButton(QString::fromUtf8(button[2]), page);
        fw::WindowBase::setEquate(*pageButton, button[0]);
        pageButton->setToolTip(QString::fromUtf8(button[1]));
        // Paging applies only to the graph by cost code, so the buttons stay hidden until
        // showBreakdownGraph finds that choice ticked.
        pageButton->hide();
        paging->addWidget(pageButton);
    }
    paging->addStretch(1);
    graphs->addLayout(paging);
    auto* settings = new QGroupBox(QStringLiteral("Graph Legend && Settings"), page);
    fw::WindowBase::setEquate(*settings, "?GRAPHSETTINGSGROUP");
    auto* settingsLayout = new QVBoxLayout(settings);
    for (const char* legend : {"Cost to Date", "Budget", "Projected Cost (Within Budget)", "Projected Cost (Overrun)"})
        settingsLayout->addWidget(new QLabel(QString::fromUtf8(legend), settings));
    parts_->detailLevel = new QButtonGroup(settings);
    settingsLayout->addWidget(
        parts_->radio(*settings, *parts_->detailLevel, "Summarized by Cost Type", "?GRAPHDETAILLEVEL:RADIO1", 1));
    settingsLayout->addWidget(
        parts_->radio(*settings, *parts_->detailLevel, "Detailed by Cost Code", "?GRAPHDETAILLEVEL:RADIO2", 2));
    parts_->detailLevel->button(1)->setChecked(true);
    parts_->flatten = new QCheckBox(QStringLiteral("Flatten Graph (Set Budgets at 100%)"), settings);
    fw::WindowBase::setEquate(*parts_->flatten, "?COSTTYPEGRAPH");
    settingsLayout->addWidget(parts_->flatten);
    settingsLayout->addStretch(1);
    graphs->addWidget(settings);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(listBox);
    layout->addLayout(graphs, 1);
    return page;
}

// Refreshes all that depends on the job except the timeline, which comes through showTimeline. It
// changes contents and not visibility, and can be called again whenever the figures change.
void JobOverviewFigureTabs::show(const data::JCHEADER::Record& job, const JobFigures& figures)
{
    using namespace job_overview_figure_tabs_detail;
    // Entries whose label the window does not find are skipped. One pass serves all tabs, so a
    // change in totalCost reaches its label on the bonding tab and its three on the financial tab
    // together.
    for (const JobTabFigure& figure : parts_->shownFigures)
        if (auto* label = parts_->window.control<QLabel>(figure.equate))
            label->setText(QString::fromStdString(jobTabShown(figure.read(job, figures), figure.picture)));
    // Figures that stand for a list of documents read as links while they are not zero.
    const auto showLink = [this](const char* equate, bool linked) {
        if (auto* label = parts_->window.control<QLabel>(equate))
            label->setStyleSheet(linked ? QStringLiteral("color: blue; text-decoration: underline;") : QString());
    };
    showLink("?CONTRACTCHANGEORDERS", figures.contractChangeOrdersLink);
    showLink("?JCH:BILLED", figures.billedLink);
    showLink("?JCH:BILLED:3", figures.billedLink);
    showLink("?JCH:RECEIVED", figures.receivedLink);
    showLink("?JCH:RECEIVED:2", figures.receivedLink);
    // This label and the next are created by financialTab outside the tables, so they are not in
    // shownFigures and have to be filled by hand. They are used without a null check, hence the
    // need to build that tab first.
    parts_->window.control<QLabel>("?CALCULATEDCOSTESTIMATE")
        ->setText(QString::fromStdString(jobTabShown(figures.calculatedCostEstimate, "@n-19.2")));
    parts_->window.control<QLabel>("?JCH:ESTIMATEDTOTALCOST")
        ->setText(QString::fromStdString(jobTabShown(Decimal(job.EstimatedTotalCost), "@n-19.2")));
    // For a value with no radio button() returns null and the choice stays as it was. setChecked
    // emits toggled but not clicked, so a handler connected to clicked does not take this for a
    // choice by the user.
    if (QAbstractButton* chosen = parts_->estimateChoice->button(static_cast<int>(figures.latestCostEstimateToUse)))
        chosen->setChecked(true);

    // Setting the count first drops the rows left over from a job with more cost types. Going from
    // 6 lines to 4 removes the last 2, and the loop then replaces the cells of the other 4.
    static_cast<QStandardItemModel*>(parts_->costInformation->model())
        ->setRowCount(static_cast<int>(figures.costInformation.size()));
    int row = 0;
    // Eight cells in the order of the eight headers set in summaryTab. percentComplete is a double
    // and so takes the percent helper.
    for (const JobCostInformationRow& line : figures.costInformation)
        jobTabSetRow(*parts_->costInformation, row++,
               {line.name, jobTabShown(line.budget, "@n-21.2"), jobTabShown(line.committed, "@n-21.2"),
                jobTabShown(line.actual, "@n-21.2"), jobTabShown(line.remaining, "@n-21.2"),
                jobTabShownPercent(line.percentComplete, "@n-9.1~%~"), jobTabShown(line.projected, "@n-21.2"),
                jobTabShown(line.variance, "@n-21.2")},
               line.background);
    static_cast<QStandardItemModel*>(parts_->breakdown->model())->setRowCount(static_cast<int>(figures.breakdown.size()));
    row = 0;
    // Eleven cells for the eleven headers of breakdownTab. Only percentComplete is a double here;
    // the other percentages are formatted like amounts, with a percent picture.
    for (const JobBreakdownRow& line : figures.breakdown)
        jobTabSetRow(*parts_->breakdown, row++,
               {line.name, jobTabShownPercent(line.percentComplete, "@n-9.1~%~"), jobTabShown(line.percentOfBudget, "@n-9.1~%~"),
                jobTabShown(line.originalBudget, "@n-21.2"), jobTabShown(line.currentBudget, "@n-21.2"),
                jobTabShown(line.costToDate, "@n-21.2"), jobTabShown(line.projected, "@n-21.2"),
                jobTabShown(line.currentVariance, "@n-21.2"), jobTabShown(line.currentVariancePercent, "@n-9.1~%~"),
                jobTabShown(line.projectedVariance, "@n-21.2"), jobTabShown(line.projectedVariancePercent, "@n-9.1~%~")},
               line.background);
    // The charts are set whether or not they are visible, so a later switch by radio or check box
    // finds current data.
    parts_->window.control<fw::ChartView>("?GRAPHBILLINGSCOSTS")->setChart(jobTotalsGraph(job, figures));
    parts_->window.control<fw::ChartView>("?GRAPHCOSTBYTYPEAMOUNT")->setChart(jobCostTypeAmountGraph(job, figures));
    parts_->window.control<fw::ChartView>("?GRAPHCOSTBYTYPEPERCENT")->setChart(jobCostTypePercentGraph(job, figures));
    // Drawn with the page range as it stands. Only showBreakdownGraph gives the page the number of
    // cost codes, so when that number changes, it has to run as well for the range to follow.
    parts_->window.control<fw::ChartView>("?GRAPHCOSTBYCODEAMOUNT")
        ->setChart(jobCostCodeGraph(job, figures, parts_->page.first(), parts_->page.last(),
                                    parts_->flatten->isChecked()));
}

// Applies the detail level and the flatten box. By cost type, flattening switches from the amount
// chart to the percent chart; by cost code the same chart stays and the flag is passed on to its
// drawing.
void JobOverviewFigureTabs::showBreakdownGraph(const data::JCHEADER::Record& job, const JobFigures& figures)
{
    // Id 2 is "Detailed by Cost Code". With flatten ticked as well, both cost type charts are
    // hidden and only the cost code chart shows, so the three conditions leave exactly one
    // visible.
    const bool byCode = parts_->detailLevel->checkedId() == 2;
    const bool flattened = parts_->flatten->isChecked();
    fw::WindowBase& window = parts_->window;
    window.control("?GRAPHCOSTBYTYPEAMOUNT")->setVisible(!byCode && !flattened);
    window.control("?GRAPHCOSTBYTYPEPERCENT")->setVisible(!byCode && flattened);
    window.control("?GRAPHCOSTBYCODEAMOUNT")->setVisible(byCode);
    for (const char* button : {"?GRAPHPAGEUP", "?GRAPHUP", "?GRAPHDOWN", "?GRAPHPAGEDOWN"})
        window.control(button)->setVisible(byCode);
    // Must come before the chart is drawn, because the drawing reads first() and last() from the
    // page that is set up here.
    if (byCode)
        parts_->page.build(static_cast<int>(figures.costCodeGraph.size()));
    window.control<fw::ChartView>("?GRAPHCOSTBYCODEAMOUNT")
        ->setChart(jobCostCodeGraph(job, figures, parts_->page.first(), parts_->page.last(), flattened));
}

// Id 2 is the timeline; for any other state the billings chart is shown. Only visibility changes,
// so the timeline has to be supplied through showTimeline.
void JobOverviewFigureTabs::showSummaryGraph()
{
    const bool timeline = parts_->summaryGraphChoice->checkedId() == 2;
    parts_->window.control("?GRAPHBILLINGSCOSTS")->setVisible(!timeline);
    parts_->window.control("?GRAPHPROGRESSION")->setVisible(timeline);
    parts_->window.control("?LEGENDGROUP")->setVisible(timeline);
}

// The chart is taken by value and moved into the view, so a caller that passes a temporary avoids
// copying its points.
void JobOverviewFigureTabs::showTimeline(report::Chart timeline)
{
    parts_->window.control<fw::ChartView>("?GRAPHPROGRESSION")->setChart(std::move(timeline));
}

// Reports clicks on the cost code graph by the name of the point hit, or by an empty name when the
// click hit none, so the handler has to accept an empty string. Call it after breakdownTab, which
// creates the graph. Each call adds a connection, and a second one would make every click report
// twice.
void JobOverviewFigureTabs::onCostCodeClicked(std::function<void(const std::string& pointName)> clicked)
{
    auto* graph = parts_->window.control<fw::ChartView>("?GRAPHCOSTBYCODEAMOUNT");
    // The graph is sender and context at once, so the connection ends with it and the captured
    // pointer is not used after that.
    QObject::connect(graph, &fw::ChartView::clicked, graph,
                     [graph, clicked = std::move(clicked)](std::optional<report::ChartHit> hit) {
                         // Read at the time of the click, not when connecting, since show and the
                         // paging replace the chart.
                         const report::Chart& chart = graph->chart();
                         std::string name;
                         // Both indexes are checked before use. In a chart with one series, series
                         // 1 fails the test 1 < 1 and the name stays empty; a negative index turns
                         // into a huge size_t and fails in the same way.
                         if (hit && static_cast<std::size_t>(hit->series) < chart.series.size()) {
                             const auto& points = chart.series[static_cast<std::size_t>(hit->series)].points;
                             if (static_cast<std::size_t>(hit->point) < points.size())
                                 name = points[static_cast<std::size_t>(hit->point)].name;
                         }
                         clicked(name);
                     });
}

// Moves the page and redraws only the cost code graph; the other charts and the lists do not
// depend on the page. The button is named by its equate, as set in breakdownTab.
void JobOverviewFigureTabs::pageCostCodeGraph(const char* button, const data::JCHEADER::Record& job,
                                              const JobFigures& figures)
{
    // A std::string, so that the comparisons below look at the text and not at the pointer. An
    // equate that matches none of the three named ones counts as page down.
    const std::string pressed = button;
    if (pressed == "?GRAPHPAGEUP")
        parts_->page.pageUp();
    else if (pressed == "?GRAPHUP")
        parts_->page.recordUp();
    else if (pressed == "?GRAPHDOWN")
        parts_->page.recordDown();
    else
        parts_->page.pageDown();
    // The range is read after the move, and the flatten box again from the control, so paging
    // keeps the current form of the graph.
    parts_->window.control<fw::ChartView>("?GRAPHCOSTBYCODEAMOUNT")
        ->setChart(jobCostCodeGraph(job, figures, parts_->page.first(), parts_->page.last(),
                                    parts_->flatten->isChecked()));
}

} // namespace corlane::cormisc
