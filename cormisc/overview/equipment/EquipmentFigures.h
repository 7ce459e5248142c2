#pragma once
// The figures of the equipment cost overview. The year Y is the calendar year in which the
// company's current fiscal period ends and P that period's number; every year-to-date figure is
// the stored row of Y, every month-to-date figure the stored row of Y and P (the recalculation of
// equipment totals files them). A missing row reads zeros.

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct EquipmentPeriod {
    int year = 0;   // Y; 0 when the current period has no GLFISCAL row: no figures then
    int period = 0; // P
    bool found = false;
};

// The GLFISCAL row of CURRENTFISCALPERIOD, read each time the figures are built.
EquipmentPeriod readEquipmentPeriod(data::Session& session);

// A row of the equipment list: the unit's cost, income and profit for Y.
struct EquipmentUnitRow {
    std::int32_t recordId = 0;
    std::string equipmentId;
    std::string description;
    Decimal ytdCost, internalIncome, rentalIncome, ytdProfit;
};

struct EquipmentListTotals {
    Decimal cost, internalIncome, rentalIncome, profit;
};

// The figures of `unit` for Y: income from EQPRIOR, cost the sum of EQPRIORC over the unit's
// EQCOST rows (a category without an EQCOST row of the unit does not count).
int equipmentUnitRow(data::Session& session, const data::EQHEADER::Record& unit, const EquipmentPeriod& period,
                     EquipmentUnitRow& row);

// Every unit in id order, with the totals; answers 0 or the code of the read that stopped.
int buildEquipmentList(data::Session& session, std::vector<EquipmentUnitRow>& rows, EquipmentListTotals& totals);

// A cost category of a unit: cumulative (EQCOST), year-to-date and month-to-date figures.
struct EquipmentCategoryRow {
    std::string category;
    std::string description; // blank when the category has no EQCODE row
    Decimal cumulativeQuantity, cumulativeAmount;
    Decimal ytdQuantity, ytdAmount, mtdQuantity, mtdAmount;
    std::string costRecordId; // EQC:RecordID, the code of its ledger lines
    std::string equipmentId;
};

struct EquipmentFigureColumns {
    Decimal quantity[3]; // cumulative, year to date, month to date
    Decimal amount[3];
};

// The unit viewer's figure block: cost totals, internal and rental income, total income, profit.
struct EquipmentUnitFigures {
    std::vector<EquipmentCategoryRow> categories;
    EquipmentFigureColumns costs, internalIncome, rentalIncome, totalIncome;
    Decimal profit[3];
};

int equipmentUnitFigures(data::Session& session, const data::EQHEADER::Record& unit, const EquipmentPeriod& period,
                         EquipmentUnitFigures& figures);

// The year-to-date and month-to-date figures of one cost category (the category viewer's).
void equipmentCategoryPeriodFigures(data::Session& session, const std::string& equipmentId,
                                    const std::string& category, const EquipmentPeriod& period,
                                    EquipmentCategoryRow& row);

// A ledger line filed under a unit and category, its quantity and amount negated on a credit.
struct EquipmentLedgerLine {
    std::int32_t recordId = 0;
    std::int32_t transDate = 0;
    int fiscalPeriod = 0;
    std::string periodLabel;
    std::string description;
    Decimal quantity; // 2 places
    std::string unit;
    Decimal amount;
    std::int32_t journalNo = 0;
};

EquipmentLedgerLine signedEquipmentLine(const std::string& creditDebit, const Decimal& quantity, const Decimal& amount);

// Every GLTRANS line whose subsidiary code is `costRecordId`, in the key's order.
int equipmentLedgerLines(data::Session& session, const std::string& costRecordId,
                         std::vector<EquipmentLedgerLine>& lines);

// The photograph's place on the unit viewer: at most 140 high and 354 wide, its proportions
// kept, centred on 192. A picture of no height or width keeps its size.
struct PhotoPlacement {
    double x = 0, width = 0, height = 0;
};
PhotoPlacement fitEquipmentPhoto(double width, double height);

} // namespace corlane::cormisc
