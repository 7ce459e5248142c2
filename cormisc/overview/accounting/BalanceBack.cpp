/*
 * Compares the general ledger's control accounts with the subsidiary totals for receivables,
 * payables and jobs. CalculateBalanceBack drives the run: it reads the setup row, resets the
 * figures, and then fills the ledger and subsidiary sides before each comparison. The steps share
 * the module's figures and the session's SYSTEMS buffer, which names the accounts. Which accounts
 * are blank or equal decides both which lines are hidden and where their subsidiary amounts are
 * compared, so the ledger and compare steps must apply matching tests.
 */
#include "cormisc/overview/accounting/BalanceBack.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Predicate.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/overview/accounting/BalanceBackRun.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace balance_back_detail {

// Ignores case and trailing blanks. Two blank accounts are equal here, which is why callers test
// isSet as well before they treat accounts as shared or separate.
bool sameAccount(std::string_view a, std::string_view b)
{
    return corlane::upper(corlane::clip(a)) == corlane::upper(corlane::clip(b));
}

bool isSet(std::string_view account)
{
    return !corlane::clip(account).empty();
}

// Running out of rows is the normal end of a walk, so it becomes 0; other codes pass through as
// errors.
int endOfRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// One matching row settles the question, so only the first is read. Later periods whose balances
// are all zero do not count as activity.
bool laterPeriodHasActivity(data::Session& session)
{
    using namespace data::filter;
    const data::TableDef& GLBAL = data::GLBAL::def();
    data::View view(session, GLBAL);
    view.setOrder(data::GLBAL::KeyFiscalPeriod);
    view.setFilter(field(GLBAL, "FiscalPeriod") > session.globals().CURRENTFISCALPERIOD &&
                   field(GLBAL, "Balance") != 0);
    const bool found = view.open() == 0 && view.next() == 0;
    view.close();
    return found;
}

// Tab one's walk over the control accounts of one type: each balance into the line's ledger
// total (payables with the sign turned) and into a row of the expanded list.
struct AccountWalk {
    const char* type;
    std::string_view mainAccount;
    std::string_view retentionAccount;
    bool creditSide;
    const char* subsidiaryKind;
    const char* multipleText;
};

// Sums every account of the walk's type into one line and adds a row for each to the expanded
// list. The row's subsidiary total starts at zero. The line takes the main account's text, or the
// "Multiple" text once more than one account was taken.
int walkControlAccounts(BalanceBackRun& run, const AccountWalk& walk, BalanceBackLine& line,
                        std::vector<ExpandedAccountRow>& rows)
{
    using namespace data::filter;
    const data::TableDef& GLMASTER = data::GLMASTER::def();
    data::View view(run.session, GLMASTER);
    view.setOrder({data::OrderTerm{&GLMASTER, data::GLMASTER::F::RecordID}});
    view.setFilter(field(GLMASTER, "AccountType") == walk.type);
    const data::GLMASTER::Record& chart = run.session.rec<data::GLMASTER>();
    int taken = 0;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        const std::string account = corlane::clip(chart.AccountNumber.str());
        // A separate retention account gets its own line from ledgerSide, so counting it here
        // would include it twice. When retention shares the main account it must stay, or the main
        // balance would be lost.
        if (sameAccount(account, walk.retentionAccount) && !sameAccount(account, walk.mainAccount))
            continue;
        // The balance read changes the chart's buffer: the view's next row refills it.
        const ControlBalance control =
            GetControlAccountBalance(run.session, run.selection(), account, false, false);
        if (sameAccount(account, walk.mainAccount))
            line.description = control.text;
        // Payable balances are normally credits, held as negatives: -1200 is shown as 1200, so it
        // can be compared with a positive subsidiary total.
        const Decimal shown = walk.creditSide ? -control.balance : control.balance;
        line.ledger += shown;
        rows.push_back({control.text, shown, walk.subsidiaryKind, Decimal(0), Decimal(0), account});
        ++taken;
    }
    view.close();
    if (taken > 1)
        line.description = walk.multipleText;
    return endOfRead(code);
}

void markDifference(BalanceBackLine& line)
{
    line.difference = line.difference.abs();
    line.differenceRed = !line.difference.isZero();
}

