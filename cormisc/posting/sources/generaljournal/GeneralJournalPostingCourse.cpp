#include "cormisc/posting/sources/generaljournal/GeneralJournalPostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLRECDET.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/PrintGLPosting.h"
#include "cormisc/posting/sources/generaljournal/GLposting.h"
#include "cormisc/posting/sources/course/MakeGLTGrpP.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The first fiscal period of a general journal run before its first line: -1, in 16 bits.
constexpr std::uint16_t NoLineYet = 65535;

SourceValues generalJournalValues()
{
    SourceValues values;
    values.tablesMadeReady = {&data::EQCOST::def(),       &data::EQHEADER::def(), &data::GLBAL::def(),
                              &data::GLBATCH::def(),      &data::GLTRANSB::def(), &data::GLTRANS::def(),
                              &data::JCCOST::def(),       &data::JCCOD::def(),    &data::JCHEADER::def(),
                              &data::POSTLOG::def(),      &data::GLTRANSGROUP::def(), &data::GLDEPR::def(),
                              &data::GLTGRPP::def(),      &data::APVENDOR::def(), &data::ARRCPT::def(),
                              &data::NOTES::def(),        &data::GLRECDET::def()};
    // IMAGES and GLFISCAL are not listed; IMAGES lives in the same store, so the attachments that
    // the run re-points are undone with it all the same.
    values.transactionTables = {&data::SYSTEMS::def(),  &data::GLTRANS::def(),      &data::GLTRANSB::def(),
                                &data::JCCOST::def(),   &data::EQHEADER::def(),     &data::EQCOST::def(),
                                &data::GLBAL::def(),    &data::JCHEADER::def(),     &data::GLBATCH::def(),
                                &data::GLTRANSGROUP::def(), &data::GLDEPR::def(),   &data::GLTGRPP::def(),
                                &data::APVENDOR::def(), &data::ARRCPT::def(),       &data::NOTES::def(),
                                &data::GLRECDET::def(), &data::JCCOD::def(),        &data::POSTLOG::def()};
    values.startText = "Start General Ledger Posting";
    values.setupTag = "GLposting02";
    values.setupHaltText = "Systems Read Error.|";
    values.lastJournalTag = "GLposting24";
    values.lastJournalHaltText = "GLTrans Read Error 24.|";
    values.recordIdTag = "GLposting03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = false;
    values.progressAmountPositions = 14;
    values.balanceWords = "General Ledger";
    values.writesBalanceAdjustment = false;
    values.sourceName = "General Ledger posting";
    values.sourceCode = "G/J";
    return values;
}

} // namespace

void GLposting(PostingRun& run, RunControl& control)
{
    GeneralJournalPostingCourse(run, control).run();
}

GeneralJournalPostingCourse::GeneralJournalPostingCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, generalJournalValues())
{
}

void GeneralJournalPostingCourse::resetSource() { postingRun().PostingPeriod = NoLineYet; }

void GeneralJournalPostingCourse::clearWorkFields()
{
    nextGLRecordId = postingRun().GLTransRecordID + 1;
    journalQueue.clear();
    journalsQueued_.clear();
    depreciationReference = 0;
    walk_ = Walk::Batches;
    batchIndex = 0;
    lineWalk_ = {};
    openPeriods_.clear();
    journalsToDistribute_.clear();
    ownerRecords_ = {};
}

GeneralJournalPostingCourse::TaggedBatch GeneralJournalPostingCourse::readTaggedBatch(std::size_t position, std::string_view tag)
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    if (const int code = tags.get(position)) {
        logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", " + std::string(tag), tag);
        return TaggedBatch::Unread;
    }
    data::Table<data::GLBATCH>& batches = run.session.access<data::GLBATCH>();
    // The batch tables keep the low 16 bits of the tagged id.
    const auto batchId = static_cast<std::int16_t>(tags.buffer.id);
    batches.clear();
    batches.rec().BatchID = batchId;
    if (batches.tryFetch(data::GLBATCH::KeyBatchID) == 0)
        return TaggedBatch::Found;
    // A missing batch counts as one that is not repeating: its lines are posted once.
    batches.clear();
    batches.rec().BatchID = batchId;
    return TaggedBatch::Missing;
}

