/*
 * Computes equipment cost, income and profit from stored year and period rows, for one unit or for
 * the whole list, and reads the ledger lines behind a cost row. readEquipmentPeriod comes first,
 * since its year and period select the stored rows; without a period those figures stay zero. The
 * single-unit functions look rows up by key, while the list walks whole tables and gathers the
 * sums in memory. Reads go through the session's shared table buffers, so a value must be used or
 * copied before the same table is read again.
 */
#include "cormisc/overview/equipment/EquipmentFigures.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Dates.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace corlane::cormisc {

namespace {

// Running out of rows is how a walk normally ends, so that code becomes 0; any other code is a
// real read error and is passed on.
int equipmentReadEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The unit's year row; a missing row leaves a cleared buffer, whose figures read 0.
const data::EQPRIOR::Record& equipmentYearRow(data::Session& session, const std::string& unit, int year)
{
    // The key fields must be filled after the clear and before the fetch. The result refers to the
    // shared EQPRIOR buffer, so the next read of that table changes what the caller sees.
    data::Table<data::EQPRIOR>& prior = readyTable<data::EQPRIOR>(session);
    prior.clear();
    prior.rec().EquipmentID = unit;
    prior.rec().Year = static_cast<std::int16_t>(year);
    if (prior.tryFetch(data::EQPRIOR::KeyEquipmentYear) != 0)
        prior.clear();
    return prior.rec();
}

// The year row's counterpart for a single fiscal period: the key needs both year and period, and a
// missing row again reads as zeros from a cleared buffer. The returned reference is valid until
// EQPRIORM is read again.
const data::EQPRIORM::Record& equipmentPeriodRow(data::Session& session, const std::string& unit,
                                                 const EquipmentPeriod& period)
{
    data::Table<data::EQPRIORM>& prior = readyTable<data::EQPRIORM>(session);
    prior.clear();
    prior.rec().EquipmentID = unit;
    prior.rec().Year = static_cast<std::int16_t>(period.year);
    prior.rec().FiscalPeriod = static_cast<std::int16_t>(period.period);
    if (prior.tryFetch(data::EQPRIORM::KeyEquipmentYearPeriod) != 0)
        prior.clear();
    return prior.rec();
}

// Walks the unit's EQCOST rows in key order, handing each to `each`.
template <class Each>
int forEachEquipmentCost(data::Session& session, const std::string& unit, Each each)
{
    data::View view(session, data::EQCOST::def());
    view.setOrder(data::EQCOST::KeyEquipmentID);
    view.setRange({data::FieldValue(unit)});
    const data::EQCOST::Record& cost = session.rec<data::EQCOST>();
    int code = view.open();
    // A failed open skips the loop, and the code that ended the loop is kept, so the caller can
    // tell the normal end from an error.
    while (code == 0 && (code = view.next()) == 0)
        each(data::EQCOST::Record(cost));
    view.close();
    return equipmentReadEnd(code);
}

// The category's year-to-date amount for Y; 0 without a year row.
Decimal equipmentCategoryYearAmount(data::Session& session, const std::string& unit, const std::string& category,
                                    int year)
{
    // All three key fields are needed to find the row, so a category that exists for another year
    // or another unit does not count.
    data::Table<data::EQPRIORC>& years = readyTable<data::EQPRIORC>(session);
    years.clear();
    years.rec().EquipmentID = unit;
    years.rec().Category = category;
    years.rec().Year = static_cast<std::int16_t>(year);
    return years.tryFetch(data::EQPRIORC::KeyEquipmentCategoryYear) == 0 ? Decimal(years.rec().AMOUNT) : Decimal();
}

// The figures of one unit for Y from its cost categories.
void equipmentRowFigures(data::Session& session, const std::vector<std::string>& categories,
                         const EquipmentPeriod& period, EquipmentUnitRow& row)
{
    const data::EQPRIOR::Record& year = equipmentYearRow(session, row.equipmentId, period.year);
    row.internalIncome = year.InternalIncome;
    row.rentalIncome = year.RentalIncome;
    // The list has one entry per cost row, so a category on two cost rows is added twice; the
    // whole-list sums count the same way.
    for (const std::string& category : categories)
        row.ytdCost += equipmentCategoryYearAmount(session, row.equipmentId, category, period.year);
    // With internal income 500, rental income 300 and cost 600 the profit is 200; it turns
    // negative when the cost is higher.
    row.ytdProfit = row.internalIncome + row.rentalIncome - row.ytdCost;
}

// An unknown category gives an empty text and not an error, so its row can still be shown.
std::string equipmentCategoryDescription(data::Session& session, const std::string& category)
{
    data::Table<data::EQCODE>& codes = readyTable<data::EQCODE>(session);
    codes.clear();
    codes.rec().CategoryID = category;
    return codes.tryFetch(data::EQCODE::KeyCategoryID) == 0 ? codes.rec().DESCRIPTION.str() : std::string();
}

} // namespace

