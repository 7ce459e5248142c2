/*
 * Collects everything a statement is built from into one StatementSources: options, period, lines
 * with their members, account descriptions, balances and departments. readStatementSources runs
 * the readers in a fixed order and stops at the first error code. The readers walk a table through
 * the session's record buffer, which each step overwrites, so they copy out what they keep.
 * Reaching the end of a table counts as success.
 */
#include "cormisc/overview/statements/StatementSources.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLDEPMEM.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <array>
#include <unordered_set>

namespace corlane::cormisc {

namespace statement_sources_detail {

// The loops below end on whatever code the last step gave. Running out of rows is the normal end
// and becomes 0, while a real read error is passed on.
int endOfStatementRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

template <class T>
data::Table<T>& openedStatementTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen(); // a table that cannot be opened answers its error at the first read
    return table;
}

// Walks all of GLGROUP in sort order, which is also the order the lines keep in sources.lines.
int readLines(data::Session& session, std::uint32_t statementId, StatementSources& sources)
{
    data::View view(session, data::GLGROUP::def());
    view.setOrder(data::GLGROUP::KeySortID);
    const data::GLGROUP::Record& line = session.rec<data::GLGROUP>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        // Stored before the statement number is tested, so descriptions are on hand for lines of
        // other statements as well.
        sources.lineDescriptions[line.GroupID] = clip(line.Description.str());
        if (line.StatementID != statementId)
            continue;
        StatementLine read;
        read.groupId = line.GroupID;
        read.description = clip(line.Description.str());
        read.creditDebit = line.CreditDebit.str();
        read.indent = line.Indent;
        read.statementStart = line.StatementStart;
        // Types are put in capitals and trimmed here, so later comparisons with codes such as "SA"
        // can be exact.
        read.type = upper(clip(line.Type.str()));
        read.headingType = upper(clip(line.HeadingType.str()));
        read.account = clip(line.AccountNumber.str());
        read.department = clip(line.Department.str());
        read.everyDepartment = line.EveryDepartment;
        sources.lines.push_back(std::move(read));
    }
    view.close();
    return endOfStatementRead(code);
}

// Attaches members to the lines already read, so readLines has to run first. Two passes fill two
// lists: GLGRPMEM gives the general members, GLDEPMEM those by department.
int readMembers(data::Session& session, StatementSources& sources)
{
    // The map points into sources.lines, so no line may be added while it is in use: growing the
    // vector would leave the pointers dangling. If a group number occurs twice, emplace keeps the
    // first line.
    std::unordered_map<std::uint16_t, StatementLine*> byGroup;
    for (StatementLine& line : sources.lines)
        byGroup.emplace(line.groupId, &line);

    data::View members(session, data::GLGRPMEM::def());
    members.setOrder(data::GLGRPMEM::KeyGroupID);
    const data::GLGRPMEM::Record& member = session.rec<data::GLGRPMEM>();
    int code = members.open();
    while (code == 0 && (code = members.next()) == 0) {
        // Groups that are not part of the selected statement have no entry here, and their members
        // are skipped.
        const auto owner = byGroup.find(member.GroupID);
        if (owner == byGroup.end())
            continue;
        owner->second->members.push_back(
            {upper(clip(member.Type.str())), clip(member.MemberAccount.str()), member.MemberGroupID});
    }
    members.close();
    // An error in the first pass returns before the second one reuses the same code variable.
    if ((code = endOfStatementRead(code)) != 0)
        return code;

    data::View departmentMembers(session, data::GLDEPMEM::def());
    departmentMembers.setOrder(data::GLDEPMEM::KeyGroupID);
    const data::GLDEPMEM::Record& departmentMember = session.rec<data::GLDEPMEM>();
    code = departmentMembers.open();
    while (code == 0 && (code = departmentMembers.next()) == 0) {
        const auto owner = byGroup.find(departmentMember.GroupID);
        if (owner != byGroup.end())
            owner->second->departmentMembers.push_back(departmentMember.MemberGroupID);
    }
    departmentMembers.close();
    return endOfStatementRead(code);
}

// Each account's description, read with only the two fields it needs.
int readAccounts(data::Session& session, StatementSources& sources)
{
    static constexpr std::array<int, 2> Fields = {data::GLMASTER::F::AccountNumber, data::GLMASTER::F::Description};
    data::Table<data::GLMASTER>& accounts = openedStatementTable<data::GLMASTER>(session);
    const data::GLMASTER::Record& account = accounts.rec();
    accounts.clear();
    // The walk is placed at the start of the account key and then narrowed to the two fields, both
    // before the first row is read; the other fields of the record must not be relied on here.
    int code = accounts.setFirst(data::GLMASTER::KeyAccount);
    if (code == 0)
        code = accounts.narrowWalk(Fields);
    // The record reference stays the same while tryNext refills it. Should two rows trim to the
    // same account number, the later description wins.
    while (code == 0 && (code = accounts.tryNext()) == 0)
        sources.accountDescriptions[clip(account.AccountNumber.str())] = clip(account.Description.str());
    return endOfStatementRead(code);
}

