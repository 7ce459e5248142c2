#pragma once
// MakeCSDetail: files the batch line in the CSDETB buffer as a posted CSDETAIL line of the sale
// in the CSHEADER buffer, under a new record id, every field copied by name, and records the
// pair (posted line id, batch line id) in DetailIDQue, through which the cash-sale posting and
// the inventory relief find a posted line's batch line.
//
// A failed numbering or insert is logged and the run goes on; the answer says whether the posted
// line was inserted, so that the caller keeps a batch line that has no posted copy.

#include "cormisc/posting/engine/PostingRun.h"

#include <vector>

namespace corlane::cormisc {

struct ARDetailIdPair;

// True when the posted line was inserted.
bool MakeCSDetail(PostingRun& run, std::vector<ARDetailIdPair>& detailIds);

} // namespace corlane::cormisc
