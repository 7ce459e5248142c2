/*
 * Runs the start-up wizard window from construction to close and ties its buttons, company fields
 * and default accounts to the session's records. The constructor registers the handlers; init()
 * opens the tables, binds the SYSTEMS fields and builds the lists; open() opens those lists and
 * selects the first step. Handlers write to the SYSTEMS record or to the StartupWizardState the
 * caller passed in. Default accounts are checked against GLMASTER, with a picker called by name
 * through the registry. kill() withdraws what init() placed in the shared state.
 */
#include "cormisc/wizard/windows/StartupWizard.h"

#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/COMPANY.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/organiser/PhoneNumber.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "cormisc/wizard/CompanySetup.h"
#include "cormisc/wizard/StartupWizardState.h"
#include "cormisc/wizard/windows/StartupWizardWindow.h"
#include "framework/BrowseClass.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace corlane::cormisc {

namespace {

// The check value that the main program leaves in DECIMALVARIABLE when it opens the wizard by
// itself: the box of step 1 is then offered.
constexpr int WizardOpenedByProgram = 41101;

// init() opens these in order and gives up at the first that fails. A step that reads a further
// table needs it added here or opened where it is used.
const std::vector<const data::TableDef*>& wizardTables()
{
    static const std::vector<const data::TableDef*> tables = {
        &data::APBATCH::def(),  &data::APINVB::def(),   &data::APVENDOR::def(),     &data::ARBATCH::def(),
        &data::ARCUST::def(),   &data::ARINV::def(),    &data::ARINVB::def(),       &data::COMPANY::def(),
        &data::GLBAL::def(),    &data::GLBATCH::def(),  &data::GLFISCAL::def(),     &data::GLGROUP::def(),
        &data::GLGRPMEM::def(), &data::GLMASTER::def(), &data::GLTRANS::def(),      &data::GLTRANSB::def(),
        &data::GLTRANSGROUP::def(), &data::JCCODE::def(), &data::JCCOST::def(),     &data::JCHEADER::def(),
        &data::PREMP::def(),    &data::PRSTATE::def(),  &data::SYSTEMS::def()};
    return tables;
}

// The company fields the pages show, with the picture of each where the field's own will not do.
const std::vector<std::pair<const char*, const char*>>& wizardSystemsEquates()
{
    static const std::vector<std::pair<const char*, const char*>> equates = {
        {"?SYS:NOSTARTUPWIZARD", ""}, {"?SYS:CompanyName", ""},   {"?SYS:Address1", "@s30"},
        {"?SYS:Address2", "@s30"},     {"?SYS:City", ""},          {"?SYS:STATE", ""},
        {"?SYS:Zip", "@s10"},          {"?SYS:Phone", ""},         {"?SYS:Fax", ""},
        {"?SYS:FedTaxID", "@s12"},     {"?SYS:DEFAULTSTATE", ""},  {"?SYS:COSTCODEDIGITS", "@n2"},
        {"?SYS:JOBNUMBERDIGITS", "@n2"}};
    return equates;
}

// A box's position here is its index in state_.materials, both when it is ticked and when init()
// restores the ticks: ?CHECKVENDORS is materials[2]. Reordering the names would attach kept ticks
// to other boxes.
const char* const wizardMaterialEquates[] = {"?CHECKCOA",       "?CHECKFINANCIALS", "?CHECKVENDORS",
                                             "?CHECKCUSTOMERS", "?CHECKEMPLOYEES",  "?CHECKCOSTCODES",
                                             "?CHECKBUDGETS",   "?CHECKAPINVOICES", "?CHECKARINVOICES",
                                             "?CHECKJOBCOSTS"};

// Paired by position with wizardDefaultAccountButtons below and walked with one index, so both
// arrays must keep the same length and order: index 6 is SYS:APChecking here and ?CALLLOOKUPAPC
// there. Each name serves for the entry control as well as the field.
const char* const wizardDefaultAccountFields[] = {
    "SYS:RetainedEarnings", "SYS:CurrentEarnings", "SYS:MissingAccounts", "SYS:AccountsPayable",
    "SYS:SubcontractsPayable", "SYS:RetentionPayable", "SYS:APChecking", "SYS:DiscountsEarned",
    "SYS:AccountsReceivableTrade", "SYS:RetentionReceivable", "SYS:ARCash", "SYS:SalesIncome", "SYS:JobIncome",
    "SYS:ClosedJobIncome", "SYS:FreightIncome", "SYS:MiscIncome", "SYS:DiscountsAllowed", "SYS:SalesTaxPayable",
    "SYS:LaborOpen", "SYS:MaterialOpen", "SYS:SubcontractOpen", "SYS:EquipmentOpen", "SYS:GeneralOpen",
    "SYS:BurdenOpen", "SYS:LaborClosed", "SYS:MaterialClosed", "SYS:SubcontractClosed", "SYS:EquipmentClosed",
    "SYS:GeneralClosed", "SYS:BurdenClosed"};

const char* const wizardDefaultAccountButtons[] = {
    "?CALLLOOKUPRE", "?CALLLOOKUPCE", "?CALLLOOKUPMA", "?CALLLOOKUPAP", "?CALLLOOKUPSP", "?CALLLOOKUPRP",
    "?CALLLOOKUPAPC", "?CALLLOOKUPDE", "?CALLLOOKUPAR", "?CALLLOOKUPRR", "?CALLLOOKUPCA", "?CALLLOOKUPSI",
    "?CALLLOOKUPJI", "?CALLLOOKUPCJI", "?CALLLOOKUPFI", "?CALLLOOKUPMI", "?CALLLOOKUPDA", "?CALLLOOKUPST",
    "?CALLLOOKUPLO", "?CALLLOOKUPMO", "?CALLLOOKUPSO", "?CALLLOOKUPEO", "?CALLLOOKUPGO", "?CALLLOOKUPBO",
    "?CALLLOOKUPLC", "?CALLLOOKUPMC", "?CALLLOOKUPSC", "?CALLLOOKUPEC", "?CALLLOOKUPGC", "?CALLLOOKUPBC"};

// The required ones are refused empty when left; the others may stay empty.
bool wizardDefaultAccountOptional(std::string_view field)
{
    // Names are compared by exact spelling, so a field renamed in wizardDefaultAccountFields but
    // not here would silently become a required one.
    for (const char* optional : {"SYS:ClosedJobIncome", "SYS:FreightIncome", "SYS:MiscIncome", "SYS:BurdenOpen",
                                 "SYS:LaborClosed", "SYS:MaterialClosed", "SYS:SubcontractClosed", "SYS:EquipmentClosed",
                                 "SYS:GeneralClosed", "SYS:BurdenClosed"})
        if (field == optional)
            return true;
    return false;
}

} // namespace

