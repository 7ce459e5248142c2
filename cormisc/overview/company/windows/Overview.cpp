/*
 * Shows a company's stored figures in grouped boxes, recomputes them once when the window opens,
 * and lets figures and buttons open further windows. ACCOUNTFIELD picks the form at construction;
 * tables of lines and buttons then drive the layout, the painting and the click actions. Lines
 * kept while the boxes are built are walked again whenever the figures are painted, so building
 * comes before painting. Other windows are reached by name through the procedure registry, with
 * arguments left beforehand in the shared module or the session globals. After such a call the
 * globals also say whether this window should close in turn.
 */
#include "cormisc/overview/company/windows/Overview.h"

#include "areas/corar/CalcArDso.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "framework/KeyCodes.h"
#include "framework/core/PopupMenu.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace overview_window_detail {

// The statement choice is written to CNSetup.ini under this section, so a change of this text
// would leave choices saved earlier under the old name.
constexpr const char* OverviewSetupSection = "Darnmoor Corlane";

// Decides which groups are built: Receivables has the A/R box alone, Payables the A/P box alone,
// and WholeCompany both of these plus the other seven.
enum class OverviewForm { WholeCompany, Receivables, Payables };

// "O" the whole company, "R" the receivables, any other value (blank included) the payables.
OverviewForm overviewFormOf(std::string_view accountField)
{
    // The comparison after clipping is case sensitive, so "R " gives the receivables, while "r"
    // falls through to the payables.
    const std::string scope = clip(accountField);
    if (scope == "O")
        return OverviewForm::WholeCompany;
    if (scope == "R")
        return OverviewForm::Receivables;
    return OverviewForm::Payables;
}

using StoredFigure = std::function<Decimal(const OverviewFigures&)>;

// What a click on a figure's region opens.
struct StoredDrill {
    // Looked up in the procedure registry at the time of the click; a name that is not registered
    // opens nothing.
    std::string procedure;
    int agingIndex = -1;          // AgingPeriodIndex set first; -1 none
    // Borrowed pointer to a string literal; null leaves REPORTFILTER as it stands.
    const char* reportFilter = nullptr; // REPORTFILTER set first
};

// One figure in a box. The equate names the value label, and with "REGION" added it names the
// click region, so it must be unique in the window.
struct StoredLine {
    std::string equate;
    std::string label;
    // A function rather than a number: it is called at each painting, so the same line shows new
    // figures after a refresh.
    StoredFigure value;
    // Empty for a figure that opens nothing; such a line gets no region and is never drawn as a
    // link.
    std::optional<StoredDrill> drill;
};

// The equate is more than a control name: buttonsOf and buildGroup compare it to decide the
// buttons and the extra rows, so renaming a group means changing it there too.
struct StoredGroup {
    std::string equate;
    std::string heading;
    std::vector<StoredLine> lines;
};

// Leaves the report filter null. The purchase order line needs a filter and so builds its
// StoredDrill directly.
StoredDrill drillTo(std::string procedure, int agingIndex = -1)
{
    return StoredDrill{std::move(procedure), agingIndex, nullptr};
}

// The aging captions are copied from the figures here, so they must have been read before the
// window is built; init sees to that.
std::vector<StoredLine> storedReceivablesLines(const OverviewFigures& labels)
{
    // An empty {} in the last place is an empty drill. The period index is 0 for current, 1 to 5
    // for the aging buckets, 11 for month to date and 12 for year to date, all opening the same
    // browse.
    std::vector<StoredLine> lines{
        {"?CURRENTARBALANCE", "A/R Balance", [](const auto& f) { return f.CurrentARBalance; }, drillTo("OVBrowseARCust")},
        {"?RETENTIONRECEIVABLE", "Open Retention", [](const auto& f) { return f.RetentionReceivable; }, {}},
        {"?TOTALRECEIVABLES", "Total Receivables", [](const auto& f) { return f.TotalReceivables; }, {}},
        {"?MTDRECEIPTS", "MTD Receipts", [](const auto& f) { return f.MTDReceipts; }, {}},
        {"?MTDSALES", "MTD Billings", [](const auto& f) { return f.MTDSales; }, drillTo("OVBrowseARCustByPeriod", 11)},
        {"?YTDSALES", "YTD Billings", [](const auto& f) { return f.YTDSales; }, drillTo("OVBrowseARCustByPeriod", 12)},
        {"?ARAGINGCURRENT", "Current", [](const auto& f) { return f.ARAgingCurrent; },
         drillTo("OVBrowseARCustByPeriod", 0)}};
    // The lambda captures i by value because it runs long after the loop has ended. With i = 0 the
    // line is ?ARAGING1, captioned AgingDesc[0], and drills with index 1, since 0 is taken by the
    // current bucket.
    for (std::size_t i = 0; i < 5; ++i)
        lines.push_back({"?ARAGING" + std::to_string(i + 1), labels.AgingDesc[i],
                         [i](const auto& f) { return f.ARAging[i]; },
                         drillTo("OVBrowseARCustByPeriod", static_cast<int>(i) + 1)});
    return lines;
}

