#pragma once
// The reading of a tax table's bracket rows, shared by the federal, state, provincial and local
// taxes: the rows are read in key order from where the caller positions them, each bracket
// whose lower bound lies below the base is kept (lowest first), and the reading ends at the
// first row that is not a bracket of the list below the base. Between two rows the user may be
// asked whether to cancel the posting, when a close request came in. The rows a reading met are
// kept on the run (TaxTableRowsKept) and given again to the next reading from the same start
// while the table stands as it was read.
//
// The callers differ in the key and the rows they read (a table by pay frequency and form kind,
// a table with special rows passed over, a locality) and in their messages and arithmetic; they
// say so through TaxTableSelection and compute the tax from the brackets themselves.

#include "cordata/tables/PRTAXITM.h"
#include "cormisc/posting/payroll/TaxFigures.h"

#include <functional>
#include <string_view>
#include <vector>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

using TaxRowTest = std::function<bool(const data::PRTAXITM::Record&)>;

struct TaxTableSelection {
    int key = data::PRTAXITM::KeyTableID;
    std::function<void(data::PRTAXITM::Record&)> start; // the key values the reading starts at
    TaxRowTest inList;      // the row is a bracket of the list
    TaxRowTest passedOver;  // read past without ending the reading (special rows); may be empty
    TaxRowTest ofTable;     // the row that ended the reading shows that the table has rows
    std::string_view cancelCaption;
};

enum class TaxTableEnding {
    Brackets,     // compute the tax from the brackets kept (none: the base is below them all)
    ReadError,    // a read failed other than at the end of the table
    MissingTable, // no bracket and no row of the table
    Cancelled,    // the user cancelled the posting: run state 4
};

struct TaxTableReading {
    TaxTableEnding ending = TaxTableEnding::Brackets;
    int errorCode = 0;              // of the read that ended the reading; 33 at the end of the table
    data::PRTAXITM::Record endRow;  // the row that ended it, when one was read
};

// Reads the brackets below `base` into tax.TaxTableQueue, which it empties first; on any ending
// other than Brackets the queue is left empty.
TaxTableReading readTaxBrackets(PayrollRun& payroll, RunControl& control, const TaxTableSelection& selection,
                                const Decimal& base);

// The graduated tax of `base`: each bracket from the top taxes the part of the base above its
// lower bound at its rate, exactly, without rounding between brackets.
Decimal graduatedBracketTax(const std::vector<TaxBracket>& brackets, const Decimal& base);

// The tax of a single-rate table: the whole base at the rate of the top bracket reached; 0
// without brackets.
Decimal singleRateBracketTax(const std::vector<TaxBracket>& brackets, const Decimal& base);

} // namespace corlane::cormisc::payroll