// Finds the current fiscal period. The year is that of the period's end date: a period ending on
// 31 January 2024 gives 2024, even if it began in December 2023.
EquipmentPeriod readEquipmentPeriod(data::Session& session)
{
    data::Table<data::GLFISCAL>& fiscal = readyTable<data::GLFISCAL>(session);
    fiscal.clear();
    fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(session.globals().CURRENTFISCALPERIOD);
    EquipmentPeriod period;
    if (fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return period; // no such period: no year, so no stored row is read
    // Set only after the row was found; the other functions test this flag before they use year or
    // period.
    period.found = true;
    period.year = yearOf(fiscal.rec().EndDate);
    period.period = fiscal.rec().FiscalPeriod;
    return period;
}

// Fills the row of one unit. Earlier contents are dropped first, so without a fiscal period the
// row holds only the id, the description and zero figures. The returned code belongs to the walk
// of the cost rows and must be checked before the figures are used.
int equipmentUnitRow(data::Session& session, const data::EQHEADER::Record& unit, const EquipmentPeriod& period,
                     EquipmentUnitRow& row)
{
    row = EquipmentUnitRow{};
    row.recordId = unit.RecordID;
    row.equipmentId = unit.EQUIPMENTID.str();
    row.description = unit.DESCRIPTION.str();
    if (!period.found)
        return 0;
    std::vector<std::string> categories;
    // The categories are collected first and their amounts looked up afterwards, so the walk is
    // closed before the other tables are read.
    const int code = forEachEquipmentCost(session, row.equipmentId, [&](const data::EQCOST::Record& cost) {
        categories.push_back(cost.CostCategory.str());
    });
    equipmentRowFigures(session, categories, period, row);
    return code;
}

namespace {

// What the list adds up for one unit, gathered from the walks of the cost rows and year rows.
struct EquipmentListUnitSums {
    // At most one entry per category, kept so by readEquipmentListCategoryYears; the cost walk
    // relies on it.
    std::vector<std::pair<std::string, Decimal>> yearAmounts; // EQPRIORC of Y by category
    Decimal cost; // the year amounts of the categories of its EQCOST rows, once per row
    Decimal internalIncome, rentalIncome;                    // EQPRIOR of Y
};

// The sums of the listed units, found by a unit's id as stored: the ids in their own order
// beside the place of the unit's sums, so that a row of a walk finds its unit without a text
// made for it. A row of a unit that is not listed is passed over.
class EquipmentListSums {
public:
    // The sums get their full size here and never grow, so the pointers that find returns stay
    // valid. A place is the unit's index in the given vector.
    explicit EquipmentListSums(const std::vector<EquipmentUnitRow>& units) : sums_(units.size())
    {
        places_.reserve(units.size());
        for (std::size_t place = 0; place < units.size(); ++place)
            places_.emplace_back(units[place].equipmentId, place);
        // Pairs sort by id and then by place, which the binary search in find requires. Should an
        // id occur twice, its lowest place is the one found.
        std::sort(places_.begin(), places_.end());
    }

    EquipmentListUnitSums* find(std::string_view unit)
    {
        // Rows of one unit often follow each other, so the last hit is tried before the search.
        // The null test matters for an empty id, which would otherwise match the still empty
        // lastUnit_.
        if (last_ != nullptr && lastUnit_ == unit)
            return last_;
        const auto at = std::lower_bound(places_.begin(), places_.end(), unit,
                                         [](const auto& place, std::string_view id) { return place.first < id; });
        // lower_bound gives the first id not below the wanted one, which may be a different unit:
        // among "A1" and "A3", a search for "A2" lands on "A3" and must answer null. A miss leaves
        // the remembered hit alone.
        if (at == places_.end() || at->first != unit)
            return nullptr;
        lastUnit_ = at->first;
        last_ = &sums_[at->second];
        return last_;
    }

    const EquipmentListUnitSums& of(std::size_t place) const { return sums_[place]; }

private:
    std::vector<std::pair<std::string, std::size_t>> places_;
    std::vector<EquipmentListUnitSums> sums_;
    std::string lastUnit_;
    // Points into sums_, so the object is passed on by reference and not copied.
    EquipmentListUnitSums* last_ = nullptr;
};

// Every unit in id order: its record id, id and description only.
int readEquipmentListUnits(data::Session& session, std::vector<EquipmentUnitRow>& built)
{
    // The loop below uses just these fields; a field newly used there has to be added here as
    // well.
    static constexpr std::array<int, 3> Fields = {data::EQHEADER::F::RecordID, data::EQHEADER::F::EQUIPMENTID,
                                                  data::EQHEADER::F::DESCRIPTION};
    data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session);
    units.clear();
    int code = units.setFirst(data::EQHEADER::KeyEquipmentID);
    if (code == 0)
        code = units.narrowWalk(Fields);
    if (code == 0)
        code = units.readWholePages();
    while (code == 0 && (code = units.tryNext()) == 0) {
        const data::EQHEADER::Record& unit = units.rec();
        // The values are positional and must follow the member order of EquipmentUnitRow; the four
        // empty braces start the figures at zero.
        built.push_back({static_cast<std::int32_t>(unit.RecordID), unit.EQUIPMENTID.str(), unit.DESCRIPTION.str(),
                         {}, {}, {}, {}});
    }
    return equipmentReadEnd(code);
}

// Every unit's cost rows in one walk, rather than one walk per unit: each adds the year amount
// of its category (after the year rows were read), so a category without a cost row of the
// unit does not count.
int addEquipmentListCosts(data::Session& session, EquipmentListSums& sums)
{
    static constexpr std::array<int, 2> Fields = {data::EQCOST::F::EquipmentID, data::EQCOST::F::CostCategory};
    data::Table<data::EQCOST>& costs = readyTable<data::EQCOST>(session);
    costs.clear();
    int code = costs.setStored(); // the sums do not depend on the order
    if (code == 0)
        code = costs.narrowWalk(Fields);
    if (code == 0)
        code = costs.readWholePages();
    while (code == 0 && (code = costs.tryNext()) == 0) {
        EquipmentListUnitSums* unit = sums.find(costs.rec().EquipmentID.clip());
        if (unit == nullptr)
            continue;
        // A view of the buffer's text, good only until the next row is read.
        const std::string_view category = costs.rec().CostCategory.clip();
        // A cost row adds its category's whole year amount. If a category has a year amount of 120
        // and the unit has two cost rows for it, the cost is 240. A category without a year row
        // adds nothing.
        for (const auto& [yearCategory, amount] : unit->yearAmounts)
            if (yearCategory == category)
                unit->cost += amount;
    }
    return equipmentReadEnd(code);
}

// The categories' year rows of Y, each added to its unit and category.
int readEquipmentListCategoryYears(data::Session& session, int year, EquipmentListSums& sums)
{
    static constexpr std::array<int, 3> Fields = {data::EQPRIORC::F::EquipmentID, data::EQPRIORC::F::Category,
                                                  data::EQPRIORC::F::AMOUNT};
    data::Table<data::EQPRIORC>& years = readyTable<data::EQPRIORC>(session);
    years.clear();
    years.rec().Year = static_cast<std::int16_t>(year);
    // Limits the walk to the given year through the first field of the key, so no test of the year
    // is needed in the loop.
    int code = years.setPrefix(data::EQPRIORC::KeyYear, 1);
    if (code == 0)
        code = years.narrowWalk(Fields);
    if (code == 0)
        code = years.readWholePages();
    while (code == 0 && (code = years.tryNext()) == 0) {
        EquipmentListUnitSums* unit = sums.find(years.rec().EquipmentID.clip());
        if (unit == nullptr)
            continue;
        std::vector<std::pair<std::string, Decimal>>& amounts = unit->yearAmounts;
        const std::string_view category = years.rec().Category.clip();
        // Further rows of the same unit and category are added to the existing entry, since a
        // second entry would make the cost walk match twice.
        const auto same = std::find_if(amounts.begin(), amounts.end(),
                                       [&](const auto& amount) { return amount.first == category; });
        if (same == amounts.end())
            amounts.emplace_back(std::string(category), Decimal(years.rec().AMOUNT));
        else
            same->second += Decimal(years.rec().AMOUNT);
    }
    return equipmentReadEnd(code);
}

// The units' year rows of Y: their internal and rental income.
int readEquipmentListIncomes(data::Session& session, int year, EquipmentListSums& sums)
{
    static constexpr std::array<int, 4> Fields = {data::EQPRIOR::F::EquipmentID, data::EQPRIOR::F::Year,
                                                  data::EQPRIOR::F::InternalIncome, data::EQPRIOR::F::RentalIncome};
    data::Table<data::EQPRIOR>& incomes = readyTable<data::EQPRIOR>(session);
    incomes.clear();
    int code = incomes.setStored();
    if (code == 0)
        code = incomes.narrowWalk(Fields);
    if (code == 0)
        code = incomes.readWholePages();
    while (code == 0 && (code = incomes.tryNext()) == 0) {
        const data::EQPRIOR::Record& income = incomes.rec();
        // This walk covers the rows of all years in stored order, so the year is tested here,
        // which is why Year is among the fields read.
        if (income.Year != year)
            continue;
        if (EquipmentListUnitSums* unit = sums.find(income.EquipmentID.clip())) {
            // The incomes are assigned and not added up, unlike the category amounts.
            unit->internalIncome = income.InternalIncome;
            unit->rentalIncome = income.RentalIncome;
        }
    }
    return equipmentReadEnd(code);
}

// The unit's figures from what the walks gathered.
void addEquipmentListFigures(const EquipmentListUnitSums& unit, EquipmentUnitRow& row)
{
    row.internalIncome = unit.internalIncome;
    row.rentalIncome = unit.rentalIncome;
    row.ytdCost = unit.cost;
    row.ytdProfit = row.internalIncome + row.rentalIncome - row.ytdCost;
}

} // namespace

