#include "cormisc/sharedwindows/SharedWindowProcedures.h"

#include "cordata/Session.h"
#include "cormisc/CormiscInit.h"
#include "cormisc/shareddisplay/PdfOptions.h"
#include "cormisc/sharedwindows/DisplayDataMessage.h"
#include "cormisc/sharedwindows/DisplayMap.h"
#include "cormisc/sharedwindows/ReadabilityBars.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"

#include <vector>

namespace corlane::cormisc {

void registerSharedWindowProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    registry.add(DisplayDataMessageName, "Please Wait", DisplayDataMessage);
    registry.add(DisplayMapName, "Select a Map Option", DisplayMap);
    registry.add(ReadabilityBarsName, "Report Readability Bars", ReadabilityBars);
    registry.add(PdfOptionsName, "PDF File Name and Location",
                 {{fw::textParameter("default")}, fw::ValueType::WholeNumber},
                 [&library](data::Session& session, fw::WindowEnvironment& environment,
                            std::vector<fw::ProcedureValue>& arguments) {
                     return fw::ProcedureValue::ofWholeNumber(
                         PDFOPTIONS(session.globals(), environment.dialogs(), session.context().messages(),
                                    library.pdfRequested(), arguments[0].text().clip()));
                 });
}

} // namespace corlane::cormisc
