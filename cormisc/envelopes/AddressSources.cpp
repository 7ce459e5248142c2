/*
 * Finds the record an address is to come from and turns it into a printable block.
 * readAddressSource() splits the report filter into a mode, a source word and a key;
 * buildAddressBlock() then either takes the address out of the filter itself or fetches the record
 * and fills the lines from it. Contact groups take a second path, in which
 * printGroupMemberBlocks() walks the session's group queue and has buildGroupMemberBlock() build a
 * block for each member. Records are read through the session's shared table buffers, so a fetch
 * can replace the row a caller had there.
 */
#include "cormisc/envelopes/AddressSources.h"

#include "cordata/Globals.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Strings.h"

#include <charconv>

namespace corlane::cormisc {

namespace {

// Reads the leading number of a key: "  1042" gives 1042, "12A" gives 12 and a key without digits
// gives 0. Leading blanks are skipped by hand because from_chars does not skip them.
std::int32_t numericAddressKey(std::string_view key)
{
    std::int64_t value = 0;
    const std::string text = clip(key);
    const char* start = text.data();
    while (start < text.data() + text.size() && *start == ' ')
        ++start;
    std::from_chars(start, text.data() + text.size(), value);
    // Parsing in 64 bits keeps ids above the signed 32-bit range. 3000000000 becomes -1294967296
    // here, and the cast to an unsigned id at the callers restores 3000000000.
    return static_cast<std::int32_t>(value);
}

// The record of the key: the buffer's own when it already holds that id, else read by the key.
template <class T, class Id>
bool fetchAddressRecord(data::Session& session, Id T::Record::*idField, Id id, int key)
{
    data::Table<T>& table = session.access<T>();
    if (table.tryOpen() != 0)
        return false;
    // A matching buffer is used as it stands, including changes not yet saved. A zero or blank id
    // is excluded, because a cleared buffer would match it without holding any record.
    if (table.rec().*idField == id && id != Id{})
        return true;
    // Only this one field is set before the fetch, so the key passed in has to be the one built on
    // it. After a failed fetch the buffer still carries the id that was looked for.
    table.rec().*idField = id;
    return table.tryFetch(key) == 0;
}

// Like the other fill functions, this one relies on the caller having fetched the record and does
// no reading itself.
void fillVendorLines(const data::APVENDOR::Record& vendor, AddressLines& lines)
{
    setAddressLine(lines.name, vendor.VendorName);
    setAddressLine(lines.contact, vendor.Contact);
    setAddressLine(lines.street1, vendor.Address);
    setAddressLine(lines.street2, vendor.Address2);
    setAddressLine(lines.city, vendor.City);
    setAddressLine(lines.state, vendor.State);
    setAddressLine(lines.zip, vendor.Zip);
    setAddressLine(lines.extra1, vendor.ExtraLine1);
    setAddressLine(lines.extra2, vendor.ExtraLine2);
}

void fillCustomerLines(const data::ARCUST::Record& customer, AddressLines& lines)
{
    setAddressLine(lines.name, customer.CustomerName);
    setAddressLine(lines.contact, customer.Contact);
    setAddressLine(lines.street1, customer.Address);
    setAddressLine(lines.street2, customer.Address2);
    setAddressLine(lines.city, customer.City);
    setAddressLine(lines.state, customer.State);
    setAddressLine(lines.zip, customer.Zip);
    setAddressLine(lines.extra1, customer.ExtraLine1);
    setAddressLine(lines.extra2, customer.ExtraLine2);
}

void fillContactLines(const data::CMMASTER::Record& contact, AddressLines& lines)
{
    setAddressLine(lines.name, contact.Name);
    // When both names are equal the contact line stays blank, so that the block does not repeat
    // the name after "Attn:". This relies on the callers passing freshly created lines.
    if (clip(contact.ContactName) != clip(contact.Name))
        setAddressLine(lines.contact, contact.ContactName);
    setAddressLine(lines.street1, contact.Address);
    setAddressLine(lines.street2, contact.Address2);
    setAddressLine(lines.city, contact.City);
    setAddressLine(lines.state, contact.State);
    setAddressLine(lines.zip, contact.Zip);
    setAddressLine(lines.extra1, contact.ExtraLine1);
    setAddressLine(lines.extra2, contact.ExtraLine2);
}

// The name is left to the caller, because single addresses and group members put it together
// differently.
void fillEmployeeMailingLines(const data::PREMP::Record& employee, AddressLines& lines)
{
    setAddressLine(lines.street1, employee.Address1);
    setAddressLine(lines.street2, employee.Address2);
    setAddressLine(lines.city, employee.City);
    setAddressLine(lines.state, employee.State);
    setAddressLine(lines.zip, employee.Zip);
    setAddressLine(lines.extra1, employee.ExtraLine1);
    setAddressLine(lines.extra2, employee.ExtraLine2);
}

// The address for the word "PREmp2", taken from the employee's physical address fields. The name
// is again set by the caller.
void fillEmployeeSecondLines(const data::PREMP::Record& employee, AddressLines& lines)
{
    setAddressLine(lines.street1, employee.PhysicalAddress);
    setAddressLine(lines.street2, employee.PhysicalAddress2);
    setAddressLine(lines.city, employee.PhysicalCity);
    setAddressLine(lines.state, employee.PhysicalState);
    setAddressLine(lines.zip, employee.PhysicalZip);
    setAddressLine(lines.extra1, employee.PhysicalExtraLine1);
    setAddressLine(lines.extra2, employee.PhysicalExtraLine2);
}

// No contact is set, so a ship-to address prints no "Attn:" line even when the contact is asked
// for.
void fillShipToLines(const data::ARSHIPTO::Record& shipTo, AddressLines& lines)
{
    setAddressLine(lines.name, shipTo.Name);
    setAddressLine(lines.street1, shipTo.Address);
    setAddressLine(lines.street2, shipTo.Address2);
    setAddressLine(lines.city, shipTo.City);
    setAddressLine(lines.state, shipTo.State);
    setAddressLine(lines.zip, shipTo.Zip);
    setAddressLine(lines.extra1, shipTo.ExtraLine1);
    setAddressLine(lines.extra2, shipTo.ExtraLine2);
}

// One address of a job, its fields in the order of the lines.
struct JobAddressFields {
    // These are views, not copies, and are meant to live only for the call that passes them. All
    // have the same type and are filled by position, so two swapped values would compile without
    // complaint and print on the wrong lines.
    std::string_view name, contact, street1, street2, city, state, zip, extra1, extra2;
};

void fillJobAddress(const JobAddressFields& fields, AddressLines& lines)
{
    setAddressLine(lines.name, fields.name);
    setAddressLine(lines.contact, fields.contact);
    setAddressLine(lines.street1, fields.street1);
    setAddressLine(lines.street2, fields.street2);
    setAddressLine(lines.city, fields.city);
    setAddressLine(lines.state, fields.state);
    setAddressLine(lines.zip, fields.zip);
    setAddressLine(lines.extra1, fields.extra1);
    setAddressLine(lines.extra2, fields.extra2);
}

// The job's own address or one of its parties', by the source word.
void fillJobLines(std::string_view word, const data::JCHEADER::Record& job, AddressLines& lines)
{
    // Empty braces stand for a line the party has no field for and give a blank line. For
    // "JobOwner" these are the second street and both extra lines.
    if (word == "JCHeader")
        fillJobAddress({job.JobName, {}, job.Address, job.Address2, job.City, job.State, job.Zip, job.ExtraLine1,
                        job.ExtraLine2},
                       lines);
    else if (word == "JCHeaderC")
        fillJobAddress({job.CPartyName, {}, job.CPartyAddress, job.CPartyAddress2, job.CPartyCity, job.CPartyState,
                        job.CPartyZip, job.CPartyExtraLine1, job.CPartyExtraLine2},
                       lines);
    else if (word == "JCHeaderG")
        fillJobAddress({job.GPartyName, {}, job.GPartyAddress, {}, job.GPartyCity, job.GPartyState, job.GPartyZip,
                        job.GPartyExtraLine1, job.GPartyExtraLine2},
                       lines);
    else if (word == "JCArch")
        fillJobAddress({job.ArchitectName, job.ArchitectContact, job.ArchitectAddress, job.ArchitectAddress2,
                        job.ArchitectCity, job.ArchitectState, job.ArchitectZip, job.ArchitectExtraLine1,
                        job.ArchitectExtraLine2},
                       lines);
    else if (word == "JCBank")
        fillJobAddress({job.BankName, job.BankContact, job.BankAddress, job.BankAddress2, job.BankCity, job.BankState,
                        job.BankZip, job.BankExtraLine1, job.BankExtraLine2},
                       lines);
    else if (word == "JobOwner")
        fillJobAddress({job.OwnerName, job.OwnerContact, job.OwnerAddress, {}, job.OwnerCity, job.OwnerState,
                        job.OwnerZip, {}, {}},
                       lines);
}

// Has to name the same words as fillJobLines(). A word listed only here would fetch the job and
// leave the lines blank; one listed only there would never reach it.
bool isJobSource(std::string_view word)
{
    return word == "JCHeader" || word == "JCHeaderC" || word == "JCHeaderG" || word == "JCArch" ||
           word == "JCBank" || word == "JobOwner";
}

// For the word "APVendor" and the key "1042" the text is "The address of APVendor 1042 was not
// found."
std::string missingRecordProblem(std::string_view word, std::string_view key)
{
    return "The address of " + std::string(word) + " " + clip(key) + " was not found.";
}

// Fills the lines of a single-mode source; false when its record is not found. A word outside
// the sources reads nothing and leaves the lines blank.
bool fillSingleSource(data::Session& session, const AddressSource& source, const AddressBlockRequest& request,
                      AddressLines& lines)
{
    const std::string& word = source.word;
    if (word == "APVendor") {
        if (!fetchAddressRecord<data::APVENDOR>(session, &data::APVENDOR::Record::VendorID,
                                                numericAddressKey(source.key), data::APVENDOR::KeyVendorID))
            return false;
        fillVendorLines(session.rec<data::APVENDOR>(), lines);
    } else if (word == "ARCust") {
        if (!fetchAddressRecord<data::ARCUST>(session, &data::ARCUST::Record::CUSTOMERID,
                                              static_cast<std::uint32_t>(numericAddressKey(source.key)),
                                              data::ARCUST::KeyCustomerID))
            return false;
        fillCustomerLines(session.rec<data::ARCUST>(), lines);
    } else if (word == "ARShipTo") {
        if (!fetchAddressRecord<data::ARSHIPTO>(session, &data::ARSHIPTO::Record::RecordID,
                                                static_cast<std::uint32_t>(numericAddressKey(source.key)),
                                                data::ARSHIPTO::KeyRecordID))
            return false;
        fillShipToLines(session.rec<data::ARSHIPTO>(), lines);
    } else if (word == "PREmp" || word == "PREmp2") {
        // Both employee words read the same record and share the name; they differ only in the
        // address fields chosen below.
        if (!fetchAddressRecord<data::PREMP>(session, &data::PREMP::Record::EmployeeID,
                                             static_cast<std::uint32_t>(numericAddressKey(source.key)),
                                             data::PREMP::KeyEmployeeID))
            return false;
        const data::PREMP::Record& employee = session.rec<data::PREMP>();
        // The preferred first name wins over the first name here, and the request decides whether
        // the last name comes first.
        setAddressLine(lines.name, employeeAddressName(employee.FirstName, employee.PreferredName,
                                                       employee.LastName, request.lastNameFirst));
        if (word == "PREmp")
            fillEmployeeMailingLines(employee, lines);
        else
            fillEmployeeSecondLines(employee, lines);
    } else if (word == "CMMaster") {
        if (!fetchAddressRecord<data::CMMASTER>(session, &data::CMMASTER::Record::RecordID,
                                                static_cast<std::uint32_t>(numericAddressKey(source.key)),
                                                data::CMMASTER::KeyRecordID))
            return false;
        fillContactLines(session.rec<data::CMMASTER>(), lines);
    } else if (isJobSource(word)) {
        // The job id is text of up to ten characters, so the key is not converted to a number:
        // "0012" keeps its zeros.
        if (!fetchAddressRecord<data::JCHEADER>(session, &data::JCHEADER::Record::JobID,
                                                String<10>(clip(source.key)), data::JCHEADER::KeyJobID))
            return false;
        fillJobLines(word, session.rec<data::JCHEADER>(), lines);
    }
    return true;
}

} // namespace

AddressSource readAddressSource(std::string_view reportFilter)
{
    // The two mode names are compared with the whole filter before it is split, because
    // "APCheckPrinting" is longer than the word's ten positions and would fall apart into
    // "APCheckPri" and "nting".
    const std::string whole = clip(reportFilter);
    if (whole == "CMGroup")
        return {AddressMode::Group, {}, {}};
    if (whole == "APCheckPrinting")
        return {AddressMode::CheckPrinting, {}, {}};
    // The word fills positions 1 to 10 and the key 11 to 20, so "ARCust    1042" gives "ARCust"
    // and "1042".
    return {AddressMode::Single, clip(sub(reportFilter, 1, 10)), clip(sub(reportFilter, 11, 10))};
}

BuiltAddressBlock buildAddressBlock(data::Session& session, std::string_view reportFilter,
                                    const AddressBlockRequest& request)
{
    const AddressSource source = readAddressSource(reportFilter);
    // The extra lines follow the envelope flag: labels do not print them.
    const AddressBlockOptions options{request.includeContact, request.envelope};
    // Handled before any table is touched, since in a custom filter the positions of the key
    // already hold the start of the name.
    if (source.word == "Custom") {
        const AddressLines lines = customAddressLines(reportFilter, request.envelope);
        // An envelope prints a custom contact whenever it is not blank, whatever includeContact
        // says. A label goes through the standard composition and obeys the option.
        return {request.envelope ? composeCustomEnvelopeBlock(lines) : composeAddressBlock(lines, options), {}};
    }
    AddressLines lines;
    // A missing record yields an empty block and a problem text, so callers can tell it from a
    // composed address.
    if (!fillSingleSource(session, source, request, lines))
        return {std::string(), missingRecordProblem(source.word, source.key)};
    return {composeAddressBlock(lines, options), {}};
}

// Has three outcomes: nothing when the member's record is not found, a problem text when the type
// is unknown, and otherwise the block. Only four of the single-mode words are accepted as types.
std::optional<BuiltAddressBlock> buildGroupMemberBlock(data::Session& session, std::string_view memberType,
                                                       std::int32_t memberId, const AddressBlockRequest& request)
{
    const std::string type = clip(memberType);
    AddressLines lines;
    if (type == "CMMaster") {
        if (!fetchAddressRecord<data::CMMASTER>(session, &data::CMMASTER::Record::RecordID,
                                                static_cast<std::uint32_t>(memberId), data::CMMASTER::KeyRecordID))
            return std::nullopt;
        fillContactLines(session.rec<data::CMMASTER>(), lines);
    } else if (type == "APVendor") {
        if (!fetchAddressRecord<data::APVENDOR>(session, &data::APVENDOR::Record::VendorID, memberId,
                                                data::APVENDOR::KeyVendorID))
            return std::nullopt;
        fillVendorLines(session.rec<data::APVENDOR>(), lines);
    } else if (type == "ARCust") {
        if (!fetchAddressRecord<data::ARCUST>(session, &data::ARCUST::Record::CUSTOMERID,
                                              static_cast<std::uint32_t>(memberId), data::ARCUST::KeyCustomerID))
            return std::nullopt;
        fillCustomerLines(session.rec<data::ARCUST>(), lines);
    } else if (type == "PREmp") {
        if (!fetchAddressRecord<data::PREMP>(session, &data::PREMP::Record::EmployeeID,
                                             static_cast<std::uint32_t>(memberId), data::PREMP::KeyEmployeeID))
            return std::nullopt;
        const data::PREMP::Record& employee = session.rec<data::PREMP>();
        // Group members are addressed as "First Last"; the preferred name and the request's name
        // order are not consulted.
        setAddressLine(lines.name, clip(employee.FirstName) + " " + clip(employee.LastName));
        fillEmployeeMailingLines(employee, lines);
    } else {
        return BuiltAddressBlock{std::string(), "The contact group's member type \"" + type +
                                                    "\" is none of CMMaster, APVendor, ARCust and PREmp."};
    }
    // The second option is fixed at false, so the extra lines filled above are not printed for
    // group members, even on envelopes.
    return BuiltAddressBlock{composeAddressBlock(lines, {request.includeContact, false}), {}};
}

// Prints the members in queue order and returns an empty text when the walk reaches the end, or
// the problem that stopped it. Skipped members are not reported.
std::string printGroupMemberBlocks(data::Session& session, std::string_view memberType,
                                   const AddressBlockRequest& request,
                                   const std::function<void(const std::string& block)>& print)
{
    data::Globals& globals = session.globals();
    const data::ReadRun reads(session);
    // Queue entries count from 1. get() loads an entry into the queue's buffer, from which the
    // member id is then read.
    for (std::size_t entry = 1; entry <= globals.GLOGROUPQUE.records(); ++entry) {
        globals.GLOGROUPQUE.get(entry);
        const auto member = buildGroupMemberBlock(session, memberType, globals.GLOGROUPQUE.buffer.memberId, request);
        // A member whose record is not found is passed over and the rest still print.
        if (!member)
            continue;
        // The type is the same for every member, so an unknown one shows up at the first entry,
        // before anything has been printed. With an empty queue the type is not checked at all.
        if (!member->problem.empty())
            return member->problem;
        print(member->block);
    }
    return {};
}

} // namespace corlane::cormisc
