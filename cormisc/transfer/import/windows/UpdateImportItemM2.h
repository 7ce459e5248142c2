#pragma once
// UpdateImportItemM2: the small form "Changing an Import Item" over one row of an import
// source's layout grid. It shows the row's field and, for a fixed-position source, lets the user
// set the row's width (0 to 99, the two digits a layout holds). OK writes the width into the row;
// Cancel or the close box leaves the row as it was.

#include "cormisc/transfer/import/ImportLayout.h"

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// `format` is the source's file format ('F' fixed positions). True when the row was saved.
bool UpdateImportItemM2(data::Session& session, fw::WindowEnvironment& environment, FieldQueueEntry& row, char format);

} // namespace corlane::cormisc
