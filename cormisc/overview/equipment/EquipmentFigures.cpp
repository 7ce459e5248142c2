#include "cormisc/overview/equipment/EquipmentFigures.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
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

#include <map>

namespace corlane::cormisc {

namespace {

int equipmentReadEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The unit's year row; a missing row leaves a cleared buffer, whose figures read 0.
const data::EQPRIOR::Record& equipmentYearRow(data::Session& session, const std::string& unit, int year)
{
    data::Table<data::EQPRIOR>& prior = readyTable<data::EQPRIOR>(session);
    prior.clear();
    prior.rec().EquipmentID = unit;
    prior.rec().Year = static_cast<std::int16_t>(year);
    if (prior.tryFetch(data::EQPRIOR::KeyEquipmentYear) != 0)
        prior.clear();
    return prior.rec();
}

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
    while (code == 0 && (code = view.next()) == 0)
        each(data::EQCOST::Record(cost));
    view.close();
    return equipmentReadEnd(code);
}

// The category's year-to-date amount for Y; 0 without a year row.
Decimal equipmentCategoryYearAmount(data::Session& session, const std::string& unit, const std::string& category,
                                    int year)
{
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
    for (const std::string& category : categories)
        row.ytdCost += equipmentCategoryYearAmount(session, row.equipmentId, category, period.year);
    row.ytdProfit = row.internalIncome + row.rentalIncome - row.ytdCost;
}

std::string equipmentCategoryDescription(data::Session& session, const std::string& category)
{
    data::Table<data::EQCODE>& codes = readyTable<data::EQCODE>(session);
    codes.clear();
    codes.rec().CategoryID = category;
    return codes.tryFetch(data::EQCODE::KeyCategoryID) == 0 ? codes.rec().DESCRIPTION.str() : std::string();
}

} // namespace

EquipmentPeriod readEquipmentPeriod(data::Session& session)
{
    data::Table<data::GLFISCAL>& fiscal = readyTable<data::GLFISCAL>(session);
    fiscal.clear();
    fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(session.globals().CURRENTFISCALPERIOD);
    EquipmentPeriod period;
    if (fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return period; // no such period: no year, so no stored row is read
    period.found = true;
    period.year = yearOf(fiscal.rec().EndDate);
    period.period = fiscal.rec().FiscalPeriod;
    return period;
}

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
    const int code = forEachEquipmentCost(session, row.equipmentId, [&](const data::EQCOST::Record& cost) {
        categories.push_back(cost.CostCategory.str());
    });
    equipmentRowFigures(session, categories, period, row);
    return code;
}

int buildEquipmentList(data::Session& session, std::vector<EquipmentUnitRow>& rows, EquipmentListTotals& totals)
{
    const EquipmentPeriod period = readEquipmentPeriod(session);
    std::vector<EquipmentUnitRow> built;
    {
        data::View view(session, data::EQHEADER::def());
        view.setOrder(data::EQHEADER::KeyEquipmentID);
        const data::EQHEADER::Record& unit = session.rec<data::EQHEADER>();
        int code = view.open();
        while (code == 0 && (code = view.next()) == 0)
            built.push_back({static_cast<std::int32_t>(unit.RecordID), unit.EQUIPMENTID.str(), unit.DESCRIPTION.str(),
                             {}, {}, {}, {}});
        view.close();
        if ((code = equipmentReadEnd(code)) != 0)
            return code; // the list keeps what it showed
    }
    // Every unit's cost categories in one walk, rather than one walk per unit.
    std::map<std::string, std::vector<std::string>> categories;
    {
        data::View view(session, data::EQCOST::def());
        view.setOrder(data::EQCOST::KeyEquipmentID);
        const data::EQCOST::Record& cost = session.rec<data::EQCOST>();
        int code = view.open();
        while (code == 0 && (code = view.next()) == 0)
            categories[cost.EquipmentID.str()].push_back(cost.CostCategory.str());
        view.close();
        if ((code = equipmentReadEnd(code)) != 0)
            return code;
    }
    // The year rows of Y in one walk each, looked up by unit and category.
    std::map<std::pair<std::string, std::string>, Decimal> categoryYear;
    std::map<std::string, std::pair<Decimal, Decimal>> unitYear;
    if (period.found) {
        using namespace data::filter;
        data::View costs(session, data::EQPRIORC::def());
        costs.setOrder(data::EQPRIORC::KeyYear);
        costs.setRange({data::FieldValue(static_cast<std::int64_t>(period.year))});
        const data::EQPRIORC::Record& cost = session.rec<data::EQPRIORC>();
        int code = costs.open();
        while (code == 0 && (code = costs.next()) == 0)
            categoryYear[{cost.EquipmentID.str(), cost.Category.str()}] += Decimal(cost.AMOUNT);
        costs.close();
        if ((code = equipmentReadEnd(code)) != 0)
            return code;
        data::View incomes(session, data::EQPRIOR::def());
        incomes.setFilter(field(data::EQPRIOR::def(), "Year") == period.year);
        const data::EQPRIOR::Record& income = session.rec<data::EQPRIOR>();
        code = incomes.open();
        while (code == 0 && (code = incomes.next()) == 0)
            unitYear[income.EquipmentID.str()] = {Decimal(income.InternalIncome), Decimal(income.RentalIncome)};
        incomes.close();
        if ((code = equipmentReadEnd(code)) != 0)
            return code;
    }
    EquipmentListTotals sums;
    for (EquipmentUnitRow& row : built) {
        if (period.found) {
            const auto income = unitYear.find(row.equipmentId);
            if (income != unitYear.end()) {
                row.internalIncome = income->second.first;
                row.rentalIncome = income->second.second;
            }
            // Only the categories the unit has a cost row of count.
            for (const std::string& category : categories[row.equipmentId]) {
                const auto amount = categoryYear.find({row.equipmentId, category});
                if (amount != categoryYear.end())
                    row.ytdCost += amount->second;
            }
            row.ytdProfit = row.internalIncome + row.rentalIncome - row.ytdCost;
        }
        sums.cost += row.ytdCost;
        sums.internalIncome += row.internalIncome;
        sums.rentalIncome += row.rentalIncome;
        sums.profit += row.ytdProfit;
    }
    rows = std::move(built);
    totals = sums;
    return 0;
}

