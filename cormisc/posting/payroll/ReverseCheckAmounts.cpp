#include "cormisc/posting/payroll/PaycheckRecord.h"

#include "cordata/ColumnAccess.h"
#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldRows.h"

#include <vector>

namespace corlane::cormisc::payroll {

// Every amount of the check is a decimal field (pay, hours, withholding, wages, employer
// charges, deductions, accruals); ids, dates, check numbers and flags are of other kinds and
// stay. Each decimal is negated in place and kept at its field's places, as writing the negated
// value into the field keeps it.
std::uint8_t ReverseCheckAmounts(PayrollRun& payroll, Decimal& checkReportedTips)
{
    data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    // The decimal columns of the check, one per element of an array field, found once.
    static const std::vector<data::Column> amounts = decimalColumnsOf(data::PRTRANS::def());
    for (const data::Column& column : amounts) {
        Decimal& amount = data::column_access::at<Decimal>(column, &check);
        amount = (-amount).roundedTo(column.places);
    }
    checkReportedTips += Decimal(check.REPORTEDTIPS);
    return 0;
}

} // namespace corlane::cormisc::payroll