// Builds the frame and registers the handlers; the list pointers they use, such as employees_ and
// arInvoices_, are filled later by buildLists() in init(). Handlers made in loops capture the
// index or the literal's pointer by value, so they stay valid after the loop ends.
StartupWizardWindow::StartupWizardWindow(data::Session& runSession, fw::WindowEnvironment& runEnvironment,
                                         const fw::ProcedureRegistry& registry, StartupWizardState& state)
    : CormiscWindow(runSession, runEnvironment, "StartupWizard"), registry_(registry), state_(state)
{
    buildFrame();
    setOkControl({});
    setCancelControl({});
    setHelpPage("html/SU_New_Company_Wizard.htm");
    onAccepted("?NEXT", [this] { next(); });
    onAccepted("?BACK", [this] { back(); });
    onAccepted("?FINISH", [this] { finish(); });
    onAccepted("?HELP", [this] {
        // One anchor for each step, at step_ - 1, so the sixteen entries must follow the order of
        // the steps. Step 7 takes entry 6, the vendors section; steps 1 and 2 have an empty anchor
        // and open the page at its top.
        static const char* const anchors[] = {
            "",
            "",
            "#au_ncsw_entering_company_information_defined",
            "#su_ncsw_entering_general_ledger_accounts_defined",
            "#enter_default_general_ledger_accounts",
            "#su_ncsw_entering_system_startup_date_information_defined",
            "#su_ncsw_enter_accounts_payable_vendors_defined",
            "#su_ncsw_entering_accounts_receivable_customers_defined",
            "#su_ncsw_entering_employees_defined",
            "#su_ncsw_entering_the_job_cost_code_dictionary_defined",
            "#su_ncsw_entering_jobs_and_budgets_defined",
            "#su_ncsw_entering_open_account_payable_invoices_defined",
            "#su_ncsw_enter_open_account_receivable_invoices_defined",
            "#entering_current_job_costs",
            "#su_ncsw_entering_general_ledger_account_balances_defined",
            "#su_ncsw_completing_the_new_company_wizard"};
        setHelpPage(std::string("html/SU_New_Company_Wizard.htm") + anchors[step_ - 1]);
        openHelp();
    });
    onAccepted("?SYS:NOSTARTUPWIZARD", [this] {
        const bool set = control<QCheckBox>("?SYS:NOSTARTUPWIZARD")->isChecked();
        // The flag is kept in the SYSTEMS record and in the globals; both are set so that they
        // agree.
        session().rec<data::SYSTEMS>().NOSTARTUPWIZARD = set ? 1 : 0;
        session().globals().NOSTARTUPWIZARD = set ? 1 : 0;
        saveSystems(" Saving Systems");
    });
    for (std::size_t index = 0; index < std::size(wizardMaterialEquates); ++index)
        onAccepted(wizardMaterialEquates[index], [this, index] {
            state_.materials[index] = control<QCheckBox>(wizardMaterialEquates[index])->isChecked();
        });
    for (const char* equate : {"?SYS:Phone", "?SYS:Fax"})
        onAccepted(equate, [this, equate] {
            auto* entry = control<QLineEdit>(equate);
            entry->setText(QString::fromStdString(normalisedPhone(entry->text().toStdString())));
        });
    onAccepted("?SYS:STATE", [this] {
        data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
        setup.STATE = control<QComboBox>("?SYS:STATE")->currentText().toStdString();
        // An empty default state follows the chosen state, so picking TX fills both; a default
        // already set is left alone. The fields are shown again because the record changed behind
        // the screen.
        if (clip(setup.DEFAULTSTATE.str()).empty()) {
            setup.DEFAULTSTATE = setup.STATE.str();
            showSystemsFields();
        }
        SaveStateTaxID(session(), control<QLineEdit>("?STATETAXID")->text().toStdString());
    });
    onAccepted("?SYS:DEFAULTSTATE", [this] {
        session().rec<data::SYSTEMS>().DEFAULTSTATE = control<QComboBox>("?SYS:DEFAULTSTATE")->currentText().toStdString();
        SaveStateTaxID(session(), control<QLineEdit>("?STATETAXID")->text().toStdString());
    });
    onAccepted("?STATETAXID",
               [this] { SaveStateTaxID(session(), control<QLineEdit>("?STATETAXID")->text().toStdString()); });
    for (const char* equate : {"?LOCALGLDIGITS", "?SYS:COSTCODEDIGITS", "?SYS:JOBNUMBERDIGITS"})
        onAccepted(equate, [this, equate] { digitsAccepted(equate); });
    for (std::size_t index = 0; index < std::size(wizardDefaultAccountFields); ++index) {
        const char* field = wizardDefaultAccountFields[index];
        onAccepted(field, [this, field] { defaultAccountLeft(field, false); });
        onAccepted(wizardDefaultAccountButtons[index], [this, field] { defaultAccountLeft(field, true); });
    }
    onAccepted("?INSERTE", [this] {
        // Refuses before the form opens and takes the user to the field to fill in; the insert has
        // to be asked for again afterwards.
        if (clip(session().rec<data::SYSTEMS>().DEFAULTSTATE.str()).empty()) {
            if (session().globals().GLO_AUDIBLEBEEPS != 0)
                QApplication::beep();
            Message refused;
            refused.caption = "Set Default State";
            refused.text = "You must enter a default state before |inserting a new employee";
            refused.icon = MessageIcon::Exclamation;
            session().context().messages().ask(refused);
            select("?SYS:DEFAULTSTATE");
            return;
        }
        employees_->askInsert();
    });
    onAccepted("?DELETECODE", [this] { deleteCostCode(); });
    onAccepted("?DELETEALLCODES", [this] { deleteAllCostCodes(); });
    onAccepted("?CHANGEARINV", [this] {
        // A true answer means do nothing: the invoice is posted, no row could be read, or ARINV
        // did not open.
        if (!refusePostedARInvoice("changed"))
            arInvoices_->askChange();
    });
    onAccepted("?DELETEARINV", [this] {
        if (!refusePostedARInvoice("deleted"))
            arInvoices_->askDelete();
    });
    onAccepted("?CHANGE:3", [this] {
        costList_->setFocus();
        // Column 3 is JCC:NewCostToDate, counted from 0 as in buildLists(). With no current row,
        // row() is -1 and max() turns it into 0, the first row.
        costList_->edit(costList_->model()->index(std::max(costList_->currentIndex().row(), 0), 3));
    });
    onAccepted("?CHANGE", [this] {
        balanceList_->setFocus();
        balanceList_->edit(balanceList_->model()->index(std::max(balanceList_->currentIndex().row(), 0), 3));
    });
    onAccepted("?RESETTARGETBALANCES", [this] { resetTargetBalances(); });
    onAccepted("?TRAINING", [this] {
        PLAYTRAINING("Wizard", session().globals(), session().context().messages(), environment().desktop());
    });
    onAlertKey(45, [this] { insertKey(); });
    onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { insertKey(); });
}

