// The sixteen pages of the start-up wizard's sheet and the buttons below it. Controls that show a
// field of the company record are bound to the SYSTEMS buffer: shown when a step is selected,
// taken back before the record is written.

#include "cormisc/wizard/windows/StartupWizardWindow.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/BrowseValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <stdexcept>

namespace corlane::cormisc {

namespace {

// One tick box of the materials page: the equate it is registered under and its caption. Both
// point at string literals, so they stay valid for the whole run.
struct WizardMaterial {
    const char* equate;
    const char* text;
};

// Order decides position, as buildMaterials fills its grid from this table column by column. The
// size is part of the type: a longer list needs the 10 raised, while a shorter one would still
// compile and leave entries with null pointers at the end.
constexpr std::array<WizardMaterial, 10> wizardMaterials = {{
    {"?CHECKCOA", "Chart of Accounts"},
    {"?CHECKFINANCIALS", "Financial Statement"},
    {"?CHECKVENDORS", "List of Vendors"},
    {"?CHECKCUSTOMERS", "List of Customers"},
    {"?CHECKEMPLOYEES", "List of Employees"},
    {"?CHECKCOSTCODES", "List of Cost Codes"},
    {"?CHECKBUDGETS", "List of Current Job Budgets"},
    {"?CHECKAPINVOICES", "AP Invoices Open as of Startup Date"},
    {"?CHECKARINVOICES", "AR Invoices Open as of Startup Date"},
    {"?CHECKJOBCOSTS", "Job Costs as of Startup Date"},
}};

// One row of the default accounts page: the tab it sits on, its label, the entry and the lookup
// button beside it.
struct WizardDefaultAccount {
    const char* tab;
    const char* label;
    // Doubles as the equate of the entry. It has no leading question mark, which bindSystemsField
    // accepts, but the control must then be looked up by this same spelling.
    const char* field;
    const char* button;
    // Puts a star after the label, which the "* Required" line under the tabs explains.
    bool required;
};

// Entries of one tab must stay together, because buildDefaultAccounts opens a new tab whenever the
// name differs from that of the entry before. The present order gives four tabs with 3, 5, 10 and
// 12 rows; a General Ledger entry added at the end would open a fifth tab with a repeated name.
constexpr std::array<WizardDefaultAccount, 30> wizardDefaultAccounts = {{
    {"General Ledger", "Retained Earnings", "SYS:RetainedEarnings", "?CALLLOOKUPRE", true},
    {"General Ledger", "Current Earnings", "SYS:CurrentEarnings", "?CALLLOOKUPCE", true},
    {"General Ledger", "Missing Accounts", "SYS:MissingAccounts", "?CALLLOOKUPMA", true},
    {"Accounts Payable", "Accounts Payable", "SYS:AccountsPayable", "?CALLLOOKUPAP", true},
    {"Accounts Payable", "Subcontracts Payable", "SYS:SubcontractsPayable", "?CALLLOOKUPSP", true},
    {"Accounts Payable", "Retention Payable", "SYS:RetentionPayable", "?CALLLOOKUPRP", true},
    {"Accounts Payable", "A/P Checking", "SYS:APChecking", "?CALLLOOKUPAPC", true},
    {"Accounts Payable", "Discounts Earned", "SYS:DiscountsEarned", "?CALLLOOKUPDE", true},
    {"Accounts Receivable", "Accounts Receivable", "SYS:AccountsReceivableTrade", "?CALLLOOKUPAR", true},
    {"Accounts Receivable", "Retention Receivable", "SYS:RetentionReceivable", "?CALLLOOKUPRR", true},
    {"Accounts Receivable", "Cash Receipts", "SYS:ARCash", "?CALLLOOKUPCA", true},
    {"Accounts Receivable", "Sales Income", "SYS:SalesIncome", "?CALLLOOKUPSI", true},
    {"Accounts Receivable", "Job Income Control", "SYS:JobIncome", "?CALLLOOKUPJI", true},
    {"Accounts Receivable", "Closed Job Income", "SYS:ClosedJobIncome", "?CALLLOOKUPCJI", false},
    {"Accounts Receivable", "Freight Income", "SYS:FreightIncome", "?CALLLOOKUPFI", false},
    {"Accounts Receivable", "Miscellaneous Income", "SYS:MiscIncome", "?CALLLOOKUPMI", false},
    {"Accounts Receivable", "Discounts Allowed", "SYS:DiscountsAllowed", "?CALLLOOKUPDA", true},
    {"Accounts Receivable", "Sales Tax Payable", "SYS:SalesTaxPayable", "?CALLLOOKUPST", true},
    {"Job Costing", "Labor - Open Jobs", "SYS:LaborOpen", "?CALLLOOKUPLO", true},
    {"Job Costing", "Material - Open Jobs", "SYS:MaterialOpen", "?CALLLOOKUPMO", true},
    {"Job Costing", "Subcontract - Open Jobs", "SYS:SubcontractOpen", "?CALLLOOKUPSO", true},
    {"Job Costing", "Equipment - Open Jobs", "SYS:EquipmentOpen", "?CALLLOOKUPEO", true},
    {"Job Costing", "General - Open Jobs", "SYS:GeneralOpen", "?CALLLOOKUPGO", true},
    {"Job Costing", "Burden - Open Jobs", "SYS:BurdenOpen", "?CALLLOOKUPBO", false},
    {"Job Costing", "Labor - Closed Jobs", "SYS:LaborClosed", "?CALLLOOKUPLC", false},
    {"Job Costing", "Material - Closed Jobs", "SYS:MaterialClosed", "?CALLLOOKUPMC", false},
    {"Job Costing", "Subcontract - Closed Jobs", "SYS:SubcontractClosed", "?CALLLOOKUPSC", false},
    {"Job Costing", "Equipment - Closed Jobs", "SYS:EquipmentClosed", "?CALLLOOKUPEC", false},
    {"Job Costing", "General - Closed Jobs", "SYS:GeneralClosed", "?CALLLOOKUPGC", false},
    {"Job Costing", "Burden - Closed Jobs", "SYS:BurdenClosed", "?CALLLOOKUPBC", false},
}};

// The state and province codes of the company's and the employees' state lists.
const QStringList& wizardStateCodes()
{
    // Built on the first call and kept, so the returned reference stays valid. The blank code
    // stands first because a newly filled combo box selects its first item: no state is preset
    // until one is chosen or shown.
    static const QStringList codes = {
        "",   "AB", "AL", "AK", "AZ", "AR", "BC", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL",
        "IN", "IA", "KS", "KY", "LA", "ME", "MB", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NB",
        "NH", "NJ", "NM", "NY", "NL", "NC", "ND", "NT", "NS", "NU", "OH", "OK", "ON", "OR", "PA", "PE", "PR",
        "QC", "RI", "SK", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "YT", "OS"};
    return codes;
}

// Month names in calendar order, shared by both month lists of the startup date page. Combo box
// indexes count from zero, so a month's number is its index plus one: March has index 2 and number
// 3.
const QStringList& wizardMonthNames()
{
    static const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    return months;
}

// Makes a label owned by the parent. Word wrap lets long advice fold to the width of the page
// instead of forcing the window wider.
QLabel* wizardText(QWidget& parent, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), &parent);
    label->setWordWrap(true);
    return label;
}

