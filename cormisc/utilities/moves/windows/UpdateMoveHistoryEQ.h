#pragma once
// UpdateMoveHistoryEQ, the form "Cost Category Conversion": edits the buffer of the history
// move's category pairs (the From unit and category whose posted history moves, the To unit and
// category that receive it) with a description beside each; OK stores the pair only when the
// From pair has posted lines and the To unit has a cost row of the To category, and otherwise
// says which side is wrong (the To side is blanked). Closing hands the result to the queue
// (CategoryPairQueue::formClosed). With the program's registry each entry has its lookup
// (?CALLLOOKUP:7 to :10, F2 too): the equipment library's unit picker (BROWSEEQHEADER) and its
// cost-row picker (BROWSEEQCOST, on the side's unit, EQUIPFIELD naming it). Answers the window's
// response.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

class CategoryPairQueue;

int UpdateMoveHistoryEQ(data::Session& session, fw::WindowEnvironment& environment, CategoryPairQueue& pairs,
                        const fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
