/*
 * Builds and runs the window that sets general-ledger balances beside the subsidiary totals, with
 * a trial balance on its third tab. The module is the shared state: an accepted field writes its
 * period or date there, calculate() fills the module's figures from it, and showFigures() copies
 * figures and periods back into the controls. Setup has a fixed order: the constructor makes the
 * controls, init() opens the tables and attaches lists and events, and open() asks for the first
 * period before anything is calculated. Procedures started from here are found by name in the
 * registry, and a close-all flag they leave set closes this window too.
 */
#include "cormisc/overview/accounting/windows/AccountingOverviewWindow.h"

#include "areas/corgl/CorglProcedures.h"
#include "cordata/Globals.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AccountingOverviewAdjustments.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/AccountingOverviewPrints.h"
#include "cormisc/overview/accounting/AccountingOverviewTrialBalance.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "cormisc/overview/accounting/BalanceBackPeriods.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/SuspectScan.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseQueue.h"
#include "framework/KeyCodes.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Dates.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace accounting_overview_window_detail {

// One figure line of tabs one and two and the controls that show it.
struct FigureLine {
    // A pointer to the member of BalanceBackFigures that this line shows. showLine() applies it to
    // the module's current figures, so one table entry serves to build the row, fill it and
    // connect its adjust button.
    BalanceBackLine BalanceBackFigures::*line;
    const char* caption;
    const char* prompt;
    const char* description;
    const char* ledger;
    const char* subsidiary;
    const char* difference;
    const char* adjust;
    AdjustButton button;
};

// The order is relied on: buildLedgerTab() puts the first two entries above the receivable totals
// and the other three above the payable totals, and an entry's position is also its slot in
// hidden_.
constexpr std::array<FigureLine, 5> LedgerLines = {{
    {&BalanceBackFigures::arTrade, "Accounts Receivable", "?ARTRADEPROMPT", "?ARTRADEDESC", "?GLARTRADE", "?ARTRADE",
     "?ARTRADEDIFF", "?ADJUSTARBUTTON", AdjustButton::ARTrade},
    {&BalanceBackFigures::arRetention, "Retention Receivable", "?ARRETPROMPT", "?ARRETDESC", "?GLARRET", "?ARRET",
     "?ARRETDIFF", "?ADJUSTARRETBUTTON", AdjustButton::ARRet},
    {&BalanceBackFigures::apTrade, "Accounts Payable", "?APTRADEPROMPT", "?APTRADEDESC", "?GLAPTRADE", "?APTRADE",
     "?APTRADEDIFF", "?ADJUSTAPBUTTON", AdjustButton::APTrade},
    {&BalanceBackFigures::apSubcontract, "Subcontracts Payable", "?APSUBPROMPT", "?APSUBDESC", "?GLAPSUB", "?APSUB",
     "?APSUBDIFF", "?ADJUSTAPSUBBUTTON", AdjustButton::APSub},
    {&BalanceBackFigures::apRetention, "Retention Payable", "?APRETPROMPT", "?APRETDESC", "?GLAPRET", "?APRET",
     "?APRETDIFF", "?ADJUSTAPRETBUTTON", AdjustButton::APRet},
}};

// Income comes first and the six cost types follow in the order captionCostLines() names them,
// which is why their captions are blank here. Burden must stay last, at index 6, because
// showFigures() looks for it there. In hidden_ these lines follow the five ledger lines, so burden
// has slot 5 + 6 = 11.
constexpr std::array<FigureLine, 7> JobLines = {{
    {&BalanceBackFigures::jobIncome, "Job Income", "?JOBINCOMEPROMPT", "?JOBINCOMEDESC", "?GLJOBINCOME", "?JOBINCOME",
     "?JOBINCOMEDIFF", "?ADJUSTINCOME", AdjustButton::Income},
    {&BalanceBackFigures::labor, "", "?LABORPROMPT", "?JCLABORDESC", "?GLLABOR", "?JCLABOR", "?LABORDIFF",
     "?ADJUSTLABOR", AdjustButton::Labor},
    {&BalanceBackFigures::material, "", "?MATERIALPROMPT", "?JCMATERIALDESC", "?GLMATERIAL", "?JCMATERIAL",
     "?MATERIALDIFF", "?ADJUSTMATERIAL", AdjustButton::Material},
    {&BalanceBackFigures::subcontract, "", "?SUBCONTRACTPROMPT", "?JCSUBDESC", "?GLSUB", "?JCSUB", "?SUBDIFF",
     "?ADJUSTSUBCONTRACT", AdjustButton::Subcontract},
    {&BalanceBackFigures::equipment, "", "?EQUIPMENTPROMPT", "?JCEQUIPDESC", "?GLEQUIP", "?JCEQUIP", "?EQUIPDIFF",
     "?ADJUSTEQUIPMENT", AdjustButton::Equipment},
    {&BalanceBackFigures::general, "", "?GENERALPROMPT", "?JCGENERALDESC", "?GLGENERAL", "?JCGENERAL", "?GENERALDIFF",
     "?ADJUSTGENERAL", AdjustButton::General},
    {&BalanceBackFigures::burden, "", "?BURDENPROMPT", "?JCBURDENDESC", "?GLBURDEN", "?JCBURDEN", "?BURDENDIFF",
     "?ADJUSTBURDEN", AdjustButton::Burden},
}};

// The period fields and their lookup buttons.
constexpr std::array<std::pair<const char*, const char*>, 4> PeriodLookups = {{
    {"?CALLLOOKUP:APARFP", "?APARFP"},
    {"?CALLLOOKUP:FPFROM", "?FPFROM"},
    {"?CALLLOOKUP:FPTO", "?FPTO"},
    {"?CALLLOOKUP:TRIALBALANCEFP", "?TRIALBALANCEFP"},
}};

// Account and GL balance, subsidiary and its total, difference.
constexpr std::array<std::pair<const char*, const char*>, 5> ExpandedListColumns = {{
    {"EX:Account", "120L(2)|~~@s60@"},
    {"EX:Ledger", "65R(3)|~~@n-21.2@"},
    {"EX:Kind", "76L(3)|~~@s40@"},
    {"EX:Subsidiary", "72R(3)|~~@n-21.2@"},
    {"EX:Difference", "88R(4)|~~@n-21.2@"},
}};

// Left-justifying moves the blanks a picture puts before a short figure to its end, where they are
// clipped. The label then holds the bare figure and its own right alignment lines up the column.
std::string amountText(const Decimal& value, const char* picture)
{
    return corlane::clip(left(format(value, picture), 30));
}

// The equate is what setText() and control() find the label by later, so it must match the name
// used in the tables and in showFigures(). The parent widget owns the label.
QLabel* figureLabel(QWidget& parent, const char* equate)
{
    auto* label = new QLabel(&parent);
    fw::WindowBase::setEquate(*label, equate);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    return label;
}

// One run of the accounting overview. It keeps references to the module and the registry, so both
// must outlive it. Selections and figures live in the module and remain after the window is gone;
// the window itself holds just the lists, the hidden lines, the last totals and its guards.
class BalanceBackWindow : public CormiscWindow {
public:
    BalanceBackWindow(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module,
                      const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBalanceBackName), module_(module), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounting_Overview.htm");
        buildWindow();
    }

