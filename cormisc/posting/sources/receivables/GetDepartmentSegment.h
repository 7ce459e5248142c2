#pragma once
// GetDepartmentSegment: the department of the run's current account. When the company keeps a
// department segment (SYS:UseDepartments) and the account is numeric and as long as its three
// segments together, the run's Department becomes the segment that SYS:DepartmentSegment names
// (2 the second, 3 the third); otherwise it is "0". The cost-of-goods-sold account of a sale
// takes that department again through ApplyDepartmentSegment. Answers 0.

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

int GetDepartmentSegment(PostingRun& run);

} // namespace corlane::cormisc
