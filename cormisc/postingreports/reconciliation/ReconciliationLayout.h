#pragma once
// The account reconciliation layout of a checking account: the text kept in a JCLIMITS row
// ("AP Check Export") that lists, per record kind, the fields of the file the bank receives,
// and ParseReconciliationLayout, which turns that text into one field list per record kind.
//
// The text is a run of entries ">CCCLLLJFDtext": a three-letter field code, the length as three
// digits, justification "L"/"R", fill "S"/"Z", decimal "Y"/"N" and, for "USD" only, up to 30
// characters of its own text. The detail record's entries come first; "#R2" to "#R5" open the
// account total, file total, transmission header and file header records.

#include "cordata/tables/JCLIMITS.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The "Report" of the JCLIMITS rows that hold a layout.
inline constexpr std::string_view ReconciliationLayoutReport = "AP Check Export";

enum class ReconciliationRecordKind {
    Detail = 1,             // one line per check, no marker
    AccountTotal = 2,       // "#R2", written when JCL:TYPEL is set
    FileTotal = 3,          // "#R3", JCL:TYPEM
    TransmissionHeader = 4, // "#R4", JCL:TYPEG
    FileHeader = 5,         // "#R5", JCL:TYPEE
};

struct ReconciliationField {
    std::string account;  // the layout's checking account (12 characters); blank in payroll runs
    std::string contents; // the code's label; blank for a code that is not known
    std::string code;     // "CKN", "AMT" ... as stored, also one that is not known
    int length = 0;       // 0 to 255
    std::string text;     // "USD" only: the entry's own text, at most 30 characters
    int sort = 0;         // the entry's number within its kind, from 1
    bool rightJustified = false; // "Right" / "Left"
    bool zeroFilled = false;     // "Zeroes" / "Spaces"
    bool withDecimal = false;    // "Yes": amounts with a decimal point; "No": in cents
};

using ReconciliationFieldList = std::vector<ReconciliationField>;

class ReconciliationFieldLists {
public:
    ReconciliationFieldList& operator[](ReconciliationRecordKind kind) { return lists_[index(kind)]; }
    const ReconciliationFieldList& operator[](ReconciliationRecordKind kind) const { return lists_[index(kind)]; }
    void clear()
    {
        for (ReconciliationFieldList& list : lists_)
            list.clear();
    }

private:
    static std::size_t index(ReconciliationRecordKind kind) { return static_cast<std::size_t>(kind) - 1; }
    std::array<ReconciliationFieldList, 5> lists_;
};

enum class ReconciliationParse {
    // Payables check runs: every layout of the run goes into the same lists, each entry carrying
    // its checking account.
    Payables,
    // Payroll check runs: one layout; each list is emptied just before it is filled and the
    // entries carry no account.
    Payroll,
};

// The label of a field code ("Bank Routing Number" for "BNK"); blank for a code that is not known.
std::string_view reconciliationFieldLabel(std::string_view code);

// Appends the entries of `row`'s layout text to `lists`. A section is read only when its
// include flag is set and its marker is in the text. Malformed entries are read as they stand:
// a length that is not three digits is 0, an unknown code keeps its place with a blank label.
void ParseReconciliationLayout(const data::JCLIMITS::Record& row, ReconciliationFieldLists& lists,
                               ReconciliationParse mode);

} // namespace corlane::cormisc