void equipmentCategoryPeriodFigures(data::Session& session, const std::string& equipmentId,
                                    const std::string& category, const EquipmentPeriod& period,
                                    EquipmentCategoryRow& row)
{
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

int equipmentUnitFigures(data::Session& session, const data::EQHEADER::Record& unit, const EquipmentPeriod& period,
                         EquipmentUnitFigures& figures)
{
    figures = EquipmentUnitFigures{};
    const std::string unitId = unit.EQUIPMENTID.str();
    const int code = forEachEquipmentCost(session, unitId, [&](const data::EQCOST::Record& cost) {
        EquipmentCategoryRow row;
        row.category = cost.CostCategory.str();
        row.costRecordId = cost.RecordID.str();
        row.equipmentId = cost.EquipmentID.str();
        row.cumulativeQuantity = cost.CumulativeUnitUsed;
        row.cumulativeAmount = cost.CumulativeAmount;
        figures.categories.push_back(row);
    });
    if (code != 0)
        return code;
    for (EquipmentCategoryRow& row : figures.categories) {
        row.description = equipmentCategoryDescription(session, row.category);
        equipmentCategoryPeriodFigures(session, unitId, row.category, period, row);
        const Decimal quantities[3] = {row.cumulativeQuantity, row.ytdQuantity, row.mtdQuantity};
        const Decimal amounts[3] = {row.cumulativeAmount, row.ytdAmount, row.mtdAmount};
        for (int c = 0; c < 3; ++c) {
            figures.costs.quantity[c] += quantities[c];
            figures.costs.amount[c] += amounts[c];
        }
    }
    figures.internalIncome.quantity[0] = unit.CUMULATIVEINTERNALUNITS;
    figures.internalIncome.amount[0] = unit.CUMULATIVEINTERNALINCOME;
    figures.rentalIncome.quantity[0] = unit.CumulativeRentalUnits;
    figures.rentalIncome.amount[0] = unit.CumulativeRentalIncome;
    if (period.found) {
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
    for (int c = 0; c < 3; ++c) {
        figures.totalIncome.quantity[c] = figures.internalIncome.quantity[c] + figures.rentalIncome.quantity[c];
        figures.totalIncome.amount[c] = figures.internalIncome.amount[c] + figures.rentalIncome.amount[c];
        figures.profit[c] = figures.totalIncome.amount[c] - figures.costs.amount[c];
    }
    return 0;
}

EquipmentLedgerLine signedEquipmentLine(const std::string& creditDebit, const Decimal& quantity, const Decimal& amount)
{
    EquipmentLedgerLine line;
    const bool credit = creditDebit == "C";
    line.quantity = (credit ? -quantity : quantity).roundedTo(2);
    line.amount = credit ? -amount : amount;
    return line;
}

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
        EquipmentLedgerLine line = signedEquipmentLine(gl.CreditDebit.str(), gl.SubsidiaryQuantity, gl.Amount);
        line.recordId = gl.RecordID;
        line.transDate = gl.TransDate;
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

PhotoPlacement fitEquipmentPhoto(double width, double height)
{
    PhotoPlacement place{0, width, height};
    if (width > 0 && height > 0) {
        if (place.height > 140) {
            place.width = 140 * (place.width / place.height);
            place.height = 140;
        }
        if (place.width > 354) {
            place.height = 354 * (place.height / place.width);
            place.width = 354;
        }
    }
    place.x = 192 - place.width / 2;
    return place;
}

} // namespace corlane::cormisc
