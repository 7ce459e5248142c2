/*
 * Builds a financial statement format, a balance sheet followed by an income statement, from the
 * accounts of an import. BuildIIFStatement does it in one transaction: it reads the company's
 * settings, lets the builder collect the parent accounts, chooses the statement to write to,
 * writes the lines and commits. Lines are GLGROUP rows, and the accounts or lines that they add up
 * are GLGRPMEM rows. Totals find their parts by name, among the lines counted under that name so
 * far, so the parts must be written first. Lines also inherit fields from the line before, which
 * makes the order of calls part of the result.
 */
#include "cormisc/transfer/import/BuildIIFStatement.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportIIFAccounts.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace corlane::cormisc {

namespace {

constexpr int IIFStatementWait = 5;
constexpr const char* ImportedStatementName = "Statement Created During Quickbooks Import";

// An account name that stands before a colon in at least one description, such as "Utilities" in
// "Utilities:Phone". `length` is the size of that name; groupStep uses it to cut the name off its
// sub-accounts' descriptions. `totalName` is the name under which the parent's line is counted.
struct IIFParentAccount {
    std::string category;
    std::string type;
    int length = 0;
    std::string totalName;
};

// The total a parent's master line is added into. Bank, receivable, payable, credit-card and
// equity parents go where their sections' own lines go.
std::string iifParentTotalName(std::string_view type)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 12> totals = {{
        {"OCASSET", "Current Assets"}, {"FIXASSET", "Fixed Assets"}, {"OCLIAB", "Current Liabilities"},
        {"LTLIAB", "Long Term Liabilities"}, {"INC", "Revenue"}, {"COGS", "Construction Costs"}, {"EXP", "G&A"},
        {"BANK", "Current Assets"}, {"AR", "Current Assets"}, {"AP", "Current Liabilities"},
        {"CCARD", "Current Liabilities"}, {"EQUITY", "Equity"}}};
    for (const auto& [key, name] : totals)
        if (key == type)
            return std::string(name);
    return {};
}

// An account that the format needs whether or not the import brought it. `field` points to the
// member of the SYSTEMS record that receives the number when controlAccounts has to create the
// account.
struct IIFControlAccount {
    const char* number;
    const char* description;
    String<12> data::SYSTEMS::Record::*field;
};

using IIFSystems = data::SYSTEMS::Record;

constexpr std::array<IIFControlAccount, 3> revenueControlAccounts = {{
    {"41100", "Contract Revenue - Open Jobs", &IIFSystems::JobIncome},
    {"41200", "Contract Revenue - Closed Jobs", &IIFSystems::ClosedJobIncome},
    {"41300", "Contract Revenue - Prior Years", &IIFSystems::PriorJobIncome},
}};

// One cost line of the income statement with its three accounts: jobs in progress, closed jobs and
// prior years. writeLines writes the table from top to bottom, so its order is the order on the
// statement.
struct IIFCostLine {
    const char* description;
    std::array<IIFControlAccount, 3> accounts;
};

const std::array<IIFCostLine, 6> iifCostLines = {{
    {"Labor Costs",
     {{{"45010", "Labor - Jobs in Progress", &IIFSystems::LaborOpen},
       {"45020", "Labor - Closed Jobs", &IIFSystems::LaborClosed},
       {"45030", "Labor - Prior Years", &IIFSystems::LaborPrior}}}},
    {"Material Costs",
     {{{"45110", "Material - Jobs in Progress", &IIFSystems::MaterialOpen},
       {"45120", "Material - Closed Jobs", &IIFSystems::MaterialClosed},
       {"45130", "Material - Prior Years", &IIFSystems::MaterialPrior}}}},
    {"Subcontract Costs",
     {{{"45210", "Subcontract - Jobs in Progress", &IIFSystems::SubcontractOpen},
       {"45220", "Subcontract - Closed Jobs", &IIFSystems::SubcontractClosed},
       {"45230", "Subcontract - Prior Years", &IIFSystems::SubcontractPrior}}}},
    {"Equipment Costs",
     {{{"45310", "Equipment - Jobs in Progress", &IIFSystems::EquipmentOpen},
       {"45320", "Equipment - Closed Jobs", &IIFSystems::EquipmentClosed},
       {"45330", "Equipment - Prior Years", &IIFSystems::EquipmentPrior}}}},
    {"General Costs",
     {{{"45410", "General - Jobs in Progress", &IIFSystems::GeneralOpen},
       {"45420", "General - Closed Jobs", &IIFSystems::GeneralClosed},
       {"45430", "General - Prior Years", &IIFSystems::GeneralPrior}}}},
    {"Burden Costs",
     {{{"45510", "Burden - Jobs in Progress", &IIFSystems::BurdenOpen},
       {"45520", "Burden - Closed Jobs", &IIFSystems::BurdenClosed},
       {"45530", "Burden - Prior Years", &IIFSystems::BurdenPrior}}}},
}};

