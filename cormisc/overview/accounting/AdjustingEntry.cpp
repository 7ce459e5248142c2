/*
 * Prepares, checks and writes a balanced two-line journal entry for a control account. The title,
 * offset and period routines supply what a window can propose; the refusal and check routines
 * return a message for the first obstacle found. The write runs both of these again before it
 * opens its transaction, so it does not depend on the caller having called them. Lookups go
 * through the session's shared table buffers, so a later lookup in the same table replaces the row
 * an earlier one left there.
 */
#include "cormisc/overview/accounting/AdjustingEntry.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace adjusting_entry_detail {

// Member pointers let one row of the table serve both the window title and the offset proposal:
// "Labor" leads to UDCOSTTYPEL in the globals and to LaborPrior in the setup row.
struct CostKind {
    const char* kind;
    String<12> data::Globals::*typeName;
    String<12> data::SYSTEMS::Record::*priorAccount;
};

const std::array<CostKind, 6> CostKinds = {{
    {"Labor", &data::Globals::UDCOSTTYPEL, &data::SYSTEMS::Record::LaborPrior},
    {"Material", &data::Globals::UDCOSTTYPEM, &data::SYSTEMS::Record::MaterialPrior},
    {"Subcontract", &data::Globals::UDCOSTTYPES, &data::SYSTEMS::Record::SubcontractPrior},
    {"Equipment", &data::Globals::UDCOSTTYPEE, &data::SYSTEMS::Record::EquipmentPrior},
    {"General", &data::Globals::UDCOSTTYPEG, &data::SYSTEMS::Record::GeneralPrior},
    {"Burden", &data::Globals::UDCOSTTYPE, &data::SYSTEMS::Record::BurdenPrior},
}};

// The match is exact and case-sensitive. A null answer means the kind is no cost kind, and callers
// then fall back to the general title or an empty offset.
const CostKind* costKind(std::string_view kind)
{
    for (const CostKind& cost : CostKinds)
        if (kind == cost.kind)
            return &cost;
    return nullptr;
}

// Keeps the row already in the buffer when it has a company name; otherwise reads the first row in
// stored order. If that read fails the buffer is cleared again, so callers see blank accounts and
// not leftovers. The result refers to the shared buffer, so copy what must outlast the next read.
const data::SYSTEMS::Record& setupRow(data::Session& session)
{
    data::Table<data::SYSTEMS>& setup = readyTable<data::SYSTEMS>(session);
    if (clip(setup.rec().CompanyName.str()).empty()) {
        setup.clear();
        if (setup.setStored() != 0 || setup.tryNext() != 0)
            setup.clear();
    }
    return setup.rec();
}

Message information(const char* caption, const char* text)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = MessageIcon::Information;
    return message;
}

bool periodExists(data::Session& session, std::int32_t period, data::GLFISCAL::Record* found = nullptr)
{
    // The key field is an unsigned 16-bit number. Without this test the cast would wrap, and 65537
    // would look up period 1.
    if (period < 0 || period > 65535)
        return false;
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) != 0)
        return false;
    // Copied out because the buffer belongs to the session and the next period lookup overwrites
    // it.
    if (found != nullptr)
        *found = periods.rec();
    return true;
}

bool batchExists(data::Session& session, std::int32_t batch)
{
    // Same guard for a signed 16-bit key: 65537 would otherwise wrap to batch 1 and pass as valid.
    if (batch < -32768 || batch > 32767)
        return false;
    data::Table<data::GLBATCH>& batches = readyTable<data::GLBATCH>(session);
    batches.clear();
    batches.rec().BatchID = static_cast<std::int16_t>(batch);
    return batches.tryFetch(data::GLBATCH::KeyBatchID) == 0;
}

bool accountExists(data::Session& session, std::string_view account)
{
    data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session);
    accounts.clear();
    accounts.rec().AccountNumber = account;
    return accounts.tryFetch(data::GLMASTER::KeyAccount) == 0;
}

