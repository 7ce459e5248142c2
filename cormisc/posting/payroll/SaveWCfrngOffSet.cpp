// The workers' compensation offsets of a line's fringes, kept per line in WCfosQue.

#include "cormisc/posting/payroll/PRFringe.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

// One entry per timesheet line, keyed by its DetailID: the first call for a line adds the entry,
// later calls raise it.
std::uint8_t SaveWCfrngOffSet(PayrollRun& pay, const Decimal& offset1, const Decimal& offset2)
{
    Queue<WCFringeEntry>& offsets = pay.WCfosQue;
    // Emptied first, so that a new entry carries nothing over from the entry last in the buffer.
    offsets.buffer = WCFringeEntry{};
    offsets.buffer.FOSDID = pay.run.session.rec<data::PRTIMDET>().DetailID;
    if (offsets.get(&WCFringeEntry::FOSDID) != 0) {
        offsets.buffer.Offset1 = offset1;
        offsets.buffer.Offset2 = offset2;
        offsets.add();
        return 0;
    }
    // The buffer now holds the stored entry, so a stored 5.00 and an offset of 2.50 give 7.50.
    addTo(offsets.buffer.Offset1, offset1);
    addTo(offsets.buffer.Offset2, offset2);
    if (const int code = offsets.put())
        logError(pay.run, "WCfosQue Write Error" + std::to_string(code) + " - SaveWCfrngOffSet02", "SaveWCfrngOffSet02");
    return 0;
}

} // namespace corlane::cormisc::payroll