std::string GeneralJournalPostingCourse::batchText()
{
    return std::to_string(postingRun().session.rec<data::GLBATCH>().BatchID);
}

bool GeneralJournalPostingCourse::startEntries()
{
    data::Table<data::GLTRANSGROUP>& entries = postingRun().session.access<data::GLTRANSGROUP>();
    entries.clear();
    entries.rec().BatchID = batchText(); // the entries carry the batch id written as digits
    return entries.setPrefix(data::GLTRANSGROUP::KeyBatchID, 1) == 0;
}

// The walk read past the last entry's lines up to a later group's first line, and no group
// between has lines: an entry of a group up to that one takes its lines from there. Any other
// entry starts a walk of its own at its group (the key runs upwards).
bool GeneralJournalPostingCourse::startLines()
{
    data::Session& session = postingRun().session;
    const std::int16_t group = session.rec<data::GLTRANSGROUP>().GroupID;
    LineWalk& walk = lineWalk_;
    if (walk.open && walk.holding && group > walk.group && group <= walk.heldGroup) {
        walk.group = group;
        return true;
    }
    data::Table<data::GLTRANSB>& lines = session.access<data::GLTRANSB>();
    lines.clear();
    lines.rec().GroupID = group;
    walk = LineWalk{};
    walk.group = group;
    walk.open = lines.set(data::GLTRANSB::KeyGroupID) == 0;
    return walk.open;
}

// The entry's next line into the GLTRANSB buffer; false past its last one. A line of a later
// group ends the entry's lines and stays held for that group.
bool GeneralJournalPostingCourse::nextLine()
{
    LineWalk& walk = lineWalk_;
    if (walk.holding) {
        if (walk.heldGroup != walk.group)
            return false;
        walk.holding = false;
        return true;
    }
    if (!walk.open)
        return false;
    data::Table<data::GLTRANSB>& lines = postingRun().session.access<data::GLTRANSB>();
    if (lines.tryNext() != 0) {
        walk.open = false;
        return false;
    }
    if (lines.rec().GroupID == walk.group)
        return true;
    walk.holding = true;
    walk.heldGroup = lines.rec().GroupID;
    return false;
}

// The first pass.
std::int32_t GeneralJournalPostingCourse::countLines()
{
    PostingRun& run = postingRun();
    data::Table<data::GLBATCH>& batches = run.session.access<data::GLBATCH>();
    data::Table<data::GLTRANSGROUP>& entries = run.session.access<data::GLTRANSGROUP>();
    std::int32_t lines = 0;
    const std::size_t tagged = run.globals().TAGQUE.records();
    for (std::size_t position = 1; position <= tagged; ++position) {
        const TaggedBatch batch = readTaggedBatch(position, "GLposting04");
        if (batch == TaggedBatch::Unread)
            continue;
        if (batch == TaggedBatch::Found) {
            batches.rec().LastPosted = run.today();
            if (const int code = batches.tryUpdate())
                logError(run, "GLBatch Write Error" + std::to_string(code) + ", GLposting22", "GLposting22");
        }
        if (!startEntries())
            continue;
        while (entries.tryNext() == 0)
            countBatchLines(lines);
    }
    return lines;
}

// The entry's lines are counted through the index: the first pass reads no line.
void GeneralJournalPostingCourse::countBatchLines(std::int32_t& lines)
{
    data::Session& session = postingRun().session;
    data::Table<data::GLTRANSB>& batchLines = session.access<data::GLTRANSB>();
    batchLines.clear();
    batchLines.rec().GroupID = session.rec<data::GLTRANSGROUP>().GroupID;
    lines += static_cast<std::int32_t>(batchLines.prefixEntries(data::GLTRANSB::KeyGroupID, 1));
}

