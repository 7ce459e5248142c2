/*
 * Lists the opened company on a stream: a heading from the session's globals, then one line for
 * each table the company holds itself. A table that cannot be opened gets its error text and the
 * list goes on.
 */
#include "host/CompanySummary.h"

#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"

namespace corlane::host {

void printCompanySummary(data::Session& session, std::ostream& out)
{
    out << "Company: " << session.globals().COMPANYNAME.clip() << "\n"
        << "Data folder: " << session.globals().DATAPATH.clip() << "\n";
    for (const data::TableDef* table : data::allTables()) {
        if (!session.company().holds(*table) || !table->aliasOf.empty())
            continue;
        data::TableManager& manager = session.manager(*table);
        if (manager.tryOpen() == 0)
            out << "  " << table->name << ": " << manager.records() << " rows\n";
        else
            out << "  " << table->name << ": cannot be read: " << session.errorText() << "\n";
    }
}

} // namespace corlane::host
