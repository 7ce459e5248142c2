/*
 * Drives a move of posted lines as one transaction. The derived class checks the request, names
 * its tables, moves the lines and supplies the rebuild steps; run calls on these in a fixed order,
 * then has the report made and commits. The line movers fill MovedTransQ as they go, and logMove
 * keeps the last log row, which tells reportIn whether there is anything to merge. Report files
 * lie outside the transaction, so they are deleted separately when the report step or the commit
 * fails.
 */
#include "cormisc/utilities/moves/HistoryMove.h"

#include "cordata/Dictionary.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/PENDFILE.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/runfiles/RunFiles.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/moves/MoveLogRecord.h"
#include "runtime/FixedText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace corlane::cormisc {

namespace {

// The random digits of a move's number are drawn from 1, so that neither is "0".
constexpr int MoveNumberLowestDigit = 1;

// A refusal without text still makes run answer Refused, but shows no message.
void tellRefusal(data::Session& session, const MoveRefusal& refusal)
{
    if (refusal.text.empty())
        return;
    Message message;
    message.text = refusal.text;
    message.caption = refusal.caption;
    message.icon = refusal.icon;
    session.context().messages().ask(message);
}

} // namespace

HistoryMove::HistoryMove(data::Session& session, HistoryMoveData& data) : session_(session), data_(data) {}

HistoryMove::~HistoryMove() = default;

HistoryMove::Outcome HistoryMove::run(const Report& report)
{
    files_ = std::make_unique<RunFiles>(session_);
    // Clears what an earlier run left. A leftover lastLogRow_ would make reportIn record a pending
    // file for a move that logged nothing.
    refusal_.reset();
    confirmationNo_.clear();
    lastLogRow_ = 0;
    accountsChanged_ = false;
    if (std::optional<MoveRefusal> refused = check()) {
        tellRefusal(session_, *refused);
        refusal_ = std::move(refused);
        return Outcome::Refused;
    }
    // These steps are asked only for their tables. The transaction gets its tables at begin,
    // before anything has moved, so the planned steps must name every table that the real ones may
    // write.
    std::vector<const data::TableDef*> tables = transactionTables(rebuilds(true));
    if (!openUtilityTables(session_, tables))
        return Outcome::Stopped;
    // The company record gives the log rows their data revision level; without one they log 0.
    if (ReadSystemsRecord(session_) != 0)
        session_.access<data::SYSTEMS>().clear();
    UtilityTransaction transaction(session_, MoveCaption);
    if (!transaction.begin(tables))
        return Outcome::Stopped;
    // Set only once the transaction has begun, so a refused run has a blank number.
    confirmationNo_ = drawMoveNumber();
    data_.MovedTransQ.clear();
    if (!moveIn(transaction) || transaction.failures() > 0)
        return Outcome::Stopped;
    // Built anew after the move, when it is known whether any line changed its account, and run on
    // the lines as they now stand.
    for (const std::unique_ptr<RebuildStep>& step : rebuilds(false)) {
        step->rebuildIn(transaction);
        if (transaction.failures() > 0)
            return Outcome::Stopped;
    }
    // The report comes before the commit so that its pending row is stored together with the move
    // or not at all.
    if (!reportIn(transaction, report) || !transaction.commit()) {
        removeReportFiles();
        return Outcome::Stopped;
    }
    files_->committed();
    return Outcome::Moved;
}

bool HistoryMove::reportIn(UtilityTransaction& transaction, const Report& report)
{
    if (report)
        report(*this);
    // A move that wrote no "M" row has no archive to merge into.
    if (lastLogRow_ == 0)
        return true;
    std::string reason;
    if (!files_->recordPending(confirmationFileText(confirmationNo_), lastLogRow_, reason).failed())
        return true;
    transaction.reportFailure(" Inserting PendFile");
    return false;
}

void HistoryMove::removeReportFiles()
{
    if (confirmationNo_.empty())
        return;
    // This form of remove reports an error instead of throwing, so a file that cannot be deleted
    // does not keep the others from being tried.
    for (const std::filesystem::path& file : postingReportPdfNames(session_.globals().PDFPATH.str(), confirmationNo_)) {
        std::error_code ignored; // a file that is not there is what we want
        std::filesystem::remove(file, ignored);
    }
}

// Can be called after run has returned, because files_ is kept until the next run; before the
// first run it is null and nothing happens.
void HistoryMove::reportsMerged()
{
    if (files_)
        files_->reportsMerged();
}

