#pragma once
// The demonstration's bank folder. The bank data of the operating account (GLBANK) and its
// account reconciliation layout (JCLIMITS) name the folder the bank's files are written to; in
// the demonstration that folder is "Bank" inside the company's own data folder, made with the
// company, so that a check run posts on a fresh machine and leaves its files beside the company.
// The rows name it relative to the data folder ("Bank", "Bank/Checks1000.txt"), so that a copy
// of the company writes into its own.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Answers 0 or the error code, with its text in the session.
int fillDemoBankFolder(data::Session& session);

} // namespace corlane::host