// Adds one line of the entry. It clears the buffer and primes the automatic key before filling the
// fields, so that nothing from the previous line carries over and the key is not wiped. It relies
// on writeAdjustment having readied GLTRANSB and begun the transaction.
int insertLine(data::Session& session, std::int16_t group, const data::GLFISCAL::Record& period,
               const AdjustmentChoice& choice, int lineNo, std::string_view account, bool credit,
               const Decimal& amount)
{
    data::Table<data::GLTRANSB>& lines = session.access<data::GLTRANSB>();
    lines.clear();
    if (const int code = lines.primeAutoInc(); code != 0)
        return code;
    data::GLTRANSB::Record& line = lines.rec();
    line.GroupID = group;
    line.AccountNumber = account;
    line.FiscalPeriod = period.FiscalPeriod;
    line.FiscalPeriodLabel = period.Label;
    line.JournalID = "G/J";
    line.LineNo = lineNo;
    line.TransDate = choice.date;
    line.ClearedStatus = "N";
    line.SubsidiaryType = "G/L Account";
    line.Description = AdjustmentDescription;
    // The side is held only here: the amount is positive on both lines.
    line.CreditDebit = credit ? "C" : "D";
    line.Amount = amount;
    line.UserID = session.globals().USERID;
    return lines.insert();
}

} // namespace adjusting_entry_detail

// Only the first letter counts, in either case: "C", "c" and "Credit" are credits, while "D" and
// an empty side are debits.
bool adjustmentControlIsCredit(std::string_view side)
{
    return upper(left(side, 1)) == "C";
}

std::string adjustmentTitle(data::Session& session, std::string_view kind)
{
    using namespace adjusting_entry_detail;
    static const std::array<std::pair<const char*, const char*>, 6> Ledgers = {{
        {"ARTrade", "Accounts Receivable"},
        {"ARRet", "Retention Receivable"},
        {"APTrade", "Accounts Payable"},
        {"APSub", "Subcontracts Payable"},
        {"APRet", "Retention Payable"},
        {"Income", "Job Income"},
    }};
    for (const auto& [name, ledger] : Ledgers)
        if (kind == name)
            return std::string("Create an Adjustment to Correct ") + ledger + " Account Balance";
    if (const CostKind* cost = costKind(kind))
        return "Create an Adjustment to Correct " + clip((session.globals().*cost->typeName).str()) +
               " Cost Account Balance";
    return "Create an Adjustment";
}

// Only income and the cost kinds have a proposal. The receivable and payable kinds return an empty
// string, which adjustmentCheck refuses until an account is entered.
std::string adjustmentOffsetPreset(data::Session& session, std::string_view kind)
{
    using namespace adjusting_entry_detail;
    if (kind == "Income")
        return clip(setupRow(session).PriorJobIncome.str());
    if (const CostKind* cost = costKind(kind))
        return clip((setupRow(session).*cost->priorAccount).str());
    return {};
}

AdjustmentPeriod adjustmentPeriod(data::Session& session, std::int32_t period)
{
    using namespace adjusting_entry_detail;
    AdjustmentPeriod answer;
    const Date today = session.context().today();
    answer.date = today;
    data::GLFISCAL::Record found{};
    if (!periodExists(session, period, &found))
        return answer;
    answer.found = true;
    answer.description = clip(found.Description.str());
    // Both ends of the period count as inside. For a period of 1 to 31 March, 31 March is kept,
    // while 10 February and 4 April both propose 31 March.
    if (today < found.StartDate || today > found.EndDate)
        answer.date = found.EndDate;
    return answer;
}

// Rights are tested before the amount, so a user without them is told of the access level even
// when there is nothing to adjust.
std::optional<Message> adjustmentRefusal(data::Session& session, const Decimal& amount)
{
    using namespace adjusting_entry_detail;
    ReadCurrentUser(session); // a row that cannot be read leaves a user without rights
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    if (!RightWithAccess(user.GLAccess, user.GLCreateTransactions))
        return information("Access Denied", "Your user access level is insufficient to create|GL Transactions.");
    if (!RightWithAccess(user.GLAccess, user.GLCreateAdjustments))
        return information("Access Denied",
                           "Your user access level is insufficient to create|adjusting entries from this window.");
    if (amount.isZero())
        return information("No Adjustment Necessary", "There is no difference between the account balance and the|"
                                                      "subsidiary ledger total. No adjustment is necessary.");
    return std::nullopt;
}