// Builds the whole list with its totals in local variables and hands both over only at the end, so
// an error in any walk leaves the caller's rows and totals untouched.
int buildEquipmentList(data::Session& session, std::vector<EquipmentUnitRow>& rows, EquipmentListTotals& totals)
{
    const EquipmentPeriod period = readEquipmentPeriod(session);
    // The units, their cost rows and their year rows are read as of one moment.
    const data::ReadRun reads(session);
    std::vector<EquipmentUnitRow> built;
    if (const int code = readEquipmentListUnits(session, built); code != 0)
        return code; // the list keeps what it showed
    EquipmentListSums sums(built);
    if (period.found) {
        // The category years must come before the costs: with yearAmounts still empty, the cost
        // walk would find nothing to add and every cost would stay zero.
        if (const int code = readEquipmentListCategoryYears(session, period.year, sums); code != 0)
            return code;
        if (const int code = addEquipmentListCosts(session, sums); code != 0)
            return code;
        if (const int code = readEquipmentListIncomes(session, period.year, sums); code != 0)
            return code;
    }
    EquipmentListTotals sum;
    // The index is also the unit's place in the sums, so the rows must not be reordered between
    // building the sums and this loop.
    for (std::size_t place = 0; place < built.size(); ++place) {
        EquipmentUnitRow& row = built[place];
        // Without a period the rows keep their zeros and the totals come out as zero, while the
        // units are still listed.
        if (period.found)
            addEquipmentListFigures(sums.of(place), row);
        sum.cost += row.ytdCost;
        sum.internalIncome += row.internalIncome;
        sum.rentalIncome += row.rentalIncome;
        sum.profit += row.ytdProfit;
    }
    rows = std::move(built);
    totals = sum;
    return 0;
}

