#pragma once
// The detail lines (PRDETAIL) and ledger lines (GLTRANS) a payroll posting run adds, kept as its
// posting reports use them (PayrollDetailLine, PayrollJournalLine), so that the reports, printed
// before the run's transaction ends, take them from here instead of reading back the thousands of
// rows the run wrote a moment before.
//
// Kept rows are handed over only while they are known to be what the store holds:
// - keeping starts (start) inside the run's transaction by reading the highest check id among the
//   detail rows and the highest journal number among the ledger lines: a check id above the one,
//   a journal above the other, has no rows on file but those added since;
// - every write of the table since then must be one of the rows kept, added through the same
//   session in the same transaction of the same store, with no transaction of that store undone
//   meanwhile. Anything else lets every kept row of that table go for good, and the reports read
//   the table as before: a write of a row nothing keeps (a row changed, removed, or added by a
//   routine that does not report it here), a failed insert (a store that fails a write may have
//   ended the transaction), an undone transaction, another session or store, a row id that does
//   not rise above the ones kept (a row written twice);
// - a kept row holds its values as the insert left them in the buffer: the data layer rounds a
//   decimal to its column's places there, and a text field holds no trailing blanks. A real the
//   store would not give back bit for bit (not a number, an infinity, a negative zero but on
//   SQLite, which gives it back as zero and whose kept line holds that zero) lets the detail
//   lines go.
// The rows are handed over once; asked again, the reports read the tables.

#include "cormisc/posting/engine/LedgerLineWatch.h"
#include "cormisc/postingreports/KeptLineBlocks.h"
#include "cormisc/postingreports/PayrollDetailLine.h"
#include "cormisc/postingreports/PayrollJournalLine.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace corlane::data {
class Session;
class StoreConnection;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

class PayrollWrittenRows final : public LedgerLineWatch {
public:
    // Lets go of what was kept and starts keeping what the session adds from now on; keeps
    // nothing when the session holds no transaction or a table cannot be read.
    void start(data::Session& session);
    // After the run tried to add the detail row in the PRDETAIL buffer; `code` is the insert's
    // answer, 0 when the row was added.
    void detailWritten(data::Session& session, int code);
    // After PostGLTransLine tried to add the ledger line in the GLTRANS buffer.
    void lineWritten(data::Session& session, int code) override;
    // After the run tried to write, through `session`, a ledger line of `journal` that was on file
    // before the keeping started (a void pairs the check run's line with its "Void Check" line),
    // its journal left as it was. A journal not above the highest then on file has none of its
    // lines handed over, so the kept lines stay what the store holds; a line of a later journal,
    // or a write that failed, lets them go.
    void earlierLineWritten(data::Session& session, int code, std::int64_t journal);

    // The detail lines kept, in the order of the transaction-id key (the lines of one check in
    // the order they were added, as a walk of the key gives them), and the highest check id that
    // had detail rows when the keeping started: every check above it has exactly these lines on
    // file.
    struct DetailLines {
        std::uint32_t checksAbove = 0;
        KeptLineBlocks<PayrollDetailLine> lines;
    };
    // The detail lines when they are still what the store holds; none otherwise, or when they
    // were handed already.
    std::optional<DetailLines> takeDetailLines(data::Session& session);
    // The ledger lines of `journal` on file, in the order of the journal key: none when
    // they are not all kept (a journal that had lines before the keeping started) or when the kept
    // lines are not known to be what the store holds. Ends the keeping of ledger lines either way.
    std::optional<std::deque<PayrollJournalLine>> takeJournalLines(data::Session& session, std::uint32_t journal);

private:
    // Where the writes of one table stand: its count of writes, the store's undone transactions
    // and the transaction the session holds.
    struct Stand {
        std::uint64_t writes = 0;
        std::uint64_t undone = 0;
        std::uint64_t transaction = 0;
        bool operator==(const Stand&) const = default;
    };

    // The writes of one table, followed from a start through one session.
    class WriteFollow {
    public:
        explicit WriteFollow(const data::TableDef& def) : def_(def) {}
        // False when the table is not in the session's company or the session holds no
        // transaction on its store.
        bool start(data::Session& session);
        void stop() { session_ = nullptr; }
        bool following() const { return session_ != nullptr; }
        // After a write of the table through `session`: whether it is the only write since the
        // stand, which then moves on to it.
        bool oneMore(data::Session& session);
        // Whether the table has had no write since the stand.
        bool standing(data::Session& session) const;
        // Whether the store gives a real negative zero back as zero (SQLite does).
        bool givesNegativeZeroAsZero() const { return negativeZeroAsZero_; }

    private:
        Stand now() const;

        const data::TableDef& def_;
        const data::Session* session_ = nullptr;
        data::StoreConnection* store_ = nullptr;
        const std::uint64_t* writes_ = nullptr;
        Stand stand_;
        bool negativeZeroAsZero_ = false;
    };

    void letDetailsGo();
    void letLinesGo();

    WriteFollow detailWrites_{data::PRDETAIL::def()};
    std::uint32_t checksAbove_ = 0;
    KeptLineBlocks<PayrollDetailLine> details_;
    // The data layer's row id of the detail line kept last (NoRow: none); every kept line's lies
    // above the one before it, so the kept lines are in row-id order.
    static constexpr std::int64_t NoRow = std::numeric_limits<std::int64_t>::min();
    std::int64_t lastDetailRowId_ = NoRow;

    WriteFollow lineWrites_{data::GLTRANS::def()};
    static constexpr std::int64_t NoJournal = std::numeric_limits<std::int64_t>::min();
    std::int64_t highestJournal_ = NoJournal; // the highest journal number on file at the start
    KeptLineBlocks<PayrollJournalLine> lines_;
    std::int64_t lastLineRowId_ = NoRow;     // as lastDetailRowId_, of the ledger lines
    std::vector<std::int64_t> lineJournals_; // the journal number of each kept ledger line
};

} // namespace corlane::cormisc
