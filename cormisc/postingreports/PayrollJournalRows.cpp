#include "cormisc/postingreports/PayrollJournalRows.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

namespace corlane::cormisc {

namespace {

// Ids at most this far apart are walked in one run: the rows of the few ids between them that
// are not asked for cost less than a walk of their own for each id.
constexpr std::int64_t CloseIds = 16;

// The fields of the rows kept only in part, each read for no more than what is kept of it: a
// detail line's (payrollDetailLineOf), a ledger line's (payrollJournalLineOf with the texts it
// builds), an employee's (the names, states and direct deposit the reports print or test) and a
// prior year's (the year-to-date gross the detail listing prints).
using DetailField = data::PRDETAIL::F;
constexpr int DetailLineFields[] = {
    DetailField::DetailID, DetailField::TransID, DetailField::EmployeeID, DetailField::RecordType,
    DetailField::Date, DetailField::DetailType, DetailField::AccountNumber, DetailField::JobID,
    DetailField::CodeTypeGroup, DetailField::COID, DetailField::EquipmentID, DetailField::CostCategory,
    DetailField::REGHOURS, DetailField::REGRATE, DetailField::OVTHOURS, DetailField::OVTRATE,
    DetailField::PREMIUMHOURS, DetailField::PREMIUMRATE, DetailField::CERTID, DetailField::WCID,
    DetailField::LBID, DetailField::WCState, DetailField::WCEmplrRate, DetailField::WCEmpleRate,
    DetailField::AddWCEmplr, DetailField::AddWCEmple, DetailField::LBState, DetailField::LBEmplrRate,
    DetailField::LBEmpleRate, DetailField::State, DetailField::Locality, DetailField::Locality2,
    DetailField::FRTABLE, DetailField::StateWith, DetailField::LocWith, DetailField::LocWith2,
    DetailField::SocialSecurity, DetailField::FEDUNEMPACCR, DetailField::UnempState,
    DetailField::STATEUNEMPACCR, DetailField::StateUnempWith, DetailField::EmployerMedicare,
    DetailField::WorkComp, DetailField::WCEmple, DetailField::LBEMPLR, DetailField::LBEmple,
    DetailField::FRTOTAL, DetailField::SDIWith, DetailField::DESCRIPTION, DetailField::AMOUNT,
    DetailField::WCGross, DetailField::LBGross, DetailField::Match, DetailField::TierII,
};
using LineField = data::GLTRANS::F;
constexpr int JournalLineFields[] = {
    LineField::RecordID, LineField::EmployeeID, LineField::AccountNumber, LineField::FiscalPeriodLabel,
    LineField::TransDate, LineField::Description, LineField::CheckNo, LineField::CreditDebit, LineField::Amount,
    LineField::SubsidiaryQuantity, LineField::JobID, LineField::JournalID, LineField::JournalNo,
    LineField::LineNo, LineField::SubsidiaryID, LineField::CostCode, LineField::CostType, LineField::GroupCode,
    LineField::ChangeOrder, LineField::EquipmentID, LineField::CostCategory, LineField::SubsidiaryCode,
};
using EmployeeField = data::PREMP::F;
constexpr int EmployeeFields[] = {
    EmployeeField::EmployeeID, EmployeeField::DirectDeposit, EmployeeField::LastName, EmployeeField::FirstName,
    EmployeeField::Middle, EmployeeField::FullName, EmployeeField::TAXSTATE, EmployeeField::WCOMPSTATE,
};
using PriorField = data::PRPRIOR::F;
constexpr int PriorYearFields[] = {PriorField::EmployeeID, PriorField::EarningsYear, PriorField::YTDFEDGROSS};

// Calls `each` with every row of `table` whose key id is one of `ids` (sorted, distinct), in the
// order of `key`: one walk over each run of close ids, from the row `setId` positions the buffer
// at, stopping at the first row whose id (`idOf`) lies past the last id of the run. The rows hold
// only `fields` (and the key's) when it names any (TableManager::narrowWalk), else every field.
template <class T, class SetId, class IdOf, class Each>
void forEachRowOfIds(data::Table<T>& table, int key, const std::vector<std::uint32_t>& ids, SetId setId, IdOf idOf,
                     Each each, std::span<const int> fields = {})
{
    std::size_t first = 0;
    while (first < ids.size()) {
        std::size_t last = first;
        while (last + 1 < ids.size() && static_cast<std::int64_t>(ids[last + 1]) - ids[last] <= CloseIds)
            ++last;
        const auto runBegin = ids.begin() + static_cast<std::ptrdiff_t>(first);
        const auto runEnd = ids.begin() + static_cast<std::ptrdiff_t>(last + 1);
        table.clear();
        setId(table.rec(), ids[first]);
        if (table.set(key) == 0 && (fields.empty() || table.narrowWalk(fields) == 0))
            while (table.tryNext() == 0 && static_cast<std::int64_t>(idOf(table.rec())) <= ids[last])
                if (std::binary_search(runBegin, runEnd, static_cast<std::uint32_t>(idOf(table.rec()))))
                    each(table.rec());
        first = last + 1;
    }
}

} // namespace

PayrollJournalRows::PayrollJournalRows(data::Session& session, std::uint32_t journal, PayrollWrittenRows* written)
    : session_(session), journal_(journal), written_(written)
{
    readChecks();
    readCheckRows();
    readEmployees();
}

void PayrollJournalRows::readChecks()
{
    data::Table<data::PRTRANS>& paychecks = session_.access<data::PRTRANS>();
    if (paychecks.tryOpen() != 0)
        return;
    std::vector<std::int64_t> rowIds;
    paychecks.clear();
    paychecks.rec().PostedJournalNo = static_cast<std::int32_t>(journal_);
    if (paychecks.setPrefix(data::PRTRANS::KeyPostedJournal, 1) != 0)
        return;
    while (paychecks.tryNext() == 0) {
        rowIds.push_back(paychecks.manager().rowId());
        checks_.push_back(paychecks.rec());
    }
    // Stored order: the order the paychecks were added in. A walk gives rows of equal keys in
    // that order already, so the rows are copied again only when they come otherwise.
    if (!std::is_sorted(rowIds.begin(), rowIds.end())) {
        std::vector<std::size_t> order(checks_.size());
        for (std::size_t index = 0; index < order.size(); ++index)
            order[index] = index;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return rowIds[a] < rowIds[b]; });
        std::vector<data::PRTRANS::Record> sorted;
        sorted.reserve(checks_.size());
        for (const std::size_t index : order)
            sorted.push_back(checks_[index]);
        checks_ = std::move(sorted);
    }
    for (std::size_t index = 0; index < checks_.size(); ++index)
        checkIndex_.emplace(checks_[index].TransID, index);
}