// The second pass, one line per call.
bool GeneralJournalPostingCourse::postNextLine()
{
    data::Table<data::GLTRANSGROUP>& entries = postingRun().session.access<data::GLTRANSGROUP>();
    const std::size_t tagged = postingRun().globals().TAGQUE.records();
    for (;;) {
        switch (walk_) {
        case Walk::Batches:
            if (batchIndex >= tagged)
                return false;
            ++batchIndex;
            if (readTaggedBatch(batchIndex, "GLposting06") != TaggedBatch::Unread && startEntries()) {
                ownerRecords_ = findBatchOwnerRecords(postingRun().session);
                walk_ = Walk::Entries;
            }
            break;
        case Walk::Entries:
            if (entries.tryNext() != 0) {
                walk_ = Walk::Batches;
                break;
            }
            startEntry();
            if (startLines())
                walk_ = Walk::Lines;
            break;
        case Walk::Lines:
            if (!nextLine()) {
                walk_ = Walk::Entries;
                break;
            }
            postLine();
            return true;
        }
    }
}

void GeneralJournalPostingCourse::startEntry()
{
    data::GLTRANSGROUP::Record& entry = postingRun().session.rec<data::GLTRANSGROUP>();
    // Only in the buffer: the batch entry keeps its own number for a repeating batch.
    if (entry.AutoJournalNo == 1)
        entry.JournalNo = Decimal(nextJournalNumber++);
    else
        journalsToDistribute_.insert(entry.JournalNo.toInt());
    MakeGLTGrpP(postingRun(), ownerRecords_);
}

void GeneralJournalPostingCourse::cleanUpBatches()
{
    PostingRun& run = postingRun();
    data::Table<data::GLTRANSGROUP>& entries = run.session.access<data::GLTRANSGROUP>();
    for (std::size_t position = run.globals().TAGQUE.records(); position >= 1; --position) {
        if (readTaggedBatch(position, "DeleteGLBatch") == TaggedBatch::Unread || !startEntries())
            continue;
        const bool repeating = run.session.rec<data::GLBATCH>().Repeating == 1;
        while (entries.tryNext() == 0) {
            if (repeating) {
                entries.rec().ReadyFlag = 0;
                if (const int code = entries.tryUpdate())
                    logError(run, "GLTransGroup Write Error" + std::to_string(code) + ", GLposting26 - GLB:BatchID=" +
                                      batchText(),
                             "GLposting26");
            } else if (const int code = entries.tryRemove()) {
                logError(run, "GLTransGroup Delete Error" + std::to_string(code) + ", GLposting27 - GLB:BatchID=" +
                                  batchText(),
                         "GLposting27");
            }
        }
    }
}

// The journals without distribution work are left out, all but the last, whose walk leaves its
// last line in the GLTRANS buffer as the run's last line.
void GeneralJournalPostingCourse::distributeAccounts()
{
    std::vector<std::int64_t> journals;
    for (std::size_t i = 0; i < journalQueue.size(); ++i)
        if (i + 1 == journalQueue.size() || journalsToDistribute_.count(journalQueue[i]) != 0)
            journals.push_back(journalQueue[i]);
    DistributeJournals(postingRun(), journals);
}

void GeneralJournalPostingCourse::printReports()
{
    PostingRun& run = postingRun();
    const PostingStepResult printed = PrintGLPosting(run.session, control().endings().reportOutput());
    if (printed.failed()) {
        // The run goes on to its end; the user learns that its report has no PDF file.
        Message message;
        message.text = printed.text;
        message.caption = "PrintGLPosting";
        message.icon = MessageIcon::Exclamation;
        run.session.context().messages().ask(message);
    }
}

} // namespace corlane::cormisc
