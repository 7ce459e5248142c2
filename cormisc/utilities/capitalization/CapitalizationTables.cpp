#include "cormisc/utilities/capitalization/CapitalizationTables.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"

namespace corlane::cormisc {

namespace {

std::vector<CapitalizationProcess> makeCapitalizationProcesses()
{
    using V = ProperCaseVariant;
    return {
        {"CapitalizeEmployees", &data::PREMP::def(), "KeyEmployeeID", V::Full,
         {"FirstName", "LastName", "Middle", "Suffix", "FullName", "Phone", "Mobile", "Email", "Address1",
          "Address2", "City", "Zip", "UD11", "UD12", "UD13", "UD14", "UD15", "VACTYPE", "SICKTYPE",
          "PhysicalAddress", "PhysicalCity", "PhysicalState", "PhysicalZip"}},
        {"CapitalizeVendors", &data::APVENDOR::def(), "KeyVendorID", V::Vendor,
         {"VendorName", "Address", "Address2", "City", "Zip", "Phone", "Fax", "Email", "Website", "Contact",
          "DBAName", "DefaultAccount", "UD11", "UD12", "UD13", "UD14", "UD15", "APAccount", "SPAccount"}},
        {"CapitalizeCustomers", &data::ARCUST::def(), "KeyCustomerID", V::Full,
         {"CustomerName", "Address", "Address2", "City", "Contact", "UD11", "UD12", "UD13", "UD14", "UD15",
          "ARAccount", "SalesRep"}},
        {"CapitalizeJobs", &data::JCHEADER::def(), "KeyJobID", V::Full,
         {"JobName", "BankName", "BankAddress", "BankCity", "BankZip", "ArchitectName", "ArchitectAddress",
          "ArchitectCity", "ArchitectZip", "ArchitectPhone", "Address", "City", "Zip", "ProjectManager",
          "Superintendent", "Phone", "Fax", "CustomerContact", "Subdivision", "Lot", "UD11", "UD12", "UD13",
          "UD14", "UD15"}},
        {"CapitalizeCostCodes", &data::JCCODE::def(), "KeyCostCode", V::Full, {"DESCRIPTION"}},
        {"CapitalizeBudgets", &data::JCCOST::def(), "", V::Full, {"Description", "Memo", "PaymentDescription"}},
        {"CapitalizeAccounts", &data::GLMASTER::def(), "KeyAccount", V::Full, {"Description"}},
        {"CapitalizeFinancials", &data::GLGROUP::def(), "", V::Full, {"Description"}},
        {"CapitalizeContacts", &data::CMMASTER::def(), "KeyRecordID", V::Contact,
         {"Name", "Address", "Address2", "City", "State", "Zip", "Phone", "Fax", "ContactName", "ContactFirst",
          "ContactMiddle", "ContactLast", "UD1", "UD2", "UD3", "UD4", "UD5", "UD6", "UD7", "UD8", "UD9", "UD10",
          "UD11", "UD12", "UD13", "UD14", "UD15"}},
    };
}

std::vector<CapitalizationGroup> makeCapitalizationGroups()
{
    return {
        {"Employee Records", "?CAPPREMP", {"CapitalizeEmployees"},
         {{&data::PREMP::def(), " Saving PREmp", {"FirstName", "LastName", "Middle", "Suffix", "Address1", "Address2", "City"}}}},
        {"Vendor Records", "?CAPAPVENDOR", {"CapitalizeVendors"},
         {{&data::APVENDOR::def(), " Saving APVendor",
           {"VendorName", "Address", "Address2", "City", "Contact", "DBAName", "DueTerms", "DiscountTerms"}}}},
        {"Customer Records", "?CAPARCUST", {"CapitalizeCustomers"},
         {{&data::ARCUST::def(), " Saving ARCust",
           {"CustomerName", "Address", "Address2", "City", "Contact", "DueTerms", "DiscountTerms"}}}},
        {"Job Records", "?CAPJCHEADER", {"CapitalizeJobs", "CapitalizeCostCodes", "CapitalizeBudgets"},
         {{&data::JCHEADER::def(), " Saving JCHeader",
           {"JobName", "BankName", "BankAddress", "BankCity", "ArchitectName", "ArchitectAddress", "ArchitectCity",
            "Address", "City", "ProjectManager", "Superintendent", "CustomerContact"}},
          {&data::JCCODE::def(), " Saving JCCode", {"DESCRIPTION"}},
          {&data::JCCOST::def(), " Saving JCCost", {"Description"}}}},
        {"GL Accounts", "?CAPGLMASTER", {"CapitalizeFinancials", "CapitalizeAccounts"},
         {{&data::GLMASTER::def(), " Saving GLMaster", {"Description"}},
          {&data::GLGROUP::def(), " Saving GLGroup", {"Description"}}}},
        {"Contacts", "?CAPCMMASTER", {"CapitalizeContacts"},
         {{&data::CMMASTER::def(), " Saving CMMaster",
           {"Name", "Address", "Address2", "City", "ContactName", "ContactFirst", "ContactMiddle", "ContactLast"}}}},
    };
}

} // namespace

const std::vector<CapitalizationProcess>& capitalizationProcesses()
{
    static const std::vector<CapitalizationProcess> processes = makeCapitalizationProcesses();
    return processes;
}

const CapitalizationProcess* findCapitalizationProcess(std::string_view procedure)
{
    for (const CapitalizationProcess& process : capitalizationProcesses())
        if (procedure == process.procedure)
            return &process;
    return nullptr;
}

const std::vector<CapitalizationGroup>& capitalizationGroups()
{
    static const std::vector<CapitalizationGroup> groups = makeCapitalizationGroups();
    return groups;
}

} // namespace corlane::cormisc
