#pragma once
// The special behaviours a note of some kinds of owner carries: code letters stored with the
// note (NOTE:Behaviors) that the area programs test when the user works with the owner. The
// letters are fixed per kind, in the order the note form lists them; they are not row numbers.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

struct NoteBehavior {
    char letter = 0;  // 0: the empty first row of a single-behaviour kind, which stores nothing
    std::string text; // what the form shows
};

// The behaviours of notes of kind `kind` ("ARCust", "JCHeader" ...), in list order; empty for a
// kind without behaviours. `salesOrderName` is the company's own word for a sales order (blanks
// are cut; blank stands for "Sales Order"), which an item note's last behaviour names.
std::vector<NoteBehavior> NoteBehaviorsOf(std::string_view kind, std::string_view salesOrderName);

// The letters of the tagged rows in list order (tagged[i] for row i), as NOTE:Behaviors holds them.
std::string BehaviorLetters(const std::vector<NoteBehavior>& rows, const std::vector<bool>& tagged);

// Which rows a note's stored letters tag.
std::vector<bool> TaggedBehaviors(const std::vector<NoteBehavior>& rows, std::string_view letters);

} // namespace corlane::cormisc
