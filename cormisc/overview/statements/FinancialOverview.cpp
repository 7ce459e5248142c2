/*
 * Computes one statement's financial overview in a fixed chain: company setup and category slots
 * first, then the built statement, the figures picked from its lines, the figures derived from
 * those, the graphs, the job totals and the burden. LineFigures stands between statement and
 * figures; it indexes amounts by line id, and the slots hold the ids to look up. All steps write
 * into the same FinancialOverviewModule, and later ones read what earlier ones left there, so
 * their order matters. A read error ends the run with its code, while a failed write of the
 * company's slots is only reported beside the figures.
 */
#include "cormisc/overview/statements/FinancialOverview.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/statements/FinancialOverviewJobs.h"
#include "cormisc/overview/statements/StatementBuild.h"
#include "cormisc/overview/statements/StatementSources.h"
#include "runtime/Strings.h"

#include <cctype>
#include <optional>
#include <unordered_map>

namespace corlane::cormisc {

namespace financial_overview_detail {

constexpr int SlotWriteWaitSeconds = 5;

// An income statement line's two amounts, in the sign the ledger gives them: revenue is negative
// until takeCategories turns it.
struct LineAmounts {
    Decimal period;
    Decimal yearToDate;
};

// What the computation reads of the company's row.
struct CompanySetup {
    // Stays false when SYSTEMS has no row. The slots are then all 0 and the accounts empty, and
    // chooseSlots has no row to write to.
    bool found = false;
    bool departments = false;
    std::string retentionAccount;
    std::string inventoryAccount;
    OverviewSlots slotLines{};
};

template <class T>
data::Table<T>& readyOverviewTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen(); // a table that cannot be opened answers its error at the first read
    return table;
}

// A company without a row is no error: the answer is 0 and the setup keeps its defaults. Any other
// failing code goes back to the caller.
int readCompanySetup(data::Session& session, CompanySetup& setup)
{
    data::Table<data::SYSTEMS>& systems = readyOverviewTable<data::SYSTEMS>(session);
    int code = systems.setStored();
    if (code == 0)
        code = systems.tryNext();
    if (code == data::ErrorCode::RecordNotAvailable)
        return 0;
    if (code != 0)
        return code;
    const data::SYSTEMS::Record& row = systems.rec();
    setup.found = true;
    setup.departments = row.UseDepartments == 1;
    setup.retentionAccount = clip(row.RetentionReceivable.str());
    setup.inventoryAccount = clip(row.ItemInventoryAccount.str());
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        setup.slotLines[slot] = row.OverviewCategoryLines[slot];
    return 0;
}

// Writes the 25 slot columns of the company's row alone, so that a posting's figures written
// since this computation read the row are kept.
std::string writeCompanySlots(data::Session& session, const OverviewSlots& slotLines)
{
    data::Table<data::SYSTEMS>& systems = readyOverviewTable<data::SYSTEMS>(session);
    data::Transaction transaction(session);
    // From here the first failing step skips all the later ones, commit included, and its code
    // leads to the error text at the end.
    int code = transaction.begin(SlotWriteWaitSeconds, {&data::SYSTEMS::def()});
    if (code == 0)
        code = systems.setStored();
    // The row is read again inside the transaction, because the one read by readCompanySetup may
    // have changed since.
    if (code == 0)
        code = systems.tryNext();
    if (code == 0) {
        for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
            systems.rec().OverviewCategoryLines[slot] = slotLines[slot];
        // One field id stands for the whole slot array, so the update names a single field though
        // the loop above filled 25 elements.
        const std::array<int, 1> fields{data::SYSTEMS::F::OverviewCategoryLines};
        code = systems.tryUpdateFields(fields);
    }
    if (code == 0)
        code = transaction.commit();
    if (code == 0)
        return {};
    return clip(session.errorText()) + " Saving Systems";
}

// A department code that reads as a number other than 0 ("2"; not blank, "CON" or "BAL").
bool numberedDepartment(const std::string& code)
{
    const std::string text = clip(code);
    if (text.empty())
        return false;
    // Digits alone are not enough: "02" counts as numbered, "00" does not, and "2A" has already
    // failed at its letter.
    bool nonZero = false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return false;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

// Current assets of 400 on current liabilities of 160 give 2.5. The zero test comes first because
// the division has no answer for a zero base.
Decimal ratioOf(const Decimal& part, const Decimal& base)
{
    return base.isZero() ? Decimal(0) : (part / base).roundedTo(2);
}

// Rounds after the multiplication, which keeps two decimals of the percentage: 27 of 80 is 33.75,
// where rounding the quotient first would make it 34.
Decimal percentOf(const Decimal& part, const Decimal& base)
{
    return base.isZero() ? Decimal(0) : (part / base * Decimal(100)).roundedTo(2);
}

class LineFigures {
public:
    LineFigures(const StatementSources& sources, const FinancialStatement& statement, const CompanySetup& setup)
    {
        // Points into statement.rows and lives only as long as the constructor. Should a line id
        // occur in several rows, emplace keeps the first.
        std::unordered_map<std::uint16_t, const StatementRow*> lineRows;
        for (const StatementRow& row : statement.rows)
            if (row.isLineWithMembers())
                lineRows.emplace(row.groupId, &row);
        // Once a line with a statementStart is met, it and all lines after it belong to the income
        // statement, so this relies on sources.lines being in statement order.
        bool incomePart = false;
        for (const StatementLine& line : sources.lines) {
            incomePart = incomePart || line.statementStart != 0;
            const auto found = lineRows.find(line.groupId);
            const StatementRow* row = found == lineRows.end() ? nullptr : found->second;
            if (!incomePart) {
                balance_[line.groupId] = row != nullptr ? row->yearToDate : Decimal(0);
                continue;
            }
            LineAmounts amounts;
            if (row != nullptr) {
                // Turning the sum back gives totals the same sign as the other lines. A total row
                // of 500 with a blank creditDebit is kept as -500, and takeCategories shows it as
                // a net profit of 500.
                amounts = {row->monthToDate, row->yearToDate};
                // A totaling line that is neither a credit nor a debit line carries its sum turned.
                if (row->type == "TO" && line.creditDebit != "C" && line.creditDebit != "D")
                    amounts = {-amounts.period, -amounts.yearToDate};
            }
            // With departments in use, a line of department "2" is dropped here, while those with
            // a blank code, "CON" or "BAL" stay.
            if (setup.departments && line.everyDepartment == 0 && numberedDepartment(line.department))
                continue; // counted in its totals, yet no category can pick it
            income_[line.groupId] = amounts;
        }
        addControlAccounts(statement, setup);
    }

    Decimal balance(std::uint16_t line) const
    {
        const auto found = balance_.find(line);
        return line == 0 || found == balance_.end() ? Decimal(0) : found->second;
    }
    // Looks only among the income lines: a balance sheet line's id placed in an income slot gives
    // 0, as does the reverse in balance().
    Decimal yearToDate(std::uint16_t line) const
    {
        const auto found = income_.find(line);
        return line == 0 || found == income_.end() ? Decimal(0) : found->second.yearToDate;
    }
    const Decimal& retention() const { return retention_; }
    const Decimal& inventory() const { return inventory_; }

private:
    // The retention and inventory accounts met among the balance sheet's account rows.
    void addControlAccounts(const FinancialStatement& statement, const CompanySetup& setup)
    {
        bool incomePart = false;
        for (const StatementRow& row : statement.rows) {
            incomePart = incomePart || row.statementStart != 0;
            // Rows from the income statement on cannot add to the two accounts, so the walk ends
            // at the first of them.
            if (incomePart)
                break;
            if (row.type != "SD" && row.type != "MD")
                continue;
            // Without the empty test, an account that is not set up would match any row whose
            // account is empty. Several rows of the same account add up.
            if (!setup.retentionAccount.empty() && row.account == setup.retentionAccount)
                retention_ += row.yearToDate;
            if (!setup.inventoryAccount.empty() && row.account == setup.inventoryAccount)
                inventory_ += row.yearToDate;
        }
    }

    std::unordered_map<std::uint16_t, Decimal> balance_;
    std::unordered_map<std::uint16_t, LineAmounts> income_;
    Decimal retention_;
    Decimal inventory_;
};

// Figures that normally stand in credit (liabilities, equity, revenue, other income, profits) are
// negated so that they show positive; assets and costs are taken as they are. The slot numbers are
// fixed positions in the stored layout, so changing one here gives existing layouts another
// meaning.
void takeCategories(const LineFigures& lines, const OverviewSlots& slotLines, FinancialOverviewFigures& f)
{
    f.CURRENTASSETS = lines.balance(slotLines[0]);
    f.TOTALASSETS = lines.balance(slotLines[3]);
    f.CURRENTLIABILITIES = -lines.balance(slotLines[4]);
    f.EQUITY = -lines.balance(slotLines[8]);
    f.LIABILITIESANDEQUITY = -lines.balance(slotLines[9]);
    f.SALES = -lines.yearToDate(slotLines[10]);
    f.COSTS = lines.yearToDate(slotLines[11]);
    f.INDIRECTCOSTS = lines.yearToDate(slotLines[12]);
    f.GENADMIN = lines.yearToDate(slotLines[13]);
    f.OTHERINCOME = -lines.yearToDate(slotLines[14]);
    f.OTHEREXPENSE = lines.yearToDate(slotLines[15]);
    f.PRETAXPROFIT = -lines.yearToDate(slotLines[16]);
    f.NETPROFIT = -lines.yearToDate(slotLines[18]);
    // The six cost types take slots 19 to 24, which ends exactly at the last of the 25 slots.
    for (std::size_t type = 0; type < OverviewCostTypes.size(); ++type)
        f.ytdCost[type] = lines.yearToDate(slotLines[19 + type]);
}

// Fixed assets and long-term liabilities are remainders, not lines of their own. Total assets of
// 900 with 400 current leave 500 fixed; liabilities and equity of 900, less 200 current and 450
// equity, leave 250 long term. Whatever the layout puts in neither current liabilities nor equity
// therefore lands in long term.
void deriveBalanceSheet(const LineFigures& lines, FinancialOverviewFigures& f)
{
    f.FIXEDASSETS = f.TOTALASSETS - f.CURRENTASSETS;
    f.LONGTERMLIABILITIES = f.LIABILITIESANDEQUITY - f.CURRENTLIABILITIES - f.EQUITY;
    f.TOTALLIABILITIES = f.CURRENTLIABILITIES + f.LONGTERMLIABILITIES;
    f.LIQUID1 = ratioOf(f.CURRENTASSETS, f.CURRENTLIABILITIES);
    // With current assets of 400, retention of 50, inventory of 30 and current liabilities of 200,
    // this is 320 / 200 = 1.6, against 2 for LIQUID1.
    f.LIQUID2 = ratioOf(f.CURRENTASSETS - lines.retention() - lines.inventory(), f.CURRENTLIABILITIES);
    f.CL_EQUITY = ratioOf(f.CURRENTLIABILITIES, f.EQUITY);
    f.LTL_EQUITY = ratioOf(f.LONGTERMLIABILITIES, f.EQUITY);
    f.TL_EQUITY = ratioOf(f.TOTALLIABILITIES, f.EQUITY);
}

void deriveIncomeStatement(const OverviewSlots& slotLines, FinancialOverviewFigures& f)
{
    f.GROSSPROFIT = f.SALES - f.COSTS - f.INDIRECTCOSTS;
    f.OPERATINGPROFIT = f.GROSSPROFIT - f.GENADMIN - f.MISCELLANEOUS;
    // Slot 16 unset means the layout has no pre-tax line, so the profit is worked out: operating
    // profit 100, other expense 20 and other income 5 give 85. With the slot set, a pre-tax profit
    // of 85 and a net profit of 60 give a tax of 25.
    if (slotLines[16] == 0) {
        f.PRETAXPROFIT = f.OPERATINGPROFIT - f.OTHEREXPENSE + f.OTHERINCOME;
        f.TAX = Decimal(0);
    } else {
        f.TAX = f.PRETAXPROFIT - f.NETPROFIT; // what the tax took off the profit, shown as a cost
    }
    // The percentages come last because they read the pre-tax profit and tax settled just above.
    // Without revenue they are all 0.
    f.COSTPERCENT = percentOf(f.COSTS, f.SALES);
    f.INDIRECTCOSTSPERCENT = percentOf(f.INDIRECTCOSTS, f.SALES);
    f.GROSSPROFITPERCENT = percentOf(f.GROSSPROFIT, f.SALES);
    f.MISCELLANEOUSPERCENT = percentOf(f.MISCELLANEOUS, f.SALES);
    f.GENADMINPERCENT = percentOf(f.GENADMIN, f.SALES);
    f.OPERATINGPROFITPERCENT = percentOf(f.OPERATINGPROFIT, f.SALES);
    f.OTHERINCOMEPERCENT = percentOf(f.OTHERINCOME, f.SALES);
    f.OTHEREXPENSEPERCENT = percentOf(f.OTHEREXPENSE, f.SALES);
    f.PRETAXPROFITPERCENT = percentOf(f.PRETAXPROFIT, f.SALES);
    f.TAXPERCENT = percentOf(f.TAX, f.SALES);
    f.NETPROFITPERCENT = percentOf(f.NETPROFIT, f.SALES);
}

// Sets the whole overhead against each cost type in turn, so the percentages do not add up to the
// total's. General and administrative costs of 60 on costs of 100 and 300 are 60 and 20 percent,
// but 15 percent of the 400 together.
void deriveBurden(FinancialOverviewFigures& f)
{
    f.YTDTOTALCOSTS = Decimal(0);
    for (std::size_t type = 0; type < OverviewCostTypes.size(); ++type) {
        f.genAdminPercent[type] = percentOf(f.GENADMIN, f.ytdCost[type]);
        f.indirectPercent[type] = percentOf(f.INDIRECTCOSTS, f.ytdCost[type]);
        f.YTDTOTALCOSTS += f.ytdCost[type];
    }
    f.GATOTAL = percentOf(f.GENADMIN, f.YTDTOTALCOSTS);
    f.ITOTAL = percentOf(f.INDIRECTCOSTS, f.YTDTOTALCOSTS);
}

// Replaces four of the six graphs with copies of the figures, so it must run after both the
// balance sheet and the income statement are derived; a later change to a figure does not reach
// its point.
void fillStatementGraphs(FinancialOverviewModule& module)
{
    const FinancialOverviewFigures& f = module.figures;
    module.graph(OverviewGraph::Assets) = {{1, f.CURRENTASSETS, "Current Assets"}, {2, f.FIXEDASSETS, "Fixed Assets"}};
    module.graph(OverviewGraph::LiabilitiesAndEquity) = {{1, f.CURRENTLIABILITIES, "Current Liab."},
                                                         {2, f.LONGTERMLIABILITIES, "Long Term Liab."},
                                                         {4, f.EQUITY, "Equity"}};
    module.graph(OverviewGraph::IncomeStatement) = {{1, f.SALES, "Revenue"},
                                                    {2, f.COSTS + f.INDIRECTCOSTS, "Total Costs"},
                                                    {3, f.GENADMIN, "Gen & Admin"},
                                                    {4, f.OTHERINCOME + f.OTHEREXPENSE + f.TAX, "Other"},
                                                    {5, f.NETPROFIT, "Net Profit"}};
    module.graph(OverviewGraph::Expenses) = {{1, f.COSTS, "Costs"},
                                             {2, f.INDIRECTCOSTS, "Indirect Costs"},
                                             {3, f.MISCELLANEOUS, "Miscellaneous"},
                                             {4, f.GENADMIN, "Gen & Admin"},
                                             {5, f.OTHEREXPENSE, "Other Expense"},
                                             {6, f.TAX, "Taxes"},
                                             {7, f.NETPROFIT, "Net Profit"}};
}

// The slots to compute with: the statement's when it is on file (written to the company's copy
// when they differ from it), else the company's copy.
int chooseSlots(data::Session& session, std::uint16_t statementId, CompanySetup& setup, FinancialOverviewResult& result)
{
    bool found = false;
    OverviewSlots slotLines{};
    const int code = readStatementSlots(session, statementId, found, slotLines);
    // A statement not on file returns 0 here as well, leaving the company's slots in the setup to
    // compute with.
    if (code != 0 || !found)
        return code;
    if (setup.found && slotLines != setup.slotLines)
        result.savingProblem = writeCompanySlots(session, slotLines);
    // Taken even when the write failed, so the figures follow the statement's own layout and the
    // caller still learns of the problem.
    setup.slotLines = slotLines;
    return 0;
}

} // namespace financial_overview_detail

void FinancialOverviewModule::clearBalanceSheet()
{
    // OTHERASSETS and OTHERLIABILITIES are not in the list and keep their values, as do the
    // ratios.
    for (Decimal* figure : {&figures.CURRENTASSETS, &figures.FIXEDASSETS, &figures.TOTALASSETS,
                            &figures.CURRENTLIABILITIES, &figures.LONGTERMLIABILITIES, &figures.TOTALLIABILITIES,
                            &figures.EQUITY, &figures.LIABILITIESANDEQUITY})
        *figure = Decimal(0);
}

int readStatementSlots(data::Session& session, std::uint16_t statementId, bool& found, OverviewSlots& slotLines)
{
    found = false;
    data::Table<data::GLSTMT>& statements = financial_overview_detail::readyOverviewTable<data::GLSTMT>(session);
    // The record buffer doubles as the search key: it is emptied, given the id, and then filled by
    // the fetch.
    statements.clear();
    statements.rec().StatementID = statementId;
    const int code = statements.tryFetch(data::GLSTMT::KeyStatementID);
    // Not on file is an answer, not a failure: found stays false and slotLines is left untouched.
    if (code == data::ErrorCode::RecordNotFound || code == data::ErrorCode::RecordNotAvailable)
        return 0;
    if (code != 0)
        return code;
    found = true;
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        slotLines[slot] = statements.rec().OverviewCategoryLines[slot];
    return 0;
}

// An error before the statement is built leaves the module as it was. An error in the job totals
// comes after the figures were replaced, so the module then holds the new statement figures with
// the burden still at 0.
FinancialOverviewResult ComputeFinancialOverview(data::Session& session, std::uint16_t statementId,
                                                 const CostLineCalculation& calculate,
                                                 FinancialOverviewModule& module)
{
    using namespace financial_overview_detail;
    FinancialOverviewResult result;
    CompanySetup setup;
    if ((result.code = readCompanySetup(session, setup)) != 0)
        return result;
    // May write to SYSTEMS in a transaction of its own, and is finished before the read run below
    // begins.
    if ((result.code = chooseSlots(session, statementId, setup, result)) != 0)
        return result;

    // The statement's sources and the jobs are read as of one moment, under one snapshot.
    const data::ReadRun reads(session);
    StatementSources sources;
    result.code = readStatementSources(session, statementId, session.globals().CURRENTFISCALPERIOD, sources);
    if (result.code != 0)
        return result;
    // One sheet: every line once, its consolidation lines summing their department lines.
    sources.options.departments = false;
    FinancialStatement statement;
    statement.statementId = statementId;
    statement.fiscalPeriod = session.globals().CURRENTFISCALPERIOD;
    buildStatementRows(sources, session.context().today(), statement);
    // The built statement carries a profit as a negative amount: -85 becomes 85.
    module.ytdProfit = -statement.profit;

    // The reset clears every figure of the previous run, so these two, which no step here
    // computes, are carried across it.
    const Decimal otherAssets = module.figures.OTHERASSETS;
    const Decimal otherLiabilities = module.figures.OTHERLIABILITIES;
    module.figures = {};
    module.figures.OTHERASSETS = otherAssets;
    module.figures.OTHERLIABILITIES = otherLiabilities;
    const LineFigures lines(sources, statement, setup);
    takeCategories(lines, setup.slotLines, module.figures);
    deriveBalanceSheet(lines, module.figures);
    deriveIncomeStatement(setup.slotLines, module.figures);
    fillStatementGraphs(module);

    if ((result.code = addActiveJobTotals(session, calculate, module)) != 0)
        return result;
    deriveBurden(module.figures);
    return result;
}

} // namespace corlane::cormisc