// Holds the state of one build. The accounts are moved out of the caller's list into entries_,
// sections remove those that they have placed under a master line, and the destructor hands back
// the rest. collectParents must run before writeLines, which would otherwise find no parents, and
// so must chooseStatement, which sets the statement id.
class IIFStatementBuilder {
public:
    IIFStatementBuilder(data::Session& session, IIFAccounts& accounts, const std::vector<std::string>& created)
        : session_(session), created_(created.begin(), created.end())
    {
        for (IIFAccount& account : accounts)
            entries_.push_back({nextId_++, std::move(account)});
        accounts_ = &accounts;
    }
    // Runs on the failure paths too, so the caller's list is refilled whenever a builder existed.
    // It then holds the accounts that no section removed, in the order of entries_: after a failed
    // chooseStatement that is all of them, after writeLines those with lines of their own and
    // those merely listed by membersOfType.
    ~IIFStatementBuilder()
    {
        accounts_->clear();
        for (Entry& entry : entries_)
            accounts_->push_back(std::move(entry.account));
    }
    // A copy would hand its accounts back to the same list a second time.
    IIFStatementBuilder(const IIFStatementBuilder&) = delete;
    IIFStatementBuilder& operator=(const IIFStatementBuilder&) = delete;

    void collectParents();
    bool chooseStatement(IIFStatementAction action, std::string& failure);
    void writeLines();
    std::uint16_t statementId() const { return statementId_; }

private:
    // The id stays with an account while entries_ is erased from or sorted, which positions and
    // pointers do not survive; pass() relies on it.
    struct Entry {
        int id;
        IIFAccount account;
    };

    std::uint16_t line(std::string_view description, std::string_view type, const std::function<void(data::GLGROUP::Record&)>& set);
    void count(std::string_view totalName, std::uint16_t id);
    void include(std::uint16_t id, std::string_view totalName);
    void accountMember(std::uint16_t id, std::string_view account);
    void heading(std::string_view description, std::string_view headingType);
    void total(std::string_view description, int indent, std::initializer_list<std::string_view> includes,
               std::string_view countedAs);
    std::uint16_t master(std::string_view description, std::string_view countedAs);
    void membersOfType(std::uint16_t id, std::string_view type);

    // Visits each entry present when the pass starts once, also when `visit` removes entries.
    void pass(const std::function<void(const Entry&)>& visit);
    const Entry* find(int id) const;
    void remove(int id);

    void singleLine(const IIFAccount& account, std::string_view totalName);
    bool parentGroups(std::string_view type);
    void groupStep(const IIFParentAccount& parent, std::string_view type);
    void singlesOfType(std::string_view type, std::string_view totalName);
    void sectionWithMaster(std::string_view type, std::string_view masterName, std::string_view totalName);
    void plainSection(std::string_view type, std::string_view totalName);
    void expenseSection();
    void controlAccounts(std::uint16_t id, const std::array<IIFControlAccount, 3>& accounts, bool revenue);
    bool createdByImport(const std::string& number) const { return created_.count(number) != 0; }

    data::Session& session_;
    std::set<std::string> created_;
    // The caller's list, which must outlive the builder because the destructor writes to it.
    IIFAccounts* accounts_ = nullptr;
    std::vector<Entry> entries_;
    int nextId_ = 0;
    std::vector<IIFParentAccount> parents_;
    // Pairs of total name and line id, in the order counted. Nothing is taken out, so a name must
    // be used for one total's parts only, unless several totals are meant to share them.
    std::vector<std::pair<std::string, std::uint16_t>> totalMembers_;
    std::uint16_t statementId_ = 1;
};

