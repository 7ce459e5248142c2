/*
 * Registers record pickers that are pure configuration: procedure name, window title, table
 * definition, key and columns. The stored handler passes that configuration to the shared generic
 * picker on each call, so a picker has no code of its own.
 */
#include "areas/RecordPickers.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/EQHEADER.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The handler captures config by value because the parameter is gone once this function returns.
// title is the registry's title; the window's own title is inside config, as with "Customers" and
// "Select a Customer".
void addPicker(fw::ProcedureRegistry& registry, const char* title, fw::GenericPickerConfig config)
{
    const std::string name = config.procedure;
    registry.add(name, title, [config](data::Session& session, fw::WindowEnvironment& environment) {
        fw::runGenericPicker(session, environment, config);
    });
}

} // namespace

void registerRecordPickers(fw::ProcedureRegistry& registry)
{
    // In a column's format the heading stands between tildes and the display picture between at
    // signs.
    addPicker(registry, "Contacts",
              {"BROWSECMMASTER", "Select a Contact", &data::CMMASTER::def(), "KeyRecordID",
               {{"CMM:RecordID", "40R(2)|M~ID~C(0)@n_8@"}, {"CMM:Name", "200L(2)|M~Name~@s50@"}}, {}});
    addPicker(registry, "Customers",
              {"BROWSEARCUST", "Select a Customer", &data::ARCUST::def(), "KeyCustomerID",
               {{"ARC:CUSTOMERID", "40R(2)|M~Customer~C(0)@n_8@"}, {"ARC:CustomerName", "200L(2)|M~Name~@s50@"}},
               {}});
    addPicker(registry, "Vendors",
              {"BROWSEAPVENDOR", "Select a Vendor", &data::APVENDOR::def(), "KeyVendorID",
               {{"APV:VendorID", "40R(2)|M~Vendor~C(0)@n_8@"}, {"APV:VendorName", "200L(2)|M~Name~@s50@"}}, {}});
    // Unit ids are shown as text, left-aligned, where the other pickers show right-aligned
    // numbers.
    addPicker(registry, "Equipment",
              {"BROWSEEQHEADER", "Select an Equipment Unit", &data::EQHEADER::def(), "KeyEquipmentID",
               {{"EQH:EQUIPMENTID", "50L(2)|M~Unit~@s10@"}, {"EQH:DESCRIPTION", "160L(2)|M~Description~@s40@"}}, {}});
}

} // namespace corlane::areas