StartupWizardWindow::~StartupWizardWindow() = default;

fw::Level StartupWizardWindow::init()
{
    if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
        return level;
    for (const data::TableDef* table : wizardTables())
        if (session().manager(*table).open() != 0)
            return fw::Level::Notify; // the manager told the user
    // Loaded once the tables are open and before the checks below, which read the flag from this
    // record.
    if (GetSystemsRecord(session()) != 0)
        return fw::Level::Notify;
    data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
    // Asked only when both hold: GLTRANS has records and the flag is set. With 12 transactions and
    // the flag at 0 the wizard opens without asking.
    if (session().manager(data::GLTRANS::def()).records() > 0 && setup.NOSTARTUPWIZARD != 0) {
        Message question;
        question.caption = "Open Startup Wizard?";
        question.text = "Transactions have already been posted to the General Ledger.  |The New Company Startup Wizard "
                        "should only be used on a |brand new company with no existing transactions. If you are in "
                        "|middle of a startup process, however, feel free to proceed |with the New Company Startup "
                        "Wizard.";
        question.icon = MessageIcon::Question;
        question.buttons = "&Continue|Ca&ncel";
        if (session().context().messages().ask(question) != 1)
            return fw::Level::Notify;
    }
    for (const auto& [equate, picture] : wizardSystemsEquates())
        bindSystemsField(equate, picture);
    for (const char* field : wizardDefaultAccountFields)
        bindSystemsField(field);
    buildLists();
    control("?FINISH")->setVisible(false);
    control("?BACK")->setEnabled(false);
    state_.windowOpen = true;
    // Lends a member of the window to the shared state; kill() has to take the pointer back before
    // the window is gone.
    state_.jobAmounts = &jobAmounts_;

    data::Globals& globals = session().globals();
    // Either condition shows the box. With the flag at 1, 41101 in DECIMALVARIABLE shows it and 0
    // hides it; with the flag at 0 it shows whatever the variable holds.
    const bool offerBox =
        Decimal(globals.DECIMALVARIABLE) == Decimal(WizardOpenedByProgram) || setup.NOSTARTUPWIZARD == 0;
    control("?SYS:NOSTARTUPWIZARD")->setVisible(offerBox);
    // Clears the check value once it has been used, so a later opening is judged afresh.
    if (offerBox)
        globals.DECIMALVARIABLE = Decimal();
    globals.NOSTARTUPWIZARD = setup.NOSTARTUPWIZARD;
    // The ticks come from the caller's state, so they return when the wizard is opened again with
    // the same state object.
    for (std::size_t index = 0; index < std::size(wizardMaterialEquates); ++index)
        control<QCheckBox>(wizardMaterialEquates[index])->setChecked(state_.materials[index]);
    loadOpeningValues();
    return fw::Level::Benign;
}

