/*
 * Builds the TransactionView of the ledger line in the session's GLTRANS buffer, adding names from
 * the account, vendor, customer, employee, job and equipment tables. Each lookup clears its
 * table's shared buffer, sets the key field and fetches, so whatever record that buffer held
 * before is lost. readTransactionView therefore works from a copy of the line and puts it back
 * before it returns. Whether the user may see a payroll line is settled early, because the
 * employee name, the extended description and the timesheet link depend on it.
 */
#include "cormisc/overview/accounting/TransactionViewer.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/calculations/GLTransDescription.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace transaction_viewer_detail {

// The id and name fields come as member pointers, so the same steps serve vendors, customers and
// employees. Id 0 means that the line names nobody and costs no read.
template <class T, class Id, class Name>
std::string nameOf(data::Session& session, std::uint32_t id, int key, Id T::Record::*idField,
                   Name T::Record::*nameField)
{
    if (id == 0)
        return {};
    data::Table<T>& table = readyTable<T>(session);
    table.clear();
    table.rec().*idField = static_cast<Id>(id);
    const bool found = table.tryFetch(key) == 0;
    // The name is taken from the buffer only after a successful fetch; otherwise the text says
    // that the id was not found.
    return transactionNameText(id, found, found ? (table.rec().*nameField).str() : std::string());
}

// The names come from the session's globals, not from fixed text. Case does not matter, and a type
// outside the six letters gives a blank name.
std::string costTypeName(const data::Globals& globals, std::string_view type)
{
    const std::string letter = upper(clip(type));
    if (letter == "L")
        return clip(globals.UDCOSTTYPEL.str());
    if (letter == "M")
        return clip(globals.UDCOSTTYPEM.str());
    if (letter == "S")
        return clip(globals.UDCOSTTYPES.str());
    if (letter == "E")
        return clip(globals.UDCOSTTYPEE.str());
    if (letter == "G")
        return clip(globals.UDCOSTTYPEG.str());
    if (letter == "B")
        return clip(globals.UDCOSTTYPE.str());
    return {};
}

// The change order of a change-order line: the line by its id, then its header. Anything not
// found leaves the description blank.
std::string changeOrderDescription(data::Session& session, std::int32_t lineId)
{
    data::Table<data::JCCOD>& lines = readyTable<data::JCCOD>(session);
    lines.clear();
    lines.rec().CODID = lineId;
    if (lines.tryFetch(data::JCCOD::KeyCODID) != 0)
        return {};
    data::Table<data::JCCOH>& headers = readyTable<data::JCCOH>(session);
    headers.clear();
    // The line keeps its change order's id in a column of its own type; the runtime's
    // conversion carries it into the header's key.
    data::writeField(data::JCCOH::def().fields[data::JCCOH::F::COID], &headers.rec(), 0,
                     data::readField(data::JCCOD::def().fields[data::JCCOD::F::COID], &lines.rec()));
    if (headers.tryFetch(data::JCCOH::KeyCOID) != 0)
        return {};
    return clip(headers.rec().DESCRIPTION.str());
}

// Puts the job's name in subsidiary1 and the cost code's in subsidiary2; a record that is not
// found leaves its field as it was.
void readJobLine(data::Session& session, const data::GLTRANS::Record& line, TransactionView& view)
{
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    jobs.clear();
    jobs.rec().JobID = line.JobID;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) == 0)
        view.subsidiary1 = clip(left(jobs.rec().JobName.str(), 30));
    // A cost code of ten zeros stands for billing, so no cost record is looked up for it.
    if (line.CostCode.str() == "0000000000") {
        view.subsidiary2 = "Job Billing";
    } else {
        data::Table<data::JCCOST>& costs = readyTable<data::JCCOST>(session);
        costs.clear();
        // The cost record is found by the line's SubsidiaryCode, not by its CostCode.
        costs.rec().RecordID = line.SubsidiaryCode;
        if (costs.tryFetch(data::JCCOST::KeyRecordID) == 0)
            view.subsidiary2 = clip(left(costs.rec().Description.str(), 30));
    }
    view.costTypeName = costTypeName(session.globals(), line.CostType.str());
    // The setup keeps no change-order option of its own yet, so a line that names a change order
    // shows it.
    view.changeOrderShown = !clip(line.ChangeOrder.str()).empty() || line.CODID != 0;
    // A line can name a change order by text alone, with CODID 0; it is then shown without a
    // description.
    if (line.CODID != 0)
        view.changeOrderDescription = changeOrderDescription(session, line.CODID);
}

