// Writing and counting the journal lines of the pay computation.

#include "cormisc/posting/payroll/PayrollGLLineWrite.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollShares.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {
// The data integrity test's group of payroll lines.
constexpr std::uint32_t PayrollTestFlag = 4;
} // namespace

void setGLLineAmount(PayrollRun& pay, const Decimal& signedAmount)
{
    data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    // An amount of -12.50 becomes "C" with 12.50; zero becomes "D" with 0, so Amount is never
    // negative.
    const LineSide side = lineSide(signedAmount);
    line.CreditDebit = side.creditDebit;
    line.Amount = side.amount;
}

bool addPayrollGLLine(PayrollRun& pay, std::string_view failureText, std::string_view tag)
{
    data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    // Both numbers count up from what the buffer already holds, so a caller building the next line
    // must leave them there: LineNo 7 becomes 8.
    line.LineNo = Decimal(line.LineNo) + 1;
    line.RecordID = line.RecordID + 1;
    pay.run.JournalLineNo = line.LineNo;
    if (const int code = PostAndCountGLTransLine(pay.run)) {
        std::string where(tag);
        logError(pay.run, std::string(failureText) + std::to_string(code) + ", " + where, where);
        return false;
    }
    // Reached only after a successful write, and changes the SYSTEMS buffer only; the OR keeps the
    // other tests' bits, so 3 becomes 7 and 7 stays 7.
    if (line.PRTransIID != 0) {
        data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
        setup.DataIntegrityTests = setup.DataIntegrityTests | PayrollTestFlag;
    }
    return true;
}

void countMergedGLLine(PayrollRun& pay)
{
    // No row is added here, so LineNo, RecordID and JournalLineNo stay as they are.
    FillGLBal(pay.run);
    addToOutOfBalance(pay.run);
}

} // namespace corlane::cormisc::payroll
