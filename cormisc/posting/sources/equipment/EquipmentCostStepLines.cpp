// One usage-log row of EQPost: its cost line, what it charges (a job's cost line with its change
// order and burden, a unit's cost category, or a plain account), the row marked posted, and the
// used unit's income, units, meter and location.

#include "cormisc/posting/sources/equipment/EQPost.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/EquipmentTotals.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t EquipmentRowPosted = 1;
constexpr std::uint8_t EquipmentRentalUse = 'R';

// A credit for an amount below 0, else a debit; the line's amount is never negative.
void takeEquipmentLineSide(data::GLTRANS::Record& line, const Decimal& amount)
{
    line.CreditDebit = amount.isNegative() ? "C" : "D";
    line.Amount = amount.abs();
}

// The subsidiary fields of a cost line: each row's line starts without those of the row before.
void clearEquipmentLineSubsidiary(data::GLTRANS::Record& line)
{
    line.SubsidiaryID = "";
    line.SubsidiaryCode = "";
    line.SubsidiaryType = "";
    line.SubsidiaryUnit = "";
    line.EquipmentID = "";
    line.JobID = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.CodeTypeGroup = "";
}

} // namespace

void EquipmentCostStep::postRow(std::int32_t logId)
{
    data::Table<data::EQLOG>& log = run_.session.access<data::EQLOG>();
    data::EQLOG::Record& row = log.rec();
    log.clear();
    row.LOGID = logId;
    if (const int code = log.tryFetch(data::EQLOG::KeyLOGID)) {
        // The row stays waiting for the next posting.
        logError(run_, "EQLog Read Error" + std::to_string(code) + ", EQPost LOGID=" + std::to_string(logId), "EQPost");
        return;
    }
    startLine();
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    const std::string detailType = row.DETAILTYPE.str();
    if (detailType == "Job") {
        chargeJob();
    } else if (detailType == "Maintenance") {
        chargeEquipmentCost(row.EquipmentID, "EQPost04", "EQPost05");
    } else if (detailType == "Equipment") {
        // The cost goes to the charged unit; the line names the unit that was used.
        chargeEquipmentCost(row.ChargeEquipmentID, "EQPost14", "EQPost15");
    } else {
        line.SubsidiaryID = "N";
        line.SubsidiaryCode = "";
        line.SubsidiaryType = detailType;
    }
    if (line.AccountNumber.empty())
        takeLogAccount();
    markLogRowPosted();
    writeCostLine();
    creditUsedUnit();
    showRowProgress();
}

// Step 3.1.
void EquipmentCostStep::startLine()
{
    data::EQLOG::Record& row = run_.session.rec<data::EQLOG>();
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    row.JournalNumber = line.JournalNo;
    department_ = "";
    signedAmount_ = row.ADJUSTEDAMOUNT;
    takeEquipmentLineSide(line, signedAmount_);
    line.AccountNumber = "";
    line.ChangeOrder = "";
    line.CODID = 0;
    clearEquipmentLineSubsidiary(line);
}

// A "Job" row: the job's cost line of the row's cost code, type and group.
void EquipmentCostStep::chargeJob()
{
    data::Session& session = run_.session;
    const data::EQLOG::Record& row = session.rec<data::EQLOG>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    const int digits = setup.COSTCODEDIGITS;
    const std::string costCodeText = row.CostCode.padded();
    line.SubsidiaryCode = jobCostRecordId(row.JobID.str(), sub(costCodeText, 1, digits),
                                          sub(costCodeText, digits + 1, 1), sub(costCodeText, digits + 2, 3));
    const std::string code = line.SubsidiaryCode.padded();
    line.JobID = sub(code, 1, 10);
    line.CostCode = sub(code, 11, 10);
    line.CostType = sub(code, 21, 1);
    line.GroupCode = sub(code, 22, 3);
    line.SubsidiaryType = "Job";
    line.CodeTypeGroup = line.CostCode.str() + line.CostType.padded() + line.GroupCode.padded();

    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = line.SubsidiaryCode;
    if (const int read = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        // Posted all the same, as a plain line on the Missing Accounts account; no job total moves.
        logError(run_, "JCCost Read Error" + std::to_string(read) + ", EQPost03 Missing:" + code +
                           " Used:" + setup.MissingAccounts.str(),
                 "EQPost03");
        clearEquipmentLineSubsidiary(line);
        line.SubsidiaryID = "N";
        line.SubsidiaryType = "Job";
        line.AccountNumber = setup.MissingAccounts;
        return;
    }
    chargeJobCostLine();
}

