#pragma once
// "Export Data for BusyBusy": how the BusyBusy export is made (CSV files or a workbook), whether
// and where it is uploaded, whether it runs each day; "Export Now" saves the choices and runs
// the export (ExportBusyBusyCodeWindow), and records the day once the export went well.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void ExportBusyBusyControl(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
