/*
 * Registers the reports, limit browsers and reprints under their procedure names, along with the
 * commission form. Input arrives mostly through session globals: REPORTFILTER carries a limits row
 * id as text and DECIMALVARIABLE the id of a document to print. A report handler looks up its row,
 * shows a message with the result and, for a row it found, may pass lines on through RXQUEUE to
 * ReportExport. The browsers and reprints stop at the message, while UPDATEARINVC opens a generic
 * form on the commission record.
 */
#include "areas/LimitsRowReports.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "framework/GenericForm.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <charconv>
#include <string>
#include <vector>

namespace corlane::areas {

namespace limits_row_reports_detail {

// A report asked for an export (EXPORTME 1) hands its lines to ReportExport as it closes: its
// title, the column headings and its one detail line, the columns split by tabs.
void exportLimitsRowLines(const fw::ProcedureRegistry& registry, data::Session& session, fw::WindowEnvironment& environment,
                          const std::string& procedure, const std::string& detail)
{
    // Tested before the queue is touched, so a report that is not exported leaves the contents of
    // RXQUEUE alone.
    if (session.globals().EXPORTME != 1)
        return;
    auto& lines = session.globals().RXQUEUE;
    // Emptied first, so that lines of an earlier export do not end up in this one.
    lines.free();
    for (const std::string& line : {procedure, std::string("Limits Row\tReport\tTitle"), detail}) {
        lines.buffer.line = line;
        lines.add();
    }
    // The lines travel in the global queue and not as arguments, so the queue has to be complete
    // before this call.
    registry.call("ReportExport", session, environment);
}

// T is the limits table to search. It must have the fields LimitID, Report and ReportTitle and the
// key KeyLimitID.
template <class T>
void printLimitsRow(const fw::ProcedureRegistry& registry, data::Session& session, fw::WindowEnvironment& environment,
                    const std::string& procedure)
{
    // Clipped because the id counts as valid only if parsing reaches the end of the text; padding
    // behind the digits would make it fail.
    const std::string filter = clip(session.globals().REPORTFILTER.str());
    std::uint32_t id = 0;
    // from_chars reports empty text, a leading blank or sign, and a number too large for 32 bits
    // through error, and leaves id at 0. For "12x" it reports no error but stops at the x, which
    // is why end is checked as well.
    const auto [end, error] = std::from_chars(filter.data(), filter.data() + filter.size(), id);
    data::Table<T>& limits = session.access<T>();
    // The result of opening is not looked at here; whether the row exists is decided by the fetch
    // below.
    if (!limits.manager().isOpen())
        limits.tryOpen();
    // Clearing has to come before the key field is set, or it would wipe the id again.
    limits.clear();
    limits.rec().LimitID = id;
    // The fetch comes last in the condition, so it runs only for a filter that is a number as a
    // whole: "12" looks up row 12, while "12x" and an empty filter look up nothing.
    const bool found = error == std::errc() && end == filter.data() + filter.size() &&
                       limits.tryFetch(T::KeyLimitID) == 0;
    Message shown;
    shown.caption = procedure;
    shown.icon = MessageIcon::Information;
    // The "found no" text quotes the filter as it was given and not id, so that text which is no
    // number can still be recognised in the message.
    shown.text = found ? procedure + " prints " + std::string(limits.def().messageName) + " row " + std::to_string(id) + " \"" +
                             clip(limits.rec().Report.str()) + "\" (" + clip(limits.rec().ReportTitle.str()) + ")"
                       : procedure + " found no " + std::string(limits.def().messageName) + " row " + filter;
    session.context().messages().ask(shown);
    // A row that was not found exports nothing, even with EXPORTME 1. The message comes before the
    // export in either case.
    if (found)
        exportLimitsRowLines(registry, session, environment, procedure,
                             std::to_string(id) + "\t" + clip(limits.rec().Report.str()) + "\t" +
                                 clip(limits.rec().ReportTitle.str()));
}

// Opens no table and hands back no choice; the browsers differ only in the procedure name shown.
void showLimitBrowser(data::Session& session, const std::string& procedure)
{
    Message shown;
    shown.caption = procedure;
    shown.icon = MessageIcon::Information;
    shown.text = procedure + " lists the saved report limits";
    session.context().messages().ask(shown);
}

// The purchase order print: the order whose id DECIMALVARIABLE holds.
void printPurchaseOrder(data::Session& session)
{
    Message shown;
    shown.caption = "PRINTPURCHASEORDERSERVER";
    shown.icon = MessageIcon::Information;
    // The whole number is taken so that the order id appears without decimals.
    shown.text = "PRINTPURCHASEORDERSERVER prints purchase order " +
                 std::to_string(session.globals().DECIMALVARIABLE.value().toInt());
    session.context().messages().ask(shown);
}

// The receivables library's reprints: each says what it was handed.
void showReceivablesPrint(data::Session& session, const std::string& procedure, const std::string& what)
{
    // The caller words everything after "prints", so ids from a global and from an argument can
    // share this message.
    Message shown;
    shown.caption = procedure;
    shown.icon = MessageIcon::Information;
    shown.text = procedure + " prints " + what;
    session.context().messages().ask(shown);
}

// Keeps two decimals, unlike the receipt and purchase order prints, which take the whole number of
// the same global.
std::string decimalVariableText(data::Session& session)
{
    return format(session.globals().DECIMALVARIABLE.value(), "@n-14.2");
}

// The handler holds the registry by reference, to reach ReportExport later, and name as a bare
// pointer. Pass a string literal or other text that lives as long as the registry; a temporary
// string would leave the pointer dangling.
template <class T>
void addReport(fw::ProcedureRegistry& registry, const char* name)
{
    registry.add(name, name, [&registry, name](data::Session& session, fw::WindowEnvironment& environment) {
        printLimitsRow<T>(registry, session, environment, name);
    });
}

} // namespace limits_row_reports_detail

// The table type given to addReport decides where the id in REPORTFILTER is looked up: with "12",
// PRINTARAGING reads row 12 of ARLIMITS, but PRINTGLTRANS reads row 12 of GLLIMITS.
void registerLimitsRowReports(fw::ProcedureRegistry& registry)
{
    using namespace limits_row_reports_detail;
    // The reports and the limit browser the accounting overview prints through.
    for (const char* name : {"PRINTARAGING", "PRINTAROPENASOF"})
        addReport<data::ARLIMITS>(registry, name);
    for (const char* name : {"PRINTAPAGINGSERVER", "PRINTAPOPENASOF"})
        addReport<data::APLIMITS>(registry, name);
    addReport<data::GLLIMITS>(registry, "PRINTGLTRIALBALANCE");
    addReport<data::JCLIMITS>(registry, "PRINTJOBSUMMARYSERVER");
    registry.add("BROWSEGLTRIALBALANCELIMITS", "BROWSEGLTRIALBALANCELIMITS",
                 [](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, "BROWSEGLTRIALBALANCELIMITS"); });
    // The transaction list's and the account detail's listings.
    addReport<data::GLLIMITS>(registry, "PRINTGLTRANS");
    addReport<data::GLLIMITS>(registry, "PRINTGLDETAIL");
    // Capturing name by value copies the pointer, not the text. That is enough, as the literals
    // outlast the loop variable.
    for (const char* name : {"BROWSEGLTRANSLIMITS", "BROWSEGLDETAILLIMITS"})
        registry.add(name, name, [name](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, name); });
    // The payables overview's aging and purchase order prints.
    addReport<data::APLIMITS>(registry, "PRINTAPAGINGSTANDARD");
    for (const char* name : {"BROWSEAPAGINGLIMITS", "BROWSEPOLISTLIMITS"})
        registry.add(name, name, [name](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, name); });
    registry.add("PRINTPURCHASEORDERSERVER", "PRINTPURCHASEORDERSERVER",
                 [](data::Session& session, fw::WindowEnvironment&) { printPurchaseOrder(session); });
    // The financial statement window's statement and subsidiary schedule.
    addReport<data::GLLIMITS>(registry, "PRINTGLFINANCIALS");
    addReport<data::GLLIMITS>(registry, "PRINTGLSUBSIDIARY");
    for (const char* name : {"BROWSEGLFINANCIALLIMITS", "BROWSEGLSUBSIDIARYLIMITS"})
        registry.add(name, name, [name](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, name); });
    // The receivables overview's prints: the statements by a limits row, the saved limits, and
    // the reprints of an invoice (with its stamp code), a draw request and a receipt.
    addReport<data::ARLIMITS>(registry, "PRINTARSTATEMENTSERVER");
    registry.add("BROWSEARAGINGLIMITS", "BROWSEARAGINGLIMITS",
                 [](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, "BROWSEARAGINGLIMITS"); });
    registry.add("ARINVOICESERVER", "ARINVOICESERVER", [](data::Session& session, fw::WindowEnvironment&) {
        // The 14 here matches the width of the picture in decimalVariableText; change the two
        // together.
        showReceivablesPrint(session, "ARINVOICESERVER", "invoice " + clip(left(decimalVariableText(session), 14)));
    });
    // The empty handler lets a call by this name succeed without reading a global or showing a
    // message.
    registry.add("CREATEARINVPRTREC", "CREATEARINVPRTREC", [](data::Session&, fw::WindowEnvironment&) {});
    registry.add("PRINTCASHRECEIPT", "PRINTCASHRECEIPT", [](data::Session& session, fw::WindowEnvironment&) {
        showReceivablesPrint(session, "PRINTCASHRECEIPT",
                             "receipt " + std::to_string(session.globals().DECIMALVARIABLE.value().toInt()));
    });
    // The job list's analysis and bonding reports and the saved limits of its three reports; the
    // equipment overview's three limit browsers.
    addReport<data::JCLIMITS>(registry, "JCANALYSISSERVER");
    addReport<data::JCLIMITS>(registry, "PRINTJCBONDING");
    // The cost code overview's detail listing and its saved limits.
    addReport<data::JCLIMITS>(registry, "PRINTJCDETAILBUILD");
    registry.add("BROWSEJCDETAILLIMITS", "BROWSEJCDETAILLIMITS",
                 [](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, "BROWSEJCDETAILLIMITS"); });
    for (const char* name : {"BROWSEJCANALYSISLIMITS", "BROWSEJCSUMMARYLIMITS", "BROWSEJCBONDINGLIMITS",
                             "BROWSEEQLISTINGLIMITS", "BROWSEEQANALYSISLIMITS", "BROWSEEQDETAILLIMITS"})
        registry.add(name, name, [name](data::Session& session, fw::WindowEnvironment&) { showLimitBrowser(session, name); });
    // Takes its id as a declared whole-number parameter and not from DECIMALVARIABLE, so it uses
    // the form of add whose handler receives arguments and returns a value. at(0) throws if the
    // argument list is empty.
    registry.add("PRINTPRIORDRAW", "PRINTPRIORDRAW", {{fw::wholeParameter<std::int32_t>("drawRequest")}, {}},
                 [](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     showReceivablesPrint(session, "PRINTPRIORDRAW",
                                          "draw request " + std::to_string(arguments.at(0).wholeNumber()));
                     return fw::ProcedureValue();
                 });
    // One commission of an invoice; a new one is booked as posted with the invoice.
    registry.add("UPDATEARINVC", "Commission", [](data::Session& session, fw::WindowEnvironment& environment) {
        // Set in the record buffer before the form opens, since the form has no field for it. For
        // any other request the value already in the record stays as it is.
        if (session.thread().GLOBALREQUEST == data::InsertRecord)
            session.access<data::ARINVC>().rec().InvoicePosted = 1;
        fw::runGenericForm(session, environment,
                           {"UPDATEARINVC", &data::ARINVC::def(),
                            {{"ARIC:EmployeeID", "&Employee:"},
                             {"ARIC:COMMISSIONABLE", "Commissionable:"},
                             {"ARIC:COMMISSIONPERCENT", "Percent:"},
                             {"ARIC:COMMISSIONAMOUNT", "&Commission Amount:"}},
                            {.insert = "Adding a Commission", .change = "Changing a Commission"}});
    });
}

} // namespace corlane::areas