// Fills the year and period figures of one category row and leaves its cumulative figures alone.
void equipmentCategoryPeriodFigures(data::Session& session, const std::string& equipmentId,
                                    const std::string& category, const EquipmentPeriod& period,
                                    EquipmentCategoryRow& row)
{
    // Zeroed before anything is read, so a missing period or a missing stored row leaves zeros and
    // no figures from an earlier call.
    row.ytdQuantity = row.ytdAmount = row.mtdQuantity = row.mtdAmount = Decimal();
    if (!period.found)
        return;
    data::Table<data::EQPRIORC>& years = readyTable<data::EQPRIORC>(session);
    years.clear();
    years.rec().EquipmentID = equipmentId;
    years.rec().Category = category;
    years.rec().Year = static_cast<std::int16_t>(period.year);
    if (years.tryFetch(data::EQPRIORC::KeyEquipmentCategoryYear) == 0) {
        row.ytdQuantity = years.rec().UNITS;
        row.ytdAmount = years.rec().AMOUNT;
    }
    // Looked up independently of the year row: either one may be missing without affecting the
    // other.
    data::Table<data::EQPRIORCM>& periods = readyTable<data::EQPRIORCM>(session);
    periods.clear();
    periods.rec().EquipmentID = equipmentId;
    periods.rec().CostCategory = category;
    periods.rec().Year = static_cast<std::int16_t>(period.year);
    periods.rec().FiscalPeriod = static_cast<std::int16_t>(period.period);
    if (periods.tryFetch(data::EQPRIORCM::KeyEquipmentCategoryYearPeriod) == 0) {
        row.mtdQuantity = periods.rec().Units;
        row.mtdAmount = periods.rec().Amount;
    }
}

