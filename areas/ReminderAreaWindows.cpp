/*
 * Registers lists and forms under the names the reminders call, each described by a configuration
 * and run by the shared generic picker or generic form. A list needs only its table, key and
 * columns, while a form works on the record its caller has already put in the table's buffer.
 * Handlers keep their own copy of the configuration, so nothing built during registration has to
 * survive it.
 */
#include "areas/ReminderAreaWindows.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLREC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/POMASTER.h"
#include "framework/GenericForm.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The registry name is taken from config.procedure, so the name a caller uses and the one the
// picker receives cannot drift apart.
void addList(fw::ProcedureRegistry& registry, const char* title, fw::GenericPickerConfig config)
{
    const std::string name = config.procedure;
    registry.add(name, title, [config](data::Session& session, fw::WindowEnvironment& environment) {
        fw::runGenericPicker(session, environment, config);
    });
}

// GLOBALREQUEST is not set here, unlike in UPDATEAPSUBREV, which forces a view. The caller must
// set it, and load the record, before calling the form.
void addForm(fw::ProcedureRegistry& registry, const char* title, fw::GenericFormConfig config)
{
    const std::string name = config.procedure;
    registry.add(name, title, [config](data::Session& session, fw::WindowEnvironment& environment) {
        fw::runGenericForm(session, environment, config);
    });
}

} // namespace

