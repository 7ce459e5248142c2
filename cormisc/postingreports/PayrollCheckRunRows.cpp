#include "cormisc/postingreports/PayrollCheckRunRows.h"

namespace corlane::cormisc {

PayrollLineWithholdings payrollLineWithholdings(const data::PRDETAIL::Record& line)
{
    return {Decimal(line.WCEmple) + Decimal(line.AddWCEmple), Decimal(line.StateUnempWith), Decimal(line.LBEmple),
            Decimal(line.SDIWith)};
}

PayrollRegisterPaycheck payrollRegisterPaycheckOf(const data::PRTRANS::Record& row)
{
    PayrollRegisterPaycheck paycheck;
    paycheck.TransID = row.TransID;
    paycheck.EmployeeID = row.EmployeeID;
    paycheck.CHECKNO = row.CHECKNO;
    paycheck.CHECKDATE = row.CHECKDATE;
    paycheck.DirectDeposit = row.DirectDeposit;
    paycheck.CheckingAccount = row.CheckingAccount;
    paycheck.REGHOURS = row.REGHOURS;
    paycheck.OVTHOURS = row.OVTHOURS;
    paycheck.PREMIUMHOURS = row.PREMIUMHOURS;
    paycheck.GROSSPAY = row.GROSSPAY;
    paycheck.NONTAXPAY = row.NONTAXPAY;
    paycheck.FEDWAGES = row.FEDWAGES;
    paycheck.FEDERAL = row.FEDERAL;
    paycheck.SSWITHHELD = row.SSWITHHELD;
    paycheck.MCWITHHELD = row.MCWITHHELD;
    paycheck.T2WITHHELD = row.T2WITHHELD;
    paycheck.State = row.State;
    paycheck.Local = row.Local;
    paycheck.NETPAY = row.NETPAY;
    return paycheck;
}

} // namespace corlane::cormisc
