#include "cormisc/organiser/ReminderSources.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/OrderTerm.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLREC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace corlane::cormisc {

using namespace corlane::data;

namespace {

std::string dateText(Date date)
{
    return trimmedText(format(Decimal(date), "@d1"));
}

// An account reconciled last on `latest`: listed when it is active and that day lies more
// than N days back.
void judgeReconciledAccount(const ReminderContext& context, const std::string& account, Date latest,
                            ReminderGathering& gathering)
{
    auto& chart = context.session.access<GLMASTER>();
    if (chart.open() != 0)
        return;
    chart.clear();
    chart.rec().AccountNumber = account;
    if (chart.tryFetch(GLMASTER::KeyAccount) != 0 || chart.rec().Active != 1)
        return;
    if (latest >= context.today - context.number(RemindReconcile))
        return;
    const GLMASTER::Record& master = chart.rec();
    gathering.add({"Account " + trimmedText(master.AccountNumber) + " - " + trimmedText(master.Description) +
                       ":   Last reconciled " + dateText(latest),
                   context.today, Decimal(0), RemindReconcile, 0, clip(master.AccountNumber), {}});
}

struct TaxDepositAccount {
    std::string name;
    Decimal owed;
    Date lastPayment = 0;
};

// The liability accounts of the setup record and of every state, each once, by account.
std::map<std::string, TaxDepositAccount> liabilityAccounts(Session& session)
{
    std::map<std::string, TaxDepositAccount> accounts;
    const auto add = [&](std::string_view account) {
        if (!clip(account).empty())
            accounts.try_emplace(clip(account));
    };
    auto& setup = session.access<SYSTEMS>();
    if (setup.open() == 0 && setup.setStored() == 0 && setup.tryNext() == 0) {
        const SYSTEMS::Record& sys = setup.rec();
        for (std::string_view account : {sys.FederalTax.clip(), sys.SSDeduct.clip(), sys.SSAccrual.clip(),
                                         sys.MCDeduct.clip(), sys.MCAccrual.clip(), sys.FedUnempAcct.clip(),
                                         sys.SalesTaxPayable.clip()})
            add(account);
    }
    auto& states = session.access<PRSTATE>();
    if (states.open() == 0 && states.setStored() == 0)
        while (states.tryNext() == 0) {
            const PRSTATE::Record& state = states.rec();
            for (std::string_view account :
                 {state.WithholdingAccount.clip(), state.AddWCEmployerAcct.clip(), state.AddWCEmployeeAcct.clip(),
                  state.SDIAccount.clip(), state.SDIEmployerAcct.clip(), state.UnempEmployerAcct.clip(),
                  state.UnemEmployeeAcct.clip(), state.WCEmployerAcct.clip(), state.WCEmployeeAcct.clip(),
                  state.LBEmployerAcct.clip(), state.LBEmployeeAcct.clip()})
                add(account);
        }
    return accounts;
}

// Keeps the accounts with a credit balance in the current fiscal period, owed that balance.
void keepOwedAccounts(Session& session, std::map<std::string, TaxDepositAccount>& accounts)
{
    auto& balances = session.access<GLBAL>();
    if (balances.open() != 0) {
        accounts.clear();
        return;
    }
    for (auto it = accounts.begin(); it != accounts.end();) {
        balances.clear();
        balances.rec().AccountNumber = it->first;
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(session.globals().CURRENTFISCALPERIOD);
        if (balances.tryFetch(GLBAL::KeyAccountFP) != 0 || balances.rec().Balance >= Decimal(0)) {
            it = accounts.erase(it);
            continue;
        }
        it->second.owed = -balances.rec().Balance;
        ++it;
    }
}

// Whether the account has a line from period `fromPeriod` on, by the key on account and period:
// the store reads one line.
int hasLineSince(Session& session, std::int32_t fromPeriod, const std::string& account, bool& met)
{
    View view(session, GLTRANS::def());
    view.setOrder(GLTRANS::KeyAccountFP);
    view.setRange({FieldValue(account)}, FieldValue(Decimal(static_cast<long long>(fromPeriod))),
                  FieldValue(Decimal(999)));
    if (int code = view.open())
        return code;
    const int code = view.next();
    met = code == 0;
    return endReminderWalk(view, code);
}

// One account's last payment, its latest debit from `periods` periods back, and its name from
// the chart once a line of it was met. The debits are read latest first, so that the store
// hands over the one line wanted rather than every line of the account in those periods.
int findLastPayment(Session& session, int periods, const std::string& account, TaxDepositAccount& row)
{
    const TableDef& lines = GLTRANS::def();
    const auto fromPeriod = static_cast<std::int32_t>(session.globals().CURRENTFISCALPERIOD - periods);
    View view(session, lines);
    view.setOrder({OrderTerm{&lines, lines.fieldIndex("TransDate"), 0, true, false}});
    view.setFilter(filter::field(lines, "AccountNumber") == account && filter::field(lines, "FiscalPeriod") >= fromPeriod &&
                   filter::field(lines, "CreditDebit") == "D");
    if (int code = view.open())
        return code;
    int code = 0;
    bool met = false;
    while ((code = view.next()) == 0) {
        const GLTRANS::Record& line = session.rec<GLTRANS>();
        met = true;
        if (line.CreditDebit == "D") {
            row.lastPayment = std::max(row.lastPayment, static_cast<Date>(line.TransDate));
            break;
        }
    }
    code = endReminderWalk(view, code);
    if (code == 0 && !met)
        code = hasLineSince(session, fromPeriod, account, met);
    // The name comes from the chart once a transaction of the account was met.
    auto& chart = session.access<GLMASTER>();
    if (met && row.name.empty() && chart.open() == 0) {
        chart.clear();
        chart.rec().AccountNumber = account;
        if (chart.tryFetch(GLMASTER::KeyAccount) == 0)
            row.name = clip(chart.rec().Description);
    }
    return code;
}

} // namespace

