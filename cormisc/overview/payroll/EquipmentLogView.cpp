/*
 * Turns one equipment usage entry into two prompted distribution lines and an employee line for
 * display. The entry's detail type selects a branch, which looks up descriptions by key in the
 * ledger, job or equipment tables. A lookup that finds nothing leaves a blank or a fallback text,
 * so the caller gets a view and no error code. The employee is looked up last, whatever the type.
 */
#include "cormisc/overview/payroll/EquipmentLogView.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace equipment_log_view_detail {

// An id without its trailing blanks, " -  " and the text looked up.
std::string distributionLine(const std::string& id, const std::string& text)
{
    return clip(id) + " -  " + clip(text);
}

// The category's description: from EQCODE, or "Code Not In Dictionary" under the category the
// unit's cost row names.
std::string categoryLine(data::Session& session, const std::string& unit, const std::string& category)
{
    // The cost row is read first, but its category is used only when EQCODE lacks the one asked
    // for. Its key is a single string: the first ten characters of the unit, then the first ten of
    // the category.
    data::Table<data::EQCOST>& costs = readyTable<data::EQCOST>(session);
    costs.clear();
    costs.rec().RecordID = left(unit, 10) + left(category, 10);
    const bool costFound = costs.tryFetch(data::EQCOST::KeyRecordID) == 0;
    data::Table<data::EQCODE>& codes = readyTable<data::EQCODE>(session);
    codes.clear();
    codes.rec().CategoryID = category;
    if (codes.tryFetch(data::EQCODE::KeyCategoryID) == 0)
        return distributionLine(category, codes.rec().DESCRIPTION.str());
    codes.clear();
    // With neither a code nor a cost row the category is blank, and only the separator and the
    // fallback text remain.
    codes.rec().CategoryID = costFound ? costs.rec().CostCategory.str() : std::string();
    return distributionLine(codes.rec().CategoryID.str(), "Code Not In Dictionary");
}

std::string unitDescription(data::Session& session, const std::string& unit)
{
    data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session);
    units.clear();
    units.rec().EQUIPMENTID = unit;
    // A unit that is not on file gives an empty text, so the caller's line ends after the dash.
    return units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0 ? units.rec().DESCRIPTION.str() : std::string();
}

} // namespace equipment_log_view_detail

EquipmentLogView readEquipmentLogView(data::Session& session, const data::EQLOG::Record& entry)
{
    using namespace equipment_log_view_detail;
    // A detail type that matches no branch keeps the default prompts with empty lines.
    EquipmentLogView view;
    const std::string type = clip(entry.DETAILTYPE.str());
    if (type == "G/L Account") {
        data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session);
        accounts.clear();
        accounts.rec().AccountNumber = entry.GLAccount.str();
        const bool found = accounts.tryFetch(data::GLMASTER::KeyAccount) == 0;
        // The whole view is replaced here. The empty third value blanks the second prompt, which
        // would otherwise keep its default.
        view = {"Account:", distributionLine(entry.GLAccount.str(), found ? accounts.rec().Description.str() : ""),
                "", ""};
    } else if (type == "Job") {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
        jobs.clear();
        jobs.rec().JobID = entry.JobID.str();
        const bool jobFound = jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
        data::Table<data::JCCOST>& costs = readyTable<data::JCCOST>(session);
        costs.clear();
        costs.rec().JobID = entry.JobID.str();
        costs.rec().CostCode = left(entry.CostCode.str(), 10);
        // The prefix covers the job and the cost code only, so the description comes from the
        // first row of that pair in key order.
        const bool codeFound = costs.setPrefix(data::JCCOST::KeyJobCodeType, 2) == 0 && costs.tryNext() == 0;
        view = {"Job:", distributionLine(entry.JobID.str(), jobFound ? jobs.rec().JobName.str() : ""), "Cost Code:",
                distributionLine(entry.CostCode.str(), codeFound ? costs.rec().Description.str() : "")};
    } else if (type == "Equipment") {
        // Both lines use the unit the cost was charged to; the maintenance branch uses the entry's
        // own unit instead.
        view = {"Equipment:",
                distributionLine(entry.ChargeEquipmentID.str(), unitDescription(session, entry.ChargeEquipmentID.str())),
                "Category:", categoryLine(session, entry.ChargeEquipmentID.str(), entry.CostCategory.str())};
    } else if (type == "Maintenance") {
        view = {"Category:", categoryLine(session, entry.EquipmentID.str(), entry.CostCategory.str()), "", ""};
    }
    // This must come after the branches, because each of them assigns a new view and would wipe
    // the employee. Id 0 skips the read.
    if (entry.EMPLOYEEID != 0) {
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(entry.EMPLOYEEID);
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            view.employee = "(" + std::to_string(entry.EMPLOYEEID) + ") " + clip(employees.rec().FullName.str());
    }
    return view;
}

} // namespace corlane::cormisc