void PayrollJournalRows::readCheckRows()
{
    std::vector<std::uint32_t> ids;
    ids.reserve(checks_.size());
    for (const data::PRTRANS::Record& check : checks_)
        ids.push_back(check.TransID);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    data::Table<data::PRDETAIL>& lines = session_.access<data::PRDETAIL>();
    if (lines.tryOpen() == 0) {
        // The checks above the highest id that had lines before the run have the lines it kept;
        // the others' are read.
        std::vector<std::uint32_t> walked = ids;
        if (std::optional<PayrollWrittenRows::DetailLines> written =
                written_ != nullptr ? written_->takeDetailLines(session_) : std::nullopt) {
            const auto firstTaken = std::upper_bound(ids.begin(), ids.end(), written->checksAbove);
            takeWrittenLines(written->lines, std::vector<std::uint32_t>(firstTaken, ids.end()));
            walked.assign(ids.begin(), firstTaken);
        }
        forEachRowOfIds(
            lines, data::PRDETAIL::KeyTransID, walked, [](auto& row, std::uint32_t id) { row.TransID = id; },
            [](const auto& row) { return row.TransID; },
            [&](const data::PRDETAIL::Record& row) { addDetailLine(row); }, DetailLineFields);
    }
    data::Table<data::PRTDED>& deductions = session_.access<data::PRTDED>();
    if (deductions.tryOpen() == 0)
        forEachRowOfIds(
            deductions, data::PRTDED::KeyTransID, ids,
            [](auto& row, std::uint32_t id) { row.TransID = static_cast<std::int32_t>(id); },
            [](const auto& row) { return row.TransID; },
            [&](const data::PRTDED::Record& row) {
                deductions_[static_cast<std::uint32_t>(row.TransID)].push_back(row);
            });
    data::Table<data::PRUNTRAN>& fringes = session_.access<data::PRUNTRAN>();
    if (fringes.tryOpen() == 0)
        forEachRowOfIds(
            fringes, data::PRUNTRAN::KeyTransID, ids,
            [](auto& row, std::uint32_t id) { row.TransID = static_cast<std::int32_t>(id); },
            [](const auto& row) { return row.TransID; },
            [&](const data::PRUNTRAN::Record& row) {
                unionFringes_[static_cast<std::uint32_t>(row.TransID)].push_back(row);
            });
}

