/*
 * Shows one AP detail record in a generic form that is described by data, not by a window class of
 * its own. The request is read from the session's thread state and filtered first; what passes is
 * given to the form runner together with a table of fields, prompts and pictures. A refused
 * request is answered through the same thread state, so the caller learns the outcome from
 * GLOBALRESPONSE.
 */
#include "cormisc/overview/payables/windows/UpdateAPRetRecDetail.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "framework/GenericForm.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/WindowEnvironment.h"

namespace corlane::cormisc {

namespace update_ap_ret_rec_detail_detail {

// Each entry gives a field name, its prompt and its display picture; a new field needs only a new
// entry. The name carries the APD: prefix, an ampersand marks the prompt's shortcut letter, and
// the picture sets type and width: "@s10" is text of ten characters, "@n-21.2" a signed number
// with two decimals.
fw::GenericFormConfig apDetailFormConfig()
{
    return {UpdateAPRetRecDetailName,
            &data::APDETAIL::def(),
            {{"APD:DetailID", "Detail ID:", "@n13"},          {"APD:InvoiceID", "&Invoice ID:", "@n10"},
             {"APD:ControlAccount", "Control Account", "@s12"}, {"APD:DetailType", "Detail Type", "@s11"},
             {"APD:JobID", "Job ID", "@s10"},                 {"APD:CostCode", "Cost Code", "@s14"},
             {"APD:ChangeOrder", "Change Order:", "@s10"},    {"APD:CODID", "CODID:", "@n13"},
             {"APD:EquipmentID", "Equipment ID", "@s10"},     {"APD:CostCategory", "Cost Category", "@s10"},
             {"APD:AccountDisplay", "Account Display", "@s100"}, {"APD:Amount", "&Amount:", "@n-21.2"},
             {"APD:UnitCost", "Unit Cost:", "@n10.3"},        {"APD:Taxable", "Taxable", "@n3"},
             {"APD:ApplyShipping", "Apply Shipping:", "@n3"}, {"APD:TaxAmount", "Tax Amount", "@n14.2"},
             {"APD:PSTAmount", "PSTA mount:", "@n-21.2"},     {"APD:FreightAmount", "Freight Amount:", "@n-21.2"},
             {"APD:TotalAmount", "Total Amount:", "@n-21.2"}, {"APD:Quantity", "&Quantity:", "@n-20.4"},
             {"APD:RecInvID", "Rec Inv ID:", "@n10"},         {"APD:AmtRec", "Amt Rec:", "@n-21.2"},
             {"APD:PayAmount", "Pay Amount:", "@n-21.2"},     {"APD:CoPayee", "Co Payee:", "@n13"},
             {"APD:CoPayeeName", "Co Payee Name:", "@s50"},   {"APD:Payments", "Payments:", "@n-21.2"},
             {"APD:PendingPayments", "Pending Payments:", "@n-21.2"}, {"APD:LocationID", "Location ID:", "@s10"},
             {"APD:BinID", "Bin ID:", "@s10"},                {"APD:SerialID", "Serial ID:", "@n13"},
             {"APD:ItemID", "Item ID", "@s25"},               {"APD:GLTID", "GLTID:", "@n13"},
             {"APD:Description", "Description:", "@s100"},   {"APD:ConversionID", "Conversion ID:", "@n13"},
             {"APD:InvQuantity", "INVQ uantity:", "@n-21.2"}, {"APD:UnitName", "Unit Name:", "@s8"},
             {"APD:Meter", "Meter:", "@n13"},                 {"APD:UseTax", "Use Tax:", "@n-21.2"},
             {"APD:Burden", "Burden:", "@n-21.2"},            {"APD:SerialNo", "Serial No:", "@s40"}},
            {.remove = "", .view = "View Record"},
            false};
}

} // namespace update_ap_ret_rec_detail_detail

void UpdateAPRetRecDetail(data::Session& session, fw::WindowEnvironment& environment)
{
    // Copied at the start because the refusal below resets GLOBALREQUEST and still needs the value
    // to choose its message.
    const std::uint8_t request = session.thread().GLOBALREQUEST;
    // Only a view or a delete: an insert or a change is refused before anything is shown.
    if (request == data::InsertRecord || request == data::ChangeRecord) {
        // Cleared so that the refused request does not linger in the thread state for a procedure
        // opened later.
        session.thread().GLOBALREQUEST = 0;
        environment.errors().throwMessage(request == data::InsertRecord ? fw::StandardMessage::InsertIllegal
                                                                        : fw::StandardMessage::ChangeIllegal);
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    // The configuration is built anew on each call, so setting viewOnly affects this run alone. A
    // view request sets it to true; a delete leaves it false.
    fw::GenericFormConfig config = update_ap_ret_rec_detail_detail::apDetailFormConfig();
    config.viewOnly = request == data::ViewRecord;
    fw::runGenericForm(session, environment, config);
}

} // namespace corlane::cormisc
