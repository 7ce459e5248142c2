#pragma once
// The history moves and transaction re-keying procedures for the program's registry:
// InsertFiscalPeriod, EditTransactionDist, MoveGLHistory and its pair forms UpdateMoveHistory
// and UpdateMoveHistoryEQ (which work on the move's one set of data), the journal line list
// BrowseGLTrans and its form UpdateGLTransUT (which share the program's recalculation requests).

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

struct PostingModule;

void registerMovesProcedures(fw::ProcedureRegistry& registry, PostingModule& module, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
