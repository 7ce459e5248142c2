#include "cormisc/posting/sources/equipment/EquipmentPostingCourse.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/equipment/EQPost.h"
#include "cormisc/posting/sources/equipment/EQposting.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t EquipmentRowMoved = 0; // waiting for EQPost

SourceValues equipmentPostingValues()
{
    SourceValues values;
    values.tablesMadeReady = {&data::EQCOST::def(), &data::EQHEADER::def(), &data::EQLOG::def(),
                              &data::EQLOGB::def(), &data::EQBATCH::def(),  &data::GLBAL::def(),
                              &data::GLTRANS::def(), &data::JCCOST::def(),  &data::JCCOD::def(),
                              &data::JCHEADER::def(), &data::POSTLOG::def()};
    values.transactionTables = {&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::JCCOST::def(),
                                &data::GLBAL::def(),   &data::EQCOST::def(),  &data::JCHEADER::def(),
                                &data::EQLOG::def(),   &data::EQLOGB::def(),  &data::EQBATCH::def(),
                                &data::EQHEADER::def(), &data::JCCOD::def(),  &data::POSTLOG::def()};
    values.startText = "Start Equipment Posting";
    values.setupTag = "EQposting02";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "EQposting13";
    values.lastJournalHaltText = "GLTrans Read Error 13.|";
    values.recordIdTag = "EQposting03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.progressAmountPositions = 9;
    values.balanceWords = "Equipment";
    values.writesBalanceAdjustment = true;
    values.sourceName = "Equipment posting";
    values.sourceCode = "E/C";
    return values;
}

} // namespace

void EQposting(PostingRun& run, RunControl& control)
{
    EquipmentPostingCourse(run, control).run();
}

EquipmentPostingCourse::EquipmentPostingCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, equipmentPostingValues())
{
}

// The entry values, before the tables are made ready.
void EquipmentPostingCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    // The posting dialog leaves the chosen period's row in the buffer.
    if (globals.MULTIPLEPOSTINGS == 0)
        globals.SELECTEDFPLABEL = run.session.rec<data::GLFISCAL>().Label;
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    run.EquipmentJournal = 0;
    if (periodLabelMissing(globals.SELECTEDFPLABEL.str()))
        globals.SELECTEDFPLABEL = periodNumberLabel(globals.SELECTEDFISCALPERIOD);
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
    globals.REPORTFILTER = "";
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
}

// Step 10, after the journal number: the run's one journal number is stored with SYSTEMS (which
// EQPost writes) and names the run in the run log's last line.
void EquipmentPostingCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    run.BurdenModes = "LMSEG00000";
}

// The batch move, the confirmation number and EQPost, which sets the run state that ends the
// course.
std::int32_t EquipmentPostingCourse::countLines()
{
    moveBatches();
    NewConfirmationNo(postingRun());
    EQPost(postingRun(), control());
    return 0;
}

// The tagged batches from the last to the first.
void EquipmentPostingCourse::moveBatches()
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    data::Table<data::EQBATCH>& batches = run.session.access<data::EQBATCH>();
    data::EQBATCH::Record& batch = batches.rec();
    for (std::size_t position = tags.records(); position >= 1; --position) {
        if (const int code = tags.get(position)) {
            logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", EQposting", "EQposting");
            continue;
        }
        // The batch tables keep the low 16 bits of the tagged id.
        const auto batchId = static_cast<std::int16_t>(tags.buffer.id);
        batches.clear();
        batch.BatchID = batchId;
        bool repeating = false;
        if (batches.tryFetch(data::EQBATCH::KeyBatchID) == 0) {
            repeating = batch.Repeating != 0;
            batch.LastPosted = run.today();
            if (const int code = batches.tryUpdate())
                logError(run, "EQBatch Write Error" + std::to_string(code) + ", EQposting16", "EQposting16");
        }
        moveBatchRows(batchId, repeating);
    }
}

// Each row of the batch becomes a waiting EQLOG row under a new id. A row whose copy was not
// written stays in its batch, whether the batch repeats or not.
void EquipmentPostingCourse::moveBatchRows(std::int16_t batchId, bool repeating)
{
    PostingRun& run = postingRun();
    data::Table<data::EQLOGB>& batchRows = run.session.access<data::EQLOGB>();
    data::Table<data::EQLOG>& log = run.session.access<data::EQLOG>();
    batchRows.clear();
    batchRows.rec().BatchID = batchId;
    if (batchRows.setPrefix(data::EQLOGB::KeyBatchID, 1) != 0)
        return;
    while (batchRows.tryNext() == 0) {
        log.clear();
        if (log.tryPrimeAutoInc() != 0) {
            logError(run, "Error AutoIncrementing EQLog, EQposting17", "EQposting17");
            continue;
        }
        data::copyByName(data::EQLOGB::def(), &batchRows.rec(), data::EQLOG::def(), &log.rec());
        log.rec().Posted = EquipmentRowMoved;
        if (log.tryInsert() != 0) {
            logError(run, "Error Inserting EQLog record, EQposting14", "EQposting14");
            continue;
        }
        if (repeating)
            continue;
        if (const int code = batchRows.tryRemove())
            logError(run, "EQLogB Delete Error" + std::to_string(code) + ", EQposting15", "EQposting15");
    }
}

} // namespace corlane::cormisc
