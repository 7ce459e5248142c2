/*
 * Builds the table that says which user rights a start needs. Single rights are combined into sets
 * per kind of record, and the rows take those sets, or unions of them, so a change to one set
 * reaches all rows built on it. The posting rows come first, told apart by posting type, and the
 * other procedures follow, told apart by name. The whole is put together once, on the first
 * request, and is read-only afterwards.
 */
#include "host/ProcedureRights.h"

#include "cormisc/posting/engine/PostingRun.h"

#include <initializer_list>

namespace corlane::host {

namespace {

using U = data::USERFILE::Record;

// In these constants the text and the member pointer must name the same field: the check reads the
// user's record through the pointer, but the refusal and the printed table show the text. If they
// differed, the user would be told of a right other than the one tested. The texts are views of
// literals, which live as long as the program; a view of a temporary string would dangle.
const UserRight GLAccess{"GLAccess", &U::GLAccess};
const UserRight GLCreateTransactions{"GLCreateTransactions", &U::GLCreateTransactions};
const UserRight GLEditAccounts{"GLEditAccounts", &U::GLEditAccounts};
const UserRight APAccess{"APAccess", &U::APAccess};
const UserRight APEnterInvoices{"APEnterInvoices", &U::APEnterInvoices};
// Choosing invoices to pay is kept apart from entering them and from writing the checks, so the
// two rows for selecting and holding payments spell out this right instead of using a set.
const UserRight APSelectPayments{"APSelectPayments", &U::APSelectPayments};
const UserRight APChecks{"APChecks", &U::APChecks};
const UserRight ARAccess{"ARAccess", &U::ARAccess};
const UserRight AREnterInvoices{"AREnterInvoices", &U::AREnterInvoices};
const UserRight AREnterReceipts{"AREnterReceipts", &U::AREnterReceipts};
const UserRight PRChecks{"PRChecks", &U::PRChecks};
// Plays the part for payroll that the Access rights play for the other areas: each set or row that
// asks PRChecks asks this one too.
const UserRight ViewPayroll{"ViewPayroll", &U::ViewPayroll};
const UserRight JCAccess{"JCAccess", &U::JCAccess};
const UserRight JCChangeJobs{"JCChangeJobs", &U::JCChangeJobs};
const UserRight POAccess{"POAccess", &U::POAccess};
const UserRight POEnter{"POEnter", &U::POEnter};
const UserRight INAccess{"INAccess", &U::INAccess};
const UserRight INChangeItems{"INChangeItems", &U::INChangeItems};
// Belongs to no accounting area; it stands for work on the data files themselves.
const UserRight RestoreData{"RestoreData", &U::RestoreData};
const UserRight OrderAccess{"OrderAccess", &U::OrderAccess};
const UserRight OrderEnter{"OrderEnter", &U::OrderEnter};

namespace PT = cormisc::PostType;

// A posting type's row for both doors of the posting engine.
std::vector<ProcedureRights> postingRows()
{
    // A row without its procedure names, which are the same for all posting types and are added
    // when the rows are built below.
    struct Posting {
        int type;
        std::string_view work;
        std::vector<UserRight> rights;
        std::string_view note;
    };
    // One entry per plain posting type. A void asks the same rights as the posting it reverses,
    // such as APAccess and APChecks for both AP checks and their void, and re-opening a job asks
    // the same as closing it; keep such pairs in step. A new posting type needs an entry here,
    // because a type that matches no row is asked for no right.
    const std::vector<Posting> postings{
        {PT::Payroll, "post payroll", {ViewPayroll, PRChecks}, ""},
        {PT::ARInvoices, "post AR invoices", {ARAccess, AREnterInvoices}, ""},
        {PT::ARReceipts, "post AR receipts", {ARAccess, AREnterReceipts}, ""},
        {PT::GeneralLedger, "post the general journal", {GLAccess, GLCreateTransactions}, ""},
        {PT::Equipment, "post equipment use", {JCAccess, JCChangeJobs}, ""},
        {PT::APChecks, "post AP checks", {APAccess, APChecks}, ""},
        {PT::PayrollChecks, "post payroll checks", {ViewPayroll, PRChecks}, ""},
        {PT::JobClose, "close jobs", {JCAccess, JCChangeJobs}, ""},
        {PT::APInvoices, "post AP invoices", {APAccess, APEnterInvoices}, ""},
        {PT::APCheckVoid, "void AP checks", {APAccess, APChecks}, ""},
        {PT::InventoryTickets, "post pick tickets", {INAccess, INChangeItems}, ""},
        {PT::ARInvoiceVoid, "void AR invoices", {ARAccess, AREnterInvoices}, ""},
        {PT::InventoryAdjustments, "post inventory adjustments", {INAccess, INChangeItems}, ""},
        {PT::APInvoiceVoid, "void AP invoices", {APAccess, APEnterInvoices}, ""},
        {PT::JobReopen, "re-open jobs", {JCAccess, JCChangeJobs}, ""},
        {PT::ARReceiptVoid, "void AR receipts", {ARAccess, AREnterReceipts}, ""},
        {PT::CashSales, "post cash sales", {ARAccess, AREnterReceipts}, "nearest: a cash sale is money received"},
    };
    // Each type becomes a single row naming both procedures, so the two doors cannot come to ask
    // different rights for the same posting.
    std::vector<ProcedureRights> rows;
    for (const Posting& posting : postings)
        rows.push_back({{"POSTINGCONTROL", "POSTINGSOURCE"}, posting.type, posting.work, posting.rights, posting.note});
    return rows;
}

// The rights of the records of each kind, for the utilities that change them: an area's access
// right with its entry right (employees: the right to see their pay).
const std::vector<UserRight> Ledger{GLAccess, GLCreateTransactions};
// Differs from Ledger in its second right: changing the chart and the statement lines takes
// GLEditAccounts, while journal lines take GLCreateTransactions. Work that touches both needs the
// union.
const std::vector<UserRight> Accounts{GLAccess, GLEditAccounts};
// Serves for vendors and their invoices alike, so purging invoices and recalculating vendors ask
// the same rights.
const std::vector<UserRight> Vendors{APAccess, APEnterInvoices};
const std::vector<UserRight> Customers{ARAccess, AREnterInvoices};
// Shares ARAccess with Customers; a union of the two therefore holds three rights, not four.
const std::vector<UserRight> Receipts{ARAccess, AREnterReceipts};
// A single right, so recalculating payroll or accruing hours does not ask for PRChecks.
const std::vector<UserRight> Employees{ViewPayroll};
// Employees with PRChecks added, for work that reaches the checks and not just the employee
// records.
const std::vector<UserRight> Paychecks{ViewPayroll, PRChecks};
// Also covers budgets, cost codes and equipment, which have no right of their own in this table.
const std::vector<UserRight> Jobs{JCAccess, JCChangeJobs};
const std::vector<UserRight> Items{INAccess, INChangeItems};
const std::vector<UserRight> PurchaseOrders{POAccess, POEnter};
const std::vector<UserRight> SalesOrders{OrderAccess, OrderEnter};
// For repairs of the files and for work that no area owns, such as capitalizing contacts.
const std::vector<UserRight> Repairs{RestoreData};

// The rights of several kinds, each once, in order.
std::vector<UserRight> all(std::initializer_list<std::vector<UserRight>> kinds)
{
    // Joins the sets in the order given, keeping the first occurrence of a right. Customers and
    // Receipts give ARAccess, AREnterInvoices, AREnterReceipts: the second ARAccess is dropped.
    // The order shows, since refusals and the printed table list rights as they stand in the row,
    // and a repeated right would be named twice to a user who lacks it.
    std::vector<UserRight> rights;
    for (const std::vector<UserRight>& kind : kinds)
        for (const UserRight& right : kind) {
            // Rights are the same when they point to the same field; the name is not compared. The
            // plain scan suits lists this short: the longest union below, for PurgeHistory, holds
            // fifteen rights.
            bool held = false;
            for (const UserRight& taken : rights)
                held = held || taken.field == right.field;
            if (!held)
                rights.push_back(right);
        }
    return rights;
}

// A window that chooses the kind of records it changes opens before the choice is made: it needs
// the rights of every kind it can change.
constexpr std::string_view EveryKind = "every kind it can change";
// The bank file of a check run pays paychecks or vendors.
constexpr std::string_view BankFile = "payroll's and payables' checks";

std::vector<ProcedureRights> allRows()
{
    // Posting rows lead because the table's order is also the printed order. The lookup takes the
    // first match, so a later row repeating a procedure with AnyPostType would not be reached.
    std::vector<ProcedureRights> rows = postingRows();
    // Rows with AnyPostType match whatever POSTTYPE holds at the start. A window that leads to
    // others asks at least what their rows ask: CapitalizeProcess covers the Capitalize rows,
    // MoveGLHistory the two UpdateMoveHistory rows, and STARTUPWIZARD the Insert rows of its
    // steps. Widen the parent's union when such a row gains a right, or a user could open the
    // parent and be refused inside. STARTUPWIZARD, for example, joins eleven listed rights into
    // ten, GLAccess being in both Accounts and Ledger.
    const std::vector<ProcedureRights> utilities{
        {{"POSTINGPRCHECKRUN"}, AnyPostType, "run the payroll checks", Paychecks, ""},
        {{"BrowsePLDDep"}, AnyPostType, "change the bank file of a posting", all({Paychecks, {APAccess, APChecks}}),
         BankFile},
        {{"UpdatePLDDep"}, AnyPostType, "change a line of a posting's bank file", all({Paychecks, {APAccess, APChecks}}),
         BankFile},
        {{"APPAYSELECT"}, AnyPostType, "select invoices for payment", {APAccess, APSelectPayments}, ""},
        {{"OVHoldPayment"}, AnyPostType, "hold a payment", {APAccess, APSelectPayments}, ""},
        // The journal's lines and their moves.
        {{"BrowseGLTrans"}, AnyPostType, "change journal lines", Ledger, ""},
        {{"UpdateGLTransUT"}, AnyPostType, "change a journal line", Ledger, ""},
        {{"EditTransactionDist"}, AnyPostType, "change a transaction's distribution", Ledger, ""},
        {{"MoveGLHistory"}, AnyPostType, "move history", all({Ledger, Jobs}), EveryKind},
        {{"UpdateMoveHistory"}, AnyPostType, "move job cost history", Jobs, ""},
        {{"UpdateMoveHistoryEQ"}, AnyPostType, "move equipment history", Jobs, "nearest: equipment is job cost's"},
        // Purges.
        {{"PurgeHistory"}, AnyPostType, "purge history",
         all({Ledger, Vendors, Customers, Receipts, Paychecks, PurchaseOrders, Jobs, SalesOrders}), EveryKind},
        {{"APPurgeLimits"}, AnyPostType, "remove paid AP invoices", Vendors, ""},
        {{"ManualPurgeAP"}, AnyPostType, "purge AP invoices", Vendors, ""},
        {{"ManualPurgeAR"}, AnyPostType, "purge AR invoices and receipts", all({Customers, Receipts}), ""},
        // Merges, imports and capitalization.
        {{"MergeRecords"}, AnyPostType, "merge records", all({Vendors, Customers, Employees, Jobs, Items}), EveryKind},
        {{"ImportData"}, AnyPostType, "import data", all({Jobs, Accounts, Items, Vendors, Customers, Employees}),
         EveryKind},
        {{"ImportIIF"}, AnyPostType, "import an IIF file", all({Customers, Vendors, Employees, Items, Accounts}), ""},
        {{"CapitalizeProcess"}, AnyPostType, "capitalize records",
         all({Employees, Vendors, Customers, Jobs, Accounts, Repairs}), EveryKind},
        {{"CapitalizeAccounts"}, AnyPostType, "capitalize accounts", Accounts, ""},
        {{"CapitalizeBudgets"}, AnyPostType, "capitalize budgets", Jobs, ""},
        {{"CapitalizeContacts"}, AnyPostType, "capitalize contacts", Repairs,
         "nearest: contacts belong to no area; the right of the data repairs"},
        {{"CapitalizeCostCodes"}, AnyPostType, "capitalize cost codes", Jobs, ""},
        {{"CapitalizeCustomers"}, AnyPostType, "capitalize customers", Customers, ""},
        {{"CapitalizeEmployees"}, AnyPostType, "capitalize employees", Employees, ""},
        {{"CapitalizeFinancials"}, AnyPostType, "capitalize the statement lines", Accounts, ""},
        {{"CapitalizeJobs"}, AnyPostType, "capitalize jobs", Jobs, ""},
        {{"CapitalizeVendors"}, AnyPostType, "capitalize vendors", Vendors, ""},
        // Recalculations.
        {{"RecalcAP"}, AnyPostType, "recalculate vendors", Vendors, ""},
        {{"RecalcAR"}, AnyPostType, "recalculate customers", Customers, ""},
        {{"RecalcGLBal"}, AnyPostType, "recalculate the ledger's balances", Ledger, ""},
        {{"RecalcPayroll"}, AnyPostType, "recalculate payroll", Employees, ""},
        {{"RecalcAdditionalMedicare160b"}, AnyPostType, "recalculate additional Medicare", Employees, ""},
        {{"PayrollAccruals"}, AnyPostType, "accrue hours", Employees, ""},
        {{"RecalcJobCost"}, AnyPostType, "recalculate job costs", Jobs, ""},
        {{"RecalcEquipment"}, AnyPostType, "recalculate equipment costs", Jobs, "nearest: equipment is job cost's"},
        {{"RecalcInventory"}, AnyPostType, "recalculate inventory", Items, ""},
        // The toolbox's repairs that do not ask the restore right themselves.
        {{"UTRepairFiles"}, AnyPostType, "repair files", Repairs, ""},
        {{"FixINTkDet"}, AnyPostType, "repair inventory files", Repairs, ""},
        {{"PrintGLTransProblems"}, AnyPostType, "repair the ledger's job costs", Repairs, ""},
        {{"PrintJCCostProblems"}, AnyPostType, "repair job costs", Repairs, ""},
        {{"CompressPostings"}, AnyPostType, "compress posting PDFs", Repairs, "nearest: the posting log's tools"},
        // The start-up wizard and its steps.
        {{"STARTUPWIZARD"}, AnyPostType, "set up the company",
         all({Accounts, Ledger, Jobs, Customers, Vendors, Employees}), EveryKind},
        {{"InsertAPInvB"}, AnyPostType, "enter AP invoices", Vendors, ""},
        {{"InsertARInvB"}, AnyPostType, "enter AR invoices", Customers, ""},
        {{"InsertBudget"}, AnyPostType, "enter budgets", Jobs, ""},
        {{"InsertCostCodes"}, AnyPostType, "add cost codes", Jobs, ""},
        {{"InsertCustomers"}, AnyPostType, "add customers", Customers, ""},
        {{"InsertEmployees"}, AnyPostType, "add employees", Employees, ""},
        {{"InsertFiscalPeriod"}, AnyPostType, "add a fiscal period", Accounts, "nearest: the ledger's set-up"},
        {{"InsertGLGroup"}, AnyPostType, "add a statement line", Accounts, ""},
        {{"InsertGLMaster"}, AnyPostType, "add an account", Accounts, ""},
        {{"InsertJobs"}, AnyPostType, "add jobs", Jobs, ""},
        {{"InsertVendors"}, AnyPostType, "add vendors", Vendors, ""},
        // The forms of the areas.
        {{"UPDATEAPINV"}, AnyPostType, "change an AP invoice", Vendors, ""},
        {{"UPDATEAPRETINVOICE"}, AnyPostType, "change a retention invoice", Vendors, ""},
        {{"UPDATEAPSUBINVOICE"}, AnyPostType, "change a subcontract invoice", Vendors, ""},
        {{"UpdateAPRetRecDetail"}, AnyPostType, "change an AP invoice line", Vendors, ""},
        {{"UPDATEAPSUBREV"}, AnyPostType, "review a subcontract", Vendors, ""},
        {{"UPDATEARBILL"}, AnyPostType, "change a progress bill", Customers, ""},
        {{"UPDATEARINV"}, AnyPostType, "change an AR invoice", Customers, ""},
        {{"UPDATEARINVC"}, AnyPostType, "change a commission", Customers, ""},
        {{"UPDATEGLMASTER"}, AnyPostType, "change an account", Accounts, ""},
        {{"UPDATEINMASTER"}, AnyPostType, "change an item", Items, ""},
        {{"UPDATEJCCOST"}, AnyPostType, "change a cost code", Jobs, ""},
        {{"UPDATEPOMASTER"}, AnyPostType, "change a purchase order", PurchaseOrders, ""},
        {{"UPDATEORDER"}, AnyPostType, "change a sales order", SalesOrders, ""},
    };
    rows.insert(rows.end(), utilities.begin(), utilities.end());
    return rows;
}

} // namespace

std::span<const ProcedureRights> procedureRightsTable()
{
    // Built on the first call and kept until the program ends, which is what lets the span, and
    // pointers to its rows, be handed out without copies. The sets it is built from are
    // initialized at start-up, so it must not be asked for from another source file's static
    // initializer.
    static const std::vector<ProcedureRights> table = allRows();
    return table;
}

} // namespace corlane::host
