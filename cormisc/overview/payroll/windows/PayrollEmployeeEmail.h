#pragma once
// The e-mail button of the payroll viewers: the employee's valid address (asking which of two),
// then the user's own mail server (SendEmailMessage) or, with server type "None", his outside mail
// program.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

// For the employee in the PREMP buffer.
void emailEmployee(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
