/*
 * Fills the job cost, equipment, vendor, customer and ledger tables of the demonstration company
 * from constant tables, including two batches that still wait to be posted. addDemoPostingData
 * opens the tables, stops if there is a job already, reads the setup record and runs the fill
 * steps in a fixed order, returning the first error code. Two things pass between steps: the setup
 * record in the SYSTEMS buffer, changed in memory and written at the end, and the change order's
 * id, which the journal batch needs. Balances come last, worked out from the posted journal.
 */
#include "host/DemoPostingData.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/JobCostPrimitives.h"
#include "host/DemoCompany.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Helpers in a namespace of their own: the host's sources are compiled in unity batches, where
// the unnamed namespaces of DemoCompany.cpp and this file would meet.
namespace corlane::host::demoposting {

using namespace corlane::data;

// The text must be a number that Decimal::parse accepts, because the result is dereferenced as it
// comes. It is meant for the literals in the tables below, such as "1240.5", and not for typed
// input.
Decimal amount(std::string_view text) { return *Decimal::parse(text); }

// ---- the setup's accounts -----------------------------------------------------------------

struct SetupAccount {
    // A pointer to member, so that one loop can read and set the role in a setup record through
    // SYS.*role.field.
    String<12> SYSTEMS::Record::*field;
    std::string_view description; // of the chart row made for an account the chart lacks
    std::string_view demoAccount; // put into the setup when it leaves the role blank
};

// Every account role of the setup record. The postings of the demonstration need the Missing
// Accounts account, the job income accounts and the open and closed job cost accounts.
constexpr SetupAccount setupAccounts[] = {
    {&SYSTEMS::Record::MissingAccounts, "Missing accounts - suspense", "9999"},
    {&SYSTEMS::Record::JobIncome, "Job income - open jobs", "4000"},
    {&SYSTEMS::Record::ClosedJobIncome, "Job income - closed jobs", "4100"},
    {&SYSTEMS::Record::LaborOpen, "Work in progress - labor", "1410"},
    {&SYSTEMS::Record::MaterialOpen, "Work in progress - material", "1420"},
    {&SYSTEMS::Record::SubcontractOpen, "Work in progress - subcontracts", "1430"},
    {&SYSTEMS::Record::EquipmentOpen, "Work in progress - equipment", "1440"},
    {&SYSTEMS::Record::GeneralOpen, "Work in progress - general", "1450"},
    {&SYSTEMS::Record::BurdenOpen, "Work in progress - burden", "1460"},
    {&SYSTEMS::Record::LaborClosed, "Cost of closed jobs - labor", "5010"},
    {&SYSTEMS::Record::MaterialClosed, "Cost of closed jobs - material", "5020"},
    {&SYSTEMS::Record::SubcontractClosed, "Cost of closed jobs - subcontracts", "5030"},
    {&SYSTEMS::Record::EquipmentClosed, "Cost of closed jobs - equipment", "5040"},
    {&SYSTEMS::Record::GeneralClosed, "Cost of closed jobs - general", "5050"},
    {&SYSTEMS::Record::BurdenClosed, "Cost of closed jobs - burden", "5060"},
    {&SYSTEMS::Record::APChecking, "Accounts payable checking", ""},
    {&SYSTEMS::Record::AccountsPayable, "Accounts payable", ""},
    {&SYSTEMS::Record::SubcontractsPayable, "Subcontracts payable", ""},
    {&SYSTEMS::Record::RetentionPayable, "Retention payable", ""},
    {&SYSTEMS::Record::DiscountsEarned, "Discounts earned", ""},
    {&SYSTEMS::Record::AccountsReceivableTrade, "Accounts receivable - trade", ""},
    {&SYSTEMS::Record::RetentionReceivable, "Retention receivable", ""},
    {&SYSTEMS::Record::ARCash, "Receipts cash", ""},
    {&SYSTEMS::Record::SalesIncome, "Sales income", ""},
    {&SYSTEMS::Record::FreightIncome, "Freight income", ""},
    {&SYSTEMS::Record::MiscIncome, "Miscellaneous income", ""},
    {&SYSTEMS::Record::DiscountsAllowed, "Discounts allowed", ""},
    {&SYSTEMS::Record::SalesTaxPayable, "Sales tax payable", ""},
    {&SYSTEMS::Record::RetainedEarnings, "Retained earnings", ""},
    {&SYSTEMS::Record::CurrentEarnings, "Current earnings", ""},
};

// The demonstration's cost codes are six characters ("03-300"), its jobs four digits.
constexpr int demoCostCodeDigits = 6;
constexpr int demoJobNumberDigits = 4;

// Fills gaps and leaves what the setup already says. In the record from fillSetup, APChecking
// stays "1000", the blank JobIncome becomes "4000", and AccountsPayable stays blank because its
// row offers no account.
void fillPostingSetup(SYSTEMS::Record& SYS)
{
    for (const SetupAccount& role : setupAccounts)
        if ((SYS.*role.field).empty() && !role.demoAccount.empty())
            SYS.*role.field = role.demoAccount;
    // A length left at 0 would make loadContextGlobals fall back to 10 characters, for the cost
    // codes here and for the job ids below.
    if (SYS.COSTCODEDIGITS == 0)
        SYS.COSTCODEDIGITS = demoCostCodeDigits;
    if (SYS.JOBNUMBERDIGITS == 0)
        SYS.JOBNUMBERDIGITS = demoJobNumberDigits;
}

// ---- chart of accounts --------------------------------------------------------------------

struct ChartAccount {
    std::string_view account;
    std::string_view description;
    std::string_view type; // "P" payable and "B" subcontract payable accounts; blank otherwise
};

// These numbers recur as literals in setupAccounts, controlAccountOf, the journal lines,
// fillEquipment and both batches. A renumbering has to reach them too, since fillBalances makes
// balance rows for the accounts of the chart and no others.
constexpr ChartAccount chartOfAccounts[] = {
    {"1000", "Operating cash - First Builders Bank", ""},
    {"1100", "Accounts receivable - trade", ""},
    {"1410", "Work in progress - labor", ""},
    {"1420", "Work in progress - material", ""},
    {"1430", "Work in progress - subcontracts", ""},
    {"1440", "Work in progress - equipment", ""},
    {"1450", "Work in progress - general", ""},
    {"1460", "Work in progress - burden", ""},
    {"1500", "Trucks and heavy equipment", ""},
    {"1510", "Accumulated depreciation - equipment", ""},
    {"2000", "Accounts payable - trade", "P"},
    {"2010", "Subcontracts payable", "B"},
    {"2500", "Equipment loan - First Builders Bank", ""},
    {"3000", "Owner's equity", ""},
    {"3100", "Retained earnings", ""},
    {"3200", "Current earnings", ""},
    {"4000", "Job income - open jobs", ""},
    {"4100", "Job income - closed jobs", ""},
    {"4500", "Equipment rental income", ""},
    {"4510", "Equipment income - own jobs", ""},
    {"5010", "Cost of closed jobs - labor", ""},
    {"5020", "Cost of closed jobs - material", ""},
    {"5030", "Cost of closed jobs - subcontracts", ""},
    {"5040", "Cost of closed jobs - equipment", ""},
    {"5050", "Cost of closed jobs - general", ""},
    {"5060", "Cost of closed jobs - burden", ""},
    {"6100", "Equipment repairs and maintenance", ""},
    {"6120", "Equipment moving and hauling", ""},
    {"6200", "Depreciation expense", ""},
    {"9999", "Missing accounts - suspense", ""},
};

// Adds the account unless the chart holds it already.
int addAccount(Session& session, std::string_view account, std::string_view description,
               std::string_view type)
{
    auto& glmaster = session.access<GLMASTER>();
    auto& GLM = glmaster.rec();
    glmaster.clear();
    GLM.AccountNumber = account;
    // An answer of 0 means the account is there already and is returned as success. Other failures
    // are passed on as well, and RecordNotFound alone goes on to the insert.
    const int found = glmaster.tryFetch(GLMASTER::KeyAccount);
    if (found != ErrorCode::RecordNotFound)
        return found;
    // The buffer is filled afresh after the failed lookup, so the insert does not depend on what
    // the lookup left in it.
    glmaster.clear();
    GLM.AccountNumber = account;
    GLM.Description = description;
    GLM.AccountType = type;
    return glmaster.insert();
}

// The chart's rows go in first, so an account named by both lists keeps the chart's description
// and type. APChecking "1000" is found and stays "Operating cash - First Builders Bank"; a setup
// account missing from the chart is added under its role's description with a blank type.
int fillChartOfAccounts(Session& session, const SYSTEMS::Record& SYS)
{
    for (const ChartAccount& chart : chartOfAccounts)
        if (int code = addAccount(session, chart.account, chart.description, chart.type))
            return code;
    for (const SetupAccount& role : setupAccounts) {
        const FixedText& account = SYS.*role.field;
        // Without this check a role left blank would put a row with a blank account number into
        // the chart.
        if (account.empty())
            continue;
        if (int code = addAccount(session, account.clip(), role.description, ""))
            return code;
    }
    return 0;
}

// ---- jobs ---------------------------------------------------------------------------------

struct DemoJob {
    // Given by hand and not drawn from the table, so it must be unique within demoJobs.
    std::int32_t recordId;
    std::string_view job;
    std::string_view name;
    std::string_view billed; // billed and received in full
    std::string_view originalContract;
    std::string_view changeOrders; // the contract's approved change orders
    std::string_view superintendent;
    std::string_view projectManager;
    std::string_view address;
    std::string_view zip;
};

// Job 2603 is finished: its cost and billings are posted and it waits for the job close. Every
// job is active and is built in the company's own state.
constexpr DemoJob demoJobs[] = {
    {1, "2701", "Maple Street Medical Office", "0.00", "374500.00", "8200.00", "Dale Whitcomb", "Renee Castillo",
     "415 Maple Street", "62702"},
    {2, "2702", "Riverside Elementary Gym Addition", "0.00", "138000.00", "0.00", "Marcus Lindqvist",
     "Renee Castillo", "2300 Riverside Drive", "62704"},
    {3, "2603", "Oakwood Library Parking Lot", "118500.00", "118500.00", "0.00", "Dale Whitcomb", "Tom Okafor",
     "901 Oakwood Avenue", "62703"},
};
constexpr std::string_view demoJobState = "IL";
constexpr std::string_view closingJob = "2603";
// Serves both as the jobs' IncomeControl and as the account of the finished job's billings line,
// so the two agree. It equals the JobIncome default in setupAccounts.
constexpr std::string_view openJobIncome = "4000";

// The job must be one of demoJobs, since the search result is dereferenced as found.
const DemoJob& demoJobNamed(std::string_view job)
{
    return *std::find_if(std::begin(demoJobs), std::end(demoJobs),
                         [&](const DemoJob& demoJob) { return demoJob.job == job; });
}

// One budget line of a job, identified by job, cost code and cost type together; lookups compare
// the three, so no two rows may share them. Amounts are kept as text for amount(), so no
// floating-point value comes between the literal and the decimal.
struct DemoCostLine {
    std::string_view job;
    std::string_view costCode;
    char costType;
    std::string_view description;
    std::string_view unit;
    std::string_view budget;
    std::string_view costToDate;
    std::string_view unitsToDate;
    std::string_view unitBudget;
};

// The lines of 2603 alone carry cost and units to date, because fillClosingJobJournal posts cost
// for that job and no other. A cost entered here for 2701 or 2702 would show in the job's totals
// without a journal line behind it.
constexpr DemoCostLine demoCostLines[] = {
    {"2701", "01-100", 'L', "Site work - labor", "Hours", "24000.00", "0", "0", "600"},
    {"2701", "01-100", 'E', "Site work - equipment", "Hours", "18500.00", "0", "0", "220"},
    {"2701", "03-300", 'L', "Concrete - labor", "Hours", "52000.00", "0", "0", "1300"},
    {"2701", "03-300", 'M', "Concrete - ready-mix and rebar", "CY", "86000.00", "0", "0", "520"},
    {"2701", "06-100", 'S', "Framing - subcontract", "LS", "145000.00", "0", "0", "1"},
    {"2702", "01-100", 'E', "Site work - equipment", "Hours", "12000.00", "0", "0", "140"},
    {"2702", "01-500", 'G', "General conditions", "LS", "15000.00", "0", "0", "1"},
    {"2702", "03-300", 'M', "Concrete - ready-mix and rebar", "CY", "64000.00", "0", "0", "380"},
    {"2702", "09-900", 'S', "Painting - subcontract", "LS", "28000.00", "0", "0", "1"},
    {"2603", "01-100", 'L', "Site work - labor", "Hours", "19000.00", "18450.00", "410", "450"},
    {"2603", "01-100", 'E', "Site work - equipment", "Hours", "10000.00", "9240.00", "112", "120"},
    {"2603", "02-700", 'M', "Asphalt paving - material", "Tons", "44000.00", "42380.50", "1240.5", "1300"},
    {"2603", "02-700", 'S', "Striping and signage - subcontract", "LS", "27600.00", "27600.00", "1", "1"},
};

// The approved change order CO-001 on the Maple Street concrete: the budget and units it adds.
struct DemoCostChange {
    // Job, cost code and cost type must match a row of demoCostLines exactly, or the change
    // reaches neither the cost line nor the job's budget.
    std::string_view job;
    std::string_view costCode;
    char costType;
    std::string_view budget;
    std::string_view units;
};

constexpr DemoCostChange demoCostChanges[] = {
    {"2701", "03-300", 'M', "6800.00", "40"},
};

// The subcontract of each subcontract line.
struct DemoSubcontract {
    // Matched by job and cost code to a cost line of type 'S'. With two rows for one line, the
    // later one would overwrite the earlier.
    std::string_view job;
    std::string_view costCode;
    std::string_view contractNumber;
    int month;
    int day;
    int year;
    std::uint8_t signedContract; // the signed subcontract has come back
    std::string_view work;
    std::string_view payment;
};

constexpr DemoSubcontract demoSubcontracts[] = {
    {"2701", "06-100", "SC-2701-06", 2, 8, 2027, 1,
     "Wood and light-gauge framing of the two-storey office, sheathing and blocking.",
     "Framing - progress billing"},
    {"2702", "09-900", "SC-2702-09", 3, 1, 2027, 0, "Interior and exterior painting of the gym addition.",
     "Painting - progress billing"},
    {"2603", "02-700", "SC-2603-02", 9, 14, 2026, 1, "Parking stall striping, arrows and sign posts.",
     "Striping and signage - final billing"},
};
// A percentage and not a fraction: 10.0 goes into RetentionPercent as it stands.
constexpr std::string_view demoSubcontractRetention = "10.0";

// The work-in-progress account of each cost type, the control account of its cost lines.
std::string_view controlAccountOf(char costType)
{
    // The numbers repeat the open-job accounts of setupAccounts and must be changed along with
    // them. Letters other than L, M, S, E and G fall to burden, 1460.
    switch (costType) {
    case 'L': return "1410";
    case 'M': return "1420";
    case 'S': return "1430";
    case 'E': return "1440";
    case 'G': return "1450";
    default: return "1460";
    }
}

// Ties ledger lines to their cost line: fillCostLines stores this key as RecordID, and journal and
// batch lines carry it as SubsidiaryCode. Building it in one place keeps the two equal.
std::string costLineKey(const DemoCostLine& line)
{
    return cormisc::jobCostRecordId(line.job, line.costCode, std::string_view(&line.costType, 1), "");
}

// Needs the original budget and units set beforehand, since the current figures are sums. For
// 2701, 03-300, 'M' it gives 86,000.00 + 6,800.00 = 92,800.00 and 520 + 40 = 560 units; a line
// without a change keeps its original figures.
void fillChangeOrders(JCCOST::Record& JCC, const DemoCostLine& line)
{
    for (const DemoCostChange& change : demoCostChanges) {
        if (change.job != line.job || change.costCode != line.costCode || change.costType != line.costType)
            continue;
        // Assigned and not added, so demoCostChanges may hold one change per cost line.
        JCC.ChangeOrders = amount(change.budget);
        JCC.ChangeOrderUnits = amount(change.units);
    }
    JCC.CurrentBudget = JCC.OriginalBudget + JCC.ChangeOrders;
    JCC.CurrentUnitBudget = JCC.OriginalUnitBudget + JCC.ChangeOrderUnits;
}

// Leaves lines of other cost types untouched. It has to run after OriginalBudget is set, because
// the budget becomes the contract sum: SC-2701-06 is entered at 145,000.00.
void fillSubcontract(JCCOST::Record& JCC, const DemoCostLine& line)
{
    for (const DemoSubcontract& contract : demoSubcontracts) {
        if (line.costType != 'S' || contract.job != line.job || contract.costCode != line.costCode)
            continue;
        JCC.ContractNumber = contract.contractNumber;
        JCC.ContractDate = makeDate(contract.month, contract.day, contract.year);
        JCC.RetentionPercent = amount(demoSubcontractRetention);
        JCC.SignedContractStatus = contract.signedContract;
        JCC.OriginalContract = JCC.OriginalBudget;
        JCC.Memo = contract.work;
        JCC.PaymentDescription = contract.payment;
    }
}

int fillCostLines(Session& session)
{
    auto& jccost = session.access<JCCOST>();
    auto& JCC = jccost.rec();
    // The ids count from 1, which fits a table that holds no cost lines yet.
    std::int32_t id = 0;
    for (const DemoCostLine& line : demoCostLines) {
        // Empties the buffer, so that a field set for some lines only, such as ContractNumber or
        // RegularHours, does not keep the previous row's value.
        jccost.clear();
        JCC.PrimaryRecordID = ++id;
        JCC.RecordID = costLineKey(line);
        JCC.JobID = line.job;
        JCC.CostCode = line.costCode;
        JCC.CostType = std::string_view(&line.costType, 1);
        // Cost code and type run together: "03-300" and 'M' give "03-300M".
        JCC.EntryMask = std::string(line.costCode) + line.costType;
        JCC.Description = line.description;
        JCC.UnitName = line.unit;
        JCC.OriginalBudget = amount(line.budget);
        JCC.OriginalUnitBudget = amount(line.unitBudget);
        fillChangeOrders(JCC, line);
        JCC.CostToDate = amount(line.costToDate);
        JCC.UnitsToDate = amount(line.unitsToDate);
        JCC.ControlAccount = controlAccountOf(line.costType);
        // Labor is taken as regular time, so its cost and hours are repeated in the regular
        // fields: 18,450.00 and 410 for job 2603. CostToDate and UnitsToDate must be set by now.
        if (line.costType == 'L') {
            JCC.RegularAmount = JCC.CostToDate;
            JCC.RegularHours = JCC.UnitsToDate;
        }
        fillSubcontract(JCC, line);
        if (int code = jccost.insert())
            return code;
    }
    return 0;
}

// The job's cost totals and budget, summed from its cost lines.
void addCostTotals(JCHEADER::Record& JCH)
{
    // The sums start from the zeros of a cleared header, so this runs once per header. Job 2701
    // comes to a budget of 332,300.00 with its change order, job 2603 to a budget of 100,600.00
    // and a cost of 97,670.50.
    for (const DemoCostLine& line : demoCostLines) {
        if (line.job != JCH.JobID.clip())
            continue;
        // A scratch record that is not stored. It takes the budget through fillChangeOrders, so
        // the header's total follows the same rule as the cost lines.
        JCCOST::Record budgeted;
        budgeted.OriginalBudget = amount(line.budget);
        fillChangeOrders(budgeted, line);
        JCH.TotalBudget += budgeted.CurrentBudget;
        const Decimal cost = amount(line.costToDate);
        JCH.TotalCostToDate += cost;
        switch (line.costType) {
        case 'L':
            JCH.LaborCostToDate += cost;
            // Units count as hours on labor lines alone; elsewhere they may be tons or a lump sum.
            JCH.TotalManHours += amount(line.unitsToDate);
            break;
        case 'M': JCH.MaterialCostToDate += cost; break;
        case 'S': JCH.SubcontractCostToDate += cost; break;
        case 'E': JCH.EquipmentCostToDate += cost; break;
        case 'G': JCH.GeneralCostToDate += cost; break;
        default: JCH.BurdenCostToDate += cost; break;
        }
    }
}

int fillJobs(Session& session)
{
    auto& jcheader = session.access<JCHEADER>();
    auto& JCH = jcheader.rec();
    for (const DemoJob& job : demoJobs) {
        jcheader.clear();
        JCH.RecordID = job.recordId;
        JCH.JobID = job.job;
        JCH.JobName = job.name;
        JCH.IncomeControl = openJobIncome;
        JCH.Active = 1;
        JCH.OriginalContract = amount(job.originalContract);
        // For job 2701 this is 374,500.00 + 8,200.00 = 382,700.00.
        JCH.CurrentContract = JCH.OriginalContract + amount(job.changeOrders);
        JCH.Superintendent = job.superintendent;
        JCH.ProjectManager = job.projectManager;
        JCH.Address = job.address;
        JCH.State = demoJobState;
        JCH.Zip = job.zip;
        JCH.Billed = amount(job.billed);
        JCH.Received = JCH.Billed;
        // Jobs with nothing billed keep a blank date; of the three, 2603 gets one.
        if (JCH.Billed != 0)
            JCH.LastBillingDate = makeDate(12, 15, 2026);
        addCostTotals(JCH);
        if (int code = jcheader.insert())
            return code;
    }
    // The header totals were summed from demoCostLines itself and not from stored rows, so the
    // cost lines can follow the headers.
    return fillCostLines(session);
}

// The change order on the Maple Street concrete, which the general-journal batch charges.
constexpr std::string_view demoChangeOrder = "CO-001";

// Adds the change order's row and hands its id back through codId, which addBatchLine later stores
// with the concrete line. On a failure codId is left as it was.
int fillChangeOrderLine(Session& session, std::int32_t& codId)
{
    auto& jccod = session.access<JCCOD>();
    auto& JCCODREC = jccod.rec();
    jccod.clear();
    // Comes after clear(), which would wipe the automatic id again, and before the insert that
    // stores it.
    if (int code = jccod.primeAutoInc())
        return code;
    JCCODREC.COID = demoChangeOrder;
    if (int code = jccod.insert())
        return code;
    codId = JCCODREC.CODID;
    return 0;
}

// ---- the posted cost and billings of the finished job --------------------------------------

struct JournalPosition {
    std::int32_t recordId = 0; // the last record id used
    std::int32_t journalNo = 0;
    // Raised before use, so the first line of the journal is 1.
    int lineNo = 0;
};

// The next journal number and record id after everything the company has posted.
int nextJournal(Session& session, const SYSTEMS::Record& SYS, JournalPosition& position)
{
    auto& gltrans = session.access<GLTRANS>();
    auto& GLT = gltrans.rec();
    // The setup's last number and the journal itself are both asked and the higher one counts, in
    // case one lags behind. After the opening journal both say 1, so the new journal is 2.
    position.journalNo = static_cast<std::int32_t>(SYS.LastJournalNo);
    // With no journal rows there is no last one to read: the number then comes from the setup
    // alone and record ids start at 1.
    if (gltrans.records() > 0) {
        if (int code = gltrans.last(GLTRANS::KeyJournalNo))
            return code;
        position.journalNo = std::max(position.journalNo, static_cast<std::int32_t>(GLT.JournalNo.toInt()));
        // The highest journal number and the highest record id may sit in different rows, so each
        // is read from its own key. This read replaces the buffer, which is why the journal number
        // was taken first.
        if (int code = gltrans.last(GLTRANS::KeyRecordID))
            return code;
        position.recordId = GLT.RecordID;
    }
    ++position.journalNo;
    return 0;
}

// Decides which job fields addPostedLine fills: Cost ties the line to a cost line, Billings to the
// job as a whole, None to no job.
enum class LineOfJob { Cost, Billings, None };

// A ledger line before it is written. costLine must be set when kind is Cost, because
// addPostedLine dereferences it then. The account is a view of this file's constants, while the
// description is put together at run time and so owns its text.
struct PostedLine {
    std::string_view account;
    std::string description;
    char side;
    Decimal amount;
    LineOfJob kind;
    const DemoCostLine* costLine = nullptr; // of a cost line
};

// Writes one line and moves position on, so the lines of a journal must share one JournalPosition.
// After the opening journal's four rows, the seven lines here take record ids 5 to 11 and line
// numbers 1 to 7.
int addPostedLine(Session& session, JournalPosition& position, const PostedLine& line)
{
    auto& gltrans = session.access<GLTRANS>();
    auto& GLT = gltrans.rec();
    const Date startup = makeDate(12, 31, 2026);
    gltrans.clear();
    GLT.RecordID = ++position.recordId;
    GLT.AccountNumber = line.account;
    // Period, label and date must agree with the startup period that fillFiscalPeriods adds:
    // period 1, "START", 12/31/2026.
    GLT.FiscalPeriod = 1;
    GLT.FiscalPeriodLabel = "START";
    GLT.JournalID = "G/J";
    GLT.JournalNo = position.journalNo;
    GLT.LineNo = ++position.lineNo;
    GLT.TransDate = startup;
    GLT.Posted = 1;
    GLT.PostingDate = startup;
    GLT.ClearedStatus = "N";
    GLT.Description = line.description;
    GLT.CreditDebit = std::string_view(&line.side, 1);
    GLT.Amount = line.amount;
    GLT.UserID = DemoUserId;
    GLT.SubsidiaryID = line.kind == LineOfJob::None ? "N" : "J";
    // The job is closingJob outright and not taken from the line, so this method serves the
    // finished job alone.
    if (line.kind != LineOfJob::None)
        GLT.JobID = closingJob;
    if (line.kind == LineOfJob::Cost) {
        const DemoCostLine& cost = *line.costLine;
        GLT.SubsidiaryCode = costLineKey(cost);
        GLT.SubsidiaryType = "Job";
        GLT.CostCode = cost.costCode;
        GLT.CostType = std::string_view(&cost.costType, 1);
        GLT.CodeTypeGroup = std::string(cost.costCode) + cost.costType;
        // Carries the quantity behind the amount, such as 1240.5 Tons for the asphalt.
        GLT.SubsidiaryQuantity = amount(cost.unitsToDate);
        GLT.SubsidiaryUnit = cost.unit;
    } else if (line.kind == LineOfJob::Billings) {
        // A billings line of the job: the job itself with the cost code of ten zeros.
        GLT.SubsidiaryCode = closingJob;
        GLT.CostCode = "0000000000";
    }
    return gltrans.insert();
}

// The finished job's cost to date and billings, posted in the startup period, so that the
// work-in-progress and job income accounts hold what its job close will move.
int fillClosingJobJournal(Session& session, SYSTEMS::Record& SYS)
{
    JournalPosition position;
    if (int code = nextJournal(session, SYS, position))
        return code;
    const DemoJob& job = demoJobNamed(closingJob);
    const std::string jobName(job.name);
    // The lines are collected before they are written, because the cash credit for the costs needs
    // the sum over the cost lines.
    Decimal costs;
    std::vector<PostedLine> lines;
    for (const DemoCostLine& cost : demoCostLines) {
        if (cost.job != closingJob)
            continue;
        costs += amount(cost.costToDate);
        lines.push_back({controlAccountOf(cost.costType),
                         "Cost to date - " + std::string(cost.description), 'D',
                         amount(cost.costToDate), LineOfJob::Cost, &cost});
    }
    const Decimal billed = amount(job.billed);
    // Cash offsets both halves of the journal: costs of 97,670.50 are credited to 1000 and
    // billings of 118,500.00 debited to it, so debits and credits come to 216,170.50 each. A cost
    // line changed in demoCostLines keeps the journal in balance.
    lines.push_back({openJobIncome, "Billings to date - " + jobName, 'C', billed, LineOfJob::Billings});
    lines.push_back({"1000", "Costs paid - " + jobName, 'C', costs, LineOfJob::None});
    lines.push_back({"1000", "Billings received - " + jobName, 'D', billed, LineOfJob::None});
    for (const PostedLine& line : lines)
        if (int code = addPostedLine(session, position, line))
            return code;
    // Changed in the buffer for now; the update at the end of addDemoPostingData stores it.
    SYS.LastJournalNo = static_cast<std::uint32_t>(position.journalNo);
    return 0;
}

// ---- equipment and vendor -----------------------------------------------------------------

struct DemoUnit {
    std::string_view id;
    std::string_view description;
    std::string_view location;
    // The reading before the equipment batch. It equals the start meter of the unit's first usage
    // line, as with 1842.50 for EX-220, and the two must be changed together.
    std::string_view meter;
    std::string_view internalRate;
    std::string_view rentalRate;
};

constexpr DemoUnit demoUnits[] = {
    {"EX-220", "Excavator CAT 320 GC", "YARD", "1842.50", "95.00", "145.00"},
    {"TR-105", "Dump truck Mack Granite", "YARD", "6120.00", "65.00", "95.00"},
    {"SK-300", "Skid steer Bobcat S650", "YARD", "2315.50", "40.00", "70.00"},
};

// A cost category set up for a unit. Usage lines that name a category have their pair here:
// REPAIRS for SK-300, and HAULING for EX-220, the unit charged with the haul.
struct DemoEquipmentCost {
    std::string_view unit;
    std::string_view category;
};

constexpr DemoEquipmentCost demoEquipmentCosts[] = {
    {"EX-220", "FUEL"}, {"EX-220", "REPAIRS"}, {"EX-220", "HAULING"}, {"TR-105", "FUEL"},
    {"TR-105", "REPAIRS"}, {"SK-300", "FUEL"}, {"SK-300", "REPAIRS"},
};

// The unit is padded with spaces to 10 characters so that the category starts at a fixed place:
// "EX-220" and "FUEL" give "EX-220", four spaces, "FUEL". A unit id of more than 10 characters
// would be cut.
std::string equipmentCostKey(std::string_view unit, std::string_view category)
{
    std::string key(unit);
    key.resize(10, ' ');
    return key + std::string(category);
}

int fillEquipment(Session& session)
{
    auto& eqheader = session.access<EQHEADER>();
    auto& EQH = eqheader.rec();
    for (const DemoUnit& unit : demoUnits) {
        eqheader.clear();
        EQH.EQUIPMENTID = unit.id;
        EQH.DESCRIPTION = unit.description;
        EQH.LOCATION = unit.location;
        EQH.CURRENTMETER = amount(unit.meter);
        EQH.RentalIncomeControl = "4500";
        EQH.InternalIncomeControl = "4510";
        EQH.InternalRate = amount(unit.internalRate);
        EQH.RentalRate = amount(unit.rentalRate);
        if (int code = eqheader.insert())
            return code;
    }
    auto& eqcost = session.access<EQCOST>();
    for (const DemoEquipmentCost& cost : demoEquipmentCosts) {
        eqcost.clear();
        // Nothing but the key is set, so the categories start without amounts.
        eqcost.rec().RecordID = equipmentCostKey(cost.unit, cost.category);
        if (int code = eqcost.insert())
            return code;
    }
    return 0;
}

// The ready-mix supplier, with what it was paid in 2026.
int fillVendor(Session& session)
{
    auto& apvendor = session.access<APVENDOR>();
    apvendor.clear();
    // An id given by hand; the payment history below repeats it to refer to this vendor.
    apvendor.rec().VendorID = 1;
    apvendor.rec().VendorName = "Prairie Ready Mix Concrete";
    if (int code = apvendor.insert())
        return code;
    auto& aphist = session.access<APHIST>();
    auto& APH = aphist.rec();
    aphist.clear();
    if (int code = aphist.primeAutoInc())
        return code;
    APH.VendorID = 1;
    APH.Year = 2026;
    APH.Amount = amount("38420.00");
    return aphist.insert();
}

// The library district that the parking lot of job 2603 was built for.
int fillCustomer(Session& session)
{
    auto& arcust = session.access<ARCUST>();
    arcust.clear();
    arcust.rec().CUSTOMERID = 1;
    arcust.rec().CustomerName = "Oakwood Public Library District";
    arcust.rec().Active = 1;
    arcust.rec().Address = "410 Elm Street";
    arcust.rec().City = "Oakwood";
    arcust.rec().State = "IL";
    arcust.rec().Zip = "61858";
    return arcust.insert();
}

// ---- the general-journal batch --------------------------------------------------------------

struct BatchLine {
    // A line of the general-journal batch. With a null costLine it is a plain account line, and
    // quantity and onChangeOrder are then ignored.
    std::string_view account;
    std::string_view description;
    char side;
    std::string_view amount;
    const DemoCostLine* costLine;
    std::string_view quantity;
    bool onChangeOrder;
};

// The three values must name a row of demoCostLines. Without a match the result is null, and
// addBatchLine would write the line as a plain account line without an error.
const DemoCostLine* costLineOf(std::string_view job, std::string_view costCode, char costType)
{
    for (const DemoCostLine& line : demoCostLines)
        if (line.job == job && line.costCode == costCode && line.costType == costType)
            return &line;
    return nullptr;
}

// Adds one line to the group in the batch tables; the posted journal is not touched. Period,
// label, journal and date are fixed and must stay the same as in the group that
// fillGeneralJournalBatch makes.
int addBatchLine(Session& session, std::int16_t groupId, const BatchLine& line, std::int32_t codId)
{
    auto& gltransb = session.access<GLTRANSB>();
    auto& GLTB = gltransb.rec();
    gltransb.clear();
    if (int code = gltransb.primeAutoInc())
        return code;
    GLTB.GroupID = groupId;
    GLTB.AccountNumber = line.account;
    GLTB.FiscalPeriod = 2;
    GLTB.FiscalPeriodLabel = "JAN27";
    GLTB.JournalID = "G/J";
    GLTB.TransDate = makeDate(1, 15, 2027);
    GLTB.ClearedStatus = "N";
    GLTB.Description = line.description;
    GLTB.CreditDebit = std::string_view(&line.side, 1);
    GLTB.Amount = amount(line.amount);
    GLTB.UserID = DemoUserId;
    // The value for a plain account line, replaced by "J" when the line belongs to a cost line.
    GLTB.SubsidiaryID = "N";
    if (line.costLine != nullptr) {
        const DemoCostLine& cost = *line.costLine;
        GLTB.SubsidiaryID = "J";
        GLTB.SubsidiaryType = "Job";
        GLTB.SubsidiaryCode = costLineKey(cost);
        GLTB.JobID = cost.job;
        GLTB.CostCode = cost.costCode;
        GLTB.CostType = std::string_view(&cost.costType, 1);
        GLTB.CodeTypeGroup = std::string(cost.costCode) + cost.costType;
        GLTB.SubsidiaryQuantity = amount(line.quantity);
        GLTB.SubsidiaryUnit = cost.unit;
        // Number and id are set together, so that the line points at the row fillChangeOrderLine
        // added. That step has to run first.
        if (line.onChangeOrder) {
            GLTB.ChangeOrder = demoChangeOrder;
            GLTB.CODID = codId;
        }
    }
    return gltransb.insert();
}

// One entry of January accruals: concrete for the Maple Street change order, fence rental at
// Riverside, and the month's depreciation. Debits and credits are 8,325.00 each.
int fillGeneralJournalBatch(Session& session, std::int32_t codId)
{
    // The two job costs, 4,850.00 + 1,275.00, make up the 6,125.00 credited to payables, and the
    // depreciation balances itself at 2,200.00.
    const BatchLine lines[] = {
        {"1420", "Ready-mix for added footings - Prairie Ready Mix", 'D', "4850.00",
         costLineOf("2701", "03-300", 'M'), "32", true},
        {"1450", "Temporary fence rental - January", 'D', "1275.00",
         costLineOf("2702", "01-500", 'G'), "1", false},
        {"2000", "Accrued supplier invoices - January", 'C', "6125.00", nullptr, "0", false},
        {"6200", "Depreciation - trucks and heavy equipment", 'D', "2200.00", nullptr, "0", false},
        {"1510", "Depreciation - trucks and heavy equipment", 'C', "2200.00", nullptr, "0", false},
    };
    auto& glbatch = session.access<GLBATCH>();
    glbatch.clear();
    glbatch.rec().BatchID = 1;
    if (int code = glbatch.insert())
        return code;

    auto& groups = session.access<GLTRANSGROUP>();
    auto& GLTG = groups.rec();
    groups.clear();
    if (int code = groups.primeAutoInc())
        return code;
    // The same batch as in GLBATCH above, though this field takes the number as text.
    GLTG.BatchID = "1";
    GLTG.FiscalPeriod = 2;
    GLTG.FPLabel = "JAN27";
    GLTG.Date = makeDate(1, 15, 2027);
    GLTG.JournalID = "G/J";
    GLTG.AutoJournalNo = 1;
    GLTG.ReadyFlag = 1;
    GLTG.Description = "January accruals and depreciation";
    // Summed from the lines themselves, so the group's totals cannot drift from the amounts
    // written below. The sums start from the zeros of the cleared buffer.
    for (const BatchLine& line : lines)
        (line.side == 'D' ? GLTG.Debits : GLTG.Credits) += amount(line.amount);
    if (int code = groups.insert())
        return code;
    // The lines follow the group because they need its GroupID. It is read from the group's buffer
    // on each pass, so nothing may clear that buffer before the loop ends.
    for (const BatchLine& line : lines)
        if (int code = addBatchLine(session, GLTG.GroupID, line, codId))
            return code;
    return 0;
}

// ---- the equipment batch ------------------------------------------------------------------

struct UsageLine {
    // One use of a unit. detailType decides which fields are filled: Job has job and costCode,
    // Maintenance an account and a category, Equipment also the charged unit, and G/L Account an
    // account alone. The rest are empty.
    std::string_view unit;
    int day; // of January 2027
    // Goes on from where the unit's previous line ended: TR-105 starts at 6120.00, runs 6 units
    // and starts its next line at 6126.00.
    std::string_view startMeter;
    std::string_view units;
    char incomeKind; // 'R' rental, 'I' internal
    // Units times the unit's rate in demoUnits, internal or rental by incomeKind: 8 x 95.00 =
    // 760.00, and 5 x 145.00 = 725.00, which the discount brings to 700.00 in adjustedAmount. The
    // products are typed in, so a changed rate has to be carried over by hand.
    std::string_view grossAmount;
    std::string_view adjustedAmount;
    std::string_view detailType;
    std::string_view account;
    std::string_view job;
    std::string_view costCode; // cost code, cost type and group code run together
    std::string_view category;
    std::string_view chargedUnit;
    std::string_view comments;
    std::string_view location;
};

// A week of use: time on two jobs, a maintenance test run, a haul for another unit and a
// rental to another contractor at a discount.
constexpr UsageLine usageLines[] = {
    {"EX-220", 11, "1842.50", "8", 'I', "760.00", "760.00", "Job", "", "2701", "01-100E", "", "",
     "Footing excavation", "MAPLE"},
    {"TR-105", 12, "6120.00", "6", 'I', "390.00", "390.00", "Job", "", "2702", "01-100E", "", "",
     "Haul fill to gym pad", "RIVER"},
    {"SK-300", 13, "2315.50", "2", 'I', "80.00", "80.00", "Maintenance", "6100", "", "", "REPAIRS",
     "", "Test run after repair", "YARD"},
    {"TR-105", 14, "6126.00", "3", 'I', "195.00", "195.00", "Equipment", "6120", "", "", "HAULING",
     "EX-220", "Move excavator to site", "MAPLE"},
    {"EX-220", 15, "1850.50", "5", 'R', "725.00", "700.00", "G/L Account", "1100", "", "", "", "",
     "Rented to Hollis Grading", "HOLLS"},
};

int fillEquipmentBatch(Session& session)
{
    auto& eqbatch = session.access<EQBATCH>();
    eqbatch.clear();
    eqbatch.rec().BatchID = 1;
    if (int code = eqbatch.insert())
        return code;

    auto& eqlogb = session.access<EQLOGB>();
    auto& EQLB = eqlogb.rec();
    for (const UsageLine& line : usageLines) {
        eqlogb.clear();
        if (int code = eqlogb.primeAutoInc())
            return code;
        EQLB.EquipmentID = line.unit;
        // Refers to the EQBATCH row inserted above.
        EQLB.BatchID = 1;
        EQLB.DATE = makeDate(1, line.day, 2027);
        EQLB.STARTMETER = amount(line.startMeter);
        EQLB.UNITS = amount(line.units);
        // The first line gives 1842.50 + 8 = 1850.50, which is where the same unit's rental on the
        // 15th starts.
        EQLB.ENDMETER = EQLB.STARTMETER + EQLB.UNITS;
        // Stores the letter's character code, 73 for 'I' and 82 for 'R' in ASCII.
        EQLB.IncomeKind = static_cast<std::uint8_t>(line.incomeKind);
        EQLB.GROSSAMOUNT = amount(line.grossAmount);
        EQLB.ADJUSTEDAMOUNT = amount(line.adjustedAmount);
        EQLB.DETAILTYPE = line.detailType;
        EQLB.GLAccount = line.account;
        EQLB.JobID = line.job;
        EQLB.CostCode = line.costCode;
        EQLB.CostCategory = line.category;
        EQLB.ChargeEquipmentID = line.chargedUnit;
        EQLB.COMMENTS = line.comments;
        EQLB.LOCATION = line.location;
        if (int code = eqlogb.insert())
            return code;
    }
    return 0;
}

// ---- balances -----------------------------------------------------------------------------

// The signed activity (debits minus credits) of every account per fiscal period.
using Activity = std::map<std::pair<std::string, int>, Decimal>;

// Goes through the posted journal once and adds up each account and period. The batch tables are
// not read, so the January batch does not show in the balances.
int readActivity(Session& session, Activity& activity)
{
    auto& gltrans = session.access<GLTRANS>();
    auto& GLT = gltrans.rec();
    gltrans.setStored();
    for (;;) {
        const int code = gltrans.tryNext();
        // Running out of rows is the normal end of the loop; other codes are failures for the
        // caller.
        if (code == ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        const Decimal signedAmount = GLT.CreditDebit == "C" ? -GLT.Amount : GLT.Amount;
        // The map starts a new account and period at zero. The account is keyed by str(), and
        // fillBalances must build its lookup key the same way to find it.
        activity[{GLT.AccountNumber.str(), static_cast<int>(GLT.FiscalPeriod.toInt())}] += signedAmount;
    }
}

// Copies a table's rows into memory, in the order of key, or in stored order when key is negative.
// Rows are appended to what the vector holds. The scan is finished on return, so the caller can
// write to tables without disturbing it.
template <class T>
int readAll(Session& session, int key, std::vector<typename T::Record>& rows)
{
    auto& table = session.access<T>();
    if (key < 0)
        table.setStored();
    else
        table.setFirst(key);
    for (;;) {
        const int code = table.tryNext();
        if (code == ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        // Stores a copy, because the next read overwrites the buffer.
        rows.push_back(table.rec());
    }
}

// The highest GLBAL:RecordID, from which new rows count on.
int highestBalanceId(Session& session, std::int32_t& highest)
{
    // On an empty table highest keeps the caller's value, 0 in fillBalances, so the first new row
    // gets id 1. After the opening journal it is 4.
    std::vector<GLBAL::Record> rows;
    if (int code = readAll<GLBAL>(session, -1, rows))
        return code;
    for (const GLBAL::Record& row : rows)
        highest = std::max(highest, row.RecordID);
    return 0;
}

// Sets the row of (account, period), adding it when it is missing.
int storeBalance(Session& session, const std::string& account, int period, const Decimal& balance,
                 const Decimal& running, std::int32_t& lastId)
{
    auto& glbal = session.access<GLBAL>();
    auto& GLBALREC = glbal.rec();
    glbal.clear();
    GLBALREC.AccountNumber = account;
    GLBALREC.FiscalPeriod = static_cast<std::int16_t>(period);
    // Finding the row and not finding it are both normal here and choose between update and
    // insert; other codes are returned.
    const int found = glbal.tryFetch(GLBAL::KeyAccountFP);
    if (found != 0 && found != ErrorCode::RecordNotFound)
        return found;
    // Set after the lookup, which loads a found row's old figures into the same buffer. For
    // account 1000 in period 1, the 48,250.00 from fillOpeningJournal gives way to 48,250.00 -
    // 97,670.50 + 118,500.00 = 69,079.50.
    GLBALREC.Balance = balance;
    GLBALREC.RunningBalance = running;
    if (found == 0)
        return glbal.update();
    // lastId is the caller's variable, so the ids run on from one call to the next.
    GLBALREC.RecordID = ++lastId;
    return glbal.insert();
}

// A balance row for every account and fiscal period, as the postings need them: the period's
// activity from the journal and the running balance up to it.
int fillBalances(Session& session)
{
    // The journal, the chart and the periods are read into memory first, and then a row is stored
    // for each pair of account and period. The 30 accounts of the chart and 14 periods make 420
    // rows, four of which the opening journal had already added.
    Activity activity;
    if (int code = readActivity(session, activity))
        return code;
    std::vector<GLMASTER::Record> accounts;
    if (int code = readAll<GLMASTER>(session, GLMASTER::KeyAccount, accounts))
        return code;
    std::vector<GLFISCAL::Record> periods;
    // The periods must come in ascending order, because the running balance is carried from each
    // one to the next.
    if (int code = readAll<GLFISCAL>(session, GLFISCAL::KeyFiscalPeriodUp, periods))
        return code;
    std::int32_t lastId = 0;
    if (int code = highestBalanceId(session, lastId))
        return code;
    for (const GLMASTER::Record& GLM : accounts) {
        const std::string account = GLM.AccountNumber.str();
        // Declared inside the loop so that each account starts again from zero.
        Decimal running;
        for (const GLFISCAL::Record& GLF : periods) {
            const int period = GLF.FiscalPeriod;
            const auto found = activity.find({account, period});
            // A period without activity still gets its row: the balance is zero and the running
            // balance stays as it was. Account 1000 thus shows 69,079.50 from period 1 through
            // period 14.
            const Decimal balance = found == activity.end() ? Decimal() : found->second;
            running += balance;
            if (int code = storeBalance(session, account, period, balance, running, lastId))
                return code;
        }
    }
    return 0;
}

// ---- the whole -----------------------------------------------------------------------------

int openTables(Session& session)
{
    // The fill steps use these tables without opening them, so a step that brings in a further
    // table needs it added here.
    const TableDef* tables[] = {&SYSTEMS::def(),  &GLMASTER::def(), &GLBAL::def(),    &GLFISCAL::def(),
                                &GLTRANS::def(),  &GLBATCH::def(),  &GLTRANSGROUP::def(),
                                &GLTRANSB::def(), &JCHEADER::def(), &JCCOST::def(),   &JCCOD::def(),
                                &EQHEADER::def(), &EQCOST::def(),   &EQBATCH::def(),  &EQLOGB::def(),
                                &APVENDOR::def(), &APHIST::def(),  &ARCUST::def()};
    for (const TableDef* table : tables)
        if (int code = session.manager(*table).open())
            return code;
    return 0;
}

// The setup record, the first row in stored order.
int readSetup(Session& session)
{
    auto& systems = session.access<SYSTEMS>();
    // Starts ahead of the first row, so next() loads that row into the buffer. With no setup
    // record, the code from next() goes back to the caller and the filling stops.
    systems.setStored();
    return systems.next();
}

} // namespace corlane::host::demoposting

namespace corlane::host {

int addDemoPostingData(data::Session& session)
{
    namespace demo = demoposting;
    // Must come first, as the count of jobs below needs JCHEADER open.
    if (int code = demo::openTables(session))
        return code;
    // A company that has a job is left as it is. The test stands ahead of the first change, so a
    // second call adds no rows twice.
    if (session.access<data::JCHEADER>().records() > 0)
        return 0;
    if (int code = demo::readSetup(session))
        return code;
    // Refers to the SYSTEMS buffer itself. Changes stay in memory until the update at the end, so
    // no step in between may clear that buffer or move to another SYSTEMS row.
    auto& SYS = session.rec<data::SYSTEMS>();
    demo::fillPostingSetup(SYS);
    // Needs the completed setup, because accounts named there are added to the chart too.
    if (int code = demo::fillChartOfAccounts(session, SYS))
        return code;
    std::int32_t codId = 0;
    if (int code = demo::fillJobs(session))
        return code;
    if (int code = demo::fillChangeOrderLine(session, codId))
        return code;
    // Takes its numbers from the setup record and the existing journal, and leaves the new
    // LastJournalNo in SYS.
    if (int code = demo::fillClosingJobJournal(session, SYS))
        return code;
    if (int code = demo::fillEquipment(session))
        return code;
    if (int code = demo::fillVendor(session))
        return code;
    if (int code = demo::fillCustomer(session))
        return code;
    if (int code = demo::fillGeneralJournalBatch(session, codId))
        return code;
    if (int code = demo::fillEquipmentBatch(session))
        return code;
    // Has to follow the chart and the journal steps, whose rows it reads. The fiscal periods must
    // exist before this method is called, as createDemoCompany arranges; without them no balance
    // rows would be made.
    if (int code = demo::fillBalances(session))
        return code;
    // Stores the default accounts, the code lengths and the last journal number together.
    return session.access<data::SYSTEMS>().update();
}

} // namespace corlane::host
