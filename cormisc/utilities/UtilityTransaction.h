#pragma once
// What every utility that changes data shares: it takes all the tables it writes into one
// transaction before it writes any row, and stops with a message naming them when another
// station holds one; a row that cannot be written is told with the runtime's error text and the
// row's tag (" Saving APInv") and the run goes on; the end commits everything or nothing.

#include "cordata/Transaction.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

inline constexpr int UtilityWaitSeconds = 5;

class UtilityTransaction {
public:
    UtilityTransaction(data::Session& session, std::string caption);

    // Takes the tables (5-second wait); false, after telling the user, when they cannot be had.
    bool begin(const std::vector<const data::TableDef*>& tables);
    // The message begin() tells when the tables cannot be had, in place of the usual one.
    void setRefusedMessage(std::string text, std::string caption)
    {
        refusedText_ = std::move(text);
        refusedCaption_ = std::move(caption);
    }
    // Commits; false, after telling the user that nothing was saved, when the commit fails (or
    // that whether it was is not known, when the database server's session went while it
    // committed).
    bool commit();
    bool active() const { return transaction_.active(); }
    // Undoes everything written since begin().
    void rollback() { transaction_.rollback(); }

    // Tells the user of a failed row write: ERROR() followed by the tag.
    void reportFailure(std::string_view tag);
    // How many failed writes were told: a caller that must be whole rolls back when any was.
    int failures() const { return failures_; }

private:
    data::Session& session_;
    std::string caption_;
    std::string refusedText_;
    std::string refusedCaption_;
    data::Transaction transaction_;
    int failures_ = 0;
};

// Makes the tables ready for use (the utility's window opens them); false when one cannot be,
// which the data layer has told the user.
bool openUtilityTables(data::Session& session, const std::vector<const data::TableDef*>& tables);

// Tells the user why the work did not go through (the exclamation icon), as a failure: a call
// that asked for the work ends as one.
void tellUtilityProblem(data::Session& session, const std::string& text, const std::string& caption);

// "APHist, APInvPmt and APInv": the tables by the names users know them by.
std::string utilityTableNames(const std::vector<const data::TableDef*>& tables);

} // namespace corlane::cormisc
