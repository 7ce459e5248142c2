/*
 * Decides how one journal line is tied to a job, to equipment or to nothing, and checks the result
 * against the company tables. settleDistribution rewrites the subsidiary fields of the caller's
 * record for the kind in SubsidiaryID; distributionProblem looks up the rows they name. The
 * lookups build their keys from the entry fields, which settling leaves in place for the line's
 * own kind, so the check can run before or after it. A row that rowExists finds stays in the
 * session's table record for the caller to read.
 */
#include "cormisc/utilities/moves/TransactionDistribution.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace corlane::cormisc {

namespace {

// Cuts as well as fills: the result has exactly width characters, so the parts of a joined key
// start at fixed places.
std::string padded(std::string_view text, std::size_t width)
{
    std::string fixed(text.substr(0, width));
    fixed.resize(width, ' ');
    return fixed;
}

void blankFields(std::initializer_list<FixedText*> fields)
{
    for (FixedText* field : fields)
        *field = std::string_view();
}

// The budget row's key: the job (10), the cost code (10) and the type and group (4).
std::string costRowKey(const data::GLTRANS::Record& line, int costCodeLength)
{
    // With a cost code length of 3, job J1 and entry 100C12 give J1 filled to 10 characters, 100
    // filled to 10, then C12. An entry no longer than the code length adds nothing after the code.
    const std::string entry(line.CodeTypeGroup.clip());
    const auto length = static_cast<std::size_t>(costCodeLength);
    const std::string code = entry.substr(0, std::min(length, entry.size()));
    const std::string rest = entry.size() > length ? entry.substr(length, 4) : std::string();
    return padded(line.JobID.clip(), 10) + padded(code, 10) + rest;
}

// A table that cannot be opened counts as a missing row. The record is cleared first, so fill sets
// just the key's fields; after true, employeeMasked and costCodeAccount read the found row from
// the table's record.
template <class T>
bool rowExists(data::Session& session, int key, const std::function<void(typename T::Record&)>& fill)
{
    data::Table<T>& table = session.access<T>();
    if (table.open() != 0)
        return false;
    table.clear();
    fill(table.rec());
    return table.tryFetch(key) == 0;
}

} // namespace

bool subsidiaryKindLocked(const data::GLTRANS::Record& line)
{
    return line.JournalID.clip() == "S/J" || line.JournalID.clip() == "C/R";
}

void settleDistribution(data::GLTRANS::Record& line, int costCodeLength)
{
    const std::string kind(line.SubsidiaryID.clip());
    if (kind == "N") {
        blankFields({&line.SubsidiaryCode, &line.JobID, &line.CodeTypeGroup, &line.CostCode, &line.CostType,
                     &line.GroupCode, &line.EquipmentID, &line.CostCategory});
    } else if (kind == "J") {
        if (!subsidiaryKindLocked(line)) {
            // Entry 100C12 with a length of 3 splits into code 100, type C and group 12; in the
            // subsidiary code they start at characters 11, 21 and 22.
            const std::string entry(line.CodeTypeGroup.clip());
            const auto length = static_cast<std::size_t>(costCodeLength);
            line.CostCode = entry.substr(0, std::min(length, entry.size()));
            // substr throws when its start lies past the end, so the size is tested and a short
            // entry gives a blank type and group.
            line.CostType = entry.size() > length ? entry.substr(length, 1) : std::string();
            line.GroupCode = entry.size() > length + 1 ? entry.substr(length + 1, 3) : std::string();
            line.SubsidiaryCode = padded(line.JobID.clip(), 10) + padded(line.CostCode.clip(), 10) +
                                  padded(line.CostType.clip(), 1) + std::string(line.GroupCode.clip());
        }
        // Runs for a locked line as well: its code fields stay, and just the equipment side is
        // blanked.
        blankFields({&line.EquipmentID, &line.CostCategory});
    } else if (kind == "E") {
        line.SubsidiaryCode = padded(line.EquipmentID.clip(), 10) + std::string(line.CostCategory.clip());
        blankFields({&line.JobID, &line.CodeTypeGroup, &line.CostCode, &line.CostType, &line.GroupCode});
    }
}

// The account is checked first, whatever the kind, and the first failure decides the message. A
// locked job line needs its job on file but not its cost code.
std::optional<std::string> distributionProblem(data::Session& session, const data::GLTRANS::Record& line,
                                               int costCodeLength)
{
    if (!rowExists<data::GLMASTER>(session, data::GLMASTER::KeyAccount,
                                   [&](auto& account) { account.AccountNumber = line.AccountNumber; }))
        return "The account " + std::string(line.AccountNumber.clip()) + " is not on file.";
    const std::string kind(line.SubsidiaryID.clip());
    if (kind == "J") {
        if (!rowExists<data::JCHEADER>(session, data::JCHEADER::KeyJobID, [&](auto& job) { job.JobID = line.JobID; }))
            return "The job " + std::string(line.JobID.clip()) + " is not on file.";
        if (!subsidiaryKindLocked(line) &&
            !rowExists<data::JCCOST>(session, data::JCCOST::KeyRecordID,
                                     [&](auto& cost) { cost.RecordID = costRowKey(line, costCodeLength); }))
            return "The cost code " + std::string(line.CodeTypeGroup.clip()) + " is not on file for job " +
                   std::string(line.JobID.clip()) + ".";
    } else if (kind == "E") {
        if (!rowExists<data::EQHEADER>(session, data::EQHEADER::KeyEquipmentID,
                                       [&](auto& unit) { unit.EQUIPMENTID = line.EquipmentID; }))
            return "The equipment " + std::string(line.EquipmentID.clip()) + " is not on file.";
        if (!rowExists<data::EQCOST>(session, data::EQCOST::KeyRecordID, [&](auto& cost) {
                cost.RecordID = padded(line.EquipmentID.clip(), 10) + std::string(line.CostCategory.clip());
            }))
            return "The cost category " + std::string(line.CostCategory.clip()) + " is not on file for equipment " +
                   std::string(line.EquipmentID.clip()) + ".";
    }
    return std::nullopt;
}

bool employeeMasked(data::Session& session, const data::GLTRANS::Record& line)
{
    if (line.EmployeeID == 0)
        return false;
    // A user record that cannot be read masks the number, as missing payroll access does.
    if (ReadCurrentUser(session) != 0)
        return true;
    const data::USERFILE::Record user = session.access<data::USERFILE>().rec();
    if (user.ViewPayroll == 0)
        return true;
    // The executive flag is read only after the fetch has found the employee's row, since rec()
    // holds that row only then.
    const bool executive = rowExists<data::PREMP>(session, data::PREMP::KeyEmployeeID, [&](auto& employee) {
        employee.EmployeeID = static_cast<std::uint32_t>(line.EmployeeID);
    }) && session.access<data::PREMP>().rec().Executive != 0;
    return executive && !RightWithAccess(user.ViewPayroll, user.PRExecutive);
}

std::string costCodeAccount(data::Session& session, const data::GLTRANS::Record& line, int costCodeLength)
{
    if (!rowExists<data::JCCOST>(session, data::JCCOST::KeyRecordID,
                                 [&](auto& cost) { cost.RecordID = costRowKey(line, costCodeLength); }))
        return {};
    return std::string(session.access<data::JCCOST>().rec().ControlAccount.clip());
}

} // namespace corlane::cormisc
