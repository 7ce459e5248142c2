#pragma once
// A repair of the support toolbox as data: what it asks before it starts, the tables it takes
// into its transaction, the walks over their rows with the rule that tests and changes each row,
// and the message that ends it. RepairRun carries out every descriptor the same way.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

// The question asked before anything happens; "&Yes|&No", "&No" the default and the answer
// when the box is closed without a button.
struct RepairConfirmation {
    enum class Form {
        Warning,  // caption "Warning!", the exclamation icon
        Question, // the caption names the repair as a question, the question icon
    };
    Form form = Form::Warning;
    std::string caption; // the question form's caption; the warning form always says "Warning!"
    std::string text;    // the whole text, its closing "||Proceed?" included; blank: nothing is asked
    bool yesIsDefault = false; // "&Yes" the default button (closing the box still answers "&No")
    // Other names of the two buttons ("&Proceed|&Cancel"); the first still goes on. Blank: "&Yes|&No".
    std::string buttons;
};

// What a run did: rows read, rows written back, rows whose write failed or whose unit a failed
// write undid (never counted fixed).
struct RepairTally {
    std::int64_t read = 0;
    std::int64_t fixed = 0;
    std::int64_t failed = 0;
    // The rows a rule left as they were on purpose, each as the user reads it ("JCCode ab12:
    // AB12 exists already"); listed when the repair ends.
    std::vector<std::string> skipped;
};

struct RepairCompletion {
    enum class Form {
        Plain,  // the text alone, no caption, no icon
        Result, // caption "Process Complete", the tick icon
        Count,  // no caption, no icon; the text usually begins with the count
        None,   // the repair ends without a message
    };
    Form form = Form::Plain;
    std::string caption; // a plain completion under a caption of its own ("Note"); blank: none
    std::function<std::string(const RepairTally&)> text;
    // A second box after the completion, under the caption "Note" with the tick icon; blank: none.
    std::string note;
};

// The rule's answer for the row in the buffer.
// Skip: the row is left as it is although it wants the repair (its change would collide with
// another row); the walk's `skipText` names it in the list the repair ends with.
enum class RowVerdict { Leave, Write, Remove, Skip };

// One walk over one table: where it starts, which rows it reads, what it does to each. The
// functions work on the session's buffer of the table.
struct RepairWalk {
    const data::TableDef* table = nullptr;
    std::string writeTag; // " Saving GLTrans": follows the runtime's error text of a failed write
    std::function<std::int64_t(data::Session&)> rows; // the rows the walk will read, for progress
    std::function<int(data::Session&)> start;         // positions before the first row
    std::function<int(data::Session&)> next;          // 0 while a row of the walk was read
    std::function<RowVerdict(data::Session&)> rule;   // tests the row and changes it in the buffer
    std::function<int(data::Session&)> write;         // writes the changed row back
    std::string removeTag; // " Deleting ARInvRec": follows the error text of a failed delete
    std::function<int(data::Session&)> remove;        // deletes the row
    // The text of a failed write where it is not the runtime's error text and the tag.
    std::function<std::string(data::Session&)> failureText;
    // The row a rule skipped, as the list of skipped rows names it.
    std::function<std::string(data::Session&)> skipText;
    // Rows that belong together (a pair, an invoice and its payments) are one unit: a failed
    // write undoes the unit's writes, its other rows are left as they were, and the walk goes on
    // with the next unit. Asked after each row: true when the row ends its unit. Blank: every
    // row is a unit of its own, so that a row written in several steps is written whole or not.
    std::function<bool(data::Session&)> unitEnds;
};

struct RepairDescriptor {
    std::string title; // the button's text, "11. Reset flags in GLTrans && GLTransB"
    RepairConfirmation confirmation;
    std::vector<const data::TableDef*> taken; // into the one transaction; none for a check
    std::vector<const data::TableDef*> read;  // only looked up; made ready for use too
    std::vector<RepairWalk> walks;            // run in turn
    // Asked before the confirmation, once the tables are ready; false ends the repair with nothing
    // asked or changed (it has told the user why).
    std::function<bool(data::Session&)> precheck;
    // Asked once the tables are ready and before the transaction; false ends the repair with
    // nothing changed (it has told the user why).
    std::function<bool(data::Session&)> guard;
    RepairCompletion completion;
};

} // namespace corlane::cormisc