// Takes no figures, unlike the receivables: the payables captions are fixed text and are not
// renewed at painting.
std::vector<StoredLine> storedPayablesLines()
{
    const char* bucketLabels[5] = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    std::vector<StoredLine> lines{
        {"?CURRENTAPBALANCE", "A/P Balance", [](const auto& f) { return f.CurrentAPBalance; }, drillTo("OVBrowseAPInv")},
        {"?CURRENTRETENTION", "Open Retention", [](const auto& f) { return f.CurrentRetention; }, {}},
        {"?CURRENTTOTAL", "Total Payables", [](const auto& f) { return f.CurrentTotal; }, {}},
        {"?APDISCOUNT", "Discount Avail.", [](const auto& f) { return f.APDiscount; }, drillTo("OVBrowseAPInv")},
        {"?AP1WEEK", "Due 1 Week", [](const auto& f) { return f.AP1Week; }, {}},
        {"?AP2WEEKS", "Due 2 Weeks", [](const auto& f) { return f.AP2Weeks; }, {}},
        {"?AP3WEEKS", "Due 3 Weeks", [](const auto& f) { return f.AP3Weeks; }, {}},
        {"?APAGINGCURRENT", "Current", [](const auto& f) { return f.APAgingCurrent; },
         drillTo("OVBrowseAPVendorByPeriod", 0)}};
    // As with the receivables, the index is one above the array position: i = 4 gives ?APAGING5,
    // "121+ Days" and drill index 5.
    for (std::size_t i = 0; i < 5; ++i)
        lines.push_back({"?APAGING" + std::to_string(i + 1), bucketLabels[i], [i](const auto& f) { return f.APAging[i]; },
                         drillTo("OVBrowseAPVendorByPeriod", static_cast<int>(i) + 1)});
    return lines;
}

// The order matters to the layout: buildWindow puts these after the A/R and A/P groups, at
// positions 2 to 8, and starts new columns by position. The profit heading is passed in because it
// carries a date read from the fiscal periods.
std::vector<StoredGroup> storedOtherGroups(const std::string& profitPrompt)
{
    return {
        {"?CASHGROUP", "  Cash",
         {{"?CASHBALANCE", "Cash Balance", [](const auto& f) { return f.CashBalance; }, drillTo("OVBrowseCash")}}},
        {"?CREDITGROUP", "  Credit Cards",
         {{"?CREDITCARDBALANCE", "Total Balance", [](const auto& f) { return f.CreditCardBalance; },
           drillTo("OVBrowseCredit")}}},
        {"?GROUP5", profitPrompt,
         {{"?YTDPROFIT", "YTD Profit", [](const auto& f) { return f.YTDProfit; }, drillTo("OVFinancialStatementTree")}}},
        {"?JOBGROUP", "  Job Costs",
         {{"?TOTALJOBCONTRACTS", "Total Contracts", [](const auto& f) { return f.TotalJobContracts; }, {}},
          {"?TOTALBILLED", "Billed to Date", [](const auto& f) { return f.TotalBilled; }, {}},
          {"?TOTALRECEIVED", "Received to Date", [](const auto& f) { return f.TotalReceived; }, {}},
          {"?TOBEBILLED", "To be Billed", [](const auto& f) { return f.ToBeBilled; }, {}},
          {"?TOBERECEIVED", "To be Received", [](const auto& f) { return f.ToBeReceived; }, {}},
          // The six job figures share the one region, shown while the job costs are not 0.
          {"?TOTALJOBCOSTS", "Job Costs", [](const auto& f) { return f.TotalJobCosts; }, drillTo("OVBrowseJCHeader")}}},
        {"?PRGROUP", "  Payroll",
         {{"?YTDPAYROLL", "YTD Payroll", [](const auto& f) { return f.YTDPayroll; }, drillTo("OVPayroll")}}},
        {"?POGROUP", "  Purchase Orders",
         {{"?OPENPOS", "Open POs", [](const auto& f) { return f.OpenPOs; },
           StoredDrill{"OVBrowsePO", -1, "All"}}}},
        {"?EQUIPMENTGROUP", "  Equipment",
         {{"?EQUIPMENTCOSTS", "YTD Equipment", [](const auto& f) { return f.EquipmentCosts; },
           drillTo("OVBrowseEQHeader")}}},
    };
}

