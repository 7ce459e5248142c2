/*
 * Puts an amount on its debit or credit side and adds the finished line through
 * PostAndCountGLTransLine; both work on a GLTRANS record that the caller has filled.
 */
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {
// The bit of SYS:DataIntegrityTests that a ledger line with an AR invoice id sets.
constexpr std::uint32_t ARLinesWritten = 2;
} // namespace

void setLedgerSide(data::GLTRANS::Record& line, const Decimal& amount, LedgerSide side)
{
    const bool negative = amount.isNegative();
    // One sign test serves both kinds: -50 becomes D 50 under CreditUnlessNegative and C 50 under
    // DebitUnlessNegative.
    const bool credit = side == LedgerSide::CreditUnlessNegative ? !negative : negative;
    line.CreditDebit = credit ? "C" : "D";
    line.Amount = amount.abs();
}

int WriteARLedgerLine(PostingRun& run, std::string_view failure, std::string_view tag)
{
    data::Session& session = run.session;
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    // Both numbers advance before the write and are not taken back here when it fails.
    line.RecordID += 1;
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    if (const int code = PostAndCountGLTransLine(run))
        logError(run, std::string(failure) + std::to_string(code) + ", " + std::string(tag), tag);
    else if (line.ARInvoiceID != 0)
        session.rec<data::SYSTEMS>().DataIntegrityTests |= ARLinesWritten;
    return 0;
}

} // namespace corlane::cormisc
