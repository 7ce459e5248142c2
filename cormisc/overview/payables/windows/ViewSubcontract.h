#pragma once
// "Subcontract Information": one subcontract (the job cost line of JOBFIELD and
// CODETYPEGROUPFIELD) with its subcontractor, contract, budget and billing, and the change-order
// lines of its job. Read only.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* ViewSubcontractName = "ViewSubcontract";

void ViewSubcontract(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
