// The burden of job-cost lines: Burden collects it per line, AddBurden and AddBurdenContra
// post what was collected after the run's last line.

#include "cormisc/posting/engine/JobCostPrimitives.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <string>

namespace corlane::cormisc {

namespace {


constexpr std::array<std::string_view, 5> BurdenDescriptions{
    "Labor Burden", "Material Burden", "Subcontract Burden", "Equipment Burden", "General Burden"};

// The mode of a burden target: "Distribute" into the cost line itself, "J" a cost code, cost
// type and group of the same job (a cost type letter right after the cost code), "G" a
// general-ledger account.
char modeOfTarget(const FixedText& target, int costCodeDigits)
{
    if (target == "Distribute")
        return 'D';
    const std::string letter = sub(target.padded(), costCodeDigits + 1, 1);
    return inlist(letter, {"L", "M", "S", "E", "G", "B"}) != 0 ? 'J' : 'G';
}

// The part of the type's mode in BurdenModes, decided from its target when not yet decided.
char burdenMode(PostingRun& run, int typeIndex)
{
    if (run.BurdenModes.empty())
        run.BurdenModes = "LMSEG00000";
    std::string modes = run.BurdenModes.padded();
    const std::size_t at = static_cast<std::size_t>(4 + typeIndex);
    char mode = modes[at];
    if (mode != 'D' && mode != 'J' && mode != 'G') {
        const int costCodeDigits = run.session.rec<data::SYSTEMS>().COSTCODEDIGITS;
        mode = modeOfTarget(run.BurdenTargets[static_cast<std::size_t>(typeIndex - 1)], costCodeDigits);
        modes[at] = mode;
        run.BurdenModes = modes;
    }
    return mode;
}

// The account of the burden's job department: `account` with the job's department put into its
// department segment.
String<12> departmentAccount(PostingRun& run, const FixedText& account, const FixedText& department)
{
    run.CurrentAccount = account;
    run.Department = department;
    ApplyDepartmentSegment(run);
    run.AlternateAccount = "";
    return run.CurrentAccount;
}

// AddBurden and AddBurdenContra step 1: the subsidiary and reference fields of the previous
// line go.
void clearSubsidiaryFields(data::GLTRANS::Record& line)
{
    line.GroupID = 0;
    line.AccountNumber = "";
    line.CheckNo = "";
    line.ReferenceCode = "";
    line.SubsidiaryID = "";
    line.SubsidiaryCode = "";
    line.JobID = "";
    line.CodeTypeGroup = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.EquipmentID = "";
    line.CostCategory = "";
    line.SubsidiaryQuantity = Decimal(0);
    line.SubsidiaryUnit = "";
    line.Description = "";
    line.Tax = Decimal(0);
    line.Billed = 0;
    line.VendorID = 0;
    line.EmployeeID = 0;
    line.CustomerID = 0;
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.ReferenceAmount = Decimal(0);
    line.ReferenceNumber = 0;
    line.ReferenceText1 = "";
    line.ReferenceText2 = "";
    line.ReferenceText3 = "";
    line.ReferenceText4 = "";
    line.ReferenceDate = 0;
    line.ReferenceFlag = 0;
    line.ClearedStatus = "N";
}

// AddBurden step 6: dates, period, journal id and record id of a burden line.
void stampBurdenLine(PostingRun& run, data::GLTRANS::Record& line)
{
    data::Globals& globals = run.globals();
    line.TransDate = run.module.EFFECTIVEDATE;
    line.LineNo = line.LineNo + Decimal(1);
    line.PostingDate = run.today();
    line.Posted = 1;
    line.FiscalPeriod = Decimal(run.PostingPeriod);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.PostingTime = run.now();
    switch (globals.POSTTYPE) {
    case PostType::Payroll: line.JournalID = run.EquipmentJournal == 2 ? "E/C" : "P/R"; break;
    case PostType::Equipment: line.JournalID = "E/C"; break;
    case PostType::APInvoices:
    case PostType::APCheckVoid: line.JournalID = "A/P"; break;
    default: break;
    }
    line.RecordID += 1;
}

// Inserts the burden line; a line that was written counts in OutOfBalance and the balances,
// one that was not is logged with `failureTag` and counts nowhere. Answers whether it was
// written.
bool writeBurdenLine(PostingRun& run, std::string_view failureTag)
{
    if (const int code = PostAndCountGLTransLine(run)) {
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", " + std::string(failureTag));
        return false;
    }
    return true;
}

// AddBurden step 4: the job cost line of the entry, whose control account takes the
// general-ledger line. Answers whether the job cost line is in the JCCOST buffer; without it the
// line is a general-ledger line on the account that ValidateAccount falls back to.
bool findJobCostLine(PostingRun& run, const BurdenCostEntry& entry)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const int digits = run.session.rec<data::SYSTEMS>().COSTCODEDIGITS;
    const std::string target = entry.CodeTypeGroup.padded();
    line.JobID = entry.JobID;
    line.CostCode = sub(target, 1, digits);
    line.CostType = sub(target, digits + 1, 1);
    line.GroupCode = sub(target, digits + 2, 3);
    line.SubsidiaryID = "J";
    line.CodeTypeGroup = line.CostCode.str() + line.CostType.padded() + line.GroupCode.padded();
    line.SubsidiaryCode = jobCostRecordId(line.JobID.str(), line.CostCode.str(), line.CostType.str(),
                                          line.GroupCode.str());
    const std::string code = line.SubsidiaryCode.padded();

    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    int read = costs.tryOpen();
    if (read == 0) {
        cost.RecordID = line.SubsidiaryCode;
        read = costs.tryFetch(data::JCCOST::KeyRecordID);
    }
    if (read != 0) {
        logError(run, "JCCost Read Error" + std::to_string(read) + ", AddBurden02 - Subsidiary Code: " + code);
        run.CurrentAccount = "";
        run.AccountLabel = "JCCost Record";
        line.JobID = "";
        line.CostCode = "";
        line.CostType = "";
        line.GroupCode = "";
        line.CodeTypeGroup = "";
        line.SubsidiaryCode = "";
        line.SubsidiaryID = "N";
        return false;
    }
    run.CurrentAccount = cost.ControlAccount;
    run.AccountLabel = "JCC:ControlAccount(" + code + ")";
    return true;
}

