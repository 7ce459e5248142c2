/*
 * Turns the lines of a statement into one flat list of rows, each with a two-letter code for its
 * kind, and each line's own row directly followed by its members. BuildStatement reads options and
 * sources and hands them to buildStatementRows, which empties the statement, lets RowBuilder walk
 * the lines once per department and then has the sums computed over the finished list. The order
 * of the lines matters, because the first one with a statement start opens the income part for all
 * that follow. The profit is taken straight from the account balances, not from the rows.
 */
#include "cormisc/overview/statements/StatementBuild.h"

#include "cordata/Session.h"
#include "cormisc/overview/statements/StatementHeadings.h"
#include "cormisc/overview/statements/StatementSums.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace statement_build_detail {

// Appends to the statement it was given and keeps references to it and to the sources, so both
// must outlive it. The heading values are set once, in the constructor, and serve all passes.
class RowBuilder {
public:
    RowBuilder(const StatementSources& sources, Date today, FinancialStatement& statement)
        : sources_(sources), statement_(statement)
    {
        headings_.periodEnd = sources.period.endDate;
        headings_.company = sources.options.companyName;
        headings_.today = today;
    }

    // With departments "01" and "02", the balance sheet lines are added in the first pass only. An
    // income line of department "02" gives rows in the second pass, and one marked for every
    // department gives rows in both, each time under the department of the pass.
    void pass(const std::string& department, bool firstPass)
    {
        bool incomePart = false;
        for (const StatementLine& line : sources_.lines) {
            // Once set it stays set, so the starting line and everything after it count as income
            // lines.
            incomePart = incomePart || line.statementStart != 0;
            std::string lineDepartment = incomePart ? line.department : BalanceSheetDepartment;
            if (statement_.usesDepartments()) {
                // The balance sheet belongs to no single department, and repeating it in later
                // passes would double its rows.
                if (!incomePart && !firstPass)
                    continue;
                if (incomePart) {
                    if (line.everyDepartment == 1)
                        lineDepartment = department;
                    else if (upper(line.department) != upper(department))
                        continue;
                }
            }
            addLine(line, lineDepartment);
        }
    }

private:
    // Returns a reference into the row list for the caller to complete. It is meant to be used
    // before the next row is added, as an append may move the list when the reserved room runs
    // out.
    StatementRow& addRow(const StatementLine& line, const std::string& department, std::string type)
    {
        StatementRow row;
        // Ids start at 1 and follow the position: the row at index 0 has id 1.
        row.id = static_cast<std::uint32_t>(statement_.rows.size() + 1);
        row.groupId = line.groupId;
        row.type = std::move(type);
        row.creditDebit = line.creditDebit;
        row.department = department;
        row.statementStart = line.statementStart;
        row.indent = line.indent;
        row.statementHeading = lineHeading_;
        statement_.rows.push_back(std::move(row));
        return statement_.rows.back();
    }

    void addLine(const StatementLine& line, const std::string& department)
    {
        // Every row of the line carries the mark of the line's description.
        lineHeading_ = holdsStatementHeading(line.description) ? 1 : 0;
        if (line.type == "H") {
            // The code is the first letter of the heading type plus "H", so "L" gives "LH"; an
            // empty type counts as "C" and gives "CH".
            const std::string code = (line.headingType.empty() ? std::string("C") : line.headingType.substr(0, 1)) + "H";
            addRow(line, department, code).description = applyHeadingTokens(line.description, headings_);
        } else if (line.type == "S" || line.type == "M") {
            addRow(line, department, line.type == "S" ? "SA" : "MA").description = line.description;
            // Only the "S" line carries an account on its own row; for "M" the accounts stand on
            // the member rows alone.
            if (line.type == "S")
                statement_.rows.back().account = line.account;
            for (const StatementLineMember& member : line.members)
                addAccountRow(line, department, line.type == "S" ? "SD" : "MD", member.account);
        } else if (line.type == "T" && upper(department) == ConsolidatedDepartment) {
            // A consolidated total adds up lines from departmentMembers, not from members, so it
            // has to be told apart before the plain "T" case below.
            addRow(line, department, "CT").description = line.description;
            for (const std::uint16_t member : line.departmentMembers)
                addMemberLineRow(line, department, "CI", member);
        } else if (line.type == "T") {
            addRow(line, department, "TO").description = line.description;
            // A total can mix accounts ("A") and other lines ("I"); a member of another type gives
            // no row.
            for (const StatementLineMember& member : line.members) {
                if (member.type == "A") {
                    StatementRow& row = addRow(line, department, "TA");
                    row.account = member.account;
                    row.description = member.account;
                } else if (member.type == "I") {
                    addMemberLineRow(line, department, "TI", member.memberGroup);
                }
            }
        } else if (line.type == "C") {
            addRow(line, department, "CA").description = line.description;
            for (const std::uint16_t member : line.departmentMembers)
                addMemberLineRow(line, department, "CD", member);
        }
    }