// A missing unit leaves subsidiary1 as it was, while a missing category is told in subsidiary2.
void readEquipmentLine(data::Session& session, const data::GLTRANS::Record& line, TransactionView& view)
{
    data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session);
    units.clear();
    units.rec().EQUIPMENTID = line.EquipmentID;
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0)
        view.subsidiary1 = clip(left(units.rec().DESCRIPTION.str(), 30));
    const std::string category = clip(line.CostCategory.str());
    // The categories ".I" and ".R" have fixed names and are not looked up in EQCODE.
    if (category == ".I") {
        view.subsidiary2 = "Internal Income";
    } else if (category == ".R") {
        view.subsidiary2 = "Rental Income";
    } else {
        data::Table<data::EQCODE>& codes = readyTable<data::EQCODE>(session);
        codes.clear();
        codes.rec().CategoryID = line.CostCategory;
        view.subsidiary2 = codes.tryFetch(data::EQCODE::KeyCategoryID) == 0 ? clip(codes.rec().DESCRIPTION.str())
                                                                             : "Code Not In Dictionary";
    }
}

// The attachment of type "GLTrans" that holds the check or voucher of a checking line.
std::int32_t checkAttachment(data::Session& session, std::int32_t recordId)
{
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    images.rec().Type = "GLTrans";
    images.rec().NumericID = recordId;
    // The key is held to its first two fields, type and record id, so tryNext can reach only
    // attachments of this line. The first one is taken; 0 means there is none.
    if (images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) != 0 || images.tryNext() != 0)
        return 0;
    return images.rec().RecordID;
}

} // namespace transaction_viewer_detail

// Id 17 with the name "Main Supply" gives "(17) Main Supply", or "(17) Not Found" when the fetch
// failed.
std::string transactionNameText(std::uint32_t id, bool found, std::string_view name)
{
    if (id == 0)
        return {};
    const std::string text = "(" + std::to_string(id) + ")";
    return found ? text + " " + std::string(name) : text + " Not Found";
}

// The reference is the record number of the other line, and the lower number is the earlier one.
// For record 500, reference 450 means that this line voids a prior one, and 620 that it was voided
// itself. A reason replaces the first text but is added to the second.
std::string transactionVoidMessage(std::int32_t recordId, std::int32_t voidReference, std::string_view reason)
{
    const std::string why = clip(reason);
    if (voidReference == 0)
        return {};
    if (voidReference < recordId)
        return why.empty() ? "Voids a Prior Transaction" : why;
    return why.empty() ? "Voided" : "Voided - " + why;
}

// Seeing a payroll line takes both ViewPayroll and ViewPayrollPostings, and PRExecutive too if the
// employee is an executive. A line without an employee is not masked.
bool payrollLineMasked(data::Session& session, std::uint32_t employeeId)
{
    if (employeeId == 0)
        return false;
    ReadCurrentUser(session); // a user whose row cannot be read has no rights
    // Taken as a copy, so the rights tested at the end do not depend on what the employee lookup
    // does to the session's buffers.
    const data::USERFILE::Record user = session.rec<data::USERFILE>();
    data::Table<data::PREMP>& people = readyTable<data::PREMP>(session);
    people.clear();
    people.rec().EmployeeID = employeeId;
    // An employee who cannot be found counts as no executive; the two general rights still apply.
    const bool executive = people.tryFetch(data::PREMP::KeyEmployeeID) == 0 && people.rec().Executive == 1;
    return user.ViewPayroll == 0 || user.ViewPayrollPostings == 0 || (executive && user.PRExecutive == 0);
}