// Takes the text before the first colon as a parent, so "Travel:Air:Fares" yields "Travel". An
// account without a colon makes no parent by itself.
void IIFStatementBuilder::collectParents()
{
    for (const Entry& entry : entries_) {
        const std::string& description = entry.account.description;
        const std::size_t colon = description.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = description.substr(0, colon);
        // The first account that names a category fixes its type; later ones with the same
        // category add nothing.
        if (std::any_of(parents_.begin(), parents_.end(), [&name](const IIFParentAccount& p) { return p.category == name; }))
            continue;
        const std::string type = clip(sub(entry.account.importAccountType, 1, 10));
        parents_.push_back({name, type, static_cast<int>(name.size()), iifParentTotalName(type)});
    }
    // Orders parents by type and then by name, so that parentGroups writes the lines of a section
    // alphabetically.
    std::stable_sort(parents_.begin(), parents_.end(), [](const IIFParentAccount& a, const IIFParentAccount& b) {
        return a.type != b.type ? a.type < b.type : a.category < b.category;
    });
}

// Replace empties the line and member tables completely and reuses id 1. Otherwise the existing
// lines stay and a new GLSTMT row supplies the id. Some paths return false with `failure` still
// empty; the caller then shows the session's error text.
bool IIFStatementBuilder::chooseStatement(IIFStatementAction action, std::string& failure)
{
    data::Table<data::GLGROUP>& lines = session_.access<data::GLGROUP>();
    data::Table<data::GLSTMT>& statements = session_.access<data::GLSTMT>();
    if (action == IIFStatementAction::Replace) {
        statementId_ = 1;
        // Members go as well as lines, since they refer to lines by GroupID and would otherwise
        // point to deleted rows.
        for (data::TableManager* table : {&session_.manager(data::GLGROUP::def()), &session_.manager(data::GLGRPMEM::def())}) {
            if (table->setStored() != 0)
                return false;
            int read = table->tryNext();
            for (; read == 0; read = table->tryNext())
                if (table->tryRemove() != 0) {
                    failure = clip(session_.errorText()) +
                              (table == &session_.manager(data::GLGROUP::def()) ? " Deleting GLGroup" : " Deleting GLGrpMem");
                    return false;
                }
        }
        return true;
    }
    data::Table<data::SYSTEMS>& systems = session_.access<data::SYSTEMS>();
    // Works on the SYSTEMS row that BuildIIFStatement has just read, and writes only when the flag
    // is not yet set.
    if (systems.rec().MultipleStatements == 0) {
        systems.rec().MultipleStatements = 1;
        if (systems.tryUpdate() != 0) {
            failure = clip(session_.errorText()) + " Saving Systems";
            return false;
        }
    }
    // The ids that existing lines carry, each once. Those without a GLSTMT row get one below, for
    // example "Statement 3" for id 3, so that the older statements are listed beside the new one.
    std::set<std::uint16_t> ids;
    if (lines.setStored() != 0)
        return false;
    for (int read = lines.tryNext(); read == 0; read = lines.tryNext())
        ids.insert(lines.rec().StatementID);
    const std::string user = clip(session_.globals().USERID.str());
    for (const std::uint16_t id : ids) {
        statements.clear();
        statements.rec().StatementID = id;
        if (statements.tryFetch(data::GLSTMT::KeyStatementID) == 0)
            continue;
        statements.clear();
        statements.rec().StatementID = id;
        statements.rec().Description = "Statement " + std::to_string(id);
        statements.rec().UserID = user;
        if (statements.tryInsert() != 0) {
            failure = clip(session_.errorText()) + " Inserting GLStmt";
            return false;
        }
    }
    // Counts the statements whose description starts with the import's name, to number the new
    // one: none leaves the plain name, one gives "(1)" and two give "(2)".
    int made = 0;
    if (statements.setStored() != 0)
        return false;
    for (int read = statements.tryNext(); read == 0; read = statements.tryNext())
        if (clip(statements.rec().Description.str()).starts_with(ImportedStatementName))
            ++made;
    statements.clear();
    if (statements.tryPrimeAutoInc() != 0) {
        failure = clip(session_.errorText()) + " Autoincrementing GLStmt";
        return false;
    }
    statements.rec().Description = made == 0 ? std::string(ImportedStatementName)
                                             : std::string(ImportedStatementName) + " (" + std::to_string(made) + ")";
    statements.rec().UserID = user;
    if (statements.tryInsert() != 0) {
        failure = clip(session_.errorText()) + " Inserting GLStmt";
        return false;
    }
    // Every line written from here on belongs to this id, which writeLines puts into the first
    // line.
    statementId_ = statements.rec().StatementID;
    return true;
}

