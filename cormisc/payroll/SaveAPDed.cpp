/*
 * Gathers a deduction, and any matching amount, into the queue of payables to be made for vendors.
 * The payee comes from the deduction's row, with the employee's own row able to name another
 * vendor, and amounts for the same vendor, account and description are summed in one entry.
 * Nothing is queued when the system row has DeductionAP at 0 or the deduction rounds to zero.
 */
#include "cormisc/payroll/SaveAPDed.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Keeps vendor 0 and empty texts for whatever payeeOf finds no row to fill.
struct DeductionPayee {
    std::int32_t vendorId = 0;
    std::int16_t vendorSeq = 0;
    std::string account;
    std::string matchAccount;
    std::string description;
};

// The row of `key` in the table's buffer: the buffer itself when it already holds it, else a
// copy read by the key, the buffer left as the caller had it. False when there is no such row.
template <class T, class Matches, class SetKey>
bool rowOf(data::Table<T>& table, int key, Matches matches, SetKey setKey, typename T::Record& row)
{
    if (matches(table.rec())) {
        row = table.rec();
        return true;
    }
    // The fetch overwrites the buffer that callers are still working with, so its record is set
    // aside and put back whether or not the row was found. On false, `row` holds no usable result.
    const typename T::Record kept = table.rec();
    setKey(table.rec());
    const bool found = table.tryFetch(key) == 0;
    row = table.rec();
    table.rec() = kept;
    return found;
}

DeductionPayee payeeOf(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const std::uint16_t number = payroll.DeductionNumber;
    DeductionPayee payee;

    data::PRDED::Record deduction;
    if (rowOf(session.access<data::PRDED>(), data::PRDED::KeyDedNumber,
              [&](const data::PRDED::Record& r) { return r.DedNumber == number; },
              [&](data::PRDED::Record& r) { r.DedNumber = number; }, deduction)) {
        payee.vendorId = deduction.VendorID;
        payee.vendorSeq = deduction.VendorSeq;
        payee.account = clip(deduction.Account);
        payee.matchAccount = clip(deduction.MatchAccount);
        payee.description = clip(deduction.DESCRIPTION);
    }

    const std::int32_t employee = payroll.CurrentEmployeeID;
    data::PREMPD::Record own;
    // The employee's row replaces the vendor only when it names one, and then id and sequence
    // change together; the accounts and description stay those of the deduction.
    if (rowOf(session.access<data::PREMPD>(), data::PREMPD::KeyEmployeeDed,
              [&](const data::PREMPD::Record& r) { return r.EmployeeID == employee && r.DedNumber == number; },
              [&](data::PREMPD::Record& r) {
                  r.EmployeeID = employee;
                  r.DedNumber = number;
              },
              own) &&
        own.VendorID != 0) {
        payee.vendorId = own.VendorID;
        payee.vendorSeq = own.VendorSeq;
    }
    return payee;
}

// Adds `amount` to the payable of the vendor, account and description, making it when new.
void addPayable(Queue<CreateAPEntry>& payables, const DeductionPayee& payee, const std::string& account,
                const std::string& description, const Decimal& amount)
{
    CreateAPEntry wanted;
    wanted.VendorID = payee.vendorId;
    wanted.VendorSeq = payee.vendorSeq;
    wanted.Account = account;
    wanted.Description = description;
    const auto sameKey = [&](const CreateAPEntry& entry) {
        // All four values must agree; a difference in the description alone makes a separate
        // payable.
        return entry.VendorID == wanted.VendorID && entry.VendorSeq == wanted.VendorSeq &&
               entry.Account == wanted.Account && entry.Description == wanted.Description;
    };
    payables.startWalk();
    while (payables.next() == 0) {
        if (sameKey(payables.buffer)) {
            addTo(payables.buffer.Amount, amount);
            // The walk's buffer is changed first and put() stores it back in the queue; returning
            // here keeps a second entry from being added.
            payables.put();
            return;
        }
    }
    payables.buffer = wanted;
    payables.buffer.Amount = amount;
    payables.add();
}

} // namespace

std::uint8_t SaveAPDed(PayrollRun& payroll)
{
    if (payroll.run.session.rec<data::SYSTEMS>().DeductionAP == 0)
        return 0;
    // Rounded before the zero test, so 0.004 queues nothing, and the match is then not looked at
    // either.
    const Decimal deducted = Decimal(payroll.WorkDecimal).roundedTo(2);
    if (deducted.isZero())
        return 0;

    const DeductionPayee payee = payeeOf(payroll);
    addPayable(payroll.PRcreateAPQue, payee, payee.account, payee.description, deducted);
    const Decimal match = payroll.CurrentMatchAmount.roundedTo(2);
    // A deduction of 25.00 with a match of 12.50 gives two payables to the same vendor; the prefix
    // keeps them apart even when both accounts are equal.
    if (!match.isZero())
        addPayable(payroll.PRcreateAPQue, payee, payee.matchAccount, "Match: " + payee.description, match);
    return 0;
}

} // namespace corlane::cormisc::payroll
