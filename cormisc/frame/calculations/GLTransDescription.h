#pragma once
// GLTRANSDESCRIPTION: the general-ledger line in the session's GLTRANS buffer as one readable
// text in GLTRANSDESC: the source document it came from (the vendor and AP invoice number, the
// customer and billing number or the receipt's check, the employee and paycheck) followed by the
// line's own description, cut to 80 characters. A source row that is not found adds nothing.
// Leaves the rows it looked up, the current user's USERFILE row among them, in the session's
// buffers; changes no row.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

void GLTRANSDESCRIPTION(data::Session& session);

} // namespace corlane::cormisc
