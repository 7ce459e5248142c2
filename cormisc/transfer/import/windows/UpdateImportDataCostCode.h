#pragma once
// UpdateImportDataCostCode: the form of one default cost code of a jobs import source (a LIMLIST
// row of kind "Cost Codes"): the cost code, checked against the cost codes and picked from
// them, its cost type and an optional budget amount. GLOBALREQUEST 1 adds, 2 changes, 3
// deletes the row in the LIMLIST buffer; GLOBALRESPONSE answers 1 saved, 2 cancelled.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

// The registry runs the cost-code picker.
void UpdateImportDataCostCode(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
