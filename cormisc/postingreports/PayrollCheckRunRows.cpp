#include "cormisc/postingreports/PayrollCheckRunRows.h"

namespace corlane::cormisc {

PayrollLineWithholdings payrollLineWithholdings(const data::PRDETAIL::Record& line)
{
    return {Decimal(line.WCEmple) + Decimal(line.AddWCEmple), Decimal(line.StateUnempWith), Decimal(line.LBEmple),
            Decimal(line.SDIWith)};
}

PayrollRegisterPaycheck payrollRegisterPaycheckOf(const data::PRTRANS::Record& row)
{
    return {.TransID = row.TransID, .EmployeeID = row.EmployeeID, .CHECKNO = row.CHECKNO,
            .CHECKDATE = row.CHECKDATE, .DirectDeposit = row.DirectDeposit, .CheckingAccount = row.CheckingAccount,
            .REGHOURS = row.REGHOURS, .OVTHOURS = row.OVTHOURS, .PREMIUMHOURS = row.PREMIUMHOURS,
            .GROSSPAY = row.GROSSPAY, .NONTAXPAY = row.NONTAXPAY, .FEDWAGES = row.FEDWAGES,
            .FEDERAL = row.FEDERAL, .SSWITHHELD = row.SSWITHHELD, .MCWITHHELD = row.MCWITHHELD,
            .T2WITHHELD = row.T2WITHHELD, .State = row.State, .Local = row.Local,
            .NETPAY = row.NETPAY};
}

} // namespace corlane::cormisc