// The cost line found: its account, burden, units and cost, change order and the job's totals.
void EquipmentCostStep::chargeJobCostLine()
{
    data::Session& session = run_.session;
    const data::EQLOG::Record& row = session.rec<data::EQLOG>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();

    CheckJob(run_);
    line.SubsidiaryID = "J";
    line.SubsidiaryCode = cost.RecordID;
    line.SubsidiaryUnit = cost.UnitName;
    // CheckJob leaves the job's row in the buffer, or the next job's when it is missing.
    const data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
    department_ = job.JobID == line.JobID ? job.DepartmentID : String<5>();
    run_.CurrentAccount = cost.ControlAccount;
    run_.Department = department_;
    ApplyDepartmentSegment(run_);
    run_.AccountLabel = line.JobID.str() + " " + line.CodeTypeGroup.str() + " JCC:ControlAccount";
    run_.AccountReference = "JCH:JobID=" + line.JobID.str();
    ValidateAccount(run_);
    line.AccountNumber = run_.CurrentAccount;

    if (!cost.BurdenPercent.isZero() || !cost.BurdenRate.isZero()) {
        run_.BurdenBaseUnits = row.UNITS.toDouble();
        run_.BurdenBaseCost = signedAmount_.toDouble();
        run_.BurdenedCost = run_.BurdenBaseCost;
        Burden(run_);
        // A burden charged to the line itself comes back in BurdenedCost.
        if (run_.BurdenedCost != run_.BurdenBaseCost)
            signedAmount_ = Decimal::fromDouble(run_.BurdenedCost, 2);
        takeEquipmentLineSide(line, signedAmount_);
    }
    const Decimal units = row.UNITS;
    cost.UnitsThisPosting = Decimal(cost.UnitsThisPosting) + units;
    cost.UnitsToDate = Decimal(cost.UnitsToDate) + units;
    cost.CostThisPosting = Decimal(cost.CostThisPosting) + signedAmount_;
    cost.CostToDate = Decimal(cost.CostToDate) + signedAmount_;
    if (row.CODID != 0)
        chargeChangeOrder(units);

    if (const int code = costs.tryUpdate()) {
        logError(run_, "JCCost Write Error" + std::to_string(code) + ", EQPost16", "EQPost16");
        return;
    }
    run_.JobCostAmount = signedAmount_;
    run_.LineHours = 0;
    FillJCHeaderTotals(run_);
}

// The change-order line of the row; the cost line's change-order totals and the journal line's
// change order follow only a change-order line that was written.
void EquipmentCostStep::chargeChangeOrder(const Decimal& units)
{
    data::Session& session = run_.session;
    const data::EQLOG::Record& row = session.rec<data::EQLOG>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    data::JCCOST::Record& cost = session.rec<data::JCCOST>();
    data::Table<data::JCCOD>& changeOrders = session.access<data::JCCOD>();
    data::JCCOD::Record& changeOrder = changeOrders.rec();
    const std::string which = ", JCCOD:CODID=" + std::to_string(row.CODID) + " " + row.ChangeOrder.padded();
    changeOrders.clear();
    changeOrder.CODID = row.CODID;
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(run_, "JCCOD Read Error" + std::to_string(code) + which + " - EQPost16-1", "EQPost16-1");
        return;
    }
    changeOrder.CostToDate = Decimal(changeOrder.CostToDate) + signedAmount_;
    changeOrder.UnitsToDate = Decimal(changeOrder.UnitsToDate) + units;
    if (const int code = changeOrders.tryUpdate()) {
        logError(run_, "JCCOD Write Error" + std::to_string(code) + which + " - EQPost16-2", "EQPost16-2");
        return;
    }
    cost.COCostToDate = Decimal(cost.COCostToDate) + signedAmount_;
    cost.COUnitsToDate = Decimal(cost.COUnitsToDate) + units;
    line.ChangeOrder = changeOrder.CHANGEORDERID;
    line.CODID = changeOrder.CODID;
}

// A "Maintenance" or "Equipment" row: the cost category of `equipmentId` takes the units and the
// amount.
void EquipmentCostStep::chargeEquipmentCost(std::string_view equipmentId, std::string_view readTag,
                                               std::string_view writeTag)
{
    data::Session& session = run_.session;
    const data::EQLOG::Record& row = session.rec<data::EQLOG>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    line.SubsidiaryID = "E";
    line.EquipmentID = row.EquipmentID;
    line.SubsidiaryCode = String<10>(equipmentId).padded() + row.CostCategory.str();
    line.SubsidiaryType = "Equipment";
    const std::string code = line.SubsidiaryCode.padded();

    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    data::EQCOST::Record& cost = costs.rec();
    costs.clear();
    cost.RecordID = sub(code, 1, 20);
    if (const int read = costs.tryFetch(data::EQCOST::KeyRecordID)) {
        logError(run_, "EQCost Read Error" + std::to_string(read) + " - GLT:SubsidiaryCode=" + line.SubsidiaryCode.str() +
                           ", " + std::string(readTag),
                 readTag);
        return;
    }
    const Decimal units = row.UNITS;
    const Decimal amount = row.ADJUSTEDAMOUNT;
    addEquipmentCost(cost, amount, units);
    if (const int written = costs.tryUpdate()) {
        // The two steps word their failure differently.
        const std::string message = writeTag == "EQPost05"
                                        ? " - GLT:SubsidiaryCode=" + code + ", EQPost05"
                                        : ", GLT:SubsidiaryCode=" + code + " - EQPost15";
        logError(run_, "EQCost Write Error" + std::to_string(written) + message, writeTag);
    }
}