int readBalances(data::Session& session, int fiscalPeriod, StatementSources& sources)
{
    using namespace data::filter;
    const data::TableDef& GLBAL = data::GLBAL::def();
    data::View view(session, GLBAL);
    view.setOrder(data::GLBAL::KeyFiscalPeriod);
    // Only rows of the selected period are delivered, so each account's pair holds that period's
    // balance and its running balance. An account without such a row gets no entry.
    view.setFilter(field(GLBAL, "FiscalPeriod") == static_cast<long long>(fiscalPeriod));
    const data::GLBAL::Record& balance = session.rec<data::GLBAL>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        sources.balances[corlane::clip(balance.AccountNumber.str())] = {balance.Balance, balance.RunningBalance};
    view.close();
    return endOfStatementRead(code);
}

// Department ids are kept in the table's stored order; nothing is sorted here.
int readDepartments(data::Session& session, StatementSources& sources)
{
    data::Table<data::GLDEP>& departments = openedStatementTable<data::GLDEP>(session);
    int code = departments.setStored();
    while (code == 0 && (code = departments.tryNext()) == 0)
        sources.departments.push_back(clip(departments.rec().DepartmentID.str()));
    return endOfStatementRead(code);
}

} // namespace statement_sources_detail

// Reads just the first SYSTEMS row. On a read error the options are left as the caller passed
// them.
int readStatementOptions(data::Session& session, StatementOptions& options)
{
    data::Table<data::SYSTEMS>& setup = statement_sources_detail::openedStatementTable<data::SYSTEMS>(session);
    int code = setup.setStored();
    if (code == 0)
        code = setup.tryNext();
    // An empty setup table is not an error: the options fall back to their defaults and the
    // statement can still be built.
    if (code == data::ErrorCode::RecordNotAvailable) {
        options = {};
        return 0;
    }
    if (code != 0)
        return code;
    const data::SYSTEMS::Record& row = setup.rec();
    // Only the exact value 1 switches an option on; any other value counts as off.
    options.multipleStatements = row.MultipleStatements == 1;
    options.departments = row.UseDepartments == 1;
    options.currentEarnings = clip(row.CurrentEarnings.str());
    options.companyName = clip(row.CompanyName.str());
    // The full length is the sum of the three segments: lengths of 4, 2 and 0 give 6.
    options.accountNumberLength =
        row.AccountSegment1Length + row.AccountSegment2Length + row.AccountSegment3Length;
    return 0;
}

int readStatementPeriod(data::Session& session, int fiscalPeriod, StatementPeriod& period)
{
    // Cleared first, so that after a missing period or an error `found` and the texts do not carry
    // over from an earlier call.
    period = {};
    data::Table<data::GLFISCAL>& periods = statement_sources_detail::openedStatementTable<data::GLFISCAL>(session);
    periods.clear();
    // The key field is set after clear, which would otherwise wipe it, and the fetch then looks up
    // exactly this period.
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(fiscalPeriod);
    const int code = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp);
    if (code == data::ErrorCode::RecordNotFound || code == data::ErrorCode::RecordNotAvailable)
        return 0; // a period the calendar does not hold has no description and no end date
    if (code != 0)
        return code;
    period.found = true;
    period.description = periods.rec().Description.str();
    period.endDate = periods.rec().EndDate;
    period.label = clip(periods.rec().Label.str());
    period.closing = periods.rec().ClosingPeriod;
    return 0;
}

// On failure the sources hold whatever was read up to that point, so a caller must check the code
// before building from them.
int readStatementSources(data::Session& session, std::uint32_t statementId, int fiscalPeriod,
                         StatementSources& sources)
{
    using namespace statement_sources_detail;
    // Starting from an empty value matters because the readers append to lines and departments; a
    // reused object would otherwise collect them twice.
    sources = {};
    int code = readStatementOptions(session, sources.options);
    if (code == 0)
        code = readStatementPeriod(session, fiscalPeriod, sources.period);
    if (code == 0)
        code = readLines(session, statementId, sources);
    if (code == 0)
        code = readMembers(session, sources);
    if (code == 0)
        code = readAccounts(session, sources);
    if (code == 0)
        code = readBalances(session, fiscalPeriod, sources);
    // Relies on the options read in the first step. Without departments the list stays empty and
    // GLDEP is not opened here.
    if (code == 0 && sources.options.departments)
        code = readDepartments(session, sources);
    return code;
}

} // namespace corlane::cormisc
