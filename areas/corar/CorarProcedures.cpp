#include "areas/corar/CorarProcedures.h"

#include "cordata/tables/ARLIMITS.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::areas {

void registerCorarProcedures(fw::ProcedureRegistry& registry)
{
    // The limits of the days-sales-outstanding report, which the company overview's DSO figure
    // opens: a list of the saved receivables limits until the receivables library brings its own.
    const fw::GenericPickerConfig dsoLimits{"LIMITARDSO",
                                            "Days Sales Outstanding",
                                            &data::ARLIMITS::def(),
                                            "KeyLimitID",
                                            {{"ARL:Report", "120L(2)|M~Report~@s30@"},
                                             {"ARL:ReportTitle", "160L(2)|M~Title~@s40@"}},
                                            {}};
    registry.add(dsoLimits.procedure, dsoLimits.title,
                 [dsoLimits](data::Session& session, fw::WindowEnvironment& environment) {
                     fw::runGenericPicker(session, environment, dsoLimits);
                 });
    // The AR invoice entry's "paste lines", until the receivables library brings its own: the
    // preview of rows copied from a spreadsheet, laid out as invoice lines, and its answer.
    registry.add("ARInvoicePasteLines", "Paste Invoice Lines",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     session.globals().ACCOUNTFIELD = "AR Invoice";
                     registry.call("PASTEFROMSPREADSHEET", session, environment);
                     Message message;
                     const std::string answer = clip(session.globals().ACCOUNTFIELD.str());
                     message.text = answer == "Proceed" ? "The copied lines are taken over." : "No lines were taken over.";
                     message.caption = "Paste Lines";
                     session.context().messages().ask(message);
                 });
}

} // namespace corlane::areas