std::vector<const data::TableDef*>
HistoryMove::transactionTables(const std::vector<std::unique_ptr<RebuildStep>>& steps) const
{
    // The methods here need these three themselves. Others are added once each, compared by
    // address, so a table named by both the move and a rebuild step is listed once.
    std::vector<const data::TableDef*> tables{&data::GLTRANS::def(), &data::POSTLOG::def(), &data::PENDFILE::def()};
    const auto add = [&tables](const data::TableDef* table) {
        if (std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    };
    for (const data::TableDef* table : movedTables())
        add(table);
    for (const std::unique_ptr<RebuildStep>& step : steps)
        for (const data::TableDef* table : step->tables())
            add(table);
    return tables;
}

// Draws until the log has no row under the number. The log is searched by the form
// confirmationFileText gives, while the plain number is returned.
std::string HistoryMove::drawMoveNumber()
{
    data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
    for (;;) {
        std::string number = drawConfirmationNo(session_.context(), false, MoveNumberLowestDigit);
        log.clear();
        log.rec().ConfirmationNo = confirmationFileText(number);
        if (log.tryFetch(data::POSTLOG::KeyConfirmation) != 0)
            return number;
    }
}

// Collects the ids before any line is changed: a move may rewrite the fields of the key being
// walked, and the walk could then skip lines or meet them twice. prime fills in the key values to
// look for.
std::vector<std::int32_t> HistoryMove::lineIds(int key, const std::function<void(data::GLTRANS::Record&)>& prime)
{
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    std::vector<std::int32_t> ids;
    lines.clear();
    prime(lines.rec());
    // Only the record ids are read: the lines are read whole when they are moved.
    static constexpr std::array<int, 1> Fields = {data::GLTRANS::F::RecordID};
    if (lines.setPrefix(key, 1) != 0 || lines.narrowWalk(Fields) != 0 || lines.readWholePages() != 0)
        return ids;
    while (lines.tryNext() == 0)
        ids.push_back(lines.rec().RecordID);
    return ids;
}

// Moves lines one at a time, each read whole, since rewrite is free to set any field. The first
// line that cannot be read or saved is reported by its record id and ends the move.
bool HistoryMove::moveLines(UtilityTransaction& transaction, const std::vector<std::int32_t>& ids,
                            const std::function<void(data::GLTRANS::Record&)>& rewrite, std::string_view fromJob,
                            std::string_view fromCode)
{
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    for (const std::int32_t id : ids) {
        lines.clear();
        lines.rec().RecordID = id;
        const std::string tag = " Saving GLTrans (record " + std::to_string(id) + ")";
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0) {
            transaction.reportFailure(tag);
            return false;
        }
        // Copied, because rewrite works on the same record.
        const std::string accountBefore(lines.rec().AccountNumber.clip());
        rewrite(lines.rec());
        noteAccountChange(lines.rec().AccountNumber.clip() != accountBefore);
        if (lines.tryUpdate() != 0) {
            transaction.reportFailure(tag);
            return false;
        }
        MovedTrans moved;
        moved.TQRecordID = id;
        moved.TQJobFrom = fromJob;
        moved.TQCodeFrom = fromCode;
        data_.MovedTransQ.push_back(moved);
        progress_.step();
    }
    return true;
}

namespace {

// The fields a line put on another job and cost code may change, the account first.
constexpr std::array<int, 7> JobCodeFields = {data::GLTRANS::F::AccountNumber, data::GLTRANS::F::JobID,
                                              data::GLTRANS::F::CostCode,      data::GLTRANS::F::CostType,
                                              data::GLTRANS::F::GroupCode,     data::GLTRANS::F::CodeTypeGroup,
                                              data::GLTRANS::F::SubsidiaryCode};

// The most lines written by one statement: the store's own share of a write of many rows.
constexpr std::size_t LinesWrittenTogether = 100;

// A line chosen to move: where it is stored, its record id and which of JobCodeFields it
// changes (bit i for field i).
struct LineOnto {
    // Used to write the line; the record id goes into MovedTransQ and the failure message.
    std::int64_t row = 0;
    std::int32_t id = 0;
    std::uint8_t changes = 0;
};

// Field `field` of JobCodeFields in `line`.
template <class Record>
std::conditional_t<std::is_const_v<Record>, const FixedText&, FixedText&> jobCodeField(Record& line, std::size_t field)
{
    // The cases must keep the order of JobCodeFields, because one index picks both the field to
    // write and its value. Its seven fields fit the eight bits of LineOnto's changes.
    switch (field) {
    case 0: return line.AccountNumber;
    case 1: return line.JobID;
    case 2: return line.CostCode;
    case 3: return line.CostType;
    case 4: return line.GroupCode;
    case 5: return line.CodeTypeGroup;
    default: return line.SubsidiaryCode;
    }
}

} // namespace

