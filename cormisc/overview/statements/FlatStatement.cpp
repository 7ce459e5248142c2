/*
 * Turns a statement's lines and the account balances into flat rows for the balance sheet, the
 * income statement and the subsidiary schedules. BuildFinancialStatement first removes orphaned
 * member rows, then reads the sources, works out the profit and runs a FlatBuilder. The profit
 * comes before the builder because a balance sheet line can show it. The builder works out each
 * line on demand and keeps the result, so a total may stand above or below the lines it adds.
 */
#include "cormisc/overview/statements/FlatStatement.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cormisc/overview/statements/StatementHeadings.h"
#include "cormisc/overview/statements/StatementRows.h"
#include "cormisc/overview/statements/StatementSources.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <map>
#include <set>
#include <unordered_map>

namespace corlane::cormisc {

namespace flat_statement_detail {

// The month and year figures a finished line hands to the totals that name it, with the line's own
// sign mark, by which addTotal adds or subtracts.
struct LineTotal {
    std::string creditDebit;
    Decimal first;
    Decimal second;
};

// Holds pointers into sources.lines and a reference to the statement, so both must outlive the
// builder and the lines must not change meanwhile.
class FlatBuilder {
public:
    FlatBuilder(const StatementSources& sources, const std::string& department, const std::string& companyName,
                Date today, FlatStatement& statement)
        : sources_(sources), department_(department), company_(companyName), statement_(statement)
    {
        // The income part starts at the first line with statementStart set and runs to the end:
        // marks 0, 0, 1, 0 give balance, balance, income, income.
        bool income = false;
        for (const StatementLine& line : sources.lines) {
            income = income || line.statementStart != 0;
            byId_.emplace(line.groupId, &line);
            incomePart_[line.groupId] = income;
        }
        // A period without an end date gives [Date] an empty text instead of a formatted zero.
        periodEnd_ = sources.period.endDate == 0 ? std::string() : corlane::clip(format(Decimal(sources.period.endDate), "@d1"));
        today_ = corlane::clip(format(Decimal(today), "@d1"));
    }

    void run()
    {
        for (const StatementLine& line : sources_.lines) {
            const Computed* computed = lineOf(line.groupId);
            if (computed == nullptr)
                continue;
            if (!incomePart_[line.groupId]) {
                statement_.balanceSheet.push_back(computed->row);
                continue;
            }
            // Only the row is held back: the line is already worked out, and totals that name it
            // still count it. Department names are compared without regard to letter case.
            const bool otherDepartment = sources_.options.departments && line.everyDepartment == 0 &&
                                         upper(line.department) != upper(department_);
            if (!otherDepartment)
                statement_.incomeStatement.push_back(computed->row);
        }
        subsidiarySchedules();
    }

private:
    struct Computed {
        FlatStatementRow row;
        LineTotal total;
    };

    // A line of the statement with its figures, its member lines first whichever stands below it;
    // null for a line the statement does not hold and for one met again while it is being
    // worked out (a cycle), which then counts nothing.
    const Computed* lineOf(std::uint16_t id)
    {
        if (const auto done = computed_.find(id); done != computed_.end())
            return &done->second;
        const auto line = byId_.find(id);
        // The id stays in working_ while its line is worked out, so meeting it again fails the
        // insert. If 10 names 20 and 20 names 10, the inner call for 10 returns null and 20 is
        // finished without it.
        if (line == byId_.end() || !working_.insert(id).second)
            return nullptr;
        Computed computed;
        computed.row = incomePart_[id] ? incomeLine(*line->second) : balanceLine(*line->second);
        computed.total = {line->second->creditDebit, computed.row.monthToDate, computed.row.yearToDate};
        working_.erase(id);
        // References into a std::map survive later insertions, so pointers already handed out stay
        // good as more lines are worked out.
        return &computed_.emplace(id, std::move(computed)).first->second;
    }

    const LineTotal* totalOf(std::uint16_t id)
    {
        const Computed* computed = lineOf(id);
        return computed == nullptr ? nullptr : &computed->total;
    }

