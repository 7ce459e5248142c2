#pragma once
// UTRepairFiles (exported UTREPAIRFILES): repairs the rows that would break the keys of six
// tables, in one transaction: rows of NOTES, PREMPDEP, GLDEPR and JCCOD whose id is 0 get the next
// free ids (one above the table's highest, in stored order), rows of PRSTATE with a blank state
// code go, and so do APVENDOR rows with vendor id 0 that no invoice names (one that invoices name
// is kept, and the user told so). After the commit the keys of every table it changed (and of
// PRSTATE always) are built again. It asks nothing; the payroll recalculation runs it first.

#include "cormisc/utilities/UtilityProgress.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UTRepairFilesRun {
public:
    explicit UTRepairFilesRun(data::Session& session) : session_(session) {}

    // Answers false when nothing was changed (the tables could not be had, the commit failed).
    bool run();
    UtilityProgress& progress() { return progress_; }

    struct Repaired {
        bool notes = false;
        bool dependants = false;
        bool vendors = false;
        bool depreciation = false;
        bool changeOrders = false;
    };
    const Repaired& repaired() const { return repaired_; }

private:
    data::Session& session_;
    UtilityProgress progress_;
    Repaired repaired_;
};

} // namespace corlane::cormisc
