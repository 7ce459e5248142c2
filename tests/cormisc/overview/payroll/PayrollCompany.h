/*
 * Turns short lists of text amounts into complete payroll rows and inserts them into the session
 * of an overview test company. A test describes only the figures it cares about, and the rest stay
 * at zero. Rows are tied together only by the employee, check and deduction numbers the caller
 * passes. No helper looks up what another one inserted, so the caller has to keep those numbers
 * consistent.
 */
#pragma once
// A small company for the payroll overviews' tests: the overview test company's calendar (periods
// 1 to 12 of 2027, today March 15, 2027, current period 3) with employees, their year rows, checks,
// fringe lines, states, localities and deductions, each filling the fields the figures read.

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <cstdint>

namespace corlane::cormisc::payrolltest {

using overviewtest::insertRow;
using overviewtest::money;
using overviewtest::Today;

// The quarter figures of a year row; each quarter gets the same values, the year four times them
// unless `year` is given.
struct YearRow {
    // Amounts are texts that money() turns into decimals. Callers name the fields in designated
    // initializers, which must follow the order of declaration, so moving a field breaks them.
    const char* regularHours = "0";
    const char* overtimeHours = "0";
    const char* premiumHours = "0";
    const char* federalGross = "0";
    const char* otherPay = "0";
    const char* federalTax = "0";
    const char* socialSecurity = "0";
    const char* medicare = "0";
    // Must lie between 0 and 4, because it is the bound of a loop over arrays of four. It is also
    // the factor for the year: with 1, the year equals the first quarter.
    int quarters = 4; // the quarters that hold the figures, from the first
};

// A check's employer amounts and wages.
struct CheckRow {
    // Check ids are chosen by the caller. A test that adds several checks has to give each its
    // own.
    std::uint32_t id = 1;
    std::uint32_t employee = 1;
    // The period decides the month and quarter in which the check's costs count. 0 stands for an
    // unpaid check.
    int periodPaid = 1;
    const char* regularPay = "0";
    const char* overtimePay = "0";
    const char* premiumPay = "0";
    const char* ssEmployer = "0";
    const char* medicareEmployer = "0";
    const char* futa = "0";
    const char* suta = "0";
    const char* workersComp = "0";
    const char* liability = "0";
    // The wage bases of the taxes, stored beside the tax amounts. Neither is computed from the
    // other.
    const char* ssWages = "0";
    const char* medicareWages = "0";
    const char* futaWages = "0";
    const char* fringe = "0"; // the employer's fringe benefits of the check
};

class PayrollCompany {
public:
    PayrollCompany() = default;
    // Adds the payroll rows to a company the caller already has, instead of setting up a new one.
    explicit PayrollCompany(data::testing::TestCompany& into) : rows(into) {}

    data::Session& session() { return rows.session(); }

    // Without a full name, first and last name are joined, as in "John Smith", and the middle name
    // is left out. An empty full name is not null and is stored as given.
    void addEmployee(std::uint32_t id, const char* first, const char* last, std::uint8_t status = 1,
                     std::uint8_t executive = 0, const char* middle = "", const char* fullName = nullptr)
    {
        data::PREMP::Record row{};
        row.EmployeeID = id;
        row.FirstName = first;
        row.LastName = last;
        row.Middle = middle;
        // Both branches are made std::string so that they have one type and + joins texts instead
        // of pointers.
        row.FullName = fullName != nullptr ? std::string(fullName) : std::string(first) + " " + last;
        row.Status = status;
        row.Executive = executive;
        insertRow<data::PREMP>(session(), row);
    }

