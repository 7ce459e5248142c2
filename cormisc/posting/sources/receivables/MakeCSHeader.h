#pragma once
// MakeCSHeader: files the batch sale in the CSHEADB buffer as a posted CSHEADER row under a new
// record id, every field copied by name (the batch-only note stays behind) and the posting's
// stamps (Posted, PostedJournalNo, GLTID, period and label) at 0 whatever the batch row held.
// The posted row stays in the CSHEADER buffer for the sale's authorisations and lines.
//
// A failed numbering is logged and the insert still tried; a failed insert is logged. The
// answer says whether the posted row was inserted: the caller moves the sale's lines and
// deletes the batch sale only then, so that a sale whose posted row could not be written stays
// whole in its batch.

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

// True when the posted sale was inserted.
bool MakeCSHeader(PostingRun& run);

} // namespace corlane::cormisc
