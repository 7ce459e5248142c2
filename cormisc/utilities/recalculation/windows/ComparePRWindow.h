#pragma once
// ComparePR (exported COMPAREPR), the window "Compare Payroll Totals with Transaction Detail":
// an employee and an earnings year, and the federal comparison list, each period on two lines,
// "Trans. Detail" over "Emp. Record". Writes nothing. A user who may not see the employee's pay
// sees zeros. Answers the window's response.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int ComparePR(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