std::optional<Message> adjustmentCheck(data::Session& session, const AdjustmentRequest& request,
                                       const AdjustmentChoice& choice)
{
    using namespace adjusting_entry_detail;
    if (!periodExists(session, choice.period))
        return information("Invalid Period", "The entered Fiscal Period is invalid.");
    if (choice.date == 0)
        return information("Invalid Date", "The entered Date is invalid.");
    if (!batchExists(session, choice.batch))
        return information("Invalid Batch", "The entered Batch is invalid.");
    const std::string offset = clip(choice.offsetAccount);
    if (offset.empty())
        return information("Missing Account", "Please enter an offset GL Account.");
    if (!accountExists(session, offset))
        return information("Invalid Account", "The entered Offset Account is invalid.");
    // Compared without trailing blanks or case, so "1100a " and "1100A" count as the same account.
    if (upper(offset) == upper(clip(request.controlAccount)))
        return information("Invalid Account", "The Offset Account cannot be the account being adjusted.");
    return std::nullopt;
}

// A refusal also answers 0, so the caller must look at `refused` before taking 0 to mean that an
// entry was written.
int writeAdjustment(data::Session& session, const AdjustmentRequest& request, const AdjustmentChoice& choice,
                    std::optional<Message>& refused)
{
    using namespace adjusting_entry_detail;
    // Rounded before the zero test: a difference of 0.004 becomes 0.00 and is refused as no
    // adjustment, instead of producing an entry of nothing.
    const Decimal amount = request.amount.abs().roundedTo(2);
    refused = adjustmentRefusal(session, amount);
    if (!refused)
        refused = adjustmentCheck(session, request, choice);
    if (refused)
        return 0;
    data::GLFISCAL::Record period{};
    // adjustmentCheck only says whether the period exists, so the row is fetched again for the
    // number and label that go on the group and its lines.
    periodExists(session, choice.period, &period);

    data::Table<data::GLTRANSGROUP>& groups = readyTable<data::GLTRANSGROUP>(session);
    readyTable<data::GLTRANSB>(session);
    data::Transaction transaction(session);
    // From here each early return leaves without the commit, which keeps a group from being stored
    // without both of its lines.
    if (const int code = transaction.begin(5, {&data::GLTRANSGROUP::def(), &data::GLTRANSB::def()}); code != 0)
        return code;
    groups.clear();
    if (const int code = groups.primeAutoInc(); code != 0)
        return code;
    data::GLTRANSGROUP::Record& group = groups.rec();
    group.BatchID = std::to_string(choice.batch);
    group.FiscalPeriod = static_cast<std::int16_t>(period.FiscalPeriod);
    group.FPLabel = period.Label;
    group.Date = choice.date;
    group.JournalID = "G/J";
    group.Debits = amount;
    group.Credits = amount;
    group.AutoJournalNo = 1;
    // The second flag the general ledger's transaction screens read; the entry is ready for them.
    group.ReadyFlag = 1;
    group.Description = AdjustmentDescription;
    if (const int code = groups.insert(); code != 0)
        return code;
    // Both lines carry this id, so the group has to be inserted first.
    const std::int16_t id = group.GroupID;
    const bool credit = adjustmentControlIsCredit(request.side);
    if (const int code = insertLine(session, id, period, choice, 1, clip(request.controlAccount), credit, amount);
        code != 0)
        return code;
    // The offset takes the opposite side for the same amount. With side "C" and 250.00, the
    // control account is credited 250.00 and the offset debited 250.00, matching the group's equal
    // totals.
    if (const int code = insertLine(session, id, period, choice, 2, clip(choice.offsetAccount), !credit, amount);
        code != 0)
        return code;
    return transaction.commit();
}

Message adjustmentCreatedMessage()
{
    Message message;
    message.caption = "Transaction Group Created";
    message.text = "An adjusting transaction group has been placed in the selected|batch. Please go to General "
                   "Ledger > Transactions where you can|Edit, Proof List, Post or Delete this transaction group.";
    message.icon = MessageIcon::Information;
    return message;
}

} // namespace corlane::cormisc
