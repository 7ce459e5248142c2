/*
 * Registers simple record forms, each described by a table definition, a list of labelled fields
 * and its titles. registerOverviewRecordViewers builds the descriptions and addForm puts each in
 * the registry, unless its name is already taken. When a form is run, the request in the session's
 * thread data is adjusted if need be and the stored description goes to the generic form.
 */
#include "cormisc/overview/windows/OverviewRecordViewers.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "framework/GenericForm.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

namespace {

// The first registration of a name wins, so a dedicated viewer has to be added before this runs
// for it to take the place of the generic form.
void addForm(fw::ProcedureRegistry& registry, const char* title, fw::GenericFormConfig config)
{
    const std::string name = config.procedure;
    if (registry.find(name) != nullptr)
        return; // the viewer itself is registered
    // The lambda keeps its own copy of the configuration, because the one passed in ends with this
    // call while the form may be run much later.
    registry.add(name, title, [config](data::Session& session, fw::WindowEnvironment& environment) {
        // A viewer asked to change its record (as the recent lists ask) shows it.
        if (config.viewOnly && session.thread().GLOBALREQUEST == data::ChangeRecord)
            session.thread().GLOBALREQUEST = data::ViewRecord;
        fw::runGenericForm(session, environment, config);
    });
}

} // namespace

void registerOverviewRecordViewers(fw::ProcedureRegistry& registry)
{
    addForm(registry, "AP Invoice",
            {"OVViewAPInv", &data::APINV::def(),
             {{"API:InvoiceID", "Invoice ID:"}, {"API:VendorID", "Vendor:"}, {"API:InvoiceNo", "Invoice #:"},
              {"API:DueDate", "Due Date:"}, {"API:ApprovedAmount", "Approved:"}, {"API:Payments", "Payments:"},
              {"API:Retention", "Retention:"}},
             {.view = "AP Invoice"}, true});
    addForm(registry, "AR Invoice",
            {"OVViewARInv", &data::ARINV::def(),
             {{"ARI:InvoiceID", "Invoice ID:"}, {"ARI:CustomerID", "Customer:"}, {"ARI:InvoiceNo", "Invoice #:"},
              {"ARI:DueDate", "Due Date:"}, {"ARI:Amount", "Amount:"}, {"ARI:AmountReconciled", "Received:"},
              {"ARI:Retention", "Retention:"}},
             {.view = "AR Invoice"}, true});
    // Unlike the two invoices, the customer has a title for changing and is not marked as view
    // only, so a ChangeRecord request reaches the form as it is.
    addForm(registry, "Customer",
            {"OVViewARCust", &data::ARCUST::def(),
             {{"ARC:CUSTOMERID", "Customer:"}, {"ARC:CustomerName", "Name:"}, {"ARC:CurrentBalance", "Balance:"},
              {"ARC:PrintStatements", "Print statements", "", fw::FormFieldKind::CheckBox}},
             {.change = "Changing a Customer", .view = "Customer"}});
}

} // namespace corlane::cormisc
