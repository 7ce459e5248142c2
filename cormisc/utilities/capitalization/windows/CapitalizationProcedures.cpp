/*
 * Enters the capitalization driver window and each process of the capitalization table in the
 * procedure registry, so that a new row in that table is registered without a change here.
 */
#include "cormisc/utilities/capitalization/windows/CapitalizationProcedures.h"

#include "cormisc/utilities/capitalization/CapitalizationTables.h"
#include "cormisc/utilities/capitalization/windows/CapitalizationProcessWindow.h"
#include "cormisc/utilities/capitalization/windows/CapitalizeProcess.h"
#include "framework/core/ProcedureRegistry.h"

#include <string>

namespace corlane::cormisc {

void registerCapitalizationProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("CapitalizeProcess", "Capitalization",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     CapitalizeProcess(session, environment);
                 });
    for (const CapitalizationProcess& process : capitalizationProcesses()) {
        // "CapitalizeCostCodes" is offered as "Capitalize Cost Codes".
        std::string title;
        // A blank goes before every ASCII capital except the first letter, so capitals standing
        // side by side would be separated too.
        for (const char* c = process.procedure; *c != '\0'; ++c) {
            if (c != process.procedure && *c >= 'A' && *c <= 'Z')
                title += ' ';
            title += *c;
        }
        // The handler keeps a reference to the table's row, not a copy, so the vector behind
        // capitalizationProcesses() must stay unchanged for as long as the registry can call it.
        registry.add(process.procedure, title,
                     [&process](data::Session& session, fw::WindowEnvironment& environment) {
                         runCapitalizationProcess(session, environment, process);
                     });
    }
}

} // namespace corlane::cormisc
