#pragma once
// The three pictures of the clearance window's list and legend, drawn here: a red list (the
// station has not answered yet), a green check (it cleared the posting) and a red void sign
// (it did not clear it).

#include "cormisc/posting/clearance/PostingClearanceList.h"

class QIcon;

namespace corlane::cormisc {

// The runtime's icon name of a picture ("~redlist.ico", "~checkon.ico", "~void.ico").
const char* clearancePictureName(ClearancePicture picture);
QIcon clearancePicture(ClearancePicture picture, int side = 16);

} // namespace corlane::cormisc