void StartupWizardWindow::open()
{
    // The base window opens first, then the lists, and the step is selected last. The dataChanged
    // connections use the model each view holds once the lists are open; the view is their context
    // object, so they end with it.
    CormiscWindow::open();
    for (const std::unique_ptr<fw::BrowseClass>& list : lists_)
        list->open();
    // An edited cost or target moves the totals under its list at once.
    for (QTableView* edited : {costList_, balanceList_})
        QObject::connect(edited->model(), &QAbstractItemModel::dataChanged, edited, [this] { showTotals(); });
    selectStep(FirstStep);
}

void StartupWizardWindow::startHelpers()
{
    CormiscWindow::startHelpers();
    columns_.init();
    for (QTableView* list : {accountList_, lineList_, vendorList_, customerList_, employeeList_, codeList_, jobList_,
                             apList_, arList_, costList_, balanceList_})
        columns_.addList(*list);
}

void StartupWizardWindow::stopHelpers()
{
    columns_.kill();
    CormiscWindow::stopHelpers();
}

fw::Level StartupWizardWindow::takeCancelled()
{
    putBackJobAmounts();
    return CormiscWindow::takeCancelled();
}

void StartupWizardWindow::kill()
{
    // The state belongs to the caller and outlives the window, while jobAmounts_ is a member of
    // the window; a pointer left here would dangle once the window is destroyed.
    state_.windowOpen = false;
    state_.jobAmounts = nullptr;
    CormiscWindow::kill();
}

