#include "cormisc/posting/payroll/SaveAPDed.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>
#include <tuple>

namespace corlane::cormisc::payroll {

namespace {

// The row of `key` in the table's buffer: the buffer itself when it already holds it, else a
// copy read by the key, the buffer left as the caller had it. False when there is no such row.
template <class T, class Matches, class SetKey>
bool deductionRowOf(data::Table<T>& table, int key, Matches matches, SetKey setKey, typename T::Record& row)
{
    if (matches(table.rec())) {
        row = table.rec();
        return true;
    }
    const typename T::Record kept = table.rec();
    setKey(table.rec());
    const bool found = table.tryFetch(key) == 0;
    row = table.rec();
    table.rec() = kept;
    return found;
}

// Who is paid one part of the deduction (the employee amount or the match), through which AP
// batch, and under which account and description.
struct LiabilityPayee {
    std::uint32_t vendor = 0;
    std::int16_t batch = 0;
    std::string account;
    std::string description;
};

// The employee's own payee when set, else the deduction's; the same for the batch.
LiabilityPayee payeeOf(std::uint32_t ownVendor, std::int16_t ownBatch, std::uint32_t vendor, std::int16_t batch)
{
    LiabilityPayee payee;
    payee.vendor = ownVendor > 0 ? ownVendor : vendor;
    payee.batch = ownBatch != 0 ? ownBatch : batch;
    return payee;
}

// Adds `amount` to the entry of the payee's key, or adds the entry (which cannot fail); a
// failed rewrite is logged with the deduction's name and the step's tag.
void queueLiability(PayrollRun& payroll, const LiabilityPayee& payee, const Decimal& amount,
                    const std::string& deductionName, const char* partName, const char* grownTag)
{
    if (payee.vendor == 0 || payee.batch == 0)
        return;
    Queue<CreateAPEntry>& liabilities = payroll.PRcreateAPQue;
    liabilities.buffer = CreateAPEntry{};
    liabilities.buffer.VendorID = static_cast<std::int32_t>(payee.vendor);
    liabilities.buffer.VendorSeq = payee.batch;
    liabilities.buffer.Account = payee.account;
    liabilities.buffer.Description = payee.description;
    const auto key = [](const CreateAPEntry& e) {
        return std::make_tuple(e.VendorID, e.VendorSeq, e.Account, e.Description);
    };
    if (liabilities.get(key) == 0) {
        addTo(liabilities.buffer.Amount, amount);
        if (const int code = liabilities.put())
            logError(payroll.run, "PRcreateAPQue Write Error" + std::to_string(code) + " on " + deductionName +
                                      partName + ", " + grownTag,
                     grownTag);
        return;
    }
    liabilities.buffer.Amount = amount;
    liabilities.add();
}

} // namespace

std::uint8_t SaveAPDed(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    if (session.rec<data::SYSTEMS>().PayrollLiabilitiesToAP == 0)
        return 0;
    const Decimal deducted = Decimal(payroll.WorkDecimal).roundedTo(2);
    const Decimal matched = payroll.CurrentMatchAmount.roundedTo(2);
    if (deducted.isZero() && matched.isZero())
        return 0;

    const std::uint16_t number = payroll.DeductionNumber;
    data::PRDED::Record deduction;
    if (!deductionRowOf(session.access<data::PRDED>(), data::PRDED::KeyDedNumber,
                        [&](const data::PRDED::Record& r) { return r.DedNumber == number; },
                        [&](data::PRDED::Record& r) { r.DedNumber = number; }, deduction))
        return 0; // SavePRDedWTD has logged the deduction it could not read

    const std::int32_t employee = payroll.CurrentEmployeeID;
    data::PREMPD::Record own;
    if (!deductionRowOf(session.access<data::PREMPD>(), data::PREMPD::KeyEmployeeDed,
                        [&](const data::PREMPD::Record& r) { return r.EmployeeID == employee && r.DedNumber == number; },
                        [&](data::PREMPD::Record& r) {
                            r.EmployeeID = employee;
                            r.DedNumber = number;
                        },
                        own))
        own = data::PREMPD::Record{};

    const std::string name = clip(deduction.DESCRIPTION);
    if (!deducted.isZero()) {
        LiabilityPayee payee = payeeOf(own.APVendorID, own.APBatchID, deduction.APVendorID, deduction.APBatchID);
        payee.account = clip(deduction.GLAccount);
        payee.description = name;
        queueLiability(payroll, payee, deducted, name, "", "SaveAPDed02");
    }
    if (!matched.isZero()) {
        LiabilityPayee payee =
            payeeOf(own.MatchAPVendorID, own.MatchAPBatchID, deduction.MatchAPVendorID, deduction.MatchAPBatchID);
        payee.account = clip(deduction.MatchGLAccount);
        payee.description = "Match: " + name;
        queueLiability(payroll, payee, matched, name, " Match", "SaveAPDed04");
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
