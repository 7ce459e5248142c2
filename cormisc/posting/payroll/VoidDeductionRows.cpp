/*
 * Gathers week-to-date changes of deductions in memory and writes them to the table together.
 * Raising and loading both go through one lookup that supplies the table read for a row not yet
 * held, then bring the held row into the PRDED buffer. A raise changes that buffer and hands it
 * back to the held rows, so the sums reach the table just when writeAll runs.
 */
#include "cormisc/posting/payroll/VoidDeductionRows.h"

#include "cordata/Session.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The run-log tag of a failed write of a deduction's week-to-date figures.
constexpr const char* WriteTag = "SavePRDedWTD";

auto isRowOf(std::uint16_t number)
{
    // The number is captured by value, so the test does not depend on the caller's variable.
    return [number](const data::PRDED::Record& row) { return row.DedNumber == number; };
}

} // namespace

data::PRDED::Record* VoidDeductionRows::row(data::Session& session, std::uint16_t number, int& code)
{
    return rows_.row(
        session, isRowOf(number),
        [&] {
            data::Table<data::PRDED>& definitions = session.access<data::PRDED>();
            definitions.clear();
            definitions.rec().DedNumber = number;
            return definitions.tryFetch(data::PRDED::KeyDedNumber);
        },
        code);
}

void VoidDeductionRows::raise(PayrollRun& payroll, std::uint16_t number, const Decimal& amount, const Decimal& match)
{
    if (number == 0 || (amount.isZero() && match.isZero()))
        return;
    PostingRun& run = payroll.run;
    data::Table<data::PRDED>& definitions = run.session.access<data::PRDED>();
    int code = 0;
    if (row(run.session, number, code) == nullptr) {
        logError(run,
                 clip(run.session.errorText()) + " PRD:DedNumber=" + std::to_string(definitions.rec().DedNumber) +
                     " DedNum=" + std::to_string(number) + " Read PRDed, SavePRDedWTD01",
                 "SavePRDedWTD01");
        definitions.clear();
        return;
    }
    // The buffer may hold another deduction by now, so the held row is brought in before adding. A
    // held amount of 250.00 raised by -40.00 becomes 210.00, and the next raise starts from there.
    rows_.load(run.session, isRowOf(number));
    data::PRDED::Record& deduction = definitions.rec();
    deduction.WTDAmount = Decimal(deduction.WTDAmount) + amount;
    deduction.WTDMatch = Decimal(deduction.WTDMatch) + match;
    if (run.runState == PayrollRunState::DeductionLine)
        deduction.WTDOtherPay = Decimal(deduction.WTDOtherPay) + amount;
    rows_.raiseFromBuffer(run.session, WriteTag);
}

int VoidDeductionRows::load(data::Session& session, std::uint16_t number)
{
    int code = 0;
    if (row(session, number, code) == nullptr)
        return code;
    rows_.load(session, isRowOf(number));
    return 0;
}

void VoidDeductionRows::writeAll(PostingRun& run)
{
    // The error code is left unnamed because the message takes its text from the session.
    rows_.writeRaised(run.session, [&](int, const std::string& tag) {
        logError(run, clip(run.session.errorText()) + " - Write PRDed, " + tag, tag);
    });
}

} // namespace corlane::cormisc::payroll
