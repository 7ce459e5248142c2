#include "cormisc/payroll/PaycheckRecord.h"

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"

namespace corlane::cormisc::payroll {

// Every amount of the check is a decimal field (pay, hours, withholding, wages, employer
// charges, deductions, accruals); ids, dates, check numbers and flags are of other kinds and
// stay.
std::uint8_t ReverseCheckAmounts(PayrollRun& payroll, Decimal& checkReportedTips)
{
    data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    for (const data::FieldDef& field : data::PRTRANS::def().fields) {
        if (field.gap || field.type != data::FieldType::Decimal)
            continue;
        for (int element = 0; element < field.dim; ++element)
            data::writeField(field, &check, element, -data::toDecimal(data::readField(field, &check, element)));
    }
    checkReportedTips += Decimal(check.REPORTEDTIPS);
    return 0;
}

} // namespace corlane::cormisc::payroll
