/*
 * Holds the two fixed lists that drive the capitalization. The first describes a process for each
 * table: its reading key, its rule variant and the text fields to treat. The second gathers
 * processes into the groups a user picks, with the tables, field lists and error tags of each
 * group. Groups refer to processes by name, and findCapitalizationProcess() turns a name into its
 * entry. Both lists are built on first use and then shared, so references and pointers into them
 * stay valid.
 */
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

// Field and key names are plain text looked up in the table definition at run time, so the
// compiler does not catch a wrong one: CapitalizationRun drops a field name that the table lacks
// or that is not a string field, and the field simply stays as it was. Check new names against the
// table's definition.
std::vector<CapitalizationProcess> makeCapitalizationProcesses()
{
    using V = ProperCaseVariant;
    // Each entry gives the process name, the table, the reading key, the rule variant and the
    // fields. An empty reading key, as for the budgets and the financials, makes CapitalizationRun
    // read in stored order and fetch each record again by the table's primary or first unique key.
    // Vendors and contacts have variants of their own; the other seven processes use Full. Address
    // and phone fields stand beside names here, so the rule itself has to cope with text that is
    // not a name.
    return {
        {"CapitalizeEmployees", &data::PREMP::def(), "KeyEmployeeID", V::Full,
         {"FirstName", "LastName", "Middle", "Suffix", "PreferredName", "FullName", "Phone", "Mobile", "Email",
          "Text340", "Address1", "Address2", "City", "Zip", "ExtraLine1", "ExtraLine2", "Text615", "Text620",
          "Text692", "Text896", "Text1100", "Text1439", "Text1513", "Text1543", "Text1563", "Text1583", "Code1608",
          "Text1646", "Text1658", "Text1668", "UD11", "UD12", "UD13", "UD14", "UD15", "VACTYPE", "Text2682",
          "SICKTYPE", "Text2807", "Code2911", "Text2928", "Text3106", "Text3181", "Text3208", "Text3261",
          "Text3294", "Text3324", "Text3458", "Code3475", "Text3476", "Text3507", "PhysicalAddress",
          "PhysicalAddress2", "PhysicalCity", "PhysicalState", "PhysicalZip", "PhysicalExtraLine1",
          "PhysicalExtraLine2"}},
        {"CapitalizeVendors", &data::APVENDOR::def(), "KeyVendorID", V::Vendor,
         {"VendorName", "Address", "Address2", "City", "Zip", "Province", "Country", "Phone", "Extension", "Fax",
          "Email", "Website", "Contact", "RemitAddress", "RemitAddress2", "RemitCity", "RemitZip", "RemitPhone",
          "DBAName", "Category", "Print1099NameType", "Print1099FirstName", "Print1099LastName",
          "Print1099MiddleName", "Print1099Suffix", "DefaultAccount", "DefaultDetailType", "CustomerAccount",
          "WCompDescription", "WCompCarrier", "WCompPolicy", "WCompCompliance", "LiabDescription", "LiabCarrier",
          "LiabPolicy", "LiabCompliance", "ExLiabDescription", "ExLiabCarrier", "ExLiabPolicy",
          "ExLiabCompliance", "AutoDescription", "AutoCarrier", "AutoPolicy", "AutoCompliance", "PurchaseStatus",
          "CoPayeeName", "DirectDepositType", "UD11", "UD12", "UD13", "UD14", "UD15", "EFTBankName", "EFTRouting",
          "EFTAccount", "EFTType", "DefaultCreditCard", "APAccount", "SPAccount", "DefaultChecking", "POFormat"}},
        {"CapitalizeCustomers", &data::ARCUST::def(), "KeyCustomerID", V::Full,
         {"Text24", "CustomerName", "Address", "Address2", "City", "Province", "Country", "Text317", "Text327",
          "Contact", "Text713", "Text743", "UD11", "UD12", "UD13", "UD14", "UD15", "SecondAddress1",
          "SecondAddress2", "SecondAddress3", "SecondCity", "Text1599", "ARAccount", "SalesRep", "Text1675",
          "Text1685", "Text1935", "Text2185"}},
        {"CapitalizeJobs", &data::JCHEADER::def(), "KeyJobID", V::Full,
         {"JobName", "BankName", "BankAddress", "BankAddress2", "BankCity", "BankZip", "BankExtraLine1",
          "BankExtraLine2", "BankContact", "ArchitectName", "ArchitectAddress", "ArchitectAddress2",
          "ArchitectCity", "ArchitectZip", "ArchitectExtraLine1", "ArchitectExtraLine2", "ArchitectPhone",
          "ArchitectContact", "Text828", "Text848", "Address", "Address2", "City", "Zip", "ExtraLine1",
          "ExtraLine2", "ProjectManager", "Superintendent", "Text1430", "Text1460", "Text1490", "Phone", "Fax",
          "CustomerContact", "Subdivision", "Lot", "Text1646", "Text1696", "CPartyName", "CPartyAddress",
          "CPartyAddress2", "CPartyCity", "CPartyZip", "CPartyExtraLine1", "CPartyExtraLine2", "Text2015",
          "Text2055", "Text2087", "Text2415", "Text2435", "Text2650", "Text2674", "UD11", "UD12", "UD13", "UD14",
          "UD15", "Text3602", "GPartyName", "GPartyAddress", "GPartyCity", "GPartyState", "GPartyZip",
          "GPartyExtraLine1", "GPartyExtraLine2", "OwnerName", "OwnerAddress", "OwnerCity", "OwnerState",
          "OwnerZip", "OwnerContact"}},
        {"CapitalizeCostCodes", &data::JCCODE::def(), "KeyCostCode", V::Full, {"DESCRIPTION", "ItemID"}},
        {"CapitalizeBudgets", &data::JCCOST::def(), "", V::Full,
         {"Text356", "Description", "ItemID", "Memo", "PaymentDescription"}},
        {"CapitalizeAccounts", &data::GLMASTER::def(), "KeyAccount", V::Full,
         {"Description", "Text140", "Text391", "Text421", "Text456"}},
        // The line's department code is left as it is: the statements compare it with "CON".
        {"CapitalizeFinancials", &data::GLGROUP::def(), "", V::Full, {"Description", "Text42", "Text114"}},
        {"CapitalizeContacts", &data::CMMASTER::def(), "KeyRecordID", V::Contact,
         {"Name", "Address", "Address2", "City", "State", "Zip", "ExtraLine1", "ExtraLine2", "Phone", "Fax",
          "Text310", "ContactName", "ContactFirst", "ContactMiddle", "ContactLast", "Text556", "UD1", "UD2", "UD3",
          "UD4", "UD5", "UD6", "UD7", "UD8", "UD9", "UD10", "UD11", "UD12", "UD13", "UD14", "UD15"}},
    };
}

