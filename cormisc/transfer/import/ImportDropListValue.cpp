/*
 * Looks up the pair of list name and value in DROPLIST and inserts it when it is missing, so rows
 * that repeat a value add it once.
 */
#include "cormisc/transfer/import/ImportDropListValue.h"

#include "cordata/Session.h"
#include "cordata/tables/DROPLIST.h"
#include "cormisc/transfer/import/ImportWriter.h"

namespace corlane::cormisc {

bool addImportDropListValue(ImportRun& run, const char* list, const std::string& value)
{
    data::Session& session = run.session();
    data::Table<data::DROPLIST>& values = session.access<data::DROPLIST>();
    values.clear();
    values.rec().FIELDNAME = list;
    values.rec().StringVal = value;
    if (values.tryFetch(data::DROPLIST::KEYFIELDVALUE) == 0)
        return true;
    // The buffer has served the lookup, so it is cleared and filled afresh for the new record.
    values.clear();
    values.rec().FIELDNAME = list;
    values.rec().StringVal = value;
    values.rec().USERID = session.globals().USERID;
    values.rec().Date = session.context().today();
    if (values.tryPrimeAutoInc() != 0 || values.tryInsert() != 0) {
        run.noteStop(session.errorText());
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
