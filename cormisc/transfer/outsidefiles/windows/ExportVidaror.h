#pragma once
// "Upload Jobs to vidaroR": the company's jobs with their managers, original anticipated profit
// and profit to date. Upload sends the highlighted job's profit to vidaroR over HTTPS on a
// worker thread and shows the service's answer; "&Change Profit" sets the figure first
// (UpdateProfitFigureVidaroR); "Update API Key" runs ProvideAPIKey. Nothing is written to the
// company's tables; the key and the comp card are stored when the window closes.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void ExportVidaror(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
