/*
 * Loads an owner's IMAGES or NOTES rows into the caller's vector by a walk over a two-column key.
 * The vector is emptied first, and an owner without rows gives an empty vector and 0.
 */
#include "cormisc/overview/payroll/PayrollRecordFiles.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

int readOwnerImages(data::Session& session, const std::string& kind, std::int32_t owner,
                    std::vector<data::IMAGES::Record>& rows)
{
    rows.clear();
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    images.rec().Type = kind;
    images.rec().NumericID = owner;
    int code = images.setPrefix(data::IMAGES::KeyTypeNumericID, 2);
    while (code == 0 && (code = images.tryNext()) == 0)
        rows.push_back(images.rec());
    // Running out of rows is the normal end. With another code the vector keeps the rows read
    // before the failure.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int readOwnerNotes(data::Session& session, const std::string& kind, std::int32_t owner,
                   std::vector<data::NOTES::Record>& rows)
{
    rows.clear();
    data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
    notes.clear();
    notes.rec().Filename = kind;
    // The id is text in this table, written without padding: 42 is looked up as "42".
    notes.rec().EntityID = std::to_string(owner);
    int code = notes.setPrefix(data::NOTES::KeyEntityID, 2);
    while (code == 0 && (code = notes.tryNext()) == 0)
        rows.push_back(notes.rec());
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace corlane::cormisc
