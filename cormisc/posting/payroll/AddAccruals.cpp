// The line's accruals added to the posting's accrual queues.

#include "cormisc/posting/payroll/PayrollAccruals.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Match leaves the switch and takes the return below it, as would a value without a case, so a
// category added to the enumeration lands in FieldMatchQue until it has a case here and in
// fieldQueueText.
Queue<FieldAccrualEntry>& fieldQueue(PayrollRun& pay, AccrualCategory category)
{
    switch (category) {
    case AccrualCategory::FICA:
        return pay.FieldFICAQue;
    case AccrualCategory::Unemployment:
        return pay.FieldUnempQue;
    case AccrualCategory::WorkComp:
        return pay.FieldWorkCompQue;
    case AccrualCategory::Liability:
        return pay.FieldLiabilityQue;
    case AccrualCategory::Union:
        return pay.FieldUnionQue;
    case AccrualCategory::Match:
        break;
    }
    return pay.FieldMatchQue;
}

const char* fieldQueueText(AccrualCategory category)
{
    switch (category) {
    case AccrualCategory::FICA:
        return " FieldAccrualsFICA, AddAccruals";
    case AccrualCategory::Unemployment:
        return " FieldAccrualsUnemployment, AddAccruals";
    case AccrualCategory::WorkComp:
        return " FieldAccrualsWorkComp, AddAccruals";
    case AccrualCategory::Liability:
        return " FieldAccrualsLiability, AddAccruals";
    case AccrualCategory::Union:
        return " UnionAccruals, AddAccruals";
    case AccrualCategory::Match:
        break;
    }
    return " FieldAccrualsMatch, AddAccruals";
}

// Adds `amount` to the queue's entry of the line's job (a cost-code setting) or of its
// department (an account setting), making the entry when the queue has none.
void addToFieldEntry(PayrollRun& pay, Queue<FieldAccrualEntry>& queue, bool byJob, const Decimal& amount,
                     std::string_view failureText)
{
    const data::PRDETAIL::Record& detail = pay.run.session.rec<data::PRDETAIL>();
    // The buffer is cleared before the key is set, so when get finds nothing the new entry carries
    // just its key and this line's amount. When get succeeds the buffer holds the stored entry:
    // 30.00 there and 12.50 on this line go back as 42.50. That is why a nonzero answer from get
    // leads to add and zero leads to put.
    queue.buffer = FieldAccrualEntry{};
    int found = 0;
    if (byJob) {
        queue.buffer.JobID = detail.JobID;
        found = queue.get(&FieldAccrualEntry::JobID);
    } else {
        queue.buffer.Department = accrualDepartment(pay);
        found = queue.get(&FieldAccrualEntry::Department);
    }
    addTo(queue.buffer.Amount, amount);
    if (found != 0) {
        queue.add();
        return;
    }
    if (const int code = queue.put())
        logError(pay.run, "PUT Error" + std::to_string(code) + std::string(failureText), "AddAccruals");
}

// Reads the job settings (the true argument), where queueOfficeLine reads the other set. A
// category whose setting is not in use adds nothing; for the others the form of the setting
// decides whether the amount is kept by job or by department.
void queueJobLine(PayrollRun& pay)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    for (const AccrualCategory category : AccrualCategories) {
        const std::string setting = accrualSetting(setup, category, true);
        if (!accrualSettingInUse(setting))
            continue;
        addToFieldEntry(pay, fieldQueue(pay, category), accrualSettingIsCostCode(setting, setup.COSTCODEDIGITS),
                        accrualAmount(pay, category), fieldQueueText(category));
    }
}

// Keeps one entry per department with a column for each category. The columns follow the order of
// AccrualCategories, so code that reads Amounts must use the same order.
void queueOfficeLine(PayrollRun& pay)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    Queue<OfficeAccrualEntry>& queue = pay.OfficeAccrualsQue;
    queue.buffer = OfficeAccrualEntry{};
    queue.buffer.Department = accrualDepartment(pay);
    // The lookup comes before the sums because a hit loads the stored entry into the buffer and
    // would overwrite amounts added earlier.
    const int found = queue.get(&OfficeAccrualEntry::Department);
    for (std::size_t column = 0; column < AccrualCategories.size(); ++column)
        if (accrualSettingInUse(accrualSetting(setup, AccrualCategories[column], false)))
            addTo(queue.buffer.Amounts[column], accrualAmount(pay, AccrualCategories[column]));
    if (found != 0) {
        queue.add();
        return;
    }
    if (const int code = queue.put())
        logError(pay.run, "PUT Error" + std::to_string(code) + " OfficeAccrualsQue, AddAccruals", "AddAccruals");
}

void queuePremiumEarnings(PayrollRun& pay)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    const std::string setting = setup.PremiumEarnings.str();
    if (!accrualSettingInUse(setting))
        return;
    const Decimal excess = premiumExcess(pay);
    // A zero excess stops here, so no entry is made just to hold 0.
    if (excess.isZero())
        return;
    addToFieldEntry(pay, pay.PremiumEarningsQue, accrualSettingIsCostCode(setting, setup.COSTCODEDIGITS), excess,
                    " PremiumEarnings, AddAccruals");
}

} // namespace

// Works on the PRDETAIL row in the buffer and the settings in the SYSTEMS buffer, so both must be
// loaded first. A line of neither type skips the category queues but still reaches the premium
// step. A failed put is logged and the answer stays 0.
std::uint8_t AddAccruals(PayrollRun& pay)
{
    const std::string kind = pay.run.session.rec<data::PRDETAIL>().DetailType.str();
    if (kind == "Job")
        queueJobLine(pay);
    else if (kind == "G/L Account")
        queueOfficeLine(pay);
    queuePremiumEarnings(pay);
    return 0;
}

} // namespace corlane::cormisc::payroll