    // Writes the same figures into the first quarters and their sum into the year. With 4 quarters
    // a gross of 1.00 gives 1.00 per quarter and 4.00 for the year. With 1 quarter, 10,000.00
    // stands in the first quarter and in the year.
    void addYearRow(std::int32_t employee, int year, const YearRow& figures)
    {
        data::PRPRIOR::Record row{};
        row.RecordID = nextId_++;
        row.EmployeeID = employee;
        row.EarningsYear = static_cast<std::int16_t>(year);
        // Every quarter is a separate field of the record. These arrays of pointers let one loop
        // reach them by number, and the order within each array is the order of the quarters.
        Decimal* regular[] = {&row.Q1REGHOURSUSER, &row.Q2REGHOURSUSER, &row.Q3REGHOURSUSER, &row.Q4REGHOURSUSER};
        Decimal* overtime[] = {&row.Q1OVERTIMEHOURSUSER, &row.Q2OVERTIMEHOURSUSER, &row.Q3OVERTIMEHOURSUSER,
                               &row.Q4OVERTIMEHOURSUSER};
        Decimal* premium[] = {&row.Q1PREMIUMHOURSUSER, &row.Q2PREMIUMHOURSUSER, &row.Q3PREMIUMHOURSUSER,
                              &row.Q4PREMIUMHOURSUSER};
        Decimal* gross[] = {&row.Q1FEDGROSSUSER, &row.Q2FEDGROSSUSER, &row.Q3FEDGROSSUSER, &row.Q4FEDGROSSUSER};
        Decimal* other[] = {&row.Q1OTHERPAYUSER, &row.Q2OTHERPAYUSER, &row.Q3OTHERPAYUSER, &row.Q4OTHERPAYUSER};
        Decimal* tax[] = {&row.Q1FEDERALUSER, &row.Q2FEDERALUSER, &row.Q3FEDERALUSER, &row.Q4FEDERALUSER};
        Decimal* ss[] = {&row.Q1SOCIALSECURITYUSER, &row.Q2SOCIALSECURITYUSER, &row.Q3SOCIALSECURITYUSER,
                         &row.Q4SOCIALSECURITYUSER};
        Decimal* mc[] = {&row.Q1MEDICAREUSER, &row.Q2MEDICAREUSER, &row.Q3MEDICAREUSER, &row.Q4MEDICAREUSER};
        // Quarters after the last one filled keep the zero from the record's initialization.
        for (int quarter = 0; quarter < figures.quarters; ++quarter) {
            *regular[quarter] = money(figures.regularHours);
            *overtime[quarter] = money(figures.overtimeHours);
            *premium[quarter] = money(figures.premiumHours);
            *gross[quarter] = money(figures.federalGross);
            *other[quarter] = money(figures.otherPay);
            *tax[quarter] = money(figures.federalTax);
            *ss[quarter] = money(figures.socialSecurity);
            *mc[quarter] = money(figures.medicare);
        }
        // Computed from the same inputs as the quarters, so the year agrees with their sum.
        row.YTDREGHOURSUSER = money(figures.regularHours) * figures.quarters;
        row.YTDOVERTIMEHOURSUSER = money(figures.overtimeHours) * figures.quarters;
        row.YTDPREMIUMHOURSUSER = money(figures.premiumHours) * figures.quarters;
        row.YTDFEDGROSSUSER = money(figures.federalGross) * figures.quarters;
        row.YTDOTHERPAYUSER = money(figures.otherPay) * figures.quarters;
        row.YTDFEDERALUSER = money(figures.federalTax) * figures.quarters;
        row.YTDSOCIALSECURITYUSER = money(figures.socialSecurity) * figures.quarters;
        row.YTDMEDICAREUSER = money(figures.medicare) * figures.quarters;
        insertRow<data::PRPRIOR>(session(), row);
    }

    // Copies the amounts into one check row. Nothing is totalled or compared, so a test may set
    // employer taxes without any wages.
    void addCheck(const CheckRow& check)
    {
        data::PRTRANS::Record row{};
        row.TransID = check.id;
        row.EmployeeID = check.employee;
        row.FPPaid = static_cast<std::uint16_t>(check.periodPaid);
        row.RegularPay = money(check.regularPay);
        row.OvertimePay = money(check.overtimePay);
        row.PremiumPay = money(check.premiumPay);
        row.SSEmployer = money(check.ssEmployer);
        row.MCEmployer = money(check.medicareEmployer);
        row.FUTA = money(check.futa);
        row.SUTAEmployer = money(check.suta);
        row.WorkComp = money(check.workersComp);
        row.Liability = money(check.liability);
        row.SSWages = money(check.ssWages);
        row.MedicareWages = money(check.medicareWages);
        row.FUTAWages = money(check.futaWages);
        // The fringe goes into a field apart from the employer taxes, which lets tests tell fringe
        // from burden.
        row.UnionAccrual = money(check.fringe);
        // The amount is large enough to stand out: counted by mistake, it would turn a burden of
        // 1,300.00 into 2,299.00.
        row.SSWITHHELD = money("999.00"); // the employee's own taxes are no burden
        insertRow<data::PRTRANS>(session(), row);
    }

