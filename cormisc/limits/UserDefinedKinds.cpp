/*
 * Supplies the texts that windows show for user-defined conditions. A caller finds the kind by
 * name, reads the fifteen captions of its file once, and then formats each condition from that
 * copy without going back to USERDEF. The captions are copied into strings, so they stay valid
 * when the table's buffer moves on.
 */
#include "cormisc/limits/UserDefinedKinds.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/USERDEF.h"
#include "runtime/Strings.h"

#include <cstdint>

namespace corlane::cormisc {

namespace {

// Matches the @s50@ picture of the list column that shows the text.
constexpr int ConditionTextWidth = 50;

// The second text of a row must equal the kind without its last two characters ("APVendorUD",
// "APVendor"), because the condition list cuts the name itself and does not read this member.
constexpr std::array<UserDefinedKind, 7> UserDefinedKinds{{
    {"JCHeaderUD", "JCHeader", "~jc.ico", "Limit based on User Defined fields from the Job file",
     "Select a Job file User Defined field and assign a filter value"},
    {"ARCustUD", "ARCust", "~ar.ico", "Limit based on User Defined fields from the Customer file",
     "Select a Customer file User Defined field and assign a filter value"},
    {"APVendorUD", "APVendor", "~ap.ico", "Limit based on User Defined fields from the Vendor file",
     "Select a Vendor file User Defined field and assign a filter value"},
    {"CMMasterUD", "CMMaster", "~so.ico", "Limit based on User Defined fields from the Contact file",
     "Select a Contact file User Defined field and assign a filter value"},
    {"PREmpUD", "PREmp", "~pr.ico", "Limit based on User Defined fields from the Employee file",
     "Select an Employee file User Defined field and assign a filter value"},
    {"EQHeaderUD", "EQHeader", "~eq.ico", "Limit based on User Defined fields from the Equipment file",
     "Select an Equipment file User Defined field and assign a filter value"},
    {"INMasterUD", "INMaster", "~in.ico", "Limit based on User Defined fields from the Item Price file",
     "Select an Item Price file User Defined field and assign a filter value"},
}};

} // namespace

// The answer points into the constant table: it stays valid while the program runs and must not be
// deleted.
const UserDefinedKind* findUserDefinedKind(std::string_view kind)
{
    for (const UserDefinedKind& known : UserDefinedKinds)
        if (comparePadded(known.kind, kind) == 0)
            return &known;
    return nullptr;
}

UserDefinedCaptions readUserDefinedCaptions(data::Session& session, std::string_view file)
{
    // Starts as fifteen empty strings, which is what a failed open or a missing row gives back.
    UserDefinedCaptions captions;
    data::Table<data::USERDEF>& userDef = session.access<data::USERDEF>();
    userDef.clear();
    userDef.rec().File = file;
    if (userDef.tryOpen() != 0 || userDef.tryFetch(data::USERDEF::KEYFILE) != 0)
        return captions;
    const data::TableDef& table = userDef.def();
    // Field U1 goes to index 0 and U15 to index 14.
    for (int number = 1; number <= UserDefinedFieldCount; ++number) {
        const int field = table.fieldIndex("U" + std::to_string(number));
        captions[static_cast<std::size_t>(number - 1)] =
            clip(data::toText(data::readField(table.fields[static_cast<std::size_t>(field)], userDef.manager().record())));
    }
    return captions;
}

std::string userDefinedConditionText(const UserDefinedCaptions& captions, std::uint32_t number, std::string_view value)
{
    std::string caption;
    // The number comes from a stored row, so it is tested first: 0 less 1 would wrap round in the
    // unsigned type and index far outside the array. With 0 and "North*" the text is " = North*".
    if (number >= 1 && number <= UserDefinedFieldCount)
        caption = captions[number - 1];
    return sub(caption + " = " + std::string(value), 1, ConditionTextWidth);
}

} // namespace corlane::cormisc
