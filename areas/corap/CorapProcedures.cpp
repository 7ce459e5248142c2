#include "areas/corap/CorapProcedures.h"

#include "cordata/Session.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/JCCOST.h"
#include "framework/GenericForm.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The payables library's invoice forms as the payables overview opens them on a batch invoice
// it has just made: the batch invoice in the APINVB buffer, GLOBALREQUEST 2; they answer
// cancelled when the user cancels.
void addBatchInvoiceForm(fw::ProcedureRegistry& registry, const char* name, const char* title)
{
    registry.add(name, title, [name, title](data::Session& session, fw::WindowEnvironment& environment) {
        fw::runGenericForm(session, environment,
                           {name,
                            &data::APINVB::def(),
                            {{"APIB:BatchNo", "Batch:"},
                             {"APIB:VendorID", "Vendor:"},
                             {"APIB:InvoiceNo", "Invoice #:"},
                             {"APIB:INVOICEDATE", "Invoice Date:"},
                             {"APIB:DueDate", "Due Date:"},
                             {"APIB:ApprovedAmount", "Amount:"},
                             {"APIB:Description", "Description:"}},
                            {.change = title}});
    });
}

} // namespace

void registerCorapProcedures(fw::ProcedureRegistry& registry)
{
    addBatchInvoiceForm(registry, "UPDATEAPINV", "Changing an AP Invoice");
    addBatchInvoiceForm(registry, "UPDATEAPSUBINVOICE", "Changing a Subcontract Invoice");
    addBatchInvoiceForm(registry, "UPDATEAPRETINVOICE", "Changing a Retention Invoice");
    // The on-screen review of the subcontract in the JCCOST buffer, shown read only.
    registry.add("UPDATEAPSUBREV", "Subcontract Review", [](data::Session& session, fw::WindowEnvironment& environment) {
        session.thread().GLOBALREQUEST = data::ViewRecord;
        fw::runGenericForm(session, environment,
                           {"UPDATEAPSUBREV",
                            &data::JCCOST::def(),
                            {{"JCC:JobID", "Job:"},
                             {"JCC:EntryMask", "Cost Code:"},
                             {"JCC:Description", "Description:"},
                             {"JCC:VendorNo", "Subcontractor:"},
                             {"JCC:OriginalContract", "Original Contract:"},
                             {"JCC:CurrentBudget", "Current Contract:"}},
                            {.view = "Subcontract Review"},
                            true});
    });
}

} // namespace corlane::areas