    // Adds a separate fringe line under a check. It leaves the UnionAccrual amount on the check
    // row alone, so a test that needs both has to set both.
    void addFringe(std::uint32_t check, const char* paidBy, const char* amount)
    {
        data::PRUNTRAN::Record row{};
        row.RecordID = nextId_++;
        row.TransID = static_cast<std::int32_t>(check);
        row.PaidBy = paidBy;
        row.Amount = money(amount);
        insertRow<data::PRUNTRAN>(session(), row);
    }

    // The employee's current state and its year row with `gross`, `tax` and `sdi` each quarter.
    void addState(std::int32_t employee, const char* state, int year, const char* gross, const char* tax,
                  const char* sdi = "0", const char* monthGross = "0")
    {
        // The month's gross is stored only in this current row. A state added through addStateYear
        // alone has none, and its month then shows as 0.
        data::PREMPS::Record current{};
        current.RecordID = nextId_++;
        current.EmployeeID = employee;
        current.STATEID = state;
        current.MTDSTATEGROSS = money(monthGross);
        insertRow<data::PREMPS>(session(), current);
        addStateYear(employee, state, year, gross, tax, sdi);
    }

    // Adds the year row by itself, for a state the employee no longer has as a current one or for
    // another year.
    void addStateYear(std::int32_t employee, const char* state, int year, const char* gross, const char* tax,
                      const char* sdi = "0")
    {
        data::PRPRIORS::Record row{};
        row.RecordID = nextId_++;
        row.EmployeeID = employee;
        row.STATEID = state;
        row.EarningsYear = static_cast<std::int16_t>(year);
        row.Q1STATEGROSSUSER = row.Q2STATEGROSSUSER = row.Q3STATEGROSSUSER = row.Q4STATEGROSSUSER = money(gross);
        // Always four times the quarter, as all four quarters are filled: 100.00 gives 400.00.
        row.YTDSTATEGROSSUSER = money(gross) * 4;
        row.Q1STATETAXUSER = row.Q2STATETAXUSER = row.Q3STATETAXUSER = row.Q4STATETAXUSER = money(tax);
        row.YTDSTATETAXUSER = money(tax) * 4;
        row.Q1SDIUser = row.Q2SDIUser = row.Q3SDIUser = row.Q4SDIUser = money(sdi);
        row.YearSDIUser = money(sdi) * 4;
        insertRow<data::PRPRIORS>(session(), row);
    }

    // Without a definition a deduction year row has no description. The accrual flag decides
    // whether the deduction counts as withheld from the employee or as a cost of the employer.
    void addDeductionDefinition(std::uint16_t number, const char* description, std::uint8_t accrual)
    {
        data::PRDED::Record row{};
        row.DedNumber = number;
        row.DESCRIPTION = description;
        row.IsAccrual = accrual;
        insertRow<data::PRDED>(session(), row);
    }

    // A deduction year row: `deducted` and `accrued` in the first quarter and the year.
    void addDeductionYear(std::int32_t employee, int number, int year, const char* deducted, const char* accrued)
    {
        data::PRPRIORD::Record row{};
        row.RecordID = nextId_++;
        row.EmployeeID = employee;
        // The number is a decimal in this table but an integer in the definition, hence the
        // conversion. Both must have the same value for the two rows to match.
        row.DEDNUMBER = Decimal(number);
        row.EarningsYear = static_cast<std::int16_t>(year);
        // Quarters 2 to 4 stay at zero, so the first quarter and the year are equal.
        row.Q1AmountUser = row.YearAmountUser = money(deducted);
        row.Q1MatchUser = row.YearMatchUser = money(accrued);
        insertRow<data::PRPRIORD>(session(), row);
    }

    // Public so that tests can add calendar periods and other rows of the overview company to the
    // same session.
    overviewtest::OverviewCompany rows;

private:
    // One counter for all the row kinds that take their id from here, so ids do not repeat within
    // a company but have gaps within a table. Employees, checks and deduction definitions use the
    // caller's numbers instead.
    std::int32_t nextId_ = 1;
};

} // namespace corlane::cormisc::payrolltest
