#pragma once
// The import of the accounts that the QuickBooks import lists: each new account into GLMASTER
// with one zero GLBAL row per fiscal period, as a step object (one account a step) inside one
// transaction over the tables it writes. Replacing the chart first deletes every account and
// balance row in the same transaction, and is refused while the company has postings
// (GLTRANS lines or GLBAL rows that are not zero).

#include "cormisc/transfer/import/IIFEntries.h"
#include "cordata/Transaction.h"
#include "framework/core/ProcessClass.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Why the chart of accounts cannot be replaced; blank when it can.
std::string iifReplaceRefusal(data::Session& session);

// Inserts the balance rows of the account in the GLMASTER buffer: one per GLFISCAL row, in
// period order, every amount zero. Failures are shown and the next period follows.
void InsertAccountBalances(data::Session& session);

// Inserts `account` into GLMASTER and its balance rows; false when its insert failed (shown).
bool WriteIIFAccount(data::Session& session, const IIFAccount& account);

class ImportIIFAccounts : public fw::ProcessClass {
public:
    ImportIIFAccounts(data::Session& session, const IIFAccounts& accounts, bool replace);

    // Takes the tables (and deletes the old chart when replacing); false (failure() says why)
    // when they cannot be taken or the chart may not be replaced: nothing is written then.
    bool start();
    std::int64_t total() const override { return static_cast<std::int64_t>(accounts_.size()); }
    std::int64_t done() const override { return index_; }
    fw::StepResult step() override;
    bool finish();

    // The numbers of the accounts this import inserted.
    const std::vector<std::string>& created() const { return created_; }
    const std::string& failure() const { return failure_; }

private:
    bool deleteChart();

    data::Session& session_;
    const IIFAccounts& accounts_;
    bool replace_;
    data::Transaction transaction_;
    std::int64_t index_ = 0;
    std::vector<std::string> created_;
    std::string failure_;
};

} // namespace corlane::cormisc
