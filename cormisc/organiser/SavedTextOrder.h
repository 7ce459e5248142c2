#pragma once
// The order of the saved texts of one kind (NOTES rows with blank owner, the kind in Heading):
// the four move buttons of the saved-text list. A move renumbers NOTE:SortID: the moved row
// takes the target's number and every row between the two places (of any kind, notes too)
// shifts by one, so the order of the rows that did not move stays as it was. Everything is one
// transaction on NOTES: a move that cannot take the table, or whose write fails, changes no row.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class SavedTextMove { Top, Up, Down, Bottom };

struct SavedTextMoveResult {
    int code = 0;          // 0, or the error code of the failure the message names
    bool moved = false;    // a row's number changed
    std::string message;   // shown to the user when not empty ("5 - ... Saving Notes")
};

// Moves the saved text whose NOTE:SortID is `sortId` among the saved texts of `kind`.
SavedTextMoveResult MoveSavedText(data::Session& session, const std::string& kind, std::int32_t sortId,
                                  SavedTextMove move);

// The place the list highlights after a move of row `row` (from 1) of `rows` rows.
int RowAfterMove(SavedTextMove move, int row, int rows, bool moved);

} // namespace corlane::cormisc