// Gathers the full figures of one unit. In the three-element arrays, index 0 is cumulative, 1 the
// year and 2 the fiscal period. If the cost walk fails, the code is returned before any sums are
// made, so the figures must not be used then.
int equipmentUnitFigures(data::Session& session, const data::EQHEADER::Record& unit, const EquipmentPeriod& period,
                         EquipmentUnitFigures& figures)
{
    figures = EquipmentUnitFigures{};
    const std::string unitId = unit.EQUIPMENTID.str();
    const int code = forEachEquipmentCost(session, unitId, [&](const data::EQCOST::Record& cost) {
        EquipmentCategoryRow row;
        row.category = cost.CostCategory.str();
        // The cost row's id as text is the form equipmentLedgerLines takes to find the ledger
        // lines of this row.
        row.costRecordId = cost.RecordID.str();
        row.equipmentId = cost.EquipmentID.str();
        row.cumulativeQuantity = cost.CumulativeUnitUsed;
        row.cumulativeAmount = cost.CumulativeAmount;
        figures.categories.push_back(row);
    });
    if (code != 0)
        return code;
    // The descriptions and period figures are looked up after the walk has closed, in a second
    // pass over the collected rows.
    for (EquipmentCategoryRow& row : figures.categories) {
        row.description = equipmentCategoryDescription(session, row.category);
        equipmentCategoryPeriodFigures(session, unitId, row.category, period, row);
        // The order here fixes the meaning of the indexes and must match the income assignments
        // below, or profit would set one span's income against another's cost.
        const Decimal quantities[3] = {row.cumulativeQuantity, row.ytdQuantity, row.mtdQuantity};
        const Decimal amounts[3] = {row.cumulativeAmount, row.ytdAmount, row.mtdAmount};
        for (int c = 0; c < 3; ++c) {
            figures.costs.quantity[c] += quantities[c];
            figures.costs.amount[c] += amounts[c];
        }
    }
    // The cumulative incomes come from the unit record itself, so they are filled even when no
    // fiscal period was found.
    figures.internalIncome.quantity[0] = unit.CUMULATIVEINTERNALUNITS;
    figures.internalIncome.amount[0] = unit.CUMULATIVEINTERNALINCOME;
    figures.rentalIncome.quantity[0] = unit.CumulativeRentalUnits;
    figures.rentalIncome.amount[0] = unit.CumulativeRentalIncome;
    if (period.found) {
        // Held as a copy, so later reads through the shared buffer cannot change it.
        const data::EQPRIOR::Record year = equipmentYearRow(session, unitId, period.year);
        figures.internalIncome.quantity[1] = year.InternalUnits;
        figures.internalIncome.amount[1] = year.InternalIncome;
        figures.rentalIncome.quantity[1] = year.RentalUnits;
        figures.rentalIncome.amount[1] = year.RentalIncome;
        const data::EQPRIORM::Record month = equipmentPeriodRow(session, unitId, period);
        figures.internalIncome.quantity[2] = month.InternalUnits;
        figures.internalIncome.amount[2] = month.InternalIncome;
        figures.rentalIncome.quantity[2] = month.RentalUnits;
        figures.rentalIncome.amount[2] = month.RentalIncome;
    }
    // Only amounts enter the profit. Income of 700 and 100 against costs of 950 gives a total
    // income of 800 and a profit of -150.
    for (int c = 0; c < 3; ++c) {
        figures.totalIncome.quantity[c] = figures.internalIncome.quantity[c] + figures.rentalIncome.quantity[c];
        figures.totalIncome.amount[c] = figures.internalIncome.amount[c] + figures.rentalIncome.amount[c];
        figures.profit[c] = figures.totalIncome.amount[c] - figures.costs.amount[c];
    }
    return 0;
}

