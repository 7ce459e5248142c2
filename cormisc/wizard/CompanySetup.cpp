/*
 * Applies the wizard's company settings to the session's SYSTEMS buffer, to the globals that
 * mirror it, and to the PRSTATE and COMPANY tables. The digit setters clamp the typed number and
 * save through one shared helper that tells the user of a failure; when the table using such
 * numbers already has rows, they stop before the save. The default account check walks a list of
 * names and member pointers over the same buffer, so it sees values that are not saved yet.
 * Nothing here asks for the SYSTEMS record to be read, so the buffer must already hold the
 * company's record.
 */
#include "cormisc/wizard/CompanySetup.h"

#include "cordata/Session.h"
#include "cordata/tables/COMPANY.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr int FewestDigits = 1;
constexpr int MostDigits = 10;

void companySetupTell(data::Session& session, const std::string& text, const std::string& caption = {})
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// A table that cannot be opened counts as not empty, so a failed open stops a digit change just as
// existing rows do.
template <class T>
bool companySetupTableEmpty(data::Session& session)
{
    data::TableManager& table = session.manager(T::def());
    return table.open() == 0 && table.records() == 0;
}

bool companySetupWriteSystems(data::Session& session)
{
    if (WriteSystemsRecord(session) == 0)
        return true;
    companySetupTell(session, session.errorText() + " Saving Systems");
    return false;
}

using RequiredAccount = std::pair<std::string_view, String<12> data::SYSTEMS::Record::*>;

// The order in which the Next check lists them.
const std::array<RequiredAccount, 20>& companySetupRequiredAccounts()
{
    using R = data::SYSTEMS::Record;
    // Each entry pairs the name shown to the user with its SYSTEMS field. Keep the array size
    // equal to the number of entries: any left over would hold null member pointers, which
    // missingDefaultAccounts would then follow.
    static const std::array<RequiredAccount, 20> accounts = {{
        {"Retained Earnings", &R::RetainedEarnings},
        {"Current Earnings", &R::CurrentEarnings},
        {"Missing Accounts", &R::MissingAccounts},
        {"Accounts Payable", &R::AccountsPayable},
        {"Discounts Earned", &R::DiscountsEarned},
        {"AP Checking", &R::APChecking},
        {"Accounts Receivable", &R::AccountsReceivableTrade},
        {"Cash Receipts", &R::ARCash},
        {"Sales Income", &R::SalesIncome},
        {"Discounts Allowed", &R::DiscountsAllowed},
        {"Sales Tax Payable", &R::SalesTaxPayable},
        {"Subcontracts Payable", &R::SubcontractsPayable},
        {"Retention Payable", &R::RetentionPayable},
        {"Retention Receivable", &R::RetentionReceivable},
        {"Job Income", &R::JobIncome},
        {"Labor - Open Jobs", &R::LaborOpen},
        {"Material - Open Jobs", &R::MaterialOpen},
        {"Subcontract - Open Jobs", &R::SubcontractOpen},
        {"Equipment - Open Jobs", &R::EquipmentOpen},
        {"General - Open Jobs", &R::GeneralOpen},
    }};
    return accounts;
}

} // namespace

// Numbers out of range move to the nearest limit instead of being refused: 0 gives 1 and 12 gives
// 10. Clamping comes before the cast because eight bits would turn 260 into 4, which looks like a
// valid length.
std::uint8_t clampedDigits(int typed)
{
    return static_cast<std::uint8_t>(std::clamp(typed, FewestDigits, MostDigits));
}

bool SetAccountDigits(data::Session& session, int typed)
{
    // The test comes first here, so with accounts on file neither the buffer nor ACCNUMLEN
    // changes.
    if (!companySetupTableEmpty<data::GLMASTER>(session))
        return false;
    const std::uint8_t digits = clampedDigits(typed);
    data::SYSTEMS::Record& setup = session.access<data::SYSTEMS>().rec();
    setup.AccountSegment1Length = digits;
    setup.AccountSegment2Length = 0;
    setup.AccountSegment3Length = 0;
    session.globals().ACCNUMLEN = {digits, 0, 0};
    return companySetupWriteSystems(session);
}