// Makes a text entry owned by the parent and registers its equate. The entry itself is not kept in
// a member, so the equate is the way back to it, as in bindSystemsField.
QLineEdit* wizardEntry(QWidget& parent, const char* equate)
{
    auto* entry = new QLineEdit(&parent);
    fw::WindowBase::setEquate(*entry, equate);
    return entry;
}

// Fills the list before returning it, so it already has a current item: the first of the choices,
// which is the blank state or January.
QComboBox* wizardDropList(QWidget& parent, const char* equate, const QStringList& choices)
{
    auto* list = new QComboBox(&parent);
    list->addItems(choices);
    fw::WindowBase::setEquate(*list, equate);
    return list;
}

} // namespace

// Builds the whole window. The order of the calls is the order of the steps and also sets the
// number in each page's equate, so a page put in the middle renumbers those after it. This has to
// run before bindSystemsField, which looks up controls created here.
void StartupWizardWindow::buildFrame()
{
    QDialog& frame = window();
    frame.setWindowTitle(QStringLiteral("New Company Startup Wizard"));
    // The sheet must exist before the first build call, since page() uses it as parent and counts
    // its pages.
    sheet_ = new QStackedWidget(&frame);
    setEquate(*sheet_, "?SHEET");
    buildWelcome();
    buildMaterials();
    buildCompany();
    buildAccounts();
    buildDefaultAccounts();
    buildStartupDate();
    buildListStep("Enter your Accounts Payable Vendors Here...",
                  "Vendors include any companies or individuals from whom you purchase goods or services.  "
                  "Subcontractors should be entered here as well.",
                  vendorList_, "?LIST", {{"?INSERTV", "&Add a  New Vendor"}});
    buildListStep("Enter your Accounts Receivable Customers Here...",
                  "Customers are companies or individuals who purchase goods or services from your company.",
                  customerList_, "?LIST:2", {{"?INSERTC", "&Add a New Customer"}});
    {
        // The page does not exist until buildListStep makes it, so this extra widget starts as a
        // child of the dialog and is moved to the page by that call. The other extras below work
        // the same way.
        auto* state = new QWidget(&frame);
        auto* row = new QHBoxLayout(state);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(wizardText(*state, "When new employees are added, what state should be their default state of "
                                          "residence and tax withholding state?"),
                       1);
        row->addWidget(wizardDropList(*state, "?SYS:DEFAULTSTATE", wizardStateCodes()));
        // The empty advice adds no label; the question beside the state list already serves as the
        // page's text.
        buildListStep("Enter your Employees Here...", "", employeeList_, "?LIST:3",
                      {{"?INSERTE", "&Add a New Employee"}}, state);
    }
    {
        // buildListStep takes a single extra widget and puts its own advice below it. Entry and
        // advice are therefore stacked in this one widget, and the advice argument is left empty.
        auto* digits = new QWidget(&frame);
        auto* column = new QVBoxLayout(digits);
        column->setContentsMargins(0, 0, 0, 0);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Number of Digits in Cost Code"), digits));
        row->addWidget(wizardEntry(*digits, "?SYS:COSTCODEDIGITS"));
        row->addStretch(1);
        column->addLayout(row);
        column->addWidget(wizardText(*digits, "Cost Codes are the tools you will use to build job budgets.  Each cost "
                                              "code represents a job phase or type of work."));
        buildListStep("Enter your Job Cost Code Dictionary Here...", "", codeList_, "?LIST:4",
                      {{"?INSERTCODE", "&Add"},
                       {"?CHANGECODE", "&Change"},
                       {"?DELETECODE", "&Delete"},
                       {"?DELETEALLCODES", "Delete this whole list and let me enter my own"}},
                      digits);
    }
    {
        auto* digits = new QWidget(&frame);
        auto* row = new QHBoxLayout(digits);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QStringLiteral("Number of Digits in Job Number"), digits));
        row->addWidget(wizardEntry(*digits, "?SYS:JOBNUMBERDIGITS"));
        row->addStretch(1);
        buildListStep("Create your Jobs and Job Budgets Here...", "", jobList_, "?LIST:5",
                      {{"?INSERTJOB", "&Add a New Job"}, {"?CHANGEJOB", "&Change This Job"}}, digits);
    }
    // Two pages of the same shape, payables first, which makes them pages 12 and 13. The turn of
    // the loop picks the equates, the list member and the texts, so a change to the date row
    // reaches both pages.
    for (const bool payables : {true, false}) {
        auto* date = new QWidget(&frame);
        auto* row = new QHBoxLayout(date);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QStringLiteral("The Startup Date you have chosen is..."), date));
        auto* shown = new QLabel(date);
        // The suffix keeps the two date labels apart, so that each can be found by its own equate.
        // They start blank and are not filled here.
        setEquate(*shown, payables ? "?STARTUPDATEDISPLAY" : "?STARTUPDATEDISPLAY:2");
        row->addWidget(shown, 1);
        if (payables)
            buildListStep("Enter your Open Accounts Payable Invoices Here...",
                          "Enter all Accounts Payable invoices that were open (unpaid) as of your Startup Date.", apList_,
                          "?LIST:8", {{"?INSERTAPINV", "&Add"}, {"?CHANGEAPINV", "&Change"}, {"?DELETEAPINV", "&Delete"}},
                          date);
        else
            buildListStep("Enter your Open Accounts Receivable Invoices Here...",
                          "Enter all Accounts Receivable invoices that were open (not yet received) as of your Startup "
                          "Date.",
                          arList_, "?LIST:9",
                          {{"?INSERTARINV", "&Add"}, {"?CHANGEARINV", "&Change"}, {"?DELETEARINV", "&Delete"}}, date);
    }
    buildJobCosts();
    buildBalances();
    buildCompletion();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(frame, "?BACK", "<&Back", "", ""));
    QPushButton* nextButton = makeButton(frame, "?NEXT", "&Next>>", "", "");
    // Makes Enter press Next when no other button of the dialog has taken over as default.
    nextButton->setDefault(true);
    buttons->addWidget(nextButton);
    buttons->addWidget(makeButton(frame, "?FINISH", "&Finish", "", ""));
    buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
    // The button row had no parent until now; adding it to the dialog's layout hands over its
    // ownership. Only the sheet has a stretch factor, so it takes the extra height when the window
    // grows while the buttons keep theirs.
    auto* layout = new QVBoxLayout(&frame);
    layout->addWidget(sheet_, 1);
    layout->addLayout(buttons);
    frame.resize(760, 520);
}

