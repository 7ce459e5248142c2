#include "cormisc/transfer/outsidefiles/BusyBusySite.h"

#include "cormisc/organiser/MailPassword.h"

#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <optional>

namespace corlane::cormisc {

namespace {

constexpr const char* BusyBusySiteSection = "Darnmoor Corlane";

} // namespace

BusyBusyFtpSite readBusyBusySite(const std::filesystem::path& cnSetup, const std::filesystem::path& keyFile)
{
    const IniFile ini(cnSetup);
    BusyBusyFtpSite site;
    site.server = clip(ini.get(BusyBusySiteSection, "BusyBusyFTPServer"));
    site.user = clip(ini.get(BusyBusySiteSection, "BusyBusyFTPUsername"));
    site.password = openMailPassword(ini.get(BusyBusySiteSection, "BusyBusyFTPpw"), keyFile).value_or("");
    site.anonymousPassword =
        ini.get(BusyBusySiteSection, "BusyBusyFTPAnonymousPassword", BusyBusyDefaultAnonymousPassword);
    site.caFile = ini.get("Email", "CAFile", "");
    site.plainAllowed = clip(ini.get(BusyBusySiteSection, "BusyBusyFTPAllowPlain", "0")) == "1";
    return site;
}

bool writeBusyBusySite(const std::filesystem::path& cnSetup, const BusyBusyFtpSite& site,
                       const std::filesystem::path& keyFile)
{
    const std::optional<std::string> password = protectMailPassword(clip(site.password), keyFile);
    IniFile ini(cnSetup);
    if (!ini.set(BusyBusySiteSection, "BusyBusyFTPServer", clip(site.server)) ||
        !ini.set(BusyBusySiteSection, "BusyBusyFTPUsername", clip(site.user)) ||
        !ini.set(BusyBusySiteSection, "BusyBusyFTPAllowPlain", site.plainAllowed ? "1" : "0"))
        return false;
    if (!password)
        return false;
    return static_cast<bool>(ini.set(BusyBusySiteSection, "BusyBusyFTPpw", *password));
}

} // namespace corlane::cormisc