    const PeriodBalance* balanceOf(const std::string& account) const
    {
        const auto found = sources_.balances.find(account);
        return found == sources_.balances.end() ? nullptr : &found->second;
    }

    std::string heading(const StatementLine& line, bool income) const
    {
        return flatHeadingText(line.description, line.headingType, income, periodEnd_, company_, today_);
    }

    static std::string shortText(const std::string& description) { return corlane::clip(sub(description, 1, 35)); }

    // A balance sheet row carries the running balance in monthToDate and leaves yearToDate unset,
    // so the total passed on has no year figure either.
    FlatStatementRow balanceLine(const StatementLine& line)
    {
        FlatStatementRow row;
        if (line.type == "H") {
            row.description = heading(line, false);
        } else if (line.type == "M" || line.type == "S") {
            row.account = line.type == "M" ? "Master" : "";
            row.description = shortText(line.description);
            for (const StatementLineMember& member : line.members) {
                // With several members the last account stays in the row, while the amount sums
                // them all.
                if (line.type == "S")
                    row.account = member.account;
                // The current earnings account shows the profit in place of its own balance, and
                // without the C turn, as a gain is already positive. The check for an empty
                // account keeps such a member from matching an option left empty.
                if (!member.account.empty() && member.account == sources_.options.currentEarnings) {
                    row.monthToDate += statement_.profit;
                    continue;
                }
                // A running balance of -500 shows as 500 on a C line and as -500 on the others.
                if (const PeriodBalance* balance = balanceOf(member.account))
                    row.monthToDate += line.creditDebit == "C" ? -balance->runningBalance : balance->runningBalance;
            }
        } else if (line.type == "T") {
            row.description = shortText(line.description);
            // Member lines are added here just as they show, whatever their sign marks, unlike in
            // the income part, which goes through addTotal.
            for (const StatementLineMember& member : line.members)
                if (const LineTotal* total = member.type == "I" ? totalOf(member.memberGroup) : nullptr)
                    row.monthToDate += total->first;
        }
        return row;
    }

    // A member line's totals taken into a total, by the member's own sign.
    static void addTotal(const LineTotal& total, Decimal& first, Decimal& second)
    {
        // Revenue of 1000 marked C and a cost of 600 marked D come to 400; a mark other than C
        // subtracts.
        if (total.creditDebit == "C") {
            first += total.first;
            second += total.second;
        } else {
            first -= total.first;
            second -= total.second;
        }
    }

    void addLineTotals(const StatementLine& line, Decimal& first, Decimal& second)
    {
        for (const StatementLineMember& member : line.members)
            if (const LineTotal* total = member.type == "I" ? totalOf(member.memberGroup) : nullptr)
                addTotal(*total, first, second);
    }

    // Adds one department's line to a consolidated line. Account lines arrive turned by their own
    // mark, but totals arrive with credits positive and debits negative; totaling tells the caller
    // that such a total took part.
    void consolidationMember(const StatementLine& member, Decimal& first, Decimal& second, bool& totaling)
    {
        if (member.type == "M" || member.type == "S") {
            for (const StatementLineMember& account : member.members)
                if (const PeriodBalance* balance = balanceOf(account.account)) {
                    const bool credit = member.creditDebit == "C";
                    first += credit ? -balance->balance : balance->balance;
                    second += credit ? -balance->runningBalance : balance->runningBalance;
                }
        } else if (member.type == "T") {
            totaling = true;
            // A consolidated total names its lines in departmentMembers, the other totals in
            // members.
            if (upper(member.department) != ConsolidatedDepartment) {
                addLineTotals(member, first, second);
            } else {
                for (const std::uint16_t id : member.departmentMembers)
                    if (const LineTotal* total = totalOf(id))
                        addTotal(*total, first, second);
            }
        }
    }