    void addAccountRow(const StatementLine& line, const std::string& department, const char* code,
                       const std::string& account)
    {
        StatementRow& row = addRow(line, department, code);
        row.account = account;
        const auto described = sources_.accountDescriptions.find(account);
        // An account without a known description shows its number alone. Otherwise both are
        // joined, as in "1000 Cash", and cut to 50 characters.
        row.description = described == sources_.accountDescriptions.end()
                              ? account
                              : clip(sub(account + " " + described->second, 1, 50));
    }

    void addMemberLineRow(const StatementLine& line, const std::string& department, const char* code,
                          std::uint16_t member)
    {
        StatementRow& row = addRow(line, department, code);
        row.memberGroup = member;
        const auto described = sources_.lineDescriptions.find(member);
        // A member line that is not found still gets its row, with the description left unset.
        if (described != sources_.lineDescriptions.end())
            row.description = described->second;
    }

    const StatementSources& sources_;
    FinancialStatement& statement_;
    HeadingValues headings_;
    std::uint8_t lineHeading_ = 0; // of the line whose rows are being added
};

Decimal statementProfit(const StatementSources& sources)
{
    Decimal profit;
    bool incomePart = false;
    for (const StatementLine& line : sources.lines) {
        incomePart = incomePart || line.statementStart != 0;
        // Only "S" and "M" lines are added: totals repeat amounts of other lines and would count
        // them again. The lines of all departments are included, whichever pass they belong to.
        if (!incomePart || (line.type != "S" && line.type != "M"))
            continue;
        for (const StatementLineMember& member : line.members) {
            const auto balance = sources.balances.find(member.account);
            // An account without a balance entry adds nothing.
            if (balance != sources.balances.end())
                profit += balance->second.runningBalance;
        }
    }
    return profit;
}

std::string statementTitle(int fiscalPeriod, const StatementPeriod& period)
{
    return "Financial Statement Overview for Fiscal Period (" + std::to_string(fiscalPeriod) + ") " +
           period.description;
}

} // namespace statement_build_detail

// The fiscal period must already be set in the statement, since the title is made from it. The
// lists are emptied first, so the same statement can be built again without keeping old rows.
void buildStatementRows(const StatementSources& sources, Date today, FinancialStatement& statement)
{
    using namespace statement_build_detail;
    statement.rows.clear();
    statement.totals.clear();
    statement.departments.clear();
    statement.problems.clear();
    statement.title = statementTitle(statement.fiscalPeriod, sources.period);
    statement.profit = statementProfit(sources);

    if (sources.options.departments)
        statement.departments = sources.departments;
    // One placeholder entry makes the pass loop below run exactly once when there are no
    // departments.
    if (statement.departments.empty())
        statement.departments.push_back(NoDepartments);
    // The first department in this order is the pass that brings the balance sheet.
    std::sort(statement.departments.begin(), statement.departments.end());

    // Room for every row the passes can make (a line's row and one per member, per sheet), so
    // that the rows are not moved while the list grows.
    std::size_t mostRows = 0;
    // A line with three accounts and two department members counts 6, although it uses only one of
    // the two lists. With four departments that reserves 24, an upper limit and not the real
    // count.
    for (const StatementLine& line : sources.lines)
        mostRows += 1 + line.members.size() + line.departmentMembers.size();
    statement.rows.reserve(mostRows * statement.departments.size());

    RowBuilder builder(sources, today, statement);
    for (std::size_t pass = 0; pass < statement.departments.size(); ++pass)
        builder.pass(statement.departments[pass], pass == 0);
    // Runs after the last pass, so the sums see the complete list of rows.
    computeStatementSums(sources, statement);
}

int BuildStatement(data::Session& session, std::uint32_t statementId, int fiscalPeriod, FinancialStatement& statement)
{
    StatementOptions options;
    int code = readStatementOptions(session, options);
    if (code != 0)
        return code;
    // Without multiple statements the caller's id is ignored, and this has to happen before the
    // sources are read by it.
    if (!options.multipleStatements)
        statementId = 1;
    StatementSources sources;
    code = readStatementSources(session, statementId, fiscalPeriod, sources);
    // Up to here the caller's statement is untouched, so after an error it still holds what it
    // held before.
    if (code != 0)
        return code;
    statement.statementId = statementId;
    statement.fiscalPeriod = fiscalPeriod;
    buildStatementRows(sources, session.context().today(), statement);
    return 0;
}

} // namespace corlane::cormisc
