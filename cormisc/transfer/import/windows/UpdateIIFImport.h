#pragma once
// UpdateIIFImport: the form "Changing an Imported Account", in which one account the QuickBooks
// import read is given its number, description, balance side, bank number and type, or mapped
// onto an account the chart already has. OK writes the edits into `entry`; Cancel leaves it.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct IIFAccount;

void UpdateIIFImport(data::Session& session, fw::WindowEnvironment& environment, IIFAccount& entry);

} // namespace corlane::cormisc