// The job cost line in the JCCOST buffer and its job take the burden as cost, once the
// general-ledger line that carries it is written.
void chargeJobCostLine(PostingRun& run, const Decimal& amount)
{
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    cost.CostThisPosting = (cost.CostThisPosting + amount).roundedTo(2);
    cost.CostToDate = (cost.CostToDate + amount).roundedTo(2);
    if (const int written = costs.tryUpdate()) {
        logError(run, "JCCost Write Error" + std::to_string(written) + ", AddBurden03");
        return;
    }
    run.JobCostAmount = amount;
    run.LineHours = 0;
    FillJCHeaderTotals(run);
}

} // namespace

void Burden(PostingRun& run)
{
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const int typeIndex = line.CostType.empty() ? 0 : instring(line.CostType.str(), BurdenCostTypes);
    run.BurdenTypeIndex = static_cast<std::uint8_t>(typeIndex);
    if (typeIndex == 0)
        return;
    const std::size_t type = static_cast<std::size_t>(typeIndex - 1);

    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    int code = jobs.tryOpen();
    if (code == 0) {
        jobs.rec().JobID = line.JobID;
        code = jobs.tryFetch(data::JCHEADER::KeyJobID);
    }
    if (code != 0) {
        logError(run, "JCHeader Read Error" + std::to_string(code) + ", Burden01");
        return;
    }
    const String<5> jobDepartment = jobs.rec().DepartmentID;
    const char mode = burdenMode(run, typeIndex);

    data::JCCOST::Record& cost = run.session.rec<data::JCCOST>();
    const Decimal burden = (Decimal::fromDouble(run.BurdenBaseCost) * cost.BurdenPercent / Decimal(100) +
                            Decimal::fromDouble(run.BurdenBaseUnits) * cost.BurdenRate)
                               .round(Cent);

    const String<3> department = jobDepartment;
    const String<12> contraAccount = departmentAccount(run, run.BurdenContraAccounts[type], jobDepartment);
    auto contra = std::find_if(run.BurdenContraQue.begin(), run.BurdenContraQue.end(), [&](const BurdenContraEntry& e) {
        return e.Department == department && e.Type == typeIndex && e.Account == contraAccount;
    });
    if (contra == run.BurdenContraQue.end())
        run.BurdenContraQue.push_back(
            BurdenContraEntry{contraAccount, static_cast<std::uint8_t>(typeIndex), department, burden});
    else
        contra->Amount = contra->Amount.value() + burden;

    if (mode == 'D') {
        run.BurdenedCost = run.BurdenBaseCost + burden.toDouble();
        cost.BurdenToDate = (cost.BurdenToDate + burden).roundedTo(2);
        return;
    }

    BurdenCostEntry wanted;
    wanted.Type = static_cast<std::uint8_t>(typeIndex);
    wanted.Department = department;
    if (mode == 'G') {
        wanted.Account = departmentAccount(run, run.BurdenTargets[type], jobDepartment);
    } else {
        wanted.JobID = line.JobID;
        wanted.CodeTypeGroup = run.BurdenTargets[type];
    }
    auto found = std::find_if(run.BurdenCostQue.begin(), run.BurdenCostQue.end(), [&](const BurdenCostEntry& e) {
        return e.Type == wanted.Type && e.Department == wanted.Department && e.JobID == wanted.JobID &&
               e.CodeTypeGroup == wanted.CodeTypeGroup && e.Account == wanted.Account;
    });
    if (found == run.BurdenCostQue.end()) {
        wanted.Amount = burden;
        run.BurdenCostQue.push_back(wanted);
    } else {
        found->Amount = found->Amount.value() + burden;
    }
}

