/*
 * Puts the demonstration's card number key into CNSetup.ini in the control folder, where the
 * stations share it.
 */
#include "host/DemoCardKey.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "runtime/IniFile.h"

namespace corlane::host {

int fillDemoCardKey(data::Session& session)
{
    IniFile settings(session.company().folders().control / "CNSetup.ini");
    // A missing entry reads as empty; a key already there is kept.
    if (!settings.get("Darnmoor Corlane", "CardNumberKey", "").empty())
        return 0;
    const IniWriteResult written = settings.set("Darnmoor Corlane", "CardNumberKey", DemoCardNumberKey);
    if (!written)
        return session.fail(data::ErrorCode::AccessDenied, written.message());
    return 0;
}

} // namespace corlane::host