// Inserts one statement line and answers its GroupID, or 0 when it could not be numbered or
// inserted. count, include and accountMember do nothing for 0, so a failed line gets no members
// and enters no total.
std::uint16_t IIFStatementBuilder::line(std::string_view description, std::string_view type,
                                        const std::function<void(data::GLGROUP::Record&)>& set)
{
    // The line record is not cleared between lines: what a line does not set, it takes over.
    data::Table<data::GLGROUP>& lines = session_.access<data::GLGROUP>();
    data::GLGROUP::Record& row = lines.rec();
    row.Description = description;
    row.Type = type;
    if (set)
        set(row);
    if (lines.primeAutoInc() != 0)
        return 0;
    // The same fields are set once more after primeAutoInc, so the inserted row carries them
    // whatever priming left in the record. `set` therefore runs twice and must only assign values.
    row.Description = description;
    row.Type = type;
    if (set)
        set(row);
    if (lines.insert() != 0)
        return 0;
    return row.GroupID;
}

// Notes that a line belongs to a total that is written later. An empty name means that the line
// enters no total.
void IIFStatementBuilder::count(std::string_view totalName, std::uint16_t id)
{
    if (id != 0 && !totalName.empty())
        totalMembers_.emplace_back(std::string(totalName), id);
}

// Adds to line `id` one member of type "I" for each line counted under `totalName` up to now. A
// line counted later is not picked up, so a total has to follow all its parts.
void IIFStatementBuilder::include(std::uint16_t id, std::string_view totalName)
{
    if (id == 0)
        return;
    data::Table<data::GLGRPMEM>& members = session_.access<data::GLGRPMEM>();
    for (const auto& [name, member] : totalMembers_) {
        if (name != totalName)
            continue;
        data::GLGRPMEM::Record& row = members.rec();
        if (members.primeAutoInc() != 0)
            continue;
        // Members share one record that is not cleared in between, so each field is set here; the
        // empty account removes what a preceding account member left.
        row.GroupID = id;
        row.Type = "I";
        row.MemberAccount = "";
        row.MemberGroupID = member;
        members.insert();
    }
}

// Adds an account to a line as a member of type "A", the counterpart of the "I" members that name
// other lines.
void IIFStatementBuilder::accountMember(std::uint16_t id, std::string_view account)
{
    if (id == 0)
        return;
    data::Table<data::GLGRPMEM>& members = session_.access<data::GLGRPMEM>();
    data::GLGRPMEM::Record& row = members.rec();
    if (members.primeAutoInc() != 0)
        return;
    row.GroupID = id;
    row.Type = "A";
    row.MemberAccount = account;
    // An account member names no line.
    row.MemberGroupID = 0;
    members.insert();
}

// Sets nothing but the heading type. Font, indent and debit or credit side stay as the line before
// left them.
void IIFStatementBuilder::heading(std::string_view description, std::string_view headingType)
{
    line(description, "H", [headingType](data::GLGROUP::Record& row) { row.HeadingType = headingType; });
}

// Writes a total line, counts it under `countedAs` for a higher total, and then attaches its
// parts.
void IIFStatementBuilder::total(std::string_view description, int indent, std::initializer_list<std::string_view> includes,
                                std::string_view countedAs)
{
    const std::uint16_t id = line(description, "T", [indent](data::GLGROUP::Record& row) {
        row.Indent = static_cast<std::uint8_t>(indent);
        row.AccountNumber = "";
    });
    // Comes before the includes, so `countedAs` must not be one of them: the line would then
    // become a member of itself.
    count(countedAs, id);
    for (const std::string_view name : includes)
        include(id, name);
}

// Writes a line that adds up several accounts. The id is returned because the caller attaches the
// accounts afterwards.
std::uint16_t IIFStatementBuilder::master(std::string_view description, std::string_view countedAs)
{
    const std::uint16_t id = line(description, "M", [](data::GLGROUP::Record& row) { row.AccountNumber = ""; });
    count(countedAs, id);
    return id;
}

// Attaches the accounts of a type but leaves them in entries_, unlike the group steps, so they go
// back to the caller at the end.
void IIFStatementBuilder::membersOfType(std::uint16_t id, std::string_view type)
{
    for (const Entry& entry : entries_)
        if (clip(entry.account.importAccountType) == type)
            accountMember(id, entry.account.glAccount);
}

