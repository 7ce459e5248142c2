#pragma once
// CashSales: the source routine of the cash-sale posting (posting type 17; 37 from a program).
// It posts the sales of the tagged register batches into the fiscal period chosen in the posting
// dialog under one journal number, journal code "C/S":
//
//   own passes     every sale of the tagged batches (last tag first) that is not on hold moved
//                  into the posted tables with its card authorisations and its lines (an excluded
//                  line is dropped); a sale without lines deleted, with a warning when its total
//                  is not 0; none moved: run state 3 when sales were deleted, else 5
//   per sale       (one step each) its journal number, a funds transfer's line, the income of
//                  its lines per income account, the items it sold gathered, its tenders, tax and
//                  discount; in detail mode (SYS:CashSalesGLDetail) the sale's income and tenders
//                  are lines of their own
//   after the walk (also after a cancel) summary mode's income lines, each item relieved once
//                  through ARInvInventory with its relief line and its cost shared over the lines
//                  that sold it, the sales marked posted and the run totals' lines
//   closing        the balance test ("C/S Cash Sales"), SYSTEMS, the exceptions window, the
//                  confirmation number and the cash-sale posting reports

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void CashSales(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
