#pragma once
// BuildIIFStatement: a financial statement format (a balance sheet and an income statement as
// GLGROUP lines with their GLGRPMEM members) built from the accounts the QuickBooks import has
// just added. Each account is placed by its QuickBooks type; a QuickBooks parent account
// ("Utilities" beside "Utilities:Water") becomes a master line adding up its sub-accounts; the
// construction revenue and cost lines get the company's control accounts, created when missing.
// Everything is written in one transaction; when another station holds one of the tables the
// build stops with a message naming the cause and writes nothing.

#include "cormisc/transfer/import/IIFEntries.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class IIFStatementAction {
    Replace, // the new format replaces every format on file; its lines are statement 1
    Add,     // the new format is added as a further statement
};

struct IIFStatementResult {
    bool built = false;
    std::string failure;          // why nothing was built
    std::uint16_t statementId = 0;
};

// `accounts` are the imported accounts (the builder removes those it places); `created` the
// numbers of the accounts this import inserted: only those are deleted (a parent account, with
// its balance rows) or renamed (a sub-account takes its own name); accounts that were on file
// before stay as they were.
IIFStatementResult BuildIIFStatement(data::Session& session, IIFAccounts& accounts,
                                     const std::vector<std::string>& created, IIFStatementAction action);

} // namespace corlane::cormisc
