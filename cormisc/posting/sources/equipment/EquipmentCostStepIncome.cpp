// The income of EQPost: gathered per kind of income, department and unit while the rows are
// posted, written after them as one line per unit and entry on the unit's income account.

#include "cormisc/posting/sources/equipment/EQPost.h"

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

void EquipmentCostStep::addIncome(IncomeKind kind, const Decimal& income, const Decimal& units)
{
    const String<10> equipmentId = run_.session.rec<data::EQLOG>().EquipmentID;
    const auto found = std::find_if(incomeQueue_.begin(), incomeQueue_.end(), [&](const IncomeEntry& entry) {
        return entry.kind == kind && entry.department == department_ && entry.equipmentId == equipmentId;
    });
    if (found == incomeQueue_.end()) {
        incomeQueue_.push_back({kind, department_, equipmentId, income, units});
        return;
    }
    found->income += income;
    found->units += units;
}

// Step 4: the units in stored order, each with its entries in the order they were made.
void EquipmentCostStep::writeIncomeLines()
{
    data::Table<data::EQHEADER>& units = run_.session.access<data::EQHEADER>();
    if (units.setStored() != 0)
        return;
    while (units.tryNext() == 0) {
        const String<10> equipmentId = units.rec().EQUIPMENTID;
        for (const IncomeEntry& entry : incomeQueue_)
            if (entry.equipmentId == equipmentId && !entry.income.isZero())
                writeIncomeLine(entry);
    }
}

// One income line: a credit for income above 0, a debit below, on the unit's rental or internal
// income account with the entry's department.
void EquipmentCostStep::writeIncomeLine(const IncomeEntry& entry)
{
    const data::EQHEADER::Record& unit = run_.session.rec<data::EQHEADER>();
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    data::Globals& globals = run_.globals();
    const bool rental = entry.kind == IncomeKind::Rental;
    const std::string category = rental ? ".R" : ".I";

    line.CreditDebit = entry.income.isNegative() ? "D" : "C";
    line.Amount = entry.income.abs();
    run_.CurrentAccount = rental ? unit.RentalIncomeControl : unit.InternalIncomeControl;
    run_.AccountLabel = rental ? "EQH:RentalIncomeControl" : "EQH:InternalIncomeControl";
    run_.Department = entry.department;
    ApplyDepartmentSegment(run_);
    ValidateAccount(run_);
    line.AccountNumber = run_.CurrentAccount;

    line.SubsidiaryID = "E";
    line.SubsidiaryType = "Equipment";
    line.EquipmentID = entry.equipmentId;
    line.SubsidiaryCode = entry.equipmentId.padded() + category;
    line.CostCategory = category;
    line.Description = "Use Log (" + entry.equipmentId.str() + ")";
    line.SubsidiaryQuantity = entry.units.abs();
    line.SubsidiaryUnit = "";
    line.JobID = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.CodeTypeGroup = "";
    line.ChangeOrder = "";
    line.CODID = 0;
    line.EmployeeID = 0;
    line.CheckNo = "";
    line.ClearedStatus = "N";
    line.Posted = 1;
    line.JournalID = "E/C";
    line.FiscalPeriod = Decimal(run_.PostingPeriod);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.TransDate = run_.module.EFFECTIVEDATE;
    line.PostingDate = run_.today();
    line.PostingTime = run_.now();
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    line.RecordID += 1;
    insertLine(rental ? "EQPost09" : "EQPost10");
}

} // namespace corlane::cormisc
