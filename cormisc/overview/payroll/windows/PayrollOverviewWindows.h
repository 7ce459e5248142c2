#pragma once
// The payroll overview's windows: OVPayroll (the company's payroll by quarter with its graphs and
// the employee list), OVViewEmp (one employee), OVViewPRTrans (one check), OVViewPRDetail (one
// timesheet line of a check) and OVViewEQLog (one equipment usage entry).

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
class WindowEnvironment;
}

namespace corlane::cormisc {

struct PayrollOverviewModule;
struct PrintOverview3Request;

inline constexpr const char* OVPayrollName = "OVPayroll";
inline constexpr const char* OVViewEmpName = "OVViewEmp";
inline constexpr const char* OVViewPRTransName = "OVViewPRTrans";
inline constexpr const char* OVViewPRDetailName = "OVViewPRDetail";
inline constexpr const char* OVViewEQLogName = "OVViewEQLog";

void OVPayroll(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
               const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);
void OVViewEmp(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
               const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);
void OVViewPRTrans(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
void OVViewPRDetail(data::Session& session, fw::WindowEnvironment& environment);
void OVViewEQLog(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// PrintOverview3 of a window: the layout REPORTFILTER names, with the figures the window hands
// over, through the previewer or the printer when the program has one; a PDF that could not be
// written is told.
void runPrintOverview3(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                       const PrintOverview3Request& request);

// Registers the five windows under their names, and PrintOverview3 over the figures last computed.
void registerPayrollOverviewWindows(fw::ProcedureRegistry& registry, PayrollOverviewModule& module,
                                    fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
