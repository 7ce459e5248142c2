/*
 * Writes the demonstration's card-number key into the control folder, unless a key can already be
 * read there.
 */
#include "host/demo/DemoCardKey.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"

namespace corlane::host {

int fillDemoCardKey(data::Session& session)
{
    // The settings folder of the installation: the control folder (ContextGlobals.h).
    const std::filesystem::path settings = session.company().folders().control;
    // Replacing a key would leave numbers enciphered under the old one unreadable.
    if (!cormisc::readCardNumberKey(settings).empty())
        return 0;
    // The data layer's code is AccessDenied whatever the cause; the system's own message follows
    // the file's path in the text.
    if (const std::error_code error = cormisc::writeCardNumberKey(settings, DemoCardNumberKey))
        return session.fail(data::ErrorCode::AccessDenied, "Cannot write " +
                                                               cormisc::cardNumberKeyFile(settings).string() + ": " +
                                                               error.message());
    return 0;
}

} // namespace corlane::host