    // The month column takes balance and the year column runningBalance, both turned for a C line.
    // A consolidated line is built from its departmentMembers instead, whatever its type unless it
    // is a heading.
    FlatStatementRow incomeLine(const StatementLine& line)
    {
        FlatStatementRow row;
        if (line.type == "H") {
            row.description = heading(line, true);
        } else if (upper(line.department) != ConsolidatedDepartment) {
            if (line.type == "M" || line.type == "S") {
                row.account = line.type == "M" ? "Master" : "";
                row.description = shortText(line.description);
                for (const StatementLineMember& member : line.members) {
                    if (line.type == "S")
                        row.account = member.account;
                    if (const PeriodBalance* balance = balanceOf(member.account)) {
                        const bool credit = line.creditDebit == "C";
                        row.monthToDate += credit ? -balance->balance : balance->balance;
                        row.yearToDate += credit ? -balance->runningBalance : balance->runningBalance;
                    }
                }
            } else if (line.type == "T") {
                row.description = shortText(line.description);
                addLineTotals(line, row.monthToDate, row.yearToDate);
                // Debit lines of 300 and 200 reach this point as -500, so a total marked D is
                // turned to show 500.
                if (line.creditDebit == "D") {
                    row.monthToDate = -row.monthToDate;
                    row.yearToDate = -row.yearToDate;
                }
            }
        } else {
            row.description = shortText(line.description);
            bool totaling = false;
            for (const std::uint16_t id : line.departmentMembers)
                if (const auto member = byId_.find(id); member != byId_.end())
                    consolidationMember(*member->second, row.monthToDate, row.yearToDate, totaling);
            // Without a total among the members no turn is needed: a D account line of 300 was
            // added as 300, whereas a total over it was added as -300.
            if (line.creditDebit == "D" && totaling) {
                row.monthToDate = -row.monthToDate;
                row.yearToDate = -row.yearToDate;
            }
        }
        return row;
    }

    // Opens every M line of both parts into its accounts, whatever department was asked for, each
    // schedule closed by its total and an empty row.
    void subsidiarySchedules()
    {
        for (const StatementLine& line : sources_.lines) {
            if (line.type != "M")
                continue;
            statement_.subsidiarySchedules.push_back({"", "    " + line.description, {}, {}});
            Decimal month;
            Decimal year;
            const bool credit = line.creditDebit == "C";
            for (const StatementLineMember& member : line.members) {
                FlatStatementRow row;
                row.account = member.account;
                const auto described = sources_.accountDescriptions.find(member.account);
                row.description = described == sources_.accountDescriptions.end() ? std::string()
                                                                                   : corlane::clip(sub(described->second, 1, 40));
                // An account without a balance is still listed, with no amounts. The month column
                // is balance for balance sheet lines too, although their row on the balance sheet
                // shows runningBalance.
                if (const PeriodBalance* balance = balanceOf(member.account)) {
                    row.monthToDate = credit ? -balance->balance : balance->balance;
                    row.yearToDate = credit ? -balance->runningBalance : balance->runningBalance;
                }
                month += row.monthToDate;
                year += row.yearToDate;
                statement_.subsidiarySchedules.push_back(std::move(row));
            }
            statement_.subsidiarySchedules.push_back({"", "    Total " + line.description, month, year});
            statement_.subsidiarySchedules.push_back({});
        }
    }

