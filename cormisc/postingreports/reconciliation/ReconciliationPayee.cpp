/*
 * Looks up the names printed as payees. Each lookup opens its table, clears the record, sets the
 * key field and fetches by that key, and gives a blank name when the table cannot be opened or the
 * row is not found. A caller therefore has to treat a blank as "no name".
 */
#include "cormisc/postingreports/reconciliation/ReconciliationPayee.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/PREMP.h"

namespace corlane::cormisc {

std::string payablesCheckPayee(data::Session& session, std::int32_t vendorId, std::uint32_t remitTo, bool dbaNaming)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (vendors.tryOpen() != 0)
        return "";
    vendors.clear();
    vendors.rec().VendorID = vendorId;
    if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
        return "";
    // A reference into the table's record, not a copy: another fetch on this table before the
    // return would change the name.
    const data::APVENDOR::Record& vendor = vendors.rec();
    // A remit-to number rules out the DBA form: even when its row cannot be read, the plain vendor
    // name is returned.
    if (remitTo != 0) {
        data::Table<data::ARSHIPTO>& remitRows = session.access<data::ARSHIPTO>();
        if (remitRows.tryOpen() == 0) {
            remitRows.clear();
            remitRows.rec().RecordID = remitTo;
            if (remitRows.tryFetch(data::ARSHIPTO::KeyRecordID) == 0)
                return remitRows.rec().Name.str();
        }
        return vendor.VendorName.str();
    }
    // Vendor "Hill Holdings" with DBA name "Hill Tools" gives "Hill Tools dba Hill Holdings".
    if (dbaNaming && vendor.DBA == 1 && !vendor.DBAName.empty())
        return vendor.DBAName.str() + " dba " + vendor.VendorName.str();
    return vendor.VendorName.str();
}

std::string payablesSecondPayee(data::Session& session, std::int32_t coPayee)
{
    if (coPayee == 0)
        return "";
    data::Table<data::APVENDORALIAS>& alias = session.access<data::APVENDORALIAS>();
    if (alias.tryOpen() != 0)
        return "";
    alias.clear();
    alias.rec().VendorID = coPayee;
    if (alias.tryFetch(data::APVENDORALIAS::KeyVendorID) != 0)
        return "";
    return alias.rec().VendorName.str();
}

std::string payrollCheckPayee(data::Session& session, std::uint32_t employeeId)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return "";
    employees.clear();
    employees.rec().EmployeeID = employeeId;
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
        return "";
    return employees.rec().FullName.str();
}

} // namespace corlane::cormisc
