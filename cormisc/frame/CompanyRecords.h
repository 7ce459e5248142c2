#pragma once
// The two one-row settings tables: SYSTEMS, the company's setup record, and CONTROL, the
// installation's control record. Readers take the first row in file order into the session's
// buffer and use the buffer afterwards; writers change the buffer and write the row back.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Makes SYSTEMS ready and reads its first row. Answers 0 or the error code (33: no row).
int ReadSystemsRecord(data::Session& session);

// The same, telling the user what failed as the posting windows do: "Access:Systems.Usefile()
// Failed at GET.SYSTEM.01", or "System Read Error" with the error number and
// " at GET.SYSTEM.03" (no caption).
int GetSystemsRecord(data::Session& session);

// Writes the SYSTEMS buffer back over the row last read. Answers the error code.
int WriteSystemsRecord(data::Session& session);

// Makes CONTROL ready and reads its first row. Answers 0 or the error code.
int ReadControlRecord(data::Session& session);

} // namespace corlane::cormisc
