/*
 * Both readers share one template that opens the table, steps to its first row and hands back the
 * first non-zero code it meets. GetSystemsRecord puts user messages on top of the SYSTEMS reader.
 * WriteSystemsRecord updates through the session's own table object, so a successful read has to
 * come before it.
 */
#include "cormisc/frame/CompanyRecords.h"

#include "cordata/Session.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/SYSTEMS.h"

#include <string>

namespace corlane::cormisc {

namespace {

// Reads the first row in file order: clear, set to the start, read the next row.
template <class T>
int readFirstRow(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (const int code = table.tryOpen())
        return code;
    // Reached only once the table is open: a failed open returns above without this clear.
    table.clear();
    if (const int code = table.setStored())
        return code;
    return table.tryNext();
}

void show(data::Session& session, std::string text)
{
    Message message;
    message.text = std::move(text);
    session.context().messages().ask(message);
}

} // namespace

int ReadSystemsRecord(data::Session& session) { return readFirstRow<data::SYSTEMS>(session); }

int GetSystemsRecord(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    // The read below opens the table too; trying it here first gives a failed open its own message
    // instead of the read error.
    if (const int code = systems.tryOpen()) {
        show(session, "Access:Systems.Usefile() Failed at GET.SYSTEM.01");
        return code;
    }
    if (const int code = ReadSystemsRecord(session)) {
        // The number follows the words without a space: code 33 shows "System Read Error33 at
        // GET.SYSTEM.03".
        show(session, "System Read Error" + std::to_string(code) + " at GET.SYSTEM.03");
        return code;
    }
    return 0;
}

int WriteSystemsRecord(data::Session& session) { return session.access<data::SYSTEMS>().tryUpdate(); }

int ReadControlRecord(data::Session& session) { return readFirstRow<data::CONTROL>(session); }

} // namespace corlane::cormisc