void IIFStatementBuilder::pass(const std::function<void(const Entry&)>& visit)
{
    // The ids are copied first because `visit` may erase entries, which would invalidate
    // iterators. One that is gone when its turn comes is not found and is skipped. The reference
    // passed to `visit` is dead once an entry has been removed.
    std::vector<int> ids;
    for (const Entry& entry : entries_)
        ids.push_back(entry.id);
    for (const int id : ids)
        if (const Entry* entry = find(id))
            visit(*entry);
}

const IIFStatementBuilder::Entry* IIFStatementBuilder::find(int id) const
{
    for (const Entry& entry : entries_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Ids are unique, so at most one entry goes. Pointers from find() must not be used afterwards.
void IIFStatementBuilder::remove(int id)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
}

// Gives one account a line of its own, with the account both in the line and as its only member.
// The entry stays in entries_.
void IIFStatementBuilder::singleLine(const IIFAccount& account, std::string_view totalName)
{
    const std::uint16_t id = line(account.description, "S", [&account](data::GLGROUP::Record& row) {
        row.AccountNumber = account.glAccount;
    });
    accountMember(id, account.glAccount);
    count(totalName, id);
}

// True for the parent itself and for its sub-accounts at any depth. The colon is part of the test:
// "Travel:Air" belongs to "Travel", "Travel Costs" does not.
bool iifBelongsTo(const std::string& description, const std::string& category)
{
    const std::string text = left(description, static_cast<int>(description.size()));
    return clip(text) == category || text.starts_with(category + ":");
}

// Writes a master line for each parent of the type and answers whether there was such a parent,
// even if none of its accounts were left. sectionWithMaster uses the answer to decide whether it
// needs a common line.
bool IIFStatementBuilder::parentGroups(std::string_view type)
{
    bool any = false;
    for (const IIFParentAccount& parent : parents_) {
        if (parent.type != type)
            continue;
        any = true;
        // Avoids a master line for a parent whose accounts were all removed by an earlier step.
        const bool hasMembers = std::any_of(entries_.begin(), entries_.end(), [&parent](const Entry& entry) {
            return iifBelongsTo(entry.account.description, parent.category);
        });
        // One master line per parent: the group step takes every account of the parent.
        if (hasMembers)
            groupStep(parent, type);
    }
    return any;
}

// Puts the accounts of one parent under a single master line. Only accounts of the given type that
// belong to the parent are handled, and each is removed from entries_, so the pass for single
// lines that follows does not write it again. GLMASTER is changed only for accounts that this
// import created; those that were there before keep their row and description.
void IIFStatementBuilder::groupStep(const IIFParentAccount& parent, std::string_view type)
{
    const std::uint16_t id = line(sub(parent.category, 1, 40), "M", [](data::GLGROUP::Record& row) { row.AccountNumber = ""; });
    count(parent.totalName, id);
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    data::Table<data::GLBAL>& balances = session_.access<data::GLBAL>();
    pass([&](const Entry& entry) {
        const IIFAccount& account = entry.account;
        if (clip(account.importAccountType) != type || !iifBelongsTo(account.description, parent.category))
            return;
        const std::string number = clip(account.glAccount);
        accounts.clear();
        accounts.rec().AccountNumber = number;
        const bool onFile = accounts.tryFetch(data::GLMASTER::KeyAccount) == 0;
        if (clip(left(account.description, static_cast<int>(account.description.size()))) == parent.category) {
            // The parent itself only adds up its sub-accounts: an account this import made for it
            // goes, with its balance rows.
            if (onFile && createdByImport(number)) {
                accounts.remove();
                balances.clear();
                balances.rec().AccountNumber = number;
                // Narrows the reading to balance rows that match in the first key field, the
                // account number set just above.
                if (balances.setPrefix(data::GLBAL::KeyAccountNumber, 1) == 0)
                    for (int read = balances.tryNext(); read == 0; read = balances.tryNext())
                        balances.remove();
            }
        } else {
            accountMember(id, account.glAccount);
            if (onFile && createdByImport(number)) {
                // Skips the parent's name and the colon, counting from 1. For "Utilities:Phone"
                // the length is 9, so the text from character 11 is kept: "Phone".
                accounts.rec().Description = sub(account.description, parent.length + 2, 40);
                accounts.update();
            }
        }
        // Must be the last step, because `entry` and `account` refer to the element that is erased
        // here.
        remove(entry.id);
    });
}

// Writes a line for each account of the type that the group steps have left.
void IIFStatementBuilder::singlesOfType(std::string_view type, std::string_view totalName)
{
    pass([&](const Entry& entry) {
        if (clip(entry.account.importAccountType) == type)
            singleLine(entry.account, totalName);
    });
}

// Without parents of the type, all its accounts share one line: "Checking" and "Savings" both go
// under "Cash". As soon as one parent exists, as through "Banks:Checking", that common line is
// dropped; "Banks" gets a line and "Savings" a line of its own.
void IIFStatementBuilder::sectionWithMaster(std::string_view type, std::string_view masterName, std::string_view totalName)
{
    if (!parentGroups(type)) {
        const std::uint16_t id = master(masterName, totalName);
        pass([&](const Entry& entry) {
            if (clip(entry.account.importAccountType) != type)
                return;
            accountMember(id, entry.account.glAccount);
            // Keeps singlesOfType below from giving the account a second line.
            remove(entry.id);
        });
    }
    singlesOfType(type, totalName);
}

// The answer of parentGroups does not matter here: this section has no common line, so accounts
// outside a group always stand alone.
void IIFStatementBuilder::plainSection(std::string_view type, std::string_view totalName)
{
    parentGroups(type);
    singlesOfType(type, totalName);
}

// Follows the order of the accounts instead of writing all groups first, so groups and single
// lines come mixed, as sorted. Reaching a parent's own account writes the whole group and removes
// its members, which the pass then skips.
void IIFStatementBuilder::expenseSection()
{
    pass([&](const Entry& entry) {
        if (clip(entry.account.importAccountType) != "EXP")
            return;
        const std::string description = clip(entry.account.description);
        const auto parent = std::find_if(parents_.begin(), parents_.end(),
                                         [&description](const IIFParentAccount& p) { return p.category == description; });
        if (parent != parents_.end())
            groupStep(*parent, "EXP");
        else
            singleLine(entry.account, "G&A");
    });
}

// Attaches the three accounts to line `id`, creating those that GLMASTER lacks. The company's
// settings change only for a created account; for one on file the number already set there stays.
void IIFStatementBuilder::controlAccounts(std::uint16_t id, const std::array<IIFControlAccount, 3>& controls, bool revenue)
{
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    data::SYSTEMS::Record& company = session_.rec<data::SYSTEMS>();
    for (const IIFControlAccount& control : controls) {
        accounts.clear();
        accounts.rec().AccountNumber = control.number;
        if (accounts.tryFetch(data::GLMASTER::KeyAccount) != 0) {
            accounts.clear();
            data::GLMASTER::Record& row = accounts.rec();
            row.AccountNumber = control.number;
            row.Description = control.description;
            row.Active = 1;
            if (revenue)
                row.AccountType = "S";
            row.DebitCredit = revenue ? "C" : "D";
            if (accounts.insert() == 0) {
                InsertAccountBalances(session_);
                // Changes the record in memory only. writeLines saves it with tryUpdate after the
                // calls, once for revenue and once for all cost lines.
                company.*control.field = control.number;
            }
        }
        accountMember(id, control.number);
    }
}

// Writes the format from top to bottom. Moving a call can change more than its place, since it
// alters which values later lines inherit and which parts a total finds.
void IIFStatementBuilder::writeLines()
{
    data::Table<data::GLGROUP>& lines = session_.access<data::GLGROUP>();
    data::Table<data::SYSTEMS>& systems = session_.access<data::SYSTEMS>();
    // Starts from an empty record, so that nothing from the rows read or deleted in
    // chooseStatement reaches the first line.
    lines.clear();
    const std::string hyphens(30, '-');
    const std::string equals(30, '=');
    const std::uint16_t statement = statementId_;
    line("[Company]", "H", [statement](data::GLGROUP::Record& row) {
        row.CreditDebit = "D";
        row.HeadingType = "C";
        row.Font = "L";
        // Set in this line alone; the later ones inherit it because the record is not cleared.
        row.StatementID = statement;
    });
    line("Balance Sheet", "H", [](data::GLGROUP::Record& row) { row.HeadingType = "C"; row.Font = "L"; });
    line("[Date]", "H", [](data::GLGROUP::Record& row) { row.HeadingType = "C"; row.Font = ""; });
    heading("", "C");
    heading("Assets", "L");
    heading(hyphens, "L");
    heading("Current Assets", "L");
    sectionWithMaster("BANK", "Cash", "Current Assets");
    sectionWithMaster("AR", "Accounts Receivable", "Current Assets");
    plainSection("OCASSET", "Current Assets");
    // Gathers what the three sections above counted as "Current Assets" and is itself counted as a
    // part of "Total Assets".
    total("Total Current Assets", 1, {"Current Assets"}, "Total Assets");
    // Undoes the indent that the total before it left in the record; a plain heading() would keep
    // it.
    const auto leftHeading = [](data::GLGROUP::Record& row) {
        row.HeadingType = "L";
        row.Indent = 0;
        row.AccountNumber = "";
    };
    line("", "H", leftHeading);
    line("Fixed Assets", "H", leftHeading);
    plainSection("FIXASSET", "Fixed Assets");
    total("Total Fixed Assets", 1, {"Fixed Assets"}, "Total Assets");
    line("", "H", leftHeading);
    // These accounts have no total of their own: their one line is counted directly into "Total
    // Assets".
    membersOfType(master("Other Assets", "Total Assets"), "OASSET");
    total("Total Assets", 9, {"Total Assets"}, "");
    heading(equals, "L");
    heading("", "L");
    // Switches the inherited side from "D" to "C" for the lines that follow, until the cost lines
    // set "D" again.
    line("Liabilities", "H", [](data::GLGROUP::Record& row) { row.HeadingType = "L"; row.CreditDebit = "C"; });
    heading(hyphens, "L");
    heading("Current Liabilities", "L");
    sectionWithMaster("AP", "Accounts Payable", "Current Liabilities");
    sectionWithMaster("CCARD", "Credit Cards", "Current Liabilities");
    plainSection("OCLIAB", "Current Liabilities");
    total("Total Current Liabilities", 1, {"Current Liabilities"}, "Liabilities");
    line("", "H", leftHeading);
    line("Long Term Liabilities", "H", leftHeading);
    plainSection("LTLIAB", "Long Term Liabilities");
    total("Total Long Term Liabilities", 1, {"Long Term Liabilities"}, "Liabilities");
    // The second level of totals: its parts are the current and the long-term total, and it is
    // counted for the combined total with equity below.
    total("Total Liabilities", 9, {"Liabilities"}, "Total Liabilities");
    heading("", "L");
    line("Shareholders Equity", "H", [](data::GLGROUP::Record& row) { row.HeadingType = "L"; row.CreditDebit = "C"; });
    heading(hyphens, "L");
    plainSection("EQUITY", "Equity");
    total("Total Shareholders Equity", 9, {"Equity"}, "Total Equity");
    total("Total Liabilities and Equity", 9, {"Total Liabilities", "Total Equity"}, "");
    heading(equals, "L");
    line("[Company]", "H", [](data::GLGROUP::Record& row) {
        row.StatementStart = 1;
        row.HeadingType = "P";
        row.Font = "L";
    });
    line("Income Statement", "H", [](data::GLGROUP::Record& row) {
        // Has to be reset right after the line that starts the second statement, or every later
        // line would inherit the 1.
        row.StatementStart = 0;
        row.HeadingType = "C";
        row.Font = "L";
    });
    line("[Date]", "H", [](data::GLGROUP::Record& row) { row.HeadingType = "C"; row.Font = ""; });
    heading("", "C");
    heading("Construction Revenue [Heading]", "L");
    heading(hyphens, "L");
    const std::uint16_t revenue = master("Contract Sales & Revenue", "Revenue");
    controlAccounts(revenue, revenueControlAccounts, true);
    // Saves the revenue account numbers that controlAccounts may have put into the settings.
    systems.tryUpdate();
    plainSection("INC", "Revenue");
    total("Total Contract Sales & Revenue", 1, {"Revenue"}, "Total Revenue");
    heading("", "L");
    heading("Construction Costs", "L");
    heading(hyphens, "L");
    for (const IIFCostLine& cost : iifCostLines) {
        const std::uint16_t id = line(cost.description, "M", [](data::GLGROUP::Record& row) {
            // Each cost line sets the side itself, because the revenue lines before it leave "C"
            // in the record.
            row.AccountNumber = "";
            row.CreditDebit = "D";
        });
        count("Construction Costs", id);
        controlAccounts(id, cost.accounts, false);
    }
    systems.tryUpdate();
    membersOfType(master("Cost of Goods Sold", "Construction Costs"), "COGS");
    total("Total Construction Costs", 1, {"Construction Costs"}, "Total Construction Costs");
    // Adds up two names that hold one total line each, the revenue total and the construction cost
    // total.
    total("Gross Profit", 1, {"Total Revenue", "Total Construction Costs"}, "Operating Profit");
    heading("", "L");
    // Prepares expenseSection. Among equal sort ids a parent comes before its sub-accounts, since
    // "Travel" sorts before "Travel:Air", so the group is written before the pass reaches them.
    // The new order is also the one in which the remaining accounts go back to the caller.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.account.sortId != b.account.sortId ? a.account.sortId < b.account.sortId
                                                    : a.account.description < b.account.description;
    });
    heading("General & Administrative Costs", "L");
    heading(hyphens, "L");
    expenseSection();
    total("Total General & Administrative Costs", 1, {"G&A"}, "Operating Profit");
    // The name serves twice: as the parts, gross profit and the administrative total, and as the
    // title. The line itself is counted as "Net Profit".
    total("Operating Profit", 1, {"Operating Profit"}, "Net Profit");
    heading("", "L");
    heading("Other Income & Expense", "L");
    const std::uint16_t otherIncome = line("Other Income", "M", [](data::GLGROUP::Record& row) {
        row.CreditDebit = "C";
        row.AccountNumber = "";
    });
    // Other income and other expense are counted under one name, so the total below takes both.
    count("Other Income Expense", otherIncome);
    membersOfType(otherIncome, "EXINC");
    const std::uint16_t otherExpense = line("Other Expense", "M", [](data::GLGROUP::Record& row) {
        row.CreditDebit = "D";
        row.AccountNumber = "";
    });
    count("Other Income Expense", otherExpense);
    membersOfType(otherExpense, "EXEXP");
    total("Total Other Income & Expense", 1, {"Other Income Expense"}, "Net Profit");
    total("Net Profit", 1, {"Net Profit"}, "");
    heading(equals, "L");
}

} // namespace

