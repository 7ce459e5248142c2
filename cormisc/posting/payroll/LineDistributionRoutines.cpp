// Pass 2's routines handed to the timesheet computation.

#include "cormisc/posting/payroll/LineDistributionRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/posting/payroll/DeductionRows.h"
#include "cormisc/posting/payroll/PRdetail2.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The tables the distribution writes beside those of the timesheet computation; one that cannot
// be made ready is logged.
void readyDistributionTables(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    // The list has to cover what PRdetail2 and FillDeduction write beyond the timesheet
    // computation's own tables; a table newly written there needs its entry here.
    for (data::TableManager* table :
         {&session.manager(data::PRTDED::def()), &session.manager(data::ARINVC::def()),
          &session.manager(data::ARINVCP::def()), &session.manager(data::EQCOST::def()),
          &session.manager(data::JCCOD::def()), &session.manager(data::JCCOST::def()),
          &session.manager(data::PRTAXYR::def()), &session.manager(data::GLTRANS::def()),
          &session.manager(data::GLTRANSALIAS::def()), &session.manager(data::GLBAL::def())}) {
        // This runs again on each call of the two routines, so tables already open are passed
        // over, while one still closed is tried, and logged, again.
        if (table->isOpen())
            continue;
        // A nonzero code is logged and the loop goes on to the next table. Nothing is returned, so
        // the routine that follows runs even when a table did not open.
        if (const int code = table->tryOpen())
            logError(pay.run, std::string(table->def().messageName) + " Open Error" + std::to_string(code) + ", PRposting",
                     "PRposting");
    }
}

} // namespace

PassTwoRoutines lineDistributionRoutines()
{
    PassTwoRoutines routines;
    // The tables are made ready before the line is distributed, and the caller gets PRdetail2's
    // own result; open errors show only in the log.
    routines.PRdetail2 = [](PayrollRun& pay) {
        readyDistributionTables(pay);
        return PRdetail2(pay);
    };
    routines.FillDeduction = [](PayrollRun& pay) {
        readyDistributionTables(pay);
        return FillDeduction(pay);
    };
    // Opens nothing itself, unlike the other two, so the tables it uses have to be open by the
    // time it is called.
    routines.SavePREmpDWTD = [](PayrollRun& pay) { return SavePREmpDWTD(pay); };
    return routines;
}

} // namespace corlane::cormisc::payroll
