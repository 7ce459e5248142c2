/*
 * Adds one new ledger account per row, first the GLMASTER record and then a GLBAL record for each
 * period found in GLFISCAL. A failed account insert gives Failed, while trouble after it gives
 * Stop, because the account is already in by then.
 */
#include "cormisc/transfer/import/ImportGLAccounts.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"

namespace corlane::cormisc {

bool importYes(const std::string& letter)
{
    // Anything else counts as yes, so "Y", "1" and "X" all do. The comparison is exact and expects
    // the letter in capitals.
    return !letter.empty() && letter != "N" && letter != "0" && letter != " ";
}

RowOutcome ImportGLAccounts::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    const std::string& number = row.text(ImportField::IQACCOUNTNUMBER);
    accounts.clear();
    accounts.rec().AccountNumber = number;
    // Accounts inserted earlier in the run are found too, so a number that appears twice in the
    // source is written once and skipped the second time.
    if (accounts.tryFetch(data::GLMASTER::KeyAccount) == 0)
        return RowOutcome::Skipped;

    accounts.clear();
    data::GLMASTER::Record& account = accounts.rec();
    account.AccountNumber = number;
    account.Description = row.text(ImportField::IQDESCRIPTION);
    const std::string& side = row.text(ImportField::IQDEBITCREDIT);
    // Any value but "C" or "D", blank included, makes a debit account.
    account.DebitCredit = side == "C" || side == "D" ? side : "D";
    // Sales is tested first, so an account marked both sales and cash gets "S".
    if (importYes(row.text(ImportField::IQSALES)))
        account.AccountType = "S";
    else if (importYes(row.text(ImportField::IQCASH)))
        account.AccountType = "C";
    else
        account.AccountType = "U";
    account.CheckingAccount = importYes(row.text(ImportField::IQCHECKING)) ? 1 : 0;
    account.Active = 1;
    if (accounts.tryInsert() != 0) {
        run.reportFailure(" Inserting GLMaster");
        return RowOutcome::Failed;
    }

    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    // The period table is set back to its start for every account, since the loop below leaves it
    // at the end.
    if (periods.open() != 0 || periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) != 0) {
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    int read = periods.tryNext();
    for (; read == 0; read = periods.tryNext()) {
        // Cleared on each pass so that nothing from the previous balance row carries over; with 12
        // periods the account gets 12 rows.
        balances.clear();
        balances.rec().AccountNumber = number;
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(periods.rec().FiscalPeriod);
        if (balances.tryInsert() != 0) {
            run.reportFailure(" Inserting GLBal");
            run.noteStop(session.errorText());
            return RowOutcome::Stop;
        }
    }
    if (read != 33) {
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    run.countRow();
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