// Step 3.3: a line still without account takes the row's account.
void EquipmentCostStep::takeLogAccount()
{
    const data::EQLOG::Record& row = run_.session.rec<data::EQLOG>();
    run_.CurrentAccount = row.GLAccount;
    run_.AccountLabel = row.EquipmentID.str() + " EQL:GLAccount";
    ValidateAccount(run_);
    run_.session.rec<data::GLTRANS>().AccountNumber = run_.CurrentAccount;
}

// Step 3.4.
void EquipmentCostStep::markLogRowPosted()
{
    data::Table<data::EQLOG>& log = run_.session.access<data::EQLOG>();
    log.rec().GLAccount = run_.session.rec<data::GLTRANS>().AccountNumber;
    log.rec().Posted = EquipmentRowPosted;
    if (const int code = log.tryUpdate())
        logError(run_, "EQLog Write Error" + std::to_string(code) + ", EQPost02", "EQPost02");
}

// Step 3.5: the cost line, over the line before.
void EquipmentCostStep::writeCostLine()
{
    const data::EQLOG::Record& row = run_.session.rec<data::EQLOG>();
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    data::Globals& globals = run_.globals();
    line.Description = "Use Log (" + row.EquipmentID.str() + ")";
    line.SubsidiaryQuantity = row.UNITS.abs();
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    line.RecordID += 1;
    line.EmployeeID = row.EMPLOYEEID;
    line.JournalID = "E/C";
    line.FiscalPeriod = Decimal(run_.PostingPeriod);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.Posted = 1;
    line.CheckNo = "";
    line.TransDate = row.DATE;
    line.PostingDate = run_.today();
    line.PostingTime = run_.now();
    line.UserID = globals.USERID;
    line.CostCategory = row.CostCategory;
    line.ClearedStatus = "N";
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    insertLine("EQPost06");
    line.CODID = 0;
    line.ChangeOrder = "";
}

// Step 3.6: the used unit earns the row's income and units; its meter and location follow the row.
void EquipmentCostStep::creditUsedUnit()
{
    const data::EQLOG::Record& row = run_.session.rec<data::EQLOG>();
    data::Table<data::EQHEADER>& units = run_.session.access<data::EQHEADER>();
    data::EQHEADER::Record& unit = units.rec();
    units.clear();
    unit.EQUIPMENTID = row.EquipmentID;
    if (const int code = units.tryFetch(data::EQHEADER::KeyEquipmentID)) {
        logError(run_, "EQHeader Read Error" + std::to_string(code) + ", EQPost07 EQL:EquipmentID=" + row.EquipmentID.str(),
                 "EQPost07");
        return;
    }
    const Decimal income = row.ADJUSTEDAMOUNT;
    const Decimal used = row.UNITS;
    if (row.IncomeKind == EquipmentRentalUse) {
        addRentalIncome(unit, income, used);
        addIncome(IncomeKind::Rental, income, used);
    } else {
        addInternalIncome(unit, income, used);
        addIncome(IncomeKind::Internal, income, used);
    }
    unit.CURRENTMETER = row.ENDMETER;
    if (!row.LOCATION.empty())
        unit.LOCATION = row.LOCATION;
    if (const int code = units.tryUpdate())
        logError(run_, "EQHeader Write Error" + std::to_string(code) + ", EQPost08", "EQPost08");
}

// Step 3.7: the progress texts of the row, its amount in 9 positions.
void EquipmentCostStep::showRowProgress()
{
    const data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    PostingModule& module = run_.module;
    module.POSTINGMESSAGE1 = "GLTrans: " + std::to_string(line.RecordID) + " Account#" + line.AccountNumber.str();
    module.POSTINGMESSAGE2 = "Amount=" + format(Decimal(line.Amount), "@N9.2") + "  Date: " +
                             format(Decimal(line.TransDate), "@D1");
    module.POSTINGMESSAGE3 = line.Description;
    module.PERCENTCOMPLETE = Decimal::fromDouble(module.PERCENTCOMPLETE.value().toDouble() + progressStep_, 2);
    run_.redisplay();
}

} // namespace corlane::cormisc
