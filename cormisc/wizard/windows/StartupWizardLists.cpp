// The eleven lists of the start-up wizard, their buttons, and the actions of the list steps
// that are the wizard's own: deleting cost codes, refusing posted AR invoices, the totals of the
// job costs and balances, and setting the targets to the current balances.

#include "cormisc/wizard/windows/StartupWizardWindow.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/wizard/CostCodeList.h"
#include "cormisc/wizard/StartupBalances.h"
#include "framework/BrowseClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>

namespace corlane::cormisc {

namespace {

// The statement line as the layout list shows it: its description, indented for an account line,
// and the name of its kind.
std::pair<std::string, std::string> wizardLineColumns(const data::GLGROUP::Record& line)
{
    // A type other than H, S, M or T still gives a row, with an empty kind, and so does a heading
    // whose style is not P, C or L. An H line with HeadingType C shows its description and
    // Centered Heading.
    const std::string description = clip(line.Description.str());
    const std::string type = clip(line.Type.str());
    if (type == "H") {
        const std::string heading = clip(line.HeadingType.str());
        return {description, heading == "P"   ? "Page Heading"
                             : heading == "C" ? "Centered Heading"
                             : heading == "L" ? "Left Heading"
                                              : ""};
    }
    if (type == "S")
        return {"    " + description, "Single Account"};
    if (type == "M")
        return {"    " + description, "Master Account"};
    if (type == "T")
        return {description, "Total"};
    return {description, ""};
}

// The batch limit for both invoice lists. It has to equal the BatchNo that their prime callbacks
// give a new invoice, or a record just inserted would fall outside the list's range.
data::FieldValue wizardBatch99()
{
    return std::string("99");
}

// Colours of the runtime: red in the low byte.
constexpr std::int32_t WizardCreditColour = 255;
// This is 225 * 65536 + 225 * 256 + 255: red stays full while green and blue are raised to 225, a
// pale red for a selected row.
constexpr std::int32_t WizardCreditSelectedColour = 14803455;

} // namespace

// Makes a list over one view and table and hands it to the caller, who must move it into lists_ to
// keep it alive. The form name is captured as a pointer, so it has to be a literal or live as long
// as the list. Without a form the list gets no update procedure, as for the job costs and the
// balances, which are edited in their cells.
std::unique_ptr<fw::BrowseClass> StartupWizardWindow::listOver(QTableView& view, const data::TableDef& table,
                                                               const char* form)
{
    auto list = std::make_unique<fw::BrowseClass>(*this, view, table);
    if (form != nullptr)
        list->setUpdateProcedure([this, form] { registry_.call(form, session(), environment()); });
    return list;
}

// Runs from init(), before open() opens the lists. Each block sets up one list and moves it into
// lists_, which owns it; employees_, codes_, arInvoices_, costs_ and balances_ are borrowed
// pointers, taken with get() before the move because the local is empty afterwards. Moving the
// unique_ptr does not move the list itself, so those pointers hold while lists_ keeps it.
void StartupWizardWindow::buildLists()
{
    {
        auto accounts = listOver(*accountList_, data::GLMASTER::def(), "InsertGLMaster");
        accounts->addSortOrder(data::GLMASTER::KeyAccount);
        accounts->addColumn("GLM:AccountNumber", "60L(2)|M~Account Number~@s12@");
        accounts->addColumn("GLM:Description", "160L(2)|M~Account Description~@S30@");
        // The slots are the insert, change and delete buttons and a fourth that no list here
        // fills. An empty slot names no button.
        accounts->setControls({"?INSERT", "?CHANGE:2", "", ""});
        lists_.push_back(std::move(accounts));
    }
    {
        auto lines = listOver(*lineList_, data::GLGROUP::def(), "InsertGLGroup");
        lines->addSortOrder(data::GLGROUP::KeySortID);
        // addComputedField() answers the position in row.values where the callback below must put
        // the value; the column then shows it by name.
        const int description = lines->addComputedField("LOC:BrowseDescription");
        const int type = lines->addComputedField("LOC:BrowseType");
        lines->addColumn("LOC:BrowseDescription", "160L(2)|M~Line Item~@s40@");
        lines->addColumn("LOC:BrowseType", "100L(2)|M~Type~@s30@");
        lines->setQueueRecord([this, description, type](fw::BrowseRow& row) {
            auto [shown, kind] = wizardLineColumns(session().rec<data::GLGROUP>());
            row.values[static_cast<std::size_t>(description)] = shown;
            row.values[static_cast<std::size_t>(type)] = kind;
        });
        lines->setControls({"?INSERTGLGROUP", "?CHANGEGLGROUP", "", ""});
        lists_.push_back(std::move(lines));
    }
    {
        // Vendors can only be added from this list; InsertVendors turns view-only for a change or
        // delete request.
        auto vendors = listOver(*vendorList_, data::APVENDOR::def(), "InsertVendors");
        vendors->addSortOrder(data::APVENDOR::KeyVendorID);
        vendors->addColumn("APV:VendorID", "40R(2)|M~Vendor ID~@n6_@");
        vendors->addColumn("APV:VendorName", "200L(2)|M~Name~@s50@");
        vendors->setControls({"?INSERTV", "", "", ""});
        lists_.push_back(std::move(vendors));
    }
    {
        auto customers = listOver(*customerList_, data::ARCUST::def(), "InsertCustomers");
        customers->addSortOrder(data::ARCUST::KeyCustomerID);
        customers->addColumn("ARC:CUSTOMERID", "40R(2)|M~Customer ID~@n_5@");
        customers->addColumn("ARC:CustomerName", "200L(2)|M~Name~@s50@");
        customers->setControls({"?INSERTC", "", "", ""});
        lists_.push_back(std::move(customers));
    }
    {
        auto employees = listOver(*employeeList_, data::PREMP::def(), "InsertEmployees");
        employees->addSortOrder(data::PREMP::KeyEmployeeID);
        employees->addColumn("PRE:EmployeeID", "40R(2)|M~Employee ID~@n_5@");
        employees->addColumn("PRE:FullName", "200L(2)|M~Name~@s50@");
        employees->setControls({"", "", "", ""}); // ?INSERTE checks the default state first
        employees_ = employees.get();
        lists_.push_back(std::move(employees));
    }
    {
        auto codes = listOver(*codeList_, data::JCCODE::def(), "InsertCostCodes");
        codes->addSortOrder(data::JCCODE::KeyCostCode);
        codes->addColumn("JCD:CostCode", "50L(2)|M~Cost Code~@s10@");
        codes->addColumn("JCD:DESCRIPTION", "160L(2)|M~Description~@s30@");
        codes->setControls({"?INSERTCODE", "?CHANGECODE", "", ""}); // ?DELETECODE asks its own question
        codes_ = codes.get();
        lists_.push_back(std::move(codes));
    }
    {
        auto jobs = listOver(*jobList_, data::JCHEADER::def(), "InsertJobs");
        jobs->addSortOrder(data::JCHEADER::KeyRecordID);
        jobs->addColumn("JCH:JobID", "50L(2)|M~Job ID~@s10@");
        jobs->addColumn("JCH:JobName", "200L(2)|M~Job Name~@s50@");
        jobs->setControls({"?INSERTJOB", "?CHANGEJOB", "", ""});
        lists_.push_back(std::move(jobs));
    }
    {
        auto invoices = listOver(*apList_, data::APINVB::def(), "InsertAPInvB");
        invoices->addSortOrder(data::APINVB::KeyBatchNo);
        invoices->setRange(data::APINVB::KeyBatchNo, {wizardBatch99});
        invoices->setPrimeRecord([this] { session().rec<data::APINVB>().BatchNo = "99"; });
        const int vendor = invoices->addComputedField("LOC:LocalVendorName");
        invoices->addColumn("LOC:LocalVendorName", "140L(2)|M~Vendor~@s35@");
        invoices->addColumn("APIB:INVOICEDATE", "50R(2)|M~Date~@d1b@");
        invoices->addColumn("APIB:ApprovedAmount", "70R(2)|M~Amount~@n-19.2@");
        // The invoice holds just a VendorID, so the name is fetched as the row is loaded. A vendor
        // that is not found gives an empty name, and a name of 50 characters is cut to its first
        // 35 to fit the column.
        invoices->setQueueRecord([this, vendor](fw::BrowseRow& row) {
            data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
            vendors.clear();
            vendors.rec().VendorID = session().rec<data::APINVB>().VendorID;
            row.values[static_cast<std::size_t>(vendor)] =
                vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? vendors.rec().VendorName.str().substr(0, 35)
                                                                   : std::string();
        });
        invoices->setControls({"?INSERTAPINV", "?CHANGEAPINV", "?DELETEAPINV", ""});
        lists_.push_back(std::move(invoices));
    }
    {
        auto invoices = listOver(*arList_, data::ARINVB::def(), "InsertARInvB");
        invoices->addSortOrder(data::ARINVB::KeyBatchNo);
        invoices->setRange(data::ARINVB::KeyBatchNo, {wizardBatch99});
        invoices->setPrimeRecord([this] { session().rec<data::ARINVB>().BatchNo = "99"; });
        const int customer = invoices->addComputedField("LOC:LocalCustomerName");
        invoices->addColumn("LOC:LocalCustomerName", "140L(2)|M~Customer~@s35@");
        invoices->addColumn("ARIB:INVOICEDATE", "50R(2)|M~Date~@d1@");
        invoices->addColumn("ARIB:Amount", "70R(2)|M~Amount~@n-19.2@");
        // Works as the vendor lookup above, with CustomerID leading to ARCUST. clear() comes
        // before the ID is set so that nothing of the previous customer stays in the record used
        // for the fetch.
        invoices->setQueueRecord([this, customer](fw::BrowseRow& row) {
            data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
            customers.clear();
            customers.rec().CUSTOMERID = session().rec<data::ARINVB>().CustomerID;
            row.values[static_cast<std::size_t>(customer)] =
                customers.tryFetch(data::ARCUST::KeyCustomerID) == 0 ? customers.rec().CustomerName.str().substr(0, 35)
                                                                     : std::string();
        });
        invoices->setControls({"?INSERTARINV", "", "", ""}); // change and delete refuse a posted invoice first
        arInvoices_ = invoices.get();
        lists_.push_back(std::move(invoices));
    }
    {
        // Description, costs and units, columns 2 to 4 counted from 0, are edited in the list
        // itself. A change there fires the dataChanged connection made in open(), which brings the
        // totals up to date.
        auto costs = listOver(*costList_, data::JCCOST::def(), nullptr);
        costs->addSortOrder(data::JCCOST::KeyJobCodeType);
        costs->addColumn("JCC:JobID", "50L(2)|M~Job ID~@s10@");
        costs->addColumn("JCC:EntryMask", "60L(2)|M~Cost Code~@s14@");
        costs->addColumn("JCC:Description", "160L(2)|M~Description~@s100@");
        // The ?CHANGE:3 handler opens column 3, so a column added before this one would send it to
        // another field.
        costs->addColumn("JCC:NewCostToDate", "70R(2)|M~Costs~@n-19.2@");
        costs->addColumn("JCC:NewUnitsToDate", "70R(2)|M~Units~@n-19.2@");
        costs->setEditInPlace(2, {});
        costs->setEditInPlace(3, {});
        costs->setEditInPlace(4, {});
        costs->setControls({"", "", "", ""});
        costs_ = costs.get();
        lists_.push_back(std::move(costs));
    }
    {
        auto balances = listOver(*balanceList_, data::GLMASTER::def(), nullptr);
        balances->addSortOrder(data::GLMASTER::KeyAccount);
        // The filter below names a SYSTEMS field, which is not part of GLMASTER, so the name is
        // bound to a callback. It reads the record when called instead of keeping a copy, so a
        // current earnings account changed in an earlier step is used as it then stands.
        balances->bindFilterName("SYS:CurrentEarnings",
                                 [this] { return data::FieldValue(session().rec<data::SYSTEMS>().CurrentEarnings.str()); });
        balances->setFilter(std::string("(GLM:AccountNumber NOT= SYS:CurrentEarnings)"));
        const int current = balances->addComputedField("LOC:CurrentBalance");
        const int change = balances->addComputedField("LOC:BalanceChange");
        balances->addColumn("GLM:AccountNumber", "60L(2)|M*~G/L Account~@s12@");
        balances->addColumn("GLM:Description", "140L(2)|M*~Description~@S30@");
        balances->addColumn("LOC:CurrentBalance", "70R(2)|M*~Current Balance~@n-19.2@");
        balances->addColumn("GLM:TEMPBALANCE", "70R(2)|M*~Target Balance~@n-19.2@");
        balances->addColumn("LOC:BalanceChange", "70R(2)|M*~Change~@n-19.2@");
        // The two balance columns are worked out as a row is loaded: with a target of 1500.00 and
        // a current balance of 1200.00 the change is 300.00, and a target below the balance gives
        // a negative change. One call to shownCurrentBalance() serves both columns, so they rest
        // on the same figure.
        balances->setQueueRecord([this, current, change](fw::BrowseRow& row) {
            const data::GLMASTER::Record& account = session().rec<data::GLMASTER>();
            const Decimal shown = shownCurrentBalance(session(), account);
            row.values[static_cast<std::size_t>(current)] = shown;
            row.values[static_cast<std::size_t>(change)] = Decimal(account.TEMPBALANCE) - shown;
            if (clip(account.DebitCredit.str()) == "C")
                for (fw::BrowseCellStyle& cell : row.cells) {
                    cell.foreground = WizardCreditColour;
                    cell.selectedForeground = WizardCreditSelectedColour;
                }
        });
        // Only the target, column 3, can be typed over; the columns on either side of it are
        // calculated.
        balances->setEditInPlace(3, {});
        balances->setControls({"", "", "", ""});
        balances_ = balances.get();
        lists_.push_back(std::move(balances));
    }
}

// Reloads the lists and then the totals, for actions that change many records at once, such as
// deleting the cost codes or resetting the targets.
void StartupWizardWindow::refreshLists()
{
    for (const std::unique_ptr<fw::BrowseClass>& list : lists_)
        list->resetFromView();
    showTotals();
}

// Computes the totals anew from the session instead of adjusting the labels, so it does not matter
// what changed. refreshLists() and edits in the cost and balance lists lead here.
void StartupWizardWindow::showTotals()
{
    const StartupTotals totals = startupTotals(session());
    control<QLabel>("?TOTALJOBCOSTS")->setText(QString::fromStdString(format(totals.jobCosts, "@n-19.2")));
    control<QLabel>("?RUNNINGBALANCE")->setText(QString::fromStdString(format(totals.runningBalance, "@n-19.2")));
    control<QLabel>("?BALANCECHANGETOTAL")->setText(QString::fromStdString(format(totals.balanceChange, "@n-19.2")));
}

// Deletes the highlighted cost code after a question whose wording and default depend on whether a
// budget uses it. fetchCurrent() must succeed first: it loads the row into the JCCODE record,
// which the budget check reads and remove() deletes.
void StartupWizardWindow::deleteCostCode()
{
    if (codes_ == nullptr || !codes_->fetchCurrent())
        return;
    const bool used = CostCodeInBudget(session(), session().rec<data::JCCODE>().CostCode.str());
    Message question;
    question.caption = "Confirm Delete";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // A code in use may still be deleted, but the default moves to No, button 2.
    if (used) {
        if (session().globals().GLO_AUDIBLEBEEPS != 0)
            QApplication::beep();
        question.text = "This cost code is currently being used in a |job budget and should not be deleted.  Are|Are you "
                        "sure you want to delete this code?";
        question.defaultButton = 2;
    } else {
        question.text = "Are you sure you wish to delete the highlighted record?";
    }
    if (session().context().messages().ask(question) != 1)
        return;
    if (session().access<data::JCCODE>().remove() == 0)
        codes_->resetFromView();
}

// Lets the user start over with an empty code table, unless JCCOST holds any record. The test is
// on the whole table: a single cost line refuses the action, whichever code it uses.
void StartupWizardWindow::deleteAllCostCodes()
{
    if (session().manager(data::JCCOST::def()).records() > 0) {
        Message refused;
        refused.caption = "Cannot Remove All Codes";
        refused.text = "Some of these cost codes have already been used in |job budgets.  It is not advisable to delete "
                       "all the |codes at this time.  Try instead, removing the specific |codes you do not wish to use.";
        refused.icon = MessageIcon::Information;
        session().context().messages().ask(refused);
        return;
    }
    Message question;
    question.caption = "Confirm Delete";
    question.text = "Are you sure you want to delete all these codes |and start over?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.defaultButton = 2;
    if (session().context().messages().ask(question) != 1)
        return;
    DeleteAllCostCodes(session());
    // Counts the table again instead of assuming success, so codesEmpty_ is true only when nothing
    // is left.
    codesEmpty_ = session().manager(data::JCCODE::def()).records() == 0;
    refreshLists();
}

// The posted test reads the highlighted batch row's own invoice: the AR invoice of the same id,
// when the posting has already moved it.
bool StartupWizardWindow::refusePostedARInvoice(const char* action)
{
    // True tells the caller to stop, so with no row to read the button does nothing and this
    // method shows no message.
    if (arInvoices_ == nullptr || !arInvoices_->fetchCurrent())
        return true;
    data::Table<data::ARINV>& posted = session().access<data::ARINV>();
    // The test cannot be made without ARINV, so a failed open also refuses.
    if (posted.open() != 0)
        return true;
    posted.clear();
    posted.rec().InvoiceID = session().rec<data::ARINVB>().InvoiceID;
    // An invoice not in ARINV, or there with Posted at 0, may go on; one with Posted at 1 gets the
    // message and a true answer.
    if (posted.tryFetch(data::ARINV::KeyInvoiceID) != 0 || posted.rec().Posted == 0)
        return false;
    Message refused;
    refused.caption = "Posted Invoice!";
    refused.text = std::string("This invoice has already been entered and posted |through the wizard and cannot be ") +
                   action + ".";
    refused.icon = MessageIcon::Exclamation;
    session().context().messages().ask(refused);
    return true;
}

void StartupWizardWindow::resetTargetBalances()
{
    Message question;
    question.caption = "Confirm Reset Target Balances";
    question.text = "This will reset the Target Balance figure for each |account to match the displayed Current Balance "
                    "figure.|Any Target Balance figures you have entered by hand|will be over-written.  Are you sure you "
                    "wish to proceed?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.defaultButton = 2;
    // An answer other than Yes, button 1, leaves the targets alone; No is the default because
    // figures typed by hand are lost.
    if (session().context().messages().ask(question) != 1)
        return;
    SetTargetsToCurrentBalances(session());
    // The lists have to be read again, since the change column and the totals still show the old
    // targets.
    refreshLists();
}

} // namespace corlane::cormisc
