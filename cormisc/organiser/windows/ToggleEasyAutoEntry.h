#pragma once
// TOGGLEEASYAUTOENTRYMI: applies the user's auto-fill choice (GLO:EASYAUTOENTRY, not 0 for on)
// to the library's auto-fill object and opens it again on the history table in the data folder.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class EasyAutoEntryClass;

void TOGGLEEASYAUTOENTRYMI(data::Session& session, EasyAutoEntryClass& autoEntry);

} // namespace corlane::cormisc