protected:
    // Runs after the constructor has made the controls, since the lists attach to table views that
    // must already exist. Events come last because their handlers use the browse made just before
    // them.
    fw::Level init() override
    {
        // Benign is the level that lets the setup go on; another level from the base class goes
        // straight back to the caller, before a table is opened.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // Clears the request this window was started with, so that it does not carry over into the
        // procedures called from here. lookUpPeriod() sets its own request just before its call.
        session().thread().GLOBALREQUEST = 0;
        session().thread().GLOBALRESPONSE = 0;
        // The trial balance lists GLBAL joined to GLMASTER, and the period picker answers in the
        // GLFISCAL buffer. If one of them cannot be opened, the setup ends with Notify and no list
        // is built.
        for (const data::TableDef* table : {&data::GLBAL::def(), &data::GLMASTER::def(), &data::GLFISCAL::def()})
            if (session().manager(*table).open() != 0)
                return fw::Level::Notify;
        // Must come before open(), where showJobTabWhenPriorYearsKept() reads the account settings
        // from the SYSTEMS buffer.
        ReadSystemsRecord(session());
        buildTrialBalance();
        buildExpandedLists();
        connectEvents();
        return fw::Level::Benign;
    }

    // Puts the module into a known state before the first calculation: period limits, the chosen
    // period, the period descriptions, the receipt voids, then the figures. The trial balance
    // opens after that, because its filter reads the module's period.
    void open() override
    {
        CormiscWindow::open();
        registerOverviewRoot(*this);
        showJobTabWhenPriorYearsKept();
        session().globals().CLOSEALL = 0;
        captionCostLines();
        // Supplies FirstFP and LastFP, the limits given to the four spin boxes below. A box brings
        // a value outside its limits to the nearer one, so they have to be set before a period is
        // shown.
        readFirstAndLastPeriods(session(), module_);
        settingSpins_ = true; // a range that moves a value is no click
        for (const char* spin : {"?APARFP", "?FPFROM", "?FPTO", "?TRIALBALANCEFP"})
            if (auto* box = control<QSpinBox>(spin))
                box->setRange(module_.FirstFP, module_.LastFP);
        settingSpins_ = false;
        arrangePeriodRange();
        // After a cancelled selection nothing is calculated and the trial balance is not opened;
        // the window just asks to be closed.
        if (!chooseFirstPeriod()) {
            requestClose();
            return;
        }
        // The period chosen for the job tab is also the starting period of the other two tabs.
        // Choosing 45 gives fpTo 45, asOfPeriod 45 and TrialBalanceFP 45, with fpFrom still 0.
        module_.TrialBalanceFP = module_.selection.fpTo;
        module_.selection.asOfPeriod = module_.selection.fpTo;
        LookupFromPeriod(session(), module_);
        LookupToPeriod(session(), module_);
        LookupTrialBalancePeriod(session(), module_);
        lookupAsOfPeriod();
        LoadReceiptVoids(session(), module_);
        calculate();
        trialBalance_->open();
        refreshTrialBalanceTotals();
    }

    // The close-all flag is cleared on the way out as well as in open(). Left at 1, it would be
    // taken as a request to close by the next window that tests it.
    void kill() override
    {
        unregisterOverviewRoot(*this);
        session().globals().CLOSEALL = 0;
        CormiscWindow::kill();
    }

