/*
 * Picks the viewer for the document behind a general-ledger line, or builds the message shown in
 * its place. The line's AP invoice id is tested first, then its AR invoice id, then its payroll
 * id, and the first that is not zero settles the answer. The record found stays in its table's
 * session buffer; the result itself carries just a viewer name or a refusal. Payroll lines take a
 * longer path, with the user's rights tested before and after the check is read.
 */
#include "cormisc/overview/jobs/JobSourceDocument.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

JobSourceDocument refusedSourceDocument(const std::string& text, const char* caption)
{
    // `viewer` stays blank here, which is how a caller tells a refusal from a document to open.
    JobSourceDocument result;
    result.refusal.text = text;
    result.refusal.caption = caption;
    result.refusal.icon = MessageIcon::Information;
    return result;
}

std::string notAuthorizedText(data::Session& session, const char* what)
{
    return "User " + clip(session.globals().USERID.str()) + " is not authorized to view|" + what;
}

// Executive unless the employee is read and is not one.
bool employeeIsExecutive(data::Session& session, std::uint32_t employeeId)
{
    // A table that does not open counts like a missing employee: the answer is true, so the caller
    // goes on to refuse a user without the executive right.
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return true;
    employees.clear();
    employees.rec().EmployeeID = employeeId;
    return employees.tryFetch(data::PREMP::KeyEmployeeID) != 0 || employees.rec().Executive != 0;
}

JobSourceDocument payrollSourceDocument(data::Session& session, std::int32_t transId)
{
    // The user's rights come from the USERFILE buffer as it stands; nothing here reads it, so it
    // must be filled before the call.
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    if (user.ViewWages == 0)
        return refusedSourceDocument(notAuthorizedText(session, "employee wage information."), "Not Authorized");
    // The wage right is settled before this point, so a user without it leaves the PRTRANS buffer
    // untouched.
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().TransID = static_cast<std::uint32_t>(transId);
    if (checks.tryOpen() != 0 || checks.tryFetch(data::PRTRANS::KeyTransID) != 0)
        return refusedSourceDocument("The timesheet associated with this transaction no longer |exists in the PR "
                                     "Timeseheet file.",
                                     "Invoice Not Found");
    // The check must be read first because it supplies the employee id. A user with the executive
    // right skips the employee lookup altogether.
    if (user.PRExecutive == 0 && employeeIsExecutive(session, checks.rec().EmployeeID))
        return refusedSourceDocument(notAuthorizedText(session, "executive employee information."), "Not Authorized");
    return {"OVViewPRTrans", {}};
}

} // namespace

JobSourceDocument locateJobSourceDocument(data::Session& session, const data::GLTRANS::Record& line)
{
    // A line with an AP invoice id ends in this block either way: when the invoice is gone the
    // answer is the refusal, and the AR and payroll ids are not tried.
    if (line.APInvoiceID != 0) {
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.APInvoiceID);
        if (invoices.tryOpen() == 0 && invoices.tryFetch(data::APINV::KeyInvoiceID) == 0)
            return {"OVViewAPInv", {}};
        return refusedSourceDocument("The invoice associated with this transaction no longer |exists in the AP "
                                     "Invoice file.",
                                     "Invoice Not Found");
    }
    if (line.ARInvoiceID != 0) {
        data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.ARInvoiceID);
        if (invoices.tryOpen() == 0 && invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0)
            return {"OVViewARInv", {}};
        return refusedSourceDocument("The invoice associated with this transaction no longer |exists in the AR "
                                     "Invoice file.",
                                     "Invoice Not Found");
    }
    // Reached when both invoice ids are zero; a zero payroll id as well leads to the general
    // message below.
    if (line.PRTransIID != 0)
        return payrollSourceDocument(session, line.PRTransIID);
    return refusedSourceDocument("No source document could be located for this transaction.|Source documents "
                                 "include the following:|   Accounts Payable Invoice|   Accounts Receivable "
                                 "Invoice|   Payroll Timesheet",
                                 "No Document Found");
}

} // namespace corlane::cormisc
