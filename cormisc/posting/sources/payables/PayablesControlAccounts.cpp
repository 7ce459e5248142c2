/*
 * Chooses the accounts that payables closing lines are posted to and fills the fields those lines
 * share. One lookup passes the account through the run's own check, the other asks FindAccount and
 * falls back to the account in the SYSTEMS buffer. The stamp changes only the record it is given:
 * account, amount and the write stay with the caller.
 */
#include "cormisc/posting/sources/payables/PayablesControlAccounts.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

String<12> validatedControlAccount(PostingRun& run, const FixedText& account, const char* context)
{
    // ValidateAccount takes its input and leaves its answer in the run, so both fields are set
    // first; their earlier values are not put back.
    run.CurrentAccount = account;
    run.AccountLabel = context;
    ValidateAccount(run);
    return run.CurrentAccount;
}

String<12> payablesControlAccount(PostingRun& run, const FixedText& account, const char* tag)
{
    const int code = FindAccount(run, account);
    // Any code but 0 leads to the fallback, not only a row that is absent.
    if (code == 0)
        return String<12>(account.clip());
    const std::string missing(run.session.rec<data::SYSTEMS>().MissingAccounts.clip());
    logError(run,
             "GLMaster Read Error" + std::to_string(code) + ", " + tag + " Missing: " + std::string(account.clip()) +
                 " Used: " + missing,
             tag);
    return String<12>(missing);
}

void stampPayablesClosingLine(PostingRun& run, data::GLTRANS::Record& line, const std::string& description,
                              bool subsidiaryN)
{
    const data::Globals& globals = run.globals();
    line.FiscalPeriod = Decimal(globals.SELECTEDFISCALPERIOD);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.TransDate = run.module.EFFECTIVEDATE;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.Posted = 1;
    line.JournalID = "A/P";
    line.ClearedStatus = "N";
    line.Description = description;
    line.SubsidiaryID = subsidiaryN ? "N" : "";
}

} // namespace corlane::cormisc
