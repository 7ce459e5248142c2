/*
 * Writes fixed asset rows to the equipment table. begin has to run before the rows and finds the
 * highest record id; write then looks up a row's asset id and changes the unit found, skips it, or
 * inserts a new unit under the next number. lastId_ carries that number from row to row, and
 * copyFields serves both the change and the insert.
 */
#include "cormisc/transfer/import/ImportAssets.h"

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportDropListValue.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

using F = ImportField;

constexpr const char* ClassCodeList = "EQH Class Code";
// The first unit of an empty table.
constexpr std::uint32_t FirstUnitId = 100000000;

// The fields a new unit takes whether blank or not, and a merge only when given.
void copyFields(data::EQHEADER::Record& unit, const ImportRow& row, bool merging)
{
    const auto given = [&](F field) { return !merging || !row.isBlank(field); };
    if (given(F::IQDESCRIPTION))
        unit.DESCRIPTION = row.text(F::IQDESCRIPTION);
    // For a new unit, write sets the class code itself before the call.
    if (merging && given(F::IQCLASSCODE))
        unit.CLASSCODE = row.text(F::IQCLASSCODE);
    if (given(F::IQPURCHASEDATE))
        unit.PURCHASEDATE = row.date(F::IQPURCHASEDATE);
    if (given(F::IQPURCHASEVALUE))
        unit.PurchaseValue = row.amount(F::IQPURCHASEVALUE);
    if (given(F::IQDATESOLD))
        unit.DateSold = row.date(F::IQDATESOLD);
    if (given(F::IQSALEVALUE))
        unit.SaleValue = row.amount(F::IQSALEVALUE);
    if (given(F::IQSALVAGEVALUE))
        unit.SalvageValue = row.amount(F::IQSALVAGEVALUE);
    if (given(F::IQDEPMONTHS))
        unit.DepreciationMonths = static_cast<std::int16_t>(row.whole(F::IQDEPMONTHS));
    if (given(F::IQASSETACCOUNT))
        unit.AssetAccount = row.text(F::IQASSETACCOUNT);
    if (given(F::IQDEPACCOUNT))
        unit.DepreciationAccount = row.text(F::IQDEPACCOUNT);
    if (given(F::IQYEAR))
        unit.Year = static_cast<std::int16_t>(row.whole(F::IQYEAR));
    if (given(F::IQMAKE))
        unit.Make = row.text(F::IQMAKE);
    if (given(F::IQMODEL))
        unit.Model = row.text(F::IQMODEL);
    if (given(F::IQVIN))
        unit.VIN = row.text(F::IQVIN);
}

} // namespace

// "42" becomes "0000000042", so that numbers sort by value when compared as text. More than ten
// digits, or any other character, leaves the id as it is apart from trailing blanks.
std::string equipmentSortId(const std::string& id)
{
    const std::string clipped = clip(id);
    if (clipped.empty() || clipped.size() > 10 || clipped.find_first_not_of("0123456789") != std::string::npos)
        return clipped;
    return std::string(10 - clipped.size(), '0') + clipped;
}

bool ImportAssets::begin(ImportRun& run)
{
    data::Table<data::EQHEADER>& units = run.session().access<data::EQHEADER>();
    const int read = units.last(data::EQHEADER::KeyRecordID);
    // Result 33 is taken as an empty table; other nonzero results end the import here, since new
    // units could not be numbered.
    if (read != 0 && read != 33) {
        run.noteStop("the equipment's record ids cannot be read: " + clip(run.session().errorText()));
        return false;
    }
    // One less than the first id, because write adds one: the first unit of an empty table gets
    // 100000000.
    lastId_ = read == 0 ? units.rec().RecordID : FirstUnitId - 1;
    return true;
}

RowOutcome ImportAssets::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    const std::string& id = row.text(F::IQASSETID);
    units.clear();
    units.rec().EQUIPMENTID = id;
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0) {
        // Without merging, a unit already there is left as it is.
        if (!run.source().merge)
            return RowOutcome::Skipped;
        copyFields(units.rec(), row, true);
        if (units.tryUpdate() != 0) {
            run.reportFailure(" Changing EQHeader");
            return RowOutcome::Failed;
        }
        return RowOutcome::Written;
    }
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    // The lookup left its key in the buffer; a new unit starts from cleared fields.
    units.clear();
    data::EQHEADER::Record& unit = units.rec();
    unit.RecordID = lastId_ + 1;
    unit.Unit = 1;
    unit.InternalIncomeControl = sub(company.EquipmentInternalIncome.str(), 1, 10);
    unit.RentalIncomeControl = sub(company.EquipmentRentalIncome.str(), 1, 10);
    unit.EQUIPMENTID = id;
    unit.CLASSCODE = row.text(F::IQCLASSCODE);
    copyFields(unit, row, false);
    unit.SortID = equipmentSortId(id);
    if (units.tryInsert() != 0) {
        run.reportFailure(" Inserting EQHeader");
        return RowOutcome::Failed;
    }
    // Counted after the insert succeeds, so a failed row does not use up a number.
    ++lastId_;
    // This comes after the insert, so a class code joins the list once its unit has been stored.
    if (!row.isBlank(F::IQCLASSCODE) && !addImportDropListValue(run, ClassCodeList, row.text(F::IQCLASSCODE)))
        return RowOutcome::Stop;
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
