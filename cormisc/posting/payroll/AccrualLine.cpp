// Writing one employer accrual line: its account or its job charge, its burden and the line.

#include "cormisc/posting/payroll/AccrualLine.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The job charge a cost-code setting names: its first COSTCODEDIGITS characters (leading blanks
// dropped) are the cost code, the next one the cost type, the next three the group code.
struct AccrualJobCharge {
    std::string costCode;
    std::string costType;
    std::string groupCode;
};

AccrualJobCharge accrualJobCharge(std::string_view setting, int costCodeDigits)
{
    std::string text(setting);
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return {clip(sub(text, 1, costCodeDigits)), clip(sub(text, costCodeDigits + 1, 1)),
            clip(sub(text, costCodeDigits + 2, 3))};
}

std::string clippedErrorText(int code) { return clip(data::errorText(code)); }

// The references of the pay lines before it that an accrual line does not carry.
void clearPayLineReferences(data::GLTRANS::Record& line)
{
    line.ChangeOrder = "";
    line.CODID = 0;
    line.EquipmentID = "";
    line.CostCategory = "";
    line.SubsidiaryQuantity = Decimal(0);
    line.SubsidiaryUnit = "";
    line.SubsidiaryType = "";
    line.ReferenceCode = "";
    line.VendorID = 0;
    line.CustomerID = 0;
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.APDetailID = 0;
    line.OvertimeHours = Decimal(0);
    line.PremiumHours = Decimal(0);
    line.OvertimeAmount = Decimal(0);
    line.PremiumAmount = Decimal(0);
    line.Department = "";
    line.PRTransIID = 0;
}

void clearJobCharge(data::GLTRANS::Record& line)
{
    line.JobID = "";
    line.CostCode = "";
    line.CostType = "";
    line.SubsidiaryCode = "";
    line.CodeTypeGroup = "";
}

// Adds the line in the buffer with `amount` on its side. A line that cannot be added is logged
// and counts neither in the run's balance nor in the period balances.
void addAccrualLine(PayrollRun& pay, const AccrualLineKind& kind, const Decimal& amount)
{
    PostingRun& run = pay.run;
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.FiscalPeriod = run.PostingPeriod;
    line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    line.JournalID = "P/R";
    line.TransDate = run.module.EFFECTIVEDATE;
    line.Posted = 1;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.UserID = run.globals().USERID;
    line.EmployeeID = 0;
    line.ClearedStatus = "N";
    clearPayLineReferences(line);
    setGLLineAmount(pay, amount);
    line.LineNo = Decimal(line.LineNo) + 1;
    line.RecordID = line.RecordID + 1;
    run.JournalLineNo = line.LineNo;
    if (const int code = PostAndCountGLTransLine(run))
        logError(run, clippedErrorText(code) + " - Add GLTrans, " + kind.addTag, kind.addTag);
}

// A job line whose charge failed: the Missing Accounts account takes it without a subsidiary;
// its group code and description stay.
void sendAccrualToMissingAccounts(PayrollRun& pay, const std::string& message, const std::string& tag)
{
    data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    line.AccountNumber = pay.run.session.rec<data::SYSTEMS>().MissingAccounts;
    line.SubsidiaryID = "N";
    logError(pay.run, message, tag);
    clearJobCharge(line);
}

// The cost line found: it takes the amount, its burden (when it bears burden) gives the
// amount the journal line posts; the job's totals follow a cost line that was written.
Decimal chargeCostLine(PayrollRun& pay, const AccrualLineKind& kind, const Decimal& amount)
{
    PostingRun& run = pay.run;
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.AccountNumber = cost.ControlAccount;
    cost.CostThisPosting = Decimal(cost.CostThisPosting) + amount;
    cost.CostToDate = Decimal(cost.CostToDate) + amount;

    // The burden is worked out before the cost line is written, so that a burden the cost line
    // carries itself is written with it.
    run.BurdenBaseCost = amount.toDouble();
    run.BurdenBaseUnits = 0;
    run.BurdenedCost = run.BurdenBaseCost;
    if (!Decimal(cost.BurdenPercent).isZero() || !Decimal(cost.BurdenRate).isZero())
        Burden(run);
    const Decimal posted = Decimal::fromDouble(run.BurdenedCost, 2);

    if (const int code = costs.tryUpdate()) {
        logError(run, clippedErrorText(code) + " - Write JCCost, " + kind.writeTag + ":" + line.SubsidiaryCode.str(),
                 kind.writeTag);
        return posted;
    }
    run.JobCostAmount = amount;
    run.LineHours = 0;
    FillJCHeaderTotals(run);
    return posted;
}

} // namespace

void writeAccrualAccountLine(PayrollRun& pay, const AccrualLineKind& kind, std::string_view department,
                             const Decimal& amount)
{
    PostingRun& run = pay.run;
    run.Department = department;
    run.CurrentAccount = kind.setting;
    run.AccountLabel = kind.settingName;
    run.AlternateAccount = "";
    run.AccountReference = "";
    ApplyDepartmentSegment(run);
    ValidateAccount(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.AccountNumber = run.CurrentAccount;
    line.SubsidiaryID = "N";
    clearJobCharge(line);
    line.GroupCode = ""; // a job line before it leaves its group code in the buffer
    line.Description = kind.accountText;
    addAccrualLine(pay, kind, amount);
}

void writeAccrualJobLine(PayrollRun& pay, const AccrualLineKind& kind, std::string_view job, const Decimal& amount)
{
    PostingRun& run = pay.run;
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    const AccrualJobCharge charge = accrualJobCharge(kind.setting, setup.COSTCODEDIGITS);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.SubsidiaryID = "J";
    line.JobID = job;
    line.CostCode = charge.costCode;
    line.CostType = charge.costType;
    line.GroupCode = charge.groupCode;
    line.SubsidiaryCode = jobCostRecordId(job, charge.costCode, charge.costType, charge.groupCode);
    line.CodeTypeGroup = charge.costCode + String<1>(charge.costType).padded() + String<3>(charge.groupCode).padded();
    line.Description = "JOB: (" + clip(job) + kind.jobText;

    const std::string missing = setup.MissingAccounts.str();
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    int code = costs.tryOpen();
    if (code == 0) {
        costs.clear();
        costs.rec().RecordID = line.SubsidiaryCode;
        code = costs.tryFetch(data::JCCOST::KeyRecordID);
    }
    if (code != 0) {
        sendAccrualToMissingAccounts(pay, clippedErrorText(code) + kind.costCodeText + line.SubsidiaryCode.str() +
                                       " Used: " + missing,
                              kind.costCodeTag);
        addAccrualLine(pay, kind, amount);
        return;
    }
    const String<12> controlAccount = costs.rec().ControlAccount;
    if (const int read = FindAccount(run, controlAccount)) {
        sendAccrualToMissingAccounts(pay, clippedErrorText(read) + kind.missingText + controlAccount.str() + " Used: " +
                                       missing,
                              kind.missingTag);
        addAccrualLine(pay, kind, amount);
        return;
    }
    addAccrualLine(pay, kind, chargeCostLine(pay, kind, amount));
}

} // namespace corlane::cormisc::payroll
