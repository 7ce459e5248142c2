/*
 * Keeps each FindAccount answer, failures included, in a map keyed by the account's text; a
 * remembered answer leaves the GLMASTER buffer as it was, so it may hold another account's row.
 */
#include "cormisc/posting/engine/AccountKinds.h"

#include "cordata/tables/GLMASTER.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"

namespace corlane::cormisc {

const AccountKinds::Kind& AccountKinds::of(PostingRun& run, const FixedText& account)
{
    const std::string_view number = account;
    if (const auto found = kinds_.find(number); found != kinds_.end())
        return found->second;
    Kind kind;
    kind.code = FindAccount(run, account);
    kind.distribution = kind.code == 0 && run.session.rec<data::GLMASTER>().DistributionAccount != 0;
    return kinds_.emplace(std::string(number), kind).first->second;
}

} // namespace corlane::cormisc
