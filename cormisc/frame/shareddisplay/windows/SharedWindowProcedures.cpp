/*
 * Enters four shared procedures in the registry under their names, so that callers can reach them
 * without linking to them directly. Three are plain window functions; the PDF options need an
 * adapter that unpacks the argument and wraps the answer.
 */
#include "cormisc/frame/shareddisplay/windows/SharedWindowProcedures.h"

#include "cordata/Session.h"
#include "cormisc/frame/shareddisplay/PdfOptions.h"
#include "cormisc/frame/shareddisplay/windows/DisplayDataMessage.h"
#include "cormisc/frame/shareddisplay/windows/DisplayMap.h"
#include "cormisc/frame/shareddisplay/windows/ReadabilityBars.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

void registerSharedWindowProcedures(fw::ProcedureRegistry& registry, std::atomic<std::uint8_t>& pdfRequested)
{
    registry.add(DisplayDataMessageName, "Please Wait", DisplayDataMessage);
    registry.add(DisplayMapName, "Select a Map Option", DisplayMap);
    registry.add(ReadabilityBarsName, "Report Readability Bars", ReadabilityBars);
    // The signature declares one text parameter and a whole-number result, which is why the
    // adapter reads arguments[0] without checking the count. It captures pdfRequested by
    // reference, so the flag must outlive the registered procedure.
    registry.add(PdfOptionsName, "PDF File Name and Location",
                 {{fw::textParameter("default")}, fw::ValueType::WholeNumber},
                 [&pdfRequested](data::Session& session, fw::WindowEnvironment& environment,
                            std::vector<fw::ProcedureValue>& arguments) {
                     return fw::ProcedureValue::ofWholeNumber(
                         PDFOPTIONS(session.globals(), environment.dialogs(), session.context().messages(),
                                    pdfRequested, arguments[0].text().clip()));
                 });
}

} // namespace corlane::cormisc