// APPAYSELECT and the BROWSE names open lists; the UPDATE names open forms.
void registerReminderAreaWindows(fw::ProcedureRegistry& registry)
{
    // Among the display pictures, @s30 is text of up to 30 characters, @d1 a date, and @n-14.2 an
    // amount with two decimals and room for a minus sign.
    addList(registry, "Select Invoices for Payment",
            {"APPAYSELECT", "Select Invoices for Payment", &data::APINV::def(), "KeyDueDate",
             {{"API:InvoiceNo", "80L(2)|M~Invoice~@s30@"}, {"API:DueDate", "48R(2)|M~Due~C(0)@d1@"},
              {"API:ApprovedAmount", "64R(2)|M~Amount~C(0)@n-14.2@"}}, {}});
    // The first title goes to the registry and the one inside the braces to the window, so the two
    // may differ, as they do here.
    addList(registry, "AR Invoice Batches",
            {"BROWSEARBATCH", "AR Invoices", &data::ARINVB::def(), "KeyBatchNo",
             {{"ARIB:BatchNo", "48L(2)|M~Batch~@s10@"}, {"ARIB:InvoiceNo", "64L(2)|M~Invoice~@s15@"},
              {"ARIB:Amount", "64R(2)|M~Amount~C(0)@n-14.2@"}}, {}});
    // Read the first format as a column 48 units wide, right-aligned with an indent of 2, under
    // the centred heading "Receipt", showing a number up to eight characters wide.
    addList(registry, "AR Receipts",
            {"BROWSEARRECPT", "AR Receipts", &data::ARRCPT::def(), "KeyReceiptNumber",
             {{"ARR:ReceiptNumber", "48R(2)|M~Receipt~C(0)@n_8@"}, {"ARR:RECEIPTDATE", "48R(2)|M~Date~C(0)@d1@"}}, {}});
    // The limit browsers in LimitsRowReports.cpp only show a message, but this one opens a list of
    // ARLIMITS, the table in which PRINTARSTATEMENTSERVER looks up its row.
    addList(registry, "Customer Statements",
            {"BROWSEARSTATEMENTLIMITS", "Customer Statements", &data::ARLIMITS::def(), "KeyReport",
             {{"ARL:Report", "120L(2)|M~Report~@s30@"}}, {}});
    addList(registry, "Sales Orders",
            {"BROWSEORDER", "Sales Orders", &data::ORHEADER::def(), "KeyOrderNumber",
             {{"ORH:OrderNumber", "64L(2)|M~Order~@s15@"}, {"ORH:CustomerName", "160L(2)|M~Customer~@s50@"},
              {"ORH:OrderTotal", "64R(2)|M~Total~C(0)@n-14.2@"}}, {}});
    addList(registry, "Account Reconciliations",
            {"BROWSEGLREC", "Account Reconciliations", &data::GLREC::def(), "KeyAccountNumber",
             {{"GLR:AccountNumber", "60L(2)|M~Account~@s12@"}, {"GLR:CompletionDate", "48R(2)|M~Completed~C(0)@d1@"}}, {}});
    // Lists APINVB, the table whose records the invoice forms in CorapProcedures.cpp change.
    // APPAYSELECT above reads APINV instead.
    addList(registry, "AP Invoice Batches",
            {"BROWSEAPBATCH", "AP Invoices", &data::APINVB::def(), "KeyBatchNo",
             {{"APIB:BatchNo", "48L(2)|M~Batch~@s10@"}, {"APIB:VendorID", "48R(2)|M~Vendor~C(0)@n_8@"}}, {}});
    addList(registry, "Jobs",
            {"BROWSEJCHEADER", "Jobs", &data::JCHEADER::def(), "KeyJobID",
             {{"JCH:JobID", "48L(2)|M~Job~@s10@"}, {"JCH:JobName", "200L(2)|M~Name~@s50@"}}, {}});
    addList(registry, "Purchase Orders",
            {"BROWSEPOMASTER", "Purchase Orders", &data::POMASTER::def(), "KeyPONumber",
             {{"POM:PONumber", "64L(2)|M~PO~@s15@"}, {"POM:POAmount", "64R(2)|M~Amount~C(0)@n-14.2@"}}, {}});
    addList(registry, "Item Price File",
            {"BROWSEINMASTER", "Items", &data::INMASTER::def(), "KeyItemID",
             {{"INM:ItemID", "100L(2)|M~Item~@s25@"}, {"INM:DESCRIPTION", "200L(2)|M~Description~@s60@"}}, {}});

    // Only the view title is filled in, because the reminders open these forms to show a record;
    // the other titles keep their defaults. All the forms below share it.
    const fw::FormTitles viewTitles{.view = "View Record"};
    addForm(registry, "AR Invoice",
            {"UPDATEARINV", &data::ARINVB::def(), {{"ARIB:InvoiceNo", "Invoice #:"}, {"ARIB:Amount", "Amount:"}}, viewTitles});
    // Same table and fields as UPDATEARINV; just the procedure name and registry title differ, so
    // a change to the fields of one probably belongs in both.
    addForm(registry, "AR Progress Bill",
            {"UPDATEARBILL", &data::ARINVB::def(), {{"ARIB:InvoiceNo", "Invoice #:"}, {"ARIB:Amount", "Amount:"}}, viewTitles});
    addForm(registry, "Sales Order",
            {"UPDATEORDER", &data::ORHEADER::def(),
             {{"ORH:OrderNumber", "Order #:"}, {"ORH:CustomerName", "Customer:"}, {"ORH:OrderTotal", "Total:"}}, viewTitles});
    addForm(registry, "Account",
            {"UPDATEGLMASTER", &data::GLMASTER::def(),
             {{"GLM:AccountNumber", "Account:"}, {"GLM:Description", "Description:"}}, viewTitles});
    // CurrentBudget is labelled as the budget here, while the subcontract review in
    // CorapProcedures.cpp labels the same field "Current Contract:".
    addForm(registry, "Cost Code",
            {"UPDATEJCCOST", &data::JCCOST::def(),
             {{"JCC:JobID", "Job:"}, {"JCC:CostCode", "Cost code:"}, {"JCC:CurrentBudget", "Budget:"},
              {"JCC:CostToDate", "Cost to date:"}}, viewTitles});
    addForm(registry, "Purchase Order",
            {"UPDATEPOMASTER", &data::POMASTER::def(), {{"POM:PONumber", "PO #:"}, {"POM:POAmount", "Amount:"}}, viewTitles});
    addForm(registry, "Item",
            {"UPDATEINMASTER", &data::INMASTER::def(),
             {{"INM:ItemID", "Item:"}, {"INM:DESCRIPTION", "Description:"}, {"INM:ReorderLevel", "Reorder level:"}},
             viewTitles});
}

} // namespace corlane::areas
