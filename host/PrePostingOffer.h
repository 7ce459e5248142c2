#pragma once
// A posting entry started from the main window's menu or by `corlane call` first offers a
// backup of the company (PrePostBackup) while the user has not switched the offer off.

#include <string_view>

namespace corlane::host {

class HostProgram;

// Whether starting `procedure` offers the backup first: a posting procedure the program knows,
// started by a user whose record asks for the offer.
bool offersBackupBeforePosting(HostProgram& program, std::string_view procedure);

// Offers it when offersBackupBeforePosting(); the window's errors reach the caller as any
// procedure's do.
void offerBackupBeforePosting(HostProgram& program, std::string_view procedure);

} // namespace corlane::host
