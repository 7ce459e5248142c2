/*
 * Fills the program's procedure registry with the windows of the history moves and the transaction
 * re-keying. Each entry pairs a name and a title with a lambda that takes only the session and the
 * environment, so whatever else a window needs is captured when the entry is added. State that
 * must outlast one window is created here and held by the lambdas through shared pointers.
 */
#include "cormisc/utilities/moves/windows/MovesProcedures.h"

#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "cormisc/utilities/moves/TransactionForm.h"
#include "cormisc/utilities/moves/windows/BrowseGLTrans.h"
#include "cormisc/utilities/moves/windows/EditTransactionDist.h"
#include "cormisc/utilities/moves/windows/SelectJobByName.h"
#include "cormisc/utilities/moves/windows/InsertFiscalPeriodWindow.h"
#include "cormisc/utilities/moves/windows/MoveGLHistoryWindow.h"
#include "cormisc/utilities/moves/windows/UpdateMoveHistory.h"
#include "cormisc/utilities/moves/windows/UpdateMoveHistoryEQ.h"
#include "framework/core/ProcedureRegistry.h"

#include <memory>

namespace corlane::cormisc {

// Keeps references to registry and module inside the entries, so both must live as long as any
// entry can be called.
void registerMovesProcedures(fw::ProcedureRegistry& registry, PostingModule& module, fw::ReportPrintPort* printer)
{
    registry.add("InsertFiscalPeriod", "Insert a Fiscal Period",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     InsertFiscalPeriod(session, environment);
                 });
    registry.add("EditTransactionDist", "Modifying a Transaction",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     EditTransactionDist(session, environment, &registry);
                 });
    // The history move's data: one object for the program, shared by the window and its forms.
    auto moves = std::make_shared<HistoryMoveData>();
    // The shared pointer is captured by value, so the move's data lives as long as the entries
    // that hold it.
    registry.add("MoveGLHistory", "Move History",
                 [&registry, &module, printer, moves](data::Session& session, fw::WindowEnvironment& environment) {
                     MoveGLHistory(session, environment, *moves, module, &registry, printer);
                 });
    // Passes the pair queue inside the same data object the move window uses, so a pair stored by
    // the form is there when the window goes on.
    registry.add("UpdateMoveHistory", "Cost Code Conversion",
                 [&registry, moves](data::Session& session, fw::WindowEnvironment& environment) {
                     UpdateMoveHistory(session, environment, moves->CodePairQ, &registry);
                 });
    // The recalculations the journal line form asks the transaction list for: one for the program.
    auto requests = std::make_shared<RecalculationRequests>();
    registry.add("BrowseGLTrans", "GLTrans File", [&registry, requests](data::Session& session, fw::WindowEnvironment& environment) {
        BrowseGLTrans(session, environment, *requests, &registry);
    });
    // Must capture the same requests object as BrowseGLTrans; with one of its own, the list would
    // not see what this form asks for.
    registry.add("UpdateGLTransUT", "Changing a GLTrans Record",
                 [&registry, requests](data::Session& session, fw::WindowEnvironment& environment) {
                     UpdateGLTransUT(session, environment, *requests, &registry);
                 });
    registerSelectJobByName(registry);
    registry.add("UpdateMoveHistoryEQ", "Cost Category Conversion",
                 [&registry, moves](data::Session& session, fw::WindowEnvironment& environment) {
                     UpdateMoveHistoryEQ(session, environment, moves->CategoryPairQ, &registry);
                 });
}

} // namespace corlane::cormisc