int gatherReconciliations(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindReconcile))
        return 0;
    Session& session = context.session;
    View view(session, GLREC::def());
    view.setOrder(GLREC::KeyAccountNumber);
    view.setFilter(filter::field(GLREC::def(), "CompletionDate") > 0);
    if (int code = view.open())
        return code;
    std::string current;
    Date latest = 0;
    int code = 0;
    // The walk is in account order: an account is judged once its last row has passed.
    while ((code = view.next()) == 0) {
        const GLREC::Record& row = session.rec<GLREC>();
        const std::string account = clip(row.AccountNumber);
        if (account != current) {
            const Date completed = row.CompletionDate;
            if (!current.empty())
                judgeReconciledAccount(context, current, latest, gathering);
            current = account;
            latest = completed;
        } else {
            latest = std::max(latest, static_cast<Date>(row.CompletionDate));
        }
    }
    code = endReminderWalk(view, code);
    if (!current.empty())
        judgeReconciledAccount(context, current, latest, gathering);
    return code;
}

int gatherTaxDeposits(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindTaxDeposits))
        return 0;
    Session& session = context.session;
    std::map<std::string, TaxDepositAccount> accounts = liabilityAccounts(session);
    keepOwedAccounts(session, accounts);
    if (accounts.empty())
        return 0;
    const int number = context.number(RemindTaxDeposits);
    // The last payments are looked for from P periods back: N days taken as months, plus one.
    const int periods = static_cast<int>(std::lround(number / 31.0)) + 1;
    // Each account is a walk of its own over its key range: no filter text to outgrow, however
    // many liability accounts the company has, and no value of an account inside a filter's text.
    int code = 0;
    for (auto& [account, row] : accounts)
        if (code == 0)
            code = findLastPayment(session, periods, account, row);
    for (const auto& [account, row] : accounts) {
        if (row.lastPayment >= context.today - number)
            continue;
        std::string text = "(" + account + ") " + row.name;
        if (row.lastPayment != 0)
            text += ":  Last payment was " + dateText(row.lastPayment);
        gathering.add({text, row.lastPayment != 0 ? row.lastPayment + number : context.today, row.owed,
                       RemindTaxDeposits, 0, account, {}});
    }
    return code;
}

namespace {

// The fields kind 12 reads of a cost line and of a job (and the walked keys').
constexpr int ReminderCostFields[] = {JCCOST::F::PrimaryRecordID, JCCOST::F::JobID,         JCCOST::F::CostCode,
                                      JCCOST::F::CostType,        JCCOST::F::Description,   JCCOST::F::CurrentBudget,
                                      JCCOST::F::CostToDate};
constexpr int ReminderJobFields[] = {JCHEADER::F::JobID, JCHEADER::F::Closed, JCHEADER::F::Active};

// The over-budget cost codes of one job, by the key on job, code and type.
int gatherJobOverBudget(const ReminderContext& context, const std::string& job, ReminderGathering& gathering)
{
    auto& costs = context.session.access<JCCOST>();
    if (int code = costs.open())
        return code;
    costs.clear();
    costs.rec().JobID = job;
    if (int code = costs.setPrefix(JCCOST::KeyJobCodeType, 1))
        return code;
    if (int code = costs.narrowWalk(ReminderCostFields))
        return code;
    const Decimal percent(context.number(RemindOverBudget));
    int code = 0;
    while ((code = costs.tryNext()) == 0) {
        const JCCOST::Record& cost = costs.rec();
        const Decimal budget = cost.CurrentBudget;
        const Decimal spent = cost.CostToDate;
        if (budget <= Decimal(0) || spent <= budget)
            continue;
        // (cost / budget - 1) x 100 >= N, compared exactly: cost x 100 >= budget x (100 + N).
        if (spent * Decimal(100) < budget * (Decimal(100) + percent))
            continue;
        gathering.add({"Job " + trimmedText(cost.JobID) + ", Code " + trimmedText(cost.CostCode) + " (" +
                           trimmedText(cost.Description) + ") Budget: " + trimmedNumber(budget, "@n14.2") +
                           "  Cost: " + trimmedNumber(spent, "@n14.2"),
                       context.today, spent - budget, RemindOverBudget, cost.PrimaryRecordID, {}, {}});
    }
    return code == 33 ? 0 : code;
}

} // namespace

// The open jobs in job order (the key on closed and job), the active ones, and under each its
// cost codes in code order: each job's row is read once, not once for every cost line of it,
// and only the fields the kind reads.
int gatherOverBudget(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindOverBudget))
        return 0;
    auto& jobs = context.session.access<JCHEADER>();
    if (int code = jobs.open())
        return code;
    jobs.clear();
    jobs.rec().Closed = 0;
    if (int code = jobs.setPrefix(JCHEADER::KeyClosedJobID, 1))
        return code;
    if (int code = jobs.narrowWalk(ReminderJobFields))
        return code;
    int code = 0;
    while ((code = jobs.tryNext()) == 0) {
        if (jobs.rec().Active != 1)
            continue;
        const std::string job(jobs.rec().JobID.clip());
        if (int costCode = gatherJobOverBudget(context, job, gathering))
            return costCode;
    }
    return code == 33 ? 0 : code;
}

} // namespace corlane::cormisc