// The walk by transaction id gives a paycheck's lines one after another, so each paycheck's lines
// are the run from its first to the last added.
void PayrollJournalRows::addDetailLine(const data::PRDETAIL::Record& row)
{
    auto range = details_.try_emplace(row.TransID, detailLines_.size(), detailLines_.size()).first;
    detailLines_.push_back(payrollDetailLineOf(row));
    range->second.second = detailLines_.size();
}

// The kept lines of the checks `ids` (sorted), which lie together check by check in key order:
// all of them at once when they are the checks' lines alone, else one by one.
void PayrollJournalRows::takeWrittenLines(KeptLineBlocks<PayrollDetailLine>& lines, const std::vector<std::uint32_t>& ids)
{
    const auto asked = [&](const PayrollDetailLine& line) {
        return std::binary_search(ids.begin(), ids.end(), line.TransID);
    };
    const std::size_t first = detailLines_.size();
    if (first == 0 && std::all_of(lines.begin(), lines.end(), asked))
        detailLines_ = std::move(lines);
    else
        for (const PayrollDetailLine& line : lines)
            if (asked(line))
                detailLines_.push_back(line);
    for (std::size_t index = first; index < detailLines_.size(); ++index) {
        auto range = details_.try_emplace(detailLines_[index].TransID, index, index).first;
        range->second.second = index + 1;
    }
}

void PayrollJournalRows::readEmployees()
{
    std::vector<std::uint32_t>& ids = employeeIds_;
    ids.reserve(checks_.size());
    for (const data::PRTRANS::Record& check : checks_)
        ids.push_back(check.EmployeeID);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return;
    forEachRowOfIds(
        employees, data::PREMP::KeyEmployeeID, ids, [](auto& row, std::uint32_t id) { row.EmployeeID = id; },
        [](const auto& row) { return row.EmployeeID; },
        [&](const data::PREMP::Record& row) { employees_.emplace(row.EmployeeID, row); }, EmployeeFields);
}

const data::PRTRANS::Record* PayrollJournalRows::check(std::uint32_t transId) const
{
    const auto found = checkIndex_.find(transId);
    return found == checkIndex_.end() ? nullptr : &checks_[found->second];
}

namespace {

template <class Rows>
const Rows& rowsOf(const std::unordered_map<std::uint32_t, Rows>& byCheck, std::uint32_t transId)
{
    static const Rows none;
    const auto found = byCheck.find(transId);
    return found == byCheck.end() ? none : found->second;
}

} // namespace

PayrollJournalRows::DetailLines PayrollJournalRows::details(std::uint32_t transId) const
{
    const auto found = details_.find(transId);
    if (found == details_.end())
        return {detailLines_.end(), detailLines_.end()};
    const auto first = detailLines_.begin() + static_cast<std::ptrdiff_t>(found->second.first);
    return {first, detailLines_.begin() + static_cast<std::ptrdiff_t>(found->second.second)};
}

const std::vector<data::PRTDED::Record>& PayrollJournalRows::deductions(std::uint32_t transId) const
{
    return rowsOf(deductions_, transId);
}

const std::vector<data::PRUNTRAN::Record>& PayrollJournalRows::unionFringes(std::uint32_t transId) const
{
    return rowsOf(unionFringes_, transId);
}

const data::PREMP::Record* PayrollJournalRows::employee(std::uint32_t employeeId) const
{
    const auto found = employees_.find(employeeId);
    return found == employees_.end() ? nullptr : &found->second;
}

const data::PRPRIOR::Record* PayrollJournalRows::priorYear(std::uint32_t employeeId, std::int16_t year)
{
    auto [entry, added] = priorYears_.try_emplace(year);
    if (added) {
        // The year's rows in the order of year and employee: a row of the next year ends a walk as
        // an id past the run would.
        data::Table<data::PRPRIOR>& prior = session_.access<data::PRPRIOR>();
        if (prior.tryOpen() == 0)
            forEachRowOfIds(
                prior, data::PRPRIOR::KeyEarningsYear, employeeIds_,
                [year](auto& row, std::uint32_t id) {
                    row.EarningsYear = year;
                    row.EmployeeID = static_cast<std::int32_t>(id);
                },
                [year](const auto& row) {
                    return row.EarningsYear == year ? static_cast<std::int64_t>(row.EmployeeID)
                                                    : std::numeric_limits<std::int64_t>::max();
                },
                [&](const data::PRPRIOR::Record& row) {
                    entry->second.emplace(static_cast<std::uint32_t>(row.EmployeeID), row);
                },
                PriorYearFields);
    }
    const auto found = entry->second.find(employeeId);
    return found == entry->second.end() ? nullptr : &found->second;
}