int ledgerSide(BalanceBackRun& run)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    BalanceBackFigures& f = run.figures();
    // Copied into locals because the walks hold only string views of the names, which must stay
    // valid until the walk returns.
    const std::string arTrade = setup.AccountsReceivableTrade.str();
    const std::string arRet = setup.RetentionReceivable.str();
    const std::string ap = setup.AccountsPayable.str();
    const std::string apSub = setup.SubcontractsPayable.str();
    const std::string apRet = setup.RetentionPayable.str();

    if (int code = walkControlAccounts(run, {"R", arTrade, arRet, false, "Accounts Receivable", "Multiple AR Accounts"},
                                       f.arTrade, f.expandedAR))
        return code;
    if (isSet(arRet) && !sameAccount(arRet, arTrade)) {
        const ControlBalance control = GetControlAccountBalance(run.session, run.selection(), arRet, false, false);
        f.arRetention.ledger = control.balance;
        f.arRetention.description = control.text;
    } else {
        f.arRetention.hidden = true;
    }
    f.glARTotal = f.arTrade.ledger + f.arRetention.ledger;

    if (int code = walkControlAccounts(run, {"P", ap, apRet, true, "Accounts Payable", "Multiple Payable Accounts"},
                                       f.apTrade, f.expandedAP))
        return code;
    if (isSet(apSub) && !sameAccount(apSub, ap)) {
        if (int code = walkControlAccounts(
                run, {"B", apSub, apRet, true, "Accounts Payable", "Multiple Subcontract Accounts"}, f.apSubcontract,
                f.expandedSP))
            return code;
    } else {
        f.apSubcontract.hidden = true;
    }
    // Retention has its own line only if its account differs from both the trade and the
    // subcontract account. Otherwise the line is hidden and comparePayables moves its subsidiary
    // amount to another line.
    if (isSet(apRet) && !sameAccount(apRet, ap) && !sameAccount(apRet, apSub)) {
        const ControlBalance control = GetControlAccountBalance(run.session, run.selection(), apRet, false, false);
        f.apRetention.ledger = -control.balance;
        f.apRetention.description = control.text;
    } else {
        f.apRetention.hidden = true;
    }
    f.glAPTotal = f.apTrade.ledger + f.apSubcontract.ledger + f.apRetention.ledger;
    return 0;
}

void jobLedgerSide(BalanceBackRun& run)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    BalanceBackFigures& f = run.figures();
    // Whether an income account is set up does more than show the income line: it is also the last
    // argument of each cost balance read below.
    const bool departments = isSet(setup.JobIncome.str());
    if (departments) {
        const ControlBalance control =
            GetControlAccountBalance(run.session, run.selection(), setup.JobIncome.str(), true, true);
        f.jobIncome.ledger = -control.balance;
        f.jobIncome.description = control.text;
    } else {
        f.jobIncome.hidden = true;
    }
    const std::string accounts[6] = {setup.LaborOpen.str(),     setup.MaterialOpen.str(), setup.SubcontractOpen.str(),
                                     setup.EquipmentOpen.str(), setup.GeneralOpen.str(),  setup.BurdenOpen.str()};
    f.glJobCostTotal = 0;
    for (int type = 0; type < 6; ++type) {
        // Accounts and lines are paired by index, so the array above and jobCostLines() must list
        // the cost types in the same order.
        BalanceBackLine& line = *f.jobCostLines()[static_cast<std::size_t>(type)];
        if (!isSet(accounts[type])) {
            line.hidden = true;
            continue;
        }
        const ControlBalance control =
            GetControlAccountBalance(run.session, run.selection(), accounts[type], true, departments);
        line.ledger = control.balance;
        line.description = control.text;
        f.glJobCostTotal += line.ledger;
    }
}

void compareReceivables(BalanceBackRun& run)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    BalanceBackFigures& f = run.figures();
    f.arTotal = f.arTrade.subsidiary + f.arRetention.subsidiary;
    const std::string arRet = setup.RetentionReceivable.str();
    if (isSet(arRet) && !sameAccount(arRet, setup.AccountsReceivableTrade.str())) {
        f.arTrade.difference = f.arTrade.ledger - f.arTrade.subsidiary;
        f.arRetention.difference = f.arRetention.ledger - f.arRetention.subsidiary;
    } else {
        // With no separate retention account the trade balance covers both: ledger 1000 less trade
        // 900 less retention 100 leaves 0.
        f.arTrade.difference = f.arTrade.ledger - f.arTrade.subsidiary - f.arRetention.subsidiary;
        f.arRetention.difference = 0;
    }
    markDifference(f.arTrade);
    markDifference(f.arRetention);
    for (ExpandedAccountRow& row : f.expandedAR)
        row.difference = (row.subsidiaryTotal - row.ledgerBalance).abs();
    f.expandARShown = f.expandedAR.size() >= 2;
}

