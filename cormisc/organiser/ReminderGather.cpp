/*
 * Prepares one context of session, settings, today and sales order word, fills the titles, then
 * runs the walks in array order into one gathering.
 */
#include "cormisc/organiser/ReminderGather.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/organiser/ReminderSources.h"
#include "runtime/RuntimeContext.h"

namespace corlane::cormisc {

namespace {

// The conditions run left to right, each step needing the one before; if any fails, the blank word
// yields the default "Sales Order".
std::string companySalesOrderWord(data::Session& session)
{
    auto& setup = session.access<data::SYSTEMS>();
    if (setup.open() != 0 || setup.setStored() != 0 || setup.tryNext() != 0)
        return salesOrderWordOf({});
    return salesOrderWordOf(setup.rec().SalesOrderName);
}

} // namespace

int gatherReminders(data::Session& session, const ReminderSettings& settings, ReminderGathering& gathering)
{
    const ReminderContext context{session, settings, session.context().today(), companySalesOrderWord(session)};
    // Kinds without a number pass 0, which leaves out the suffix.
    for (int kind = 1; kind <= ReminderKindCount; ++kind)
        gathering.titles[kind] =
            reminderTitle(kind, reminderKindHasNumber(kind) ? settings.number[kind] : 0, context.salesOrderWord);
    using Walk = int (*)(const ReminderContext&, ReminderGathering&);
    constexpr Walk walks[] = {gatherPayables,         gatherBatchInvoices, gatherReceivables, gatherStatements,
                              gatherSalesOrders,      gatherReconciliations, gatherTaxDeposits, gatherOverBudget,
                              gatherToDo,             gatherPurchaseOrders, gatherReorders};
    int result = 0;
    // A failed walk does not stop later ones. Codes 0, 5, 0, 7 answer 5.
    for (Walk walk : walks)
        if (int code = walk(context, gathering); code != 0 && result == 0)
            result = code;
    return result;
}

} // namespace corlane::cormisc
