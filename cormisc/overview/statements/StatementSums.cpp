/*
 * Works out the month-to-date and year-to-date figures of a built statement in three passes over
 * its rows. Account rows get their balances first, because the later summing adds them as they
 * stand. The second pass records, for each totaling member, which row carries its figure; the
 * workbook's formulas use those entries. The last pass sums the lines depth first, so a line that
 * another needs is finished before it is added. Positions in the row vector serve as keys
 * throughout, so no row may be added, removed or moved meanwhile.
 */
#include "cormisc/overview/statements/StatementSums.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

namespace statement_sums_detail {

struct Figures {
    Decimal monthToDate;
    Decimal yearToDate;
    Figures& operator+=(const Figures& other)
    {
        monthToDate += other.monthToDate;
        yearToDate += other.yearToDate;
        return *this;
    }
};

class StatementSummer {
public:
    // Both indexes keep positions in statement order, so "the first row" in the lookups below
    // means the topmost one. rows_ has to be declared before state_: members are initialised in
    // declaration order, and state_ takes its size from rows_.
    StatementSummer(const StatementSources& sources, FinancialStatement& statement)
        : sources_(sources), statement_(statement), rows_(statement.rows), state_(rows_.size(), State::Open)
    {
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            if (rows_[at].isLineWithMembers())
                linesByGroup_[rows_[at].groupId].push_back(at);
            if (rows_[at].type == "SD" || rows_[at].type == "MD")
                accountRows_[rows_[at].account].push_back(at);
        }
    }

    void run()
    {
        for (StatementRow& row : rows_)
            if (row.type == "SD" || row.type == "MD" || row.type == "TA")
                setFigures(row, accountFigures(row.account));
        addTotalEntries();
        for (std::size_t at = 0; at < rows_.size(); ++at)
            if (rows_[at].isLineWithMembers())
                evaluate(at);
    }

private:
    enum class State { Open, Working, Done };

    static void setFigures(StatementRow& row, const Figures& figures)
    {
        row.monthToDate = figures.monthToDate;
        row.yearToDate = figures.yearToDate;
    }

    static Figures figuresOf(const StatementRow& row) { return {row.monthToDate, row.yearToDate}; }

    Figures accountFigures(const std::string& account) const
    {
        // The statement's profit must be set before the sums are run, since it is read here. The
        // check for an empty account keeps a row without an account from matching an unset
        // current-earnings option.
        if (!account.empty() && account == sources_.options.currentEarnings)
            return {Decimal(0), statement_.profit};
        const auto balance = sources_.balances.find(account);
        if (balance == sources_.balances.end())
            return {};
        return {balance->second.balance, balance->second.runningBalance};
    }

    // The member rows of the line row at `at`: the rows after it of its line and sheet.
    std::vector<std::size_t> membersOf(std::size_t at) const
    {
        std::vector<std::size_t> members;
        for (std::size_t next = at + 1; next < rows_.size(); ++next) {
            const StatementRow& row = rows_[next];
            // Members are found by position, so they must stand directly after their line. The
            // first row of another group or department, another line or a heading ends them; a
            // matching row further down is not picked up.
            if (row.groupId != rows_[at].groupId || row.department != rows_[at].department || row.isLineWithMembers() ||
                row.isHeading())
                break;
            members.push_back(next);
        }
        return members;
    }

    // The row that stands for `group` to a totaling line of `department`: the line's row on the
    // same sheet, else on the balance sheet, else the first there is.
    std::optional<std::size_t> lineRowFor(std::uint32_t group, const std::string& department) const
    {
        const auto found = linesByGroup_.find(static_cast<std::uint16_t>(group));
        if (found == linesByGroup_.end())
            return std::nullopt;
        std::optional<std::size_t> balanceSheet;
        std::optional<std::size_t> first;
        // For department 20, a line with rows on the balance sheet and in departments 10 and 20
        // gives the row of 20. With rows only in 10 and 30 it gives whichever stands first in the
        // statement.
        for (const std::size_t at : found->second) {
            const std::string& type = rows_[at].type;
            if (type != "MA" && type != "SA" && type != "TO")
                continue;
            if (rows_[at].department == department)
                return at;
            if (!balanceSheet && rows_[at].department == BalanceSheetDepartment)
                balanceSheet = at;
            if (!first)
                first = at;
        }
        return balanceSheet ? balanceSheet : first;
    }