// The buttons under a group: "Graph It !" with its graph group, and the recent lists.
struct GroupButton {
    const char* equate;
    const char* text;
    // A non-null value makes this a graph button, and the two members below are then not looked
    // at.
    const char* graphGroup;  // for a graph button
    // Null leaves the module's OverviewGroup unchanged, as for the purchase orders.
    const char* recentGroup; // for a "View Most Recent" button
    // Must not be null when graphGroup is, because addGroupButton makes a std::string from it.
    const char* procedure;   // what the recent button opens
};

// Several groups share one recent window and are told apart by recentGroup: "AR", "AP", "PR" and
// "EQ" go to OVViewRecentAR, while "Cash", "Credit" and "Adj" go to OVViewRecentCash.
std::vector<GroupButton> buttonsOf(const std::string& group)
{
    if (group == "?ARGROUP")
        return {{"?ARGRAPH", "Graph It !", "AR", nullptr, nullptr},
                {"?ARRECENT", "View Most Recent", nullptr, "AR", "OVViewRecentAR"}};
    if (group == "?APGROUP")
        return {{"?APGRAPH", "Graph It !", "AP", nullptr, nullptr},
                {"?APRECENT", "View Most Recent", nullptr, "AP", "OVViewRecentAR"}};
    if (group == "?CASHGROUP")
        return {{"?CASHGRAPH", "Graph It !", "Cash", nullptr, nullptr},
                {"?CASHRECENT", "View Most Recent", nullptr, "Cash", "OVViewRecentCash"}};
    if (group == "?CREDITGROUP")
        return {{"?CREDITCARDGRAPH", "Graph It !", "Credit", nullptr, nullptr},
                {"?CREDITRECENT", "View Most Recent", nullptr, "Credit", "OVViewRecentCash"}};
    if (group == "?GROUP5")
        return {{"?PROFITGRAPH", "Graph It !", "Profit", nullptr, nullptr},
                {"?GLRECENT", "View Most Recent", nullptr, "Adj", "OVViewRecentCash"}};
    // The job costs have a graph but no recent list.
    if (group == "?JOBGROUP")
        return {{"?JOBGRAPH", "Graph It !", "JC", nullptr, nullptr}};
    if (group == "?PRGROUP")
        return {{"?PRGRAPH", "Graph It !", "PR", nullptr, nullptr},
                {"?PRRECENT", "View Most Recent", nullptr, "PR", "OVViewRecentAR"}};
    // The recent button opens the ordinary purchase order browse; openRecent recognises ?PORECENT
    // and sets REPORTFILTER to "Recent" for it.
    if (group == "?POGROUP")
        return {{"?POGRAPH", "Graph It !", "PO", nullptr, nullptr},
                {"?PORECENT", "View Most Recent", nullptr, nullptr, "OVBrowsePO"}};
    if (group == "?EQUIPMENTGROUP")
        return {{"?EQUIPMENTGRAPH", "Graph It !", "EQ", nullptr, nullptr},
                {"?EQRECENT", "View Most Recent", nullptr, "EQ", "OVViewRecentAR"}};
    // An unknown group gets no buttons, as the caller's loop then has nothing to add.
    return {};
}

// The picture pads to 19 characters with two decimals and a leading minus; left moves the padding
// to the end and clip cuts it off, leaving the bare amount for the right-aligned label.
std::string storedAmountText(const Decimal& value)
{
    return clip(left(Picture::parse("n-19.2").format(value), 19));
}

// The window behind Overview. init builds it and shows what is stored, open recomputes the
// figures, and kill saves the start-up box and clears the form choice. The module and the registry
// are held by reference and must outlive it.
class OverviewWindow : public CormiscWindow {
public:
    // The form is fixed here because ACCOUNTFIELD is a shared global that other code can change
    // while the window is open. payablesTopic_ keeps apart a real "P" from the other values that
    // also lead to the payables form.
    OverviewWindow(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module,
                   const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OverviewName), module_(module), registry_(registry),
          form_(overviewFormOf(session.globals().ACCOUNTFIELD.str())),
          payablesTopic_(clip(session.globals().ACCOUNTFIELD.str()) == "P")
    {
        // No control acts as OK; Close is the cancel control, which is why buildWindow attaches no
        // handler to it.
        setOkControl({});
        setCancelControl("?CLOSE");
    }

protected:
    // The order is binding: the user's choice, the aging captions and the statement number are
    // read first because buildWindow uses them, and showStored comes after it because painting
    // looks up the labels it made.
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        // Any other level from the base class is handed back before anything is read or built.
        if (level != fw::Level::Benign)
            return level;
        data::Globals& globals = session().globals();
        // A 1 in this global is how the job and equipment lists ask this window to close, so one
        // left over from earlier must not be taken for such a request.
        globals.DECIMALVARIABLE = Decimal(0);
        period_ = globals.CURRENTFISCALPERIOD;
        // Fills the USERFILE record that the next statement reads.
        ReadCurrentUser(session());
        // Reduced to 0 or 1 so that saveStartupChoice can compare it directly with the state of
        // the box.
        startupChoice_ = session().rec<data::USERFILE>().ShowOverviewAtStartup != 0 ? 1 : 0;
        readAgingCaptions(session(), module_.figures);
        module_.figures.OverviewStatement = overviewStatementChoice(session(), form_ == OverviewForm::WholeCompany);
        buildWindow();
        bindKeys();
        showStored();
        return fw::Level::Benign;
    }

    // The stored figures are on the screen; they are refreshed while the user waits.
    void open() override
    {
        CormiscWindow::open();
        // Paired with unregisterOverviewRoot in kill.
        registerOverviewRoot(*this);
        if (QWidget* refreshing = control("?REFRESHING"))
            refreshing->show();
        // Runs after init has already painted the stored figures, so the user has something to
        // read during the calculation.
        refreshFigures();
        if (QWidget* refreshing = control("?REFRESHING"))
            refreshing->hide();
    }

    // The start-up choice is saved before the base class closes down, since it is read from the
    // check box. A cleared ACCOUNTFIELD would next be read as the payables, so a caller wanting
    // another form has to set it again.
    void kill() override
    {
        unregisterOverviewRoot(*this);
        saveStartupChoice();
        session().globals().ACCOUNTFIELD = "";
        CormiscWindow::kill();
    }

