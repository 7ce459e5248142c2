// OVManagement, "Financial Overview": the figures of a statement layout on six tabs with six
// graphs, the choice of the layout, the set-up of its category assignments and the print.

#include "cordata/Session.h"
#include "cordata/tables/GLSTMT.h"
#include "areas/corjc/JobCostCalculation.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/company/windows/GraphPointPick.h"
#include "cormisc/overview/statements/FinancialOverview.h"
#include "cormisc/overview/statements/FinancialOverviewGraphs.h"
#include "cormisc/overview/statements/FinancialOverviewStatement.h"
#include "cormisc/overview/statements/PrintOverview2.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"
#include "framework/ChartView.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace financial_overview_window_detail {

using F = FinancialOverviewFigures;
using FigureOf = std::function<Decimal(const F&)>;

// Pictures for corlane::format. Padding they put on the left is stripped by figureText; alignment
// comes from the labels instead.
constexpr const char* WindowAmount = "@n-19.2";
constexpr const char* IncomeAmount = "@n-18.2";
constexpr const char* WindowPercent = "@n7.2~%~";
constexpr const char* WindowRatio = "@n-7.2";

// One line of a figure table, which addRows turns into a caption, an amount cell and, when percent
// is set, a percentage cell. The figures are functions rather than values, because the rows are
// built before anything is computed and are read again at each refresh.
struct WindowRow {
    const char* label;
    const char* equate;
    FigureOf amount;
    const char* picture = WindowAmount;
    FigureOf percent = {};
};

// Eight rows, which take grid rows 0 to 7; balanceSheetTab puts its stretch in row 8, so a row
// added here moves that number too.
std::vector<WindowRow> balanceRows()
{
    return {{"Current Assets", "?MOD:CURRENTASSETS", [](const F& f) { return f.CURRENTASSETS; }},
            {"Fixed Assets", "?MOD:FIXEDASSETS", [](const F& f) { return f.FIXEDASSETS; }},
            {"Total Assets", "?MOD:TOTALASSETS", [](const F& f) { return f.TOTALASSETS; }},
            {"Current Liabilities", "?MOD:CURRENTLIABILITIES", [](const F& f) { return f.CURRENTLIABILITIES; }},
            {"Long Term Liabilities", "?MOD:LONGTERMLIABILITIES", [](const F& f) { return f.LONGTERMLIABILITIES; }},
            {"Total Liabilities", "?MOD:TOTALLIABILITIES", [](const F& f) { return f.TOTALLIABILITIES; }},
            {"Total Equity", "?MOD:EQUITY", [](const F& f) { return f.EQUITY; }},
            {"Total Liabilities && Equity", "?MOD:LIABILITIESANDEQUITY",
             [](const F& f) { return f.LIABILITIESANDEQUITY; }}};
}