private:
    // ---- Building ----

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle("Accounting Overview (Balance Back)");
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        sheet_ = sheet;
        // The order of the three tabs matters, since other methods use their positions:
        // showJobTabWhenPriorYearsKept() shows or hides tab 1, and print() treats tab 2 as the
        // trial balance. A hidden tab keeps its position, so the trial balance is at 2 either way.
        sheet->addTab(buildLedgerTab(*sheet), "&Accounts Payable and Receivable");
        sheet->addTab(buildJobTab(*sheet), "&Job Income and Costs");
        sheet->addTab(buildTrialBalanceTab(*sheet), "&Trial Balance");
        auto* progress = new QProgressBar(&frame);
        setEquate(*progress, "?PERCENTCOMPLETE");
        // Percent, not stages; calculate() converts. The bar is visible just while a calculation
        // runs.
        progress->setRange(0, 100);
        progress->hide();
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(progress, 1);
        buttons->addWidget(makeButton(frame, "?TRAINING", "", "Play training video", ""));
        QPushButton* print = makeButton(frame, "?PRINT", "Print", "", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(sheet, 1);
        layout->addLayout(buttons);
        frame.resize(900, 600);
    }

    QPushButton* lookupButton(QWidget& parent, const char* equate)
    {
        QPushButton* button = makeButton(parent, equate, "...", "Select a fiscal period", "");
        if (!iconImage("lookup.ico").isNull()) // else the dots stand for it
            setIconImage(*button, "lookup.ico");
        return button;
    }

    // Fills the six columns of one grid row: caption, account description, ledger total,
    // subsidiary total, difference and adjust button. addHeadings() and addTotal() count on the
    // ledger figure being in column 2 and the subsidiary figure in column 3.
    void addFigureLine(QGridLayout& grid, QWidget& parent, int row, const FigureLine& line)
    {
        auto* prompt = new QLabel(line.caption, &parent);
        setEquate(*prompt, line.prompt);
        grid.addWidget(prompt, row, 0);
        auto* description = new QLabel(&parent);
        setEquate(*description, line.description);
        description->setMinimumWidth(220);
        grid.addWidget(description, row, 1);
        grid.addWidget(figureLabel(parent, line.ledger), row, 2);
        grid.addWidget(figureLabel(parent, line.subsidiary), row, 3);
        grid.addWidget(figureLabel(parent, line.difference), row, 4);
        grid.addWidget(makeButton(parent, line.adjust, "", "Create a GL Adjustment", ""), row, 5);
    }

    void addHeadings(QGridLayout& grid, QWidget& parent, int row, bool singular)
    {
        grid.addWidget(new QLabel(singular ? "General Ledger Total" : "General Ledger Totals", &parent), row, 2);
        grid.addWidget(new QLabel(singular ? "Subsidiary Ledger Total" : "Subsidiary Ledger Totals", &parent), row, 3);
        grid.addWidget(new QLabel("Difference", &parent), row, 4);
    }

    // The caption always goes into column 1; the column given is for the figure, 2 for a ledger
    // total and 3 for a subsidiary total, so that it stands under the figures it adds up.
    void addTotal(QGridLayout& grid, QWidget& parent, int row, const char* caption, const char* equate, int column)
    {
        grid.addWidget(new QLabel(caption, &parent), row, 1, Qt::AlignRight);
        grid.addWidget(figureLabel(parent, equate), row, column);
    }

    QWidget* buildLedgerTab(QWidget& parent)
    {
        auto* page = new QWidget(&parent);
        setEquate(*page, "?TAB1");
        auto* grid = new QGridLayout;
        addHeadings(*grid, *page, 0, false);
        // Leaves rows 3 and 4 free for the receivable totals. Entries 0 and 1 go to rows 1 and 2,
        // entries 2 to 4 go to rows 5 to 7, and the payable totals follow in rows 8 and 9. A
        // further line in the table would need these row numbers changed.
        for (std::size_t i = 0; i < LedgerLines.size(); ++i)
            addFigureLine(*grid, *page, static_cast<int>(i < 2 ? i + 1 : i + 3), LedgerLines[i]);
        addTotal(*grid, *page, 3, "Total Receivables in GL", "?GLARTOTAL", 2);
        addTotal(*grid, *page, 4, "Total Receivables", "?ARTOTAL", 3);
        addTotal(*grid, *page, 8, "Total Payables in GL", "?GLAPTOTAL", 2);
        addTotal(*grid, *page, 9, "Total Payables", "?APTOTAL", 3);
        auto* arButtons = new QHBoxLayout;
        arButtons->addWidget(makeButton(*page, "?ARAGING", "Print AR Aging", "", ""));
        arButtons->addWidget(makeButton(*page, "?ARTROUBLEBUTTON", "Trouble Scan", "", ""));
        arButtons->addWidget(makeButton(*page, "?EXPANDAR", "", "View detail for multiple AR Accounts", ""));
        arButtons->addStretch(1);
        auto* apButtons = new QHBoxLayout;
        apButtons->addWidget(makeButton(*page, "?APAGING", "Print AP Aging", "", ""));
        apButtons->addWidget(makeButton(*page, "?APTROUBLEBUTTON", "Trouble Scan", "", ""));
        apButtons->addWidget(makeButton(*page, "?EXPANDAP", "", "View detail for multiple AP Accounts", ""));
        apButtons->addWidget(makeButton(*page, "?EXPANDSP", "", "View detail for multiple SP Accounts", ""));
        apButtons->addStretch(1);
        // The search is by object name, which is the equate without its question mark; adding 1 to
        // the pointer skips that character. The result is dereferenced at once, so both buttons
        // must have been made on this page already.
        for (const char* equate : {"?ARAGING", "?APAGING"})
            installPrintChoiceMenu(*this, *page->findChild<QPushButton*>(QString::fromLatin1(equate + 1)));
        // One list each for the AR, AP and SP accounts, hidden until toggleExpanded() shows it.
        // They are made here and placed in the layout further down, below the buttons that open
        // them.
        for (const char* list : {"?EXPANDEDARLIST", "?EXPANDEDAPLIST", "?EXPANDEDSPLIST"}) {
            auto* view = new QTableView(page);
            setEquate(*view, list);
            view->hide();
        }
        // The date prompt, field and calendar button start hidden. toggleAsOfDate() brings them up
        // on Ctrl+Alt+D, and while the field is empty the as-of date is 0.
        auto* periods = new QHBoxLayout;
        auto* datePrompt = new QLabel("As of Date", page);
        setEquate(*datePrompt, "?LOC:ASOFDATE:PROMPT");
        datePrompt->hide();
        auto* date = new QLineEdit(page);
        setEquate(*date, "?LOC:ASOFDATE");
        date->hide();
        QPushButton* calendar = makeButton(*page, "?POPCALENDAR", "...", "Select a Date", "");
        if (!iconImage("calendar.ico").isNull())
            setIconImage(*calendar, "calendar.ico");
        calendar->hide();
        periods->addWidget(datePrompt);
        periods->addWidget(date);
        periods->addWidget(calendar);
        periods->addWidget(new QLabel("As of Fiscal Period", page));
        auto* period = new QSpinBox(page);
        setEquate(*period, "?APARFP");
        periods->addWidget(period);
        periods->addWidget(lookupButton(*page, "?CALLLOOKUP:APARFP"));
        auto* periodDesc = new QLabel(page);
        setEquate(*periodDesc, "?APARFPDESC");
        periods->addWidget(periodDesc, 1);
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(arButtons);
        layout->addLayout(apButtons);
        for (const char* list : {"?EXPANDEDARLIST", "?EXPANDEDAPLIST", "?EXPANDEDSPLIST"})
            layout->addWidget(control(list));
        layout->addStretch(1);
        layout->addLayout(periods);
        return page;
    }

    QWidget* buildJobTab(QWidget& parent)
    {
        auto* page = new QWidget(&parent);
        setEquate(*page, "?TAB2");
        auto* grid = new QGridLayout;
        addHeadings(*grid, *page, 0, true);
        // Row 0 holds the headings, so the seven lines take rows 1 to 7 and the totals rows 8 and
        // 9.
        for (std::size_t i = 0; i < JobLines.size(); ++i)
            addFigureLine(*grid, *page, static_cast<int>(i + 1), JobLines[i]);
        addTotal(*grid, *page, 8, "Total Job Costs in GL", "?GLJCTOTAL", 2);
        addTotal(*grid, *page, 9, "Total Job Costs", "?JCTOTAL", 3);
        auto* mode = new QComboBox(page);
        setEquate(*mode, "?LOC:FPRANGE");
        // The position of an item is the period mode itself: 0 as of a period, 1 a single period,
        // 2 a range. periodModeAccepted() stores the index unchanged and showPeriods() sets it
        // back, so the items cannot be reordered by themselves.
        mode->addItems({"As of Fiscal Period", "Single Fiscal Period", "Range of Fiscal Periods"});
        auto* range = new QGridLayout;
        range->addWidget(mode, 0, 0, 1, 4);
        // Each row names the spin box, the description and the prompt, in that order. The second
        // row is captioned "Fiscal Period" because it stays in view when arrangePeriodRange()
        // hides the first.
        const char* rows[2][3] = {{"?FPFROM", "?FPFROMDESC", "?FPFROM:PROMPT"}, {"?FPTO", "?FPTODESC", "?FPTO:PROMPT"}};
        for (int row = 0; row < 2; ++row) {
            auto* prompt = new QLabel(row == 0 ? "From" : "Fiscal Period", page);
            setEquate(*prompt, rows[row][2]);
            auto* spin = new QSpinBox(page);
            setEquate(*spin, rows[row][0]);
            auto* desc = new QLabel(page);
            setEquate(*desc, rows[row][1]);
            range->addWidget(prompt, row + 1, 0);
            range->addWidget(spin, row + 1, 1);
            range->addWidget(lookupButton(*page, row == 0 ? "?CALLLOOKUP:FPFROM" : "?CALLLOOKUP:FPTO"), row + 1, 2);
            range->addWidget(desc, row + 1, 3);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(*page, "?JCTROUBLEBUTTON", "Trouble Scan", "", ""));
        buttons->addWidget(makeButton(*page, "?INCOMESUMMARY", "Print Income Summary", "", ""));
        buttons->addWidget(makeButton(*page, "?COSTSUMMARY", "Print Cost Summary", "", ""));
        buttons->addStretch(1);
        for (const char* equate : {"?INCOMESUMMARY", "?COSTSUMMARY"})
            installPrintChoiceMenu(*this, *page->findChild<QPushButton*>(QString::fromLatin1(equate + 1)));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel("  Job Income & Job Costs", page));
        layout->addLayout(grid);
        layout->addLayout(range);
        layout->addLayout(buttons);
        layout->addStretch(1);
        return page;
    }

    // Lays out the view, its totals and its buttons. The view gets its columns and rows later,
    // from buildTrialBalance(), which finds it by its equate.
    QWidget* buildTrialBalanceTab(QWidget& parent)
    {
        auto* page = new QWidget(&parent);
        setEquate(*page, "?TAB3");
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel("Fiscal Period", page));
        auto* period = new QSpinBox(page);
        setEquate(*period, "?TRIALBALANCEFP");
        top->addWidget(period);
        top->addWidget(lookupButton(*page, "?CALLLOOKUP:TRIALBALANCEFP"));
        auto* desc = new QLabel(page);
        setEquate(*desc, "?TBFISCALDESC");
        top->addWidget(desc, 1);
        auto* view = new QTableView(page);
        setEquate(*view, "?LIST");
        addSendToMenuItem(*this, *view, "?SENDTO");
        auto* count = new QLabel(page);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        auto* totals = new QHBoxLayout;
        totals->addWidget(count);
        totals->addStretch(1);
        for (const char* equate : {"?TOTALBEGINNINGBALANCE", "?DEBITTOTAL", "?CREDITTOTAL", "?TOTALENDINGBALANCE"})
            totals->addWidget(figureLabel(*page, equate));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(*page, "?TRANSBUTTON", "View &Transactions", "", ""));
        buttons->addWidget(makeButton(*page, "?DETAILBUTTON", "View &Detail by Account", "", ""));
        QPushButton* sendTo = makeButton(*page, "?SENDTO", "", "Send List Contents To...", "");
        setIconImage(*sendTo, "sendto.ico");
        buttons->addWidget(sendTo);
        buttons->addWidget(makeButton(*page, "?RESETLIST", "", "Reset column widths", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(*page, "?FINANCIALSTATEMENT", "View Financial Statement", "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(top);
        layout->addWidget(view, 1);
        layout->addLayout(totals);
        layout->addLayout(buttons);
        return page;
    }

    // Attaches the browse to the view on the third tab. It reads the period from the module each
    // time and keeps no copy, so a caller changes TrialBalanceFP first and then asks the browse to
    // reset.
    void buildTrialBalance()
    {
        using namespace data::filter;
        const data::TableDef& GLBAL = data::GLBAL::def();
        trialBalance_ = std::make_unique<fw::BrowseClass>(*this, *control<QTableView>("?LIST"), GLBAL);
        // The outer join keeps a balance row in the list even when GLMASTER has no row for its
        // account, so the listed lines do not depend on the master record.
        trialBalance_->join(data::GLMASTER::def(), data::GLMASTER::KeyAccount, {{&GLBAL, data::GLBAL::F::AccountNumber}},
                            data::JoinKind::Outer);
        trialBalance_->addSortOrder(data::GLBAL::KeyAccountFP);
        // The period is bound as a function, not as a value, so the filter follows TrialBalanceFP
        // without being set again.
        trialBalance_->setFilter(field(GLBAL, "FiscalPeriod") ==
                                 bound([this] { return data::FieldValue(static_cast<std::int64_t>(module_.TrialBalanceFP)); }));
        // Gives resetIfChanged() something to compare: when the period differs from the one last
        // loaded, the list is read again, and otherwise it is left as it is.
        trialBalance_->addResetField([this] { return data::FieldValue(static_cast<std::int64_t>(module_.TrialBalanceFP)); });
        // The three computed fields are known by the indexes returned here. The row function below
        // captures them and uses them to fill the right places in the row's values.
        const int beginning = trialBalance_->addComputedField("BeginningBalance");
        const int debits = trialBalance_->addComputedField("Debits");
        const int credits = trialBalance_->addComputedField("Credits");
        trialBalance_->addColumn("GLBAL:AccountNumber", "45L(2)|M~Account~@s12@");
        trialBalance_->addColumn("GLM:Description", "168L(2)|M~Description~@S30@");
        trialBalance_->addColumn("BeginningBalance", "49R(2)|M~Prior Balance~L(2)@n-19.2@");
        trialBalance_->addColumn("Debits", "47R(2)|M~Debits~L(2)@n-19.2@");
        trialBalance_->addColumn("Credits", "47R(2)|M~Credits~L(2)@n-19.2@");
        trialBalance_->addColumn("GLBAL:RunningBalance", "68R(2)|M~Ending Balance~L(2)@n-19.2@");
        // A typed character moves to the next account that begins with it.
        trialBalance_->setLocator(fw::LocatorMode::Step, 0);
        // These two fields have no column. openDetail() takes the account number of the current
        // row from GLM:AccountNumber, so removing that field would leave it without an account to
        // pass on.
        trialBalance_->addField("GLBAL:Balance");
        trialBalance_->addField("GLM:AccountNumber");
        // Runs for each row as it is loaded, with the GLBAL record still in the buffer. It fills
        // the computed values, which no table column holds.
        trialBalance_->setQueueRecord([this, beginning, debits, credits](fw::BrowseRow& row) {
            const data::GLBAL::Record& balance = session().rec<data::GLBAL>();
            const AccountActivity activity =
                accountActivity(session(), corlane::clip(balance.AccountNumber.str()), static_cast<int>(module_.TrialBalanceFP));
            // The prior balance is the ending balance less the period's own balance: a running
            // balance of 1,500.00 with a balance of 300.00 for the period gives 1,200.00.
            row.values[static_cast<std::size_t>(beginning)] =
                data::FieldValue(Decimal(balance.RunningBalance) - Decimal(balance.Balance));
            row.values[static_cast<std::size_t>(debits)] = data::FieldValue(activity.debits);
            row.values[static_cast<std::size_t>(credits)] = data::FieldValue(activity.credits);
        });
        if (session().globals().PRESERVEWINDOWLOCATIONS == 0)
            control("?RESETLIST")->hide();
        if (session().globals().GLO_RECORDCOUNTS == 0)
            control("?LOC:RECORDCOUNTDISPLAY")->hide();
    }

    // Attaches one list to each of the three queues. Index 0 is AR, 1 is AP and 2 is SP, and
    // showFigures() and toggleExpanded() use the same numbers. The rows come later, when
    // showFigures() fills the queues.
    void buildExpandedLists()
    {
        const std::array<const char*, 3> equates = {"?EXPANDEDARLIST", "?EXPANDEDAPLIST", "?EXPANDEDSPLIST"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto list = std::make_unique<fw::BrowseQueue<ExpandedAccountRow>>(*this, *control<QTableView>(equates[i]),
                                                                               expanded_[i]);
            using Row = ExpandedAccountRow;
            using data::FieldValue;
            // The fields are registered under the names that ExpandedListColumns uses, so a name
            // changed here has to be changed there as well.
            list->addField("EX:Account", [](const Row& r) { return FieldValue(r.accountText); });
            list->addField("EX:Ledger", [](const Row& r) { return FieldValue(r.ledgerBalance); });
            list->addField("EX:Kind", [](const Row& r) { return FieldValue(r.subsidiaryKind); });
            list->addField("EX:Subsidiary", [](const Row& r) { return FieldValue(r.subsidiaryTotal); });
            list->addField("EX:Difference", [](const Row& r) { return FieldValue(r.difference); });
            for (std::size_t column = 0; column < ExpandedListColumns.size(); ++column)
                list->addColumn(ExpandedListColumns[column].first, ExpandedListColumns[column].second);
            expandedLists_[i] = std::move(list);
        }
    }

    // Connects the controls to the methods below. Accepted fields go on to the figures, while a
    // mere change in a spin box goes to spinClicked(), which updates periods and descriptions
    // without a calculation.
    void connectEvents()
    {
        onAccepted("?APARFP", [this] { asOfPeriodAccepted(); });
        onAccepted("?FPTO", [this] { toPeriodAccepted(); });
        onAccepted("?FPFROM", [this] {
            module_.selection.fpFrom = static_cast<std::uint16_t>(spinValue("?FPFROM"));
            LookupFromPeriod(session(), module_);
            calculate();
        });
        onAccepted("?LOC:FPRANGE", [this] { periodModeAccepted(); });
        onAccepted("?LOC:ASOFDATE", [this] {
            takeAsOfDate();
            calculate();
        });
        onAccepted("?POPCALENDAR", [this] { pickAsOfDate(); });
        for (const auto& lookup : PeriodLookups) {
            // The pointer is copied into the handlers. It points to a string literal in the table,
            // so it is still good after the loop has ended.
            const char* spin = lookup.second;
            onAccepted(lookup.first, [this, spin] { lookUpPeriod(spin); });
            // Typed digits count once the field is left; the arrows at once.
            auto* box = control<QSpinBox>(spin);
            box->setKeyboardTracking(false);
            QObject::connect(box, &QSpinBox::valueChanged, &window(), [this, spin](int) { spinClicked(spin); });
        }
        // F2 in a period field presses its lookup button.
        onAlertKey(fw::F2KeyCode, [this] {
            // Compares the focused widget with each period field and presses the matching button.
            // With the focus anywhere else, F2 does nothing here.
            for (const auto& [lookup, spin] : PeriodLookups)
                if (window().focusWidget() == control(spin))
                    press(lookup);
        });
        alert(fw::F2KeyCode);
        onAccepted("?TRIALBALANCEFP", [this] {
            module_.TrialBalanceFP = static_cast<std::uint32_t>(spinValue("?TRIALBALANCEFP"));
            LookupTrialBalancePeriod(session(), module_);
            showPeriods();
            trialBalance_->resetIfChanged();
            refreshTrialBalanceTotals();
        });
        // Capturing the line by reference is sound because the table is a constant at namespace
        // scope and outlives the window. The job lines below are connected in the same way.
        for (const FigureLine& line : LedgerLines)
            onAccepted(line.adjust, [this, &line] { adjust(line); });
        for (const FigureLine& line : JobLines)
            onAccepted(line.adjust, [this, &line] { adjust(line); });
        onAccepted("?ARTROUBLEBUTTON", [this] { scan('R'); });
        onAccepted("?APTROUBLEBUTTON", [this] { scan('P'); });
        onAccepted("?JCTROUBLEBUTTON", [this] { scan('J'); });
        onAccepted("?ARAGING", [this] { printReceivableAging(session(), registry_, environment(), module_); });
        onAccepted("?APAGING", [this] { printPayableAging(session(), registry_, environment(), module_); });
        onAccepted("?INCOMESUMMARY", [this] { printJobSummary(session(), registry_, environment(), module_, true); });
        onAccepted("?COSTSUMMARY", [this] { printJobSummary(session(), registry_, environment(), module_, false); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?EXPANDAR", [this] { toggleExpanded(0, "AR"); });
        onAccepted("?EXPANDAP", [this] { toggleExpanded(1, "AP"); });
        onAccepted("?EXPANDSP", [this] { toggleExpanded(2, "SP"); });
        onAccepted("?TRANSBUTTON", [this] { openAndRefresh("OVGLTrans"); });
        onAccepted("?DETAILBUTTON", [this] { openDetail(); });
        onAccepted("?FINANCIALSTATEMENT", [this] { openFinancialStatement(); });
        onAccepted("?RESETLIST", [this] { trialBalance_->resetColumnWidths(); });
        onAccepted("?SENDTO", [this] { sendTrialBalance(); });
        onAccepted("?TRAINING", [this] {
            // The button does nothing when no training procedure is registered. Otherwise the
            // three letters are passed as a fixed text of length 3, which is the only argument.
            if (registry_.find("PLAYTRAINING") != nullptr) {
                std::vector<fw::ProcedureValue> arguments;
                FixedText name(3);
                name = "AOv";
                arguments.push_back(fw::ProcedureValue::ofText(name));
                registry_.find("PLAYTRAINING")->call(session(), environment(), arguments);
            }
        });
        const int asOfDateKey = fw::CtrlKeyCode + fw::AltKeyCode + fw::letterKeyCode('D');
        onAlertKey(asOfDateKey, [this] { toggleAsOfDate(); });
        alert(asOfDateKey);
    }

    // ---- Opening ----

    void showJobTabWhenPriorYearsKept()
    {
        // The job tab is of use when at least one of the seven account pairs has a closed-job
        // account of its own. A blank closed account does not count, nor does one equal to the
        // open account apart from case: closed "5900" with open "5000" shows the tab, closed
        // "5000" with open "5000" does not.
        const data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
        const std::pair<std::string, std::string> pairs[7] = {
            {setup.ClosedJobIncome.str(), setup.JobIncome.str()},     {setup.LaborClosed.str(), setup.LaborOpen.str()},
            {setup.MaterialClosed.str(), setup.MaterialOpen.str()},   {setup.SubcontractClosed.str(), setup.SubcontractOpen.str()},
            {setup.EquipmentClosed.str(), setup.EquipmentOpen.str()}, {setup.GeneralClosed.str(), setup.GeneralOpen.str()},
            {setup.BurdenClosed.str(), setup.BurdenOpen.str()}};
        bool shown = false;
        for (const auto& [prior, open] : pairs)
            shown = shown || (!corlane::clip(prior).empty() && corlane::upper(corlane::clip(prior)) != corlane::upper(corlane::clip(open)));
        sheet_->setTabVisible(1, shown);
    }

    void captionCostLines()
    {
        const data::Globals& globals = session().globals();
        // The names must be in the order of the cost lines in JobLines, from labor to burden. The
        // last one, UDCOSTTYPE without a letter, goes to the burden line.
        const std::string names[6] = {globals.UDCOSTTYPEL.str(), globals.UDCOSTTYPEM.str(), globals.UDCOSTTYPES.str(),
                                      globals.UDCOSTTYPEE.str(), globals.UDCOSTTYPEG.str(), globals.UDCOSTTYPE.str()};
        // The offset of 1 skips the income line, which has a fixed caption. A cost type named
        // "Labor" makes the caption "Labor Costs".
        for (std::size_t i = 0; i < 6; ++i)
            if (auto* prompt = control<QLabel>(JobLines[i + 1].prompt))
                prompt->setText(QString::fromStdString(corlane::clip(names[i]) + " Costs"));
    }

    // The first period comes from the fiscal period selection; cancelled, the window closes.
    bool chooseFirstPeriod()
    {
        // A from period of 0 goes with mode 0, the figures as of a period, and the current fiscal
        // period is offered as the one to start with.
        module_.selection.fpFrom = 0;
        module_.selection.fpTo = static_cast<std::uint16_t>(session().globals().CURRENTFISCALPERIOD);
        module_.FPSelectionCancelled = true;
        if (registry_.find("OVGetFiscalPeriod") == nullptr)
            return true; // no selection to ask: the current period
        // The selection answers in the drill-downs' values, which the overview then takes.
        GLDrillDownModule& drillDown = module_.drillDown;
        drillDown.FPTo = module_.selection.fpTo;
        // Set to cancelled before the call, so a selection that is left without an answer counts
        // as cancelled. It has to clear this flag for its period to be taken.
        drillDown.FPSelectionCancelled = 1;
        registry_.call("OVGetFiscalPeriod", session(), environment());
        module_.FPSelectionCancelled = drillDown.FPSelectionCancelled != 0;
        if (!module_.FPSelectionCancelled) {
            // The period and its description are taken together, so that the text belongs to the
            // period shown.
            module_.selection.fpTo = drillDown.FPTo;
            module_.TBFiscalDesc = drillDown.TBFiscalDesc;
        }
        return !module_.FPSelectionCancelled;
    }

    // ---- Periods ----

    int spinValue(const char* equate) const
    {
        auto* box = control<QSpinBox>(equate);
        return box != nullptr ? box->value() : 0;
    }

    // setValue() emits valueChanged at once, which leads to spinClicked(). The guard makes that
    // call return early; without it, spinClicked() and showPeriods() would start each other again
    // while values are being put in.
    void setSpin(const char* equate, int value)
    {
        if (auto* box = control<QSpinBox>(equate)) {
            settingSpins_ = true;
            box->setValue(value);
            settingSpins_ = false;
        }
    }

    // A click on a spin box's arrows looks up the period's description only; the figures follow
    // when the field is accepted.
    void spinClicked(std::string_view spin)
    {
        if (settingSpins_)
            return;
        BalanceBackSelection& selection = module_.selection;
        if (spin == "?APARFP") {
            selection.asOfPeriod = static_cast<std::uint32_t>(spinValue("?APARFP"));
            lookupAsOfPeriod();
        } else if (spin == "?FPFROM") {
            selection.fpFrom = static_cast<std::uint16_t>(spinValue("?FPFROM"));
            LookupFromPeriod(session(), module_);
        } else if (spin == "?FPTO") {
            selection.fpTo = static_cast<std::uint16_t>(spinValue("?FPTO"));
            LookupToPeriod(session(), module_);
            // In single-period mode the hidden from period has to equal the to period. With both
            // at 5, a click up to 6 moves from to 6 as well.
            if (selection.periodMode == 1 && selection.fpFrom != selection.fpTo) {
                selection.fpFrom = selection.fpTo;
                LookupFromPeriod(session(), module_);
            }
        } else {
            // The remaining box is the trial balance period. The list itself is not reset here;
            // that waits until the field is accepted.
            module_.TrialBalanceFP = static_cast<std::uint32_t>(spinValue("?TRIALBALANCEFP"));
            LookupTrialBalancePeriod(session(), module_);
        }
        showPeriods();
    }

    void setText(const char* equate, const std::string& text)
    {
        if (auto* label = control<QLabel>(equate))
            label->setText(QString::fromStdString(text));
    }

    // Copies the module's periods and descriptions into the controls, never the other way. A box
    // limits what it shows: with a first period of 1, an fpFrom of 0 appears as 1 while the module
    // keeps 0. For that reason fpFrom is read from its box only when that field itself is changed.
    void showPeriods()
    {
        setSpin("?APARFP", static_cast<int>(module_.selection.asOfPeriod));
        setSpin("?FPFROM", module_.selection.fpFrom);
        setSpin("?FPTO", module_.selection.fpTo);
        setSpin("?TRIALBALANCEFP", static_cast<int>(module_.TrialBalanceFP));
        setText("?APARFPDESC", module_.APARFPDesc);
        setText("?FPFROMDESC", module_.FPFromDesc);
        setText("?FPTODESC", module_.FPToDesc);
        setText("?TBFISCALDESC", module_.TBFiscalDesc);
        if (auto* mode = control<QComboBox>("?LOC:FPRANGE"))
            mode->setCurrentIndex(module_.selection.periodMode);
    }

    // The lookup takes both aging button captions and may change them, so they are read from the
    // buttons, passed by reference and written back. Both buttons must exist, as neither pointer
    // is tested.
    void lookupAsOfPeriod()
    {
        auto* ar = control<QPushButton>("?ARAGING");
        auto* ap = control<QPushButton>("?APAGING");
        std::string arCaption = ar->text().toStdString();
        std::string apCaption = ap->text().toStdString();
        LookupAsOfPeriod(session(), module_, arCaption, apCaption);
        ar->setText(QString::fromStdString(arCaption));
        ap->setText(QString::fromStdString(apCaption));
    }

    // Fits the job tab to the period mode: whether the from field with its prompt, description and
    // lookup button is shown, and whether the job lines have their adjust buttons. Called after a
    // mode change and at the end of showFigures().
    void arrangePeriodRange()
    {
        const PeriodRangeLayout layout = ArrangePeriodRange(module_.selection.periodMode);
        for (const char* equate : {"?FPFROM", "?FPFROMDESC", "?FPFROM:PROMPT", "?CALLLOOKUP:FPFROM"})
            control(equate)->setVisible(layout.fromShown);
        for (const FigureLine& line : JobLines)
            control(line.adjust)->setVisible(layout.adjustButtonsShown);
    }

    // An as-of period sets the whole window to that period. With a range of 3 to 6 on the job tab,
    // accepting 8 here gives mode 0, from 0, to 8 and trial balance period 8. Descriptions are
    // looked up again just for the periods that moved.
    void asOfPeriodAccepted()
    {
        BalanceBackSelection& selection = module_.selection;
        selection.asOfPeriod = static_cast<std::uint32_t>(spinValue("?APARFP"));
        if (selection.periodMode != 0) {
            selection.periodMode = 0;
            arrangePeriodRange();
            selection.fpFrom = 0;
        }
        if (selection.fpTo != selection.asOfPeriod) {
            selection.fpTo = static_cast<std::uint16_t>(selection.asOfPeriod);
            LookupToPeriod(session(), module_);
        }
        if (module_.TrialBalanceFP != selection.asOfPeriod) {
            module_.TrialBalanceFP = selection.asOfPeriod;
            LookupTrialBalancePeriod(session(), module_);
        }
        lookupAsOfPeriod();
        calculate();
    }

    // What follows the to period depends on the mode. In mode 0 the as-of and trial balance
    // periods move with it, in mode 1 the from period does, and in mode 2 it moves alone, so a
    // range on the job tab leaves the other tabs at their period.
    void toPeriodAccepted()
    {
        BalanceBackSelection& selection = module_.selection;
        selection.fpTo = static_cast<std::uint16_t>(spinValue("?FPTO"));
        if (selection.periodMode == 0) {
            if (module_.TrialBalanceFP != selection.fpTo) {
                module_.TrialBalanceFP = selection.fpTo;
                LookupTrialBalancePeriod(session(), module_);
            }
            if (selection.asOfPeriod != selection.fpTo) {
                selection.asOfPeriod = selection.fpTo;
                lookupAsOfPeriod();
            }
        }
        LookupToPeriod(session(), module_);
        if (selection.periodMode == 1 && selection.fpFrom != selection.fpTo) {
            selection.fpFrom = selection.fpTo;
            LookupFromPeriod(session(), module_);
        }
        calculate();
    }

    // Calculates again only when the new mode changes the from period. Going from a single period
    // 6 to mode 0 turns 6 to 6 into 0 to 6, which needs new figures; going back to a single period
    // sets from to 6 again.
    void periodModeAccepted()
    {
        BalanceBackSelection& selection = module_.selection;
        selection.periodMode = control<QComboBox>("?LOC:FPRANGE")->currentIndex();
        arrangePeriodRange();
        if (selection.periodMode == 0 && selection.fpFrom != 0) {
            selection.fpFrom = 0;
            calculate();
        } else if (selection.periodMode == 1 && selection.fpFrom != selection.fpTo) {
            selection.fpFrom = selection.fpTo;
            calculate();
        } else if (selection.periodMode == 2) {
            // A switch to a range leaves both periods as they were, so the figures are kept. The
            // from field now comes into view and needs its description.
            LookupFromPeriod(session(), module_);
            showPeriods();
        }
    }

    void takeAsOfDate()
    {
        const std::string text = corlane::clip(control<QLineEdit>("?LOC:ASOFDATE")->text().toStdString());
        // An empty field means no date and is stored as 0. Other text is read with the same
        // picture that pickAsOfDate() writes, so a picked date comes back as the same day.
        module_.selection.asOfDate = text.empty() ? 0 : static_cast<std::int32_t>(deformat(text, "@d1").toInt());
    }

    void toggleAsOfDate()
    {
        QWidget* date = control("?LOC:ASOFDATE");
        const bool shown = date->isVisible();
        date->setVisible(!shown);
        control("?LOC:ASOFDATE:PROMPT")->setVisible(!shown);
        control("?POPCALENDAR")->setVisible(!shown);
        // Hiding the field also drops its date, so that no date the user cannot see affects the
        // figures. Showing it changes nothing until a date is accepted.
        if (shown) {
            control<QLineEdit>("?LOC:ASOFDATE")->clear();
            module_.selection.asOfDate = 0;
            calculate();
        }
    }

    // The period picker on the field's value; a picked period goes into the field, which is then
    // accepted.
    void lookUpPeriod(const char* spin)
    {
        auto* box = control<QSpinBox>(spin);
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        periods.clear();
        // The record buffer is used in both directions: the picker is given the field's present
        // period in it, and the picked period is read from the same place after the call.
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(box->value());
        if (registry_.find(areas::BrowseGLFiscalName) == nullptr)
            return;
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_.call(areas::BrowseGLFiscalName, session(), environment());
        // The close-all test comes first, so that it is made even when nothing was picked. A
        // response other than completed leaves the field as it was.
        if (closeWhenClosingAll() || session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return;
        // Setting the value outside the guard runs spinClicked() when the period differs. Pressing
        // the field then runs its accepted handler, which goes on to the figures or the trial
        // balance.
        box->setValue(periods.rec().FiscalPeriod);
        press(spin);
    }

    // The chosen date goes into the field; the figures follow when the field is accepted.
    void pickAsOfDate()
    {
        takeAsOfDate();
        // The dialog starts from the date already in the field, or from 0 when it is empty. A
        // cancelled dialog leaves the text alone.
        Date date = module_.selection.asOfDate;
        if (!environment().dialogs().chooseDate("Select a Date", date))
            return;
        control<QLineEdit>("?LOC:ASOFDATE")->setText(QString::fromStdString(format(Decimal(date), "@d1")).trimmed());
    }

        // ---- Figures ----

    void calculate()
    {
        // Each path that changes a period, the date or the ledger ends up here. The module must
        // hold the complete selection before the call, because the calculation is given nothing
        // else.
        auto* progress = control<QProgressBar>("?PERCENTCOMPLETE");
        progress->setValue(0);
        progress->show();
        CalculateBalanceBack(session(), module_, [progress](int done) {
            // Multiplied before dividing, because this is integer arithmetic: 3 of 12 stages gives
            // 300 / 12 = 25, while 3 / 12 would already be 0.
            progress->setValue(done * 100 / BalanceBackStages);
        });
        progress->hide();
        showFigures();
    }

    // Shows one figure line. The index is the line's slot in hidden_, counted over both tables, so
    // a job line passes its own position plus the number of ledger lines.
    void showLine(const FigureLine& line, std::size_t index, const char* amountPicture)
    {
        const BalanceBackLine& figures = module_.figures.*line.line;
        setText(line.description, figures.description);
        setText(line.ledger, amountText(figures.ledger, amountPicture));
        setText(line.subsidiary, amountText(figures.subsidiary, amountPicture));
        setText(line.difference, amountText(figures.difference, "@n-19.2"));
        // The style is set in both cases, so a difference that is no longer marked loses the red
        // it had after an earlier calculation.
        if (auto* difference = control<QLabel>(line.difference))
            difference->setStyleSheet(figures.differenceRed ? "color: rgb(255, 0, 0);" : "");
        // A line hidden for an account not set stays hidden.
        if (figures.hidden)
            hidden_[index] = true;
        // Hides the three figures but not the prompt, the description or the adjust button.
        // showFigures() hides the prompt and description for burden separately.
        if (hidden_[index])
            for (const char* equate : {line.ledger, line.subsidiary, line.difference})
                control(equate)->hide();
    }

    void showFigures()
    {
        const BalanceBackFigures& f = module_.figures;
        for (std::size_t i = 0; i < LedgerLines.size(); ++i)
            showLine(LedgerLines[i], i, "@n-21.2");
        for (std::size_t i = 0; i < JobLines.size(); ++i)
            showLine(JobLines[i], LedgerLines.size() + i, "@n-21.2");
        // Slot 5 + 6 = 11 is the burden line, the last of the job lines. When it is hidden, its
        // description and prompt go too.
        if (hidden_[LedgerLines.size() + 6]) {
            control("?JCBURDENDESC")->hide();
            control("?BURDENPROMPT")->hide();
        }
        setText("?GLARTOTAL", amountText(f.glARTotal, "@n-21.2"));
        setText("?ARTOTAL", amountText(f.arTotal, "@n-21.2"));
        setText("?GLAPTOTAL", amountText(f.glAPTotal, "@n-21.2"));
        setText("?APTOTAL", amountText(f.apTotal, "@n-21.2"));
        setText("?GLJCTOTAL", amountText(f.glJobCostTotal, "@n-21.2"));
        setText("?JCTOTAL", amountText(f.jobCostTotal, "@n-21.2"));
        control("?EXPANDAR")->setVisible(f.expandARShown);
        control("?EXPANDAP")->setVisible(f.expandAPShown);
        control("?EXPANDSP")->setVisible(f.expandSPShown);
        const std::vector<ExpandedAccountRow>* lists[3] = {&f.expandedAR, &f.expandedAP, &f.expandedSP};
        for (std::size_t i = 0; i < 3; ++i) {
            // The queue is emptied and filled again from the new figures; the list reads this same
            // queue, so it must be told afterwards. Without the emptying, each calculation would
            // add its rows to the earlier ones.
            expanded_[i].free();
            for (const ExpandedAccountRow& row : *lists[i]) {
                expanded_[i].buffer = row;
                expanded_[i].add();
            }
            // A list is opened the first time and reset after that. The flag is set after the
            // loop, so that all three lists are opened in the first pass.
            if (expandedOpened_)
                expandedLists_[i]->resetFromView();
            else
                expandedLists_[i]->open();
        }
        expandedOpened_ = true;
        showPeriods();
        // Done after the lines are shown, so that the adjust buttons on the job tab end up as the
        // period mode wants them.
        arrangePeriodRange();
    }

    // Changes what is visible and leaves the rows alone, as showFigures() fills hidden lists too.
    // The tooltip names the next click: with the AR list open it reads "Hide detail for multiple
    // AR Accounts".
    void toggleExpanded(std::size_t list, const char* group)
    {
        const char* equates[3] = {"?EXPANDEDARLIST", "?EXPANDEDAPLIST", "?EXPANDEDSPLIST"};
        const char* buttons[3] = {"?EXPANDAR", "?EXPANDAP", "?EXPANDSP"};
        QWidget* view = control(equates[list]);
        const bool opening = !view->isVisible();
        view->setVisible(opening);
        control(buttons[list])->setToolTip(QString::fromStdString(std::string(opening ? "Hide" : "View") +
                                                                  " detail for multiple " + group + " Accounts"));
    }

    void refreshTrialBalanceTotals()
    {
        // Works on a copy and keeps it only when the result is 0. After a failed read the earlier
        // totals stay on display, not a half-filled set.
        TrialBalanceTotals totals = totals_;
        if (trialBalanceTotals(session(), static_cast<int>(module_.TrialBalanceFP), totals) == 0)
            totals_ = totals;
        // The entries refer to the amounts in totals_ without copying them, so this table must be
        // built after totals_ has been updated. Debits and credits share one flag and turn red
        // together.
        const struct {
            const char* equate;
            const Decimal& value;
            bool red;
        } shown[4] = {{"?TOTALBEGINNINGBALANCE", totals_.beginningTotal, totals_.beginningRed},
                      {"?DEBITTOTAL", totals_.debitTotal, totals_.debitCreditRed},
                      {"?CREDITTOTAL", totals_.creditTotal, totals_.debitCreditRed},
                      {"?TOTALENDINGBALANCE", totals_.endingTotal, totals_.endingRed}};
        for (const auto& total : shown) {
            setText(total.equate, amountText(total.value, "@n-19.2"));
            control(total.equate)->setStyleSheet(total.red ? "color: rgb(255, 0, 0);" : "color: rgb(0, 0, 0);");
        }
        setText("?LOC:RECORDCOUNTDISPLAY", recordCountText(totals_.rows));
        // An empty trial balance has nothing to send, so the button is disabled at 0 rows.
        control("?SENDTO")->setEnabled(totals_.rows > 0);
    }

    // ---- Actions ----

    void adjust(const FigureLine& line)
    {
        // The request is prepared first, for its amount is what the plain path tests. For a line
        // with several accounts, the pick further down fills in the request again.
        AdjustButtonRequest request = adjustmentFor(session(), module_, line.button);
        if (adjustsAChosenAccount(module_, line.button)) {
            // These buttons test the rights first; the picked row's difference after the pick.
            if (!adjustmentAllowed(session(), line.button, Decimal(1)))
                return;
            if (!pickAdjustmentAccount(session(), registry_, environment(), module_, line.button, request))
                return;
            // The picked account may have no difference to adjust, even when the line as a whole
            // has one. The request then ends without an adjustment.
            if (!adjustmentNeeded(session(), request.amount))
                return;
            createAdjustment(session(), registry_, environment(), request);
            calculate();
            return;
        }
        if (!adjustmentAllowed(session(), line.button, request.amount))
            return;
        createAdjustment(session(), registry_, environment(), request);
        // The adjustment may have changed the ledger, so all figures are worked out again and not
        // just this line.
        calculate();
    }

    void scan(char kind)
    {
        // The kind and an empty queue are set before the scan starts, so the list shows lines of
        // this scan alone. 'R' is receivable, 'P' is payable, and another letter scans the job
        // accounts.
        module_.SuspectScanKind = kind;
        module_.TroubleQueue.clear();
        // Handed to the scan, which decides when the list is opened. The list gets its lines
        // through the module's queue, not through this call.
        const auto openList = [this] {
            if (registry_.find("BrowseTroubleQueue") != nullptr)
                registry_.call("BrowseTroubleQueue", session(), environment());
        };
        if (kind == 'R')
            ScanReceivableControlAccounts(session(), module_, openList);
        else if (kind == 'P')
            ScanPayableControlAccounts(session(), module_, openList);
        else
            ScanJobControlAccounts(session(), module_, openList);
        // The list opened by the scan may have asked for everything to close. Nothing follows
        // here, so the result is not needed.
        closeWhenClosingAll();
    }

    void print()
    {
        // On the trial balance tab just that list is printed. From either of the other tabs one
        // report covers both.
        if (sheet_->currentIndex() == 2) {
            printTrialBalance(session(), registry_, environment(), module_);
            return;
        }
        // The report is called by name without arguments and works from the module, so both period
        // texts have to be there before the call.
        module_.APARPeriodText = asOfPeriodText(module_);
        module_.JobPeriodText = jobPeriodText(module_);
        if (registry_.find("PrintBalBack") != nullptr)
            registry_.call("PrintBalBack", session(), environment());
        restorePrintPreview(session());
    }

    // The list of the period it shows, which may differ from the tabs' period.
    void sendTrialBalance()
    {
        sendListTo(*this, *control<QTableView>("?LIST"),
                   "Trial Balance for Fiscal Period (" + std::to_string(module_.TrialBalanceFP) + ") " +
                       corlane::clip(module_.TBFiscalDesc),
                   "GL Account Balances");
    }

    // For procedures in which ledger lines may be changed: on return the figures, the list and its
    // totals are all read again. When a close-all is under way this is skipped, as the window is
    // about to go.
    void openAndRefresh(const char* procedure)
    {
        if (registry_.find(procedure) != nullptr)
            registry_.call(procedure, session(), environment());
        if (closeWhenClosingAll())
            return;
        calculate();
        trialBalance_->resetFromView();
        refreshTrialBalanceTotals();
    }

    void openDetail()
    {
        // Cleared so that an account left there by an earlier call does not reach the detail
        // window; the account travels in DetailAccount.
        session().globals().ACCOUNTFIELD = "";
        // With no current row, for instance in an empty list, DetailAccount keeps the value it had
        // before.
        if (const fw::BrowseRow* row = trialBalance_->currentRowValues()) {
            const int field = trialBalance_->fieldIndex("GLM:AccountNumber");
            if (field >= 0)
                module_.DetailAccount = corlane::clip(data::toText(row->values[static_cast<std::size_t>(field)]));
        }
        openAndRefresh("OVGLDetail");
    }

    void openFinancialStatement()
    {
        data::Globals& globals = session().globals();
        // This global carries the period both ways: the statement starts from the trial balance
        // period and may leave another one in it. If the procedure is not registered the value
        // comes back unchanged, and nothing below is done.
        globals.DECIMALVARIABLE = Decimal(module_.TrialBalanceFP);
        if (registry_.find("OVFinancialStatementTree") != nullptr)
            registry_.call("OVFinancialStatementTree", session(), environment());
        if (closeWhenClosingAll())
            return;
        const Decimal chosen = globals.DECIMALVARIABLE;
        // Only a different period is worth a reload. Starting from 8 and coming back with 7 sets
        // TrialBalanceFP to 7 and refreshes the description, list and totals; the periods of the
        // other tabs stay at 8.
        if (chosen != Decimal(module_.TrialBalanceFP)) {
            module_.TrialBalanceFP = static_cast<std::uint32_t>(chosen.toInt());
            LookupTrialBalancePeriod(session(), module_);
            showPeriods();
            trialBalance_->resetIfChanged();
            refreshTrialBalanceTotals();
        }
    }

    // Called after a procedure returns. On true the window has already been asked to close, and
    // the caller should leave without further reads or calculations.
    bool closeWhenClosingAll()
    {
        if (session().globals().CLOSEALL != 1)
            return false;
        requestClose();
        return true;
    }

    AccountingOverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    QTabWidget* sheet_ = nullptr;
    std::unique_ptr<fw::BrowseClass> trialBalance_;
    // Declared before the lists that show them. Members are destroyed in reverse order, so each
    // list is gone before the queue it reads.
    std::array<Queue<ExpandedAccountRow>, 3> expanded_;
    std::array<std::unique_ptr<fw::BrowseQueue<ExpandedAccountRow>>, 3> expandedLists_;
    // One flag for each of the 12 figure lines: 0 to 4 for the ledger lines, 5 to 11 for the job
    // lines. A flag once set is not cleared while the window is open.
    std::array<bool, LedgerLines.size() + JobLines.size()> hidden_{};
    // The totals of the last successful read, shown again when a later read fails.
    TrialBalanceTotals totals_;
    bool expandedOpened_ = false;
    bool settingSpins_ = false; // the window itself is putting values into the spin boxes
};

} // namespace accounting_overview_window_detail

// The window is a local object and ends with this call. What the user selected and what was
// calculated stay in the module, where the reports registered with it find them.
void OVBalanceBack(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module,
                   const fw::ProcedureRegistry& registry)
{
    accounting_overview_window_detail::BalanceBackWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