// Turns a ledger line's unsigned sides into signed figures: "C" negates, any other code leaves the
// sign as it is. Only the quantity is rounded: "C" with 3.141 and 50 gives -3.14 and -50.
EquipmentLedgerLine signedEquipmentLine(const std::string& creditDebit, const Decimal& quantity, const Decimal& amount)
{
    EquipmentLedgerLine line;
    const bool credit = creditDebit == "C";
    line.quantity = (credit ? -quantity : quantity).roundedTo(2);
    line.amount = credit ? -amount : amount;
    return line;
}

// Collects the ledger lines whose subsidiary code equals the given cost row id. Earlier lines are
// cleared first, and after a read error the lines read up to then remain, so the code has to be
// checked.
int equipmentLedgerLines(data::Session& session, const std::string& costRecordId,
                         std::vector<EquipmentLedgerLine>& lines)
{
    lines.clear();
    data::View view(session, data::GLTRANS::def());
    view.setOrder(data::GLTRANS::KeySubsidiaryCode);
    view.setRange({data::FieldValue(costRecordId)});
    const data::GLTRANS::Record& gl = session.rec<data::GLTRANS>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        // Sets only the signed quantity and amount; the remaining fields are copied from the
        // buffer before the next row replaces it.
        EquipmentLedgerLine line = signedEquipmentLine(gl.CreditDebit.str(), gl.SubsidiaryQuantity, gl.Amount);
        line.recordId = gl.RecordID;
        line.transDate = gl.TransDate;
        // The conversion to int cuts off any fraction, so a stored 7.00 becomes 7.
        line.fiscalPeriod = static_cast<int>(Decimal(gl.FiscalPeriod).toDouble());
        line.periodLabel = gl.FiscalPeriodLabel.str();
        line.description = gl.Description.str();
        line.unit = gl.SubsidiaryUnit.str();
        line.journalNo = static_cast<std::int32_t>(Decimal(gl.JournalNo).toDouble());
        lines.push_back(std::move(line));
    }
    view.close();
    return equipmentReadEnd(code);
}

// Scales a photo down to at most 140 high and 354 wide, keeping its proportions, and centres it on
// x 192. Smaller photos keep their size. A photo of 1000 by 200 first becomes 700 by 140, then 354
// by 70.8, and is placed at x 15.
PhotoPlacement fitEquipmentPhoto(double width, double height)
{
    PhotoPlacement place{0, width, height};
    // A zero or negative size skips the scaling and so avoids a division by zero; x is still
    // computed from the width as given.
    if (width > 0 && height > 0) {
        if (place.height > 140) {
            // The width is computed first, because it needs the old height.
            place.width = 140 * (place.width / place.height);
            place.height = 140;
        }
        // Tests the width left by the height step. Shrinking it lowers the height too, so the
        // limit of 140 still holds afterwards.
        if (place.width > 354) {
            place.height = 354 * (place.height / place.width);
            place.width = 354;
        }
    }
    place.x = 192 - place.width / 2;
    return place;
}

} // namespace corlane::cormisc
