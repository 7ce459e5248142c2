/*
 * Builds a readable text for one ledger line by following its ids to the documents behind it. The
 * line's journal code picks one of three builders, for payables, receivables or payroll. Each
 * builder puts an id into the session's buffer of another table, fetches that row by key and joins
 * the parts it found into a source text. The entry function then sets that source before the
 * line's own description and stores the result in the session's globals. A failed look-up is not
 * an error here: the text just comes out shorter.
 */
#include "cormisc/frame/calculations/GLTransDescription.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// Names are cut to this many characters so that the description still fits.
constexpr int NameWidth = 13;

std::string descriptionWithoutLeadingBlanks(std::string_view text)
{
    // A text that is empty or all blanks gives npos, and substr would throw on that position, so
    // it is answered with an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string idTag(std::int64_t id)
{
    // The closing blank parts the id from the name that callers append: 12 gives "(12) ".
    return "(" + std::to_string(id) + ") ";
}

// The caller must have put the key's value into the table's buffer first, since the fetch takes it
// from there. A table that does not open counts as a row not found.
template <class T>
bool found(data::Table<T>& table, int key)
{
    return table.tryOpen() == 0 && table.tryFetch(key) == 0;
}

// The document's number in parentheses after the party, or the words for a document without one.
std::string withDocument(std::string_view party, std::string_view label, std::string_view number,
                         std::string_view unnumbered)
{
    // Party "(12) Acme" with label "Inv#" and number "A77" gives "(12) Acme (Inv#A77)".
    const std::string document =
        clip(number).empty() ? " (" + std::string(unnumbered) + ")" : " (" + std::string(label) + clip(number) + ")";
    // With no party the text would start with the blank before the parenthesis, so leading blanks
    // are taken off.
    return descriptionWithoutLeadingBlanks(clip(party) + document);
}

std::string payablesSource(data::Session& session, const data::GLTRANS::Record& line)
{
    std::string text;
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    vendors.rec().VendorID = line.VendorID;
    // An id of 0 means the line names no vendor, and the fetch is skipped.
    if (line.VendorID != 0 && found(vendors, data::APVENDOR::KeyVendorID))
        text = idTag(line.VendorID) + std::string(firstCharacters(vendors.rec().VendorName.clip(), NameWidth));
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.APInvoiceID);
    // The invoice is added to whatever the vendor step left, so an invoice without a found vendor
    // still shows by itself.
    if (line.APInvoiceID != 0 && found(invoices, data::APINV::KeyInvoiceID))
        text = withDocument(text, "Inv#", invoices.rec().InvoiceNo, "Unnumbered Invoice");
    return text;
}

std::string receivablesSource(data::Session& session, const data::GLTRANS::Record& line)
{
    // A numeric check number settles the text at once: "1234" gives "CK#1234", and neither
    // customer nor invoice is read.
    if (isNumeric(line.CheckNo.clip()))
        return "CK#" + line.CheckNo.str();
    std::string text;
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(line.CustomerID);
    if (line.CustomerID != 0 && found(customers, data::ARCUST::KeyCustomerID))
        text = idTag(line.CustomerID) + std::string(firstCharacters(customers.rec().CustomerName.clip(), NameWidth));
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.ARInvoiceID);
    if (line.ARInvoiceID != 0 && found(invoices, data::ARINV::KeyInvoiceID))
        text = withDocument(text, "Bill#", invoices.rec().InvoiceNo, "Unnumbered Billing");
    return text;
}

std::string payrollSource(data::Session& session, const data::GLTRANS::Record& line)
{
    std::string text;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(line.EmployeeID);
    if (found(employees, data::PREMP::KeyEmployeeID)) {
        // Blanks in front of the first name would otherwise be taken as the initial.
        const std::string firstName = descriptionWithoutLeadingBlanks(employees.rec().FirstName.clip());
        text = idTag(line.EmployeeID) + employees.rec().LastName.str() + " " +
               std::string(firstCharacters(firstName, 1));
    }
    // The check goes before the employee: "CK#1234-(7) Smith J". If the employee was not found,
    // the text ends after the hyphen.
    if (!line.CheckNo.empty())
        text = "CK#" + line.CheckNo.str() + "-" + text;
    return text;
}

std::string sourceText(data::Session& session, const data::GLTRANS::Record& line)
{
    const std::string_view journal = line.JournalID.clip();
    if (journal == "A/P")
        return payablesSource(session, line);
    if (journal == "A/R" || journal == "S/J" || journal == "C/R")
        return receivablesSource(session, line);
    if (journal == "P/R")
        return payrollSource(session, line);
    // Lines of other journals have no source text, so their description stands alone.
    return {};
}

void readCurrentUser(data::Session& session)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    users.rec().UserID = session.globals().USERID;
    // The answer is not used: the call is made for the row it leaves in the USERFILE buffer, and
    // the description does not depend on it.
    found(users, data::USERFILE::KeyUserID);
}

} // namespace

void GLTRANSDESCRIPTION(data::Session& session)
{
    data::Globals& globals = session.globals();
    globals.GLTRANSDESC = "";
    readCurrentUser(session);
    // This refers to the session's own buffer, not to a copy. The look-ups fill the buffers of
    // other tables, so the line stays as it was.
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const std::string source = clip(sourceText(session, line));
    // The " - " is written only between two parts: source "CK#1234" and description "Deposit" give
    // "CK#1234 - Deposit", while an empty source gives "Deposit".
    globals.GLTRANSDESC = source.empty() ? line.Description.str() : source + " - " + line.Description.str();
}

} // namespace corlane::cormisc
