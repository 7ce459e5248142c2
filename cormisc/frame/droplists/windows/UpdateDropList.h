#pragma once
// UpdateDropList: the form of one drop-down list value, a DROPLIST row, called with
// GLOBALREQUEST 1 (insert), 2 (change), 3 (delete) or 6 (view) and the row in the DROPLIST
// buffer; it answers in GLOBALRESPONSE. REPORTFILTER (its first 20 characters) names the list:
// a new row takes it as its DPL:FIELDNAME, and a named list cannot be changed on the form; a
// blank REPORTFILTER lets the user choose the list from the field-name list. The value entry
// keeps its capitals as the user chose them for "DPL:StringVal" and offers the values typed
// before.

#include "framework/core/PopupMenu.h"
#include <memory>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class PopupMenu;
class WindowEnvironment;
}

namespace corlane::cormisc {

class DropListFieldNames;
using fw::PopupMenu;

// `names`: the field-name list the caller built (BrowseDropList's); the form adds the list it
// was called for when the list lacks it. `menu` shows the form's popups.
void UpdateDropList(data::Session& session, fw::WindowEnvironment& environment, DropListFieldNames& names,
                    PopupMenu& menu);
// Called on its own: the field-name list is built from DROPLIST first.
void UpdateDropList(data::Session& session, fw::WindowEnvironment& environment, PopupMenu& menu);

} // namespace corlane::cormisc