// Puts all the lines on one target with fewer writes than moveLines. The walk is read to its end
// first, noting what each line must change, and only then are lines written. A line that already
// matches is not written, but is still queued and counted in the progress.
bool HistoryMove::moveLinesOnto(UtilityTransaction& transaction, int key,
                                const std::function<void(data::GLTRANS::Record&)>& prime,
                                const data::GLTRANS::Record& target,
                                const std::function<bool(const data::GLTRANS::Record&)>& takesAccount,
                                std::string_view fromJob, std::string_view fromCode)
{
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    std::vector<LineOnto> chosen;
    lines.clear();
    prime(lines.rec());
    // takesAccount sees a line with only these fields read, so a test on another field needs it
    // added here.
    static constexpr std::array<int, 9> Read = {
        data::GLTRANS::F::RecordID,  data::GLTRANS::F::JournalID,     data::GLTRANS::F::AccountNumber,
        data::GLTRANS::F::JobID,     data::GLTRANS::F::CostCode,      data::GLTRANS::F::CostType,
        data::GLTRANS::F::GroupCode, data::GLTRANS::F::CodeTypeGroup, data::GLTRANS::F::SubsidiaryCode};
    if (lines.setPrefix(key, 1) == 0 && lines.narrowWalk(Read) == 0 && lines.readWholePages() == 0)
        while (lines.tryNext() == 0) {
            const data::GLTRANS::Record& line = lines.rec();
            LineOnto entry{lines.rowId(), line.RecordID, 0};
            const bool account = takesAccount(line);
            // A line that keeps its account starts at field 1, so bit 0 stays clear even when the
            // accounts differ. A line that differs in CostCode and CostType, fields 2 and 3, gets
            // 4 + 8 = 12.
            for (std::size_t field = account ? 0 : 1; field < JobCodeFields.size(); ++field)
                if (jobCodeField(line, field) != jobCodeField(target, field))
                    entry.changes = static_cast<std::uint8_t>(entry.changes | (1u << field));
            chosen.push_back(entry);
        }
    // Every field the lines take holds the target's value; each line writes the ones it changes.
    lines.clear();
    for (std::size_t field = 0; field < JobCodeFields.size(); ++field)
        jobCodeField(lines.rec(), field) = jobCodeField(target, field);
    std::vector<int> fields;
    fields.reserve(JobCodeFields.size());
    std::vector<std::int64_t> rows;
    rows.reserve(LinesWrittenTogether);
    // The lines that follow one another in the walk and change the same fields are written
    // together, a statement for up to LinesWrittenTogether of them.
    for (std::size_t at = 0; at < chosen.size();) {
        const std::uint8_t changes = chosen[at].changes;
        std::size_t end = at;
        rows.clear();
        // Takes at least one line, so the outer loop moves on. Only neighbours are joined: changes
        // of 12, 12, 0, 12 make three groups, and 250 lines with equal changes make groups of 100,
        // 100 and 50.
        while (end < chosen.size() && chosen[end].changes == changes && rows.size() < LinesWrittenTogether)
            rows.push_back(chosen[end++].row);
        if (changes != 0) {
            // The record holds the target's value for all seven fields, so this list is what
            // protects an account that a line is to keep.
            fields.clear();
            for (std::size_t field = 0; field < JobCodeFields.size(); ++field)
                if ((changes & (1u << field)) != 0)
                    fields.push_back(JobCodeFields[field]);
            noteAccountChange((changes & 1u) != 0);
            if (lines.manager().tryUpdateFieldsOfRows(fields, rows) != 0) {
                // Names the first line of the group, though the failed statement may have covered
                // many.
                transaction.reportFailure(" Saving GLTrans (record " + std::to_string(chosen[at].id) + ")");
                return false;
            }
        }
        for (; at < end; ++at) {
            MovedTrans moved;
            moved.TQRecordID = chosen[at].id;
            moved.TQJobFrom = fromJob;
            moved.TQCodeFrom = fromCode;
            data_.MovedTransQ.push_back(moved);
            progress_.step();
        }
    }
    return true;
}

bool HistoryMove::logMove(UtilityTransaction& transaction, std::int64_t moved, const std::string& description)
{
    // A pair that moved nothing gets no row and is no failure; lastLogRow_ stays at 0 if no other
    // pair logs one.
    if (moved == 0)
        return true;
    if (const PostingStepResult written = WriteMoveLogRecord(session_, confirmationNo_, description); written.failed()) {
        transaction.reportFailure(" Saving PostLog");
        return false;
    }
    // Read straight after the write, while the log's record is still the new row. With several
    // pairs, the last row logged is the one kept.
    lastLogRow_ = session_.rec<data::POSTLOG>().RecordID;
    return true;
}

} // namespace corlane::cormisc
