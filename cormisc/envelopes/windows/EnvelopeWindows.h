#pragma once
// The windows of envelope and label printing: the list of formats with its printing, the
// choice of the kind of a new format, and the two format forms.
//
//   BrowseEnvelope  "Envelope & Label Printing": the formats by title; Add asks the kind first
//                   ("Select Type"), Change and Delete go to the form of the row's kind, Print
//                   runs the envelope or label report of the highlighted format for the address
//                   source the caller put in REPORTFILTER
//   PickType        "Select Type": "Envelope", "Label", or the choice left as it was
//   UpdateEnvelope, UpdateLabel  the forms of one format (GLOBALREQUEST 1, 2, 3 or 6)

#include <string>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

void BrowseEnvelope(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry);
// Answers "Envelope" or "Label", or `formatType` unchanged when the user cancels.
std::string PickType(data::Session& session, fw::WindowEnvironment& environment, const std::string& formatType);
void UpdateEnvelope(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry);
void UpdateLabel(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
