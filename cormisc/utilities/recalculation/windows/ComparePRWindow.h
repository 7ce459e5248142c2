#pragma once
// ComparePR (exported COMPAREPR), the window "Compare Payroll Totals with Transaction Detail":
// an employee and an earnings year, and the federal comparison list, each period on two lines,
// "Trans. Detail" over "Emp. Record". Writes nothing. A user who may not see the employee's pay
// sees zeros. Answers the window's response.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// With the program's registry the employee looks up through the payroll library's picker
// (BROWSEPREMP): its button, F2, or an id that names no employee.
int ComparePR(data::Session& session, fw::WindowEnvironment& environment,
              const fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
