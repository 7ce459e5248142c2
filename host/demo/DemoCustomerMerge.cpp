/*
 * Writes a single entry, "91" with the value 1 under "First", into a settings file in the data
 * folder.
 */
#include "host/demo/DemoCustomerMerge.h"

#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "runtime/IniFile.h"

#include <filesystem>

namespace corlane::host {

int fillDemoCustomerMerge(data::Session& session)
{
    const std::filesystem::path file = session.company().folders().data / "CustomerIdMerge.ini";
    const IniWriteResult written = IniFile(file).set("First", "91", 1L);
    // A failed write is answered as AccessDenied, with the writer's message as its text.
    if (!written)
        return session.fail(data::ErrorCode::AccessDenied, written.message());
    return 0;
}

} // namespace corlane::host
