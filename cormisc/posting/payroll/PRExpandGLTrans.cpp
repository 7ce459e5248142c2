// One journal line per pay kind, when the company posts payroll so.

#include "cormisc/posting/payroll/PayrollGLLines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayKindSplit.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollGLSource.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <array>
#include <string_view>

namespace corlane::cormisc::payroll {

namespace {

inline constexpr std::uint8_t OneLinePerPayKind = 2;

// Holds references, so the figures and the source row it is built from must outlive it.
struct PayKindLine {
    std::string_view suffix;
    const Decimal& part;
    const Decimal& hours;
    std::string_view tag;
};

// Reshapes the GLTRANS buffer into one kind's line and adds it. The buffer is shared by the kinds,
// so whatever differs between them has to be set anew each time.
void writePayKindLine(PayrollRun& pay, const PayKindLine& kind, bool hourlyTimesheet)
{
    LineDistributionFigures& work = pay.distribution;
    data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    const GLSourceRow source = glSourceRow(pay);
    line.Description = withHoursSuffix(line.Description.str(), kind.suffix);
    if (hourlyTimesheet)
        line.SubsidiaryQuantity = kind.hours.abs();
    setGLLineAmount(pay, kind.part);
    // Cleared first, or the overtime hours of the line just written would stay on the premium
    // line.
    line.OvertimeHours = Decimal();
    line.PremiumHours = Decimal();
    // Only the wages part carries these hours, as absolute values, so a reversal shows them as
    // positive.
    if (work.GLLinePart == GLPart::Wages) {
        if (kind.suffix == OvertimeSuffix)
            line.OvertimeHours = source.overtimeHours.abs();
        else if (kind.suffix == PremiumSuffix)
            line.PremiumHours = source.premiumHours.abs();
    }
    addPayrollGLLine(pay, "ADD GLTrans Record Error", kind.tag);
}

void expandByPayKind(PayrollRun& pay)
{
    LineDistributionFigures& work = pay.distribution;
    const GLSourceRow source = glSourceRow(pay);
    const bool hourlyTimesheet = isHourlyTimesheetLine(pay, source);
    const std::array<PayKindLine, 3> kinds{{
        {RegularHoursSuffix, work.LineRegularPart, source.regularHours, "PRExpandGLTrans01"},
        {OvertimeSuffix, work.LineOvertimePart, source.overtimeHours, "PRExpandGLTrans02"},
        {PremiumSuffix, work.LinePremiumPart, source.premiumHours, "PRExpandGLTrans03"},
    }};
    bool anyPart = false;
    for (const PayKindLine& kind : kinds) {
        // The amount decides, not the hours. Parts of 800.00, 150.00 and 0.00 give two lines,
        // regular and overtime.
        if (kind.part.isZero())
            continue;
        anyPart = true;
        writePayKindLine(pay, kind, hourlyTimesheet);
    }
    // Keeps an amount that has no split from being lost: it goes out as one line, without a
    // suffix.
    if (!anyPart && !work.GLAmount.isZero()) {
        setGLLineAmount(pay, work.GLAmount);
        addPayrollGLLine(pay, "ADD GLTrans Record Error", "PRExpandGLTrans04");
    }
    // Each line written here counted itself; the caller writes and counts nothing more.
    work.GLLineMerged = 1;
}

} // namespace

std::uint8_t PRExpandGLTrans(PayrollRun& pay)
{
    PRSplitByPayKind(pay);
    if (pay.run.session.rec<data::SYSTEMS>().PRGLDetail == OneLinePerPayKind)
        expandByPayKind(pay);
    // Reset whichever way the company posts, and only after the expansion, which still reads
    // GLLinePart.
    pay.distribution.GLSourceIsDetail = 0;
    pay.distribution.GLLinePart = GLPart::None;
    return 0;
}

} // namespace corlane::cormisc::payroll