void comparePayables(BalanceBackRun& run)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    BalanceBackFigures& f = run.figures();
    const std::string ap = setup.AccountsPayable.str();
    const std::string apSub = setup.SubcontractsPayable.str();
    const std::string apRet = setup.RetentionPayable.str();
    // Taken as subsidiary less ledger, so that amounts sharing this account can simply be added.
    // Trade 500 against ledger 560 gives -60, and 60 of retention in the same account brings it to
    // 0.
    f.apTrade.difference = f.apTrade.subsidiary - f.apTrade.ledger;
    if (isSet(apSub) && !sameAccount(apSub, ap))
        f.apSubcontract.difference = f.apSubcontract.subsidiary - f.apSubcontract.ledger;
    else
        f.apTrade.difference += f.apSubcontract.subsidiary;
    if (isSet(apRet) && !sameAccount(apRet, ap) && !sameAccount(apRet, apSub))
        f.apRetention.difference = f.apRetention.subsidiary - f.apRetention.ledger;
    else if (isSet(apRet) && sameAccount(apRet, apSub))
        f.apSubcontract.difference += f.apRetention.subsidiary;
    else
        f.apTrade.difference += f.apRetention.subsidiary;
    f.apTotal = f.apTrade.subsidiary + f.apRetention.subsidiary + f.apSubcontract.subsidiary;
    // Marking must wait until here. Had the -60 above been made positive first, adding 60 of
    // retention would show 120 instead of 0.
    markDifference(f.apTrade);
    markDifference(f.apSubcontract);
    markDifference(f.apRetention);
    for (ExpandedAccountRow& row : f.expandedAP)
        row.difference = row.ledgerBalance - row.subsidiaryTotal;
    for (ExpandedAccountRow& row : f.expandedSP)
        row.difference = row.ledgerBalance - row.subsidiaryTotal;
    // A list of one account would only repeat the summary line, so expanding is offered from two
    // rows up.
    f.expandAPShown = f.expandedAP.size() >= 2;
    f.expandSPShown = f.expandedSP.size() >= 2;
}

void compareJobs(BalanceBackRun& run)
{
    BalanceBackFigures& f = run.figures();
    f.jobIncome.difference = f.jobIncome.subsidiary - f.jobIncome.ledger;
    markDifference(f.jobIncome);
    f.jobCostTotal = 0;
    for (BalanceBackLine* line : f.jobCostLines()) {
        line->difference = line->ledger - line->subsidiary;
        markDifference(*line);
        f.jobCostTotal += line->subsidiary;
    }
}

} // namespace balance_back_detail

// The pointer leads into the vector itself, so changes reach the list, but adding a row may
// invalidate it. Null means the account has no row.
ExpandedAccountRow* expandedRowOf(std::vector<ExpandedAccountRow>& rows, const std::string& account)
{
    for (ExpandedAccountRow& row : rows)
        if (balance_back_detail::sameAccount(row.account, account))
            return &row;
    return nullptr;
}

// Runs the stages in a fixed order, since each comparison needs its ledger and subsidiary sides
// filled. An error returns at once, leaving the figures gathered so far in the module. Progress
// reports a running count that ends at 21, so a change to a stage's weight changes that total.
int CalculateBalanceBack(data::Session& session, AccountingOverviewModule& module,
                         const std::function<void(int stagesDone)>& progress)
{
    using namespace balance_back_detail;
    int stagesDone = 0;
    const auto stage = [&](int count) {
        stagesDone += count;
        if (progress)
            progress(stagesDone);
    };
    // A missing setup row is tolerated; other read errors stop the run before the old figures are
    // cleared.
    if (int code = ReadSystemsRecord(session); code != 0 && code != data::ErrorCode::RecordNotAvailable)
        return code;
    // One snapshot of the company serves the run's reads; a receipt repair's transaction ends it
    // and the reads after it take a new one.
    const data::ReadRun reads(session);
    BalanceBackRun run{session, module};
    // The reset comes before laterActivity is stored, because that flag is part of the figures.
    module.figures = BalanceBackFigures{};
    BalanceBackFigures& f = module.figures;
    f.laterActivity = laterPeriodHasActivity(session);
    // Either condition is enough: as of period 8 with 9 current is historical, and so is period 9
    // itself if period 10 already has a balance.
    run.historical = static_cast<std::int32_t>(module.selection.asOfPeriod) != session.globals().CURRENTFISCALPERIOD ||
                     f.laterActivity;
    stage(1);
    if (module.selection.periodMode == 0)
        module.selection.fpFrom = 0;
    stage(1);
    if (int code = ledgerSide(run))
        return code;
    stage(5);
    jobLedgerSide(run);
    stage(1);
    if (int code = addReceivableInvoices(run))
        return code;
    stage(2);
    if (int code = addReceipts(run))
        return code;
    stage(2);
    compareReceivables(run);
    stage(1);
    if (int code = addPayableInvoices(run))
        return code;
    stage(4);
    comparePayables(run);
    stage(1);
    if (int code = addJobFigures(run))
        return code;
    stage(2);
    compareJobs(run);
    stage(1);
    // Set only after every stage has succeeded, so a run that stopped early does not reach it.
    f.calculated = true;
    return 0;
}

} // namespace corlane::cormisc
