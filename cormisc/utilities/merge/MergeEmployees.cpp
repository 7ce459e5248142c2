/*
 * Validates a pair of employee numbers, builds a plan of the work and hands it to runMerge, which
 * carries it out. The plan has two halves: the list of tables whose rows merely name an employee
 * and can be re-keyed, and a fold callback for the tables where both employees may hold a row of
 * the same key. The fold goes through employeeTotalsTables, the same list that supplies the record
 * tables and part of the step count, so the three stay in agreement. A false from the fold reports
 * failure to the run. Nothing is written before both employees have been checked.
 */
#include "cormisc/utilities/merge/MergeEmployees.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/CONTACT.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/EXPIRE.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCPIECE.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PHONE.h"
#include "cordata/tables/PRCPRINT.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPDEP.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTIMHDJ.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeEmployeeTotals.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeRun.h"

namespace corlane::cormisc {

namespace {

// Looks the number up by the employee key; a return of 0 from the fetch means the row exists. A
// table that cannot be opened gives the same answer as a missing employee, so the merge is refused
// in both cases.
bool employeeOnFile(data::Session& session, std::int64_t id)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.open() != 0)
        return false;
    employees.clear();
    // The key field is an unsigned 32-bit number while the merge passes ids as 64-bit, hence the
    // narrowing.
    employees.rec().EmployeeID = static_cast<std::uint32_t>(id);
    return employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
}

// The summary tables are combined, one progress step each, and last the employee record takes
// the second's totals and the second record goes.
bool foldSecondEmployee(data::Session& session, std::int64_t first, std::int64_t second,
                        UtilityTransaction& transaction, UtilityProgress& progress)
{
    // The first table that fails ends the loop, so the later ones, the employee record among them,
    // are left untouched and the false travels back through the fold. A step is counted only after
    // a table is finished.
    for (const EmployeeTotalsTable& totals : employeeTotalsTables()) {
        if (!MergeEmployeeTotals(session, totals, first, second, transaction))
            return false;
        progress.step();
    }
    return true;
}

} // namespace

// A table belongs here only if its rows can take the first employee's number without clashing with
// a row already there; tables with one row per employee and state, year or the like go into
// employeeTotalsTables instead. Images and notes use the owned form because their id column is
// shared by other kinds of owner: a row counts as the employee's only with Type "Employee" or
// Filename "PREmp".
const std::vector<MergeReference>& employeeMergeReferences()
{
    // Built on the first call and kept for the life of the program, so the reference returned, and
    // the pointer MergeEmployees takes from it, stay valid.
    static const std::vector<MergeReference> references = {
        mergeReference(data::GLTRANS::def(), {"EmployeeID"}, " Saving GLTrans", true),
        mergeReference(data::PRTRANS::def(), {"EmployeeID"}, " Saving PRTrans", true),
        mergeReference(data::PRDETAIL::def(), {"EmployeeID"}, " Saving PRDetail", true),
        mergeReference(data::ARINVC::def(), {"EmployeeID"}, " Saving ARInvC"),
        mergeReference(data::ARSHIPTO::def(), {"EmployeeID"}, " Saving ARShipTo"),
        mergeReference(data::CONTACT::def(), {"EmployeeID"}, " Saving Contact"),
        mergeReference(data::EQLOG::def(), {"EMPLOYEEID"}, " Saving EQLog"),
        mergeReference(data::EQLOGB::def(), {"EMPLOYEEID"}, " Saving EQLogB"),
        mergeReference(data::EXPIRE::def(), {"EmployeeID"}, " Saving Expire"),
        mergeReference(data::GLBANK::def(), {"EmployeeID"}, " Saving GLBank"),
        mergeReference(data::GLTGRPP::def(), {"EmployeeID"}, " Saving GLTGrpP"),
        mergeReference(data::GLTRANSB::def(), {"EmployeeID"}, " Saving GLTransB"),
        mergeReference(data::GLTRANSGROUP::def(), {"EmployeeID"}, " Saving GLTransGroup"),
        ownedMergeReference(data::IMAGES::def(), "NumericID", "Type", "Employee", false, " Saving Images"),
        mergeReference(data::JCPIECE::def(), {"EmployeeID"}, " Saving JCPiece"),
        ownedMergeReference(data::NOTES::def(), "EntityID", "Filename", "PREmp", true, " Saving Notes"),
        mergeReference(data::PRCPRINT::def(), {"EmployeeID"}, " Saving PRCPrint"),
        mergeReference(data::PRDDEP::def(), {"EmployeeID"}, " Saving PRDDep"),
        mergeReference(data::PREMPDEP::def(), {"EmployeeID"}, " Saving PREmpDep"),
        mergeReference(data::PHONE::def(), {"EmployeeID"}, " Saving Phone"),
        mergeReference(data::PREMPHST::def(), {"EmployeeID"}, " Saving PREmpHst"),
        mergeReference(data::PRHCKDET::def(), {"EmployeeID"}, " Saving PRHCkDet"),
        mergeReference(data::PRMONDED::def(), {"EmployeeID"}, " Saving PRMonDed"),
        mergeReference(data::PRTIMDET::def(), {"EmployeeID"}, " Saving PRTimDet"),
        mergeReference(data::PRTIMHD::def(), {"EmployeeID"}, " Saving PRTimHd"),
        mergeReference(data::PRTIMHDJ::def(), {"EmployeeID"}, " Saving PRTimHdJ"),
        mergeReference(data::PRUNDET::def(), {"EmployeeID"}, " Saving PRUnDet"),
        mergeReference(data::PRUNTRAN::def(), {"EmployeeID"}, " Saving PRUnTran"),
    };
    return references;
}

bool MergeEmployees(data::Session& session, std::int64_t first, std::int64_t second, UtilityProgress& progress)
{
    // The lookup is passed in as a callback because the pair check is shared and does not know in
    // which table an employee is found.
    if (!mergePairAllowed(session, "employee", first, second,
                          [&](std::int64_t id) { return employeeOnFile(session, id); }))
        return false;
    MergeSteps steps;
    steps.references = &employeeMergeReferences();
    // The tables the fold rewrites are not in the reference list, so they are named to the run
    // separately.
    for (const EmployeeTotalsTable& totals : employeeTotalsTables())
        steps.recordTables.push_back(totals.table);
    // One step for each walk that does not count its rows and one for each summary table.
    for (const MergeReference& reference : employeeMergeReferences())
        steps.onceSteps += reference.perRow ? 0 : 1;
    // Each entry of the totals list matches one progress.step() in foldSecondEmployee; with eight
    // summary tables and the employee record that is nine steps. A step added or dropped there has
    // to be matched here.
    steps.onceSteps += static_cast<std::int64_t>(employeeTotalsTables().size());
    // The callback holds references to this function's parameters, which is sound because runMerge
    // is called before the function returns; it must not be stored for later use.
    steps.fold = [&](UtilityTransaction& transaction) {
        return foldSecondEmployee(session, first, second, transaction, progress);
    };
    return runMerge(session, steps, MergeId::ofNumber(first), MergeId::ofNumber(second), progress);
}

} // namespace corlane::cormisc
