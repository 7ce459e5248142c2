// Whether a state withholds income tax, and the employee's tax table of it: Utah tables that
// came without an id are numbered first; an employee's Utah row without a table gets the Utah
// table whose name holds the filing letter; a row whose table is missing or belongs to another
// state gets the state's table with the filing letter in its name (else the state's first
// table), with a warning. The table is left in the PRTAXTBL buffer.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Whether the table's name holds the filing letter, in any case; a blank letter matches none.
bool nameHoldsLetter(const data::PRTAXTBL::Record& table, const FixedText& letter)
{
    return !letter.empty() && upper(table.Name.clip()).find(upper(letter.clip())) != std::string::npos;
}

// Gives every Utah table without an id the next free id. Once every one has its id, the tables
// are not read again while nothing writes them.
void numberUtahTables(PayrollRun& payroll)
{
    UtahTableNumbering& numbering = payroll.UtahTables;
    if (numbering.Numbered && numbering.Stand == payroll.TaxTables.writes.mark(payroll.run.session))
        return;
    numbering.Numbered = false;
    data::Table<data::PRTAXTBL>& tables = payroll.run.session.access<data::PRTAXTBL>();
    tables.clear();
    std::uint16_t next = 1;
    if (tables.last(data::PRTAXTBL::KeyTableID) == 0)
        next = static_cast<std::uint16_t>(tables.rec().TableID + 1);
    tables.clear();
    tables.rec().StateID = "UT";
    if (tables.setPrefix(data::PRTAXTBL::KeyStateID, 1) != 0)
        return;
    bool allNumbered = true;
    int code = 0;
    while ((code = tables.tryNext()) == 0) {
        if (tables.rec().TableID != 0)
            continue;
        tables.rec().TableID = next++;
        if (const int written = tables.tryUpdate()) {
            allNumbered = false;
            logError(payroll.run, "PrTaxTbl Write Error" + std::to_string(written) + ", FindStateTaxTable01",
                     "FindStateTaxTable01");
        }
    }
    numbering.NextTableID = next;
    // A table left without its id (or a walk that broke off) is looked at again next time.
    if (allNumbered && code == data::ErrorCode::RecordNotAvailable) {
        numbering.Numbered = true;
        numbering.Stand = payroll.TaxTables.writes.mark(payroll.run.session);
    }
}

// The state's tables in key order: the first whose name holds the filing letter, else the
// first (`lastMatch`: the last whose name holds it).
std::optional<data::PRTAXTBL::Record> stateTable(PayrollRun& payroll, const FixedText& stateId, bool lastMatch)
{
    data::Table<data::PRTAXTBL>& tables = payroll.run.session.access<data::PRTAXTBL>();
    tables.clear();
    tables.rec().StateID = stateId;
    std::optional<data::PRTAXTBL::Record> first;
    std::optional<data::PRTAXTBL::Record> match;
    if (tables.setPrefix(data::PRTAXTBL::KeyStateID, 1) == 0) {
        while (tables.tryNext() == 0) {
            if (!first)
                first = tables.rec();
            if (nameHoldsLetter(tables.rec(), payroll.tax.FilingLetter) && (lastMatch || !match))
                match = tables.rec();
        }
    }
    return match ? match : first;
}

void assignUtahTable(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    const std::optional<data::PRTAXTBL::Record> table = stateTable(payroll, employeeState.STATEID, true);
    if (!table)
        return;
    employeeState.TableID = static_cast<std::int16_t>(table->TableID);
    if (const int code = session.access<data::PREMPS>().tryUpdate())
        logError(payroll.run, "PREmpS Write Error" + std::to_string(code) + ", FindStateTaxTable02",
                 "FindStateTaxTable02");
}

bool employeeTableOfState(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    data::Table<data::PRTAXTBL>& tables = session.access<data::PRTAXTBL>();
    const auto tableId = static_cast<std::uint16_t>(employeeState.TableID);
    TaxTablesKept& kept = payroll.TaxTables;
    kept.holdFor(session);
    if (const auto found = kept.byId.find(tableId); found != kept.byId.end()) {
        found->second.giveTo(tables);
        return tables.rec().StateID == employeeState.STATEID;
    }
    tables.clear();
    tables.rec().TableID = tableId;
    if (tables.set(data::PRTAXTBL::KeyTableID) != 0 || tables.tryNext() != 0)
        return false;
    if (tables.rec().TableID != tableId)
        return false;
    kept.byId[tableId] = KeptRow<data::PRTAXTBL>::of(tables);
    return tables.rec().StateID == employeeState.STATEID;
}

} // namespace

std::uint8_t FindStateTaxTable(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    payroll.WorkDecimal = Decimal(0);
    payroll.tax.StateTaxApplies = 0;
    if (session.rec<data::PRSTATE>().WithholdsTax != 1)
        return 0;
    payroll.tax.StateTaxApplies = 1;

    numberUtahTables(payroll);
    data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    if (employeeState.STATEID == "UT" && employeeState.TableID == 0)
        assignUtahTable(payroll);
    if (employeeTableOfState(payroll))
        return 0;

    const std::string stateCode = employeeState.STATEID.str();
    const std::optional<data::PRTAXTBL::Record> table = stateTable(payroll, employeeState.STATEID, false);
    if (!table) {
        session.access<data::PRTAXTBL>().clear();
        logError(payroll.run, "ERROR! Missing State Tax Table: " + stateCode, "FindStateTaxTable");
        payroll.tax.StateTaxApplies = 0;
        return 0;
    }
    session.rec<data::PRTAXTBL>() = *table;
    logWarning(payroll.run, "Warning:  " + stateCode + " State Tax Table \"" + clip(left(table->Name.clip(), 30)) +
                                "\" was auto-assigned to Empl#" +
                                std::to_string(session.rec<data::PREMP>().EmployeeID));
    employeeState.TableID = static_cast<std::int16_t>(table->TableID);
    return 0;
}

} // namespace corlane::cormisc::payroll
