/*
 * Shows a company's key figures in groups, computes them as the window opens, and leads from a
 * figure to its drill-down, graph or recent transactions. The groups are built from tables of
 * FigureLine entries, copied into figures_, through which showFigures and the keys later find a
 * figure by its equate. The values lie in module_.figures, filled by computeFigures or, for a past
 * period, by chooseAsOf; showFigures must follow a change to them. Other windows are called by
 * name with just the session and environment, so whatever else they need is set in the module or
 * the globals before the call.
 */
#include "cormisc/overview/company/windows/OverviewSaved.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/overview/company/OverviewComputation.h"
#include "cormisc/overview/company/OverviewLedgerFigures.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/company/windows/OverviewStatementPick.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc {

namespace overview_saved_detail {

// Used both where buildWindow reads the start-up choice and where saveStartupChoice writes it. If
// the two differed, a saved choice would not be read back.
constexpr const char* SetupSection = "Darnmoor Corlane";
// The wait computeFigures grants Transaction::begin. When begin fails, the figures are computed
// without the transaction.
constexpr int TransactionWait = 5;

using Figure = std::function<Decimal(const OverviewFigures&)>;

// What a click on a figure's region does.
struct Drill {
    std::string procedure; // the drill-down it opens
    // 0 stands for the current bucket and 1 to 5 for the aging buckets; the receivables also use
    // 11 for month-to-date and 12 for year-to-date billings.
    int agingIndex = -1;   // AgingPeriodIndex it sets first; -1 none
    // The region of a zero figure is hidden in any case, so this decides what a key does: R on a
    // zero receivables balance does nothing, while Y opens the profit drill-down even at zero.
    bool onlyWhenNotZero = true;
    // True closes the overview after the drill-down when CLOSEALL is 1. False makes drill look at
    // DECIMALVARIABLE instead, and that just for the job and equipment lists; the payroll and
    // purchase order drill-downs leave the overview open.
    bool closesOnCloseAll = true;
};

// One figure of a group. The equate is the key to everything about it: the value label carries it,
// the click region carries it with "REGION" added, and bindKeys and showFigures search by it. An
// '&' in the label marks the access key and is removed before display. Without a drill the figure
// is plain text.
struct FigureLine {
    std::string equate; // "?CURRENTARBALANCE"
    std::string label;
    Figure value;
    std::optional<Drill> drill;
};

// A group box with its figures in display order. The equate also selects the graph and recent
// buttons, so renaming it here without changing the tables in addGraphButton and addRecentButton
// would drop those buttons.
struct Group {
    std::string equate;
    std::string heading;
    std::vector<FigureLine> lines;
};

// A drill-down that stays shut while its figure is zero and closes the overview on a "Close All".
// The aging index stays -1 unless given, which leaves AgingPeriodIndex untouched.
Drill opens(std::string procedure, int agingIndex = -1)
{
    return Drill{std::move(procedure), agingIndex, true, true};
}

// A drill-down that opens even when its figure is zero. It sets no aging index; pass false for a
// list that does not answer through CLOSEALL.
Drill always(std::string procedure, bool closesOnCloseAll = true)
{
    return Drill{std::move(procedure), -1, false, closesOnCloseAll};
}

// Builds the receivables lines. The bucket captions come from the figures as they stand when the
// window is built; showFigures writes them again after a computation, because the descriptions may
// have changed by then.
std::vector<FigureLine> receivablesLines(const OverviewFigures& labels)
{
    std::vector<FigureLine> lines{
        {"?CURRENTARBALANCE", "A/&R Balance", [](const auto& f) { return f.CurrentARBalance; }, opens("OVBrowseARCust")},
        {"?TOTALRECEIVABLES", "Total Receivables", [](const auto& f) { return f.TotalReceivables; }, {}},
        {"?RETENTIONRECEIVABLE", "Open Retention", [](const auto& f) { return f.RetentionReceivable; }, {}},
        {"?MTDRECEIPTS", "MTD Receipts", [](const auto& f) { return f.MTDReceipts; }, {}},
        {"?MTDSALES", "MTD Billings", [](const auto& f) { return f.MTDSales; },
         Drill{"OVBrowseARCustByPeriod", 11, false, true}},
        {"?YTDSALES", "YTD Billings", [](const auto& f) { return f.YTDSales; },
         Drill{"OVBrowseARCustByPeriod", 12, false, true}},
        {"?ARAGINGCURRENT", "Current", [](const auto& f) { return f.ARAgingCurrent; },
         opens("OVBrowseARCustByPeriod", 0)}};
    // The index is captured by value, since the lambda runs long after the loop. For i = 2 the
    // line is "?ARAGING3", reads ARAging[2] and opens the customer list with AgingPeriodIndex 3,
    // because index 0 belongs to the current bucket.
    for (std::size_t i = 0; i < 5; ++i)
        lines.push_back({"?ARAGING" + std::to_string(i + 1), labels.AgingDesc[i],
                         [i](const auto& f) { return f.ARAging[i]; },
                         opens("OVBrowseARCustByPeriod", static_cast<int>(i) + 1)});
    return lines;
}

// Builds the payables lines. Unlike the receivables, the bucket captions are fixed here, so
// showFigures has no caption to refresh for them.
std::vector<FigureLine> payablesLines()
{
    const char* bucketLabels[5] = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    std::vector<FigureLine> lines{
        {"?CURRENTAPBALANCE", "A/&P Balance", [](const auto& f) { return f.CurrentAPBalance; }, opens("OVBrowseAPInv")},
        {"?CURRENTRETENTION", "Open Retention", [](const auto& f) { return f.CurrentRetention; }, {}},
        {"?CURRENTTOTAL", "Total Payables", [](const auto& f) { return f.CurrentTotal; }, {}},
        {"?APDISCOUNT", "Discount Avail.", [](const auto& f) { return f.APDiscount; }, opens("OVBrowseAPInv")},
        {"?AP1WEEK", "Due 1 Week", [](const auto& f) { return f.AP1Week; }, {}},
        {"?AP2WEEKS", "Due 2 Weeks", [](const auto& f) { return f.AP2Weeks; }, {}},
        {"?AP3WEEKS", "Due 3 Weeks", [](const auto& f) { return f.AP3Weeks; }, {}},
        {"?APAGINGCURRENT", "Current", [](const auto& f) { return f.APAgingCurrent; },
         opens("OVBrowseAPVendorByPeriod", 0)}};
    // The equate and the aging index count from 1 and the arrays from 0: i = 1 gives "?APAGING2",
    // "31-60 Days", APAging[1] and AgingPeriodIndex 2.
    for (std::size_t i = 0; i < 5; ++i)
        lines.push_back({"?APAGING" + std::to_string(i + 1), bucketLabels[i], [i](const auto& f) { return f.APAging[i]; },
                         opens("OVBrowseAPVendorByPeriod", static_cast<int>(i) + 1)});
    return lines;
}

// The groups shown for the whole company alone. Their order matters, because buildWindow breaks
// the columns by position. The heading of "?GROUP5" is a placeholder that buildWindow replaces
// with one carrying the period's end date.
std::vector<Group> otherGroups()
{
    return {
        {"?CASHGROUP", "  Cash",
         {{"?CASHBALANCE", "&Cash Balance", [](const auto& f) { return f.CashBalance; }, opens("OVBrowseCash")}}},
        {"?CREDITGROUP", "  Credit Cards",
         {{"?CREDITCARDBALANCE", "Total Balance", [](const auto& f) { return f.CreditCardBalance; },
           opens("OVBrowseCredit")}}},
        {"?GROUP5", "  Profitability",
         {{"?YTDPROFIT", "&YTD Profit", [](const auto& f) { return f.YTDProfit; },
           always("OVFinancialStatementTree")}}},
        {"?JOBGROUP", "&Job Costs",
         {{"?TOTALJOBCOSTS", "Active Jobs", [](const auto& f) { return f.TotalJobCosts; },
           always("OVBrowseJCHeader", false)},
          {"?TOTALJOBCONTRACTS", "Total Contracts", [](const auto& f) { return f.TotalJobContracts; }, {}},
          {"?TOTALBILLED", "Billed to Date", [](const auto& f) { return f.TotalBilled; }, {}},
          {"?TOTALRECEIVED", "Received to Date", [](const auto& f) { return f.TotalReceived; }, {}},
          {"?TOBEBILLED", "To be Billed", [](const auto& f) { return f.ToBeBilled; }, {}},
          {"?TOBERECEIVED", "To be Received", [](const auto& f) { return f.ToBeReceived; }, {}}}},
        {"?PRGROUP", "  Payroll",
         {{"?YTDPAYROLL", "YTD Payroll", [](const auto& f) { return f.YTDPayroll; }, always("OVPayroll", false)}}},
        {"?POGROUP", "  Purchase Orders",
         {{"?OPENPOS", "Open POs", [](const auto& f) { return f.OpenPOs; }, always("OVBrowsePO", false)}}},
        {"?EQUIPMENTGROUP", "  Equipment",
         {{"?EQUIPMENTCOSTS", "YTD E&quipment", [](const auto& f) { return f.EquipmentCosts; },
           always("OVBrowseEQHeader", false)}}},
    };
}

// The formatted amount is moved left and trimmed, so that padding from the picture does not hold
// the digits away from the right edge of the label.
std::string amountText(const Decimal& value)
{
    return clip(left(Picture::parse("n-19.2").format(value), 19));
}

// The window behind OverviewSaved. Its scope is taken from ACCOUNTFIELD at construction, so a
// later change of that global does not alter an open window. The module and registry are held by
// reference and must outlive it.
class OverviewSavedWindow : public CormiscWindow {
public:
    OverviewSavedWindow(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module,
                        const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OverviewSavedName), module_(module), registry_(registry),
          scope_(overviewScopeOf(session.globals().ACCOUNTFIELD.str()))
    {
        // No control acts as OK, since the window has nothing to confirm; "?CLOSE" is the cancel
        // control.
        setOkControl({});
        setCancelControl("?CLOSE");
    }

protected:
    // The base class goes first, and any level but Benign ends the start before a control exists.
    // Code that may run after such a failure, as saveStartupChoice does, must therefore allow for
    // missing controls.
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        // drill closes the overview when a job or equipment list leaves 1 here. Clearing it first
        // keeps a 1 left by earlier work from closing the window after its first such drill-down.
        session().globals().DECIMALVARIABLE = Decimal(0);
        buildWindow();
        bindKeys();
        return fw::Level::Benign;
    }

