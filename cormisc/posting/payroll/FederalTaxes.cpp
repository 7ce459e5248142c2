// The federal income tax of one computation of a check: the employee's bracket table of the
// payroll year ("US" and the table's name) or the Canadian federal table ("CF"), read at the
// rows of the check's pay frequency and W-4 form kind, taxes BracketBase bracket by bracket from
// the top, rounding to the cent after each bracket. A Canadian tax is lowered by the federal
// non-refundable credit at the rate of the lowest bracket reached.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/CompanyCountry.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TaxTableWalk.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t FormBefore2020 = 2;
constexpr std::uint8_t Form2020WithStep2 = 1;
constexpr std::uint8_t Form2020 = 0;

std::uint8_t w4FormKindOf(const data::PREMP::Record& employee)
{
    if (Decimal(employee.W4Year) <= Decimal(2019))
        return FormBefore2020;
    return employee.W4Step2 != 0 ? Form2020WithStep2 : Form2020;
}

// The employee's table of the payroll year into the PRTAXTBL buffer. A table that is not found
// leaves the buffer cleared (table id 0) and is logged as missing: its brackets are never taken
// from rows that happen to carry id 0.
bool fetchUnitedStatesTable(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    const std::string tableName = employee.TaxTable.str();
    const std::size_t first = tableName.find_first_not_of(' ');
    payroll.tax.FilingLetter = first == std::string::npos ? std::string() : tableName.substr(first, 1);

    data::Table<data::PRTAXTBL>& tables = session.access<data::PRTAXTBL>();
    TaxTablesKept& kept = payroll.TaxTables;
    kept.holdFor(session);
    const std::pair<std::int32_t, std::string> lookup{payroll.PayrollYear, employee.TaxTable.str()};
    if (const auto found = kept.federal.find(lookup); found != kept.federal.end()) {
        found->second.giveTo(tables);
        return true;
    }
    tables.clear();
    tables.rec().StateID = "US";
    tables.rec().Year = payroll.PayrollYear;
    tables.rec().Name = employee.TaxTable;
    const int code = tables.tryFetch(data::PRTAXTBL::KeyStateYearName);
    if (code == 0) {
        kept.federal[lookup] = KeptRow<data::PRTAXTBL>::of(tables);
        return true;
    }
    tables.clear();
    logError(payroll.run, "Error" + std::to_string(code) + ", Missing Federal Tax Table: 0 note, PRTI:TableID=0",
             "FederalTaxes02");
    return false;
}

// The Canadian federal table: the "CF" table of the payroll year, else the first "CF" table.
bool fetchCanadianTable(PayrollRun& payroll)
{
    data::Table<data::PRTAXTBL>& tables = payroll.run.session.access<data::PRTAXTBL>();
    tables.clear();
    tables.rec().StateID = "CF";
    data::PRTAXTBL::Record found{};
    bool any = false;
    if (tables.setPrefix(data::PRTAXTBL::KeyStateID, 1) == 0) {
        while (tables.tryNext() == 0) {
            if (!any || tables.rec().Year == payroll.PayrollYear)
                found = tables.rec();
            any = true;
        }
    }
    if (any) {
        tables.rec() = found;
        return true;
    }
    tables.clear();
    logError(payroll.run, "ERROR! Missing Federal Tax Table: PRE:TaxTable = CF (Canada)", "FederalTaxes");
    payroll.TaxableWage = Decimal(0);
    return false;
}

bool fetchFederalTable(PayrollRun& payroll, std::uint8_t country)
{
    if (country == CompanyCountry::UnitedStates)
        return fetchUnitedStatesTable(payroll);
    if (country == CompanyCountry::Canada)
        return fetchCanadianTable(payroll);
    payroll.run.session.access<data::PRTAXTBL>().clear();
    logError(payroll.run,
             "ERROR! No Federal Tax Table for Company Country " + std::to_string(country) + ", FederalTaxes05",
             "FederalTaxes05");
    return false;
}

// A yearly amount of a Canadian contribution: the period's amount times the pay periods,
// capped at the year's maximum when one is set.
Decimal annualContribution(const Decimal& perPeriod, const Decimal& payPeriods, const Decimal& maximum)
{
    const Decimal annual = perPeriod * payPeriods;
    return maximum > Decimal(0) && annual > maximum ? maximum : annual;
}

