/*
 * Appends record ids to the IMPORT work file so that an interruption between database and file can
 * be made good. recordImportLines adds the owed lines as "L" rows within the purge's transaction.
 * finishImportLines then commits the file's present length into those rows, rewrites the file as
 * that many old bytes plus the lines, and removes the rows. As the length is committed before the
 * file is touched, repeating the write gives the same content.
 */
#include "cormisc/utilities/purge/PurgeImportLines.h"

#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/IMPORT.h"
#include "cordata/tables/PURGEFILE.h"
#include "runtime/FileReplacement.h"
#include "runtime/Strings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// The table definition supplies only the file name; the file is read and written as plain bytes,
// not through the table.
fs::path importLinesFile(data::Session& session)
{
    return fs::path(clip(session.globals().DATAPATH.str())) / data::IMPORT::def().fileName;
}

// Walks by RecordID, so the lines keep the order in which their rows were added, and passes over
// rows of other kinds. Copies are returned, so the walk is over before rows are changed.
std::vector<data::PURGEFILE::Record> owedImportLines(data::Session& session)
{
    std::vector<data::PURGEFILE::Record> rows;
    data::Table<data::PURGEFILE>& steps = session.access<data::PURGEFILE>();
    steps.clear();
    steps.setFirst(data::PURGEFILE::KeyRecordID);
    while (steps.tryNext() == 0)
        if (clip(steps.rec().Kind.str()) == "L")
            rows.push_back(steps.rec());
    return rows;
}

// Sets ImportBase of the rows to `base`, or (remove) removes them, in one transaction.
bool changeImportLineRows(data::Session& session, const std::vector<data::PURGEFILE::Record>& rows, bool remove,
                          std::int32_t base)
{
    if (session.logout(5, {&data::PURGEFILE::def()}) != 0)
        return false;
    data::Table<data::PURGEFILE>& steps = session.access<data::PURGEFILE>();
    for (const data::PURGEFILE::Record& row : rows) {
        steps.clear();
        steps.rec().RecordID = row.RecordID;
        int rc = steps.tryFetch(data::PURGEFILE::KeyRecordID);
        if (rc == 0 && remove)
            rc = steps.tryRemove();
        else if (rc == 0) {
            steps.rec().ImportBase = base;
            rc = steps.tryUpdate();
        }
        // One failure undoes the whole batch. Rows of one batch must share one ImportBase, or a
        // later run would write only part of them from that place.
        if (rc != 0) {
            session.rollback();
            return false;
        }
    }
    return session.commit() == 0;
}

// The file as it stood before the lines, and the lines after it, written whole.
std::string writeImportLines(const fs::path& file, std::int64_t base, const std::vector<data::PURGEFILE::Record>& rows)
{
    std::string bytes;
    std::error_code error;
    if (fs::exists(file, error)) {
        // Binary mode keeps the byte count equal to the length noted in ImportBase.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that exists but cannot be opened ends here, so its content is not replaced by the
        // new lines alone.
        if (!in.good() && !in.eof())
            return file.string() + " cannot be read";
    }
    if (static_cast<std::int64_t>(bytes.size()) > base)
        bytes.resize(static_cast<std::size_t>(base));
    for (const data::PURGEFILE::Record& row : rows)
        bytes += clip(row.Member.str()) + "\r\n";
    FileReplacement replacement(file);
    if (const std::error_code made = replacement.create())
        return file.string() + " cannot be written: " + made.message();
    if (std::fwrite(bytes.data(), 1, bytes.size(), replacement.stream()) != bytes.size())
        return file.string() + " cannot be written";
    if (const std::error_code placed = replacement.commit())
        return file.string() + " cannot be written: " + placed.message();
    // The named step lies between the file's replacement and the removal of its rows, the point
    // after which a repeated run must write the same lines again.
    data::faultAtStep("PurgeImportWritten");
    return {};
}

} // namespace

bool recordImportLines(PurgeRun& run, const std::vector<std::int32_t>& ids)
{
    data::Table<data::PURGEFILE>& steps = run.session.access<data::PURGEFILE>();
    for (const std::int32_t id : ids) {
        steps.clear();
        if (steps.tryPrimeAutoInc() != 0)
            return run.failed(" Adding PurgeFile", "Import line " + std::to_string(id));
        steps.rec().Kind = "L";
        steps.rec().Member = std::to_string(id);
        // -1 marks a line without a place yet. 0 cannot serve, as it is the valid place in an
        // empty or missing file.
        steps.rec().ImportBase = -1;
        steps.rec().Date = run.session.context().today();
        steps.rec().Time = run.session.context().clock();
        if (steps.tryInsert() != 0)
            return run.failed(" Adding PurgeFile", "Import line " + std::to_string(id));
    }
    return true;
}

std::vector<std::string> finishImportLines(data::Session& session)
{
    const fs::path file = importLinesFile(session);
    // Lines already given their place are written first (a write of them may have been cut
    // short, or done with their rows still there), then the others are given theirs and written:
    // three steps at most.
    for (int step = 0; step < 3; ++step) {
        // New lines alone take two steps, one to place and one to write, and the third finds
        // nothing. Placed lines left by an earlier run are written first, then the new ones are
        // placed, then written.
        std::vector<data::PURGEFILE::Record> placed;
        std::vector<data::PURGEFILE::Record> waiting;
        for (const data::PURGEFILE::Record& row : owedImportLines(session))
            (row.ImportBase >= 0 ? placed : waiting).push_back(row);
        if (placed.empty() && waiting.empty())
            break;
        if (placed.empty()) {
            std::error_code error;
            // A missing file counts as length 0.
            const std::uintmax_t size = fs::exists(file, error) ? fs::file_size(file, error) : 0;
            if (error)
                return {file.string() + " cannot be read: " + error.message()};
            if (!changeImportLineRows(session, waiting, false, static_cast<std::int32_t>(size)))
                return {"PurgeFile: " + session.errorText()};
            continue;
        }
        // Waiting lines get a place only when no placed ones are left, all in one transaction, so
        // the first row's base holds for all.
        const std::string problem = writeImportLines(file, placed.front().ImportBase, placed);
        if (!problem.empty())
            return {problem};
        // Removed only after the file is in place; if this fails, the rows stay and the next run
        // repeats the write from the same base.
        if (!changeImportLineRows(session, placed, true, 0))
            return {"PurgeFile: " + session.errorText()};
    }
    return {};
}

} // namespace corlane::cormisc
