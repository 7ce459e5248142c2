#pragma once
// Where the BusyBusy files are uploaded, as CNSetup.ini keeps it in the section
// "Darnmoor Corlane": the FTP site ("BusyBusyFTPServer"), its user ("BusyBusyFTPUsername") and
// password ("BusyBusyFTPpw", enciphered under the user's own key as the mail password is, see
// MailPassword.h), the password an anonymous login gives ("BusyBusyFTPAnonymousPassword"), and
// whether a site without TLS may be sent the password in clear ("BusyBusyFTPAllowPlain", 1 or
// 0; missing is 0).

#include "cormisc/transfer/outsidefiles/BusyBusyFiles.h"

#include <filesystem>
#include <string>

namespace corlane::cormisc {

// The anonymous password when the setting is missing.
inline constexpr const char* BusyBusyDefaultAnonymousPassword = "busybusy@corlane";

// The site as stored; the password opened (empty when a protected value cannot be opened), the
// certificate file the mail's "CAFile" setting names (blank: the system's roots).
BusyBusyFtpSite readBusyBusySite(const std::filesystem::path& cnSetup, const std::filesystem::path& keyFile);

// Stores the site, its user and its password, the password enciphered (a password stored in
// clear earlier is so replaced). False when no protection key can be had or the file cannot be
// written: the password is then not stored at all.
bool writeBusyBusySite(const std::filesystem::path& cnSetup, const BusyBusyFtpSite& site,
                       const std::filesystem::path& keyFile);

} // namespace corlane::cormisc
