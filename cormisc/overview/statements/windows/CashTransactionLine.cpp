#include "cormisc/overview/statements/windows/CashTransactionLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/statements/windows/CashListTable.h"

#include <QTableWidget>

#include <cstddef>

namespace corlane::cormisc {

bool fetchHighlightedCashLine(data::Session& session, const QTableWidget& list, const CashTransactionList& lines)
{
    const int row = cashListHighlighted(list);
    if (row < 0 || row >= static_cast<int>(lines.rows.size()))
        return false;
    return fetchCashLine(session, lines.rows[static_cast<std::size_t>(row)].recordId);
}

bool fetchCashLine(data::Session& session, std::int32_t recordId)
{
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    if (!ledger.manager().isOpen() && ledger.tryOpen() != 0)
        return false;
    ledger.clear();
    ledger.rec().RecordID = recordId;
    return ledger.tryFetch(data::GLTRANS::KeyRecordID) == 0;
}

void openCashLineJournal(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry)
{
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    OVBrowseGLJournal(session, environment, registry, line.JournalNo.toInt(), line.RecordID);
}

} // namespace corlane::cormisc
