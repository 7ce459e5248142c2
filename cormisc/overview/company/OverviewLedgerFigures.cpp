/*
 * Works out the overview's ledger amounts from running balances at the end of a fiscal period, and
 * picks the financial statement whose lines make up the profit. The cash and card walk and the
 * profit walk share one pattern: a filtered view hands over accounts, and a keyed lookup fetches
 * each one's balance at a single period. An account whose lookup finds nothing is left out, while
 * an error in the walk itself goes back to the caller.
 */
#include "cormisc/overview/company/OverviewLedgerFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSTMT.h"
#include "runtime/IniFile.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <filesystem>

namespace corlane::cormisc {

namespace overview_ledger_figures_detail {

// A walk leaves its loop with a non-zero code even when it simply runs out of rows, so that one
// code becomes 0 and real errors pass through.
int endOfRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The balance of an account at the end of a period; false when the account has no row for the
// period.
bool fetchRunningBalance(data::Session& session, std::string_view account, int period, Decimal& balance)
{
    data::Table<data::GLBAL>& balances = readyTable<data::GLBAL>(session);
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
    // Any non-zero code counts as no row here, and `balance` then keeps what the caller put in it.
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
        return false;
    balance = balances.rec().RunningBalance;
    return true;
}

long iniStatement(data::Session& session)
{
    const IniFile settings(std::filesystem::path(session.globals().INIPATH.str()) / "CNSetup.ini");
    // The default of 0 means no choice: both callers take the number only when it is above 0,
    // which also keeps negatives out of their unsigned casts.
    return settings.getInt("Darnmoor Corlane", "OverviewStatementID", 0);
}

} // namespace overview_ledger_figures_detail

using namespace overview_ledger_figures_detail;

int computeCashAndCards(data::Session& session, OverviewFigures& figures)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    // The key runs downwards, so the first row is the period with the highest number.
    int code = periods.setFirst(data::GLFISCAL::KeyFiscalPeriodDown);
    if (code == 0)
        code = periods.tryNext();
    if (code == data::ErrorCode::RecordNotAvailable)
        return 0; // no fiscal period: no balance to show
    if (code != 0)
        return code;
    const int lastPeriod = periods.rec().FiscalPeriod;

    using namespace data::filter;
    const data::TableDef& GLMASTER = data::GLMASTER::def();
    data::View view(session, GLMASTER);
    view.setOrder(data::GLMASTER::KeyAccount);
    view.setFilter(field(GLMASTER, "AccountType") == "C" || field(GLMASTER, "AccountType") == "V");
    const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
    code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        Decimal balance;
        // What the cash and card accounts hold at the end of the calendar: the period's row
        // keeps its own activity apart, which would show an account with no entries in its last
        // period as empty.
        if (!fetchRunningBalance(session, account.AccountNumber.str(), lastPeriod, balance))
            continue;
        // The filter lets only C and V through, so the else branch is V. A card balance of -500
        // adds 500 to the card figure, while cash keeps its sign.
        if (account.AccountType.str() == "C")
            figures.CashBalance += balance;
        else
            figures.CreditCardBalance -= balance;
    }
    view.close();
    return endOfRead(code);
}

std::string ratioText(const Decimal& cashAndReceivables, const Decimal& payablesAndCards)
{
    // Equality is tested before zero, so two zero amounts give "1:1" and not "N/A".
    if (cashAndReceivables == payablesAndCards)
        return "1:1";
    if (payablesAndCards == 0)
        return "N/A";
    const Decimal quotient = cashAndReceivables / payablesAndCards;
    // One decimal with separators, as wide as any quotient of two amounts needs.
    const std::string shown = Picture::parse("N20.1").format(quotient);
    return clip(left(shown, static_cast<int>(shown.size()))) + " : 1";
}

std::uint32_t storedRunStatement(data::Session& session, std::uint32_t given)
{
    if (given != 0)
        return given;
    const long fromIni = iniStatement(session);
    if (fromIni > 0)
        return static_cast<std::uint32_t>(fromIni);
    data::Table<data::GLGROUP>& lines = readyTable<data::GLGROUP>(session);
    // The first line in sort order decides; without a line, or with statement 0 on it, the answer
    // falls through to 1.
    if (lines.setFirst(data::GLGROUP::KeySortID) == 0 && lines.tryNext() == 0 && lines.rec().StatementID != 0)
        return lines.rec().StatementID;
    return 1;
}

std::uint32_t liveStatement(data::Session& session)
{
    if (session.globals().MULTIPLESTATEMENTS != 1)
        return 1;
    const long fromIni = iniStatement(session);
    if (fromIni > 0)
        return static_cast<std::uint32_t>(fromIni);
    data::Table<data::GLSTMT>& statements = readyTable<data::GLSTMT>(session);
    if (statements.setFirst(data::GLSTMT::KeyStatementID) == 0 && statements.tryNext() == 0 &&
        statements.rec().StatementID != 0)
        return statements.rec().StatementID;
    return 1;
}

int computeProfit(data::Session& session, std::uint32_t statement, int fiscalPeriod, Decimal& profit)
{
    using namespace data::filter;
    const data::TableDef& GLGROUP = data::GLGROUP::def();
    profit = Decimal(0);
    data::View view(session, GLGROUP);
    // The outer join keeps lines without members, because such a line may be the one that carries
    // StatementStart.
    view.join(data::GLGRPMEM::def(), data::GLGRPMEM::KeyGroupID, {{&GLGROUP, data::GLGROUP::F::GroupID}},
              data::JoinKind::Outer);
    view.setOrder(data::GLGROUP::KeySortID);
    view.setFilter(field(GLGROUP, "StatementID") == static_cast<long long>(statement));
    const data::GLGROUP::Record& line = session.rec<data::GLGROUP>();
    const data::GLGRPMEM::Record& member = session.rec<data::GLGRPMEM>();
    bool started = false;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        // Once set, this stays set for the rest of the walk, so it depends on the sort order and
        // must come before the lines that are skipped.
        started = started || line.StatementStart != 0;
        if (!started || view.rowId(data::GLGRPMEM::def()) == 0)
            continue;
        const std::string type = line.Type.str();
        if (type != "M" && type != "S")
            continue;
        // The year so far: the period's row keeps its own activity apart, which would leave out
        // what the earlier periods of the year earned.
        Decimal balance;
        // Balances of -1000 for income and 600 for expenses give 1000 - 600 = 400.
        if (fetchRunningBalance(session, member.MemberAccount.str(), fiscalPeriod, balance))
            profit -= balance;
    }
    view.close();
    return endOfRead(code);
}

} // namespace corlane::cormisc