Decimal canadianCredit(PayrollRun& payroll, const Decimal& rate)
{
    data::Session& session = payroll.run.session;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    TaxFigures& tax = payroll.tax;
    tax.AnnualCpp = annualContribution(tax.PensionContribution, employee.PayPeriods, payroll.CppMaximum);
    tax.AnnualEi = annualContribution(tax.InsurancePremium, employee.PayPeriods, payroll.EiMaximum);
    return (exactReal(employee.FederalClaim) + tax.AnnualCpp + tax.AnnualEi +
            Decimal(session.rec<data::SYSTEMS>().CanadaEmploymentAmount)) *
           rate / 100;
}

// The tax of the brackets read, from the top down, to the cent after each bracket.
void taxTheBrackets(PayrollRun& payroll, bool canadian)
{
    TaxFigures& tax = payroll.tax;
    Decimal base = payroll.BracketBase;
    Decimal found;
    for (auto bracket = tax.TaxTableQueue.rbegin(); bracket != tax.TaxTableQueue.rend(); ++bracket) {
        found = toCents((base - Decimal(bracket->Over)) * Decimal(bracket->Rate) / 100 + found);
        base = bracket->Over;
        if (canadian)
            tax.CanadianCredit = canadianCredit(payroll, bracket->Rate);
    }
    payroll.BracketBase = base;
    if (canadian) {
        found = toCents(found - Decimal(tax.CanadianCredit));
        tax.CanadianCredit = Decimal(0);
    }
    tax.BracketTax = found;
}

} // namespace

std::string_view payFrequencyName(const Decimal& payPeriods)
{
    struct Frequency {
        int periods;
        std::string_view name;
    };
    static constexpr Frequency frequencies[] = {
        {260, "Daily"}, {52, "Weekly"}, {26, "BiWeekly"}, {24, "SemiMonthly"}, {12, "Monthly"}, {1, "Annual"}};
    for (const Frequency& frequency : frequencies)
        if (payPeriods == Decimal(frequency.periods))
            return frequency.name;
    return {};
}

std::uint8_t FederalTaxes(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    TaxFigures& tax = payroll.tax;
    tax.W4FormKind = w4FormKindOf(session.rec<data::PREMP>());
    const std::uint8_t country = session.rec<data::SYSTEMS>().Country;
    const bool tableFound = fetchFederalTable(payroll, country);
    tax.BracketTax = Decimal(0);
    tax.TaxTableQueue.clear();
    if (!tableFound || Decimal(payroll.BracketBase) <= Decimal(0))
        return 0;

    const std::string_view frequency = payFrequencyName(payroll.PayPeriods);
    if (frequency.empty()) {
        logError(payroll.run,
                 "ERROR! No Federal Tax Table Pay Frequency for " + payroll.PayPeriods.toString() +
                     " Pay Periods, FederalTaxes04",
                 "FederalTaxes04");
        return 0;
    }
    payroll.check.PayFrequency = frequency;

    const std::uint16_t tableId = session.rec<data::PRTAXTBL>().TableID;
    const String<11> payFrequency(frequency);
    const std::uint8_t formKind = tax.W4FormKind;
    TaxTableSelection selection;
    selection.start = [&](data::PRTAXITM::Record& row) {
        row.TableID = tableId;
        row.PayFrequency = payFrequency;
        row.W4FormKind = formKind;
    };
    selection.inList = [&](const data::PRTAXITM::Record& row) {
        return row.TableID == tableId && row.PayFrequency == payFrequency && row.W4FormKind == formKind;
    };
    selection.ofTable = [&](const data::PRTAXITM::Record& row) {
        return row.TableID == tableId && row.W4FormKind == formKind;
    };
    selection.cancelCaption = "(A) Exit Posting Process";

    const TaxTableReading reading = readTaxBrackets(payroll, control, selection, payroll.BracketBase);
    switch (reading.ending) {
    case TaxTableEnding::Brackets:
        taxTheBrackets(payroll, country == CompanyCountry::Canada);
        break;
    case TaxTableEnding::ReadError:
        logError(payroll.run, "PrTaxItm Read Error" + std::to_string(reading.errorCode) + ", FederalTaxes02",
                 "FederalTaxes02");
        break;
    case TaxTableEnding::MissingTable:
        logError(payroll.run,
                 "Error" + std::to_string(reading.errorCode) + ", Missing Federal Tax Table: " +
                     std::to_string(tableId) + " note, PRTI:TableID=" + std::to_string(reading.endRow.TableID),
                 "FederalTaxes02");
        break;
    case TaxTableEnding::Cancelled:
        break;
    }
    tax.TaxTableQueue.clear();
    return 0;
}

} // namespace corlane::cormisc::payroll
