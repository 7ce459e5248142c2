// What the accrual routines share: the settings' forms, the line's amount of each category, its
// premium excess and its department.

#include "cormisc/posting/payroll/PayrollAccruals.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/Money.h"
#include "runtime/Strings.h"

#include <cctype>

namespace corlane::cormisc::payroll {

// An empty setting and the word "Distribute" both count as not in use. The comparison is exact, so
// "distribute" in lower case would count as a setting in use.
bool accrualSettingInUse(std::string_view setting)
{
    const std::string text = clip(setting);
    return !text.empty() && text != "Distribute";
}

bool accrualSettingIsCostCode(std::string_view setting, int costCodeDigits)
{
    std::string_view text = setting;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // The index just past the cost code is where its cost type stands, the same layout the job
    // line splits. With 5 digits, "01500L" has a letter there and is a cost code; "015001" has a
    // digit and "01500" ends too early, so both are not.
    const std::size_t at = static_cast<std::size_t>(costCodeDigits);
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
}

std::string accrualSetting(const data::SYSTEMS::Record& setup, AccrualCategory category, bool jobLine)
{
    switch (category) {
    case AccrualCategory::FICA:
        return jobLine ? setup.FieldAccrualsFICA.str() : setup.OfficeAccrualsFICA.str();
    case AccrualCategory::Unemployment:
        return jobLine ? setup.FieldAccrualsUnemployment.str() : setup.OfficeAccrualsUnemployement.str();
    case AccrualCategory::WorkComp:
        return jobLine ? setup.FieldAccrualsWorkComp.str() : setup.OfficeAccrualsWorkComp.str();
    case AccrualCategory::Liability:
        return jobLine ? setup.FieldAccrualsLiability.str() : setup.OfficeAccrualsLiability.str();
    case AccrualCategory::Union:
        return jobLine ? setup.UnionAccruals.str() : setup.UnionAccrualsNonJob.str();
    case AccrualCategory::Match:
        return jobLine ? setup.FieldAccrualsMatch.str() : setup.OfficeAccrualsMatch.str();
    }
    // Reached only by a category without a case above.
    return {};
}

Decimal accrualAmount(const PayrollRun& pay, AccrualCategory category)
{
    const PayrollLineFigures& line = pay.line;
    const LineDistributionFigures& shares = pay.distribution;
    switch (category) {
    case AccrualCategory::FICA: {
        // What the line's cost carried: the employer's Medicare (Canada: the employer's EI,
        // a multiple of the employee's), and its social security unless the cost left it out.
        const bool socialSecurityLeftOut =
            pay.run.session.rec<data::PREMP>().FICASubject == 2 && pay.PayrollYear == 2010;
        // Social security drops out only when both conditions hold; Medicare and Tier II stay in.
        // With 62.00 social security, 14.50 Medicare and no Tier II, the amount is 14.50 in that
        // case and 76.50 otherwise.
        return (socialSecurityLeftOut ? Decimal() : shares.LineSocialSecurity) + shares.LineEmployerMedicare +
               shares.LineTierII;
    }
    case AccrualCategory::Unemployment:
        return line.LineFUTA + line.LineSUTA;
    case AccrualCategory::WorkComp:
        return line.LineWorkComp + line.LineAddWorkComp;
    case AccrualCategory::Liability:
        return line.LineLiability;
    case AccrualCategory::Union:
        return line.LineUnion;
    case AccrualCategory::Match:
        return line.LineMatch;
    }
    return Decimal();
}

// Only the part of the pay above the regular rate counts, and a rate at or below it adds nothing.
// Regular rate 20, overtime rate 30 for 5 hours and premium rate 40 for 2 hours give 50 + 40 = 90.
// Each part is rounded before the two are added.
Decimal premiumExcess(const PayrollRun& pay)
{
    const data::PRDETAIL::Record& detail = pay.run.session.rec<data::PRDETAIL>();
    const Decimal regularRate = Decimal::fromDouble(detail.REGRATE);
    const Decimal overtimeRate = Decimal::fromDouble(detail.OVTRATE);
    const Decimal premiumRate = Decimal::fromDouble(detail.PREMIUMRATE);
    Decimal excess;
    if (!Decimal(detail.OVTHOURS).isZero() && overtimeRate > regularRate)
        excess += ((overtimeRate - regularRate) * Decimal(detail.OVTHOURS)).round(Cent);
    if (!Decimal(detail.PREMIUMHOURS).isZero() && premiumRate > regularRate)
        excess += ((premiumRate - regularRate) * Decimal(detail.PREMIUMHOURS)).round(Cent);
    return excess;
}

std::string accrualDepartment(const PayrollRun& pay)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    const std::string account = pay.run.session.rec<data::PRDETAIL>().AccountNumber.str();
    // Segments are cut out by position, so only an all-digit account is split; otherwise the
    // department is "0".
    if (setup.UseDepartments == 0 || account.empty() ||
        account.find_first_not_of("0123456789") != std::string::npos)
        return "0";
    // Positions in sub count from 1. With segment lengths 4, 2 and 3, account 500012345 gives
    // department "12" for segment 2 (from position 5) and "345" for segment 3 (from position 7).
    const int first = setup.AccountSegment1Length;
    if (setup.DepartmentSegment == 2)
        return sub(account, first + 1, setup.AccountSegment2Length);
    if (setup.DepartmentSegment == 3)
        return sub(account, first + setup.AccountSegment2Length + 1, setup.AccountSegment3Length);
    return "0";
}

} // namespace corlane::cormisc::payroll