    // The figures are computed as the window shows, so that the user sees the groups fill in.
    void open() override
    {
        CormiscWindow::open();
        registerOverviewRoot(*this);
        computeFigures();
    }

    // The window leaves the role of root first, and the check box is read before the base class
    // ends the window.
    void kill() override
    {
        unregisterOverviewRoot(*this);
        saveStartupChoice();
        CormiscWindow::kill();
    }

private:
    // Opens the set-up file afresh for each use, from the folder in INIPATH. The const_cast is
    // there because this method is const while it reaches the session through session(); nothing
    // is changed through it.
    IniFile setup() const
    {
        return IniFile(std::filesystem::path(const_cast<OverviewSavedWindow*>(this)->session().globals().INIPATH.str()) /
                       "CNSetup.ini");
    }

    // Builds the controls for the scope: the group columns above, the start-up choice, the as-of
    // list, the progress bar and the buttons below. It fills figures_ by way of buildGroup, so it
    // must run before computeFigures, which needs both the progress bar and the value labels.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(scope_ == OverviewScope::Receivables ? "AR Overview"
                             : scope_ == OverviewScope::Payables  ? "AP Overview"
                                                                  : "Company Overview");
        setHelpPage(scope_ == OverviewScope::Receivables ? "OV_AR_Quick.htm"
                    : scope_ == OverviewScope::Payables  ? "OV_AP_Quick.htm"
                                                         : "OV_Company_Overview.htm");
        auto* columns = new QHBoxLayout;
        std::vector<Group> groups;
        if (scopeHasReceivables(scope_))
            groups.push_back({"?ARGROUP", "  Accounts Receivable", receivablesLines(module_.figures)});
        if (scopeHasPayables(scope_))
            groups.push_back({"?APGROUP", "  Accounts Payable", payablesLines()});
        if (scope_ == OverviewScope::Everything)
            for (Group& group : otherGroups()) {
                // The date is looked up as the window is built, so the heading is set before
                // buildGroup turns it into the box's title.
                if (group.equate == "?GROUP5")
                    group.heading = profitPrompt();
                groups.push_back(std::move(group));
            }
        auto* column = new QVBoxLayout;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // The whole company has nine groups: 0 and 1 stand in the first column, 2 to 4 (cash,
            // credit cards, profitability) in the second and 5 to 8 in the third. A receivables or
            // payables overview has one group and never reaches a break. A group inserted in
            // between shifts these positions.
            if (i == 2 || i == 5) { // the receivables and payables columns, then the rest in two
                column->addStretch();
                columns->addLayout(column);
                column = new QVBoxLayout;
            }
            column->addWidget(buildGroup(groups[i]));
            // The two button calls look the group up by its equate and add nothing for a group
            // their table lacks; the job group, for one, gets a graph button but no recent button.
            addGraphButton(*column, groups[i].equate);
            addRecentButton(*column, groups[i].equate);
            if (groups[i].equate == "?GROUP5")
                addStatementButton(*column);
        }
        column->addStretch();
        columns->addLayout(column);

        auto* below = new QHBoxLayout;
        auto* startup = new QCheckBox(QStringLiteral("Open Company Overview Window at Startup"), &frame);
        setEquate(*startup, "?OVERVIEWONSTARTUP");
        // With no stored entry the default "1" shows the box checked, and closing the window then
        // stores that choice.
        startup->setChecked(setup().get(SetupSection, "OverviewOnStartup", "1") == "1");
        below->addWidget(startup);
        auto* asOf = new QListWidget(&frame);
        setEquate(*asOf, "?ASOFLIST");
        asOf->setMaximumHeight(60);
        fillAsOfList(*asOf);
        below->addWidget(asOf);
        auto* progress = new QProgressBar(&frame);
        setEquate(*progress, "?PERCENTCOMPLETE");
        progress->setRange(0, 100);
        progress->hide();
        below->addWidget(progress);
        for (const auto& [equate, text] : std::vector<std::pair<const char*, const char*>>{
                 {"?PRINT", "Print"}, {"?HELP", "Help"}, {"?CLOSE", "&Close"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*button, equate);
            below->addWidget(button);
        }
        onAccepted("?HELP", [this] { openHelp(); });

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(columns);
        layout->addLayout(below);
        // Connected after fillAsOfList has selected the first row, so that building the list does
        // not start a computation; the first one belongs to open.
        onNewSelection("?ASOFLIST", [this] { chooseAsOf(); });
    }

    // The statement pick, for a company that keeps several statements.
    void addStatementButton(QVBoxLayout& column)
    {
        auto* button = new QPushButton(QStringLiteral("Format"), &window());
        setEquate(*button, "?SELECTFINANCIALSTATEMENT");
        button->setToolTip(QStringLiteral("Select a Different Financial Statment Format"));
        // The button is created in any case and hidden unless MULTIPLESTATEMENTS is 1, so its
        // equate exists either way.
        button->setVisible(session().globals().MULTIPLESTATEMENTS == 1);
        column.addWidget(button);
        onAccepted("?SELECTFINANCIALSTATEMENT", [this] {
            // The pick works on a copy, so a cancelled pick leaves the shown statement and profit
            // as they are.
            std::uint32_t statement = module_.figures.OverviewStatement;
            if (!pickOverviewStatement(session(), environment(), registry_, statement))
                return;
            // The chosen statement is kept in the figures, where chooseAsOf uses it to read a
            // stored profit. It lasts until the next computeFigures, which takes liveStatement
            // again.
            module_.figures.OverviewStatement = statement;
            computeProfit(session(), statement, session().globals().CURRENTFISCALPERIOD, module_.figures.YTDProfit);
            showFigures();
        });
    }

    // "Current Figures" computes live; a past period shows its stored snapshot, or says that
    // none is stored. The entry already shown is not shown again.
    void chooseAsOf()
    {
        auto* list = findChild<QListWidget>("?ASOFLIST");
        // "Current Figures" carries no data, so its value reads as 0, the same as when no entry is
        // selected. Period 0 thus stands for the live figures throughout.
        const int period = list->currentItem() != nullptr ? list->currentItem()->data(Qt::UserRole).toInt() : 0;
        if (period == asOfPeriod_)
            return;
        // Remembered before the figures are read, so choosing the same period again does nothing,
        // even when no figures were found for it.
        asOfPeriod_ = period;
        if (period == 0) {
            computeFigures();
            return;
        }
        OverviewFigures& figures = module_.figures;
        bool found = false;
        bool profitFound = false;
        // The stored values overwrite the live ones in the module, so zero tests and drill-downs
        // work on what is shown. Choosing "Current Figures" computes them anew.
        readStoredFigures(session(), period, figures, found);
        readStoredProfit(session(), period, figures.OverviewStatement, figures.YTDProfit, profitFound);
        showFigures();
        if (!found) {
            Message none;
            none.text = "No overview figures are stored for fiscal period " + std::to_string(period) + ".";
            none.caption = "Company Overview";
            none.icon = MessageIcon::Information;
            session().context().messages().ask(none);
        }
    }

    // The "Graph It !" button under a group: it opens the graph of the group's figures.
    void addGraphButton(QVBoxLayout& column, const std::string& groupEquate)
    {
        static const std::vector<std::tuple<const char*, const char*, const char*, const char*>> buttons = {
            {"?ARGROUP", "?ARGRAPH", "AR", "Accounts Receivable Distribution by Aging Period"},
            {"?APGROUP", "?APGRAPH", "AP", "Accounts Payable Distribution by Aging Period"},
            {"?CASHGROUP", "?CASHGRAPH", "Cash", "Cash Distribution by Account"},
            {"?CREDITGROUP", "?CREDITCARDGRAPH", "Credit", "Cash Distribution by Account"},
            {"?GROUP5", "?PROFITGRAPH", "Profit", "Income / Profit by Month"},
            {"?JOBGROUP", "?JOBGRAPH", "JC", "Job Revenue & Costs"},
            {"?PRGROUP", "?PRGRAPH", "PR", "Year to Date Payroll Distribution"},
            {"?POGROUP", "?POGRAPH", "PO", "Open Purchase Order Amounts by Issue Month"},
            {"?EQUIPMENTGROUP", "?EQUIPMENTGRAPH", "EQ", "Equipment Revenue & Costs"}};
        // The table has one row per group, so at most one button is added. The chosen graph is
        // copied into a string of its own for the handler, which runs long after this loop.
        for (const auto& [group, equate, graph, tip] : buttons) {
            if (groupEquate != group)
                continue;
            auto* button = new QPushButton(QStringLiteral("Graph It !"), &window());
            setEquate(*button, equate);
            button->setToolTip(QString::fromUtf8("Graph It !\n") + QString::fromUtf8(tip));
            column.addWidget(button);
            const std::string chosen = graph;
            onAccepted(equate, [this, button, chosen] {
                // The payroll graph shows wages: only for a user with the payroll right.
                if (chosen == "PR" && refusedPayroll())
                    return;
                // DrawGraphs gets no arguments of its own, so the group and position must be in
                // the module before the call. The button is a child of the window, so its offset
                // is added to the window's position: a window at x 200 with the button at 40 gives
                // an anchor of 240.
                module_.GraphGroup = chosen;
                module_.GraphAnchorX = window().x() + button->x();
                module_.GraphAnchorY = window().y() + button->y();
                // A procedure that is not registered is passed over without a message; the click
                // then just moves the focus to "?CLOSE". The same test guards the other calls by
                // name.
                if (registry_.find("DrawGraphs") != nullptr)
                    registry_.call("DrawGraphs", session(), environment());
                if (QWidget* close = control("?CLOSE"))
                    close->setFocus();
            });
        }
    }

    // The "Recent" button under a group: the group's newest transactions.
    void addRecentButton(QVBoxLayout& column, const std::string& groupEquate)
    {
        static const std::vector<std::tuple<const char*, const char*, const char*, const char*>> buttons = {
            {"?ARGROUP", "?ARRECENT", "AR", "Invoices and Receipts"},
            {"?APGROUP", "?APRECENT", "AP", "Invoices and Payments"},
            {"?CASHGROUP", "?CASHRECENT", "Cash", "Cash Transactions"},
            {"?CREDITGROUP", "?CREDITRECENT:", "Credit", "Credit Card Transactions"},
            {"?GROUP5", "?GLRECENT", "Adj", "GL Adjustments"},
            {"?PRGROUP", "?PRRECENT", "PR", "Payroll Transactions"},
            {"?POGROUP", "?PORECENT", "", "Purchase Orders"},
            {"?EQUIPMENTGROUP", "?EQRECENT", "EQ", "Equipment Log Entries"}};
        // Works like the table in addGraphButton, but hands the choice to openRecent, which picks
        // the window and makes the payroll check.
        for (const auto& [group, equate, overviewGroup, tip] : buttons) {
            if (groupEquate != group)
                continue;
            auto* button = new QPushButton(QStringLiteral("Recent"), &window());
            setEquate(*button, equate);
            button->setToolTip(QString::fromUtf8("View Most Recent \n") + QString::fromUtf8(tip));
            column.addWidget(button);
            const std::string chosen = overviewGroup;
            onAccepted(equate, [this, chosen] { openRecent(chosen); });
        }
    }

    // The payroll list shows wages: only for a user with the payroll right. The open orders'
    // recent list is the order overview in its "Recent" filter; the general-ledger groups have
    // their own recent window.
    void openRecent(const std::string& group)
    {
        // Payroll leaves at once, before OverviewGroup is touched, because the user's right must
        // be tested first.
        if (group == "PR") {
            openPayrollRecent();
            return;
        }
        std::string procedure = "OVViewRecentAR";
        if (group.empty()) {
            session().globals().REPORTFILTER = "Recent";
            procedure = "OVBrowsePO";
        } else if (group == "Cash" || group == "Credit" || group == "Adj") {
            procedure = "OVViewRecentCash";
        }
        // The recent windows serve several groups each: OVViewRecentCash takes "Cash", "Credit"
        // and "Adj", and OVViewRecentAR takes "AR", "AP" and "EQ". They are told which through
        // OverviewGroup, so it is set before the call.
        if (!group.empty())
            module_.OverviewGroup = group;
        if (registry_.find(procedure) != nullptr)
            registry_.call(procedure, session(), environment());
    }

    // Builds one group box, with captions in column 0 and values in column 1, and adds its lines
    // to figures_. A figure that does not pass through here is neither refreshed by showFigures
    // nor reachable by a key.
    QGroupBox* buildGroup(const Group& group)
    {
        auto* box = new QGroupBox(QString::fromStdString(group.heading), &window());
        setEquate(*box, group.equate);
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (const FigureLine& line : group.lines) {
            // The access key is the window's key binding; a label shows the caption without it.
            std::string caption = line.label;
            std::erase(caption, '&');
            auto* label = new QLabel(QString::fromStdString(caption), box);
            // Gives the receivables bucket captions an equate so that showFigures can rewrite
            // them. "?ARAGING" is eight characters long, so "?ARAGING3" yields "3" and the caption
            // becomes "?AGING3DESC". The current bucket keeps its fixed caption.
            if (line.equate.starts_with("?ARAGING") && line.equate != "?ARAGINGCURRENT")
                setEquate(*label, "?AGING" + line.equate.substr(8) + "DESC");
            auto* value = new QLabel(box);
            setEquate(*value, line.equate);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setMinimumWidth(110);
            grid->addWidget(label, row, 0);
            grid->addWidget(value, row, 1);
            if (line.drill) {
                // The region lies over its figure and shows the hand cursor.
                auto* region = new QPushButton(box);
                // showFigures finds the region by this same suffix and hides it when there is
                // nothing to open.
                setEquate(*region, line.equate + "REGION");
                region->setFlat(true);
                region->setCursor(Qt::PointingHandCursor);
                region->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
                // The region shares the value's grid cell and is created after it, so it lies on
                // top and receives the clicks.
                grid->addWidget(region, row, 1);
                // The line is captured by copy, since the groups it comes from are local to
                // buildWindow and gone when the user clicks.
                onAccepted(line.equate + "REGION", [this, line] { drill(line); });
            }
            figures_.push_back(line);
            ++row;
        }
        return box;
    }

    // "  Profitability (as of " and the end of the current fiscal period.
    std::string profitPrompt()
    {
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(session().globals().CURRENTFISCALPERIOD);
        const Date end = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0 ? periods.rec().EndDate : 0;
        const std::string date = Picture::parse("d1").format(Decimal(end));
        return "  Profitability (as of " + clip(left(date, static_cast<int>(date.size()))) + ")";
    }

    void fillAsOfList(QListWidget& list)
    {
        list.addItem(QStringLiteral("Current Figures"));
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        const Date today = session().context().today();
        int code = periods.setFirst(data::GLFISCAL::KeyFiscalPeriodDown);
        // A failed setFirst skips the loop, and the first nonzero code from tryNext ends it.
        // Periods that end after today are left out, so a period still running is not offered; one
        // ending today is.
        while (code == 0 && (code = periods.tryNext()) == 0)
            if (periods.rec().EndDate <= today) {
                list.addItem(QString::fromStdString("Figures as of FP " + std::to_string(periods.rec().FiscalPeriod) +
                                                    " (" + clip(periods.rec().Description.str()) + ")"));
                list.item(list.count() - 1)->setData(Qt::UserRole, static_cast<int>(periods.rec().FiscalPeriod));
            }
        list.setCurrentRow(0);
    }

    // Binds the access keys of the captions. The letters repeat the '&' marks in the labels (J
    // comes from the heading "&Job Costs"), so a mark and its entry here must change together. A
    // key for "?YTDPAYROLL" would need its own mayViewPayroll test, since drill makes none.
    void bindKeys()
    {
        const std::vector<std::pair<char, const char*>> keys = {{'C', "?CASHBALANCE"},   {'P', "?CURRENTAPBALANCE"},
                                                                {'R', "?CURRENTARBALANCE"}, {'Y', "?YTDPROFIT"},
                                                                {'J', "?TOTALJOBCOSTS"}, {'Q', "?EQUIPMENTCOSTS"}};
        for (const auto& [letter, equate] : keys) {
            const std::string target = equate;
            // Binds the letter both alone and with Alt: C and Alt+C open the same cash drill-down.
            for (int code : {fw::letterKeyCode(letter), fw::AltKeyCode + fw::letterKeyCode(letter)}) {
                alert(code);
                onAlertKey(code, [this, target] {
                    // The line is looked up when the key is pressed. In a receivables overview R
                    // finds its line, while the other letters find none and do nothing.
                    for (const FigureLine& line : figures_)
                        if (line.equate == target && line.drill)
                            drill(line);
                });
            }
        }
    }

    // Computes the figures of the scope live and shows them, moving the progress bar step by step.
    // It runs when the window opens and when the user returns to "Current Figures".
    void computeFigures()
    {
        OverviewFigures& figures = module_.figures;
        figures.YTDProfit = Decimal(0);
        auto* progress = findChild<QProgressBar>("?PERCENTCOMPLETE");
        progress->setValue(0);
        progress->show();
        // The flags are written only inside the transaction; without it the figures are still shown.
        data::Transaction transaction(session());
        // The transaction covers just the tables the scope needs: ARCUST for receivables, APVENDOR
        // for payables and both for the whole company.
        std::vector<const data::TableDef*> tables;
        if (scopeHasReceivables(scope_))
            tables.push_back(&data::ARCUST::def());
        if (scopeHasPayables(scope_))
            tables.push_back(&data::APVENDOR::def());
        // The result goes to the computation, which must know whether it may write its flags, and
        // decides below whether there is anything to commit.
        const bool taken = transaction.begin(TransactionWait, tables) == 0;
        OverviewComputation computation(session(), figures, scope_, taken);
        while (!computation.finished()) {
            computation.step();
            // Scales the computation's count to the bar's range of 0 to 100: a done() of 3 shows
            // as 30.
            progress->setValue(static_cast<int>(computation.done() * 10));
        }
        if (taken)
            transaction.commit();
        // Profit belongs to the whole company's form alone and is computed after the commit. In
        // the other forms YTDProfit keeps the zero set above, and no line shows it.
        if (scope_ == OverviewScope::Everything) {
            figures.OverviewStatement = liveStatement(session());
            computeProfit(session(), figures.OverviewStatement, session().globals().CURRENTFISCALPERIOD,
                          figures.YTDProfit);
        }
        progress->hide();
        showFigures();
    }

    // Finds a control by equate and type. The result is null when there is no such control or it
    // is of another class, so test it unless buildWindow is sure to have made the control.
    template <class Widget>
    Widget* findChild(const char* equate)
    {
        return qobject_cast<Widget*>(control(equate));
    }

    // Writes the module's figures into the labels and decides which may be clicked. It relies on
    // buildGroup having made a value label for each entry of figures_, and so does not test for
    // one.
    void showFigures()
    {
        // The year's payroll is wage information: shown only to a user with the payroll right.
        const bool payroll = mayViewPayroll();
        for (const FigureLine& line : figures_) {
            const Decimal value = line.value(module_.figures);
            auto* shown = findChild<QLabel>(line.equate.c_str());
            // A masked figure becomes an empty text, not a zero, and loses its region as well, so
            // the amount is neither shown nor opened by a click.
            const bool masked = line.equate == "?YTDPAYROLL" && !payroll;
            shown->setText(masked ? QString() : QString::fromStdString(amountText(value)));
            // Colour, underline and region follow this one test, so a figure looks like a link
            // exactly when it can be clicked: zero, masked and plain figures stay ordinary text.
            const bool clickable = line.drill && value != 0 && !masked;
            shown->setStyleSheet(clickable ? QStringLiteral("color: rgb(0,0,255); text-decoration: underline;")
                                           : QString());
            if (QWidget* region = control(line.equate + "REGION"))
                region->setVisible(clickable);
        }
        // The payables overview has no such captions; the null test passes over them.
        for (std::size_t i = 0; i < 5; ++i)
            if (auto* label = findChild<QLabel>(("?AGING" + std::to_string(i + 1) + "DESC").c_str()))
                label->setText(QString::fromStdString(module_.figures.AgingDesc[i]));
    }

    // Opens a figure's drill-down from a click or a key. The caller makes sure that the line has a
    // drill. The module and globals are set before the call, and afterwards the overview closes
    // itself if the user asked for the whole chain to close.
    void drill(const FigureLine& line)
    {
        const Drill& drill = *line.drill;
        if (drill.onlyWhenNotZero && line.value(module_.figures) == 0)
            return;
        if (drill.agingIndex >= 0)
            module_.AgingPeriodIndex = drill.agingIndex;
        // The order list is the same procedure that openRecent calls with the filter "Recent";
        // setting "All" keeps that earlier choice from narrowing this list.
        if (line.equate == "?OPENPOS")
            session().globals().REPORTFILTER = "All";
        const bool jobList = drill.procedure == "OVBrowseJCHeader";
        // True just while the job list runs from here. It is cleared right after the call, so a
        // job list opened from elsewhere does not take the overview for its caller.
        module_.JobListCalledByRoot = jobList;
        if (registry_.find(drill.procedure) != nullptr)
            registry_.call(drill.procedure, session(), environment());
        module_.JobListCalledByRoot = false;
        const data::Globals& globals = session().globals();
        // Two signals can close the overview. Most drill-downs report through CLOSEALL; the job
        // and equipment lists report through DECIMALVARIABLE, which init cleared. For example, a
        // cash list that leaves CLOSEALL at 1 closes it, while a payroll window that does the same
        // does not.
        if ((drill.closesOnCloseAll && globals.CLOSEALL == 1) ||
            (!drill.closesOnCloseAll && (jobList || drill.procedure == "OVBrowseEQHeader") &&
             Decimal(globals.DECIMALVARIABLE) == 1))
            requestClose();
    }

    // Whether the user's row grants the payroll right; a missing row grants nothing.
    bool mayViewPayroll()
    {
        data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session());
        users.clear();
        users.rec().UserID = session().globals().USERID;
        // The right is read just when the fetch succeeds, so a cleared or stale buffer is not
        // taken for an answer. The row is fetched on each call, so a changed right counts from the
        // next refresh or click.
        return users.tryFetch(data::USERFILE::KeyUserID) == 0 && users.rec().ViewPayroll != 0;
    }

    // Says so, and answers true, when the user may not see wages.
    bool refusedPayroll()
    {
        if (mayViewPayroll())
            return false;
        Message refused;
        refused.text = "User access level is insufficient for viewing employee payment information.";
        refused.caption = "Access Denied";
        refused.icon = MessageIcon::Information;
        session().context().messages().ask(refused);
        return true;
    }

    // The payroll list shows wages: only for a user with the payroll right.
    void openPayrollRecent()
    {
        if (refusedPayroll())
            return;
        // Set after the check, so a refused request leaves the group of the last recent list in
        // place.
        module_.OverviewGroup = "PR";
        if (registry_.find("OVViewRecentAR") != nullptr)
            registry_.call("OVViewRecentAR", session(), environment());
    }

    // Stores the check box each time the window closes, changed or not. A failed write is reported
    // to the user but does not stop the closing.
    void saveStartupChoice()
    {
        auto* startup = findChild<QCheckBox>("?OVERVIEWONSTARTUP");
        // The box is missing when init ended before buildWindow; there is then no choice to save.
        if (startup == nullptr)
            return;
        const IniWriteResult written = setup().set(SetupSection, "OverviewOnStartup", startup->isChecked() ? "1" : "0");
        if (!written) {
            Message failed;
            failed.text = "The start-up choice was not saved: " + written.message();
            failed.icon = MessageIcon::Exclamation;
            session().context().messages().ask(failed);
        }
    }

    // Shared with the windows opened from here: it holds the figures and the choices they read,
    // such as AgingPeriodIndex, GraphGroup and OverviewGroup.
    OverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    OverviewScope scope_;
    // Copies of the lines in the order they were built, filled by buildGroup and not changed
    // afterwards.
    std::vector<FigureLine> figures_;
    int asOfPeriod_ = 0; // the period the as-of list shows; 0 the current figures
};

} // namespace overview_saved_detail

using namespace overview_saved_detail;

// The window is a local, so it lives exactly as long as run; the figures outlast it because they
// belong to the caller's module.
void OverviewSaved(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module,
                   const fw::ProcedureRegistry& registry)
{
    OverviewSavedWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