TransactionView readTransactionView(data::Session& session)
{
    using namespace transaction_viewer_detail;
    // A copy, not a reference: the buffer is written again below, and the rest of the view must
    // still come from this line.
    const data::GLTRANS::Record line = session.rec<data::GLTRANS>();
    TransactionView view;
    data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session);
    accounts.clear();
    accounts.rec().AccountNumber = line.AccountNumber;
    if (accounts.tryFetch(data::GLMASTER::KeyAccount) == 0) {
        view.accountDescription = clip(accounts.rec().Description.str());
        view.checking = accounts.rec().CheckingAccount == 1;
    }
    // A blank subsidiary id is shown as "N"; further down only "J" and "E" lead to more lookups.
    view.subsidiaryId = clip(line.SubsidiaryID.str()).empty() ? "N" : upper(line.SubsidiaryID.str());
    view.vendorName = nameOf<data::APVENDOR>(session, line.VendorID, data::APVENDOR::KeyVendorID,
                                             &data::APVENDOR::Record::VendorID, &data::APVENDOR::Record::VendorName);
    view.customerName = nameOf<data::ARCUST>(session, line.CustomerID, data::ARCUST::KeyCustomerID,
                                             &data::ARCUST::Record::CUSTOMERID, &data::ARCUST::Record::CustomerName);
    view.employeeName = nameOf<data::PREMP>(session, line.EmployeeID, data::PREMP::KeyEmployeeID,
                                            &data::PREMP::Record::EmployeeID, &data::PREMP::Record::FullName);
    view.masked = payrollLineMasked(session, line.EmployeeID);
    if (view.masked)
        view.employeeName.clear();

    // GLTRANSDESCRIPTION gets only the session and leaves its text in the globals, so the buffer
    // is set to this line before the call and again after it.
    session.rec<data::GLTRANS>() = line;
    GLTRANSDESCRIPTION(session);
    session.rec<data::GLTRANS>() = line;
    const std::string extended = clip(session.globals().GLTRANSDESC.str());
    // A masked line keeps its own description: the source text names the employee and check.
    view.extendedDescription = extended == clip(line.Description.str()) || view.masked ? "" : extended;
    // Any side other than "C", a blank one included, is shown as a debit.
    view.side = upper(clip(line.CreditDebit.str())) == "C" ? " Credit" : " Debit";
    view.voidMessage = transactionVoidMessage(line.RecordID, line.Voided, line.VoidText.str());

    if (view.checking) {
        view.checkAttachment = checkAttachment(session, line.RecordID);
        view.checkTip = "View PDF Image of Check/Voucher";
        // The description is tested before the check number, so a "Direct Deposit" line whose
        // number starts with "EFT" gets the direct deposit tip.
        if (clip(line.Description.str()) == "Direct Deposit")
            view.checkTip = "View PDF Image of Direct Deposit Voucher";
        else if (left(line.CheckNo.str(), 3) == "EFT")
            view.checkTip = "View PDF Image of EFT Voucher";
    }
    if (view.subsidiaryId == "J")
        readJobLine(session, line, view);
    else if (view.subsidiaryId == "E")
        readEquipmentLine(session, line, view);

    view.apInvoiceLink = line.APInvoiceID != 0;
    view.arInvoiceLink = line.ARInvoiceID != 0;
    view.receiptsLink = clip(line.JournalID.str()) == "C/R";
    view.timesheetLink = line.PRTransIID != 0 && !view.masked;
    // Leaves the caller the same line in the buffer as on entry, whatever the lookups did to it.
    session.rec<data::GLTRANS>() = line;
    return view;
}

} // namespace corlane::cormisc