void AddBurden(PostingRun& run)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    for (const BurdenCostEntry& entry : run.BurdenCostQue) {
        const Decimal amount = entry.Amount;
        if (amount.abs() < HalfCent)
            continue;
        const std::size_t type = static_cast<std::size_t>(std::clamp<int>(entry.Type, 1, 5) - 1);
        clearSubsidiaryFields(line);
        line.Description = BurdenDescriptions[type];

        bool jobCost = false;
        if (!entry.Account.empty() || entry.CodeTypeGroup.empty()) {
            run.CurrentAccount = entry.Account;
            run.AlternateAccount = run.BurdenTargets[type];
            run.AccountLabel = std::string(BurdenDescriptions[type]) + " Account";
            ValidateAccount(run);
            line.AccountNumber = run.CurrentAccount;
            line.SubsidiaryID = "N";
        } else {
            jobCost = findJobCostLine(run, entry);
            ValidateAccount(run);
            line.AccountNumber = run.CurrentAccount;
        }

        const Decimal rounded = amount.round(Cent);
        line.CreditDebit = amount.isNegative() ? "C" : "D";
        line.Amount = rounded.abs();
        stampBurdenLine(run, line);
        if (writeBurdenLine(run, "AddBurden04") && jobCost)
            chargeJobCostLine(run, amount);
    }
    run.BurdenCostQue.clear();
}

void AddBurdenContra(PostingRun& run)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    for (const BurdenContraEntry& entry : run.BurdenContraQue) {
        const Decimal amount = entry.Amount;
        if (amount.abs() < HalfCent)
            continue;
        const std::size_t type = static_cast<std::size_t>(std::clamp<int>(entry.Type, 1, 5) - 1);
        clearSubsidiaryFields(line);
        line.Description = std::string(BurdenDescriptions[type]) + " Contra";
        run.CurrentAccount = entry.Account;
        run.AlternateAccount = run.BurdenContraAccounts[type];
        run.AccountLabel = "BurdenContra(" + std::string(1, BurdenCostTypes[type]) + ")";
        ValidateAccount(run);
        line.AccountNumber = run.CurrentAccount;
        line.SubsidiaryID = "N";

        // The contra side is opposite to the burden's.
        const Decimal rounded = amount.round(Cent);
        line.CreditDebit = amount.isNegative() ? "D" : "C";
        line.Amount = rounded.abs();
        stampBurdenLine(run, line);
        writeBurdenLine(run, "AddBurdenContra02");
    }
    run.BurdenContraQue.clear();
}

} // namespace corlane::cormisc