// The field lists here are separate from those of the processes and must be kept up on their own.
// They are mostly narrower: phone, e-mail and zip fields are absent. Yet they are not subsets: the
// vendor group has DueTerms and DiscountTerms, which CapitalizeVendors does not list. A field
// added to one list does not appear in the other.
std::vector<CapitalizationGroup> makeCapitalizationGroups()
{
    // Each entry gives the group's title, its control, its processes by name, and its tables, each
    // with an error tag and fields. The tag starts with a space because
    // UtilityTransaction::reportFailure() appends it directly to the error text. A group can span
    // several tables: "Job Records" runs three processes and lists the same three tables, so a
    // process added to a group needs its table added beside it. The process names must match the
    // first list exactly.
    return {
        {"Employee Records", "?CAPPREMP", {"CapitalizeEmployees"},
         {{&data::PREMP::def(), " Saving PREmp",
           {"FirstName", "LastName", "Middle", "Suffix", "PreferredName", "Address1", "Address2", "City", "ExtraLine2",
            "Text692", "Text896", "Text1100", "Text1513"}}}},
        {"Vendor Records", "?CAPAPVENDOR", {"CapitalizeVendors"},
         {{&data::APVENDOR::def(), " Saving APVendor",
           {"VendorName", "Address", "Address2", "City", "Country", "Contact", "RemitAddress", "RemitAddress2",
            "RemitCity", "DBAName", "DueTerms", "DiscountTerms", "WCompCarrier", "LiabCarrier", "ExLiabCarrier",
            "AutoCarrier", "EFTBankName"}}}},
        {"Customer Records", "?CAPARCUST", {"CapitalizeCustomers"},
         {{&data::ARCUST::def(), " Saving ARCust",
           {"CustomerName", "Address", "Address2", "City", "Country", "Contact", "Text549", "Text574", "Text599",
            "DueTerms", "DiscountTerms", "Text713", "Text743", "SecondAddress1", "SecondAddress2", "SecondAddress3",
            "SecondCity"}}}},
        {"Job Records", "?CAPJCHEADER", {"CapitalizeJobs", "CapitalizeCostCodes", "CapitalizeBudgets"},
         {{&data::JCHEADER::def(), " Saving JCHeader",
           {"JobName", "BankName", "BankAddress", "BankAddress2", "BankCity", "BankContact", "ArchitectName",
            "ArchitectAddress", "ArchitectAddress2", "ArchitectCity", "ArchitectContact", "Text828", "Text848",
            "Address", "Address2", "City", "ExtraLine2", "ProjectManager", "Superintendent", "Text1430", "Text1460",
            "Text1490", "CustomerContact", "Text1646", "Text1696", "CPartyName", "CPartyAddress", "CPartyCity",
            "Text2015", "Text2055", "Text2087", "Text2415", "Text2435", "Text2635", "Text2650", "Text2674",
            "Text3393", "Text3602"}},
          {&data::JCCODE::def(), " Saving JCCode", {"DESCRIPTION"}},
          {&data::JCCOST::def(), " Saving JCCost", {"Description"}}}},
        {"GL Accounts", "?CAPGLMASTER", {"CapitalizeFinancials", "CapitalizeAccounts"},
         {{&data::GLMASTER::def(), " Saving GLMaster", {"Description"}},
          {&data::GLGROUP::def(), " Saving GLGroup", {"Description", "Text42"}}}},
        {"Contacts", "?CAPCMMASTER", {"CapitalizeContacts"},
         {{&data::CMMASTER::def(), " Saving CMMaster",
           {"Name", "Address", "Address2", "City", "ContactName", "ContactFirst", "ContactMiddle", "ContactLast"}}}},
    };
}

} // namespace

// CapitalizationRun keeps a reference to its process, and an entry of this list lasts long enough
// for any run started from it.
const std::vector<CapitalizationProcess>& capitalizationProcesses()
{
    // Built once, on the first call; the language makes that first call sound even when several
    // threads arrive together.
    static const std::vector<CapitalizationProcess> processes = makeCapitalizationProcesses();
    return processes;
}

// The match is exact, capitals included: "CapitalizeJobs" is found, "capitalizejobs" is not. An
// unknown or empty name gives null, so the caller must test the result. The pointer leads into the
// shared list and is not to be deleted.
const CapitalizationProcess* findCapitalizationProcess(std::string_view procedure)
{
    for (const CapitalizationProcess& process : capitalizationProcesses())
        if (procedure == process.procedure)
            return &process;
    return nullptr;
}

// The order of the entries is the order in which they were written above, from employees to
// contacts, and is the same on every call.
const std::vector<CapitalizationGroup>& capitalizationGroups()
{
    static const std::vector<CapitalizationGroup> groups = makeCapitalizationGroups();
    return groups;
}

} // namespace corlane::cormisc
