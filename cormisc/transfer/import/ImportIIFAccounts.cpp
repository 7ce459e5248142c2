/*
 * Imports a list of IIF accounts into the chart inside one transaction. start opens it and, when
 * replacing, checks that the old chart may go and deletes it; step then handles one account per
 * call, and finish commits. The three must run in that order, since the transaction stays open
 * between them. start and finish leave the reason for a failure in failure_, and created_ collects
 * the numbers of the accounts written.
 */
#include "cormisc/transfer/import/ImportIIFAccounts.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr int IIFAccountsWait = 5;

void showIIFAccountFailure(data::Session& session, std::string_view step)
{
    Message message;
    message.text = clip(session.errorText()) + std::string(step);
    session.context().messages().ask(message);
}

} // namespace

// An empty answer means the chart may be replaced; any text is the reason it may not. A table that
// cannot be opened counts as a refusal too.
std::string iifReplaceRefusal(data::Session& session)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.open() != 0)
        return "the journal cannot be read: " + clip(session.errorText());
    if (lines.records() > 0)
        return "The chart of accounts cannot be replaced: the company has general-ledger postings.";
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    if (balances.open() != 0 || balances.setStored() != 0)
        return "the account balances cannot be read: " + clip(session.errorText());
    // One figure in one period is enough to refuse: a row with Balance 0 and RunningBalance 150
    // blocks the replacement.
    for (int read = balances.tryNext(); read == 0; read = balances.tryNext())
        if (!balances.rec().Balance.isZero() || !balances.rec().RunningBalance.isZero())
            return "The chart of accounts cannot be replaced: accounts of the company carry balances.";
    return {};
}

void InsertAccountBalances(data::Session& session)
{
    // The account comes from the GLMASTER buffer, not a parameter, so the caller must have the
    // wanted account in it; WriteIIFAccount calls this straight after its insert.
    const std::string number = clip(session.rec<data::GLMASTER>().AccountNumber.str());
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    if (periods.open() != 0 || balances.open() != 0 || periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) != 0) {
        showIIFAccountFailure(session, " Accessing GLFiscal");
        return;
    }
    for (int read = periods.tryNext(); read == 0; read = periods.tryNext()) {
        balances.clear();
        balances.rec().AccountNumber = number;
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(periods.rec().FiscalPeriod);
        if (balances.tryInsert() != 0)
            showIIFAccountFailure(session, " Inserting GLBal");
    }
}

bool WriteIIFAccount(data::Session& session, const IIFAccount& account)
{
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    accounts.clear();
    data::GLMASTER::Record& row = accounts.rec();
    row.AccountNumber = account.glAccount;
    row.Description = account.description;
    // Only the first character is kept, so "Credit" is stored as "C".
    row.DebitCredit = sub(account.creditDebit, 1, 1);
    row.AccountType = account.accountType;
    row.Active = 1;
    if (accounts.tryInsert() != 0) {
        showIIFAccountFailure(session, " Inserting GLMaster");
        return false;
    }
    InsertAccountBalances(session);
    return true;
}

ImportIIFAccounts::ImportIIFAccounts(data::Session& session, const IIFAccounts& accounts, bool replace)
    : session_(session), accounts_(accounts), replace_(replace), transaction_(session)
{
}

bool ImportIIFAccounts::start()
{
    const std::initializer_list<const data::TableDef*> tables = {&data::GLMASTER::def(), &data::GLBAL::def(),
                                                                 &data::GLFISCAL::def(), &data::GLTRANS::def()};
    // Nothing has begun when this fails, so there is nothing to roll back. Every failure further
    // down has to roll back before it returns.
    if (transaction_.begin(IIFAccountsWait, tables) != 0) {
        failure_ = "The accounts cannot be imported: " + clip(session_.errorText()) + ".|Nothing was imported.";
        return false;
    }
    for (const data::TableDef* table : tables)
        if (session_.manager(*table).open() != 0) {
            failure_ = "The accounts cannot be imported: " + clip(session_.errorText()) + ".|Nothing was imported.";
            transaction_.rollback();
            return false;
        }
    // The check comes before the deletion, and deleteChart runs only if it found no objection. The
    // deletion belongs to the transaction, so a rollback brings the old chart back.
    if (replace_) {
        failure_ = iifReplaceRefusal(session_);
        if (failure_.empty() && !deleteChart())
            failure_ = "The chart of accounts cannot be replaced: " + clip(session_.errorText()) + ".";
        if (!failure_.empty()) {
            transaction_.rollback();
            return false;
        }
    }
    return true;
}

bool ImportIIFAccounts::deleteChart()
{
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    data::Table<data::GLBAL>& balances = session_.access<data::GLBAL>();
    if (accounts.setStored() != 0)
        return false;
    int read = accounts.tryNext();
    for (; read == 0; read = accounts.tryNext())
        if (accounts.tryRemove() != 0)
            return false;
    // Running out of records is the only good end of the loop. Another code means accounts may
    // remain, so the balances are not touched and the caller rolls back.
    if (read != data::ErrorCode::RecordNotAvailable || balances.setStored() != 0)
        return false;
    for (read = balances.tryNext(); read == 0; read = balances.tryNext())
        if (balances.tryRemove() != 0)
            return false;
    return read == data::ErrorCode::RecordNotAvailable;
}

fw::StepResult ImportIIFAccounts::step()
{
    // Covers an empty list, which is done on the first call without reading an element.
    if (index_ >= total())
        return fw::StepResult::Done;
    // The index moves on before the account is handled, so an account that cannot be written is
    // not tried again on the next call.
    const IIFAccount& account = accounts_[static_cast<std::size_t>(index_++)];
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    accounts.clear();
    accounts.rec().AccountNumber = account.glAccount;
    // An account already in the chart is left alone and not listed in created_. A number that
    // occurs twice in the list is likewise written and listed once.
    if (accounts.tryFetch(data::GLMASTER::KeyAccount) != 0 && WriteIIFAccount(session_, account))
        created_.push_back(clip(accounts.rec().AccountNumber.str()));
    // The last account answers Done itself, with no extra call: three accounts give More, More,
    // Done.
    return index_ >= total() ? fw::StepResult::Done : fw::StepResult::More;
}

bool ImportIIFAccounts::finish()
{
    if (transaction_.commit() != 0) {
        failure_ = "The imported accounts could not be saved: " + clip(session_.errorText()) + ".|Nothing was imported.";
        transaction_.rollback();
        // After the rollback none of these accounts exists, so the list must not go on naming
        // them.
        created_.clear();
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
