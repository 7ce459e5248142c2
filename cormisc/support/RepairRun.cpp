/*
 * Takes one repair descriptor from its question to its closing messages. runRepair calls prepare
 * once, and when that returns true the process loop calls step, which handles one row or one
 * change of walk at a time and finishes once the walks are used up. Rows are gathered into units:
 * writeRow opens a unit at its first write, and endUnit keeps or undoes it and moves its counts
 * into the tally. An error that leaves a unit in doubt is remembered in brokenText_, which stops
 * further writes and makes finish roll back instead of commit.
 */
#include "cormisc/support/RepairRun.h"

#include "cordata/Dictionary.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Answers count from 1 in the order of the button text, so with "&Yes|&No" Yes is 1 and No is 2.
// Escape gives 2 whatever the buttons are, so a descriptor with its own buttons must put the
// agreeing answer first and a refusing one second.
Message repairConfirmationMessage(const RepairConfirmation& confirmation)
{
    Message message;
    message.text = confirmation.text;
    message.buttons = confirmation.buttons.empty() ? std::string("&Yes|&No") : confirmation.buttons;
    message.defaultButton = confirmation.yesIsDefault ? 1 : 2;
    message.escapeButton = 2;
    if (confirmation.form == RepairConfirmation::Form::Warning) {
        message.caption = "Warning!";
        message.icon = MessageIcon::Exclamation;
    } else {
        message.caption = confirmation.caption;
        message.icon = MessageIcon::Question;
    }
    return message;
}

// The descriptor's text is a function of the tally, so it can quote the counts. The Result form
// replaces the descriptor's caption.
Message repairCompletionMessage(const RepairCompletion& completion, const RepairTally& tally)
{
    Message message;
    message.text = completion.text ? completion.text(tally) : std::string("Process Complete");
    message.caption = completion.caption;
    if (completion.form == RepairCompletion::Form::Result) {
        message.caption = "Process Complete";
        message.icon = MessageIcon::Tick;
    }
    return message;
}

class RepairProgressObserver : public fw::ProcessObserver {
public:
    explicit RepairProgressObserver(RepairDisplay* display) : display_(display) {}
    void rowDone(const fw::ProcessClass& process) override
    {
        if (display_ != nullptr)
            display_->showPercent(process.percent());
    }

private:
    RepairDisplay* display_;
};

} // namespace

RepairRun::RepairRun(data::Session& session, const RepairDescriptor& repair)
    : session_(session), repair_(repair), transaction_(session, repair.title)
{
}

// Declined stands until something else is known, so a false precheck, a refused question and a
// false guard come back alike. The transaction is the last step that can refuse, so an earlier
// refusal has nothing to roll back.
bool RepairRun::prepare()
{
    outcome_ = RepairOutcome::Declined;
    // The precheck may read tables before the question is asked, so both lists are opened first.
    // Without a precheck no table is opened here until the user has agreed.
    if (repair_.precheck) {
        if (!openUtilityTables(session_, repair_.read) || !openUtilityTables(session_, repair_.taken)) {
            outcome_ = RepairOutcome::NotOpened;
            return false;
        }
        if (!repair_.precheck(session_))
            return false;
    }
    // A repair whose parameters were just entered in its own window asks nothing more.
    if (!repair_.confirmation.text.empty() &&
        session_.context().messages().ask(repairConfirmationMessage(repair_.confirmation)) != 1)
        return false;
    std::vector<const data::TableDef*> opened = repair_.taken;
    opened.insert(opened.end(), repair_.read.begin(), repair_.read.end());
    if (!openUtilityTables(session_, opened)) {
        outcome_ = RepairOutcome::NotOpened;
        return false;
    }
    if (repair_.guard && !repair_.guard(session_))
        return false;
    // A check that writes nothing takes no tables and commits nothing.
    if (!repair_.taken.empty() && !transaction_.begin(repair_.taken)) {
        outcome_ = RepairOutcome::InUse;
        return false;
    }
    // The progress treats the walks as one: walks of 120 and 30 rows give a total of 150. A
    // key-prefix walk counts the whole table, so done_ may end below total_.
    total_ = 0;
    for (const RepairWalk& walk : repair_.walks)
        total_ += walk.rows(session_);
    return true;
}

// The call that finds no walk left does the commit and the closing messages, so a repair without
// rows still finishes properly.
fw::StepResult RepairRun::step()
{
    if (walk_ >= repair_.walks.size()) {
        finish();
        return fw::StepResult::Done;
    }
    walkRow();
    return fw::StepResult::More;
}

void RepairRun::walkRow()
{
    const RepairWalk& walk = repair_.walks[walk_];
    // A nonzero start passes the walk over without a message. The flag is cleared again so that
    // the next walk is started by the next step.
    if (!walkStarted_) {
        walkStarted_ = true;
        if (walk.start(session_) != 0) {
            ++walk_;
            walkStarted_ = false;
            return;
        }
    }
    // The end of a walk closes the last unit too, since unitEnds may not have answered true for
    // its last row. A unit therefore never spans two walks.
    if (walk.next(session_) != 0) {
        endUnit();
        ++walk_;
        walkStarted_ = false;
        return;
    }
    ++done_;
    ++tally_.read;
    const RowVerdict verdict = walk.rule(session_);
    if (verdict == RowVerdict::Skip)
        tally_.skipped.push_back(walk.skipText ? walk.skipText(session_) : std::string(walk.table->messageName));
    else if (verdict != RowVerdict::Leave)
        writeRow(walk, verdict);
    // Without unitEnds a row is a unit by itself. The test follows the write, so the row just
    // handled still belongs to the unit being closed.
    if (!walk.unitEnds || walk.unitEnds(session_))
        endUnit();
}