const data::PRDED::Record* PayrollJournalRows::deduction(std::uint16_t dedNumber)
{
    auto [entry, added] = deductionDefinitions_.try_emplace(dedNumber);
    if (added) {
        data::Table<data::PRDED>& definitions = session_.access<data::PRDED>();
        if (definitions.tryOpen() == 0) {
            definitions.clear();
            definitions.rec().DedNumber = dedNumber;
            if (definitions.tryFetch(data::PRDED::KeyDedNumber) == 0)
                entry->second = definitions.rec();
            else
                definitions.clear();
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

const data::PRSTATE::Record* PayrollJournalRows::state(const std::string& stateId)
{
    auto [entry, added] = states_.try_emplace(stateId);
    if (added) {
        data::Table<data::PRSTATE>& states = session_.access<data::PRSTATE>();
        if (states.tryOpen() == 0) {
            states.clear();
            states.rec().StateID = stateId;
            if (states.tryFetch(data::PRSTATE::KeyStateID) == 0)
                entry->second = states.rec();
            else
                states.clear();
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

const data::PRFRINGE::Record* PayrollJournalRows::fringe(std::int16_t fringeId)
{
    auto [entry, added] = fringeDefinitions_.try_emplace(fringeId);
    if (added) {
        data::Table<data::PRFRINGE>& definitions = session_.access<data::PRFRINGE>();
        if (definitions.tryOpen() == 0) {
            definitions.clear();
            definitions.rec().FringeID = fringeId;
            if (definitions.tryFetch(data::PRFRINGE::KeyFringeID) == 0)
                entry->second = definitions.rec();
            else
                definitions.clear();
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

const std::vector<data::PRUNDET::Record>& PayrollJournalRows::unionTable(std::int16_t tableId)
{
    auto [entry, added] = unionTables_.try_emplace(tableId);
    if (added) {
        data::Table<data::PRUNDET>& lines = session_.access<data::PRUNDET>();
        if (lines.tryOpen() == 0) {
            lines.clear();
            lines.rec().TableID = tableId;
            int code = lines.setPrefix(data::PRUNDET::KeyTableID, 1);
            while (code == 0 && (code = lines.tryNext()) == 0)
                entry->second.push_back(lines.rec());
        }
    }
    return entry->second;
}

const std::deque<PayrollJournalLine>& PayrollJournalRows::journalLines()
{
    if (!journalLines_) {
        journalLines_.emplace();
        // The walk of forEachJournalLine, narrowed to what a line keeps, unless the run that wrote
        // the journal kept its lines.
        const auto journal = static_cast<std::int64_t>(journal_);
        data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
        const data::GLTRANS::Record& line = lines.rec();
        if (lines.tryOpen() == 0) {
            if (written_ != nullptr)
                if (std::optional<std::deque<PayrollJournalLine>> written =
                        written_->takeJournalLines(session_, journal_)) {
                    journalLines_ = std::move(written);
                    return *journalLines_;
                }
            lines.clear();
            lines.rec().JournalNo = Decimal(journal);
            if (lines.set(data::GLTRANS::KeyJournalNo) == 0 && lines.narrowWalk(JournalLineFields) == 0)
                while (lines.tryNext() == 0 && line.JournalNo.toInt() == journal)
                    journalLines_->push_back(payrollJournalLineOf(line));
        }
    }
    return *journalLines_;
}

PayrollJournalRows& PayrollJournalRowsShare::rows(data::Session& session, std::uint32_t journal)
{
    if (!rows_ || rows_->journal() != journal)
        rows_ = std::make_unique<PayrollJournalRows>(session, journal, written_);
    return *rows_;
}

PayrollJournalRows* PayrollJournalRowsShare::alreadyRead(std::int64_t journal) const
{
    return rows_ && rows_->journal() == journal ? rows_.get() : nullptr;
}

} // namespace corlane::cormisc