// Answers built = true and the statement id only after the commit; each earlier return carries a
// failure text and leaves the transaction uncommitted. The caller's list is untouched until the
// builder is made, and afterwards holds just the accounts that the builder hands back.
IIFStatementResult BuildIIFStatement(data::Session& session, IIFAccounts& accounts,
                                     const std::vector<std::string>& created, IIFStatementAction action)
{
    IIFStatementResult result;
    data::Transaction transaction(session);
    const std::initializer_list<const data::TableDef*> tables = {
        &data::GLMASTER::def(), &data::GLBAL::def(),    &data::GLSTMT::def(),  &data::GLGROUP::def(),
        &data::GLGRPMEM::def(), &data::SYSTEMS::def(), &data::GLFISCAL::def()};
    if (transaction.begin(IIFStatementWait, tables) != 0) {
        result.failure = "The statement format cannot be built: " + clip(session.errorText()) + ".|Nothing was written.";
        return result;
    }
    for (const data::TableDef* table : tables)
        if (session.manager(*table).open() != 0) {
            result.failure = "The statement format cannot be built: " + clip(session.errorText()) + ".|Nothing was written.";
            return result;
        }
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    // Reads the first SYSTEMS row and leaves it current, because chooseStatement and
    // controlAccounts change and save that record without reading it again.
    if (systems.setStored() != 0 || systems.tryNext() != 0) {
        result.failure = "The statement format cannot be built: the company's settings cannot be read.|Nothing was written.";
        return result;
    }
    IIFStatementBuilder builder(session, accounts, created);
    builder.collectParents();
    std::string failure;
    if (!builder.chooseStatement(action, failure)) {
        result.failure = "The statement format cannot be built: " +
                         (failure.empty() ? clip(session.errorText()) : failure) + ".|Nothing was written.";
        return result;
    }
    builder.writeLines();
    // When the commit fails the accounts placed in groups are already gone from the caller's list,
    // so the same list cannot simply be used for another try.
    if (transaction.commit() != 0) {
        result.failure = "The statement format could not be saved: " + clip(session.errorText()) + ".|Nothing was written.";
        return result;
    }
    result.built = true;
    result.statementId = builder.statementId();
    return result;
}

} // namespace corlane::cormisc