bool SetCostCodeDigits(data::Session& session, int typed)
{
    // The buffer takes the value before the emptiness test, so a false answer can leave
    // COSTCODEDIGITS changed while COSTCODELEN keeps its old length.
    session.access<data::SYSTEMS>().rec().COSTCODEDIGITS = clampedDigits(typed);
    if (!companySetupTableEmpty<data::JCCODE>(session))
        return false;
    session.globals().COSTCODELEN = clampedDigits(typed);
    return companySetupWriteSystems(session);
}

bool SetJobNumberDigits(data::Session& session, int typed)
{
    // Same order as in SetCostCodeDigits: with jobs on file JOBNUMBERDIGITS changes in the buffer
    // and JOBIDLEN does not.
    session.access<data::SYSTEMS>().rec().JOBNUMBERDIGITS = clampedDigits(typed);
    if (!companySetupTableEmpty<data::JCHEADER>(session))
        return false;
    session.globals().JOBIDLEN = clampedDigits(typed);
    return companySetupWriteSystems(session);
}

// A field counts as missing when clip leaves nothing of it; GLMASTER is not consulted.
std::string missingDefaultAccounts(data::Session& session)
{
    const data::SYSTEMS::Record& setup = session.access<data::SYSTEMS>().rec();
    std::string lines;
    for (const auto& [name, field] : companySetupRequiredAccounts())
        if (clip((setup.*field).str()).empty())
            lines += "|      " + std::string(name);
    return lines;
}

bool CheckDefaultAccounts(data::Session& session)
{
    const std::string lines = missingDefaultAccounts(session);
    if (lines.empty())
        return true;
    // Each missing account adds exactly one bar, so counting bars counts accounts. A display name
    // that contained a bar would upset the choice between singular and plural.
    const bool one = std::count(lines.begin(), lines.end(), '|') == 1;
    Message message;
    message.caption = one ? "Account Not Specified" : "Accounts Not Specified";
    message.text = (one ? "You have not entered a valid GL Account|for the following category:"
                        : "You have not entered valid GL Accounts|for the following categories:") +
                   lines + "|" + "You must do so before proceeding.";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
    return false;
}

void SaveStateTaxID(data::Session& session, const std::string& stateTaxId)
{
    const std::string state = clip(session.access<data::SYSTEMS>().rec().DEFAULTSTATE.str());
    if (state.empty() || clip(stateTaxId).empty())
        return;
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    if (states.open() != 0)
        return;
    // Only StateID is set for the lookup. The fetch then loads the row, so the update below
    // changes the tax id and writes the other columns back as they were.
    states.clear();
    states.rec().StateID = state;
    if (states.tryFetch(data::PRSTATE::KeyStateID) != 0)
        return;
    states.rec().StateTaxID = stateTaxId;
    if (states.tryUpdate() != 0)
        companySetupTell(session, session.errorText() + " Saving PRState");
}

void RenameCompany(data::Session& session)
{
    const std::string name = clip(session.access<data::SYSTEMS>().rec().CompanyName.str());
    const std::string folder = clip(session.globals().DATAPATH.str());
    data::Table<data::COMPANY>& companies = session.access<data::COMPANY>();
    if (companies.open() == 0 && companies.setStored() == 0) {
        while (companies.tryNext() == 0) {
            // The folder identifies the company, since the name is the very thing that changes. A
            // row that already has the new name is passed over, so if two rows share the folder
            // and the first is up to date, the second is renamed.
            if (clip(companies.rec().DataPath.str()) != folder || clip(companies.rec().CompanyName.str()) == name)
                continue;
            companies.rec().CompanyName = name;
            if (companies.tryUpdate() != 0)
                companySetupTell(session, session.errorText() + " Saving Company File");
            // At most one row is tried per call, even when its update fails.
            break;
        }
    }
    // Reached whether or not a row was found or saved, so the session uses the new name even if
    // the company list could not be changed.
    session.globals().COMPANYNAME = name;
}

} // namespace corlane::cormisc