    const StatementSources& sources_;
    std::string department_;
    std::string company_;
    FlatStatement& statement_;
    std::string periodEnd_;
    std::string today_;
    std::unordered_map<std::uint16_t, const StatementLine*> byId_;
    std::unordered_map<std::uint16_t, bool> incomePart_;
    std::map<std::uint16_t, Computed> computed_;
    std::set<std::uint16_t> working_;
};

// Sums the running balances of the income part with the sign reversed: revenue of -1000 and costs
// of 600 give 400. Total lines are passed over, as they would count the same accounts again. Lines
// of all departments count.
Decimal statementYearProfit(const StatementSources& sources)
{
    Decimal profit;
    bool income = false;
    for (const StatementLine& line : sources.lines) {
        income = income || line.statementStart != 0;
        if (!income || (line.type != "S" && line.type != "M"))
            continue;
        for (const StatementLineMember& member : line.members)
            if (const auto balance = sources.balances.find(member.account); balance != sources.balances.end())
                profit -= balance->second.runningBalance;
    }
    return profit;
}

} // namespace flat_statement_detail

std::string flatHeadingText(std::string_view description, std::string_view headingType, bool incomePart,
                            std::string_view periodEnd, std::string_view company, std::string_view today)
{
    std::string text = corlane::clip(description);
    text = replaceHeadingToken(std::move(text), "[Date]", periodEnd);
    text = replaceHeadingToken(std::move(text), "[Company]", corlane::clip(company));
    text = replaceHeadingToken(std::move(text), "[Today]", today);
    // In the income part the text is cut from [Heading] to its end, not just the token.
    if (incomePart)
        if (const std::size_t at = text.find("[Heading]"); at != std::string::npos)
            text.erase(at);
    text = sub(text, 1, 35);
    // The indent counts toward the 35 characters: after 4 blanks at most 31 of the text remain,
    // after 10 at most 25.
    text = std::string(upper(headingType) == "L" ? 4 : 10, ' ') + text;
    return corlane::clip(sub(text, 1, 35));
}

int removeOrphanLineMembers(data::Session& session)
{
    // The candidates first, read outside the transaction; each owner is checked again inside it.
    std::vector<std::int64_t> candidates;
    {
        data::View view(session, data::GLGRPMEM::def());
        view.setOrder(data::GLGRPMEM::KeyGroupID);
        // The outer join keeps members without a line in the walk; they are known by a GLGROUP row
        // id of 0.
        view.join(data::GLGROUP::def(), data::GLGROUP::KeyGroupID,
                  {{&data::GLGRPMEM::def(), data::GLGRPMEM::F::GroupID}}, data::JoinKind::Outer);
        const data::GLGRPMEM::Record& member = session.rec<data::GLGRPMEM>();
        int code = view.open();
        while (code == 0 && (code = view.next()) == 0)
            if (upper(corlane::clip(member.Type.str())) == "I" && view.rowId(data::GLGROUP::def()) == 0)
                candidates.push_back(member.RecordID);
        view.close();
        if (code != data::ErrorCode::RecordNotAvailable && code != 0)
            return code;
    }
    if (candidates.empty())
        return 0;
    data::Transaction transaction(session);
    if (const int code = transaction.begin(5, {&data::GLGRPMEM::def()}))
        return code;
    data::Table<data::GLGRPMEM>& members = session.access<data::GLGRPMEM>();
    data::Table<data::GLGROUP>& lines = session.access<data::GLGROUP>();
    if (!members.manager().isOpen() && members.tryOpen() != 0)
        return session.errorCode();
    if (!lines.manager().isOpen() && lines.tryOpen() != 0)
        return session.errorCode();
    for (const std::int64_t id : candidates) {
        members.clear();
        members.rec().RecordID = static_cast<std::int32_t>(id);
        if (members.tryFetch(data::GLGRPMEM::KeyRecordID) != 0)
            continue; // already gone
        lines.clear();
        lines.rec().GroupID = members.rec().GroupID;
        if (lines.tryFetch(data::GLGROUP::KeyGroupID) == 0)
            continue; // its line came back meanwhile
        // A failed removal returns before the commit, so the pass is not committed in part.
        if (const int code = members.tryRemove())
            return code;
    }
    return transaction.commit();
}

// The department only selects which income rows are shown; profit and schedules cover all of them.
// When a step fails its code is returned and the statement stays empty, as it is cleared first and
// filled only after the reads succeed.
int BuildFinancialStatement(data::Session& session, std::uint32_t statementId, const std::string& department,
                            FlatStatement& statement)
{
    statement = {};
    if (const int code = removeOrphanLineMembers(session))
        return code;
    StatementSources sources;
    const int period = session.globals().CURRENTFISCALPERIOD;
    if (const int code = readStatementSources(session, statementId, period, sources))
        return code;
    statement.profit = flat_statement_detail::statementYearProfit(sources);
    flat_statement_detail::FlatBuilder builder(sources, department, session.globals().COMPANYNAME.str(),
                                               session.context().today(), statement);
    builder.run();
    return 0;
}

} // namespace corlane::cormisc