// Adds an empty page to the sheet and returns it, with a bold title if a heading is given. The
// builders cast the page's layout to QVBoxLayout without a check, so the layout installed here
// must remain of that type.
QWidget* StartupWizardWindow::page(const char* heading)
{
    auto* tab = new QWidget(sheet_);
    // Taken before the page is added, so the count is still that of the earlier pages: the first
    // page becomes ?TAB1 and the sixteenth ?TAB16.
    setEquate(*tab, "?TAB" + std::to_string(sheet_->count() + 1));
    auto* layout = new QVBoxLayout(tab);
    // A null or empty heading leaves out the title. The welcome and completion pages pass an empty
    // one and lay out their own text.
    if (heading != nullptr && *heading != '\0') {
        auto* title = new QLabel(QString::fromUtf8(heading), tab);
        QFont font = title->font();
        font.setBold(true);
        // Scaled from the label's own font, so the title follows the application's font size: 10
        // points become 13.
        font.setPointSizeF(font.pointSizeF() * 1.3);
        title->setFont(font);
        title->setWordWrap(true);
        layout->addWidget(title);
    }
    sheet_->addWidget(tab);
    return tab;
}

void StartupWizardWindow::buildWelcome()
{
    QWidget* tab = page("");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    // This stretch and its twin after the loop share the spare height, which centres the two lines
    // and pushes the tick box to the bottom of the page.
    layout->addStretch(1);
    for (const char* text : {"Welcome to Darnmoor Corlane's", "New Company Startup Wizard!"}) {
        QLabel* label = wizardText(*tab, text);
        QFont font = label->font();
        font.setBold(true);
        // Larger than the page titles, which use 1.3: a 10 point font becomes 18 points here.
        font.setPointSizeF(font.pointSizeF() * 1.8);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    auto* box = new QCheckBox(QStringLiteral("Don't Automatically Show Me This Wizard When Corlane Starts Up"), tab);
    setEquate(*box, "?SYS:NOSTARTUPWIZARD");
    layout->addWidget(box);
}

void StartupWizardWindow::buildMaterials()
{
    QWidget* tab = page("Pause a Moment to Gather the Materials You Will Need to Complete The Wizard");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    auto* grid = new QGridLayout;
    for (std::size_t index = 0; index < wizardMaterials.size(); ++index) {
        auto* box = new QCheckBox(QString::fromUtf8(wizardMaterials[index].text), tab);
        setEquate(*box, wizardMaterials[index].equate);
        // Five rows to a column: index 4 lands in row 4 of column 0, index 5 starts column 1 at
        // row 0, and index 7, the AP invoices, goes to row 2 of column 1.
        grid->addWidget(box, static_cast<int>(index % 5), static_cast<int>(index / 5));
    }
    layout->addLayout(grid);
    layout->addWidget(wizardText(*tab, "It is best to complete this Wizard without any stops.  In order to do so, you "
                                       "need to have all these materials on hand.  We recommend that you don't continue "
                                       "until you know you have gathered all these materials."));
    layout->addStretch(1);
}

void StartupWizardWindow::buildCompany()
{
    QWidget* tab = page("Enter your Company Information Here...");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Company Name"), wizardEntry(*tab, "?SYS:CompanyName"));
    form->addRow(QStringLiteral("Address"), wizardEntry(*tab, "?SYS:Address1"));
    // The empty label keeps the second address line in the entry column, right under the first.
    form->addRow(QString(), wizardEntry(*tab, "?SYS:Address2"));
    // City, state and zip share one form row. The city gets three parts of the spare width to the
    // zip's one, and the state list gets no share of it.
    auto* place = new QHBoxLayout;
    place->addWidget(wizardEntry(*tab, "?SYS:City"), 3);
    place->addWidget(wizardDropList(*tab, "?SYS:STATE", wizardStateCodes()));
    place->addWidget(wizardEntry(*tab, "?SYS:Zip"), 1);
    form->addRow(QStringLiteral("City/State/Zip"), place);
    form->addRow(QStringLiteral("Phone"), wizardEntry(*tab, "?SYS:Phone"));
    form->addRow(QStringLiteral("Fax"), wizardEntry(*tab, "?SYS:Fax"));
    form->addRow(QStringLiteral("Federal Tax ID"), wizardEntry(*tab, "?SYS:FedTaxID"));
    // This equate has no SYS: prefix. bindSystemsField copes with that, as it takes the whole name
    // when there is no colon.
    form->addRow(QStringLiteral("State Tax ID"), wizardEntry(*tab, "?STATETAXID"));
    static_cast<QVBoxLayout*>(tab->layout())->addLayout(form);
    static_cast<QVBoxLayout*>(tab->layout())->addStretch(1);
}

// Builds a page with two inner tabs, the account numbers and the statement layout. The tab widget
// and both lists are kept in members; the digits entry and the buttons are reachable by equate
// only.
void StartupWizardWindow::buildAccounts()
{
    QWidget* tab = page("Review your General Ledger Accounts Here...");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    auto* digits = new QHBoxLayout;
    digits->addWidget(new QLabel(QStringLiteral("Number of Digits in Account Number"), tab));
    digits->addWidget(wizardEntry(*tab, "?LOCALGLDIGITS"));
    digits->addStretch(1);
    layout->addLayout(digits);
    accountTabs_ = new QTabWidget(tab);
    setEquate(*accountTabs_, "?ACCOUNTSHEET");
    // The first turn builds the accounts tab and sets accountList_, the second the layout tab and
    // sets lineList_. The order of the turns is the order of the tabs.
    for (const bool accounts : {true, false}) {
        auto* sub = new QWidget(accountTabs_);
        auto* column = new QVBoxLayout(sub);
        auto* list = new QTableView(sub);
        setEquate(*list, accounts ? "?LIST:6" : "?LIST:7");
        column->addWidget(list, 1);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        if (accounts) {
            row->addWidget(makeButton(*sub, "?INSERT", "&Add New Account", "", ""));
            // The number keeps this equate apart from ?CHANGE on the balances page and ?CHANGE:3
            // on the job costs page.
            row->addWidget(makeButton(*sub, "?CHANGE:2", "&Change Account", "", ""));
            accountList_ = list;
        } else {
            row->addWidget(makeButton(*sub, "?INSERTGLGROUP", "&Add", "", ""));
            row->addWidget(makeButton(*sub, "?CHANGEGLGROUP", "&Change", "", ""));
            lineList_ = list;
        }
        column->addLayout(row);
        accountTabs_->addTab(sub, accounts ? QStringLiteral("Account Numbers") : QStringLiteral("Financial Statement Layout"));
    }
    layout->addWidget(accountTabs_, 1);
    layout->addWidget(wizardText(*tab, "It shouldn't be necessary to make any changes to these accounts; however, you "
                                       "may add or change accounts here if you desire."));
}

// Builds one inner tab for each run of entries with the same tab name in wizardDefaultAccounts,
// with an entry and a lookup button in each row.
void StartupWizardWindow::buildDefaultAccounts()
{
    QWidget* tab = page("Indicate your Default GL Accounts Here...");
    auto* tabs = new QTabWidget(tab);
    setEquate(*tabs, "?DEFAULTSHEET");
    QFormLayout* form = nullptr;
    std::string current;
    for (const WizardDefaultAccount& account : wizardDefaultAccounts) {
        // Compares the text, not the pointers. The current name starts empty, so the first entry
        // opens a tab and the form is set before any row is added to it.
        if (current != account.tab) {
            current = account.tab;
            auto* sub = new QWidget(tabs);
            form = new QFormLayout(sub);
            tabs->addTab(sub, QString::fromUtf8(account.tab));
        }
        // The tab opened last is the one being filled, and it becomes the parent of this row's
        // controls.
        QWidget* sub = tabs->widget(tabs->count() - 1);
        auto* row = new QHBoxLayout;
        row->addWidget(wizardEntry(*sub, account.field));
        row->addWidget(makeButton(*sub, account.button, "...", "", ""));
        form->addRow(QString::fromUtf8(account.label) + (account.required ? " *" : ""), row);
    }
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    layout->addWidget(tabs, 1);
    layout->addWidget(wizardText(*tab, "* Required"));
}

void StartupWizardWindow::buildStartupDate()
{
    QWidget* tab = page("Set up your System Startup Date Information Here...");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    layout->addWidget(
        wizardText(*tab, "The beginning date for accounting entries into this company should be the first day of"));
    auto* start = new QHBoxLayout;
    // Both month lists start on January because it is their first item, so the page shows a month
    // even before anything is chosen.
    start->addWidget(wizardDropList(*tab, "?STARTUPMONTH", wizardMonthNames()));
    // A plain entry with no validator set here, so the year arrives as free text.
    start->addWidget(wizardEntry(*tab, "?STARTUPYEAR"));
    start->addStretch(1);
    layout->addLayout(start);
    auto* end = new QHBoxLayout;
    end->addWidget(wizardText(*tab, "The LAST month of my FISCAL YEAR is"));
    end->addWidget(wizardDropList(*tab, "?FISCALENDMONTH", wizardMonthNames()));
    end->addStretch(1);
    layout->addLayout(end);
    layout->addStretch(1);
}

// Builds the pages that consist of a list with buttons under it. From top to bottom: heading,
// extra widget, advice, list, buttons. The list is passed as a reference to the member pointer,
// which is set to the new view; no model is attached here. The extra widget may be null, but the
// advice must not be.
void StartupWizardWindow::buildListStep(const char* heading, const char* advice, QTableView*& list,
                                        const char* listEquate, std::vector<std::pair<const char*, const char*>> buttons,
                                        QWidget* extra)
{
    QWidget* tab = page(heading);
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    if (extra != nullptr) {
        // Moves the widget from the dialog to this page, so that it is shown, hidden and destroyed
        // together with the page.
        extra->setParent(tab);
        layout->addWidget(extra);
    }
    // Reads the first character without a null check, so a page without advice has to pass an
    // empty string.
    if (*advice != '\0')
        layout->addWidget(wizardText(*tab, advice));
    list = new QTableView(tab);
    setEquate(*list, listEquate);
    layout->addWidget(list, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The stretch before them pushes the buttons to the right, in the order the caller gave. Each
    // is created on the page, and its ampersand marks the shortcut letter.
    for (const auto& [equate, text] : buttons)
        row->addWidget(makeButton(*tab, equate, text, "", ""));
    layout->addLayout(row);
}

void StartupWizardWindow::buildJobCosts()
{
    QWidget* tab = page("Enter Job Costs as of the Startup Date Here...");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    layout->addWidget(wizardText(*tab, "Enter the cost to date as of the system startup date for each of the budgeted "
                                       "job cost codes in the list box."));
    costList_ = new QTableView(tab);
    setEquate(*costList_, "?LIST:11");
    layout->addWidget(costList_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(makeButton(*tab, "?CHANGE:3", "&Change Cost To Date", "", ""));
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("Total"), tab));
    // Created blank and registered by equate, as the total is not worked out here. The stretch
    // before it keeps it at the right edge, away from the button.
    auto* total = new QLabel(tab);
    setEquate(*total, "?TOTALJOBCOSTS");
    row->addWidget(total);
    layout->addLayout(row);
}

// Builds the balances page: the list, two buttons, two total labels and a legend that explains the
// red accounts. The legend is plain text and does not colour any row of the list.
void StartupWizardWindow::buildBalances()
{
    QWidget* tab = page("Enter your Beginning General Ledger Account Balances Here...");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    layout->addWidget(wizardText(*tab, "Enter the beginning balance for all appropriate accounts as positive figures."));
    balanceList_ = new QTableView(tab);
    setEquate(*balanceList_, "?LIST:10");
    layout->addWidget(balanceList_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(makeButton(*tab, "?CHANGE", "&Change Highlighted Target Balance", "", ""));
    row->addWidget(makeButton(*tab, "?RESETTARGETBALANCES", "Set All Target Balances Equal to Current Balances", "", ""));
    row->addStretch(1);
    // Two blank labels side by side, running balance first. They have no captions, so only their
    // equates and their order tell them apart.
    for (const char* equate : {"?RUNNINGBALANCE", "?BALANCECHANGETOTAL"}) {
        auto* total = new QLabel(tab);
        setEquate(*total, equate);
        row->addWidget(total);
    }
    layout->addLayout(row);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Accounts in"), tab));
    auto* red = new QLabel(QStringLiteral("Red"), tab);
    red->setStyleSheet(QStringLiteral("color: red"));
    legend->addWidget(red);
    legend->addWidget(new QLabel(QStringLiteral("Carry a Credit Balance"), tab));
    legend->addStretch(1);
    layout->addLayout(legend);
}

// Builds the last page, with its message and button centred between two stretches. It has to stay
// the last call for a page in buildFrame to remain the final step.
void StartupWizardWindow::buildCompletion()
{
    QWidget* tab = page("");
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    layout->addStretch(1);
    layout->addWidget(wizardText(*tab, "You have completed the New Company Startup Wizard and Darnmoor Corlane is now "
                                       "ready to process your accounting entries.  Enjoy!"));
    layout->addWidget(makeButton(*tab, "?TRAINING", "Play training video", "", ""));
    layout->addStretch(1);
}

// ---- The company record's fields ------------------------------------------------------------------

void StartupWizardWindow::bindSystemsField(const char* equate, std::string picture)
{
    // Ties a control to a field of the company record and adds the pair to systemsFields_, which
    // showSystemsFields and takeSystemsFields walk in the order of binding. The control is looked
    // up by the full equate, while the field name is cut out of it below.
    QWidget* target = control(equate);
    const data::TableDef& table = data::SYSTEMS::def();
    std::string_view name(equate);
    // The test for an empty name must come first, as front() is undefined on an empty view.
    if (!name.empty() && name.front() == '?')
        name.remove_prefix(1);
    // Keeps what follows the first colon: "?SYS:CompanyName" gives "CompanyName". Without a colon
    // find returns npos, and adding one wraps it to 0, so "?STATETAXID" gives the whole
    // "STATETAXID".
    const int index = table.fieldIndex(name.substr(name.find(':') + 1));
    // A missing control or an unknown field stops the binding with an exception naming the equate,
    // before anything is added to the list. A misspelt equate thus shows up at once and not as a
    // field that silently stays blank.
    if (target == nullptr || index < 0)
        throw std::invalid_argument(std::string("the wizard cannot bind ") + equate);
    const data::FieldDef& field = table.fields[static_cast<std::size_t>(index)];
    // The binding keeps a pointer to the field's definition, so the table definition must outlive
    // the window's bindings. An empty picture is replaced by the default one for the field.
    systemsFields_.push_back({target, &field, picture.empty() ? fw::defaultPicture(field) : std::move(picture)});
}

// Copies the record buffer into every bound control, whichever page it is on. Input that has not
// been taken yet is overwritten, so takeSystemsFields has to come first if it is to be kept.
void StartupWizardWindow::showSystemsFields()
{
    const void* record = session().manager(data::SYSTEMS::def()).record();
    for (const fw::FieldBinding& binding : systemsFields_)
        binding.display(record);
}

// Copies the controls back into the same buffer that showSystemsFields reads, and returns false at
// the first value refused. Fields before that one are already in the buffer by then, so false does
// not mean the record is unchanged. Nothing is written to the table here.
bool StartupWizardWindow::takeSystemsFields()
{
    void* record = session().manager(data::SYSTEMS::def()).record();
    for (const fw::FieldBinding& binding : systemsFields_)
        if (binding.takesInput() && binding.control->isEnabled() && !binding.accept(record))
            return false;
    return true;
}

} // namespace corlane::cormisc
