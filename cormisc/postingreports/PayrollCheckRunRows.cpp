#include "cormisc/postingreports/PayrollCheckRunRows.h"

namespace corlane::cormisc {

PayrollLineWithholdings payrollLineWithholdings(const data::PRDETAIL::Record& line)
{
    return {Decimal(line.WCEmple) + Decimal(line.AddWCEmple), Decimal(line.StateUnempWith), Decimal(line.LBEmple),
            Decimal(line.SDIWith)};
}

} // namespace corlane::cormisc
