/*
 * Sums the journal by account and fiscal period in one pass, then walks the accounts and, within
 * each, the periods, writing one balance row per pair. The accounts, the periods and the highest
 * record id are all read before the first write, so the writing loop needs only its own lookups.
 * The first error code ends the run and goes straight back; rows written by then are left to the
 * caller's transaction.
 */
#include "host/demo/DemoBalances.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Helpers in a namespace of their own: the host's sources are compiled in unity batches, where
// the unnamed namespaces of neighbouring files would meet.
namespace corlane::host::demobalances {

using namespace corlane::data;

// The signed activity (debits minus credits) of every account per fiscal period.
using Activity = std::map<std::pair<std::string, int>, Decimal>;

// A pair without journal lines gets no entry in the map, which fillDemoBalances reads as no
// activity.
int readActivity(Session& session, Activity& activity)
{
    auto& gltrans = session.access<GLTRANS>();
    auto& GLT = gltrans.rec();
    if (int code = gltrans.open())
        return code;
    gltrans.setStored();
    for (;;) {
        const int code = gltrans.tryNext();
        if (code == ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        // A line marked "C" has its sign turned and any other counts as a debit: a debit of 500.00
        // and a credit of 120.00 in one period add up to 380.00.
        const Decimal signedAmount = GLT.CreditDebit == "C" ? -GLT.Amount : GLT.Amount;
        activity[{GLT.AccountNumber.str(), static_cast<int>(GLT.FiscalPeriod.toInt())}] += signedAmount;
    }
}

// Appends a copy of each row to `rows`, in the order of `key`, or in stored order when `key` is
// negative. RecordNotAvailable is the normal end of the walk and answers 0.
template <class T>
int readAll(Session& session, int key, std::vector<typename T::Record>& rows)
{
    auto& table = session.access<T>();
    if (int code = table.open())
        return code;
    if (key < 0)
        table.setStored();
    else
        table.setFirst(key);
    for (;;) {
        const int code = table.tryNext();
        if (code == ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        rows.push_back(table.rec());
    }
}

// The highest GLBAL:RecordID, from which new rows count on.
int highestBalanceId(Session& session, std::int32_t& highest)
{
    std::vector<GLBAL::Record> rows;
    if (int code = readAll<GLBAL>(session, -1, rows))
        return code;
    // With no balance rows `highest` keeps the caller's 0, so the first new row gets id 1.
    for (const GLBAL::Record& row : rows)
        highest = std::max(highest, row.RecordID);
    return 0;
}

// Sets the row of (account, period), adding it when it is missing.
int storeBalance(Session& session, const std::string& account, int period, const Decimal& balance,
                 const Decimal& running, std::int32_t& lastId)
{
    auto& glbal = session.access<GLBAL>();
    auto& GLBALREC = glbal.rec();
    glbal.clear();
    GLBALREC.AccountNumber = account;
    GLBALREC.FiscalPeriod = static_cast<std::int16_t>(period);
    // RecordNotFound is an expected answer here and leads to the insert; any other code ends the
    // run.
    const int found = glbal.tryFetch(GLBAL::KeyAccountFP);
    if (found != 0 && found != ErrorCode::RecordNotFound)
        return found;
    GLBALREC.Balance = balance;
    GLBALREC.RunningBalance = running;
    if (found == 0)
        return glbal.update();
    // The count lives in the caller's variable and so carries on from call to call: after a
    // highest id of 240 the next two new rows get 241 and 242.
    GLBALREC.RecordID = ++lastId;
    return glbal.insert();
}

} // namespace corlane::host::demobalances

namespace corlane::host {

int fillDemoBalances(data::Session& session)
{
    namespace demo = demobalances;
    demo::Activity activity;
    if (int code = demo::readActivity(session, activity))
        return code;
    std::vector<data::GLMASTER::Record> accounts;
    if (int code = demo::readAll<data::GLMASTER>(session, data::GLMASTER::KeyAccount, accounts))
        return code;
    std::vector<data::GLFISCAL::Record> periods;
    if (int code = demo::readAll<data::GLFISCAL>(session, data::GLFISCAL::KeyFiscalPeriodUp, periods))
        return code;
    std::int32_t lastId = 0;
    if (int code = demo::highestBalanceId(session, lastId))
        return code;
    for (const data::GLMASTER::Record& GLM : accounts) {
        const std::string account = GLM.AccountNumber.str();
        // Starts again for each account. The sum is right only if the periods come in ascending
        // order, which is why they are read by KeyFiscalPeriodUp.
        Decimal running;
        for (const data::GLFISCAL::Record& GLF : periods) {
            const int period = GLF.FiscalPeriod;
            const auto found = activity.find({account, period});
            // A period without activity still gets its row, with the running balance carried over:
            // activity of 100, none and -30 gives running balances of 100, 100 and 70.
            const Decimal balance = found == activity.end() ? Decimal() : found->second;
            running += balance;
            if (int code = demo::storeBalance(session, account, period, balance, running, lastId))
                return code;
        }
    }
    return 0;
}

} // namespace corlane::host
