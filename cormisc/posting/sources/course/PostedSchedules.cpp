/*
 * Unposts an invoice's amortisation schedules in two passes: the first gathers the ids of the
 * posted ones, the second fetches, changes and writes each by its id. The caller takes part
 * through two callbacks, change before the write and written after each attempt. A failure on one
 * schedule does not stop the others.
 */
#include "cormisc/posting/sources/course/PostedSchedules.h"

#include "cordata/Session.h"

#include <vector>

namespace corlane::cormisc {

namespace {

std::vector<std::int32_t> postedScheduleIds(data::Table<data::GLAMORT>& schedules, ScheduleInvoice ledger,
                                            std::int32_t invoiceId)
{
    std::vector<std::int32_t> posted;
    schedules.clear();
    int key = data::GLAMORT::KeyARInvoiceID;
    if (ledger == ScheduleInvoice::Payables) {
        schedules.rec().APInvoiceID = invoiceId;
        key = data::GLAMORT::KeyAPInvoiceID;
    } else {
        schedules.rec().ARInvoiceID = invoiceId;
    }
    if (schedules.setPrefix(key, 1) != 0)
        return posted;
    while (schedules.tryNext() == 0)
        if (schedules.rec().Posted != 0)
            posted.push_back(schedules.rec().RecordID);
    return posted;
}

} // namespace

void unpostInvoiceSchedules(data::Session& session, ScheduleInvoice ledger, std::int32_t invoiceId,
                            const std::function<void(data::GLAMORT::Record&)>& change,
                            const std::function<void(int code, const data::GLAMORT::Record&)>& written)
{
    data::Table<data::GLAMORT>& schedules = session.access<data::GLAMORT>();
    for (const std::int32_t recordId : postedScheduleIds(schedules, ledger, invoiceId)) {
        schedules.clear();
        schedules.rec().RecordID = recordId;
        int code = schedules.tryFetch(data::GLAMORT::KeyRecordID);
        if (code == 0) {
            schedules.rec().Posted = 0;
            // Posted is already 0 here, and change runs only on a row that was fetched.
            change(schedules.rec());
            code = schedules.tryUpdate();
        }
        // Called on success too, with code 0; after a failed fetch it passes that error and change
        // has not run.
        written(code, schedules.rec());
    }
}

} // namespace corlane::cormisc