    // The rows of a consolidation member: the member line's rows on the other sheets (a
    // department line under a consolidated line); its rows on the owner's sheet when it has no
    // others.
    std::vector<std::size_t> departmentRowsFor(std::uint32_t group, std::size_t owner) const
    {
        std::vector<std::size_t> elsewhere;
        std::vector<std::size_t> sameSheet;
        const auto found = linesByGroup_.find(static_cast<std::uint16_t>(group));
        if (found == linesByGroup_.end())
            return {};
        for (const std::size_t at : found->second) {
            if (at == owner)
                continue;
            (rows_[at].department == rows_[owner].department ? sameSheet : elsewhere).push_back(at);
        }
        // Rows on other sheets win outright: with rows in departments 10 and 20 as well as on the
        // owner's sheet, only those of 10 and 20 are added. The owner was skipped above, so it is
        // not its own member.
        return elsewhere.empty() ? sameSheet : elsewhere;
    }

    std::optional<std::size_t> accountRowFor(const std::string& account, const std::string& department) const
    {
        const auto found = accountRows_.find(account);
        if (found == accountRows_.end())
            return std::nullopt;
        for (const std::size_t at : found->second)
            if (rows_[at].department == department)
                return at;
        return found->second.front();
    }

    // Only row ids are recorded here, no figures, so this pass does not depend on the lines having
    // been summed.
    void addTotalEntries()
    {
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            const StatementRow& row = rows_[at];
            if (row.type != "TA" && row.type != "TI")
                continue;
            StatementTotal total;
            total.groupId = row.groupId;
            total.memberRow = row.id;
            if (row.type == "TA") {
                if (const auto carrier = accountRowFor(row.account, row.department))
                    total.memberRecord = rows_[*carrier].id;
            } else if (const auto line = lineRowFor(row.memberGroup, row.department)) {
                total.memberRecord = rows_[*line].id;
                // A single account line's figure is written on its account's row.
                const std::vector<std::size_t> members = membersOf(*line);
                if (rows_[*line].type == "SA" && members.size() == 1)
                    total.memberRecord = rows_[members.front()].id;
            }
            statement_.totals.push_back(total);
        }
    }

    // The figures of the line row at `at`, its members' first; false when the row is part of a
    // cycle that is being followed.
    bool evaluate(std::size_t at)
    {
        // A line that several totals share is summed once; later calls use the figures already on
        // its row.
        if (state_[at] == State::Done)
            return true;
        if (state_[at] == State::Working) {
            statement_.problems.push_back("The statement line \"" + rows_[at].description +
                                          "\" is a member of itself through its totaling lines; it counts 0 there.");
            return false;
        }
        // Marked before the members are followed, so that a chain leading back here is noticed
        // instead of recursing without end. Say X holds 100 and a reference to Y, and Y holds 40
        // and a reference to X. Starting at X, Y finds X still Working, takes 0 for it and ends at
        // 40; X ends at 140.
        state_[at] = State::Working;
        Figures sum;
        for (const std::size_t member : membersOf(at)) {
            StatementRow& row = rows_[member];
            if (row.type == "TI") {
                const auto line = lineRowFor(row.memberGroup, row.department);
                // A reference whose line has no row, or is still being summed, gets zero figures
                // written to its own row.
                setFigures(row, line && evaluate(*line) ? figuresOf(rows_[*line]) : Figures{});
            } else if (row.type == "CD" || row.type == "CI") {
                Figures members;
                for (const std::size_t line : departmentRowsFor(row.memberGroup, at))
                    if (evaluate(line))
                        members += figuresOf(rows_[line]);
                setFigures(row, members);
            }
            sum += figuresOf(row);
        }
        setFigures(rows_[at], sum);
        state_[at] = State::Done;
        return true;
    }

    const StatementSources& sources_;
    FinancialStatement& statement_;
    std::vector<StatementRow>& rows_;
    std::vector<State> state_;
    std::unordered_map<std::uint16_t, std::vector<std::size_t>> linesByGroup_;
    std::unordered_map<std::string, std::vector<std::size_t>> accountRows_;
};

} // namespace statement_sums_detail

void computeStatementSums(const StatementSources& sources, FinancialStatement& statement)
{
    statement_sums_detail::StatementSummer summer(sources, statement);
    summer.run();
}

} // namespace corlane::cormisc