// Twelve rows, matched by the stretch in row 12 of incomeTab. Revenue passes an empty percent
// function, and addRows recognises its equate and puts a fixed 100.00% beside it.
std::vector<WindowRow> incomeRows()
{
    auto row = [](const char* label, const char* equate, FigureOf amount, FigureOf percent) {
        return WindowRow{label, equate, std::move(amount), IncomeAmount, std::move(percent)};
    };
    return {row("Revenue", "?MOD:SALES", [](const F& f) { return f.SALES; }, {}),
            row("Less Costs", "?MOD:COSTS", [](const F& f) { return f.COSTS; }, [](const F& f) { return f.COSTPERCENT; }),
            row("Less Indirect Costs", "?MOD:INDIRECTCOSTS", [](const F& f) { return f.INDIRECTCOSTS; },
                [](const F& f) { return f.INDIRECTCOSTSPERCENT; }),
            row("Gross Profit", "?MOD:GROSSPROFIT", [](const F& f) { return f.GROSSPROFIT; },
                [](const F& f) { return f.GROSSPROFITPERCENT; }),
            row("Less Gen && Admin", "?MOD:GENADMIN", [](const F& f) { return f.GENADMIN; },
                [](const F& f) { return f.GENADMINPERCENT; }),
            row("Less Miscellaneous", "?MOD:MISCELLANEOUS", [](const F& f) { return f.MISCELLANEOUS; },
                [](const F& f) { return f.MISCELLANEOUSPERCENT; }),
            row("Operating Profit", "?MOD:OPERATINGPROFIT", [](const F& f) { return f.OPERATINGPROFIT; },
                [](const F& f) { return f.OPERATINGPROFITPERCENT; }),
            row("Other Income", "?MOD:OTHERINCOME", [](const F& f) { return f.OTHERINCOME; },
                [](const F& f) { return f.OTHERINCOMEPERCENT; }),
            row("Less Other Expenses", "?MOD:OTHEREXPENSE", [](const F& f) { return f.OTHEREXPENSE; },
                [](const F& f) { return f.OTHEREXPENSEPERCENT; }),
            row("Pre-Tax Profit", "?MOD:PRETAXPROFIT", [](const F& f) { return f.PRETAXPROFIT; },
                [](const F& f) { return f.PRETAXPROFITPERCENT; }),
            row("Less Tax", "?MOD:TAX", [](const F& f) { return f.TAX; }, [](const F& f) { return f.TAXPERCENT; }),
            row("Net Profit", "?MOD:NETPROFIT", [](const F& f) { return f.NETPROFIT; },
                [](const F& f) { return f.NETPROFITPERCENT; })};
}

// The two percentages here are main figures, so they go in the amount column with WindowPercent as
// their picture and leave the percent member empty. The eight rows match the stretch row 8 in
// jobProfitTab.
std::vector<WindowRow> jobProfitRows()
{
    return {{"Original Contracts", "?TOTALJOBORIGINALCONTRACTS", [](const F& f) { return f.TOTALJOBORIGINALCONTRACTS; }},
            {"Change Orders", "?TOTALCHANGEORDERS", [](const F& f) { return f.TOTALCHANGEORDERS; }},
            {"Current Contracts", "?TOTALJOBCONTRACTS", [](const F& f) { return f.TOTALJOBCONTRACTS; }},
            {"Less Anticipated Costs", "?TOTALPROJECTEDCOST", [](const F& f) { return f.TOTALPROJECTEDCOST; }},
            {"Anticipated Profit", "?TOTALPROJECTEDPROFIT", [](const F& f) { return f.TOTALPROJECTEDPROFIT; }},
            {"x Percent Complete", "?TOTALPERCENTCOMPLETE", [](const F& f) { return f.TOTALPERCENTCOMPLETE; },
             WindowPercent},
            {"Profit to Date", "?TOTALPROFITTODATE", [](const F& f) { return f.TOTALPROFITTODATE; }},
            {"Profit Percentage Rate", "?TOTALPROFITRATE", [](const F& f) { return f.TOTALPROFITRATE; }, WindowPercent}};
}

// These three lists run in parallel, and their index also selects from ytdCost, indirectPercent,
// genAdminPercent and jobCost, so their order must not change on its own. The two stem lists
// differ in one entry: index 1 gives ?MOD:YTDMATERIAL on the burden tab but ?TOTALMATERIALS on the
// job cost tab.
const char* const CostTypeDesigns[] = {"Labor", "Material", "Subcontract", "Equipment", "General", "Burden"};
const char* const CostTypeStems[] = {"LABOR", "MATERIAL", "SUBCONTRACT", "EQUIPMENT", "GENERAL", "BURDEN"};
const char* const JobCostStems[] = {"LABOR", "MATERIALS", "SUBCONTRACT", "EQUIPMENT", "GENERAL", "BURDEN"};