// Turns the insert key into a press of the current step's own insert button, so that button's
// checks still apply, such as the default state on step 9. Steps without an insert button, such as
// 14, ignore the key.
void StartupWizardWindow::insertKey()
{
    const char* button = nullptr;
    switch (step_) {
    // Step 4 has two lists on tabs: tab 0 leads to the accounts, another tab to the statement
    // lines.
    case 4: button = accountTabs_->currentIndex() == 0 ? "?INSERT" : "?INSERTGLGROUP"; break;
    case 7: button = "?INSERTV"; break;
    case 8: button = "?INSERTC"; break;
    case 9: button = "?INSERTE"; break;
    case 10: button = "?INSERTCODE"; break;
    case 11: button = "?INSERTJOB"; break;
    case 12: button = "?INSERTAPINV"; break;
    case 13: button = "?INSERTARINV"; break;
    default: return;
    }
    press(button);
}

// Calls a select window by name and reports whether the user chose something; a name the registry
// does not know counts as no choice. The choice itself comes back in the picked table's record,
// which the caller has to read.
bool StartupWizardWindow::pick(const char* procedure)
{
    session().thread().GLOBALREQUEST = data::SelectRecord;
    // Cleared first, so an earlier RequestCompleted cannot pass for a choice made now.
    session().thread().GLOBALRESPONSE = 0;
    if (registry_.find(procedure) == nullptr)
        return false;
    registry_.call(procedure, session(), environment());
    return session().thread().GLOBALRESPONSE == data::RequestCompleted;
}

// Checks one default account, when its entry is left or when its button asks for the lookup. A
// typed number found in GLMASTER is accepted at once; an unknown one opens the picker, and closing
// that without a choice returns the user to the entry before takeSystemsFields() runs. An empty
// SYS:FreightIncome is accepted as it is, while an empty SYS:APChecking goes on to the fetch.
void StartupWizardWindow::defaultAccountLeft(const char* field, bool lookup)
{
    auto* entry = control<QLineEdit>(field);
    const std::string typed = clip(entry->text().toStdString());
    if (!lookup && typed.empty() && wizardDefaultAccountOptional(field)) {
        takeSystemsFields();
        return;
    }
    data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
    chart.clear();
    chart.rec().AccountNumber = typed;
    if (lookup || chart.tryFetch(data::GLMASTER::KeyAccount) != 0) {
        chart.rec().AccountNumber = typed;
        if (pick("BROWSEGLMASTER")) {
            entry->setText(QString::fromStdString(clip(chart.rec().AccountNumber.str())));
        } else if (!lookup) {
            entry->setFocus();
            return;
        }
    }
    // Takes the entries into the record before showing them again; the other way round, the old
    // value would replace the text just typed or picked.
    takeSystemsFields();
    showSystemsFields();
}

void StartupWizard(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                   StartupWizardState& state)
{
    // The window lives for this call alone, while state belongs to the caller and keeps what the
    // next opening reuses.
    StartupWizardWindow window(session, environment, registry, state);
    window.run();
}

} // namespace corlane::cormisc
