#pragma once
// The GLBAL changes of a run's journal lines, gathered as the lines are written and stored once
// per account and period when the run is finished. A journal of thousands of lines on a few
// accounts then writes a few dozen balance rows, not one row for every line and later period.
//
// Nothing reads GLBAL while a run posts; a routine that had to would store the pending changes
// first (writePending). A run that is undone or previewed never stores them: its transaction is
// rolled back all the same.

#include "cordata/Session.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace corlane::cormisc {

class PendingBalances {
public:
    // What a run knows of one account's balance rows: which periods have a row, read once when
    // the account first comes up, and the changes of its lines.
    class Account {
    public:
        bool hasRow(long long period) const { return rows_.count(period) != 0; }
        // For a period without a row: the data layer's error text of reading its row, empty
        // when that read finds another row instead (the next period's, another account's).
        const std::string& missingRowText(long long period) const;
        // A line of `period`: its amount goes into that period's balance and into the running
        // balance of that period and every later one.
        void add(long long period, const Decimal& amount);

    private:
        friend class PendingBalances;
        std::set<long long> rows_;             // the periods that have a row
        long long lastRowPeriod_ = 0;         // the highest of them
        std::string readErrorText_;           // when the rows could not be read at all
        std::string endOfTableText_;          // periods after the last row of the table's last account
        bool tableEndsAfterRows_ = false;
        std::map<long long, Decimal> changes_; // period -> the sum of its lines
    };

    // Starts gathering: from now on FillGLBal adds lines here instead of writing GLBAL.
    void startGathering() { gathering_ = true; }
    bool gathering() const { return gathering_; }

    // The account's rows and changes, reading which periods have a row on first use.
    Account& account(data::Session& session, const FixedText& accountNumber);

    // Writes every pending change: each balance row the run's lines reach, once, up to
    // `highestPeriod`. A row that cannot be read or written is reported through `failed`
    // (account, period, the data layer's error text) and the others are still written.
    // Answers 0, or the last failed operation's code. Nothing is pending afterwards.
    using FailureReport = std::function<void(std::string_view account, long long period, const std::string& text)>;
    int writePending(data::Session& session, long long highestPeriod, const FailureReport& failed);

private:
    bool gathering_ = false;
    std::map<std::string, Account, std::less<>> accounts_;
};

} // namespace corlane::cormisc