// Strips the blanks a picture pads with, so that "   12.50" becomes "12.50" and lines up in a
// right-aligned label. Text of blanks alone finds no other character, so the erase takes the whole
// string and the result is empty.
std::string figureText(const Decimal& value, const char* picture)
{
    std::string text = clip(corlane::format(value, picture));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Building the tabs fills two lists, shown_ with labels and the functions that give their text,
// and graphs_ with chart views and their kinds. From then on compute fills the shared module and
// refresh walks both lists, so a new figure needs an entry in shown_ but no change to refresh.
class FinancialOverviewWindow : public CormiscWindow {
public:
    FinancialOverviewWindow(data::Session& session, fw::WindowEnvironment& environment, FinancialOverviewModule& module,
                            const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, OVManagementName), module_(module), registry_(registry),
          printer_(printer)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Financial_Overview.htm");
        buildWindow();
        onAccepted("?ASSIGN", [this] { assignAccounts(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?TRAINING", [this] { playTraining(); });
        onAccepted("?HELP", [this] { openHelp(); });
        // F10 presses the Close button, so the key and the button share one way out.
        onAlertKey(Qt::Key_F10, [this] { press("?CLOSE"); });
        alert(Qt::Key_F10);
    }

protected:
    // The order matters. chooseStatement sets statementId_, which compute reads, and may run the
    // first set-up, whose assignments should be in place before the first figures are worked out.
    void open() override
    {
        CormiscWindow::open();
        registerOverviewRoot(*this);
        chooseStatement();
        setCostTypeLabels();
        compute();
    }

    void kill() override
    {
        // Undoes the registration made in open. The module belongs to the caller and outlives the
        // window, so its balance sheet has to be cleared explicitly; the window's destruction
        // would not do it.
        unregisterOverviewRoot(*this);
        module_.clearBalanceSheet();
        CormiscWindow::kill();
    }

private:
    // ---- Building ----

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Financial Overview"));
        auto* layout = new QVBoxLayout(&frame);
        auto* top = new QHBoxLayout;
        auto* prompt = new QLabel(QStringLiteral("Statement Format"), &frame);
        setEquate(*prompt, "?GLS:DESCRIPTION:PROMPT");
        top->addWidget(prompt);
        auto* statements = new QComboBox(&frame);
        setEquate(*statements, "?GLS:DESCRIPTION");
        statements->setMinimumWidth(300);
        top->addWidget(statements);
        // Qt emits activated for a choice by the user, not for setCurrentIndex. Selecting the
        // current statement in fillStatementList therefore does not start a computation.
        QObject::connect(statements, &QComboBox::activated, &frame, [this](int at) { pickStatement(at); });
        top->addStretch();
        layout->addLayout(top);

        // The tabs must be built before the window opens, since setCostTypeLabels looks up labels
        // that burdenTab and jobCostTab create. Tab captions treat a single ampersand as a
        // shortcut mark, hence the doubled one in the last caption.
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        sheet->addTab(balanceSheetTab(*sheet), QStringLiteral("Balance Sheet"));
        sheet->addTab(ratiosTab(*sheet), QStringLiteral("Ratios"));
        sheet->addTab(incomeTab(*sheet), QStringLiteral("Income Statement"));
        sheet->addTab(burdenTab(*sheet), QStringLiteral("Burden Percentages"));
        sheet->addTab(jobProfitTab(*sheet), QStringLiteral("Job Profit Totals"));
        sheet->addTab(jobCostTab(*sheet), QStringLiteral("Job Cost && Billing Totals"));
        layout->addWidget(sheet, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?ASSIGN", "&Assign Accounts", "", ""));
        QPushButton* printButton = makeButton(frame, "?PRINT", "&Print", "", "");
        installPrintChoiceMenu(*this, *printButton);
        buttons->addWidget(printButton);
        buttons->addWidget(makeTrainingButton(frame));
        buttons->addStretch();
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        layout->addLayout(buttons);
        frame.resize(900, 640);
    }

    // The label starts empty. Its text arrives with refresh, provided the caller also adds it to
    // shown_.
    QLabel* valueLabel(QWidget& page, const std::string& equate)
    {
        auto* value = new QLabel(&page);
        setEquate(*value, equate);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(120);
        return value;
    }

    // Rows of a label and its amount (and percentage) from `row` on.
    void addRows(QWidget& page, QGridLayout& grid, const std::vector<WindowRow>& rows, int row = 0)
    {
        for (const WindowRow& shown : rows) {
            // The captions double the ampersand as for a shortcut-aware control. A QLabel without
            // a buddy shows the characters as they are, so "Gen && Admin" is reduced to "Gen &
            // Admin" here.
            auto* label = new QLabel(QString::fromUtf8(shown.label).replace(QStringLiteral("&&"), QStringLiteral("&")),
                                     &page);
            grid.addWidget(label, row, 0);
            QLabel* amount = valueLabel(page, shown.equate);
            grid.addWidget(amount, row, 1);
            // The stored lambda outlives the rows, which are often a temporary, so it captures a
            // copy of the function and not a reference to the row. For the picture the pointer is
            // enough, because the pictures are string literals.
            const FigureOf figure = shown.amount;
            const char* picture = shown.picture;
            shown_.push_back({amount, [figure, picture](const F& f) { return figureText(figure(f), picture); }});
            if (shown.percent) {
                // The percentage cell's name is derived from the amount's: ?MOD:COSTS gives
                // ?MOD:COSTSPERCENT.
                QLabel* percent = valueLabel(page, std::string(shown.equate) + "PERCENT");
                grid.addWidget(percent, row, 2);
                const FigureOf share = shown.percent;
                shown_.push_back({percent, [share](const F& f) { return figureText(share(f), WindowPercent); }});
            } else if (std::string(shown.equate) == "?MOD:SALES") {
                // This text never changes, so it gets no entry in shown_.
                grid.addWidget(new QLabel(QStringLiteral("100.00%"), &page), row, 2, Qt::AlignRight);
            }
            ++row;
        }
    }

    // Creates an empty chart view and notes its kind in graphs_; refresh draws the chart once
    // there are figures.
    fw::ChartView* graph(QWidget& page, const char* equate, OverviewGraph which)
    {
        auto* view = new fw::ChartView(&page);
        setEquate(*view, equate);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // exec waits for the choice and returns null when the menu is dismissed, which never
        // equals save. With view as the context object the connection ends when the view is
        // destroyed.
        QObject::connect(view, &QWidget::customContextMenuRequested, view, [this, view](const QPoint& at) {
            QMenu menu;
            QAction* save = menu.addAction(QStringLiteral("Save As..."));
            if (menu.exec(view->mapToGlobal(at)) == save)
                saveGraph(*view);
        });
        graphs_.push_back({view, which});
        return view;
    }

    QWidget* balanceSheetTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB1");
        auto* layout = new QHBoxLayout(page);
        auto* grid = new QGridLayout;
        addRows(*page, *grid, balanceRows());
        // The rows above occupy 0 to 7. The empty row 8 takes the spare height and keeps them
        // together at the top.
        grid->setRowStretch(8, 1);
        layout->addLayout(grid);
        auto* graphs = new QVBoxLayout;
        graphs->addWidget(graph(*page, "?INSIGHT", OverviewGraph::Assets), 1);
        graphs->addWidget(graph(*page, "?INSIGHT:2", OverviewGraph::LiabilitiesAndEquity), 1);
        layout->addLayout(graphs, 1);
        return page;
    }

    QWidget* ratiosTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB2");
        auto* layout = new QVBoxLayout(page);
        // The ratios are grouped by box, and each box has its own grid, so addRows starts at row 0
        // in both. None of these rows sets a percent function, which leaves column 2 free for the
        // suffix below.
        const std::vector<std::pair<const char*, std::vector<WindowRow>>> groups{
            {"Liquidity Ratios",
             {{"Current (Current Assets / Current Liabilities):", "?MOD:LIQUID1", [](const F& f) { return f.LIQUID1; },
               WindowRatio},
              {"Quick (Current Ratio Adjusted for Inventory && Retention):", "?MOD:LIQUID2",
               [](const F& f) { return f.LIQUID2; }, WindowRatio}}},
            {"Debt - Equity Ratios",
             {{"Current Liabilities / Equity:", "?MOD:CL_EQUITY", [](const F& f) { return f.CL_EQUITY; }, WindowRatio},
              {"Long Term Liabilities / Equity:", "?MOD:LTL_EQUITY", [](const F& f) { return f.LTL_EQUITY; },
               WindowRatio},
              {"Total Liabilities / Equity:", "?MOD:TL_EQUITY", [](const F& f) { return f.TL_EQUITY; }, WindowRatio}}}};
        for (const auto& [caption, rows] : groups) {
            auto* box = new QGroupBox(QString::fromUtf8(caption), page);
            auto* grid = new QGridLayout(box);
            addRows(*box, *grid, rows);
            // Adds the second half of the ratio beside the amount, so a figure of 1.50 reads "1.50
            // : 1".
            for (int row = 0; row < static_cast<int>(rows.size()); ++row)
                grid->addWidget(new QLabel(QStringLiteral(": 1"), box), row, 2);
            layout->addWidget(box);
        }
        layout->addStretch();
        return page;
    }

    QWidget* incomeTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB3");
        auto* layout = new QHBoxLayout(page);
        auto* grid = new QGridLayout;
        addRows(*page, *grid, incomeRows());
        // Twelve income rows fill 0 to 11, so 12 is the first free one.
        grid->setRowStretch(12, 1);
        layout->addLayout(grid);
        auto* graphs = new QVBoxLayout;
        graphs->addWidget(graph(*page, "?INSIGHT:5", OverviewGraph::Expenses), 1);
        graphs->addWidget(graph(*page, "?INSIGHT:3", OverviewGraph::IncomeStatement), 1);
        layout->addLayout(graphs, 1);
        return page;
    }

    QWidget* burdenTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB4");
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral("Burden as a Percentage Of Costs"), page));
        auto* bases = new QGridLayout;
        // The same two figures as on the income tab, under control names of their own so that both
        // tabs can be looked up separately.
        addRows(*page, *bases,
                {{"Indirect Costs", "?BURDEN:INDIRECTCOSTS", [](const F& f) { return f.INDIRECTCOSTS; }, "@n-15.2"},
                 {"General && Administrative Costs", "?BURDEN:GENADMIN", [](const F& f) { return f.GENADMIN; },
                  "@n-15.2"}});
        layout->addLayout(bases);
        auto* grid = new QGridLayout;
        const char* heads[] = {"Cost Type", "Year to Date Costs", "Indirect Cost %", "Gen & Admin %"};
        for (int column = 0; column < 4; ++column)
            grid->addWidget(new QLabel(QString::fromUtf8(heads[column]), page), 0, column);
        // Seven passes: 0 to 5 are the cost types and 6 is the total. Grid row 0 holds the
        // headings, so type 0 goes to row 1 and the total to row 7.
        for (std::size_t type = 0; type <= 6; ++type) {
            const int row = static_cast<int>(type) + 1;
            const bool total = type == 6;
            // The name lists have six entries, so index 6 must not reach them. The conditional
            // evaluates just the chosen side, and the lines below rely on the same guard.
            auto* label = new QLabel(QString::fromUtf8(total ? "Total Costs" : CostTypeDesigns[type]), page);
            setEquate(*label, total ? std::string("?TOTALCOSTS:PROMPT") : std::string("?COSTTYPE") + std::to_string(type + 1));
            grid->addWidget(label, row, 0);
            const std::string stem = total ? "TOTAL" : CostTypeStems[type];
            // The total does not follow the pattern of the types: type 0 gives ?MOD:YTDLABOR,
            // while the total is ?MOD:YTDTOTALCOSTS. The two percentage columns do follow it, with
            // ?MOD:ITOTAL and ?MOD:GATOTAL.
            const std::string ytd = total ? "?MOD:YTDTOTALCOSTS" : "?MOD:YTD" + stem;
            QLabel* cost = valueLabel(*page, ytd);
            QLabel* indirect = valueLabel(*page, "?MOD:I" + stem);
            QLabel* genAdmin = valueLabel(*page, "?MOD:GA" + stem);
            grid->addWidget(cost, row, 1);
            grid->addWidget(indirect, row, 2);
            grid->addWidget(genAdmin, row, 3);
            // type and total are captured by value, because the lambda runs in refresh, long after
            // the loop variables are gone. total again keeps index 6 away from the six-entry
            // arrays.
            shown_.push_back({cost, [type, total](const F& f) {
                                  return figureText(total ? f.YTDTOTALCOSTS : f.ytdCost[type], IncomeAmount);
                              }});
            shown_.push_back({indirect, [type, total](const F& f) {
                                  return figureText(total ? f.ITOTAL : f.indirectPercent[type], WindowPercent);
                              }});
            shown_.push_back({genAdmin, [type, total](const F& f) {
                                  return figureText(total ? f.GATOTAL : f.genAdminPercent[type], WindowPercent);
                              }});
        }
        layout->addLayout(grid);
        layout->addStretch();
        return page;
    }

    QWidget* jobProfitTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB5");
        auto* layout = new QHBoxLayout(page);
        auto* grid = new QGridLayout;
        addRows(*page, *grid, jobProfitRows());
        grid->setRowStretch(8, 1);
        layout->addLayout(grid);
        layout->addWidget(graph(*page, "?INSIGHT:6", OverviewGraph::AnticipatedCostsAndProfit), 1);
        return page;
    }

    // The grid is filled in three parts whose row numbers must fit together: billing in rows 0 to
    // 2, the six cost types in 3 to 8, and the total in 9, with the stretch in 10.
    QWidget* jobCostTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB6");
        auto* layout = new QHBoxLayout(page);
        auto* grid = new QGridLayout;
        addRows(*page, *grid,
                {{"Billed to Date", "?TOTALBILLED", [](const F& f) { return f.TOTALBILLED; }, IncomeAmount},
                 {"Received to Date", "?TOTALRECEIVED", [](const F& f) { return f.TOTALRECEIVED; }, IncomeAmount},
                 {"Retained to Date", "?TOTALRETAINED", [](const F& f) { return f.TOTALRETAINED; }, IncomeAmount}});
        for (std::size_t type = 0; type < 6; ++type) {
            const int row = static_cast<int>(type) + 3;
            auto* label = new QLabel(QString::fromUtf8(CostTypeDesigns[type]) + QStringLiteral(" Costs"), page);
            setEquate(*label, "?JOBCOSTTYPE" + std::to_string(type + 1));
            grid->addWidget(label, row, 0);
            QLabel* cost = valueLabel(*page, std::string("?TOTAL") + JobCostStems[type]);
            grid->addWidget(cost, row, 1);
            shown_.push_back({cost, [type](const F& f) { return figureText(f.jobCost[type], IncomeAmount); }});
        }
        // The starting row 9 is passed because addRows would otherwise begin at 0, over the
        // billing rows.
        addRows(*page, *grid,
                {{"Total Job Costs to Date", "?TOTALJOBCOSTS", [](const F& f) { return f.TOTALJOBCOSTS; }, IncomeAmount}},
                9);
        grid->setRowStretch(10, 1);
        layout->addLayout(grid);
        layout->addWidget(graph(*page, "?INSIGHT:4", OverviewGraph::JobCostByCostType), 1);
        return page;
    }

    // ---- Opening ----

    void tell(const std::string& text)
    {
        session().context().messages().ask({text, {}, MessageIcon::Exclamation});
    }

    void chooseStatement()
    {
        OverviewStatementChoice choice;
        // An error is reported but does not stop the opening; the window goes on with whatever the
        // choice then holds.
        if (chooseOverviewStatement(session(), choice) != 0)
            tell(session().errorText());
        for (const std::string& problem : choice.problems)
            tell(problem);
        multiple_ = choice.multipleStatements;
        statementId_ = choice.statementId;
        // With a single statement there is nothing to choose, so the list and its prompt are
        // hidden and the list stays unfilled.
        control("?GLS:DESCRIPTION")->setVisible(multiple_);
        control("?GLS:DESCRIPTION:PROMPT")->setVisible(multiple_);
        if (multiple_)
            fillStatementList();
        if (choice.slotLines[0] == 0)
            firstSetUp();
    }

    void fillStatementList()
    {
        // The combo box gets its items in the order of statements_, and pickStatement uses the
        // item's index to look up the id there. Sorting or filtering one without the other would
        // select the wrong statement.
        listOverviewStatements(session(), statements_);
        auto* list = control<QComboBox>("?GLS:DESCRIPTION");
        list->clear();
        for (const OverviewStatementEntry& entry : statements_) {
            list->addItem(QString::fromStdString(entry.description));
            // The entry just added is the last one: after the third item count is 3 and its index
            // is 2.
            if (entry.id == statementId_)
                list->setCurrentIndex(list->count() - 1);
        }
    }

    // Nothing stands for Current Assets yet: the set-up first. The statement's row is saved
    // again only when it still holds the chosen statement, as the set-up left it.
    void firstSetUp()
    {
        data::Table<data::GLSTMT>& statements = session().access<data::GLSTMT>();
        // With several statements the GLSTMT record is placed on the chosen one before the set-up
        // is called. With a single one the record is left as it stands.
        if (multiple_) {
            statements.clear();
            statements.rec().StatementID = statementId_;
            statements.tryFetch(data::GLSTMT::KeyStatementID);
        }
        // The set-up is started with 0 here, whereas assignAccounts passes it a statement number.
        session().globals().DECIMALVARIABLE = Decimal(0);
        registry_.call(SetupOverviewName, session(), environment());
        // The record must be copied before it is cleared, since the fetch below overwrites it. The
        // fetch makes the stored row current, then the copy is put back over it and written by the
        // update.
        const data::GLSTMT::Record left = statements.rec();
        statements.clear();
        statements.rec().StatementID = left.StatementID;
        // A different id, or a row that cannot be read, ends the first set-up without saving and
        // without a message.
        if (left.StatementID != statementId_ || statements.tryFetch(data::GLSTMT::KeyStatementID) != 0)
            return;
        statements.rec() = left;
        if (statements.tryUpdate() != 0)
            tell(clip(session().errorText()) + " Saving GLStmt");
    }

    void setCostTypeLabels()
    {
        const data::Globals& g = session().globals();
        // The names stand in the order of CostTypeDesigns; two of them swapped would label one
        // type's figures with another's name.
        const std::string names[] = {g.UDCOSTTYPEL.str(), g.UDCOSTTYPEM.str(), g.UDCOSTTYPES.str(),
                                     g.UDCOSTTYPEE.str(), g.UDCOSTTYPEG.str(), g.UDCOSTTYPE.str()};
        for (std::size_t type = 0; type < 6; ++type) {
            // A company that has not named a cost type keeps its design name.
            const std::string named = clip(names[type]);
            const QString name = QString::fromStdString(named.empty() ? std::string(CostTypeDesigns[type]) : named);
            // Control numbers start at 1, so type 0 renames ?COSTTYPE1 and ?JOBCOSTTYPE1. The
            // total's caption has a different name and is left alone.
            control<QLabel>("?COSTTYPE" + std::to_string(type + 1))->setText(name);
            control<QLabel>("?JOBCOSTTYPE" + std::to_string(type + 1))->setText(name + QStringLiteral(" Costs"));
        }
    }

    // ---- Figures ----

    void compute()
    {
        // Wraps JCCALC with the session and its "D" argument, so that the computation supplies
        // just a key and an array of 15 results.
        const CostLineCalculation calculation = [this](std::string_view key, std::array<double, 15>& result) {
            return areas::JCCALC(session(), "D", key, result);
        };
        const FinancialOverviewResult result = ComputeFinancialOverview(session(), statementId_, calculation, module_);
        // Neither problem ends the method. The user is told, and refresh still runs, so the window
        // shows what the module holds after the attempt.
        if (result.code != 0)
            tell(session().errorText());
        if (!result.savingProblem.empty())
            tell(result.savingProblem);
        refresh();
    }

    void refresh()
    {
        // Labels and charts are both derived from module_, so one pass after a computation keeps
        // them in step. Nothing is read back from the controls.
        for (const auto& [label, text] : shown_)
            label->setText(QString::fromStdString(text(module_.figures)));
        for (const auto& [view, which] : graphs_)
            view->setChart(overviewGraphChart(module_, which));
    }

    void pickStatement(int at)
    {
        // Guards the lookup against -1 and against an index past the list; statements_ is empty
        // when there is a single statement.
        if (at < 0 || at >= static_cast<int>(statements_.size()))
            return;
        // Picking a statement goes straight to the computation; the check for a first set-up is
        // made in chooseStatement alone.
        statementId_ = statements_[static_cast<std::size_t>(at)].id;
        compute();
    }

    void assignAccounts()
    {
        // Hands the set-up its statement through a session global, which must be set before the
        // call: the chosen id when there are several statements, otherwise 1.
        session().globals().DECIMALVARIABLE = Decimal(multiple_ ? statementId_ : 1);
        registry_.call(SetupOverviewName, session(), environment());
        // The assignments may have changed, and the figures depend on them, so they are worked out
        // again whatever the set-up did.
        compute();
    }

    // ---- Actions ----

    void print()
    {
        // Set before the question, so the filter stays changed even when the user cancels.
        session().globals().REPORTFILTER = FinancialOverviewLayout;
        Message question;
        question.text = "Do you wish to include graphs in your printout?";
        question.caption = "Include Graphs?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No|&Cancel";
        // The answer counts the buttons from 1: Yes is 1, No is 2 and Cancel is 3. The first two
        // both print and differ in includeGraphs; Cancel skips the print.
        const int answer = session().context().messages().ask(question);
        if (answer == 1 || answer == 2) {
            // The choice is stored in the shared module before the call, because the print
            // receives the module and no separate option.
            module_.includeGraphs = answer == 1 ? 1 : 0;
            runPrintOverview2(session(), environment(), printer_, module_);
        }
        // Runs after a cancel too. A preview setting of 0 therefore holds for one use of Print,
        // and the next starts with 1 again.
        if (session().globals().GLO_PRINTPREVIEW == 0)
            session().globals().GLO_PRINTPREVIEW = 1;
    }

    void playTraining()
    {
        PLAYTRAINING("FinOv", session().globals(), session().context().messages(), environment().desktop());
        // Moves the focus on to the control after the one that has it, as the Tab key would. When
        // nothing in the window has the focus, next is null and nothing moves.
        if (QWidget* next = window().focusWidget() != nullptr ? window().focusWidget()->nextInFocusChain() : nullptr)
            next->setFocus(Qt::TabFocusReason);
    }

    void saveGraph(const fw::ChartView& view)
    {
        fw::FileDialogRequest request;
        request.title = "Save Graph As";
        request.masks = "PNG Files|*.png|All Files|*.*";
        request.save = true;
        std::string file;
        // A cancelled file dialog ends the method without a message.
        if (!environment().dialogs().chooseFile(request, file))
            return;
        std::string errorText;
        // The picture is made from the chart at a fixed 960 by 600, so its size does not depend on
        // how large the view is on screen.
        if (!saveGraphPicture(view.chart(), QSize(960, 600), file, errorText))
            tell(errorText);
    }

    // Owned by the caller and shared with the print procedure, so it must outlive the window.
    FinancialOverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    // May be null; runPrintOverview2 checks for that.
    fw::ReportPrintPort* printer_;
    bool multiple_ = false;
    // Replaced in chooseStatement before the first computation.
    std::uint16_t statementId_ = 1;
    std::vector<OverviewStatementEntry> statements_;
    // The labels, like the chart views below, belong to their Qt parent pages; these pointers do
    // not own them and are valid as long as the window's controls exist.
    std::vector<std::pair<QLabel*, std::function<std::string(const F&)>>> shown_;
    std::vector<std::pair<fw::ChartView*, OverviewGraph>> graphs_;
};

} // namespace financial_overview_window_detail

// The window lives for this call, while the module stays with the caller, so what the last
// computation left in it remains, apart from the balance sheet that kill clears.
void OVManagement(data::Session& session, fw::WindowEnvironment& environment, FinancialOverviewModule& module,
                  const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    financial_overview_window_detail::FinancialOverviewWindow window(session, environment, module, registry, printer);
    window.run();
}

} // namespace corlane::cormisc
