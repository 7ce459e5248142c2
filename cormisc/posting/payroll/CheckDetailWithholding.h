#pragma once
// The state and local withholding of the detail rows of each check the run adds rows to, added
// up as the run adds them, so that the check's closing (EmpFinalTrans) compares the check with
// its rows without reading them back.
//
// A check's figures are kept only when its first row is known to be its first: the highest
// check id among the detail rows is read once, and a row of a check above it starts that
// check's figures from nothing. Every write to the detail table must be one of the rows counted
// in; a write of anything else (a row added by another routine, a change, a removal) or a
// rolled-back transaction lets every figure go, and the closing then reads the rows as before.

#include "cordata/tables/PRDETAIL.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::payroll {

class CheckDetailWithholding {
public:
    // Before the run adds a detail row: the highest check id among the rows, read when it is not
    // known as it stands now.
    void prepare(data::Session& session);
    // After the run added the row in the PRDETAIL buffer.
    void added(data::Session& session);
    // The check's withholding from its rows (state; local of both localities), unrounded, when
    // its figures are kept and still good.
    bool figuresOf(data::Session& session, std::uint32_t transId, Decimal& state, Decimal& local);

private:
    struct Figures {
        Decimal state;
        Decimal local;
    };
    void forget();

    bool known_ = false;
    std::uint32_t highestTransId_ = 0;
    TableWriteMark stand_;
    TableWriteCounter detailWrites_{data::PRDETAIL::def()}; // the detail table's writes, found once
    std::map<std::uint32_t, Figures> checks_;
};

} // namespace corlane::cormisc::payroll