private:
    // ---- Layout ----

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(form_ == OverviewForm::Receivables ? "AR Overview"
                             : form_ == OverviewForm::Payables  ? "AP Overview"
                                                                : "Company Overview");
        // A payables form reached through a value other than "P" sets no help page here.
        if (form_ == OverviewForm::WholeCompany)
            setHelpPage("html/OV_Company_Overview.htm");
        else if (form_ == OverviewForm::Receivables)
            setHelpPage("html/OV_AR_Quick.htm");
        else if (payablesTopic_)
            setHelpPage("html/OV_AP_Quick.htm");

        std::vector<StoredGroup> groups;
        if (form_ != OverviewForm::Payables)
            groups.push_back({"?ARGROUP", "  Accounts Receivable", storedReceivablesLines(module_.figures)});
        if (form_ != OverviewForm::Receivables)
            groups.push_back({"?APGROUP", "  Accounts Payable", storedPayablesLines()});
        if (form_ == OverviewForm::WholeCompany)
            for (StoredGroup& group : storedOtherGroups(profitPrompt()))
                groups.push_back(std::move(group));

        auto* columns = new QHBoxLayout;
        auto* column = new QVBoxLayout;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Starts a new column. With all nine groups, A/R and A/P fill the first, cash, credit
            // cards and profit the second, and job costs, payroll, purchase orders and equipment
            // the third. The one-group forms never get here.
            if (i == 2 || i == 5) {
                column->addStretch();
                columns->addLayout(column);
                column = new QVBoxLayout;
            }
            column->addWidget(buildGroup(groups[i]));
            for (const GroupButton& button : buttonsOf(groups[i].equate))
                addGroupButton(*column, button);
        }
        column->addStretch();
        columns->addLayout(column);

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(columns);
        layout->addLayout(buildBottomRow());
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?RECALC", [this] { refreshFigures(); });
        onAccepted("?PRINT", [this] { print(); });
        // Must follow buildBottomRow, because it uses the Print button without checking that it
        // was found.
        offerPrintChoices();
        onAccepted("?TRAINING", [this] {
            PLAYTRAINING("CompOv", session().globals(), session().context().messages(), environment().desktop());
        });
    }

    // The returned layout has no parent yet; the caller's addLayout takes it over. The widgets
    // already belong to the window.
    QHBoxLayout* buildBottomRow()
    {
        QDialog& frame = window();
        auto* below = new QHBoxLayout;
        auto* startup = new QCheckBox(QStringLiteral("Open Company Overview Window at Startup"), &frame);
        setEquate(*startup, "?OVERVIEWONSTARTUP");
        startup->setChecked(startupChoice_ == 1);
        below->addWidget(startup);
        auto* refreshing = new QLabel(QStringLiteral("Refreshing Figures ..."), &frame);
        setEquate(*refreshing, "?REFRESHING");
        // Stays hidden until open shows it around the first refresh.
        refreshing->hide();
        below->addWidget(refreshing);
        below->addStretch();
        for (const auto& [equate, text] : std::vector<std::pair<const char*, const char*>>{
                 {"?RECALC", "Refresh Figures"},
                 {"?PRINT", "Print"},
                 {"?TRAINING", "Play training video"},
                 {"?HELP", "Help"},
                 {"?CLOSE", "&Close"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*button, equate);
            below->addWidget(button);
        }
        return below;
    }

    // Column 0 holds the caption and column 1 the figure, with the click region in the same cell
    // as the figure. The row count runs on into the extra rows that some groups add.
    QGroupBox* buildGroup(const StoredGroup& group)
    {
        auto* box = new QGroupBox(QString::fromStdString(group.heading), &window());
        setEquate(*box, group.equate);
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (const StoredLine& line : group.lines) {
            auto* label = new QLabel(QString::fromStdString(line.label), box);
            // Names the five receivables captions so that markFigures can renew them: "?ARAGING3"
            // has its digit at position 8 and gives "?AGING3DESC". The current bucket has a fixed
            // caption and is left out.
            if (line.equate.starts_with("?ARAGING") && line.equate != "?ARAGINGCURRENT")
                setEquate(*label, "?AGING" + line.equate.substr(8) + "DESC");
            auto* value = new QLabel(box);
            setEquate(*value, line.equate);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setMinimumWidth(110);
            grid->addWidget(label, row, 0);
            grid->addWidget(value, row, 1);
            // The click handler captures a copy of the line, because the groups it comes from are
            // local to buildWindow and gone by the time of a click.
            if (line.drill)
                addRegion(*grid, row, line.equate + "REGION", [this, line] { drill(line); });
            // Kept for markFigures, which relies on each line here having a label under its
            // equate.
            lines_.push_back(line);
            ++row;
        }
        if (group.equate == "?ARGROUP")
            row = addReceivablesExtras(*box, *grid, row);
        if (group.equate == "?APGROUP")
            addCashManagementLink(*box, *grid, row, "?CASHMANAGEMENTOVERVIEWAPREGION");
        if (group.equate == "?GROUP5")
            addStatementList(*box, *grid, row);
        return box;
    }

    // A transparent click region over a figure, with the hand cursor.
    QPushButton* addRegion(QGridLayout& grid, int row, const std::string& equate, std::function<void()> action,
                           int column = 1)
    {
        // Created after the label it covers, so it lies above it and receives the click.
        auto* region = new QPushButton(grid.parentWidget());
        setEquate(*region, equate);
        region->setFlat(true);
        region->setCursor(Qt::PointingHandCursor);
        region->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        grid.addWidget(region, row, column);
        onAccepted(equate, std::move(action));
        return region;
    }

    // The 90-day average DSO (empty until "Calculate") and the cash management link.
    int addReceivablesExtras(QGroupBox& box, QGridLayout& grid, int row)
    {
        grid.addWidget(new QLabel(QStringLiteral("90-Day Average DSO"), &box), row, 0);
        auto* dso = new QLabel(&box);
        setEquate(*dso, "?DSO");
        dso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(dso, row, 1);
        // Hidden until calculateDso has put a number under it.
        addRegion(grid, row, "?DSOREGION", [this] { callAndMaybeClose("LIMITARDSO"); })->hide();
        auto* calculate = new QPushButton(QStringLiteral("Calculate"), &box);
        setEquate(*calculate, "?CALCDSOBUTTON");
        grid.addWidget(calculate, row, 2);
        onAccepted("?CALCDSOBUTTON", [this] { calculateDso(); });
        addCashManagementLink(box, grid, row + 1, "?CASHMANAGEMENTOVERVIEWARREGION");
        // The first free row after the two used here, the average and the link.
        return row + 2;
    }

    // The caller supplies the equate because the whole-company form holds this link twice, once
    // under the receivables and once under the payables, and the two regions need different names.
    void addCashManagementLink(QGroupBox& box, QGridLayout& grid, int row, const char* equate)
    {
        auto* link = new QLabel(QStringLiteral("Cash Management Overview"), &box);
        link->setStyleSheet(QStringLiteral("color: rgb(0,0,255); text-decoration: underline;"));
        grid.addWidget(link, row, 0, 1, 2);
        addRegion(grid, row, equate, [this] { callAndMaybeClose("OVCashManagementOverview"); }, 0);
    }

    // The statement list: shown for the whole company when the company keeps several statements.
    void addStatementList(QGroupBox& box, QGridLayout& grid, int row)
    {
        if (form_ != OverviewForm::WholeCompany || session().globals().MULTIPLESTATEMENTS != 1)
            return;
        auto* prompt = new QLabel(QStringLiteral("Format"), &box);
        setEquate(*prompt, "?GLS:DESCRIPTION:PROMPT");
        auto* list = new QComboBox(&box);
        setEquate(*list, "?GLS:DESCRIPTION");
        data::Table<data::GLSTMT>& statements = readyTable<data::GLSTMT>(session());
        // Goes through the statements in the order of their ID key; a failed positioning leaves
        // the list empty.
        if (statements.setFirst(data::GLSTMT::KeyStatementID) == 0)
            while (statements.tryNext() == 0)
                list->addItem(QString::fromStdString(clip(statements.rec().Description.str())),
                              QVariant(static_cast<uint>(statements.rec().StatementID)));
        // findData gives -1 when the stored statement is not in the list; the box then shows no
        // selection.
        const int chosen = list->findData(QVariant(static_cast<uint>(module_.figures.OverviewStatement)));
        list->setCurrentIndex(chosen);
        grid.addWidget(prompt, row, 0);
        grid.addWidget(list, row, 1);
        // Attached after the initial selection, so that selection is not written back as a choice
        // by the user.
        onAccepted("?GLS:DESCRIPTION", [this, list] { chooseStatement(*list); });
    }

    // Makes either kind of button. The texts are copied into strings so that the handlers own what
    // they need.
    void addGroupButton(QVBoxLayout& column, const GroupButton& entry)
    {
        auto* button = new QPushButton(QString::fromUtf8(entry.text), &window());
        setEquate(*button, entry.equate);
        column.addWidget(button);
        if (entry.graphGroup != nullptr) {
            const std::string group = entry.graphGroup;
            onAccepted(entry.equate, [this, button, group] { openGraph(group, *button); });
            return;
        }
        const std::string equate = entry.equate;
        // A std::string cannot be made from null, so a missing group becomes "", which openRecent
        // reads as "leave OverviewGroup alone".
        const std::string recent = entry.recentGroup != nullptr ? entry.recentGroup : "";
        const std::string procedure = entry.procedure;
        onAccepted(entry.equate, [this, equate, recent, procedure] { openRecent(equate, recent, procedure); });
    }

    // "  Profitability (as of " and the end of the current fiscal period.
    std::string profitPrompt()
    {
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        // Cleared first so that nothing of an earlier row remains in the buffer when the key is
        // set.
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period_);
        // If the period has no row the end date is taken as 0, and the heading is still built.
        const Date end = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0 ? periods.rec().EndDate : 0;
        const std::string date = Picture::parse("d1").format(Decimal(end));
        return "  Profitability (as of " + clip(left(date, static_cast<int>(date.size()))) + ")";
    }

    // Binds each letter both alone and with Alt: J and Alt+J both press the job cost region, for
    // example.
    void bindKeys()
    {
        const std::vector<std::pair<char, const char*>> keys = {{'C', "?CASHBALANCEREGION"},
                                                                {'J', "?TOTALJOBCOSTSREGION"},
                                                                {'P', "?CURRENTAPBALANCEREGION"},
                                                                {'R', "?CURRENTARBALANCEREGION"},
                                                                {'Y', "?YTDPROFITREGION"}};
        for (const auto& [letter, region] : keys) {
            const std::string target = region;
            for (int code : {fw::letterKeyCode(letter), fw::AltKeyCode + fw::letterKeyCode(letter)}) {
                alert(code);
                // A key acts as a click: only on a region that is shown.
                onAlertKey(code, [this, target] {
                    // Asks about visibility relative to the window, which reflects the hiding done
                    // by markFigures. A region that this form does not have comes back null, so C
                    // does nothing in the receivables form.
                    QWidget* shown = control(target);
                    if (shown != nullptr && shown->isVisibleTo(&window()))
                        press(target);
                });
            }
        }
    }

    // ---- The figures ----

    // ShowStoredFigures, ShowStoredProfit, MarkDrillDowns, MarkProfit.
    void showStored()
    {
        bool found = false;
        // The profit is read after the other figures because it is kept by statement as well as by
        // period, and its result is what must end up in YTDProfit.
        readStoredFigures(session(), period_, module_.figures, found);
        readStoredProfit(session(), period_, module_.figures.OverviewStatement, module_.figures.YTDProfit, found);
        module_.figuresShown = true;
        markFigures();
    }

    // RefreshFigures: the period's snapshot computed and stored, then shown as stored.
    void refreshFigures()
    {
        // Period and statement travel as text, so period 7 and statement 2 go in as "7" and "2".
        OverviewCalc(session(), module_.figures, std::to_string(period_),
                     std::to_string(module_.figures.OverviewStatement), "Overview");
        showStored();
    }

    // RefreshProfit: the chosen statement's profit alone.
    void refreshProfit()
    {
        // "Profit" in place of "Overview" limits the work, and only the profit is read back; the
        // other figures stay as they are in the module.
        OverviewCalc(session(), module_.figures, std::to_string(period_),
                     std::to_string(module_.figures.OverviewStatement), "Profit");
        bool found = false;
        readStoredProfit(session(), period_, module_.figures.OverviewStatement, module_.figures.YTDProfit, found);
        markFigures();
    }

    void markFigures()
    {
        // Read once per painting, so a change to the user's right takes effect at the next
        // refresh.
        const bool payroll = mayViewPayroll();
        for (const StoredLine& line : lines_) {
            const Decimal value = line.value(module_.figures);
            // Not checked for null: this depends on buildGroup having made a label for every entry
            // in lines_.
            auto* shown = qobject_cast<QLabel*>(control(line.equate));
            // The year's payroll is wage information: shown only to a user with the payroll right.
            const bool masked = line.equate == "?YTDPAYROLL" && !payroll;
            shown->setText(masked ? QString() : QString::fromStdString(storedAmountText(value)));
            // A figure is a link when it has a drill, is not zero and is not masked. A balance of
            // 0.00 is therefore plain text, and its hidden region also makes the shortcut key do
            // nothing.
            const bool link = line.drill && value != 0 && !masked;
            shown->setStyleSheet(link ? QStringLiteral("color: rgb(0,0,255); text-decoration: underline;")
                                      : QString());
            // Lines without a drill have no region to show or hide.
            if (QWidget* region = control(line.equate + "REGION"))
                region->setVisible(link);
        }
        // The captions are set again from the module's current values. The payables form has no
        // such labels, so the loop changes nothing there.
        for (std::size_t i = 0; i < 5; ++i)
            if (auto* label = qobject_cast<QLabel*>(control("?AGING" + std::to_string(i + 1) + "DESC")))
                label->setText(QString::fromStdString(module_.figures.AgingDesc[i]));
    }

    // ---- Actions ----

    void drill(const StoredLine& line)
    {
        // Requires a line with a drill; buildGroup attaches this handler to no other.
        const StoredDrill& target = *line.drill;
        // Both values must be in place before the call, as the opened window gets no arguments of
        // its own. An index of -1 leaves the previous one untouched.
        if (target.agingIndex >= 0)
            module_.AgingPeriodIndex = target.agingIndex;
        if (target.reportFilter != nullptr)
            session().globals().REPORTFILTER = target.reportFilter;
        const bool jobList = target.procedure == "OVBrowseJCHeader";
        const bool closesByDecimal = jobList || target.procedure == "OVBrowseEQHeader";
        // Set just for the duration of the call and taken back afterwards, so that a job list
        // opened from elsewhere does not find it on.
        if (jobList)
            module_.JobListCalledByRoot = true;
        callAndMaybeClose(target.procedure, closesByDecimal);
        module_.JobListCalledByRoot = false;
    }

    // Opens a window of the chain; after it, this window closes when Close All is under way
    // (or the job or equipment list asked for it).
    void callAndMaybeClose(const std::string& procedure, bool closesByDecimal = false)
    {
        // With an unregistered procedure nothing opens, but the close check below is still made.
        if (registry_.find(procedure) != nullptr)
            registry_.call(procedure, session(), environment());
        const data::Globals& globals = session().globals();
        // DECIMALVARIABLE counts for the job and equipment lists alone, since for other windows a
        // 1 there would not be a request to close.
        if (globals.CLOSEALL == 1 || (closesByDecimal && Decimal(globals.DECIMALVARIABLE) == 1))
            requestClose();
    }

    void calculateDso()
    {
        // The range ends with the period before the current one: in period 10 the arguments are 6
        // and 9.
        const std::int16_t dso = areas::CALCARDSO(session(), period_ - 4, period_ - 1);
        // The button disappears after one use. ?DSO is not among lines_, so a later refresh leaves
        // the calculated number standing.
        if (QWidget* button = control("?CALCDSOBUTTON"))
            button->hide();
        if (auto* value = qobject_cast<QLabel*>(control("?DSO")))
            value->setText(QString::number(dso));
        if (QWidget* region = control("?DSOREGION"))
            region->show();
    }

    void chooseStatement(QComboBox& list)
    {
        // No selection gives the index -1, which has no statement ID behind it.
        if (list.currentIndex() < 0)
            return;
        module_.figures.OverviewStatement = list.currentData().toUInt();
        IniFile setup(std::filesystem::path(session().globals().INIPATH.str()) / "CNSetup.ini");
        const IniWriteResult written = setup.set(OverviewSetupSection, "OverviewStatementID",
                                                 std::to_string(module_.figures.OverviewStatement));
        // A failed write is reported, but the choice still holds for this window and the profit is
        // refreshed for it.
        if (!written)
            tell("The statement choice was not saved: " + written.message());
        refreshProfit();
    }

    void openGraph(const std::string& group, QPushButton& button)
    {
        module_.GraphGroup = group;
        // The button is a child of the window, so its position is relative to it and the sum is a
        // screen position: a window at 100 with the button at 40 gives 140.
        module_.GraphAnchorX = window().x() + button.x();
        module_.GraphAnchorY = window().y() + button.y();
        if (registry_.find("DrawGraphs") != nullptr)
            registry_.call("DrawGraphs", session(), environment());
        // Moves the focus off the graph button once the graph has returned.
        if (QWidget* close = control("?CLOSE"))
            close->setFocus();
    }

    void openRecent(const std::string& equate, const std::string& group, const std::string& procedure)
    {
        // Tested before any shared value is changed, so a refusal leaves OverviewGroup as it was.
        // The right is read again at the click and not taken from the last painting.
        if (equate == "?PRRECENT" && !mayViewPayroll()) {
            Message refused;
            refused.text = "User access level is insufficient for viewing employee payment information.";
            refused.caption = "Access Denied";
            refused.icon = MessageIcon::Information;
            session().context().messages().ask(refused);
            return;
        }
        if (!group.empty())
            module_.OverviewGroup = group;
        if (equate == "?PORECENT")
            session().globals().REPORTFILTER = "Recent";
        callAndMaybeClose(procedure);
    }

    // A right click on Print offers to preview, to print straight to the printer this once, or
    // nothing.
    void offerPrintChoices()
    {
        auto* button = qobject_cast<QPushButton*>(control("?PRINT"));
        // With this policy Qt emits customContextMenuRequested in place of a menu of its own.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // The button is also the context object, so the connection ends with it.
        QObject::connect(button, &QWidget::customContextMenuRequested, button, [this, button](const QPoint& at) {
            fw::PopupMenu* menu = environment().popupMenu();
            if (menu == nullptr)
                return;
            // The signal gives a position inside the button, while the menu is placed in screen
            // coordinates.
            const QPoint global = button->mapToGlobal(at);
            const int choice = menu->choose(
                "&Preview the Report to Screen|Print Report Directly to Default Printer|-|Cancel", global.x(), global.y());
            // Turns the preview off for this one printout; print sets it back to 1. Any result
            // other than 1 or 2 prints nothing.
            if (choice == 2)
                session().globals().GLO_PRINTPREVIEW = 0;
            if (choice == 1 || choice == 2)
                print();
        });
    }

    void print()
    {
        data::Globals& globals = session().globals();
        globals.REPORTFILTER = "Company Overview";
        Message question;
        question.text = "Do you wish to include graphs in your printout?";
        question.caption = "Include Graphs?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // The answer is the button's number counted from 1, so "&Yes" is 1 and any other result
        // leaves the graphs out.
        module_.IncludeGraphs = session().context().messages().ask(question) == 1 ? 1 : 0;
        // The report reads the form this window shows.
        globals.ACCOUNTFIELD = form_ == OverviewForm::WholeCompany ? "O"
                               : form_ == OverviewForm::Receivables ? "R"
                                                                    : "P";
        if (registry_.find("PrintOverview") != nullptr)
            registry_.call("PrintOverview", session(), environment());
        // Reached after the report call has returned, so a direct printout does not switch off the
        // preview for later ones.
        if (globals.GLO_PRINTPREVIEW == 0)
            globals.GLO_PRINTPREVIEW = 1;
    }

    // Whether the user's row, read afresh, grants the payroll right.
    bool mayViewPayroll()
    {
        data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session());
        users.clear();
        users.rec().UserID = session().globals().USERID;
        // A user whose row cannot be found is refused, the same as one without the right.
        return users.tryFetch(data::USERFILE::KeyUserID) == 0 && users.rec().ViewPayroll != 0;
    }

    // A changed box goes back to the user's row, and only the box: what another window or
    // station changed in the row meanwhile stays.
    void saveStartupChoice()
    {
        auto* startup = qobject_cast<QCheckBox*>(control("?OVERVIEWONSTARTUP"));
        // Without the box there is no choice to compare or save.
        if (startup == nullptr)
            return;
        const std::uint8_t chosen = startup->isChecked() ? 1 : 0;
        // An unchanged box causes no write to the user's row.
        if (chosen == startupChoice_)
            return;
        // The callback sets the one field, and a non-zero result means that the row was not
        // written.
        if (WriteCurrentUserFields(session(), [chosen](data::USERFILE::Record& user) {
                user.ShowOverviewAtStartup = chosen;
            }) != 0)
            tell("The start-up choice was not saved: " + session().errorText());
    }

    void tell(const std::string& text)
    {
        Message failed;
        failed.text = text;
        failed.caption = "Company Overview";
        failed.icon = MessageIcon::Exclamation;
        session().context().messages().ask(failed);
    }

    // Shared with the windows opened from here: it carries the figures and also the group, period
    // index and graph settings they are to use.
    OverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    OverviewForm form_;
    bool payablesTopic_;
    // Taken once in init, so the window stays on that period even if the current one changes while
    // it is open.
    int period_ = 0;
    // The value the user's row had at opening, kept to tell whether the box was changed.
    std::uint8_t startupChoice_ = 0;
    // Copies of the lines in all built groups, filled by buildGroup and read by markFigures.
    std::vector<StoredLine> lines_;
};

} // namespace overview_window_detail

// The window lives on the stack for the length of run. What it puts into the module stays there
// for the caller after it has closed.
void Overview(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module,
              const fw::ProcedureRegistry& registry)
{
    overview_window_detail::OverviewWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
