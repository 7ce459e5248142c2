/*
 * Passes one registry through every area's registration function, then through the four for
 * pickers, reminder windows, limits-row reports and spreadsheets. Those last four only add names
 * with handlers; a handler does its work later, when it is called through the registry.
 */
#include "areas/AreaProcedures.h"

#include "areas/FormattedSpreadsheets.h"
#include "areas/LimitsRowReports.h"
#include "areas/RecordPickers.h"
#include "areas/ReminderAreaWindows.h"

#include "areas/corap/CorapProcedures.h"
#include "areas/corar/CorarProcedures.h"
#include "areas/coreq/CoreqProcedures.h"
#include "areas/corgl/CorglProcedures.h"
#include "areas/corin/CorinProcedures.h"
#include "areas/corjc/CorjcProcedures.h"
#include "areas/corm2/Corm2Procedures.h"
#include "areas/corpr/CorprProcedures.h"

namespace corlane::areas {

// The registry must outlive its entries, because the limits-row report handlers keep a reference
// to it.
void registerAreaProcedures(fw::ProcedureRegistry& registry)
{
    registerCorapProcedures(registry);
    registerCorarProcedures(registry);
    registerCoreqProcedures(registry);
    registerCorglProcedures(registry);
    registerCorinProcedures(registry);
    registerCorjcProcedures(registry);
    registerCorm2Procedures(registry);
    registerCorprProcedures(registry);
    registerRecordPickers(registry);
    registerReminderAreaWindows(registry);
    registerLimitsRowReports(registry);
    registerFormattedSpreadsheets(registry);
}

} // namespace corlane::areas
