/*
 * Fills a payment row with the negated figures of the one it reverses, and inserts the APIPALIAS
 * buffer as a new row. The insert writes what the buffer holds, so the caller's own fields must be
 * set before it.
 */
#include "cormisc/posting/sources/payables/APCkVoidReversingPayment.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/APCkVoidNumber.h"

#include <string>

namespace corlane::cormisc {

void copyReversedCheckPayment(data::APIPALIAS::Record& reversal, const data::APINVPMT::Record& payment)
{
    reversal.HandCheck = payment.HandCheck;
    reversal.CheckingAccount = payment.CheckingAccount;
    reversal.CoPayee = payment.CoPayee;
    reversal.JobID = payment.JobID;
    reversal.CheckNo = voidCheckNumber(payment.CheckNo.clip());
    // A payment of 500.00 with a discount of 10.00 becomes -500.00 and -10.00.
    reversal.AMOUNTPAID = -Decimal(payment.AMOUNTPAID);
    reversal.DISCOUNTTAKEN = -Decimal(payment.DISCOUNTTAKEN);
    reversal.RETENTIONPAID = -Decimal(payment.RETENTIONPAID);
}

bool insertReversingPayment(PostingRun& run, const char* autoIncTag, const char* insertTag)
{
    data::Table<data::APIPALIAS>& reversals = run.session.access<data::APIPALIAS>();
    // The id comes first; without one the function leaves before the insert.
    if (reversals.tryPrimeAutoInc() != 0) {
        logError(run, std::string("Error AutoIncrementing APIPAlias, ") + autoIncTag, autoIncTag);
        return false;
    }
    if (reversals.tryInsert() != 0) {
        logError(run, std::string("Error Inserting APIPAlias record, ") + insertTag, insertTag);
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
