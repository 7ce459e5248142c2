#include "areas/corpr/CorprProcedures.h"

#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/PREMP.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::areas {

namespace {

// The employees as a record picker: called with GLOBALREQUEST 4 it leaves the chosen employee
// in the PREMP buffer and answers completed; closed without a choice it answers cancelled.
void BROWSEPREMP(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowsePREmpName,
                          "Select an Employee",
                          &data::PREMP::def(),
                          "KeyEmployeeName",
                          {{"PRE:EmployeeID", "40R(2)|M~Employee~C(0)@n_9@"},
                           {"PRE:FullName", "200L(2)|M~Name~@s50@"}},
                          {}});
}

void EMAILVOUCHERS(data::Session& session, fw::WindowEnvironment& environment)
{
    (void)environment;
    const data::Globals& globals = session.globals();
    Message message;
    message.caption = "Email Vouchers";
    message.text = "The " + clip(globals.REPORTFILTER.str()) + " vouchers of journal "
                   + Decimal(globals.DECIMALVARIABLE).toString(0)
                   + " are e-mailed by the payroll library, which this installation does not include.";
    message.icon = MessageIcon::Information;
    session.context().messages().ask(message);
}

// The AP batches as a picker: with GLOBALREQUEST 4 the chosen batch is left in the APBATCH
// buffer (its number the first field) and the answer is completed; closed without one, cancelled.
void SELECTAPBATCHPR(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {"SELECTAPBATCHPR",
                          "Select an AP Batch",
                          &data::APBATCH::def(),
                          "KeyBatchID",
                          {{"APB:BatchID", "40R(2)|M~Batch~C(0)@n_9@"},
                           {"APB:Description", "160L(2)|M~Description~@s30@"}},
                          {}});
}

} // namespace

void registerCorprProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(BrowsePREmpName, "Employees", BROWSEPREMP);
    registry.add(EmailVouchersProcedureName, "Email Vouchers", EMAILVOUCHERS);
    registry.add("SELECTAPBATCHPR", "AP Batches", SELECTAPBATCHPR);
}

} // namespace corlane::areas