// Counts the row before deciding anything, because a failed unit is charged with its unwritten
// rows too. If the second of four changed rows fails, unitWritten_ is 1 and unitRows_ reaches 4,
// so endUnit adds 4 to failed and nothing to fixed.
void RepairRun::writeRow(const RepairWalk& walk, RowVerdict verdict)
{
    ++unitRows_;
    // A unit a write failed in is undone at its end: its later rows are not written.
    if (unitFailed_ || !brokenText_.empty())
        return;
    // Opening at the first write spares a begin for units whose rows are all left or skipped.
    if (!unitOpen_ && transaction_.active()) {
        if (session_.beginUnit() != 0) {
            brokenText_ = session_.errorText();
            return;
        }
        unitOpen_ = true;
    }
    const bool removing = verdict == RowVerdict::Remove;
    if ((removing ? walk.remove(session_) : walk.write(session_)) == 0) {
        ++unitWritten_;
        return;
    }
    unitFailed_ = true;
    if (!removing && walk.failureText) {
        Message failure;
        failure.text = walk.failureText(session_);
        failure.failure = true;
        session_.context().messages().ask(failure);
        return;
    }
    transaction_.reportFailure(removing ? walk.removeTag : walk.writeTag);
}

// Also runs for units in which nothing was written: unitOpen_ is then false and zeros are added.
// Once brokenText_ is set no unit is kept or undone any more, since finish rolls back the whole
// transaction.
void RepairRun::endUnit()
{
    if (unitOpen_ && brokenText_.empty() && (unitFailed_ ? session_.undoUnit() : session_.keepUnit()) != 0)
        brokenText_ = session_.errorText();
    if (unitFailed_)
        tally_.failed += unitRows_;
    else
        tally_.fixed += unitWritten_;
    unitOpen_ = false;
    unitFailed_ = false;
    unitWritten_ = 0;
    unitRows_ = 0;
}

// Commits or rolls back before showing its messages, so the transaction is not held open while one
// waits for an answer.
void RepairRun::finish()
{
    if (!brokenText_.empty()) {
        // The rows of a failed unit could not be told apart from the rest: nothing is kept.
        outcome_ = RepairOutcome::NotSaved;
        if (transaction_.active())
            transaction_.rollback();
        Message failure;
        failure.caption = repair_.title;
        failure.icon = MessageIcon::Exclamation;
        failure.text = "The repair could not be saved: " + brokenText_ + "|Nothing was changed.";
        session_.context().messages().ask(failure);
        return;
    }
    if (transaction_.active() && !transaction_.commit()) {
        outcome_ = RepairOutcome::NotSaved;
        return;
    }
    // Completed does not mean that every row was written: units undone on the way appear in
    // tally_.failed, which a caller must read beside the outcome.
    outcome_ = RepairOutcome::Completed;
    if (tally_.failed > 0) {
        Message failures;
        failures.caption = repair_.title;
        failures.icon = MessageIcon::Exclamation;
        failures.failure = true; // rows kept their old values: the repair did not end well
        failures.text = std::to_string(tally_.failed) +
                        (tally_.failed == 1 ? " record could not be saved" : " records could not be saved") +
                        " and kept its old values.";
        session_.context().messages().ask(failures);
    }
    if (!tally_.skipped.empty()) {
        Message skipped;
        skipped.caption = repair_.title;
        skipped.icon = MessageIcon::Exclamation;
        skipped.text = std::to_string(tally_.skipped.size()) +
                       (tally_.skipped.size() == 1 ? " record was left as it was:" : " records were left as they were:");
        for (const std::string& row : tally_.skipped)
            skipped.text += "|" + row;
        session_.context().messages().ask(skipped);
    }
    if (repair_.completion.form != RepairCompletion::Form::None)
        session_.context().messages().ask(repairCompletionMessage(repair_.completion, tally_));
    if (!repair_.completion.note.empty()) {
        Message note;
        note.text = repair_.completion.note;
        note.caption = "Note";
        note.icon = MessageIcon::Tick;
        session_.context().messages().ask(note);
    }
}

// When prepare turns the run down, the display and the caller's tally stay untouched. Otherwise
// the tally is copied even for NotSaved, where its fixed count speaks of rows that were not kept.
RepairOutcome runRepair(data::Session& session, const RepairDescriptor& repair, RepairDisplay* display,
                        RepairTally* tally)
{
    RepairRun run(session, repair);
    if (!run.prepare())
        return run.outcome();
    if (display != nullptr) {
        display->setRunning(true);
        display->showPercent(0);
    }
    RepairProgressObserver observer(display);
    run.run(&observer);
    if (display != nullptr)
        display->setRunning(false);
    if (tally != nullptr)
        *tally = run.tally();
    return run.outcome();
}

} // namespace corlane::cormisc
